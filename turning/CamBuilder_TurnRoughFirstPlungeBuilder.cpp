/*
 * Loads the first plunge from four PARAM items at creation and writes it back at commit. The
 * stored on/off value and the point together decide the mode, since the PARAM keeps no mode of its
 * own. In point mode the commit turns the point into two coordinates and hands them to the axial
 * and radial builders, which then commit themselves.
 */
#include "turning/CamBuilder_TurnRoughFirstPlungeBuilder.hpp"
#include "corvane/turn_tool.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "lurrin/csys.hpp"
#include "turning/CamBuilder_TurnItemAccess.hpp"

namespace VORN::CamBuilder {

using TurnItem::Kind;

namespace {
constexpr int kFirstPlungeOnItem = 2840;
constexpr int kFirstPlungeAxialItem = 2841;
constexpr int kFirstPlungeRadialItem = 2842;
constexpr int kFirstPlungePointItem = 2843;
} // namespace

void TurnRoughFirstPlungeBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "TurnRoughFirstPlungeBuilder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    int on = 0;
    TurnItem::ReadIf<Kind::Int>(*this, *param, kFirstPlungeOnItem, [&](int v) { on = v; });
    TurnItem::ReadIf<Kind::Tag>(*this, *param, kFirstPlungePointItem, [&](tag_t t) { SetFirstPlungePoint(t); });
    // The point must have been read by now, because it separates the two active modes. A stored 1
    // with a point gives mode 2, a stored 1 without one gives mode 1, and a stored 0 gives off
    // even if a point is present.
    SetFirstPlungeMode(on == 0                ? JA_FIRST_PLUNGE_positions_off
                       : m_firstPlungePoint ? JA_FIRST_PLUNGE_positions_point
                                            : JA_FIRST_PLUNGE_positions_axial_radial);
    TurnItem::BindValue(*this, kFirstPlungeAxialItem, GetAxialBuilder(), [&] {
        OM::SetReferencedObject(this, m_firstPlungeAxialAttId,
                                InheritableDoubleBuilderFactory::Create(param, kFirstPlungeAxialItem));
    });
    TurnItem::BindValue(*this, kFirstPlungeRadialItem, GetRadialBuilder(), [&] {
        OM::SetReferencedObject(this, m_firstPlungeRadialAttId,
                                InheritableDoubleBuilderFactory::Create(param, kFirstPlungeRadialItem));
    });
}

char* TurnRoughFirstPlungeBuilder::ask_journal_class_name() { return SM_string_copy("CAM.FirstPlunge"); }

InheritableDoubleBuilder* TurnRoughFirstPlungeBuilder::GetAxialBuilder() const { return m_firstPlungeAxial.get(); }
InheritableDoubleBuilder* TurnRoughFirstPlungeBuilder::GetRadialBuilder() const { return m_firstPlungeRadial.get(); }

int TurnRoughFirstPlungeBuilder::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    if (m_firstPlungeMode == JA_FIRST_PLUNGE_positions_point && !m_firstPlungePoint)
        return 3778325;
    return 0;
}

void TurnRoughFirstPlungeBuilder::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    if (m_firstPlungeMode != JA_FIRST_PLUNGE_positions_point) {
        // A point left behind would make the next creation read axial-radial mode as point mode.
        SetFirstPlungePoint(NULL_TAG);
    } else if (m_firstPlungePoint) {
        // The values follow the point; one whose item does not apply has no builder to take it.
        CSYS_s spindle;
        // Coordinate 0 is the axial value and coordinate 1 the radial one, both in the spindle
        // frame.
        TURN_ask_spindleCS(param, &spindle);
        double coordinates[2];
        TURN_ask_coordinates_of_point(&spindle, m_firstPlungePoint, coordinates);
        if (InheritableDoubleBuilder* axial = GetAxialBuilder())
            axial->SetValue(coordinates[0]);
        if (InheritableDoubleBuilder* radial = GetRadialBuilder())
            radial->SetValue(coordinates[1]);
    } else {
        SetFirstPlungeMode(JA_FIRST_PLUNGE_positions_off);
    }
    // Modes 1 and 2 are both written as 1; the point item tells them apart.
    TurnItem::WriteIf<Kind::Int>(*this, *param, kFirstPlungeOnItem,
                                 m_firstPlungeMode != JA_FIRST_PLUNGE_positions_off ? 1 : 0);
    TurnItem::WriteIf<Kind::Tag>(*this, *param, kFirstPlungePointItem, m_firstPlungePoint);
    // The value builders commit last, so that they write the coordinates just taken from the
    // point.
    CommitIfAny(GetAxialBuilder());
    CommitIfAny(GetRadialBuilder());
}

} // namespace VORN::CamBuilder
