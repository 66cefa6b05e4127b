#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

class InheritableDoubleBuilder;
class SmartPointComp;
extern MERROW_API int TurnTrimPlaneBuilderClassId;

// One radial or axial trim plane on three items: mode, point, value. An item that does not apply has no
// sub-builder, and a plane without a point component has no point.
class MERROW_API TurnTrimPlaneBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(TurnTrimPlaneBuilder);

public:
    char* ask_journal_class_name() override;
    // In mode 1 a plane needs a point: the code names the plane by its first item.
    int validate_nothrow() override;
    void CommitToImpl() override;

    // Copies the three indices; null copies nothing.
    virtual void GetParamIndex(int* indices) const;
    // Stores three indices; null is ignored.
    virtual void SetParamIndex(int* indices);
    // 0 without a point component.
    virtual tag_t GetTrimPlanePoint() const;
    // Ignored without a point component.
    virtual void SetTrimPlanePoint(tag_t point);

    SmartPointComp* GetTrimPlanePointBuilder() const;
    InheritableDoubleBuilder* GetTrimPlaneValueBuilder() const;
    int GetTrimPlaneMode() const { return m_trimPlaneMode; }
    void SetTrimPlaneMode(int mode) { merrow::glue::Store(this, m_trimPlaneMode, mode); }
    int GetContent() const { return m_content; }
    void SetContent(int content) { merrow::glue::Store(this, m_content, content); }

protected:
    TurnTrimPlaneBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002, a count other than 3 raises 3775001.
    void InitCreate(PARAM* param, int* indices, int count);
    // Its point component's, which its commit raises before its first write, also with the skip flag set.
    int AskCommitRefusal(bool raise) override;

private:
    void SetTrimPlanePointBuilder(SmartPointComp* builder);
    // The point component when the commit writes it, else null.
    SmartPointComp* CommittedPoint();

#define TurnTrimPlaneBuilder_ATTRIBUTES(A)                                                                           \
    A(int, trimPlaneMode)                                                                                            \
    A(merrow::glue::OwnedRef<SmartPointComp>, trimPlanePoint, MERROW_ALLOWED("VORN::CamBuilder::SmartPointComp"))    \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, trimPlaneValueBuilder,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(int[3], paramIndex)                                                                                            \
    A(int, content)
    MERROW_ATTRIBUTES(TurnTrimPlaneBuilder_ATTRIBUTES);
};

class MERROW_API TurnTrimPlaneBuilderFactory {
public:
    static TurnTrimPlaneBuilder* Create(PARAM* param, int* indices, int count);
};

} // namespace VORN::CamBuilder
