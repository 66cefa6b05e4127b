/*
 * Declares the class record, factory and schema of TPTopolNode, with VORN::OM::TaggedObject as its
 * base.
 */
#include "kestrin/tp_topol.hpp"
#include "toolpath/CamBuilder_TPTopolNode.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TPTopolNode);
MERROW_FACTORY(TPTopolNode, (Cam::ITPNode * node, int number), (node, number));
MERROW_CLASS_SCHEMA(TPTopolNode, "VORN::OM::TaggedObject");

} // namespace VORN::CamBuilder
