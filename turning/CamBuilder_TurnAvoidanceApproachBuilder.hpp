#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

// Shown values; their meanings are the CAM core's and the dialog's.
enum JA_TURN_AVOIDANCE_APPROACH_BUILDER_approach_path_modes : int {};

namespace VORN::CamBuilder {

extern MERROW_API int TurnAvoidanceApproachBuilderClassId;
class TurnAvoidancePathPointsBuilder;

// The approach path of a turning operation: its mode (item 2524) and its path points (path type 0).
class MERROW_API TurnAvoidanceApproachBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(TurnAvoidanceApproachBuilder);

public:
    using approach_path_modes = JA_TURN_AVOIDANCE_APPROACH_BUILDER_approach_path_modes;

    char* ask_journal_class_name() override;
    // The base's answer, then the path points': the commit writes them, and refuses what they refuse.
    int validate_nothrow() override;
    void CommitToImpl() override;

    virtual approach_path_modes GetApproachPathMode() { return static_cast<approach_path_modes>(m_approachPathMode); }
    virtual void SetApproachPathMode(approach_path_modes mode)
    {
        merrow::glue::StoreValue(this, m_approachPathMode, mode);
    }

    TurnAvoidancePathPointsBuilder* GetApproachPathPointsBuilder() const;

protected:
    TurnAvoidanceApproachBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002; the items are read whatever their status.
    void InitCreate(PARAM* param);
    // The path points' refusal: they are committed after this builder's own items.
    int AskCommitRefusal(bool raise) override;

private:
#define TurnAvoidanceApproachBuilder_ATTRIBUTES(A)                                                                     \
    A(merrow::glue::OwnedRef<TurnAvoidancePathPointsBuilder>, approachPathPointsBuilder,                               \
      MERROW_ALLOWED("VORN::CamBuilder::TurnAvoidancePathPointsBuilder"))                                              \
    A(int, approachPathMode)
    MERROW_ATTRIBUTES(TurnAvoidanceApproachBuilder_ATTRIBUTES);
};

class MERROW_API TurnAvoidanceApproachBuilderFactory {
public:
    static TurnAvoidanceApproachBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
