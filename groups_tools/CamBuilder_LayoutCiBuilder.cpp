#include "groups_tools/CamBuilder_LayoutCiBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/part.hpp"
#include "zarric/name.hpp"

#include <cstdio>
#include <cstring>
#include <string>

namespace VORN::CamBuilder {

namespace {

constexpr int kLayoutName = 3105;
constexpr int kLayoutObjectType = 61; // display layouts of a part
constexpr int kLayoutNameLength = 31; // characters
constexpr int kLayoutProposedLength = 30;
// Room for the longest name in characters of up to four bytes.
constexpr int kLayoutNameBytes = 4 * kLayoutNameLength + 1;

// base_LAY<k>, the base cut so that the whole has at most 30 characters.
std::string LayoutCandidate(const std::string& base, int k)
{
    char suffix[31];
    std::snprintf(suffix, sizeof suffix, "_LAY%d", k);
    std::string candidate = base + suffix;
    if (!TemporaryNameLength(candidate.c_str(), kLayoutProposedLength)) {
        char cut[kLayoutNameBytes];
        TemporaryNameString(base.c_str(), cut, kLayoutProposedLength - static_cast<int>(std::strlen(suffix)));
        candidate = std::string(cut) + suffix;
    }
    return candidate;
}

// The object's name with the first number no layout of the work part has; the search stops at names
// of more than 28 characters, whose numbers could not grow within 30.
void LayoutProposeName(const PARAM* param, char* buffer)
{
    const std::string base = param->ask_name();
    int k = 1;
    std::string candidate = LayoutCandidate(base, k);
    UserNameIterator layouts(CONTEXT_ask_work_part(), kLayoutObjectType, candidate.c_str());
    while (layouts.Next() != NULL_TAG && TemporaryNameLength(candidate.c_str(), 28)) {
        candidate = LayoutCandidate(base, ++k);
        layouts.Reset(candidate.c_str());
    }
    TemporaryNameString(candidate.c_str(), buffer, kLayoutNameLength);
}

} // namespace

char* LayoutCiBuilder::ask_journal_class_name() { return SM_string_copy("CAM.LayoutCiBuilder"); }

void LayoutCiBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "LayoutCiBuilder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    char name[kLayoutNameBytes];
    if (param->is_set(kLayoutName))
        param->ask_string(kLayoutName, name, 32);
    else
        LayoutProposeName(param, name);
    merrow::glue::Store(this, m_layoutSaveSettings, 1);
    merrow::glue::StoreText(this, m_layoutName, name);
}

void LayoutCiBuilder::SetLayoutName(const char* name)
{
    char kept[kLayoutNameBytes];
    TemporaryNameString(name, kept, kLayoutNameLength);
    merrow::glue::StoreText(this, m_layoutName, kept);
}

int LayoutCiBuilder::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

void LayoutCiBuilder::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    if (param && param->ask_status(kLayoutName) != PARAM_STATUS_NOT_APPLICABLE)
        param->set_string(kLayoutName, GetLayoutName());
}

} // namespace VORN::CamBuilder
