#pragma once
#include "framework/CamBuilder_OperationBuilder.hpp"

class CUTTER;
class PARAM;

namespace VORN::CamBuilder {

class InheritableDoubleBuilder;
class InheritableToolDepBuilder;
class MillCutParameters;

extern MERROW_API int MillOperationBuilderClassId;

// The base of every milling operation: the milling cut parameters and the cut-parameter items every milling
// operation writes, the feeds, the cut-wall clean-up status (item 278) and the minimum cut length (item 344).
// The older release has no cut-parameter group: the operation holds the edge extension, text depth, part
// clearance, lower limit and the other shared milling values itself.
class MERROW_API MillOperationBuilder : public OperationBuilder {
    MERROW_OM_CLASS(MillOperationBuilder);

public:
    // The operation's reference tool; null without one or without a PARAM.
    virtual CUTTER* GetReferenceTool();
    // The planar-milling and cavity-milling families set it; here it does nothing.
    virtual void SetReferenceTool(CUTTER*) {}

    int validate_nothrow() override;
    tag_t CommitImpl() override;
    void ResetData() override;
#if !MERROW_OLDER_BUILD
    void CutParamsInit() override;
    void CutParamsCommit() override;
    int CutParamsValidateNoThrow() override;
#endif
    char* ask_journal_class_name() override;

#if MERROW_OLDER_BUILD
    // Items 278 and 5700 are held as the items store them; these translate.
    int GetCutWallCleanupStatus() const;
    void SetCutWallCleanupStatus(int status);
    int GetEdgextType() const;
    void SetEdgextType(int type);

    // A null array is left alone.
    void GetCutZigDir(double* dir) const;
    void SetCutZigDir(const double* dir);

    double GetOldCutAngleValue() const { return m_oldCutAngleValue; }
    void SetOldCutAngleValue(double value) { merrow::glue::StoreValue(this, m_oldCutAngleValue, value); }
    int GetUsePreviousIpw() const { return m_usePreviousIpw; }
    void SetUsePreviousIpw(int use) { merrow::glue::StoreValue(this, m_usePreviousIpw, use); }
    int GetLowerLimitMode() const { return m_lowerLimitMode; }
    void SetLowerLimitMode(int mode) { merrow::glue::StoreValue(this, m_lowerLimitMode, mode); }
    int GetLowerLimitActions() const { return m_lowerLimitActions; }
    void SetLowerLimitActions(int actions) { merrow::glue::StoreValue(this, m_lowerLimitActions, actions); }
    tag_t GetLowerLimitPlane() const { return m_lowerLimitPlane; }
    void SetLowerLimitPlane(tag_t plane) { merrow::glue::StoreValue(this, m_lowerLimitPlane, plane); }
    bool GetBndApproxToggle() const { return m_bndApproxToggle; }
    void SetBndApproxToggle(bool on) { merrow::glue::StoreValue(this, m_bndApproxToggle, on); }
    bool GetEdgextToggle() const { return m_edgextToggle; }
    void SetEdgextToggle(bool on) { merrow::glue::StoreValue(this, m_edgextToggle, on); }

    InheritableToolDepBuilder* GetEdgextSpecifyBuilder() const;
    InheritableToolDepBuilder* GetEdgextPercBuilder() const;
    InheritableDoubleBuilder* GetTextDepthBuilder() const;
    InheritableToolDepBuilder* GetPartSafeClearanceBuilder() const;
#else
    // In the builder's numbering: item values 1 and 2 swapped.
    int GetCutWallCleanupStatus() const { return m_cutWallCleanupStatus; }
    void SetCutWallCleanupStatus(int status) { merrow::glue::StoreValue(this, m_cutWallCleanupStatus, status); }
    InheritableToolDepBuilder* GetMinCutLengthBuilder() const;
#endif

protected:
    MillOperationBuilder(int a, void* b) : OperationBuilder(a, b) {}
#if MERROW_OLDER_BUILD
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
#else
    // A null PARAM raises 3775002. Runs CutParamsInit of the most derived class before returning.
    void InitCreate(PARAM* param);
    // The cut parameters when they are the milling ones; null otherwise.
    MillCutParameters* GetMillCutParameters() const;
    // Also what the lower limit, written after the operation's first writes, would refuse.
    int AskCommitRefusal(bool raise) override;
#endif

private:
#if MERROW_OLDER_BUILD
    // The older release keeps its milling values itself: there is no cut-parameter group.
    void ReadLowerLimit(PARAM* param);
    void CommitLowerLimit(PARAM* param);

#define MillOperationBuilder_ATTRIBUTES(A)                                                                           \
    A(double[3], cutZigDir)                                                                                          \
    A(double, oldCutAngleValue)                                                                                      \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, edgextSpecifyBuilder,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, edgextPercBuilder,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, textDepthBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, partSafeClearanceBuilder,                                   \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(int, cutWallCleanupStatus)                                                                                     \
    A(int, edgextType)                                                                                               \
    A(int, usePreviousIpw)                                                                                           \
    A(int, lowerLimitMode)                                                                                           \
    A(int, lowerLimitActions)                                                                                        \
    A(tag_t, lowerLimitPlane)                                                                                        \
    A(bool, bndApproxToggle)                                                                                         \
    A(bool, edgextToggle)
#else
    void SetMinCutLengthBuilder(InheritableToolDepBuilder* builder);

#define MillOperationBuilder_ATTRIBUTES(A)                                                                           \
    A(double[3], cutZigDir)                                                                                          \
    A(int, cutWallCleanupStatus)                                                                                     \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, minCutLengthBuilder,                                        \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))
#endif
    MERROW_ATTRIBUTES(MillOperationBuilder_ATTRIBUTES);
};

class MERROW_API MillOperationBuilderFactory {
public:
    static MillOperationBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
