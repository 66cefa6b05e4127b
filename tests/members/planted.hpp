#pragma once
// members_declared's own case: one attribute, one member declared kept and one declared nowhere, a base that is
// no object with a member of its own, and a static member that is not constant: the check must name those three
// alone.
#include "framework/CamBuilder_CamBaseBuilder.hpp"

namespace VORN::CamBuilder {

struct PlantedTally {
    int m_tally = 0;
};

class PlantedBuilder : public CamBaseBuilder, public PlantedTally {
    MERROW_OM_CLASS(PlantedBuilder);

protected:
    PlantedBuilder(int a, void* b) : CamBaseBuilder(a, b) {}

private:
#define PlantedBuilder_ATTRIBUTES(A) A(double, value)
    MERROW_ATTRIBUTES(PlantedBuilder_ATTRIBUTES);
#define PlantedBuilder_KEPT(K) K(read, valueRead, ReadValue)
    MERROW_KEPT(PlantedBuilder_KEPT);

    double m_valueRead = 0;
    double ReadValue() const { return m_value; }
    int m_scratch = 0;
    static int s_instances;
    static constexpr int kLimit = 3;
};

} // namespace VORN::CamBuilder
