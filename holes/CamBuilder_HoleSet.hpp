#pragma once
#include "holes/CamBuilder_HoleBossSet.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int HoleSetClassId;

// A plain hole: depth, diameter and direction sense.
class MERROW_API HoleSet : public HoleBossSet {
    MERROW_OM_CLASS(HoleSet);

public:
    // The axis, then depth, diameter and sense as the hole tells them.
    void InferLogic(tag_t entity) override;
    void ReverseDirection() override { ReverseDirectionForCylinder(); }
    // A hole's interrogator is of kind 1.
    Cam::IEntityInterrogator* CreateEntityInterrogator(tag_t entity, CSYSTEM* csys) override;

protected:
    HoleSet(int a, void* b) : HoleBossSet(a, b) {}
    // Nothing without a geometry or its PARAM.
    void InitCreate(HoleBossGeom* geometry, const std::vector<tag_t>& entities, double diameter, double depth,
                    tag_t toolAxis, int depthLimit);
};

class MERROW_API HoleSetFactory {
public:
    static HoleSet* Create(HoleBossGeom* geometry, const std::vector<tag_t>& entities, double diameter, double depth,
                           tag_t toolAxis, int depthLimit);
};

} // namespace VORN::CamBuilder
