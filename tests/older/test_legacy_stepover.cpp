// The stepover items of the older library: the common stepover, the area-milling and boundary bases, and the
// items of planar milling and of the boundary drive over their operations.
#include "contouring/CamBuilder_AmStepoverCiBuilder.hpp"
#include "contouring/CamBuilder_BndStepoverCiBuilder.hpp"
#include "corvane/operations.hpp"
#include "corvane/planar.hpp"
#include "dostrel/om_text.hpp"
#include "kelmora/builder.hpp"
#include "legacy/CamBuilder_PmopAmStepoverCiBuilder.hpp"
#include "legacy/CamBuilder_ScopBndStepoverCiBuilder.hpp"
#include "legacy/CamBuilder_StepoverCiBuilder.hpp"
#include "pellarn/scopr.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "trevalt/dpm.hpp"
#include "wendal/eq.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace CB = VORN::CamBuilder;
using mtest::Fixture;

namespace {

// The create argument is a plain function pointer, so the lambdas handed in must capture nothing.
// Number and text are both compared, because the factories tested here share the number 3775002
// and differ in the text.
void LegacyStepoverNoParam(int number, const char* text, void (*create)())
{
    VORN::ERROR::Exception e = mtest::Raised(create);
    EXPECT_EQ(e.Number(), number);
    EXPECT_EQ(e.Message(), text);
}

// Renders the object's attributes as one string, so that a test can compare the state before and
// after an undo with a single equality. Text is appended, which is why the string starts empty.
std::string LegacyStepoverAttributes(VORN::OM::Object* object)
{
    std::string text;
    HOST_append_attributes(text, object, {});
    return text;
}

// Asks for the labels by index from 0 up to the option count of the object itself. A derived item
// with other options, such as the planar one with four, therefore gives its own list through the
// same helper.
std::vector<std::string> LegacyStepoverLabels(CB::AmStepoverCiBuilder* b)
{
    std::vector<std::string> labels;
    for (int i = 0; i < b->GetAmStepoverOptionNum(); ++i)
        labels.emplace_back(b->GetAmStepoverTypeLabel(i));
    return labels;
}

// Surface contouring with boundary drive data, and the drive data.
struct LegacyBoundaryOperation {
    // The two pointers belong together: data is what SCOPR_ask_dpm returns for operation. A test
    // prepares values through data and hands operation to the factory.
    SCOPR* operation = nullptr;
    DPM* data = nullptr;
};

// The drive data is asked for after SCOPR_change_dpm, since an operation just made has none that
// the builder could read. Each call makes another operation, again named S in a group G, so
// journal lines of two of them would look alike.
LegacyBoundaryOperation LegacyBoundaryWithData(Fixture& f)
{
    SCOPR* s = f.make_operation<SCOPR>("S", f.group("G"));
    SCOPR_change_dpm(s, 40);
    return {s, SCOPR_ask_dpm(s)};
}

} // namespace

// The getter picks one of the four stored numbers by the current type. The numbers are all
// different, so a wrong pairing of type and value shows up at once.
TEST(LegacyStepover, StepoverValueOfEachType)
{
    Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    CB::StepoverCiBuilder* b = CB::StepoverCiBuilderFactory::Create(o);
    EXPECT_EQ(mtest::JournalName(b), "VORN::CamBuilder::StepoverCiBuilder");
    EXPECT_EQ(b->GetStepoverType(), 0);
    b->SetStepoverDist(1.5);
    b->SetStepoverScallop(2.5);
    b->SetStepoverPercent(3.5);
    b->SetStepoverDegree(4.5);

    // Types 1, 2, 4 and 6 pair with distance, scallop, percent and degree. The others, 3, 5, 0 and
    // the out-of-range 7, have no single value: the call returns false and the caller's variable
    // keeps its -7.
    const struct {
        int type;
        bool given;
        double value;
    } cases[] = {{1, true, 1.5}, {2, true, 2.5}, {4, true, 3.5}, {6, true, 4.5},
                 {3, false, -7}, {5, false, -7}, {0, false, -7}, {7, false, -7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        b->SetStepoverType(c.type);
        // The start value -7 is none of the stored numbers, so a write in the false case would be
        // noticed. It is set anew in each round, otherwise the value of the round before would
        // remain.
        double value = -7;
        EXPECT_EQ(b->GetStepoverValue(&value), c.given);
        EXPECT_EQ(value, c.value);
        // A null pointer gives false even for the types that do have a value.
        EXPECT_FALSE(b->GetStepoverValue(nullptr));
    }

    // UpdateData puts everything back to 0.
    b->SetStepoverType(2);
    // The type was put to 2 just before and the four numbers still hold 1.5 to 4.5, so each zero
    // below is a real change made by UpdateData.
    b->UpdateData();
    EXPECT_EQ(b->GetStepoverType(), 0);
    EXPECT_EQ(b->GetStepoverDist(), 0);
    EXPECT_EQ(b->GetStepoverScallop(), 0);
    EXPECT_EQ(b->GetStepoverPercent(), 0);
    EXPECT_EQ(b->GetStepoverDegree(), 0);

    // The text names CamCiBaseBuilder and not the class whose factory was called. The area-milling
    // and boundary classes below bring their own text.
    LegacyStepoverNoParam(3775002, "CamCiBaseBuilder class received no PARAM object.",
                       [] { CB::StepoverCiBuilderFactory::Create(nullptr); });
}

// Unlike the common stepover, which starts with zeros, this base starts with usable values.
// Derived items keep these wherever they read nothing, so a changed default here also changes the
// expectations for the planar item.
TEST(LegacyStepover, AreaMillingBaseDefaultsAndKinds)
{
    Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    CB::AmStepoverCiBuilder* b = CB::AmStepoverCiBuilderFactory::Create(o);
    EXPECT_EQ(mtest::JournalName(b), "CAM.AmStepoverCiBuilder");
    EXPECT_EQ(b->GetStepoverType(), 1);
    EXPECT_EQ(b->GetStepoverApplyMethod(), 0);
    EXPECT_DOUBLE_EQ(b->GetStepoverDist(), 0.1);
    EXPECT_DOUBLE_EQ(b->GetStepoverScallop(), 0.001);
    EXPECT_DOUBLE_EQ(b->GetStepoverPercent(), 50);
    EXPECT_DOUBLE_EQ(b->GetStepoverDegree(), 5);
    // The five labels follow the kinds 0 to 4. Kind 5, which goes with type 7, has no label in the
    // base list; the planar item is the one that offers it.
    EXPECT_EQ(LegacyStepoverLabels(b),
              (std::vector<std::string>{"Constant", "Scallop", "Tool Diameter", "Variable", "Angular"}));
    // In the base, raw index and step are the same number for 0 to 5. The planar item replaces
    // this mapping because its options are ordered differently.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(b->GetRawStepToStep(i), i);
        EXPECT_EQ(b->GetStepToRawStep(i), i);
    }
    // The first index past the range raises an error instead of returning a default.
    EXPECT_NE(mtest::ErrorNumber([&] { b->GetRawStepToStep(6); }), 0);
    EXPECT_FALSE(b->IsVariableTypeMinMax());

    // Kind <-> type, both ways.
    const int types[] = {1, 2, 4, 3, 6, 7};
    // The table is not in rising order: kind 2 is type 4 and kind 3 is type 3. Kind 4 is type 6
    // and kind 5 is type 7, so type 5 is left without a kind.
    for (int kind = 0; kind < 6; ++kind) {
        SCOPED_TRACE(kind);
        b->SetAmStepoverType(kind);
        EXPECT_EQ(b->GetStepoverType(), types[kind]);
        EXPECT_EQ(b->GetAmStepoverType(), kind);
    }
    // Type 5 is stored as given, but since no kind stands for it the kind reads as 0, the same as
    // for type 1. Writing that kind back would thus turn 5 into 1.
    b->SetStepoverType(5);
    EXPECT_EQ(b->GetAmStepoverType(), 0);
    // The type is 5 at this point, so the 1 read afterwards shows that an unknown kind selects
    // type 1 and is not simply ignored.
    b->SetAmStepoverType(9);
    EXPECT_EQ(b->GetStepoverType(), 1);
    b->SetAmStepoverType(-1);
    EXPECT_EQ(b->GetStepoverType(), 1);

    b->SetStepoverApplyMethod(1);
    EXPECT_EQ(b->GetStepoverApplyMethod(), 1);
    // The apply method takes 0 and 1. It stands at 1 before the two bad values are tried, so
    // ignoring them can be told apart from falling back to the default 0.
    b->SetStepoverApplyMethod(2);
    b->SetStepoverApplyMethod(-1);
    EXPECT_EQ(b->GetStepoverApplyMethod(), 1);
    b->SetStepoverApplyMethod(0);
    EXPECT_EQ(b->GetStepoverApplyMethod(), 0);

    LegacyStepoverNoParam(3775002, "AmStepoverCiBuilder class received no PARAM object.",
                       [] { CB::AmStepoverCiBuilderFactory::Create(nullptr); });
}

// The constructor path copies items 270, 272, 271 and 273 of the planar operation over the base
// defaults, each where it applies.
TEST(LegacyStepover, PlanarItemReadsTheOperation)
{
    Fixture f;
    PMOP* p = f.make_operation<PMOP>("P", f.group("G"));
    // Type, scallop and percent are plain numbers, while the distance in 272 is stored as a
    // length. The values differ from the base defaults 1, 0.001, 50 and 0.1, so each one must have
    // been read.
    p->set_int(270, 2);
    p->set_real(271, 0.02);
    p->set_real(273, 40);
    p->set_length(272, 1.25);
    CB::PmopAmStepoverCiBuilder* b = CB::PmopAmStepoverCiBuilderFactory::Create(p);
    EXPECT_EQ(mtest::JournalName(b), "CAM.AmStepoverCiBuilder");
    EXPECT_EQ(b->GetStepoverType(), 2);
    EXPECT_DOUBLE_EQ(b->GetStepoverScallop(), 0.02);
    EXPECT_DOUBLE_EQ(b->GetStepoverPercent(), 40);
    EXPECT_DOUBLE_EQ(b->GetStepoverDist(), 1.25);
    // The planar operation supplies no angle here, so the 5 of the base remains.
    EXPECT_DOUBLE_EQ(b->GetStepoverDegree(), 5);
    EXPECT_EQ(b->GetAmStepoverOptionNum(), 4);
    EXPECT_EQ(LegacyStepoverLabels(b),
              (std::vector<std::string>{"Use Depth of Cut", "Constant", "Scallop", "Tool Diameter"}));
    // The raw index is the position in the option list and the step is the kind. "Use Depth of
    // Cut" comes first, so raw 0 is step 5, and raw 1, 2 and 3 are steps 0, 1 and 2.
    std::vector<int> rawToStep, stepToRaw;
    for (int i = 0; i < 4; ++i)
        rawToStep.push_back(b->GetRawStepToStep(i));
    // Steps 3 and 4 are not offered for planar milling and fall back to raw 0, which is also the
    // answer for step 5. Going to raw and back therefore preserves steps 0, 1, 2 and 5, while 3
    // and 4 come back as 5.
    for (int i = 0; i < 6; ++i)
        stepToRaw.push_back(b->GetStepToRawStep(i));
    EXPECT_EQ(rawToStep, (std::vector<int>{5, 0, 1, 2}));
    EXPECT_EQ(stepToRaw, (std::vector<int>{1, 2, 3, 0, 0, 0}));
    EXPECT_NE(mtest::ErrorNumber([&] { b->GetRawStepToStep(4); }), 0);

    // An item that does not apply is not read: the default stays.
    PMOP* q = f.make_operation<PMOP>("Q", f.group("G2"));
    // Item 273 holds 40 but is made not applicable, whereas 270 stays applicable. The expected
    // pair, percent 50 and type 4, shows that applicability is tested for each item separately.
    q->set_real(273, 40);
    q->set_int(270, 4);
    Fixture::not_applicable(q, {273});
    CB::PmopAmStepoverCiBuilder* c = CB::PmopAmStepoverCiBuilderFactory::Create(q);
    EXPECT_DOUBLE_EQ(c->GetStepoverPercent(), 50);
    EXPECT_EQ(c->GetStepoverType(), 4);

    // A PARAM that is no planar operation reads nothing: the base defaults stay.
    OPR* o = f.operation("O", f.group("G3"));
    // The operation does hold 270 and 272 with values other than the defaults. The 1 and 0.1
    // expected below show that the kind of operation decides, not the presence of the items.
    o->set_int(270, 2);
    o->set_length(272, 3);
    CB::PmopAmStepoverCiBuilder* d = CB::PmopAmStepoverCiBuilderFactory::Create(o);
    EXPECT_EQ(d->GetStepoverType(), 1);
    EXPECT_DOUBLE_EQ(d->GetStepoverDist(), 0.1);
    EXPECT_EQ(d->validate_nothrow(), 0);

    // The text begins with MopAm, not PmopAm as the class name does, and it is compared letter by
    // letter.
    LegacyStepoverNoParam(3775002, "MopAmStepoverCiBuilder class received no PARAM object.",
                       [] { CB::PmopAmStepoverCiBuilderFactory::Create(nullptr); });
}

// The check looks at the number that belongs to the type and compares it with the negative length
// tolerance, so tiny negative values pass.
TEST(LegacyStepover, PlanarItemValidation)
{
    Fixture f;
    PMOP* p = f.make_operation<PMOP>("P", f.group("G"));
    CB::PmopAmStepoverCiBuilder* b = CB::PmopAmStepoverCiBuilderFactory::Create(p);
    // The tolerance is fixed here because the limits in the table depend on it: with 0.001, a
    // distance of -0.001 passes and -0.0011 fails.
    HOST_set_length_tolerance(0.001);
    // The rows vary the type together with the number it uses. Type 5 has no kind of its own but
    // is checked by its distance, as type 1 is. The last row must stay an invalid one, since the
    // commit after the loop works on what it leaves behind.
    const struct {
        int type;
        double dist, scallop, percent;
        int code;
    } cases[] = {
        {1, 0.1, 0.001, 50, 0},
        {1, -0.001, -0.001, -0.001, 0},  // at the tolerance: still valid
        {1, -0.0011, 0.001, 50, 3775244},
        {2, 0.1, -0.01, 50, 3775244},
        {4, 0.1, 0.001, -0.5, 3775244},
        {7, -5, -5, -5, 0},              // the depth of cut takes no value
        {5, -5, 0.001, 50, 3775244},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.dist << " " << c.scallop << " " << c.percent);
        b->SetStepoverType(c.type);
        b->SetStepoverDist(c.dist);
        b->SetStepoverScallop(c.scallop);
        b->SetStepoverPercent(c.percent);
        EXPECT_EQ(b->validate_nothrow(), c.code);
    }
    // Commit raises it unless told to skip validation.
    EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), 3775244);
    // The failed commit has left 270 at 0, although the builder holds type 5. Validation thus
    // comes before the first write.
    EXPECT_EQ(p->ask_int(270), 0);
    b->SetSkipValidationOnCommit(true);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), 0);
    // With validation skipped, the same invalid state is written as it stands.
    EXPECT_EQ(p->ask_int(270), 5);
}

// Commit writes the type first and then distance, scallop and percent. It does not pick the one
// number that the type uses.
TEST(LegacyStepover, PlanarItemCommitsWhatApplies)
{
    Fixture f;
    PMOP* p = f.make_operation<PMOP>("P", f.group("G"));
    CB::PmopAmStepoverCiBuilder* b = CB::PmopAmStepoverCiBuilderFactory::Create(p);
    b->SetStepoverType(2);
    b->SetStepoverDist(1.5);
    b->SetStepoverScallop(0.01);
    b->SetStepoverPercent(30);
    // With type 2 the scallop alone would be in use, yet 272 and 273 are written as well. A later
    // change of type on the operation thus finds the numbers that were set.
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }, Fixture::ShowAccessors{}),
              (std::vector<std::string>{"set_int(P, 270, 2)", "set_length(P, 272, 1.5)", "set_real(P, 271, 0.01)",
                                        "set_real(P, 273, 30)"}));

    PMOP* q = f.make_operation<PMOP>("Q", f.group("G2"));
    q->set_int(270, 2);
    q->set_real(271, 0.05);
    Fixture::not_applicable(q, {272, 273});
    CB::PmopAmStepoverCiBuilder* c = CB::PmopAmStepoverCiBuilderFactory::Create(q);
    // Nothing was edited on this builder, and the two applicable items are still written back with
    // the values read. Commit does not compare with what the operation already holds.
    EXPECT_EQ(Fixture::journal_of([&] { c->CommitTo(); }, Fixture::ShowAccessors{}),
              (std::vector<std::string>{"set_int(Q, 270, 2)", "set_real(Q, 271, 0.05)"}));

    // Over a PARAM that is no planar operation, commit writes nothing.
    OPR* o = f.operation("O", f.group("G3"));
    CB::PmopAmStepoverCiBuilder* d = CB::PmopAmStepoverCiBuilderFactory::Create(o);
    EXPECT_TRUE(Fixture::journal_of([&] { d->CommitTo(); }).empty());
}

// The base keeps its values in itself alone. Reading from and writing to the drive data is added
// by the derived boundary item.
TEST(LegacyStepover, BoundaryBaseArraysAndCommit)
{
    Fixture f;
    SCOPR* s = f.make_operation<SCOPR>("S", f.group("G"));
    SCOPR_change_dpm(s, 40);
    // The drive data gets type 4 so that the 0 expected from the base proves it was not consulted.
    SCOPR_ask_dpm(s)->set_int(270, 4);
    CB::BndStepoverCiBuilder* b = CB::BndStepoverCiBuilderFactory::Create(s);
    EXPECT_EQ(mtest::JournalName(b), "CAM.BndStepoverCiBuilder");
    // The base reads no item.
    EXPECT_EQ(b->GetStepoverType(), 0);
    // The setter does no range check, so 42 is kept. The derived item brings the type into range
    // when it commits.
    b->SetStepoverType(42);
    EXPECT_EQ(b->GetStepoverType(), 42);

    int count = -1;
    // A null array is accepted when the caller wants the count alone. The count starts at -1 so
    // that the 0 is seen to have been written.
    b->GetStepoverVarDists(nullptr, &count);
    EXPECT_EQ(count, 0);
    const double dists[] = {1, 2, 3};
    b->SetStepoverVarDists(dists, 3);
    double read[8] = {};
    b->GetStepoverVarDists(read, &count);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(std::vector<double>(read, read + 3), (std::vector<double>{1, 2, 3}));
    // A shorter array replaces the longer one as a whole: the count falls from 3 to 1, and no old
    // entries remain behind it.
    b->SetStepoverVarDists(dists, 1);
    b->GetStepoverVarDists(read, &count);
    EXPECT_EQ(count, 1);

    const int passes[] = {4, 5, 6, 7, 8, 9, 10};
    // Seven entries are kept in the base, so no limit applies here. The limit of six belongs to
    // the reading and writing of the derived item.
    b->SetStepoverVarPasses(passes, 7);
    int passesRead[8] = {};
    b->GetStepoverVarPasses(passesRead, &count);
    EXPECT_EQ(count, 7);
    EXPECT_EQ(std::vector<int>(passesRead, passesRead + 7), std::vector<int>(passes, passes + 7));
    // A count of 0 empties the list even though the pointer is valid.
    b->SetStepoverVarPasses(passes, 0);
    b->GetStepoverVarPasses(nullptr, &count);
    EXPECT_EQ(count, 0);

    double minimum = -1, maximum = -1;
    b->SetStepoverMinMax(0.5, 2);
    b->GetStepoverMinMax(&minimum, &maximum);
    EXPECT_EQ(minimum, 0.5);
    EXPECT_EQ(maximum, 2);

    // Nothing of the base goes to the operation.
    EXPECT_TRUE(Fixture::journal_of([&] { b->CommitTo(); }).empty());

    LegacyStepoverNoParam(3775002, "BndStepoverCiBuilder class received no PARAM object.",
                       [] { CB::BndStepoverCiBuilderFactory::Create(nullptr); });
}

// The values come from the drive data, but whether an item applies is asked of the operation. Both
// have to be set up for a value to be read.
TEST(LegacyStepover, BoundaryItemReadsTheDriveData)
{
    Fixture f;
    LegacyBoundaryOperation op = LegacyBoundaryWithData(f);
    DPM* data = op.data;
    data->set_int(270, 3);
    data->set_real(272, 0.4);
    data->set_real(271, 0.02);
    data->set_real(273, 35);
    data->set_real(276, 8);
    data->set_real(1707, 0.1);
    data->set_real(1706, 0.9);
    // One array is shorter than six and the other longer, to show both ways in which the item
    // brings them to that length.
    const double sizes[] = {1, 2, 3};
    const int passes[] = {1, 1, 2, 3, 5, 8, 13};
    data->set_real_array(274, 3, sizes);
    data->set_int_array(275, 7, passes);

    CB::ScopBndStepoverCiBuilder* b = CB::ScopBndStepoverCiBuilderFactory::Create(op.operation);
    EXPECT_EQ(mtest::JournalName(b), "CAM.BndStepoverCiBuilder");
    EXPECT_EQ(b->GetStepoverType(), 3);
    EXPECT_DOUBLE_EQ(b->GetStepoverDist(), 0.4);
    EXPECT_DOUBLE_EQ(b->GetStepoverScallop(), 0.02);
    EXPECT_DOUBLE_EQ(b->GetStepoverPercent(), 35);
    EXPECT_DOUBLE_EQ(b->GetStepoverDegree(), 8);
    EXPECT_DOUBLE_EQ(b->GetDpmStepoverMin(), 0.1);
    EXPECT_DOUBLE_EQ(b->GetDpmStepoverMax(), 0.9);
    double readSizes[8] = {};
    int readPasses[8] = {};
    int count = 0;
    b->GetStepoverVarDists(readSizes, &count);
    // The three sizes are filled up with zeros to six entries, and of the seven passes the last
    // one, 13, is dropped.
    EXPECT_EQ(count, 6);
    EXPECT_EQ(std::vector<double>(readSizes, readSizes + 6), (std::vector<double>{1, 2, 3, 0, 0, 0}));
    b->GetStepoverVarPasses(readPasses, &count);
    EXPECT_EQ(count, 6);
    EXPECT_EQ(std::vector<int>(readPasses, readPasses + 6), (std::vector<int>{1, 1, 2, 3, 5, 8}));

    // The minimum and maximum are read while either item applies; not when neither does.
    const struct {
        std::vector<int> notApplicable;
        double minimum;
    } minMaxCases[] = {{{1707}, 0.1}, {{1706}, 0.1}, {{1706, 1707}, 0}};
    for (const auto& c : minMaxCases) {
        LegacyBoundaryOperation other = LegacyBoundaryWithData(f);
        other.data->set_real(1707, 0.1);
        // The status is set on the operation although the value 0.1 lies in its drive data.
        // Blocking 1707 alone still gives 0.1, because 1706 applies and the two are read together.
        for (int item : c.notApplicable)
            HOST_set_item_status(other.operation, item, 2);
        CB::ScopBndStepoverCiBuilder* d = CB::ScopBndStepoverCiBuilderFactory::Create(other.operation);
        EXPECT_DOUBLE_EQ(d->GetDpmStepoverMin(), c.minimum);
    }

    // Without drive data the type becomes 1, where the type applies.
    SCOPR* bare = f.make_operation<SCOPR>("B", f.group("G3"));
    EXPECT_EQ(CB::ScopBndStepoverCiBuilderFactory::Create(bare)->GetStepoverType(), 1);
    SCOPR* bareNa = f.make_operation<SCOPR>("C", f.group("G4"));
    // With 270 not applicable, the fallback to type 1 is skipped too and the 0 of the base stays.
    Fixture::not_applicable(bareNa, {270});
    EXPECT_EQ(CB::ScopBndStepoverCiBuilderFactory::Create(bareNa)->GetStepoverType(), 0);
    // A PARAM that is no surface-contouring operation has no drive data.
    OPR* o = f.operation("O", f.group("G5"));
    EXPECT_EQ(CB::ScopBndStepoverCiBuilderFactory::Create(o)->GetStepoverType(), 1);

    LegacyStepoverNoParam(3775002, "ScopBndStepoverCiBuilder class received no PARAM object.",
                       [] { CB::ScopBndStepoverCiBuilderFactory::Create(nullptr); });
}

// The number used by the type must be above a very small limit, unless item 1713 of the drive data
// holds 5. This is stricter than the planar check, which allows zero and slightly negative values.
TEST(LegacyStepover, BoundaryItemValidation)
{
    Fixture f;
    LegacyBoundaryOperation op = LegacyBoundaryWithData(f);
    CB::ScopBndStepoverCiBuilder* b = CB::ScopBndStepoverCiBuilderFactory::Create(op.operation);
    b->SetStepoverDist(0.5);
    b->SetStepoverScallop(0.5);
    b->SetStepoverPercent(0.5);
    b->SetStepoverDegree(0.5);
    // Each row pairs a type with the setter of the number that type uses, so one loop covers all
    // four. The remaining three numbers stay at 0.5.
    const struct {
        int type;
        void (CB::BndStepoverCiBuilder::*zero)(double);
    } cases[] = {{1, &CB::BndStepoverCiBuilder::SetStepoverDist},
                 {2, &CB::BndStepoverCiBuilder::SetStepoverScallop},
                 {4, &CB::BndStepoverCiBuilder::SetStepoverPercent},
                 {6, &CB::BndStepoverCiBuilder::SetStepoverDegree}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The mark is taken before the edits and undone at the end of the round. It brings back
        // both the builder's number and 1713, which would otherwise let the next type pass without
        // a check.
        UNDO_PYX_mark_t mark = f.mark();
        b->SetStepoverType(c.type);
        EXPECT_EQ(b->validate_nothrow(), 0);
        (b->*c.zero)(0.5e-10);
        // The number set just before is 0.5e-10, greater than zero, and still counts as zero.
        EXPECT_EQ(b->validate_nothrow(), 3775738);
        op.data->set_int(1713, 5);
        EXPECT_EQ(b->validate_nothrow(), 0);
        f.undo_to(mark);
    }
    // The variable type and the rest check nothing.
    b->SetStepoverDist(-1);
    for (int type : {0, 3, 5, 7}) {
        b->SetStepoverType(type);
        EXPECT_EQ(b->validate_nothrow(), 0);
    }
    b->SetStepoverType(1);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), 3775738);
}

// Commit goes through the SCOPR functions, which pass the values on to the drive data. Minimum and
// maximum come before the type, then the two arrays, then the four numbers.
TEST(LegacyStepover, BoundaryItemCommitsThroughTheOperation)
{
    Fixture f;
    LegacyBoundaryOperation op = LegacyBoundaryWithData(f);
    CB::ScopBndStepoverCiBuilder* b = CB::ScopBndStepoverCiBuilderFactory::Create(op.operation);
    b->SetStepoverType(3);
    b->SetDpmStepoverMin(0.2);
    b->SetDpmStepoverMax(1.5);
    const double sizes[] = {1, 2, 3, 4, 5, 6, 7};
    const int passes[] = {2, 3};
    // Seven sizes and two passes are given. Commit writes six of each: size 7 is cut off and the
    // passes are filled up with zeros.
    b->SetStepoverVarDists(sizes, 7);
    b->SetStepoverVarPasses(passes, 2);
    b->SetStepoverDist(0.5);
    b->SetStepoverScallop(0.01);
    b->SetStepoverPercent(30);
    b->SetStepoverDegree(7.5);
    std::vector<std::string> lines = mtest::Only(Fixture::journal_of([&] { b->CommitTo(); }),
                                                 {"SCOPR_", "set_real_array", "set_int_array"});
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "SCOPR_set_stepover_min(S, 0.2)", "SCOPR_set_stepover_max(S, 1.5)",
                         "SCOPR_set_stepover_type(S, 3)", "set_real_array(S, 274, [1, 2, 3, 4, 5, 6])",
                         "set_int_array(S, 275, [2, 3, 0, 0, 0, 0])", "SCOPR_set_stepover_size(S, 0.5)",
                         "SCOPR_set_stepover_scallop(S, 0.01)", "SCOPR_set_stepover_percent(S, 30)",
                         "SCOPR_set_stepover_degree(S, 7.5)"}));
    EXPECT_EQ(DPM_ask_stepover_type(op.data), 3);
    EXPECT_DOUBLE_EQ(DPM_ask_stepover_max(op.data), 1.5);

    // The type the drive keeps: 5 as 5, 7 and anything else outside 0 to 6 as 1.
    b->SetSkipValidationOnCommit(true);
    // The builder itself keeps the type as set, and the conversion takes place in the write. The
    // result is therefore read from the drive data.
    for (auto [type, written] : {std::pair{5, 5}, {7, 1}, {0, 0}, {6, 6}, {-2, 1}}) {
        b->SetStepoverType(type);
        b->CommitTo();
        EXPECT_EQ(DPM_ask_stepover_type(op.data), written) << type;
    }

    // Items that do not apply are not written; the arrays only go with type 3.
    Fixture::not_applicable(op.operation, {1707, 272, 276});
    // Minimum, distance and degree are missing from the lines because of their items, and the
    // arrays because the type is 2. Unlike on reading, minimum and maximum are written separately:
    // 1706 applies, so the maximum goes out alone.
    b->SetStepoverType(2);
    lines = mtest::Only(Fixture::journal_of([&] { b->CommitTo(); }), {"SCOPR_", "set_real_array", "set_int_array"});
    EXPECT_EQ(lines, (std::vector<std::string>{"SCOPR_set_stepover_max(S, 1.5)", "SCOPR_set_stepover_type(S, 2)",
                                               "SCOPR_set_stepover_scallop(S, 0.01)",
                                               "SCOPR_set_stepover_percent(S, 30)"}));
}

// Every edit has to be recorded for undo, including the arrays, whose length changes as well as
// their content.
TEST(LegacyStepover, EditsUndoneToAMark)
{
    Fixture f;
    PMOP* p = f.make_operation<PMOP>("P", f.group("G"));
    LegacyBoundaryOperation op = LegacyBoundaryWithData(f);
    CB::PmopAmStepoverCiBuilder* am = CB::PmopAmStepoverCiBuilderFactory::Create(p);
    CB::ScopBndStepoverCiBuilder* bnd = CB::ScopBndStepoverCiBuilderFactory::Create(op.operation);
    // The snapshots are taken before the mark and after the builders have read their operations,
    // so undo must lead back to the values read, not to empty ones.
    const std::string amBefore = LegacyStepoverAttributes(am);
    const std::string bndBefore = LegacyStepoverAttributes(bnd);

    UNDO_PYX_mark_t mark = f.mark();
    am->SetAmStepoverType(4);
    am->SetStepoverApplyMethod(1);
    am->SetStepoverDist(2);
    am->SetStepoverScallop(3);
    am->SetStepoverPercent(4);
    am->SetStepoverDegree(5.5);
    // UpdateData lies between the mark and the undo, so whatever it changes has to be taken back
    // too.
    am->UpdateData();
    bnd->SetStepoverType(3);
    bnd->SetStepoverDist(2);
    bnd->SetStepoverScallop(3);
    bnd->SetStepoverPercent(4);
    bnd->SetStepoverDegree(5);
    bnd->SetStepoverMinMax(1, 9);
    const double sizes[] = {9, 8};
    const int passes[] = {7, 6, 5, 4, 3, 2, 1, 0};
    bnd->SetStepoverVarDists(sizes, 2);
    bnd->SetStepoverVarPasses(passes, 8);
    f.undo_to(mark);
    EXPECT_EQ(LegacyStepoverAttributes(am), amBefore);
    EXPECT_EQ(LegacyStepoverAttributes(bnd), bndBefore);
}
