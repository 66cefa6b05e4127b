/*
 * Answers questions about the assembly from values set through the HOST functions, with a default
 * where none is set. All of them share one state, which the host reset replaces with a fresh one.
 */
#include "assembly.hpp"
#include "kelmora/part.hpp"

#include <array>
#include <unordered_map>

namespace {
struct KelmoraAssemblyState {
    tag_t workOcc = NULL_TAG;
    tag_t root = NULL_TAG;
    std::unordered_map<tag_t, tag_t> occParts;
    std::unordered_map<tag_t, std::array<double, 2>> factors;
};
KelmoraAssemblyState& kelmoraAssemblyState()
{
    static KelmoraAssemblyState* s = new KelmoraAssemblyState;
    return *s;
}
HOST_RESET_HOOK([] { kelmoraAssemblyState() = KelmoraAssemblyState{}; });
} // namespace

tag_t CONTEXT_ask_work_occ() { return kelmoraAssemblyState().workOcc; }

tag_t PART_ask_occ_part_of_part(tag_t part)
{
    // A lookup with operator[] would store NULL_TAG for an unknown part, and later calls would
    // return that instead of the part itself.
    auto found = kelmoraAssemblyState().occParts.find(part);
    return found == kelmoraAssemblyState().occParts.end() ? part : found->second;
}

// A root of NULL_TAG counts as unset, so setting it brings back the work part, which is asked for
// on each call.
tag_t PART_ask_root_part() { return kelmoraAssemblyState().root ? kelmoraAssemblyState().root : CONTEXT_ask_work_part(); }

tag_t CONTEXT_ask_user_root_part() { return PART_ask_root_part(); }

void PART_ask_modeller_scale_factors(tag_t part, double factors[2])
{
    auto found = kelmoraAssemblyState().factors.find(part);
    // Both factors are written in either case, so the caller's array needs room for two but no
    // initial values.
    factors[0] = found == kelmoraAssemblyState().factors.end() ? 1.0 : found->second[0];
    factors[1] = found == kelmoraAssemblyState().factors.end() ? 1.0 : found->second[1];
}

void HOST_set_work_occ(tag_t occurrence) { kelmoraAssemblyState().workOcc = occurrence; }
void HOST_set_occ_part_of_part(tag_t part, tag_t occPart) { kelmoraAssemblyState().occParts[part] = occPart; }
void HOST_set_root_part(tag_t part) { kelmoraAssemblyState().root = part; }
void HOST_set_modeller_scale_factors(tag_t part, double first, double second)
{
    kelmoraAssemblyState().factors[part] = {first, second};
}
