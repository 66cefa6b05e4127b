#include "assembly.hpp"
#include "dostrel/journal.hpp"
#include "varsk/occurrence.hpp"

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

namespace {
struct State {
    std::unordered_map<tag_t, tag_t> roots;
    std::unordered_map<tag_t, tag_t> partOccs;
    std::map<std::tuple<tag_t, tag_t, tag_t>, tag_t> remaps;
};
State& state()
{
    static State* s = new State;
    return *s;
}
const bool g_resetHook = (HOST_on_reset([] { state() = State{}; }), true);

tag_t find(const std::unordered_map<tag_t, tag_t>& map, tag_t key)
{
    auto found = map.find(key);
    return found == map.end() ? NULL_TAG : found->second;
}
} // namespace

tag_t OCC_ask_root_of_occ_part(tag_t occPart) { return find(state().roots, occPart); }
tag_t OCC_ask_part_occurrence(tag_t object) { return find(state().partOccs, object); }

tag_t OCC_remap_occurrence(tag_t root, tag_t partOcc, tag_t object)
{
    if (HOST_journal_on())
        HOST_journal_record({"OCC_remap_occurrence", "", 0, -1,
                             std::to_string(root) + ", " + std::to_string(partOcc) + ", " + std::to_string(object)});
    if (auto found = state().remaps.find({root, partOcc, object}); found != state().remaps.end())
        return found->second;
    tag_t prototype = OCC_ask_prototype_of_occ(object);
    return prototype ? prototype : object;
}

void HOST_set_root_of_occ_part(tag_t occPart, tag_t root) { state().roots[occPart] = root; }
void HOST_set_part_occurrence(tag_t object, tag_t partOcc) { state().partOccs[object] = partOcc; }
void HOST_script_remap_occurrence(tag_t root, tag_t partOcc, tag_t object, tag_t result)
{
    state().remaps[{root, partOcc, object}] = result;
}
