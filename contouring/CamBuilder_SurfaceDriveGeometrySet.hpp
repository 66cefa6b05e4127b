#pragma once
#include "framework/CamBuilder_Glue.hpp"
#include "geometry/CamBuilder_ICustomData.hpp"
#include "kelmora/builder.hpp"

struct CUTAPP_data_s;
struct RING_node_s;

namespace VORN::CamBuilder {

extern MERROW_API int SurfaceDriveGeometrySetClassId;
class ICamGeometry;
class SurfaceDriveGeometry;

// One drive surface of a surface-area drive: its place in the grid (row and column, from 1), its orientation
// and boundary data, and the tolerances, stocks and feed given for it. Its geometry turns it into a list item.
class MERROW_API SurfaceDriveGeometrySet : public merrow::glue::Forgets<JAX_BASE_BUILDER>, public ICustomData {
    MERROW_OM_CLASS(SurfaceDriveGeometrySet);

public:
    // What changed while the set tells its observers.
    enum ChangedType : int { NothingChanged = 0, CustomDataChanged = 1, SurfaceChanged = 2 };

    char* ask_journal_class_name() override;

    // Takes what the item's data say: each value only behind its flag, then row, column, orientation and the
    // boundary data the node carries. Nothing without data.
    virtual void ReadItemData(CUTAPP_data_s* data, RING_node_s* node);
    virtual bool IsEmptySelection();
    // Each tells the observers, m_changedType saying what changed meanwhile.
    virtual void NotifyCustomDataChanged();
    virtual void NotifySurfaceChanged();
    // Orientation and boundary data of a new set, and the adapter's tolerances, stocks and feed.
    virtual void InitCustomData(ICamGeometry* adapter);

    tag_t GetSurface() const { return m_surface; }
    void SetSurface(tag_t surface) { merrow::glue::Store(this, m_surface, surface); }
    int GetDriveRow() const { return m_driveRow; }
    void SetDriveRow(int row) { merrow::glue::Store(this, m_driveRow, row); }
    int GetDriveColumn() const { return m_driveColumn; }
    void SetDriveColumn(int column) { merrow::glue::Store(this, m_driveColumn, column); }
    // Index 0 to 3; any other raises the object manager's index error.
    int GetDriveOrient(int index) const;
    void SetDriveOrient(int index, int orientation);
    double GetDriveBndData(int index) const;
    void SetDriveBndData(int index, double value);
    ChangedType GetChangedType() const { return m_changedType; }

    // ICustomData: tolerances, the initial and drive stocks, the safe clearance and the feed; the rest answer
    // false or 0.
    bool GetCustomTolerance() const override { return m_customTolerance; }
    void SetCustomTolerance(bool on) override { merrow::glue::Store(this, m_customTolerance, on); }
    double GetIntol() const override { return m_intol; }
    void SetIntol(double value) override { merrow::glue::Store(this, m_intol, value); }
    double GetOuttol() const override { return m_outtol; }
    void SetOuttol(double value) override { merrow::glue::Store(this, m_outtol, value); }
    bool GetCustomStock() const override { return m_customStock; }
    void SetCustomStock(bool on) override { merrow::glue::Store(this, m_customStock, on); }
    double GetInitialStock() const override { return m_initialStock; }
    void SetInitialStock(double value) override { merrow::glue::Store(this, m_initialStock, value); }
    double GetDriveStock() const override { return m_driveStock; }
    void SetDriveStock(double value) override { merrow::glue::Store(this, m_driveStock, value); }
    double GetSafeClearance() const override { return m_safeClearance; }
    void SetSafeClearance(double value) override { merrow::glue::Store(this, m_safeClearance, value); }
    bool GetCustomFeed() const override { return m_customFeed; }
    void SetCustomFeed(bool on) override { merrow::glue::Store(this, m_customFeed, on); }
    double GetFeedValue() const override { return m_feedValue; }
    void SetFeedValue(double value) override { merrow::glue::Store(this, m_feedValue, value); }
    int GetFeedUnit() const override { return m_feedUnit; }
    void SetFeedUnit(int unit) override { merrow::glue::Store(this, m_feedUnit, unit); }

protected:
    SurfaceDriveGeometrySet(int a, void* b) : merrow::glue::Forgets<JAX_BASE_BUILDER>(a, b) {}
    // Nothing without a geometry; a node gives the set its surface and the item's data.
    void InitCreate(SurfaceDriveGeometry* geometry, RING_node_s* node);

private:
    void NotifyObservers(ChangedType type);

#define SurfaceDriveGeometrySet_ATTRIBUTES(A)                                                                         \
    A(tag_t, surface)                                                                                                 \
    A(int, driveRow)                                                                                                  \
    A(int, driveColumn)                                                                                               \
    A(int[4], driveOrient)                                                                                            \
    A(double[4], driveBndData)                                                                                        \
    A(bool, customTolerance)                                                                                          \
    A(double, intol, MERROW_INITIAL(0.001))                                                                           \
    A(double, outtol, MERROW_INITIAL(0.001))                                                                          \
    A(bool, customStock)                                                                                              \
    A(double, initialStock)                                                                                           \
    A(double, driveStock)                                                                                             \
    A(double, safeClearance)                                                                                          \
    A(bool, customFeed)                                                                                               \
    A(double, feedValue)                                                                                              \
    A(int, feedUnit)                                                                                                  \
    A(ChangedType, changedType)
    MERROW_ATTRIBUTES(SurfaceDriveGeometrySet_ATTRIBUTES);
};

class MERROW_API SurfaceDriveGeometrySetFactory {
public:
    static SurfaceDriveGeometrySet* Create(SurfaceDriveGeometry* geometry, RING_node_s* node);
};

} // namespace VORN::CamBuilder
