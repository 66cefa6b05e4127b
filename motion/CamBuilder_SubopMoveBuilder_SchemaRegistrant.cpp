#include "corvane/manual_move.hpp"
#include "motion/CamBuilder_SubopMoveBuilder.hpp"
#include "motion/CamBuilder_SubopRootContainer.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(SubopMoveBuilder);
MERROW_FACTORY(SubopMoveBuilder, (SubopRootContainer * root, Cam::Subop* current, OM::MethodicObject* processor),
               (root, current, processor));

SubopMoveBuilder* SubopMoveBuilderFactory::ForEdit(Cam::Subop* subop, SubopRootContainer* root,
                                                   OM::MethodicObject* processor)
{
    return ::merrow::glue::Build<SubopMoveBuilder>(
        [&](SubopMoveBuilder* object) { object->InitForEdit(subop, root, processor); });
}

MERROW_CLASS_SCHEMA(SubopMoveBuilder, "VORN::CamBuilder::ParamBuilder");

} // namespace VORN::CamBuilder
