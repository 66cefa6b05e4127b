#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

#include <vector>

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int DrillSurfaceBuilderClassId;
class DrillSurfacePlane;

enum JA_DRILL_SURFACE_BUILDER_surface_type : int {
    JA_DRILL_SURFACE_BUILDER_surface_type_face = 0,
    JA_DRILL_SURFACE_BUILDER_surface_type_plane = 1,
    JA_DRILL_SURFACE_BUILDER_surface_type_zc_constant = 2,
    JA_DRILL_SURFACE_BUILDER_surface_type_none = 3,
};

// The top (items 856 and 3011) or bottom (857 and 3012) surface of drilling: a face, a plane, a plane at a
// constant Z of the work coordinates, or none.
class MERROW_API DrillSurfaceBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(DrillSurfaceBuilder);

public:
    char* ask_journal_class_name() override;
    // What the commit would refuse: a face that names no object the surface item does not hold already
    // (580105); with the plane option, the plane item's validation (its refusal with the skip flag set).
    int validate_nothrow() override { return CommitRefusal(); }
    // Writes the type item and the surface; a constant Z makes a new plane on every commit. A plane an earlier
    // commit made goes once this one replaces it, unless an item still holds it. What it would refuse is raised
    // before its first write.
    void CommitToImpl() override;

    // The face or the plane, as the option says; otherwise nothing is stored.
    virtual void SetSurface(tag_t surface);
    // The face or the plane, as the option says; otherwise 0.
    virtual tag_t GetSurface();

    JA_DRILL_SURFACE_BUILDER_surface_type GetSurfaceOption() const { return m_surfaceOption; }
    void SetSurfaceOption(JA_DRILL_SURFACE_BUILDER_surface_type option)
    {
        merrow::glue::Store(this, m_surfaceOption, option);
    }
    DrillSurfacePlane* GetPlaneBuilder() const;
    tag_t GetFace() const { return m_face; }
    void SetFace(tag_t face) { merrow::glue::Store(this, m_face, face); }
    // In work coordinates.
    double GetZcConstant() const { return m_zcConstant; }
    void SetZcConstant(double z) { merrow::glue::Store(this, m_zcConstant, z); }
    int GetSurfaceIndex() const { return m_surfaceIndex; }
    int GetSurfaceTypeIndex() const { return m_surfaceTypeIndex; }

protected:
    DrillSurfaceBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // Item 857 is the bottom surface, any other the top one. Binds to the work part without a PARAM.
    void InitCreate(PARAM* param, int item);
    int AskCommitRefusal(bool raise) override;

private:
    // A plane at the constant Z, normal to the work Z axis, made through the automation layer.
    virtual tag_t CreateZCPlane();
    // The plane's Z in work coordinates when it is normal to the work Z axis; else 0.
    virtual void CalculateZcConstant();
    void WriteSurface(PARAM* param);

#define DrillSurfaceBuilder_ATTRIBUTES(A)                                                                            \
    A(JA_DRILL_SURFACE_BUILDER_surface_type, surfaceOption)                                                          \
    A(merrow::glue::OwnedRef<DrillSurfacePlane>, plane, MERROW_ALLOWED("VORN::CamBuilder::DrillSurfacePlane"))       \
    A(tag_t, face)                                                                                                   \
    A(double, zcConstant)                                                                                            \
    A(int, surfaceIndex)                                                                                             \
    A(int, surfaceTypeIndex)
    MERROW_ATTRIBUTES(DrillSurfaceBuilder_ATTRIBUTES);
#define DrillSurfaceBuilder_KEPT(K) K(logged, madePlanes)
    MERROW_KEPT(DrillSurfaceBuilder_KEPT);
    // Not an attribute: every plane a commit made and gave to the item. A copy replaces them as its original
    // would; an undo of the commit takes the plane and its entry back.
    std::vector<tag_t> m_madePlanes;
};

class MERROW_API DrillSurfaceBuilderFactory {
public:
    static DrillSurfaceBuilder* Create(PARAM* param, int item);
};

} // namespace VORN::CamBuilder
