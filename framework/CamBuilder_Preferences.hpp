/*
 * Turns the rows of the core's preference table into a builder with one typed attribute and one
 * getter and setter per row. The table macros CP_PREFERENCES_FIRST and CP_PREFERENCES_SECOND are
 * expanded with different row macros: one set yields the accessors, another the attribute
 * declarations, so both follow the same rows. The factory makes the object, the setters change
 * attributes of the builder, and CommitImpl carries the values to the session after validation.
 * File paths and load switches are not table rows and are written out by hand in both expansions,
 * in the same order.
 */
#pragma once
#include "corvane/preferences.hpp"
#include "framework/CamBuilder_Glue.hpp"
#include "kelmora/builder.hpp"
#include "framework/CamBuilder_CommitEntry.hpp"

// Geometry selection types of the automation layer, 1 to 9 (0: none).
enum JA_CAM_PREFERENCES_selection_types : int {};
// These two carry the core's values unchanged.
enum JA_CAM_PREFERENCES_csys_information_listing_types : int {};
// With int as fixed underlying type and no enumerators, each of these three enums can hold any int
// by a cast, while a plain int does not convert to one without it.
enum JA_CAM_PREFERENCES_animation_accuracy_types : int {};

namespace VORN::CamBuilder {

extern MERROW_API int PreferencesClassId;

// How the builder shows each kind of preference row.
#define MERROW_PREF_TYPE_BOOL bool
// BOOL, FLAG and MAPPED give the same C++ type here. They stay separate kinds because the kind
// word is pasted into macro names, so another expansion of the table can treat them differently.
#define MERROW_PREF_TYPE_FLAG bool
#define MERROW_PREF_TYPE_MAPPED bool
#define MERROW_PREF_TYPE_INT int
#define MERROW_PREF_TYPE_DOUBLE double
#define MERROW_PREF_TYPE_SELECTION JA_CAM_PREFERENCES_selection_types
#define MERROW_PREF_TYPE_CSYS JA_CAM_PREFERENCES_csys_information_listing_types
#define MERROW_PREF_TYPE_ACCURACY JA_CAM_PREFERENCES_animation_accuracy_types
#define MERROW_PREF_TYPE_DIRECTORY char*

// The setter goes through Store with the builder itself instead of assigning the member. For
// example, (bool, doTemplateLoad, DoTemplateLoad) yields GetDoTemplateLoad, which returns
// m_doTemplateLoad, and SetDoTemplateLoad.
#define MERROW_PREF_SCALAR_ACCESS(T, attribute, Accessor)                                                           \
    T Get##Accessor() const { return m_##attribute; }                                                               \
    void Set##Accessor(T value) { merrow::glue::Store(this, m_##attribute, value); }
// Texts are set by attribute id, not through the member, so the name must also stand in the
// attribute list, or m_...AttId does not exist.
#define MERROW_PREF_TEXT_ACCESS(attribute, Accessor)                                                                \
    const char* Get##Accessor() const { return merrow::glue::Text(m_##attribute); }                                 \
    void Set##Accessor(const char* value) { OM_set_string(this, m_##attribute##AttId, value); }
#define MERROW_PREF_ACCESS_BOOL(a, A) MERROW_PREF_SCALAR_ACCESS(bool, a, A)
#define MERROW_PREF_ACCESS_FLAG(a, A) MERROW_PREF_SCALAR_ACCESS(bool, a, A)
#define MERROW_PREF_ACCESS_MAPPED(a, A) MERROW_PREF_SCALAR_ACCESS(bool, a, A)
#define MERROW_PREF_ACCESS_INT(a, A) MERROW_PREF_SCALAR_ACCESS(int, a, A)
#define MERROW_PREF_ACCESS_DOUBLE(a, A) MERROW_PREF_SCALAR_ACCESS(double, a, A)
#define MERROW_PREF_ACCESS_SELECTION(a, A) MERROW_PREF_SCALAR_ACCESS(JA_CAM_PREFERENCES_selection_types, a, A)
#define MERROW_PREF_ACCESS_CSYS(a, A) MERROW_PREF_SCALAR_ACCESS(JA_CAM_PREFERENCES_csys_information_listing_types, a, A)
#define MERROW_PREF_ACCESS_ACCURACY(a, A) MERROW_PREF_SCALAR_ACCESS(JA_CAM_PREFERENCES_animation_accuracy_types, a, A)
#define MERROW_PREF_ACCESS_DIRECTORY(a, A) MERROW_PREF_TEXT_ACCESS(a, A)
// Picks the accessor macro by pasting the kind. A new kind therefore needs both a
// MERROW_PREF_TYPE_ and a MERROW_PREF_ACCESS_ macro, or its rows do not compile. The preference
// and initial columns are dropped here.
#define MERROW_PREF_ACCESS(kind, attribute, Accessor, preference, initial) MERROW_PREF_ACCESS_##kind(attribute, Accessor)
// Each row of the core's table as an attribute, for each expansion of the attribute list.
#define MERROW_PREF_MERROW_ATTRIBUTE_INDEX(kind, attribute, Accessor, preference, initial)                          \
    MERROW_ATTRIBUTE_INDEX(MERROW_PREF_TYPE_##kind, attribute)
#define MERROW_PREF_MERROW_MEMBER(kind, attribute, Accessor, preference, initial)                                   \
    MERROW_MEMBER(MERROW_PREF_TYPE_##kind, attribute)
#define MERROW_PREF_MERROW_ROW(kind, attribute, Accessor, preference, initial)                                      \
    MERROW_ROW(MERROW_PREF_TYPE_##kind, attribute)

// The CAM session's preferences: read at creation, edited here, written back by commit together with the
// configuration file and the template set.
class MERROW_API Preferences : public merrow::glue::CommitEntry<JAX_BUILDER> {
    MERROW_OM_CLASS(Preferences);

public:
    char* ask_journal_class_name() override { return SM_string_copy("CAM.Preferences"); }
    // 3779000 configuration file, 3779001 template file, 3779002 listing decimals, 3779004 scrollable items.
    int validate_nothrow() override;
    // Validates (raising on failure, before anything is written), writes every preference; 0.
    tag_t CommitImpl() override;
    // Builder values 1 to 9 stand for core types 1, 3, 4, 5, 6, 7, 8, 10 and 12; anything else is 0.
    virtual CCD_GEOMETRY_type_t ConvertSelectionTypeToDataBase(JA_CAM_PREFERENCES_selection_types type);
    virtual JA_CAM_PREFERENCES_selection_types ConvertSelectionTypeToBuilder(CCD_GEOMETRY_type_t type);

    // The order and names match the attribute list further down; an attribute added there by hand
    // needs its accessor line here as well.
    CP_PREFERENCES_FIRST(MERROW_PREF_ACCESS)
    MERROW_PREF_TEXT_ACCESS(ipwDefaultFolder, IpwDefaultFolder)
    CP_PREFERENCES_SECOND(MERROW_PREF_ACCESS)
    MERROW_PREF_TEXT_ACCESS(configurationFile, ConfigurationFile)
    MERROW_PREF_TEXT_ACCESS(configurationDefaultFile, ConfigurationDefaultFile)
    MERROW_PREF_SCALAR_ACCESS(bool, doCamConfigurationLoad, DoCamConfigurationLoad)
    MERROW_PREF_TEXT_ACCESS(templateFile, TemplateFile)
    MERROW_PREF_TEXT_ACCESS(templateDefaultFile, TemplateDefaultFile)
    MERROW_PREF_SCALAR_ACCESS(bool, doTemplateLoad, DoTemplateLoad)

protected:
    // Protected, so outside code cannot construct a builder directly and gets it from the factory.
    Preferences(int a, void* b) : CommitEntry(a, b) {}
    void InitCreate();

private:
    void ReadTemplateFile();

// A is applied to each attribute. Table rows have five columns and A takes two, so pasting
// MERROW_PREF_ in front of A selects an adapter: MERROW_MEMBER becomes MERROW_PREF_MERROW_MEMBER,
// which passes on type and name only. The seven attributes written out here call A directly. A
// further expansion macro needs its own MERROW_PREF_ adapter.
#define Preferences_ATTRIBUTES(A)                                                                                    \
    CP_PREFERENCES_FIRST(MERROW_PREF_##A)                                                                            \
    A(char*, ipwDefaultFolder)                                                                                       \
    CP_PREFERENCES_SECOND(MERROW_PREF_##A)                                                                           \
    A(char*, configurationFile)                                                                                      \
    A(char*, configurationDefaultFile)                                                                               \
    A(bool, doCamConfigurationLoad)                                                                                  \
    A(char*, templateFile)                                                                                           \
    A(char*, templateDefaultFile)                                                                                    \
    A(bool, doTemplateLoad)
    MERROW_ATTRIBUTES(Preferences_ATTRIBUTES);
};

class MERROW_API PreferencesFactory {
public:
    // Takes no arguments, in step with InitCreate and with the empty lists given to
    // MERROW_FACTORY; change them together.
    static Preferences* Create();
};

} // namespace VORN::CamBuilder
