#pragma once
#include "motion/CamBuilder_ProbeMoveBuilder.hpp"

class PARAM;

// 0 automatic; 1 +X; 2 -X; 3 +Y; 4 -Y; 5 +Z; 6 -Z.
enum JA_CAM_PROBE_INSPECT_POINT_MOVE_BUILDER_direction : int {};

namespace VORN::CamBuilder {

extern MERROW_API int ProbeInspectPointMoveBuilderClassId;

// Probes one point (move kind 953) along one of the six axis directions, or along the axis against the normal of
// the point's face; the only probe move with a preview.
class MERROW_API ProbeInspectPointMoveBuilder : public ProbeMoveBuilder {
    MERROW_OM_CLASS(ProbeInspectPointMoveBuilder);

public:
    // Stored as given, without undo logging or range check.
    virtual JA_CAM_PROBE_INSPECT_POINT_MOVE_BUILDER_direction GetDirectionType() { return m_directionType; }
    virtual void SetDirectionType(JA_CAM_PROBE_INSPECT_POINT_MOVE_BUILDER_direction type) { m_directionType = type; }
    // A new direction normal to the point's face at the point; 0 when the host gives no face.
    virtual tag_t GetNormalToFace(tag_t point);
    virtual bool IsPointOnFace();
    // The stored type when it is not automatic; else the axis direction against the face normal, the normal taken
    // in the work coordinate system. A point not on a face makes the stored type -Z (6), unlogged.
    virtual int GetDirTypeToUse();

    char* ask_journal_class_name() override;
    // 3775903 without a point, 3775927 for the automatic direction off a face.
    int validate_nothrow() override;
    // The point, the stored direction, and the absolute axis direction at the point (item 6104).
    tag_t CommitImpl() override;
#if !MERROW_OLDER_BUILD
    void GetCustomItems(std::vector<int>& items) override;
#endif
    // The preview gets the stored direction type, not the one GetDirTypeToUse gives.
    Cam::INCMove* InitProcessor() const override;

    tag_t GetPoint() const { return m_point; }
    void SetPoint(tag_t point) { merrow::glue::StoreValue(this, m_point, point); }

protected:
    ProbeInspectPointMoveBuilder(int a, void* b) : ProbeMoveBuilder(a, b) {}
    void InitCreate(PARAM* move, PARAM* operation);
    // The point, which must name one.
    StoredTags TagsToStore() override;

private:
#define ProbeInspectPointMoveBuilder_ATTRIBUTES(A)                                                                   \
    A(tag_t, point)                                                                                                  \
    A(JA_CAM_PROBE_INSPECT_POINT_MOVE_BUILDER_direction, directionType)
    MERROW_ATTRIBUTES(ProbeInspectPointMoveBuilder_ATTRIBUTES);
};

class MERROW_API ProbeInspectPointMoveBuilderFactory {
public:
    static ProbeInspectPointMoveBuilder* Create(PARAM* move, PARAM* operation);
};

} // namespace VORN::CamBuilder
