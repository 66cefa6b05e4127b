/*
 * Edits a feed that may be given as a plain rate, as rapid or as a percentage of the cut feed.
 * Reading turns the stored mode, value and unit into the local pair the user sees and keeps the
 * actual pair beside it. Committing first asks IsModified whether the item still shows its unset
 * state, then stores the local pair as mode and mode value and the pair from
 * ComputeRealFeedValueUnit as value and unit. The cut, rapid and rapid output builders are shared
 * references, so the result for one item depends on the present state of the others.
 */
#include "framework/CamBuilder_InheritableExtendFeed.hpp"
#include "corvane/param.hpp"

#include <cmath>

namespace VORN::CamBuilder {

namespace {
// Serves as the zero test, as the limit for equal values and as the smallest rate that validation
// accepts.
constexpr double kExtendFeedTolerance = 1e-10;
constexpr int kExtendFeedRapidItem = 10;
constexpr int kExtendFeedCutItem = 17;
constexpr int kExtendFeedRapidOutputModeItem = 7385;
constexpr int kExtendFeedTurnRapidItem = 2660;
constexpr int kExtendFeedRapidUnit = JA_CAM_TYPEDEFS_feed_rate_unit_rapid;
constexpr int kExtendFeedPercentUnit = JA_CAM_TYPEDEFS_feed_rate_unit_percent_cut;

// A NaN fails this comparison, so it does not count as zero and gets none of the defaults for
// unset feeds.
bool ExtendFeedNearZero(double value) { return std::fabs(value) <= kExtendFeedTolerance; }
bool ExtendFeedIsHundred(double value) { return std::fabs(value - 100.0) <= kExtendFeedTolerance; }

// An item without a feed object reads as value-initialized data, so callers can test its value
// without a null check of their own.
CPARAM_feed_data ExtendFeedDataOf(const CPARAM_feed_value* feed) { return feed ? feed->data() : CPARAM_feed_data{}; }

template <class B>
bool ExtendFeedInheritanceUnchanged(B* builder)
{
    // Compares the flag as it is now with the one noted when the item was read. It is a template
    // because it serves both feed and feed mode builders.
    return builder->IsInherited() == builder->GetInitInheritStatus();
}
} // namespace

void InheritableExtendFeed::InitCreate(PARAM* param, int index) { InheritableFeedBuilder::InitCreate(param, index); }

void InheritableExtendFeed::InitCreate(PARAM* param, int index, InheritableFeedBuilder* cut)
{
    // The reference is set before the base call, so that a read made during creation already finds
    // it.
    SetCutBuilder(cut);
    InheritableFeedBuilder::InitCreate(param, index);
}

void InheritableExtendFeed::InitCreate(PARAM* param, int index, InheritableFeedBuilder* cut,
                                       InheritableExtendFeed* rapid, InheritableFeedModeBuilder* rapidOutput)
{
    SetCutBuilder(cut);
    SetRapidBuilder(rapid);
    // InitializeRapidOutputMode, the last step of InitParameters, uses this builder, so it too has
    // to be in place before the base call.
    SetRapidOutputBuilder(rapidOutput);
    InheritableFeedBuilder::InitCreate(param, index);
}

void InheritableExtendFeed::SetCutBuilder(InheritableFeedBuilder* builder)
{
    OM::SetReferencedObject(this, m_cutBuilderAttId, builder);
}

void InheritableExtendFeed::SetRapidBuilder(InheritableExtendFeed* builder)
{
    OM::SetReferencedObject(this, m_rapidBuilderAttId, builder);
}

void InheritableExtendFeed::SetRapidOutputBuilder(InheritableFeedModeBuilder* builder)
{
    OM::SetReferencedObject(this, m_rapidOutputBuilderAttId, builder);
}

void InheritableExtendFeed::StoreReal(double value, int unit)
{
    merrow::glue::Store(this, m_realValue, value);
    merrow::glue::Store(this, m_realUnit, unit);
}

void InheritableExtendFeed::SetValue(double value)
{
    StoreLocalValue(value);
    StoreInheritedFlag(false);
}

// Item 10, the rapid feed itself, is outside this range and is handled on its own wherever the
// moves are resolved.
bool InheritableExtendFeed::IsRapidMoveType(int index) { return index >= 11 && index <= 16; }

bool InheritableExtendFeed::IsCutFeedType(int index) { return index == 9 || index == 18 || index == 19; }

void InheritableExtendFeed::InitParameters()
{
    const int index = GetParamIndex();
    if (index == 0) {
        StoreLocal(0.0, 0);
        StoreInherited(0.0, 0);
        StoreReal(0.0, 0);
        StoreInitInheritStatus(false);
        return;
    }
    // Reads the shown pair of one object; for a feed-value item also its actual pair.
    auto read = [&](const PARAM* object, double* value, int* unit, double* realValue, int* realUnit) {
        // Returns false for a type it cannot read and leaves the outputs alone, so callers pass in
        // values that are fit to keep.
        switch (GetParamType()) {
        case PARAM_TYPE_FEED: {
            CPARAM_feed_value* feed = object->ask_feed_value(index);
            if (feed)
                feed->ask_value_and_unit(realValue, realUnit);
            InitializeFeedValueUnit(feed, value, unit, *realValue, *realUnit);
            return true;
        }
        case PARAM_TYPE_LENGTH:
        case PARAM_TYPE_DOUBLE:
            ReadScalarFeed(object, value, unit);
            ResetTurnFeedValueUnit(value, unit);
            return true;
        default:
            return false;
        }
    };
    // Seeded with the present state: for a type that read does not handle, the stores below put
    // the same values back, with the local one as a magnitude.
    double value = LocalValue();
    int unit = LocalUnit();
    double realValue = m_realValue;
    int realUnit = m_realUnit;
    read(BoundParam(), &value, &unit, &realValue, &realUnit);
    StoreReal(realValue, realUnit);
    // The local value is kept as a magnitude: a stored -250 shows as 250. CommitToImpl takes the
    // magnitude of the stored value too before it compares the two.
    StoreLocal(std::fabs(value), unit);
    StoreInitInheritStatus(IsInherited());
    if (IsInherited()) {
        // For an inherited item the pair just read is also the inherited pair, so no source is
        // looked up.
        StoreInherited(LocalValue(), LocalUnit());
        merrow::glue::Store(this, m_inheritedRealValue, m_realValue);
        merrow::glue::Store(this, m_inheritedRealUnit, m_realUnit);
    } else if (const PARAM* source = InheritedSource()) {
        double inheritedValue = 0.0, inheritedRealValue = m_inheritedRealValue;
        int inheritedUnit = 0, inheritedRealUnit = m_inheritedRealUnit;
        if (read(source, &inheritedValue, &inheritedUnit, &inheritedRealValue, &inheritedRealUnit)) {
            StoreInherited(inheritedValue, inheritedUnit);
            merrow::glue::Store(this, m_inheritedRealValue, inheritedRealValue);
            merrow::glue::Store(this, m_inheritedRealUnit, inheritedRealUnit);
        }
    }
    // Has to follow the stores above, since it decides by GetValue.
    InitializeRapidOutputMode();
}

void InheritableExtendFeed::InitializeFeedValueUnit(CPARAM_feed_value* object, double* value, int* unit,
                                                    double realValue, int realUnit)
{
    *value = realValue;
    *unit = realUnit;
    if (object) {
        // A rapid or percent mode takes precedence over the actual pair: an item in percent mode
        // with mode value 40 shows 40 percent, whatever rate was last worked out for it.
        if (object->ask_mode() == kExtendFeedRapidUnit) {
            *value = 0.0;
            *unit = kExtendFeedRapidUnit;
        } else if (object->ask_mode() == kExtendFeedPercentUnit) {
            *value = object->ask_mode_value();
            *unit = kExtendFeedPercentUnit;
        }
    }
    // Zero is the unset state. Item 12 then shows as rapid, and item 18 with a zero rate as 100
    // percent of cut; a cut type already in percent keeps its 0, which validation can then refuse.
    if (ExtendFeedNearZero(*value)) {
        const int index = GetParamIndex();
        if (IsRapidMoveType(index)) {
            *unit = kExtendFeedRapidUnit;
        } else if (IsCutFeedType(index) && *unit != kExtendFeedPercentUnit) {
            *unit = kExtendFeedPercentUnit;
            *value = 100.0;
        }
    }
}

void InheritableExtendFeed::ResetTurnFeedValueUnit(double* value, int* unit)
{
    const int index = GetParamIndex();
    if (GetParamType() != PARAM_TYPE_LENGTH && GetParamType() != PARAM_TYPE_DOUBLE)
        return;
    // Index types that have no feed rate, and rates other than zero, stay as they were read.
    if (PARAM_ask_feedrate_type_of_param_index(index) == -1 || !ExtendFeedNearZero(*value))
        return;
    // The scalar counterpart of the zero rule for feed objects: item 2660 becomes rapid, any other
    // feed item 100 percent.
    if (index == kExtendFeedTurnRapidItem) {
        *unit = kExtendFeedRapidUnit;
    } else {
        *unit = kExtendFeedPercentUnit;
        *value = 100.0;
    }
}

void InheritableExtendFeed::InitializeRapidOutputMode()
{
    InheritableFeedModeBuilder* rapidOutput = GetRapidOutputBuilder();
    // A rapid feed of zero goes with the g0 output mode. The mode is compared first, so a builder
    // already at g0 is not set again.
    if (GetParamIndex() == kExtendFeedRapidItem && ExtendFeedNearZero(GetValue()) && rapidOutput &&
        rapidOutput->GetValue() != JA_CAM_TYPEDEFS_feed_rapid_output_mode_g0)
        rapidOutput->SetValue(JA_CAM_TYPEDEFS_feed_rapid_output_mode_g0);
}

int InheritableExtendFeed::GetRapidG0ModeUnit()
{
    PARAM* param = BoundParam();
    InheritableExtendFeed* rapid = GetRapidBuilder();
    // A move resolves against the rapid feed this commit writes, not the one stored before it: the moves are
    // committed first, and the rapid feed's commit may store its item only then.
    if (GetParamIndex() != kExtendFeedRapidItem && rapid && rapid->GetParamIndex() == kExtendFeedRapidItem &&
        rapid->GetParamObject() == param)
        return rapid->GetRapidG0ModeUnit();
    // The status noted at the last read decides where the stored rapid feed comes from: the
    // inherited source or this PARAM. The call above goes one level deep at most, since the rapid
    // builder has index 10 and skips it.
    const bool inherited =
        GetParamIndex() == kExtendFeedRapidItem ? GetInitInheritStatus() : rapid && rapid->GetInitInheritStatus();
    PARAM* from = param;
    if (inherited) {
        from = nullptr;
        param->ask_inherited_source(kExtendFeedRapidItem, &from);
    }
    if (!from)
        return JA_CAM_TYPEDEFS_feed_rate_unit_per_minute;
    // Read from this PARAM, a rapid feed it holds no value of yet is the value of zeros its commit stores.
    const CPARAM_feed_value* feed = from->ask_feed_value(kExtendFeedRapidItem);
    if (!feed && from != param)
        return JA_CAM_TYPEDEFS_feed_rate_unit_per_minute;
    const CPARAM_feed_data data = ExtendFeedDataOf(feed);
    // A stored zero keeps its own unit for g0 output. With a rate such as 500 stored, the result
    // is the per-minute unit instead.
    if (ExtendFeedNearZero(data.value))
        return data.unit;
    return JA_CAM_TYPEDEFS_feed_rate_unit_per_minute;
}

void InheritableExtendFeed::ComputeRealFeedValueUnit()
{
    // Resolved against the PARAM's rapid feed: without the PARAM the result would depend on the mode.
    BoundParam();
    const int index = GetParamIndex();
    const double value = LocalValue();
    const int unit = LocalUnit();
    InheritableFeedBuilder* cut = GetCutBuilder();
    InheritableExtendFeed* rapid = GetRapidBuilder();
    InheritableFeedModeBuilder* rapidOutput = GetRapidOutputBuilder();
    // Uses cut without a check, so each call below sits behind a test of it. A cut feed of 250 and
    // 40 percent give 100.
    auto pct = [cut](double x) { return cut->GetValue() * x * 0.01; };

    // The local pair stands when no case below applies, as for a plain rate or for a percentage
    // without a cut builder.
    double realValue = value;
    int realUnit = unit;
    if (index == kExtendFeedRapidItem && rapidOutput) {
        if (rapidOutput->GetValue() == JA_CAM_TYPEDEFS_feed_rapid_output_mode_g0) {
            realValue = 0.0;
            realUnit = GetRapidG0ModeUnit();
        } else if (rapidOutput->GetValue() == JA_CAM_TYPEDEFS_feed_rapid_output_mode_g1 && unit == kExtendFeedPercentUnit &&
                   cut) {
            realValue = pct(value);
            realUnit = cut->GetUnit();
        }
    }
    // A rapid move follows the output mode: zero under g0, the rapid feed under g1. If that rapid
    // feed is itself a percentage, it is resolved through the cut feed: 50 percent of 800 gives
    // 400 in the cut unit.
    if (IsRapidMoveType(index)) {
        if (unit == kExtendFeedRapidUnit && rapidOutput) {
            if (rapidOutput->GetValue() == JA_CAM_TYPEDEFS_feed_rapid_output_mode_g0) {
                realValue = 0.0;
                realUnit = GetRapidG0ModeUnit();
            } else if (rapidOutput->GetValue() == JA_CAM_TYPEDEFS_feed_rapid_output_mode_g1 && rapid) {
                if (rapid->GetUnit() == kExtendFeedPercentUnit && cut) {
                    realValue = pct(rapid->GetValue());
                    realUnit = cut->GetUnit();
                } else {
                    realValue = rapid->GetValue();
                    realUnit = rapid->GetUnit();
                }
            }
        }
        if (unit == kExtendFeedPercentUnit && cut) {
            realValue = pct(value);
            realUnit = cut->GetUnit();
        }
    }
    if (IsCutFeedType(index) && unit == kExtendFeedPercentUnit) {
        if (!ExtendFeedIsHundred(value) && cut) {
            realValue = pct(value);
            realUnit = cut->GetUnit();
        } else if (ExtendFeedIsHundred(value)) {
            // Exactly 100 percent is stored as zero, which InitializeFeedValueUnit reads back as
            // 100 percent for these items. Other percentages are worked out: 60 percent of 500
            // gives 300.
            realValue = 0.0;
            realUnit = cut ? static_cast<int>(cut->GetUnit()) : 0;
        }
    }
    StoreReal(realValue, realUnit);
}

bool InheritableExtendFeed::IsCutFeedChanged()
{
    const CPARAM_feed_value* feed = BoundParam()->ask_feed_value(kExtendFeedCutItem);
    InheritableFeedBuilder* cut = GetCutBuilder();
    // With either side absent there is nothing to compare, and the answer is changed, which makes
    // the caller write the item.
    if (!feed || !cut)
        return true;
    const CPARAM_feed_data data = feed->data();
    return !(std::fabs(data.value - cut->GetValue()) <= kExtendFeedTolerance && data.unit == cut->GetUnit() &&
             ExtendFeedInheritanceUnchanged(cut));
}

bool InheritableExtendFeed::IsRapidFeedChanged()
{
    PARAM* param = BoundParam();
    InheritableFeedModeBuilder* rapidOutput = GetRapidOutputBuilder();
    if (!rapidOutput)
        return true;
    // A rapid feed that holds nothing reads as the unset one: a move that follows it is then unset too, so that a
    // commit before the rapid feed's own writes what the next one keeps.
    const CPARAM_feed_data data = ExtendFeedDataOf(param->ask_feed_value(kExtendFeedRapidItem));
    const int mode = param->ask_int(kExtendFeedRapidOutputModeItem);
    // With a stored output mode other than 0, the rapid feed and the mode must both match their
    // builders, in value, unit and inheritance. With mode 0, a stored feed of zero and an
    // unchanged mode are enough.
    if (mode != 0) {
        InheritableExtendFeed* rapid = GetRapidBuilder();
        const bool same = rapidOutput->GetValue() == mode && ExtendFeedInheritanceUnchanged(rapidOutput) && data.mode >= 0 &&
                          data.mode <= 2 && rapid && std::fabs(data.value - rapid->GetValue()) <= kExtendFeedTolerance &&
                          data.unit == rapid->GetUnit() && ExtendFeedInheritanceUnchanged(rapid);
        return !same;
    }
    return !(ExtendFeedNearZero(data.value) && rapidOutput->GetValue() == 0 && ExtendFeedInheritanceUnchanged(rapidOutput));
}

bool InheritableExtendFeed::IsModified()
{
    PARAM* param = BoundParam();
    const int index = GetParamIndex();
    const bool inheritanceUnchanged = ExtendFeedInheritanceUnchanged(this);
    switch (GetParamType()) {
    case PARAM_TYPE_LENGTH:
    case PARAM_TYPE_DOUBLE: {
        const bool length = GetParamType() == PARAM_TYPE_LENGTH;
        const double stored = length ? param->ask_length(index) : param->ask_real(index);
        // The display that a stored zero gets on reading: rapid for a length item 2660, 100
        // percent otherwise. Seeing it unchanged over a stored zero means that nothing was edited.
        const bool showsUnset = length && index == kExtendFeedTurnRapidItem
                                    ? GetUnit() == kExtendFeedRapidUnit
                                    : ExtendFeedIsHundred(GetValue()) && GetUnit() == kExtendFeedPercentUnit;
        return !(ExtendFeedNearZero(stored) && showsUnset && inheritanceUnchanged);
    }
    case PARAM_TYPE_FEED: {
        if (!ExtendFeedNearZero(ExtendFeedDataOf(param->ask_feed_value(index)).value))
            return true;
        // A move shown as rapid takes its actual rate from the rapid feed, so an edit there makes
        // this item modified as well.
        if (IsRapidMoveType(index) && GetUnit() == kExtendFeedRapidUnit && inheritanceUnchanged)
            return IsRapidFeedChanged();
        if (IsCutFeedType(index) && ExtendFeedIsHundred(GetValue()) && GetUnit() == kExtendFeedPercentUnit && inheritanceUnchanged)
            return IsCutFeedChanged();
        return true;
    }
    default:
        return true;
    }
}

void InheritableExtendFeed::CommitToImpl()
{
    const int index = GetParamIndex();
    PARAM* param = GetParamObject();
    if (index == 0 || !param)
        return;
    if (!IsModified()) {
        // An item in its unset state is not written; a builder set to inherited only gives up the
        // values the item holds itself.
        if (IsInherited()) {
            RemoveLocalValues();
            // Read with a value of its own, the item now inherits (where it can: elsewhere the builder keeps showing
            // inherited, so that its next commit writes nothing).
            if (!GetInitInheritStatus() && IsInheritable())
                ReadAgainAfterCommit();
        }
        return;
    }
    switch (GetParamType()) {
    case PARAM_TYPE_FEED: {
        CPARAM_feed_value* feed = param->ask_feed_value(index);
        // A pair shown as the item's own object reads keeps the mode stored with it: the modes 0 to 2 all read as
        // the actual unit, and rewriting them would move the mode from commit to commit. An actual unit of 3 or 4
        // under such a mode reads as rapid or percent without being stored as one: that mode is written now, or
        // the next commit would write it.
        bool asStored = false;
        if (feed && !ShowsInheritance()) {
            const CPARAM_feed_data data = feed->data();
            auto isMode = [](int code) { return code == kExtendFeedRapidUnit || code == kExtendFeedPercentUnit; };
            double value = 0.0;
            int unit = 0;
            InitializeFeedValueUnit(feed, &value, &unit, data.value, data.unit);
            // For example, a stored percent mode with mode value 40 and a builder showing 40
            // percent match, so mode and mode value stay untouched while the actual pair is still
            // worked out again.
            asStored = !(isMode(data.unit) && !isMode(data.mode)) && unit == LocalUnit() &&
                       std::fabs(std::fabs(value) - LocalValue()) <= kExtendFeedTolerance;
        }
        // Gives the item a feed value of its own first, so that the setters below do not work on
        // an inherited or absent one.
        if (ShowsInheritance() || !feed)
            param->set_feed_value(index, CPARAM_feed_valueFactory::dup(feed));
        const int unit = LocalUnit();
        if (unit >= 0 && unit <= kExtendFeedPercentUnit) {
            if (!asStored)
                set_mode(param, index, unit);
            // Rapid carries no number. Clearing the value here, before set_mode_value and the
            // calculation, keeps an old rate from being stored with it.
            if (unit == kExtendFeedRapidUnit)
                StoreLocalValue(0.0);
        }
        if (!asStored)
            set_mode_value(param, index, LocalValue());
        // Runs even if the shown pair is as stored, because the cut or rapid feed it depends on
        // may have changed.
        ComputeRealFeedValueUnit();
        set_value(param, index, m_realValue);
        // A percentage without a cut builder stays unresolved and keeps its percent unit, so the
        // unit is checked before it is written.
        if (IsActualUnit(m_realUnit))
            set_unit(param, index, m_realUnit);
        // The item now holds a value of its own: the builder reads as one opened on it, so that its next commit
        // keeps that value instead of taking it back.
        if (IsInherited()) {
            StoreInheritedFlag(false);
            StoreInitInheritStatus(false);
        }
        break;
    }
    case PARAM_TYPE_LENGTH:
    case PARAM_TYPE_DOUBLE: {
        const double stored = GetParamType() == PARAM_TYPE_LENGTH ? param->ask_length_stored(index)
                                                                  : param->ask_real_stored(index);
        param->commit_real(index, std::fabs(LocalValue() - stored) <= kExtendFeedTolerance, LocalValue());
        const int unit = LocalUnit();
        if (unit >= 0 && unit <= kExtendFeedPercentUnit) {
            // A scalar item has no room for a unit, which is kept in a separate integer item and
            // compared with what is stored there.
            const int unitItem = UnitItem();
            param->commit_int(unitItem, unit == param->ask_int_stored(unitItem), unit);
        }
        break;
    }
    default:
        break;
    }
}

int InheritableExtendFeed::validate_nothrow()
{
    if (int code = JAX_BASE_BUILDER::validate_nothrow())
        return code;
    // A NaN rate is no more usable than a zero one.
    if (GetParamIndex() == kExtendFeedRapidItem) {
        InheritableFeedModeBuilder* rapidOutput = GetRapidOutputBuilder();
        // The rapid feed needs a usable rate only under g1 output; there even an inherited value
        // is checked. With any other mode it may be zero.
        if (rapidOutput && rapidOutput->GetValue() == JA_CAM_TYPEDEFS_feed_rapid_output_mode_g1 &&
            !(GetValue() >= kExtendFeedTolerance))
            return 3775254;
    } else if (!IsInherited() && LocalUnit() != kExtendFeedRapidUnit && !(LocalValue() >= kExtendFeedTolerance)) {
        return 3775254;
    }
    return 0;
}

} // namespace VORN::CamBuilder
