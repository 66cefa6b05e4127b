/*
 * Fills and serves the data of one drive surface in a surface-area drive. Creation first writes
 * defaults and whatever tolerances, stocks and feed the geometry's adapter gives, then lays the
 * data of the ring node's item over them. A tolerance, stock or feed that the item does not flag
 * as its own therefore keeps the adapter's value. The two four-element arrays share one index
 * check. When a change is announced, a member tells observers its kind and holds it only while the
 * notification runs.
 */
#include "contouring/CamBuilder_SurfaceDriveGeometrySet.hpp"
#include "contouring/CamBuilder_SurfaceDriveGeometry.hpp"
#include "corvane/feed.hpp"
#include "corvane/geomlist.hpp"
#include "dostrel/memory.hpp"
#include "geometry/CamBuilder_GeometrySelectionDataUtils.hpp"
#include "geometry/CamBuilder_ICamGeometry.hpp"
#include "kelmora/part.hpp"
#include "wendal/eq.hpp"

#include <cmath>

namespace VORN::CamBuilder {

namespace {
constexpr double kDefaultTolerance = 0.001;
constexpr int kDataCount = 4;

// The accessors index their arrays right after this call, so they count on the throw not coming
// back. Index 3 is the last one accepted; 4 and -1 both raise.
void CheckIndex(int index)
{
    if (index < 0 || index >= kDataCount)
        OM::ThrowIndexOutOfRange(index, 0, kDataCount);
}
} // namespace

char* SurfaceDriveGeometrySet::ask_journal_class_name() { return SM_string_copy("CAM.SurfaceDriveGeometrySet"); }

void SurfaceDriveGeometrySet::InitCreate(SurfaceDriveGeometry* geometry, RING_node_s* node)
{
    if (!geometry)
        return;
    init_object(PART_ask_part_of_object_p(geometry));
    InitCustomData(geometry->GetCamGeomBuilder());
    // Without a node the set keeps the values just written, and no surface is set here.
    if (!node)
        return;
    // A node without data gives NULL_TAG, which IsEmptySelection reports as empty.
    SetSurface(node->data ? static_cast<const CAMGEOM_item_s*>(node->data)->entity : NULL_TAG);
    ReadItemData(GEOMETRY__GetItemAppData(node), node);
}

void SurfaceDriveGeometrySet::InitCustomData(ICamGeometry* adapter)
{
    // Orientations start as 0, 1, 2, 3 and boundary data as 0, 0, 1, 1.
    for (int i = 0; i < kDataCount; ++i) {
        SetDriveOrient(i, i);
        SetDriveBndData(i, i < 2 ? 0.0 : 1.0);
    }
    double intol = kDefaultTolerance, outtol = kDefaultTolerance;
    if (adapter) {
        double in = 0, out = 0;
        adapter->GetTolerances(&in, &out);
        // The pair is taken or left as a whole. With 0 and 0 both defaults of 0.001 stay; with
        // 0.03 and 0, and a length tolerance below 0.03, both are replaced and outtol becomes 0.
        if (std::fabs(in + out) > EQ_ask_length_tolerance()) {
            intol = in;
            outtol = out;
        }
    }
    SetIntol(intol);
    SetOuttol(outtol);
    if (!adapter)
        return;
    SetInitialStock(adapter->GetCustomStock(ICamGeometry::InitialStock));
    SetDriveStock(adapter->GetCustomStock(ICamGeometry::DriveStock));
    SetSafeClearance(adapter->GetCustomStock(ICamGeometry::SafeClearance));
    FEED_content_s feed{};
    adapter->GetFeedRate(&feed);
    SetFeedValue(feed.value);
    SetFeedUnit(static_cast<int>(feed.unit));
}

void SurfaceDriveGeometrySet::ReadItemData(CUTAPP_data_s* data, RING_node_s* node)
{
    if (!data)
        return;
    SetCustomTolerance(data->customTolerance);
    if (data->customTolerance) {
        SetIntol(data->intol);
        SetOuttol(data->outtol);
    }
    SetCustomStock(data->customStock);
    if (data->customStock) {
        SetInitialStock(data->initialStock);
        SetDriveStock(data->stock);
        SetSafeClearance(data->safeClearance);
    }
    SetCustomFeed(data->customFeed);
    if (data->customFeed) {
        SetFeedValue(data->feedValue);
        SetFeedUnit(data->feedUnit);
    }
    SetDriveRow(data->orientation[0]);
    SetDriveColumn(data->orientation[1]);
    for (int i = 0; i < kDataCount; ++i)
        SetDriveOrient(i, data->driveOrient[i]);
    // The boundary data hang on the node as application data, apart from the item's own data, and
    // must hold four doubles. If there are none, the values set before stay, which after
    // InitCustomData are 0, 0, 1, 1.
    if (const auto* bounds = node ? static_cast<const double*>(APP_DATA__ask_app_data(node->app, CUTAPP_DRIVE_BND_KEY))
                                  : nullptr)
        for (int i = 0; i < kDataCount; ++i)
            SetDriveBndData(i, bounds[i]);
}

bool SurfaceDriveGeometrySet::IsEmptySelection() { return m_surface == NULL_TAG; }

int SurfaceDriveGeometrySet::GetDriveOrient(int index) const
{
    CheckIndex(index);
    return m_driveOrient[index];
}

void SurfaceDriveGeometrySet::SetDriveOrient(int index, int orientation)
{
    CheckIndex(index);
    merrow::glue::Store(this, m_driveOrient[index], orientation);
}

double SurfaceDriveGeometrySet::GetDriveBndData(int index) const
{
    CheckIndex(index);
    return m_driveBndData[index];
}

void SurfaceDriveGeometrySet::SetDriveBndData(int index, double value)
{
    CheckIndex(index);
    merrow::glue::Store(this, m_driveBndData[index], value);
}

void SurfaceDriveGeometrySet::NotifyCustomDataChanged() { NotifyObservers(CustomDataChanged); }

void SurfaceDriveGeometrySet::NotifySurfaceChanged() { NotifyObservers(SurfaceChanged); }

void SurfaceDriveGeometrySet::NotifyObservers(ChangedType type)
{
    // Stored before Notify, because observers read the kind of change through GetChangedType.
    merrow::glue::Store(this, m_changedType, type);
    // Back to nothing however the observers leave.
    struct Reset {
        SurfaceDriveGeometrySet* self;
        ~Reset() { merrow::glue::Store(self, self->m_changedType, NothingChanged); }
    } reset{this};
    // Notifiers of this host pass themselves as OM objects.
    Notify(static_cast<OM::Object*>(this));
}

} // namespace VORN::CamBuilder
