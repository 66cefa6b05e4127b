#pragma once
#include "groups_tools/CamBuilder_TurningToolBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int TurnToolBuilderClassId;
class InheritableDoubleBuilder;

// The ISO insert shapes, by letter and nose angle; the last is the user's own nose angle.
enum JA_TURN_TOOL_BUILDER_insert_shapes : int {
    JA_TURN_TOOL_BUILDER_insert_shapes_parallelogram_85 = 0,
    JA_TURN_TOOL_BUILDER_insert_shapes_parallelogram_82 = 1,
    JA_TURN_TOOL_BUILDER_insert_shapes_diamond_80 = 2,
    JA_TURN_TOOL_BUILDER_insert_shapes_diamond_100 = 3,
    JA_TURN_TOOL_BUILDER_insert_shapes_diamond_55 = 4,
    JA_TURN_TOOL_BUILDER_insert_shapes_diamond_75 = 5,
    JA_TURN_TOOL_BUILDER_insert_shapes_hexagon = 6,
    JA_TURN_TOOL_BUILDER_insert_shapes_parallelogram_55 = 7,
    JA_TURN_TOOL_BUILDER_insert_shapes_rectangle = 8,
    JA_TURN_TOOL_BUILDER_insert_shapes_diamond_86 = 9,
    JA_TURN_TOOL_BUILDER_insert_shapes_octagon = 10,
    JA_TURN_TOOL_BUILDER_insert_shapes_pentagon = 11,
    JA_TURN_TOOL_BUILDER_insert_shapes_round = 12,
    JA_TURN_TOOL_BUILDER_insert_shapes_square = 13,
    JA_TURN_TOOL_BUILDER_insert_shapes_triangle = 14,
    JA_TURN_TOOL_BUILDER_insert_shapes_diamond_35 = 15,
    JA_TURN_TOOL_BUILDER_insert_shapes_trigon = 16,
    JA_TURN_TOOL_BUILDER_insert_shapes_user_defined = 17,
};

// How the insert size is given: the cutting edge, the inscribed circle, or that circle in eighths of an inch.
enum JA_TURN_TOOL_BUILDER_size_options : int {
    JA_TURN_TOOL_BUILDER_size_options_cutting_edge_length = 0,
    JA_TURN_TOOL_BUILDER_size_options_inscribed_circle = 1,
    JA_TURN_TOOL_BUILDER_size_options_inscribed_circle_eighths = 2,
};

// The ISO relief angle letters; the last takes any relief angle.
enum JA_TURN_TOOL_BUILDER_relief_angle_types : int {
    JA_TURN_TOOL_BUILDER_relief_angle_types_a_3 = 0,
    JA_TURN_TOOL_BUILDER_relief_angle_types_b_5 = 1,
    JA_TURN_TOOL_BUILDER_relief_angle_types_c_7 = 2,
    JA_TURN_TOOL_BUILDER_relief_angle_types_d_15 = 3,
    JA_TURN_TOOL_BUILDER_relief_angle_types_e_20 = 4,
    JA_TURN_TOOL_BUILDER_relief_angle_types_f_25 = 5,
    JA_TURN_TOOL_BUILDER_relief_angle_types_g_30 = 6,
    JA_TURN_TOOL_BUILDER_relief_angle_types_n_0 = 7,
    JA_TURN_TOOL_BUILDER_relief_angle_types_p_11 = 8,
    JA_TURN_TOOL_BUILDER_relief_angle_types_other = 9,
};

// The ISO thickness codes; the last is the user's own thickness.
enum JA_TURN_TOOL_BUILDER_thickness_types : int {
    JA_TURN_TOOL_BUILDER_thickness_types_01 = 0,
    JA_TURN_TOOL_BUILDER_thickness_types_t1 = 1,
    JA_TURN_TOOL_BUILDER_thickness_types_02 = 2,
    JA_TURN_TOOL_BUILDER_thickness_types_t2 = 3,
    JA_TURN_TOOL_BUILDER_thickness_types_03 = 4,
    JA_TURN_TOOL_BUILDER_thickness_types_t3 = 5,
    JA_TURN_TOOL_BUILDER_thickness_types_04 = 6,
    JA_TURN_TOOL_BUILDER_thickness_types_05 = 7,
    JA_TURN_TOOL_BUILDER_thickness_types_06 = 8,
    JA_TURN_TOOL_BUILDER_thickness_types_07 = 9,
    JA_TURN_TOOL_BUILDER_thickness_types_09 = 10,
    JA_TURN_TOOL_BUILDER_thickness_types_11 = 11,
    JA_TURN_TOOL_BUILDER_thickness_types_12 = 12,
    JA_TURN_TOOL_BUILDER_thickness_types_user_defined = 13,
};

enum JA_TURN_TOOL_BUILDER_holder_hands : int {
    JA_TURN_TOOL_BUILDER_holder_hands_right = 0,
    JA_TURN_TOOL_BUILDER_holder_hands_left = 1,
    JA_TURN_TOOL_BUILDER_holder_hands_neutral = 2,
};

// Holder styles 1 to 21; 0 is none.
enum JA_TURN_TOOL_BUILDER_holder_styles : int {
    JA_TURN_TOOL_BUILDER_holder_styles_none = 0,
    JA_TURN_TOOL_BUILDER_holder_styles_1 = 1,
    JA_TURN_TOOL_BUILDER_holder_styles_2 = 2,
    JA_TURN_TOOL_BUILDER_holder_styles_3 = 3,
    JA_TURN_TOOL_BUILDER_holder_styles_4 = 4,
    JA_TURN_TOOL_BUILDER_holder_styles_5 = 5,
    JA_TURN_TOOL_BUILDER_holder_styles_6 = 6,
    JA_TURN_TOOL_BUILDER_holder_styles_7 = 7,
    JA_TURN_TOOL_BUILDER_holder_styles_8 = 8,
    JA_TURN_TOOL_BUILDER_holder_styles_9 = 9,
    JA_TURN_TOOL_BUILDER_holder_styles_10 = 10,
    JA_TURN_TOOL_BUILDER_holder_styles_11 = 11,
    JA_TURN_TOOL_BUILDER_holder_styles_12 = 12,
    JA_TURN_TOOL_BUILDER_holder_styles_13 = 13,
    JA_TURN_TOOL_BUILDER_holder_styles_14 = 14,
    JA_TURN_TOOL_BUILDER_holder_styles_15 = 15,
    JA_TURN_TOOL_BUILDER_holder_styles_16 = 16,
    JA_TURN_TOOL_BUILDER_holder_styles_17 = 17,
    JA_TURN_TOOL_BUILDER_holder_styles_18 = 18,
    JA_TURN_TOOL_BUILDER_holder_styles_19 = 19,
    JA_TURN_TOOL_BUILDER_holder_styles_20 = 20,
    JA_TURN_TOOL_BUILDER_holder_styles_21 = 21,
};

// A standard turning tool with an ISO insert: shape and nose angle, nose radius, size in one of three conventions,
// button and holder control of the round insert, relief angle, thickness, holder style and hand. The enumerated
// values are kept as the tool stores them and written back so; the accessors reduce them to the known values.
class MERROW_API TurnToolBuilder : public TurningToolBuilder {
    MERROW_OM_CLASS(TurnToolBuilder);

public:
    // The enumerated accessors below are not logged for undo.
    // Shapes 1 to 17, anything else 0.
    virtual JA_TURN_TOOL_BUILDER_insert_shapes GetInsertShape();
    virtual void SetInsertShape(JA_TURN_TOOL_BUILDER_insert_shapes shape);
    // The shape's nominal nose angle in degrees; 0 for a shape unknown.
    virtual double GetNoseAngleValue(JA_TURN_TOOL_BUILDER_insert_shapes shape);
    // 1 and 2, anything else 0.
    virtual JA_TURN_TOOL_BUILDER_size_options GetSizeOption();
    virtual void SetSizeOption(JA_TURN_TOOL_BUILDER_size_options option);
    // 1 to 9, anything else 0.
    virtual JA_TURN_TOOL_BUILDER_relief_angle_types GetReliefAngleType();
    virtual void SetReliefAngleType(JA_TURN_TOOL_BUILDER_relief_angle_types type);
    // The type's nominal relief angle in degrees; 0 for a type unknown.
    virtual double GetReliefAngleValue(JA_TURN_TOOL_BUILDER_relief_angle_types type);
    // 1 to 13, anything else 0.
    virtual JA_TURN_TOOL_BUILDER_thickness_types GetThicknessType();
    virtual void SetThicknessType(JA_TURN_TOOL_BUILDER_thickness_types type);
    // The type's nominal thickness in the work part's units; 0 for the user's own and for a type unknown.
    virtual double GetThicknessValue(JA_TURN_TOOL_BUILDER_thickness_types type);
    // Stored 1 to 13 are styles 1 to 13, stored 15 to 22 styles 14 to 21; anything else is style 0, stored 0.
    virtual JA_TURN_TOOL_BUILDER_holder_styles GetHolderStyle();
    virtual void SetHolderStyle(JA_TURN_TOOL_BUILDER_holder_styles style);
    // 1 and 2, anything else 0.
    virtual JA_TURN_TOOL_BUILDER_holder_hands GetHolderHand();
    virtual void SetHolderHand(JA_TURN_TOOL_BUILDER_holder_hands hand);

    char* ask_journal_class_name() override;
    int validate_nothrow() override { return ValidateTool(); }
    // Over a PARAM that is no tool: writes nothing and returns 0.
    tag_t CommitImpl() override;
    // The insert, then the holder when it is used; the first failing check wins.
    int ToolValidation() override;
    void cascade_destroy() override;

    // Builder setters: the tool owns the given builder; the one it replaces goes with the tool.
    // Degrees.
    InheritableDoubleBuilder* GetNoseAngleBuilder() const;
    void SetNoseAngleBuilder(InheritableDoubleBuilder* builder);
    // In the convention of the size option.
    InheritableDoubleBuilder* GetSizeBuilder() const;
    void SetSizeBuilder(InheritableDoubleBuilder* builder);
    InheritableDoubleBuilder* GetButtonDiameterBuilder() const;
    void SetButtonDiameterBuilder(InheritableDoubleBuilder* builder);
    InheritableDoubleBuilder* GetHolderControlWidthBuilder() const;
    void SetHolderControlWidthBuilder(InheritableDoubleBuilder* builder);
    // Degrees.
    InheritableDoubleBuilder* GetHolderControlAngleBuilder() const;
    void SetHolderControlAngleBuilder(InheritableDoubleBuilder* builder);
    // Degrees.
    InheritableDoubleBuilder* GetReliefAngleBuilder() const;
    void SetReliefAngleBuilder(InheritableDoubleBuilder* builder);

protected:
    TurnToolBuilder(int a, void* b) : TurningToolBuilder(a, b) {}
    // A null PARAM raises -1. Value builders that exist are refreshed.
    void InitCreate(PARAM* param);
    // The orient angle as the base converts it, the nose angle added first on a mirrored tool. The client is the
    // tool builder.
    static double ConvertOrientAngleFromObjectToUI(double value, void* builder, void* client);
    static double ConvertOrientAngleFromUIToObject(double value, void* builder, void* client);
    // The size between the stored edge length and the convention of the size option. The client is the tool
    // builder.
    static double ConvertSizeFromObjectToUI(double value, void* builder, void* client);
    static double ConvertSizeFromUIToObject(double value, void* builder, void* client);

private:
#define TurnToolBuilder_ATTRIBUTES(A)                                                                                \
    A(JA_TURN_TOOL_BUILDER_insert_shapes, insertShape)                                                               \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, noseAngleBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(JA_TURN_TOOL_BUILDER_size_options, sizeOption)                                                                 \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, sizeBuilder,                                                 \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, buttonDiameterBuilder,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, holderControlWidthBuilder,                                   \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, holderControlAngleBuilder,                                   \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(JA_TURN_TOOL_BUILDER_relief_angle_types, reliefAngleType)                                                      \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, reliefAngleBuilder,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(JA_TURN_TOOL_BUILDER_thickness_types, thicknessType)                                                           \
    A(JA_TURN_TOOL_BUILDER_holder_hands, holderHand)                                                                 \
    A(JA_TURN_TOOL_BUILDER_holder_styles, holderStyle)
    MERROW_ATTRIBUTES(TurnToolBuilder_ATTRIBUTES);
#define TurnToolBuilder_KEPT(K) K(retired, retired)
    MERROW_KEPT(TurnToolBuilder_KEPT);

    // Not an attribute: the sub-builders a caller's replaced, for a caller may still hold one.
    FeedsRetiredBuilders m_retired;
};

class MERROW_API TurnToolBuilderFactory {
public:
    static TurnToolBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
