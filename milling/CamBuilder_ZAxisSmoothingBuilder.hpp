#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

class InheritableDoubleBuilder;
class InheritableToolDepBuilder;
extern MERROW_API int ZAxisSmoothingBuilderClassId;

enum JA_ZAXIS_SMOOTHING_options : int {
    JA_ZAXIS_SMOOTHING_options_off = 0,
    JA_ZAXIS_SMOOTHING_options_on = 1,
};

// Smoothing of moves along Z: whether it is on (item 5791), the radius (item 5792, absolute 0 where the
// operation has none) and the ramp angle (item 5793).
class MERROW_API ZAxisSmoothingBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(ZAxisSmoothingBuilder);

public:
    int validate_nothrow() override;
    // Writes the option as stored until it is set.
    void CommitToImpl() override;
    char* ask_journal_class_name() override;

    virtual JA_ZAXIS_SMOOTHING_options GetZAxisSmoothingOption() const;
    // Any option but off is on.
    virtual void SetZAxisSmoothingOption(JA_ZAXIS_SMOOTHING_options option);

    InheritableToolDepBuilder* GetRadius() const;
    void SetRadius(InheritableToolDepBuilder* builder);
    InheritableDoubleBuilder* GetRampAngle() const;
    void SetRampAngle(InheritableDoubleBuilder* builder);

protected:
    ZAxisSmoothingBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);

private:
#define ZAxisSmoothingBuilder_ATTRIBUTES(A)                                                                          \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, radius,                                                     \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, rampAngle,                                                   \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(int, option)
    MERROW_ATTRIBUTES(ZAxisSmoothingBuilder_ATTRIBUTES);
};

class MERROW_API ZAxisSmoothingBuilderFactory {
public:
    static ZAxisSmoothingBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
