#pragma once
#include "motion/CamBuilder_ProbeMoveBuilder.hpp"

class PARAM;

// 0 normal to the face, 7 the given vector.
enum JA_CAM_PROBE_INSPECT_SURFACE_POINT_MOVE_BUILDER_direction : int {};
// The core's tool-axis types 0, 1 and 2.
enum JA_CAM_PROBE_INSPECT_SURFACE_POINT_MOVE_BUILDER_tool_axis : int {};
// The core's measurement types 0 and 1.
enum JA_CAM_PROBE_INSPECT_SURFACE_POINT_MOVE_BUILDER_measurement : int {};

namespace VORN::CamBuilder {

extern MERROW_API int ProbeInspectSurfacePointMoveBuilderClassId;
class SmartVectorCompBuilder;

// Probes a point on a surface (move kind 954) along the face normal or a given vector.
class MERROW_API ProbeInspectSurfacePointMoveBuilder : public ProbeMoveBuilder {
    MERROW_OM_CLASS(ProbeInspectSurfacePointMoveBuilder);

public:
    // A new direction normal to the point's face at the point; 0 when the host gives no face.
    virtual tag_t GetNormalToFace(tag_t point);
    virtual bool IsPointOnFace();
    // The enumerations are stored as given, without undo logging or range check.
    virtual JA_CAM_PROBE_INSPECT_SURFACE_POINT_MOVE_BUILDER_direction GetDirectionType() { return m_directionType; }
    virtual void SetDirectionType(JA_CAM_PROBE_INSPECT_SURFACE_POINT_MOVE_BUILDER_direction type)
    {
        m_directionType = type;
    }
#if !MERROW_OLDER_BUILD
    virtual JA_CAM_PROBE_INSPECT_SURFACE_POINT_MOVE_BUILDER_tool_axis GetToolAxisType() { return m_toolAxisType; }
    virtual void SetToolAxisType(JA_CAM_PROBE_INSPECT_SURFACE_POINT_MOVE_BUILDER_tool_axis type)
    {
        m_toolAxisType = type;
    }
#endif
    virtual JA_CAM_PROBE_INSPECT_SURFACE_POINT_MOVE_BUILDER_measurement GetMeasurementType()
    {
        return m_measurementType;
    }
    virtual void SetMeasurementType(JA_CAM_PROBE_INSPECT_SURFACE_POINT_MOVE_BUILDER_measurement type)
    {
        m_measurementType = type;
    }
#if MERROW_OLDER_BUILD
    // The probing vector's direction, kept as a tag.
    tag_t GetVector() const { return m_vector; }
    void SetVector(unsigned int vector) { merrow::glue::StoreValue(this, m_vector, vector); }
#else
    // The direction of the vector item; 0 without the item.
    virtual tag_t GetVector();
    virtual void SetVector(tag_t vector);
#endif

    char* ask_journal_class_name() override;
    // 3775903 without a point, 3775905 for the given vector without one.
    int validate_nothrow() override;
    // On a face with the normal direction and no vector, the vector becomes the reversed face normal first. The
    // vector's angle to X in the XY plane goes to item 7049.
    tag_t CommitImpl() override;
#if !MERROW_OLDER_BUILD
    void GetCustomItems(std::vector<int>& items) override;
#endif

    tag_t GetPoint() const { return m_point; }
    void SetPoint(tag_t point) { merrow::glue::StoreValue(this, m_point, point); }
#if !MERROW_OLDER_BUILD
    SmartVectorCompBuilder* GetVectorBuilder() const;
#endif

protected:
    ProbeInspectSurfacePointMoveBuilder(int a, void* b) : ProbeMoveBuilder(a, b) {}
    void InitCreate(PARAM* move, PARAM* operation);
    // The point; in the older release also the vector, which must name one.
    StoredTags TagsToStore() override;

private:
#if MERROW_OLDER_BUILD
    // The older release has no tool-axis type for it.
#define ProbeInspectSurfacePointMoveBuilder_TOOL_AXIS(A)
#else
    void SetVectorBuilder(SmartVectorCompBuilder* builder);

#define ProbeInspectSurfacePointMoveBuilder_TOOL_AXIS(A)                                                             \
    A(JA_CAM_PROBE_INSPECT_SURFACE_POINT_MOVE_BUILDER_tool_axis, toolAxisType)
#endif

#define ProbeInspectSurfacePointMoveBuilder_ATTRIBUTES(A)                                                            \
    A(tag_t, point)                                                                                                  \
    MERROW_MOVE_VECTOR(A, vector, vectorBuilder)                                                                     \
    A(JA_CAM_PROBE_INSPECT_SURFACE_POINT_MOVE_BUILDER_direction, directionType)                                      \
    ProbeInspectSurfacePointMoveBuilder_TOOL_AXIS(A)                                                                 \
    A(JA_CAM_PROBE_INSPECT_SURFACE_POINT_MOVE_BUILDER_measurement, measurementType)
    MERROW_ATTRIBUTES(ProbeInspectSurfacePointMoveBuilder_ATTRIBUTES);
};

class MERROW_API ProbeInspectSurfacePointMoveBuilderFactory {
public:
    static ProbeInspectSurfacePointMoveBuilder* Create(PARAM* move, PARAM* operation);
};

} // namespace VORN::CamBuilder
