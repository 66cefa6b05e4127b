#pragma once
#include "framework/CamBuilder_CamBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int RoundPointBuilderClassId;

// Rounding of output points: the switch (item 5761) and the number of decimal places, which item 5762 holds
// as an exponent. Its owner writes it back with CommitTo.
class MERROW_API RoundPointBuilder : public CamBaseBuilder {
    MERROW_OM_CLASS(RoundPointBuilder);

public:
    // 3775906 for decimals outside 0 to 11.
    int validate_nothrow() override;
    // Nothing without a PARAM.
    void CommitTo() override;
    char* ask_journal_class_name() override;

protected:
    RoundPointBuilder(int a, void* b) : CamBaseBuilder(a, b) {}
    // Without a PARAM: the work part's, rounding off and 6 decimals.
    void InitCreate(PARAM* param);

private:
#define RoundPointBuilder_ATTRIBUTES(A)                                                                              \
    A(OM::Ref<PARAM>, paramObject, MERROW_ALLOWED("VORN::PARAM"))                                                    \
    A(int, rounding)                                                                                                 \
    A(int, decimals)
    MERROW_ATTRIBUTES(RoundPointBuilder_ATTRIBUTES);
};

class MERROW_API RoundPointBuilderFactory {
public:
    static RoundPointBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
