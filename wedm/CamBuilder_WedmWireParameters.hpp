/*
 * Generates one shared set of options, attributes and accessors through macros. A class expands
 * the enumerations before its own definition, since its attributes use them, the attribute list
 * and accessors inside it, and the getters in its source. The attribute macro calls A once per
 * attribute, with a third argument only for owned references, so A has to accept both forms. The
 * enumerations and accessors leave the final semicolon to the user, which is why the accessors end
 * in static_assert(true); the attribute list and getters need no separators. Each attribute x is
 * reached as m_x, the link between the macros.
 */
#pragma once
// The public face of the wire parameter set that a wire EDM operation and a wire EDM geometry group both carry:
// the enumerations of its options (under each class's own names), its attributes and its accessors. Each class
// expands these once, so the two declare the same set and cannot drift apart; WedmWireParameterSet holds the
// steps that read, write and check it.

class UICOMPJA_list;

namespace VORN::CamBuilder {
// The builder types are only declared, which is enough for accessors that return pointers and
// keeps this header free of their includes. UICOMPJA_list is declared outside the namespace
// because it lives at global scope. The feeds item is created by WedmWireParameterSet::Read from
// the PARAM alone, without an item number, as it stands for more than one value. Neither
// CommitPassesStopAndTabs nor CommitCutoffAndBackburn commits it, so the class that carries the
// set has to do that in its own commit.
class FeedsWedmBuilder;
// Holds one decimal setting, tied to its PARAM item number when Read creates it. The shared commit
// steps write the stop point distance, cutoff stock and distance, backburn distance and no-core
// stock; the corner, loop and lead values are left to the carrying class. Getter and attribute
// names do not follow one pattern: GetLoopRadius reads m_loopRadius, GetLeadInRadiusBuilder reads
// m_leadInRadius, and GetCornerRadiusBuilder reads m_cornerRadiusBuilder. That is why the getter
// macro takes both names, and why a new entry must spell out each of them.
class InheritableDoubleBuilder;
// Used for the rough passes, the finish passes and the cutoff flag, which are edited through the
// child builder and committed by it. The tab count, region method and backburn flag are plain int
// attributes instead: their setters store the number in the class itself, and the shared commit
// steps copy it to the PARAM. Validate reads the pass counts through this type. With a cut type
// other than 2, 0 rough and 1 finish pass is accepted, 0 and 0 gives 3777473, and -1 rough gives
// 3777474.
class InheritableIntBuilder;
// Created by Read from the PARAM alone, like the feeds item, and held by the carrying class in an
// owning reference. The getter hands out the pointer inside that reference, so a caller borrows it
// and must not delete it or keep it longer than the class lives. The shared commit steps do not
// commit this item, and Validate does not look at it. There is no setter: the child is edited in
// place, as are the other owned items of the set.
class LayoutCiBuilder;
// Read creates it for an event slot chosen by its caller, so the attribute name
// inPathEventsBuilder does not tell which events it holds: a group keeps its end-of-path events
// under that same name. Code that handles both classes should therefore not derive the slot from
// the name. CommitCutoffAndBackburn commits it between the cutoff stock and the cutoff distance,
// so a class that uses that step should not commit it again on its own.
class PostEventsCiBuilder;
// Its getter is declared and defined by the macros here, but the attribute is not in
// MERROW_WEDM_WIRE_ATTRIBUTES. A class that expands the getters must add an attribute named
// wedmArcOutputTypeCiBuilder to its own list, or the getter body, which reads
// m_wedmArcOutputTypeCiBuilder, will not compile. WedmWireParameterSet::Read does not create this
// item, nor do the shared commit steps write it, so creating and committing it also fall to that
// class.
class WedmArcOutputTypeCiBuilder;
// Serves four points: retract, thread hole, lead-in and lead-out. Read gives each its own item
// numbers, and the retract and thread-hole points also get an axis item unless the wire axis type
// is 2. Two orders must be kept apart. The attributes are listed with the retract point first,
// while PointsRefusal asks the thread-hole point first, then retract, lead-in and lead-out, to
// match the commit order of the owners. Changing one order to look like the other would alter
// either the registered order or which refusal is reported first.
class WedmPointDefinitionBuilder;
// Handled like the arc output type: the accessor is shared, while the attribute
// wedmStatusControlCiBuilder has to come from the class's own list. Keeping these two out of the
// shared list lets each class place them where its own order needs them, and the shared attributes
// still form the same unbroken run at the start of both lists. Moving them into the macro would
// shift the attributes registered after them.
class WedmStatusControlCiBuilder;
// Declared here so that a class can befriend it without including its header. It reads and stores
// the m_ members directly and uses their AttId identifiers, so renaming an attribute here breaks
// it. That includes covexCornerBuilder, which is spelled this way throughout and holds a plain
// option value, not a builder. A new shared item needs an entry in the attribute list, an
// accessor, a getter body if it is an owned item, and a line in Read, plus a commit and a check
// where they apply. The boundary list is filled separately, by ReadBoundaries.
struct WedmWireParameterSet;
} // namespace VORN::CamBuilder

// The option enumerations, named <P>backburn_passes_types and so on, at global scope.
// Backburn passes: 0 none, 1 the rough passes, 2 both; other values are written as none.
// Convex corners: 0, 1 and 2 (loops) map to the core's corner control modes 1, 3 and 2.
#define MERROW_WEDM_WIRE_ENUMS(P)                                                                                    \
    enum P##backburn_passes_types : int {};                                                                          \
    enum P##convex_corner_types : int {};                                                                            \
    enum P##corner_smoothing_type : int {};                                                                          \
    enum P##smooth_lead_in_types : int {};                                                                           \
    enum P##smooth_lead_out_types : int {};                                                                          \
    enum P##stop_point_flag_types : int {};                                                                          \
    enum P##stop_point_types : int {}

// The set's attributes, first in the class's list, in the order both classes register them; P is the prefix of
// the class's enumerations.
#define MERROW_WEDM_WIRE_ATTRIBUTES(A, P)                                                                            \
    A(merrow::glue::OwnedRef<UICOMPJA_list>, customBoundaryData, MERROW_ALLOWED("VORN::UICOMPJA_list"))              \
    A(P##backburn_passes_types, backburnPasses)                                                                      \
    A(merrow::glue::OwnedRef<InheritableIntBuilder>, roughPassesBuilder,                                             \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableIntBuilder"))                                                     \
    A(merrow::glue::OwnedRef<InheritableIntBuilder>, finishPassesBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableIntBuilder"))                                                     \
    A(int, numTabs)                                                                                                  \
    A(int, regionMethod)                                                                                             \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, cutoffStockBuilder,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<LayoutCiBuilder>, layoutCiBuilder, MERROW_ALLOWED("VORN::CamBuilder::LayoutCiBuilder")) \
    A(merrow::glue::OwnedRef<FeedsWedmBuilder>, feedsWedmBuilder,                                                    \
      MERROW_ALLOWED("VORN::CamBuilder::FeedsWedmBuilder"))                                                          \
    A(merrow::glue::OwnedRef<PostEventsCiBuilder>, inPathEventsBuilder,                                              \
      MERROW_ALLOWED("VORN::CamBuilder::PostEventsCiBuilder"))                                                       \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, cutoffDistanceBuilder,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableIntBuilder>, cutoffFlagBuilder,                                              \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableIntBuilder"))                                                     \
    A(int, backburnFlag)                                                                                             \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, backburnDistanceBuilder,                                     \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, nocoreStockBuilder,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(P##convex_corner_types, covexCornerBuilder)                                                                    \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, cornerRadiusBuilder,                                         \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, cornerMinimumAngleBuilder,                                   \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, cornerMaximumAngleBuilder,                                   \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(P##corner_smoothing_type, cornerSmoothing)                                                                     \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, loopRadius,                                                  \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, minimumLoopAngle,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, maximumLoopAngle,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<WedmPointDefinitionBuilder>, retractPointBuilder,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::WedmPointDefinitionBuilder"))                                                \
    A(merrow::glue::OwnedRef<WedmPointDefinitionBuilder>, threadHolePointBuilder,                                    \
      MERROW_ALLOWED("VORN::CamBuilder::WedmPointDefinitionBuilder"))                                                \
    A(merrow::glue::OwnedRef<WedmPointDefinitionBuilder>, leadInPointBuilder,                                        \
      MERROW_ALLOWED("VORN::CamBuilder::WedmPointDefinitionBuilder"))                                                \
    A(merrow::glue::OwnedRef<WedmPointDefinitionBuilder>, leadOutPointBuilder,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::WedmPointDefinitionBuilder"))                                                \
    A(P##smooth_lead_in_types, smoothLeadInOption)                                                                   \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, smoothLeadInDistance,                                        \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(P##smooth_lead_out_types, smoothLeadOutOption)                                                                 \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, smoothLeadOutDistance,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, leadInRadius,                                                \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, leadInCircleAngle,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, leadOutRadius,                                               \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, leadOutCircleAngle,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(P##stop_point_flag_types, stopPointFlag)                                                                       \
    A(P##stop_point_types, stopPointType)                                                                            \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, stopPointDistanceBuilder,                                    \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))

// The accessors, in a public part. The arc output type and status control items follow the set's attributes in
// both classes (at other places in their lists), and are read the same.
// Setters store unchecked values; validation and commit deal with those out of range.
#define MERROW_WEDM_WIRE_ACCESSORS(P)                                                                                \
    InheritableIntBuilder* GetRoughPassesBuilder() const;                                                            \
    InheritableIntBuilder* GetFinishPassesBuilder() const;                                                           \
    InheritableIntBuilder* GetCutoffFlagBuilder() const;                                                             \
    InheritableDoubleBuilder* GetCutoffStockBuilder() const;                                                         \
    InheritableDoubleBuilder* GetCutoffDistanceBuilder() const;                                                      \
    InheritableDoubleBuilder* GetBackburnDistanceBuilder() const;                                                    \
    InheritableDoubleBuilder* GetNocoreStockBuilder() const;                                                         \
    InheritableDoubleBuilder* GetCornerRadiusBuilder() const;                                                        \
    InheritableDoubleBuilder* GetCornerMinimumAngleBuilder() const;                                                  \
    InheritableDoubleBuilder* GetCornerMaximumAngleBuilder() const;                                                  \
    InheritableDoubleBuilder* GetLoopRadius() const;                                                                 \
    InheritableDoubleBuilder* GetMinimumLoopAngle() const;                                                           \
    InheritableDoubleBuilder* GetMaximumLoopAngle() const;                                                           \
    InheritableDoubleBuilder* GetSmoothLeadInDistanceBuilder() const;                                                \
    InheritableDoubleBuilder* GetSmoothLeadOutDistanceBuilder() const;                                               \
    InheritableDoubleBuilder* GetLeadInRadiusBuilder() const;                                                        \
    InheritableDoubleBuilder* GetLeadInCircleAngleBuilder() const;                                                   \
    InheritableDoubleBuilder* GetLeadOutRadiusBuilder() const;                                                       \
    InheritableDoubleBuilder* GetLeadOutCircleAngleBuilder() const;                                                  \
    InheritableDoubleBuilder* GetStopPointDistanceBuilder() const;                                                   \
    WedmPointDefinitionBuilder* GetRetractPointBuilder() const;                                                      \
    WedmPointDefinitionBuilder* GetThreadHolePointBuilder() const;                                                   \
    WedmPointDefinitionBuilder* GetLeadInPointBuilder() const;                                                       \
    WedmPointDefinitionBuilder* GetLeadOutPointBuilder() const;                                                      \
    LayoutCiBuilder* GetLayoutCiBuilder() const;                                                                     \
    FeedsWedmBuilder* GetFeedsWedmBuilder() const;                                                                   \
    PostEventsCiBuilder* GetInPathEventsBuilder() const;                                                             \
    WedmArcOutputTypeCiBuilder* GetWedmArcOutputTypeCiBuilder() const;                                               \
    WedmStatusControlCiBuilder* GetWedmStatusControlCiBuilder() const;                                               \
    UICOMPJA_list* GetCustomBoundaryData() const;                                                                    \
                                                                                                                     \
    P##backburn_passes_types GetBackburnPasses() const { return m_backburnPasses; }                                  \
    void SetBackburnPasses(P##backburn_passes_types v) { merrow::glue::StoreValue(this, m_backburnPasses, v); }      \
    int GetNumTabs() const { return m_numTabs; }                                                                     \
    void SetNumTabs(int v) { merrow::glue::StoreValue(this, m_numTabs, v); }                                         \
    int GetRegionMethod() const { return m_regionMethod; }                                                           \
    void SetRegionMethod(int v) { merrow::glue::StoreValue(this, m_regionMethod, v); }                               \
    int GetBackburnFlag() const { return m_backburnFlag; }                                                           \
    void SetBackburnFlag(int v) { merrow::glue::StoreValue(this, m_backburnFlag, v); }                               \
    P##convex_corner_types GetConvexCorner() const { return m_covexCornerBuilder; }                                  \
    void SetConvexCorner(P##convex_corner_types v) { merrow::glue::StoreValue(this, m_covexCornerBuilder, v); }      \
    P##corner_smoothing_type GetCornerSmoothing() const { return m_cornerSmoothing; }                                \
    void SetCornerSmoothing(P##corner_smoothing_type v) { merrow::glue::StoreValue(this, m_cornerSmoothing, v); }    \
    P##smooth_lead_in_types GetSmoothLeadInOption() const { return m_smoothLeadInOption; }                           \
    void SetSmoothLeadInOption(P##smooth_lead_in_types v) { merrow::glue::StoreValue(this, m_smoothLeadInOption, v); } \
    P##smooth_lead_out_types GetSmoothLeadOutOption() const { return m_smoothLeadOutOption; }                        \
    void SetSmoothLeadOutOption(P##smooth_lead_out_types v)                                                          \
    {                                                                                                                \
        merrow::glue::StoreValue(this, m_smoothLeadOutOption, v);                                                    \
    }                                                                                                                \
    P##stop_point_flag_types GetStopPointFlag() const { return m_stopPointFlag; }                                    \
    void SetStopPointFlag(P##stop_point_flag_types v) { merrow::glue::StoreValue(this, m_stopPointFlag, v); }        \
    P##stop_point_types GetStopPointType() const { return m_stopPointType; }                                         \
    void SetStopPointType(P##stop_point_types v) { merrow::glue::StoreValue(this, m_stopPointType, v); }             \
    static_assert(true)

// The bodies of the getters MERROW_WEDM_WIRE_ACCESSORS declares, in the class's source.
#define MERROW_WEDM_WIRE_GETTER(C, Type, Name, member)                                                               \
    Type* C::Name() const { return member.get(); }
// Expand this once per class, in a single source file and inside the class's namespace, as the
// bodies are not inline and use C and the builder types unqualified. Expanding it in a header
// included by two sources would define each getter twice. The entries must match the declarations
// in MERROW_WEDM_WIRE_ACCESSORS: an entry without a declaration does not compile, while a
// declaration without an entry shows up only at link time, once something calls it. The option and
// plain int accessors have no entry here because their bodies already stand in the class.
#define MERROW_WEDM_WIRE_GETTERS(C)                                                                                  \
    MERROW_WEDM_WIRE_GETTER(C, InheritableIntBuilder, GetRoughPassesBuilder, m_roughPassesBuilder)                   \
    MERROW_WEDM_WIRE_GETTER(C, InheritableIntBuilder, GetFinishPassesBuilder, m_finishPassesBuilder)                 \
    MERROW_WEDM_WIRE_GETTER(C, InheritableIntBuilder, GetCutoffFlagBuilder, m_cutoffFlagBuilder)                     \
    MERROW_WEDM_WIRE_GETTER(C, InheritableDoubleBuilder, GetCutoffStockBuilder, m_cutoffStockBuilder)                \
    MERROW_WEDM_WIRE_GETTER(C, InheritableDoubleBuilder, GetCutoffDistanceBuilder, m_cutoffDistanceBuilder)          \
    MERROW_WEDM_WIRE_GETTER(C, InheritableDoubleBuilder, GetBackburnDistanceBuilder, m_backburnDistanceBuilder)      \
    MERROW_WEDM_WIRE_GETTER(C, InheritableDoubleBuilder, GetNocoreStockBuilder, m_nocoreStockBuilder)                \
    MERROW_WEDM_WIRE_GETTER(C, InheritableDoubleBuilder, GetCornerRadiusBuilder, m_cornerRadiusBuilder)              \
    MERROW_WEDM_WIRE_GETTER(C, InheritableDoubleBuilder, GetCornerMinimumAngleBuilder, m_cornerMinimumAngleBuilder)  \
    MERROW_WEDM_WIRE_GETTER(C, InheritableDoubleBuilder, GetCornerMaximumAngleBuilder, m_cornerMaximumAngleBuilder)  \
    MERROW_WEDM_WIRE_GETTER(C, InheritableDoubleBuilder, GetLoopRadius, m_loopRadius)                                \
    MERROW_WEDM_WIRE_GETTER(C, InheritableDoubleBuilder, GetMinimumLoopAngle, m_minimumLoopAngle)                    \
    MERROW_WEDM_WIRE_GETTER(C, InheritableDoubleBuilder, GetMaximumLoopAngle, m_maximumLoopAngle)                    \
    MERROW_WEDM_WIRE_GETTER(C, InheritableDoubleBuilder, GetSmoothLeadInDistanceBuilder, m_smoothLeadInDistance)     \
    MERROW_WEDM_WIRE_GETTER(C, InheritableDoubleBuilder, GetSmoothLeadOutDistanceBuilder, m_smoothLeadOutDistance)   \
    MERROW_WEDM_WIRE_GETTER(C, InheritableDoubleBuilder, GetLeadInRadiusBuilder, m_leadInRadius)                     \
    MERROW_WEDM_WIRE_GETTER(C, InheritableDoubleBuilder, GetLeadInCircleAngleBuilder, m_leadInCircleAngle)           \
    MERROW_WEDM_WIRE_GETTER(C, InheritableDoubleBuilder, GetLeadOutRadiusBuilder, m_leadOutRadius)                   \
    MERROW_WEDM_WIRE_GETTER(C, InheritableDoubleBuilder, GetLeadOutCircleAngleBuilder, m_leadOutCircleAngle)         \
    MERROW_WEDM_WIRE_GETTER(C, InheritableDoubleBuilder, GetStopPointDistanceBuilder, m_stopPointDistanceBuilder)    \
    MERROW_WEDM_WIRE_GETTER(C, WedmPointDefinitionBuilder, GetRetractPointBuilder, m_retractPointBuilder)            \
    MERROW_WEDM_WIRE_GETTER(C, WedmPointDefinitionBuilder, GetThreadHolePointBuilder, m_threadHolePointBuilder)      \
    MERROW_WEDM_WIRE_GETTER(C, WedmPointDefinitionBuilder, GetLeadInPointBuilder, m_leadInPointBuilder)              \
    MERROW_WEDM_WIRE_GETTER(C, WedmPointDefinitionBuilder, GetLeadOutPointBuilder, m_leadOutPointBuilder)            \
    MERROW_WEDM_WIRE_GETTER(C, LayoutCiBuilder, GetLayoutCiBuilder, m_layoutCiBuilder)                               \
    MERROW_WEDM_WIRE_GETTER(C, FeedsWedmBuilder, GetFeedsWedmBuilder, m_feedsWedmBuilder)                            \
    MERROW_WEDM_WIRE_GETTER(C, PostEventsCiBuilder, GetInPathEventsBuilder, m_inPathEventsBuilder)                   \
    MERROW_WEDM_WIRE_GETTER(C, WedmArcOutputTypeCiBuilder, GetWedmArcOutputTypeCiBuilder,                            \
                            m_wedmArcOutputTypeCiBuilder)                                                            \
    MERROW_WEDM_WIRE_GETTER(C, WedmStatusControlCiBuilder, GetWedmStatusControlCiBuilder,                            \
                            m_wedmStatusControlCiBuilder)                                                            \
    MERROW_WEDM_WIRE_GETTER(C, UICOMPJA_list, GetCustomBoundaryData, m_customBoundaryData)
