#pragma once
#include "contouring/CamBuilder_SCDriveMethodBuilder.hpp"

#include <vector>

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int DmSpiralBuilderClassId;
class InheritableDoubleBuilder;
class SurfaceContourBuilder;

// The spiral drive (code 70): a spiral around a centre point out to a maximum radius (item 1795).
class MERROW_API DmSpiralBuilder : public SCDriveMethodBuilder {
    MERROW_OM_CLASS(DmSpiralBuilder);

public:
    char* ask_journal_class_name() override;
    int validate_nothrow() override;
    // The stepover, the radius and, on spiral drive data, the centre.
    void CommitToImpl() override;
    void UpdateData() override;

    InheritableDoubleBuilder* GetSpiralRadiusBuilder() const;
    tag_t GetPatternCenterPoint() const { return m_patternCenterPoint; }
    void SetPatternCenterPoint(tag_t point) { merrow::glue::Store(this, m_patternCenterPoint, point); }

protected:
    DmSpiralBuilder(int a, void* b) : SCDriveMethodBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param, SurfaceContourBuilder* owner);

private:
    void Initialize() override;
    void SetSpiralRadiusBuilder(InheritableDoubleBuilder* builder);
    // A centre point the commit would write that is gone: 580105.
    int AskCommitRefusal(bool raise) override;
    bool WritesCenter();

#define DmSpiralBuilder_ATTRIBUTES(A)                                                                                \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, spiralRadiusBuilder,                                         \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(tag_t, patternCenterPoint)
    MERROW_ATTRIBUTES(DmSpiralBuilder_ATTRIBUTES);
#define DmSpiralBuilder_KEPT(K) K(made, madePoints)
    MERROW_KEPT(DmSpiralBuilder_KEPT);

    // Not an attribute: the centre points this builder made, which only it holds.
    std::vector<tag_t> m_madePoints;
};

class MERROW_API DmSpiralBuilderFactory {
public:
    static DmSpiralBuilder* Create(PARAM* param, SurfaceContourBuilder* owner);
};

} // namespace VORN::CamBuilder
