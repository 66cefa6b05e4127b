/*
 * Holds what the manual moves of the older release share: motion type, feed and the protected
 * flag. Derived builders call InitCreate here before loading their own items. On commit they bind
 * a PARAM first, call commit here, then write their own items. A flag decides whether destroying
 * the builder also deletes its PARAM, and a completed commit clears it.
 */
#include "motion/CamBuilder_MoveBuilder.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

namespace {

enum OlderMoveItem : int { kOmMotion = 7028, kOmFeedType = 1320, kOmFeedRate = 1316, kOmFeedUnit = 1402, kOmProtected = 7080 };

constexpr int kOmFirstMotion = 1;
constexpr int kOmLastMotion = 9;
// What a move never initialised reports.
constexpr int kOmUnsetMotion = 7;

bool OmIsMotion(int type) { return type >= kOmFirstMotion && type <= kOmLastMotion; }

// The move data of a manual move; null for any other PARAM.
PARAM* OmMoveData(PARAM* param)
{
    auto* move = dynamic_cast<Cam::ManualMove*>(param);
    return move ? move->GetManualMoveData() : nullptr;
}

} // namespace

void MoveBuilder::InitCreate(PARAM* move)
{
    ParamBuilder::InitCreate(move);
    if (!move) {
        SetMotionType(static_cast<JA_CAM_MOVE_BUILDER_motion>(kOmUnsetMotion));
        SetFeedType(static_cast<JA_CAM_MOVE_BUILDER_feed>(0));
        SetFeedRate(0);
        SetFeedUnit(JA_CAM_TYPEDEFS_feed_rate_unit_none);
        SetProtectedMove(true);
        return;
    }
    // Another PARAM, or a move without data, is only bound.
    PARAM* data = OmMoveData(move);
    if (!data)
        return;
    SetMotionType(static_cast<JA_CAM_MOVE_BUILDER_motion>(data->ask_int(kOmMotion)));
    SetFeedType(static_cast<JA_CAM_MOVE_BUILDER_feed>(data->ask_int(kOmFeedType) != 0 ? 1 : 0));
    FEED_content_s feed{};
    // The cast is sound because OmMoveData gave data, which it does only for a ManualMove. When
    // GetFeed fails, rate and unit are left as they were.
    if (static_cast<Cam::ManualMove*>(move)->GetFeed(&feed)) {
        SetFeedRate(feed.value);
        SetFeedUnit(static_cast<JA_CAM_TYPEDEFS_feed_rate_unit>(feed.unit));
    }
    SetProtectedMove(data->ask_logical(kOmProtected));
}

JA_CAM_MOVE_BUILDER_motion MoveBuilder::GetMotionType()
{
    // An out-of-range field, such as 0, reads as 7 without being changed.
    int type = m_motionType;
    return static_cast<JA_CAM_MOVE_BUILDER_motion>(OmIsMotion(type) ? type : kOmUnsetMotion);
}

void MoveBuilder::SetMotionType(JA_CAM_MOVE_BUILDER_motion type)
{
    // Out-of-range input is stored as 1, not as the unset value 7: 0 and 10 both become 1, while 9
    // stays 9.
    int value = type > kOmFirstMotion && type <= kOmLastMotion ? type : kOmFirstMotion;
    merrow::glue::StoreValue(this, m_motionType, value);
}

JA_CAM_MOVE_BUILDER_feed MoveBuilder::GetFeedType() { return static_cast<JA_CAM_MOVE_BUILDER_feed>(m_feedType == 1); }

void MoveBuilder::SetFeedType(JA_CAM_MOVE_BUILDER_feed type)
{
    merrow::glue::StoreValue(this, m_feedType, type == 1 ? 1 : 0);
}

char* MoveBuilder::ask_journal_class_name() { return SM_string_copy("CAM.MoveBuilder"); }

int MoveBuilder::validate_nothrow()
{
    // Tests the raw field, because GetMotionType would turn a bad value into 7 and hide it.
    int type = m_motionType;
    return OmIsMotion(type) ? 0 : 3775902;
}

tag_t MoveBuilder::commit()
{
    PARAM* param = GetParamObject();
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "MoveBuilder class received no PARAM object.");
    if (!CanSkipValidationOnCommit())
        validate();
    ParamBuilder::commit();
    if (PARAM* data = OmMoveData(param)) {
        data->set_int(kOmMotion, GetMotionType());
        data->set_int(kOmFeedType, GetFeedType());
        // Rate and unit are written only for feed type 1; under type 0 the items already in the
        // data are not touched.
        if (GetFeedType() == 1) {
            data->set_real(kOmFeedRate, GetFeedRate());
            data->set_int(kOmFeedUnit, GetFeedUnit());
        }
        data->set_logical(kOmProtected, GetProtectedMove());
    }
    // From here on the committed PARAM must outlive the builder, so implement_destroy may no
    // longer delete it.
    SetBuilderCanDestroyParamObject(false);
    return param->ask_tag();
}

void MoveBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] { implement_destroy(); });
}

void MoveBuilder::implement_destroy()
{
    if (PARAM* param = GetParamObject(); param && GetBuilderCanDestroyParamObject()) {
        // The reference is dropped before the delete, so the builder does not point at a deleted
        // PARAM.
        SetParamObject(nullptr);
        PARAM_delete(param);
    }
}

OPR* MoveBuilder::GetOperation() const { return m_operation.get(); }

void MoveBuilder::SetOperation(OPR* operation) { OM::SetReferencedObject(this, m_operationAttId, operation); }

} // namespace VORN::CamBuilder
