#pragma once
#include "groups_tools/CamBuilder_FeatureGeomBuilder.hpp"

class PARAM;

// How the axis of rotation of the multi-blade part is given; 1 by a vector and a point.
enum JA_MULTI_BLADE_GEOM_BUILDER_part_axis_of_rotation_types : int {};

namespace VORN::CamBuilder {

extern MERROW_API int MultiBladeGeomBuilderClassId;
class InheritableIntBuilder;

// The multi-blade geometry group: a geometry group with the part's axis of rotation and number of blades.
class MERROW_API MultiBladeGeomBuilder : public FeatureGeomBuilder {
    MERROW_OM_CLASS(MultiBladeGeomBuilder);

public:
    char* ask_journal_class_name() override;
    // The group's validation, then the axis (3779228 without vector, 3779229 without point, when given by them;
    // 580105 for a vector or point naming no object that its item does not hold), 3775002 without a PARAM, 3779204 for fewer than one blade where the number applies, and the geometry
    // page's check, which the commit runs after its first writes.
    int validate_nothrow() override;
    // Validates whatever the skip flag says; the axis and the number of blades, then the group. A dead axis tag is
    // refused before the first write.
    tag_t CommitImpl() override;

    JA_MULTI_BLADE_GEOM_BUILDER_part_axis_of_rotation_types GetAxisOfRotation() const { return m_axisOfRotation; }
    void SetAxisOfRotation(JA_MULTI_BLADE_GEOM_BUILDER_part_axis_of_rotation_types axis)
    {
        merrow::glue::Store(this, m_axisOfRotation, axis);
    }
    tag_t GetAxisVector() const { return m_axisVector; }
    void SetAxisVector(tag_t vector) { OM_set_tag(this, m_axisVectorAttId, vector); }
    tag_t GetAxisPoint() const { return m_axisPoint; }
    void SetAxisPoint(tag_t point) { OM_set_tag(this, m_axisPointAttId, point); }
    // Null where item 7102 does not apply.
    InheritableIntBuilder* GetNumberOfBlades() const;

protected:
    MultiBladeGeomBuilder(int a, void* b) : FeatureGeomBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
    // A dead axis tag's, then the group's.
    int AskCommitRefusal(bool raise) override;

private:
    int AskAxisRefusal(bool raise);

#define MultiBladeGeomBuilder_ATTRIBUTES(A)                                                                          \
    A(JA_MULTI_BLADE_GEOM_BUILDER_part_axis_of_rotation_types, axisOfRotation)                                       \
    A(tag_t, axisVector)                                                                                             \
    A(tag_t, axisPoint)                                                                                              \
    A(merrow::glue::OwnedRef<InheritableIntBuilder>, numberOfBlades,                                                 \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableIntBuilder"))
    MERROW_ATTRIBUTES(MultiBladeGeomBuilder_ATTRIBUTES);
};

class MERROW_API MultiBladeGeomBuilderFactory {
public:
    static MultiBladeGeomBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
