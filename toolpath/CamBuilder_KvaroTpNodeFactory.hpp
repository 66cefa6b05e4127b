#pragma once
#include "framework/CamBuilder_Export.hpp"
#include "trevalt/tp_node_factory.hpp"

namespace VORN::CamBuilder {

// The node factory of an operation's topology: path roots composed from a tool path made for them, regions
// ("Level") and contours from the composer's records; no builder for pattern roots.
class MERROW_API KvaroTpNodeFactory : public Cam::TPNodeFactory {
public:
    explicit KvaroTpNodeFactory(CMEM_pool_s* pool) : Cam::TPNodeFactory(pool) {}

protected:
    // A new tool path over the operation's path, the operation and its cutter, in a new path-root builder.
    Cam::ITPBuilder* CreatePathRootBuilder(OPR* operation, void* data) override;
    Cam::ITPBuilder* CreateRegionRootBuilder(Cam::IRegDef* region, void* data) override;
    // A contour builder copied from the record (a KvaroTpContourData); the motion type is not used.
    Cam::ITPBuilder* CreateContourRootBuilder(MOTION_type_t motionType, void* data) override;
    Cam::ITPBuilder* CreatePatternRootBuilder(void*) override { return nullptr; }
};

} // namespace VORN::CamBuilder
