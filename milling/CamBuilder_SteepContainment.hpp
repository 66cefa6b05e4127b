/*
 * Holds an owned angle builder beside a plain integer type. InitCreate makes the angle builder on
 * the PARAM, while the type is only stored, so the operation that uses this builder has to move it
 * to and from its item.
 */
#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

class InheritableDoubleBuilder;
extern MERROW_API int SteepContainmentClassId;

// Cuts contained by steepness: the angle (item 366) and the type, which the operation reads and
// writes (item 343).
class MERROW_API SteepContainment : public CamCiBaseBuilder {
    MERROW_OM_CLASS(SteepContainment);

public:
    char* ask_journal_class_name() override;

    InheritableDoubleBuilder* GetAngle() const;
    void SetAngle(InheritableDoubleBuilder* builder);
    int GetType() const { return m_type; }
    // Stores the number as given, with no range check and no write to the PARAM.
    void SetType(int value) { merrow::glue::Store(this, m_type, value); }

protected:
    SteepContainment(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);

private:
// Each entry is named without its prefix: angle becomes m_angle, with m_angleAttId for the setter.
#define SteepContainment_ATTRIBUTES(A)                                                                               \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, angle,                                                       \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(int, type)
    MERROW_ATTRIBUTES(SteepContainment_ATTRIBUTES);
};

class MERROW_API SteepContainmentFactory {
public:
    static SteepContainment* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
