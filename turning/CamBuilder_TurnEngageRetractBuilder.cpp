/*
 * Translates engage and retract settings between PARAM items and one common set of attributes. A
 * constant table holds one row per combination of direction, context and teach mode, naming the
 * items and how the length is to be understood; Block picks the row, and creation and commit both
 * follow it. The engage type is read early because it decides which item, radius or coordinate
 * mapping applies. Angles and offsets are mapped through the spindle matrix on reading and mapped
 * back on commit. A safe-distance item that several moves share has its own read, refresh and skip
 * paths.
 */
#include "turning/CamBuilder_TurnEngageRetractBuilder.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/turn_tool.hpp"
#include "dostrel/om.hpp"
#include "turning/CamBuilder_TurnItemAccess.hpp"
#include "wendal/mtx3.hpp"

namespace VORN::CamBuilder {

namespace {

using Block = TurnEngageRetractBlock;
using L = Block::Length;
using F = Block::Further;
// Fills an unused slot of a row's two further items; the None case makes both the read and the
// write pass over it.
constexpr Block::FurtherItem kNone{0, F::None};

// clang-format off
constexpr Block kBlocks[] = {
    // engage, context, teach, type, offset, auto, angle, length, rule, point, further
    {true, 0, false, 2590, 3500, 3680, 3501, 3502, L::RadiusUnlessTyped, 3504, {{3505, F::DirectTrimPoint}, {3506, F::ExtendDistance}}},
    {true, 0, true, 1809, 3500, 3680, 1406, 1339, L::RadiusUnlessTyped, 1207, {{3263, F::ExtendMethod}, {3264, F::ExtendDistance}}},
    {true, 1, false, 2591, 3510, 3681, 3511, 3512, L::TwoRadii, 3515, {{2636, F::SafeDistance}, {3516, F::TangentialExtension}}},
    {true, 2, false, 2592, 3520, 3682, 3521, 3522, L::RadiusWhenTyped, 3524, {kNone, kNone}},
    {true, 3, false, 2593, 3530, 3683, 3531, 3532, L::Distance, 3534, {{3535, F::ExtendDistance}, {3536, F::TangentialExtension}}},
    {true, 4, false, 2594, 3540, 3684, 3541, 3542, L::Distance, 3543, {{2636, F::SafeDistance}, kNone}},
    {true, 5, false, 2595, 3550, 3685, 3551, 3552, L::Distance, 3553, {{2636, F::SafeDistance}, kNone}},
    {false, 0, false, 2596, 3600, 3686, 3601, 3602, L::RadiusUnlessTyped, 3604, {{3605, F::DirectTrimPoint}, {3606, F::ExtendDistance}}},
    {false, 0, true, 1816, 3600, 3686, 1406, 1339, L::RadiusUnlessTyped, 1210, {{3263, F::ExtendMethod}, {3264, F::ExtendDistance}}},
    {false, 1, false, 2597, 3610, 3687, 3611, 3612, L::Distance, 3614, {{3615, F::ExtendDistance}, kNone}},
    {false, 2, false, 2598, 3620, 3688, 3621, 3622, L::RadiusWhenTyped, 3624, {kNone, kNone}},
    {false, 4, false, 2599, 3630, 3689, 3631, 3632, L::Distance, 0, {kNone, kNone}},
    {false, 5, false, 2600, 3640, 3690, 3641, 3642, L::Distance, 0, {kNone, kNone}},
};
// clang-format on

constexpr int kLevelBlankFirstRadiusItem = 3513;
// Counts only in a TwoRadii row, where this type swaps the angle for a first radius.
constexpr int kTwoRadiiType = 6;
constexpr int kPointType = 5;

// Asked afresh for each read and commit instead of being kept, so a commit maps with the matrix
// the PARAM gives at that moment.
MTX3_s TurnEngRetSpindleOf(const PARAM* param)
{
    MTX3_s m;
    TURN_ask_spindleCS_matrix(param, &m);
    return m;
}

} // namespace

// The span refers to a constant table with static lifetime, so callers may hold on to it.
std::span<const TurnEngageRetractBlock> TurnEngageRetractBlocks() { return kBlocks; }

// Teach mode counts only in context 0; a teach-mode operation in context 1 uses the ordinary row.
// Returns null when no row fits, such as a retract with context 3, so callers have to test the
// result.
const TurnEngageRetractBlock* TurnEngageRetractBuilder::Block() const
{
    const bool teach = m_isTeachmodeSubop && m_context == 0;
    for (const TurnEngageRetractBlock& b : kBlocks)
        if (b.isEngage == m_isEngage && b.context == m_context && b.teachmode == teach)
            return &b;
    return nullptr;
}

// Tells only whether the row names the shared item. Whether the item applies at present is a
// separate test that the callers make.
bool TurnEngageRetractBuilder::HasSharedItem() const
{
    const TurnEngageRetractBlock* b = Block();
    if (!b)
        return false;
    for (const TurnEngageRetractBlock::FurtherItem& f : b->further)
        if (f.item == kSharedItem)
            return true;
    return false;
}

void TurnEngageRetractBuilder::InitCreate(PARAM* param, int cutStrategy, int context, bool isEngage)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "TurnEngageRetractBuilder class received no PARAM object.");
    // Direction, context and teach mode form the key that Block searches by, so all three are set
    // before the lookup below.
    SetIsEngage(isEngage);
    SetContext(context);
    CutStrategyUpdate(cutStrategy);
    CamCiBaseBuilder::InitCreate(param);
    SetIsTeachmodeSubop(OM::IsSubClass(param->GetClassId(), TTMOPR_item::ClassId));

    const MTX3_s spindle = TurnEngRetSpindleOf(param);
    // The zeros are what the attributes receive when the angle or offset item does not apply.
    double angle = 0;
    double offset[2] = {0, 0};
    const TurnEngageRetractBlock* b = Block();
    // Without a row the remaining attributes keep their initial values, and commit writes no items
    // of its own either.
    if (!b)
        return;
    using TurnItem::Applies;
    if (Applies(*this, b->type)) {
        // A negative stored type is taken as 0, so -1 becomes type 0.
        const int type = param->ask_int(b->type);
        SetEngageRetractType(JA_TURN_ENGAGE_RETRACT_BUILDER_types(type < 0 ? 0 : type));
    }
    if (Applies(*this, b->offset))
        param->ask_length_array(b->offset, 2, offset);
    if (Applies(*this, b->automaticOption))
        merrow::glue::Store(this, m_automaticOption, param->ask_int(b->automaticOption));

    // Depends on the type read above; deciding this earlier would use the initial type and could
    // pick the wrong item.
    const bool twoRadii = b->lengthRule == TurnEngageRetractBlock::Length::TwoRadii;
    const bool firstRadius = twoRadii && m_engageRetractType == kTwoRadiiType;
    if (twoRadii) {
        // The level blank reads its angle as a length, and with type 6 the first radius in its place.
        const int item = firstRadius ? kLevelBlankFirstRadiusItem : b->angle;
        if (Applies(*this, item))
            angle = param->ask_real_value(item);
    } else if (Applies(*this, b->angle)) {
        angle = param->ask_double(b->angle);
    }

    double length = 0;
    const bool lengthApplies = Applies(*this, b->length);
    if (lengthApplies)
        length = param->ask_real_value(b->length);
    switch (b->lengthRule) {
    case TurnEngageRetractBlock::Length::RadiusUnlessTyped:
    case TurnEngageRetractBlock::Length::RadiusWhenTyped:
        // The item holds one number whose meaning depends on the type, so both attributes receive
        // it. Commit later picks one of them by type.
        if (lengthApplies) {
            SetRadius(length);
            SetDistance(length);
        }
        break;
    case TurnEngageRetractBlock::Length::Distance:
        if (lengthApplies)
            SetDistance(length);
        break;
    case TurnEngageRetractBlock::Length::TwoRadii:
        // Stored without asking whether the item applies, so both attributes become 0 when it does
        // not.
        SetSecondRadius(length);
        SetDistance(length);
        break;
    }
    // Item number 0 marks a row without a point, as in the retract rows for contexts 4 and 5.
    if (b->point && Applies(*this, b->point))
        SetPoint(param->ask_tag(b->point));
    for (const TurnEngageRetractBlock::FurtherItem& f : b->further) {
        if (f.what == TurnEngageRetractBlock::Further::None || !Applies(*this, f.item))
            continue;
        switch (f.what) {
        case TurnEngageRetractBlock::Further::DirectTrimPoint:
            SetDirectTrimPoint(param->ask_int(f.item));
            break;
        case TurnEngageRetractBlock::Further::ExtendDistance:
            SetExtendDistance(param->ask_real_value(f.item));
            break;
        case TurnEngageRetractBlock::Further::ExtendMethod:
            SetExtendMethod(JA_TURN_ENGAGE_RETRACT_BUILDER_extend_methods(param->ask_int(f.item)));
            break;
        case TurnEngageRetractBlock::Further::SafeDistance:
            SetSafeDistance(param->ask_real_value(f.item));
            break;
        case TurnEngageRetractBlock::Further::TangentialExtension:
            SetTangentialExtension(param->ask_int(f.item) != 0);
            break;
        case TurnEngageRetractBlock::Further::None:
            break;
        }
    }
    // Keeps the value as it stood at creation, apart from later edits, as the fallback for
    // ReadSafeDistance.
    merrow::glue::StoreKept(this, &TurnEngageRetractBuilder::m_safeDistanceRead, m_safeDistance);

    // Type 3 maps the angle and type 2 the offset pair; other types keep the raw numbers. Commit
    // applies the opposite mapping under the same conditions, so the two places have to change
    // together.
    if (m_engageRetractType == 3)
        angle = TURN_map_angle_s_w(&spindle, angle);
    else if (m_engageRetractType == 2)
        TURN_map_toolOffset_s_w(&spindle, &offset[0], &offset[1]);
    // The local angle holds either a radius or an angle here; the attribute that is not meant is
    // set to 0.
    if (twoRadii) {
        SetFirstRadius(firstRadius ? angle : 0);
        SetAngle(firstRadius ? 0 : angle);
    } else {
        SetAngle(angle);
    }
    SetDeltaXc(offset[0]);
    SetDeltaYc(offset[1]);
}

// Reads the item as it stands now without changing the builder. When it cannot be read, the result
// is the value kept at creation, not an edited m_safeDistance.
double TurnEngageRetractBuilder::ReadSafeDistance() const
{
    PARAM* param = GetParamObject();
    if (!param || !HasSharedItem() || !TurnItem::Applies(const_cast<TurnEngageRetractBuilder&>(*this), kSharedItem))
        return m_safeDistanceRead;
    return param->ask_real_value(kSharedItem);
}

char* TurnEngageRetractBuilder::ask_journal_class_name() { return SM_string_copy("CAM.TurnEngageRetractBuilder"); }

// An error from the base class wins. After that only type 5 without a live point fails, with a
// code that follows the context: engage context 3 gives 3778108 and retract context 2 gives
// 3778113. Contexts outside the tested ranges return 0.
int TurnEngageRetractBuilder::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    if (m_engageRetractType != kPointType || TurnItem::LiveOrNone(m_point))
        return 0;
    if (m_isEngage)
        return m_context >= 0 && m_context <= 5 ? 3778105 + m_context : 0;
    return m_context >= 0 && m_context <= 2 ? 3778111 + m_context : 0;
}

void TurnEngageRetractBuilder::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    const TurnEngageRetractBlock* b = Block();
    if (!param || !b)
        return;
    using TurnItem::Kind;
    using TurnItem::WriteIf;
    const MTX3_s spindle = TurnEngRetSpindleOf(param);
    const bool twoRadii = b->lengthRule == TurnEngageRetractBlock::Length::TwoRadii;
    const bool firstRadius = twoRadii && m_engageRetractType == kTwoRadiiType;
    // The mapping below works on local copies, so committing leaves the attributes unmapped and a
    // second commit does not map them twice.
    double angle = firstRadius ? m_firstRadius : m_angle;
    double offset[2] = {m_deltaXc, m_deltaYc};
    if (m_engageRetractType == 3)
        angle = TURN_map_angle_w_s(&spindle, angle);
    else if (m_engageRetractType == 2)
        TURN_map_toolOffset_w_s(&spindle, &offset[0], &offset[1]);

    WriteIf<Kind::Int>(*this, *param, b->type, m_engageRetractType);
    if (TurnItem::Applies(*this, b->offset))
        param->set_length_array(b->offset, 2, offset);
    WriteIf<Kind::Int>(*this, *param, b->automaticOption, m_automaticOption);
    // In the first-radius case the local angle carries a length, so it goes to the radius item and
    // the row's angle item is not written.
    if (firstRadius)
        WriteIf<Kind::Length>(*this, *param, kLevelBlankFirstRadiusItem, angle);
    else
        WriteIf<Kind::Real>(*this, *param, b->angle, angle);

    // Chooses which attribute goes into the single length item. In a RadiusUnlessTyped row with
    // radius 5 and distance 3, type 0 writes 5 and any other type writes 3; in a RadiusWhenTyped
    // row only type 7 writes the radius.
    double length = m_distance;
    switch (b->lengthRule) {
    case TurnEngageRetractBlock::Length::RadiusUnlessTyped:
        length = m_engageRetractType == 0 ? m_radius : m_distance;
        break;
    case TurnEngageRetractBlock::Length::RadiusWhenTyped:
        length = m_engageRetractType == 7 ? m_radius : m_distance;
        break;
    case TurnEngageRetractBlock::Length::TwoRadii:
        length = firstRadius ? m_secondRadius : m_distance;
        break;
    case TurnEngageRetractBlock::Length::Distance:
        break;
    }
    WriteIf<Kind::Length>(*this, *param, b->length, length);
    if (b->point)
        WriteIf<Kind::Tag>(*this, *param, b->point, TurnItem::LiveOrNone(m_point));
    for (const TurnEngageRetractBlock::FurtherItem& f : b->further) {
        switch (f.what) {
        case TurnEngageRetractBlock::Further::DirectTrimPoint:
            WriteIf<Kind::Int>(*this, *param, f.item, m_directTrimPoint);
            break;
        case TurnEngageRetractBlock::Further::ExtendDistance:
            WriteIf<Kind::Length>(*this, *param, f.item, m_extendDistance);
            break;
        case TurnEngageRetractBlock::Further::ExtendMethod:
            WriteIf<Kind::Int>(*this, *param, f.item, m_extendMethod);
            break;
        case TurnEngageRetractBlock::Further::SafeDistance:
            // Three engage rows name item 2636, so builders on the same PARAM can write the same
            // item and the last commit would win. The flag lets a builder stay out of that.
            if (!m_leaveSharedItem && TurnItem::Applies(*this, f.item))
                param->set_real_value(f.item, m_safeDistance);
            break;
        case TurnEngageRetractBlock::Further::TangentialExtension:
            WriteIf<Kind::Int>(*this, *param, f.item, m_tangentialExtension ? 1 : 0);
            break;
        case TurnEngageRetractBlock::Further::None:
            break;
        }
    }
}

// Takes effect at the next commit, so it has to be set before CommitToImpl.
void TurnEngageRetractBuilder::SetLeaveSharedItem(bool leave)
{
    merrow::glue::StoreKept(this, &TurnEngageRetractBuilder::m_leaveSharedItem, leave);
}

// Unlike ReadSafeDistance, this changes m_safeDistance, and only when the item differs, so an
// unchanged value causes no store.
void TurnEngageRetractBuilder::ReadSharedItem()
{
    PARAM* param = GetParamObject();
    if (!param || !HasSharedItem() || !TurnItem::Applies(*this, kSharedItem))
        return;
    // An edit the commit left out gives way to what another move wrote; the glue reads the item again after it.
    const double stored = param->ask_real_value(kSharedItem);
    if (m_safeDistance != stored)
        merrow::glue::Store(this, m_safeDistance, stored);
}

// Strategies 0, 1, 8 and 9 count as level and 4 to 7 as plunge; others, such as 2 and 3, clear
// both flags.
void TurnEngageRetractBuilder::CutStrategyUpdate(int strategy)
{
    SetIsLevelCutting(strategy == 0 || strategy == 1 || strategy == 8 || strategy == 9);
    SetIsPlungeCutting(strategy >= 4 && strategy <= 7);
}

bool TurnEngageRetractBuilder::IsPlungeRetract() const
{
    return !m_isEngage && m_isPlungeCutting && (m_context == 4 || m_context == 5);
}

// Plunge retracts show stored values 0 to 5 as options 2 to 7, and anything else as 1. Other moves
// know only 0 and 1, so a stored 3 reads as 5 for a plunge retract and as 1 elsewhere.
JA_TURN_ENGAGE_RETRACT_BUILDER_auto_options TurnEngageRetractBuilder::GetAutomaticOption()
{
    const int stored = m_automaticOption;
    if (!IsPlungeRetract())
        return JA_TURN_ENGAGE_RETRACT_BUILDER_auto_options(stored == 0 ? 0 : 1);
    return JA_TURN_ENGAGE_RETRACT_BUILDER_auto_options(stored >= 0 && stored <= 5 ? stored + 2 : 1);
}

// Reverses the mapping without asking which kind of move this is: option 5 stores 3, while 0 and 2
// both store 0. An option outside 0 to 7 leaves the stored value as it was.
void TurnEngageRetractBuilder::SetAutomaticOption(JA_TURN_ENGAGE_RETRACT_BUILDER_auto_options option)
{
    const int value = option;
    int stored;
    if (value == 0 || value == 2)
        stored = 0;
    else if (value == 1 || value == 3)
        stored = 1;
    else if (value >= 4 && value <= 7)
        stored = value - 2;
    else
        return;
    merrow::glue::Store(this, m_automaticOption, stored);
}

} // namespace VORN::CamBuilder
