#pragma once
#include "groups_tools/CamBuilder_MillingToolBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int DrillToolBuilderClassId;
class InheritableDoubleBuilder;

// The base of the hole-making tools: the drill's point, tip, pilot, taper, pitch and offsets and its designation on
// top of the milling tool, and the check every drill gets. Each kind adds its own check (ToolValidation).
class MERROW_API DrillToolBuilder : public MillingToolBuilder {
    MERROW_OM_CLASS(DrillToolBuilder);

public:
    char* ask_journal_class_name() override;
    // The milling tool's validation, then the common drill check (not a kind's): positive answers become
    // 3776000 + it, the others 0.
    int validate_nothrow() override;
    // The milling tool's items, then the drill's; the drill's Y/Z offset is written after the milling tool's Z
    // offset on the same item, so its value is the one that stays.
    tag_t CommitImpl() override;
    // The common drill check: 1 without a CUTTER, 0 for type 15; the core's drill check for a non-zero subtype,
    // else its legacy check of 13 values.
    int ToolValidation() override;
    // Diameter, Y/Z offset, adjust register, direction and tool number; no cutcom register.
    void GetCommonToolDate(int* const intRecord, double* const realRecord) override;

    const char* GetTLDesignation() const { return merrow::glue::Text(m_tlDesignation); }
    void SetTLDesignation(const char* text) { merrow::glue::StoreText(this, m_tlDesignation, text); }

    // Shown in degrees.
    InheritableDoubleBuilder* GetTLPointAngBuilder() const;
    InheritableDoubleBuilder* GetTLCor1RadBuilder() const;
    InheritableDoubleBuilder* GetTLXOffsetBuilder() const;
    InheritableDoubleBuilder* GetTLYZOffsetBuilder() const;
    InheritableDoubleBuilder* GetTLPilotDiaBuilder() const;
    InheritableDoubleBuilder* GetTLPilotLengthBuilder() const;
    InheritableDoubleBuilder* GetTLTipLengthBuilder() const;
    // Shown in degrees.
    InheritableDoubleBuilder* GetTLIncludedAngBuilder() const;
    InheritableDoubleBuilder* GetTLTipDiameterBuilder() const;
    InheritableDoubleBuilder* GetTLTaperDiaDistBuilder() const;
    InheritableDoubleBuilder* GetTLPitchBuilder() const;

protected:
    DrillToolBuilder(int a, void* b) : MillingToolBuilder(a, b) {}
    // A null PARAM raises -1. Value builders that exist are refreshed.
    void InitCreate(PARAM* param);

    // The kinds whose own check is a list of conditions, each with the number it answers when it fails.
    enum class CheckedKind {
        Bore,
        Counterbore,
        SpotFace,
        SpotDrill,
        Countersink,
        Reamer,
        Tap,
        ThreadMill,
        StepDrill,
        CenterBell
    };
    // What the conditions look at: the edited values, angles in radians; the countersink's pilot as stored.
    struct KindValues {
        double diameter, length, fluteLength, shankDiameter, cornerRadius;
        double pointAngle, includedAngle, taperAngle, bellAngle;
        double tipDiameter, tipLength, bellDiameter, taperDistance, pitch;
        double storedPilotDiameter, storedPilotLength;
        int flutes;
    };
    KindValues KindValuesOf() const;
    // The number of the kind's first failing condition, else 0.
    static int CheckKind(CheckedKind kind, const KindValues& values);
    // A kind's validate_nothrow: the drill's, then the kind's ToolValidation, whose positive answers become
    // 3776000 + it; the others are kept when keepNegative, else 0.
    int ValidateDrillKind(bool keepNegative);

    // The center and step drills' check of the tip, with the records of the tool (type, subtype - 1, the common
    // entries, flutes): the core's legacy check as a tool of type 1.
    int CheckTip(int* const intRecord);
    // The common entries with the given value builder as the offset (real[8]); int[3] unset.
    void FillDrillToolData(int* const intRecord, double* const realRecord, InheritableDoubleBuilder* offset);

    void ReadDesignation(PARAM* param);
    // An empty designation makes item 1180 inherit again.
    void WriteDesignation(PARAM* param);

private:
#define DrillToolBuilder_ATTRIBUTES(A)                                                                               \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, tlPointAngBuilder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, tlCor1RadBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, tlXOffsetBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, tlYZOffsetBuilder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, tlPilotDiaBuilder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, tlPilotLengthBuilder,                                        \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, tlTipLengthBuilder,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, tlIncludedAngBuilder,                                        \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, tlTipDiameterBuilder,                                        \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(char*, tlDesignation)                                                                                          \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, tlTaperDiaDistBuilder,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, tlPitchBuilder,                                              \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))
    MERROW_ATTRIBUTES(DrillToolBuilder_ATTRIBUTES);
};

} // namespace VORN::CamBuilder
