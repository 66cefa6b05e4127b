#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

class InheritableDoubleBuilder;
class SmartPointComp;
class SmartVectorCompBuilder;
extern MERROW_API int TurnTrimPointBuilderClassId;

// One trim point on twelve items: the point, its extension, a cut angle and a ramp angle, each given as an
// angle or by a vector. The items hold the angles in radians of the spindle frame, the builders show degrees
// of the work frame. An item that does not apply has no sub-builder.
class MERROW_API TurnTrimPointBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(TurnTrimPointBuilder);

public:
    char* ask_journal_class_name() override;
    // In mode 1 a trim point needs its point, and in angle mode 1 its cut-angle vector; then what its point and
    // vector components would refuse after its first write (580106 for an object of another kind).
    int validate_nothrow() override;
    void CommitToImpl() override;

    // Copies the twelve indices; null copies nothing.
    virtual void GetParamIndex(int* indices) const;
    // Stores twelve indices; null is ignored.
    virtual void SetParamIndex(int* indices);
    // The tags of the components; 0 without the component, whose setter then does nothing.
    virtual tag_t GetTrimPointVector() const;
    virtual void SetTrimPointVector(tag_t vector);
    virtual tag_t GetTrimPointRampAngleVector() const;
    virtual void SetTrimPointRampAngleVector(tag_t vector);
    virtual tag_t GetTrimPointPoint() const;
    virtual void SetTrimPointPoint(tag_t point);

    SmartPointComp* GetTrimPointPointBuilder() const;
    InheritableDoubleBuilder* GetTrimPointExtendDistanceBuilder() const;
    SmartVectorCompBuilder* GetTrimPointVectorBuilder() const;
    InheritableDoubleBuilder* GetTrimPointAngleBuilder() const;
    InheritableDoubleBuilder* GetTrimPointAngleOffsetBuilder() const;
    SmartVectorCompBuilder* GetTrimPointRampAngleVectorBuilder() const;
    InheritableDoubleBuilder* GetTrimPointRampAngleBuilder() const;
    InheritableDoubleBuilder* GetTrimPointRampAngleOffsetBuilder() const;
    void SetTrimPointVectorBuilder(SmartVectorCompBuilder* builder);
    void SetTrimPointRampAngleVectorBuilder(SmartVectorCompBuilder* builder);

    int GetTrimPointMode() const { return m_trimPointMode; }
    void SetTrimPointMode(int mode) { merrow::glue::Store(this, m_trimPointMode, mode); }
    int GetTrimPointAngleMode() const { return m_trimPointAngleMode; }
    void SetTrimPointAngleMode(int mode) { merrow::glue::Store(this, m_trimPointAngleMode, mode); }
    int GetTrimPointRampAngleMode() const { return m_trimPointRampAngleMode; }
    void SetTrimPointRampAngleMode(int mode) { merrow::glue::Store(this, m_trimPointRampAngleMode, mode); }
    bool GetTrimPointCheckPartGeometry() const { return m_trimPointCheckPartGeometry; }
    void SetTrimPointCheckPartGeometry(bool check) { merrow::glue::Store(this, m_trimPointCheckPartGeometry, check); }

protected:
    TurnTrimPointBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002, a count other than 12 raises 3775001.
    void InitCreate(PARAM* param, int* indices, int count);
    // The components the commit writes through, in its order.
    int AskCommitRefusal(bool raise) override;

private:
    void SetTrimPointPointBuilder(SmartPointComp* builder);
    // The angle converters; the angle builder's PARAM, the trim point's, gives the spindle frame. The client data
    // (the trim point) is not read: a caller may replace it.
    static double AngleFromParam(double radians, void* builder, void* trimPoint);
    static double AngleToParam(double degrees, void* builder, void* trimPoint);

#define TurnTrimPointBuilder_ATTRIBUTES(A)                                                                           \
    A(int, trimPointMode)                                                                                            \
    A(merrow::glue::OwnedRef<SmartPointComp>, trimPointPoint, MERROW_ALLOWED("VORN::CamBuilder::SmartPointComp"))    \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, trimPointExtendDistanceBuilder,                              \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(int, trimPointAngleMode)                                                                                       \
    A(merrow::glue::OwnedRef<SmartVectorCompBuilder>, trimPointVectorBuilder,                                        \
      MERROW_ALLOWED("VORN::CamBuilder::SmartVectorCompBuilder"))                                                    \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, trimPointAngleBuilder,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, trimPointAngleOffsetBuilder,                                 \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(int, trimPointRampAngleMode)                                                                                   \
    A(merrow::glue::OwnedRef<SmartVectorCompBuilder>, trimPointRampAngleVectorBuilder,                               \
      MERROW_ALLOWED("VORN::CamBuilder::SmartVectorCompBuilder"))                                                    \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, trimPointRampAngleBuilder,                                   \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, trimPointRampAngleOffsetBuilder,                             \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(bool, trimPointCheckPartGeometry)                                                                              \
    A(int[12], paramIndex)
    MERROW_ATTRIBUTES(TurnTrimPointBuilder_ATTRIBUTES);
};

class MERROW_API TurnTrimPointBuilderFactory {
public:
    static TurnTrimPointBuilder* Create(PARAM* param, int* indices, int count);
};

} // namespace VORN::CamBuilder
