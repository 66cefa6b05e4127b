#pragma once
#include "milling/CamBuilder_NcmSubopBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int NcmWedmBuilderClassId;
class InheritableDoubleBuilder;
class InheritableIntBuilder;
class WedmPointDefinitionBuilder;

// 1: the lead-in does not tilt.
enum JA_NCM_WEDM_BUILDER_non_tilt_lead_in_types : int {};
// 1 and 2: the core's lead-in types 1 and 2; 0 any other.
enum JA_NCM_WEDM_BUILDER_lead_in_method_types : int {};
// 0: as the lead-in; 1 to 3: the core's lead-out types 0 to 2.
enum JA_NCM_WEDM_BUILDER_lead_out_method_types : int {};
// 0: off; 1 and 2: on at the core's positions 0 and 1.
enum JA_NCM_WEDM_BUILDER_cutcom_on_types : int {};
// 0: no cutcom off; 1 and 2: off at the core's positions 0 and 1.
enum JA_NCM_WEDM_BUILDER_cutcom_off_types : int {};
// 1: the core's stop flag is set.
enum JA_NCM_WEDM_BUILDER_global_stop_point_method_types : int {};
// 1: the core's stop type 1.
enum JA_NCM_WEDM_BUILDER_global_stop_point_types : int {};
// 1: the core's lead-out is the same as its lead-in.
enum JA_NCM_WEDM_BUILDER_lead_out_same_as_lead_in_types : int {};

// The non-cutting moves of a wire operation or wire geometry group: lead-in and lead-out with their cutcom
// approach, the from and go-home points, cutter compensation on and off with the register, the global stop point.
class MERROW_API NcmWedmBuilder : public NcmSubopBuilder {
    MERROW_OM_CLASS(NcmWedmBuilder);

public:
    char* ask_journal_class_name() override;
    // The host base's code, then 3775002 without PARAM, then what the commit would refuse halfway.
    int validate_nothrow() override;
    // Nothing without PARAM. The core's stop flag and type are written last but the distance: the owners commit
    // these moves after their own stop point, so that these values prevail.
    void CommitToImpl() override;

    InheritableDoubleBuilder* GetLeadInDistanceBuilder() const;
    InheritableDoubleBuilder* GetLeadInAngleBuilder() const;
    InheritableDoubleBuilder* GetLeadInCutcomAngleBuilder() const;
    InheritableDoubleBuilder* GetLeadInCutcomDistanceBuilder() const;
    InheritableDoubleBuilder* GetLeadOutDistanceBuilder() const;
    InheritableDoubleBuilder* GetLeadOutAngleBuilder() const;
    InheritableDoubleBuilder* GetLeadOutCutcomAngleBuilder() const;
    InheritableDoubleBuilder* GetLeadOutCutcomDistanceBuilder() const;
    InheritableDoubleBuilder* GetGlobalStopPointDistanceBuilder() const;
    InheritableIntBuilder* GetCutcomRegBuilder() const;
    WedmPointDefinitionBuilder* GetFromPointBuilder() const;
    WedmPointDefinitionBuilder* GetGoHomePointBuilder() const;

    // Setters store the value unchecked; the commit maps what it does not know.
    JA_NCM_WEDM_BUILDER_non_tilt_lead_in_types GetNonTiltLeadIn() const { return m_nonTiltLeadInBuilder; }
    void SetNonTiltLeadIn(JA_NCM_WEDM_BUILDER_non_tilt_lead_in_types v) { Set(m_nonTiltLeadInBuilder, v); }
    JA_NCM_WEDM_BUILDER_lead_in_method_types GetLeadInMethod() const { return m_leadInMethodBuilder; }
    void SetLeadInMethod(JA_NCM_WEDM_BUILDER_lead_in_method_types v) { Set(m_leadInMethodBuilder, v); }
    JA_NCM_WEDM_BUILDER_lead_out_method_types GetLeadOutMethod() const { return m_leadOutMethodBuilder; }
    void SetLeadOutMethod(JA_NCM_WEDM_BUILDER_lead_out_method_types v) { Set(m_leadOutMethodBuilder, v); }
    // Read from the core; the commit does not write it.
    JA_NCM_WEDM_BUILDER_lead_out_same_as_lead_in_types GetLeadOutSameAsLeadIn() const { return m_leadOutSameAsLeadIn; }
    void SetLeadOutSameAsLeadIn(JA_NCM_WEDM_BUILDER_lead_out_same_as_lead_in_types v) { Set(m_leadOutSameAsLeadIn, v); }
    JA_NCM_WEDM_BUILDER_cutcom_on_types GetCutcomOn() const { return m_cutcomOnBuilder; }
    void SetCutcomOn(JA_NCM_WEDM_BUILDER_cutcom_on_types v) { Set(m_cutcomOnBuilder, v); }
    JA_NCM_WEDM_BUILDER_cutcom_off_types GetCutcomOff() const { return m_cutcomOffBuilder; }
    void SetCutcomOff(JA_NCM_WEDM_BUILDER_cutcom_off_types v) { Set(m_cutcomOffBuilder, v); }
    int GetCutcomRegFlag() const { return m_cutcomRegFlag; }
    void SetCutcomRegFlag(int flag) { Set(m_cutcomRegFlag, flag); }
    JA_NCM_WEDM_BUILDER_global_stop_point_method_types GetGlobalStopPointMethod() const
    {
        return m_globalStopPointMethodBuilder;
    }
    void SetGlobalStopPointMethod(JA_NCM_WEDM_BUILDER_global_stop_point_method_types v)
    {
        Set(m_globalStopPointMethodBuilder, v);
    }
    JA_NCM_WEDM_BUILDER_global_stop_point_types GetGlobalStopPointType() const { return m_globalStopPointTypeBuilder; }
    void SetGlobalStopPointType(JA_NCM_WEDM_BUILDER_global_stop_point_types v) { Set(m_globalStopPointTypeBuilder, v); }

protected:
    NcmWedmBuilder(int a, void* b) : NcmSubopBuilder(a, b) {}
    // The from and go-home points' refusals: the commit writes both after its own items.
    int AskCommitRefusal(bool raise) override;
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);

private:
    template <class T>
    void Set(T& member, T value)
    {
        merrow::glue::Store(this, member, value);
    }

#define NcmWedmBuilder_ATTRIBUTES(A)                                                                                 \
    A(JA_NCM_WEDM_BUILDER_non_tilt_lead_in_types, nonTiltLeadInBuilder)                                              \
    A(JA_NCM_WEDM_BUILDER_lead_in_method_types, leadInMethodBuilder)                                                 \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, leadInDistanceBuilder,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, leadInAngleBuilder,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, leadInCutcomAngleBuilder,                                    \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, leadInCutcomDistanceBuilder,                                 \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(JA_NCM_WEDM_BUILDER_lead_out_method_types, leadOutMethodBuilder)                                               \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, leadOutDistanceBuilder,                                      \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, leadOutAngleBuilder,                                         \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, leadOutCutcomAngleBuilder,                                   \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, leadOutCutcomDistanceBuilder,                                \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<WedmPointDefinitionBuilder>, fromPointBuilder,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::WedmPointDefinitionBuilder"))                                                \
    A(merrow::glue::OwnedRef<WedmPointDefinitionBuilder>, goHomePointBuilder,                                        \
      MERROW_ALLOWED("VORN::CamBuilder::WedmPointDefinitionBuilder"))                                                \
    A(JA_NCM_WEDM_BUILDER_cutcom_on_types, cutcomOnBuilder)                                                          \
    A(merrow::glue::OwnedRef<InheritableIntBuilder>, cutcomRegBuilder,                                               \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableIntBuilder"))                                                     \
    A(int, cutcomRegFlag)                                                                                            \
    A(JA_NCM_WEDM_BUILDER_cutcom_off_types, cutcomOffBuilder)                                                        \
    A(JA_NCM_WEDM_BUILDER_global_stop_point_method_types, globalStopPointMethodBuilder)                              \
    A(JA_NCM_WEDM_BUILDER_global_stop_point_types, globalStopPointTypeBuilder)                                       \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, globalStopPointDistanceBuilder,                              \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(JA_NCM_WEDM_BUILDER_lead_out_same_as_lead_in_types, leadOutSameAsLeadIn)
    MERROW_ATTRIBUTES(NcmWedmBuilder_ATTRIBUTES);
};

class MERROW_API NcmWedmBuilderFactory {
public:
    static NcmWedmBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
