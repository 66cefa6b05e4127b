#pragma once
#include "framework/CamBuilder_Glue.hpp"
#include "kelmora/feature_builder.hpp"

#include <string>
#include <vector>
#include "framework/CamBuilder_CommitEntry.hpp"

class SELECT_OBJECT_list;

// What a surface region is made from.
enum JA_SURFACE_REGIONS_feature_types : int {
    JA_SURFACE_REGIONS_FEATURE_TYPE_SELECTED_FACES = 0,
    JA_SURFACE_REGIONS_FEATURE_TYPE_SEED = 1,
    JA_SURFACE_REGIONS_FEATURE_TYPE_BODY = 2,
    JA_SURFACE_REGIONS_FEATURE_TYPE_STEEP = 3,
};

// Which sides of the isocline subdivision become steep regions.
enum JA_SURFACE_REGIONS_create_regions_types : int {
    JA_SURFACE_REGIONS_CREATE_REGIONS_STEEP = 0,
    JA_SURFACE_REGIONS_CREATE_REGIONS_NON_STEEP = 1,
    JA_SURFACE_REGIONS_CREATE_REGIONS_BOTH = 2,
};

namespace VORN::CamBuilder {

extern MERROW_API int SurfaceRegionsClassId;

// Makes surface-region features of a part (one per body the selected faces lie on, one from a seed face, one
// per body, or the sides of an isocline subdivision), or edits one. Creation changes the part at once, under
// an internal undo mark that a failure rolls the part back to.
class MERROW_API SurfaceRegions : public merrow::glue::CommitEntry<JAX_FEAT_BUILDER> {
    MERROW_OM_CLASS(SurfaceRegions);

public:
    int validate_nothrow() override;
    // Makes the regions (no feature record) or changes the edited one; 3779504 when a creation made none.
    int commit_feature(FEATURE_RECORD** frec) override;
    char* ask_journal_class_name() override;

    JA_SURFACE_REGIONS_feature_types GetFeatureType() const { return m_featureType; }
    void SetFeatureType(JA_SURFACE_REGIONS_feature_types type) { merrow::glue::Store(this, m_featureType, type); }
    JA_SURFACE_REGIONS_create_regions_types GetCreateRegions() const { return m_createRegions; }
    void SetCreateRegions(JA_SURFACE_REGIONS_create_regions_types regions)
    {
        merrow::glue::Store(this, m_createRegions, regions);
    }
    double GetAngleTolerance() const { return m_angleTolerance; }
    void SetAngleTolerance(double angle) { merrow::glue::Store(this, m_angleTolerance, angle); }
    double GetIsoclineAngle() const { return m_isoclineAngle; }
    void SetIsoclineAngle(double angle) { merrow::glue::Store(this, m_isoclineAngle, angle); }
    bool GetTraverseInteriorEdges() const { return m_traverseInteriorEdges; }
    void SetTraverseInteriorEdges(bool on) { merrow::glue::Store(this, m_traverseInteriorEdges, on); }
    bool GetUseTangentEdgeAngles() const { return m_useTangentEdgeAngles; }
    void SetUseTangentEdgeAngles(bool on) { merrow::glue::Store(this, m_useTangentEdgeAngles, on); }
    bool GetAtTimestamp() const { return m_atTimestamp; }
    void SetAtTimestamp(bool on) { merrow::glue::Store(this, m_atTimestamp, on); }
    bool GetLimitSteepByCutDirection() const { return m_limitSteepByCutDirection; }
    void SetLimitSteepByCutDirection(bool on) { merrow::glue::Store(this, m_limitSteepByCutDirection, on); }
    // The empty string when none.
    std::string GetSurfaceRegionName() const { return merrow::glue::Text(m_surfaceRegionName); }
    void SetSurfaceRegionName(const char* name) { merrow::glue::StoreText(this, m_surfaceRegionName, name); }

    // Null, or live objects: a tag whose object is gone raises 580105.
    unsigned int GetSeedFace() const;
    void SetSeedFace(unsigned int face);
    unsigned int GetSteepBody() const;
    void SetSteepBody(unsigned int body);
    unsigned int GetDirection() const;
    void SetDirection(unsigned int direction);
    unsigned int GetCutDirection() const;
    void SetCutDirection(unsigned int direction);

    SELECT_OBJECT_list* GetFaceList() const;
    SELECT_OBJECT_list* GetBoundaryFaceList() const;
    SELECT_OBJECT_list* GetBodyList() const;
    SELECT_OBJECT_list* GetExcludedFaceList() const;

    // The features the last creation made; 0 for one that is gone since. An index outside raises 580100.
    int GetCreatedFeaturesNum() const { return m_createdFeatures.size(); }
    unsigned int GetCreatedFeature(int index) const;

protected:
    SurfaceRegions(int a, void* b) : CommitEntry(a, b) {}
    // Null: a builder for new regions on the work part; else the feature record to edit.
    void InitCreate(unsigned int feature);

private:
    // 580106 when the edit's update would be refused: the record's parameters of another kind than the region's,
    // or a face it writes that is none. 0 for a creation.
    int EditRefusal() const;
    virtual void ConvertFrecToBuilderData(FEATURE_RECORD* frec);
    virtual bool CreateFeatureForSelectedFaces();
    virtual bool CreateFeatureForSeed();
    virtual bool CreateFeatureForBody();
    virtual bool CreateFeatureForSteep();
    virtual void UpdateFeatureForSelectedFaces();
    virtual void UpdateFeatureForSeed();
    virtual void UpdateFeatureForSteep();

    void SetCreatedFeaturesNum(int count);
    // index == count appends.
    void SetCreatedFeature(int index, unsigned int feature);
    // Runs make under the internal undo mark, collecting the features it makes; true when any remain.
    using Make = void (SurfaceRegions::*)(std::vector<tag_t>& made, const char* name);
    bool CreateUnderMark(Make make);
    // What each creation makes, under the mark; name null for none.
    void MakeForSelectedFaces(std::vector<tag_t>& made, const char* name);
    void MakeForSeed(std::vector<tag_t>& made, const char* name);
    void MakeForBodies(std::vector<tag_t>& made, const char* name);
    void MakeForSteep(std::vector<tag_t>& made, const char* name);

#define SurfaceRegions_ATTRIBUTES(A)                                                                                 \
    A(double, angleTolerance)                                                                                        \
    A(double, isoclineAngle)                                                                                         \
    A(merrow::glue::OwnedRef<SELECT_OBJECT_list>, faceList, MERROW_ALLOWED("VORN::SELECT_OBJECT_list"))              \
    A(merrow::glue::OwnedRef<SELECT_OBJECT_list>, boundaryFaceList, MERROW_ALLOWED("VORN::SELECT_OBJECT_list"))      \
    A(merrow::glue::OwnedRef<SELECT_OBJECT_list>, bodyList, MERROW_ALLOWED("VORN::SELECT_OBJECT_list"))              \
    A(merrow::glue::OwnedRef<SELECT_OBJECT_list>, excludedFaceList, MERROW_ALLOWED("VORN::SELECT_OBJECT_list"))      \
    A(char*, surfaceRegionName)                                                                                      \
    A(OM::RefVla<FEATURE_RECORD>, createdFeatures, MERROW_ALLOWED("VORN::FEATURE_RECORD"))                           \
    A(JA_SURFACE_REGIONS_feature_types, featureType)                                                                 \
    A(OM::Ref<OM::TaggedObject>, seedFace, MERROW_ALLOWED("VORN::PX_face"))                                          \
    A(OM::Ref<OM::TaggedObject>, steepBody, MERROW_ALLOWED("VORN::PX_body"))                                         \
    A(OM::Ref<OM::TaggedObject>, direction, MERROW_ALLOWED("VORN::DIRR"))                                            \
    A(JA_SURFACE_REGIONS_create_regions_types, createRegions)                                                        \
    A(OM::Ref<OM::TaggedObject>, cutDirection, MERROW_ALLOWED("VORN::DIRR"))                                         \
    A(bool, traverseInteriorEdges)                                                                                   \
    A(bool, useTangentEdgeAngles)                                                                                    \
    A(bool, atTimestamp)                                                                                             \
    A(bool, limitSteepByCutDirection)
    MERROW_ATTRIBUTES(SurfaceRegions_ATTRIBUTES);
};

class MERROW_API SurfaceRegionsFactory {
public:
    static SurfaceRegions* Create(unsigned int feature);
};

} // namespace VORN::CamBuilder
