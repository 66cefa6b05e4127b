/*
 * Declares the milling item that holds corner settings and the factory that makes it. The choices
 * are kept as plain int attributes and handed out as enums, while the radius, factor, percentage
 * and angle values live in child builders that the item owns and lends out as raw pointers. The
 * factory takes a PARAM and a parent builder, which is also what InitCreate takes; edits then
 * change the item's own attributes, and CommitToImpl is the step that writes to the operation. The
 * storage comes from one attribute list near the end of the class, from which the m_ members are
 * generated.
 */
#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int CornerControlBuilderClassId;

// The corner control method, 1 to 3 in the builder; the smooth-corners-at choice is the same value.
enum JA_CORNER_CONTROL_BUILDER_corner_control_methods : int {
    // These values count from 0 while the builder's own method counts from 1, so first (0) stands
    // for a stored 1 and third (2) for a stored 3. Casting the stored int straight to this enum
    // would be off by one.
    JA_CORNER_CONTROL_BUILDER_corner_control_methods_first = 0,
    JA_CORNER_CONTROL_BUILDER_corner_control_methods_second = 1,
    JA_CORNER_CONTROL_BUILDER_corner_control_methods_third = 2,
};
enum JA_CORNER_CONTROL_BUILDER_smooth_corners_at_options : int {
    JA_CORNER_CONTROL_BUILDER_smooth_corners_at_options_first = 0,
    JA_CORNER_CONTROL_BUILDER_smooth_corners_at_options_second = 1,
    JA_CORNER_CONTROL_BUILDER_smooth_corners_at_options_third = 2,
};
enum JA_CORNER_CONTROL_BUILDER_smoothing_options : int {
    JA_CORNER_CONTROL_BUILDER_smoothing_options_none = 0,
    JA_CORNER_CONTROL_BUILDER_smoothing_options_fillet = 1,
};
enum JA_CORNER_CONTROL_BUILDER_adjust_feed_rate_options : int {
    JA_CORNER_CONTROL_BUILDER_adjust_feed_rate_options_none = 0,
    JA_CORNER_CONTROL_BUILDER_adjust_feed_rate_options_compensate = 1,
};
enum JA_CORNER_CONTROL_BUILDER_slowdown_distance_options : int {
    JA_CORNER_CONTROL_BUILDER_slowdown_distance_options_none = 0,
    JA_CORNER_CONTROL_BUILDER_slowdown_distance_options_percent_of_tool = 1,
    JA_CORNER_CONTROL_BUILDER_slowdown_distance_options_previous_tool = 2,
};

// Corner control of milling cut parameters: how corners are smoothed, how the feed is compensated on
// arcs, and how the tool slows down before corners. Item 24 codes the method by the operation's subtype.
class MERROW_API CornerControlBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(CornerControlBuilder);

public:
    int validate_nothrow() override;
    // Item 394 (corner loops) is the planar operation's to write.
    void CommitToImpl() override;
    char* ask_journal_class_name() override;

    virtual JA_CORNER_CONTROL_BUILDER_corner_control_methods GetCornerCtrlMthd();
    virtual void SetCornerCtrlMthd(JA_CORNER_CONTROL_BUILDER_corner_control_methods method);
    virtual JA_CORNER_CONTROL_BUILDER_smoothing_options GetCornerFilletType();
    virtual void SetCornerFilletType(JA_CORNER_CONTROL_BUILDER_smoothing_options option);
    virtual JA_CORNER_CONTROL_BUILDER_adjust_feed_rate_options GetCornerCirFeedCompType();
    virtual void SetCornerCirFeedCompType(JA_CORNER_CONTROL_BUILDER_adjust_feed_rate_options option);
    virtual JA_CORNER_CONTROL_BUILDER_slowdown_distance_options GetCornerSlowdownLengthMethod();
    virtual void SetCornerSlowdownLengthMethod(JA_CORNER_CONTROL_BUILDER_slowdown_distance_options method);
    // The attribute list has no field of its own for this choice: it shares the corner control
    // method, so setting one changes what the other reports.
    virtual JA_CORNER_CONTROL_BUILDER_smooth_corners_at_options GetSmoothCornersAtType();
    virtual void SetSmoothCornersAtType(JA_CORNER_CONTROL_BUILDER_smooth_corners_at_options option);

    // 0 where the operation cannot fillet, else the fillet option.
    int GetFilletingStatus();
    int GetSlowdownStatus();

    // An untyped pointer outside the owned references: the item does not keep the parent alive,
    // and whoever reads it must cast it back to the type that was stored.
    void* GetParentBuilder() const { return m_parentBuilder; }
    void SetParentBuilder(void* builder) { merrow::glue::Store(this, m_parentBuilder, builder); }
    int GetCornerLoopsStatus() const { return m_cornerLoopsStatus; }
    void SetCornerLoopsStatus(int status) { merrow::glue::Store(this, m_cornerLoopsStatus, status); }
    int GetCornerNumSteps() const { return m_cornerNumSteps; }
    void SetCornerNumSteps(int steps) { merrow::glue::Store(this, m_cornerNumSteps, steps); }
    bool GetFilletSupported() const { return m_filletSupported; }

    // Lent, not given: the owning reference stays in the item, so callers must not destroy the
    // builder and should not keep the pointer after the item goes or the child is replaced. The
    // same holds for the double builders below.
    InheritableToolDepBuilder* GetCornerFilletPathRadiusBuilder() const
    {
        return m_cornerFilletPathRadiusBuilder.get();
    }
    InheritableDoubleBuilder* GetMinCompFactorBuilder() const { return m_minCompFactorBuilder.get(); }
    InheritableDoubleBuilder* GetMaxCompFactorBuilder() const { return m_maxCompFactorBuilder.get(); }
    InheritableDoubleBuilder* GetCornerTlDiamPercentBuilder() const { return m_cornerTlDiamPercentBuilder.get(); }
    InheritableDoubleBuilder* GetCornerPrevTlDiamBuilder() const { return m_cornerPrevTlDiamBuilder.get(); }
    InheritableDoubleBuilder* GetCornerFeedAdjustPercentBuilder() const
    {
        return m_cornerFeedAdjustPercentBuilder.get();
    }
    InheritableDoubleBuilder* GetCornerMinAngleBuilder() const { return m_cornerMinAngleBuilder.get(); }
    InheritableDoubleBuilder* GetCornerMaxAngleBuilder() const { return m_cornerMaxAngleBuilder.get(); }
    // Only these two children can be replaced from outside the class; the setters for the other
    // six are private.
    void SetCornerPrevTlDiamBuilder(InheritableDoubleBuilder* builder);
    void SetCornerFeedAdjustPercentBuilder(InheritableDoubleBuilder* builder);

protected:
    // Passes its arguments to the base and fills in nothing, so an object is not usable until
    // InitCreate has run. Being protected, it leaves creation to the factory and to derived
    // classes.
    CornerControlBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param, void* parentBuilder);

    // Protected although the getter is public: whether filleting is supported is for the class and
    // its descendants to state, and callers can just ask.
    void SetFilletSupported(bool supported) { merrow::glue::Store(this, m_filletSupported, supported); }

private:
    void SetCornerFilletPathRadiusBuilder(InheritableToolDepBuilder* builder);
    void SetMinCompFactorBuilder(InheritableDoubleBuilder* builder);
    void SetMaxCompFactorBuilder(InheritableDoubleBuilder* builder);
    void SetCornerTlDiamPercentBuilder(InheritableDoubleBuilder* builder);
    void SetCornerMinAngleBuilder(InheritableDoubleBuilder* builder);
    void SetCornerMaxAngleBuilder(InheritableDoubleBuilder* builder);

// Each row gives a type, a name and, for the owned children, the one class allowed there. The name
// becomes the member with m_ in front, so A(int, cornerNumSteps) is the m_cornerNumSteps used by
// the accessors above. A new field therefore needs a row here and no separate declaration; a
// renamed row breaks each accessor that uses the old member.
#define CornerControlBuilder_ATTRIBUTES(A)                                                                           \
    A(void*, parentBuilder)                                                                                          \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, cornerFilletPathRadiusBuilder,                              \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, minCompFactorBuilder,                                        \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, maxCompFactorBuilder,                                        \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, cornerTlDiamPercentBuilder,                                  \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, cornerPrevTlDiamBuilder,                                     \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, cornerFeedAdjustPercentBuilder,                              \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, cornerMinAngleBuilder,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, cornerMaxAngleBuilder,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(int, cornerControlMethod)                                                                                      \
    A(int, cornerFilletType)                                                                                         \
    A(int, cornerLoopsStatus)                                                                                        \
    A(int, cornerCirFeedCompType)                                                                                    \
    A(int, cornerSlowdownLengthMethod)                                                                               \
    A(int, cornerNumSteps)                                                                                           \
    A(bool, filletSupported)
    MERROW_ATTRIBUTES(CornerControlBuilder_ATTRIBUTES);
};

class MERROW_API CornerControlBuilderFactory {
public:
    // The body comes from MERROW_FACTORY in the schema registrant, which passes on the same two
    // arguments; a change to this parameter list has to be made there as well.
    static CornerControlBuilder* Create(PARAM* param, void* parentBuilder);
};

} // namespace VORN::CamBuilder
