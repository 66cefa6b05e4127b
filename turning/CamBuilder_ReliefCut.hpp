#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int ReliefCutClassId;

// The relief cut of rough turning on its own six items: mode (2877), number (2878), distance (2879, length)
// and its unit (2880), depth (2881, length) and its unit (2882).
class MERROW_API ReliefCut : public CamCiBaseBuilder {
    MERROW_OM_CLASS(ReliefCut);

public:
    char* ask_journal_class_name() override;
    // Validates unless the skip flag is set, then writes the items that apply.
    void CommitToImpl() override;

    int GetReliefCutMode() const { return m_reliefCutMode; }
    void SetReliefCutMode(int mode) { merrow::glue::Store(this, m_reliefCutMode, mode); }
    int GetReliefCutNumber() const { return m_reliefCutNumber; }
    void SetReliefCutNumber(int number) { merrow::glue::Store(this, m_reliefCutNumber, number); }
    double GetReliefCutDepth() const { return m_reliefCutDepth; }
    void SetReliefCutDepth(double depth) { merrow::glue::Store(this, m_reliefCutDepth, depth); }
    int GetReliefCutDepthUnit() const { return m_reliefCutDepthUnit; }
    void SetReliefCutDepthUnit(int unit) { merrow::glue::Store(this, m_reliefCutDepthUnit, unit); }
    double GetReliefCutDistance() const { return m_reliefCutDistance; }
    void SetReliefCutDistance(double distance) { merrow::glue::Store(this, m_reliefCutDistance, distance); }
    int GetReliefCutDistanceUnit() const { return m_reliefCutDistanceUnit; }
    void SetReliefCutDistanceUnit(int unit) { merrow::glue::Store(this, m_reliefCutDistanceUnit, unit); }

protected:
    ReliefCut(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002. An item that does not apply reads as 0.
    void InitCreate(PARAM* param);

private:
#define ReliefCut_ATTRIBUTES(A)                                                                                      \
    A(int, reliefCutMode)                                                                                            \
    A(int, reliefCutNumber)                                                                                          \
    A(double, reliefCutDepth)                                                                                        \
    A(int, reliefCutDepthUnit)                                                                                       \
    A(double, reliefCutDistance)                                                                                     \
    A(int, reliefCutDistanceUnit)
    MERROW_ATTRIBUTES(ReliefCut_ATTRIBUTES);
};

class MERROW_API ReliefCutFactory {
public:
    static ReliefCut* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
