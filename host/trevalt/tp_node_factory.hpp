#pragma once
// The CAM processors' node factory of tool-path topologies: each node is made with the builder that its builder
// maker gives (a subclass overrides the makers it needs; the base's give the core's plain builder).
#include "dostrel/host_export.hpp"
#include "kestrin/tp_topol.hpp"

#include <cstddef>

class OPR;
struct CMEM_pool_s;

namespace Cam {

class HOST_API TPNodeFactory {
public:
    explicit TPNodeFactory(CMEM_pool_s* pool) : m_pool(pool) {}
    virtual ~TPNodeFactory() = default;
    TPNodeFactory(const TPNodeFactory&) = delete;
    TPNodeFactory& operator=(const TPNodeFactory&) = delete;

    // A factory lives in a pool: its memory goes with the pool; the topology that holds it ends its life.
    static void* operator new(std::size_t size, CMEM_pool_s* pool);
    static void operator delete(void*, CMEM_pool_s*) {}
    static void operator delete(void*) {}
    CMEM_pool_s* GetPool() const { return m_pool; }

    // New nodes, each with the builder its maker gives (the node owns it).
    ITPNode* MakePathRootNode(OPR* operation, void* data);
    ITPNode* MakeRegionRootNode(IRegDef* region, void* data);
    ITPNode* MakeContourRootNode(MOTION_type_t motionType, void* data);
    ITPNode* MakePatternRootNode(void* data);
    ITPNode* MakeContainmentRootNode(void* data);
    ITPNode* MakeMoveNode(void* data);
    ITPNode* MakeMoveRootNode(void* data);

protected:
    // The builder makers; null: the node has no builder.
    virtual ITPBuilder* CreatePathRootBuilder(OPR* operation, void* data);
    virtual ITPBuilder* CreateRegionRootBuilder(IRegDef* region, void* data);
    virtual ITPBuilder* CreateContourRootBuilder(MOTION_type_t motionType, void* data);
    virtual ITPBuilder* CreatePatternRootBuilder(void* data);
    virtual ITPBuilder* CreateContainmentRootBuilder(void* data);
    virtual ITPBuilder* CreateMoveBuilder(void* data);
    virtual ITPBuilder* CreateMoveRootBuilder(void* data);

private:
    CMEM_pool_s* m_pool;
};

} // namespace Cam
