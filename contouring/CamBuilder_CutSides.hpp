#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int CutSidesClassId;

// 0 to 7.
enum JA_CUT_SIDES_side_type : int {};

// The sides of the blade that blade and blend finishing cut (item 7134, 0 to 7), read only where the item applies and
// written whatever its status. A stored value out of range reads as 0 and is written back unchanged.
class MERROW_API CutSides : public CamCiBaseBuilder {
    MERROW_OM_CLASS(CutSides);

public:
    char* ask_journal_class_name() override;
    void CommitToImpl() override;
    void UpdateData() override;

    // 1 to 7 as stored, else 0.
    virtual JA_CUT_SIDES_side_type GetType();
    // 0 to 7; other values are ignored.
    virtual void SetType(JA_CUT_SIDES_side_type type);

protected:
    CutSides(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
    void Initialize() override;

#define CutSides_ATTRIBUTES(A) A(int, sidesToCut)
    MERROW_ATTRIBUTES(CutSides_ATTRIBUTES);
};

class MERROW_API CutSidesFactory {
public:
    static CutSides* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
