#include "assembly.hpp"
#include "dostrel/journal.hpp"
#include "varsk/occurrence.hpp"

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

namespace {
struct VarskAssemblyState {
    std::unordered_map<tag_t, tag_t> roots;
    std::unordered_map<tag_t, tag_t> partOccs;
    std::map<std::tuple<tag_t, tag_t, tag_t>, tag_t> remaps;
};
VarskAssemblyState& varskAssemblyState()
{
    static VarskAssemblyState* s = new VarskAssemblyState;
    return *s;
}
HOST_RESET_HOOK([] { varskAssemblyState() = VarskAssemblyState{}; });

tag_t varskAssemblyFind(const std::unordered_map<tag_t, tag_t>& map, tag_t key)
{
    auto found = map.find(key);
    return found == map.end() ? NULL_TAG : found->second;
}
} // namespace

tag_t OCC_ask_root_of_occ_part(tag_t occPart) { return varskAssemblyFind(varskAssemblyState().roots, occPart); }
tag_t OCC_ask_part_occurrence(tag_t object) { return varskAssemblyFind(varskAssemblyState().partOccs, object); }

tag_t OCC_remap_occurrence(tag_t root, tag_t partOcc, tag_t object)
{
    if (HOST_journal_on())
        HOST_journal_record({"OCC_remap_occurrence", "", 0, -1,
                             std::to_string(root) + ", " + std::to_string(partOcc) + ", " + std::to_string(object)});
    if (auto found = varskAssemblyState().remaps.find({root, partOcc, object}); found != varskAssemblyState().remaps.end())
        return found->second;
    tag_t prototype = OCC_ask_prototype_of_occ(object);
    return prototype ? prototype : object;
}

void HOST_set_root_of_occ_part(tag_t occPart, tag_t root) { varskAssemblyState().roots[occPart] = root; }
void HOST_set_part_occurrence(tag_t object, tag_t partOcc) { varskAssemblyState().partOccs[object] = partOcc; }
void HOST_script_remap_occurrence(tag_t root, tag_t partOcc, tag_t object, tag_t result)
{
    varskAssemblyState().remaps[{root, partOcc, object}] = result;
}
