#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int SCDriveMethodBuilderClassId;
class CutPatternBuilder;
class MillingStepoverBuilder;
class ParamBuilder;

// The base of the drive methods of a surface-contouring operation: the owning operation, the cut pattern
// of item 1713 and, for the drives that have one, the stepover. The older release keeps the cut pattern as
// the item's plain value.
class MERROW_API SCDriveMethodBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(SCDriveMethodBuilder);

public:
    // Reads the cut pattern again; a PARAM deleted since raises 3775002.
    void UpdateData() override;

    // The operation's drive-method code; 0 when the owner is no surface-contouring operation.
    virtual int GetDriveMethod();
#if MERROW_OLDER_BUILD
    // The value of item 1713 as read or set; undo-logged.
    virtual int GetDpmCutPattern() const { return m_dpmCutPattern; }
    virtual void SetDpmCutPattern(int paramValue);
#else
    // Through GetDpmCutPatternBuilder(), so that a drive with a cut pattern of its own redirects them.
    virtual int GetDpmCutPattern() const;
    virtual void SetDpmCutPattern(int paramValue);
    virtual CutPatternBuilder* GetDpmCutPatternBuilder() const { return GetDpmCutPatternBuilderPrivate(); }
#endif
    virtual MillingStepoverBuilder* GetDpmStepoverBuilder() const { return GetDpmStepoverBuilderPrivate(); }

    void SetParentBuilder(ParamBuilder* builder);
    ParamBuilder* GetParentBuilder() const;

protected:
    SCDriveMethodBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002; then the cut pattern.
    void InitCreate(PARAM* param);

#if MERROW_OLDER_BUILD
    // Writes the cut pattern to item 1713 where it applies.
    void CommitDpmCutPattern();
#else
    void SetDpmCutPatternBuilder(CutPatternBuilder* builder);
    CutPatternBuilder* GetDpmCutPatternBuilderPrivate() const;
#endif
    void SetDpmStepoverBuilder(MillingStepoverBuilder* builder);
    MillingStepoverBuilder* GetDpmStepoverBuilderPrivate() const;
    // The drive's stepover read again, or made when there is none yet.
    void InitStepover();

private:
    void Initialize() override;

#define SCDriveMethodBuilder_PARENT_ATTRIBUTE(A)                                                                     \
    A(OM::Ref<ParamBuilder>, parentBuilder, MERROW_ALLOWED("VORN::CamBuilder::ParamBuilder"))
#define SCDriveMethodBuilder_STEPOVER_ATTRIBUTE(A)                                                                   \
    A(merrow::glue::OwnedRef<MillingStepoverBuilder>, stepoverBuilder,                                               \
      MERROW_ALLOWED("VORN::CamBuilder::MillingStepoverBuilder"))
#if MERROW_OLDER_BUILD
#define SCDriveMethodBuilder_ATTRIBUTES(A)                                                                           \
    SCDriveMethodBuilder_PARENT_ATTRIBUTE(A)                                                                         \
    A(int, dpmCutPattern)                                                                                            \
    SCDriveMethodBuilder_STEPOVER_ATTRIBUTE(A)
#else
#define SCDriveMethodBuilder_ATTRIBUTES(A)                                                                           \
    SCDriveMethodBuilder_PARENT_ATTRIBUTE(A)                                                                         \
    A(merrow::glue::OwnedRef<CutPatternBuilder>, dpmCutPatternBuilder,                                               \
      MERROW_ALLOWED("VORN::CamBuilder::CutPatternBuilder"))                                                         \
    SCDriveMethodBuilder_STEPOVER_ATTRIBUTE(A)
#endif
    MERROW_ATTRIBUTES(SCDriveMethodBuilder_ATTRIBUTES);
};

class MERROW_API SCDriveMethodBuilderFactory {
public:
    static SCDriveMethodBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
