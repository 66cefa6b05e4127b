#pragma once
#include "groups_tools/CamBuilder_MillingToolBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int MillToolBuilderClassId;
class InheritableDoubleBuilder;

// The cutter subtypes of an end mill, the numbers of the CUTTER subtype.
enum JA_MILL_TOOL_BUILDER_cutter_subtypes : int {
    JA_MILL_TOOL_BUILDER_cutter_subtypes_corner_radius = 1,   // corner 1 radius and tip angle
    JA_MILL_TOOL_BUILDER_cutter_subtypes_corner_centre = 2,   // and the centre of corner 1
    JA_MILL_TOOL_BUILDER_cutter_subtypes_two_corners = 3,     // and corner 2 with its centre
    JA_MILL_TOOL_BUILDER_cutter_subtypes_ball = 4,            // corner 1 radius half the diameter, no tip angle
    JA_MILL_TOOL_BUILDER_cutter_subtypes_chamfer = 5,         // chamfer length, tip angle 0
    JA_MILL_TOOL_BUILDER_cutter_subtypes_spherical = 6,       // ball of half the diameter on a neck
};

// The end mill in its six subtypes. For the spherical mill, the neck diameter and the flute length follow each
// other (and the diameter) while they are edited.
class MERROW_API MillToolBuilder : public MillingToolBuilder {
    MERROW_OM_CLASS(MillToolBuilder);

public:
    // Stored 1 to 5 give 2 to 6, anything else 1.
    virtual JA_MILL_TOOL_BUILDER_cutter_subtypes GetCutterSubtype();
    // 2 to 6 as given, anything else 1; not logged for undo.
    virtual void SetCutterSubtype(JA_MILL_TOOL_BUILDER_cutter_subtypes subtype);

    char* ask_journal_class_name() override;
    int validate_nothrow() override { return ValidateToolKind(); }
    // Writes the subtype (a new one breaks the library link), then the mill's own values.
    tag_t CommitImpl() override;
    // The um025r check of every subtype, then the chamfer or spherical check of those two; 1 without a CUTTER,
    // 0 for a tool of type 15.
    int ToolValidation() override;
    void GetCommonToolDate(int* const intRecord, double* const realRecord) override
    {
        FillCommonToolData(intRecord, realRecord);
    }
    // A spherical mill's flute length (reason 0) sets the neck diameter, its neck (1) or diameter (2) the flute
    // length, when the core's check accepts the result.
    void DoSync(int reason) override;

    InheritableDoubleBuilder* GetTLCor1RadBuilder() const;
    // Shown in degrees.
    InheritableDoubleBuilder* GetTLTipAngBuilder() const;
    InheritableDoubleBuilder* GetTLXCenCor1Builder() const;
    InheritableDoubleBuilder* GetTLYCenCor1Builder() const;
    InheritableDoubleBuilder* GetTLCor2RadBuilder() const;
    InheritableDoubleBuilder* GetTLXcenCor2Builder() const;
    InheritableDoubleBuilder* GetTLYcenCor2Builder() const;
    InheritableDoubleBuilder* GetTLChamferLengthBuilder() const;

protected:
    MillToolBuilder(int a, void* b) : MillingToolBuilder(a, b) {}
    // A null PARAM raises -1. Over a PARAM that is no CUTTER only the base's items are read.
    void InitCreate(PARAM* param);

private:
    // The subtype the builder commits, 1 up.
    int Subtype() const { return static_cast<int>(static_cast<unsigned>(m_cutterSubtype) + 1u); }
    // Calls f(attribute id, builder, item) for each of the mill's own values, in their order of reading and writing.
    template <class F>
    void ForEachValue(F&& f);

#define MillToolBuilder_ATTRIBUTES(A)                                                                                \
    A(int, cutterSubtype)                                                                                            \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, tlCor1RadBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, tlTipAngBuilder,                                             \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, tlXcenCor1Builder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, tlYcenCor1Builder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, tlCor2RadBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, tlXcenCor2Builder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, tlYcenCor2Builder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, tlChamferLengthBuilder,                                      \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))
    MERROW_ATTRIBUTES(MillToolBuilder_ATTRIBUTES);
#define MillToolBuilder_KEPT(K) K(transient, inSync)
    MERROW_KEPT(MillToolBuilder_KEPT);

    // Not an attribute: set while DoSync sets a value, so that the value's own notification does not sync back.
    bool m_inSync = false;
};

class MERROW_API MillToolBuilderFactory {
public:
    static MillToolBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
