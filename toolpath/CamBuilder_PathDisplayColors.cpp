/*
 * Reads the display colours of a PARAM's feed records into attributes, lets a common colour be
 * spread over them, and writes them back on commit. One table pairs a colour attribute with its
 * feed item, and loading, spreading and committing walk it by position. Changes stay in the
 * attributes until CommitToImpl runs.
 */
#include "toolpath/CamBuilder_PathDisplayColors.hpp"
#include "corvane/feed.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"

#include <initializer_list>

namespace VORN::CamBuilder {

const PathDisplayColors::Kind* PathDisplayColors::MotionKinds()
{
    // The masks of kCommonColorClasses count by position here, so moving or inserting a row means
    // renumbering them. A table shorter than kKindCount would end in null member pointers, which
    // the loops would follow.
    static const Kind kinds[kKindCount] = {
        {&PathDisplayColors::m_colorRapid, 10},     {&PathDisplayColors::m_colorApproach, 13},
        {&PathDisplayColors::m_colorEngage, 11},    {&PathDisplayColors::m_colorFirstCut, 18},
        {&PathDisplayColors::m_colorStepover, 19},  {&PathDisplayColors::m_colorCut, 17},
        {&PathDisplayColors::m_colorTraversal, 16}, {&PathDisplayColors::m_colorRetract, 12},
        {&PathDisplayColors::m_colorDeparture, 14}, {&PathDisplayColors::m_colorReturn, 15},
        {&PathDisplayColors::m_colorSideCut, 9},
    };
    return kinds;
}

namespace {

// Bits by position in MotionKinds(): rapid 0, approach 1, engage 2, first cut 3, stepover 4, cut 5, traversal 6,
// retract 7, departure 8, return 9, side cut 10.
constexpr unsigned CommonColorKinds(std::initializer_list<int> kinds)
{
    // For example {0, 1, 2, 5, 7, 9} gives 1 + 2 + 4 + 32 + 128 + 512 = 679.
    unsigned mask = 0;
    for (int k : kinds)
        mask |= 1u << k;
    return mask;
}

// The kinds that take the common colour, by class of PARAM; the first row that matches wins.
struct CommonColorRow {
    const int* classId;
    unsigned kinds;
};
const CommonColorRow kCommonColorClasses[] = {
    {&MILL_mthd::ClassId, CommonColorKinds({0, 1, 2, 3, 4, 5, 6, 7, 8, 9})},
    {&DRILL_mthd::ClassId, CommonColorKinds({0, 1, 2, 5, 7, 9})},
    {&WEDM_mthd::ClassId, CommonColorKinds({0, 1, 2, 5, 7, 8})},
    {&OPR::ClassId, CommonColorKinds({0, 1, 2, 3, 4, 5, 6, 7, 8})},
    {&TURN_mthd::ClassId, CommonColorKinds({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10})},
};

} // namespace

void PathDisplayColors::InitCreate(PARAM* param)
{
    // The code below uses param without another test, so it relies on the raise leaving the
    // function.
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "PathDisplayColors Builder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    for (int k = 0; k < kKindCount; ++k) {
        const Kind& kind = MotionKinds()[k];
        const CPARAM_feed_value* record = param->ask_feed_value(kind.item);
        // The 0 stored for a missing record is the value CommitToImpl skips, so loading and
        // committing unchanged makes no new records.
        merrow::glue::Store(this, this->*kind.color, record ? static_cast<int>(record->ask_color()) : 0);
    }
    SetColorCommon(1);
}

int PathDisplayColors::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

void PathDisplayColors::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    for (int k = 0; k < kKindCount; ++k) {
        const Kind& kind = MotionKinds()[k];
        // Narrowed once, so that the test for 0, the comparison and the store see the same value.
        const short color = static_cast<short>(this->*kind.color);
        CPARAM_feed_value* record = param->ask_feed_value(kind.item);
        if (!record) {
            // A record made here holds a feed of its own, 0, which would hide what the groups give and fail the
            // feed checks: made only for a colour other than the 0 a missing record reads as.
            if (color == 0)
                continue;
            param->set_feed_value(kind.item, CPARAM_feed_valueFactory::object());
            record = param->ask_feed_value(kind.item);
        } else if (param->is_inherited(kind.item) && record->ask_color() != color) {
            // An inherited record of colour 5 is duplicated when 7 is wanted, so the new colour
            // stays out of the shared record; when 5 is wanted it stays inherited.
            param->set_feed_value(kind.item, CPARAM_feed_valueFactory::dup(record));
            // Asked for again, so that set_color works on the record the PARAM now holds.
            record = param->ask_feed_value(kind.item);
        }
        record->set_color(param, kind.item, color);
    }
}

int PathDisplayColors::SetAllToCommonColor()
{
    PARAM* param = GetParamObject();
    if (!param)
        return 0;
    // A PARAM of none of these classes changes nothing, and the result is 0 all the same.
    for (const CommonColorRow& row : kCommonColorClasses) {
        if (!OM::IsSubClass(param->GetClassId(), *row.classId))
            continue;
        // With the DRILL_mthd mask 679, bit 3 (8) is clear, so the first cut keeps its own colour.
        for (int k = 0; k < kKindCount; ++k)
            if (row.kinds & (1u << k))
                merrow::glue::Store(this, this->*MotionKinds()[k].color, m_colorCommon);
        break;
    }
    return 0;
}

char* PathDisplayColors::ask_journal_class_name() { return SM_string_copy("CAM.PathDisplayColors"); }

} // namespace VORN::CamBuilder
