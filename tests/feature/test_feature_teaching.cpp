// Teaching the feature knowledge: feature types and recognition rules, a rule taught from faces and tried on
// their body, inference rules taught from operations, the save at commit and the reload of what was not saved.
#include "feature/CamBuilder_FeatureTeaching.hpp"
#include "feature/CamBuilder_OperationTeaching.hpp"

#include "corvane/session.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "hestor/fbm_engine.hpp"
#include "hestor/feature_recognizer.hpp"
#include "hestor/ncfeat.hpp"
#include "kelmora/part.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "yandor/brep.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace CB = VORN::CamBuilder;
using VORN::UString;

namespace {

// A part whose engine knows two feature types, a folder of two rules (one without a type) and a rule library;
// the host starts afresh, so that one test may lay out several.
struct TeachingWork {
    // Members are built in the order they are declared, so the host is reset before the fixture
    // below is built. Declared after f, the reset would run on a host the fixture had already set
    // up.
    bool fresh = (HOST_reset(), true);
    mtest::Fixture f;

    // Lays out POCKET with STEP beneath it, the rule Pocket with the type POCKET and the options
    // 0x13, the rule Untyped without a type, and one library. Rules/Milling is not added by
    // itself, but the tests find it as a folder once its rules are in.
    TeachingWork()
    {
        HOST_set_recognizer_engine(true);
        HOST_add_fbm_feature_type("POCKET");
        HOST_add_fbm_feature_type("STEP", "POCKET");
        HOST_add_fbm_rule_folder("Rules");
        HOST_add_fbm_recognition_rule("Rules/Milling", "Pocket", "POCKET", 0x13);
        HOST_add_fbm_recognition_rule("Rules/Milling", "Untyped", nullptr);
        HOST_add_fbm_rule_library("Libraries/Mill");
    }
    PART_part* part() const { return static_cast<PART_part*>(TAG_ask_pointer_of_tag(f.part())); }
    // Each call goes through the factory again, so a test that wants to go on with one builder
    // must keep the pointer.
    CB::FeatureTeaching* features() const { return CB::FeatureTeachingFactory::Create(part()); }
    CB::OperationTeaching* operations() const { return CB::OperationTeachingFactory::Create(part()); }
    static VoskKvaroFbmEngine* engine() { return hestor::FbmEngine(); }
    static VoskFbmRecognitionRule* rule(const char* path)
    {
        // The cast checks nothing, and a path may also lead to a folder. Use it for paths known to
        // be rules, or ask isRecognitionRule before reading from the result, as the AddNewRule
        // test does.
        return static_cast<VoskFbmRecognitionRule*>(engine()->findObject(path));
    }
    // Searches the engine's call log for an entry that starts with the prefix. rfind with position
    // 0 can match at the start alone, so "teachFeature" finds "teachFeature(Rules/Milling/Pocket,
    // [...])" whatever the arguments are.
    static bool called(const std::string& prefix)
    {
        const std::vector<std::string>& calls = HOST_fbm_engine_calls();
        return std::any_of(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
    }
    // Flattens the attributes to "name=value" strings, so that two snapshots of a builder can be
    // compared with a plain ==, order included.
    static std::vector<std::string> attributes(const VORN::OM::Object* o)
    {
        std::vector<std::string> out;
        for (const HOST_Attribute& a : HOST_attributes(o))
            out.push_back(a.name + "=" + a.value);
        return out;
    }
};

// A body of three faces.
std::vector<tag_t> TeachingBodyFaces(tag_t& body)
{
    body = HOST_create_body();
    // A braced list is evaluated from left to right, so the vector holds the faces in the order of
    // their creation. Tests compare it directly with what GetAllFaces returns.
    return {HOST_add_face(body), HOST_add_face(body), HOST_add_face(body)};
}

TEST(FeatureTeaching, AddNewFeatureTypeChecksTheNameBeforeTheParent)
{
    TeachingWork w;
    CB::FeatureTeaching* b = w.features();
    struct Case {
        const char* name;
        const char* parent;
        int expected;
    };
    // The first row has two errors, a name in use and an unknown parent. It expects 3779903, the
    // answer for the name, which shows the order of the checks. The rows with the free name SLOT
    // get as far as the parent and answer 3779901.
    for (const Case& c : {Case{"POCKET", "MISSING", 3779903}, Case{"STEP", "POCKET", 3779903},
                          Case{"SLOT", "MISSING", 3779901}, Case{"SLOT", "", 3779901}}) {
        EXPECT_EQ(b->AddNewFeatureType(c.name, c.parent), c.expected) << c.name << " under " << c.parent;
        // A refused call must not mark the knowledge as unsaved, or destroying the builder would
        // reload it for nothing.
        EXPECT_FALSE(w.engine()->hasUnsavedChanges());
    }
    EXPECT_EQ(w.engine()->findFeatureType("SLOT"), nullptr);

    EXPECT_EQ(b->AddNewFeatureType("SLOT", "STEP"), 0);
    const VoskFbmFeatureType* slot = w.engine()->findFeatureType("SLOT");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->getParent(), w.engine()->findFeatureType("STEP"));
    // A taught type is concrete and marked as the user's own, and adding it is what sets the
    // unsaved flag.
    EXPECT_FALSE(slot->isAbstract());
    EXPECT_TRUE(slot->isUserDefined());
    EXPECT_TRUE(w.engine()->hasUnsavedChanges());
}

TEST(FeatureTeaching, RenameFeatureTypeNeedsAFreeNewNameAndAnOldType)
{
    TeachingWork w;
    CB::FeatureTeaching* b = w.features();
    // The new name is looked up first, so renaming a type to its own name counts as a clash. The
    // next call has both names wrong and still answers 3779903 for the new one; 3779902 for the
    // old one needs a free new name.
    EXPECT_EQ(b->RenameFeatureType("POCKET", "POCKET"), 3779903);
    EXPECT_EQ(b->RenameFeatureType("MISSING", "STEP"), 3779903);
    EXPECT_EQ(b->RenameFeatureType("MISSING", "SLOT"), 3779902);
    EXPECT_FALSE(w.engine()->hasUnsavedChanges());

    // The pointer is taken before the rename, to show that the same type object answers to the new
    // name and that no second one was made.
    const VoskFbmFeatureType* step = w.engine()->findFeatureType("STEP");
    EXPECT_EQ(b->RenameFeatureType("STEP", "SHOULDER"), 0);
    EXPECT_EQ(w.engine()->findFeatureType("SHOULDER"), step);
    EXPECT_EQ(w.engine()->findFeatureType("STEP"), nullptr);
}

TEST(FeatureTeaching, AddNewRuleChecksFolderEntryAndTypeInThatOrder)
{
    TeachingWork w;
    CB::FeatureTeaching* b = w.features();
    struct Case {
        const char* name;
        const char* folder;
        const char* type;
        int expected;
    };
    // Where a row has several errors, the expected number tells which check comes first. An
    // unknown folder beats an unknown type, and a rule's path is no folder, so both give 3779904.
    // A name in use beats an unknown type with 3779906. Milling clashes within Rules because
    // subfolders and rules share one set of names. The last row has the type wrong and nothing
    // else, giving 3779902.
    for (const Case& c : {Case{"New", "Rules/Turning", "MISSING", 3779904}, Case{"New", "Rules/Milling/Pocket", "POCKET", 3779904},
                          Case{"Pocket", "Rules/Milling", "MISSING", 3779906},
                          Case{"Milling", "Rules", "POCKET", 3779906}, Case{"New", "Rules/Milling", "MISSING", 3779902}})
        EXPECT_EQ(b->AddNewRule(c.name, c.folder, c.type), c.expected) << c.name << " in " << c.folder;
    EXPECT_EQ(w.engine()->findObject("Rules/Milling/New"), nullptr);

    EXPECT_EQ(b->AddNewRule("New", "Rules/Milling", "STEP"), 0);
    VoskFbmRecognitionRule* rule = w.rule("Rules/Milling/New");
    // findObject may return any kind of entry, so the kind is checked before the rule's type and
    // folder are read.
    ASSERT_TRUE(VoskKvaroFbmEngine::isRecognitionRule(rule));
    EXPECT_EQ(rule->getFeatureType(), w.engine()->findFeatureType("STEP"));
    EXPECT_EQ(rule->getFolder(), w.engine()->findRuleFolder("Rules/Milling"));
    // The same call again now meets the rule it has just made, and the name check refuses it.
    EXPECT_EQ(b->AddNewRule("New", "Rules/Milling", "STEP"), 3779906);
}

TEST(FeatureTeaching, RenameRuleNeedsARuleAndAFreeNameInItsFolder)
{
    TeachingWork w;
    CB::FeatureTeaching* b = w.features();
    EXPECT_EQ(b->RenameRule("Rules/Milling/Missing", "Other"), 3779905);
    EXPECT_EQ(b->RenameRule("Rules/Milling", "Other"), 3779905); // a folder is no rule
    // The new name is looked up in the rule's own folder, where Untyped already stands. The rule's
    // present name counts as taken too, so renaming Pocket to Pocket also answers 3779906.
    EXPECT_EQ(b->RenameRule("Rules/Milling/Pocket", "Untyped"), 3779906);
    EXPECT_EQ(b->RenameRule("Rules/Milling/Pocket", "Pocket"), 3779906);
    EXPECT_FALSE(w.engine()->hasUnsavedChanges());

    // Kept from before the rename, so that the lookup under Cavity can be compared with the same
    // object.
    VoskFbmRecognitionRule* pocket = w.rule("Rules/Milling/Pocket");
    EXPECT_EQ(b->RenameRule("Rules/Milling/Pocket", "Cavity"), 0);
    EXPECT_EQ(w.engine()->findObject("Rules/Milling/Cavity"), pocket);
    EXPECT_EQ(w.engine()->findObject("Rules/Milling/Pocket"), nullptr);
}

TEST(FeatureTeaching, RemovesChangeNothing)
{
    TeachingWork w;
    CB::FeatureTeaching* b = w.features();
    // An answer of 0 goes with unchanged knowledge here: the type and the rule can still be found,
    // and the unsaved flag stays clear.
    EXPECT_EQ(b->RemoveFeatureType("POCKET"), 0);
    EXPECT_EQ(b->RemoveRule("Rules/Milling/Pocket"), 0);
    EXPECT_NE(w.engine()->findFeatureType("POCKET"), nullptr);
    EXPECT_NE(w.engine()->findObject("Rules/Milling/Pocket"), nullptr);
    EXPECT_FALSE(w.engine()->hasUnsavedChanges());
}

TEST(FeatureTeaching, SetRulePathTakesTheMatchOptionsOfARuleOnly)
{
    TeachingWork w;
    CB::FeatureTeaching* b = w.features();
    // 0x4 differs from the 0x13 of the rule Pocket, so options taken over by mistake would show.
    b->SetRuleMatchOptions(0x4);
    // None of these paths leads to a rule. The builder stores the path all the same and keeps the
    // options set before, so a bad path shows up at Teach or Test and not in the setter.
    for (const char* path : {"Rules/Milling", "Rules/Milling/Missing", "", "Libraries/Mill"}) {
        b->SetRulePath(path);
        EXPECT_STREQ(b->GetRulePath().c_str(), path);
        EXPECT_EQ(b->GetRuleMatchOptions(), 0x4) << path;
    }
    // With the path of a real rule the setter overwrites the options, here 0x4 with 0x13. Callers
    // who want other options must set them after the path.
    b->SetRulePath("Rules/Milling/Pocket");
    EXPECT_STREQ(b->GetRulePath().c_str(), "Rules/Milling/Pocket");
    EXPECT_EQ(b->GetRuleMatchOptions(), 0x13);
}

TEST(FeatureTeaching, TeachFindsTheRuleBeforeItLooksAtTheFaces)
{
    TeachingWork w;
    CB::FeatureTeaching* b = w.features();
    // No faces are set yet, so both inputs are wrong. 3779905 for the rule comes first, and
    // 3779907 for the faces appears once the path names a rule.
    b->SetRulePath("Rules/Milling/Missing");
    EXPECT_EQ(b->Teach(), 3779905);
    b->SetRulePath("Rules/Milling");
    EXPECT_EQ(b->Teach(), 3779905);
    b->SetRulePath("Rules/Milling/Pocket");
    EXPECT_EQ(b->Teach(), 3779907);
    EXPECT_FALSE(w.called("teachFeature"));
    // A refused Teach leaves the options stored in the rule alone as well.
    EXPECT_EQ(w.rule("Rules/Milling/Pocket")->getMatchOptions(), 0x13);

    tag_t body = NULL_TAG;
    const std::vector<tag_t> faces = TeachingBodyFaces(body);
    b->SetFaces({faces[1], faces[2]});
    // Set after the path, because SetRulePath would put 0x13 back.
    b->SetRuleMatchOptions(0x1F);
    EXPECT_EQ(b->Teach(), 0);
    // The rule receives the low four bits of the builder's options: 0x1F without the bit 0x10 is
    // 0xF.
    EXPECT_EQ(w.rule("Rules/Milling/Pocket")->getMatchOptions(), 0xF);
    // Teaching passes on just the faces that were set. Test differs here, since it searches the
    // whole body.
    EXPECT_EQ(HOST_fbm_engine_calls().back(), "teachFeature(Rules/Milling/Pocket, [" + std::to_string(faces[1]) +
                                                  ", " + std::to_string(faces[2]) + "])");
}

TEST(FeatureTeaching, TestFindsFeaturesOfTheRulesTypeOnEveryFaceOfTheBody)
{
    TeachingWork w;
    CB::FeatureTeaching* b = w.features();
    tag_t body = NULL_TAG;
    const std::vector<tag_t> faces = TeachingBodyFaces(body);
    b->SetRulePath("Rules/Milling/Pocket");
    // A single face stands for its body: GetAllFaces widens it to the three faces, in the body's
    // order and not beginning with the face that was set.
    b->SetFaces({faces[2]});
    EXPECT_EQ(b->GetAllFaces(), faces);

    HOST_script_found_features({701, 702});
    // The vector starts with a 7 to show that Test appends. The engine gets the vector as it is,
    // which is why its log entry ends in "[7]", and the features 701 and 702 follow the old entry.
    std::vector<tag_t> found = {7};
    EXPECT_EQ(b->Test(found), 0);
    EXPECT_EQ(found, (std::vector<tag_t>{7, 701, 702}));
    // Before searching, Test narrows the engine's recognition to the feature type of the rule.
    // POCKET has no parent, so its path is its bare name.
    ASSERT_EQ(w.engine()->getCurrentRecFeatureTypePaths().size(), 1u);
    EXPECT_STREQ(w.engine()->getCurrentRecFeatureTypePaths()[0].c_str(), "POCKET");
    EXPECT_EQ(HOST_fbm_engine_calls().back(), "findFeatures([POCKET], [" + std::to_string(faces[0]) + ", " +
                                                  std::to_string(faces[1]) + ", " + std::to_string(faces[2]) +
                                                  "], [7])");
}

TEST(FeatureTeaching, TestWithoutATypedRuleOrFacesFindsNothing)
{
    TeachingWork w;
    CB::FeatureTeaching* b = w.features();
    tag_t body = NULL_TAG;
    const std::vector<tag_t> faces = TeachingBodyFaces(body);
    std::vector<tag_t> found;
    b->SetRulePath("Rules/Milling/Pocket");
    EXPECT_TRUE(b->GetAllFaces().empty());
    // The rule is in order here, so the missing faces decide the answer.
    EXPECT_EQ(b->Test(found), 3779907);

    b->SetFaces({faces[0]});
    // With a face set, the rule decides. A rule without a type answers the same 3779905 as a
    // folder or a missing entry, because there is no type to search for.
    for (const char* path : {"Rules/Milling/Untyped", "Rules/Milling", "Rules/Milling/Missing"}) {
        b->SetRulePath(path);
        EXPECT_EQ(b->Test(found), 3779905) << path;
    }
    EXPECT_TRUE(found.empty());
    EXPECT_FALSE(w.called("findFeatures"));
    // The refusal comes before the engine's current feature types are touched, so an earlier
    // choice would survive it.
    EXPECT_FALSE(w.called("setCurrentRecFeatureTypePaths"));
}

TEST(FeatureTeaching, EngineErrorsGoOnUnchanged)
{
    TeachingWork w;
    CB::FeatureTeaching* b = w.features();
    tag_t body = NULL_TAG;
    b->SetFaces(TeachingBodyFaces(body));
    b->SetRulePath("Rules/Milling/Pocket");
    // Numbers raised inside the engine reach the caller as errors with the same number. They are
    // not turned into a returned status such as 3779905, so a caller must handle both ways of
    // failing.
    HOST_fail_fbm_engine_call("teachFeature", 3935020);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->Teach(); }), 3935020);
    HOST_fail_fbm_engine_call("findFeatures", 3935021);
    std::vector<tag_t> found;
    EXPECT_EQ(mtest::ErrorNumber([&] { b->Test(found); }), 3935021);
}

TEST(OperationTeaching, TeachChecksLibraryFeatureAndOperationsInThatOrder)
{
    TeachingWork w;
    CB::OperationTeaching* b = w.operations();
    std::vector<UString> rules;
    // Each step supplies one more input, and the answer moves on with it: 3779951 for the library,
    // 3779952 for the feature, 3779953 for the operations.
    EXPECT_EQ(b->Teach(rules), 3779951);
    b->SetLibraryPath("Rules/Milling"); // a folder is no library
    EXPECT_EQ(b->Teach(rules), 3779951);
    b->SetLibraryPath("Libraries/Mill");
    EXPECT_EQ(b->Teach(rules), 3779952);
    b->SetFeature(HOST_create_feature()->GetObjectTag());
    EXPECT_EQ(b->Teach(rules), 3779953);
    EXPECT_TRUE(rules.empty());
    // The engine is not asked until the three inputs are in order.
    EXPECT_FALSE(w.called("teachOperations"));
}

TEST(OperationTeaching, TeachAppendsTheNamesOfTheRulesItMade)
{
    TeachingWork w;
    CB::OperationTeaching* b = w.operations();
    const tag_t feature = HOST_create_feature()->GetObjectTag();
    b->SetLibraryPath("Libraries/Mill");
    b->SetFeature(feature);
    b->SetOperations({41, 42});
    // Sets the names the engine will report for the next teaching. Each stands for one rule, which
    // is why the library counts two afterwards.
    HOST_script_taught_rules({"Rough", "Finish"});
    // An entry that is already there shows that Teach adds to the vector and does not clear it.
    std::vector<UString> rules = {"Kept"};
    EXPECT_EQ(b->Teach(rules), 0);
    ASSERT_EQ(rules.size(), 3u);
    EXPECT_STREQ(rules[0].c_str(), "Kept");
    EXPECT_STREQ(rules[1].c_str(), "Rough");
    EXPECT_STREQ(rules[2].c_str(), "Finish");
    EXPECT_EQ(HOST_fbm_engine_calls().back(), "teachOperations(" + std::to_string(feature) + ", [41, 42], Libraries/Mill)");
    EXPECT_EQ(w.engine()->findRuleLibrary("Libraries/Mill")->getRuleCount(), 2);
    EXPECT_TRUE(w.engine()->hasUnsavedChanges());
}

// Both teaching builders keep their tag arrays by the object manager's rule.
TEST(Teaching, TagArraysFollowTheArrayRule)
{
    TeachingWork w;
    CB::FeatureTeaching* features = w.features();
    CB::OperationTeaching* operations = w.operations();
    features->SetFaces({11, 12});
    operations->SetOperations({21, 22});
    // Index 2 equals the length of {11, 12}, and writing at the length appends. Index 4 below is
    // beyond the new length of 3 and raises 580100.
    features->SetFace(2, 13);
    operations->SetOperation(2, 23);
    EXPECT_EQ(features->GetFaces(), (std::vector<tag_t>{11, 12, 13}));
    EXPECT_EQ(operations->GetOperations(), (std::vector<tag_t>{21, 22, 23}));
    EXPECT_EQ(mtest::ErrorNumber([&] { features->SetFace(4, 14); }), 580100);
    EXPECT_EQ(mtest::ErrorNumber([&] { operations->SetOperation(4, 24); }), 580100);
    // Reading is stricter than writing: index 3 equals the length and is refused, where a set at
    // that index would append.
    EXPECT_EQ(mtest::ErrorNumber([&] { features->GetFace(3); }), 580100);
    EXPECT_EQ(mtest::ErrorNumber([&] { operations->GetOperation(-1); }), 580100);
    // Shortening keeps the front of the array, so face 11 remains at index 0.
    features->SetFacesLength(1);
    operations->SetOperationsLength(0);
    EXPECT_EQ(features->GetFacesLength(), 1);
    EXPECT_EQ(features->GetFace(0), 11u);
    EXPECT_EQ(operations->GetOperationsLength(), 0);
    features->SetFaces({});
    EXPECT_TRUE(features->GetFaces().empty());
}

TEST(Teaching, CreationSwitchesTeachingOn)
{
    {
        TeachingWork w;
        CB::FeatureTeaching* b = w.features();
        // A FeatureTeaching first asks whether teaching is on and switches it on if it is not. The
        // second builder below finds it on and adds an "is_on" without another "switch_on".
        EXPECT_EQ(HOST_teaching_state_calls(), (std::vector<std::string>{"is_on", "switch_on"}));
        EXPECT_EQ(b->GetFbmEngine(), w.engine());
        EXPECT_EQ(b->validate_nothrow(), 0);
        EXPECT_TRUE(HOST_teaching_state_on());
        w.features();
        EXPECT_EQ(HOST_teaching_state_calls(), (std::vector<std::string>{"is_on", "switch_on", "is_on"}));
    }
    {
        TeachingWork w;
        HOST_set_teaching_state(true);
        CB::OperationTeaching* b = w.operations();
        // The log holds no "is_on": an OperationTeaching does not ask for the state first, as a
        // FeatureTeaching does.
        EXPECT_EQ(HOST_teaching_state_calls(), (std::vector<std::string>{"switch_on"}));
        EXPECT_EQ(b->GetFbmEngine(), w.engine());
        EXPECT_EQ(b->validate_nothrow(), 0);
    }
}

TEST(Teaching, JournalClassNames)
{
    TeachingWork w;
    // The first element names the pair type, which fixes the type of the list, so the second can
    // be written as a bare brace.
    for (auto [builder, name] : {std::pair<JAX_BUILDER*, const char*>{w.features(), "CAM.FeatureTeaching"},
                                 {w.operations(), "CAM.OperationTeaching"}}) {
        // The name comes back as a string the caller owns, so it has to be released with SM_free.
        char* journal = builder->ask_journal_class_name();
        EXPECT_STREQ(journal, name);
        SM_free(journal);
    }
}

TEST(Teaching, DestructionWithoutCommitDropsOnlyUnsavedTeaching)
{
    TeachingWork w;
    CB::FeatureTeaching* untouched = w.features();
    // Without unsaved changes there is nothing to drop, so no reload happens. Teaching is still
    // switched off.
    untouched->cascade_destroy();
    EXPECT_FALSE(w.called("loadKnowledge"));
    EXPECT_FALSE(HOST_teaching_state_on());
    EXPECT_EQ(HOST_teaching_state_calls().back(), "switch_off");

    CB::FeatureTeaching* edited = w.features();
    ASSERT_EQ(edited->AddNewFeatureType("SLOT", "POCKET"), 0);
    ASSERT_EQ(edited->RenameRule("Rules/Milling/Pocket", "Cavity"), 0);
    // Two unsaved edits are pending and no commit came before, so destruction reloads the
    // knowledge: SLOT disappears and the renamed rule is back under its old name.
    edited->cascade_destroy();
    EXPECT_EQ(HOST_fbm_engine_calls().back(), "loadKnowledge(1)");
    EXPECT_EQ(w.engine()->findFeatureType("SLOT"), nullptr);
    EXPECT_NE(w.engine()->findObject("Rules/Milling/Pocket"), nullptr);
    // Both types are looked up anew after the reload, so the check does not depend on pointers
    // taken before it.
    EXPECT_EQ(w.engine()->findFeatureType("STEP")->getParent(), w.engine()->findFeatureType("POCKET"));
    EXPECT_FALSE(w.engine()->hasUnsavedChanges());

    // Changes made elsewhere count too.
    CB::OperationTeaching* operations = w.operations();
    HOST_set_fbm_unsaved(true);
    operations->cascade_destroy();
    EXPECT_EQ(HOST_fbm_engine_calls().back(), "loadKnowledge(1)");
    EXPECT_EQ(HOST_live_objects(CB::FeatureTeachingClassId).size(), 0u);
    EXPECT_EQ(HOST_live_objects(CB::OperationTeachingClassId).size(), 0u);
}

TEST(Teaching, CommitSavesAndDestructionThenKeepsTheKnowledge)
{
    TeachingWork w;
    CB::FeatureTeaching* b = w.features();
    ASSERT_EQ(b->AddNewFeatureType("SLOT", "POCKET"), 0);
    // A commit saves the knowledge and answers NULL_TAG on success, so this value must not be read
    // as a failure.
    EXPECT_EQ(b->commit(), NULL_TAG);
    EXPECT_EQ(HOST_fbm_engine_calls().back(), "saveKnowledge");
    EXPECT_FALSE(w.engine()->hasUnsavedChanges());
    // The flag is raised again after the commit. That there is still no reload shows that the
    // commit itself decides, and not merely a clear unsaved flag.
    HOST_set_fbm_unsaved(true);
    b->cascade_destroy();
    EXPECT_FALSE(w.called("loadKnowledge"));
    EXPECT_NE(w.engine()->findFeatureType("SLOT"), nullptr);

    CB::OperationTeaching* o = w.operations();
    o->SetLibraryPath("Libraries/Mill");
    o->SetFeature(HOST_create_feature()->GetObjectTag());
    o->SetOperations({5});
    std::vector<UString> rules;
    ASSERT_EQ(o->Teach(rules), 0);
    EXPECT_EQ(o->commit(), NULL_TAG);
    o->cascade_destroy();
    // The log is searched from its start, so this covers the destruction of both builders.
    EXPECT_FALSE(w.called("loadKnowledge"));
    EXPECT_EQ(w.engine()->findRuleLibrary("Libraries/Mill")->getRuleCount(), 1);
}

TEST(Teaching, AFailedSaveRaisesAndLeavesTheBuilderUncommitted)
{
    TeachingWork w;
    CB::OperationTeaching* b = w.operations();
    b->SetLibraryPath("Libraries/Mill");
    b->SetFeature(HOST_create_feature()->GetObjectTag());
    b->SetOperations({5});
    std::vector<UString> rules;
    ASSERT_EQ(b->Teach(rules), 0);
    // The save is made to fail after a successful Teach, so there is a real change that the failed
    // commit leaves unsaved.
    HOST_fail_fbm_engine_call("saveKnowledge", 3935030);
    const VORN::ERROR::Exception e = mtest::Raised([&] { b->commit(); });
    EXPECT_EQ(e.Number(), 3935030);
    EXPECT_FALSE(e.Positions().empty());
    EXPECT_TRUE(w.engine()->hasUnsavedChanges());
    // Because the commit failed, the builder still counts as uncommitted. Its destruction reloads
    // the knowledge and the count of rules in the library goes from 1 back to 0.
    b->cascade_destroy();
    EXPECT_EQ(HOST_fbm_engine_calls().back(), "loadKnowledge(1)");
    EXPECT_EQ(w.engine()->findRuleLibrary("Libraries/Mill")->getRuleCount(), 0);
}

TEST(Teaching, ARecognizerErrorAtCreationLeavesNoBuilder)
{
    TeachingWork w;
    HOST_set_recognizer_answer(3935002);
    // The recognizer is asked during creation, so its error comes out of the factory. The checks
    // on live objects below show that no half-made builder stays behind.
    const VORN::ERROR::Exception e = mtest::Raised([&] { w.features(); });
    EXPECT_EQ(e.Number(), 3935002);
    EXPECT_FALSE(e.Positions().empty());
    EXPECT_EQ(mtest::ErrorNumber([&] { w.operations(); }), 3935002);
    EXPECT_EQ(HOST_live_objects(CB::FeatureTeachingClassId).size(), 0u);
    EXPECT_EQ(HOST_live_objects(CB::OperationTeachingClassId).size(), 0u);
}

// A creation that fails began nothing: the teaching another builder switched on stays on, and its unsaved teaching
// stays in the knowledge.
TEST(Teaching, AFailedCreationLeavesAnotherBuildersTeachingAlone)
{
    TeachingWork w;
    CB::FeatureTeaching* other = w.features();
    // Gives the first builder an unsaved change, which a wrong reload in the failed creations
    // would wipe out.
    ASSERT_EQ(other->AddNewFeatureType("SLOT", "POCKET"), 0);
    HOST_set_recognizer_answer(3935002);
    // Remembers the length of the log, so that the count below looks just at the entries added by
    // the two failed creations.
    const std::size_t before = HOST_teaching_state_calls().size();
    EXPECT_EQ(mtest::ErrorNumber([&] { w.features(); }), 3935002);
    EXPECT_EQ(mtest::ErrorNumber([&] { w.operations(); }), 3935002);
    EXPECT_TRUE(HOST_teaching_state_on());
    const std::vector<std::string>& calls = HOST_teaching_state_calls();
    EXPECT_EQ(std::count(calls.begin() + static_cast<long>(before), calls.end(), "switch_off"), 0);
    EXPECT_FALSE(w.called("loadKnowledge"));
    EXPECT_NE(w.engine()->findFeatureType("SLOT"), nullptr);
    EXPECT_TRUE(w.engine()->hasUnsavedChanges());

    // The builder that began it ends it as before.
    other->cascade_destroy();
    EXPECT_FALSE(HOST_teaching_state_on());
    EXPECT_EQ(HOST_fbm_engine_calls().back(), "loadKnowledge(1)");
}

// Without an engine each call answers its first "not found" check, commit saves nothing and destruction reloads
// nothing; without a module root teaching is not switched on either.
TEST(Teaching, WithoutAnEngineEveryCallAnswersNotFound)
{
    enum Lack { NoModuleRoot, NoRecognizer, NoEngine };
    // Each round takes away a different link on the way to the engine, and the builders must
    // behave alike in all three, apart from the teaching state.
    for (Lack lack : {NoModuleRoot, NoRecognizer, NoEngine}) {
        TeachingWork w;
        if (lack == NoModuleRoot)
            HOST_remove_cam_module_root();
        else if (lack == NoRecognizer)
            HOST_set_recognizer_answer(-1);
        else
            HOST_set_recognizer_engine(false);
        CB::FeatureTeaching* b = w.features();
        CB::OperationTeaching* o = w.operations();
        EXPECT_EQ(b->GetFbmEngine(), nullptr);
        EXPECT_EQ(o->GetFbmEngine(), nullptr);
        // Switching teaching on depends on the module root and not on the engine, so it is on in
        // two of the three rounds.
        EXPECT_EQ(HOST_teaching_state_on(), lack != NoModuleRoot);

        tag_t body = NULL_TAG;
        b->SetFaces(TeachingBodyFaces(body));
        b->SetRuleMatchOptions(2);
        b->SetRulePath("Rules/Milling/Pocket");
        EXPECT_STREQ(b->GetRulePath().c_str(), "Rules/Milling/Pocket");
        // The path is stored, but with no engine there is no rule to take options from, so the 2
        // set before it stays.
        EXPECT_EQ(b->GetRuleMatchOptions(), 2);
        // Without an engine no name can clash, so the first check that fails is the one that must
        // find something: the parent type here, then the old type, the folder and the rule.
        EXPECT_EQ(b->AddNewFeatureType("SLOT", "POCKET"), 3779901);
        EXPECT_EQ(b->RenameFeatureType("STEP", "SHOULDER"), 3779902);
        EXPECT_EQ(b->AddNewRule("New", "Rules/Milling", "POCKET"), 3779904);
        EXPECT_EQ(b->RenameRule("Rules/Milling/Pocket", "Cavity"), 3779905);
        EXPECT_EQ(b->RemoveFeatureType("POCKET"), 0);
        EXPECT_EQ(b->RemoveRule("Rules/Milling/Pocket"), 0);
        EXPECT_EQ(b->Teach(), 3779905);
        std::vector<tag_t> found;
        EXPECT_EQ(b->Test(found), 3779905);
        // The faces come from the body and not from the engine, so this works without one.
        EXPECT_EQ(b->GetAllFaces().size(), 3u);

        o->SetLibraryPath("Libraries/Mill");
        o->SetFeature(HOST_create_feature()->GetObjectTag());
        o->SetOperations({5});
        std::vector<UString> rules;
        EXPECT_EQ(o->Teach(rules), 3779951);

        // The unsaved flag would normally lead to a save in commit and a reload at destruction.
        // The empty call log below shows that neither took place.
        HOST_set_fbm_unsaved(true);
        EXPECT_EQ(b->commit(), NULL_TAG);
        b->cascade_destroy();
        o->cascade_destroy();
        EXPECT_TRUE(HOST_fbm_engine_calls().empty()) << lack;
        EXPECT_NE(w.engine()->findFeatureType("STEP"), nullptr);
        EXPECT_FALSE(HOST_teaching_state_on());
    }
}

TEST(Teaching, WithoutASessionTeachingIsLeftAlone)
{
    TeachingWork w;
    HOST_remove_cam_session();
    CB::FeatureTeaching* b = w.features();
    CB::OperationTeaching* o = w.operations();
    EXPECT_EQ(b->AddNewFeatureType("SLOT", "POCKET"), 0);
    b->cascade_destroy();
    o->cascade_destroy();
    EXPECT_TRUE(HOST_teaching_state_calls().empty());
    // Without a session the teaching state is not touched, but the engine is still reached: the
    // new type is accepted, and as it was not committed it is dropped by a reload.
    EXPECT_EQ(HOST_fbm_engine_calls().back(), "loadKnowledge(1)");
}

TEST(Teaching, UndoToAMarkTakesEverySetterBack)
{
    TeachingWork w;
    CB::FeatureTeaching* b = w.features();
    CB::OperationTeaching* o = w.operations();
    b->SetFaces({3, 4});
    o->SetOperations({5});
    // The snapshots are taken after some setters have run, so undo has to restore the faces {3, 4}
    // and the operation 5, not just empty arrays.
    const std::vector<std::string> featuresBefore = w.attributes(b), operationsBefore = w.attributes(o);
    const UNDO_PYX_mark_t mark = w.f.mark();
    b->SetFaces({6});
    b->SetFace(1, 7);
    b->SetFacesLength(3);
    b->SetRulePath("Rules/Milling/Pocket");
    b->SetRuleMatchOptions(9);
    o->SetFeature(8);
    o->SetOperations({9, 10, 11});
    // Index 3 is the length of {9, 10, 11}, so this appends. The next call cuts the array to one
    // entry, so undo has to cover growing and shrinking.
    o->SetOperation(3, 12);
    o->SetOperationsLength(1);
    o->SetLibraryPath("Libraries/Mill");
    // Makes sure that the setters changed something, since otherwise the comparison after the undo
    // would pass without proving anything.
    ASSERT_NE(w.attributes(b), featuresBefore);
    ASSERT_NE(w.attributes(o), operationsBefore);
    w.f.undo_to(mark);
    EXPECT_EQ(w.attributes(b), featuresBefore);
    EXPECT_EQ(w.attributes(o), operationsBefore);
}

} // namespace
