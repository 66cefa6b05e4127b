/*
 * Registers TeachmodeProfileMove with the object model: the class record, a factory that takes the
 * profile item and its operation in that order, and the schema, which places the class under
 * MoveBuilder.
 */
#include "framework/CamBuilder_Inheritable2dLength.hpp"
#include "milling/CamBuilder_FeedsTurnBuilder.hpp"
#include "motion/CamBuilder_TeachmodeProfileMove.hpp"
#include "turning/CamBuilder_TurnCornerControlBuilder.hpp"
#include "turning/CamBuilder_TurnCutterClearance.hpp"
#include "turning/CamBuilder_TurnRoughFinishDirectionBuilder.hpp"
#include "turning/CamBuilder_TurnStock.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TeachmodeProfileMove);
MERROW_FACTORY(TeachmodeProfileMove, (PARAM * item, PARAM* operation), (item, operation));
MERROW_CLASS_SCHEMA(TeachmodeProfileMove, "VORN::CamBuilder::MoveBuilder");

} // namespace VORN::CamBuilder
