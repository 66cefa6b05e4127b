/*
 * Binds the group's distance builder to item 398 when the group is set up, leaving the type and
 * the short-move feed to the operation.
 */
#include "milling/CamBuilder_MaxCutTraverse.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kMctDistanceItem = 398;
constexpr int kMctNoParamLine = 35; // callers' logs know this error by its line
} // namespace

void MaxCutTraverse::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, kMctNoParamLine, -1, "Max Cut Traverse Builder class requires PARAM object.");
    // The null test has to come first, because param is handed on both to the base class here and
    // to the distance builder's factory.
    CamCiBaseBuilder::InitCreate(param);
    SetDistance(InheritableToolDepBuilderFactory::Create(param, kMctDistanceItem));
}

char* MaxCutTraverse::ask_journal_class_name() { return SM_string_copy("CAM.MaxCutTraverse"); }

InheritableToolDepBuilder* MaxCutTraverse::GetDistance() const { return m_distance.get(); }

void MaxCutTraverse::SetDistance(InheritableToolDepBuilder* builder)
{
    OM::SetReferencedObject(this, m_distanceAttId, builder);
}

} // namespace VORN::CamBuilder
