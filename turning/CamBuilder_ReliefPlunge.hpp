#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int ReliefPlungeClassId;

// The relief plunge of rough turning: toggle, unit and wall distance. The owning operation reads and writes
// the items (2629, 2635, and 2634 or 2630 by the unit); the item itself only binds the PARAM.
class MERROW_API ReliefPlunge : public CamCiBaseBuilder {
    MERROW_OM_CLASS(ReliefPlunge);

public:
    char* ask_journal_class_name() override;

    double GetWallDistance() const { return m_wallDistance; }
    void SetWallDistance(double distance) { merrow::glue::Store(this, m_wallDistance, distance); }
    int GetReliefPlungeTog() const { return m_reliefPlungeTog; }
    void SetReliefPlungeTog(int toggle) { merrow::glue::Store(this, m_reliefPlungeTog, toggle); }
    int GetReliefPlungeUnit() const { return m_reliefPlungeUnit; }
    void SetReliefPlungeUnit(int unit) { merrow::glue::Store(this, m_reliefPlungeUnit, unit); }

protected:
    ReliefPlunge(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises -1; nothing is read.
    void InitCreate(PARAM* param);

private:
#define ReliefPlunge_ATTRIBUTES(A)                                                                                   \
    A(int, reliefPlungeTog)                                                                                          \
    A(double, wallDistance)                                                                                          \
    A(int, reliefPlungeUnit)
    MERROW_ATTRIBUTES(ReliefPlunge_ATTRIBUTES);
};

class MERROW_API ReliefPlungeFactory {
public:
    static ReliefPlunge* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
