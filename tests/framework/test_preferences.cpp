// The session's preferences: read, validated, written back with the configuration file and template set.
#include "corvane/preferences.hpp"
#include "corvane/session.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "fendrel/undo.hpp"
#include "framework/CamBuilder_Preferences.hpp"
#include "kelmora/part.hpp"
#include "kelmora/part_services.hpp"

#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
namespace fs = std::filesystem;

using Selection = JA_CAM_PREFERENCES_selection_types;

// Checks how the session's preferences travel: a Preferences builder reads them when it is
// created, setters change the builder's own copy, and commit validates and writes them back. The
// fixture makes real files in a temporary folder, since the configuration and template set are
// looked up on disk, and points the session at them. The session is global, so its query functions
// or a second builder show what a commit stored. Tests that look at individual writes switch the
// journal on themselves and pick out entries by prefix. Case tables create a new builder for each
// row after arranging the session, because creation is when it is read.
class PreferencesTest : public ::testing::Test {
protected:
    // The process id keeps test processes that run side by side apart. Within one process the
    // tests reuse the path, which works because TearDown removes it.
    fs::path folder = fs::temp_directory_path() / ("merrow_preferences_" + std::to_string(::getpid()));
    std::string config, otherConfig, templateSet;

    void SetUp() override
    {
        // Has to come first: opening an output stream does not create missing directories.
        fs::create_directories(folder);
        config = file("cam_general.dat");
        otherConfig = file("cam_other.dat");
        templateSet = file("cam_general.opt");
        // With an existing configuration and template set in the session, a new builder is valid
        // from the start and a test needs to change just the value it is about.
        HOST_set_session_configuration_file(config.c_str());
        CP_set_template_set_used(templateSet.c_str());
        ::unsetenv("TESKA_CAM_CONFIG");
        CONTEXT_ask_work_part(); // made before any count is taken
    }
    void TearDown() override
    {
        std::error_code ec;
        // This overload reports failure through ec instead of throwing, so a folder that cannot be
        // removed does not break the teardown.
        fs::remove_all(folder, ec);
        ::unsetenv("TESKA_CAM_CONFIG");
    }
    std::string file(const char* name)
    {
        std::string path = (folder / name).string();
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before its path is returned.
        std::ofstream(path) << "x\n";
        return path;
    }
    // Gives the journal entries whose call name begins with the prefix, in journal order, as
    // "call(value)". The prefix "CP_set_Rcs" therefore finds both the mapped and the notMapped
    // call.
    static std::vector<std::string> calls(const char* prefix)
    {
        std::vector<std::string> out;
        for (const HOST_JournalEntry& e : HOST_journal())
            if (e.call.rfind(prefix, 0) == 0)
                out.push_back(e.call + "(" + e.value + ")");
        return out;
    }
};

// A value for each row other than its default, so that a lost or crossed row shows.
int g_row = 0;
// The getter's return type picks the overload. A bool has just one other value, so flipping is all
// that can be done and two bool rows may still look alike.
bool Changed(bool v) { return !v; }
// Gives 101, 102 and so on whatever the current value is, so integer rows differ from one another.
int Changed(int) { return 100 + ++g_row; }
// Adds the row count and a half; with a current value of 2.0 and g_row at 4 the result is 2.0 +
// 0.5 + 5 = 7.5.
double Changed(double v) { return v + 0.5 + ++g_row; }

TEST_F(PreferencesTest, EveryPreferenceRoundTripsThroughCommitAndANewBuilder)
{
    CB::Preferences* b = CB::PreferencesFactory::Create();
    // Restarted so that the values do not depend on whether another run of this test came before
    // it.
    g_row = 0;
#define SET_BOOL(A) b->Set##A(Changed(b->Get##A()));
#define SET_FLAG(A) SET_BOOL(A)
#define SET_MAPPED(A) SET_BOOL(A)
#define SET_INT(A) b->Set##A(Changed(b->Get##A()));
#define SET_DOUBLE(A) b->Set##A(Changed(b->Get##A()));
// Stays within 1 to 9, the selection numbers that have a core counterpart: row 9 gives 1 + 0 = 1
// and row 10 gives 2. A number outside would read back as 0 and fail the comparison.
#define SET_SELECTION(A) b->Set##A(static_cast<Selection>(1 + (++g_row % 9)));
#define SET_CSYS(A) b->Set##A(static_cast<JA_CAM_PREFERENCES_csys_information_listing_types>(++g_row));
#define SET_ACCURACY(A) b->Set##A(static_cast<JA_CAM_PREFERENCES_animation_accuracy_types>(++g_row));
#define SET_DIRECTORY(A) b->Set##A(folder.c_str());
// The kind of a row is pasted onto SET_ to choose the matching macro above, so a new kind in the
// row lists needs a SET_ and a SAME_ macro here. The other columns are not used.
#define SET_ROW(kind, attribute, Accessor, preference, initial) SET_##kind(Accessor)
    CP_PREFERENCES_FIRST(SET_ROW)
    CP_PREFERENCES_SECOND(SET_ROW)
    // Keep the two checked values inside their limits.
    b->SetScrollableItems(60);
    // Integer rows are given numbers above 100, while validation accepts 0 to 7 decimals.
    b->SetDecimals(0);
    // NULL_TAG is the normal result here and does not mean failure, which commit reports by
    // raising.
    EXPECT_EQ(b->commit(), NULL_TAG);

    // Reads everything from the session again, so agreement with the first builder shows that the
    // values really passed through it.
    CB::Preferences* again = CB::PreferencesFactory::Create();
// Texts are compared by content because the two builders hold separate strings; #A puts the
// accessor's name in the failure message.
#define SAME_TEXT(A) EXPECT_STREQ(again->Get##A(), b->Get##A()) << #A;
#define SAME_VALUE(A) EXPECT_EQ(again->Get##A(), b->Get##A()) << #A;
#define SAME_BOOL(A) SAME_VALUE(A)
#define SAME_FLAG(A) SAME_VALUE(A)
#define SAME_MAPPED(A) SAME_VALUE(A)
#define SAME_INT(A) SAME_VALUE(A)
#define SAME_DOUBLE(A) SAME_VALUE(A)
#define SAME_SELECTION(A) SAME_VALUE(A)
#define SAME_CSYS(A) SAME_VALUE(A)
#define SAME_ACCURACY(A) SAME_VALUE(A)
#define SAME_DIRECTORY(A) SAME_TEXT(A)
#define SAME_ROW(kind, attribute, Accessor, preference, initial) SAME_##kind(Accessor)
    CP_PREFERENCES_FIRST(SAME_ROW)
    CP_PREFERENCES_SECOND(SAME_ROW)
    EXPECT_EQ(again->GetScrollableItems(), 60);
    EXPECT_EQ(again->GetChordalTolerance(), CP_ask_visualize_chordal_tolerance());
}

TEST_F(PreferencesTest, SelectionTypesMapBetweenBuilderAndCore)
{
    CB::Preferences* b = CB::PreferencesFactory::Create();
    // Indexed by the builder's number. Up to 1 the two sides agree, then the core leaves out 2, 9
    // and 11: builder 2 is core 3, builder 8 is core 10 and builder 9 is core 12. Builder 10 has
    // no counterpart and gives 0.
    const int core[] = {0, 1, 3, 4, 5, 6, 7, 8, 10, 12, 0};
    for (int builder = 0; builder <= 10; ++builder) {
        SCOPED_TRACE(builder);
        EXPECT_EQ(b->ConvertSelectionTypeToDataBase(static_cast<Selection>(builder)), core[builder]);
        // The ends are left out of the way back: 0 and 10 both become core 0, which reads as 0, so
        // 10 could not return to itself.
        if (builder >= 1 && builder <= 9) {
            EXPECT_EQ(b->ConvertSelectionTypeToBuilder(static_cast<CCD_GEOMETRY_type_t>(core[builder])), builder);
        }
    }
    for (int unknown : {0, 2, 9, 11, 13, -1})
        EXPECT_EQ(b->ConvertSelectionTypeToBuilder(static_cast<CCD_GEOMETRY_type_t>(unknown)), 0) << unknown;
    // A negative number must be caught as well, not used to look up a table entry.
    EXPECT_EQ(b->ConvertSelectionTypeToDataBase(static_cast<Selection>(-1)), 0);

    // Through the session: builder 2 is stored as 3; a core 2, 9 or 11 reads as 0.
    b->SetPartSelection(static_cast<Selection>(2));
    b->commit();
    EXPECT_EQ(CP_ask_part_geom_type(), 3);
    for (int stored : {2, 9, 11}) {
        // Stored directly in the session because the builder cannot produce these numbers itself.
        CP_set_part_geom_type(static_cast<CCD_GEOMETRY_type_t>(stored));
        EXPECT_EQ(CB::PreferencesFactory::Create()->GetPartSelection(), 0) << stored;
    }
}

TEST_F(PreferencesTest, IntegerSwitchesReadNonZeroAsOnAndWriteOneOrZero)
{
    // Not 1 on purpose: 5 has to read as on, and the commit below has to store a plain 1.
    CP_set_run_wizard(5);
    CP_set_Rcs_is_Mapped();
    CP_set_McsLinkToRcs(0);
    CB::Preferences* b = CB::PreferencesFactory::Create();
    EXPECT_TRUE(b->GetProcessAssistant());
    EXPECT_TRUE(b->GetRelocateParameters());
    EXPECT_FALSE(b->GetLinkMcsRcs());

    HOST_journal_enable(true);
    b->commit();
    EXPECT_EQ(CP_ask_run_wizard(), 1);
    // This switch is written by choosing between two calls without a value, so the journal is
    // checked for exactly one of them.
    EXPECT_EQ(calls("CP_set_Rcs"), (std::vector<std::string>{"CP_set_Rcs_is_Mapped()"}));
    // Emptied so that the second commit is judged without the entry of the first.
    HOST_journal_clear();
    b->SetRelocateParameters(false);
    b->SetProcessAssistant(false);
    b->commit();
    EXPECT_EQ(calls("CP_set_Rcs"), (std::vector<std::string>{"CP_set_Rcs_is_notMapped()"}));
    EXPECT_EQ(CP_ask_Rcs_is_Mapped(), 0);
    EXPECT_EQ(CP_ask_run_wizard(), 0);
}

TEST_F(PreferencesTest, AnEmptyIpwFolderReadsAsTheWorkPartsFolderAndIsWrittenBack)
{
    HOST_set_part_directory(CONTEXT_ask_work_part(), "/parts/housing");
    CP_set_ipw_facet_directory("");
    CB::Preferences* b = CB::PreferencesFactory::Create();
    EXPECT_STREQ(b->GetIpwPartsFolder(), "/parts/housing");
    EXPECT_STREQ(b->GetIpwDefaultFolder(), "/parts/housing");
    // No setter has run, so the session gets the folder that the builder put in while reading.
    b->commit();
    char folderText[CP_TEXT_BUFSIZE];
    CP_ask_ipw_facet_directory(folderText);
    EXPECT_STREQ(folderText, "/parts/housing");

    CP_set_ipw_facet_directory("/ipw");
    EXPECT_STREQ(CB::PreferencesFactory::Create()->GetIpwPartsFolder(), "/ipw");
}

TEST_F(PreferencesTest, ValidationNumbersAtTheirBoundaries)
{
    // The slash and 256 letters make 257 characters, one more than the limit named in the case
    // below.
    const std::string tooLong = "/" + std::string(256, 'a');
    struct Case {
        const char* label;
        int scrollable = 10, decimals = 4;
        // "<session>" and "<set>" are placeholders replaced in the loop by the fixture's files,
        // whose paths are not known to the defaults of this local struct.
        std::string configuration = "<session>";
        std::string templateFile = "<set>";
        bool setupDbc = false, libObject = false;
        int expected = 0;
    };
    // The last three rows break two rules at once and fix the order of the checks: configuration,
    // template, decimals, then scrollable items. The first failure decides the number, so 9
    // decimals with 0 items gives 3779002 and not 3779004.
    std::vector<Case> cases = {
        {.label = "all valid"},
        {.label = "2 items", .scrollable = 2},
        {.label = "60 items", .scrollable = 60},
        {.label = "1 item", .scrollable = 1, .expected = 3779004},
        {.label = "61 items", .scrollable = 61, .expected = 3779004},
        {.label = "0 decimals", .decimals = 0},
        {.label = "7 decimals", .decimals = 7},
        {.label = "8 decimals", .decimals = 8, .expected = 3779002},
        {.label = "-1 decimals", .decimals = -1, .expected = 3779002},
        {.label = "no such configuration", .configuration = (folder / "none.dat").string(), .expected = 3779000},
        {.label = "unset variable", .configuration = "${MERROW_NOT_SET_ANYWHERE}/a.dat", .expected = 3779000},
        {.label = "configuration over 256 characters", .configuration = tooLong, .expected = 3779000},
        {.label = "empty configuration", .configuration = ""},
        {.label = "no such template", .templateFile = (folder / "none.opt").string(), .setupDbc = true,
         .expected = 3779001},
        {.label = "empty template without setup database", .templateFile = "", .expected = 3779001},
        {.label = "empty template with setup database", .templateFile = "", .setupDbc = true},
        {.label = "library object", .templateFile = (folder / "none.opt").string(), .libObject = true},
        {.label = "configuration before decimals", .decimals = 9,
         .configuration = (folder / "none.dat").string(), .expected = 3779000},
        {.label = "template before decimals", .decimals = 9, .templateFile = "", .expected = 3779001},
        {.label = "decimals before items", .scrollable = 0, .decimals = 9, .expected = 3779002},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Both switches are set in every row, also to false, so that a row does not inherit them
        // from the one before.
        HOST_set_setup_dbc(c.setupDbc);
        HOST_set_setup_lib_object(c.libObject);
        CB::Preferences* b = CB::PreferencesFactory::Create();
        b->SetScrollableItems(c.scrollable);
        b->SetDecimals(c.decimals);
        b->SetConfigurationFile(c.configuration == "<session>" ? config.c_str() : c.configuration.c_str());
        b->SetTemplateFile(c.templateFile == "<set>" ? templateSet.c_str() : c.templateFile.c_str());
        EXPECT_EQ(b->validate_nothrow(), c.expected);
        b->cascade_destroy();
    }
}

TEST_F(PreferencesTest, AFailedCommitRaisesAndWritesNothing)
{
    CB::Preferences* b = CB::PreferencesFactory::Create();
    b->SetScrollableItems(61);
    b->SetPartColor(7);
    // A load is requested too, so that the zero loads checked at the end show that validation
    // comes before the configuration step and not just before the writes.
    b->SetDoCamConfigurationLoad(true);
    HOST_journal_enable(true);
    try {
        b->commit();
        // Reached only if commit did not raise; without it an accepted 61 would pass unnoticed
        // through the handler.
        FAIL() << "commit accepted 61 scrollable items";
    } catch (const VORN::ERROR::Exception& e) {
        EXPECT_EQ(e.Number(), 3779004);
    }
    EXPECT_TRUE(HOST_journal().empty());
    EXPECT_NE(CP_ask_part_geom_color(), 7);
    EXPECT_EQ(HOST_configuration_loads(), 0);
}

TEST_F(PreferencesTest, ConfigurationFileStep)
{
    struct Case {
        const char* label;
        std::string file;
        bool load;
        std::vector<std::string> expected;
    };
    // Naming a different file without a load just sets it in the session. With a load there is a
    // single load_configuration call, even for the file already in use, and no separate set call.
    const Case cases[] = {
        {"the current file", config, false, {}},
        {"another file", otherConfig, false, {"set_configuration_file(" + otherConfig + ")"}},
        {"load the current file", config, true, {"load_configuration(" + config + ")"}},
        {"load another file", otherConfig, true, {"load_configuration(" + otherConfig + ")"}},
        {"empty", "", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // An earlier row may have switched the session to the other file, so the starting point is
        // restored before the builder reads it.
        HOST_set_session_configuration_file(config.c_str());
        CB::Preferences* b = CB::PreferencesFactory::Create();
        EXPECT_STREQ(b->GetConfigurationFile(), config.c_str());
        EXPECT_FALSE(b->GetDoCamConfigurationLoad());
        b->SetConfigurationFile(c.file.c_str());
        b->SetDoCamConfigurationLoad(c.load);
        HOST_journal_clear();
        HOST_journal_enable(true);
        b->commit();
        // Load entries are placed ahead of set entries whatever their real order was, so this list
        // shows which calls were made, not their sequence.
        std::vector<std::string> session = calls("load_configuration");
        for (const std::string& s : calls("set_configuration_file"))
            session.push_back(s);
        EXPECT_EQ(session, c.expected);
        // Switched off so that arranging the next row is not recorded.
        HOST_journal_enable(false);
        b->cascade_destroy();
    }
}

TEST_F(PreferencesTest, TheDefaultConfigurationComesFromTheEnvironment)
{
    EXPECT_STREQ(CB::PreferencesFactory::Create()->GetConfigurationDefaultFile(), "");
    ::setenv("TESKA_CAM_CONFIG", otherConfig.c_str(), 1);
    // A new builder sees the changed variable, so the value is not kept from the first reading.
    EXPECT_EQ(CB::PreferencesFactory::Create()->GetConfigurationDefaultFile(), otherConfig);
}

TEST_F(PreferencesTest, TemplateFileStep)
{
    struct Case {
        const char* label;
        std::string inUse;
        bool templateLib;
        std::string expected;
    };
    // The set in use is shown only if its file exists; a name whose file is missing reads the same
    // as no set. The template library switch makes no difference in these rows.
    const Case cases[] = {
        {"none, with a template library", "no_opt_name", true, ""},
        {"none, without one", "no_opt_name", false, ""},
        {"an existing set", templateSet, false, templateSet},
        {"an existing set, with a template library", templateSet, true, templateSet},
        {"a missing set", (folder / "gone.opt").string(), false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CP_set_template_set_used(c.inUse.c_str());
        HOST_set_template_lib(c.templateLib);
        HOST_set_default_template_file("/templates/default.opt");
        CB::Preferences* b = CB::PreferencesFactory::Create();
        EXPECT_EQ(b->GetTemplateFile(), c.expected);
        EXPECT_STREQ(b->GetTemplateDefaultFile(), "/templates/default.opt");
        EXPECT_FALSE(b->GetDoTemplateLoad());
        b->cascade_destroy();
    }

    // Only a requested load of a valid set changes the set in use.
    HOST_set_setup_dbc(true);
    CP_set_template_set_used("no_opt_name");
    CB::Preferences* b = CB::PreferencesFactory::Create();
    b->SetTemplateFile(templateSet.c_str());
    b->commit();
    char inUse[CP_TEXT_BUFSIZE];
    CP_ask_template_set_used(inUse);
    EXPECT_STREQ(inUse, "no_opt_name");
    // The same builder and the same file as in the commit before; the flag alone makes the set in
    // use change.
    b->SetDoTemplateLoad(true);
    b->commit();
    CP_ask_template_set_used(inUse);
    EXPECT_EQ(inUse, templateSet);
}

TEST_F(PreferencesTest, SettersUndoAndNothingLeaks)
{
    long memory = HOST_memory_outstanding();
    int objects = HOST_live_object_count();
    CB::Preferences* b = CB::PreferencesFactory::Create();
    b->SetDecimals(3);
    int status = 0;
    // Placed after the first SetDecimals, so the undo returns to 3 and not to the value read from
    // the session.
    UNDO_PYX_mark_t mark = UNDO_PYX_set_mark(0, "edit", &status);
    b->SetDecimals(6);
    b->SetConfigurationFile(otherConfig.c_str());
    b->SetPartSelection(static_cast<Selection>(4));
    UNDO_PYX_undo_to_mark(mark, nullptr);
    EXPECT_EQ(b->GetDecimals(), 3);
    EXPECT_EQ(b->GetConfigurationFile(), config);
    EXPECT_EQ(b->GetPartSelection(), 1);
    // Deleted before the final counts are taken, so that undo data held for the mark cannot be
    // mistaken for a leak.
    UNDO_PYX_delete_to_mark(mark, nullptr);
    b->commit();
    b->cascade_destroy();
    EXPECT_EQ(HOST_live_object_count(), objects);
    EXPECT_EQ(HOST_memory_outstanding(), memory);
}

TEST_F(PreferencesTest, Registration)
{
    HOST_ClassInfo info;
    ASSERT_TRUE(HOST_class_info(CB::PreferencesClassId, &info));
    EXPECT_EQ(info.name, "VORN::CamBuilder::Preferences");
    EXPECT_EQ(info.parent, "VORN::JAX_BUILDER");
    // Goes up or down with the registered attributes, so adding or removing a preference means
    // changing this number too.
    EXPECT_EQ(info.attributeCount, 81);
    char* name = CB::PreferencesFactory::Create()->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.Preferences");
    // The name is handed over to the caller, who has to release it with SM_free.
    SM_free(name);
}

} // namespace
