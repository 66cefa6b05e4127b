/*
 * Declares the builder for concave corner control, which holds its values as object attributes and
 * writes them to the PARAM on commit. The item numbers are not fixed in the class: the caller
 * passes them at creation, and the builder keeps them in an attribute array for the commit.
 */
#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int TurnConcaveCornerControlClassId;

// Corner control of concave corners on three items: type, radius option, radius.
class MERROW_API TurnConcaveCornerControl : public CamCiBaseBuilder {
    MERROW_OM_CLASS(TurnConcaveCornerControl);

public:
    char* ask_journal_class_name() override;
    void CommitToImpl() override;

    int GetConcaveCornerControlType() const { return m_concaveCornerControlType; }
    void SetConcaveCornerControlType(int type) { merrow::glue::Store(this, m_concaveCornerControlType, type); }
    int GetConcaveCornerControlRadiusOption() const { return m_concaveCornerControlRadiusOption; }
    void SetConcaveCornerControlRadiusOption(int option)
    {
        merrow::glue::Store(this, m_concaveCornerControlRadiusOption, option);
    }
    double GetConcaveCornerControlRadius() const { return m_concaveCornerControlRadius; }
    void SetConcaveCornerControlRadius(double radius) { merrow::glue::Store(this, m_concaveCornerControlRadius, radius); }
    int GetParamIndexNum() const { return m_paramIndex.size(); }
    // A count below 3 makes CommitToImpl write none of the three values.
    void SetParamIndexNum(int count) { merrow::glue::SetLength(this, m_paramIndexAttId, count); }
    // Outside the array raises the index error.
    int GetParamIndex(int i) const;
    // i = the length appends; beyond raises.
    void SetParamIndex(int i, int value);

protected:
    TurnConcaveCornerControl(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002; a count other than 3 raises 3775001 before anything is read.
    void InitCreate(PARAM* param, const int* indices, int count);

private:
// Code reaches an entry by its name with m_ in front, and its attribute id with AttId added, as in
// m_paramIndex and m_paramIndexAttId.
#define TurnConcaveCornerControl_ATTRIBUTES(A)                                                                       \
    A(int, concaveCornerControlType)                                                                                 \
    A(int, concaveCornerControlRadiusOption)                                                                         \
    A(double, concaveCornerControlRadius)                                                                            \
    A(OM::Vla<int>, paramIndex)
    MERROW_ATTRIBUTES(TurnConcaveCornerControl_ATTRIBUTES);
};

class MERROW_API TurnConcaveCornerControlFactory {
public:
    // The indices are three item numbers in the order type, radius option, radius. InitCreate
    // copies them, so the builder does not need the caller's array afterwards.
    static TurnConcaveCornerControl* Create(PARAM* param, const int* indices, int count);
};

} // namespace VORN::CamBuilder
