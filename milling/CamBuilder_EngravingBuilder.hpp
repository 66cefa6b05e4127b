#pragma once
#include "milling/CamBuilder_PlanarMillingBuilder.hpp"

class PARAM;
struct PARAM_set_machining_data_s;

namespace VORN::CamBuilder {

extern MERROW_API int EngravingBuilderClassId;

// Engraving: planar milling that commits its feeds first and takes the machining data's depth per cut as its
// global depth per cut too.
class MERROW_API EngravingBuilder : public PlanarMillingBuilder {
    MERROW_OM_CLASS(EngravingBuilder);

public:
    int validate_nothrow() override;
    tag_t CommitImpl() override;
    void ResetData() override;
    void SetMachiningData(PARAM_set_machining_data_s* data) override;
    char* ask_journal_class_name() override;

protected:
    EngravingBuilder(int a, void* b) : PlanarMillingBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
};

class MERROW_API EngravingBuilderFactory {
public:
    static EngravingBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
