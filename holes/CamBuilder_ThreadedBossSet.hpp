/*
 * Declares the threaded boss variant of HoleBossSet. It routes table updates and direction
 * reversal to thread helpers also used by the threaded hole, and extends the base inference with
 * the thread.
 */
#pragma once
#include "holes/CamBuilder_HoleBossSet.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int ThreadedBossSetClassId;

// A threaded boss.
class MERROW_API ThreadedBossSet : public HoleBossSet {
    MERROW_OM_CLASS(ThreadedBossSet);

public:
    char* ask_journal_class_name() override;
    // Takes the pitch first, then the three diameters. All are doubles, so a swapped pair would
    // compile unnoticed.
    void UpdateParametersFromTable(double pitch, double diameter, double majorDiameter, double minorDiameter) override
    {
        StoreThreadFromTable(pitch, diameter, majorDiameter, minorDiameter);
    }
    // The axis, then the thread as the geometry's form-and-pitch source asks.
    void InferLogic(tag_t entity) override;
    // Replaces the base behaviour with the cylinder thread version, in line with the untapered
    // form set on creation.
    void ReverseDirection() override { ReverseDirectionForCylinderThread(); }

protected:
    ThreadedBossSet(int a, void* b) : HoleBossSet(a, b) {}
    // Nothing without a geometry or its PARAM.
    void InitCreate(HoleBossGeom* geometry, const std::vector<tag_t>& entities, double diameter, double height,
                    tag_t toolAxis, double majorDiameter, double minorDiameter, double length, const char* size,
                    double pitch, int rotation, int form, const char* formUserDefined);
};

class MERROW_API ThreadedBossSetFactory {
public:
    // Takes the same arguments in the same order as InitCreate; a change to one has to be made in
    // the other and in the registration.
    static ThreadedBossSet* Create(HoleBossGeom* geometry, const std::vector<tag_t>& entities, double diameter,
                                   double height, tag_t toolAxis, double majorDiameter, double minorDiameter,
                                   double length, const char* size, double pitch, int rotation, int form,
                                   const char* formUserDefined);
};

} // namespace VORN::CamBuilder
