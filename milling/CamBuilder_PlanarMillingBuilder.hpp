#pragma once
#include "milling/CamBuilder_PlanarOperationBuilder.hpp"

class CUTTER;
class PARAM;
struct PARAM_set_machining_data_s;

namespace VORN::CamBuilder {

class CutLevelPlanar;
class MultiplePassesBuilder;
class PlanarMillingTrackingUndo;
extern MERROW_API int PlanarMillingBuilderClassId;

// Planar milling with boundaries: the tool's tracking points and the drive point (item 1066), the profile pass
// and its stock, the Z-depth offset, the planar cut levels and, for 3-D curve profiles, multiple passes and
// part, check and wall geometry.
class MERROW_API PlanarMillingBuilder : public PlanarOperationBuilder {
    MERROW_OM_CLASS(PlanarMillingBuilder);

public:
    ~PlanarMillingBuilder() override;
    // The tracking-point arrays are freed with the builder: a copy takes its own.
    void post_copy() override;

    // Runs this class's InitCreate again; the tracking points are read anew.
    void ResetData() override;
    int validate_nothrow() override;
    // The drive tracking point goes into item 1066 only from a position inside the tracking points: another
    // position leaves the item as stored.
    tag_t CommitImpl() override;
    void CutParamsInit() override;
    void CutParamsCommit() override;
    // Nothing for an operation cut along its profile drive point.
    void SetReferenceTool(CUTTER* tool) override;
    // The depth per cut goes to the planar cut levels' common depth.
    void SetMachiningData(PARAM_set_machining_data_s* data) override;
    char* ask_journal_class_name() override;

    int GetTpNum() const { return m_trackingPointNum; }
    // The tracking points' names (GetTpNum() buffers of 33 bytes) and tags; null without tracking points.
    void* GetTrackingPointNames() const { return m_trackingPointNames; }
    void* GetTrackingPointTags() const { return m_trackingPointTags; }
    int GetDrivePoint() const { return m_drivePoint; }
    void SetDrivePoint(int position) { merrow::glue::StoreValue(this, m_drivePoint, position); }
    bool IsDrivePointFound() const { return m_drivePointFound; }
    void SetDrivePointFound(bool found) { merrow::glue::StoreValue(this, m_drivePointFound, found); }
    bool IsBndProfilePass() const { return m_cutProfilePassStatus; }
    void SetBndProfilePass(bool on) { merrow::glue::StoreValue(this, m_cutProfilePassStatus, on); }
    int GetProfileMethod() const { return m_profileMethod; }
    void SetProfileMethod(int method) { merrow::glue::StoreValue(this, m_profileMethod, method); }
    double GetProfilePassStock() const { return m_stockProfilePass; }
    void SetProfilePassStock(double stock) { merrow::glue::StoreValue(this, m_stockProfilePass, stock); }
    double GetZdepthOffset() const { return m_zdepthOffset; }
    void SetZdepthOffset(double offset) { merrow::glue::StoreValue(this, m_zdepthOffset, offset); }
    MultiplePassesBuilder* GetMultiplePassesBuilder() const;
    CutLevelPlanar* GetCutLevelPlanar() const;

protected:
    PlanarMillingBuilder(int a, void* b) : PlanarOperationBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
    // A change of the wall geometry is told to the core as one of type 3003.
    void NotifyGeometryChange(ICamGeometry* adapter) override;

private:
    friend class PlanarMillingTrackingUndo;
    void SetMultiplePassesBuilder(MultiplePassesBuilder* builder);
    void SetCutLevelPlanar(CutLevelPlanar* cutLevel);
    // The tool's tracking points in place of those held, and the drive point among them (item 1066).
    void ReadTrackingPoints(PARAM* param);
    // Item 1066 becomes {point} unless it holds it; the operation's items the point brings lose their values.
    void StoreDriveTrackingPoint(PARAM* param, tag_t point);
    // The arrays in place of the held ones, which go now or with the undo step that can bring them back.
    void ReplaceTrackingPoints(char** names, tag_t* tags, int count);

#define PlanarMillingBuilder_ATTRIBUTES(A)                                                                           \
    A(char**, trackingPointNames)                                                                                    \
    A(tag_t*, trackingPointTags)                                                                                     \
    A(int, trackingPointNum)                                                                                         \
    A(int, drivePoint)                                                                                               \
    A(bool, drivePointFound)                                                                                         \
    A(bool, cutProfilePassStatus)                                                                                    \
    A(double, stockProfilePass)                                                                                      \
    A(int, profileMethod)                                                                                            \
    A(double, zdepthOffset)                                                                                          \
    A(merrow::glue::OwnedRef<MultiplePassesBuilder>, multiplePassesBuilder,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::MultiplePassesBuilder"))                                                     \
    A(merrow::glue::OwnedRef<CutLevelPlanar>, cutLevelPlanar, MERROW_ALLOWED("VORN::CamBuilder::CutLevelPlanar"))
    MERROW_ATTRIBUTES(PlanarMillingBuilder_ATTRIBUTES);
};

class MERROW_API PlanarMillingBuilderFactory {
public:
    static PlanarMillingBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
