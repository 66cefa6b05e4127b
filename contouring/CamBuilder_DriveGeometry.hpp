#pragma once
#include "geometry/CamBuilder_CamGeometry.hpp"

class DPMSA;

namespace VORN::CamBuilder {

extern MERROW_API int DriveGeometryClassId;
class SCDriveMethodBuilder;

// The geometry adapter of the surface-area drive: its list is the drive data's surface grid, read and written
// through the drive data's link to a CAM geometry object, and an item joins it only when the grid builds with it.
class MERROW_API DriveGeometry : public CamGeometry {
    MERROW_OM_CLASS(DriveGeometry);

public:
    virtual SCDriveMethodBuilder* GetDriveBuilder() const;
    // The drive's data when they are surface-area data; null otherwise.
    virtual DPMSA* GetDpmsa() const;

    // False when the grid does not build with the item (985400); other errors go on.
    bool VerifyItem(RING_header_s* list, RING_node_s* item) override;
    // A grid list, its reverse-racetrack flag the drive data's.
    RING_header_s* CreateList() override;

    // The tolerance of the grid lists made from now on.
    double GetGridTolerance() const { return m_gridTolerance; }
    void SetGridTolerance(double tolerance) { merrow::glue::Store(this, m_gridTolerance, tolerance); }

protected:
    DriveGeometry(int a, void* b) : CamGeometry(a, b) {}
    // A null drive is only noted: the adapter then stays unbound.
    void InitCreate(SCDriveMethodBuilder* drive, int paramIndex, int customOptions);
    RING_header_s* ReadGeomListFromDatabase() override;
    void WriteGeomListToDatabase(RING_header_s* list) override;

private:
#define DriveGeometry_ATTRIBUTES(A)                                                                                   \
    A(OM::Ref<SCDriveMethodBuilder>, driveBuilder, MERROW_ALLOWED("VORN::CamBuilder::SCDriveMethodBuilder"))          \
    A(double, gridTolerance)
    MERROW_ATTRIBUTES(DriveGeometry_ATTRIBUTES);
};

class MERROW_API DriveGeometryFactory {
public:
    static DriveGeometry* Create(SCDriveMethodBuilder* drive, int paramIndex, int customOptions);
};

} // namespace VORN::CamBuilder
