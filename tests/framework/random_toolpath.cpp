// Rows of the random program (tests/framework/test_random_program.cpp) for the tool-path, display and simulation
// builders.
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "ferlow/select.hpp"
#include "lurrin/csys.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/line.hpp"
#include "lurrin/plane.hpp"
#include "lurrin/point.hpp"
#include "noveth/transf.hpp"
#include "support/random_program.hpp"
#include "toolpath/CamBuilder_OperationTransformBuilder.hpp"
#include "toolpath/CamBuilder_OperationPathDisplayColorsBuilder.hpp"
#include "toolpath/CamBuilder_PathDisplayColors.hpp"

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;

const bool g_displayColors = mtest::random::Register({
    {"OperationPathDisplayColorsBuilder", &CB::OperationPathDisplayColorsBuilderClassId,
     [](Program& p) -> Object* {
         return CB::OperationPathDisplayColorsBuilderFactory::Create(
             p.Live<CB::PathDisplayColors>(CB::PathDisplayColorsClassId));
     },
     {
         On<CB::OperationPathDisplayColorsBuilder>("GetPathDisplayColorsBuilder",
                                                   [](Program&, CB::OperationPathDisplayColorsBuilder* b) {
                                                       b->GetPathDisplayColorsBuilder();
                                                   }),
     }},
});

// Operations of the program for a transformation, one to three, now and then none or null.
CB::OperationTransformBuilder* MakeOperationTransform(Program& p)
{
    if (p.Chance(5))
        return CB::OperationTransformBuilderFactory::Create(nullptr, 1);
    PARAM* operations[3] = {p.Param(OPR::ClassId), p.Param(OPR::ClassId), p.Param(OPR::ClassId)};
    return CB::OperationTransformBuilderFactory::Create(operations, p.Chance(5) ? 0 : 1 + p.Pick(3));
}

const bool g_operationTransform = mtest::random::Register({
    {"OperationTransformBuilder", &CB::OperationTransformBuilderClassId,
     [](Program& p) -> Object* { return MakeOperationTransform(p); },
     {
         On<CB::OperationTransformBuilder>("SetKind", [](Program& p, CB::OperationTransformBuilder* b) {
             b->SetTransformType(p.Enum<JA_OPERATION_TRANSFORM_BUILDER_transform>(10));
             b->SetMotionType(p.Enum<JA_OPERATION_TRANSFORM_BUILDER_motion>(2));
             b->SetAngleMethod(p.Enum<JA_OPERATION_TRANSFORM_BUILDER_angle>(2));
             b->SetLineMethod(p.Enum<JA_OPERATION_TRANSFORM_BUILDER_line>(3));
             b->SetMoveCopyInstance(p.Enum<JA_OPERATION_TRANSFORM_BUILDER_result>(3));
             b->SetNumOfCopyInstance(p.Chance(70) ? p.Pick(4) : p.Int());
             b->SetDistanceAngleDivision(p.Chance(70) ? 1 + p.Pick(3) : p.Int());
         }),
         On<CB::OperationTransformBuilder>("SetValues", [](Program& p, CB::OperationTransformBuilder* b) {
             b->SetDeltaXC(p.Double()), b->SetDeltaYC(p.Double()), b->SetDeltaZC(p.Double());
             b->SetScaleFactor(p.Double()), b->SetAngleValue(p.Double());
             b->SetArrayNumberAlongXC(p.Int()), b->SetArrayNumberAlongYC(p.Int());
             b->SetArrayOffsetXC(p.Double()), b->SetArrayOffsetYc(p.Double()), b->SetArrayAngle(p.Double());
             b->SetArrayCircularNumber(p.Int()), b->SetArrayCircularRadius(p.Double());
             b->SetArrayCircularStartAngle(p.Double()), b->SetArrayCircularIncrementAngle(p.Double());
             b->SetDeleteBuilder(p.Bool()), b->SetDeleteTransform(p.Bool());
         }),
         On<CB::OperationTransformBuilder>("SetPoints", [](Program& p, CB::OperationTransformBuilder* b) {
             // What the program makes here stays its own: the builder only refers to it.
             auto kept = [&](tag_t made) {
                 p.TakeOver(TAG_ask_pointer_of_tag(made)->AsTaggedObject());
                 return made;
             };
             auto point = [&] { return p.Chance(60) ? kept(HOST_create_point(p.Double(), p.Double(), 0)) : p.Tag(); };
             b->SetReferencePoint(point()), b->SetToPoint(point()), b->SetAnglePivotPoint(point());
             b->SetAngleStartPoint(point()), b->SetAngleEndPoint(point()), b->SetLineStartPoint(point());
             b->SetLineEndPoint(point()), b->SetLinePoint(point()), b->SetArrayOriginPoint(point());
             b->SetLineVector(p.Chance(50) ? kept(HOST_create_direction({0, 0, 0}, {1, 0, 0})) : p.Tag());
             b->SetPlane(p.Chance(50) ? kept(HOST_create_plane({0, 0, 0}, {0, 0, 1})) : p.Tag());
             b->SetRepositionFromCSYS(p.Chance(50) ? kept(HOST_create_csys({0, 0, 0})) : p.Tag());
             b->SetRepositionToCSYS(p.Chance(50) ? kept(HOST_create_csys({1, 2, 3})) : p.Tag());
             if (SELECT_OBJECT* line = b->GetLineSelection()) {
                 const double start[3] = {0, 0, 0}, end[3] = {p.Double(), 1, 0}, pick[3] = {p.Double(), 0, 0};
                 line->set_object(p.Chance(60) ? kept(HOST_create_line(start, end)) : p.Tag());
                 line->set_pick_point(pick);
             }
         }),
         On<CB::OperationTransformBuilder>("CreatesSome", [](Program& p, CB::OperationTransformBuilder*) {
             PARAM* made = p.Param(OPR::ClassId);
             HOST_script_transform_creates(p.Chance(50) || !made ? std::vector<tag_t>{}
                                                                 : std::vector<tag_t>{made->GetObjectTag()});
         }),
         On<CB::OperationTransformBuilder>("GetCommittedObjects", [](Program&, CB::OperationTransformBuilder* b) {
             int count = 0;
             SM_free(b->GetCommittedObjects(&count));
         }),
         On<CB::OperationTransformBuilder>("DeleteTransform", [](Program& p, CB::OperationTransformBuilder* b) {
             if (PARAM* o = b->GetParamObjectListLength() ? b->GetParamObject(0) : nullptr)
                 if (p.Chance(50) && VORN::OM::IsSubClass(o->GetClassId(), OPR::ClassId)) {
                     const double moved[16] = {1, 0, 0, p.Double(), 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
                     HOST_set_operation_matrix(static_cast<OPR*>(o), moved);
                 }
             b->CanDeleteTransform();
             b->DeleteTransform();
         }),
         On<CB::OperationTransformBuilder>("Getters", [](Program& p, CB::OperationTransformBuilder* b) {
             b->GetLineSelection(), b->GetNewParamObjectListLength(), b->CanDeleteBuilder(), b->HasDeleteTransform();
             if (b->GetNewParamObjectListLength())
                 b->GetNewParamObject(p.Pick(b->GetNewParamObjectListLength()));
         }),
     }},
});

} // namespace
