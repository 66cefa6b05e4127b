#pragma once
#include "milling/CamBuilder_CutParameters.hpp"

class PARAM;

namespace VORN::CamBuilder {

class InheritableDoubleBuilder;
class WedmStepoverBuilder;
struct WedmWireParameterSet;

extern MERROW_API int WedmCutParametersClassId;

// 1 and 2 the core's two cut directions, 0 none.
enum JA_WEDM_CUT_PARAMETERS_cut_direction_types : int {};
// 1: the wire keeps its position.
enum JA_WEDM_CUT_PARAMETERS_wire_position_types : int {};

// The cut parameters of a wire operation or group: wire diameter, upper and lower planes, overlap distance,
// wire position, cut direction and the stepover between passes.
class MERROW_API WedmCutParameters : public CutParameters {
    MERROW_OM_CLASS(WedmCutParameters);

public:
    int validate_nothrow() override;
    // Writes every value without a validation of its own; nothing once the PARAM is gone.
    void CommitToImpl() override;
    char* ask_journal_class_name() override;

    InheritableDoubleBuilder* GetUpperPlaneBuilder() const;
    InheritableDoubleBuilder* GetLowerPlaneBuilder() const;
    InheritableDoubleBuilder* GetOverlapDistanceBuilder() const;
    InheritableDoubleBuilder* GetWireDiameterBuilder() const;
    WedmStepoverBuilder* GetWedmStepoverBuilder() const;
    JA_WEDM_CUT_PARAMETERS_cut_direction_types GetCutDirection() const { return m_cutDirection; }
    void SetCutDirection(JA_WEDM_CUT_PARAMETERS_cut_direction_types direction)
    {
        merrow::glue::Store(this, m_cutDirection, direction);
    }
    JA_WEDM_CUT_PARAMETERS_wire_position_types GetWirePosition() const { return m_wirePosition; }
    void SetWirePosition(JA_WEDM_CUT_PARAMETERS_wire_position_types position)
    {
        merrow::glue::Store(this, m_wirePosition, position);
    }

protected:
    WedmCutParameters(int a, void* b) : CutParameters(a, b) {}
    // A null PARAM raises -1. Run again, it reads the items into the builders it made before.
    void InitCreate(PARAM* param);

private:
    friend struct WedmWireParameterSet;
    // The number the stepover's commit raises, 0 when it writes: a caller that validates first meets no
    // half-written commit.
    int StepoverCommitCode() const;

    void SetUpperPlaneBuilder(InheritableDoubleBuilder* builder);
    void SetLowerPlaneBuilder(InheritableDoubleBuilder* builder);
    void SetOverlapDistanceBuilder(InheritableDoubleBuilder* builder);
    void SetWireDiameterBuilder(InheritableDoubleBuilder* builder);
    void SetWedmStepoverBuilder(WedmStepoverBuilder* builder);

#define WedmCutParameters_ATTRIBUTES(A)                                                                              \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, upperPlaneBuilder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, lowerPlaneBuilder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(JA_WEDM_CUT_PARAMETERS_cut_direction_types, cutDirection)                                                      \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, overlapDistanceBuilder,                                      \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(JA_WEDM_CUT_PARAMETERS_wire_position_types, wirePosition)                                                      \
    A(merrow::glue::OwnedRef<WedmStepoverBuilder>, wedmStepoverBuilder,                                              \
      MERROW_ALLOWED("VORN::CamBuilder::WedmStepoverBuilder"))                                                       \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, wireDiameterBuilder,                                         \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))
    MERROW_ATTRIBUTES(WedmCutParameters_ATTRIBUTES);
};

class MERROW_API WedmCutParametersFactory {
public:
    static WedmCutParameters* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
