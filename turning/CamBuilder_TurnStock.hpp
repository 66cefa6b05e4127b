#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

class InheritableDoubleBuilder;
extern MERROW_API int TurnStockClassId;

// A stock allowance of turning: constant, face and radial stock, each on the item its owner names.
// An item that does not apply has no sub-builder.
class MERROW_API TurnStock : public CamCiBaseBuilder {
    MERROW_OM_CLASS(TurnStock);

public:
    char* ask_journal_class_name() override;
    // Each present sub-builder takes this stock's skip flag before it commits.
    void CommitToImpl() override;

    InheritableDoubleBuilder* GetConstantStock() const;
    InheritableDoubleBuilder* GetFaceStock() const;
    InheritableDoubleBuilder* GetRadialStock() const;
    void SetConstantStock(InheritableDoubleBuilder* builder);
    void SetFaceStock(InheritableDoubleBuilder* builder);
    void SetRadialStock(InheritableDoubleBuilder* builder);

protected:
    TurnStock(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param, int constantIndex, int faceIndex, int radialIndex);

private:
#define TurnStock_ATTRIBUTES(A)                                                                                      \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, constantStock,                                               \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, faceStock,                                                   \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, radialStock,                                                 \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))
    MERROW_ATTRIBUTES(TurnStock_ATTRIBUTES);
};

class MERROW_API TurnStockFactory {
public:
    static TurnStock* Create(PARAM* param, int constantIndex, int faceIndex, int radialIndex);
};

} // namespace VORN::CamBuilder
