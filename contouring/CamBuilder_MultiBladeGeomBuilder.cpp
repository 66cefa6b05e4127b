#include "contouring/CamBuilder_MultiBladeGeomBuilder.hpp"
#include "framework/CamBuilder_Utility.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "geometry/CamBuilder_GeometryCiBuilder.hpp"

namespace VORN::CamBuilder {

namespace MultiBladeGeomBuilderLocal {
constexpr int kNumberOfBlades = 7102;
constexpr int kAxisOfRotation = 7108;
constexpr int kAxisVector = 7109;
constexpr int kAxisPoint = 7110;
constexpr int kAxisByVectorAndPoint = 1;

bool Applies(PARAM* param, int item) { return param->ask_status(item) != PARAM_STATUS_NOT_APPLICABLE; }
} // namespace MultiBladeGeomBuilderLocal
namespace Mbgb = MultiBladeGeomBuilderLocal;

char* MultiBladeGeomBuilder::ask_journal_class_name() { return SM_string_copy("CAM.MultiBladeGeomBuilder"); }

void MultiBladeGeomBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "MultiBladeGeomBuilder class received no PARAM object.");
    FeatureGeomBuilder::InitCreate(param);
    if (Mbgb::Applies(param, Mbgb::kAxisOfRotation))
        SetAxisOfRotation(
            static_cast<JA_MULTI_BLADE_GEOM_BUILDER_part_axis_of_rotation_types>(param->ask_int(Mbgb::kAxisOfRotation)));
    if (Mbgb::Applies(param, Mbgb::kAxisVector))
        SetAxisVector(param->ask_tag(Mbgb::kAxisVector));
    if (Mbgb::Applies(param, Mbgb::kAxisPoint))
        SetAxisPoint(param->ask_tag(Mbgb::kAxisPoint));
    if (Mbgb::Applies(param, Mbgb::kNumberOfBlades))
        OM::SetReferencedObject(this, m_numberOfBladesAttId,
                                InheritableIntBuilderFactory::Create(param, Mbgb::kNumberOfBlades));
}

InheritableIntBuilder* MultiBladeGeomBuilder::GetNumberOfBlades() const { return m_numberOfBlades.get(); }

int MultiBladeGeomBuilder::validate_nothrow()
{
    if (int code = ValidateGroup())
        return code;
    if (m_axisOfRotation == Mbgb::kAxisByVectorAndPoint) {
        if (!m_axisVector)
            return 3779228;
        if (!m_axisPoint)
            return 3779229;
    }
    // What the commit refuses before its first write: the axis tags, then the group's own (the older group's
    // validation does not ask it).
    if (int code = CommitRefusal())
        return code;
    if (!GetParamObject())
        return 3775002;
    // A group whose item does not apply has no number of blades to check.
    if (InheritableIntBuilder* blades = GetNumberOfBlades(); blades && blades->GetValue() < 1)
        return 3779204;
    return ValidateIfAny(GetGeometryCiBuilder());
}

int MultiBladeGeomBuilder::AskAxisRefusal(bool raise)
{
    // The commit writes the axis tags where they apply: one naming no object is refused, unless the item holds it.
    PARAM* param = GetParamObject();
    tag_t dead = DeadTagToStore(param, Mbgb::kAxisVector, m_axisVector);
    if (!dead)
        dead = DeadTagToStore(param, Mbgb::kAxisPoint, m_axisPoint);
    return DeadTagRefusal(raise, dead);
}

int MultiBladeGeomBuilder::AskCommitRefusal(bool raise)
{
    if (int code = AskAxisRefusal(raise))
        return code;
    return FeatureGeomBuilder::AskCommitRefusal(raise);
}

tag_t MultiBladeGeomBuilder::CommitImpl()
{
    // It validates whatever the flag, and so raises what validation answers; the refusal stands behind it.
    JAX_BASE_BUILDER::validate();
    RefuseCommit();
    if (PARAM* param = GetParamObject()) {
        if (Mbgb::Applies(param, Mbgb::kAxisOfRotation))
            param->set_int(Mbgb::kAxisOfRotation, m_axisOfRotation);
        if (Mbgb::Applies(param, Mbgb::kAxisVector))
            param->set_tag(Mbgb::kAxisVector, m_axisVector);
        if (Mbgb::Applies(param, Mbgb::kAxisPoint))
            param->set_tag(Mbgb::kAxisPoint, m_axisPoint);
        if (Mbgb::Applies(param, Mbgb::kNumberOfBlades))
            CommitIfAny(GetNumberOfBlades(), CanSkipValidationOnCommit());
    }
    return FeatureGeomBuilder::CommitImpl();
}

} // namespace VORN::CamBuilder
