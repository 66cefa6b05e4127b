#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int BladeStartPointClassId;

// 0 or 1.
enum JA_BLADE_START_POINT_types : int {};

// Where blade and blend finishing start (item 7135, read and written whatever its status). A stored value
// other than 0 and 1 reads as 0 and is written back unchanged until a SetType.
class MERROW_API BladeStartPoint : public CamCiBaseBuilder {
    MERROW_OM_CLASS(BladeStartPoint);

public:
    char* ask_journal_class_name() override;
    void CommitToImpl() override;
    void UpdateData() override;

    virtual JA_BLADE_START_POINT_types GetType();
    // 1 stores 1, anything else 0. Not logged for undo: the choice stays through an undo of the step.
    virtual void SetType(JA_BLADE_START_POINT_types type);

protected:
    BladeStartPoint(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
    void Initialize() override;

#define BladeStartPoint_ATTRIBUTES(A) A(int, type)
    MERROW_ATTRIBUTES(BladeStartPoint_ATTRIBUTES);
};

class MERROW_API BladeStartPointFactory {
public:
    static BladeStartPoint* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
