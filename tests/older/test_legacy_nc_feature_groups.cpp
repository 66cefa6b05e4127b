// The NC-feature geometry groups: the older geometry-group base with a required PARAM and a commit that
// validates whatever the skip flag says (the variants twice).
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"
#include "framework/CamBuilder_ParamBuilder.hpp"
#include "framework/CamBuilder_UdeSet.hpp"
#include "geometry/CamBuilder_GeometryCiBuilder.hpp"
#include "legacy/NCFeatureGeomBuilder.hpp"
#include "legacy/NCFeatureUdaGeomBuilder.hpp"
#include "legacy/NCFeatureUdfGeomBuilder.hpp"
#include "older/support.hpp"
#include "support/events.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace VORN::CamBuilder {

extern int CountingNCFeatureGeomBuilderClassId;
extern int CountingNCFeatureUdaGeomBuilderClassId;

// Groups that count the validations their commit runs.
class CountingNCFeatureGeomBuilder : public NCFeatureGeomBuilder {
    MERROW_OM_CLASS(CountingNCFeatureGeomBuilder);

public:
    // Counts the call and then runs the real check through a qualified, non-virtual call. Only
    // calls made through the virtual function are counted, so a base check reached by its
    // qualified name adds nothing.
    int validate_nothrow() override
    {
        ++validations;
        return NCFeatureGeomBuilder::validate_nothrow();
    }
    // An ordinary member outside the class's registered attributes. The test reads it through a
    // pointer and resets it itself.
    int validations = 0;

protected:
    CountingNCFeatureGeomBuilder(int a, void* b) : NCFeatureGeomBuilder(a, b) {}
    void InitCreate(PARAM* param) { NCFeatureGeomBuilder::InitCreate(param); }
};

class CountingNCFeatureUdaGeomBuilder : public NCFeatureUdaGeomBuilder {
    MERROW_OM_CLASS(CountingNCFeatureUdaGeomBuilder);

public:
    // Counts as the other probe does. If the variant's check calls its base's version by qualified
    // name, that inner call doesn't come back here, so one validation of the group counts as one.
    int validate_nothrow() override
    {
        ++validations;
        return NCFeatureUdaGeomBuilder::validate_nothrow();
    }
    int validations = 0;

protected:
    CountingNCFeatureUdaGeomBuilder(int a, void* b) : NCFeatureUdaGeomBuilder(a, b) {}
    void InitCreate(PARAM* param) { NCFeatureUdaGeomBuilder::InitCreate(param); }
};

class CountingNCFeatureGeomBuilderFactory {
public:
    // Declared only; the body comes from the factory macro below, whose parameter list must match
    // this one.
    static CountingNCFeatureGeomBuilder* Create(PARAM* param);
};

class CountingNCFeatureUdaGeomBuilderFactory {
public:
    static CountingNCFeatureUdaGeomBuilder* Create(PARAM* param);
};

MERROW_CLASS_RECORD(CountingNCFeatureGeomBuilder);
MERROW_FACTORY(CountingNCFeatureGeomBuilder, (PARAM * param), (param));
// The string names the probe's C++ base class. The compiler doesn't compare the two, so a change
// of base has to be made in both places.
MERROW_CLASS_SCHEMA(CountingNCFeatureGeomBuilder, "VORN::CamBuilder::NCFeatureGeomBuilder");
MERROW_CLASS_RECORD(CountingNCFeatureUdaGeomBuilder);
MERROW_FACTORY(CountingNCFeatureUdaGeomBuilder, (PARAM * param), (param));
// This probe derives from the Uda variant, so its string names that class and not the common
// NC-feature base.
MERROW_CLASS_SCHEMA(CountingNCFeatureUdaGeomBuilder, "VORN::CamBuilder::NCFeatureUdaGeomBuilder");

} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;

struct NCFeatureCase {
    const char* name;
    // A pointer, so the id is read when a test uses it and not when the table is built. This
    // matters because class ids are variables that may be filled in at registration.
    const int* classId;
    const char* parent;
    // Returns the common base type, so one loop can drive all three classes. The variants'
    // pointers convert to it inside the lambdas.
    std::function<CB::NCFeatureGeomBuilder*(PARAM*)> create;
};

// The table is built on the first call and then shared by the tests, which get it as const and
// can't alter it for one another.
const std::vector<NCFeatureCase>& NCFeatureCases()
{
    static const std::vector<NCFeatureCase> cases = {
        {"NCFeatureGeomBuilder", &CB::NCFeatureGeomBuilderClassId, "VORN::CamBuilder::FeatureGeomBuilder",
         [](PARAM* p) { return CB::NCFeatureGeomBuilderFactory::Create(p); }},
        {"NCFeatureUdaGeomBuilder", &CB::NCFeatureUdaGeomBuilderClassId, "VORN::CamBuilder::NCFeatureGeomBuilder",
         [](PARAM* p) { return CB::NCFeatureUdaGeomBuilderFactory::Create(p); }},
        {"NCFeatureUdfGeomBuilder", &CB::NCFeatureUdfGeomBuilderClassId, "VORN::CamBuilder::NCFeatureGeomBuilder",
         [](PARAM* p) { return CB::NCFeatureUdfGeomBuilderFactory::Create(p); }},
    };
    return cases;
}

class NCFeatureGroupTest : public ::testing::Test {
protected:
    // Declared before the group, whose initialiser uses it.
    mtest::Fixture f;
    NCGRP* g = f.geometry("G");
};

TEST_F(NCFeatureGroupTest, EachClassRegistersOnItsBaseWithNoAttributesOfItsOwn)
{
    for (const NCFeatureCase& c : NCFeatureCases()) {
        SCOPED_TRACE(c.name);
        HOST_ClassInfo info;
        ASSERT_TRUE(HOST_class_info(*c.classId, &info));
        EXPECT_EQ(info.parent, c.parent);
        // Parent and schema differ on purpose: the parent is the base's name, while the schema is
        // the class's own name even though it adds no attributes.
        EXPECT_EQ(info.schema, std::string("VORN::CamBuilder::") + c.name);
        EXPECT_EQ(info.attributeCount, 0);
        CB::NCFeatureGeomBuilder* b = c.create(g);
        EXPECT_EQ(mtest::JournalName(b), std::string("CAM.") + c.name);
        EXPECT_EQ(b->validate_nothrow(), 0);
        b->destroy();
    }
}

// Each class names itself, not its base, though the variants run the base's check after their own.
TEST_F(NCFeatureGroupTest, WithoutAParamEachFactoryRaisesItsOwnText)
{
    for (const NCFeatureCase& c : NCFeatureCases()) {
        SCOPED_TRACE(c.name);
        const int live = HOST_live_object_count();
        const VORN::ERROR::Exception e = mtest::Raised([&] { c.create(nullptr); });
        EXPECT_EQ(e.Number(), 3775002);
        // For the Uda variant the text must start with "NCFeatureUdaGeomBuilder". If the base's
        // check ran first, its name would appear here instead.
        EXPECT_EQ(e.Message(), std::string(c.name) + " class received no PARAM object.");
        EXPECT_EQ(HOST_live_object_count(), live);
    }
}

// The commit goes through the parameter set's commit: the optimisation method and the group's items are
// written, the event slots are left alone.
TEST_F(NCFeatureGroupTest, AValidGroupCommitsThroughTheParameterSetAndReturnsItsTag)
{
    // Both slots are given real events, so a commit that handled them would have something to
    // write. With empty slots, the missing lines checked below would prove little.
    for (int slot : {121, 122}) {
        PATH_ud_entity* e = PATH_ud_entityFactory::object(f.part(), 3, false);
        HOST_create_event(e, mtest::EventDef("A", {}));
        g->set_tag_value(slot, e->GetObjectTag());
    }
    for (const NCFeatureCase& c : NCFeatureCases()) {
        SCOPED_TRACE(c.name);
        // Counted for each class in turn, to show that making the group creates no event set even
        // though both slots are filled.
        const std::size_t sets = HOST_live_objects(CB::UdeSetClassId).size();
        CB::NCFeatureGeomBuilder* b = c.create(g);
        EXPECT_EQ(HOST_live_objects(CB::UdeSetClassId).size(), sets);
        // The group holds 0 for this parameter at the start of each round, so 2 is a change that
        // the commit has to write.
        b->SetOptimMethod(static_cast<JA_PARAM_BUILDER_optimization_types>(2));
        tag_t tag = NULL_TAG;
        const Lines lines = mtest::Fixture::journal_of([&] { tag = b->commit(); });
        EXPECT_EQ(tag, g->ask_object_tag());
        EXPECT_EQ(g->ask_int(5500), 2);
        // LineOfItem is used here with lines.size() standing for "no such line". This check puts
        // 5500 before 3009, and the next one rules out that 3009 is missing, so together they
        // prove that both were written.
        EXPECT_LT(oldertest::LineOfItem(lines, 5500), oldertest::LineOfItem(lines, 3009)) << ::testing::PrintToString(lines);
        EXPECT_LT(oldertest::LineOfItem(lines, 3009), lines.size());
        for (int item : {121, 122})
            EXPECT_EQ(oldertest::LineOfItem(lines, item), lines.size()) << item;
        // Reset so that the next class starts from 0 again. Otherwise its 2 would equal the stored
        // value and there might be no write to find.
        g->set_int(5500, 0);
        b->destroy();
    }
}

TEST_F(NCFeatureGroupTest, TheBasesFailureRaisesOnCommitWhateverTheSkipFlagSays)
{
    for (const NCFeatureCase& c : NCFeatureCases()) {
        SCOPED_TRACE(c.name);
        CB::NCFeatureGeomBuilder* b = c.create(g);
        // Taken away after creation, since the factories refuse a null PARAM.
        oldertest::DropParamObject(b, CB::ParamBuilderClassId);
        EXPECT_EQ(b->validate_nothrow(), 3775002);
        b->SetSkipValidationOnCommit(true);
        // The exception is caught inside the recorded function, so journal_of returns normally and
        // the empty journal can be checked.
        const Lines lines = mtest::Fixture::journal_of([&] { EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 3775002); });
        EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);
        b->destroy();
    }
}

// The geometry page the commit validates after writing the parameter set's items is checked by the group's
// validation: the commit raises before its first write, whatever the skip flag says.
TEST_F(NCFeatureGroupTest, APageThatWouldFailTheCommitFailsValidationFirst)
{
    for (const NCFeatureCase& c : NCFeatureCases())
        for (bool skip : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (skip ? " skipping" : ""));
            CB::NCFeatureGeomBuilder* b = c.create(g);
            // This pending change is the witness: if the commit got past validation, 5500 would
            // appear in the journal and the group would hold 2.
            b->SetOptimMethod(static_cast<JA_PARAM_BUILDER_optimization_types>(2));
            // Only the geometry page loses its PARAM. The group keeps its own, so the 3775002 that
            // its validation returns has to come from the page.
            oldertest::DropParamObject(b->GetGeometryCiBuilder(), CB::CamCiBaseBuilderClassId);
            EXPECT_EQ(b->validate_nothrow(), 3775002);
            b->SetSkipValidationOnCommit(skip);
            const Lines lines =
                mtest::Fixture::journal_of([&] { EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 3775002); });
            EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);
            // Holds in all six rounds, three classes with and without the flag, because no commit
            // gets as far as writing. No reset is needed here, unlike in the test that commits
            // successfully.
            EXPECT_EQ(g->ask_int(5500), 0);
            b->destroy();
        }
}

// The NC-feature group validates once of its own; a variant once more before it. The geometry group and the
// parameter set add theirs unless the skip flag is set.
TEST_F(NCFeatureGroupTest, AVariantsCommitValidatesOnceMoreThanTheBases)
{
    // The counts add up as follows. The base with the flag set validates once; without it, the
    // geometry group and the parameter set add one each, giving 3. The variant adds its own to
    // both, so 1 becomes 2 and 3 becomes 4.
    const struct {
        const char* name;
        bool skip;
        int validations;
    } cases[] = {
        {"base", true, 1}, {"base", false, 3}, {"variant", true, 2}, {"variant", false, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.skip ? " skipping" : ""));
        // The counter is declared separately in each probe class and not in their common base, so
        // its address is taken while the concrete type is still known. It points into the object
        // and must not be read after the destroy.
        int* count = nullptr;
        CB::NCFeatureGeomBuilder* b = nullptr;
        if (std::string(c.name) == "base") {
            auto* probe = CB::CountingNCFeatureGeomBuilderFactory::Create(g);
            count = &probe->validations;
            b = probe;
        } else {
            auto* probe = CB::CountingNCFeatureUdaGeomBuilderFactory::Create(g);
            count = &probe->validations;
            b = probe;
        }
        // The flag is set and the counter cleared before the commit, so validations run while the
        // group was being made are left out of the total.
        b->SetSkipValidationOnCommit(c.skip);
        *count = 0;
        EXPECT_EQ(b->commit(), g->ask_object_tag());
        EXPECT_EQ(*count, c.validations);
        b->destroy();
    }
}

} // namespace
