/*
 * Copies the CAM preferences into the builder's attributes and back. Both directions expand the
 * same two row lists, with read macros in InitCreate and write macros in CommitImpl, and the kind
 * of a row picks its conversion. The configuration and template files are handled outside the
 * rows, because they belong to the session or need their file spec checked, and each has a flag
 * that asks for a load. The commit validates before its first write and returns no tag.
 */
#include "framework/CamBuilder_Preferences.hpp"
#include "corvane/session.hpp"
#include "kelmora/part.hpp"
#include "kelmora/part_services.hpp"

#include <cstring>

namespace VORN::CamBuilder {

namespace {
constexpr int kPreferencesConfigurationSpec = 87;
constexpr int kPreferencesTemplateSpec = 14;
constexpr int kPreferencesTextLimit = 256;

// The position plus one is the builder's value: builder 2 stands for core 3 and builder 9 for core
// 12. Core values not listed here, such as 2 or 9, have no counterpart and turn into 0.
constexpr int kPreferencesCoreSelectionTypes[] = {1, 3, 4, 5, 6, 7, 8, 10, 12};

// A text of at most 256 characters in a buffer the core may write to; false when it is longer.
bool PreferencesToBuffer(const char* text, char (&buffer)[kPreferencesTextLimit + 1])
{
    std::size_t length = std::strlen(text);
    if (length > static_cast<std::size_t>(kPreferencesTextLimit)) {
        buffer[0] = '\0';
        return false;
    }
    // Copies the terminator too; a text of exactly 256 characters fills the 257-byte buffer.
    std::memcpy(buffer, text, length + 1);
    return true;
}

void PreferencesLimited(const char* text, char (&buffer)[kPreferencesTextLimit + 1])
{
    // Cuts a long text where PreferencesToBuffer would refuse it, and takes null as empty. With
    // 256 or more characters strncpy adds no terminator, so the next line sets it.
    std::strncpy(buffer, text ? text : "", kPreferencesTextLimit);
    buffer[kPreferencesTextLimit] = '\0';
}
} // namespace

CCD_GEOMETRY_type_t Preferences::ConvertSelectionTypeToDataBase(JA_CAM_PREFERENCES_selection_types type)
{
    int t = static_cast<int>(type);
    // The range test guards the index: 1 to 9 map to entries 0 to 8, anything else gives 0.
    return static_cast<CCD_GEOMETRY_type_t>(t >= 1 && t <= 9 ? kPreferencesCoreSelectionTypes[t - 1] : 0);
}

JA_CAM_PREFERENCES_selection_types Preferences::ConvertSelectionTypeToBuilder(CCD_GEOMETRY_type_t type)
{
    for (int i = 0; i < 9; ++i)
        if (kPreferencesCoreSelectionTypes[i] == static_cast<int>(type))
            return static_cast<JA_CAM_PREFERENCES_selection_types>(i + 1);
    return static_cast<JA_CAM_PREFERENCES_selection_types>(0);
}

// Reading one preference row into its attribute.
#define MERROW_PREF_READ_BOOL(a, p) m_##a = CP_ask_##p();
#define MERROW_PREF_READ_FLAG(a, p) m_##a = CP_ask_##p() != 0;
#define MERROW_PREF_READ_MAPPED(a, p) m_##a = CP_ask_##p() != 0;
#define MERROW_PREF_READ_INT(a, p) m_##a = CP_ask_##p();
#define MERROW_PREF_READ_DOUBLE(a, p) m_##a = CP_ask_##p();
#define MERROW_PREF_READ_SELECTION(a, p) m_##a = ConvertSelectionTypeToBuilder(CP_ask_##p());
#define MERROW_PREF_READ_CSYS(a, p) m_##a = static_cast<JA_CAM_PREFERENCES_csys_information_listing_types>(CP_ask_##p());
#define MERROW_PREF_READ_ACCURACY(a, p) m_##a = static_cast<JA_CAM_PREFERENCES_animation_accuracy_types>(CP_ask_##p());
// Expects a local workPart where it is expanded. The braces give each row a buffer of its own. An
// empty preference is replaced by the work part's directory, and that directory is what the commit
// then writes back.
#define MERROW_PREF_READ_DIRECTORY(a, p)                                                                           \
    {                                                                                                               \
        char text[CP_TEXT_BUFSIZE] = {};                                                                            \
        CP_ask_##p(text);                                                                                           \
        if (!*text)                                                                                                 \
            PART_get_part_directory(workPart, text);                                                                \
        OM_set_string(this, m_##a##AttId, text);                                                                    \
    }
// Pastes the kind onto the macro name, so a new kind needs both a READ and a WRITE piece. Accessor
// and initial are ignored here.
#define MERROW_PREF_READ(kind, attribute, Accessor, preference, initial) MERROW_PREF_READ_##kind(attribute, preference)

// Writing one attribute back to its preference.
#define MERROW_PREF_WRITE_BOOL(a, p) CP_set_##p(m_##a);
#define MERROW_PREF_WRITE_FLAG(a, p) CP_set_##p(m_##a ? 1 : 0);
// This preference has two setters without an argument instead of one with a value. The one for
// false is fixed, whatever the row names, so this kind fits only the preference that setter
// belongs to.
#define MERROW_PREF_WRITE_MAPPED(a, p)                                                                             \
    if (m_##a)                                                                                                      \
        CP_set_##p();                                                                                               \
    else                                                                                                            \
        CP_set_Rcs_is_notMapped();
#define MERROW_PREF_WRITE_INT(a, p) CP_set_##p(m_##a);
#define MERROW_PREF_WRITE_DOUBLE(a, p) CP_set_##p(m_##a);
#define MERROW_PREF_WRITE_SELECTION(a, p) CP_set_##p(ConvertSelectionTypeToDataBase(m_##a));
#define MERROW_PREF_WRITE_CSYS(a, p) CP_set_##p(static_cast<int>(m_##a));
#define MERROW_PREF_WRITE_ACCURACY(a, p) CP_set_##p(static_cast<int>(m_##a));
#define MERROW_PREF_WRITE_DIRECTORY(a, p) CP_set_##p(merrow::glue::Text(m_##a));
#define MERROW_PREF_WRITE(kind, attribute, Accessor, preference, initial) MERROW_PREF_WRITE_##kind(attribute, preference)

void Preferences::InitCreate()
{
    init_object(PART_ask_part_of_object_p(this));
    CAM_session* session = CAM_session_ask_current();
    tag_t workPart = CONTEXT_ask_work_part();

    CP_PREFERENCES_FIRST(MERROW_PREF_READ)
    {
        // Filled from the work part's directory and not from a preference.
        char directory[PART_DIRECTORY_BUFSIZE] = {};
        PART_get_part_directory(workPart, directory);
        OM_set_string(this, m_ipwDefaultFolderAttId, directory);
    }
    CP_PREFERENCES_SECOND(MERROW_PREF_READ)

    char text[kPreferencesTextLimit + 1];
    PreferencesLimited(session->ask_configuration_file(), text);
    OM_set_string(this, m_configurationFileAttId, text);
    char spec[] = "${TESKA_CAM_CONFIG}";
    char expanded[kPreferencesTextLimit + 1] = {};
    CAM_validate_file_spec(spec, kPreferencesConfigurationSpec, 0, expanded);
    OM_set_string(this, m_configurationDefaultFileAttId, expanded);
    // Reading never asks for a load; without the flag, a commit records a changed configuration
    // name but does not load it.
    m_doCamConfigurationLoad = false;

    ReadTemplateFile();
    PreferencesLimited(session->ask_default_template_file(), text);
    OM_set_string(this, m_templateDefaultFileAttId, text);
    m_doTemplateLoad = false;
}

void Preferences::ReadTemplateFile()
{
    char name[CP_TEXT_BUFSIZE] = {};
    CP_ask_template_set_used(name);
    // With a template library in the session this placeholder name reads as no template at all;
    // without one it goes through the check below like any other name.
    if (std::strcmp(name, "no_opt_name") == 0 && CAM_session_has_template_lib()) {
        OM_set_string(this, m_templateFileAttId, "");
        return;
    }
    int error = 0;
    OPT_validate_file_spec(name, kPreferencesTemplateSpec, &error);
    if (error == 0) {
        // The split parts are thrown away; only the error counts, and a name that cannot be split
        // is stored as empty.
        char directory[CAM_FILE_SPEC_BUFSIZE] = {}, file[CAM_FILE_SPEC_BUFSIZE] = {};
        OPT_split_file_spec(name, kPreferencesTemplateSpec, directory, file, &error);
    }
    OM_set_string(this, m_templateFileAttId, error ? "" : name);
}

int Preferences::validate_nothrow()
{
    // A file name longer than the core takes is not valid; cutting it would check another file.
    char configuration[kPreferencesTextLimit + 1];
    // The length test comes first, so the file check never sees a cut name.
    if (!PreferencesToBuffer(GetConfigurationFile(), configuration) ||
        CAM_validate_file_spec(configuration, kPreferencesConfigurationSpec, 0, nullptr) == 0)
        return 3779000;
    if (!SETUP_is_lib_object()) {
        int error = 0;
        OPT_validate_file_spec(GetTemplateFile(), kPreferencesTemplateSpec, &error);
        // A template that fails the check is still accepted when its name is empty and the session
        // has a setup dbc.
        if (error && (*GetTemplateFile() || !CAM_session_has_setup_dbc()))
            return 3779001;
    }
    // The cast covers both ends in one test: -1 becomes 4294967295 and fails, so 0 to 7 pass.
    if (static_cast<unsigned int>(m_decimals) > 7u)
        return 3779002;
    if (m_scrollableItems < 2 || m_scrollableItems > 60)
        return 3779004;
    return 0;
}

tag_t Preferences::CommitImpl()
{
    // Comes before the rows, because they are written one after another and nothing here takes
    // them back.
    JAX_BASE_BUILDER::validate();

    CP_PREFERENCES_FIRST(MERROW_PREF_WRITE)
    CP_PREFERENCES_SECOND(MERROW_PREF_WRITE)

    CAM_session* session = CAM_session_ask_current();
    char configuration[kPreferencesTextLimit + 1];
    if (PreferencesToBuffer(GetConfigurationFile(), configuration) &&
        CAM_validate_file_spec(configuration, kPreferencesConfigurationSpec, 0, nullptr) == 1) {
        // The load flag loads even an unchanged file. Without it, only a non-empty name that
        // differs from the session's is recorded.
        if (m_doCamConfigurationLoad)
            session->load_configuration(configuration);
        else if (*configuration && std::strcmp(configuration, session->ask_configuration_file()) != 0)
            session->set_configuration_file(configuration);
    }

    if (!SETUP_is_lib_object()) {
        int error = 0;
        OPT_validate_file_spec(GetTemplateFile(), kPreferencesTemplateSpec, &error);
        // Without the load flag an edited template name stays in the builder and is not written.
        if (error == 0 && m_doTemplateLoad)
            CP_set_template_set_used(GetTemplateFile());
    }
    return NULL_TAG;
}

#undef MERROW_PREF_READ
#undef MERROW_PREF_WRITE

} // namespace VORN::CamBuilder
