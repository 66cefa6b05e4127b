/*
 * Declares a settings object with two kinds of state: ramp angles, held as child builders tied to
 * PARAM items, and three integer options, held as plain values. InitCreate makes the angle
 * builders only. The options have no item number here, so whoever owns this object has to fill
 * them in and take them out through the accessors.
 */
#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

class InheritableDoubleBuilder;
extern MERROW_API int UpDownCuttingClassId;

// Cutting up and down slopes: the ramp angles, shown in degrees and stored in radians (items 402 and
// 401), and the options, which the operation reads and writes.
class MERROW_API UpDownCutting : public CamCiBaseBuilder {
    MERROW_OM_CLASS(UpDownCutting);

public:
    char* ask_journal_class_name() override;

    // The pointer is borrowed from the owned reference. Values are changed on the returned
    // builder, while the setter replaces the builder itself.
    InheritableDoubleBuilder* GetRampUpAngle() const;
    void SetRampUpAngle(InheritableDoubleBuilder* builder);
    InheritableDoubleBuilder* GetRampDownAngle() const;
    void SetRampDownAngle(InheritableDoubleBuilder* builder);
    int GetApplyAtStepover() const { return m_applyAtStepover; }
    // The value is passed on as given, with no range check here. The option setters go through
    // Store, which receives the object as well as the member; assigning the member directly would
    // bypass that.
    void SetApplyAtStepover(int value) { merrow::glue::Store(this, m_applyAtStepover, value); }
    int GetOptimizePath() const { return m_optimizePath; }
    void SetOptimizePath(int value) { merrow::glue::Store(this, m_optimizePath, value); }
    int GetExtendToBoundary() const { return m_extendToBoundary; }
    void SetExtendToBoundary(int value) { merrow::glue::Store(this, m_extendToBoundary, value); }

protected:
    UpDownCutting(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);

private:
// The two angles name an allowed class because they refer to objects; the three options are plain
// integers and need none. The accessors use the m_<name> members, and the angle setters also use
// m_<name>AttId, so a renamed entry must be followed there.
#define UpDownCutting_ATTRIBUTES(A)                                                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, rampUpAngle,                                                 \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, rampDownAngle,                                               \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(int, applyAtStepover)                                                                                          \
    A(int, optimizePath)                                                                                             \
    A(int, extendToBoundary)
    MERROW_ATTRIBUTES(UpDownCutting_ATTRIBUTES);
};

class MERROW_API UpDownCuttingFactory {
public:
    static UpDownCutting* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
