/*
 * Registers the panel class and its schema with the object system, and gives the factory a body
 * that tells a finished panel from one that destroyed itself during InitCreate.
 */
#include "dostrel/om.hpp"
#include "toolpath/CamBuilder_IsvControlPanelBuilder.hpp"
#include "toolpath/CamBuilder_SimDebugBuilder.hpp"
#include "toolpath/CamBuilder_SimulationOptionsBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(IsvControlPanelBuilder);
MERROW_CLASS_SCHEMA(IsvControlPanelBuilder, "VORN::JAX_BUILDER");

// As MERROW_FACTORY, and null when the panel destroyed itself for want of a manager: its tag then names nothing.
IsvControlPanelBuilder* IsvControlPanelBuilderFactory::Create(unsigned int kimMain,
                                                              JA_SIM_ISV_CONTROL_PANEL_BUILDER_VisualizationType type,
                                                              int count, const unsigned int* operations,
                                                              int dialogType, const char* filename)
{
    tag_t tag = NULL_TAG;
    IsvControlPanelBuilder* panel = ::merrow::glue::Build<IsvControlPanelBuilder>([&](IsvControlPanelBuilder* object) {
        // Taken before InitCreate, which can destroy the object: the tag can still be looked up
        // afterwards, while asking the panel itself would read a deleted object.
        tag = object->GetObjectTag();
        object->InitCreate(kimMain, type, count, operations, dialogType, filename);
    });
    return TAG_ask_pointer_of_tag(tag) ? panel : nullptr;
}

} // namespace VORN::CamBuilder
