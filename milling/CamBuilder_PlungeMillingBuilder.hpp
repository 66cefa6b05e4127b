#pragma once
#include "milling/CamBuilder_PlanarOperationBuilder.hpp"

class PARAM;

// 0: the transfer between plunges keeps its level (item 304 = 1); 1: it goes up (item 304 = 2).
enum JA_PLUNGE_MILLING_BUILDER_transfer_method_types : int {};

namespace VORN::CamBuilder {

class InheritableDoubleBuilder;
class InheritableToolDepBuilder;
class StepUpBuilder;
extern MERROW_API int PlungeMillingBuilderClassId;

// Plunge milling: maximum cut width, step ahead, retract angle, vertical clearance, transfer method, step-up,
// cut levels, and part, blank, check and cut-area geometry. Its motion output offers neither NURBS nor splines.
class MERROW_API PlungeMillingBuilder : public PlanarOperationBuilder {
    MERROW_OM_CLASS(PlungeMillingBuilder);

public:
    virtual JA_PLUNGE_MILLING_BUILDER_transfer_method_types GetTransferMethod();
    // 1 goes up (item value 2); any other method keeps the level (item value 1).
    virtual void SetTransferMethod(JA_PLUNGE_MILLING_BUILDER_transfer_method_types method);

    int validate_nothrow() override;
    tag_t CommitImpl() override;
    void ResetData() override;
    void CutParamsInit() override;
    void CutParamsCommit() override;
    int CutParamsValidateNoThrow() override;
    bool AllowOutputNurbs() override { return false; }
    bool AllowOutputSplines() override { return false; }
    void cascade_destroy() override;
    char* ask_journal_class_name() override;

    InheritableToolDepBuilder* GetMaxCutWidthDistBuilder() const;
    InheritableToolDepBuilder* GetStepAheadDistBuilder() const;
    InheritableDoubleBuilder* GetRetAutoAngleBuilder() const;
    InheritableDoubleBuilder* GetClrVertBuilder() const;
    StepUpBuilder* GetStepUpBuilder() const;

protected:
    PlungeMillingBuilder(int a, void* b) : PlanarOperationBuilder(a, b) {}
    // A null PARAM raises 3775002. The vertical clearance is made anew each time; the one it replaces stays
    // usable until this builder goes.
    void InitCreate(PARAM* param);
    void SetStepUpBuilder(StepUpBuilder* builder);

private:
#define PlungeMillingBuilder_ATTRIBUTES(A)                                                                           \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, maxCutWidthDistBuilder,                                     \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, stepAheadDistBuilder,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, retAutoAngleBuilder,                                         \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(int, transferMethod)                                                                                           \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, clrVertBuilder,                                              \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<StepUpBuilder>, stepUpBuilder, MERROW_ALLOWED("VORN::CamBuilder::StepUpBuilder"))
    MERROW_ATTRIBUTES(PlungeMillingBuilder_ATTRIBUTES);
#define PlungeMillingBuilder_KEPT(K) K(retired, retired)
    MERROW_KEPT(PlungeMillingBuilder_KEPT);

    // Not an attribute: the vertical clearances a later InitCreate replaced. A caller may still hold one; each
    // goes with this builder, once, also when an undo has put it back in its slot.
    FeedsRetiredBuilders m_retired;
};

class MERROW_API PlungeMillingBuilderFactory {
public:
    static PlungeMillingBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
