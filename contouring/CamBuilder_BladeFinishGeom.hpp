#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int BladeFinishGeomClassId;

// 0 to 5.
enum JA_BLADE_FINISH_GEOM_types : int {};

// The geometry that blade and blend finishing finish (item 7133, 0 to 5), read only where the item applies and
// written whatever its status. A stored value out of range reads as 0 and is written back unchanged.
class MERROW_API BladeFinishGeom : public CamCiBaseBuilder {
    MERROW_OM_CLASS(BladeFinishGeom);

public:
    char* ask_journal_class_name() override;
    void CommitToImpl() override;
    void UpdateData() override;

    // 1 to 5 as stored, else 0.
    virtual JA_BLADE_FINISH_GEOM_types GetType();
    // 0 to 5; other values are ignored.
    virtual void SetType(JA_BLADE_FINISH_GEOM_types type);

protected:
    BladeFinishGeom(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
    void Initialize() override;

#define BladeFinishGeom_ATTRIBUTES(A) A(int, geomToFinish)
    MERROW_ATTRIBUTES(BladeFinishGeom_ATTRIBUTES);
};

class MERROW_API BladeFinishGeomFactory {
public:
    static BladeFinishGeom* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
