#pragma once
// members_declared's own case: one attribute, one member declared kept and one declared nowhere, which the
// check must name alone.
#include "framework/CamBuilder_CamBaseBuilder.hpp"

namespace VORN::CamBuilder {

class PlantedBuilder : public CamBaseBuilder {
    MERROW_OM_CLASS(PlantedBuilder);

protected:
    PlantedBuilder(int a, void* b) : CamBaseBuilder(a, b) {}

private:
#define PlantedBuilder_ATTRIBUTES(A) A(double, value)
    MERROW_ATTRIBUTES(PlantedBuilder_ATTRIBUTES);
#define PlantedBuilder_KEPT(K) K(fixed, readAtCreation)
    MERROW_KEPT(PlantedBuilder_KEPT);

    double m_readAtCreation = 0;
    int m_scratch = 0;
};

} // namespace VORN::CamBuilder
