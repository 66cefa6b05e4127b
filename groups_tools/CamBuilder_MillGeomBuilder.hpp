#pragma once
#include "groups_tools/CamBuilder_FeatureGeomBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int MillGeomBuilderClassId;
class CamGeometry;
class Geometry;

// A milling geometry group with editable blank, part and check geometry, committed with the group.
class MERROW_API MillGeomBuilder : public FeatureGeomBuilder {
    MERROW_OM_CLASS(MillGeomBuilder);

public:
    char* ask_journal_class_name() override;
    // The group's check, then what a geometry's commit or the group's would refuse: the geometries are written
    // before the group, so a later one refusing would leave the earlier ones written.
    int validate_nothrow() override;
    // Validates whatever the skip flag says; the geometries in order, then the group.
    tag_t CommitImpl() override;

protected:
    MillGeomBuilder(int a, void* b) : FeatureGeomBuilder(a, b) {}
    // The geometries' refusals in the order they are committed, then the group's.
    int AskCommitRefusal(bool raise) override;
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
    // The editable geometry of one type over an adapter it owns; blank, part and check keep the group's topology
    // tolerances (items 269 and 268) up to date.
    virtual Geometry* CreateSingleGeometryBuilder(int type);
    // Appends blank, part and check.
    virtual void CreateGeometryBuilder();
    // The editable geometry (a group: the blank's) over the adapter, which goes with it.
    static Geometry* Wrap(CamGeometry* adapter, bool group);
};

class MERROW_API MillGeomBuilderFactory {
public:
    static MillGeomBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
