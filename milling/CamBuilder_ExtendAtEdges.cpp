/*
 * Ties the edge extension's distance to a PARAM: InitCreate refuses a null PARAM, lets the base
 * class take it, then makes the distance builder and stores it through the private setter. Type
 * and status are left untouched here.
 */
#include "milling/CamBuilder_ExtendAtEdges.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kEeDistanceItem = 5701;
constexpr int kEeNoParamLine = 35; // callers' logs know this error by its line
} // namespace

void ExtendAtEdges::InitCreate(PARAM* param)
{
    // Checked before the base class sees the pointer.
    if (!param)
        ERROR_raise(MERROW_FILE, kEeNoParamLine, -1, "Extend At Edges Builder class requires PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    SetDistance(InheritableToolDepBuilderFactory::Create(param, kEeDistanceItem));
}

char* ExtendAtEdges::ask_journal_class_name() { return SM_string_copy("CAM.ExtendAtEdges"); }

InheritableToolDepBuilder* ExtendAtEdges::GetDistance() const { return m_distance.get(); }

void ExtendAtEdges::SetDistance(InheritableToolDepBuilder* builder)
{
    OM::SetReferencedObject(this, m_distanceAttId, builder);
}

} // namespace VORN::CamBuilder
