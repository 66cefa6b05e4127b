#pragma once
#include "corvane/param.hpp"
#include "framework/CamBuilder_CamBuilder.hpp"
#if !MERROW_OLDER_BUILD
#include "milling/CamBuilder_FeedsBaseBuilder.hpp"
#endif

namespace VORN::CamBuilder {

extern MERROW_API int ToolPathDivideBuilderClassId;
class PostEventsCiBuilder;
#if !MERROW_OLDER_BUILD
class ToolPath;
#endif

// How the host divides an operation's path into pieces: by machining time, by path length or at chosen path
// events. It reads the operation's items and only validates; the host reads the values and divides. The older
// release divides by time or length alone: there it has no divide events and no tool path.
class MERROW_API ToolPathDivideBuilder : public CamBuilder {
    MERROW_OM_CLASS(ToolPathDivideBuilder);

public:
    int validate_nothrow() override;
    // Validates (raising) unless skipped; writes nothing and returns 0.
    tag_t CommitImpl() override;
    char* ask_journal_class_name() override;
    // Unloads the operation when asked to and it is loaded; the tool paths made here go too.
    void cascade_destroy() override;
    // Reads the operation again; the event builders stay, a tool path is made anew.
    virtual void ResetData();

    double GetTimeLimit() const { return m_timeLimit; }
    void SetTimeLimit(double limit) { merrow::glue::Store(this, m_timeLimit, limit); }
    double GetDistanceLimit() const { return m_distanceLimit; }
    void SetDistanceLimit(double limit) { merrow::glue::Store(this, m_distanceLimit, limit); }
    double GetTolerancePercent() const { return m_tolerancePercent; }
    void SetTolerancePercent(double percent) { merrow::glue::Store(this, m_tolerancePercent, percent); }
    int GetDivideType() const { return m_divideType; }
    void SetDivideType(int type) { merrow::glue::Store(this, m_divideType, type); }
    PARAM* GetParamObject() const { return m_paramObject.get(); }
    void SetParamObject(PARAM* param) { OM::SetReferencedObject(this, m_paramObjectAttId, param); }
    tag_t GetClearancePlane() const { return m_clearancePlane; }
    void SetClearancePlane(tag_t plane) { merrow::glue::Store(this, m_clearancePlane, plane); }
#if !MERROW_OLDER_BUILD
    ToolPath* GetToolPathBuilder() const;
    // The tool path replaced stays valid for whoever took it, and goes with this builder.
    void SetToolPathBuilder(ToolPath* toolPath);
#endif
    bool GetUnloadOnDestroy() const { return m_unloadOnDestroy; }
    void SetUnloadOnDestroy(bool unload);
    PostEventsCiBuilder* GetStartOfPathBuilder() const;
    PostEventsCiBuilder* GetEndOfPathBuilder() const;

#if !MERROW_OLDER_BUILD
    int GetNumberOfDivideEvents() const { return m_divideEvent.size(); }
    // An index outside the events raises the object manager's index error.
    int GetDivideEvent(int index) const;
    // Index equal to the count appends; beyond it raises.
    void SetDivideEvent(int index, int value);
    // Takes out the first event equal to the value; nothing when none is.
    void RemoveDivideEvent(int value);
    void ClearDivideEvents();
    // A new host-heap array of the events (null when none) that the caller frees with SM_free; their number in
    // count.
    int* GetAllDivideEvents(int* count);
#endif

protected:
    ToolPathDivideBuilder(int a, void* b) : CamBuilder(a, b) {}
    // A null operation raises 3775002.
    void InitCreate(PARAM* operation);

private:
#if !MERROW_OLDER_BUILD
    void ReadDivideEvents(PARAM* operation);
#endif
    void implement_destroy();

#if MERROW_OLDER_BUILD
#define ToolPathDivideBuilder_ATTRIBUTES(A)                                                                          \
    A(OM::Ref<PARAM>, paramObject, MERROW_ALLOWED("VORN::PARAM"))                                                    \
    A(bool, unloadOnDestroy)                                                                                         \
    A(tag_t, clearancePlane)                                                                                         \
    A(merrow::glue::OwnedRef<PostEventsCiBuilder>, udeStartOfPath,                                                   \
      MERROW_ALLOWED("VORN::CamBuilder::PostEventsCiBuilder"))                                                       \
    A(merrow::glue::OwnedRef<PostEventsCiBuilder>, udeEndOfPath,                                                     \
      MERROW_ALLOWED("VORN::CamBuilder::PostEventsCiBuilder"))                                                       \
    A(int, divideType)                                                                                               \
    A(double, timeLimit)                                                                                             \
    A(double, distanceLimit)                                                                                         \
    A(double, tolerancePercent)
#else
#define ToolPathDivideBuilder_ATTRIBUTES(A)                                                                          \
    A(OM::Ref<PARAM>, paramObject, MERROW_ALLOWED("VORN::PARAM"))                                                    \
    A(bool, unloadOnDestroy)                                                                                         \
    A(tag_t, clearancePlane)                                                                                         \
    A(merrow::glue::OwnedRef<PostEventsCiBuilder>, udeStartOfPath,                                                   \
      MERROW_ALLOWED("VORN::CamBuilder::PostEventsCiBuilder"))                                                       \
    A(merrow::glue::OwnedRef<PostEventsCiBuilder>, udeEndOfPath,                                                     \
      MERROW_ALLOWED("VORN::CamBuilder::PostEventsCiBuilder"))                                                       \
    A(int, divideType)                                                                                               \
    A(double, timeLimit)                                                                                             \
    A(double, distanceLimit)                                                                                         \
    A(double, tolerancePercent)                                                                                      \
    A(OM::Vla<int>, divideEvent)                                                                                     \
    A(merrow::glue::OwnedRef<ToolPath>, toolPath, MERROW_ALLOWED("VORN::CamBuilder::ToolPath"))
#endif
    MERROW_ATTRIBUTES(ToolPathDivideBuilder_ATTRIBUTES);

#if !MERROW_OLDER_BUILD
#define ToolPathDivideBuilder_KEPT(K) K(retired, retired) K(made, madeClearancePlane)
    MERROW_KEPT(ToolPathDivideBuilder_KEPT);
    // Not an attribute: the tool paths a later ResetData or SetToolPathBuilder replaced.
    FeedsRetiredBuilders m_retired;
    // Not an attribute: the plane the last read made of an XForm clearance, 0 for none.
    tag_t m_madeClearancePlane = NULL_TAG;
#endif
};

class MERROW_API ToolPathDivideBuilderFactory {
public:
    static ToolPathDivideBuilder* Create(PARAM* operation);
};

} // namespace VORN::CamBuilder
