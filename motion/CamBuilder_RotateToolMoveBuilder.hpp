#pragma once
#include "motion/CamBuilder_MoveBuilder.hpp"
#include "motion/CamBuilder_TrackPointData.hpp"

namespace Cam {
class Subop;
}

namespace VORN::CamBuilder {

extern MERROW_API int RotateToolMoveBuilderClassId;

// A turn of the tool to an orientation angle (kind 903, item 7049), with the tracking-point data of the move in
// force at its place in the operation: a new move takes it from the nearest tracking-point move before that place,
// or else from the tool's first tracking point.
class MERROW_API RotateToolMoveBuilder : public MoveBuilder {
    MERROW_OM_CLASS(RotateToolMoveBuilder);

public:
    char* ask_journal_class_name() override;
    // No checks of its own: what the cycle event would refuse.
    int validate_nothrow() override { return ParamBuilder::validate_nothrow(); }
    // Makes the move when there is none (never customized).
    tag_t CommitImpl() override;
    // The angle as stored, in degrees.
    Cam::INCMove* InitProcessor() const override;

    // The sub-operation at the move's place in the operation; null for none.
    Cam::Subop* GetIndex() const;
    void SetIndex(Cam::Subop* index);
    double GetOrientAngle() const { return m_orientAngle; }
    void SetOrientAngle(double degrees) { merrow::glue::StoreValue(this, m_orientAngle, degrees); }
    MERROW_TRACK_POINT_ACCESSORS

protected:
    RotateToolMoveBuilder(int a, void* b) : MoveBuilder(a, b) {}
    void InitCreate(PARAM* move, PARAM* operation, PARAM* index);

private:
    // The index of the last tracking-point move up to the index sub-operation in the operation's list (the whole
    // list when the index is not in it); -1 for none. Without a move the builder takes that move's offsets and
    // adjust register.
    int GetActiveTrackPointData(PARAM* operation, PARAM* move);
    // The tool's tracking point count, 0 when the tool is not read; with points, the builder takes the first one's
    // offsets and adjust register, and index 0.
    int ReadToolTrackingPoints(PARAM* operation);

#define RotateToolMoveBuilder_ATTRIBUTES(A)                                                                          \
    A(OM::Ref<Cam::Subop>, index, MERROW_ALLOWED("VORN::Cam::Subop"))                                                \
    A(double, orientAngle)                                                                                           \
    MERROW_TRACK_POINT_DELTAS(A)                                                                                     \
    MERROW_TRACK_POINT_ADJUST_REGISTER(A)                                                                            \
    MERROW_TRACK_POINT_OFFSETS(A)                                                                                    \
    MERROW_TRACK_POINT_TURN_TOOL(A)                                                                                  \
    MERROW_TRACK_POINT_INDEX(A)
    MERROW_ATTRIBUTES(RotateToolMoveBuilder_ATTRIBUTES);
};

class MERROW_API RotateToolMoveBuilderFactory {
public:
    static RotateToolMoveBuilder* Create(PARAM* move, PARAM* operation, PARAM* index);
};

} // namespace VORN::CamBuilder
