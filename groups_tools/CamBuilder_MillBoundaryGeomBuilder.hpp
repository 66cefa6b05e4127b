#pragma once
#include "groups_tools/CamBuilder_FeatureGeomBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int MillBoundaryGeomBuilderClassId;

// A milling boundary group: the geometry group without editable geometry of its own.
class MERROW_API MillBoundaryGeomBuilder : public FeatureGeomBuilder {
    MERROW_OM_CLASS(MillBoundaryGeomBuilder);

public:
    char* ask_journal_class_name() override;
    // Validates whatever the skip flag says, then commits the group.
    tag_t CommitImpl() override;

protected:
    MillBoundaryGeomBuilder(int a, void* b) : FeatureGeomBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
};

class MERROW_API MillBoundaryGeomBuilderFactory {
public:
    static MillBoundaryGeomBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
