/*
 * Assembles the topology from the inside out: the factory makes the root node, then both go to the
 * topology with a depth-first iterator.
 */
#include "toolpath/CamBuilder_KvaroTpTopolFactory.hpp"
#include "kestrin/tp_topol.hpp"
#include "toolpath/CamBuilder_KvaroTpNodeFactory.hpp"

namespace VORN::CamBuilder {

Cam::TPTopol* KvaroTpTopolFactory::MakeKvaroTpTopol(OPR* operation, CMEM_pool_s* pool)
{
    auto* factory = new (pool) KvaroTpNodeFactory(pool);
    Cam::ITPNode* root = factory->MakePathRootNode(operation, nullptr);
    return new Cam::TPTopol(factory, root, Cam::TPIteratorFactory::MakeDepthFirstTreeIterator());
}

} // namespace VORN::CamBuilder
