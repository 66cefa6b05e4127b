/*
 * Keeps an editable copy of wire geometry parameters between InitCreate, which fills it from a
 * PARAM, and CommitImpl, which writes it back. The setters store into the copy, and the limits are
 * applied together in validate_nothrow. MERROW_OLDER_BUILD selects one of two forms that share
 * many accessors but differ in members, checks and in what commit writes, so a change to a shared
 * value has to be followed through both branches. The members come from an attribute list per form
 * at the end of the class, built partly from two shared runs.
 */
#pragma once
#include "framework/CamBuilder_ParamBuilder.hpp"

// Names are enough here because the accessors deal in pointers; the bodies that need the full
// types are in the cpp file, which includes their headers.
class PARAM;
class UICOMPJA_list;

namespace VORN::CamBuilder {

extern MERROW_API int WedmBasedGeomBuilderClassId;
class FeedsWedmBuilder;
class LayoutCiBuilder;
class WedmCornerControlBuilder;
class WedmCuttingBuilder;
class WedmLeadInOutBuilder;
class WedmMoveControlBuilder;
class WedmStepoverBuilder;

// The wire parameters common to the kinds of wire geometry, kept as plain values, with the geometry's boundaries
// (the older release has none, and keeps the stepover, backburn, no-core and lead-out values here too).
class MERROW_API WedmBasedGeomBuilder : public ParamBuilder {
    MERROW_OM_CLASS(WedmBasedGeomBuilder);

public:
    char* ask_journal_class_name() override;
#if MERROW_OLDER_BUILD
    // 3775002 without PARAM, then each value against its limit, first failure wins; a NaN passes each.
    int validate_nothrow() override;
    // Validates whatever the skip flag says. Writes the six point statuses but no point or axis tag.
    tag_t CommitImpl() override;

    // When commit finds this flag different from the core's, it gives the rough-pass flag the same
    // value.
    int GetBackburnFlag() const { return m_backburnFlag; }
    void SetBackburnFlag(int v) { merrow::glue::StoreValue(this, m_backburnFlag, v); }
    // Accepted down to the length tolerance below zero; anything lower gives 3777454.
    double GetBackburnDistance() const { return m_backburnDistance; }
    void SetBackburnDistance(double v) { merrow::glue::StoreValue(this, m_backburnDistance, v); }
    // Has no tolerance: any value below 0.0 gives 3777456.
    double GetNocoreStock() const { return m_nocoreStock; }
    void SetNocoreStock(double v) { merrow::glue::StoreValue(this, m_nocoreStock, v); }
    // Item 270 as the core keeps it, unmapped.
    int GetStepoverType() const { return m_stepoverType; }
    // Goes back to item 270 as it stands at each commit, and validate_nothrow sets no limit on it.
    void SetStepoverType(int v) { merrow::glue::StoreValue(this, m_stepoverType, v); }
    // Must be above 0 and at most 100, else validation gives 3777458.
    double GetStepoverPercent() const { return m_stepoverPercent; }
    void SetStepoverPercent(double v) { merrow::glue::StoreValue(this, m_stepoverPercent, v); }
    // Stored in item 272 beside the percentage in 273. Both are written at commit whatever the
    // stepover type is.
    double GetStepoverDistance() const { return m_stepoverDistance; }
    void SetStepoverDistance(double v) { merrow::glue::StoreValue(this, m_stepoverDistance, v); }
    // Read from item 953 at creation. The status of the lead-out point is a separate value, and it
    // is the one that commit writes.
    tag_t GetLeadOutPoint() const { return m_leadOutPoint; }
    void SetLeadOutPoint(tag_t v) { merrow::glue::Store(this, m_leadOutPoint, v); }
#else
    // 3775002 without PARAM; the pass checks; with cut type 2 the wire, lead and cutoff checks, else at least one
    // pass and the tab check; then the stepover's code.
    int validate_nothrow() override;
    // Validates whatever the skip flag says. Point and axis tags and the cutoff pair are written only when the
    // caller changed them since creation.
    tag_t CommitImpl() override;

    // Holds one item for each record in the boundary list of the parent that carries the geometry,
    // in record order, and is empty when there is no such list. The list deletes its items with
    // itself, so a caller must not delete them.
    UICOMPJA_list* GetCustomBoundaryData() const;
    // Has no setter: InitCreate creates or refreshes it. Its validation code ends this builder's
    // validation, and commit calls its CommitTo.
    WedmStepoverBuilder* GetWedmStepoverBuilder() const;
#endif
    // Loaded as the sum of items 964 and 966, held at the limits of int.
    int GetBackburnPasses() const { return m_backburnPasses; }
    void SetBackburnPasses(int v) { merrow::glue::StoreValue(this, m_backburnPasses, v); }
    // The limit depends on the cut type. The older form asks for at least 1, or 0 with cut type 1;
    // the newer form refuses negative counts except with cut type 2, where it does not look at
    // this value.
    int GetRoughPasses() const { return m_roughPasses; }
    void SetRoughPasses(int v) { merrow::glue::StoreValue(this, m_roughPasses, v); }
    // May be 0 but not negative: the older form answers 3777453, the newer one 3777475. In the
    // newer form, outside cut type 2, 0 here needs at least one rough pass.
    int GetFinishPasses() const { return m_finishPasses; }
    void SetFinishPasses(int v) { merrow::glue::StoreValue(this, m_finishPasses, v); }
    // Kept in item 1000 and written at each commit. Zero is accepted; a negative value gives
    // 3777455, in the newer form only with cut type 2.
    double GetWireDiameter() const { return m_wireDiameter; }
    void SetWireDiameter(double v) { merrow::glue::StoreValue(this, m_wireDiameter, v); }
    // The two planes are stored and written separately. validate_nothrow does not compare them, so
    // their order is up to the caller.
    double GetUpperPlane() const { return m_upperPlane; }
    void SetUpperPlane(double v) { merrow::glue::StoreValue(this, m_upperPlane, v); }
    double GetLowerPlane() const { return m_lowerPlane; }
    void SetLowerPlane(double v) { merrow::glue::StoreValue(this, m_lowerPlane, v); }
    // Zero counts as no direction in the tab check: with cut type 0 or 1, tabs in the core and
    // region method 0, it gives 3777461.
    int GetCutDirection() const { return m_cutDirection; }
    void SetCutDirection(int v) { merrow::glue::StoreValue(this, m_cutDirection, v); }
    // Also decides whether commit writes the stop type, so set it together with the type.
    int GetStopPointFlag() const { return m_stopPointFlag; }
    void SetStopPointFlag(int v) { merrow::glue::StoreValue(this, m_stopPointFlag, v); }
    // Reaches the core only while the stop flag is not 0.
    int GetStopPointType() const { return m_stopPointType; }
    void SetStopPointType(int v) { merrow::glue::StoreValue(this, m_stopPointType, v); }
    // Written at each commit, even with the stop flag at 0.
    double GetStopPointDistance() const { return m_stopPointDistance; }
    void SetStopPointDistance(double v) { merrow::glue::StoreValue(this, m_stopPointDistance, v); }
    // Use 0 or 1: commit takes 1 as on and any other number as off.
    int GetSmoothLeadInFlag() const { return m_smoothLeadInFlag; }
    void SetSmoothLeadInFlag(int v) { merrow::glue::StoreValue(this, m_smoothLeadInFlag, v); }
    // May lie below zero by no more than the length tolerance, else 3777459; the newer form tests
    // it only with cut type 2. The flag does not matter to the test.
    double GetSmoothLeadInDistance() const { return m_smoothLeadInDistance; }
    void SetSmoothLeadInDistance(double v) { merrow::glue::StoreValue(this, m_smoothLeadInDistance, v); }
    // Follows the same rule as the lead-in flag, and a distance may be set while it is off.
    int GetSmoothLeadOutFlag() const { return m_smoothLeadOutFlag; }
    void SetSmoothLeadOutFlag(int v) { merrow::glue::StoreValue(this, m_smoothLeadOutFlag, v); }
    // Has the lead-in distance's tolerance and cut type rule, with 3777460 as its code.
    double GetSmoothLeadOutDistance() const { return m_smoothLeadOutDistance; }
    void SetSmoothLeadOutDistance(double v) { merrow::glue::StoreValue(this, m_smoothLeadOutDistance, v); }
    // Item 27. A status is independent of its point: setting the tag does not change it, so a
    // caller who needs both changed must set both. Commit writes it whether or not it was edited.
    int GetFromPointStatus() const { return m_fromPointStatus; }
    void SetFromPointStatus(int v) { merrow::glue::StoreValue(this, m_fromPointStatus, v); }
    // Item 1205, the first slot of the recorded tags. Setting NULL_TAG where a point was read is a
    // difference like any other.
    tag_t GetFromPoint() const { return m_fromPoint; }
    void SetFromPoint(tag_t v) { merrow::glue::Store(this, m_fromPoint, v); }
    // Item 1215, tracked on its own: changing the axis does not cause the point to be written, nor
    // the other way round.
    tag_t GetFromPointToolAxis() const { return m_fromPointToolAxis; }
    void SetFromPointToolAxis(tag_t v) { merrow::glue::Store(this, m_fromPointToolAxis, v); }
    // Item 47, the second entry of the status table.
    int GetThreadHolePointStatus() const { return m_threadHolePointStatus; }
    void SetThreadHolePointStatus(int v) { merrow::glue::StoreValue(this, m_threadHolePointStatus, v); }
    // Item 1203. Putting back the tag that was read cancels the edit, because the tags are
    // compared and no changed mark is kept.
    tag_t GetThreadHolePoint() const { return m_threadHolePoint; }
    void SetThreadHolePoint(tag_t v) { merrow::glue::Store(this, m_threadHolePoint, v); }
    // Item 958, while its point is 1203; the axis number cannot be worked out from the point's.
    tag_t GetThreadHolePointToolAxis() const { return m_threadHolePointToolAxis; }
    void SetThreadHolePointToolAxis(tag_t v) { merrow::glue::Store(this, m_threadHolePointToolAxis, v); }
    // Item 32, written at commit in both forms.
    int GetRetractPointStatus() const { return m_retractPointStatus; }
    void SetRetractPointStatus(int v) { merrow::glue::StoreValue(this, m_retractPointStatus, v); }
    // Item 1204. In the newer form validation looks at this tag only if it differs from the one
    // read.
    tag_t GetRetractPoint() const { return m_retractPoint; }
    void SetRetractPoint(tag_t v) { merrow::glue::Store(this, m_retractPoint, v); }
    // Item 959, read whatever axis type the core has.
    tag_t GetRetractPointToolAxis() const { return m_retractPointToolAxis; }
    void SetRetractPointToolAxis(tag_t v) { merrow::glue::Store(this, m_retractPointToolAxis, v); }
    // Item 34, written at commit in both forms.
    int GetGoHomePointStatus() const { return m_goHomePointStatus; }
    void SetGoHomePointStatus(int v) { merrow::glue::StoreValue(this, m_goHomePointStatus, v); }
    // Item 1206, in the seventh slot of the recorded tags.
    tag_t GetGoHomePoint() const { return m_goHomePoint; }
    void SetGoHomePoint(tag_t v) { merrow::glue::Store(this, m_goHomePoint, v); }
    // Item 1216, in the eighth slot, right after its point.
    tag_t GetGoHomePointToolAxis() const { return m_goHomePointToolAxis; }
    void SetGoHomePointToolAxis(tag_t v) { merrow::glue::Store(this, m_goHomePointToolAxis, v); }
    // Item 935. The lead-in has a status and a point but no axis.
    int GetLeadInPointStatus() const { return m_leadInPointStatus; }
    void SetLeadInPointStatus(int v) { merrow::glue::StoreValue(this, m_leadInPointStatus, v); }
    // Item 952, the last of the nine recorded tags.
    tag_t GetLeadInPoint() const { return m_leadInPoint; }
    void SetLeadInPoint(tag_t v) { merrow::glue::Store(this, m_leadInPoint, v); }
    // Item 936. The lead-out has this status in both forms but a point tag of its own only in the
    // older one.
    int GetLeadOutPointStatus() const { return m_leadOutPointStatus; }
    void SetLeadOutPointStatus(int v) { merrow::glue::StoreValue(this, m_leadOutPointStatus, v); }
    // Setting the count leaves the region method as it is. The tab check in validate_nothrow asks
    // the core for its count and does not use this member.
    int GetNumTabs() const { return m_numTabs; }
    void SetNumTabs(int v) { merrow::glue::StoreValue(this, m_numTabs, v); }
#if !MERROW_OLDER_BUILD
    // The two tolerances exist in the newer form only. They are written at each commit, and
    // validate_nothrow sets no limit on them.
    double GetIntol() const { return m_intol; }
    void SetIntol(double v) { merrow::glue::StoreValue(this, m_intol, v); }
    double GetOuttol() const { return m_outtol; }
    void SetOuttol(double v) { merrow::glue::StoreValue(this, m_outtol, v); }
#endif
    // Loaded as 1 when the core has no tabs. The value 0 makes validation look for a cut direction
    // once the core holds tabs.
    int GetRegionMethod() const { return m_regionMethod; }
    void SetRegionMethod(int v) { merrow::glue::StoreValue(this, m_regionMethod, v); }
    // The older form compares it with the core at commit, the newer form with the value recorded
    // when it was read.
    int GetCutoffFlag() const { return m_cutoffFlag; }
    void SetCutoffFlag(int v) { merrow::glue::StoreValue(this, m_cutoffFlag, v); }
    // A negative value gives 3777462, in the newer form only with cut type 2. The newer commit
    // compares bits, so changing 0.0 to -0.0 counts as an edit, while a NaN that was read and left
    // alone does not.
    double GetCutoffDistance() const { return m_cutoffDistance; }
    void SetCutoffDistance(double v) { merrow::glue::StoreValue(this, m_cutoffDistance, v); }
    // Unlike the cutoff distance it is written at each commit in both forms. Below 0.0 it gives
    // 3777463, in the newer form only with cut type 2.
    double GetCutoffStock() const { return m_cutoffStock; }
    void SetCutoffStock(double v) { merrow::glue::StoreValue(this, m_cutoffStock, v); }
    // Filled by InitCreate in both forms; the older one offers no setter to replace it.
    LayoutCiBuilder* GetLayoutCiBuilder() const;
#if !MERROW_OLDER_BUILD
    // Replaces the reference that InitCreate set up.
    void SetLayoutCiBuilder(LayoutCiBuilder* builder);
    // Not created by InitCreate, so a caller has to set one before relying on it.
    FeedsWedmBuilder* GetFeedsBuilder() const;
    void SetFeedsBuilder(FeedsWedmBuilder* builder);
    // This one and the three pairs below start with builders that InitCreate makes from the same
    // PARAM; a setter puts another in the same attribute.
    WedmCuttingBuilder* GetWedmCuttingBuilder() const;
    void SetWedmCuttingBuilder(WedmCuttingBuilder* builder);
    WedmLeadInOutBuilder* GetWedmLeadInOutBuilder() const;
    void SetWedmLeadInOutBuilder(WedmLeadInOutBuilder* builder);
    WedmCornerControlBuilder* GetWedmCornerControlBuilder() const;
    void SetWedmCornerControlBuilder(WedmCornerControlBuilder* builder);
    WedmMoveControlBuilder* GetWedmMoveControlBuilder() const;
    void SetWedmMoveControlBuilder(WedmMoveControlBuilder* builder);
#endif

protected:
    // Passes its arguments to the base and reads nothing from a PARAM, so the builder holds no
    // core values until InitCreate has run.
    WedmBasedGeomBuilder(int a, void* b) : ParamBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
// The runs of attributes both forms hold alike, in this order; each form's list places them among its own.
#define WedmBasedGeomBuilder_WIRE_AND_STOP(A)                                                                        \
    A(double, wireDiameter)                                                                                          \
    A(double, upperPlane)                                                                                            \
    A(double, lowerPlane)                                                                                            \
    A(int, cutDirection)                                                                                             \
    A(int, stopPointFlag)                                                                                            \
    A(int, stopPointType)                                                                                            \
    A(double, stopPointDistance)
// Ends with the lead-out status, so that the older form's list can put its lead-out point directly
// after it.
#define WedmBasedGeomBuilder_LEADS_AND_POINTS(A)                                                                     \
    A(int, smoothLeadInFlag)                                                                                         \
    A(double, smoothLeadInDistance)                                                                                  \
    A(int, smoothLeadOutFlag)                                                                                        \
    A(double, smoothLeadOutDistance)                                                                                 \
    A(int, fromPointStatus)                                                                                          \
    A(tag_t, fromPoint)                                                                                              \
    A(tag_t, fromPointToolAxis)                                                                                      \
    A(int, threadHolePointStatus)                                                                                    \
    A(tag_t, threadHolePoint)                                                                                        \
    A(tag_t, threadHolePointToolAxis)                                                                                \
    A(int, retractPointStatus)                                                                                       \
    A(tag_t, retractPoint)                                                                                           \
    A(tag_t, retractPointToolAxis)                                                                                   \
    A(int, goHomePointStatus)                                                                                        \
    A(tag_t, goHomePoint)                                                                                            \
    A(tag_t, goHomePointToolAxis)                                                                                    \
    A(int, leadInPointStatus)                                                                                        \
    A(tag_t, leadInPoint)                                                                                            \
    A(int, leadOutPointStatus)
#if MERROW_OLDER_BUILD
// An entry such as A(int, numTabs) is the member the code uses as m_numTabs; reference entries are
// also addressed by an id such as m_layoutCiBuilderAttId. Renaming an entry therefore means
// renaming its uses.
#define WedmBasedGeomBuilder_ATTRIBUTES(A)                                                                           \
    A(int, backburnFlag)                                                                                             \
    A(int, backburnPasses)                                                                                           \
    A(int, roughPasses)                                                                                              \
    A(int, finishPasses)                                                                                             \
    A(double, backburnDistance)                                                                                      \
    WedmBasedGeomBuilder_WIRE_AND_STOP(A)                                                                            \
    A(double, nocoreStock)                                                                                           \
    A(int, stepoverType)                                                                                             \
    A(double, stepoverPercent)                                                                                       \
    A(double, stepoverDistance)                                                                                      \
    WedmBasedGeomBuilder_LEADS_AND_POINTS(A)                                                                         \
    A(tag_t, leadOutPoint)                                                                                           \
    A(int, numTabs)                                                                                                  \
    A(int, regionMethod)                                                                                             \
    A(int, cutoffFlag)                                                                                               \
    A(double, cutoffDistance)                                                                                        \
    A(double, cutoffStock)                                                                                           \
    A(merrow::glue::OwnedRef<LayoutCiBuilder>, layoutCiBuilder, MERROW_ALLOWED("VORN::CamBuilder::LayoutCiBuilder"))
#else
// Pairs each plain member with the method that reads its value afresh, so pointsRead goes with
// ReadPoints. A value to be tracked in the same way needs a member, a reader and an entry here.
#define WedmBasedGeomBuilder_KEPT(K)                                                                                 \
    K(read, pointsRead, ReadPoints) K(read, cutoffFlagRead, ReadCutoffFlag)                                          \
    K(read, cutoffDistanceRead, ReadCutoffDistance)
    MERROW_KEPT(WedmBasedGeomBuilder_KEPT);
    // Not attributes: the point and axis tags and the cutoff pair as the core holds them, read at creation and
    // after each commit; a commit writes those the caller changed since.
    std::array<tag_t, 9> m_pointsRead{};
    // Zero is just a start value and no reading from the core; InitCreate replaces it.
    int m_cutoffFlagRead = 0;
    // Compared with the member by its bytes, so it must hold exactly the double the core returned,
    // with no rounding.
    double m_cutoffDistanceRead = 0.0;
    // The result has the order of kPointTags: each point followed by its axis, and the lead-in
    // point last. The three readers are const and do not store the result themselves.
    std::array<tag_t, 9> ReadPoints() const;
    int ReadCutoffFlag() const;
    double ReadCutoffDistance() const;

// Has the boundary list and stepover builder where the older list has plain values, and adds the
// two tolerances and five more sub-builders. The shared runs keep their place among these, so an
// attribute both forms need alike belongs in a shared run.
#define WedmBasedGeomBuilder_ATTRIBUTES(A)                                                                           \
    A(merrow::glue::OwnedRef<UICOMPJA_list>, customBoundaryData, MERROW_ALLOWED("VORN::UICOMPJA_list"))              \
    A(int, backburnPasses)                                                                                           \
    A(int, roughPasses)                                                                                              \
    A(int, finishPasses)                                                                                             \
    WedmBasedGeomBuilder_WIRE_AND_STOP(A)                                                                            \
    A(merrow::glue::OwnedRef<WedmStepoverBuilder>, stepoverBuilder,                                                  \
      MERROW_ALLOWED("VORN::CamBuilder::WedmStepoverBuilder"))                                                       \
    WedmBasedGeomBuilder_LEADS_AND_POINTS(A)                                                                         \
    A(int, numTabs)                                                                                                  \
    A(double, intol)                                                                                                 \
    A(double, outtol)                                                                                                \
    A(int, regionMethod)                                                                                             \
    A(int, cutoffFlag)                                                                                               \
    A(double, cutoffDistance)                                                                                        \
    A(double, cutoffStock)                                                                                           \
    A(merrow::glue::OwnedRef<LayoutCiBuilder>, layoutCiBuilder, MERROW_ALLOWED("VORN::CamBuilder::LayoutCiBuilder")) \
    A(merrow::glue::OwnedRef<FeedsWedmBuilder>, feedsBuilder, MERROW_ALLOWED("VORN::CamBuilder::FeedsWedmBuilder"))  \
    A(merrow::glue::OwnedRef<WedmCuttingBuilder>, wedmCuttingBuilder, MERROW_ALLOWED("VORN::CamBuilder::WedmCuttingBuilder"))\
    A(merrow::glue::OwnedRef<WedmLeadInOutBuilder>, wedmLeadInOutBuilder, MERROW_ALLOWED("VORN::CamBuilder::WedmLeadInOutBuilder"))\
    A(merrow::glue::OwnedRef<WedmCornerControlBuilder>, wedmCornerControlBuilder, MERROW_ALLOWED("VORN::CamBuilder::WedmCornerControlBuilder"))\
    A(merrow::glue::OwnedRef<WedmMoveControlBuilder>, wedmMoveControlBuilder, MERROW_ALLOWED("VORN::CamBuilder::WedmMoveControlBuilder"))
#endif
    // Serves both forms, because each branch above defines the list under the same name.
    MERROW_ATTRIBUTES(WedmBasedGeomBuilder_ATTRIBUTES);
};

// The builder's constructor and InitCreate are protected, so outside code cannot build one
// directly and goes through a factory.
class MERROW_API WedmBasedGeomBuilderFactory {
public:
    static WedmBasedGeomBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
