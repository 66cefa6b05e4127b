#pragma once
#include "groups_tools/CamBuilder_TurningToolBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int GrooveToolBuilderClassId;
class InheritableDoubleBuilder;

// Shape 0 has one corner radius and a side angle, 1 a side angle only, 2 a nose width between its flank angles,
// 3 a corner radius on each side between its flank angles.
enum JA_GROOVE_TOOL_BUILDER_insert_shapes : int {
    JA_GROOVE_TOOL_BUILDER_insert_shapes_radiused = 0,
    JA_GROOVE_TOOL_BUILDER_insert_shapes_square = 1,
    JA_GROOVE_TOOL_BUILDER_insert_shapes_trapezoidal = 2,
    JA_GROOVE_TOOL_BUILDER_insert_shapes_two_radii = 3,
};

// Stored as 0 and 2.
enum JA_GROOVE_TOOL_BUILDER_holder_groove_hands : int {
    JA_GROOVE_TOOL_BUILDER_holder_groove_hands_standard = 0,
    JA_GROOVE_TOOL_BUILDER_holder_groove_hands_opposite = 1,
};

// Stored as 23 to 26.
enum JA_GROOVE_TOOL_BUILDER_holder_styles : int {
    JA_GROOVE_TOOL_BUILDER_holder_styles_standard = 0,
    JA_GROOVE_TOOL_BUILDER_holder_styles_first = 1,
    JA_GROOVE_TOOL_BUILDER_holder_styles_second = 2,
    JA_GROOVE_TOOL_BUILDER_holder_styles_third = 3,
};

// A lathe grooving tool: an insert of four shapes and a grooving holder. A mirrored tool shows the corner radii of
// shape 3 and the flank angles of shapes 2 and 3 crosswise, and its tip angle with the other sign.
class MERROW_API GrooveToolBuilder : public TurningToolBuilder {
    MERROW_OM_CLASS(GrooveToolBuilder);

public:
    // Shapes 1 to 3 are kept, any other value becomes 0. These six are not logged for undo.
    virtual JA_GROOVE_TOOL_BUILDER_insert_shapes GetInsertShape();
    virtual void SetInsertShape(JA_GROOVE_TOOL_BUILDER_insert_shapes shape);
    virtual JA_GROOVE_TOOL_BUILDER_holder_groove_hands GetHolderHand();
    virtual void SetHolderHand(JA_GROOVE_TOOL_BUILDER_holder_groove_hands hand);
    virtual JA_GROOVE_TOOL_BUILDER_holder_styles GetHolderStyle();
    virtual void SetHolderStyle(JA_GROOVE_TOOL_BUILDER_holder_styles style);

    char* ask_journal_class_name() override;
    int validate_nothrow() override { return ValidateTool(); }
    // Over a PARAM that is no tool: writes nothing and returns 0.
    tag_t CommitImpl() override;
    // The insert by its shape, then the holder when it is used; the first failing check wins.
    int ToolValidation() override;

    InheritableDoubleBuilder* GetRadiusBuilder() const;
    InheritableDoubleBuilder* GetLeftRadiusBuilder() const;
    InheritableDoubleBuilder* GetRightRadiusBuilder() const;
    InheritableDoubleBuilder* GetSideAngleBuilder() const;
    InheritableDoubleBuilder* GetTipAngleBuilder() const;
    InheritableDoubleBuilder* GetHolderInsertExtensionBuilder() const;

protected:
    GrooveToolBuilder(int a, void* b) : TurningToolBuilder(a, b) {}
    // A null PARAM raises -1. Value builders that exist are refreshed.
    void InitCreate(PARAM* param);
    // The client of each is the tool builder.
    static double ConvertLeftRadiusFromObjectToUI(double value, void* builder, void* client);
    static double ConvertLeftRadiusFromUIToObject(double value, void* builder, void* client);
    static double ConvertRightRadiusFromObjectToUI(double value, void* builder, void* client);
    static double ConvertRightRadiusFromUIToObject(double value, void* builder, void* client);
    static double ConvertLeftAngleFromObjectToUI(double value, void* builder, void* client);
    static double ConvertLeftAngleFromUIToObject(double value, void* builder, void* client);
    static double ConvertRightAngleFromObjectToUI(double value, void* builder, void* client);
    static double ConvertRightAngleFromUIToObject(double value, void* builder, void* client);
    static double ConvertTipAngleFromObjectToUI(double value, void* builder, void* client);
    static double ConvertTipAngleFromUIToObject(double value, void* builder, void* client);

private:
#define GrooveToolBuilder_ATTRIBUTES(A)                                                                              \
    A(JA_GROOVE_TOOL_BUILDER_insert_shapes, insertShape)                                                             \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, radiusBuilder,                                               \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, leftRadiusBuilder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, rightRadiusBuilder,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, sideAngleBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, tipAngleBuilder,                                             \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(JA_GROOVE_TOOL_BUILDER_holder_groove_hands, holderHand)                                                        \
    A(JA_GROOVE_TOOL_BUILDER_holder_styles, holderStyle)                                                             \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, holderInsertExtensionBuilder,                                \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))
    MERROW_ATTRIBUTES(GrooveToolBuilder_ATTRIBUTES);
};

class MERROW_API GrooveToolBuilderFactory {
public:
    static GrooveToolBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
