// Creating machining operations for selected features: the location check, the default knowledge library,
// the knowledge-library road through the feature services' factory, and the progress lines of the listing.
#include "feature/CamBuilder_FeatureProcessBuilder.hpp"

#include "corvane/geomstore.hpp"
#include "corvane/machining_data.hpp"
#include "corvane/param.hpp"
#include "corvane/preferences.hpp"
#include "corvane/session.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "hestor/feature_process.hpp"
#include "hestor/ncfeat.hpp"
#include "kelmora/file_path.hpp"
#include "kelmora/part.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "ulmark/listing_window.hpp"
#include "yandor/brep.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CB = VORN::CamBuilder;
using VORN::UString;

namespace {

// Raised when the location check fails; the same number appears in the text of the exception.
constexpr int kNotMachinable = 1990053;

// A work part whose geometry view has a root with one group below it, and a builder over the part.
struct Work {
    mtest::Fixture f;
    NCGRP* root = f.geometry("GEOMETRY");
    NCGRP* workpiece = f.geometry("WORKPIECE", root);
    CB::FeatureProcessBuilder* b = nullptr;

    Work()
    {
        // Location names are looked up among the groups below this root, so WORKPIECE can be found
        // while GEOMETRY, the root itself, cannot.
        HOST_set_geometry_view_root(f.part(), root);
        b = CB::FeatureProcessBuilderFactory::Create(static_cast<PART_part*>(TAG_ask_pointer_of_tag(f.part())));
    }
    // A body stored as the group's part geometry.
    tag_t body()
    {
        const tag_t body = HOST_create_body();
        // The stored items are read first and written back with the new one added, so a second
        // call leaves the group with two bodies.
        std::vector<HOST_GeomItem> items = HOST_stored_geometry(workpiece, 3000);
        items.push_back({.entity = body});
        HOST_store_geometry(workpiece, 3000, items);
        return body;
    }
    // Without entities the feature lies on nothing, which fails the location check of a group that
    // has bodies.
    static tag_t feature(std::vector<tag_t> on = {})
    {
        NCFEAT* f = HOST_create_feature();
        HOST_set_feature_entities(f, on);
        return f->GetObjectTag();
    }
    // Runs creation; the number the host's validation raises, or 0.
    int create(const std::vector<tag_t>& features, std::vector<tag_t>* out = nullptr)
    {
        std::vector<tag_t> operations;
        // The status CreateFeatureProcesses returns is dropped here, and 0 only means that nothing
        // was raised. A test that needs the status calls the builder directly.
        const int raised = mtest::ErrorNumber([&] { b->CreateFeatureProcesses(features, operations); });
        if (out)
            *out = operations;
        return raised;
    }
    // Gives the builder's attributes as name=value lines, so one comparison of two snapshots
    // covers them all.
    std::vector<std::string> attributes() const
    {
        std::vector<std::string> out;
        for (const HOST_Attribute& a : HOST_attributes(b))
            out.push_back(a.name + "=" + a.value);
        return out;
    }
};

std::string Dashes(int n) { return std::string(static_cast<std::size_t>(n), '-'); }

TEST(FeatureProcess, NewBuilderHoldsNothingAndCommitChangesNothing)
{
    Work s;
    EXPECT_EQ(mtest::JournalName(s.b), "CAM.FeatureProcessBuilder");
    EXPECT_EQ(s.b->ask_owning_part(), static_cast<PART_part*>(TAG_ask_pointer_of_tag(s.f.part())));
    EXPECT_EQ(s.b->GetType(), 0);
    EXPECT_EQ(s.b->GetFeatureGrouping(), 0);
    EXPECT_FALSE(s.b->GetDataReload());
    for (const UString& text : {s.b->GetTemplate(), s.b->GetTemplateName(), s.b->GetFeatureProcessType(),
                                s.b->GetGeometryLocation(), s.b->GetFeatureProcessName()})
        EXPECT_STREQ(text.c_str(), "");
    EXPECT_EQ(s.b->GetNumberOfActiveKnowledgeLibraries(), 0);
    EXPECT_TRUE(s.b->GetOperations().empty());

    // Type 0, the initial one, creates through the factory. Any other number, such as 5, names
    // another creation type.
    s.b->SetType(static_cast<JA_FEATURE_PROCESS_BUILDER_FeatureProcessType>(5));
    s.b->SetTemplate("dir/tpl.prt");
    s.b->SetGeometryLocation("WORKPIECE");
    s.b->SetActiveKnowledgeLibraries({"a"});
    const std::vector<std::string> before = s.attributes();
    // The journal starts after the setters, so a line in it could come only from the commit.
    mtest::Fixture::start_journal();
    EXPECT_EQ(s.b->commit(), NULL_TAG);
    EXPECT_EQ(s.attributes(), before);
    EXPECT_TRUE(mtest::Fixture::journal_lines().empty());
}

TEST(FeatureProcess, AnotherCreationTypeValidatesAndCreatesNothing)
{
    Work s;
    OPR* o = s.f.operation("O", s.workpiece);
    // The script has an operation ready, so an empty result together with an empty call log shows
    // that the factory was not reached.
    HOST_script_feature_process_factory({.operations = {{o, 0}}});
    s.b->SetType(static_cast<JA_FEATURE_PROCESS_BUILDER_FeatureProcessType>(5));
    s.b->SetGeometryLocation("WORKPIECE");
    s.body(); // no feature lies on it: validation runs and fails
    EXPECT_EQ(s.create({Work::feature()}), kNotMachinable);

    // An empty location skips the check, so the same kind of feature now passes. The 99 put into
    // the vector must be gone afterwards: the call clears its output even when it creates nothing.
    s.b->SetGeometryLocation("");
    std::vector<tag_t> operations = {99};
    EXPECT_EQ(s.b->CreateFeatureProcesses({Work::feature()}, operations), 0);
    EXPECT_TRUE(operations.empty());
    EXPECT_TRUE(HOST_feature_process_calls().empty());
}

TEST(FeatureProcess, ListingBannersAndDashLines)
{
    struct Case {
        const char* title;
        std::string line;
    };
    const std::string title80(80, 'T');
    const std::string title77(77, 'T');
    // Two blanks around the title leave 78 of 80 columns. A title of 25 characters gets (78 - 25)
    // / 2 = 26 dashes on each side, the odd one being dropped, so that line is 79 wide. An empty
    // title gets 39 on each side and fills all 80.
    for (const Case& c : {
             Case{"Starting Process Creation", "\n" + Dashes(26) + " Starting Process Creation " + Dashes(26)},
             Case{"Process Creation Finished", "\n" + Dashes(26) + " Process Creation Finished " + Dashes(26)},
             Case{"", "\n" + Dashes(39) + "  " + Dashes(39)},
             Case{title77.c_str(), "\n " + title77 + " "}, // (78 - 77) / 2 dashes: none
             Case{title80.c_str(), "\n " + title80 + " "},  // too wide for dashes
         }) {
        SCOPED_TRACE(c.title);
        CB::FeatureProcessBuilder::ListingBanner(c.title);
        ASSERT_EQ(HOST_listing_lines().size(), 1u);
        EXPECT_EQ(HOST_listing_lines()[0], c.line);
        // The reset empties the listing, so each title is checked as the single line there is.
        HOST_reset();
    }
    CB::FeatureProcessBuilder::ListingDashLine();
    EXPECT_EQ(HOST_listing_lines(), std::vector<std::string>{Dashes(80)});
}

TEST(FeatureProcess, ListingLinesAreCutAndFailuresOnlyNoted)
{
    const std::string longLine(5000, 'x');
    // A line holds at most 4095 characters of formatted text; the rest is dropped without an error
    // or a note.
    CB::FeatureProcessBuilder::ListingLine("%s", longLine.c_str());
    CB::FeatureProcessBuilder::ListingLine("%d of %d", 1, 2);
    // ListingAdd continues the last line, so two lines remain after three calls.
    CB::FeatureProcessBuilder::ListingAdd("%s", " more");
    ASSERT_EQ(HOST_listing_lines().size(), 2u);
    EXPECT_EQ(HOST_listing_lines()[0], longLine.substr(0, 4095));
    EXPECT_EQ(HOST_listing_lines()[1], "1 of 2 more");
    EXPECT_TRUE(HOST_notes().empty());

    // From here each write to the listing fails. The calls do not raise; each leaves one note with
    // the error number, and the two lines written before stay as they are.
    HOST_fail_listing(1234);
    CB::FeatureProcessBuilder::ListingBanner("Starting Process Creation");
    CB::FeatureProcessBuilder::ListingAdd("%s", "x");
    EXPECT_EQ(HOST_listing_lines().size(), 2u);
    ASSERT_EQ(HOST_notes().size(), 2u);
    EXPECT_EQ(HOST_notes()[0].file, "CamBuilder_FeatureProcessBuilder");
    EXPECT_NE(HOST_notes()[0].text.find("1234"), std::string::npos);
}

TEST(FeatureProcess, FactoryLinesReachTheListingAsTextAndAFailingListingStopsNothing)
{
    Work s;
    OPR* o = s.f.operation("O", s.workpiece);
    // The factory's texts are lines, never formats.
    HOST_script_feature_process_factory(
        {.operations = {{o, 0}}, .lines = {"rule %s %n applied", "second"}, .addition = " (done)"});
    std::vector<tag_t> out;
    ASSERT_EQ(s.create({}, &out), 0);
    // "%s" and "%n" come out as they went in. Used as a format they would make the listing read
    // arguments that nobody passed. The addition joins the last line.
    EXPECT_EQ(HOST_listing_lines(), (std::vector<std::string>{"rule %s %n applied", "second (done)"}));

    HOST_reset();
    Work again;
    OPR* p = again.f.operation("P", again.workpiece);
    HOST_script_feature_process_factory({.operations = {{p, 0}}, .lines = {"one", "two"}, .addition = "x"});
    HOST_fail_listing(77);
    std::vector<tag_t> operations;
    // The operations are made and handed back with status 0 although no line could be written. The
    // three notes below stand for two lines and one addition.
    EXPECT_EQ(again.b->CreateFeatureProcesses({}, operations), 0);
    EXPECT_EQ(operations, std::vector<tag_t>{p->GetObjectTag()});
    EXPECT_TRUE(HOST_listing_lines().empty());
    EXPECT_EQ(HOST_notes().size(), 3u);
}

TEST(FeatureProcess, LocationCheck)
{
    enum Bodies { None, OneBody, TwoBodies, FaceOnly };
    struct Case {
        const char* name;
        const char* location;
        Bodies bodies;
        int featureOn;  // -1: no feature selected; 0: a feature on nothing; n: a feature on body n
        int mediator;   // -1: none
        int result;
    };
    // An empty, unknown or root location passes unchecked. A group with bodies needs at least one
    // selected feature on one of them, and the mediator has no say. A group without bodies is left
    // to the mediator, where 4 accepts and 3 refuses; with no mediator it passes.
    for (const Case& c : {
             Case{"empty location", "", TwoBodies, -1, -1, 0},
             Case{"no such group", "ELSEWHERE", TwoBodies, -1, -1, 0},
             Case{"the root is not below itself", "GEOMETRY", None, -1, 3, 0},
             Case{"bodies, no feature", "WORKPIECE", OneBody, -1, 4, kNotMachinable},
             Case{"bodies, a feature on nothing", "WORKPIECE", OneBody, 0, 4, kNotMachinable},
             Case{"a feature on the second body", "WORKPIECE", TwoBodies, 2, -1, 0},
             Case{"no bodies, no mediator", "WORKPIECE", None, -1, -1, 0},
             Case{"no bodies, mediator accepts", "WORKPIECE", None, -1, 4, 0},
             Case{"no bodies, mediator refuses", "WORKPIECE", None, -1, 3, kNotMachinable},
             Case{"a face is no body", "WORKPIECE", FaceOnly, 0, 3, kNotMachinable},
         }) {
        SCOPED_TRACE(c.name);
        Work s;
        std::vector<tag_t> bodies;
        if (c.bodies == OneBody || c.bodies == TwoBodies)
            bodies.push_back(s.body());
        if (c.bodies == TwoBodies)
            bodies.push_back(s.body());
        if (c.bodies == FaceOnly) {
            // Only the face is stored in the group, not the body it belongs to, so the group
            // counts as one without bodies and the mediator decides.
            const tag_t face = HOST_add_face(HOST_create_body(), {0, 1, 0, 1});
            HOST_store_geometry(s.workpiece, 3000, {{.entity = face}});
        }
        // At -1 no mediator is installed, which differs from one that refuses.
        if (c.mediator >= 0)
            HOST_set_feature_process_mediator(true, c.mediator);
        std::vector<tag_t> features;
        if (c.featureOn == 0)
            features.push_back(Work::feature());
        // The case counts bodies from 1 and the vector from 0: 2 picks the second body.
        if (c.featureOn > 0)
            features.push_back(Work::feature({bodies[static_cast<std::size_t>(c.featureOn - 1)]}));
        s.b->SetGeometryLocation(c.location);
        // Type 5 keeps the factory out, so the validation alone decides the result.
        s.b->SetType(static_cast<JA_FEATURE_PROCESS_BUILDER_FeatureProcessType>(5));
        if (c.result == 0) {
            EXPECT_EQ(s.create(features), 0);
            // The features of the last creation are still linked to the builder, so the case with
            // a feature on the second body passes this second validation too.
            EXPECT_EQ(s.b->validate_nothrow(), 0);
        } else {
            auto e = mtest::Raised([&] {
                std::vector<tag_t> out;
                s.b->CreateFeatureProcesses(features, out);
            });
            EXPECT_EQ(e.Number(), c.result);
            EXPECT_EQ(e.Message(), "Builder validation failed with error 1990053.");
        }
        // The mediator is asked only about a group without bodies.
        const bool asked = c.bodies != OneBody && c.bodies != TwoBodies && c.mediator >= 0 &&
                           std::string(c.location) == "WORKPIECE";
        // Once by the creation, and once more by validate_nothrow after a creation that passed.
        EXPECT_EQ(HOST_mediator_checks(),
                  std::vector<tag_t>(asked ? (c.result == 0 ? 2 : 1) : 0, s.workpiece->GetObjectTag()));
        HOST_reset();
    }
}

TEST(FeatureProcess, DefaultKnowledgeLibraryComesFromTheFactoryOnce)
{
    Work s;
    HOST_script_feature_process_factory({.sourcePath = "/libraries/machining_knowledge.xml"});
    // The list is filled on first use: a factory is made, asked for its library source and that
    // source's path, and destroyed again.
    const std::vector<UString> first = s.b->GetKnowledgeLibraries();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_STREQ(first[0].c_str(), "/libraries/machining_knowledge.xml");
    EXPECT_EQ(s.b->GetNumberOfKnowledgeLibraries(), 1);
    EXPECT_STREQ(s.b->GetKnowledgeLibrary(0).c_str(), "/libraries/machining_knowledge.xml");
    EXPECT_EQ(HOST_feature_process_calls(),
              (std::vector<std::string>{"CreateFeatureProcessFactory(0)", "GetLibrarySource", "GetPath",
                                        "DestroyFeatureProcessFactory"}));

    // A different path is scripted to tell a stored list from a fresh query. The old path and the
    // unchanged count of four calls show that the factory is not asked again.
    HOST_script_feature_process_factory({.sourcePath = "/elsewhere.xml"});
    const std::vector<UString> second = s.b->GetKnowledgeLibraries();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_STREQ(second[0].c_str(), "/libraries/machining_knowledge.xml");
    EXPECT_EQ(HOST_feature_process_calls().size(), 4u);
    EXPECT_EQ(HOST_feature_process_factories_alive(), 0);
    // One library is held, so index 1 is the first past the end; a negative index raises the same
    // number.
    EXPECT_EQ(mtest::ErrorNumber([&] { s.b->GetKnowledgeLibrary(1); }), 580100);
    EXPECT_EQ(mtest::ErrorNumber([&] { s.b->GetKnowledgeLibrary(-1); }), 580100);
}

TEST(FeatureProcess, NoDefaultLibraryLeavesTheListEmpty)
{
    // A missing factory and a factory without a library source are both ordinary outcomes: the
    // list stays empty and nothing is raised.
    for (const HOST_FeatureProcessScript& script :
         {HOST_FeatureProcessScript{.noFactory = true}, HOST_FeatureProcessScript{.noSource = true}}) {
        Work s;
        HOST_script_feature_process_factory(script);
        EXPECT_TRUE(s.b->GetKnowledgeLibraries().empty());
        EXPECT_EQ(s.b->GetNumberOfKnowledgeLibraries(), 0);
        EXPECT_EQ(HOST_feature_process_factories_alive(), 0);
        HOST_reset();
    }
}

TEST(FeatureProcess, AFailingDefaultLibraryRaisesAfterTheFactoryIsGone)
{
    // Either call can fail while the factory is alive, so both ways out have to destroy it.
    for (const char* failing : {"GetLibrarySource", "GetPath"}) {
        SCOPED_TRACE(failing);
        Work s;
        HOST_script_feature_process_factory({.sourcePath = "lib", .failCall = failing, .failError = 4321});
        try {
            s.b->GetKnowledgeLibraries();
            ADD_FAILURE() << "nothing raised";
        } catch (const VORN::ERROR::Exception& e) {
            EXPECT_EQ(e.Number(), 4321);
            // The exception carries the host's own error number and a single position, in the
            // builder's file.
            ASSERT_EQ(e.Positions().size(), 1u);
            EXPECT_EQ(e.Positions()[0].rfind("CamBuilder_FeatureProcessBuilder:", 0), 0u);
            // Checked inside the handler: the factory must be gone by the time the exception
            // reaches the caller.
            EXPECT_EQ(HOST_feature_process_factories_alive(), 0);
            EXPECT_EQ(HOST_feature_process_calls().back(), "DestroyFeatureProcessFactory");
        }
        // The failure stores nothing, so the list still counts as unfilled and the creation below
        // tries the factory once more.
        EXPECT_EQ(s.b->GetNumberOfKnowledgeLibraries(), 0);
        // Creation from the libraries fills the default in the same way, and fails the same way.
        EXPECT_EQ(s.create({}), 4321);
        EXPECT_EQ(HOST_feature_process_factories_alive(), 0);
        HOST_reset();
    }
}

TEST(FeatureProcess, ActiveLibrariesAppend)
{
    Work s;
    s.b->SetActiveKnowledgeLibraries({"first.xml", "second.xml"});
    // Setting adds to the list and keeps duplicates, and an empty vector adds nothing: 2 + 2 + 0 =
    // 4 entries, with 3 as the last valid index.
    s.b->SetActiveKnowledgeLibraries({"first.xml", "second.xml"});
    s.b->SetActiveKnowledgeLibraries({});
    ASSERT_EQ(s.b->GetNumberOfActiveKnowledgeLibraries(), 4);
    std::vector<std::string> texts;
    for (const UString& l : s.b->GetActiveKnowledgeLibraries())
        texts.emplace_back(l.c_str());
    EXPECT_EQ(texts, (std::vector<std::string>{"first.xml", "second.xml", "first.xml", "second.xml"}));
    EXPECT_STREQ(s.b->GetActiveKnowledgeLibrary(3).c_str(), "second.xml");
    EXPECT_EQ(mtest::ErrorNumber([&] { s.b->GetActiveKnowledgeLibrary(4); }), 580100);
    // The available list is another list.
    EXPECT_EQ(s.b->GetNumberOfKnowledgeLibraries(), 0);
}

TEST(FeatureProcess, RuleRoadPassesGroupActiveLibrariesAndGroupingInOrder)
{
    Work s;
    OPR* a = s.f.operation("A", s.workpiece);
    // WORKPIECE holds a body, so the location check applies. f1 lies on that body and satisfies it
    // for the whole selection; f2 lies on nothing and is still passed on.
    const tag_t body = s.body();
    const tag_t f1 = Work::feature({body});
    const tag_t f2 = Work::feature();
    HOST_script_feature_process_factory({.sourcePath = "default.xml", .operations = {{a, 0}}});
    s.b->SetGeometryLocation("WORKPIECE");
    s.b->SetFeatureGrouping(static_cast<JA_FEATURE_PROCESS_BUILDER_FeatureGroupingType>(2));
    s.b->SetActiveKnowledgeLibraries({"x.xml", "y.xml"});
    // With the switch off, creation leaves it alone and reports no machining data for the
    // operations.
    CP_set_autoset_machining_data(0);

    // Only the machining features among the tags go to the factory; a tag of nothing links nothing.
    std::vector<tag_t> out;
    ASSERT_EQ(s.create({f1, a->GetObjectTag(), 987654, f2}, &out), 0);
    // Two factories run one after the other. The first supplies the default library and is
    // destroyed before the second is made; the second gets group, libraries and grouping, in that
    // order, before it creates anything.
    EXPECT_EQ(HOST_feature_process_calls(),
              (std::vector<std::string>{"CreateFeatureProcessFactory(0)", "GetLibrarySource", "GetPath",
                                        "DestroyFeatureProcessFactory", "CreateFeatureProcessFactory(2)",
                                        "SetGeometryGroup(WORKPIECE)", "SetActiveLibraries([x.xml, y.xml])",
                                        "SetGrouping(2)",
                                        "CreateOperations([" + std::to_string(f1) + ", " + std::to_string(f2) +
                                            "], autoset 0)",
                                        "DestroyFeatureProcessFactory"}));
    EXPECT_EQ(out, std::vector<tag_t>{a->GetObjectTag()});
    EXPECT_TRUE(HOST_mach_data_reports().empty());

    // No group of that name: the factory gets none.
    HOST_reset();
    Work t;
    // A name that matches no group passes the location check, so creation goes ahead without a
    // group.
    t.b->SetGeometryLocation("ELSEWHERE");
    ASSERT_EQ(t.create({}), 0);
    // Calls 0 to 3 fetch the default library and call 4 makes the creation's factory, so its
    // settings start at index 5.
    EXPECT_EQ(HOST_feature_process_calls()[5], "SetGeometryGroup(none)");
    EXPECT_EQ(HOST_feature_process_calls()[6], "SetActiveLibraries([])");
    EXPECT_EQ(HOST_feature_process_calls()[7], "SetGrouping(0)");
}

TEST(FeatureProcess, RuleRoadStatuses)
{
    struct Case {
        int factory;
        int result;
    };
    // Only the factory's statuses 1 and 2 become errors of the builder, 3779701 and 3779702.
    // Others, such as 3 and -1, come back as 0.
    for (const Case& c : {Case{0, 0}, Case{1, 3779701}, Case{2, 3779702}, Case{3, 0}, Case{-1, 0}}) {
        SCOPED_TRACE(c.factory);
        Work s;
        OPR* a = s.f.operation("A", s.workpiece);
        HOST_script_feature_process_factory({.status = c.factory, .operations = {{a, 0}}});
        std::vector<tag_t> operations;
        EXPECT_EQ(s.b->CreateFeatureProcesses({}, operations), c.result);
        // What was created is handed back whatever the status.
        EXPECT_EQ(operations, std::vector<tag_t>{a->GetObjectTag()});
        HOST_reset();
    }
}

TEST(FeatureProcess, MachiningDataIsReportedPerOperationWhenTheSwitchIsOn)
{
    Work s;
    OPR* a = s.f.operation("A", s.workpiece);
    OPR* b = s.f.operation("B", s.workpiece);
    OPR* c = s.f.operation("C", s.workpiece);
    // The script lists C, A, B with statuses 7, 0 and 12, so the expected lines show both the
    // order followed and which status belongs to which operation.
    HOST_script_feature_process_factory({.operations = {{c, 7}, {a, 0}, {b, 12}}});
    // The rest of the test depends on the switch being on from the start; with it off there would
    // be no reports.
    ASSERT_EQ(CP_ask_autoset_machining_data(), 1);
    s.b->GetKnowledgeLibraries(); // the default library, before the journal starts

    mtest::Fixture::start_journal();
    std::vector<tag_t> out;
    ASSERT_EQ(s.create({}, &out), 0);
    // The switch is off only while the factory creates, and it is back on before the first report.
    // A is reported too, although its status is 0.
    EXPECT_EQ(mtest::Fixture::journal_lines(),
              (std::vector<std::string>{"CP_set_autoset_machining_data(0)", "CP_set_autoset_machining_data(1)",
                                        "OPR_report_set_mach_data_error(C, 7)", "OPR_report_set_mach_data_error(A, 0)",
                                        "OPR_report_set_mach_data_error(B, 12)"}));
    // The last call destroys the factory, so the one before it is CreateOperations, which records
    // the switch as it was at that moment.
    EXPECT_NE(HOST_feature_process_calls()[HOST_feature_process_calls().size() - 2].find("autoset 0"),
              std::string::npos);
    EXPECT_EQ(CP_ask_autoset_machining_data(), 1);
    // In the factory's order, not the order the operations were made.
    EXPECT_EQ(out, (std::vector<tag_t>{c->GetObjectTag(), a->GetObjectTag(), b->GetObjectTag()}));
    EXPECT_EQ(s.b->GetOperations(), out);
}

TEST(FeatureProcess, AFailingCreationPutsTheSwitchBackAndDestroysTheFactory)
{
    Work s;
    HOST_script_feature_process_factory({.failCall = "CreateOperations", .failError = 555});
    EXPECT_EQ(s.create({}), 555);
    // The switch was turned off for the creation and belongs to the session, not to the builder.
    // If the failing path did not turn it back on, it would stay off for later work.
    EXPECT_EQ(CP_ask_autoset_machining_data(), 1);
    EXPECT_EQ(HOST_feature_process_factories_alive(), 0);
    EXPECT_TRUE(HOST_mach_data_reports().empty());
}

TEST(FeatureProcess, EachCallStartsFromEmptyLinksAndDestroysItsFactory)
{
    Work s;
    OPR* a = s.f.operation("A", s.workpiece);
    OPR* b = s.f.operation("B", s.workpiece);
    HOST_script_feature_process_factory({.operations = {{a, 0}}});
    std::vector<tag_t> out;
    ASSERT_EQ(s.create({Work::feature()}, &out), 0);
    EXPECT_EQ(out, std::vector<tag_t>{a->GetObjectTag()});

    // The second script yields another operation, so a result of B alone shows that the link to A
    // was dropped and not added to.
    HOST_script_feature_process_factory({.operations = {{b, 0}}});
    ASSERT_EQ(s.create({}, &out), 0);
    EXPECT_EQ(out, std::vector<tag_t>{b->GetObjectTag()});

    // With no factory the creation still succeeds, and the links left by the previous call are
    // cleared all the same.
    HOST_script_feature_process_factory({.noFactory = true});
    out = {a->GetObjectTag()};
    ASSERT_EQ(s.create({}, &out), 0);
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(s.b->GetOperations().empty());
    EXPECT_EQ(HOST_feature_process_factories_alive(), 0);
    EXPECT_EQ(HOST_feature_process_factories_destroyed(), 3); // the default library's and two creations
}

TEST(FeatureProcess, TemplateName)
{
    struct Case {
        const char* spec;
        int leafStatus;
        int extensionStatus;
        const char* name;
    };
    // The name is the leaf of the path without its last extension, so "a.b.prt" gives "a.b"; a
    // backslash separates folders as well. If either step reports a status other than 0, the name
    // is empty and nothing is raised.
    for (const Case& c : {Case{"dir/tpl.prt", 0, 0, "tpl"}, Case{"tpl", 0, 0, "tpl"},
                          Case{"C:\\parts\\a.b.prt", 0, 0, "a.b"}, Case{"", 0, 0, ""},
                          Case{"dir/tpl.prt", 9, 0, ""}, Case{"dir/tpl.prt", 0, 9, ""}}) {
        SCOPED_TRACE(c.spec);
        Work s;
        s.b->SetTemplate(c.spec);
        HOST_set_part_get_leaf_status(c.leafStatus);
        HOST_set_remove_extension_status(c.extensionStatus);
        EXPECT_STREQ(s.b->GetTemplateName().c_str(), c.name);
        // Asking for the name does not change the template path.
        EXPECT_STREQ(s.b->GetTemplate().c_str(), c.spec);
        HOST_reset();
    }
}

TEST(FeatureProcess, UndoToAMarkTakesEverySetterBack)
{
    Work s;
    OPR* a = s.f.operation("A", s.workpiece);
    HOST_script_feature_process_factory({.sourcePath = "default.xml", .operations = {{a, 0}}});
    // Set before the mark, so the undo has to bring back this value and not the empty one of a new
    // builder.
    s.b->SetFeatureProcessName("kept");
    const std::vector<std::string> before = s.attributes();
    const UNDO_PYX_mark_t mark = s.f.mark();
    s.b->SetType(static_cast<JA_FEATURE_PROCESS_BUILDER_FeatureProcessType>(7));
    s.b->SetTemplate("dir/tpl.prt");
    s.b->SetFeatureProcessType("POCKET");
    s.b->SetGeometryLocation("ELSEWHERE");
    s.b->SetFeatureGrouping(static_cast<JA_FEATURE_PROCESS_BUILDER_FeatureGroupingType>(1));
    s.b->SetFeatureProcessName("changed");
    s.b->SetDataReload(true);
    s.b->SetActiveKnowledgeLibraries({"x.xml"});
    // This fills the default library list, a change made by a getter that the undo must take back
    // too.
    s.b->GetKnowledgeLibraries();
    // With type 7 still set, the creation would only validate and link no operation, and the undo
    // of those links would go untested.
    s.b->SetType(static_cast<JA_FEATURE_PROCESS_BUILDER_FeatureProcessType>(0));
    // The location ELSEWHERE names no group, so a feature that lies on nothing passes the check
    // here.
    ASSERT_EQ(s.create({Work::feature()}), 0);
    ASSERT_EQ(s.b->GetOperations().size(), 1u);
    // Makes sure that the calls above did change the attributes; otherwise the comparison after
    // the undo would prove nothing.
    ASSERT_NE(s.attributes(), before);
    s.f.undo_to(mark);
    EXPECT_EQ(s.attributes(), before);
}

} // namespace
