/*
 * Assigns through the general builder interface by copying the data pointer, not what it points
 * to.
 */
#include "toolpath/CamBuilder_KvaroTpRegionRootBuilder.hpp"

namespace VORN::CamBuilder {

KvaroTpRegionRootBuilder& KvaroTpRegionRootBuilder::operator=(const Cam::ITPBuilder& other)
{
    if (const auto* region = dynamic_cast<const KvaroTpRegionRootBuilder*>(&other))
        m_data = region->m_data;
    return *this;
}

} // namespace VORN::CamBuilder
