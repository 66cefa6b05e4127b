/*
 * Creates machining operations for selected features, either from knowledge libraries through the
 * feature process factory or by copying a feature group out of a template part.
 * CreateFeatureProcesses is the entry: it clears the last run, stores the features, validates and
 * branches on the creation type. For the template way validate_nothrow also loads the template
 * part and stores the template process type that later lookups depend on. Both ways collect what
 * they make in the operations array, from which the tags are handed back, and write progress to
 * the listing window.
 */
#include "feature/CamBuilder_FeatureProcessBuilder.hpp"
#include "corvane/geomstore.hpp"
#include "corvane/machining_data.hpp"
#include "corvane/ncgeom.hpp"
#include "corvane/param.hpp"
#include "corvane/preferences.hpp"
#include "corvane/session.hpp"
#include "corvane/template_parts.hpp"
#include "dostrel/environment.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/str.hpp"
#include "dostrel/text.hpp"
#include "hestor/fbm_geom.hpp"
#include "hestor/feature_process.hpp"
#include "hestor/ncfeat.hpp"
#include "kelmora/assembly.hpp"
#include "kelmora/file_path.hpp"
#include "kelmora/part.hpp"
#include "kelmora/update.hpp"
#include "lurrin/entity.hpp"
#include "ulmark/listing_window.hpp"
#include "zarric/name.hpp"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

namespace VORN::CamBuilder {

namespace {

// These three are the non-zero statuses the builder gives by itself; 0 means success or a case it
// leaves to others to judge.
constexpr int kLocationNotMachinable = 1990053;
constexpr int kCreationFailed = 3779701;
constexpr int kCreationIncomplete = 3779702;
constexpr int kFeaturePartGeometry = 3000;
constexpr int kSolidType = 70;
constexpr int kBodySubtype = 0;
constexpr int kMediatorAccepts = 4;
constexpr std::size_t kBannerWidth = 78;
// Answers of load_part from 1981000 to 1981002 count as loaded, and LoadTemplatePart returns any
// other as its status. The answer of ask_part is compared with 1981001 alone.
constexpr int kPartLoaded = 1981000;
constexpr int kPartAlreadyLoaded = 1981001;
constexpr int kPartLoadedLast = 1981002;
constexpr int kFeatureGroupType = 105;
constexpr int kFeatureGroupSubtype = 160;
constexpr const char* kStartTitle = "Starting Process Creation";
constexpr const char* kFinishTitle = "Process Creation Finished";

CAM_template_parts* TemplateParts() { return CAM_session_ask_current()->ask_template_parts(); }

const char* FeatureName(tag_t feature)
{
    // A tag without an object, or with an object of another class, gives an empty name; the class
    // test has to come before the cast.
    OM::Object* object = TAG_ask_pointer_of_tag(feature);
    return object && OM::IsSubClass(object->GetClassId(), NCFEAT::ClassId) ? static_cast<NCFEAT*>(object)->AskName()
                                                                            : "";
}

// The copy goes at the next update; the feature services prepare it first.
void DiscardCopy(FBM_geom* copy)
{
    copy->Discard();
    UPDATE_log_object_to_delete(copy);
}

void Output(bool add, const char* format, va_list args)
{
    // Formatted in place and handed on at once: nothing is kept from one line to the next.
    static char buffer[4096];
    try {
        STR_vsnprintf(buffer, sizeof buffer, format, args);
        auto* window =
            dynamic_cast<IListingWindow*>(ZELTA::ClassInitializer::GetUnjournalledInterface("ListingWindow"));
        // Raised inside the try block, so that a missing window ends as a note in the handlers
        // below and does not reach the caller.
        if (!window)
            ERROR_raise(MERROW_FILE, __LINE__, ERROR_INTERNAL_NUMBER, "The listing window is not available.");
        if (add)
            window->AddToLine(buffer);
        else
            window->WriteLine(buffer);
    } catch (ERROR::Exception& e) {
        // Progress lines are a courtesy: losing one must not stop process creation.
        e.AddSourcePosition(MERROW_FILE, __LINE__);
        ERROR_note(MERROW_FILE, __LINE__, "Listing output failed with error %d: %s", e.Number(), e.Message().c_str());
    } catch (const std::exception& e) {
        ERROR_note(MERROW_FILE, __LINE__, "Listing output failed with error %d: %s", ERROR_INTERNAL_NUMBER, e.what());
    }
}

// The factory's text callbacks.
void base_ListWin_OutputLine(const char* text) { FeatureProcessBuilder::ListingLine("%s", text ? text : ""); }
void base_ListWin_AddLine(const char* text) { FeatureProcessBuilder::ListingAdd("%s", text ? text : ""); }

// A factory is given back through DestroyFeatureProcessFactory, not deleted; unique_ptr calls this
// for non-null pointers only.
struct FactoryDeleter {
    void operator()(Cam::IFeatureProcessFactory* factory) const { Cam::DestroyFeatureProcessFactory(factory); }
};
using FactoryPtr = std::unique_ptr<Cam::IFeatureProcessFactory, FactoryDeleter>;

// For arrays that a call allocates and the caller must release with SM_free, as in
// ValidateGeometryLocation.
struct HeapDeleter {
    void operator()(void* block) const { SM_free(block); }
};

// Puts the session's machining-data switch back when creation ends, however it ends.
class AutosetOff {
public:
    // Only a switch that reads 1 is turned off. One that was off already is left alone, here and
    // in Restore.
    AutosetOff() : m_was(CP_ask_autoset_machining_data())
    {
        if (m_was == 1)
            CP_set_autoset_machining_data(0);
    }
    ~AutosetOff() { Restore(); }
    AutosetOff(const AutosetOff&) = delete;
    AutosetOff& operator=(const AutosetOff&) = delete;
    // True when the switch was on.
    bool Restore()
    {
        // The flag makes a second call do nothing to the switch: CreateFromKnowledgeLibraries
        // restores early and the destructor calls this again. The return value still tells the
        // state found at construction.
        if (m_was == 1 && !m_restored)
            CP_set_autoset_machining_data(1);
        m_restored = true;
        return m_was == 1;
    }

private:
    int m_was;
    bool m_restored = false;
};

// Reads one entry of a text array. An index below 0 or from size() upwards throws, so an empty
// array throws for every index; a null entry reads as an empty text.
const char* TextAt(const OM::Vla<char*>& array, int i)
{
    if (i < 0 || i >= array.size())
        OM::ThrowIndexOutOfRange(i, 0, array.size() - 1);
    return array[i] ? array[i] : "";
}

} // namespace

void FeatureProcessBuilder::ListingLine(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // Output handles ERROR and standard exceptions itself, so va_end is still reached after a line
    // that failed.
    Output(false, format, args);
    va_end(args);
}

void FeatureProcessBuilder::ListingAdd(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    Output(true, format, args);
    va_end(args);
}

void FeatureProcessBuilder::ListingBanner(const char* title)
{
    // The width is measured after translation, since that is the text printed. Untranslated,
    // "Process Creation Finished" has 25 characters, so (78 - 25) / 2 gives 26 dashes on each side
    // and, with the two blanks, a line of 79.
    const char* translated = nat110(title);
    const std::size_t length = std::strlen(translated);
    // A title too wide for the dashes stands alone between its blanks.
    const std::size_t dashes = length < kBannerWidth ? (kBannerWidth - length) / 2 : 0;
    std::string text = "\n";
    text.append(dashes, '-').append(" ").append(translated).append(" ").append(dashes, '-');
    ListingLine("%s", text.c_str());
}

void FeatureProcessBuilder::ListingDashLine()
{
    ListingLine("%s", "--------------------------------------------------------------------------------");
}

void FeatureProcessBuilder::InitCreate(PART_part* part)
{
    init_object(part);
    SetNumberOfActiveKnowledgeLibraries(0);
}

char* FeatureProcessBuilder::ask_journal_class_name() { return SM_string_copy("CAM.FeatureProcessBuilder"); }

UString FeatureProcessBuilder::GetTemplate() const { return TEXT_ask_utf8(OM_ask_text(this, m_templateAttId)); }

void FeatureProcessBuilder::SetTemplate(const UString& file)
{
    TEXT_s text{};
    TEXT_init_string(&text, file.c_str());
    // The text structure has to be released on both ways out; without the handler a throwing
    // OM_set_text would leak it.
    try {
        OM_set_text(this, m_templateAttId, &text);
    } catch (...) {
        TEXT_free(&text);
        throw;
    }
    TEXT_free(&text);
}

UString FeatureProcessBuilder::GetTemplateName() const
{
    const UString file = GetTemplate();
    char directory[PART_FILE_SPEC_BUFSIZE];
    char leaf[PART_FILE_SPEC_BUFSIZE];
    char name[PART_FILE_SPEC_BUFSIZE];
    // Both steps must succeed: the directory is split off, then the extension, so a file
    // parts/mill.prt gives mill. If either fails the name is empty.
    if (PART_get_leaf(file.c_str(), directory, leaf) != 0 || CFI_remove_extension(leaf, -1, name) != 0)
        return UString();
    return UString(name);
}

UString FeatureProcessBuilder::GetKnowledgeLibrary(int i) const { return TextAt(m_libraries, i); }

UString FeatureProcessBuilder::GetActiveKnowledgeLibrary(int i) const { return TextAt(m_activeLibraries, i); }

void FeatureProcessBuilder::SetKnowledgeLibrary(int i, const UString& library)
{
    // m_libraryTexts serves both library arrays; the attribute id and the array passed in decide
    // which of them is written.
    m_libraryTexts.Set(this, m_librariesAttId, m_libraries, i, library.c_str());
}

void FeatureProcessBuilder::SetActiveKnowledgeLibrary(int i, const UString& library)
{
    m_libraryTexts.Set(this, m_activeLibrariesAttId, m_activeLibraries, i, library.c_str());
}

std::vector<UString> FeatureProcessBuilder::GetKnowledgeLibraries()
{
    // This is why the getter is not const: an empty list first receives the factory's default
    // library and is read after that.
    FillDefaultKnowledgeLibrary();
    std::vector<UString> libraries;
    libraries.reserve(static_cast<std::size_t>(GetNumberOfKnowledgeLibraries()));
    for (int i = 0, n = GetNumberOfKnowledgeLibraries(); i < n; ++i)
        libraries.push_back(GetKnowledgeLibrary(i));
    return libraries;
}

void FeatureProcessBuilder::SetActiveKnowledgeLibraries(const std::vector<UString>& libraries)
{
    // The count is asked anew for each entry, so an entry is written behind those already active;
    // nothing is cleared first.
    for (const UString& library : libraries)
        SetActiveKnowledgeLibrary(GetNumberOfActiveKnowledgeLibraries(), library);
}

std::vector<UString> FeatureProcessBuilder::GetActiveKnowledgeLibraries() const
{
    std::vector<UString> libraries;
    libraries.reserve(static_cast<std::size_t>(GetNumberOfActiveKnowledgeLibraries()));
    for (int i = 0, n = GetNumberOfActiveKnowledgeLibraries(); i < n; ++i)
        libraries.push_back(GetActiveKnowledgeLibrary(i));
    return libraries;
}

void FeatureProcessBuilder::FillDefaultKnowledgeLibrary()
{
    // A list with entries is left as it is, so the default never replaces libraries set by the
    // user of the builder, and no factory is made for it.
    if (GetNumberOfKnowledgeLibraries() > 0)
        return;
    FactoryPtr factory;
    try {
        factory.reset(Cam::CreateFeatureProcessFactory(nullptr, nullptr));
        if (!factory)
            return;
        // The array gets its length before the entry at index 0 is written. Without a library
        // source the list stays empty, and that is no error.
        if (Cam::IFeatureProcessLibrarySource* source = factory->GetLibrarySource()) {
            const UString path = UString::from_locale(source->GetPath());
            SetNumberOfKnowledgeLibraries(1);
            SetKnowledgeLibrary(0, path);
        }
    } catch (ERROR::Exception& e) {
        e.AddSourcePosition(MERROW_FILE, __LINE__);
        // The factory goes before the error does.
        ERROR::Exception error = e;
        factory.reset();
        throw error;
    } catch (const std::exception& e) {
        factory.reset();
        ERROR_internal(MERROW_FILE, __LINE__, "The default knowledge library is not available: %s", e.what());
    }
}

void FeatureProcessBuilder::AddOperation(PARAM* operation)
{
    // The index is the current size, so the operation goes behind the last one.
    merrow::glue::SetElement(this, m_operationsAttId, m_operations.size(), operation);
}

void FeatureProcessBuilder::Reset()
{
    // Both arrays are emptied so that a new run does not mix its features and operations with
    // those of the last; the libraries and the template settings stay.
    merrow::glue::SetLength(this, m_operationsAttId, 0);
    merrow::glue::SetLength(this, m_selectedFeaturesAttId, 0);
}

std::vector<tag_t> FeatureProcessBuilder::GetFeatures() const
{
    std::vector<tag_t> features;
    for (int i = 0, n = m_selectedFeatures.size(); i < n; ++i) {
        OM::Object* object = TAG_ask_pointer_of_tag(m_selectedFeatures.tag(i));
        // Entries that no longer lead to a feature are left out. ValidateGeometryLocation and
        // CreateFromEveryTemplateProcess cast the tags returned here to NCFEAT without a test and
        // rely on this filter.
        if (object && OM::IsSubClass(object->GetClassId(), NCFEAT::ClassId))
            features.push_back(object->GetObjectTag());
    }
    return features;
}

std::vector<tag_t> FeatureProcessBuilder::GetOperations() const
{
    std::vector<tag_t> operations;
    for (int i = 0, n = m_operations.size(); i < n; ++i) {
        OM::Object* object = TAG_ask_pointer_of_tag(m_operations.tag(i));
        // The result can be shorter than m_operations, as entries whose object is gone or is no
        // PARAM are left out.
        if (object && OM::IsSubClass(object->GetClassId(), PARAM::ClassId))
            operations.push_back(object->GetObjectTag());
    }
    return operations;
}

PARAM* FeatureProcessBuilder::FindGeometryLocation() const
{
    // The name is looked up below the geometry root of the current setup at each call, so nothing
    // is cached when the setup changes. Callers have to handle null.
    return NCGRP_find_member_by_name(SETUP_ask_geom_root(SETUP_ask_current_setup()),
                                     merrow::glue::Text(m_geometryLocation));
}

// Returns 0 when the location can be used or cannot be judged, which includes a name that finds no
// group, and kLocationNotMachinable otherwise.
int FeatureProcessBuilder::ValidateGeometryLocation() const
{
    PARAM* group = FindGeometryLocation();
    if (!group)
        return 0;
    tag_t* entities = nullptr;
    const int count = NCGEOM_ask_entities_of_type(group, kFeaturePartGeometry, kSolidType, kBodySubtype, &entities);
    // Takes ownership before the first return below, so that the array is released on every path,
    // including a count of 0.
    const std::unique_ptr<tag_t, HeapDeleter> held(entities);
    if (count == 0) {
        // A group without part bodies is for the feature services to judge.
        Cam::IFeatureProcessMediator* mediator = Cam::FeatureProcessMediatorFactory::GetMediator();
        if (!mediator)
            return 0;
        return mediator->CheckGeometryGroup(group) == kMediatorAccepts ? 0 : kLocationNotMachinable;
    }
    // One feature on one of the bodies is enough. With bodies present but no features selected the
    // loop finds nothing, and the location is refused.
    for (tag_t feature : GetFeatures()) {
        const auto* machining = static_cast<const NCFEAT*>(TAG_ask_pointer_of_tag(feature));
        for (int i = 0; i < count; ++i)
            if (machining->IsOnEntity(entities[i]))
                return 0;
    }
    return kLocationNotMachinable;
}

int FeatureProcessBuilder::validate_nothrow()
{
    // The first non-zero status wins, so the checks below run only when the base class has no
    // objection.
    if (int base = JAX_BUILDER::validate_nothrow(); base != 0)
        return base;
    int result = ValidateGeometryLocation();
    // The order matters: ResolveTemplateProcess searches the loaded parts only, so the template
    // part has to be loaded before it. Other creation types need no template.
    if (result == 0 && m_processCreationType == 1) {
        result = LoadTemplatePart();
        if (result == 0)
            result = ResolveTemplateProcess();
    }
    return result;
}

int FeatureProcessBuilder::LoadTemplatePart() const
{
    // The variables are read once per process; their values are asked at every load.
    static const System::EnvironmentVariable englishDir("TESKA_CAM_TEMPLATE_PART_ENGLISH_DIR");
    static const System::EnvironmentVariable metricDir("TESKA_CAM_TEMPLATE_PART_METRIC_DIR");
    int result = 0;
    try {
        const UString file = GetTemplate();
        char directory[PART_FILE_SPEC_BUFSIZE];
        char leaf[PART_FILE_SPEC_BUFSIZE];
        char name[PART_FILE_SPEC_BUFSIZE];
        // A path that cannot be split ends the load with that status, while a leaf whose extension
        // cannot be taken off gives 0.
        if (int status = PART_get_leaf(file.c_str(), directory, leaf); status != 0)
            return status;
        if (CFI_remove_extension(leaf, -1, name) != 0)
            return 0;
        std::string folder = directory;
        // The environment counts only for a template given without a directory. Work part units of
        // 0 choose the metric variable, other units the English one; if the variable has no value
        // the folder stays empty.
        if (folder.empty()) {
            const System::EnvironmentVariable& variable =
                PART_ask_units(CONTEXT_ask_work_part()) == 0 ? metricDir : englishDir;
            if (const char* value = variable.Value())
                folder = value;
        }
        CAM_template_parts* service = TemplateParts();
        // A part that is loaded already is not loaded again; a missing service is no failure here
        // either.
        if (!service || service->ask_part(folder.c_str(), name) == kPartAlreadyLoaded)
            return 0;
        const int answer = service->load_part(folder.c_str(), name);
        if (answer < kPartLoaded || answer > kPartLoadedLast)
            result = answer;
    } catch (ERROR::Exception& e) {
        // A template part that cannot be read is the resolution's to report.
        e.AddSourcePosition(MERROW_FILE, __LINE__);
        ERROR_note(MERROW_FILE, __LINE__, "Loading the template part failed with error %d: %s", e.Number(),
                   e.Message().c_str());
    }
    return result;
}

// Finds the loaded part with the template's name, ignoring case, and asks for the names of its
// geometry objects. False means that there is no service, that the part is not loaded or that the
// names could not be read.
bool FeatureProcessBuilder::ListTemplateObjects(std::vector<std::string>& names) const
{
    CAM_template_parts* service = TemplateParts();
    std::vector<std::string> parts;
    if (!service || !service->ask_loaded_parts(NCGEOM::ClassId, parts))
        return false;
    const UString templateName = GetTemplateName();
    const auto part =
        std::find_if(parts.begin(), parts.end(), [&](const std::string& p) { return UString(p).iequal(templateName); });
    return part != parts.end() && service->ask_object_names(part->c_str(), NCGEOM::ClassId, names);
}

// Finds the template object that serves the feature process type and stores its name as the
// template process type, which FindTemplateProcess reads later. If the template's objects cannot
// be listed it returns 0 and stores nothing.
int FeatureProcessBuilder::ResolveTemplateProcess()
{
    std::vector<std::string> names;
    if (!ListTemplateObjects(names))
        return 0;
    CAM_template_parts* service = TemplateParts();
    const UString templateName = GetTemplateName();
    const UString type = GetFeatureProcessType();
    // The first object that fits in list order wins, by name or by accepted type. A group that
    // accepts the type is therefore taken even if an object with the type's own name follows
    // later.
    for (const std::string& name : names) {
        PARAM* object = service->find_object(templateName.c_str(), name.c_str(), NCGEOM::ClassId);
        if (!object)
            continue;
        FBM_geom* group = FBM_geom_of(object);
        if (type.iequal(UString(name))) {
            SetTemplateProcessType(UString(name));
            if (group)
                return 0;
            // Named by the type but no feature group: nothing to copy.
            break;
        }
        if (group) {
            // Unlike the name above, which is compared without regard to case, an accepted type
            // has to match exactly.
            const std::vector<std::string> accepted = FBM_geom_ask_multiple_types(group);
            if (std::find(accepted.begin(), accepted.end(), type.c_str()) != accepted.end()) {
                SetTemplateProcessType(UString(name));
                return 0;
            }
        }
    }
    // Reached when no object fits or when the loop was left by the break. The finish banner closes
    // the listing, because creation does not go on.
    ListingLine("The feature process type %s is not found in the template %s.prt", type.c_str(), templateName.c_str());
    ListingBanner(kFinishTitle);
    return kCreationIncomplete;
}

FBM_geom* FeatureProcessBuilder::FindTemplateProcess() const
{
    CAM_template_parts* service = TemplateParts();
    FBM_geom* found = service ? FBM_geom_of(service->find_object(GetTemplateName().c_str(),
                                                                 GetTemplateProcessType().c_str(), NCGEOM::ClassId))
                              : nullptr;
    // The assertion reports only at a raised checking level. Callers still have to test for null,
    // as both in this class do.
    if (!found && MACH__checking_level > 0)
        ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s", "templateObj != NULL");
    return found;
}

FBM_geom* FeatureProcessBuilder::CreateTemplateFeatureProcess()
{
    FBM_geom* templateProcess = FindTemplateProcess();
    if (!templateProcess)
        return nullptr;
    const UString type = GetFeatureProcessType();
    char name[CAM_DEFAULT_NAME_BUFSIZE];
    // The copy gets a default name derived from the process type, and it is told its template
    // part, type and source group below.
    CAM_ask_default_name(NCGEOM::ClassId, type.c_str(), name);
    FBM_geom* copy = FBM_geom_of(templateProcess->Copy(name));
    if (copy)
        copy->SetTemplate(GetTemplateName().c_str(), type.c_str(), templateProcess);
    return copy;
}

// Collects the groups under which new processes may be placed. A geometry location that is found
// is the only parent; otherwise the tree below the geometry root is searched with a trial copy,
// which is logged for deletion afterwards.
void FeatureProcessBuilder::GetParents(std::vector<OM::Object*>& parents)
{
    if (PARAM* location = FindGeometryLocation()) {
        parents.push_back(location);
        return;
    }
    // Only a copy can tell which groups take one; without a template process there is none to place.
    FBM_geom* copy = CreateTemplateFeatureProcess();
    if (!copy)
        return;
    if (PARAM* root = SETUP_ask_geom_root(SETUP_ask_current_setup()))
        GetPossibleParents(root, copy, parents);
    DiscardCopy(copy);
}

void FeatureProcessBuilder::GetPossibleParents(PARAM* group, PARAM* copy, std::vector<OM::Object*>& parents) const
{
    // A group that refuses the copy also ends the search below it, so its members are not asked.
    if (OM::IsSubClass(group->GetClassId(), NCGRP_null::ClassId) || !NCGRP_can_accept_member(group, copy))
        return;
    const std::vector<PARAM*> members = NCGRP_ask_members(group);
    // Members go before their group, so the deepest groups come first. If the root holds A, A
    // holds B and all accept the copy, the list is B, A.
    for (PARAM* member : members)
        if (member->GetClassId() > 0 && OM::IsSubClass(member->GetClassId(), NCGRP::ClassId))
            GetPossibleParents(member, copy, parents);
    // The root itself is offered only when it has no members at all; members that all refuse the
    // copy leave the list empty.
    if (!members.empty() && group == SETUP_ask_geom_root(SETUP_ask_current_setup()))
        return;
    parents.push_back(group);
}

// Offers the features to the feature groups that exist already and returns those that found no
// place, for which the caller then creates new processes.
std::vector<tag_t> FeatureProcessBuilder::MergeFeaturesIntoProcesses(const std::vector<tag_t>& features)
{
    ListingLine("%s", nat110("Allocating features using existing feature groups"));
    std::vector<OM::Object*> parents;
    GetParents(parents);
    // Only a single parent narrows the search to groups inside it. With none or several, every
    // group of the part that is not excluded is a candidate.
    PARAM* restricting = nullptr;
    if (parents.size() == 1 && OM::IsSubClass(parents[0]->GetClassId(), PARAM::ClassId))
        restricting = static_cast<PARAM*>(parents[0]);

    std::vector<FBM_geom*> candidates;
    const tag_t root = CONTEXT_ask_user_root_part();
    // Each call gets the tag before it and returns the next one; NULL_TAG both starts and ends the
    // cycle.
    for (tag_t t = ES_cycle_entities_by_subtype(root, kFeatureGroupType, kFeatureGroupSubtype, NULL_TAG); t != NULL_TAG;
         t = ES_cycle_entities_by_subtype(root, kFeatureGroupType, kFeatureGroupSubtype, t)) {
        FBM_geom* group = FBM_geom_of(TAG_ask_pointer_of_tag(t));
        if (group && !group->IsExcluded() && (!restricting || NCGRP_is_member(restricting, group)))
            candidates.push_back(group);
    }

    std::vector<tag_t> remaining;
    for (tag_t feature : features) {
        // Every accepting group is offered the feature; the last offer decides.
        bool allocated = false;
        for (FBM_geom* group : candidates) {
            if (!group->AcceptsFeature(feature))
                continue;
            allocated = group->InsertFeature(feature);
            if (allocated)
                ListingLine(nat110("Feature (%s) successfully allocated to feature process (%s))"),
                            FeatureName(feature), group->ask_name());
        }
        if (!allocated)
            remaining.push_back(feature);
    }
    // The allocated number is the difference: 5 features with 2 remaining are listed as 3
    // allocated.
    ListingLine(nat110("%d features succesfully allocated (%d remaining)"),
                static_cast<int>(features.size() - remaining.size()), static_cast<int>(remaining.size()));
    return remaining;
}

// Applies the template process again and again until the features are used up or a pass brings
// nothing more. On return the caller's list holds only the features that no process took.
bool FeatureProcessBuilder::CreateProcessFromTemplate(FBM_geom* templateProcess, PARAM* parent,
                                                      std::vector<tag_t>& features)
{
    const UString templateName = GetTemplateName();
    const UString processType = GetFeatureProcessType();
    const UString templateProcessType = GetTemplateProcessType();
    std::vector<tag_t> remaining = features;
    bool result = false;
    // With 5 features, a first pass that uses 3 leaves 2 for the second; if that one uses both,
    // the list is empty and the loop ends.
    for (int pass = 1;; ++pass) {
        ListingDashLine();
        ListingLine(nat110("(%d) Applying template %s, process type %s for %d feature(s)"), pass,
                    templateName.c_str(), processType.c_str(), static_cast<int>(remaining.size()));
        ListingDashLine();

        std::vector<std::string> types = FBM_geom_ask_multiple_types(templateProcess);
        const bool several = !types.empty();
        if (!several) {
            types.assign(1, templateProcess->AskFeatureType());
        } else {
            // Only the accepted types that some feature of the list carries, in the order the features show them.
            types.emplace_back(templateProcess->AskFeatureType());
            std::vector<std::string> present;
            for (tag_t feature : features) {
                const std::string name = FeatureName(feature);
                if (std::find(types.begin(), types.end(), name) != types.end() &&
                    std::find(present.begin(), present.end(), name) == present.end())
                    present.push_back(name);
            }
            types.swap(present);
            ListingLine(nat110("Multiple (%d) feature types found in template process %s: "),
                        static_cast<int>(types.size()), templateProcessType.c_str());
            for (const std::string& type : types)
                ListingLine("\t %s", type.c_str());
        }

        const std::size_t before = remaining.size();
        for (const std::string& type : types) {
            // Each type needs a copy of its own, because the feature type is set on the copy and
            // the template must stay unchanged.
            FBM_geom* copy = CreateTemplateFeatureProcess();
            if (!copy) {
                result = false;
                continue;
            }
            copy->SetFeatureType(type.c_str());
            if (several) {
                ListingDashLine();
                ListingLine(nat110("Applying template %s, for feature type %s"), templateProcessType.c_str(),
                            type.c_str());
                ListingDashLine();
                copy->set_name(type.c_str());
            }
            std::vector<FBM_feature_process> made;
            // A failed creation gives up its copy and goes on with the next type; features that
            // earlier types used stay out of the remaining list.
            if (!copy->CreateFeatureProcesses(templateProcess, parent, remaining, made)) {
                DiscardCopy(copy);
                result = false;
                continue;
            }
            for (const FBM_feature_process& process : made) {
                for (OPR* operation : process.operations)
                    if (operation)
                        AddOperation(operation);
                // Used features are removed at once, so that the next type and the next pass are
                // not offered them again.
                for (tag_t used : process.features)
                    remaining.erase(std::remove(remaining.begin(), remaining.end(), used), remaining.end());
            }
            if (!made.empty()) {
                ListingDashLine();
                ListingLine(nat110("%d feature process(es) successfully created"), static_cast<int>(made.size()));
            }
            result = !made.empty();
        }
        // A pass that took no feature would be repeated with the same features for ever.
        if (remaining.empty() || !result || remaining.size() == before)
            break;
    }
    features = remaining;
    return result;
}

int FeatureProcessBuilder::CreateOperationsFromTemplate()
{
    std::vector<OM::Object*> parents;
    GetParents(parents);
    FBM_geom* templateProcess = FindTemplateProcess();
    // Without a template process there is nothing to copy, which counts as no error.
    if (!templateProcess)
        return 0;
    std::vector<tag_t> features = GetFeatures();
    // Grouping 2 fills existing feature groups first. If they take every feature, the work is done
    // without a new operation and the status is 0.
    if (m_featureGrouping == 2 && !features.empty()) {
        features = MergeFeaturesIntoProcesses(features);
        if (features.empty())
            return 0;
    }

    ListingBanner(kStartTitle);
    const int count = static_cast<int>(parents.size());
    for (int i = 0; i < count; ++i) {
        OM::Object* object = parents[static_cast<std::size_t>(i)];
        if (!OM::IsSubClass(object->GetClassId(), PARAM::ClassId))
            continue;
        auto* parent = static_cast<PARAM*>(object);
        if (i > 0)
            ListingDashLine();
        ListingLine(nat110("Processing geometry parent %s (%d of %d)"), parent->ask_name(), i + 1, count);
        bool result = false;
        // Grouping 1 hands over one feature at a time, so no process gets two of them. The list
        // itself is not shortened here, as each call works on its own copy.
        if (m_featureGrouping == 1) {
            for (tag_t feature : features) {
                std::vector<tag_t> one{feature};
                if (CreateProcessFromTemplate(templateProcess, parent, one))
                    result = true;
            }
        } else {
            // The list is passed by reference, so a next parent is tried only with the features
            // this one left over.
            result = CreateProcessFromTemplate(templateProcess, parent, features);
        }
        // Parents are tried in order until one succeeds; the rest are not used.
        if (result || features.empty())
            break;
    }
    // Copies that were discarded are only logged until now; this update lets their deletion take
    // place before the result is reported.
    UPDATE_do_update_hidden();
    ListingBanner(kFinishTitle);
    // The status depends on the operations collected and not on the loop's results.
    return m_operations.size() == 0 ? kCreationIncomplete : 0;
}

int FeatureProcessBuilder::CreateFromEveryTemplateProcess()
{
    CAM_template_parts* service = TemplateParts();
    if (!service)
        return 0;
    std::vector<std::string> names;
    if (ListTemplateObjects(names)) {
        const UString templateName = GetTemplateName();
        for (const std::string& name : names) {
            PARAM* object = service->find_object(templateName.c_str(), name.c_str(), NCGEOM::ClassId);
            // The class has to be exactly the feature group's; an object of a derived class is
            // passed over.
            if (object && object->GetClassId() == FBM_geomClassId) {
                SetFeatureProcessType(UString(name));
                CreateOperationsFromTemplate();
            }
        }
    }
    // The statuses of the single runs are not kept. What counts is whether each selected feature
    // has an operation in the end; one without any makes the whole run fail, and an empty
    // selection gives 0.
    for (tag_t feature : GetFeatures())
        if (static_cast<NCFEAT*>(TAG_ask_pointer_of_tag(feature))->AskOperations().empty())
            return kCreationFailed;
    return 0;
}

int FeatureProcessBuilder::CreateFeatureProcesses(const std::vector<tag_t>& features, std::vector<tag_t>& operations)
{
    // The order is fixed: clear, then store the features, then validate, since
    // ValidateGeometryLocation reads the stored selection through GetFeatures.
    Reset();
    for (tag_t feature : features)
        // A tag that names nothing has nothing to link.
        if (OM::Object* object = TAG_ask_pointer_of_tag(feature))
            merrow::glue::SetElement(this, m_selectedFeaturesAttId, m_selectedFeatures.size(), object);
    JAX_BASE_BUILDER::validate();

    int status = 0;
    if (m_processCreationType == 0) {
        // The default library is filled in before the factory runs, but only the active libraries
        // are handed to it.
        FillDefaultKnowledgeLibrary();
        status = CreateFromKnowledgeLibraries();
    }
    else if (m_processCreationType == 1)
        status = GetFeatureProcessType().IsEmpty() ? CreateFromEveryTemplateProcess() : CreateOperationsFromTemplate();
    // Any other type creates nothing.
    operations = GetOperations();
    return status;
}

int FeatureProcessBuilder::CreateFromKnowledgeLibraries()
{
    PARAM* group = FindGeometryLocation();
    const FactoryPtr factory(Cam::CreateFeatureProcessFactory(base_ListWin_OutputLine, base_ListWin_AddLine));
    if (!factory)
        return 0;
    // The group is handed on as found, null included. Group, libraries and grouping are all set
    // before the operations are asked for.
    factory->SetGeometryGroup(group);
    factory->SetActiveLibraries(GetActiveKnowledgeLibraries());
    factory->SetGrouping(m_featureGrouping);

    std::vector<Cam::FeatureProcessOperation> created;
    int status = 0;
    {
        // The operations get their machining data reported one by one below, not set while they are made.
        AutosetOff autoset;
        status = factory->CreateOperations(GetFeatures(), created);
        // The switch is put back before the reports are made, and they are made only if it was on.
        // If CreateOperations throws, the destructor puts it back instead.
        if (autoset.Restore())
            for (const Cam::FeatureProcessOperation& made : created)
                OPR_report_set_mach_data_error(made.operation, made.machiningDataResult);
    }
    // Operations are kept whatever the status is, so a failed or incomplete run still returns
    // those it made.
    for (const Cam::FeatureProcessOperation& made : created)
        AddOperation(made.operation);
    // The factory's 1 becomes 3779701 and its 2 becomes 3779702; any other answer counts as
    // success.
    return status == 1 ? kCreationFailed : status == 2 ? kCreationIncomplete : 0;
}

} // namespace VORN::CamBuilder
