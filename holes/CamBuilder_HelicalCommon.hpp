#pragma once
// What the cylinder and thread milling operations share.
#include "framework/CamBuilder_CamBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

class ParamBuilder;

namespace helical {

// The item applies to the PARAM (its status is not 2).
bool Applies(const PARAM* param, int item);
// Commits a sub-builder the owner may not have, with the owner's skip flag handed over first.
void CommitOwned(const ParamBuilder* owner, CamBaseBuilder* builder);

} // namespace helical

} // namespace VORN::CamBuilder
