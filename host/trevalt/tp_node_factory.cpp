// The node factory of tool-path topologies.
#include "trevalt/tp_node_factory.hpp"
#include "hambry/cmem.hpp"

#include <new>

namespace Cam {

// Used as new (pool) TPNodeFactory(pool). A null pool and a failed allocation both end in
// bad_alloc, so the constructor never runs on null memory.
void* TPNodeFactory::operator new(std::size_t size, CMEM_pool_s* pool)
{
    void* memory = pool ? CMEM_private_alloc_in_pool(pool, size) : nullptr;
    if (!memory)
        throw std::bad_alloc();
    return memory;
}

// The maker is virtual, so a subclass chooses the builder while the node type stays fixed. The
// operation and data go to the maker only; the node receives just the finished builder. The other
// Make methods follow the same pattern.
ITPNode* TPNodeFactory::MakePathRootNode(OPR* operation, void* data)
{
    return new TPPathRoot(CreatePathRootBuilder(operation, data));
}
ITPNode* TPNodeFactory::MakeRegionRootNode(IRegDef* region, void* data)
{
    return new TPRegionRoot(CreateRegionRootBuilder(region, data));
}
ITPNode* TPNodeFactory::MakeContourRootNode(MOTION_type_t motionType, void* data)
{
    return new TPContourRoot(CreateContourRootBuilder(motionType, data));
}
ITPNode* TPNodeFactory::MakePatternRootNode(void* data) { return new TPPatternRoot(CreatePatternRootBuilder(data)); }
ITPNode* TPNodeFactory::MakeContainmentRootNode(void* data)
{
    return new TPContainmentRoot(CreateContainmentRootBuilder(data));
}
ITPNode* TPNodeFactory::MakeMoveNode(void* data) { return new TPMove(CreateMoveBuilder(data)); }
ITPNode* TPNodeFactory::MakeMoveRootNode(void* data) { return new TPMoveRoot(CreateMoveRootBuilder(data)); }

// The base makers ignore their arguments and return a new builder at each call. Two nodes must not
// share one, since each node owns its builder.
ITPBuilder* TPNodeFactory::CreatePathRootBuilder(OPR*, void*) { return new TPBuilder; }
ITPBuilder* TPNodeFactory::CreateRegionRootBuilder(IRegDef*, void*) { return new TPBuilder; }
ITPBuilder* TPNodeFactory::CreateContourRootBuilder(MOTION_type_t, void*) { return new TPBuilder; }
ITPBuilder* TPNodeFactory::CreatePatternRootBuilder(void*) { return new TPBuilder; }
ITPBuilder* TPNodeFactory::CreateContainmentRootBuilder(void*) { return new TPBuilder; }
ITPBuilder* TPNodeFactory::CreateMoveBuilder(void*) { return new TPBuilder; }
ITPBuilder* TPNodeFactory::CreateMoveRootBuilder(void*) { return new TPBuilder; }

} // namespace Cam
