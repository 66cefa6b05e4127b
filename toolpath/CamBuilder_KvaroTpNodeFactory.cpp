/*
 * Wraps the data given to each create call in a new builder for a path, region or contour node.
 * The contour data arrives untyped and its cast is unchecked, so it must point to a
 * KvaroTpContourData.
 */
#include "toolpath/CamBuilder_KvaroTpNodeFactory.hpp"
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "toolpath/CamBuilder_KvaroTpBuilder.hpp"
#include "toolpath/CamBuilder_KvaroTpContourBuilder.hpp"
#include "toolpath/CamBuilder_KvaroTpContourData.hpp"
#include "toolpath/CamBuilder_KvaroTpRegionRootBuilder.hpp"
#include "toolpath/CamBuilder_ToolPath.hpp"

namespace VORN::CamBuilder {

Cam::ITPBuilder* KvaroTpNodeFactory::CreatePathRootBuilder(OPR* operation, void*)
{
    // The path stays null without an operation, or when its tag names another class; the tool path
    // is still created from it.
    auto* path = operation ? dynamic_cast<PATH_entity*>(TAG_ask_pointer_of_tag(operation->ask_path())) : nullptr;
    return new KvaroTpBuilder(ToolPathFactory::Create(path, operation, operation ? operation->ask_cutter() : nullptr));
}

Cam::ITPBuilder* KvaroTpNodeFactory::CreateRegionRootBuilder(Cam::IRegDef*, void* data)
{
    return new KvaroTpRegionRootBuilder(data);
}

Cam::ITPBuilder* KvaroTpNodeFactory::CreateContourRootBuilder(MOTION_type_t, void* data)
{
    return new KvaroTpContourBuilder(static_cast<KvaroTpContourData*>(data));
}

} // namespace VORN::CamBuilder
