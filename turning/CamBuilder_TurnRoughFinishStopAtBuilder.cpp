/*
 * Holds the stop position as one mode number, while the PARAM keeps it as an on/off item and a
 * kind item. InitCreate folds that pair into the mode and CommitToImpl unfolds it again, each
 * handling only the distance or percentage that the mode uses. The point is treated apart: it is
 * read and written whatever the mode, so the check for a refused commit does not look at the mode
 * either.
 */
#include "turning/CamBuilder_TurnRoughFinishStopAtBuilder.hpp"
#include "framework/CamBuilder_Utility.hpp"
#include "turning/CamBuilder_TurnItemAccess.hpp"
#include "wendal/eq.hpp"

namespace VORN::CamBuilder {

using TurnItem::Kind;

namespace {
constexpr int kSaOnItem = 2914;
constexpr int kSaDistanceItem = 2915;
constexpr int kSaPercentageItem = 2916;
constexpr int kSaPointItem = 2917;
constexpr int kSaKindItem = 2918;

// These numbers are one higher than the stored kinds: distance is mode 1 but kind 0, percentage 2
// but 1, point 3 but 2. A mode therefore can't be put into item 2918 unchanged.
enum SaMode { kSaNone = 0, kSaDistance = 1, kSaPercentage = 2, kSaPoint = 3 };
} // namespace

void TurnRoughFinishStopAtBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "TurnRoughFinishStopAtBuilder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    // Neither item gives the mode alone, so both must apply; otherwise the mode, distance and
    // percentage stay as they were.
    if (TurnItem::Applies(*this, kSaOnItem) && TurnItem::Applies(*this, kSaKindItem)) {
        const int on = TurnItem::Ask<Kind::Int>(*param, kSaOnItem);
        const int kind = TurnItem::Ask<Kind::Int>(*param, kSaKindItem);
        // Off wins over the kind: the pair 0 and 2 reads as no stop, not as a point.
        if (on == 0) {
            SetStopAtMode(kSaNone);
        } else if (kind == 1) {
            SetStopAtMode(kSaPercentage);
            TurnItem::ReadIf<Kind::Real>(*this, *param, kSaPercentageItem, [&](double v) { SetStopAtPercentage(v); });
        } else if (kind == 2) {
            SetStopAtMode(kSaPoint);
        } else {
            // Takes kind 0 and also every kind other than 1 and 2.
            SetStopAtMode(kSaDistance);
            TurnItem::ReadIf<Kind::Length>(*this, *param, kSaDistanceItem, [&](double v) { SetStopAtDistance(v); });
        }
    }
    TurnItem::ReadIf<Kind::Tag>(*this, *param, kSaPointItem, [&](tag_t v) { SetStopAtPoint(v); });
}

char* TurnRoughFinishStopAtBuilder::ask_journal_class_name() { return SM_string_copy("CAM.StopPosition"); }

int TurnRoughFinishStopAtBuilder::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    switch (m_stopAtMode) {
    case kSaDistance:
        if (m_stopAtDistance < -EQ_ask_length_tolerance())
            return 3778420;
        break;
    case kSaPercentage: {
        const double t = EQ_ask_number_tolerance();
        // Both ends are widened by the same tolerance: if t were 0.001, then -0.0005 and 100.0005
        // would pass and 100.002 would not.
        if (m_stopAtPercentage < -t || m_stopAtPercentage > 100.0 + t)
            return 3778421;
        break;
    }
    case kSaPoint:
        // Tests only that a tag is set; whether it names an object is left to the refusal check at
        // the end.
        if (m_stopAtPoint == 0)
            return 3778422;
        break;
    default: break;
    }
    // Reached in every mode that passes, none included, because the commit writes the point in
    // every mode.
    return CommitRefusal();
}

int TurnRoughFinishStopAtBuilder::AskCommitRefusal(bool raise)
{
    PARAM* param = GetParamObject();
    // Without a PARAM, or where the point item does not apply, the commit writes no point, so
    // there is nothing to refuse.
    if (!param || !TurnItem::Applies(*this, kSaPointItem))
        return 0;
    return DeadTagRefusal(raise, DeadTagToStore(param, kSaPointItem, m_stopAtPoint));
}

void TurnRoughFinishStopAtBuilder::CommitToImpl()
{
    PARAM* param = GetParamObject();
    if (!param)
        return;
    // Whatever the skip flag says: a point naming no object is refused before the first write.
    RefuseCommit();
    if (TurnItem::Applies(*this, kSaOnItem) && TurnItem::Applies(*this, kSaKindItem)) {
        // Writes both halves together, so that a new on/off value never stands beside the kind of
        // an earlier mode.
        const auto pair = [&](int on, int kind) {
            TurnItem::Put<Kind::Int>(*param, kSaOnItem, on);
            TurnItem::Put<Kind::Int>(*param, kSaKindItem, kind);
        };
        switch (m_stopAtMode) {
        case kSaDistance:
            pair(1, 0);
            TurnItem::WriteIf<Kind::Length>(*this, *param, kSaDistanceItem, m_stopAtDistance);
            break;
        case kSaPercentage:
            pair(1, 1);
            TurnItem::WriteIf<Kind::Real>(*this, *param, kSaPercentageItem, m_stopAtPercentage);
            break;
        case kSaPoint: pair(1, 2); break;
        // Mode 0 and any unknown mode are stored as off, with the kind set back to 0.
        default: pair(0, 0); break;
        }
    }
    TurnItem::WriteIf<Kind::Tag>(*this, *param, kSaPointItem, m_stopAtPoint);
}

} // namespace VORN::CamBuilder
