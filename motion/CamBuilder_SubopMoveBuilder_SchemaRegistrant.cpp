/*
 * Registers SubopMoveBuilder with the object manager and defines how it is built. The build switch
 * selects the factory arguments, which must match the InitCreate declared in the same branch of
 * the header.
 */
#include "corvane/manual_move.hpp"
#include "motion/CamBuilder_SubopMoveBuilder.hpp"
#if !MERROW_OLDER_BUILD
#include "motion/CamBuilder_SubopRootContainer.hpp"
#endif

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(SubopMoveBuilder);
#if MERROW_OLDER_BUILD
MERROW_FACTORY(SubopMoveBuilder, (PARAM * move, PARAM* owner, Cam::Subop* index, OM::MethodicObject* processor),
               (move, owner, index, processor));
#else
MERROW_FACTORY(SubopMoveBuilder, (SubopRootContainer * root, Cam::Subop* current, OM::MethodicObject* processor),
               (root, current, processor));

// Builds through InitForEdit in place of InitCreate, so subop becomes the current one and the edit
// flag is on. The lambda may call that protected method because the factory is a friend.
SubopMoveBuilder* SubopMoveBuilderFactory::ForEdit(Cam::Subop* subop, SubopRootContainer* root,
                                                   OM::MethodicObject* processor)
{
    return ::merrow::glue::Build<SubopMoveBuilder>(
        [&](SubopMoveBuilder* object) { object->InitForEdit(subop, root, processor); });
}
#endif

MERROW_CLASS_SCHEMA(SubopMoveBuilder, "VORN::CamBuilder::ParamBuilder");

} // namespace VORN::CamBuilder
