#include "feature/CamBuilder_FeatureProcessBuilder.hpp"
#include "corvane/geomstore.hpp"
#include "corvane/machining_data.hpp"
#include "corvane/param.hpp"
#include "corvane/preferences.hpp"
#include "corvane/session.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/str.hpp"
#include "dostrel/text.hpp"
#include "hestor/feature_process.hpp"
#include "hestor/ncfeat.hpp"
#include "kelmora/file_path.hpp"
#include "ulmark/listing_window.hpp"

#include <cstdarg>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

namespace VORN::CamBuilder {

namespace {

constexpr int kLocationNotMachinable = 1990053;
constexpr int kCreationFailed = 3779701;
constexpr int kCreationIncomplete = 3779702;
constexpr int kPartGeometry = 3000;
constexpr int kSolidType = 70;
constexpr int kBodySubtype = 0;
constexpr int kMediatorAccepts = 4;
constexpr std::size_t kBannerWidth = 78;

void Output(bool add, const char* format, va_list args)
{
    // Formatted in place and handed on at once: nothing is kept from one line to the next.
    static char buffer[4096];
    try {
        STR_vsnprintf(buffer, sizeof buffer, format, args);
        auto* window =
            dynamic_cast<IListingWindow*>(ZELTA::ClassInitializer::GetUnjournalledInterface("ListingWindow"));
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

struct FactoryDeleter {
    void operator()(Cam::IFeatureProcessFactory* factory) const { Cam::DestroyFeatureProcessFactory(factory); }
};
using FactoryPtr = std::unique_ptr<Cam::IFeatureProcessFactory, FactoryDeleter>;

struct HeapDeleter {
    void operator()(void* block) const { SM_free(block); }
};

// Puts the session's machining-data switch back when creation ends, however it ends.
class AutosetOff {
public:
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
        if (m_was == 1 && !m_restored)
            CP_set_autoset_machining_data(1);
        m_restored = true;
        return m_was == 1;
    }

private:
    int m_was;
    bool m_restored = false;
};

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

void FeatureProcessBuilder::SetTemplate(const UString& spec)
{
    TEXT_s text{};
    TEXT_init_string(&text, spec.c_str());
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
    const UString spec = GetTemplate();
    char directory[PART_FILE_SPEC_BUFSIZE];
    char leaf[PART_FILE_SPEC_BUFSIZE];
    char name[PART_FILE_SPEC_BUFSIZE];
    if (PART_get_leaf(spec.c_str(), directory, leaf) != 0 || CFI_remove_extension(leaf, -1, name) != 0)
        return UString();
    return UString(name);
}

UString FeatureProcessBuilder::GetKnowledgeLibrary(int i) const { return TextAt(m_libraries, i); }

UString FeatureProcessBuilder::GetActiveKnowledgeLibrary(int i) const { return TextAt(m_activeLibraries, i); }

void FeatureProcessBuilder::SetKnowledgeLibrary(int i, const UString& library)
{
    m_libraryTexts.Set(this, m_librariesAttId, m_libraries, i, library.c_str());
}

void FeatureProcessBuilder::SetActiveKnowledgeLibrary(int i, const UString& library)
{
    m_libraryTexts.Set(this, m_activeLibrariesAttId, m_activeLibraries, i, library.c_str());
}

std::vector<UString> FeatureProcessBuilder::GetKnowledgeLibraries()
{
    FillDefaultKnowledgeLibrary();
    std::vector<UString> libraries;
    libraries.reserve(static_cast<std::size_t>(GetNumberOfKnowledgeLibraries()));
    for (int i = 0, n = GetNumberOfKnowledgeLibraries(); i < n; ++i)
        libraries.push_back(GetKnowledgeLibrary(i));
    return libraries;
}

void FeatureProcessBuilder::SetActiveKnowledgeLibraries(const std::vector<UString>& libraries)
{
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
    if (GetNumberOfKnowledgeLibraries() > 0)
        return;
    FactoryPtr factory;
    try {
        factory.reset(Cam::CreateFeatureProcessFactory(nullptr, nullptr));
        if (!factory)
            return;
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
    merrow::glue::SetElement(this, m_operationsAttId, m_operations.size(), operation);
}

void FeatureProcessBuilder::Reset()
{
    merrow::glue::SetLength(this, m_operationsAttId, 0);
    merrow::glue::SetLength(this, m_selectedFeaturesAttId, 0);
}

std::vector<tag_t> FeatureProcessBuilder::GetFeatures() const
{
    std::vector<tag_t> features;
    for (int i = 0, n = m_selectedFeatures.size(); i < n; ++i) {
        OM::Object* object = TAG_ask_pointer_of_tag(m_selectedFeatures.tag(i));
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
        if (object && OM::IsSubClass(object->GetClassId(), PARAM::ClassId))
            operations.push_back(object->GetObjectTag());
    }
    return operations;
}

PARAM* FeatureProcessBuilder::FindGeometryLocation() const
{
    return NCGRP_find_member_by_name(SETUP_ask_geom_root(SETUP_ask_current_setup()),
                                     merrow::glue::Text(m_geometryLocation));
}

int FeatureProcessBuilder::ValidateGeometryLocation() const
{
    PARAM* group = FindGeometryLocation();
    if (!group)
        return 0;
    tag_t* entities = nullptr;
    const int count = NCGEOM_ask_entities_of_type(group, kPartGeometry, kSolidType, kBodySubtype, &entities);
    const std::unique_ptr<tag_t, HeapDeleter> held(entities);
    if (count == 0) {
        // A group without part bodies is for the feature services to judge.
        Cam::IFeatureProcessMediator* mediator = Cam::FeatureProcessMediatorFactory::GetMediator();
        if (!mediator)
            return 0;
        return mediator->CheckGeometryGroup(group) == kMediatorAccepts ? 0 : kLocationNotMachinable;
    }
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
    if (int base = JAX_BUILDER::validate_nothrow(); base != 0)
        return base;
    // The template checks belong to the template road, which creates nothing yet: they pass.
    return ValidateGeometryLocation();
}

int FeatureProcessBuilder::CreateFeatureProcesses(const std::vector<tag_t>& features, std::vector<tag_t>& operations)
{
    Reset();
    for (tag_t feature : features)
        // A tag that names nothing has nothing to link.
        if (OM::Object* object = TAG_ask_pointer_of_tag(feature))
            merrow::glue::SetElement(this, m_selectedFeaturesAttId, m_selectedFeatures.size(), object);
    JAX_BASE_BUILDER::validate();

    int status = 0;
    if (m_processCreationType == 0) {
        FillDefaultKnowledgeLibrary();
        status = CreateFromKnowledgeLibraries();
    }
    // Type 1 is the template road, which creates nothing yet; any other type creates nothing.
    operations = GetOperations();
    return status;
}

int FeatureProcessBuilder::CreateFromKnowledgeLibraries()
{
    PARAM* group = FindGeometryLocation();
    const FactoryPtr factory(Cam::CreateFeatureProcessFactory(base_ListWin_OutputLine, base_ListWin_AddLine));
    if (!factory)
        return 0;
    factory->SetGeometryGroup(group);
    factory->SetActiveLibraries(GetActiveKnowledgeLibraries());
    factory->SetGrouping(m_featureGrouping);

    std::vector<Cam::FeatureProcessOperation> created;
    int status = 0;
    {
        // The operations get their machining data reported one by one below, not set while they are made.
        AutosetOff autoset;
        status = factory->CreateOperations(GetFeatures(), created);
        if (autoset.Restore())
            for (const Cam::FeatureProcessOperation& made : created)
                OPR_report_set_mach_data_error(made.operation, made.machiningDataResult);
    }
    for (const Cam::FeatureProcessOperation& made : created)
        AddOperation(made.operation);
    return status == 1 ? kCreationFailed : status == 2 ? kCreationIncomplete : 0;
}

} // namespace VORN::CamBuilder
