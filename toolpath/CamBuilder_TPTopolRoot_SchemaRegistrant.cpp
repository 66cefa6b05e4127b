/*
 * Declares the class record, factory and schema of TPTopolRoot, with
 * VORN::CamBuilder::SubopRootContainer as its base.
 */
#include "kestrin/tp_topol.hpp"
#include "toolpath/CamBuilder_TPTopolNode.hpp"
#include "toolpath/CamBuilder_TPTopolRoot.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TPTopolRoot);
MERROW_FACTORY(TPTopolRoot, (Cam::ITPTopol * topol), (topol));
MERROW_CLASS_SCHEMA(TPTopolRoot, "VORN::CamBuilder::SubopRootContainer");

} // namespace VORN::CamBuilder
