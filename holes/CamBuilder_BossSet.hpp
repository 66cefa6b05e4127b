#pragma once
#include "holes/CamBuilder_HoleBossSet.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int BossSetClassId;

// A plain boss: height and diameter.
class MERROW_API BossSet : public HoleBossSet {
    MERROW_OM_CLASS(BossSet);

public:
    // The axis, then height and diameter as the boss tells them.
    void InferLogic(tag_t entity) override;
    void ReverseDirection() override { ReverseDirectionForCylinder(); }

protected:
    BossSet(int a, void* b) : HoleBossSet(a, b) {}
    // Nothing without a geometry or its PARAM.
    void InitCreate(HoleBossGeom* geometry, const std::vector<tag_t>& entities, double diameter, double height,
                    tag_t toolAxis);
};

class MERROW_API BossSetFactory {
public:
    static BossSet* Create(HoleBossGeom* geometry, const std::vector<tag_t>& entities, double diameter, double height,
                           tag_t toolAxis);
};

} // namespace VORN::CamBuilder
