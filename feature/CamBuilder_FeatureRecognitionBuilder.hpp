#pragma once
#include "dostrel/ustring.hpp"
#include "framework/CamBuilder_Glue.hpp"
#include "framework/CamBuilder_UdeTextArray.hpp"
#include "kelmora/builder.hpp"

#include <vector>
#include "framework/CamBuilder_CommitEntry.hpp"

class PARAM;
class SC_collector;
class SELECT_OBJECT_list;
class UICOMPJA_list;
namespace Cam {
class FeatureRecognizer;
}
namespace VORN::OM {
class TagSet;
}

// How the search geometry was filled: 0 from the workpieces' geometry, 1 from the whole part, 2 left as it was.
enum JA_FEATURE_RECOGNITION_BUILDER_geometry_search : int {};

namespace VORN::CamBuilder {

extern MERROW_API int FeatureRecognitionBuilderClassId;

// What listeners of "Feature Recognition Update" receive at commit: the new features.
struct FeatureRecognitionUpdate {
    int count;
    tag_t* features;
};

// Recognizes machining features on the geometry of a part through the feature services' recognizer, keeps
// the tags of what it found or made, and finishes those features at commit. Initialize binds the recognizer;
// without one, recognition, the geometry collectors and the type lists find nothing.
class MERROW_API FeatureRecognitionBuilder : public merrow::glue::CommitEntry<JAX_BUILDER> {
    MERROW_OM_CLASS(FeatureRecognitionBuilder);

public:
    // The copied arrays name the original's texts, which go with it.
    void post_copy() override
    {
        JAX_BUILDER::post_copy();
        m_typeTexts.OwnCopies({&m_selFeatureTypes});
    }
    // Binds the session's recognizer; its absence (3935001, 3935002) is noted and leaves none.
    virtual void Initialize();
    // Runs the recognition mode over the search geometry, appends what it found to features and keeps every tag
    // of features. 0, or 3935015 / 3935016 from the recognizer (what was found so far is kept).
    virtual int Recognize(std::vector<tag_t>& features) const;
    // A feature of the type over both lists of entities; its tag, or 0. reset empties the kept features first.
    virtual tag_t CreateFeature(const char* type, int count, const tag_t* entities, int secondCount,
                                const tag_t* secondEntities, bool reset);
    // False for a tag that is not kept; else the feature goes at once.
    virtual bool DeleteFeature(tag_t feature);
    virtual void SetFeatureTypes(const std::vector<UString>& types);
    virtual void GetRecognizedFeatures(std::vector<tag_t>& features) const;
    virtual bool CanMapFeatures() const;
    virtual void GetRegisteredFeatureTypes(std::vector<UString>& types);
    virtual void GetModelingFeatureTypes(std::vector<UString>& types);
    // Replaces the search geometry.
    virtual void SetSearchGeometry(const std::vector<tag_t>& entities);
    virtual std::vector<tag_t> GetSearchGeometry() const;
    // Stores the type (not undo-logged) and fills the search geometry the way it says.
    virtual void SetGeometrySearchType(JA_FEATURE_RECOGNITION_BUILDER_geometry_search type);

    int validate_nothrow() override { return 0; }
    // Finishes the kept features and tells the listeners of "Feature Recognition Update"; returns 0.
    tag_t CommitImpl() override;
    char* ask_journal_class_name() override;
    // The collectors go; the recognizer is reset. The features stay in the part.
    void cascade_destroy() override;

    // Geometry collectors: they append visible entities.
    void GetAllGeometryFromPart(std::vector<tag_t>& entities) const;
    void GetGeometryFromWorkpiece(std::vector<tag_t>& entities) const;
    void GetGeometryFromWorkpiece(PARAM* group, std::vector<tag_t>& entities) const;

    int GetRecognitionType() const { return m_cmbRecognitionType; }
    void SetRecognitionType(int type) { merrow::glue::Store(this, m_cmbRecognitionType, type); }
    SELECT_OBJECT_list* GetSelBodiesToSearch() const;
    JA_FEATURE_RECOGNITION_BUILDER_geometry_search GetGeometrySearchType() const { return m_geometrySearchType; }
    tag_t GetVecDirection() const { return m_vecDirection; }
    void SetVecDirection(tag_t direction) { merrow::glue::Store(this, m_vecDirection, direction); }
    SC_collector* GetLimitFaces() const;
    void SetLimitFaces(SC_collector* collector);
    SC_collector* GetFloorFaces() const;
    void SetFloorFaces(SC_collector* collector);
    bool GetUseFeatureNameAsType() const { return m_chkUseFeatureNameAsType; }
    void SetUseFeatureNameAsType(bool on) { merrow::glue::Store(this, m_chkUseFeatureNameAsType, on); }
    bool GetAssignColor() const { return m_chkAssignColorAttr; }
    void SetAssignColor(bool on) { merrow::glue::Store(this, m_chkAssignColorAttr, on); }
    bool GetAddCadAttributes() const { return m_chkAddCadAttr; }
    void SetAddCadAttributes(bool on) { merrow::glue::Store(this, m_chkAddCadAttr, on); }
    bool GetIgnoreExistingFeatures() const { return m_bIgnoreExistingFeatures; }
    void SetIgnoreExistingFeatures(bool on) { merrow::glue::Store(this, m_bIgnoreExistingFeatures, on); }
    bool GetMapFeatures() const { return m_chkMapFeatures; }
    void SetMapFeatures(bool on) { merrow::glue::Store(this, m_chkMapFeatures, on); }
    bool GetIgnoreWarnings() const { return m_bIgnoreWarnings; }
    void SetIgnoreWarnings(bool on) { merrow::glue::Store(this, m_bIgnoreWarnings, on); }
    Cam::FeatureRecognizer* GetRecognizer() const { return static_cast<Cam::FeatureRecognizer*>(m_ftrRecognizer); }
    UICOMPJA_list* GetLstManualFeatures() const;
    // Length of the type array, the spare last entry included.
    int GetNumberOfFeatureTypeEntries() const { return m_selFeatureTypes.size(); }

protected:
    FeatureRecognitionBuilder(int a, void* b) : CommitEntry(a, b) {}
    void InitCreate(PART_part* part);

private:
    // Every stored type before the spare last entry, unset ones skipped.
    virtual void GetFeatureTypes(std::vector<UString>& types) const;
    virtual void AddFeature(tag_t feature) const;
    // The faces a collector references, as displayed (and in their occurrences when it works on occurrences).
    std::vector<tag_t> GetFacesOfCollector(SC_collector* collector) const;
    // Finishes, keeps and names the features of the vector.
    void KeepFeatures(const std::vector<tag_t>& features) const;

#define FeatureRecognitionBuilder_ATTRIBUTES(A)                                                                      \
    A(int, cmbRecognitionType)                                                                                       \
    A(merrow::glue::OwnedRef<SELECT_OBJECT_list>, selBodiesToSearch, MERROW_ALLOWED("VORN::SELECT_OBJECT_list"))     \
    A(JA_FEATURE_RECOGNITION_BUILDER_geometry_search, geometrySearchType)                                            \
    A(tag_t, vecDirection)                                                                                           \
    A(OM::Ref<SC_collector>, limitFaces, MERROW_ALLOWED("VORN::SC_collector"))                                       \
    A(OM::Ref<SC_collector>, floorFaces, MERROW_ALLOWED("VORN::SC_collector"))                                       \
    A(bool, chkUseFeatureNameAsType)                                                                                 \
    A(bool, chkAssignColorAttr)                                                                                      \
    A(bool, chkAddCadAttr)                                                                                           \
    A(bool, bIgnoreExistingFeatures)                                                                                 \
    A(bool, chkMapFeatures)                                                                                          \
    A(void*, ftrRecognizer)                                                                                          \
    A(OM::Vla<char*>, selFeatureTypes)                                                                               \
    A(merrow::glue::OwnedRef<OM::TagSet>, recognizedFeatures, MERROW_ALLOWED("VORN::OM::TagSet"))                    \
    A(merrow::glue::OwnedRef<UICOMPJA_list>, lstManualFeatures, MERROW_ALLOWED("VORN::UICOMPJA_list"))               \
    A(bool, bIgnoreWarnings)
    MERROW_ATTRIBUTES(FeatureRecognitionBuilder_ATTRIBUTES);
#define FeatureRecognitionBuilder_KEPT(K) K(owned, typeTexts) K(made, madeCollectors)
    MERROW_KEPT(FeatureRecognitionBuilder_KEPT);

    // Not an attribute: the limit and floor collectors it made; a copy owns copies of its own.
    std::vector<tag_t> m_madeCollectors;

    // Not an attribute: the texts of the type array.
    UdeTextArray m_typeTexts;
};

class MERROW_API FeatureRecognitionBuilderFactory {
public:
    // Does not initialize: the caller calls Initialize.
    static FeatureRecognitionBuilder* Create(PART_part* part);
};

} // namespace VORN::CamBuilder
