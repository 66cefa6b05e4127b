#pragma once
#include "milling/CamBuilder_FeedsBaseBuilder.hpp"
#include "milling/CamBuilder_NcmCompBuilder.hpp"
#include "milling/CamBuilder_NcmEngRetCommon.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int NcmScEngRetBuilderClassId;

// Move types of the automation layer; the code each writes into item 6100 follows it.
enum JA_NCM_SC_ENG_RET_BUILDER_eng_ret_types : int {
    JA_NCM_SC_ENG_RET_BUILDER_eng_ret_types_inherited = 0,
    JA_NCM_SC_ENG_RET_BUILDER_eng_ret_types_same_as_engage = 1,   // 2000
    JA_NCM_SC_ENG_RET_BUILDER_eng_ret_types_linear = 2,           // 100
    JA_NCM_SC_ENG_RET_BUILDER_eng_ret_types_vector = 3,           // 110
    JA_NCM_SC_ENG_RET_BUILDER_eng_ret_types_linear_relative = 4,  // 121
    JA_NCM_SC_ENG_RET_BUILDER_eng_ret_types_arc_parallel = 5,     // 430
    JA_NCM_SC_ENG_RET_BUILDER_eng_ret_types_arc_perpendicular = 6, // 440
    JA_NCM_SC_ENG_RET_BUILDER_eng_ret_types_arc_normal = 7,       // 450
    JA_NCM_SC_ENG_RET_BUILDER_eng_ret_types_arc_swing = 8,        // 421
    JA_NCM_SC_ENG_RET_BUILDER_eng_ret_types_helical = 9,          // 510
    JA_NCM_SC_ENG_RET_BUILDER_eng_ret_types_helical_ramp = 10,    // 520
    JA_NCM_SC_ENG_RET_BUILDER_eng_ret_types_plunge = 11,          // 111
    JA_NCM_SC_ENG_RET_BUILDER_eng_ret_types_none = 12,            // 0
    JA_NCM_SC_ENG_RET_BUILDER_eng_ret_types_points = 13,          // 131
};

// Where the moves are measured from; 1 is a plane (item 6129 holds 2 for it).
enum JA_NCM_SC_ENG_RET_BUILDER_measure_from_types : int {
    JA_NCM_SC_ENG_RET_BUILDER_measure_from_types_part = 0,
    JA_NCM_SC_ENG_RET_BUILDER_measure_from_types_plane = 1,
};

// One engage or retract of surface contouring over its engage/retract data: the move type in item 6100 and the
// values that type uses. The owner validates it (ValidateEngage or ValidateRetract) and then commits it.
class MERROW_API NcmScEngRetBuilder : public NcmCompBuilder {
    MERROW_OM_CLASS(NcmScEngRetBuilder);

public:
    char* ask_journal_class_name() override;
    // Never validates, but refuses before its first write a vector of another kind that its move type writes;
    // writes nothing without engage/retract data.
    void CommitToImpl() override;
    void cascade_destroy() override;

    virtual int GetEngRetType() const { return m_engRetType; }
    virtual void SetEngRetType(int type) { merrow::glue::StoreValue(this, m_engRetType, type); }
    MERROW_NCM_ENGRET_CHECKS_AND_PICKS;
    // 0 and no effect without a plane builder.
    virtual tag_t GetMeasureFromPlane() const;
    virtual void SetMeasureFromPlane(tag_t plane);

    int GetMeasureFrom() const { return m_mearureFrom; }
    void SetMeasureFrom(int from) { merrow::glue::StoreValue(this, m_mearureFrom, from); }

    MERROW_NCM_ENGRET_ACCESSORS;
    InheritableToolDepBuilder* GetLinearExtensionBuilder() const;
    void SetLinearExtensionBuilder(InheritableToolDepBuilder* builder);

protected:
    NcmScEngRetBuilder(int a, void* b) : NcmCompBuilder(a, b) {}
    int AskCommitRefusal(bool raise) override;
    // Reads nothing from an object that is no engage/retract data.
    void InitCreate(PARAM* object);
    void SetPlaneBuilder(NcmEngRetPlane* builder);

private:
    MERROW_NCM_ENGRET_STEPS;
    // Item 6129 for where the moves are measured from; then the plane, or else the length when asked.
    void CommitMeasureFrom(PARAM* data, bool lengthOtherwise);

#define NcmScEngRetBuilder_ATTRIBUTES(A)                                                                             \
    A(int, engRetType)                                                                                               \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, lengthBuilder,                                              \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, heightBuilder,                                              \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(int, mearureFrom)                                                                                              \
    A(merrow::glue::OwnedRef<NcmEngRetPlane>, planeBuilder, MERROW_ALLOWED("VORN::CamBuilder::NcmEngRetPlane"))      \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, radiusBuilder,                                              \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, diameterBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<SmartVectorCompBuilder>, vectorBuilder,                                                 \
      MERROW_ALLOWED("VORN::CamBuilder::SmartVectorCompBuilder"))                                                    \
    A(double, arcAngle)                                                                                              \
    A(double, swingAngle)                                                                                            \
    A(double, rampAngle)                                                                                             \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, helicalRampAngle,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, linearExtensionBuilder,                                     \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(OM::Vla<tag_t>, points)                                                                                        \
    A(bool, useEffectDist)                                                                                           \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, effectDistBuilder,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))
    MERROW_ATTRIBUTES(NcmScEngRetBuilder_ATTRIBUTES);
#define NcmScEngRetBuilder_KEPT(K) K(retired, retired)
    MERROW_KEPT(NcmScEngRetBuilder_KEPT);

    // Not an attribute: the sub-builders a caller's replaced; each goes with this builder.
    FeedsRetiredBuilders m_retired;
};

class MERROW_API NcmScEngRetBuilderFactory {
public:
    static NcmScEngRetBuilder* Create(PARAM* object);
};

} // namespace VORN::CamBuilder
