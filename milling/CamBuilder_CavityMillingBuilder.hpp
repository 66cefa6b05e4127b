#pragma once
#include "milling/CamBuilder_PlanarOperationBuilder.hpp"

class CUTTER;
class PARAM;
struct PARAM_set_machining_data_s;

namespace VORN::CamBuilder {

extern MERROW_API int CavityMillingBuilderClassId;

// Cavity milling: a planar-type operation that cuts in ranges of depth, over part, blank, check and cut-area
// geometry.
class MERROW_API CavityMillingBuilder : public PlanarOperationBuilder {
    MERROW_OM_CLASS(CavityMillingBuilder);

public:
    int validate_nothrow() override;
    tag_t CommitImpl() override;
    void ResetData() override;
    void CutParamsInit() override;
    void CutParamsCommit() override;
    int CutParamsValidateNoThrow() override;
    void SetReferenceTool(CUTTER* tool) override;
    // The planar stepovers, then the global depth per cut of the cut levels.
    void SetMachiningData(PARAM_set_machining_data_s* data) override;
    char* ask_journal_class_name() override;

protected:
    CavityMillingBuilder(int a, void* b) : PlanarOperationBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
    // Only the geometry type is told: a cavity's geometry is no feature of it.
    void NotifyGeometryChange(ICamGeometry* adapter) override;
};

class MERROW_API CavityMillingBuilderFactory {
public:
    static CavityMillingBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
