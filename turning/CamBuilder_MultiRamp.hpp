#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

// 0 no multiple ramping, 1 pattern 0, 2 pattern 1.
enum JA_MULTI_RAMP_types : int {};

class InheritableDoubleBuilder;
extern MERROW_API int MultiRampClassId;

// Multiple ramping of rough turning: switch and pattern, which the owning operation reads and writes (items
// 2865, 2866), and the maximum ramp length on item 2867.
class MERROW_API MultiRamp : public CamCiBaseBuilder {
    MERROW_OM_CLASS(MultiRamp);

public:
    char* ask_journal_class_name() override;

    // 0 while switched off; 2 for pattern 1, else 1.
    virtual JA_MULTI_RAMP_types GetMultiRampPatternType();
    // 1 stores (1, 0), 2 stores (1, 1), any other type (0, -1).
    virtual void SetMultiRampPatternType(JA_MULTI_RAMP_types type);

    InheritableDoubleBuilder* GetMaxRampLengthBuilder() const;
    void SetMaxRampLengthBuilder(InheritableDoubleBuilder* builder);
    int GetMultiRamp() const { return m_multiRamp; }
    void SetMultiRamp(int on) { merrow::glue::Store(this, m_multiRamp, on); }
    int GetMultiRampPattern() const { return m_multiRampPattern; }
    void SetMultiRampPattern(int pattern) { merrow::glue::Store(this, m_multiRampPattern, pattern); }

protected:
    MultiRamp(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises -1. The ramp-length builder is refreshed when present.
    void InitCreate(PARAM* param);

private:
#define MultiRamp_ATTRIBUTES(A)                                                                                      \
    A(int, multiRamp)                                                                                                \
    A(int, multiRampPattern)                                                                                         \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, maxRampLengthBuilder,                                        \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))
    MERROW_ATTRIBUTES(MultiRamp_ATTRIBUTES);
};

class MERROW_API MultiRampFactory {
public:
    static MultiRamp* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
