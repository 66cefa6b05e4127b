#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int TurnCornerControlBuilderClassId;

// Corner control of normal corners (two items: type, value) or shallow corners (a third: the angle).
class MERROW_API TurnCornerControlBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(TurnCornerControlBuilder);

public:
    char* ask_journal_class_name() override;
    void CommitToImpl() override;
    // Three indices make a shallow corner.
    virtual bool IsShallowCorner() const;

    int GetCornerControlType() const { return m_cornerControlType; }
    void SetCornerControlType(int type) { merrow::glue::Store(this, m_cornerControlType, type); }
    double GetCornerControlDouble() const { return m_cornerControlDouble; }
    void SetCornerControlDouble(double value) { merrow::glue::Store(this, m_cornerControlDouble, value); }
    double GetShallowAngle() const { return m_shallowAngle; }
    void SetShallowAngle(double angle) { merrow::glue::Store(this, m_shallowAngle, angle); }
    int GetParamIndexNum() const { return m_paramIndex.size(); }
    void SetParamIndexNum(int count) { merrow::glue::SetLength(this, m_paramIndexAttId, count); }
    // Outside the array raises the index error.
    int GetParamIndex(int i) const;
    // i = the length appends; beyond raises.
    void SetParamIndex(int i, int value);

protected:
    TurnCornerControlBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002; a count other than 2 or 3 raises 3775001 before anything is read.
    void InitCreate(PARAM* param, const int* indices, int count);

private:
#define TurnCornerControlBuilder_ATTRIBUTES(A)                                                                       \
    A(int, cornerControlType)                                                                                        \
    A(double, cornerControlDouble)                                                                                   \
    A(double, shallowAngle)                                                                                          \
    A(OM::Vla<int>, paramIndex)
    MERROW_ATTRIBUTES(TurnCornerControlBuilder_ATTRIBUTES);
};

class MERROW_API TurnCornerControlBuilderFactory {
public:
    static TurnCornerControlBuilder* Create(PARAM* param, const int* indices, int count);
};

} // namespace VORN::CamBuilder
