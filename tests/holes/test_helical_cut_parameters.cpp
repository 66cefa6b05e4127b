// Cut parameters of cylinder and thread milling: the cut direction, the top and bottom offsets and the
// commit, the same for both classes; the offsets on their own.
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "framework/CamBuilder_Inheritable2dLength.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "holes/CamBuilder_CylinderMillingCutParameters.hpp"
#include "holes/CamBuilder_ThreadMillingCutParameters.hpp"
#include "holes/CamBuilder_VerticalPosition.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace VORN::CamBuilder {

extern int ProbeHelicalCutClassId;

// Cut parameters initialised a second time, as their operation does on a refresh.
class ProbeHelicalCut : public CylinderMillingCutParameters {
    MERROW_OM_CLASS(ProbeHelicalCut);

public:
    // Runs the initialisation again on an object that already exists, so the offsets made at
    // creation are in place when it starts.
    void Reinit(PARAM* param) { InitCreate(param); }

protected:
    // Protected, so the tests get a probe from ProbeHelicalCutFactory::Create and not by
    // constructing one.
    ProbeHelicalCut(int a, void* b) : CylinderMillingCutParameters(a, b) {}
};

class ProbeHelicalCutFactory {
public:
    static ProbeHelicalCut* Create(PARAM* param);
};

MERROW_CLASS_RECORD(ProbeHelicalCut);
MERROW_FACTORY(ProbeHelicalCut, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(ProbeHelicalCut, "VORN::CamBuilder::CylinderMillingCutParameters");

} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;
using Lines = std::vector<std::string>;

// Together with its thread twin below, this gives the typed suite what differs between the two
// classes: the builder type, the factory call and the journal name. A further class with the same
// getters and items joins the suite through such a struct and an entry in Classes.
struct HelicalCutParametersCylinder {
    using Builder = CB::CylinderMillingCutParameters;
    static Builder* Create(PARAM* param) { return CB::CylinderMillingCutParametersFactory::Create(param); }
    static constexpr const char* kJournalName = "CAM.CylinderMillingCutParameters";
};
struct HelicalCutParametersThread {
    using Builder = CB::ThreadMillingCutParameters;
    static Builder* Create(PARAM* param) { return CB::ThreadMillingCutParametersFactory::Create(param); }
    static constexpr const char* kJournalName = "CAM.ThreadMillingCutParameters";
};

template <class Class>
struct HelicalCut : ::testing::Test {
    using Builder = typename Class::Builder;
    using Direction = decltype(std::declval<Builder>().GetCutDirection());

    Fixture f;
    // Initialised from f, so f has to be declared first.
    OPR* op = f.operation("O", f.group("G"));

    // Fills the items before a test calls Create, because creation reads them. The values are
    // picked to be told apart: the top offset holds 3.0 as teeth, the bottom one 0.75 as a
    // distance.
    void SetUp() override
    {
        const double tolerances[2] = {0.01, 0.02};
        op->set_2d(109, tolerances);
        op->set_length(265, 0.5);
        op->set_int(405, 2);
        op->set_int(7221, 2); // teeth
        op->set_real(7222, 3.0);
        op->set_int(7223, 1); // distance
        op->set_real(7224, 0.75);
        // Neither 0 nor 1, yet it reads as a continuous cut. A commit puts 1 in its place, which
        // the test of a commit without edits has to allow for.
        op->set_int(7234, 5);
    }
    Builder* Create() { return Class::Create(op); }
};

using Classes = ::testing::Types<HelicalCutParametersCylinder, HelicalCutParametersThread>;
TYPED_TEST_SUITE(HelicalCut, Classes);

// Checks each getter against the items from SetUp: 405 holds 2 and shows as direction 1, 7221
// holds 2 and makes the top offset count teeth, 7223 holds 1 and makes the bottom one a distance.
TYPED_TEST(HelicalCut, CreationReadsEveryItemAndRaisesWithoutAParam)
{
    auto* cut = this->Create();
    EXPECT_EQ(cut->GetCutDirection(), 1);
    EXPECT_TRUE(cut->GetContinuousCut());
    EXPECT_DOUBLE_EQ(cut->GetPartStock()->GetValue(), 0.5);
    EXPECT_DOUBLE_EQ(cut->GetPartInTol(), 0.01);

    CB::VerticalPosition* top = cut->GetTopOffset();
    CB::VerticalPosition* bottom = cut->GetBottomOffset();
    ASSERT_NE(top, nullptr);
    ASSERT_NE(bottom, nullptr);
    EXPECT_TRUE(top->IsTopOffset());
    EXPECT_FALSE(bottom->IsTopOffset());
    EXPECT_EQ(top->GetOffsetOption(), CB::JA_VERTICAL_POSITION_offset_types_number_of_teeth);
    EXPECT_DOUBLE_EQ(top->GetTeethNumber(), 3.0);
    EXPECT_EQ(bottom->GetOffsetOption(), CB::JA_VERTICAL_POSITION_offset_types_distance);
    EXPECT_DOUBLE_EQ(bottom->GetDistance(), 0.75);

    // The caller owns the returned text and gives it back with SM_free.
    char* name = cut->ask_journal_class_name();
    EXPECT_STREQ(name, TypeParam::kJournalName);
    SM_free(name);

    // Counted just before the failing call, so that an object left behind by a creation that
    // raised would show as a difference.
    const int live = HOST_live_object_count();
    auto e = mtest::Raised([] { TypeParam::Create(nullptr); });
    EXPECT_EQ(e.Number(), -1);
    EXPECT_EQ(e.Message(), "Cutting Parameters Builder class requires PARAM object.");
    EXPECT_EQ(HOST_live_object_count(), live);
}

// Reading shows 1 for a stored 2 and 0 for the other values tried. A commit without edits sends
// the raw value back, so 7 shows as 0 and is still written as 7; a stored 0 is the exception and
// becomes 1.
TYPED_TEST(HelicalCut, CutDirectionReadsTwoAsOneAndAStoredZeroAsOne)
{
    using Direction = typename TestFixture::Direction;
    struct Case {
        int stored;
        int shown;
        int written; // by a commit without edits
    } const cases[] = {{0, 0, 1}, {1, 0, 1}, {2, 1, 2}, {7, 0, 7}};
    for (const Case& c : cases) {
        this->op->set_int(405, c.stored);
        auto* cut = this->Create();
        EXPECT_EQ(cut->GetCutDirection(), c.shown) << c.stored;
        cut->CommitTo();
        EXPECT_EQ(this->op->ask_int(405), c.written) << c.stored;
    }

    // 1 stores 2, any other value 1.
    auto* cut = this->Create();
    // The order makes the item change back and forth: the first 1 stores 2, -1 has to bring it
    // back to 1, 5 leaves it at 1 and the last 1 stores 2 again.
    for (int shown : {0, 1, -1, 5, 1}) {
        cut->SetCutDirection(static_cast<Direction>(shown));
        cut->CommitTo();
        EXPECT_EQ(this->op->ask_int(405), shown == 1 ? 2 : 1) << shown;
    }
    // Not logged: an undo keeps the choice, and undoes the step's other changes.
    cut->SetCutDirection(static_cast<Direction>(0));
    UNDO_PYX_mark_t mark = this->f.mark();
    cut->SetCutDirection(static_cast<Direction>(1));
    cut->SetContinuousCut(false);
    this->f.undo_to(mark);
    EXPECT_EQ(cut->GetCutDirection(), 1);
    EXPECT_TRUE(cut->GetContinuousCut());
}

// The expected lines fix the order: direction, top offset, bottom offset, part stock, tolerances,
// continuous cut. Each offset writes its option before its value. The unedited items are written
// as well, so moving or dropping a write in the commit breaks this test.
TYPED_TEST(HelicalCut, CommitWritesItsItemsInOrderAndValidatesNothingOfItsOwn)
{
    auto* cut = this->Create();
    cut->SetContinuousCut(false);
    cut->GetBottomOffset()->SetDistance(-4.0); // nothing checks an offset's value
    EXPECT_EQ(cut->validate_nothrow(), 0);
    EXPECT_EQ(Fixture::journal_of([&] { cut->CommitTo(); }),
              (Lines{"set_int(O, 405, 2)", "set_int(O, 7221, 2)", "set_real(O, 7222, 3)", "set_int(O, 7223, 1)",
                     "set_real(O, 7224, -4)", "commit_real(O, 265, unchanged, 0.5)",
                     "set_2d(O, 109, (0.01, 0.02))", "set_int(O, 7234, 0)"}));
}

TYPED_TEST(HelicalCut, CommitWithoutEditsChangesNothingAndAGoneParamWritesNothing)
{
    auto* cut = this->Create();
    // The whole PARAM is compared as text, so a change to an item that no getter shows would be
    // noticed too.
    const std::string before = HOST_param_text(this->op);
    cut->CommitTo();
    // Continuous cut is written as 1 or 0.
    this->op->set_int(7234, 5);
    EXPECT_EQ(HOST_param_text(this->op), before);

    OPR* other = this->f.operation("P", this->f.group("H"));
    auto* gone = TypeParam::Create(other);
    // The builder outlives its PARAM here. Its commit then returns without an error and without a
    // write, whereas a VerticalPosition in the same state raises unless told to skip validation.
    other->cascade_destroy();
    EXPECT_TRUE(Fixture::journal_of([&] { gone->CommitTo(); }).empty());
}

// The pointer from GetTopOffset has to stay valid over a refresh, as callers may hold it. The
// offset starts with 3 teeth; after the items change to 1 and 9.0 the same object shows a distance
// of 9.0 and a teeth number of 0.
TEST(HelicalCutRefresh, ASecondInitialisationRefreshesTheOffsetsItMadeBefore)
{
    Fixture f;
    OPR* op = f.operation("O", f.group("G"));
    op->set_int(7221, 2);
    op->set_real(7222, 3.0);
    auto* cut = CB::ProbeHelicalCutFactory::Create(op);
    CB::VerticalPosition* top = cut->GetTopOffset();
    op->set_int(7221, 1);
    op->set_real(7222, 9.0);
    op->set_int(405, 2);
    // Taken after the items are changed and before the second run, so an equal count means that no
    // new offsets were left beside the old ones.
    const int live = HOST_live_object_count();
    cut->Reinit(op);
    EXPECT_EQ(HOST_live_object_count(), live);
    EXPECT_EQ(cut->GetTopOffset(), top);
    EXPECT_EQ(top->GetOffsetOption(), CB::JA_VERTICAL_POSITION_offset_types_distance);
    EXPECT_DOUBLE_EQ(top->GetDistance(), 9.0);
    EXPECT_DOUBLE_EQ(top->GetTeethNumber(), 0.0);
    EXPECT_EQ(cut->GetCutDirection(), 1);
}

// ---- the offsets on their own

struct Offset : ::testing::Test {
    Fixture f;
    OPR* op = f.operation("O", f.group("G"));
};

// An offset holds a distance and a teeth number but has one value item for both, and the option
// decides which of them is read and written. A stored option of 5 reads as distance and is
// committed as 5 until a setter replaces it.
TEST_F(Offset, OptionKeepsItsRawValueUntilSetAndOnlyTheValueInForceIsReadAndWritten)
{
    op->set_int(7223, 5);
    op->set_real(7224, 1.25);
    auto* offset = CB::VerticalPositionFactory::Create(op, 7223, 7224);
    EXPECT_EQ(offset->GetOffsetOption(), CB::JA_VERTICAL_POSITION_offset_types_distance);
    EXPECT_DOUBLE_EQ(offset->GetDistance(), 1.25);
    EXPECT_DOUBLE_EQ(offset->GetTeethNumber(), 0.0);
    offset->SetTeethNumber(8.0); // not in force: never written
    EXPECT_EQ(Fixture::journal_of([&] { offset->CommitTo(); }),
              (Lines{"set_int(O, 7223, 5)", "set_real(O, 7224, 1.25)"}));

    // Option 0 stores 1 and writes the distance 2.5; option 1 stores 2 and writes the 8.0 teeth
    // set earlier. Other options, here 7 and -1, store 0 and count as distance.
    struct Case {
        int option;
        int stored;
        double written;
    } const cases[] = {{0, 1, 2.5}, {1, 2, 8.0}, {7, 0, 2.5}, {-1, 0, 2.5}};
    offset->SetDistance(2.5);
    for (const Case& c : cases) {
        offset->SetOffsetOption(static_cast<CB::JA_VERTICAL_POSITION_offset_types>(c.option));
        EXPECT_EQ(offset->GetOffsetOption(), c.stored == 2 ? 1 : 0) << c.option;
        offset->CommitTo();
        EXPECT_EQ(op->ask_int(7223), c.stored) << c.option;
        EXPECT_DOUBLE_EQ(op->ask_real(7224), c.written) << c.option;
    }

    // Teeth read into the teeth number; the distance reads 0.
    op->set_int(7223, 2);
    op->set_real(7224, 4.0);
    // Rereads both items into the existing offset. The distance of 2.5 set above is lost, because
    // the value not in force is reset to 0.
    offset->UpdateData();
    EXPECT_DOUBLE_EQ(offset->GetTeethNumber(), 4.0);
    EXPECT_DOUBLE_EQ(offset->GetDistance(), 0.0);
}

// The third case pairs option item 7223 with the top's value item 7222 and is still no top offset,
// so the value item has no say.
TEST_F(Offset, TopIsTheOptionItem7221AloneAndAMissingParamIsAnError)
{
    struct Case {
        int option, value;
        bool top;
    } const cases[] = {{7221, 7222, true}, {7223, 7224, false}, {7223, 7222, false}};
    for (const Case& c : cases)
        EXPECT_EQ(CB::VerticalPositionFactory::Create(op, c.option, c.value)->IsTopOffset(), c.top) << c.option;

    const int live = HOST_live_object_count();
    auto e = mtest::Raised([] { CB::VerticalPositionFactory::Create(nullptr, 7221, 7222); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "VerticalPosition class received no PARAM object.");
    EXPECT_EQ(HOST_live_object_count(), live);

    // A PARAM deleted under the offset: validation fails, a refresh raises, a skipped commit writes nothing.
    OPR* other = f.operation("P", f.group("H"));
    auto* offset = CB::VerticalPositionFactory::Create(other, 7221, 7222);
    other->cascade_destroy();
    EXPECT_EQ(offset->validate_nothrow(), 3775002);
    EXPECT_EQ(mtest::ErrorNumber([&] { offset->UpdateData(); }), 3775002);
    EXPECT_EQ(mtest::ErrorNumber([&] { offset->CommitTo(); }), 3775002);
    offset->SetSkipValidationOnCommit(true);
    EXPECT_TRUE(Fixture::journal_of([&] { offset->CommitTo(); }).empty());
    // The name can still be asked after the PARAM is gone.
    char* name = offset->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.VerticalPosition");
    SM_free(name);
}

} // namespace
