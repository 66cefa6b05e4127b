#pragma once
#include "motion/CamBuilder_ProbeMoveBuilder.hpp"

class PARAM;

// 0 a selected cylindrical face, 1 an explicit point, arc vector and diameter.
enum JA_CAM_PROBE_CALIBRATE_STYLUS_MOVE_BUILDER_geometry : int {};
// The core's calibration types 0, 1 and 2.
enum JA_CAM_PROBE_CALIBRATE_STYLUS_MOVE_BUILDER_calibrate_stylus_type : int {};
// 0 the depth follows from the cylinder, 1 the depth is given.
enum JA_CAM_PROBE_CALIBRATE_STYLUS_MOVE_BUILDER_depth : int {};

namespace VORN::CamBuilder {

extern MERROW_API int ProbeCalibrateStylusMoveBuilderClassId;
class SmartVectorCompBuilder;

// Calibrates the probe's stylus (move kind 951) in a cylindrical bore, whose diameter, centre, axis and depth are
// derived from the face, or against an explicit circle.
class MERROW_API ProbeCalibrateStylusMoveBuilder : public ProbeMoveBuilder {
    MERROW_OM_CLASS(ProbeCalibrateStylusMoveBuilder);

public:
    // The enumerations are stored as given, without undo logging or range check.
    virtual JA_CAM_PROBE_CALIBRATE_STYLUS_MOVE_BUILDER_calibrate_stylus_type GetCalibrationType()
    {
        return m_calibrationType;
    }
    virtual void SetCalibrationType(JA_CAM_PROBE_CALIBRATE_STYLUS_MOVE_BUILDER_calibrate_stylus_type type)
    {
        m_calibrationType = type;
    }
    virtual JA_CAM_PROBE_CALIBRATE_STYLUS_MOVE_BUILDER_geometry GetGeometryType() { return m_geometryType; }
    virtual void SetGeometryType(JA_CAM_PROBE_CALIBRATE_STYLUS_MOVE_BUILDER_geometry type) { m_geometryType = type; }
    virtual JA_CAM_PROBE_CALIBRATE_STYLUS_MOVE_BUILDER_depth GetDepthType() { return m_depthType; }
    virtual void SetDepthType(JA_CAM_PROBE_CALIBRATE_STYLUS_MOVE_BUILDER_depth type) { m_depthType = type; }
#if MERROW_OLDER_BUILD
    // The arc vector's direction, kept as a tag.
    tag_t GetArcVector() const { return m_arcVector; }
    void SetArcVector(unsigned int vector) { merrow::glue::StoreValue(this, m_arcVector, vector); }
#else
    // The direction of the arc-vector item; 0 without the item.
    virtual tag_t GetArcVector();
    virtual void SetArcVector(tag_t vector);
#endif

    char* ask_journal_class_name() override;
    // First failure: 3775924 no cylinder, 3775929 a face-solid cylinder, 3775903 no point, 3775905 no arc vector,
    // 3775925 diameter, 3775918 work offset.
    int validate_nothrow() override;
#if MERROW_OLDER_BUILD
    // Writes the builder's own items; the cylinder's are derived only when a move is opened.
    tag_t CommitImpl() override;
#else
    // With a cylinder of geometry type 0 the derived items are written again after the builder's own.
    tag_t CommitImpl() override;
    void GetCustomItems(std::vector<int>& items) override;
#endif

    tag_t GetCylinder() const { return m_cylinder; }
    void SetCylinder(tag_t cylinder) { merrow::glue::StoreValue(this, m_cylinder, cylinder); }
    tag_t GetPoint() const { return m_point; }
    void SetPoint(tag_t point) { merrow::glue::StoreValue(this, m_point, point); }
#if !MERROW_OLDER_BUILD
    SmartVectorCompBuilder* GetArcVectorBuilder() const;
#endif
    double GetDiameter() const { return m_diameter; }
    void SetDiameter(double diameter) { merrow::glue::Store(this, m_diameter, diameter); }
    double GetCalibrationDepth() const { return m_calibrationDepth; }
    void SetCalibrationDepth(double depth) { merrow::glue::Store(this, m_calibrationDepth, depth); }
    bool GetOutputWorkOffset() const { return m_outputWorkOffset; }
    void SetOutputWorkOffset(bool on) { merrow::glue::Store(this, m_outputWorkOffset, on); }
    int GetWorkOffset() const { return m_workOffset; }
    void SetWorkOffset(int offset) { merrow::glue::Store(this, m_workOffset, offset); }

protected:
    ProbeCalibrateStylusMoveBuilder(int a, void* b) : ProbeMoveBuilder(a, b) {}
    // On an existing move of geometry type 0 with a cylinder the derived items are written at once.
    void InitCreate(PARAM* move, PARAM* operation);
    // The face and the point; in the older release also the arc vector.
    StoredTags TagsToStore() override;

private:
#if !MERROW_OLDER_BUILD
    void SetArcVectorBuilder(SmartVectorCompBuilder* builder);
#endif

#define ProbeCalibrateStylusMoveBuilder_ATTRIBUTES(A)                                                                \
    A(tag_t, cylinder)                                                                                               \
    A(tag_t, point)                                                                                                  \
    MERROW_MOVE_VECTOR(A, arcVector, arcVectorBuilder)                                                               \
    A(JA_CAM_PROBE_CALIBRATE_STYLUS_MOVE_BUILDER_geometry, geometryType)                                             \
    A(double, diameter)                                                                                              \
    A(JA_CAM_PROBE_CALIBRATE_STYLUS_MOVE_BUILDER_calibrate_stylus_type, calibrationType)                             \
    A(JA_CAM_PROBE_CALIBRATE_STYLUS_MOVE_BUILDER_depth, depthType)                                                   \
    A(double, calibrationDepth)                                                                                      \
    A(bool, outputWorkOffset)                                                                                        \
    A(int, workOffset)
    MERROW_ATTRIBUTES(ProbeCalibrateStylusMoveBuilder_ATTRIBUTES);
};

class MERROW_API ProbeCalibrateStylusMoveBuilderFactory {
public:
    static ProbeCalibrateStylusMoveBuilder* Create(PARAM* move, PARAM* operation);
};

} // namespace VORN::CamBuilder
