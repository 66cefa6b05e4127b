#pragma once
#include "groups_tools/CamBuilder_DrillToolBuilder.hpp"

#include <vector>

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int DrillStepToolBuilderClassId;
class InheritableDoubleBuilder;
class StepParamsBuilder;

// The step drill: its shoulder distance and its list of steps, which it validates and commits with itself.
class MERROW_API DrillStepToolBuilder : public DrillToolBuilder {
    MERROW_OM_CLASS(DrillStepToolBuilder);

public:
    char* ask_journal_class_name() override;
    // The drill's validation, this kind's check, the steps (positive answers), then the tip check.
    int validate_nothrow() override;
    // The drill's items, the shoulder distance, then the steps with this builder's skip flag.
    tag_t CommitImpl() override;
    void cascade_destroy() override;
    // A tip length.
    int ToolValidation() override;
    // The common entries of the drill check stay unset.
    void GetCommonToolDate(int* const, double* const) override {}

    InheritableDoubleBuilder* GetTlShoulderDistBuilder() const;
    StepParamsBuilder* GetStepParamsBuilder() const;

protected:
    DrillStepToolBuilder(int a, void* b) : DrillToolBuilder(a, b) {}
    // A null PARAM raises -1. Makes a new list of steps on every call; the one it replaces stays usable until this
    // builder goes.
    void InitCreate(PARAM* param);

private:
    // The tip as a tool of its own; 1 without a CUTTER.
    virtual int CutterValidateTip();
    // The records of the tip check: type, subtype - 1, the common entries and flutes.
    virtual void CutterAskToolData(int* const intRecord, double* const realRecord);
    // The drill's common entries, with the cutcom register the tool stores.
    virtual void CutterAskCommonMillData(int* const intRecord, double* const realRecord);

    // Keeps the list it replaces.
    void SetStepParamsBuilder(StepParamsBuilder* steps);
    void implement_destroy();

#define DrillStepToolBuilder_ATTRIBUTES(A)                                                                           \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, tlShoulderDistBuilder,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<StepParamsBuilder>, stepParamsBuilder,                                                  \
      MERROW_ALLOWED("VORN::CamBuilder::StepParamsBuilder"))
    MERROW_ATTRIBUTES(DrillStepToolBuilder_ATTRIBUTES);
#define DrillStepToolBuilder_KEPT(K) K(retired, retiredSteps)
    MERROW_KEPT(DrillStepToolBuilder_KEPT);

    // Not an attribute: the step lists a later InitCreate replaced, by tag. A caller may still hold one; each goes
    // with this builder, once, also when an undo has put it back in its slot.
    std::vector<tag_t> m_retiredSteps;
};

class MERROW_API DrillStepToolBuilderFactory {
public:
    static DrillStepToolBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
