#pragma once
#include "motion/CamBuilder_FollowGeometryMoveBuilder.hpp"

#include <vector>

struct RING_header_s;
namespace Cam {
class IGeomOffsetEngine;
}

// The side a follow-part move keeps to: 0, 1 or 2, as the move data holds it.
enum JA_CAM_FOLLOW_PART_MOVE_BUILDER_move_direction_types : int {};

namespace VORN::CamBuilder {

extern MERROW_API int FollowPartMoveBuilderClassId;

// A move that follows the operation's part geometry at the tool's offset (kind 822) from the start point to an
// end point (7350), in a move direction (7355). The offset engine is made once, from the operation, and goes with
// the builder.
class MERROW_API FollowPartMoveBuilder : public FollowGeometryMoveBuilder {
    MERROW_OM_CLASS(FollowPartMoveBuilder);

public:
    // 0, 1 and 2 are kept, anything else becomes 1.
    virtual int GetParamMoveDirection(JA_CAM_FOLLOW_PART_MOVE_BUILDER_move_direction_types direction) const;
    virtual JA_CAM_FOLLOW_PART_MOVE_BUILDER_move_direction_types GetMoveDirection();
    virtual void SetMoveDirection(JA_CAM_FOLLOW_PART_MOVE_BUILDER_move_direction_types direction);

    char* ask_journal_class_name() override;
    // 3776601 when the operation has no part geometry, 3775931 without an end point; then the start and
    // extension checks. Without an operation the part geometry is not checked.
    int validate_nothrow() override;
    tag_t CommitImpl() override;
    Cam::INCMove* InitProcessor() const override;
    void cascade_destroy() override;
    // The engine is the original's: a copy makes its own from what the original's was made of.
    void post_copy() override;

    tag_t GetEndPoint() const { return m_endPoint; }
    void SetEndPoint(tag_t point) { merrow::glue::StoreValue(this, m_endPoint, point); }
    Cam::IGeomOffsetEngine* GetGeomOffsetEngine() const { return m_geomOffsetEngine; }
    // The engine's section through the start point along the start tool axis, in the move direction; null
    // without an engine.
    RING_header_s* GetOffsetSection() const;

protected:
    FollowPartMoveBuilder(int a, void* b) : FollowGeometryMoveBuilder(a, b) {}
    ~FollowPartMoveBuilder() override;
    void InitCreate(PARAM* move, PARAM* operation);

private:
    void SetGeomOffsetEngine(Cam::IGeomOffsetEngine* engine) { merrow::glue::Store(this, m_geomOffsetEngine, engine); }
    // The stored value, not mapped.
    int GetParamMoveDirection() const { return m_moveDirection; }
    // Reports the missing operation (at checking levels above 0); true when there is one.
    bool HasOperation() const;
    void CommitManualMove(Cam::ManualMove* move);
    void implement_destroy();
    // Makes m_engine and keeps what it is made of.
    void MakeEngine(const std::vector<tag_t>& parts, double tolerance, double toolValue);
    // In a copy's post_copy: the original, when the engine is the one it holds; null otherwise.
    const FollowPartMoveBuilder* EngineOwner(const Cam::IGeomOffsetEngine* engine) const;

#define FollowPartMoveBuilder_ATTRIBUTES(A)                                                                          \
    A(tag_t, endPoint)                                                                                               \
    A(JA_CAM_FOLLOW_PART_MOVE_BUILDER_move_direction_types, moveDirection)                                           \
    A(Cam::IGeomOffsetEngine*, geomOffsetEngine)
    MERROW_ATTRIBUTES(FollowPartMoveBuilder_ATTRIBUTES);
#define FollowPartMoveBuilder_KEPT(K)                                                                                \
    K(owned, engine)                                                                                                 \
    K(owned, engineParts)                                                                                            \
    K(owned, engineTolerance)                                                                                        \
    K(owned, engineToolValue)
    MERROW_KEPT(FollowPartMoveBuilder_KEPT);

    // Not an attribute: the engine made here, deleted with the object (an undo may bring the builder back after
    // its destruction cleared m_geomOffsetEngine).
    Cam::IGeomOffsetEngine* m_engine = nullptr;
    // Not an attribute: what m_engine was made of.
    std::vector<tag_t> m_engineParts;
    double m_engineTolerance = 0;
    double m_engineToolValue = 0;
};

class MERROW_API FollowPartMoveBuilderFactory {
public:
    static FollowPartMoveBuilder* Create(PARAM* move, PARAM* operation);
};

} // namespace VORN::CamBuilder
