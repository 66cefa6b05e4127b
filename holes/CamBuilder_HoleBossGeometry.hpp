#pragma once
#include "groups_tools/CamBuilder_FeatureGeomBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int HoleBossGeometryClassId;
class HoleBossGeom;

// The geometry group of hole features: the geometry group with a hole and boss geometry of its own.
class MERROW_API HoleBossGeometry : public FeatureGeomBuilder {
    MERROW_OM_CLASS(HoleBossGeometry);

public:
    char* ask_journal_class_name() override;
    // The group's result, then 3775002 without a PARAM, then the hole and boss geometry's.
    int validate_nothrow() override;
    // Validates unless the skip flag is set, commits the group, then the hole and boss geometry.
    tag_t CommitImpl() override;

    HoleBossGeom* GetHoleBossGeomBuilder() const;

protected:
    HoleBossGeometry(int a, void* b) : FeatureGeomBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
#define HoleBossGeometry_ATTRIBUTES(A)                                                                               \
    A(merrow::glue::OwnedRef<HoleBossGeom>, holeBossGeomBuilder, MERROW_ALLOWED("VORN::CamBuilder::HoleBossGeom"))
    MERROW_ATTRIBUTES(HoleBossGeometry_ATTRIBUTES);
};

class MERROW_API HoleBossGeometryFactory {
public:
    static HoleBossGeometry* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
