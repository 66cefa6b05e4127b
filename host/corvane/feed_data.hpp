#pragma once
// The feed record of a sub-operation that a feed dialog edits: motion type, feed type, feed value and unit.
#include "dostrel/om.hpp"

namespace Cam {

class Subop;

class HOST_API FeedData : public VORN::OM::TaggedObject {
public:
    FeedData(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_subopAttId, m_motionTypeAttId, m_feedTypeAttId, m_feedValueAttId, m_feedUnitAttId;

    // The sub-operation the record was made for; null for none (or one gone).
    Subop* GetSubop() const;
    int GetMotionType() const { return m_motionType; }
    int GetFeedType() const { return m_feedType; }
    double GetFeedValue() const { return m_feedValue; }
    int GetFeedUnit() const { return m_feedUnit; }
    // Undoable.
    void SetMotionType(int type);
    void SetFeedType(int type);
    void SetFeedValue(double value);
    void SetFeedUnit(int unit);

    tag_t m_subop;
    int m_motionType;
    int m_feedType;
    double m_feedValue;
    int m_feedUnit;
};

struct HOST_API FeedDataFactory {
    // A new record of zeros for the sub-operation (null allowed), in its part (else the work part).
    static FeedData* Create(Subop* subop);
};

} // namespace Cam
