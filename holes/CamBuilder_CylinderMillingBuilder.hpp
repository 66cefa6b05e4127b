#pragma once
#include "framework/CamBuilder_OperationBuilder.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int CylinderMillingBuilderClassId;
class AxialCMStepover;
class InheritableDoubleBuilder;
class InheritableToolDepBuilder;
class RadialCMStepover;

// Cut patterns; item 300 holds 10 (and reads any other value as 0), 11 or 15 for 0, 1 and 2.
enum JA_CYLINDER_MILLING_BUILDER_cut_pattern_types : int {};
// Diameter choice of patterns 0 and 1 (item 7452): 1 the blank distance, else the start diameter.
enum JA_CYLINDER_MILLING_BUILDER_blank_diameter_types : int {};
// Axial advance of patterns 1 and 2 (item 7450): 0 the axial distance, else the ramp angle.
enum JA_CYLINDER_MILLING_BUILDER_depth_per_revolution_types : int {};
// Diameter choice of pattern 2 (item 7452): 1 the spiral thickness, else the helix diameter.
enum JA_CYLINDER_MILLING_BUILDER_diameter_for_helix_types : int {};

// Cylinder milling: a helix around a hole or boss, in one of three cut patterns, each with its own choice of the
// diameter (one value in item 7453, which the builder of the choice in force writes back) and of the advance
// along the axis. Owns its feeds, its non-cutting moves, an axial and a radial stepover and its cut parameters.
class MERROW_API CylinderMillingBuilder : public OperationBuilder {
    MERROW_OM_CLASS(CylinderMillingBuilder);

public:
    virtual JA_CYLINDER_MILLING_BUILDER_cut_pattern_types GetCutPattern() const;
    // Another value than 0, 1 and 2 changes nothing.
    virtual void SetCutPattern(JA_CYLINDER_MILLING_BUILDER_cut_pattern_types pattern);
    virtual bool GetOppositeDirection() const { return m_oppositeDirection == 2; }
    // Not logged for undo.
    virtual void SetOppositeDirection(bool opposite) { m_oppositeDirection = opposite ? 2 : 1; }

    int validate_nothrow() override;
    tag_t CommitImpl() override;
    void ResetData() override;
    char* ask_journal_class_name() override;
    // -1 and 1.
    void GetValidMotionOutputTypes(std::vector<int>& types) override;

    // The pattern as item 300 holds it.
    int GetCutPatternValue() const { return m_cutPattern; }
    void SetCutPatternValue(int value) { merrow::glue::StoreValue(this, m_cutPattern, value); }
    JA_CYLINDER_MILLING_BUILDER_blank_diameter_types GetBlankDiameter() const { return m_blankDiameter; }
    void SetBlankDiameter(JA_CYLINDER_MILLING_BUILDER_blank_diameter_types choice)
    {
        merrow::glue::StoreValue(this, m_blankDiameter, choice);
    }
    JA_CYLINDER_MILLING_BUILDER_diameter_for_helix_types GetDiameterForHelix() const { return m_diameterForHelix; }
    void SetDiameterForHelix(JA_CYLINDER_MILLING_BUILDER_diameter_for_helix_types choice)
    {
        merrow::glue::StoreValue(this, m_diameterForHelix, choice);
    }
    JA_CYLINDER_MILLING_BUILDER_depth_per_revolution_types GetDepthPerRevolution() const
    {
        return m_depthPerRevolution;
    }
    void SetDepthPerRevolution(JA_CYLINDER_MILLING_BUILDER_depth_per_revolution_types advance)
    {
        merrow::glue::StoreValue(this, m_depthPerRevolution, advance);
    }
    bool HasCleanupPasses() const { return m_cleanupPasses; }
    void SetCleanupPasses(bool on) { merrow::glue::Store(this, m_cleanupPasses, on); }

    AxialCMStepover* GetAxialStepover() const;
    RadialCMStepover* GetRadialStepover() const;
    InheritableToolDepBuilder* GetStartDiameter() const;
    InheritableToolDepBuilder* GetBlankDistance() const;
    InheritableToolDepBuilder* GetAxialDistance() const;
    InheritableDoubleBuilder* GetRampAngle() const;
    InheritableToolDepBuilder* GetSpiralThickness() const;
    InheritableToolDepBuilder* GetHelixDiameter() const;
    InheritableToolDepBuilder* GetMinimumHelixDiameter() const;

protected:
    CylinderMillingBuilder(int a, void* b) : OperationBuilder(a, b) {}
    // A null PARAM raises 3775002. Again on a builder, refreshes what it has.
    void InitCreate(PARAM* param);

private:
#define CylinderMillingBuilder_ATTRIBUTES(A)                                                                          \
    A(merrow::glue::OwnedRef<AxialCMStepover>, axialStepover, MERROW_ALLOWED("VORN::CamBuilder::AxialCMStepover"))    \
    A(merrow::glue::OwnedRef<RadialCMStepover>, radialStepover, MERROW_ALLOWED("VORN::CamBuilder::RadialCMStepover")) \
    A(int, cutPattern)                                                                                                \
    A(JA_CYLINDER_MILLING_BUILDER_blank_diameter_types, blankDiameter)                                                \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, startDiameter,                                               \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, blankDistance,                                               \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                  \
    A(int, oppositeDirection)                                                                                         \
    A(JA_CYLINDER_MILLING_BUILDER_depth_per_revolution_types, depthPerRevolution)                                     \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, axialDistance,                                               \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, rampAngle,                                                    \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                   \
    A(JA_CYLINDER_MILLING_BUILDER_diameter_for_helix_types, diameterForHelix)                                         \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, spiralThickness,                                             \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, helixDiameter,                                               \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, minimumHelixDiameter,                                        \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                  \
    A(bool, cleanupPasses)
    MERROW_ATTRIBUTES(CylinderMillingBuilder_ATTRIBUTES);
};

class MERROW_API CylinderMillingBuilderFactory {
public:
    static CylinderMillingBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
