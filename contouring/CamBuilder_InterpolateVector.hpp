#pragma once
#include "contouring/CamBuilder_ToolAxisInterpolate.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int InterpolateVectorClassId;

// Interpolation of directions: each data point with a direction object.
class MERROW_API InterpolateVector : public ToolAxisInterpolate {
    MERROW_OM_CLASS(InterpolateVector);

public:
    char* ask_journal_class_name() override;

    // The point and direction tags of every data point, in two lists of the builder's pool; returns their
    // number. Nothing is handed out for none.
    virtual int GetAllInterpolateVectors(unsigned** points, unsigned** vectors);
    virtual bool Add(int index, unsigned point, unsigned vector, unsigned entity);
    virtual bool Modify(int index, unsigned point, unsigned vector);

    // The tilt clearance of the multi-blade axis that owns the builder; without one, 0, and a set reaches only
    // the data.
    double GetTiltClearanceAngle();
    void SetTiltClearanceAngle(double angle);
    double GetUParameter(int index);
    int GetRail(int index);

protected:
    InterpolateVector(int a, void* b) : ToolAxisInterpolate(a, b) {}
    // A null PARAM raises -1. Data of another kind than vectors are made anew.
    void InitCreate(PARAM* param);
};

class MERROW_API InterpolateVectorFactory {
public:
    static InterpolateVector* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
