// Blank definitions: the bounding block with its box and coordinate system, the part-offset blank and its derived
// bodies, and the parametric blank of the customer defaults.
#include "geometry/CamBuilder_BoundingBlockGeometry.hpp"
#include "geometry/CamBuilder_DerivedBlankBlock.hpp"
#include "geometry/CamBuilder_DerivedBlankDefinition.hpp"
#include "geometry/CamBuilder_ParametricBlank.hpp"
#include "geometry/CamBuilder_PartOffsetGeometry.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"

#include "corvane/bounding.hpp"
#include "corvane/mill_geom.hpp"
#include "corvane/preferences.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "hambry/cmem.hpp"
#include "kelmora/part.hpp"
#include "kelmora/update.hpp"
#include "lurrin/csys.hpp"
#include "lurrin/direction.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace CB = VORN::CamBuilder;

namespace {

// The result expected where no body comes out: a failed box, a failed body, or a derived kind
// outside 1 to 3.
constexpr int kNoBody = 3776608;
// Origin first, then the nine matrix values, spelled as the host writes them to its call log. The
// log is compared as text, so the spacing counts.
const std::string kIdentity = "(0, 0, 0), (1, 0, 0, 0, 1, 0, 0, 0, 1)";

// A deleted object's tag resolves to null. Deletions wait for UPDATE_do_update, so ask after it to
// see whether an object really went.
bool blankDefinitionsAlive(tag_t tag) { return TAG_ask_pointer_of_tag(tag) != nullptr; }

// Gives an empty string when nothing has been logged, so a missing call shows as a failed
// comparison instead of reading the back of an empty vector.
std::string lastCall()
{
    std::vector<std::string> calls = HOST_blank_calls();
    return calls.empty() ? std::string() : calls.back();
}

// Copies n values so that arrays compare element by element and print on failure. The caller must
// pass at least n readable doubles.
std::vector<double> values(const double* v, int n) { return std::vector<double>(v, v + n); }

// The blanks are made on demand and not as members, so that a test can first write the items of G
// that the new blank is to read.
struct Blanks : mtest::Fixture {
    MILL_geom* g = make<MILL_geom>("G");
    PART_part* workPart = PART_ask_part_of_object_p(nullptr);

    CB::BoundingBlockGeometry* block() { return CB::BoundingBlockGeometryFactory::CreateFromParam(workPart, g, nullptr); }
    CB::PartOffsetGeometry* offset() { return CB::PartOffsetGeometryFactory::CreateFromParam(workPart, g, nullptr); }
};

TEST(BoundingBlock, OffsetsReadInFaceOrderAndPassedWithEachPairSwapped)
{
    Blanks f;
    // Six different values make a wrong order visible. They are stored as +X, -X, +Y, -Y, +Z, -Z,
    // while the block is asked for with the negative side first, so 1, 2 becomes 2, 1 and the log
    // shows (2, 1, 4, 3, 6, 5).
    const double stored[6] = {1, 2, 3, 4, 5, 6};
    f.g->set_real_array(382, 6, stored);
    CB::BoundingBlockGeometry* b = f.block();
    EXPECT_EQ(std::vector<double>({b->GetAutoBlockOffsetPositiveX(), b->GetAutoBlockOffsetNegativeX(),
                                   b->GetAutoBlockOffsetPositiveY(), b->GetAutoBlockOffsetNegativeY(),
                                   b->GetAutoBlockOffsetPositiveZ(), b->GetAutoBlockOffsetNegativeZ()}),
              std::vector<double>({1, 2, 3, 4, 5, 6}));

    // The lower corner comes first, then the upper one. The same six numbers must come out
    // unchanged at the end of the logged block call.
    const double box[6] = {-1, -2, -3, 1, 2, 3};
    HOST_script_bounding_box(box);
    f.g->set_tag_value(59, HOST_create_csys({10, 20, 30}));
    // Marks the box out of date. A new block counts its zero box as current, so without this the
    // scripted box would not be fetched for the body.
    b->OrientationChanged();
    int count = 0;
    int* bodies = nullptr;
    EXPECT_EQ(b->CreateDerivedBody(&count, &bodies), 0);
    ASSERT_EQ(count, 1);
    EXPECT_TRUE(blankDefinitionsAlive(static_cast<tag_t>(bodies[0])));
    // The caller owns the returned array and frees it; the body it names stays in the part.
    SM_free(bodies);
    // The box is worked out in the group's system; the block is asked for at the origin.
    EXPECT_EQ(HOST_blank_calls(),
              (std::vector<std::string>{"CalculateBoundingBlock((10, 20, 30), (1, 0, 0, 0, 1, 0, 0, 0, 1))",
                                        "CreateParametricBoundingBlock(" + kIdentity +
                                            ", (2, 1, 4, 3, 6, 5), (-1, -2, -3, 1, 2, 3))"}));
    b->cascade_destroy();
}

TEST(BoundingBlock, ANewBlockKeepsItsZeroBoxUntilTheOrientationChanges)
{
    Blanks f;
    const double box[6] = {-1, -1, -1, 1, 1, 1};
    HOST_script_bounding_box(box);
    CB::BoundingBlockGeometry* b = f.block();
    // Filled with nines so that the zeros expected below can only have been written by GetBox.
    double got[6] = {9, 9, 9, 9, 9, 9};
    // Zeroed on purpose: the identity matrix checked below must then come from the call and not
    // from the initial value.
    CSYS_s csys{};
    EXPECT_EQ(b->GetBox(&csys, got), 0);
    EXPECT_EQ(values(got, 6), std::vector<double>(6, 0.0));
    EXPECT_TRUE(HOST_blank_calls().empty());
    EXPECT_EQ(values(csys.matrix, 9), std::vector<double>({1, 0, 0, 0, 1, 0, 0, 0, 1}));

    // From here the scripted box counts. The next GetBox works it out and stores it, and the one
    // after that answers from the store.
    b->OrientationChanged();
    // The system is optional: a caller that wants just the box passes null.
    EXPECT_EQ(b->GetBox(nullptr, got), 0);
    EXPECT_EQ(values(got, 6), values(box, 6));
    // Current again: worked out once.
    EXPECT_EQ(b->GetBox(nullptr, got), 0);
    // GetBox ran three times, but the first answered from the zero box and the third from the
    // stored one, which leaves a single logged calculation.
    EXPECT_EQ(HOST_blank_calls().size(), 1u);
    b->cascade_destroy();
}

TEST(BoundingBlock, AFailedBoxGivesTheErrorAndKeepsTheStoredBox)
{
    Blanks f;
    const double box[6] = {-1, -1, -1, 1, 1, 1};
    HOST_script_bounding_box(box);
    CB::BoundingBlockGeometry* b = f.block();
    b->OrientationChanged();
    double got[6];
    // Stores a good box first, since that is what the failing call below must hand back.
    ASSERT_EQ(b->GetBox(nullptr, got), 0);

    HOST_fail_bounding_box(true);
    // The good box is current by now, so without a second change the scripted failure would never
    // be reached.
    b->OrientationChanged();
    // The error comes together with filled values: got holds the last good box. A caller has to
    // look at the result, as the numbers alone do not show the failure.
    EXPECT_EQ(b->GetBox(nullptr, got), kNoBody);
    EXPECT_EQ(values(got, 6), values(box, 6));
    // The flag survives the failure, so a later call tries the calculation again instead of taking
    // the old box for current.
    EXPECT_TRUE(b->GetBoundingBlock()->IsOutOfDate());
    int count = 0;
    int* bodies = nullptr;
    // Making a body needs a current box first. That fails here, so the error is passed on and the
    // array pointer stays null.
    EXPECT_EQ(b->CreateDerivedBody(&count, &bodies), kNoBody);
    EXPECT_EQ(bodies, nullptr);

    // A box without a body: the same error.
    HOST_fail_bounding_box(false);
    // The box is allowed to succeed again, and this makes the body the part that fails, so both
    // causes are shown to give one error code.
    HOST_fail_blank_bodies(true);
    EXPECT_EQ(b->CreateDerivedBody(&count, &bodies), kNoBody);
    EXPECT_EQ(bodies, nullptr);
    b->cascade_destroy();
}

TEST(BoundingBlock, OrientationOneUsesItsOwnSystemAnyOtherTheGroups)
{
    Blanks f;
    // Turned a quarter about Z, so its first matrix row is (0, 1, 0). Origin and matrix both tell
    // it apart from the unrotated system made next.
    tag_t mcs = HOST_create_csys({1, 2, 3}, {0, 1, 0}, {-1, 0, 0});
    tag_t own = HOST_create_csys({4, 5, 6});
    f.g->set_tag_value(59, mcs);
    // Item 7386 holds the orientation type and 7387 the block's own system, while item 59 is the
    // group's. They are written before the block is made.
    f.g->set_int(7386, 1);
    f.g->set_tag_value(7387, own);
    CB::BoundingBlockGeometry* b = f.block();
    EXPECT_EQ(b->GetCsysTag(), own);
    EXPECT_EQ(values(b->GetCsys().origin, 3), std::vector<double>({4, 5, 6}));
    // The choice is a test for exactly 1 and not for non-zero: 2 and -1 fall back to the group's
    // system just as 0 does.
    for (int type : {0, 2, -1}) {
        b->SetOrientationType(static_cast<JA_CAM_GEOMETRY_GROUP_orientation_types>(type));
        CSYS_s c = b->GetCsys();
        EXPECT_EQ(values(c.origin, 3), std::vector<double>({1, 2, 3})) << type;
        EXPECT_EQ(values(c.matrix, 3), std::vector<double>({0, 1, 0})) << type;
    }
    // No system anywhere: the identity at the origin.
    f.g->set_tag_value(59, NULL_TAG);
    // The type is still -1 from the loop, so the block's own system is not consulted even though
    // it is set, and clearing item 59 leaves nothing to use.
    EXPECT_EQ(values(b->GetCsys().matrix, 9), std::vector<double>({1, 0, 0, 0, 1, 0, 0, 0, 1}));
    b->cascade_destroy();
}

TEST(BoundingBlock, AReplacedSystemGoesAtTheNextUpdateOnlyWhenNothingRefersToIt)
{
    Blanks f;
    tag_t stored = HOST_create_csys({0, 0, 0});
    f.g->set_int(7386, 1);
    f.g->set_tag_value(7387, stored);
    CB::BoundingBlockGeometry* b = f.block();

    // Setting the tag already held must record nothing; otherwise the system in use would be
    // treated as a replaced one.
    EXPECT_TRUE(mtest::Fixture::journal_of([&] { b->SetCsysTag(stored); }).empty());

    // The item still holds the one replaced: kept.
    tag_t first = HOST_create_csys({1, 0, 0});
    b->SetCsysTag(first);
    // Replaced systems are deleted at the update, not inside SetCsysTag, so a check made before
    // this point would prove nothing.
    UPDATE_do_update();
    EXPECT_TRUE(blankDefinitionsAlive(stored));
    EXPECT_EQ(b->GetCsysTag(), first);

    // Nothing refers to the first any more.
    tag_t second = HOST_create_csys({2, 0, 0});
    b->SetCsysTag(second);
    // Still there straight after the replacement; the update on the next line is what removes it.
    EXPECT_TRUE(blankDefinitionsAlive(first));
    UPDATE_do_update();
    EXPECT_FALSE(blankDefinitionsAlive(first));

    // Destroy: the system the item does not hold goes, the one it holds stays.
    b->cascade_destroy();
    UPDATE_do_update();
    // The block held the second system but item 7387 never did, so nothing else keeps it once the
    // block is gone.
    EXPECT_FALSE(blankDefinitionsAlive(second));
    EXPECT_TRUE(blankDefinitionsAlive(stored));
}

TEST(BoundingBlock, DestroyKeepsTheSystemItem7387Holds)
{
    Blanks f;
    tag_t stored = HOST_create_csys({0, 0, 0});
    f.g->set_int(7386, 1);
    f.g->set_tag_value(7387, stored);
    // Counted after the stored system is made, so that system is part of the base number and must
    // still be counted at the end.
    int before = HOST_live_object_count();
    CB::BoundingBlockGeometry* b = f.block();
    // Creating the block adds two objects. Both have to be gone after the update for the count to
    // return to its base.
    EXPECT_EQ(HOST_live_object_count(), before + 2);
    b->cascade_destroy();
    UPDATE_do_update();
    EXPECT_TRUE(blankDefinitionsAlive(stored));
    EXPECT_EQ(HOST_live_object_count(), before);
}

TEST(BoundingBlock, UndoBringsOffsetsOrientationSystemAndBoxBack)
{
    Blanks f;
    CB::BoundingBlockGeometry* b = f.block();
    const double box[6] = {-1, -1, -1, 1, 1, 1};
    HOST_script_bounding_box(box);
    tag_t csys = HOST_create_csys({1, 1, 1});
    // The system is made before the mark, so the undo takes back the block's reference to it and
    // not the system itself.
    UNDO_PYX_mark_t m = f.mark();
    double offsets[6] = {1, 2, 3, 4, 5, 6};
    b->SetOffsets(offsets);
    b->SetOrientationType(JA_CAM_GEOMETRY_GROUP_ORIENTATION_CSYS);
    b->SetCsysTag(csys);
    // The box is also changed after the mark: it is marked out of date and then fetched, so the
    // undo has to restore both the values and the flag.
    b->OrientationChanged();
    double got[6];
    b->GetBox(nullptr, got);
    f.undo_to(m);
    b->GetOffsets(got);
    EXPECT_EQ(values(got, 6), std::vector<double>(6, 0.0));
    EXPECT_EQ(b->GetOrientationType(), 0);
    EXPECT_EQ(b->GetCsysTag(), NULL_TAG);
    // The state of a new block is back: a zero box that counts as current. Had the undo missed the
    // box, value 3 would be 1, the upper X of the scripted one.
    EXPECT_FALSE(b->GetBoundingBlock()->IsOutOfDate());
    EXPECT_EQ(b->GetBoundingBlock()->GetBox(3), 0);
    b->cascade_destroy();
}

TEST(DerivedBlankBlock, IndicesOutsideTheMatrixAndTheBoxRaise)
{
    Blanks f;
    CB::DerivedBlankBlock* d = CB::DerivedBlankBlockFactory::Create(f.workPart, nullptr, nullptr);
    // Index 8 is the last valid one and reads the lower right 1 of the identity a new block starts
    // with.
    EXPECT_EQ(d->GetMatrixElement(8), 1);
    auto e = mtest::Raised([&] { d->GetMatrixElement(9); });
    EXPECT_EQ(e.Number(), 580100);
    // The upper bound in the text is exclusive: the matrix has nine values, so 9 itself is already
    // outside (0, 9).
    EXPECT_EQ(e.Message(), "Index 9 is out of range (0, 9).");
    EXPECT_EQ(mtest::Raised([&] { d->SetMatrixElement(-1, 0); }).Message(), "Index -1 is out of range (0, 9).");
    // The box has six values and shares the message, with 6 as its bound. Reading and writing are
    // checked alike, so neither can run past the array.
    EXPECT_EQ(mtest::Raised([&] { d->GetBox(6); }).Message(), "Index 6 is out of range (0, 6).");
    EXPECT_EQ(mtest::Raised([&] { d->SetBox(6, 0); }).Message(), "Index 6 is out of range (0, 6).");
    d->cascade_destroy();
}

TEST(PartOffset, ValuesAreReadFromTheItemsThatHoldThem)
{
    Blanks f;
    // With no items set the values read as zero, yet the vector builder is already tied to item
    // 7419.
    CB::PartOffsetGeometry* empty = f.offset();
    EXPECT_EQ(empty->GetOffsetFromPart(), 0);
    EXPECT_EQ(empty->GetDirectionType(), 0);
    EXPECT_EQ(empty->GetVectorBuilder()->GetObjectIndex(), 7419);
    empty->cascade_destroy();

    f.g->set_real(381, 1.5);
    f.g->set_int(7418, 1);
    // The two lengths are different because their items run against the order of the getters: 7417
    // is the positive Z offset and 7416 the negative one.
    f.g->set_length(7417, 2.5);
    f.g->set_length(7416, 3.5);
    CB::PartOffsetGeometry* p = f.offset();
    EXPECT_EQ(p->GetOffsetFromPart(), 1.5);
    EXPECT_EQ(p->GetDirectionType(), 1);
    EXPECT_EQ(p->GetOffsetPositiveZ(), 2.5);
    EXPECT_EQ(p->GetOffsetNegativeZ(), 3.5);
    p->cascade_destroy();
    UPDATE_do_update();
    // Both blanks have been destroyed by now, so no data object may be left after the update.
    EXPECT_EQ(HOST_parametric_data_alive(), 0);
}

TEST(PartOffset, DerivedKindsOneToThreeGiveBlankTypesZeroToTwo)
{
    Blanks f;
    CB::PartOffsetGeometry* p = f.offset();
    // The three offsets differ so that their order in the log can be checked: negative Z, positive
    // Z, then the part offset, giving SetOffsets(1, 2, 3).
    p->SetOffsetNegativeZ(1);
    p->SetOffsetPositiveZ(2);
    p->SetOffsetFromPart(3);
    struct Row {
        int kind;
        int result;
        std::vector<std::string> calls;
    };
    // The blank type is the kind less one, so kind 3 asks for CreateBodies(2). Kinds 0 and 4 have
    // no type and are refused before even the offsets are passed on.
    const Row rows[] = {
        {1, 0, {"SetOffsets(1, 2, 3)", "CreateBodies(0)"}},
        {2, 0, {"SetOffsets(1, 2, 3)", "CreateBodies(1)"}},
        {3, 0, {"SetOffsets(1, 2, 3)", "CreateBodies(2)"}},
        {0, kNoBody, {}},
        {4, kNoBody, {}},
    };
    for (const Row& row : rows) {
        // The log grows over the whole test, so each row compares just the entries added after
        // this count.
        std::size_t before = HOST_blank_calls().size();
        int count = 0;
        int* bodies = nullptr;
        EXPECT_EQ(p->CreateDerivedBody(static_cast<CB::PartOffsetGeometry::DerivedType>(row.kind), &count, &bodies),
                  row.result)
            << row.kind;
        std::vector<std::string> calls = HOST_blank_calls();
        EXPECT_EQ(std::vector<std::string>(calls.begin() + static_cast<long>(before), calls.end()), row.calls)
            << row.kind;
        EXPECT_EQ(count, row.result ? 0 : 1);
        SM_free(bodies);
    }
    HOST_fail_blank_bodies(true);
    int count = 0;
    int* bodies = nullptr;
    // A valid kind, so the error can only come from the body creation that is scripted to fail.
    EXPECT_EQ(p->CreateDerivedBody(CB::PartOffsetGeometry::DerivedKind2, &count, &bodies), kNoBody);
    p->cascade_destroy();
}

TEST(PartOffset, TopAndBottomMoveAlongTheDirectionByTheirOffsets)
{
    Blanks f;
    // The scripted top, bottom and side distance. The part offset set below is 1, so it can be
    // told apart from the side distance of 4 in the sideways check.
    HOST_script_parametric_data({1, 1, 10}, {1, 1, 0}, 4);
    CB::PartOffsetGeometry* p = f.offset();
    p->SetOffsetPositiveZ(2);
    p->SetOffsetNegativeZ(3);
    p->SetOffsetFromPart(1);
    VORN::Math::Point3 top, bottom;
    // The automatic direction is +Z here: the top goes from 10 to 10 + 2 = 12 and the bottom from
    // 0 to 0 - 3 = -3. The part offset plays no part in either.
    EXPECT_TRUE(p->GetTopBottomPoints(top, bottom));
    EXPECT_EQ(std::vector<double>({top.x, top.y, top.z, bottom.x, bottom.y, bottom.z}),
              std::vector<double>({1, 1, 12, 1, 1, -3}));
    EXPECT_EQ(lastCall(), "CalculateDirection(G, true, 0)");

    // A direction of its own: the vector's, not the automatic one.
    const double origin[3] = {0, 0, 0}, x[3] = {1, 0, 0};
    tag_t direction = DIRR_create_doubles(NULL_TAG, 0, origin, x);
    // The type makes the blank use a vector and the tag says which one, so both have to be set.
    p->SetDirectionType(JA_CAM_GEOMETRY_GROUP_DIRECTION_VECTOR);
    p->SetVectorTag(direction);
    EXPECT_TRUE(p->GetTopBottomPoints(top, bottom));
    // The same offsets now act along X: the top goes to 1 + 2 = 3 and the bottom to 1 - 3 = -2,
    // while the heights stay at 10 and 0.
    EXPECT_EQ(std::vector<double>({top.x, top.z, bottom.x, bottom.z}), std::vector<double>({3, 10, -2, 0}));
    EXPECT_EQ(lastCall(), "CalculateDirection(G, false, " + std::to_string(direction) + ")");

    // Sideways by the side distance and the part offset.
    VORN::Math::Point3 side = p->GetOffsetPosition({0, 1, 0});
    // The point starts at the moved top (3, 1, 10) and goes along the given Y by 4 + 1, which puts
    // it at y = 6.
    EXPECT_EQ(std::vector<double>({side.x, side.y, side.z}), std::vector<double>({3, 6, 10}));

    // Hands the direction now in force to the data object as its blank axis.
    p->DirectionChanged();
    EXPECT_EQ(lastCall(), "SetBlankAxis(1, 0, 0)");
    p->cascade_destroy();
}

// The core's data object cannot be copied: a copy answers through the original's, which goes with the last holder.
TEST(PartOffset, ACopyOutlivesTheOriginalsDataObject)
{
    using Points = std::vector<double>;
    // Top and bottom, the side point or distance, and the calls of a derived body of type 1.
    struct Answers {
        Points points;
        std::vector<std::string> calls;
    };
    // One kind of object to copy. The make function returns the original, and use receives the
    // copy as a plain object and casts it back, so the two must agree on the type.
    struct Case {
        const char* what;
        std::function<VORN::OM::MethodicObject*(Blanks&)> make;
        std::function<Answers(VORN::OM::Object*)> use;
    };
    // Runs one body creation and returns the log entries it added, leaving out those of the
    // queries made before it.
    auto bodyCalls = [](const std::function<bool()>& create) {
        const std::size_t before = HOST_blank_calls().size();
        EXPECT_TRUE(create());
        std::vector<std::string> calls = HOST_blank_calls();
        return std::vector<std::string>(calls.begin() + static_cast<long>(before), calls.end());
    };
    const Case cases[] = {
        {"the definition",
         [](Blanks& f) { return CB::DerivedBlankDefinitionFactory::Create(f.workPart, f.g, nullptr); },
         [&](VORN::OM::Object* o) {
             auto* d = static_cast<CB::DerivedBlankDefinition*>(o);
             VORN::Math::Point3 top, bottom;
             d->GetTopBottomPoints(top, bottom);
             d->SetBlankAxis({1, 0, 0});
             EXPECT_EQ(lastCall(), "SetBlankAxis(1, 0, 0)");
             return Answers{{top.x, top.y, top.z, bottom.x, bottom.y, bottom.z, d->GetSideDistance()},
                            bodyCalls([&] {
                                int count = 0;
                                int* bodies = nullptr;
                                // The first two offsets go in as 2, 1 and are logged as 1, 2: this
                                // call takes the positive one first, while SetOffsets has the
                                // negative one first.
                                bool made = d->CreateDerivedBody(2, 1, 3, Cam::IParametricGeometryData::BlankType1,
                                                                 &count, &bodies);
                                SM_free(bodies);
                                return made && count == 1;
                            })};
         }},
        {"the part-offset blank",
         [](Blanks& f) {
             // The offsets are set on the original only, so the copy's answers also show that they
             // were copied.
             CB::PartOffsetGeometry* p = f.offset();
             p->SetOffsetNegativeZ(1);
             p->SetOffsetPositiveZ(2);
             p->SetOffsetFromPart(3);
             return p;
         },
         [&](VORN::OM::Object* o) {
             auto* p = static_cast<CB::PartOffsetGeometry*>(o);
             VORN::Math::Point3 top, bottom;
             EXPECT_TRUE(p->GetTopBottomPoints(top, bottom));
             VORN::Math::Point3 side = p->GetOffsetPosition({0, 1, 0});
             p->DirectionChanged();
             EXPECT_EQ(lastCall(), "SetBlankAxis(0, 0, 1)");
             return Answers{{top.x, top.y, top.z, bottom.x, bottom.y, bottom.z, side.y},
                            bodyCalls([&] {
                                int count = 0;
                                int* bodies = nullptr;
                                int made = p->CreateDerivedBody(CB::PartOffsetGeometry::DerivedKind2, &count, &bodies);
                                SM_free(bodies);
                                return made == 0 && count == 1;
                            })};
         }},
    };
    // Rows follow the order of the cases. The definition returns the scripted points and distance
    // as they are; the part-offset blank adds its offsets: 10 + 2 = 12, 0 - 1 = -1, and sideways 2
    // + 4 + 3 = 9.
    const Points expected[] = {{1, 2, 10, 1, 2, 0, 4}, {1, 2, 12, 1, 2, -1, 9}};
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.what);
        // Clears the host before the fixture is built, so that the counts of data objects and the
        // log start anew for each case.
        HOST_reset();
        Blanks f;
        HOST_script_parametric_data({1, 2, 10}, {1, 2, 0}, 4);
        VORN::OM::MethodicObject* original = c.make(f);
        ASSERT_EQ(HOST_parametric_data_alive(), 1);
        auto* copy = static_cast<VORN::OM::MethodicObject*>(OM_deep_copy_object(original, nullptr));
        ASSERT_NE(copy, nullptr);
        original->cascade_destroy();
        UPDATE_do_update();
        // The original is gone after the update, yet its data object is still alive, because the
        // copy holds it too.
        EXPECT_EQ(HOST_parametric_data_alive(), 1);

        Answers answers = c.use(copy);
        EXPECT_EQ(answers.points, expected[k]);
        EXPECT_EQ(answers.calls, (std::vector<std::string>{"SetOffsets(1, 2, 3)", "CreateBodies(1)"}));

        copy->cascade_destroy();
        UPDATE_do_update();
        // The copy was the last holder, so now the data object has to go as well.
        EXPECT_EQ(HOST_parametric_data_alive(), 0);
    }
}

// An undo gives the definition back its axis, and the data object that answers and a copy's own take it; a data
// object cannot be given no axis, so where the undo takes back the first one, a new data object answers.
TEST(PartOffset, AnUndoGivesTheDefinitionBackItsAxis)
{
    using Axes = std::vector<VORN::Math::Vector3>;
    const struct {
        const char* what;
        Axes before, after; // set before the mark, and after it
        bool hasAxis;
        VORN::Math::Vector3 axis; // that of the data object answering after the undo
    } rows[] = {
        {"another axis undone", {{1, 0, 0}}, {{0, 1, 0}}, true, {1, 0, 0}},
        {"two axes undone", {{0, 0, 1}}, {{1, 0, 0}, {0, 1, 0}}, true, {0, 0, 1}},
        {"the first axis undone", {}, {{1, 0, 0}}, false, {}},
    };
    // Looks at the data object made last, so it must be called straight after the use it is meant
    // to check. The axis is compared only when one is expected.
    auto answering = [](const char* who, bool hasAxis, VORN::Math::Vector3 axis) {
        const HOST_ParametricData last = HOST_parametric_data().back();
        EXPECT_EQ(last.hasAxis, hasAxis) << who;
        if (hasAxis) {
            EXPECT_EQ(std::vector<double>({last.axis.x, last.axis.y, last.axis.z}),
                      std::vector<double>({axis.x, axis.y, axis.z}))
                << who;
        }
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        HOST_reset();
        Blanks f;
        CB::DerivedBlankDefinition* d = CB::DerivedBlankDefinitionFactory::Create(f.workPart, f.g, nullptr);
        for (VORN::Math::Vector3 axis : r.before)
            d->SetBlankAxis(axis);
        // The mark lies between the two lists, so the undo takes back the second list whole and
        // leaves the first.
        const UNDO_PYX_mark_t mark = f.mark();
        for (VORN::Math::Vector3 axis : r.after)
            d->SetBlankAxis(axis);
        f.undo_to(mark);

        VORN::Math::Point3 top, bottom;
        d->GetTopBottomPoints(top, bottom);
        answering("the definition", r.hasAxis, r.axis);
        int count = 0;
        int* bodies = nullptr;
        // Bodies must still come out after the undo, including in the row where the definition is
        // left with no axis.
        EXPECT_TRUE(d->CreateDerivedBody(1, 2, 3, Cam::IParametricGeometryData::BlankType1, &count, &bodies));
        SM_free(bodies);
        EXPECT_EQ(lastCall(), "CreateBodies(1)");

        // The copy is made after the undo, so it has to start from the restored axis and not from
        // the one taken back.
        auto* copy = static_cast<CB::DerivedBlankDefinition*>(OM_deep_copy_object(d, nullptr));
        ASSERT_NE(copy, nullptr);
        answering("the copy", r.hasAxis, r.axis);
        copy->cascade_destroy();
        d->cascade_destroy();
        UPDATE_do_update();
    }
}

TEST(ParametricBlank, BindsToTheWorkPartWithTheCustomerDefaults)
{
    mtest::Fixture f;
    tag_t other = HOST_create_part(1);
    auto* g = f.make<MILL_geom>("G");
    // Moves the group out of the work part. A blank that took its part from the group would then
    // end up in the other part, which the first check below would show.
    HOST_set_part_of_object(g->GetObjectTag(), other);
    // Seven different defaults, set before the blank is made, so that each can be traced to the
    // offset it fills.
    CP_set_visualize_auto_block_xc_plus_offset(1);
    CP_set_visualize_auto_block_xc_minus_offset(2);
    CP_set_visualize_auto_block_yc_plus_offset(3);
    CP_set_visualize_auto_block_yc_minus_offset(4);
    CP_set_visualize_auto_block_zc_plus_offset(5);
    CP_set_visualize_auto_block_zc_minus_offset(6);
    CP_set_visualize_part_offset(7);
    // The pool is passed to both blanks, so it is deleted last, after they are destroyed and the
    // update has run.
    CMEM_pool_t pool = CMEM_private_create_pool(8, "blank");

    int before = HOST_live_object_count();
    CB::ParametricBlank* b = CB::ParametricBlankFactory::Create(g, pool);
    EXPECT_EQ(PART_ask_part_of_object_p(b)->GetObjectTag(), CONTEXT_ask_work_part());
    EXPECT_EQ(b->GetBlankDefinitionType(), JA_CAM_GEOMETRY_GROUP_BLANK_BOUNDING_BLOCK);
    EXPECT_EQ(b->GetParamObject(), g);
    double offsets[6];
    b->GetBoundingBlock()->GetOffsets(offsets);
    EXPECT_EQ(values(offsets, 6), std::vector<double>({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(b->GetBoundingBlock()->GetOrientationType(), 0);
    EXPECT_EQ(b->GetDerivedBlank()->GetOffsetFromPart(), 7);
    // A direction of no item.
    EXPECT_EQ(b->GetDerivedBlank()->GetVectorBuilder()->GetObjectIndex(), 0);
    EXPECT_EQ(b->GetDerivedBlank()->GetVectorBuilder()->GetObjectTag(), NULL_TAG);

    CB::ParametricBlank* fromList = CB::ParametricBlankFactory::CreateFromPartGeometry(nullptr, pool);
    EXPECT_EQ(fromList->GetParamObject(), nullptr);

    b->cascade_destroy();
    fromList->cascade_destroy();
    UPDATE_do_update();
    // The blank also makes a bounding block, a derived blank and a vector builder; destroying the
    // two blanks has to take these along.
    EXPECT_EQ(HOST_live_object_count(), before);
    EXPECT_EQ(HOST_parametric_data_alive(), 0);
    CMEM_private_delete_pool(pool);
}

} // namespace
