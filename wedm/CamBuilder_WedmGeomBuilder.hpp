#pragma once
#include "groups_tools/CamBuilder_NCGroupBuilder.hpp"
#include "wedm/CamBuilder_WedmWireParameters.hpp"

class PARAM;

MERROW_WEDM_WIRE_ENUMS(JA_WEDM_GEOM_BUILDER_);

namespace VORN::CamBuilder {

extern MERROW_API int WedmGeomBuilderClassId;
class NcmWedmBuilder;

// A wire EDM geometry group: the wire parameter set its operations inherit, its boundaries with their custom
// data, and the wire non-cutting moves. No boundary of a group is bound to the group's points.
class MERROW_API WedmGeomBuilder : public NCGroupBuilder {
    MERROW_OM_CLASS(WedmGeomBuilder);

public:
    char* ask_journal_class_name() override;
    // The group base's code; 3775002 without PARAM; then the wire parameter set's checks, without a step for
    // the cut parameters.
    int validate_nothrow() override;
    // Validates unless skip is set; writes the wire parameter set, the boundaries, the two items, the cut
    // parameters and the moves, then lets go of the boundary list the core's PARAM holds.
    tag_t CommitImpl() override;

    MERROW_WEDM_WIRE_ACCESSORS(JA_WEDM_GEOM_BUILDER_);
    NcmWedmBuilder* GetNcmWedmBuilder() const;

protected:
    WedmGeomBuilder(int a, void* b) : NCGroupBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
    // The group base's, then the wire points' and the moves', which the commit writes after the group's items.
    int AskCommitRefusal(bool raise) override;

private:
    friend struct WedmWireParameterSet;

#define WedmGeomBuilder_ATTRIBUTES(A)                                                                           \
    MERROW_WEDM_WIRE_ATTRIBUTES(A, JA_WEDM_GEOM_BUILDER_)                                                            \
    A(merrow::glue::OwnedRef<NcmWedmBuilder>, ncmWedmBuilder, MERROW_ALLOWED("VORN::CamBuilder::NcmWedmBuilder"))    \
    A(merrow::glue::OwnedRef<WedmArcOutputTypeCiBuilder>, wedmArcOutputTypeCiBuilder,                                \
      MERROW_ALLOWED("VORN::CamBuilder::WedmArcOutputTypeCiBuilder"))                                                \
    A(merrow::glue::OwnedRef<WedmStatusControlCiBuilder>, wedmStatusControlCiBuilder,                                \
      MERROW_ALLOWED("VORN::CamBuilder::WedmStatusControlCiBuilder"))
    MERROW_ATTRIBUTES(WedmGeomBuilder_ATTRIBUTES);
};

class MERROW_API WedmGeomBuilderFactory {
public:
    static WedmGeomBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
