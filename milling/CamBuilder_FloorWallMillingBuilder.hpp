#pragma once
#include "milling/CamBuilder_FloorMillingBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

class InheritableDoubleBuilder;
extern MERROW_API int FloorWallMillingBuilderClassId;

// Floor-wall milling: floor milling with the wall blank thickness of the floor-wall data (item 7382), which
// only a PMOP_fc has.
class MERROW_API FloorWallMillingBuilder : public FloorMillingBuilder {
    MERROW_OM_CLASS(FloorWallMillingBuilder);

public:
    char* ask_journal_class_name() override;
    tag_t CommitImpl() override;
    void ResetData() override;
    // Checks the wall blank thickness where there is one.
    int CutParamsValidateNoThrow() override;

    InheritableDoubleBuilder* GetWallBlankThickness() const;
    void SetWallBlankThickness(InheritableDoubleBuilder* builder);

protected:
    FloorWallMillingBuilder(int a, void* b) : FloorMillingBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
#define FloorWallMillingBuilder_ATTRIBUTES(A)                                                                        \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, wallBlankThickness,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))
    MERROW_ATTRIBUTES(FloorWallMillingBuilder_ATTRIBUTES);
};

class MERROW_API FloorWallMillingBuilderFactory {
public:
    static FloorWallMillingBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
