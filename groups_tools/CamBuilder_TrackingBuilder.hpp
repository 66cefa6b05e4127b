#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int TrackingBuilderClassId;

// The tracking points of a turning tool (item 1060): each a point of the core on one nose radius of the insert
// (radius id 0: the primary radius), made and changed at once; the list's order and membership wait for CommitTo.
// The caller gives point indices 0 to 8 and offsets as the work coordinate system shows them; the points store
// point numbers 1 to 9 and offsets on the tool's side of its workspace. When a point of the primary radius moves,
// the tool-tip junction of the tool part moves with it. A tool without points gets one at creation.
class MERROW_API TrackingBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(TrackingBuilder);

public:
    virtual int GetTrackpointNumber() const { return m_pointTag.size(); }
    // False for a point not in the list or gone. The name into a buffer of 33 bytes, the angle in degrees, the
    // point number and offsets as stored; null outputs are passed over.
    virtual bool GetTrackpoint(tag_t tag, char* name, int* radiusId, int* pointNumber, double* angle, double* value,
                               double* xOffset, double* yOffset, int* adjustRegister, int* cutcomRegister) const;
    // A new point, appended, named as given or, when that name is empty or taken, "<base>_<n>" with the first
    // free n above the name's own number (at most 32 bytes); angle in degrees. 0 when the core makes none.
    virtual tag_t Create(const char* name, int radiusId, int pointIndex, double angle, double value, double xOffset,
                         double yOffset, int adjustRegister, int cutcomRegister);
    // Writes the point at once, name as given; a point of the primary radius takes the tool-tip junction along.
    // The tool and the operations that use the point are told.
    virtual bool Modify(tag_t tag, const char* name, int radiusId, int pointIndex, double angle, double value,
                        double xOffset, double yOffset, int adjustRegister, int cutcomRegister);
    // Takes the point out of the list; the point itself stays.
    virtual bool Delete(tag_t tag);
    // 3776420 for an empty name, 3776421 when another point has it (mode 2: the point tag does not count), else 0.
    virtual int IsNameNotUnique(const char* name, tag_t tag, int mode) const;
    // The number after the last "_" when only digits follow it (0 when none do), base the name before it; else 0
    // and the whole name. base holds 33 bytes.
    virtual int GetBaseName(char* name, char* base);
    // 3776422 when the first point of a tool of type 3 is to leave the primary radius.
    virtual int IsPrimaryRadiusIdChanged(tag_t tag, int radiusId) const;
    // Reads the list again, when the tool has one; a tool without points, and a builder without any, gets the
    // default point.
    virtual void InitData();
    // The caller's point index (0 to 8) of a stored point number; 4 for a number outside 1 to 9.
    virtual int ToolTpMapCutter2Uif(void* workspace, int pointNumber) const;

    char* ask_journal_class_name() override;
    // 3775002 without a PARAM, 3776423 for an empty list, then the first point's radius.
    int validate_nothrow() override;
    // Writes the list, also an empty one.
    void CommitToImpl() override;

    // An index outside the list raises the object manager's index error.
    tag_t GetPointTag(int index) const;
    // Index equal to the count appends; beyond it raises.
    void SetPointTag(int index, tag_t tag);
    int GetSelectedTrackpoint() const { return m_selectedTrackpoint; }
    void SetSelectedTrackpoint(int index) { merrow::glue::Store(this, m_selectedTrackpoint, index); }
    int GetMaximumRadiusIDNumber() const { return m_maximumRadiusIDNumber; }
    void SetMaximumRadiusIDNumber(int number) { merrow::glue::Store(this, m_maximumRadiusIDNumber, number); }

protected:
    TrackingBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);
    // 580105 for a point naming no object that item 1060 does not hold there.
    int AskCommitRefusal(bool raise) override;
    int GetPointTagArrayLength() const { return m_pointTag.size(); }

private:
    virtual void SetArrayLength(int length);
    // Queues every operation whose data refers to the point for update.
    virtual void NotifyUsers(tag_t tag);
    // The stored point number of a caller's index and the stored offsets; some tool kinds always track the
    // nose centre.
    virtual void RecaculateParameterValues(int* pointIndex, double* xOffset, double* yOffset);
    // The tool's own tracking point, offsets and registers as a point of the primary radius.
    virtual void CreateDefaultTrackpoint();
    void AdjustR1ToolTipJunction(int pointNumber);
    OM::Object* GetReferencingBuilderOfClass(int classId) const;
    const tag_t* GetPointTags() const { return static_cast<const tag_t*>(m_pointTag.data); }
    bool Holds(tag_t tag) const;

#define TrackingBuilder_ATTRIBUTES(A)                                                                                \
    A(OM::Vla<tag_t>, pointTag)                                                                                      \
    A(int, selectedTrackpoint)                                                                                       \
    A(int, maximumRadiusIDNumber)
    MERROW_ATTRIBUTES(TrackingBuilder_ATTRIBUTES);
};

class MERROW_API TrackingBuilderFactory {
public:
    static TrackingBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
