#pragma once
#include "framework/CamBuilder_CamBuilder.hpp"

class CSO;

namespace VORN::CamBuilder {

extern MERROW_API int TrackpointBuilderClassId;

// One tracking point of a tool, edited on its own: its name and its adjust and cutcom registers. It is bound to
// no PARAM; the tool is known by its tag.
class MERROW_API TrackpointBuilder : public CamBuilder {
    MERROW_OM_CLASS(TrackpointBuilder);

public:
    // Takes the point out of the tool's list (item 1060) and logs it for deletion. A point that is not in the
    // list is left as it is, and so is the list.
    virtual void DeleteTrackpoint();
    // Writes name and registers to the point, without validating; 0 when the object is no tracking point.
    tag_t CommitImpl() override;

    CSO* GetCsoObject() const;
    const char* GetTrackingName() const { return merrow::glue::Text(m_trackingName); }
    void SetTrackingName(const char* name) { merrow::glue::StoreText(this, m_trackingName, name); }
    int GetTlAdjReg() const { return m_tlAdjReg; }
    void SetTlAdjReg(int value) { merrow::glue::Store(this, m_tlAdjReg, value); }
    int GetTlCutcomReg() const { return m_tlCutcomReg; }
    void SetTlCutcomReg(int value) { merrow::glue::Store(this, m_tlCutcomReg, value); }
    tag_t GetCutter() const { return m_cutter; }

protected:
    // The tool's item that lists its tracking points.
    static constexpr int kTrackpointList = 1060;

    TrackpointBuilder(int a, void* b) : CamBuilder(a, b) {}
    // Reads name and registers of a tracking point; the object is left for the subclass to store.
    void InitCreate(CSO* object, unsigned cutter);
    void SetCsoObject(CSO* object);
    void SetCutter(unsigned cutter) { merrow::glue::StoreValue(this, m_cutter, cutter); }

private:
#define TrackpointBuilder_ATTRIBUTES(A)                                                                              \
    A(OM::Ref<CSO>, csoObject, MERROW_ALLOWED("VORN::CSO"))                                                          \
    A(char*, trackingName)                                                                                           \
    A(int, tlAdjReg)                                                                                                 \
    A(int, tlCutcomReg)                                                                                              \
    A(tag_t, cutter)
    MERROW_ATTRIBUTES(TrackpointBuilder_ATTRIBUTES);
};

} // namespace VORN::CamBuilder
