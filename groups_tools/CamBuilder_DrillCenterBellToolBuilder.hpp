#pragma once
#include "groups_tools/CamBuilder_DrillToolBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int DrillCenterBellToolBuilderClassId;
class InheritableDoubleBuilder;

// The center drill with its bell (angle and diameter). Its designation is read and written once more after the
// drill's.
class MERROW_API DrillCenterBellToolBuilder : public DrillToolBuilder {
    MERROW_OM_CLASS(DrillCenterBellToolBuilder);

public:
    char* ask_journal_class_name() override;
    // The drill's validation, then this kind's check; its negative answers count as 0.
    int validate_nothrow() override { return ValidateDrillKind(false); }
    // The drill's items, then the bell's and the designation.
    tag_t CommitImpl() override;
    // Diameter and length, included angle, tip, bell and a length that holds them, flutes and point angle; then the
    // tip check.
    int ToolValidation() override;
    // As the drill's, with the milling tool's Z offset as the offset.
    void GetCommonToolDate(int* const intRecord, double* const realRecord) override;

    // Shown in degrees.
    InheritableDoubleBuilder* GetTLBellAngBuilder() const;
    InheritableDoubleBuilder* GetTLBellDiameterBuilder() const;

protected:
    DrillCenterBellToolBuilder(int a, void* b) : DrillToolBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);

private:
    // The tip as a tool of its own; 1 without a CUTTER.
    int CutterValidateTip();
    // The records of the tip check: type, subtype - 1, the common entries and flutes.
    void CutterAskToolData(int* const intRecord, double* const realRecord);

#define DrillCenterBellToolBuilder_ATTRIBUTES(A)                                                                     \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, tlBellAngBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, tlBellDiameterBuilder,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))
    MERROW_ATTRIBUTES(DrillCenterBellToolBuilder_ATTRIBUTES);
};

class MERROW_API DrillCenterBellToolBuilderFactory {
public:
    static DrillCenterBellToolBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
