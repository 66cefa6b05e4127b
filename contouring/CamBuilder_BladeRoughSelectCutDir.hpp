#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int BladeRoughSelectCutDirClassId;

// Where a blade drive starts to cut, 1 to 6 (item 7090).
enum JA_BLADE_cut_start_type : int {};

// The cut start of the blade drives (item 7090), read and written whatever the item's status.
class MERROW_API BladeRoughSelectCutDir : public CamCiBaseBuilder {
    MERROW_OM_CLASS(BladeRoughSelectCutDir);

public:
    char* ask_journal_class_name() override;
    // 3779205 for a cut start outside 1 to 6.
    int validate_nothrow() override;
    void CommitToImpl() override;

    // 2 to 6 as stored, else 1.
    virtual JA_BLADE_cut_start_type GetSpecifiedCutDir();
    // 1 to 6; other values are ignored.
    virtual void SetSpecifiedCutDir(JA_BLADE_cut_start_type cutStart);

    int GetCutDirection() const { return m_cutDirection; }
    void SetCutDirection(int cutStart) { merrow::glue::Store(this, m_cutDirection, cutStart); }

protected:
    BladeRoughSelectCutDir(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
#define BladeRoughSelectCutDir_ATTRIBUTES(A) A(int, cutDirection)
    MERROW_ATTRIBUTES(BladeRoughSelectCutDir_ATTRIBUTES);
};

class MERROW_API BladeRoughSelectCutDirFactory {
public:
    static BladeRoughSelectCutDir* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
