#pragma once
#include "groups_tools/CamBuilder_OrientGeomBuilder.hpp"
#include "wendal/math.hpp"
#include "wendal/mtx3.hpp"

class PARAM;

// The lathe work plane of a turning orientation; item 64 may hold 2, which the builder reads as the one that fits
// the MCS and the WCS.
enum JA_TURN_ORIENT_GEOM_BUILDER_lathe_work_plane_types : int {};

namespace VORN::CamBuilder {

extern MERROW_API int TurnOrientGeomBuilderClassId;
class TurnOrientWcs;

// The orientation group of a lathe setup: the orientation group with the lathe work plane type and the work
// coordinate system of the lathe. Its commit remounts the parametric turning tools of the kinematic machine.
class MERROW_API TurnOrientGeomBuilder : public OrientGeomBuilder {
    MERROW_OM_CLASS(TurnOrientGeomBuilder);

public:
    char* ask_journal_class_name() override;
    // Validates whatever the skip flag says; the orientation, the WCS, the work plane type where it changed.
    tag_t CommitImpl() override;

    // The WCS orientation and origin in the MCS; false, and the outputs left alone, without MCS or WCS item.
    virtual bool ComputeWcsToMcsMapping(MTX3_s* matrix, Math::Point3* origin) const;

    JA_TURN_ORIENT_GEOM_BUILDER_lathe_work_plane_types GetLatheWorkPlaneType() const { return m_latheWorkPlaneType; }
    void SetLatheWorkPlaneType(JA_TURN_ORIENT_GEOM_BUILDER_lathe_work_plane_types type)
    {
        merrow::glue::Store(this, m_latheWorkPlaneType, type);
    }
    TurnOrientWcs* GetTurnOrientWcs() const;
    // The group owns the given item; the one it replaces goes with the group.
    void SetTurnOrientWcs(TurnOrientWcs* wcs);

protected:
    TurnOrientGeomBuilder(int a, void* b) : OrientGeomBuilder(a, b) {}
    // A null PARAM raises 3775002. A work plane type of 2 reads as 1 when the MCS's Z axis is tilted against the
    // WCS's, else 0.
    void InitCreate(PARAM* param);

private:
#define TurnOrientGeomBuilder_ATTRIBUTES(A)                                                                          \
    A(JA_TURN_ORIENT_GEOM_BUILDER_lathe_work_plane_types, latheWorkPlaneType)                                        \
    A(merrow::glue::OwnedRef<TurnOrientWcs>, turnOrientWcs, MERROW_ALLOWED("VORN::CamBuilder::TurnOrientWcs"))
    MERROW_ATTRIBUTES(TurnOrientGeomBuilder_ATTRIBUTES);
};

class MERROW_API TurnOrientGeomBuilderFactory {
public:
    static TurnOrientGeomBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
