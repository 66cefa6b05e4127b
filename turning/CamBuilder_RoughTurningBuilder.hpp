#pragma once
#include "milling/CamBuilder_FeedsBaseBuilder.hpp"
#include "turning/CamBuilder_RoughFinishTurningBuilder.hpp"

class PARAM;

// Values of the rough turning items, stored as they are (cleanup and reversal mapped by the cut strategy).
enum JA_ROUGH_TURNING_BUILDER_reversal_mode_types : int {};
enum JA_ROUGH_TURNING_BUILDER_cleanup_types : int {};
enum JA_ROUGH_TURNING_BUILDER_level_depth_mode_types : int {};

namespace VORN::CamBuilder {

extern MERROW_API int RoughTurningBuilderClassId;
class StepoverBuilder;
class TurnRoughCutMethodBuilder;
class TurnRoughFinishDirectionBuilder;
class TurnRoughFirstPlungeBuilder;

// A rough turning operation: the rough and finish base with the cut method, direction, reversal, cleanup, level
// depth, first plunge, stepover and its own non-cutting moves; it reads and writes the rough part of the page.
class MERROW_API RoughTurningBuilder : public RoughFinishTurningBuilder {
    MERROW_OM_CLASS(RoughTurningBuilder);

public:
    char* ask_journal_class_name() override;
    // Sets the skip flags of four page items by the profiling switch first (logged): they apply only then.
    int validate_nothrow() override;
    // The moves are committed by the operation base and once more here, writing the same items.
    tag_t CommitImpl() override;
    void CutParamsInit() override;
    void CutParamsCommit() override;
    int CutParamsValidateNoThrow() override;
    void cascade_destroy() override;

    virtual bool HasPart();
    virtual JA_ROUGH_TURNING_BUILDER_cleanup_types GetCleanupMode();
    virtual void SetCleanupMode(JA_ROUGH_TURNING_BUILDER_cleanup_types mode);
    // The safe distance of the moves' level-blank engage; 0 without one.
    virtual double GetSafeDistance();
    virtual void SetSafeDistance(double distance);

    JA_ROUGH_TURNING_BUILDER_reversal_mode_types GetReversalMode() const { return m_reversalMode; }
    void SetReversalMode(JA_ROUGH_TURNING_BUILDER_reversal_mode_types v) { merrow::glue::Store(this, m_reversalMode, v); }
    JA_ROUGH_TURNING_BUILDER_level_depth_mode_types GetLevelDepthMode() const { return m_levelDepthMode; }
    void SetLevelDepthMode(JA_ROUGH_TURNING_BUILDER_level_depth_mode_types v)
    {
        merrow::glue::Store(this, m_levelDepthMode, v);
    }
    double GetLevelDepth() const { return m_levelDepth; }
    void SetLevelDepth(double v) { merrow::glue::Store(this, m_levelDepth, v); }
    TurnRoughCutMethodBuilder* GetRoughCutMethodBuilder() const;
    TurnRoughFinishDirectionBuilder* GetRoughDirectionBuilder() const;
    TurnRoughFirstPlungeBuilder* GetFirstPlungeBuilder() const;
    StepoverBuilder* GetRoughStepoverBuilder() const;

protected:
    RoughTurningBuilder(int a, void* b) : RoughFinishTurningBuilder(a, b) {}
    // A null PARAM raises 3775002. Makes the cut method, direction, first plunge and stepover only where there
    // are none, and new non-cutting moves every time; the ones they replace stay usable until this builder goes.
    void InitCreate(PARAM* param);
    // The base's, and what the stepover, committed under the operation's flag, refuses whatever the flag.
    int AskCommitRefusal(bool raise) override;

private:
    int CutStrategy() const;

#define RoughTurningBuilder_ATTRIBUTES(A)                                                                            \
    A(merrow::glue::OwnedRef<TurnRoughCutMethodBuilder>, roughCutMethodBuilder,                                      \
      MERROW_ALLOWED("VORN::CamBuilder::TurnRoughCutMethodBuilder"))                                                 \
    A(merrow::glue::OwnedRef<TurnRoughFinishDirectionBuilder>, roughDirectionBuilder,                                \
      MERROW_ALLOWED("VORN::CamBuilder::TurnRoughFinishDirectionBuilder"))                                           \
    A(JA_ROUGH_TURNING_BUILDER_reversal_mode_types, reversalMode)                                                    \
    A(JA_ROUGH_TURNING_BUILDER_cleanup_types, cleanupMode)                                                           \
    A(JA_ROUGH_TURNING_BUILDER_level_depth_mode_types, levelDepthMode)                                               \
    A(double, levelDepth)                                                                                            \
    A(merrow::glue::OwnedRef<TurnRoughFirstPlungeBuilder>, firstPlungeBuilder,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::TurnRoughFirstPlungeBuilder"))                                               \
    A(merrow::glue::OwnedRef<StepoverBuilder>, roughStepoverBuilder,                                                 \
      MERROW_ALLOWED("VORN::CamBuilder::StepoverBuilder"))
    MERROW_ATTRIBUTES(RoughTurningBuilder_ATTRIBUTES);
#define RoughTurningBuilder_KEPT(K) K(retired, retired)
    MERROW_KEPT(RoughTurningBuilder_KEPT);

    // Not an attribute: the non-cutting moves a later InitCreate replaced. A caller may still hold one; each goes
    // with this builder, once, also when an undo has put it back in its slot.
    FeedsRetiredBuilders m_retired;
};

class MERROW_API RoughTurningBuilderFactory {
public:
    static RoughTurningBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
