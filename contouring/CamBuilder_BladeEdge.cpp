/*
 * Edits one blade edge, leading or trailing, over that edge's own PARAM: its point, its
 * definition, and builders for the backoff and extension values. Initialize serves both creation
 * and refresh, and keeps existing value builders. The context given at creation selects the
 * validation entry and, together with the edge point flag, decides whether a commit writes the
 * point or the definition. Point and definition are held as raw integers, while their typed
 * accessors know just 0 and 1.
 */
#include "contouring/CamBuilder_BladeEdge.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "corvane/param.hpp"
#include "dostrel/environment.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "framework/CamBuilder_Utility.hpp"

#include <cstring>

namespace VORN::CamBuilder {

namespace {
enum BladeEdgeItem : int {
    kBeEdgePoint = 7091,
    kBeBackoffDistance = 7093,
    kBeBackoffAngle = 7094,
    kBeTangential = 7095,
    kBeRadial = 7096,
    kBeDefinition = 7107,
};
constexpr int kBeValueModeOfTool = 4;
constexpr double kBeSmallest = -1e-10;
// In degrees, with the same 1e-10 of slack as at zero: 90.00000000005 is accepted, 90.1 is out of
// range.
constexpr double kBeLargestAngle = 90.0000000001;

bool BeNegative(InheritableDoubleBuilder* value) { return value && merrow::bounds::Below(value->GetValue(), kBeSmallest); }

// The angle is checked only where the site asks for it, read at the first angle out of range.
bool BeAngleTrimming()
{
    static const System::EnvironmentVariable trimming("TESKA_CAM_5AXIS_ENABLE_ANGLE_TRIMMING");
    const char* value = trimming.Value();
    // An unset variable or exactly "0" turns the check off. The whole text is compared, so "00"
    // turns it on.
    return value && std::strcmp(value, "0") != 0;
}
} // namespace

void BladeEdge::InitCreate(PARAM* edge, BladeEdgeContext context)
{
    if (!edge)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "BladeEdge class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(edge);
    SetContext(context);
    Initialize();
}

char* BladeEdge::ask_journal_class_name() { return SM_string_copy("CAM.BladeEdge"); }

void BladeEdge::Initialize()
{
    PARAM* edge = GetParamObject();
    // InitCreate has already tested its argument, but UpdateData comes here too, when the PARAM
    // may be gone.
    if (!edge)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "BladeEdge class received no PARAM object.");
    // ask_int gives an int, which picks the raw overload: a value other than 0 or 1 is kept, where
    // the typed setter would ignore it.
    if (AskParamStatus(kBeDefinition) != PARAM_STATUS_NOT_APPLICABLE)
        SetEdgeDefinition(edge->ask_int(kBeDefinition));
    if (AskParamStatus(kBeEdgePoint) != PARAM_STATUS_NOT_APPLICABLE)
        SetBladeEdgePoint(edge->ask_int(kBeEdgePoint));

    if (InheritableDoubleBuilder* angle = GetBackoffAngle())
        angle->UpdateData();
    else
        SetBackoffAngle(InheritableDoubleBuilderFactory::Create(edge, kBeBackoffAngle, Utility::ToDegrees,
                                                                Utility::ToRadians, this));

    // A refresh takes the intent from the item's value mode; an unchanged intent is left alone, so that an
    // inherited value stays inherited.
    auto toolDependent = [&](InheritableToolDepBuilder* existing, int index) {
        // A new builder is returned as created; the intent is matched for an existing one alone.
        if (!existing)
            return InheritableToolDepBuilderFactory::Create(edge, index);
        existing->UpdateData();
        // Value mode 4 means a percentage of the tool, another mode an absolute value. If the item
        // went from mode 4 to another since the last read, the intent changes to absolute here.
        const auto intent = edge->ask_value_mode(index) == kBeValueModeOfTool
                                ? JA_CAM_TYPEDEFS_param_value_intent_percent_tool
                                : JA_CAM_TYPEDEFS_param_value_intent_absolute;
        if (existing->GetIntent() != intent)
            existing->SetIntent(intent);
        return existing;
    };
    // On a refresh the lambda hands back the builder already held, and the setter then leaves the
    // reference untouched.
    SetBackoffDistance(toolDependent(GetBackoffDistance(), kBeBackoffDistance));
    SetExtendTangentialDistance(toolDependent(GetExtendTangentialDistance(), kBeTangential));
    SetExtendRadialDistance(toolDependent(GetExtendRadialDistance(), kBeRadial));
}

void BladeEdge::UpdateData()
{
    CamCiBaseBuilder::UpdateData();
    Initialize();
}

JA_BLADE_EDGE_edge_point_type BladeEdge::GetBladeEdgePoint()
{
    // A raw value other than 1 shows as 0, but the attribute keeps it: a raw 3 shows 0 and is
    // still what a commit of the point writes.
    return JA_BLADE_EDGE_edge_point_type{m_bladeEdgePoint == 1 ? 1 : 0};
}

void BladeEdge::SetBladeEdgePoint(JA_BLADE_EDGE_edge_point_type point)
{
    if (point == 0 || point == 1)
        SetBladeEdgePoint(static_cast<int>(point));
}

JA_BLADE_EDGE_edge_definition_type BladeEdge::GetEdgeDefinition()
{
    return JA_BLADE_EDGE_edge_definition_type{m_edgeDefinition == 1 ? 1 : 0};
}

void BladeEdge::SetEdgeDefinition(JA_BLADE_EDGE_edge_definition_type definition)
{
    if (definition == 0 || definition == 1)
        SetEdgeDefinition(static_cast<int>(definition));
}

int BladeEdge::ValidateLeadingEdge() { return ValidateBladeEdge(); }
int BladeEdge::ValidateTrailingEdge() { return ValidateBladeEdge(); }

int BladeEdge::ValidateBladeEdge() const
{
    if (BeNegative(GetBackoffDistance()))
        return 3779220;
    if (InheritableDoubleBuilder* angle = GetBackoffAngle()) {
        const double degrees = angle->GetValue();
        // The range is tested first, so the variable is looked up just for an angle outside it. An
        // angle of 95 gives 3779221 if trimming is on and passes if it is off.
        if (merrow::bounds::Outside(degrees, kBeSmallest, kBeLargestAngle) && BeAngleTrimming())
            return 3779221;
    }
    if (BeNegative(GetExtendTangentialDistance()))
        return 3779222;
    if (BeNegative(GetExtendRadialDistance()))
        return 3779223;
    return 0;
}

int BladeEdge::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    switch (m_context) {
    case Leading:
        return ValidateLeadingEdge();
    case Trailing:
        return ValidateTrailingEdge();
    // An edge whose context is neither leading nor trailing passes once the base check does.
    default:
        return 0;
    }
}

void BladeEdge::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    PARAM* edge = GetParamObject();
    if (AskParamStatus(kBeEdgePoint) != PARAM_STATUS_NOT_APPLICABLE) {
        // A leading edge writes its point whatever the flag says; a trailing edge does so when the
        // flag is set. If item 7091 does not apply, neither the point nor the definition is
        // written.
        if (m_context == Leading || m_isEdgePointUsed) {
            edge->set_int(kBeEdgePoint, m_bladeEdgePoint);
        } else {
            edge->set_int(kBeDefinition, m_edgeDefinition);
            // Uses the shown definition, so a raw value other than 1 also goes this way. Item 7107
            // returns to its inherited value, and the return leaves the four value builders
            // uncommitted.
            if (GetEdgeDefinition() == 0) {
                // The call takes the address of an array of indices, and an enumerator has no
                // address, hence the local copy.
                const int definition = kBeDefinition;
                edge->revert_items_to_inherited(1, &definition);
                return;
            }
            // Drops a point committed earlier, so that it does not stay as a local value beside
            // the definition.
            edge->remove_local_value(kBeEdgePoint);
        }
    }
    // The casts bring the pointers to one type, which a braced list in a range for needs.
    for (InheritableDoubleBuilder* value : {static_cast<InheritableDoubleBuilder*>(GetBackoffAngle()),
                                            static_cast<InheritableDoubleBuilder*>(GetBackoffDistance()),
                                            static_cast<InheritableDoubleBuilder*>(GetExtendTangentialDistance()),
                                            static_cast<InheritableDoubleBuilder*>(GetExtendRadialDistance())})
        if (value)
            value->CommitTo();
}

InheritableToolDepBuilder* BladeEdge::GetBackoffDistance() const { return m_backoffDistance.get(); }
InheritableDoubleBuilder* BladeEdge::GetBackoffAngle() const { return m_backoffAngle.get(); }
InheritableToolDepBuilder* BladeEdge::GetExtendTangentialDistance() const { return m_extendTangentialDistance.get(); }
InheritableToolDepBuilder* BladeEdge::GetExtendRadialDistance() const { return m_extendRadialDistance.get(); }

void BladeEdge::SetBackoffDistance(InheritableToolDepBuilder* builder)
{
    if (m_backoffDistance.get() != builder)
        OM::SetReferencedObject(this, m_backoffDistanceAttId, builder);
}

void BladeEdge::SetBackoffAngle(InheritableDoubleBuilder* builder)
{
    if (m_backoffAngle.get() != builder)
        OM::SetReferencedObject(this, m_backoffAngleAttId, builder);
}

void BladeEdge::SetExtendTangentialDistance(InheritableToolDepBuilder* builder)
{
    if (m_extendTangentialDistance.get() != builder)
        OM::SetReferencedObject(this, m_extendTangentialDistanceAttId, builder);
}

void BladeEdge::SetExtendRadialDistance(InheritableToolDepBuilder* builder)
{
    if (m_extendRadialDistance.get() != builder)
        OM::SetReferencedObject(this, m_extendRadialDistanceAttId, builder);
}

} // namespace VORN::CamBuilder
