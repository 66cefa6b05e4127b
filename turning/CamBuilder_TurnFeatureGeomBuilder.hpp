/*
 * Holds a turning object's containment settings between reading and committing them. InitCreate
 * fills the attributes from the PARAM, the setters change them in the builder, and CommitImpl
 * writes them back, so an edit reaches the PARAM only with a commit. The trims are builders of
 * their own, owned by this one, reached through its getters and checked and committed along with
 * it. The constructor and InitCreate are protected, and callers get an instance from the factory.
 */
#pragma once
#include "groups_tools/CamBuilder_FeatureGeomBuilder.hpp"

class PARAM;

// Values of the containment group's modes, stored as the core gives them.
enum JA_TURN_FEATURE_GEOM_BUILDER_surface_sensitivity_modes : int {};
// An enum with a fixed int type may hold any int even without enumerators, so casting an item's
// value to it and writing it back loses nothing.
enum JA_TURN_FEATURE_GEOM_BUILDER_tolerance_offset_modes : int {};
enum JA_TURN_FEATURE_GEOM_BUILDER_cut_region_selection_modes : int {};

namespace VORN::CamBuilder {

extern MERROW_API int TurnFeatureGeomBuilderClassId;
class TurnTrimPlaneBuilder;
class TurnTrimPointBuilder;

// The turning containment group: two radial and two axial trim planes, two trim points, surface sensitivity,
// tolerance offset and the cut-region selection.
class MERROW_API TurnFeatureGeomBuilder : public FeatureGeomBuilder {
    MERROW_OM_CLASS(TurnFeatureGeomBuilder);

public:
    char* ask_journal_class_name() override;
    // Asks the six trims too, so an edit made in a trim builder can make the whole group refuse.
    int validate_nothrow() override;
    // The trims check themselves only in their own commit, after the group base has written.
    tag_t CommitImpl() override;

    virtual JA_TURN_FEATURE_GEOM_BUILDER_surface_sensitivity_modes GetSurfaceSensitivityMode() const
    {
        return m_surfaceSensitivityMode;
    }
    // Takes any value unchecked; the commit writes it to item 2616 as it stands.
    virtual void SetSurfaceSensitivityMode(JA_TURN_FEATURE_GEOM_BUILDER_surface_sensitivity_modes mode)
    {
        merrow::glue::Store(this, m_surfaceSensitivityMode, mode);
    }
    // After InitCreate this gives 1 or 0 for an item stored as -1, so a caller cannot tell from it
    // that the order was left to the site.
    virtual JA_TURN_FEATURE_GEOM_BUILDER_tolerance_offset_modes GetToleranceOffsetMode() const
    {
        return m_toleranceOffsetMode;
    }
    // Setting -1 here is not resolved at once: the commit stores -1, and the next InitCreate turns
    // it into 1 or 0.
    virtual void SetToleranceOffsetMode(JA_TURN_FEATURE_GEOM_BUILDER_tolerance_offset_modes mode)
    {
        merrow::glue::Store(this, m_toleranceOffsetMode, mode);
    }
    virtual JA_TURN_FEATURE_GEOM_BUILDER_cut_region_selection_modes GetCutRegionSelectionMode() const
    {
        return m_cutRegionSelectionMode;
    }
    virtual void SetCutRegionSelectionMode(JA_TURN_FEATURE_GEOM_BUILDER_cut_region_selection_modes mode)
    {
        merrow::glue::Store(this, m_cutRegionSelectionMode, mode);
    }

    // The builder keeps ownership of what the six trim getters return, so callers must not delete
    // it. InitCreate relies on a null result to see that a trim has still to be made.
    TurnTrimPlaneBuilder* GetRadialTrimPlane1Builder() const;
    TurnTrimPlaneBuilder* GetRadialTrimPlane2Builder() const;
    TurnTrimPlaneBuilder* GetAxialTrimPlane1Builder() const;
    TurnTrimPlaneBuilder* GetAxialTrimPlane2Builder() const;
    TurnTrimPointBuilder* GetTrimPoint1Builder() const;
    TurnTrimPointBuilder* GetTrimPoint2Builder() const;
    double GetSurfaceSensitivityTolerance() const { return m_surfaceSensitivityTolerance; }
    // Held as a plain double and written with set_double, whatever the sensitivity mode is.
    void SetSurfaceSensitivityTolerance(double value) { merrow::glue::Store(this, m_surfaceSensitivityTolerance, value); }
    tag_t GetCutRegionSelectionPoint() const { return m_cutRegionSelectionPoint; }
    void SetCutRegionSelectionPoint(tag_t point) { merrow::glue::Store(this, m_cutRegionSelectionPoint, point); }

protected:
    // Makes an object without trims or item values; it is ready for use only after InitCreate.
    TurnFeatureGeomBuilder(int a, void* b) : FeatureGeomBuilder(a, b) {}
    // A null PARAM raises 3775002. Makes each trim only where there is none.
    void InitCreate(PARAM* param);
    // With the skip flag set, what the trims would refuse after the group's writes.
    int AskCommitRefusal(bool raise) override;

private:
// The one list of the builder's stored attributes. The m_ members used above and the AttId names
// that InitCreate passes to SetReferencedObject are built from the names here, so renaming an
// entry means changing both uses. The trims are OwnedRef entries, while the selection point is a
// bare tag that the builder does not own.
#define TurnFeatureGeomBuilder_ATTRIBUTES(A)                                                                           \
    A(double, surfaceSensitivityTolerance)                                                                             \
    A(merrow::glue::OwnedRef<TurnTrimPlaneBuilder>, radialTrimPlane1Builder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::TurnTrimPlaneBuilder"))                                                        \
    A(merrow::glue::OwnedRef<TurnTrimPlaneBuilder>, radialTrimPlane2Builder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::TurnTrimPlaneBuilder"))                                                        \
    A(merrow::glue::OwnedRef<TurnTrimPlaneBuilder>, axialTrimPlane1Builder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::TurnTrimPlaneBuilder"))                                                        \
    A(merrow::glue::OwnedRef<TurnTrimPlaneBuilder>, axialTrimPlane2Builder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::TurnTrimPlaneBuilder"))                                                        \
    A(merrow::glue::OwnedRef<TurnTrimPointBuilder>, trimPoint1Builder,                                                 \
      MERROW_ALLOWED("VORN::CamBuilder::TurnTrimPointBuilder"))                                                        \
    A(merrow::glue::OwnedRef<TurnTrimPointBuilder>, trimPoint2Builder,                                                 \
      MERROW_ALLOWED("VORN::CamBuilder::TurnTrimPointBuilder"))                                                        \
    A(JA_TURN_FEATURE_GEOM_BUILDER_surface_sensitivity_modes, surfaceSensitivityMode)                                  \
    A(JA_TURN_FEATURE_GEOM_BUILDER_tolerance_offset_modes, toleranceOffsetMode)                                        \
    A(JA_TURN_FEATURE_GEOM_BUILDER_cut_region_selection_modes, cutRegionSelectionMode)                                 \
    A(tag_t, cutRegionSelectionPoint)
    MERROW_ATTRIBUTES(TurnFeatureGeomBuilder_ATTRIBUTES);
};

class MERROW_API TurnFeatureGeomBuilderFactory {
public:
    // Shares the null rule of InitCreate, which raises 3775002 before anything is read.
    static TurnFeatureGeomBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
