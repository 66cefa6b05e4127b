/*
 * Holds the interface's only definition outside the class, its defaulted virtual destructor.
 */
#include "contouring/CamBuilder_ISurfBuilder.hpp"

namespace VORN::CamBuilder {

ISurfBuilder::~ISurfBuilder() = default;

} // namespace VORN::CamBuilder
