/*
 * Declares the builder for one engage or retract of planar milling, together with the factory that
 * makes it. InitCreate takes the engage/retract data and one of six contexts; the accessors then
 * change the builder's own attributes, and CommitToImpl carries them back to the data. The move
 * type, the height source and the switches are plain values, while lengths, radii, the vector and
 * the plane sit in sub-builders held through owned references. Validation is a separate call, so
 * the owner has to make it before the commit.
 */
#pragma once
#include "milling/CamBuilder_FeedsBaseBuilder.hpp"
#include "milling/CamBuilder_NcmCompBuilder.hpp"
#include "milling/CamBuilder_NcmEngRetCommon.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int NcmPlanarEngRetBuilderClassId;

// Move types of the automation layer; the code each writes into item 6100 follows it.
enum JA_NCM_PLANAR_ENG_RET_BUILDER_eng_ret_types : int {
    // The values are positions, not codes: 0 stands for inherited and has no code beside it, while
    // the code 0 belongs to none, whose value is 14.
    JA_NCM_PLANAR_ENG_RET_BUILDER_eng_ret_types_inherited = 0,
    JA_NCM_PLANAR_ENG_RET_BUILDER_eng_ret_types_same_as_open_area = 1, // 2010
    JA_NCM_PLANAR_ENG_RET_BUILDER_eng_ret_types_same_as_engage = 2,    // 2000
    JA_NCM_PLANAR_ENG_RET_BUILDER_eng_ret_types_helical = 3,           // 500
    JA_NCM_PLANAR_ENG_RET_BUILDER_eng_ret_types_ramp_on_shape = 4,     // 600
    JA_NCM_PLANAR_ENG_RET_BUILDER_eng_ret_types_ramp_on_lines = 5,     // 610
    JA_NCM_PLANAR_ENG_RET_BUILDER_eng_ret_types_linear = 6,            // 200
    JA_NCM_PLANAR_ENG_RET_BUILDER_eng_ret_types_arc = 7,               // 400
    JA_NCM_PLANAR_ENG_RET_BUILDER_eng_ret_types_arc_normal = 8,        // 410
    JA_NCM_PLANAR_ENG_RET_BUILDER_eng_ret_types_points = 9,            // 131
    // Surface contouring numbers its move types differently: code 111 is type 11 in
    // NcmScEngRetBuilder and 10 here, so a type number must not be carried from one builder to the
    // other.
    JA_NCM_PLANAR_ENG_RET_BUILDER_eng_ret_types_plunge = 10,           // 111
    JA_NCM_PLANAR_ENG_RET_BUILDER_eng_ret_types_vector = 11,           // 110
    JA_NCM_PLANAR_ENG_RET_BUILDER_eng_ret_types_angle_plane = 12,      // 133
    JA_NCM_PLANAR_ENG_RET_BUILDER_eng_ret_types_vector_plane = 13,     // 132
    JA_NCM_PLANAR_ENG_RET_BUILDER_eng_ret_types_none = 14,             // 0
    // Neither the values nor the codes give a sorted order: 15 writes 120, while linear is 6 and
    // writes 200.
    JA_NCM_PLANAR_ENG_RET_BUILDER_eng_ret_types_linear_relative = 15,  // 120
};

// Where the height is measured from (item 6129); 2 is a plane.
enum JA_NCM_PLANAR_ENG_RET_BUILDER_measure_height_from : int {
    // NcmScEngRetBuilder knows two choices for the same item, part (0) and plane (2); here 1 has a
    // meaning of its own.
    JA_NCM_PLANAR_ENG_RET_BUILDER_measure_height_from_current_level = 0,
    JA_NCM_PLANAR_ENG_RET_BUILDER_measure_height_from_prior_level = 1,
    JA_NCM_PLANAR_ENG_RET_BUILDER_measure_height_from_plane = 2,
};

// One engage or retract of planar milling over its engage/retract data: the move type in item 6100 and the values
// that type uses. The owner validates it (ValidateEngage or ValidateRetract) and then commits it.
class MERROW_API NcmPlanarEngRetBuilder : public NcmCompBuilder {
    MERROW_OM_CLASS(NcmPlanarEngRetBuilder);

public:
    // An engage is told apart by its area, open or closed, and by being the initial one; a retract
    // only by being the final one. m_context keeps the value as a plain int.
    enum NcmPlanarEngRetContext : int {
        OpenAreaEngage = 0,
        ClosedAreaEngage = 1,
        InitialOpenAreaEngage = 2,
        InitialClosedAreaEngage = 3,
        Retract = 4,
        FinalRetract = 5,
    };

    char* ask_journal_class_name() override;
    // Never validates, but refuses before its first write a vector of another kind that its move type writes;
    // writes nothing without engage/retract data.
    void CommitToImpl() override;
    void cascade_destroy() override;

    virtual int GetEngRetType() const { return m_engRetType; }
    // Takes any int and stores it as it is: nothing here compares it with the enumerators above.
    virtual void SetEngRetType(int type) { merrow::glue::StoreValue(this, m_engRetType, type); }
    virtual int GetEngRetHeightFrom() const { return m_heightFrom; }
    // Choosing 2 does not bring a plane with it; the plane is set apart, through SetPlane.
    virtual void SetEngRetHeightFrom(int from) { merrow::glue::StoreValue(this, m_heightFrom, from); }
    MERROW_NCM_ENGRET_CHECKS_AND_PICKS;
    // 0 and no effect without a plane builder.
    virtual tag_t GetPlane() const;
    // The tag goes into the plane builder, since this class has no attribute for the plane itself.
    virtual void SetPlane(tag_t plane);
    // Contexts 1 and 3.
    virtual bool IsContextClosedEngage() const;

    bool GetStartAtArcCenter() const { return m_startAtArcCenter; }
    // Store gets the builder along with the field, so that the change takes the framework's path;
    // a direct assignment to the field would go round it.
    void SetStartAtArcCenter(bool on) { merrow::glue::Store(this, m_startAtArcCenter, on); }
    bool GetUseMaxWidth() const { return m_useMaxWidth; }
    // The switch and the width are separate attributes: turning this off leaves the max width
    // builder and its value in place.
    void SetUseMaxWidth(bool on) { merrow::glue::Store(this, m_useMaxWidth, on); }
    bool GetTrim() const { return m_trim; }
    void SetTrim(bool on) { merrow::glue::Store(this, m_trim, on); }
    // Public to read, but SetContext is private, so a caller cannot turn an engage into a retract
    // once the builder is made.
    int GetContext() const { return m_context; }

    MERROW_NCM_ENGRET_ACCESSORS;
    InheritableToolDepBuilder* GetMinClearanceBuilder() const;
    // The builder passed in takes the place of the present one, which m_retired then keeps until
    // this builder goes.
    void SetMinClearanceBuilder(InheritableToolDepBuilder* builder);
    InheritableToolDepBuilder* GetMinRampLengthBuilder() const;
    void SetMinRampLengthBuilder(InheritableToolDepBuilder* builder);
    InheritableToolDepBuilder* GetMaxWidthBuilder() const;
    void SetMaxWidthBuilder(InheritableToolDepBuilder* builder);

protected:
    NcmPlanarEngRetBuilder(int a, void* b) : NcmCompBuilder(a, b) {}
    // Looks for a refusal ahead of the writing, which is what lets CommitToImpl stop with the data
    // still untouched.
    int AskCommitRefusal(bool raise) override;
    // Reads nothing from an object that is no engage/retract data.
    void InitCreate(PARAM* object, NcmPlanarEngRetContext context);
    // Protected, unlike SetMaxWidthBuilder: callers change the plane through SetPlane and leave
    // its builder alone.
    void SetPlaneBuilder(NcmEngRetPlane* builder);

private:
    void SetContext(int context) { merrow::glue::Store(this, m_context, context); }
    MERROW_NCM_ENGRET_STEPS;
    void CommitHeightBlock(PARAM* data);

// One list feeds the declarations: the entry engRetType becomes the member m_engRetType, so
// renaming an entry renames the member the accessors use. Each line but the last has to end in a
// backslash, and a // comment inside would swallow the entries after it, because lines are joined
// before comments are removed.
#define NcmPlanarEngRetBuilder_ATTRIBUTES(A)                                                                         \
    A(int, engRetType)                                                                                               \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, lengthBuilder,                                              \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, heightBuilder,                                              \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(int, heightFrom)                                                                                               \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, radiusBuilder,                                              \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, diameterBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<SmartVectorCompBuilder>, vectorBuilder,                                                 \
      MERROW_ALLOWED("VORN::CamBuilder::SmartVectorCompBuilder"))                                                    \
    A(double, arcAngle)                                                                                              \
    A(double, swingAngle)                                                                                            \
    A(double, rampAngle)                                                                                             \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, helicalRampAngle,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, minClearanceBuilder,                                        \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(bool, startAtArcCenter)                                                                                        \
    A(merrow::glue::OwnedRef<NcmEngRetPlane>, planeBuilder, MERROW_ALLOWED("VORN::CamBuilder::NcmEngRetPlane"))      \
    A(OM::Vla<tag_t>, points)                                                                                        \
    A(bool, useEffectDist)                                                                                           \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, effectDistBuilder,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, minRampLengthBuilder,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(bool, useMaxWidth)                                                                                             \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, maxWidthBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(bool, trim)                                                                                                    \
    A(int, context)
    MERROW_ATTRIBUTES(NcmPlanarEngRetBuilder_ATTRIBUTES);
// Listed apart from the attributes because m_retired is an ordinary member, declared by hand
// below.
#define NcmPlanarEngRetBuilder_KEPT(K) K(retired, retired)
    MERROW_KEPT(NcmPlanarEngRetBuilder_KEPT);

    // Not an attribute: the sub-builders a caller's replaced; each goes with this builder.
    FeedsRetiredBuilders m_retired;
};

// The builder's constructor and InitCreate are protected, so code outside the class gets its
// builders here.
class MERROW_API NcmPlanarEngRetBuilderFactory {
public:
    // The context has to be right at this call, as it decides for good whether the builder counts
    // as a closed-area engage.
    static NcmPlanarEngRetBuilder* Create(PARAM* object, NcmPlanarEngRetBuilder::NcmPlanarEngRetContext context);
};

} // namespace VORN::CamBuilder
