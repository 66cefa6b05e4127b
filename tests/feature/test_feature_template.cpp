// Creating feature processes from a template part: loading the part, finding its process, the geometry
// parents, allocation to existing feature groups, the copies' passes and the road over every process.
#include "feature/CamBuilder_FeatureProcessBuilder.hpp"

#include "corvane/ncgeom.hpp"
#include "corvane/session.hpp"
#include "corvane/template_parts.hpp"
#include "dostrel/environment.hpp"
#include "dostrel/error.hpp"
#include "hestor/fbm_geom.hpp"
#include "hestor/ncfeat.hpp"
#include "kelmora/file_path.hpp"
#include "kelmora/part.hpp"
#include "kelmora/update.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "ulmark/listing_window.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace CB = VORN::CamBuilder;
using VORN::UString;

namespace {

// Answered in two situations: validation cannot find the process type in the template, or creation
// ends without having made a process.
constexpr int kNotFound = 3779702;
// The run over every template process answers this when a selected feature was used by none of
// them. The run of a single process type answers 0 even with features left over, as the test of
// the passes shows.
constexpr int kFeatureWithoutOperation = 3779701;
const std::string kDashes(80, '-');
// The text between the dashes is 27 characters long, so a banner has 26 + 27 + 26 = 79 characters
// after its line break. The break belongs to the same listing entry, so tests compare it along
// with the text.
const std::string kStart = "\n" + std::string(26, '-') + " Starting Process Creation " + std::string(26, '-');
const std::string kFinish = "\n" + std::string(26, '-') + " Process Creation Finished " + std::string(26, '-');

// A work part whose geometry view has the root GEOMETRY, a template part "tpl" that is loaded, and a builder
// of the template road over the work part.
struct TemplateRoad {
    // Declared first because the root below is made through it. Changing the order would use the
    // fixture before it is built.
    mtest::Fixture f;
    NCGRP* root = f.geometry("GEOMETRY");
    tag_t templatePart = HOST_create_part(0);
    CB::FeatureProcessBuilder* b = nullptr;

    explicit TemplateRoad(mtest::Fixture::Units units = mtest::Fixture::Millimetre) : f(units)
    {
        // The search for geometry parents starts at this root, so groups have to hang below it to
        // be found.
        HOST_set_geometry_view_root(f.part(), root);
        HOST_add_template_part("tpl", true);
        b = CB::FeatureProcessBuilderFactory::Create(static_cast<PART_part*>(TAG_ask_pointer_of_tag(f.part())));
        b->SetType(static_cast<JA_FEATURE_PROCESS_BUILDER_FeatureProcessType>(1));
        // The part is registered as "tpl" and named here with its extension; the builder finds it
        // either way.
        b->SetTemplate("tpl.prt");
    }
    // A process of the template part.
    FBM_geom* process(const char* name, const char* own, const std::vector<std::string>& accepted = {})
    {
        auto* g = HOST_create<FBM_geom>(name);
        // Moves the process into the template part. Without this, copies() would count it among
        // the groups of the work part.
        HOST_set_part_of_object(g->GetObjectTag(), templatePart);
        HOST_set_fbm_types(g, own, accepted);
        HOST_add_template_object("tpl", g);
        return g;
    }
    // An existing feature group of the work part.
    FBM_geom* group(const char* name, PARAM* parent, const char* own)
    {
        // Unlike a process, the group is not moved to the template part, so it belongs to the work
        // part and copies() would list it.
        auto* g = HOST_create<FBM_geom>(name, parent);
        HOST_set_fbm_types(g, own, {});
        return g;
    }
    static tag_t feature(const char* name)
    {
        NCFEAT* f = HOST_create_feature();
        // The name serves as the feature's type: a feature named HOLE goes with processes and
        // groups that carry the type HOLE.
        HOST_set_feature_name(f, name);
        return f->GetObjectTag();
    }
    // The status of creation; raised numbers count as the status.
    int create(const std::vector<tag_t>& features, std::vector<tag_t>* out = nullptr)
    {
        std::vector<tag_t> operations;
        int status = 0;
        // Creation can fail by its returned status or by raising an error. ErrorNumber gives 0
        // when nothing was raised, so the returned status counts in that case and a raised number
        // otherwise.
        const int raised = mtest::ErrorNumber([&] { status = b->CreateFeatureProcesses(features, operations); });
        if (out)
            *out = operations;
        return raised ? raised : status;
    }
    std::string attribute(const char* name) const
    {
        for (const HOST_Attribute& a : HOST_attributes(b))
            if (a.name == name)
                return a.value;
        // A missing attribute gives "?", which differs from both forms a stored type takes in
        // these tests, a quoted name and null.
        return "?";
    }
    // The feature groups made in the work part that are still alive, by name.
    std::vector<std::string> copies() const
    {
        // Filters the live feature groups by part, which leaves out the template's own processes.
        // The names are sorted, so a test does not depend on the order in which the copies were
        // made.
        std::vector<std::string> names;
        for (VORN::OM::Object* o : HOST_live_objects(FBM_geomClassId))
            if (PART_ask_part_of_object(o->GetObjectTag()) == f.part())
                names.emplace_back(static_cast<PARAM*>(o)->ask_name());
        std::sort(names.begin(), names.end());
        return names;
    }
};

std::vector<std::string> Lines() { return HOST_listing_lines(); }

// Compares whole entries and not parts of them, so an expected line must be given in full, with
// its counts.
bool Has(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(FeatureTemplate, LoadingThePart)
{
    struct Case {
        const char* name;
        const char* file;
        int units;
        bool loaded;
        // The scripted status of splitting the file name. Any value but 0 ends the load before a
        // service is called.
        int leafStatus;
        int answer;
        int raise;
        std::vector<std::string> calls; // the first service calls
        int result;
    };
    // The fixture's units choose between /eng and /met, but a folder in the file name wins over
    // both. The answers 1981000 to 1981002 pass and 1981005 becomes the result. The loaded part is
    // scripted with 1981005 too and still gives 0, because no load is asked for. An error raised
    // while loading gives 0 as well, with its number in a note.
    for (const Case& c : {
             Case{"inch part, no folder", "new.prt", 1, false, 0, 1981000, 0,
                  {"ask_part(/eng, new)", "load_part(/eng, new)"}, 0},
             Case{"metric part, no folder", "new.prt", 0, false, 0, 1981000, 0,
                  {"ask_part(/met, new)", "load_part(/met, new)"}, 0},
             Case{"a folder wins", "/lib/new.prt", 1, false, 0, 1981000, 0,
                  {"ask_part(/lib, new)", "load_part(/lib, new)"}, 0},
             Case{"already loaded", "tpl.prt", 0, true, 0, 1981005, 0, {"ask_part(/met, tpl)", "ask_loaded_parts"}, 0},
             Case{"answer 1981001", "new.prt", 0, false, 0, 1981001, 0, {"ask_part(/met, new)", "load_part(/met, new)"}, 0},
             Case{"answer 1981002", "new.prt", 0, false, 0, 1981002, 0, {"ask_part(/met, new)", "load_part(/met, new)"}, 0},
             Case{"refused", "new.prt", 0, false, 0, 1981005, 0,
                  {"ask_part(/met, new)", "load_part(/met, new)"}, 1981005},
             Case{"unsplittable name", "new.prt", 0, false, 7, 1981005, 0, {}, 7},
             Case{"an error while loading", "new.prt", 0, false, 0, 1981005, 1234,
                  {"ask_part(/met, new)", "load_part(/met, new)"}, 0},
         }) {
        SCOPED_TRACE(c.name);
        HOST_clear_reports();
        HOST_set_environment_variable("TESKA_CAM_TEMPLATE_PART_ENGLISH_DIR", "/eng");
        HOST_set_environment_variable("TESKA_CAM_TEMPLATE_PART_METRIC_DIR", "/met");
        TemplateRoad r(c.units == 1 ? mtest::Fixture::Inch : mtest::Fixture::Millimetre);
        // Replaces the constructor's setting, which registered the part as loaded, with that of
        // the row.
        HOST_add_template_part("tpl", c.loaded);
        HOST_set_no_template_part_list(true); // nothing to resolve afterwards
        r.b->SetTemplate(c.file);
        HOST_script_template_part_load(c.answer, c.raise);
        HOST_set_part_get_leaf_status(c.leafStatus);
        EXPECT_EQ(r.b->validate_nothrow(), c.result);
        const std::vector<std::string>& calls = HOST_template_part_calls();
        // Compares just the first calls. The min keeps the range inside the log when fewer calls
        // were made than expected, so the test reports a difference and does not read past the
        // end.
        EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + std::min(calls.size(), c.calls.size())),
                  c.calls);
        // This row expects an empty list of calls, and comparing zero entries would pass with any
        // log, so the log is checked for emptiness here.
        if (c.leafStatus) {
            EXPECT_TRUE(calls.empty());
        }
        // An assertion that stops the test, because the next check reads the first note.
        ASSERT_EQ(HOST_notes().size(), c.raise ? 1u : 0u);
        if (c.raise) {
            EXPECT_NE(HOST_notes()[0].text.find("1234"), std::string::npos);
        }
        // Clears the scripted answers and the call log, so that the next row starts without them.
        HOST_reset();
    }
}

TEST(FeatureTemplate, LoadingAsksTheVariablesAtEveryLoadAndLeavesThemUndefined)
{
    TemplateRoad r;
    r.b->SetTemplate("new.prt");
    // An undefined variable is no error: the folder stays empty in the call, as "load_part(,
    // new)", and validation still answers 0.
    HOST_set_environment_variable("TESKA_CAM_TEMPLATE_PART_METRIC_DIR", nullptr);
    EXPECT_EQ(r.b->validate_nothrow(), 0);
    // Set between two validations of the same builder. The second call uses /later, so the folder
    // is not remembered from the first.
    HOST_set_environment_variable("TESKA_CAM_TEMPLATE_PART_METRIC_DIR", "/later");
    EXPECT_EQ(r.b->validate_nothrow(), 0);
    const std::vector<std::string>& calls = HOST_template_part_calls();
    EXPECT_TRUE(Has(calls, "load_part(, new)"));
    EXPECT_TRUE(Has(calls, "load_part(/later, new)"));
}

TEST(FeatureTemplate, ResolvingTheTemplateProcess)
{
    struct Case {
        const char* type;
        const char* file;
        int result;
        const char* resolved; // the stored template process type
    };
    // An object's name matches in any case, as drill_proc does for Drill_Proc. An accepted type
    // must match exactly: Counterbore leads to Drill_Proc and counterbore to nothing. The template
    // file may be written in capitals or without its extension. PLAIN is found by name and stored,
    // but it is no feature group, so the answer is still kNotFound.
    for (const Case& c : {
             Case{"drill_proc", "tpl.prt", 0, "\"Drill_Proc\""},
             Case{"Counterbore", "TPL.prt", 0, "\"Drill_Proc\""},
             Case{"POCKET_PROC", "tpl", 0, "\"Pocket_Proc\""},
             Case{"plain", "tpl.prt", kNotFound, "\"PLAIN\""}, // named, but no feature group
             Case{"counterbore", "tpl.prt", kNotFound, "null"},
             Case{"", "tpl.prt", kNotFound, "null"},
         }) {
        SCOPED_TRACE(c.type);
        TemplateRoad r;
        r.process("Drill_Proc", "DRILL", {"HOLE", "Counterbore"});
        HOST_add_template_object("tpl", HOST_create<NCGEOM>("PLAIN"));
        r.process("Pocket_Proc", "POCKET");
        r.b->SetTemplate(c.file);
        r.b->SetFeatureProcessType(c.type);
        EXPECT_EQ(r.b->validate_nothrow(), c.result);
        EXPECT_EQ(r.attribute("m_templateProcessType"), c.resolved);
        if (c.result != 0) {
            // A failed resolution writes its message and the finish banner, although no start
            // banner came before. A successful one writes nothing.
            EXPECT_EQ(Lines(), (std::vector<std::string>{"The feature process type " + std::string(c.type) +
                                                             " is not found in the template " +
                                                             UString(r.b->GetTemplateName()).c_str() + ".prt",
                                                         kFinish}));
        } else {
            EXPECT_TRUE(Lines().empty());
        }
        HOST_reset();
    }
}

TEST(FeatureTemplate, ResolutionPassesWithoutAListToSearch)
{
    enum Missing { NoService, NoPartList, PartNotLoaded, UnreadableObjects };
    for (Missing m : {NoService, NoPartList, PartNotLoaded, UnreadableObjects}) {
        SCOPED_TRACE(m);
        TemplateRoad r;
        r.process("Drill_Proc", "DRILL");
        // A type the template does not have. A search would answer kNotFound, so the 0 below shows
        // that no search took place.
        r.b->SetFeatureProcessType("unknown");
        if (m == NoService)
            HOST_remove_template_parts_service();
        if (m == NoPartList)
            HOST_set_no_template_part_list(true);
        if (m == PartNotLoaded)
            r.b->SetTemplate("other.prt");
        if (m == UnreadableObjects)
            HOST_set_template_objects_unreadable("tpl", true);
        EXPECT_EQ(r.b->validate_nothrow(), 0);
        EXPECT_TRUE(Lines().empty());
        HOST_reset();
    }
}

// GEOMETRY -> A -> A1 and an operation; GEOMETRY -> NULL -> N1; GEOMETRY -> B (refuses members) -> B1.
struct ParentTree : TemplateRoad {
    NCGRP* a = f.geometry("A", root);
    NCGRP* a1 = f.geometry("A1", a);
    OPR* op = f.operation("OP", a);
    NCGRP_null* none = f.make<NCGRP_null>("NULL", root);
    NCGRP* n1 = f.geometry("N1", none);
    NCGRP* bGroup = f.geometry("B", root);
    NCGRP* b1 = f.geometry("B1", bGroup);
    FBM_geom* proc = process("HOLE_PROC", "HOLE");

    ParentTree()
    {
        // With B refusing members, B1 beneath it is not reached by the search either, although B1
        // itself refuses nothing.
        HOST_set_group_refuses_members(bGroup, true);
        b->SetFeatureProcessType("hole_proc");
    }
    // Picks out the lines that name a parent, so tests can check the order of the parents without
    // the banners and passes around them.
    std::vector<std::string> parentLines() const
    {
        std::vector<std::string> out;
        for (const std::string& line : HOST_listing_lines())
            if (line.rfind("Processing geometry parent", 0) == 0)
                out.push_back(line);
        return out;
    }
};

TEST(FeatureTemplate, ParentsAreTheAcceptingGroupsDepthFirst)
{
    ParentTree t;
    // No creation is scripted, so each parent is tried without result and the answer is kNotFound.
    EXPECT_EQ(t.create({TemplateRoad::feature("HOLE")}), kNotFound);
    // A child comes before its group, so A1 precedes A. The subtrees of NULL and B are left out,
    // and so is the root, since there are accepting groups below it.
    EXPECT_EQ(t.parentLines(), (std::vector<std::string>{"Processing geometry parent A1 (1 of 2)",
                                                         "Processing geometry parent A (2 of 2)"}));
    // The search copy and the copies that made nothing went with the update.
    EXPECT_TRUE(t.copies().empty());
    EXPECT_TRUE(Has(HOST_fbm_calls(), "Discard(hole_proc_1)"));
}

TEST(FeatureTemplate, ANamedLocationIsTheOnlyParentAndABareRootIsOne)
{
    {
        ParentTree t;
        // B1 lies below the refusing group B, where the search would not find it. Naming it as the
        // location makes it the parent without a search.
        t.b->SetGeometryLocation("B1");
        t.create({TemplateRoad::feature("HOLE")});
        EXPECT_EQ(t.parentLines(), std::vector<std::string>{"Processing geometry parent B1 (1 of 1)"});
        // No copy was made to search for parents: the first copy is the one that makes processes.
        const std::vector<std::string>& calls = HOST_fbm_calls();
        ASSERT_GE(calls.size(), 3u);
        // The copy is named after the process type as it was entered, hole_proc, with a number
        // added, while its source is the process HOLE_PROC.
        EXPECT_EQ(calls[0], "Copy(HOLE_PROC, hole_proc_1)");
        EXPECT_EQ(calls[2], "SetFeatureType(hole_proc_1, HOLE)");
    }
    HOST_reset();
    TemplateRoad r;
    r.process("HOLE_PROC", "HOLE");
    r.b->SetFeatureProcessType("HOLE_PROC");
    // The root has no groups below it here, so it serves as the parent itself.
    r.create({TemplateRoad::feature("HOLE")});
    EXPECT_TRUE(Has(Lines(), "Processing geometry parent GEOMETRY (1 of 1)"));
}

TEST(FeatureTemplate, MergeOffersEveryFeatureToEveryAcceptingGroup)
{
    TemplateRoad r;
    NCGRP* a = r.f.geometry("A", r.root);
    FBM_geom* proc = r.process("HOLE_PROC", "HOLE");
    FBM_geom* g1 = r.group("G1", a, "HOLE");
    FBM_geom* g2 = r.group("G2", a, "HOLE");
    FBM_geom* excluded = r.group("GX", a, "HOLE");
    HOST_set_fbm_excluded(excluded, true);
    const tag_t f1 = TemplateRoad::feature("HOLE");
    const tag_t f2 = TemplateRoad::feature("HOLE");
    const tag_t f3 = TemplateRoad::feature("SLOT");
    // G2 takes HOLE features in general but refuses this one, so f2 ends up in G1 alone.
    HOST_set_fbm_refuses_insert(g2, f2, true);
    OPR* o = r.f.operation("O1", a);
    // The new process uses both features that are left over, so creation has nothing more to do
    // after its first pass.
    HOST_script_fbm_creation(proc, {{.processes = {{.operations = {o}, .features = {f2, f3}}}}});
    r.b->SetFeatureProcessType("HOLE_PROC");
    r.b->SetFeatureGrouping(static_cast<JA_FEATURE_PROCESS_BUILDER_FeatureGroupingType>(2));
    r.b->SetGeometryLocation("A");

    std::vector<tag_t> out;
    EXPECT_EQ(r.create({f1, f2, f3}, &out), 0);
    const std::vector<std::string> lines = Lines();
    ASSERT_GE(lines.size(), 6u);
    // f1 goes to G1 and G2, f2 to G1 alone, and f3 to neither, because it is a SLOT. Just f1 was
    // taken by both groups, so one feature counts as allocated and two remain. The comparison
    // stops at the start banner, where creation for the remaining features begins.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6),
              (std::vector<std::string>{"Allocating features using existing feature groups",
                                        "Feature (HOLE) successfully allocated to feature process (G1))",
                                        "Feature (HOLE) successfully allocated to feature process (G2))",
                                        "Feature (HOLE) successfully allocated to feature process (G1))",
                                        "1 features succesfully allocated (2 remaining)", kStart}));
    EXPECT_EQ(HOST_fbm_inserted(g1), (std::vector<tag_t>{f1, f2}));
    EXPECT_EQ(HOST_fbm_inserted(g2), std::vector<tag_t>{f1});
    EXPECT_TRUE(HOST_fbm_inserted(excluded).empty());
    // The feature taken by G1 but refused by G2 is among the remaining ones.
    const std::string applied = "CreateFeatureProcesses(HOLE_PROC_1, HOLE_PROC, A, [" + std::to_string(f2) + ", " +
                                std::to_string(f3) + "])";
    EXPECT_TRUE(Has(HOST_fbm_calls(), applied));
    // The operations handed back are those of the new process. Features allocated to existing
    // groups add none.
    EXPECT_EQ(out, std::vector<tag_t>{o->GetObjectTag()});
}

TEST(FeatureTemplate, MergeThatTakesEveryFeatureWritesNoBanner)
{
    TemplateRoad r;
    NCGRP* a = r.f.geometry("A", r.root);
    NCGRP* elsewhere = r.f.geometry("ELSEWHERE", r.root);
    r.process("HOLE_PROC", "HOLE");
    FBM_geom* g1 = r.group("G1", a, "HOLE");
    // Accepts HOLE like G1 but hangs under another group than the named location A.
    FBM_geom* outside = r.group("OUT", elsewhere, "HOLE");
    const tag_t f1 = TemplateRoad::feature("HOLE");
    r.b->SetFeatureProcessType("HOLE_PROC");
    r.b->SetFeatureGrouping(static_cast<JA_FEATURE_PROCESS_BUILDER_FeatureGroupingType>(2));
    r.b->SetGeometryLocation("A");
    // G1 takes the one feature, so nothing remains to create. The answer is 0, and no copy of the
    // template process is needed.
    EXPECT_EQ(r.create({f1}), 0);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Allocating features using existing feature groups",
                                                 "Feature (HOLE) successfully allocated to feature process (G1))",
                                                 "1 features succesfully allocated (0 remaining)"}));
    // A group outside the one parent is no candidate.
    EXPECT_TRUE(HOST_fbm_inserted(outside).empty());
    EXPECT_EQ(HOST_fbm_inserted(g1), std::vector<tag_t>{f1});
    // Without copies to clear away, the hidden update does not run either.
    EXPECT_EQ(HOST_hidden_update_count(), 0);
}

TEST(FeatureTemplate, PassesRunWhileTheyMakeProcesses)
{
    TemplateRoad r;
    NCGRP* a = r.f.geometry("A", r.root);
    FBM_geom* proc = r.process("HOLE_PROC", "HOLE");
    const tag_t f1 = TemplateRoad::feature("HOLE");
    const tag_t f2 = TemplateRoad::feature("HOLE");
    const tag_t f3 = TemplateRoad::feature("HOLE");
    OPR* o1 = r.f.operation("O1", a);
    OPR* o2 = r.f.operation("O2", a);
    OPR* o3 = r.f.operation("O3", a);
    // The first pass makes one process from f1 and the second one from f2. The third makes nothing
    // and ends the run, which leaves f3 over.
    HOST_script_fbm_creation(proc, {{.processes = {{.operations = {o1, o2}, .features = {f1}}}},
                                    {.processes = {{.operations = {o3}, .features = {f2}}}},
                                    {.ok = false}});
    r.b->SetFeatureProcessType("hole_proc");
    r.b->SetGeometryLocation("A");
    std::vector<tag_t> out;
    EXPECT_EQ(r.create({f1, f2, f3}, &out), 0);
    // The count of features falls from 3 to 2 to 1 as the passes use them up. The first pass makes
    // two operations but reports one process, since processes are counted and not operations. The
    // third pass writes its heading and no result.
    EXPECT_EQ(Lines(), (std::vector<std::string>{kStart,
                                                 "Processing geometry parent A (1 of 1)",
                                                 kDashes,
                                                 "(1) Applying template tpl, process type hole_proc for 3 feature(s)",
                                                 kDashes,
                                                 kDashes,
                                                 "1 feature process(es) successfully created",
                                                 kDashes,
                                                 "(2) Applying template tpl, process type hole_proc for 2 feature(s)",
                                                 kDashes,
                                                 kDashes,
                                                 "1 feature process(es) successfully created",
                                                 kDashes,
                                                 "(3) Applying template tpl, process type hole_proc for 1 feature(s)",
                                                 kDashes,
                                                 kFinish}));
    // Operations are collected over the passes, in the order in which they were made.
    EXPECT_EQ(out, (std::vector<tag_t>{o1->GetObjectTag(), o2->GetObjectTag(), o3->GetObjectTag()}));
    // The copy of the third pass made nothing: discarded, and gone with the hidden update.
    EXPECT_TRUE(Has(HOST_fbm_calls(), "Discard(hole_proc_3)"));
    EXPECT_EQ(r.copies(), (std::vector<std::string>{"hole_proc_1", "hole_proc_2"}));
    // One update at the end clears the discarded copies of the whole run; there is none for each
    // pass.
    EXPECT_EQ(HOST_hidden_update_count(), 1);
    const std::vector<std::string>& calls = HOST_fbm_calls();
    // The copy remembers where it came from: the template without extension, the process type as
    // entered, and the real name of the template process.
    EXPECT_TRUE(Has(calls, "SetTemplate(hole_proc_1, tpl, hole_proc, HOLE_PROC)"));
    EXPECT_TRUE(Has(calls, "SetFeatureType(hole_proc_1, HOLE)"));
}

TEST(FeatureTemplate, APassThatTakesNoFeatureEndsTheRoad)
{
    TemplateRoad r;
    NCGRP* a = r.f.geometry("A", r.root);
    FBM_geom* proc = r.process("HOLE_PROC", "HOLE");
    const tag_t f1 = TemplateRoad::feature("HOLE");
    OPR* o1 = r.f.operation("O1", a);
    // Processes that use none of the features would otherwise be asked for again and again.
    HOST_script_fbm_creation(proc, {{.processes = {{.operations = {o1}, .features = {}}}},
                                    {.processes = {{.operations = {}, .features = {}}}}});
    r.b->SetFeatureProcessType("HOLE_PROC");
    r.b->SetGeometryLocation("A");
    // The process that was made counts as success, although it used none of the features.
    EXPECT_EQ(r.create({f1}), 0);
    // The second scripted creation is not reached: the feature is still left over after the first
    // pass, but a pass that used none of the features has no successor.
    EXPECT_FALSE(Has(Lines(), "(2) Applying template tpl, process type HOLE_PROC for 1 feature(s)"));
}

TEST(FeatureTemplate, SeveralAcceptedTypesGiveOneCopyPerTypeTheFeaturesCarry)
{
    TemplateRoad r;
    NCGRP* a = r.f.geometry("A", r.root);
    // Accepts two types besides its own. The features carry SLOT and OTHER, so SLOT is the one
    // type that gets a copy; POCKET and HOLE have no feature here.
    FBM_geom* proc = r.process("MULTI", "POCKET", {"HOLE", "SLOT"});
    const tag_t f1 = TemplateRoad::feature("SLOT");
    const tag_t f2 = TemplateRoad::feature("OTHER");
    OPR* o1 = r.f.operation("O1", a);
    HOST_script_fbm_creation(proc, {{.processes = {{.operations = {o1}, .features = {f1}}}}});
    r.b->SetFeatureProcessType("multi");
    r.b->SetGeometryLocation("A");
    // f2 fits none of the types and stays without a process, which this run does not report as a
    // failure.
    EXPECT_EQ(r.create({f1, f2}), 0);
    EXPECT_EQ(Lines(), (std::vector<std::string>{kStart,
                                                 "Processing geometry parent A (1 of 1)",
                                                 kDashes,
                                                 "(1) Applying template tpl, process type multi for 2 feature(s)",
                                                 kDashes,
                                                 "Multiple (1) feature types found in template process MULTI: ",
                                                 "\t SLOT",
                                                 kDashes,
                                                 "Applying template MULTI, for feature type SLOT",
                                                 kDashes,
                                                 kDashes,
                                                 "1 feature process(es) successfully created",
                                                 kDashes,
                                                 "(2) Applying template tpl, process type multi for 1 feature(s)",
                                                 kDashes,
                                                 "Multiple (1) feature types found in template process MULTI: ",
                                                 "\t SLOT",
                                                 kDashes,
                                                 "Applying template MULTI, for feature type SLOT",
                                                 kDashes,
                                                 kFinish}));
    // The copy that made the process carries the type as its name and feature type.
    EXPECT_EQ(r.copies(), std::vector<std::string>{"SLOT"});
    // The log keeps the name a copy had at the time of the call, so multi_1 appears here although
    // the copy is called SLOT in the end.
    EXPECT_TRUE(Has(HOST_fbm_calls(), "SetFeatureType(multi_1, SLOT)"));
}

TEST(FeatureTemplate, OneFeatureAtATimeTriesTheNextParentOnlyAfterNothingWasMade)
{
    for (bool firstMakesOne : {true, false}) {
        SCOPED_TRACE(firstMakesOne);
        ParentTree t;
        // Reverses the setting of the tree: B now accepts members, which brings in B1 and B, while
        // NULL refuses them and stays out along with N1.
        HOST_set_group_refuses_members(t.bGroup, false);
        HOST_set_group_refuses_members(t.none, true);
        const tag_t f1 = TemplateRoad::feature("HOLE");
        const tag_t f2 = TemplateRoad::feature("HOLE");
        OPR* o = t.f.operation("O1", t.a);
        // Parents A1, A, B1, B: under A1, f1 makes nothing and f2 makes one when asked.
        HOST_script_fbm_creation(t.proc, {{.ok = false},
                                          {.ok = firstMakesOne, .processes = {{.operations = {o}, .features = {f2}}}}});
        // With this grouping each feature is applied on its own, so the scripted answers are used
        // up one feature at a time: the first for f1, the second for f2.
        t.b->SetFeatureGrouping(static_cast<JA_FEATURE_PROCESS_BUILDER_FeatureGroupingType>(1));
        t.create({f1, f2});
        // If f2 makes a process under A1, the run stops at that parent, even though f1 got nothing
        // there. If neither makes one, the remaining parents are tried in turn.
        std::vector<std::string> expected = {"Processing geometry parent A1 (1 of 4)"};
        if (!firstMakesOne)
            expected = {"Processing geometry parent A1 (1 of 4)", "Processing geometry parent A (2 of 4)",
                        "Processing geometry parent B1 (3 of 4)", "Processing geometry parent B (4 of 4)"};
        EXPECT_EQ(t.parentLines(), expected);
        HOST_reset();
    }
}

TEST(FeatureTemplate, NothingSelectedStillWritesBothBanners)
{
    for (int grouping : {0, 2}) {
        SCOPED_TRACE(grouping);
        TemplateRoad r;
        r.f.geometry("A", r.root);
        r.process("HOLE_PROC", "HOLE");
        r.b->SetFeatureProcessType("HOLE_PROC");
        r.b->SetGeometryLocation("A");
        r.b->SetFeatureGrouping(static_cast<JA_FEATURE_PROCESS_BUILDER_FeatureGroupingType>(grouping));
        std::vector<tag_t> out;
        // A single pass runs with 0 features, makes nothing and ends in kNotFound. This differs
        // from a merge that takes its whole selection, which answers 0 and writes no banner.
        EXPECT_EQ(r.create({}, &out), kNotFound);
        EXPECT_TRUE(out.empty());
        // The merge grouping writes no allocation lines for an empty selection, so both groupings
        // give the same listing.
        EXPECT_EQ(Lines(), (std::vector<std::string>{kStart, "Processing geometry parent A (1 of 1)", kDashes,
                                                     "(1) Applying template tpl, process type HOLE_PROC for 0 feature(s)",
                                                     kDashes, kFinish}));
        HOST_reset();
    }
}

TEST(FeatureTemplate, AMissingTemplateProcessCreatesNothing)
{
    TemplateRoad r;
    r.process("HOLE_PROC", "HOLE");
    HOST_set_no_template_part_list(true); // validation passes without resolving
    r.b->SetFeatureProcessType("HOLE_PROC");
    // With the checking level at 1 the failed assertion is recorded, so the test can read its
    // text. Creation still returns 0 and makes no copy.
    MACH__checking_level = 1;
    std::vector<tag_t> out;
    EXPECT_EQ(r.create({TemplateRoad::feature("HOLE")}, &out), 0);
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(HOST_fbm_calls().empty());
    ASSERT_FALSE(HOST_assertions().empty());
    EXPECT_EQ(HOST_assertions()[0].text, "templateObj != NULL");
}

TEST(FeatureTemplate, EveryTemplateProcessRunsUnderItsOwnName)
{
    for (bool everyFeatureMachined : {true, false}) {
        SCOPED_TRACE(everyFeatureMachined);
        TemplateRoad r;
        NCGRP* a = r.f.geometry("A", r.root);
        // The empty type resolves through SEED's empty accepted type; every run copies SEED.
        FBM_geom* seed = r.process("SEED", "HOLE", {""});
        r.process("P1", "HOLE");
        // This object of the template is no feature group, so it gets no run: the expected lines
        // below pass from P1 to P2.
        HOST_add_template_object("tpl", HOST_create<NCGEOM>("PLAIN"));
        r.process("P2", "HOLE");
        const tag_t f1 = TemplateRoad::feature("HOLE");
        const tag_t f2 = TemplateRoad::feature("HOLE");
        OPR* o1 = r.f.operation("O1", a);
        // Holds the features the one scripted process uses. Leaving f2 out is what turns the
        // answer into kFeatureWithoutOperation.
        std::vector<tag_t> used = {f1};
        if (everyFeatureMachined)
            used.push_back(f2);
        HOST_script_fbm_creation(seed, {{.processes = {{.operations = {o1}, .features = used}}}});
        r.b->SetGeometryLocation("A");
        std::vector<tag_t> out;
        EXPECT_EQ(r.create({f1, f2}, &out), everyFeatureMachined ? 0 : kFeatureWithoutOperation);
        // The runs of P1 and P2 make nothing, so the operation of SEED's run is the sole result in
        // both rounds.
        EXPECT_EQ(out, std::vector<tag_t>{o1->GetObjectTag()});
        // Collects the headings of the passes and cuts them at " for ", so that the number of
        // features left in each run does not matter to the comparison.
        std::vector<std::string> applied;
        for (const std::string& line : Lines())
            if (line.rfind("(", 0) == 0)
                applied.push_back(line.substr(0, line.find(" for ")));
        std::vector<std::string> expected = {"(1) Applying template tpl, process type SEED",
                                             "(1) Applying template tpl, process type P1",
                                             "(1) Applying template tpl, process type P2"};
        // A feature left over takes SEED's run into a second pass.
        if (!everyFeatureMachined)
            expected.insert(expected.begin() + 1, "(2) Applying template tpl, process type SEED");
        EXPECT_EQ(applied, expected);
        // The copies take their names from the process whose turn it is, while the source in each
        // call is SEED.
        for (const char* copy : {"SEED_1", "P1_1", "P2_1"})
            EXPECT_TRUE(Has(HOST_fbm_calls(), std::string("Copy(SEED, ") + copy + ")")) << copy;
        EXPECT_EQ(r.attribute("m_templateProcessType"), "\"SEED\"");
        // The run sets the process type to each name in turn and leaves the last one, P2, in the
        // builder. The resolved template process above stays at SEED.
        EXPECT_STREQ(r.b->GetFeatureProcessType().c_str(), "P2");
        HOST_reset();
    }
}

TEST(FeatureTemplate, EveryTemplateProcessWithoutTheServiceCreatesNothing)
{
    TemplateRoad r;
    r.process("P1", "HOLE");
    HOST_remove_template_parts_service();
    std::vector<tag_t> out;
    // Without the service there is no list of processes to go through, so creation ends with 0
    // before it writes a banner.
    EXPECT_EQ(r.create({TemplateRoad::feature("HOLE")}, &out), 0);
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(Lines().empty());
}

TEST(FeatureTemplate, UndoToAMarkTakesTheRoadBack)
{
    TemplateRoad r;
    NCGRP* a = r.f.geometry("A", r.root);
    FBM_geom* seed = r.process("SEED", "HOLE", {""});
    const tag_t f1 = TemplateRoad::feature("HOLE");
    OPR* o1 = r.f.operation("O1", a);
    HOST_script_fbm_creation(seed, {{.processes = {{.operations = {o1}, .features = {f1}}}}});
    r.b->SetGeometryLocation("A");
    // The builder's attributes before the run, as "name=value" strings, for comparison after the
    // undo.
    std::vector<std::string> before;
    for (const HOST_Attribute& at : HOST_attributes(r.b))
        before.push_back(at.name + "=" + at.value);
    // Set after the template and the builder have been prepared, so the undo takes back the run
    // and not the setup.
    const UNDO_PYX_mark_t mark = r.f.mark();
    ASSERT_EQ(r.create({f1}), 0);
    // The run must have changed the builder's process type and left a copy in the work part.
    // Without these two checks the comparison after the undo could pass with nothing to take back.
    ASSERT_EQ(r.attribute("m_featureProcessType"), "\"SEED\"");
    ASSERT_EQ(r.copies(), std::vector<std::string>{"HOLE"});
    r.f.undo_to(mark);
    std::vector<std::string> after;
    for (const HOST_Attribute& at : HOST_attributes(r.b))
        after.push_back(at.name + "=" + at.value);
    EXPECT_EQ(after, before);
    EXPECT_TRUE(r.copies().empty());
}

} // namespace
