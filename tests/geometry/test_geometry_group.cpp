// The blank of a milling geometry group: item 380 read and written per definition type, the old blank cleared,
// the owned builders, bodies and queries, and the cut-volume preview of selected geometry, bounding blocks and
// derived blanks.
#include "geometry/CamBuilder_GeometryGroup.hpp"

#include "corvane/bounding.hpp"
#include "corvane/geomstore.hpp"
#include "corvane/ipw_flow.hpp"
#include "corvane/mill_geom.hpp"
#include "corvane/session.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_ParamBuilder.hpp"
#include "geometry/CamBuilder_BlankIpwBuilder.hpp"
#include "geometry/CamBuilder_BoundingBlockGeometry.hpp"
#include "geometry/CamBuilder_CamGeometry.hpp"
#include "geometry/CamBuilder_GeometrySet.hpp"
#include "geometry/CamBuilder_PartOffsetGeometry.hpp"
#include "hestor/ipw.hpp"
#include "kelmora/part.hpp"
#include "kelmora/update.hpp"
#include "lurrin/csys.hpp"
#include "ostrane/collector.hpp"
#include "saltra/feature_record.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "varsk/occurrence.hpp"
#include "yandor/brep.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace CB = VORN::CamBuilder;

namespace {

// Drives a milling group's blank through its commit and checks the journal, the stored geometry
// and the recorded feature calls that result. A test builds a Group, gets the blank from
// make_blank, picks a definition type, fills the builders or the first row, and commits. Items and
// geometry stored before make_blank are what the blank starts from, so that order decides which
// type is being left. The variable named here turns the cut-volume preview on; the Group
// constructor and destructor both clear it, so a test sets it only after its Group exists.
constexpr const char* kPreview = "TESKA_CAM_CUT_VOLUME_PREVIEW";

using Type = JA_CAM_GEOMETRY_GROUP_blank_definition_types;

// A milling geometry group and the blank geometry its group builder makes.
struct Group : mtest::Fixture {
    MILL_geom* g = make<MILL_geom>("G");
    // Both stay null until a blank is made. The destructor checks them separately, so a test that
    // destroys them itself must set them back to null.
    CB::ParamBuilder* owner = nullptr;
    CB::GeometryGroup* blank = nullptr;

    // A negative method leaves item 380 unset. Any other value is stored before the blank is made,
    // so the blank reads it at creation.
    explicit Group(int method = -1)
    {
        // The environment belongs to the whole process, so a setting left by another test would
        // switch the preview on here. A second Group made in the same test clears it again too.
        unsetenv(kPreview);
        CB::BlankIpwBuilder::ResetBrowseOption();
        if (method >= 0)
            g->set_int(380, method);
    }
    ~Group()
    {
        // The blank goes first because it destroys the adapter, which was made on the owner. This
        // body runs before the base fixture is torn down.
        if (blank)
            blank->cascade_destroy();
        if (owner)
            owner->cascade_destroy();
        unsetenv(kPreview);
    }
    // Without an argument the blank is made for the milling group; a test passes another group to
    // see what changes for it.
    CB::GeometryGroup* make_blank(PARAM* param = nullptr)
    {
        owner = CB::ParamBuilderFactory::Create(param ? param : g);
        // 3001 is the geometry type the blank's rows are stored under, as the journal lines and
        // stored lists below show; the part bodies are stored under 3000.
        CB::CamGeometry* adapter = CB::CamGeometryFactory::Create(owner, 3001, 0x10800);
        // The group's tolerances, which its builder gives the adapter.
        adapter->SetDefaultInOutTols(0.01, 0.01);
        blank = CB::GeometryGroupFactory::CreateFrom(adapter);
        // Hands the adapter's destruction to the blank, which is why the fixture keeps no pointer
        // to it.
        blank->SetDeleteCamGeomBuilderInDestroy(true);
        return blank;
    }
    // The blank's only row selects the entity.
    void select(tag_t entity)
    {
        // Row 0 has to exist already, even if empty; it is used without a null check.
        CB::GeometrySet* row = blank->GetSet(0);
        row->ReplaceSelectionWithEntity(entity);
        // A row whose two tolerances are both zero is refused at commit with 3775005, so a usable
        // row needs these.
        row->SetIntol(0.01);
        row->SetOuttol(0.01);
        row->NotifyCustomDataChanged();
    }
    std::vector<std::string> commit()
    {
        // Records only what the commit does, so the set_ calls of a test's setup do not appear in
        // the result.
        return journal_of([&] { blank->CommitTo(); });
    }
};

// Keeps the lines that store something and drops the rest, such as UPDATE_log_object_changed.
// Their order is kept, so comparing the result with a list also checks the order of the writes.
std::vector<std::string> writes(const std::vector<std::string>& lines)
{
    std::vector<std::string> out;
    // rfind with position 0 can match only at the start of the line, which makes it a prefix test.
    for (const std::string& l : lines)
        if (l.rfind("set_", 0) == 0 || l.rfind("NCGEOM_write", 0) == 0)
            out.push_back(l);
    return out;
}

std::vector<tag_t> members(tag_t collector)
{
    std::vector<tag_t> out;
    // The cast is unchecked: the tag must be that of a collector.
    static_cast<SC_collector*>(TAG_ask_pointer_of_tag(collector))->ask_members(out);
    return out;
}

// The non-empty rows' collectors.
std::vector<tag_t> rowCollectors(CB::GeometryGroup* blank)
{
    std::vector<tag_t> out;
    // The null test comes first, so a missing row is skipped before its selection is asked.
    for (int i = 0; i < blank->GetSetCount(); ++i)
        if (CB::GeometrySet* row = blank->GetSet(i); row && !row->IsEmptySelection())
            out.push_back(row->GetSc()->GetObjectTag());
    return out;
}

TEST(GeometryGroup, Item380ReadsAsTheDefinitionType)
{
    // Each pair is the stored method and the type it reads as. 0, 1 and 2 all read as type 0, 3
    // and 4 cross over (3 is type 2, 4 is type 1), and from 5 on the type is the method less 2, so
    // 8 reads as 6.
    const std::pair<int, int> rows[] = {{0, 0}, {1, 0}, {2, 0}, {4, 1}, {3, 2}, {5, 3}, {6, 4}, {7, 5}, {8, 6}};
    for (auto [method, type] : rows) {
        Group f(method);
        EXPECT_EQ(f.make_blank()->GetBlankDefinitionType(), type) << method;
    }
    // Values that name no type leave the one read before.
    for (int method : {9, -1}) {
        // 4 reads as type 1. Storing 9 or -1 and reading again must leave it at 1; starting from a
        // type other than 0 tells "kept" apart from "reset to 0".
        Group f(4);
        CB::GeometryGroup* b = f.make_blank();
        f.g->set_int(380, method);
        b->UpdateData();
        EXPECT_EQ(b->GetBlankDefinitionType(), 1) << method;
    }
}

TEST(GeometryGroup, OwnsItsBuildersAndKeepsThemOnReinitialisation)
{
    Group f;
    CB::GeometryGroup* b = f.make_blank();
    ASSERT_NE(b->GetBoundingBlock(), nullptr);
    ASSERT_NE(b->GetDerivedBlank(), nullptr);
    ASSERT_NE(b->GetBlankIpwBuilder(), nullptr);
    EXPECT_EQ(b->GetBlankIpwBuilder()->GetParamObject(), f.g);
    auto* block = b->GetBoundingBlock();
    auto* derived = b->GetDerivedBlank();
    auto* ipw = b->GetBlankIpwBuilder();
    // Reads the group's data again on a blank that already has its builders. The same pointers
    // must come back, so callers may hold on to them across an update.
    b->UpdateData();
    EXPECT_EQ(b->GetBoundingBlock(), block);
    EXPECT_EQ(b->GetDerivedBlank(), derived);
    EXPECT_EQ(b->GetBlankIpwBuilder(), ipw);
    // The caller owns the returned name and must free it with SM_free; the deleter does so when
    // the test ends.
    std::unique_ptr<char, void (*)(void*)> name(b->ask_journal_class_name(), SM_free);
    EXPECT_STREQ(name.get(), "CAM.GeometryGroup");
}

TEST(GeometryGroup, NoBlankBuildersForAnotherGeometryType)
{
    Group f;
    f.owner = CB::ParamBuilderFactory::Create(f.g);
    // An adapter of type 3000 instead of 3001. The blank builders are then absent, yet setting a
    // type and committing must still work.
    f.blank = CB::GeometryGroupFactory::CreateFrom(CB::CamGeometryFactory::Create(f.owner, 3000, 0));
    f.blank->SetDeleteCamGeomBuilderInDestroy(true);
    EXPECT_EQ(f.blank->GetBoundingBlock(), nullptr);
    f.blank->SetBlankDefinitionType(JA_CAM_GEOMETRY_GROUP_BLANK_PART_OFFSET);
    // The journal is compared unfiltered, so the commit may leave no line at all, not merely no
    // write.
    EXPECT_TRUE(f.commit().empty());
}

TEST(GeometryGroup, EachTypeWritesItsMethodAndValues)
{
    tag_t csys = 0;
    struct Row {
        int type;
        std::vector<std::string> lines;
    };
    // The three derived kinds differ only in the method they store; the values and their order are
    // the same.
    auto derived = [](int method) {
        return std::vector<std::string>{"set_int(G, 380, " + std::to_string(method) + ")", "set_length(G, 7416, 1)",
                                        "set_length(G, 7417, 2)", "set_int(G, 7418, 0)",
                                        "set_tag_value(G, 7419, 0)", "set_real(G, 381, 3)"};
    };
    // Type 0 is left out because it also writes its rows, which the next test covers.
    for (int type = 1; type <= 6; ++type) {
        SCOPED_TRACE(type);
        // Method 3 reads as the bounding block, so no case starts from selected geometry or an
        // in-process workpiece, and no clearing write comes before the expected lines.
        Group f(3);
        CB::GeometryGroup* b = f.make_blank();
        b->SetBlankDefinitionType(static_cast<Type>(type));
        // Every builder is filled whatever the type, so the exact comparison also shows that the
        // values of the types not chosen are not written.
        b->GetDerivedBlank()->SetOffsetNegativeZ(1);
        b->GetDerivedBlank()->SetOffsetPositiveZ(2);
        b->GetDerivedBlank()->SetOffsetFromPart(3);
        // Six different values, so that two offsets written in each other's place would be
        // noticed.
        double offsets[6] = {1, 2, 3, 4, 5, 6};
        b->GetBoundingBlock()->SetOffsets(offsets);
        b->GetBoundingBlock()->SetOrientationType(JA_CAM_GEOMETRY_GROUP_ORIENTATION_CSYS);
        csys = HOST_create_csys({0, 0, 0});
        b->GetBoundingBlock()->SetCsysTag(csys);
        auto* source = f.make<MILL_geom>("S");
        b->GetBlankIpwBuilder()->SetSource(source);
        std::vector<std::string> expected;
        switch (type) {
        case 1:
            expected = {"set_int(G, 380, 4)", "set_real(G, 381, 3)"};
            break;
        case 2:
            expected = {"set_int(G, 380, 3)", "set_real_array(G, 382, [1, 2, 3, 4, 5, 6])", "set_int(G, 7386, 1)",
                        "set_tag_value(G, 7387, " + std::to_string(csys) + ")"};
            break;
        case 3:
            // The flow's tag is known only once the source has been set, so the expected line is
            // built from the builder's own flow.
            expected = {"set_int(G, 380, 5)", "set_tag_value(G, 7430, " +
                                                  std::to_string(b->GetBlankIpwBuilder()->GetIpwFlow()->GetObjectTag()) +
                                                  ")"};
            break;
        default:
            // Types 4, 5 and 6 are stored as methods 6, 7 and 8.
            expected = derived(type + 2);
        }
        EXPECT_EQ(writes(f.commit()), expected);
    }
}

TEST(GeometryGroup, SelectedGeometryWritesMethodOneThenTheRows)
{
    // A stored 2 reads as selected geometry but is not written back as 2: the commit stores 1.
    Group f(2);
    CB::GeometryGroup* b = f.make_blank();
    EXPECT_EQ(b->GetBlankDefinitionType(), 0);
    tag_t body = HOST_create_body();
    f.select(body);
    EXPECT_TRUE(b->HasSelectedEntities());
    // The list is written after the method. Its last argument is 1 for the one selected row,
    // against 0 where a stored blank is emptied.
    EXPECT_EQ(writes(f.commit()),
              (std::vector<std::string>{"set_int(G, 380, 1)", "NCGEOM_write_camgeom_list_of_type(G, 3001, 1)"}));
    ASSERT_EQ(HOST_stored_geometry(f.g, 3001).size(), 1u);
}

// A row the rebuild of the blank would stop at is refused before item 380 is written, and validation answers it;
// a blank that leaves selected geometry does not ask its rows.
TEST(GeometryGroup, ARowWithoutToleranceIsRefusedBeforeTheFirstWrite)
{
    // Starts from another method, so an item still at 3 afterwards proves the refusal came before
    // the write.
    Group f(3);
    CB::GeometryGroup* b = f.make_blank();
    b->SetBlankDefinitionType(JA_CAM_GEOMETRY_GROUP_BLANK_GEOMETRY);
    f.select(HOST_create_body());
    b->GetSet(0)->SetIntol(0);
    b->GetSet(0)->SetOuttol(0);
    EXPECT_EQ(b->validate_nothrow(), 3775005);
    // Started after the setup and the validation, so the lines are those of the refused commit
    // alone.
    mtest::Fixture::start_journal();
    auto e = mtest::Raised([&] { b->CommitTo(); });
    EXPECT_EQ(e.Number(), 3775005);
    EXPECT_EQ(e.Message(), "The tolerance must be set in the geometry set.");
    EXPECT_TRUE(writes(mtest::Fixture::journal_lines()).empty());
    EXPECT_EQ(f.g->ask_int(380), 3);

    // The row still has no tolerance, but a part offset does not use it: validation answers 0 and
    // the commit goes through.
    b->SetBlankDefinitionType(JA_CAM_GEOMETRY_GROUP_BLANK_PART_OFFSET);
    EXPECT_EQ(b->validate_nothrow(), 0);
    b->CommitTo();
    EXPECT_EQ(f.g->ask_int(380), 4);
}

TEST(GeometryGroup, LeavingSelectedGeometryEmptiesTheStoredBlank)
{
    // The three stored values that read as selected geometry must all be treated as leaving it.
    for (int stored : {0, 1, 2}) {
        SCOPED_TRACE(stored);
        Group f(stored);
        tag_t body = HOST_create_body();
        // Stored before the blank is made, so the blank starts with a selection. The row holds a
        // collector's tag, not the body's.
        HOST_store_geometry(f.g, 3001, {{.entity = HOST_create_collector({body})->GetObjectTag(), .tolerance = 0.01}});
        CB::GeometryGroup* b = f.make_blank();
        b->SetBlankDefinitionType(JA_CAM_GEOMETRY_GROUP_BLANK_PART_OFFSET);
        // Both answers follow the chosen type at once, before any commit: the old rows no longer
        // count as a selection, and a part offset has geometry without one.
        EXPECT_FALSE(b->HasSelectedEntities());
        EXPECT_TRUE(b->HasGeometry());
        std::vector<std::string> lines = writes(f.commit());
        // The old list is emptied before the new method is stored.
        EXPECT_EQ(lines.front(), "NCGEOM_write_camgeom_list_of_type(G, 3001, 0)");
        EXPECT_TRUE(HOST_stored_geometry(f.g, 3001).empty());
        EXPECT_EQ(f.g->ask_int(380), 4);
    }
}

TEST(GeometryGroup, LeavingAnInProcessWorkpieceClearsItsLocalFlow)
{
    Group f(5);
    Cam::IpwFlow* flow = Cam::IpwFlowFactory::Create(f.g, f.make<MILL_geom>("S"));
    // The flow must be in item 7430 before the blank is made, so that the blank begins as an
    // in-process workpiece with a flow to clear.
    f.g->set_tag_value(7430, flow->GetObjectTag());
    CB::GeometryGroup* b = f.make_blank();
    EXPECT_EQ(b->GetBlankDefinitionType(), JA_CAM_GEOMETRY_GROUP_BLANK_IPW);
    b->SetBlankDefinitionType(JA_CAM_GEOMETRY_GROUP_BLANK_PART_OFFSET);
    // The flow's tag is zeroed first, then the new method is stored. The offset is 0 because none
    // was set.
    EXPECT_EQ(writes(f.commit()), (std::vector<std::string>{"set_tag_value(G, 7430, 0)", "set_int(G, 380, 4)",
                                                            "set_real(G, 381, 0)"}));

    // Staying with it keeps the flow.
    Group same(5);
    Cam::IpwFlow* kept = Cam::IpwFlowFactory::Create(same.g, same.make<MILL_geom>("S"));
    same.g->set_tag_value(7430, kept->GetObjectTag());
    same.make_blank();
    // Only the method is written. Item 7430 is not touched, unlike the case above where a source
    // was newly set.
    EXPECT_EQ(writes(same.commit()), std::vector<std::string>{"set_int(G, 380, 5)"});
}

TEST(GeometryGroup, GeometryAndValidationByType)
{
    Group f;
    CB::GeometryGroup* b = f.make_blank();
    // Types 0 and 3 are missing because they have geometry only once something is selected or a
    // source has a workpiece; they follow below.
    for (int type : {1, 2, 4, 5, 6}) {
        b->SetBlankDefinitionType(static_cast<Type>(type));
        EXPECT_TRUE(b->HasGeometry()) << type;
        EXPECT_FALSE(b->HasSelectedEntities()) << type;
        EXPECT_EQ(b->validate_nothrow(), 0) << type;
    }
    b->SetBlankDefinitionType(JA_CAM_GEOMETRY_GROUP_BLANK_IPW);
    EXPECT_FALSE(b->HasGeometry());
    b->GetBlankIpwBuilder()->SetSource(f.make<MILL_geom>("S"));
    // The workpiece is scripted on the flow, which is there to script only after the source has
    // been set.
    HOST_script_ipw_flow(b->GetBlankIpwBuilder()->GetIpwFlow(), {.hasWorkpiece = true});
    EXPECT_TRUE(b->HasGeometry());
    // Compared with the builder's own answer instead of a fixed number: for this type the blank
    // passes on what the builder says.
    EXPECT_EQ(b->validate_nothrow(), b->GetBlankIpwBuilder()->validate_nothrow());
    b->SetBlankDefinitionType(JA_CAM_GEOMETRY_GROUP_BLANK_GEOMETRY);
    EXPECT_FALSE(b->HasGeometry());
    f.select(HOST_create_body());
    EXPECT_TRUE(b->HasGeometry());
}

// Selected geometry is stored after item 380, and the list rebuild stops at a row without a mean tolerance: the
// group's validation answers it, and its commit raises it before writing the item.
TEST(GeometryGroup, ARowWithoutToleranceIsRefusedBeforeTheMethodIsWritten)
{
    // The group already reads as selected geometry, so the refusal is checked here without a
    // change of type.
    Group f(2);
    CB::GeometryGroup* b = f.make_blank();
    b->SetBlankDefinitionType(JA_CAM_GEOMETRY_GROUP_BLANK_GEOMETRY);
    f.select(HOST_create_body());
    EXPECT_EQ(b->validate_nothrow(), 0);
    CB::GeometrySet* row = b->GetSet(0);
    row->SetIntol(0);
    row->SetOuttol(0);
    EXPECT_EQ(b->validate_nothrow(), 3775005);
    const auto lines =
        mtest::Fixture::journal_of([&] { EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), 3775005); });
    EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);
    EXPECT_EQ(f.g->ask_int(380), 2);
}

TEST(GeometryGroup, BodiesOfTheBlockAndTheDerivedKinds)
{
    Group f;
    CB::GeometryGroup* b = f.make_blank();
    // Item 59 is set after the blank was made and GetCsys still returns its origin, so the blank
    // does not rely on a value read at creation.
    f.g->set_tag_value(59, HOST_create_csys({1, 2, 3}));
    CSYS_s csys = b->GetCsys();
    EXPECT_EQ(std::vector<double>(csys.origin, csys.origin + 3), std::vector<double>({1, 2, 3}));
    struct Row {
        int type;
        const char* call;
    };
    // For the derived kinds the argument is the type less 4: types 4, 5 and 6 call CreateBodies
    // with 0, 1 and 2.
    const Row rows[] = {{2, "CreateParametricBoundingBlock"}, {4, "CreateBodies(0)"}, {5, "CreateBodies(1)"},
                        {6, "CreateBodies(2)"}};
    for (const Row& row : rows) {
        b->SetBlankDefinitionType(static_cast<Type>(row.type));
        int count = 0;
        int* bodies = nullptr;
        EXPECT_EQ(b->CreateDerivedBody(&count, &bodies), 0) << row.type;
        EXPECT_EQ(count, 1);
        // The caller frees the returned array.
        SM_free(bodies);
        EXPECT_EQ(HOST_blank_calls().back().rfind(row.call, 0), 0u) << HOST_blank_calls().back();
    }
    // These types make no body, yet the call still answers 0. A caller must look at the array,
    // since success does not mean there is one.
    for (int type : {0, 1, 3}) {
        b->SetBlankDefinitionType(static_cast<Type>(type));
        int count = 0;
        int* bodies = nullptr;
        EXPECT_EQ(b->CreateDerivedBody(&count, &bodies), 0);
        EXPECT_EQ(bodies, nullptr);
    }
    // With the body calls made to fail, the error comes back as the return value instead of being
    // raised.
    HOST_fail_blank_bodies(true);
    b->SetBlankDefinitionType(JA_CAM_GEOMETRY_GROUP_BLANK_DERIVED_2);
    int count = 0;
    int* bodies = nullptr;
    EXPECT_EQ(b->CreateDerivedBody(&count, &bodies), 3776608);
}

TEST(GeometryGroup, BlockPreviewNeedsExactlyOneSolidPartBody)
{
    // None and two, the counts on either side of the single body a block preview takes.
    for (int bodies : {0, 2}) {
        SCOPED_TRACE(bodies);
        Group f(3);
        setenv(kPreview, "1", 1);
        std::vector<HOST_GeomItem> part;
        for (int i = 0; i < bodies; ++i)
            part.push_back({.entity = HOST_create_body()});
        // Stored under 3000, where the preview looks for the part's bodies.
        HOST_store_geometry(f.g, 3000, part);
        CB::GeometryGroup* b = f.make_blank();
        b->SetBlankDefinitionType(JA_CAM_GEOMETRY_GROUP_BLANK_BOUNDING_BLOCK);
        // Refused before the method and the block's values are written; validation answers it.
        EXPECT_EQ(b->validate_nothrow(), 3776608);
        mtest::Fixture::start_journal();
        auto e = mtest::Raised([&] { b->CommitTo(); });
        EXPECT_EQ(e.Number(), 3776608);
        EXPECT_EQ(e.Message(), "Cut Volume IPW requires a single solid part body");
        EXPECT_EQ(e.File(), "CamBuilder_GeometryGroup");
        EXPECT_TRUE(writes(mtest::Fixture::journal_lines()).empty());
        EXPECT_EQ(f.g->ask_int(380), 3);
        EXPECT_TRUE(HOST_create_ipw_calls().empty());
    }
}

TEST(GeometryGroup, BlockPreviewMakesTheFeatureAndTheBlankBecomesItsBody)
{
    Group f(3);
    setenv(kPreview, "1", 1);
    tag_t part = HOST_create_body();
    HOST_store_geometry(f.g, 3000, {{.entity = part}});
    f.g->set_tag_value(59, HOST_create_csys({1, 2, 3}));
    CB::GeometryGroup* b = f.make_blank();
    b->SetBlankDefinitionType(JA_CAM_GEOMETRY_GROUP_BLANK_BOUNDING_BLOCK);
    double offsets[6] = {1, 2, 3, 4, 5, 6};
    b->GetBoundingBlock()->SetOffsets(offsets);
    b->CommitTo();

    std::vector<HOST_CreateIpwCall> calls = HOST_create_ipw_calls();
    ASSERT_EQ(calls.size(), 1u);
    // The form tells which kind of blank the feature was made from: 1 for selected geometry, 2 for
    // a block, 3 for a derived blank.
    EXPECT_EQ(calls[0].form, 2);
    EXPECT_EQ(calls[0].body, part);
    // The origin 1, 2, 3 from item 59, followed by the nine entries of an identity matrix.
    EXPECT_EQ(calls[0].csys, (std::vector<double>{1, 2, 3, 1, 0, 0, 0, 1, 0, 0, 0, 1}));
    EXPECT_EQ(calls[0].values, (std::vector<double>{1, 2, 3, 4, 5, 6}));
    auto* feature = static_cast<FEATURE_RECORD*>(TAG_ask_pointer_of_tag(calls[0].feature));
    BREF** brefs = nullptr;
    ASSERT_EQ(FREC_ask_brefs(feature, &brefs), 1);
    // The body's tag is taken before the array is freed; only the array is released, not the body.
    tag_t featureBody = BREF_ask_body(brefs[0]);
    SM_free(brefs);

    std::vector<tag_t> collectors = rowCollectors(b);
    ASSERT_EQ(collectors.size(), 1u);
    // The blank now has one row, and its collector holds the feature's body instead of the part's.
    EXPECT_EQ(members(collectors[0]), std::vector<tag_t>{featureBody});
    // Written as the row shows it: the collector, with the side of the item made for it.
    std::vector<HOST_GeomItem> stored = HOST_stored_geometry(f.g, 3001);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].entity, collectors[0]);
    EXPECT_EQ(stored[0].materialSide, 0);

    // The feature exists now: the next commit only marks the group changed.
    EXPECT_EQ(mtest::Fixture::journal_of([&] { b->CommitTo(); }).back(),
              "UPDATE_log_object_changed(" + std::to_string(f.g->GetObjectTag()) + ", 0x40000)");
    EXPECT_EQ(HOST_create_ipw_calls().size(), 1u);
}

TEST(GeometryGroup, AFeatureWithoutABodyLeavesTheBlankAsCommitted)
{
    Group f(3);
    setenv(kPreview, "1", 1);
    HOST_store_geometry(f.g, 3000, {{.entity = HOST_create_body()}});
    // The feature is made but has no body to offer, so there is nothing to put into a row.
    HOST_set_ipw_feature_brefs(0);
    CB::GeometryGroup* b = f.make_blank();
    b->SetBlankDefinitionType(JA_CAM_GEOMETRY_GROUP_BLANK_BOUNDING_BLOCK);
    b->CommitTo();
    ASSERT_EQ(HOST_create_ipw_calls().size(), 1u);
    EXPECT_TRUE(rowCollectors(b).empty());
    EXPECT_TRUE(HOST_stored_geometry(f.g, 3001).empty());
    // A failed feature likewise.
    Group g2(3);
    // Needed again, because constructing the second Group cleared the variable.
    setenv(kPreview, "1", 1);
    HOST_store_geometry(g2.g, 3000, {{.entity = HOST_create_body()}});
    HOST_fail_create_ipw(true);
    CB::GeometryGroup* b2 = g2.make_blank();
    b2->SetBlankDefinitionType(JA_CAM_GEOMETRY_GROUP_BLANK_BOUNDING_BLOCK);
    // The commit must not raise: a failed feature costs the preview, not the blank.
    b2->CommitTo();
    EXPECT_TRUE(rowCollectors(b2).empty());
}

TEST(GeometryGroup, DerivedPreviewUsesTheFirstBodyAndNeedsOne)
{
    {
        Group f(3);
        setenv(kPreview, "1", 1);
        CB::GeometryGroup* b = f.make_blank();
        b->SetBlankDefinitionType(JA_CAM_GEOMETRY_GROUP_BLANK_DERIVED_2);
        // With no part body the derived preview is refused like the block's, before the method is
        // stored.
        EXPECT_EQ(b->validate_nothrow(), 3776608);
        auto e = mtest::Raised([&] { b->CommitTo(); });
        EXPECT_EQ(e.Number(), 3776608);
        EXPECT_EQ(e.Message(), "Cut Volume IPW requires a single solid part body");
        EXPECT_EQ(f.g->ask_int(380), 3);
        EXPECT_TRUE(HOST_create_ipw_calls().empty());
    }
    Group f(3);
    setenv(kPreview, "1", 1);
    // Raises the checking level for the assertion examined at the end of the test.
    MACH__checking_level = 1;
    tag_t first = HOST_create_body();
    // Two bodies refuse a block, but a derived preview goes on with the first and only records an
    // assertion.
    HOST_store_geometry(f.g, 3000, {{.entity = first}, {.entity = HOST_create_body()}});
    CB::GeometryGroup* b = f.make_blank();
    b->SetBlankDefinitionType(JA_CAM_GEOMETRY_GROUP_BLANK_DERIVED_2);
    b->GetDerivedBlank()->SetOffsetNegativeZ(1);
    b->GetDerivedBlank()->SetOffsetPositiveZ(2);
    b->GetDerivedBlank()->SetOffsetFromPart(3);
    b->CommitTo();
    ASSERT_EQ(HOST_create_ipw_calls().size(), 1u);
    EXPECT_EQ(HOST_create_ipw_calls()[0].form, 3);
    EXPECT_EQ(HOST_create_ipw_calls()[0].body, first);
    // In order: the negative Z offset, the positive Z offset and the offset from the part.
    EXPECT_EQ(HOST_create_ipw_calls()[0].values, (std::vector<double>{1, 2, 3}));
    ASSERT_FALSE(HOST_assertions().empty());
    EXPECT_EQ(HOST_assertions().back().text, "vecBodies.size() == 1");
    EXPECT_EQ(rowCollectors(b).size(), 1u);
}

TEST(GeometryGroup, SelectedPreviewPassesTheFirstOccurrenceOfTheFirstBody)
{
    Group f(1);
    setenv(kPreview, "1", 1);
    tag_t body = HOST_create_body();
    // Made first, so that taking the first occurrence of all, without matching the body, would
    // give the wrong one. The body then gets two, and the earlier is expected.
    HOST_create_occurrence(HOST_create_body(), NULL_TAG); // of another body
    tag_t occurrence = HOST_create_occurrence(body, NULL_TAG);
    HOST_create_occurrence(body, NULL_TAG);
    CB::GeometryGroup* b = f.make_blank();
    // The collector holds a reference to the body, so the commit has to go from the reference to
    // its body and on to the occurrence.
    f.select(HOST_create_collector({HOST_create_bref(body)})->GetObjectTag());
    b->CommitTo();
    std::vector<HOST_CreateIpwCall> calls = HOST_create_ipw_calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].form, 1);
    EXPECT_EQ(calls[0].body, occurrence);
    EXPECT_EQ(rowCollectors(b).size(), 1u);

    // The feature exists now: no second one.
    b->CommitTo();
    EXPECT_EQ(HOST_create_ipw_calls().size(), 1u);
}

TEST(GeometryGroup, SelectedPreviewWithoutOccurrenceOrSelection)
{
    {
        Group f(1);
        setenv(kPreview, "1", 1);
        tag_t body = HOST_create_body();
        CB::GeometryGroup* b = f.make_blank();
        f.select(HOST_create_collector({HOST_create_bref(body)})->GetObjectTag());
        b->CommitTo();
        ASSERT_EQ(HOST_create_ipw_calls().size(), 1u);
        // With no occurrence to pass, the body itself is passed.
        EXPECT_EQ(HOST_create_ipw_calls()[0].body, body);
    }
    Group f(1);
    setenv(kPreview, "1", 1);
    EXPECT_FALSE(f.make_blank()->HasSelectedEntities());
    // Without a selection the method is stored and no list is written.
    EXPECT_EQ(writes(f.commit()), std::vector<std::string>{"set_int(G, 380, 1)"});
    // The one call counted is the one from the block above, so this commit made none.
    EXPECT_EQ(HOST_create_ipw_calls().size(), 1u);
}

TEST(GeometryGroup, WithoutThePreviewOrAMillingGroupOnlyTheItemsAreWritten)
{
    // The first case has a milling group with the variable set to "off", so being set is not
    // enough to turn the preview on; the second has it on but a group of another kind.
    for (bool millingGroup : {true, false}) {
        SCOPED_TRACE(millingGroup);
        Group f(3);
        if (millingGroup)
            setenv(kPreview, "off", 1);
        else
            setenv(kPreview, "1", 1);
        // One part body is stored, so in the milling case a missing body cannot be what keeps the
        // block and derived previews from running.
        HOST_store_geometry(f.g, 3000, {{.entity = HOST_create_body()}});
        NCGRP* plain = f.group("N");
        plain->set_int(380, 3);
        CB::GeometryGroup* b = f.make_blank(millingGroup ? nullptr : plain);
        // One type for each kind of preview: selected geometry, the block and a derived blank.
        for (int type : {0, 2, 5}) {
            b->SetBlankDefinitionType(static_cast<Type>(type));
            EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), 0) << type;
        }
        EXPECT_TRUE(HOST_create_ipw_calls().empty());
    }
}

TEST(GeometryGroup, OldStyleDialogsWriteNothing)
{
    Group f(3);
    CB::GeometryGroup* b = f.make_blank();
    b->SetBlankDefinitionType(JA_CAM_GEOMETRY_GROUP_BLANK_PART_OFFSET);
    HOST_set_run_old_style_geometry_dialogs(true);
    // The type was changed, so there is something to write, yet the whole journal must stay empty.
    EXPECT_TRUE(f.commit().empty());
}

TEST(GeometryGroup, UndoTakesTheTypeBackAndNothingLeaks)
{
    Group f(3);
    // Counted once the group exists but before its blank does, so everything made from here on has
    // to be gone at the end.
    int before = HOST_live_object_count();
    CB::GeometryGroup* b = f.make_blank();
    // The mark comes after the blank was made, so the undo takes back the type and the source but
    // leaves the blank alive to be asked.
    UNDO_PYX_mark_t m = f.mark();
    b->SetBlankDefinitionType(JA_CAM_GEOMETRY_GROUP_BLANK_DERIVED_3);
    b->GetBlankIpwBuilder()->SetSource(f.make<MILL_geom>("S"));
    f.undo_to(m);
    EXPECT_EQ(b->GetBlankDefinitionType(), JA_CAM_GEOMETRY_GROUP_BLANK_BOUNDING_BLOCK);
    EXPECT_EQ(b->GetBlankIpwBuilder()->GetIpwFlow(), nullptr);
    UNDO_PYX_delete_to_mark(m, nullptr);
    b->cascade_destroy();
    // Cleared so that the fixture's destructor does not destroy it a second time.
    f.blank = nullptr;
    f.owner->cascade_destroy();
    f.owner = nullptr;
    // The update runs after both destroys and before the counts are taken.
    UPDATE_do_update();
    EXPECT_EQ(HOST_live_object_count(), before);
    EXPECT_EQ(HOST_parametric_data_alive(), 0);
}

} // namespace
