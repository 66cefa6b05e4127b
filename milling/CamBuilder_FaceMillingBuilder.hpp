#pragma once
#include "milling/CamBuilder_PlanarOperationBuilder.hpp"

class PARAM;
struct PARAM_set_machining_data_s;

namespace VORN::CamBuilder {

class RoundPointBuilder;
extern MERROW_API int FaceMillingBuilderClassId;

// Face milling: point rounding, part, check, cut-area and wall geometry over plain adapters, the extend-to-part
// switch, and the tool run-on, run-off and single-pass offset of the zig topology, which floor milling uses.
class MERROW_API FaceMillingBuilder : public PlanarOperationBuilder {
    MERROW_OM_CLASS(FaceMillingBuilder);

public:
    char* ask_journal_class_name() override;
    int validate_nothrow() override;
    tag_t CommitImpl() override;
    // Runs this class's InitCreate again. The point rounding is made anew; the one it replaces stays usable
    // until this builder goes.
    void ResetData() override;
    void CutParamsInit() override;
    void CutParamsCommit() override;
    // The run-on and run-off checks, only under the zig topology.
    int CutParamsValidateNoThrow() override;
    // The cut parameters' IPW type is 3-D.
    bool IsUsing3dIpw() override;
    // The depth per cut goes to the global depth per cut.
    void SetMachiningData(PARAM_set_machining_data_s* data) override;
    void cascade_destroy() override;

    RoundPointBuilder* GetRoundPointBuilder() const;

protected:
    FaceMillingBuilder(int a, void* b) : PlanarOperationBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

    // An adapter without custom options that only tells of changes.
    Geometry* CreateGeometryBuilder(int type) override;
    // The core hears of every type but the walls; the feature is marked changed.
    void NotifyGeometryChange(ICamGeometry* adapter) override;
    // Item 385 as a switch.
    virtual void ExtendToPartCommit();

    void SetRoundPointBuilder(RoundPointBuilder* builder);

private:
#define FaceMillingBuilder_ATTRIBUTES(A)                                                                             \
    A(merrow::glue::OwnedRef<RoundPointBuilder>, roundPointBuilder,                                                  \
      MERROW_ALLOWED("VORN::CamBuilder::RoundPointBuilder"))
    MERROW_ATTRIBUTES(FaceMillingBuilder_ATTRIBUTES);
#define FaceMillingBuilder_KEPT(K) K(retired, retired)
    MERROW_KEPT(FaceMillingBuilder_KEPT);

    // Not an attribute: the point roundings a later InitCreate replaced. A caller may still hold one; each goes
    // with this builder, once, also when an undo has put it back in its slot.
    FeedsRetiredBuilders m_retired;
};

class MERROW_API FaceMillingBuilderFactory {
public:
    static FaceMillingBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
