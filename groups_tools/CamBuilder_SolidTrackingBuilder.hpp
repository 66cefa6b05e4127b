#pragma once
#include "groups_tools/CamBuilder_TrackpointBuilder.hpp"

class CSO;

namespace VORN::CamBuilder {

extern MERROW_API int SolidTrackingBuilderClassId;

// A tracking point of a solid tool: its location and X, Y and Z offsets. The commit makes the point, and adds it
// to the tool's list, when it does not exist yet.
class MERROW_API SolidTrackingBuilder : public TrackpointBuilder {
    MERROW_OM_CLASS(SolidTrackingBuilder);

public:
    char* ask_journal_class_name() override;
    // 1 without a location; commit does not ask it.
    int validate_nothrow() override { return m_tpLocationTag == NULL_TAG ? 1 : 0; }
    tag_t CommitImpl() override;

    tag_t GetTPLocationTag() const { return m_tpLocationTag; }
    void SetTPLocationTag(unsigned location) { merrow::glue::StoreValue(this, m_tpLocationTag, location); }
    double GetTrackingXOff() const { return m_trackingXOff; }
    void SetTrackingXOff(double offset) { merrow::glue::Store(this, m_trackingXOff, offset); }
    double GetTrackingYOff() const { return m_trackingYOff; }
    void SetTrackingYOff(double offset) { merrow::glue::Store(this, m_trackingYOff, offset); }
    double GetTrackingZOff() const { return m_trackingZOff; }
    void SetTrackingZOff(double offset) { merrow::glue::Store(this, m_trackingZOff, offset); }

protected:
    SolidTrackingBuilder(int a, void* b) : TrackpointBuilder(a, b) {}
    // Any object but a solid tracking point makes a new point, named as the tool proposes.
    void InitCreate(CSO* object, unsigned cutter);

private:
#define SolidTrackingBuilder_ATTRIBUTES(A)                                                                           \
    A(tag_t, tpLocationTag)                                                                                          \
    A(double, trackingXOff)                                                                                          \
    A(double, trackingYOff)                                                                                          \
    A(double, trackingZOff)
    MERROW_ATTRIBUTES(SolidTrackingBuilder_ATTRIBUTES);
};

class MERROW_API SolidTrackingBuilderFactory {
public:
    static SolidTrackingBuilder* Create(CSO* object, unsigned cutter);
};

} // namespace VORN::CamBuilder
