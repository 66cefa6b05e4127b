#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int ContourAngleClassId;

// The angle range of one contour type on two items (minimum, maximum), stored as the items hold them.
class MERROW_API ContourAngle : public CamCiBaseBuilder {
    MERROW_OM_CLASS(ContourAngle);

public:
    char* ask_journal_class_name() override;
    // What the commit would refuse (an index naming an item it cannot write), else 0.
    int validate_nothrow() override;
    void CommitToImpl() override;

    double GetMinAngle() const { return m_minAngle; }
    void SetMinAngle(double angle) { merrow::glue::Store(this, m_minAngle, angle); }
    double GetMaxAngle() const { return m_maxAngle; }
    void SetMaxAngle(double angle) { merrow::glue::Store(this, m_maxAngle, angle); }
    // i is 0 (minimum) or 1 (maximum); anything else raises the index error.
    int GetParamIndex(int i) const;
    void SetParamIndex(int i, int value);

protected:
    ContourAngle(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param, int minIndex, int maxIndex);
    int AskCommitRefusal(bool raise) override;

private:
#define ContourAngle_ATTRIBUTES(A)                                                                                   \
    A(double, minAngle)                                                                                              \
    A(double, maxAngle)                                                                                              \
    A(int[2], paramIndex)
    MERROW_ATTRIBUTES(ContourAngle_ATTRIBUTES);
};

class MERROW_API ContourAngleFactory {
public:
    static ContourAngle* Create(PARAM* param, int minIndex, int maxIndex);
};

} // namespace VORN::CamBuilder
