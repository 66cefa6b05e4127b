#pragma once
#include "motion/CamBuilder_MoveBuilder.hpp"
#include "motion/CamBuilder_TrackPointData.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int ToolTrackingPointBuilderClassId;

// A change of the tool's tracking point (kind 902): its index (7042), deltas, X, Y and Z offsets with their
// toggles, the adjust register with its toggle, and whether the tool is a turning tool.
class MERROW_API ToolTrackingPointBuilder : public MoveBuilder {
    MERROW_OM_CLASS(ToolTrackingPointBuilder);

public:
#if MERROW_OLDER_BUILD
    // The older release names the class; the current one reports the base's name.
    char* ask_journal_class_name() override;
#endif
    // 3775903 while no tracking point is named (index below 0).
    int validate_nothrow() override;
    // Makes the move when there is none, customized when the operation has parameters for the kind.
    tag_t CommitImpl() override;
    Cam::INCMove* InitProcessor() const override;
#if !MERROW_OLDER_BUILD
    void GetCustomItems(std::vector<int>& items) override;
#endif

    MERROW_TRACK_POINT_ACCESSORS

protected:
    ToolTrackingPointBuilder(int a, void* b) : MoveBuilder(a, b) {}
#if MERROW_OLDER_BUILD
    void InitCreate(PARAM* move);
#else
    void InitCreate(PARAM* move, PARAM* operation);
#endif

private:
#define ToolTrackingPointBuilder_ATTRIBUTES(A)                                                                       \
    MERROW_TRACK_POINT_INDEX(A)                                                                                      \
    MERROW_TRACK_POINT_DELTAS(A)                                                                                     \
    MERROW_TRACK_POINT_OFFSETS(A)                                                                                    \
    MERROW_TRACK_POINT_ADJUST_REGISTER(A)                                                                            \
    MERROW_TRACK_POINT_TURN_TOOL(A)
    MERROW_ATTRIBUTES(ToolTrackingPointBuilder_ATTRIBUTES);
};

class MERROW_API ToolTrackingPointBuilderFactory {
public:
#if MERROW_OLDER_BUILD
    static ToolTrackingPointBuilder* Create(PARAM* move);
#else
    static ToolTrackingPointBuilder* Create(PARAM* move, PARAM* operation);
#endif
};

} // namespace VORN::CamBuilder
