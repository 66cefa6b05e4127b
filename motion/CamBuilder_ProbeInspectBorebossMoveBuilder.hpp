#pragma once
#include "motion/CamBuilder_ProbeMoveBuilder.hpp"

class PARAM;

// 0 a selected cylindrical face, 1 an explicit point, arc vector and diameter.
enum JA_CAM_PROBE_INSPECT_BOREBOSS_MOVE_BUILDER_geometry : int {};
// The core's cycle types 0 and 1.
enum JA_CAM_PROBE_INSPECT_BOREBOSS_MOVE_BUILDER_cycle : int {};
// 0 the depth follows from the cylinder, 1 the depth is given.
enum JA_CAM_PROBE_INSPECT_BOREBOSS_MOVE_BUILDER_depth : int {};
// The core's angle types 0 and 1; with 1 the angles are checked.
enum JA_CAM_PROBE_INSPECT_BOREBOSS_MOVE_BUILDER_angle : int {};

namespace VORN::CamBuilder {

extern MERROW_API int ProbeInspectBorebossMoveBuilderClassId;
class SmartVectorCompBuilder;

// Measures a bore or boss (move kind 955) from a selected cylindrical face, whose diameter, centre, axis and depth
// are derived from it, or from an explicit centre, axis and diameter, at up to three angles.
class MERROW_API ProbeInspectBorebossMoveBuilder : public ProbeMoveBuilder {
    MERROW_OM_CLASS(ProbeInspectBorebossMoveBuilder);

public:
    // The enumerations are stored as given, without undo logging or range check.
    virtual JA_CAM_PROBE_INSPECT_BOREBOSS_MOVE_BUILDER_geometry GetGeometryType() { return m_geometryType; }
    virtual void SetGeometryType(JA_CAM_PROBE_INSPECT_BOREBOSS_MOVE_BUILDER_geometry type) { m_geometryType = type; }
    virtual JA_CAM_PROBE_INSPECT_BOREBOSS_MOVE_BUILDER_cycle GetCycleType() { return m_cycleType; }
    virtual void SetCycleType(JA_CAM_PROBE_INSPECT_BOREBOSS_MOVE_BUILDER_cycle type) { m_cycleType = type; }
    virtual JA_CAM_PROBE_INSPECT_BOREBOSS_MOVE_BUILDER_angle GetAngleType() { return m_angleType; }
    virtual void SetAngleType(JA_CAM_PROBE_INSPECT_BOREBOSS_MOVE_BUILDER_angle type) { m_angleType = type; }
    virtual JA_CAM_PROBE_INSPECT_BOREBOSS_MOVE_BUILDER_depth GetDepthType() { return m_depthType; }
    virtual void SetDepthType(JA_CAM_PROBE_INSPECT_BOREBOSS_MOVE_BUILDER_depth type) { m_depthType = type; }
#if MERROW_OLDER_BUILD
    // The axis direction, kept as a tag.
    tag_t GetArcVector() const { return m_arcVector; }
    void SetArcVector(unsigned int vector) { merrow::glue::StoreValue(this, m_arcVector, vector); }
#else
    // The direction of the arc-vector item; 0 without the item.
    virtual tag_t GetArcVector();
    virtual void SetArcVector(tag_t vector);
#endif

    char* ask_journal_class_name() override;
    // First failure: 3775924 no cylinder, 3775903 no point, 3775905 no arc vector, 3775925 diameter, 3775928 an
    // angle beyond a full turn. No face-solid test is made.
    int validate_nothrow() override;
#if MERROW_OLDER_BUILD
    // Writes the builder's own items; the cylinder's are derived only when a move is opened.
    tag_t CommitImpl() override;
#else
    // With a cylinder of geometry type 0 the derived items are written again after the builder's own depth and
    // diameter.
    tag_t CommitImpl() override;
#endif
#if !MERROW_OLDER_BUILD
    void GetCustomItems(std::vector<int>& items) override;
#endif

    tag_t GetPoint() const { return m_point; }
    void SetPoint(tag_t point) { merrow::glue::StoreValue(this, m_point, point); }
    tag_t GetCylinder() const { return m_cylinder; }
    void SetCylinder(tag_t cylinder) { merrow::glue::StoreValue(this, m_cylinder, cylinder); }
#if !MERROW_OLDER_BUILD
    SmartVectorCompBuilder* GetArcVectorBuilder() const;
#endif
    double GetDiameter() const { return m_diameter; }
    void SetDiameter(double diameter) { merrow::glue::Store(this, m_diameter, diameter); }
    double GetMeasurementDepth() const { return m_measurementDepth; }
    void SetMeasurementDepth(double depth) { merrow::glue::Store(this, m_measurementDepth, depth); }
    double GetAngle1() const { return m_angle1; }
    void SetAngle1(double angle) { merrow::glue::Store(this, m_angle1, angle); }
    double GetAngle2() const { return m_angle2; }
    void SetAngle2(double angle) { merrow::glue::Store(this, m_angle2, angle); }
    double GetAngle3() const { return m_angle3; }
    void SetAngle3(double angle) { merrow::glue::Store(this, m_angle3, angle); }
    double GetBossDimension() const { return m_bossDimension; }
    void SetBossDimension(double dimension) { merrow::glue::Store(this, m_bossDimension, dimension); }

protected:
    ProbeInspectBorebossMoveBuilder(int a, void* b) : ProbeMoveBuilder(a, b) {}
    // On an existing move of geometry type 0 with a cylinder the derived items are written at once.
    void InitCreate(PARAM* move, PARAM* operation);
    // The face and the point; in the older release also the arc vector.
    StoredTags TagsToStore() override;

private:
#if !MERROW_OLDER_BUILD
    void SetArcVectorBuilder(SmartVectorCompBuilder* builder);
#endif

#define ProbeInspectBorebossMoveBuilder_ATTRIBUTES(A)                                                                \
    A(tag_t, point)                                                                                                  \
    A(tag_t, cylinder)                                                                                               \
    MERROW_MOVE_VECTOR(A, arcVector, arcVectorBuilder)                                                               \
    A(JA_CAM_PROBE_INSPECT_BOREBOSS_MOVE_BUILDER_geometry, geometryType)                                             \
    A(JA_CAM_PROBE_INSPECT_BOREBOSS_MOVE_BUILDER_cycle, cycleType)                                                   \
    A(double, diameter)                                                                                              \
    A(double, measurementDepth)                                                                                      \
    A(JA_CAM_PROBE_INSPECT_BOREBOSS_MOVE_BUILDER_depth, depthType)                                                   \
    A(JA_CAM_PROBE_INSPECT_BOREBOSS_MOVE_BUILDER_angle, angleType)                                                   \
    A(double, angle1)                                                                                                \
    A(double, angle2)                                                                                                \
    A(double, angle3)                                                                                                \
    A(double, bossDimension)
    MERROW_ATTRIBUTES(ProbeInspectBorebossMoveBuilder_ATTRIBUTES);
};

class MERROW_API ProbeInspectBorebossMoveBuilderFactory {
public:
    static ProbeInspectBorebossMoveBuilder* Create(PARAM* move, PARAM* operation);
};

} // namespace VORN::CamBuilder
