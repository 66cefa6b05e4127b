#pragma once
#include "contouring/CamBuilder_ToolAxisInterpolate.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int InterpolateAngleClassId;

// Interpolation of lead and tilt angles, to the part or to the drive: each data point with its two angles.
class MERROW_API InterpolateAngle : public ToolAxisInterpolate {
    MERROW_OM_CLASS(InterpolateAngle);

public:
    char* ask_journal_class_name() override;

    virtual bool Modify(int index, unsigned point, double lead, double tilt);
    // Data point index: its point, its tilt into a and its lead into b; false, and nothing written, out of range.
    virtual bool GetInterpolateAngle(int index, unsigned* point, double* a, double* b);
    // The points, the leads into a and the tilts into b, in three lists of the builder's pool; returns their
    // number. Nothing is handed out for none.
    virtual int GetAllInterpolateAngle(unsigned** points, double** a, double** b);
    virtual bool Add(int index, unsigned point, unsigned entity, double lead, double tilt);
    virtual double GetLeadElement(int index);
    virtual double GetTiltElement(int index);

protected:
    InterpolateAngle(int a, void* b) : ToolAxisInterpolate(a, b) {}
    // A null PARAM raises -1. Data of another type than the one given are made anew.
    void InitCreate(PARAM* param, JA_TOOL_AXIS_INTERPOLATE_interpolate_types type);
};

class MERROW_API InterpolateAngleFactory {
public:
    static InterpolateAngle* Create(PARAM* param, JA_TOOL_AXIS_INTERPOLATE_interpolate_types type);
};

} // namespace VORN::CamBuilder
