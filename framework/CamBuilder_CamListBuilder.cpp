/*
 * Gives indexed access to the tag arrays of one PARAM. Reads and writes go straight to the PARAM,
 * so a change by SetDataObjects takes effect at once and the commit has nothing left to write; it
 * validates and returns the PARAM's tag. Without a PARAM, reads come back empty and writes do
 * nothing.
 */
#include "framework/CamBuilder_CamListBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"

#include <algorithm>
#include <vector>

namespace VORN::CamBuilder {

void CamListBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "CamListBuilder class received no PARAM object.");
    ParamBuilder::InitCreate(param);
    SetParamObject(param);
}

int CamListBuilder::validate_nothrow() { return GetParamObject() ? 0 : 3775002; }

tag_t CamListBuilder::CommitImpl()
{
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    PARAM* param = GetParamObject();
    return param ? param->ask_tag() : NULL_TAG;
}

int CamListBuilder::GetDataObjectCount(int index)
{
    PARAM* param = GetParamObject();
    return param ? param->ask_tag_array_count(index) : 0;
}

void CamListBuilder::GetDataObjects(int index, int* count, unsigned** objects)
{
    if (!count || !objects)
        return;
    *count = 0;
    *objects = nullptr;
    PARAM* param = GetParamObject();
    if (!param)
        return;
    int n = param->ask_tag_array_count(index);
    if (n <= 0)
        return;
    // The array passes to the caller on success. If the read throws, it is freed here and the
    // outputs still say 0 and null.
    auto* tags = static_cast<tag_t*>(SM_alloc(static_cast<std::size_t>(n) * sizeof(tag_t)));
    try {
        param->ask_tag_array(index, &n, tags);
    } catch (...) {
        SM_free(tags);
        throw;
    }
    *count = n;
    *objects = tags;
}

void CamListBuilder::SetDataObjects(int index, int count, unsigned* objects)
{
    PARAM* param = GetParamObject();
    // A count of 0 leaves the item as it is, so this call cannot empty it.
    if (!param || count <= 0 || !objects)
        return;
    // A tag naming no object is refused before the item changes, unless the item already holds it. The held tags
    // are read only when there is such a tag.
    std::vector<tag_t> held;
    bool heldRead = false;
    for (int i = 0; i < count; ++i) {
        if (objects[i] == NULL_TAG || TAG_ask_pointer_of_tag(objects[i]))
            continue;
        if (!heldRead) {
            int n = param->ask_tag_array_count(index);
            held.resize(static_cast<std::size_t>(std::max(n, 0)));
            if (n > 0)
                param->ask_tag_array(index, &n, held.data());
            // The read gets n by address and may lower it; the list is cut to match, then sorted
            // for the binary search.
            held.resize(static_cast<std::size_t>(std::max(n, 0)));
            std::sort(held.begin(), held.end());
            heldRead = true;
        }
        if (!std::binary_search(held.begin(), held.end(), objects[i]))
            OM::ThrowDeletedTagError(objects[i]);
    }
    // Reached when every tag is null, names an object or was held already, so a refused list
    // changes nothing.
    param->set_tag_array(index, count, objects);
}

unsigned CamListBuilder::GetFirstDataObject(int index)
{
    PARAM* param = GetParamObject();
    // The count is checked first because element 0 exists only in a non-empty array.
    if (!param || param->ask_tag_array_count(index) < 1)
        return NULL_TAG;
    return PARAM_ask_tag_vla_nth(param, index, 0);
}

char* CamListBuilder::ask_journal_class_name() { return SM_string_copy("CAM.CamListBuilder"); }

} // namespace VORN::CamBuilder
