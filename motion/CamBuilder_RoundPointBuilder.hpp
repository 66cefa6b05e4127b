#pragma once
#include "framework/CamBuilder_CamBaseBuilder.hpp"

class PARAM;

// Decimal places of a rounded output point, 1 to 11; 0 for none.
enum JA_CAM_ROUND_POINT_BUILDER_output : int {};

namespace VORN::CamBuilder {

extern MERROW_API int RoundPointBuilderClassId;

// Rounding of output points: the switch (item 5761) and the number of decimal places, which item 5762 holds
// as an exponent. Over a manual move it edits the move's data, over any other PARAM that PARAM. Its owner
// writes it back with CommitTo.
class MERROW_API RoundPointBuilder : public CamBaseBuilder {
    MERROW_OM_CLASS(RoundPointBuilder);

public:
    // A stored 1 to 11, else 0.
    virtual JA_CAM_ROUND_POINT_BUILDER_output GetDecimals();
    // 1 to 11 are kept, anything else becomes 0.
    virtual void SetDecimals(JA_CAM_ROUND_POINT_BUILDER_output decimals);

    // 3775906 for decimals outside 0 to 11.
    int validate_nothrow() override;
    // Nothing without a PARAM, nor for a manual move without data.
    void CommitToImpl() override;
    char* ask_journal_class_name() override;

    int GetRounding() const { return m_rounding; }
    void SetRounding(int rounding) { merrow::glue::StoreValue(this, m_rounding, rounding); }
    PARAM* GetParamObject() const;
    // The owning move binds its new manual move here when its commit makes one.
    void SetParamObject(PARAM* param);

protected:
    RoundPointBuilder(int a, void* b) : CamBaseBuilder(a, b) {}
    // Without a PARAM: the work part's, rounding off and 6 decimals.
    void InitCreate(PARAM* param);

private:
#define RoundPointBuilder_ATTRIBUTES(A)                                                                              \
    A(OM::Ref<PARAM>, paramObject, MERROW_ALLOWED("VORN::PARAM"))                                                    \
    A(int, rounding)                                                                                                 \
    A(JA_CAM_ROUND_POINT_BUILDER_output, decimals)
    MERROW_ATTRIBUTES(RoundPointBuilder_ATTRIBUTES);
};

class MERROW_API RoundPointBuilderFactory {
public:
    static RoundPointBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
