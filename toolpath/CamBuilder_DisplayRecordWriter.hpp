#pragma once
// The one rule by which the display builders write a display record of an item (5, 6, 7): a missing record is
// created as the item's own, nothing is written while every value is equal, and a record the item shares with
// its group (or the core's template) is copied before its first change.
#include "corvane/display.hpp"
#include "dostrel/om.hpp"
#include "wendal/eq.hpp"

#include <cmath>

namespace VORN::CamBuilder::display_record {

// The record the item shows, as its class; null when there is none.
template <class Record>
Record* Shown(PARAM* param, int index)
{
    return static_cast<Record*>(PARAM_ask_display_record(param, index));
}

inline bool SameLength(double a, double b) { return std::fabs(a - b) <= EQ_ask_length_tolerance(); }

// equal(record) tells whether the record holds the builder's values already; write(record) stores them all.
template <class Record, class Equal, class Writer>
void Write(PARAM* param, int index, Equal&& equal, Writer&& write)
{
    Record* record = Shown<Record>(param, index);
    if (!record) {
        record = static_cast<Record*>(PARAM_create_display_record(param, index));
        PARAM_set_display_record(param, index, record);
    }
    if (equal(*record))
        return;
    if (PARAM_is_display_record_inherited(param, index)) {
        record = static_cast<Record*>(OM_deep_copy_object(record, nullptr));
        PARAM_set_display_record(param, index, record);
    }
    write(*record);
}

} // namespace VORN::CamBuilder::display_record
