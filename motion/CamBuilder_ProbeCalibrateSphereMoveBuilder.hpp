#pragma once
#include "motion/CamBuilder_ProbeMoveBuilder.hpp"

class PARAM;

// 0 a selected spherical face, 1 an explicit point and diameter.
enum JA_CAM_PROBE_CALIBRATE_SPHERE_MOVE_BUILDER_geometry : int {};

namespace VORN::CamBuilder {

extern MERROW_API int ProbeCalibrateSphereMoveBuilderClassId;

// Calibrates the probe's tip against a sphere (move kind 952): a spherical face, whose centre and diameter the
// commit takes, or a point and a diameter.
class MERROW_API ProbeCalibrateSphereMoveBuilder : public ProbeMoveBuilder {
    MERROW_OM_CLASS(ProbeCalibrateSphereMoveBuilder);

public:
    // Stored as given, without undo logging or range check.
    virtual JA_CAM_PROBE_CALIBRATE_SPHERE_MOVE_BUILDER_geometry GetGeometryType() { return m_geometryType; }
    virtual void SetGeometryType(JA_CAM_PROBE_CALIBRATE_SPHERE_MOVE_BUILDER_geometry type) { m_geometryType = type; }

    char* ask_journal_class_name() override;
    // First failure: 3775924 no sphere, 3775903 no point, 3775925 diameter, 3775919 tool offset.
    int validate_nothrow() override;
    tag_t CommitImpl() override;
#if !MERROW_OLDER_BUILD
    void GetCustomItems(std::vector<int>& items) override;
#endif

    tag_t GetSphere() const { return m_sphere; }
    void SetSphere(tag_t sphere) { merrow::glue::StoreValue(this, m_sphere, sphere); }
    tag_t GetPoint() const { return m_point; }
    void SetPoint(tag_t point) { merrow::glue::StoreValue(this, m_point, point); }
    double GetDiameter() const { return m_diameter; }
    void SetDiameter(double diameter) { merrow::glue::Store(this, m_diameter, diameter); }
    int GetToolOffset() const { return m_toolOffset; }
    void SetToolOffset(int offset) { merrow::glue::Store(this, m_toolOffset, offset); }

protected:
    ProbeCalibrateSphereMoveBuilder(int a, void* b) : ProbeMoveBuilder(a, b) {}
    void InitCreate(PARAM* move, PARAM* operation);
    // The face and the point.
    StoredTags TagsToStore() override;

private:
#define ProbeCalibrateSphereMoveBuilder_ATTRIBUTES(A)                                                                \
    A(tag_t, sphere)                                                                                                 \
    A(tag_t, point)                                                                                                  \
    A(JA_CAM_PROBE_CALIBRATE_SPHERE_MOVE_BUILDER_geometry, geometryType)                                             \
    A(double, diameter)                                                                                              \
    A(int, toolOffset)
    MERROW_ATTRIBUTES(ProbeCalibrateSphereMoveBuilder_ATTRIBUTES);
};

class MERROW_API ProbeCalibrateSphereMoveBuilderFactory {
public:
    static ProbeCalibrateSphereMoveBuilder* Create(PARAM* move, PARAM* operation);
};

} // namespace VORN::CamBuilder
