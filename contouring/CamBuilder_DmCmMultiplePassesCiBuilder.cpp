/*
 * Fills and commits the multiple-pass settings of a contour-profile drive. Creation and update
 * both run the base's InitCreate and then ReadFloors, which derives the floor flags from the
 * operation's geometry lists. Commit writes the base's items first and the auxiliary-floor item
 * last.
 */
#include "contouring/CamBuilder_DmCmMultiplePassesCiBuilder.hpp"
#include "corvane/operations.hpp"
#include "dostrel/memory.hpp"
#include "pellarn/scopr_flow.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kCmpAuxFloorItem = 3027;

// Whether the operation's list of the kind has entries.
bool CmpHasEntries(int (*ask)(PARAM*, tag_t**), PARAM* param)
{
    tag_t* entities = nullptr;
    const int count = ask(param, &entities);
    // Only the count matters, so the returned array is freed at once.
    SM_free(entities);
    return count > 0;
}
} // namespace

void DmCmMultiplePassesCiBuilder::InitCreate(PARAM* param, InheritableDoubleBuilder* totalDepth,
                                             InheritableDoubleBuilder* depthIncrement,
                                             InheritableIntBuilder* numDepthPasses,
                                             JAX_BASE_BUILDER* depthStepMethodBuilder, const char* jaName)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "DmCmMultiplePassesCiBuilder class received no PARAM object.");
    MultiplePassesBaseBuilder::InitCreate(param, totalDepth, depthIncrement, numDepthPasses, depthStepMethodBuilder,
                                          jaName);
    ReadFloors();
}

void DmCmMultiplePassesCiBuilder::UpdateData()
{
    PARAM* param = GetParamObject();
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "DmCmMultiplePassesCiBuilder class received no PARAM object.");
    MultiplePassesBaseBuilder::InitCreate(param, nullptr, nullptr, nullptr, nullptr, nullptr);
    ReadFloors();
}

void DmCmMultiplePassesCiBuilder::ReadFloors()
{
    PARAM* param = GetParamObject();
    // The SCOPR queries below need an operation of that class; for others the flags keep their
    // values.
    if (!OM::IsSubClass(param->GetClassId(), SCOPR::ClassId))
        return;
    SetUseAuxFloor(SCOPR_ask_use_aux_floor_multipass(param));
    SetHasFloor(CmpHasEntries(SCOPR_ask_cutArea, param));
    SetHasAuxFloor(CmpHasEntries(SCOPR_ask_aux_floor, param) || m_useAuxFloor);
    // With only an auxiliary floor, depth passes and its use are tied together: if either is on,
    // both become on. Depth passes on with use off therefore ends as true and true.
    if (!m_hasFloor && m_hasAuxFloor) {
        const bool use = GetDoDepthPasses() || m_useAuxFloor;
        SetDoDepthPasses(use);
        SetUseAuxFloor(use);
    }
}

void DmCmMultiplePassesCiBuilder::CommitToImpl()
{
    MultiplePassesBaseBuilder::CommitToImpl();
    if (!CanSkipValidationOnCommit())
        validate();
    PARAM* param = GetParamObject();
    // An item that does not apply to this operation is left unwritten.
    if (param && param->ask_status(kCmpAuxFloorItem) != PARAM_STATUS_NOT_APPLICABLE)
        param->set_logical(kCmpAuxFloorItem, m_useAuxFloor);
}

char* DmCmMultiplePassesCiBuilder::ask_journal_class_name()
{
    return SM_string_copy("CAM.DmCmMultiplePassesCiBuilder");
}

} // namespace VORN::CamBuilder
