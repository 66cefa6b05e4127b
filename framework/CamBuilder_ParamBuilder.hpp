#pragma once
#include "corvane/cam_observer.hpp"
#include "framework/CamBuilder_CamBuilder.hpp"
#include "framework/CamBuilder_IParam.hpp"

class PARAM;

// Optimisation method of item 5500: 0, 1 or 2.
enum JA_PARAM_BUILDER_optimization_types : int {};

namespace VORN::CamBuilder {

class CutParameters;
class Ude;

extern MERROW_API int ParamBuilderClassId;

// A stand-alone builder over one PARAM (or none): optimisation method, cycle event, cut-parameter hooks
// (not in the older release), and the synchronisation flags that the CAM core's observer protocol drives.
class MERROW_API ParamBuilder : public CamBuilder, public IParam, public Cam::IObserver {
    MERROW_OM_CLASS(ParamBuilder);

public:
#if !MERROW_OLDER_BUILD
    virtual void CutParamsInit() {}
    // Writes the two switches of the cut parameters; subclasses call it from their own.
    virtual void CutParamsCommit();
    // 580105 once the cut parameters it was given have gone (destroyed with another builder, say): a commit
    // would write the operation without them.
    virtual int CutParamsValidateNoThrow();
#endif
    virtual JA_PARAM_BUILDER_optimization_types GetOptimMethod();
    virtual void SetOptimMethod(JA_PARAM_BUILDER_optimization_types method);

    // Operation checks start from 0, not from the host base: only what the commit's cycle event would refuse.
    int validate_nothrow() override { return ParamBuilder::AskCommitRefusal(false); }
    tag_t CommitImpl() override;
    // The bound PARAM; null without one.
    tag_t get_object() override;
    char* ask_journal_class_name() override;

    // 2 (does not apply) without a PARAM.
    int AskParamStatus(int index) override;
    // 0 without a PARAM.
    int AskUpdateStatus() override;

    // Driven by the CAM core's observer protocol only; not undo-logged.
    bool IsReadyToUpdate() override { return m_readyToUpdate; }
    void UpdateDone() override { m_readyToUpdate = false; }
    bool IsSyncing() override { return m_isSyncing; }
    void StartSync() override { m_isSyncing = true; }
    void EndSync() override
    {
        m_isSyncing = false;
        m_readyToUpdate = true;
    }

    PARAM* GetParamObject() const;
#if !MERROW_OLDER_BUILD
    CutParameters* GetCutParameters() const;
    // Takes the group as its own: one that another object owns already raises 580106 and changes nothing, so
    // that neither deletes what the other still uses.
    void SetCutParameters(CutParameters* cutParameters);
#endif
    Ude* GetCycleEvent() const;

protected:
    // The commit's own writes, without the validation a caller that validated already would repeat.
    tag_t CommitParamItems();
    ParamBuilder(int a, void* b) : CamBuilder(a, b) {}
    // A null PARAM is accepted: the builder is then bound to the work part.
    void InitCreate(PARAM* param);
    void SetParamObject(PARAM* param);
    void SetCycleEvent(Ude* event);
    // The cycle event's refusal, where the commit would reach it (after item 5500). A builder that writes more
    // through its commit asks this first in its own.
    int AskCommitRefusal(bool raise) override;

private:
    // The cycle event of item 5208: a second InitCreate refreshes the wrapper it already has.
    void ReadCycleEvent(PARAM* param);
    void CommitCycleEvent(PARAM* param);

#if MERROW_OLDER_BUILD
    // The older release has no cut-parameter group.
#define ParamBuilder_ATTRIBUTES(A)                                                                                   \
    A(OM::Ref<PARAM>, paramObject, MERROW_ALLOWED("VORN::PARAM"))                                                    \
    A(JA_PARAM_BUILDER_optimization_types, optimMethod)                                                              \
    A(merrow::glue::OwnedRef<Ude>, cycleEvent, MERROW_ALLOWED("VORN::CamBuilder::Ude"))                              \
    A(bool, isSyncing)                                                                                               \
    A(bool, readyToUpdate)
#else
#define ParamBuilder_ATTRIBUTES(A)                                                                                   \
    A(OM::Ref<PARAM>, paramObject, MERROW_ALLOWED("VORN::PARAM"))                                                    \
    A(JA_PARAM_BUILDER_optimization_types, optimMethod)                                                              \
    A(merrow::glue::OwnedRef<CutParameters>, cutParameters, MERROW_ALLOWED("VORN::CamBuilder::CutParameters"))       \
    A(merrow::glue::OwnedRef<Ude>, cycleEvent, MERROW_ALLOWED("VORN::CamBuilder::Ude"))                              \
    A(bool, isSyncing)                                                                                               \
    A(bool, readyToUpdate)
#endif
    MERROW_ATTRIBUTES(ParamBuilder_ATTRIBUTES);
#if !MERROW_OLDER_BUILD
#define ParamBuilder_KEPT(K) K(logged, cutParametersGiven)
    MERROW_KEPT(ParamBuilder_KEPT);
    // Not an attribute: the cut parameters last set, which tells cut parameters that have gone from none. An undo
    // of the set gives it back; a copy takes its original's.
    tag_t m_cutParametersGiven = NULL_TAG;
#endif
};

class MERROW_API ParamBuilderFactory {
public:
    static ParamBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
