#pragma once
#include "turning/CamBuilder_TurningOperationBuilder.hpp"

class PARAM;

// Values of item 3330, stored as they are; 1 gives the depth by the root line and the thread angle.
enum JA_THREAD_TURNING_BUILDER_depth_option_types : int {};

namespace VORN::CamBuilder {

class InheritableDoubleBuilder;
class ThreadCutParameters;
class TurningCutAngle;
extern MERROW_API int ThreadTurningBuilderClassId;

// A thread-turning operation: crest, root and end lines, the start, end, crest and root offsets, the depth
// with its option, the thread angle, the thread cut parameters and the thread non-cutting moves.
class MERROW_API ThreadTurningBuilder : public TurningOperationBuilder {
    MERROW_OM_CLASS(ThreadTurningBuilder);

public:
    char* ask_journal_class_name() override;
    // The base's checks, the thread angle against the crest line, then the cut parameters'.
    int validate_nothrow() override;
    // Writes only the items that apply; the non-cutting moves are committed by the base and once more here.
    tag_t CommitImpl() override;
    void CutParamsInit() override;
    void CutParamsCommit() override;
    int CutParamsValidateNoThrow() override;
    // Also destroys the sub-builders that a later InitCreate replaced.
    void cascade_destroy() override;
    // Runs this class's InitCreate again with the bound PARAM.
    void ResetData() override;

    virtual JA_THREAD_TURNING_BUILDER_depth_option_types GetDepthOption();
    virtual void SetDepthOption(JA_THREAD_TURNING_BUILDER_depth_option_types option);

    // NULL_TAG when none is held, or the object is gone.
    tag_t GetCrestLineTag() const;
    void SetCrestLineTag(tag_t line);
    tag_t GetRootLineTag() const;
    void SetRootLineTag(tag_t line);
    tag_t GetEndLineTag() const;
    void SetEndLineTag(tag_t line);
    bool GetCrestLineDirection() const { return m_crestLineDirection; }
    void SetCrestLineDirection(bool reversed) { merrow::glue::Store(this, m_crestLineDirection, reversed); }
    InheritableDoubleBuilder* GetStartOffsetBuilder() const;
    InheritableDoubleBuilder* GetEndOffsetBuilder() const;
    InheritableDoubleBuilder* GetCrestOffsetBuilder() const;
    InheritableDoubleBuilder* GetRootOffsetBuilder() const;
    InheritableDoubleBuilder* GetTotalDepthBuilder() const;
    // Null when item 3333 does not apply.
    TurningCutAngle* GetThreadAngleBuilder() const;

protected:
    ThreadTurningBuilder(int a, void* b) : TurningOperationBuilder(a, b) {}
    // A null PARAM raises 3775002. The offsets and the total depth are refreshed when present; the
    // non-cutting moves and the thread angle are made anew each time.
    void InitCreate(PARAM* param);
    // The base's, and what the stepover, committed under the operation's flag, refuses whatever the flag.
    int AskCommitRefusal(bool raise) override;

private:
    ThreadCutParameters* ThreadCut() const;
    int ThreadAngleCheck();
    void BindOffset(InheritableDoubleBuilder* existing, const OM::AttributeId& att, PARAM* param, int item);

#define ThreadTurningBuilder_ATTRIBUTES(A)                                                                           \
    A(OM::Ref<OM::Object>, crestLineTag)                                                                             \
    A(bool, crestLineDirection)                                                                                      \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, startOffsetBuilder,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, endOffsetBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, crestOffsetBuilder,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, rootOffsetBuilder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(JA_THREAD_TURNING_BUILDER_depth_option_types, depthOption)                                                     \
    A(OM::Ref<OM::Object>, rootLineTag)                                                                              \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, totalDepthBuilder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<TurningCutAngle>, threadAngleBuilder,                                                   \
      MERROW_ALLOWED("VORN::CamBuilder::TurningCutAngle"))                                                           \
    A(OM::Ref<OM::Object>, endLineTag)
    MERROW_ATTRIBUTES(ThreadTurningBuilder_ATTRIBUTES);
#define ThreadTurningBuilder_KEPT(K) K(retired, retired)
    MERROW_KEPT(ThreadTurningBuilder_KEPT);

    // Not an attribute: the non-cutting moves and thread angles that a later InitCreate replaced. A caller may
    // still hold one; each goes with this builder, once.
    FeedsRetiredBuilders m_retired;
};

class MERROW_API ThreadTurningBuilderFactory {
public:
    static ThreadTurningBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
