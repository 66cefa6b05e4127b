#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class DPMSA;

namespace VORN::CamBuilder {

extern MERROW_API int DmSurfSelectCutDirCiBuilderClassId;

// The cut-direction item of the surface-area drive: the reverse-racetrack flag of the drive's surface grid.
class MERROW_API DmSurfSelectCutDirCiBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(DmSurfSelectCutDirCiBuilder);

public:
    char* ask_journal_class_name() override;
    // The flag of the drive data; nothing without.
    void UpdateData() override;
    // Validates unless skipped, then the flag into the drive data (when there are some).
    void CommitToImpl() override;

    // The surface-area data while the drive's code is 30 or 35 and its PARAM a surface-contouring operation.
    virtual DPMSA* GetDpmsaObject();

    bool GetReverseRacetrack() const { return m_reverseRacetrack; }
    void SetReverseRacetrack(bool reverse) { merrow::glue::Store(this, m_reverseRacetrack, reverse); }
    JAX_BASE_BUILDER* GetInterfaceBuilder() const;

protected:
    DmSurfSelectCutDirCiBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A drive that is no ISurfBuilder raises 3775002; the item binds to the drive's operation.
    void InitCreate(JAX_BASE_BUILDER* drive);

private:
#define DmSurfSelectCutDirCiBuilder_ATTRIBUTES(A)                                                                    \
    A(bool, reverseRacetrack)                                                                                        \
    A(OM::Ref<JAX_BASE_BUILDER>, interfaceBuilder, MERROW_ALLOWED("VORN::JAX_BASE_BUILDER"))
    MERROW_ATTRIBUTES(DmSurfSelectCutDirCiBuilder_ATTRIBUTES);
};

class MERROW_API DmSurfSelectCutDirCiBuilderFactory {
public:
    static DmSurfSelectCutDirCiBuilder* Create(JAX_BASE_BUILDER* drive);
};

} // namespace VORN::CamBuilder
