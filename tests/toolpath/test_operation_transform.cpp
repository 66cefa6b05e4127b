// Operation transform: the values and their checks by kind, the common block the builder fills for the
// transformation, the selection handed over, the operations it creates, errors and pools, and taking stored
// transformations back.
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/preferences.hpp"
#include "dostrel/memory.hpp"
#include "ferlow/select.hpp"
#include "hambry/cmem.hpp"
#include "lurrin/csys.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/line.hpp"
#include "lurrin/plane.hpp"
#include "lurrin/point.hpp"
#include "noveth/transf.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "toolpath/CamBuilder_OperationTransformBuilder.hpp"
#include "wendal/wcs.hpp"

#include <gtest/gtest.h>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;

// Copies three values out of the block so that EXPECT_EQ compares numbers and not addresses. v
// must point to at least three doubles; callers pass offsets such as p + 3 to read the next
// triple.
std::array<double, 3> TransformTriple(const double* v) { return {v[0], v[1], v[2]}; }

class OperationTransformTest : public ::testing::Test {
protected:
    // The vector is a copy that lives only for this call, which gives Create a writable array. An
    // operation may appear in several builders, as each call makes a new one.
    CB::OperationTransformBuilder* Make(std::vector<PARAM*> operations)
    {
        return CB::OperationTransformBuilderFactory::Create(operations.data(), static_cast<int>(operations.size()));
    }
    // The usual case, a builder for the single operation O.
    CB::OperationTransformBuilder* Make() { return Make({op}); }

    // Takes a plain number so that tests can loop over the kinds 0 to 8 and also pass 9, for which
    // the kind's checks are skipped.
    static void Kind(CB::OperationTransformBuilder* b, int kind)
    {
        b->SetTransformType(static_cast<JA_OPERATION_TRANSFORM_BUILDER_transform>(kind));
    }
    // Result 1 makes copies and 2 makes instances. The count is set along with it because the
    // checks look at both together.
    static void Result(CB::OperationTransformBuilder* b, int result, int copies)
    {
        b->SetMoveCopyInstance(static_cast<JA_OPERATION_TRANSFORM_BUILDER_result>(result));
        b->SetNumOfCopyInstance(copies);
    }
    // There is one common block, filled anew by each commit. Read it straight after the commit
    // under test, since the next one overwrites it.
    static const trnsf& Block() { return *TRANSF_ask_block(); }

    // Members are built in the order they are declared, and group and op are created through f, so
    // f has to stay first.
    mtest::Fixture f;
    NCGRP* group = f.group("G");
    OPR* op = f.operation("O", group);
};

TEST_F(OperationTransformTest, ANewBuilderHoldsTheInitialValuesAndValidates)
{
    CB::OperationTransformBuilder* b = Make();
    EXPECT_EQ(mtest::JournalName(b), "CAM.OperationTransformBuilder");
    EXPECT_EQ(b->GetTransformType(), 0);
    EXPECT_EQ(b->GetAngleValue(), 90.0);
    EXPECT_EQ(b->GetScaleFactor(), 1.0);
    EXPECT_EQ(b->GetArrayCircularNumber(), 2);
    EXPECT_EQ(b->GetArrayCircularRadius(), 1.0);
    EXPECT_EQ(b->GetArrayCircularStartAngle(), 45.0);
    EXPECT_EQ(b->GetArrayCircularIncrementAngle(), 30.0);
    EXPECT_EQ(b->GetDistanceAngleDivision(), 1);
    EXPECT_EQ(b->GetNumOfCopyInstance(), 1);
    EXPECT_NE(b->GetLineSelection(), nullptr);
    EXPECT_EQ(b->GetParamObjectListLength(), 1);
    EXPECT_EQ(b->GetParamObject(0), op);
    EXPECT_EQ(b->GetNewParamObjectListLength(), 0);
    EXPECT_TRUE(b->CanHaveMultipleCommittedObjects());
    // The initial values are valid as they stand: kind 0 with its first motion type needs no
    // point.
    EXPECT_EQ(b->validate_nothrow(), 0);

    // Counted before the failing creations, so that a half-made builder left behind would show up
    // in the comparison below.
    const int live = HOST_live_object_count();
    // A null list with a count of 1 and a real list with a count of 0 are refused alike, with the
    // same number and message.
    for (std::function<void()> create : std::initializer_list<std::function<void()>>{
             [] { CB::OperationTransformBuilderFactory::Create(nullptr, 1); },
             [&] {
                 PARAM* list[] = {op};
                 CB::OperationTransformBuilderFactory::Create(list, 0);
             }}) {
        VORN::ERROR::Exception e = mtest::Raised(create);
        EXPECT_EQ(e.Number(), 3775001);
        EXPECT_EQ(e.Message(), "OperationTransformBuilder got null param object");
    }
    EXPECT_EQ(HOST_live_object_count(), live);
}

TEST_F(OperationTransformTest, EachCheckAnswersItsNumber)
{
    const tag_t p1 = HOST_create_point(0, 0, 0);
    const tag_t p2 = HOST_create_point(1, 0, 0);
    // Has the position of p2 but another tag. The coincidence checks therefore have to compare
    // coordinates; comparing tags would let this pair pass.
    const tag_t same = HOST_create_point(1, 0, 0);
    using B = CB::OperationTransformBuilder;
    // Each row sets just enough to pass the checks before the one it is after, so the table also
    // fixes their order: the translation asks for its reference before its target, a line for its
    // start before its end. A code of 0 means the builder is valid. The division is accepted from
    // 1 up to 32767, the largest signed 16-bit value.
    const struct {
        const char* what;
        std::function<void(B*)> set;
        int code;
    } cases[] = {
        {"translation, no reference", [](B* b) { b->SetMotionType(static_cast<JA_OPERATION_TRANSFORM_BUILDER_motion>(1)); }, 3776540},
        {"translation, no target", [&](B* b) { b->SetMotionType(static_cast<JA_OPERATION_TRANSFORM_BUILDER_motion>(1)); b->SetReferencePoint(p1); }, 3776541},
        {"scale 1e-10", [&](B* b) { Kind(b, 1); b->SetReferencePoint(p1); b->SetScaleFactor(1e-10); }, 3776542},
        {"scale, no reference", [](B* b) { Kind(b, 1); }, 3776540},
        {"rotation, no pivot", [](B* b) { Kind(b, 2); }, 3776543},
        {"rotation, no start", [&](B* b) { Kind(b, 2); b->SetAnglePivotPoint(p1); b->SetAngleMethod(static_cast<JA_OPERATION_TRANSFORM_BUILDER_angle>(1)); }, 3776544},
        {"rotation, no end", [&](B* b) { Kind(b, 2); b->SetAnglePivotPoint(p1); b->SetAngleMethod(static_cast<JA_OPERATION_TRANSFORM_BUILDER_angle>(1)); b->SetAngleStartPoint(p2); }, 3776545},
        {"rotation, start at end", [&](B* b) { Kind(b, 2); b->SetAnglePivotPoint(p1); b->SetAngleMethod(static_cast<JA_OPERATION_TRANSFORM_BUILDER_angle>(1)); b->SetAngleStartPoint(p2); b->SetAngleEndPoint(same); }, 3776546},
        {"rotation, start at pivot", [&](B* b) { Kind(b, 2); b->SetAnglePivotPoint(p1); b->SetAngleMethod(static_cast<JA_OPERATION_TRANSFORM_BUILDER_angle>(1)); b->SetAngleStartPoint(p1); b->SetAngleEndPoint(p2); }, 3776546},
        {"line, empty selection", [](B* b) { Kind(b, 3); }, 3776547},
        {"line, no start", [](B* b) { Kind(b, 4); b->SetLineMethod(static_cast<JA_OPERATION_TRANSFORM_BUILDER_line>(1)); }, 3776548},
        {"line, no end", [&](B* b) { Kind(b, 4); b->SetLineMethod(static_cast<JA_OPERATION_TRANSFORM_BUILDER_line>(1)); b->SetLineStartPoint(p1); }, 3776549},
        {"line, coincident", [&](B* b) { Kind(b, 3); b->SetLineMethod(static_cast<JA_OPERATION_TRANSFORM_BUILDER_line>(1)); b->SetLineStartPoint(p2); b->SetLineEndPoint(same); }, 3776550},
        {"line, no point", [](B* b) { Kind(b, 3); b->SetLineMethod(static_cast<JA_OPERATION_TRANSFORM_BUILDER_line>(2)); }, 3776548},
        {"line, no vector", [&](B* b) { Kind(b, 3); b->SetLineMethod(static_cast<JA_OPERATION_TRANSFORM_BUILDER_line>(2)); b->SetLinePoint(p1); }, 3776551},
        {"mirror, no plane", [](B* b) { Kind(b, 5); }, 3776552},
        {"array, no origin first", [](B* b) { Kind(b, 6); }, 3776553},
        {"array, no reference", [&](B* b) { Kind(b, 7); b->SetArrayOriginPoint(p1); }, 3776540},
        {"systems, no from", [](B* b) { Kind(b, 8); }, 3776554},
        {"systems, no to", [&](B* b) { Kind(b, 8); b->SetRepositionFromCSYS(HOST_create_csys({0, 0, 0})); }, 3776555},
        {"copy of none", [](B* b) { Result(b, 1, 0); }, 3776556},
        {"instance of none", [&](B* b) { Kind(b, 2); b->SetAnglePivotPoint(p1); Result(b, 2, 0); }, 3776556},
        {"mirror copies its one", [&](B* b) { Kind(b, 5); b->SetPlane(HOST_create_plane({0, 0, 0}, {0, 0, 1})); Result(b, 1, 0); }, 0},
        {"division 0", [](B* b) { b->SetDistanceAngleDivision(0); }, 3776557},
        {"division 32768", [](B* b) { b->SetDistanceAngleDivision(32768); }, 3776557},
        {"division 32767", [](B* b) { b->SetDistanceAngleDivision(32767); }, 0},
        {"kind 9 skips its checks", [](B* b) { Kind(b, 9); Result(b, 1, 0); }, 0},
    };
    for (const auto& c : cases) {
        // A new builder for each row, because settings left from the row before could trip another
        // check first.
        B* b = Make();
        c.set(b);
        EXPECT_EQ(b->validate_nothrow(), c.code) << c.what;
    }
    // A commit raises the number through the framework's validation and transforms nothing.
    B* b = Make();
    b->SetDistanceAngleDivision(0);
    // Only asks that some error is raised, because the framework need not pass on the builder's
    // own number.
    EXPECT_NE(mtest::ErrorNumber([&] { b->commit(); }), 0);
    // Covers the whole table as well: asking for validation must not transform anything either.
    EXPECT_TRUE(HOST_transformations().empty());
}

TEST_F(OperationTransformTest, TheBlockCarriesCodesCountsAndCopies)
{
    const tag_t p1 = HOST_create_point(1, 2, 3);
    const tag_t p2 = HOST_create_point(4, 5, 6);
    // Indexed by kind. The codes do not follow the order of the kinds, for example kind 3 gives 7
    // and kind 4 gives 4, so the builder has to map them and cannot pass the kind through.
    const int codes[] = {1, 2, 3, 7, 4, 8, 6, 5, 9};
    // Stops at 8, the last kind with an entry in codes.
    for (int kind = 0; kind < 9; ++kind) {
        CB::OperationTransformBuilder* b = Make();
        Kind(b, kind);
        // The setters from here on cover what all nine kinds require, so one sequence passes
        // validation for each of them. Inputs that a kind does not use do no harm.
        b->SetReferencePoint(p1);
        b->SetAnglePivotPoint(p1);
        b->SetLineMethod(static_cast<JA_OPERATION_TRANSFORM_BUILDER_line>(1));
        b->SetLineStartPoint(p1);
        b->SetLineEndPoint(p2);
        b->SetPlane(HOST_create_plane({0, 0, 0}, {0, 0, 1}));
        b->SetArrayOriginPoint(p2);
        b->SetRepositionFromCSYS(HOST_create_csys({0, 0, 0}));
        b->SetRepositionToCSYS(HOST_create_csys({1, 0, 0}));
        b->commit();
        EXPECT_EQ(Block().operand, codes[kind]) << kind;
        EXPECT_EQ(Block().code, codes[kind]) << kind;
        // The block shows what the builder wrote, and this what the host received when the
        // transformation ran.
        EXPECT_EQ(HOST_transformations().back().code, codes[kind]) << kind;
    }

    // A mirror through a plane copies or instances once, whatever the count.
    CB::OperationTransformBuilder* b = Make();
    Kind(b, 5);
    b->SetPlane(HOST_create_plane({0, 0, 7}, {0, 0, 1}));
    // Asks for three copies, which a mirror ignores.
    Result(b, 1, 3);
    b->commit();
    EXPECT_EQ(Block().copies, 1);
    EXPECT_EQ(TransformTriple(Block().origin), (std::array<double, 3>{0, 0, 7}));
    EXPECT_EQ(Block().p[8], 1.0); // the plane's Z row
    // The same builder is committed again with only the result changed. Instances are told from
    // copies by the sign, so one instance is written as -1.
    Result(b, 2, 3);
    b->commit();
    EXPECT_EQ(Block().copies, -1);

    // A translation copies as often as asked; the division goes as it is.
    b = Make();
    Result(b, 1, 3);
    b->SetDistanceAngleDivision(6);
    b->commit();
    EXPECT_EQ(Block().copies, 3);
    EXPECT_EQ(Block().division, 6);

    // Arrays: counts, points and spacings.
    b = Make();
    Kind(b, 6);
    // For kind 6 the block holds the reference point in p[0] to p[2], the array origin in p[3] to
    // p[5], then radius, start angle and increment angle. The last two are never set here, so 45
    // and 30 are the initial values.
    b->SetReferencePoint(p1);
    b->SetArrayOriginPoint(p2);
    b->SetArrayCircularNumber(4);
    b->SetArrayCircularRadius(2.5);
    b->commit();
    EXPECT_EQ(Block().firstCount, 4);
    EXPECT_EQ(TransformTriple(Block().p), (std::array<double, 3>{1, 2, 3}));
    EXPECT_EQ(TransformTriple(Block().p + 3), (std::array<double, 3>{4, 5, 6}));
    EXPECT_EQ(TransformTriple(Block().p + 6), (std::array<double, 3>{2.5, 45, 30}));
    // The same builder turned to kind 7. The circular number is still 4, but firstCount now comes
    // from the XC count and secondCount from the YC count.
    Kind(b, 7);
    b->SetArrayNumberAlongXC(2);
    b->SetArrayNumberAlongYC(5);
    b->commit();
    EXPECT_EQ(Block().firstCount, 2);
    EXPECT_EQ(Block().secondCount, 5);
}

TEST_F(OperationTransformTest, ParametersByKind)
{
    // A delta in the WCS turned +90 degrees about Z goes along the absolute Y axis.
    const double origin[3] = {0, 0, 0};
    // The rows are the axes of the WCS in absolute coordinates: XC is (0, 1, 0) and YC is (-1, 0,
    // 0). A delta of 10 along XC is therefore 10 * (0, 1, 0) = (0, 10, 0).
    const double turned[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
    HOST_set_wcs(origin, turned);
    CB::OperationTransformBuilder* b = Make();
    b->SetDeltaXC(10);
    b->commit();
    // Compared with a tolerance because the delta has gone through a rotation.
    EXPECT_NEAR(Block().p[0], 0.0, 1e-12);
    EXPECT_NEAR(Block().p[1], 10.0, 1e-12);
    EXPECT_NEAR(Block().p[2], 0.0, 1e-12);

    // Fields the kind does not write stay as reset.
    EXPECT_EQ(Block().p[3], HOST_TRANSF_RESET_VALUE);
    EXPECT_EQ(Block().origin[0], HOST_TRANSF_RESET_VALUE);

    // A line picked near its start point is written end first.
    const double start[3] = {0, 0, 0};
    // The WCS is still turned, yet the end points are expected unrotated below: only deltas go
    // through the WCS, points are absolute.
    const double end[3] = {10, 0, 0};
    b = Make();
    Kind(b, 4);
    b->GetLineSelection()->set_object(HOST_create_line(start, end));
    // About 1.1 from the start and 9 from the end, so the start is the nearer one and (10, 0, 0)
    // is written first.
    const double pick[3] = {1, 0.5, 0};
    b->GetLineSelection()->set_pick_point(pick);
    b->commit();
    EXPECT_EQ(TransformTriple(Block().p), (std::array<double, 3>{10, 0, 0}));
    EXPECT_EQ(TransformTriple(Block().p + 3), (std::array<double, 3>{0, 0, 0}));
    // Now 1 from the end and 9 from the start, so the order flips and the start is written first.
    const double nearEnd[3] = {9, 0, 0};
    b->GetLineSelection()->set_pick_point(nearEnd);
    // Kind 3 puts its angle into p[0], here the initial 90, and that moves the two points up by
    // one, to p + 1 and p + 4. Kind 4 has no angle and starts its points at p[0].
    Kind(b, 3);
    b->commit();
    EXPECT_EQ(TransformTriple(Block().p + 1), (std::array<double, 3>{0, 0, 0}));
    EXPECT_EQ(TransformTriple(Block().p + 4), (std::array<double, 3>{10, 0, 0}));
    EXPECT_EQ(Block().p[0], 90.0);

    // One system to another: both matrices and origins.
    b = Make();
    Kind(b, 8);
    b->SetRepositionFromCSYS(HOST_create_csys({1, 1, 1}));
    // The two triples after the origin are the X and Y directions, and the X direction comes back
    // as the first row of toMatrix.
    b->SetRepositionToCSYS(HOST_create_csys({2, 3, 4}, {0, 1, 0}, {-1, 0, 0}));
    b->commit();
    EXPECT_EQ(TransformTriple(Block().origin), (std::array<double, 3>{1, 1, 1}));
    EXPECT_EQ(TransformTriple(Block().toOrigin), (std::array<double, 3>{2, 3, 4}));
    EXPECT_EQ(TransformTriple(Block().toMatrix), (std::array<double, 3>{0, 1, 0}));
    // First element of the source system's matrix, which for this kind lies in p. That system was
    // made without directions and has X along the absolute X axis.
    EXPECT_EQ(Block().p[0], 1.0);
}

TEST_F(OperationTransformTest, CreatedOperationsBecomeTheCommittedObjects)
{
    // Both exist beforehand. The scripted host only reports their tags as created, which is all
    // the builder has to go by.
    OPR* first = f.operation("COPY1", group);
    OPR* second = f.operation("COPY2", group);
    CB::OperationTransformBuilder* b = Make();
    EXPECT_EQ(b->commit(), NULL_TAG); // creates none
    EXPECT_EQ(b->GetNewParamObjectListLength(), 0);
    EXPECT_EQ(HOST_transformations().back().selected, std::vector<tag_t>{op->GetObjectTag()});
    // The flag handed over follows the session's current setting and is not chosen by the builder.
    EXPECT_EQ(HOST_transformations().back().collectInstances, CP_ask_if_collect_instances());

    HOST_script_transform_creates({first->GetObjectTag(), second->GetObjectTag()});
    b->commit();
    ASSERT_EQ(b->GetNewParamObjectListLength(), 2);
    EXPECT_EQ(b->GetNewParamObject(0), first);
    EXPECT_EQ(b->GetNewParamObject(1), second);
    // Taken before GetCommittedObjects, which allocates an array for the caller to free. Back at
    // this value after SM_free, nothing else was left allocated.
    const long memory = HOST_memory_outstanding();
    int count = 0;
    tag_t* tags = b->GetCommittedObjects(&count);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(tags[0], first->GetObjectTag());
    EXPECT_EQ(tags[1], second->GetObjectTag());
    SM_free(tags);
    EXPECT_EQ(HOST_memory_outstanding(), memory);

    // A commit that creates none keeps the list.
    HOST_script_transform_creates({});
    b->commit();
    EXPECT_EQ(b->GetNewParamObjectListLength(), 2);
    // Holds for all three commits above, whether they created operations or not.
    EXPECT_EQ(HOST_cmem_pools_alive(), 0);
}

TEST_F(OperationTransformTest, ErrorsReleaseThePools)
{
    OPR* curve = f.operation("CURVE", group);
    // Subtype 460 is what the builder refuses as a Sequential Curve operation. One in the list is
    // enough to stop the whole commit, even with a good operation ahead of it.
    HOST_set_subtype(curve, 460);
    CB::OperationTransformBuilder* b = Make({op, curve});
    VORN::ERROR::Exception e = mtest::Raised([&] { b->commit(); });
    EXPECT_EQ(e.Number(), 3776558);
    EXPECT_EQ(e.Message(), "Cannot transform Sequential Curve operations.");
    // Each pool was made once before the error was raised, so the count of none alive below really
    // tests the release on the way out and not a commit that stopped earlier.
    EXPECT_EQ(HOST_cmem_pools_made("List for oprerations"), 1);
    EXPECT_EQ(HOST_cmem_pools_made("CamBuilder-Operation transformbuilder-transform for operation"), 1);
    EXPECT_EQ(HOST_cmem_pools_alive(), 0);

    b = Make();
    // Here the transformation itself fails, after the operations have been accepted. Its number
    // must reach the caller unchanged.
    HOST_fail_next_transform(1234);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 1234);
    EXPECT_EQ(HOST_cmem_pools_alive(), 0);
    // An error without a code is dropped.
    HOST_fail_next_transform(0);
    // The inner check runs inside the call because it needs the value commit returns, while the
    // outer one shows that nothing was raised.
    EXPECT_EQ(mtest::ErrorNumber([&] { EXPECT_EQ(b->commit(), NULL_TAG); }), 0);
    EXPECT_EQ(HOST_cmem_pools_alive(), 0);
}

TEST_F(OperationTransformTest, DeleteTransformTakesStoredTransformationsBack)
{
    OPR* curve = f.operation("CURVE", group);
    OPR* plain = f.operation("PLAIN", group);
    HOST_set_subtype(curve, 460);
    // A 4 by 4 matrix stored row by row: no rotation, and a move of 5 along X in element 3.
    const double moved[16] = {1, 0, 0, 5, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // An operation without a stored matrix gives nothing to take back, so DeleteTransform does
    // nothing and does not even set its flag.
    CB::OperationTransformBuilder* none = Make({plain});
    EXPECT_FALSE(none->CanDeleteTransform());
    none->DeleteTransform();
    EXPECT_FALSE(none->HasDeleteTransform());
    EXPECT_TRUE(HOST_operation_matrix_transforms().empty());

    HOST_set_operation_matrix(op, moved);
    HOST_set_operation_matrix(curve, moved);
    // A mixed list: op can be moved back, curve has a matrix but a refused subtype, and plain has
    // no matrix. A single suitable operation is enough for CanDeleteTransform.
    CB::OperationTransformBuilder* b = Make({op, curve, plain});
    ASSERT_TRUE(b->CanDeleteTransform());
    b->DeleteTransform();
    EXPECT_TRUE(b->HasDeleteTransform());
    ASSERT_EQ(HOST_operation_matrix_transforms().size(), 1u);
    EXPECT_EQ(HOST_operation_matrix_transforms()[0].operation, op->GetObjectTag());
    // The operation is moved by the inverse of what was stored, so the 5 along X becomes -5.
    EXPECT_EQ(HOST_operation_matrix_transforms()[0].matrix[3], -5.0);
    double matrix[16];
    // The stored matrix is gone once it has been taken back; otherwise a second DeleteTransform
    // would move the operation again. The skipped curve keeps its own.
    EXPECT_FALSE(OPR_ask_matrix(op, matrix));
    EXPECT_TRUE(OPR_ask_matrix(curve, matrix));
}

TEST_F(OperationTransformTest, EverySetterIsUndone)
{
    CB::OperationTransformBuilder* b = Make();
    // A snapshot of the attributes as text, one name=value line each. Comparing the whole text
    // catches a setter that writes past the undo without naming each getter.
    std::string before;
    for (const HOST_Attribute& a : HOST_attributes(b))
        before += a.name + "=" + a.value + "\n";
    // Set after the snapshot and before the first setter, so that the undo spans all the changes
    // and nothing else the comparison relies on.
    UNDO_PYX_mark_t mark = f.mark();
    const tag_t p = HOST_create_point(1, 1, 1);
    Kind(b, 3);
    // The values differ from the initial ones, for example scale 2 against 1 and circular number 5
    // against 2, so a value that is not undone changes the text.
    b->SetMotionType(static_cast<JA_OPERATION_TRANSFORM_BUILDER_motion>(1));
    b->SetDeltaXC(1), b->SetDeltaYC(2), b->SetDeltaZC(3);
    b->SetReferencePoint(p), b->SetToPoint(p), b->SetScaleFactor(2), b->SetAnglePivotPoint(p);
    b->SetAngleMethod(static_cast<JA_OPERATION_TRANSFORM_BUILDER_angle>(1));
    b->SetAngleValue(1), b->SetAngleStartPoint(p), b->SetAngleEndPoint(p);
    b->SetLineMethod(static_cast<JA_OPERATION_TRANSFORM_BUILDER_line>(2));
    // One point stands in for vectors, planes and coordinate systems alike. This works because the
    // builder is neither validated nor committed here, so the tags are only stored.
    b->SetLineStartPoint(p), b->SetLineEndPoint(p), b->SetLinePoint(p), b->SetLineVector(p), b->SetPlane(p);
    b->SetArrayOriginPoint(p), b->SetArrayNumberAlongXC(3), b->SetArrayNumberAlongYC(4);
    b->SetArrayOffsetXC(1), b->SetArrayOffsetYc(2), b->SetArrayAngle(3), b->SetArrayCircularNumber(5);
    b->SetArrayCircularRadius(6), b->SetArrayCircularStartAngle(7), b->SetArrayCircularIncrementAngle(8);
    b->SetRepositionFromCSYS(p), b->SetRepositionToCSYS(p);
    b->SetMoveCopyInstance(static_cast<JA_OPERATION_TRANSFORM_BUILDER_result>(2));
    b->SetDistanceAngleDivision(4), b->SetNumOfCopyInstance(5), b->SetDeleteBuilder(true), b->SetDeleteTransform(true);
    f.undo_to(mark);
    std::string after;
    for (const HOST_Attribute& a : HOST_attributes(b))
        after += a.name + "=" + a.value + "\n";
    EXPECT_EQ(after, before);
}

} // namespace
