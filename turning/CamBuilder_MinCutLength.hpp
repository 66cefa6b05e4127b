#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int MinCutLengthClassId;

// The minimum cut length of turning: toggle and length. The owning operation reads and writes the items
// (2627, 2626); the item itself only binds the PARAM.
class MERROW_API MinCutLength : public CamCiBaseBuilder {
    MERROW_OM_CLASS(MinCutLength);

public:
    char* ask_journal_class_name() override;

    double GetMinLength() const { return m_minLength; }
    void SetMinLength(double length) { merrow::glue::Store(this, m_minLength, length); }
    int GetMinLengthTog() const { return m_minLengthTog; }
    void SetMinLengthTog(int toggle) { merrow::glue::Store(this, m_minLengthTog, toggle); }

protected:
    MinCutLength(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises -1; nothing is read.
    void InitCreate(PARAM* param);

private:
#define MinCutLength_ATTRIBUTES(A)                                                                                   \
    A(int, minLengthTog)                                                                                             \
    A(double, minLength)
    MERROW_ATTRIBUTES(MinCutLength_ATTRIBUTES);
};

class MERROW_API MinCutLengthFactory {
public:
    static MinCutLength* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
