#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

// Shown values of the path-point lists; their meanings are the CAM core's and the dialog's.
enum JA_TURN_AVOIDANCE_PATH_POINTS_BUILDER_point_status : int {};
// Motion to a point as shown; the stored code differs by path type and operation.
enum JA_TURN_AVOIDANCE_PATH_POINTS_BUILDER_motion_types : int {};
enum JA_TURN_AVOIDANCE_PATH_POINTS_BUILDER_feedrate_modes_types : int {};
enum JA_TURN_AVOIDANCE_PATH_POINTS_BUILDER_custom_feedrate_unit_types : int {};
// Coordinate mode of the points, 0 or 1.
enum JA_TURN_AVOIDANCE_PATH_POINTS_BUILDER_cs_types : int {};

namespace VORN::CamBuilder {

class MultipleSmartPointComps;
extern MERROW_API int TurnAvoidancePathPointsBuilderClassId;

// The arrays with plain element accessors, beside the methods (coded) and the points (a component):
// X(Name, member, shown type, stored type).
#define TurnAvoidancePathPointsBuilder_ARRAYS(X)                                                                     \
    X(AvoidancePathFlags, avoidancePathFlags, JA_TURN_AVOIDANCE_PATH_POINTS_BUILDER_point_status, int)                \
    X(AvoidancePathFeedrateModes, avoidancePathFeedrateModes,                                                        \
      JA_TURN_AVOIDANCE_PATH_POINTS_BUILDER_feedrate_modes_types, int)                                               \
    X(AvoidancePathCustomFeedrates, avoidancePathCustomFeedrates, double, double)                                    \
    X(AvoidancePathCustomFeedrateUnits, avoidancePathCustomFeedrateUnits,                                            \
      JA_TURN_AVOIDANCE_PATH_POINTS_BUILDER_custom_feedrate_unit_types, int)                                         \
    X(AvoidancePathStartEventsFlags, avoidancePathStartEventsFlags, int, int)                                        \
    X(AvoidancePathStartEventsPaths, avoidancePathStartEventsPaths, tag_t, tag_t)                                    \
    X(AvoidancePathEndEventsFlags, avoidancePathEndEventsFlags, int, int)                                            \
    X(AvoidancePathEndEventsPaths, avoidancePathEndEventsPaths, tag_t, tag_t)                                        \
    X(AvoidancePathAAxisFlags, avoidancePathAAxisFlags, int, int)                                                    \
    X(AvoidancePathBAxisFlags, avoidancePathBAxisFlags, int, int)                                                    \
    X(AvoidancePathBAxisAngles, avoidancePathBAxisAngles, double, double)

// The approach (path type 0) or departure (path type 1) path of a turning operation: one entry per path point in
// thirteen parallel arrays and a point list, edited row by row and written back with exactly as many entries as
// the list has points.
class MERROW_API TurnAvoidancePathPointsBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(TurnAvoidancePathPointsBuilder);

public:
    using point_status = JA_TURN_AVOIDANCE_PATH_POINTS_BUILDER_point_status;
    using motion_types = JA_TURN_AVOIDANCE_PATH_POINTS_BUILDER_motion_types;
    using feedrate_modes_types = JA_TURN_AVOIDANCE_PATH_POINTS_BUILDER_feedrate_modes_types;
    using custom_feedrate_unit_types = JA_TURN_AVOIDANCE_PATH_POINTS_BUILDER_custom_feedrate_unit_types;
    using cs_types = JA_TURN_AVOIDANCE_PATH_POINTS_BUILDER_cs_types;

    char* ask_journal_class_name() override;
    // The base's answer, then 3775390 for a number of points that no array can hold (negative, or past the
    // object manager's array limit) on an approach or departure path, then 1630001 or 1630002 for a points item
    // the point list cannot be written into: the commit would raise on either.
    int validate_nothrow() override;
    // Writes the path's items, each array with exactly the stored number of points; nothing for another path
    // type. A number of points that no array can hold raises the index error before anything is written.
    void CommitToImpl() override;

    // The number of points; with checking on, reports arrays that are not parallel.
    virtual int GetListLength();
    // Fills every pointer given; true when point, method, feed rate mode, custom feed rate and unit were all
    // given. False for an index outside the list.
    virtual bool GetListData(int index, tag_t* point, motion_types* method, feedrate_modes_types* feedrateMode,
                             double* customFeedrate, custom_feedrate_unit_types* unit, point_status* status,
                             int* startEventsFlag, tag_t* startEventsPath, int* endEventsFlag, tag_t* endEventsPath);
    // Inserts an entry after `after` (-1: before the first), its axis settings 0; the entries behind it move up,
    // their methods coded again. False for a position outside -1 to the last entry, with nothing changed.
    virtual bool SetListData(int after, tag_t point, motion_types method, feedrate_modes_types feedrateMode,
                             double customFeedrate, custom_feedrate_unit_types unit, point_status status,
                             int startEventsFlag, tag_t startEventsPath, int endEventsFlag, tag_t endEventsPath);
    // Overwrites an entry but for its axis settings.
    virtual bool UpdateListData(int index, tag_t point, motion_types method, feedrate_modes_types feedrateMode,
                                double customFeedrate, custom_feedrate_unit_types unit, point_status status,
                                int startEventsFlag, tag_t startEventsPath, int endEventsFlag, tag_t endEventsPath);
    virtual bool DeleteListData(int index);
    virtual bool MoveUpListData(int index);
    virtual bool MoveDownListData(int index);
    // Every entry into the caller's arrays, each with room for GetListLength() entries (a null array is passed
    // over); returns the number of entries.
    virtual int GetAllAvoidancePathPoints(tag_t* points, motion_types* methods, feedrate_modes_types* feedrateModes,
                                          double* customFeedrates, custom_feedrate_unit_types* units,
                                          point_status* statuses, int* startEventsFlags, tag_t* startEventsPaths,
                                          int* endEventsFlags, tag_t* endEventsPaths);
    // Reads the path's items for path type 0 or 1; another type reads only the coordinate system.
    virtual void InitData(int pathType);

    // The method shown for the stored code, and the code stored for a shown method.
    virtual motion_types GetAvoidancePathMethodsElement(int index) const;
    virtual void SetAvoidancePathMethodsElement(int index, motion_types method);
    int GetAvoidancePathMethodsCount() const { return m_avoidancePathMethods.size(); }
    void SetAvoidancePathMethodsCount(int count);
    // 0 without a point component.
    virtual tag_t GetAvoidancePathPointsElement(int index) const;
    // Nothing without a point component.
    virtual void SetAvoidancePathPointsElement(int index, tag_t point);
    virtual int GetAvoidancePathPointsCount() const;
    virtual void SetAvoidancePathPointsCount(int count);

    // Element i (an index outside the array raises), element i stored (the length appends), the length.
#define MERROW_TAPP_DECLARE_ACCESSORS(Name, name, Shown, Stored)                                                     \
    Shown Get##Name##Element(int index) const;                                                                       \
    void Set##Name##Element(int index, Shown value);                                                                 \
    int Get##Name##Count() const { return m_##name.size(); }                                                         \
    void Set##Name##Count(int count);
    TurnAvoidancePathPointsBuilder_ARRAYS(MERROW_TAPP_DECLARE_ACCESSORS)
#undef MERROW_TAPP_DECLARE_ACCESSORS

    // Read from the operation, never written.
    tag_t GetMcsTag() const { return m_mcsTag; }
    int GetCscType() const { return m_cscType; }
    int GetAvoidancePathDialogMode() const { return m_avoidancePathDialogMode; }
    void SetAvoidancePathDialogMode(int mode) { merrow::glue::Store(this, m_avoidancePathDialogMode, mode); }
    int GetAvoidancePathNoOfPoints() const { return m_avoidancePathNoOfPoints; }
    void SetAvoidancePathNoOfPoints(int count) { merrow::glue::Store(this, m_avoidancePathNoOfPoints, count); }
    cs_types GetAvoidancePathCsMode() const { return static_cast<cs_types>(m_avoidancePathCsMode); }
    void SetAvoidancePathCsMode(cs_types mode) { merrow::glue::StoreValue(this, m_avoidancePathCsMode, mode); }
    int GetSelectedAvoidancePathPoint() const { return m_selectedAvoidancePathPoint; }
    void SetSelectedAvoidancePathPoint(int row) { merrow::glue::Store(this, m_selectedAvoidancePathPoint, row); }
    MultipleSmartPointComps* GetAvoidancePathPointsBuilder() const;

protected:
    TurnAvoidancePathPointsBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param, int pathType);
    // 580105 for an event path naming no object that its item does not hold at that place.
    int AskCommitRefusal(bool raise) override;

private:
    struct PathArray;
    static constexpr int kPathArrayCount = 12;
    static const PathArray* PathArrays();
    void ReadArray(const PathArray& array, const PARAM& param, int item, int count);
    void WriteArray(const PathArray& array, PARAM& param, int item, int count) const;
    // One entry from one place to another in all fourteen lists.
    void MoveEntry(int from, int to);
    // The point component first, then every other array.
    void SetArraysLength(int count);
    // Whether the departure methods of the operation keep code 0: rough and finish turning, exactly.
    bool KeepsDepartureZero() const;
    void SetPointsBuilder(MultipleSmartPointComps* points);
    // The point component of item `index`, made or read again.
    void ReadPoints(PARAM& param, int index);
    void ReportUnparallel();

#define TurnAvoidancePathPointsBuilder_ATTRIBUTES(A)                                                                 \
    A(OM::Vla<int>, avoidancePathFlags)                                                                              \
    A(OM::Vla<int>, avoidancePathMethods)                                                                            \
    A(merrow::glue::OwnedRef<MultipleSmartPointComps>, avoidancePathPoints,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::MultipleSmartPointComps"))                                                   \
    A(OM::Vla<int>, avoidancePathFeedrateModes)                                                                      \
    A(OM::Vla<double>, avoidancePathCustomFeedrates)                                                                 \
    A(OM::Vla<int>, avoidancePathCustomFeedrateUnits)                                                                \
    A(OM::Vla<int>, avoidancePathStartEventsFlags)                                                                   \
    A(OM::Vla<tag_t>, avoidancePathStartEventsPaths)                                                                 \
    A(OM::Vla<int>, avoidancePathEndEventsFlags)                                                                     \
    A(OM::Vla<tag_t>, avoidancePathEndEventsPaths)                                                                   \
    A(OM::Vla<int>, avoidancePathAAxisFlags)                                                                         \
    A(OM::Vla<int>, avoidancePathBAxisFlags)                                                                         \
    A(OM::Vla<double>, avoidancePathBAxisAngles)                                                                     \
    A(tag_t, mcsTag)                                                                                                 \
    A(int, cscType)                                                                                                  \
    A(int, avoidancePathDialogMode)                                                                                  \
    A(int, avoidancePathNoOfPoints)                                                                                  \
    A(int, avoidancePathCsMode)                                                                                      \
    A(int, selectedAvoidancePathPoint)
    MERROW_ATTRIBUTES(TurnAvoidancePathPointsBuilder_ATTRIBUTES);
};

class MERROW_API TurnAvoidancePathPointsBuilderFactory {
public:
    static TurnAvoidancePathPointsBuilder* Create(PARAM* param, int pathType);
};

} // namespace VORN::CamBuilder
