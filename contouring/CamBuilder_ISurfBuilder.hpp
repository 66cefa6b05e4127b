#pragma once
#include "framework/CamBuilder_Export.hpp"

class DPM;
class PARAM;

namespace VORN::CamBuilder {

// How the items of the surface-area drive reach the drive: its surface grid, tool position, material side,
// cut area and directions.
class MERROW_API ISurfBuilder {
public:
    virtual ~ISurfBuilder();
    // Five step counts.
    virtual void GetStepPoints(int* points) = 0;
    virtual void SetStepPoints(int* points) = 0;
    // The drive data's surface list (a RING_header_s*); null when there is none.
    virtual void* GetGeomList() = 0;
    virtual void SetGeomList(void* list) = 0;
    virtual int GetDmDriveMethod() = 0;
    // The surface-contouring operation; null for another PARAM.
    virtual PARAM* GetParamObj() = 0;
    // 1 to 4: 1 + material side + 2 x tool position.
    virtual int GetToolPositionValue() = 0;
    virtual void SetToolPositionValue(int value) = 0;
    virtual int GetDmCutPattern() = 0;
    // The drive data; null without.
    virtual DPM* GetDpm() = 0;
    virtual int GetMaterialSide() = 0;
    virtual void SetMaterialSide(int side) = 0;
    // Six percentages, three (start, end) pairs.
    virtual void GetCutPercentage(double* percentages) = 0;
    virtual void SetCutPercentage(double* percentages) = 0;
    virtual void SetCutDirection(int choice) = 0;
    virtual void SetStepoverDirection(int direction) = 0;
    virtual void UpdateIntp() = 0;
};

} // namespace VORN::CamBuilder
