/*
 * Gives the virtual destructor of ICustomData its single out-of-line definition.
 */
#include "geometry/CamBuilder_ICustomData.hpp"

namespace VORN::CamBuilder {

ICustomData::~ICustomData() = default;

} // namespace VORN::CamBuilder
