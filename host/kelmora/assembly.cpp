#include "assembly.hpp"
#include "kelmora/part.hpp"

#include <array>
#include <unordered_map>

namespace {
struct State {
    tag_t workOcc = NULL_TAG;
    tag_t root = NULL_TAG;
    std::unordered_map<tag_t, tag_t> occParts;
    std::unordered_map<tag_t, std::array<double, 2>> factors;
};
State& state()
{
    static State* s = new State;
    return *s;
}
const bool g_resetHook = (HOST_on_reset([] { state() = State{}; }), true);
} // namespace

tag_t CONTEXT_ask_work_occ() { return state().workOcc; }

tag_t PART_ask_occ_part_of_part(tag_t part)
{
    auto found = state().occParts.find(part);
    return found == state().occParts.end() ? part : found->second;
}

tag_t PART_ask_root_part() { return state().root ? state().root : CONTEXT_ask_work_part(); }

tag_t CONTEXT_ask_user_root_part() { return PART_ask_root_part(); }

void PART_ask_modeller_scale_factors(tag_t part, double factors[2])
{
    auto found = state().factors.find(part);
    factors[0] = found == state().factors.end() ? 1.0 : found->second[0];
    factors[1] = found == state().factors.end() ? 1.0 : found->second[1];
}

void HOST_set_work_occ(tag_t occurrence) { state().workOcc = occurrence; }
void HOST_set_occ_part_of_part(tag_t part, tag_t occPart) { state().occParts[part] = occPart; }
void HOST_set_root_part(tag_t part) { state().root = part; }
void HOST_set_modeller_scale_factors(tag_t part, double first, double second)
{
    state().factors[part] = {first, second};
}
