#pragma once
#include "dostrel/ustring.hpp"
#include "framework/CamBuilder_Glue.hpp"
#include "framework/CamBuilder_UdeTextArray.hpp"
#include "kelmora/builder.hpp"

#include <string>
#include <vector>
#include "framework/CamBuilder_CommitEntry.hpp"

class FBM_geom;
class NCFEAT;
class PARAM;

// 0: from knowledge libraries, 1: from a template part; any other value creates nothing.
enum JA_FEATURE_PROCESS_BUILDER_FeatureProcessType : int {};
// 1: one process per feature, 2: existing feature groups take the features first, else all features at once.
enum JA_FEATURE_PROCESS_BUILDER_FeatureGroupingType : int {};

namespace VORN::CamBuilder {

extern MERROW_API int FeatureProcessBuilderClassId;

// Creates machining operations for selected machining features of the work part, from knowledge libraries
// through the feature services' process factory or from a template part. Its progress goes to the listing
// window. Nothing is committed: the operations are made by CreateFeatureProcesses.
class MERROW_API FeatureProcessBuilder : public merrow::glue::CommitEntry<JAX_BUILDER> {
    MERROW_OM_CLASS(FeatureProcessBuilder);

public:
    // The copied arrays name the original's texts, which go with it.
    void post_copy() override
    {
        JAX_BUILDER::post_copy();
        m_libraryTexts.OwnCopies({&m_libraries, &m_activeLibraries});
    }
    // Links the features, validates (a failure raises the host's validation error), creates; the tags of the
    // operations made by this call come back in operations. 0, or 3779701 / 3779702 for a failed creation.
    virtual int CreateFeatureProcesses(const std::vector<tag_t>& features, std::vector<tag_t>& operations);
    // The available libraries; the services' default library is filled in when there is none.
    virtual std::vector<UString> GetKnowledgeLibraries();
    // Appends to the active libraries: two calls give both lists, one after the other.
    virtual void SetActiveKnowledgeLibraries(const std::vector<UString>& libraries);
    virtual std::vector<UString> GetActiveKnowledgeLibraries() const;

    int validate_nothrow() override;
    // Writes nothing: the operations exist once CreateFeatureProcesses made them.
    tag_t CommitImpl() override { return NULL_TAG; }
    char* ask_journal_class_name() override;

    JA_FEATURE_PROCESS_BUILDER_FeatureProcessType GetType() const { return m_processCreationType; }
    void SetType(JA_FEATURE_PROCESS_BUILDER_FeatureProcessType type)
    {
        merrow::glue::Store(this, m_processCreationType, type);
    }
    UString GetTemplate() const;
    void SetTemplate(const UString& file);
    // The template's leaf name without its extension; "" when the path cannot be split.
    UString GetTemplateName() const;
    UString GetFeatureProcessType() const { return merrow::glue::Text(m_featureProcessType); }
    void SetFeatureProcessType(const UString& type)
    {
        merrow::glue::StoreText(this, m_featureProcessType, type.c_str());
    }
    UString GetGeometryLocation() const { return merrow::glue::Text(m_geometryLocation); }
    void SetGeometryLocation(const UString& name) { merrow::glue::StoreText(this, m_geometryLocation, name.c_str()); }
    JA_FEATURE_PROCESS_BUILDER_FeatureGroupingType GetFeatureGrouping() const { return m_featureGrouping; }
    void SetFeatureGrouping(JA_FEATURE_PROCESS_BUILDER_FeatureGroupingType grouping)
    {
        merrow::glue::Store(this, m_featureGrouping, grouping);
    }
    UString GetFeatureProcessName() const { return merrow::glue::Text(m_featureProcessName); }
    void SetFeatureProcessName(const UString& name)
    {
        merrow::glue::StoreText(this, m_featureProcessName, name.c_str());
    }
    bool GetDataReload() const { return m_dataReload; }
    void SetDataReload(bool reload) { merrow::glue::Store(this, m_dataReload, reload); }
    int GetNumberOfKnowledgeLibraries() const { return m_libraries.size(); }
    // Index getters raise the object manager's index error outside the array.
    UString GetKnowledgeLibrary(int i) const;
    int GetNumberOfActiveKnowledgeLibraries() const { return m_activeLibraries.size(); }
    UString GetActiveKnowledgeLibrary(int i) const;
    // The operations linked by the last CreateFeatureProcesses that still exist, in link order.
    std::vector<tag_t> GetOperations() const;

    // Listing output: every progress line goes through here, cut to 4095 bytes. A failing listing window is
    // reported to the error log and never stops the caller.
    static void ListingLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // Adds to the last line of the listing.
    static void ListingAdd(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // "\n", dashes, the translated title between blanks, dashes (80 wide at most); a title of
    // 78 bytes or more stands alone between its blanks.
    static void ListingBanner(const char* title);
    static void ListingDashLine();

protected:
    FeatureProcessBuilder(int a, void* b) : CommitEntry(a, b) {}
    void InitCreate(PART_part* part);

private:
    // Element setters: an index equal to the length appends, beyond it raises.
    void SetKnowledgeLibrary(int i, const UString& library);
    void SetActiveKnowledgeLibrary(int i, const UString& library);
    void SetNumberOfKnowledgeLibraries(int count) { UdeTextArray::SetLength(this, m_librariesAttId, count); }
    void SetNumberOfActiveKnowledgeLibraries(int count)
    {
        UdeTextArray::SetLength(this, m_activeLibrariesAttId, count);
    }
    UString GetTemplateProcessType() const { return merrow::glue::Text(m_templateProcessType); }
    void SetTemplateProcessType(const UString& type)
    {
        merrow::glue::StoreText(this, m_templateProcessType, type.c_str());
    }
    void AddOperation(PARAM* operation);
    // Drops the operations and features of the last call.
    void Reset();
    // The linked features that are machining features, in link order.
    std::vector<tag_t> GetFeatures() const;

    // The group named by the geometry location below the geometry view's root; null for none.
    PARAM* FindGeometryLocation() const;
    int ValidateGeometryLocation() const;
    void FillDefaultKnowledgeLibrary();
    int CreateFromKnowledgeLibraries();

    // The template road.
    // Loads the template part named by m_template: 0, the status of splitting the name, or the service's
    // refusal to load. Errors while loading are noted and pass.
    int LoadTemplatePart() const;
    // Finds the template process for m_featureProcessType and stores its name: 0 or 3779702.
    int ResolveTemplateProcess();
    // The object names of class NCGEOM of the loaded template part; false when there is no such list.
    bool ListTemplateObjects(std::vector<std::string>& names) const;
    // The template process (m_templateProcessType of the template part); null for none.
    FBM_geom* FindTemplateProcess() const;
    // A copy of the template process in the work part, set up as its copy; null for none.
    FBM_geom* CreateTemplateFeatureProcess();
    // The geometry groups that receive the copies.
    void GetParents(std::vector<OM::Object*>& parents);
    // Depth first: the groups below group (and group itself) that take the copy, each after its descendants.
    void GetPossibleParents(PARAM* group, PARAM* copy, std::vector<OM::Object*>& parents) const;
    // Offers the features to the existing feature groups; returns those left without one.
    std::vector<tag_t> MergeFeaturesIntoProcesses(const std::vector<tag_t>& features);
    // Copies of the template process make processes under the parent, pass after pass, for the features,
    // which shrink to those still without a process. True when the last pass made processes.
    bool CreateProcessFromTemplate(FBM_geom* templateProcess, PARAM* parent, std::vector<tag_t>& features);
    // Creation with the one template process: 0, or 3779702 when no operation was linked.
    int CreateOperationsFromTemplate();
    // Creation with every feature group of the template part, each under its own name: 0, or 3779701 when a
    // selected feature is left without operations.
    int CreateFromEveryTemplateProcess();

#define FeatureProcessBuilder_ATTRIBUTES(A)                                                                          \
    A(JA_FEATURE_PROCESS_BUILDER_FeatureProcessType, processCreationType)                                            \
    A(merrow::glue::WideText, template)                                                                              \
    A(char*, templateProcessType)                                                                                    \
    A(char*, featureProcessType)                                                                                     \
    A(char*, geometryLocation)                                                                                       \
    A(JA_FEATURE_PROCESS_BUILDER_FeatureGroupingType, featureGrouping)                                               \
    A(char*, featureProcessName)                                                                                     \
    A(OM::RefVla<NCFEAT>, selectedFeatures, MERROW_ALLOWED("VORN::NCFEAT"))                                          \
    A(bool, dataReload)                                                                                              \
    A(OM::Vla<char*>, libraries)                                                                                     \
    A(OM::Vla<char*>, activeLibraries)                                                                               \
    A(OM::RefVla<PARAM>, operations, MERROW_ALLOWED("VORN::PARAM"))
    MERROW_ATTRIBUTES(FeatureProcessBuilder_ATTRIBUTES);
#define FeatureProcessBuilder_KEPT(K) K(owned, libraryTexts)
    MERROW_KEPT(FeatureProcessBuilder_KEPT);

    // Not an attribute: the texts of both library arrays.
    UdeTextArray m_libraryTexts;
};

class MERROW_API FeatureProcessBuilderFactory {
public:
    static FeatureProcessBuilder* Create(PART_part* part);
};

} // namespace VORN::CamBuilder
