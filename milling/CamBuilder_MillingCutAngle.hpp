#pragma once
#include "milling/CamBuilder_CutAngle.hpp"
#include "wendal/vector3.hpp"

#include <vector>

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int MillingCutAngleClassId;
class ToolAxisFixed;

// The cut angle of milling: type (item 316), angle (317), direction object (200) and the zig direction
// (261), which the angle turns and which is kept in the work coordinate system.
class MERROW_API MillingCutAngle : public CutAngle {
    MERROW_OM_CLASS(MillingCutAngle);

public:
    void CommitToImpl() override;
    // Reads the items again and lets go of the tool axis.
    void UpdateData() override;
    int validate_nothrow() override;
    // Turns the zig direction with the angle; no undo logging.
    void SetCutAngle(double angle) override;
    bool IsParallelToToolAxis(tag_t tag) override;
    // The angle type turns the zig direction with the angle; no undo logging.
    void SetCutAngleType(JA_CUT_ANGLE_types type) override;

    virtual void GetCutZigDirection(Math::Vector3* direction) const;
    // No undo logging.
    virtual void SetCutZigDirection(Math::Vector3* direction);

    // Not owned: the operation's.
    void SetToolAxis(ToolAxisFixed* toolAxis);

protected:
    MillingCutAngle(int a, void* b) : CutAngle(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
    void SetDataFromParam() override;
    // The angle of direction in degrees, above -180 and at most 180; out receives the unit vector taken.
    virtual double CalculateAngle(Math::Vector3* direction, Math::Vector3* out);
    virtual void InitData();

#define MillingCutAngle_ATTRIBUTES(A)                                                                                \
    A(double[3], cutZigDirection)                                                                                    \
    A(OM::Ref<ToolAxisFixed>, toolAxis, MERROW_ALLOWED("VORN::CamBuilder::ToolAxisFixed"))
    MERROW_ATTRIBUTES(MillingCutAngle_ATTRIBUTES);
#define MillingCutAngle_KEPT(K) K(made, madeDirections)
    MERROW_KEPT(MillingCutAngle_KEPT);

    // Not an attribute: the direction objects this builder made, deleted with it unless item 200 holds them.
    std::vector<tag_t> m_madeDirections;
};

class MERROW_API MillingCutAngleFactory {
public:
    static MillingCutAngle* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
