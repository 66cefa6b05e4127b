#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int BndCutDirCiBuilderClassId;

enum JA_CUT_DIRECTION_types : int {
    JA_CUT_DIRECTION_types_none = 0,
    JA_CUT_DIRECTION_types_climb = 1,
    JA_CUT_DIRECTION_types_conventional = 2,
    JA_CUT_DIRECTION_types_follow_boundary = 3,
    JA_CUT_DIRECTION_types_reverse_boundary = 4,
};

// The cut direction of milling: three items (side, climb or conventional, forward or reverse) offered as
// one choice.
class MERROW_API BndCutDirCiBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(BndCutDirCiBuilder);

public:
    int validate_nothrow() override;
    // Writes the three items whatever their status.
    void CommitToImpl() override;
    // A PARAM deleted since raises 3775002.
    void UpdateData() override;
    char* ask_journal_class_name() override;

    virtual JA_CUT_DIRECTION_types GetCutDirType();
    virtual void SetCutDirType(JA_CUT_DIRECTION_types type);

    int GetSidefg() const { return m_sidefg; }
    void SetSidefg(int side) { merrow::glue::Store(this, m_sidefg, side); }
    int GetClimbConvertional() const { return m_cutClimbConvertional; }
    void SetClimbConvertional(int value) { merrow::glue::Store(this, m_cutClimbConvertional, value); }
    int GetForwardReverse() const { return m_cutForwardReverse; }
    void SetForwardReverse(int value) { merrow::glue::Store(this, m_cutForwardReverse, value); }

protected:
    BndCutDirCiBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
#define BndCutDirCiBuilder_ATTRIBUTES(A) A(int, sidefg) A(int, cutClimbConvertional) A(int, cutForwardReverse)
    MERROW_ATTRIBUTES(BndCutDirCiBuilder_ATTRIBUTES);
};

class MERROW_API BndCutDirCiBuilderFactory {
public:
    static BndCutDirCiBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
