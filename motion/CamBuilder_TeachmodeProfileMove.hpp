#pragma once
#include "motion/CamBuilder_MoveBuilder.hpp"

#include <utility>
#include <vector>

class PARAM;
class TTMOPR;
class TTMOPR_profile;
struct CMEM_pool_s;
struct RING_header_s;

// Where the drive geometry of a teach-mode profile move comes from: 0 and 1 what the items before it leave (two ways
// of the core's), 2 the item's own boundary.
enum JA_TEACHMODE_PROFILE_MOVE_BUILDER_drive_geometry_types : int {};
// How a profile move starts or stops; 2 at its check geometry.
enum JA_TEACHMODE_PROFILE_MOVE_BUILDER_start_stop_position_methods : int {};

namespace VORN::CamBuilder {

extern MERROW_API int TeachmodeProfileMoveClassId;
class FeedsTurnBuilder;
class Inheritable2dLength;
class TurnCornerControlBuilder;
class TurnCutterClearance;
class TurnRoughFinishDirectionBuilder;
class TurnStock;

// A finishing pass along drive geometry in a teach-mode operation, with its turning settings and where it starts and
// stops. Its PARAM is the operation's profile item, made at once when none is given. The drive, start-check and
// stop-check geometry are lists of the geometry-list service, each in a pool of its own that goes with the list.
class MERROW_API TeachmodeProfileMove : public MoveBuilder {
    MERROW_OM_CLASS(TeachmodeProfileMove);
    friend class TeachmodeProfileListUndo;

public:
    // Makes the drive list again for the current drive geometry type, in a new pool; the old list goes with its pool
    // (an undo to a mark set before gives it back).
    virtual void InitDriveGeometryList(TTMOPR* operation, TTMOPR_profile* item);

    char* ask_journal_class_name() override;
    // The sub-builders' codes first; then 3775804 without drive geometry, 3778700 and 3778701 starting or stopping
    // at check geometry that is missing.
    int validate_nothrow() override;
    tag_t CommitImpl() override;
    void cascade_destroy() override;
    // The lists and their pools are the original's: a copy makes its own of each live one, items and all.
    void post_copy() override;

    JA_TEACHMODE_PROFILE_MOVE_BUILDER_drive_geometry_types GetDriveGeometryType() { return m_driveGeometryType; }
    void SetDriveGeometryType(JA_TEACHMODE_PROFILE_MOVE_BUILDER_drive_geometry_types type)
    {
        merrow::glue::StoreValue(this, m_driveGeometryType, type);
    }
    // The lists while this builder holds them; null for none.
    RING_header_s* GetDriveGeometryList() const { return LiveList(m_driveGeometryList); }
    RING_header_s* GetStartCheckGeometryList() const { return LiveList(m_startCheckGeometryList); }
    RING_header_s* GetStopCheckGeometryList() const { return LiveList(m_stopCheckGeometryList); }

    TurnRoughFinishDirectionBuilder* GetDirection() const;
    TurnCutterClearance* GetCutterClearance() const;
    TurnStock* GetFinishStock() const;
    Inheritable2dLength* GetTolerances() const;
    TurnCornerControlBuilder* GetCornerControlNormal() const;
    TurnCornerControlBuilder* GetCornerControlShallow() const;
    FeedsTurnBuilder* GetFeeds() const;

    double GetRadialSafeClearance() const { return m_radialSafeClearance; }
    void SetRadialSafeClearance(double value) { merrow::glue::StoreValue(this, m_radialSafeClearance, value); }
    double GetAxialSafeClearance() const { return m_axialSafeClearance; }
    void SetAxialSafeClearance(double value) { merrow::glue::StoreValue(this, m_axialSafeClearance, value); }
    bool GetStartStopBeforeBoundaryOffset() const { return m_startStopBeforeBoundaryOffset; }
    void SetStartStopBeforeBoundaryOffset(bool on) { merrow::glue::StoreValue(this, m_startStopBeforeBoundaryOffset, on); }

    JA_TEACHMODE_PROFILE_MOVE_BUILDER_start_stop_position_methods GetStartPositionMethod() { return m_startPositionMethod; }
    void SetStartPositionMethod(JA_TEACHMODE_PROFILE_MOVE_BUILDER_start_stop_position_methods method)
    {
        merrow::glue::StoreValue(this, m_startPositionMethod, method);
    }
    tag_t GetStartPoint() const { return m_startPoint; }
    void SetStartPoint(tag_t point) { merrow::glue::StoreValue(this, m_startPoint, point); }
    double GetStartCheckConstantStock() const { return m_startCheckConstantStock; }
    void SetStartCheckConstantStock(double stock) { merrow::glue::StoreValue(this, m_startCheckConstantStock, stock); }
    double GetStartCheckFaceStock() const { return m_startCheckFaceStock; }
    void SetStartCheckFaceStock(double stock) { merrow::glue::StoreValue(this, m_startCheckFaceStock, stock); }
    double GetStartCheckRadialStock() const { return m_startCheckRadialStock; }
    void SetStartCheckRadialStock(double stock) { merrow::glue::StoreValue(this, m_startCheckRadialStock, stock); }
    bool GetApplyEngageSettings() const { return m_applyEngageSettings; }
    void SetApplyEngageSettings(bool on) { merrow::glue::StoreValue(this, m_applyEngageSettings, on); }

    JA_TEACHMODE_PROFILE_MOVE_BUILDER_start_stop_position_methods GetStopPositionMethod() { return m_stopPositionMethod; }
    void SetStopPositionMethod(JA_TEACHMODE_PROFILE_MOVE_BUILDER_start_stop_position_methods method)
    {
        merrow::glue::StoreValue(this, m_stopPositionMethod, method);
    }
    tag_t GetStopPoint() const { return m_stopPoint; }
    void SetStopPoint(tag_t point) { merrow::glue::StoreValue(this, m_stopPoint, point); }
    double GetStopCheckConstantStock() const { return m_stopCheckConstantStock; }
    void SetStopCheckConstantStock(double stock) { merrow::glue::StoreValue(this, m_stopCheckConstantStock, stock); }
    double GetStopCheckFaceStock() const { return m_stopCheckFaceStock; }
    void SetStopCheckFaceStock(double stock) { merrow::glue::StoreValue(this, m_stopCheckFaceStock, stock); }
    double GetStopCheckRadialStock() const { return m_stopCheckRadialStock; }
    void SetStopCheckRadialStock(double stock) { merrow::glue::StoreValue(this, m_stopCheckRadialStock, stock); }
    bool GetApplyRetractSettings() const { return m_applyRetractSettings; }
    void SetApplyRetractSettings(bool on) { merrow::glue::StoreValue(this, m_applyRetractSettings, on); }

protected:
    TeachmodeProfileMove(int a, void* b) : MoveBuilder(a, b) {}
    ~TeachmodeProfileMove() override;
    void InitCreate(PARAM* item, PARAM* operation);

private:
    void implement_destroy();
    void SetDriveGeometryList(RING_header_s* list) { merrow::glue::Store(this, m_driveGeometryList, list); }
    void SetStartCheckGeometryList(RING_header_s* list) { merrow::glue::Store(this, m_startCheckGeometryList, list); }
    void SetStopCheckGeometryList(RING_header_s* list) { merrow::glue::Store(this, m_stopCheckGeometryList, list); }
    void SetDirection(TurnRoughFinishDirectionBuilder* builder);
    void SetCutterClearance(TurnCutterClearance* builder);
    void SetFinishStock(TurnStock* builder);
    void SetTolerances(Inheritable2dLength* builder);
    void SetCornerControlNormal(TurnCornerControlBuilder* builder);
    void SetCornerControlShallow(TurnCornerControlBuilder* builder);
    void SetFeeds(FeedsTurnBuilder* builder);
    // A list of the geometry-list service in a new pool of that name; the pool goes if making the list fails.
    template <class Make>
    RING_header_s* MakeList(const char* poolName, Make&& make);
    // The list when this builder made it and has not deleted it; an undo may put a deleted one back.
    RING_header_s* LiveList(RING_header_s* list) const;
    // Gives up a live list with its pool: deleted, or kept by the undo log while an undo can bring it back.
    void DeleteList(RING_header_s* list);
    // In a copy's post_copy: the builder it is being made from; null elsewhere.
    const TeachmodeProfileMove* CopiedFrom() const;

#define TeachmodeProfileMove_ATTRIBUTES(A)                                                                           \
    A(JA_TEACHMODE_PROFILE_MOVE_BUILDER_drive_geometry_types, driveGeometryType)                                     \
    A(RING_header_s*, driveGeometryList)                                                                             \
    A(merrow::glue::OwnedRef<TurnRoughFinishDirectionBuilder>, direction,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::TurnRoughFinishDirectionBuilder"))                                           \
    A(merrow::glue::OwnedRef<TurnCutterClearance>, cutterClearance,                                                  \
      MERROW_ALLOWED("VORN::CamBuilder::TurnCutterClearance"))                                                       \
    A(merrow::glue::OwnedRef<TurnStock>, finishStock, MERROW_ALLOWED("VORN::CamBuilder::TurnStock"))                 \
    A(merrow::glue::OwnedRef<Inheritable2dLength>, tolerances, MERROW_ALLOWED("VORN::CamBuilder::Inheritable2dLength")) \
    A(merrow::glue::OwnedRef<TurnCornerControlBuilder>, cornerControlNormal,                                         \
      MERROW_ALLOWED("VORN::CamBuilder::TurnCornerControlBuilder"))                                                  \
    A(merrow::glue::OwnedRef<TurnCornerControlBuilder>, cornerControlShallow,                                        \
      MERROW_ALLOWED("VORN::CamBuilder::TurnCornerControlBuilder"))                                                  \
    A(merrow::glue::OwnedRef<FeedsTurnBuilder>, feeds, MERROW_ALLOWED("VORN::CamBuilder::FeedsTurnBuilder"))         \
    A(double, radialSafeClearance)                                                                                   \
    A(double, axialSafeClearance)                                                                                    \
    A(bool, startStopBeforeBoundaryOffset)                                                                           \
    A(JA_TEACHMODE_PROFILE_MOVE_BUILDER_start_stop_position_methods, startPositionMethod)                            \
    A(tag_t, startPoint)                                                                                             \
    A(RING_header_s*, startCheckGeometryList)                                                                        \
    A(double, startCheckConstantStock)                                                                               \
    A(double, startCheckFaceStock)                                                                                   \
    A(double, startCheckRadialStock)                                                                                 \
    A(bool, applyEngageSettings)                                                                                     \
    A(JA_TEACHMODE_PROFILE_MOVE_BUILDER_start_stop_position_methods, stopPositionMethod)                             \
    A(tag_t, stopPoint)                                                                                              \
    A(RING_header_s*, stopCheckGeometryList)                                                                         \
    A(double, stopCheckConstantStock)                                                                                \
    A(double, stopCheckFaceStock)                                                                                    \
    A(double, stopCheckRadialStock)                                                                                  \
    A(bool, applyRetractSettings)
    MERROW_ATTRIBUTES(TeachmodeProfileMove_ATTRIBUTES);
#define TeachmodeProfileMove_KEPT(K) K(owned, lists)
    MERROW_KEPT(TeachmodeProfileMove_KEPT);

    // Not an attribute: the lists this builder holds, each with its pool. A list given up while an undo can bring it
    // back goes to the undo log, which hands it back with the undo or frees it with the log; one made since a mark
    // goes with an undo to it. A list pointer an undo brings back counts only while it is here.
    std::vector<std::pair<RING_header_s*, CMEM_pool_s*>> m_lists;
};

class MERROW_API TeachmodeProfileMoveFactory {
public:
    // Without a profile item the builder makes one in the operation, deleted with the builder unless committed.
    static TeachmodeProfileMove* Create(PARAM* item, PARAM* operation);
};

} // namespace VORN::CamBuilder
