/*
 * Keeps a feed rate and its unit as two pairs, local and inherited, and moves them between the
 * builder and a PARAM item. Initialize reads the pairs, the getters pick one by the inherited
 * flag, and the setters change the local pair and clear that flag. CommitToImpl then either
 * removes the local values or writes the local pair. A feed-value item carries value and unit
 * together, while length and double items keep the unit in a separate int item, so reading,
 * removing and writing branch on the item's type.
 */
#include "framework/CamBuilder_InheritableFeedBuilder.hpp"
#include "corvane/param.hpp"

#include <cmath>

namespace VORN::CamBuilder {

char* InheritableFeedBuilder::ask_journal_class_name() { return SM_string_copy("InheritableFeedBuilder"); }

void InheritableFeedBuilder::InitCreate(PARAM* param, int index) { InheritableBaseBuilder::InitCreate(param, index); }

void InheritableFeedBuilder::Initialize(PARAM* param, int index)
{
    InheritableBaseBuilder::Initialize(param, index);
    // The base goes first: InitParameters works from the index, the item type and the inherited
    // flag.
    ReadOrUnbind([&] { InitParameters(); });
}

int InheritableFeedBuilder::UnitItem() const { return PARAM_ask_feed_unit_index_of_param_index(GetParamIndex()); }

void InheritableFeedBuilder::ReadScalarFeed(const PARAM* object, double* value, int* unit) const
{
    const int index = GetParamIndex();
    *unit = object->ask_int(UnitItem());
    *value = GetParamType() == PARAM_TYPE_LENGTH ? object->ask_length(index) : object->ask_real(index);
}

void InheritableFeedBuilder::StoreLocal(double value, int unit)
{
    merrow::glue::Store(this, m_value, value);
    merrow::glue::Store(this, m_unit, static_cast<JA_CAM_TYPEDEFS_feed_rate_unit>(unit));
}

void InheritableFeedBuilder::StoreInherited(double value, int unit)
{
    merrow::glue::Store(this, m_inheritedValue, value);
    merrow::glue::Store(this, m_inheritedUnit, static_cast<JA_CAM_TYPEDEFS_feed_rate_unit>(unit));
}

void InheritableFeedBuilder::InitParameters()
{
    const int index = GetParamIndex();
    // Index 0 stands for no item: both pairs become 0 with unit none, and CommitToImpl returns
    // early for the same index.
    if (index == 0) {
        StoreLocal(0.0, 0);
        StoreInherited(0.0, 0);
        StoreInitInheritStatus(false);
        return;
    }
    // Reads one object's pair; false when the item holds no feed value there.
    auto read = [&](const PARAM* object, double* value, int* unit) {
        switch (GetParamType()) {
        case PARAM_TYPE_FEED:
            if (const CPARAM_feed_value* feed = object->ask_feed_value(index)) {
                feed->ask_value_and_unit(value, unit);
                return true;
            }
            return false;
        case PARAM_TYPE_LENGTH:
        case PARAM_TYPE_DOUBLE:
            ReadScalarFeed(object, value, unit);
            return true;
        default:
            return false;
        }
    };
    // The current fields serve as defaults. The result of read is not needed here, because a
    // failed read leaves both variables as they were.
    double value = m_value;
    int unit = m_unit;
    read(BoundParam(), &value, &unit);
    // The local value is kept as a magnitude, as in SetValue: an item that holds -250 gives 250.
    StoreLocal(std::fabs(value), unit);
    StoreInitInheritStatus(IsInherited());
    // While inherited, the item already yields the inherited value, so both pairs start out equal.
    // CommitToImpl relies on this to recognise an untouched builder.
    if (IsInherited()) {
        StoreInherited(m_value, m_unit);
    } else if (const PARAM* source = InheritedSource()) {
        double inheritedValue = m_inheritedValue;
        int inheritedUnit = m_inheritedUnit;
        if (read(source, &inheritedValue, &inheritedUnit))
            StoreInherited(inheritedValue, inheritedUnit);
    }
}

double InheritableFeedBuilder::GetValue() { return IsInherited() ? m_inheritedValue : m_value; }

void InheritableFeedBuilder::SetValue(double value)
{
    merrow::glue::Store(this, m_value, std::fabs(value));
    StoreInheritedFlag(false);
}

JA_CAM_TYPEDEFS_feed_rate_unit InheritableFeedBuilder::GetUnit() { return IsInherited() ? m_inheritedUnit : m_unit; }

void InheritableFeedBuilder::SetUnit(JA_CAM_TYPEDEFS_feed_rate_unit unit)
{
    merrow::glue::Store(this, m_unit, unit);
    StoreInheritedFlag(false);
}

int InheritableFeedBuilder::AskAttType() { return GetParamType(); }

void InheritableFeedBuilder::CopyAttributeValues(InheritableBaseBuilder* other)
{
    InheritableBaseBuilder::CopyAttributeValues(other);
    // The equal class id is what makes the cast valid. Only the local pair is taken over; the
    // inherited one belongs to this builder's own item.
    if (other && other->GetClassId() == GetClassId()) {
        auto* feed = static_cast<InheritableFeedBuilder*>(other);
        StoreLocal(feed->m_value, feed->m_unit);
    }
}

void InheritableFeedBuilder::RemoveLocalValues()
{
    PARAM* param = GetParamObject();
    const int index = GetParamIndex();
    param->remove_local_value(index);
    // These types hold the unit in an item of its own, which needs its own removal; a feed value
    // goes with its unit in one.
    if (GetParamType() == PARAM_TYPE_LENGTH || GetParamType() == PARAM_TYPE_DOUBLE)
        param->remove_local_value(UnitItem());
}

void InheritableFeedBuilder::CommitToImpl()
{
    const int index = GetParamIndex();
    PARAM* param = GetParamObject();
    if (index == 0 || !param)
        return;
    if (IsInherited()) {
        // The removal runs on every inherited commit; the condition below only decides about
        // reading again. Written as !(a == b), the comparison also counts a NaN as a difference.
        RemoveLocalValues();
        // Read inherited and untouched, the item is as the builder shows it; where it cannot inherit, the builder keeps
        // showing inherited, so that its next commit writes nothing.
        if (IsInheritable() && (!m_initInheritStatus || !(m_value == m_inheritedValue) || m_unit != m_inheritedUnit))
            ReadAgainAfterCommit();
        return;
    }
    // Asked before anything is written, since the answer decides both on reading again and on how
    // the item is written.
    const bool shows = ShowsInheritance();
    if (shows)
        ReadAgainAfterCommit(); // the object itself supplies the value from now on
    switch (GetParamType()) {
    case PARAM_TYPE_FEED: {
        // While the item still shows the inherited value, it is given a duplicate first, so that
        // value and unit are then set on a feed value of its own.
        CPARAM_feed_value* feed = param->ask_feed_value(index);
        if (shows || !feed)
            param->set_feed_value(index, CPARAM_feed_valueFactory::dup(feed));
        set_value(param, index, m_value);
        // Units 3 and 4 are not written: with unit 4 the value is set but the feed value keeps the
        // unit it had.
        if (IsActualUnit(m_unit))
            set_unit(param, index, m_unit);
        break;
    }
    case PARAM_TYPE_LENGTH:
    case PARAM_TYPE_DOUBLE: {
        const bool length = GetParamType() == PARAM_TYPE_LENGTH;
        const int unitItem = UnitItem();
        auto write = [&](double value) { length ? param->set_length(index, value) : param->set_real(index, value); };
        int unit = m_unit;
        if (shows) {
            // A unit the builder cannot write must not leave the marker behind: the item keeps its own.
            if (!IsActualUnit(unit))
                unit = param->ask_int(unitItem);
            // Writing another value first makes the core register a change of the local value.
            write(m_value - 1);
            // The unit takes the same detour as the value. For 250 with unit 1 the writes are 249,
            // unit -9999, 250, unit 1. The item's own unit has to be fetched before this line, or
            // the marker would be read back instead.
            param->set_int(unitItem, -9999);
            write(m_value);
            param->set_int(unitItem, unit);
        } else {
            write(m_value);
            if (IsActualUnit(unit))
                param->set_int(unitItem, unit);
        }
        break;
    }
    default:
        break;
    }
}

} // namespace VORN::CamBuilder
