/*
 * Ties a steep-containment builder to a PARAM: creation refuses null, sets up the base and then
 * attaches a value builder for item 366.
 */
#include "milling/CamBuilder_SteepContainment.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kScAngleItem = 366;
constexpr int kScNoParamLine = 35; // callers' logs know this error by its line
} // namespace

void SteepContainment::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, kScNoParamLine, -1, "Steep Containment class requires PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    // The type gets no value here; only the angle is bound to an item.
    SetAngle(InheritableDoubleBuilderFactory::Create(param, kScAngleItem));
}

char* SteepContainment::ask_journal_class_name() { return SM_string_copy("CAM.SteepContainment"); }

InheritableDoubleBuilder* SteepContainment::GetAngle() const { return m_angle.get(); }

void SteepContainment::SetAngle(InheritableDoubleBuilder* builder)
{
    // Setting m_angle directly would bypass the object manager, which needs the attribute id.
    OM::SetReferencedObject(this, m_angleAttId, builder);
}

} // namespace VORN::CamBuilder
