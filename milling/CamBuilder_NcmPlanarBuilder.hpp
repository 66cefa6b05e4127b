/*
 * Declares the editable form of the non-cutting moves of one operation. InitFrom fills the builder
 * from the operation, callers change it through the accessors, and CommitToImpl writes the result
 * back. Plain values are attributes of the builder itself, while engages, retracts, distances,
 * clearance and avoidance points are component builders that it owns and hands out by pointer. The
 * enumerations number the choices for callers, and the codes kept by the operation are numbers of
 * their own, so reading and writing have to translate between the two. Validation is a separate
 * step that the caller has to ask for.
 */
#pragma once
#include "milling/CamBuilder_NcmSubopBuilder.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int NcmPlanarBuilderClassId;
// Forward declarations are enough here, because the accessors below pass these classes by pointer
// only. Code that calls into one of the components has to include that component's own header.
class InheritableToolDepBuilder;
class NcmAvoidancePointBuilder;
class NcmClearanceBuilder;
class NcmPlanarEngRetBuilder;

// Enumerations of the automation layer. Where a value stands for a code of the core, its name says which.
enum JA_NCM_PLANAR_BUILDER_default_region_start_types : int {
    // The value and the item run in opposite directions: the choice numbered 0 stands for a 1 in
    // the item, and the choice numbered 1 for a 0. A plain cast between the two would therefore
    // swap the choices. The suffix of the name gives what the item holds.
    JA_NCM_PLANAR_BUILDER_default_region_start_types_item_1 = 0, // item 322 holds 1
    JA_NCM_PLANAR_BUILDER_default_region_start_types_item_0 = 1, // item 322 holds 0
};
enum JA_NCM_PLANAR_BUILDER_predrill_points_output_options : int {
    // The suffix is what the item holds and the value is only the position in the list. The item's
    // numbers are powers of two, so the option with value n stands for 1 shifted left by n: value
    // 2 gives 4, and an item holding 2 is value 1. Casting instead of converting would write 0, 1
    // or 2.
    JA_NCM_PLANAR_BUILDER_predrill_points_output_options_item_1 = 0, // item 247
    JA_NCM_PLANAR_BUILDER_predrill_points_output_options_item_2 = 1,
    JA_NCM_PLANAR_BUILDER_predrill_points_output_options_item_4 = 2,
};
// How the tool moves between levels, by the engage, engage-closed and retract codes of the within-levels moves.
enum JA_NCM_PLANAR_BUILDER_transfer_within_levels_withs : int {
    // Zero means that the choice is taken over from elsewhere, so a value that was never set to
    // anything else reads as inherited and not as one of the three explicit ways to move.
    JA_NCM_PLANAR_BUILDER_transfer_within_levels_withs_inherited = 0,
    JA_NCM_PLANAR_BUILDER_transfer_within_levels_withs_follow = 1,      // engage 740
    // Lift and no lift share engage code 2010, so the engage code alone cannot tell them apart.
    // The engage-closed code decides: 2010 with 111 is lift, 2010 with 0 is no lift. Follow is
    // recognized by its engage code 740.
    JA_NCM_PLANAR_BUILDER_transfer_within_levels_withs_lift = 2,        // engage 2010, closed 111
    JA_NCM_PLANAR_BUILDER_transfer_within_levels_withs_no_lift = 3,     // engage 2010, closed 0
};
// Codes of the traverse data written for each value.
enum JA_NCM_PLANAR_BUILDER_transfer_within_levels_types : int {
    // The values follow neither the order of the codes nor their size, so the conversion has to go
    // through a table or a switch in both directions. Inserting a value in the middle would
    // renumber those after it for every caller that keeps the number.
    JA_NCM_PLANAR_BUILDER_transfer_within_levels_types_730 = 0,
    JA_NCM_PLANAR_BUILDER_transfer_within_levels_types_720 = 1,
    JA_NCM_PLANAR_BUILDER_transfer_within_levels_types_700 = 2,
    JA_NCM_PLANAR_BUILDER_transfer_within_levels_types_710 = 3,
    JA_NCM_PLANAR_BUILDER_transfer_within_levels_types_750 = 4,
    JA_NCM_PLANAR_BUILDER_transfer_within_levels_types_134 = 5,
    JA_NCM_PLANAR_BUILDER_transfer_within_levels_types_770 = 6, // to the clearance plane
};
enum JA_NCM_PLANAR_BUILDER_transfer_between_levels_types : int {
    // The single value leaves callers nothing to choose. Adding a second one would not change any
    // operation by itself, because the property of this type stays inside the builder.
    JA_NCM_PLANAR_BUILDER_transfer_between_levels_types_0 = 0,
};
enum JA_NCM_PLANAR_BUILDER_transfer_between_regions_types : int {
    // Compared with the within-levels list, 710 and 730 have changed places: 710 is 0 here and 3
    // there, 730 is 3 here and 0 there. The other five codes have the same value in both lists, so
    // a cast from one enumeration to the other looks right until one of these two is used.
    JA_NCM_PLANAR_BUILDER_transfer_between_regions_types_710 = 0,
    JA_NCM_PLANAR_BUILDER_transfer_between_regions_types_720 = 1,
    JA_NCM_PLANAR_BUILDER_transfer_between_regions_types_700 = 2,
    JA_NCM_PLANAR_BUILDER_transfer_between_regions_types_730 = 3,
    JA_NCM_PLANAR_BUILDER_transfer_between_regions_types_750 = 4,
    JA_NCM_PLANAR_BUILDER_transfer_between_regions_types_134 = 5,
    JA_NCM_PLANAR_BUILDER_transfer_between_regions_types_770 = 6, // to the clearance plane
};
enum JA_NCM_PLANAR_BUILDER_initial_types : int {
    // Value 0 is not code 0: a zero here stands for 710, and code 0 has the value 2. Keep the two
    // apart when testing for a move that is not set.
    JA_NCM_PLANAR_BUILDER_initial_types_710 = 0,
    JA_NCM_PLANAR_BUILDER_initial_types_111 = 1,
    JA_NCM_PLANAR_BUILDER_initial_types_0 = 2,
    JA_NCM_PLANAR_BUILDER_initial_types_750 = 3,
    JA_NCM_PLANAR_BUILDER_initial_types_134 = 4,
    JA_NCM_PLANAR_BUILDER_initial_types_770 = 5,
};
enum JA_NCM_PLANAR_BUILDER_final_types : int {
    // This list has no 750, so it agrees with the initial list only up to value 2. After that it
    // is one lower: 134 is 3 here and 4 there, 770 is 4 here and 5 there. Initial and final types
    // therefore need separate conversions.
    JA_NCM_PLANAR_BUILDER_final_types_710 = 0,
    JA_NCM_PLANAR_BUILDER_final_types_111 = 1,
    JA_NCM_PLANAR_BUILDER_final_types_0 = 2,
    JA_NCM_PLANAR_BUILDER_final_types_134 = 3,
    JA_NCM_PLANAR_BUILDER_final_types_770 = 4,
};
enum JA_NCM_PLANAR_BUILDER_cutcom_types : int {
    JA_NCM_PLANAR_BUILDER_cutcom_types_none = 0,
    JA_NCM_PLANAR_BUILDER_cutcom_types_on_1 = 1,
    JA_NCM_PLANAR_BUILDER_cutcom_types_on_2 = 2,
};

// All non-cutting moves of one planar-type milling operation: engage and retract per kind of area, region start
// and predrill points, the transfers, clearance, avoidance points, collision checking and cutter compensation.
class MERROW_API NcmPlanarBuilder : public NcmSubopBuilder {
    MERROW_OM_CLASS(NcmPlanarBuilder);

public:
    char* ask_journal_class_name() override;
    // CommitToImpl does not call this, so a caller that wants bad input reported before it reaches
    // the operation has to validate first and look at the returned code.
    int validate_nothrow() override;
    // Writes nothing for an operation that is no planar-type one or has no default moves; never validates, but
    // refuses before its first write what a component would refuse after it (a point or vector of another kind).
    void CommitToImpl() override;
    // Raises -1 for an operation that is no planar-type one, or that lacks its default, initial, final or
    // within-levels moves. Reading gives item 5550 of the default moves a value of its own.
    void InitFrom() override;

    virtual JA_NCM_PLANAR_BUILDER_default_region_start_types GetDefaultRegionStartType() const;
    virtual void SetDefaultRegionStartType(JA_NCM_PLANAR_BUILDER_default_region_start_types type);
    // tags, when given, receives null, or for points a new buffer (SM_calloc) that the caller frees (SM_free).
    virtual void GetRegionStartPoints(int* count, tag_t** tags) const;
    // The array is read through a const pointer and stays with the caller. That differs from the
    // getter above, whose buffer passes to the caller and has to be freed.
    virtual void SetRegionStartPoints(int count, const tag_t* tags);
    // Returns the position of the option, 0 to 2, and not the 1, 2 or 4 that the item holds.
    virtual JA_NCM_PLANAR_BUILDER_predrill_points_output_options GetPredrillPointsOutput() const;
    virtual void SetPredrillPointsOutput(JA_NCM_PLANAR_BUILDER_predrill_points_output_options option);
    virtual void GetPredrillPoints(int* count, tag_t** tags) const;
    virtual void SetPredrillPoints(int count, const tag_t* tags);
    virtual JA_NCM_PLANAR_BUILDER_transfer_within_levels_withs GetTransferWithinLevelsWith() const;
    virtual void SetTransferWithinLevelsWith(JA_NCM_PLANAR_BUILDER_transfer_within_levels_withs with);
    virtual JA_NCM_PLANAR_BUILDER_transfer_within_levels_types GetTransferWithinLevelsType() const;
    virtual void SetTransferWithinLevelsType(JA_NCM_PLANAR_BUILDER_transfer_within_levels_types type);
    // Kept by the builder only: nothing reads, writes or checks it.
    virtual JA_NCM_PLANAR_BUILDER_transfer_between_levels_types GetTransferBetweenLevelsType() const;
    virtual void SetTransferBetweenLevelsType(JA_NCM_PLANAR_BUILDER_transfer_between_levels_types type);
    virtual JA_NCM_PLANAR_BUILDER_transfer_between_regions_types GetTransferBetweenRegionsType() const;
    // Takes a value of the between-regions list. The same number can mean another code in
    // SetTransferWithinLevelsType: 3 is 730 here and 710 there.
    virtual void SetTransferBetweenRegionsType(JA_NCM_PLANAR_BUILDER_transfer_between_regions_types type);
    virtual JA_NCM_PLANAR_BUILDER_initial_types GetInitialType() const;
    virtual void SetInitialType(JA_NCM_PLANAR_BUILDER_initial_types type);
    virtual JA_NCM_PLANAR_BUILDER_final_types GetFinalType() const;
    virtual void SetFinalType(JA_NCM_PLANAR_BUILDER_final_types type);
    virtual JA_NCM_PLANAR_BUILDER_cutcom_types GetCutcomType() const;
    virtual void SetCutcomType(JA_NCM_PLANAR_BUILDER_cutcom_types type);
    // "Contact Point" and the names of the tool's tracking points, each in a buffer of 33 bytes; the index of the
    // option picked is the tracking point type.
    virtual void AskCutcomTrackingOptions(int* count, char*** names);
    // Releases the options; the count becomes 0 and the list null.
    virtual void FreeCutcomTrackingOptions(int* count, char*** names);
    // 3875113 when an open-area engage takes its move from the closed-area one and that one from it, at the
    // default moves or the initial ones; else 0.
    virtual int ValidateInheritedMoves();

    // Tells whether the operation supports the limit. The setter below does not consult it, so the
    // limit can be switched on in the builder and still never reach an operation for which this is
    // false.
    bool CanLimitEngRetToCutRegion() const { return m_canLimitEngRetToCutRegion; }
    // Written only where the operation can limit them.
    bool GetLimitEngRetToCutRegion() const { return m_limitEngRetToCutRegion; }
    // The inline setters of this class hand Store the builder together with the member and do not
    // assign the member directly. A new setter should do the same, so that a change to a value
    // takes one path throughout.
    void SetLimitEngRetToCutRegion(bool on) { merrow::glue::Store(this, m_limitEngRetToCutRegion, on); }
    // The switch is held apart from the distance itself, which sits in the component returned by
    // GetStartPointsEffectDistBuilder. Setting one does not set the other, so a caller that wants
    // a certain distance to count has to deal with both. The predrill points below have the same
    // pair.
    bool GetStartPointsUseEffectDist() const { return m_startPointsUseEffectDist; }
    void SetStartPointsUseEffectDist(bool on) { merrow::glue::Store(this, m_startPointsUseEffectDist, on); }
    bool GetPredrillPointsUseEffectDist() const { return m_predrillPointsUseEffectDist; }
    void SetPredrillPointsUseEffectDist(bool on) { merrow::glue::Store(this, m_predrillPointsUseEffectDist, on); }
    // In spite of its prefix this is a setting and not a capability: the setter below writes the
    // very field it returns. CanLimitEngRetToCutRegion, CanOutputTracking and CanSwitchTracking
    // have no such setter beside them.
    bool CanCutPlaneFromToClearance() const { return m_canCutPlaneFromToClearance; }
    void SetCutPlaneFromToClearance(bool on) { merrow::glue::Store(this, m_canCutPlaneFromToClearance, on); }
    double GetCutcomMinimumAngle() const { return m_cutcomMinimumAngle; }
    // The angle is stored as passed, with no range check at this point.
    void SetCutcomMinimumAngle(double angle) { merrow::glue::Store(this, m_cutcomMinimumAngle, angle); }
    bool GetCutcomOutputPlane() const { return m_cutcomOutputPlane; }
    void SetCutcomOutputPlane(bool on) { merrow::glue::Store(this, m_cutcomOutputPlane, on); }
    bool CanOutputTracking() const { return m_canOutputTracking; }
    bool CanSwitchTracking() const { return m_canSwitchTracking; }
    // Held apart from the tracking point type, where 0 also stands for the contact point. The
    // setter below stores this switch only and leaves the type to its own setter.
    bool GetCutcomOutputContactPoint() const { return m_cutcomOutputContactPoint; }
    void SetCutcomOutputContactPoint(bool on) { merrow::glue::Store(this, m_cutcomOutputContactPoint, on); }
    // 0 the contact point, k the k-th tracking point of the operation's tool.
    int GetCutcomTrackingPointType() const { return m_cutcomTrackingPointType; }
    // Expects the index of a name listed by AskCutcomTrackingOptions. A tool with two tracking
    // points gives three names, the contact point first, so 0, 1 and 2 are the choices. The index
    // is stored without being compared with that list, so after a change of tool the caller should
    // ask for the options again.
    void SetCutcomTrackingPointType(int type) { merrow::glue::Store(this, m_cutcomTrackingPointType, type); }
    bool GetSuppressCutcom() const { return m_suppressCutcom; }
    void SetSuppressCutcom(bool on) { merrow::glue::Store(this, m_suppressCutcom, on); }

    // The component getters return plain pointers to objects that this builder holds in OwnedRef
    // attributes. The caller changes a component through the pointer, but must not delete it or
    // use it after the builder is gone.
    NcmPlanarEngRetBuilder* GetEngageClosedAreaBuilder() const;
    NcmPlanarEngRetBuilder* GetEngageOpenAreaBuilder() const;
    NcmPlanarEngRetBuilder* GetEngageInitialClosedBuilder() const;
    NcmPlanarEngRetBuilder* GetEngageInitialOpenBuilder() const;
    // Engages come in four, for closed and open areas at the default and at the initial moves.
    // Retracts come in two only, one for the areas and one for the final move, with no split into
    // closed and open.
    NcmPlanarEngRetBuilder* GetRetractAreaBuilder() const;
    NcmPlanarEngRetBuilder* GetRetractFinalBuilder() const;
    InheritableToolDepBuilder* GetOverlapDistanceBuilder() const;
    InheritableToolDepBuilder* GetStartPointsEffectDistBuilder() const;
    InheritableToolDepBuilder* GetPredrillPointsEffectDistBuilder() const;
    NcmClearanceBuilder* GetClearanceBuilder() const;
    InheritableToolDepBuilder* GetTransferWithinLevelsMaxFollowDistanceBuilder() const;
    InheritableToolDepBuilder* GetTransferWithinLevelsHeightBuilder() const;
    InheritableToolDepBuilder* GetTransferWithinLevelsSafeDistanceBuilder() const;
    // Never made: null.
    InheritableToolDepBuilder* GetTransferBetweenLevelsSafeDistanceBuilder() const;
    InheritableToolDepBuilder* GetTransferBetweenRegionsSafeDistanceBuilder() const;
    InheritableToolDepBuilder* GetInitialSafeDistanceBuilder() const;
    InheritableToolDepBuilder* GetFinalSafeDistanceBuilder() const;
    NcmAvoidancePointBuilder* GetTransferAvoidanceFromBuilder() const;
    NcmAvoidancePointBuilder* GetTransferAvoidanceStartBuilder() const;
    NcmAvoidancePointBuilder* GetTransferAvoidanceReturnBuilder() const;
    NcmAvoidancePointBuilder* GetTransferAvoidanceGohomeBuilder() const;
    InheritableToolDepBuilder* GetCutcomMinimumMoveBuilder() const;

protected:
    // Protected, so code outside cannot construct a builder directly and has to go through
    // NcmPlanarBuilderFactory::Create. Both arguments are passed on to the base class unchanged.
    NcmPlanarBuilder(int a, void* b) : NcmSubopBuilder(a, b) {}
    void InitCreate(PARAM* operation);
    // This is the look ahead that lets CommitToImpl refuse while the operation is still unchanged.
    // A component that is added to the commit and can refuse has to be asked here as well, or its
    // refusal would come after other values had been written. A result of 0 means that nothing
    // stands against the commit.
    int AskCommitRefusal(bool raise) override;

private:
    NcmAvoidancePointBuilder* AvoidancePoint(int k) const;
    void ReadCapabilities(PARAM* operation);
    void ReadTransfers(Cam::Ncm* moves, Cam::Ncm* within);
    // Takes the initial and the final moves besides the two that ReadTransfers gets, so the two
    // methods do not mirror each other argument by argument. Keep the order of the four in mind:
    // they have the same type, and the compiler will not notice two that are swapped.
    void WriteTransfers(Cam::Ncm* moves, Cam::Ncm* within, Cam::Ncm* initial, Cam::Ncm* final);

// One list is the source of the members: the entry canLimitEngRetToCutRegion, for example, becomes
// the m_canLimitEngRetToCutRegion used by the accessors above. Add a field here and not as a plain
// member. Each line but the last must end in a backslash, and a line comment inside the list would
// swallow the entries after it. A type with a comma between its template arguments would be split
// into two macro arguments, so it needs an alias first.
#define NcmPlanarBuilder_ATTRIBUTES(A)                                                                               \
    A(merrow::glue::OwnedRef<NcmPlanarEngRetBuilder>, engageClosedAreaBuilder,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::NcmPlanarEngRetBuilder"))                                                    \
    A(merrow::glue::OwnedRef<NcmPlanarEngRetBuilder>, engageOpenAreaBuilder,                                         \
      MERROW_ALLOWED("VORN::CamBuilder::NcmPlanarEngRetBuilder"))                                                    \
    A(bool, canLimitEngRetToCutRegion)                                                                               \
    A(bool, limitEngRetToCutRegion)                                                                                  \
    A(merrow::glue::OwnedRef<NcmPlanarEngRetBuilder>, engageInitialClosedBuilder,                                    \
      MERROW_ALLOWED("VORN::CamBuilder::NcmPlanarEngRetBuilder"))                                                    \
    A(merrow::glue::OwnedRef<NcmPlanarEngRetBuilder>, engageInitialOpenBuilder,                                      \
      MERROW_ALLOWED("VORN::CamBuilder::NcmPlanarEngRetBuilder"))                                                    \
    A(merrow::glue::OwnedRef<NcmPlanarEngRetBuilder>, retractAreaBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::NcmPlanarEngRetBuilder"))                                                    \
    A(merrow::glue::OwnedRef<NcmPlanarEngRetBuilder>, retractFinalBuilder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::NcmPlanarEngRetBuilder"))                                                    \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, overlapDistanceBuilder,                                     \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(JA_NCM_PLANAR_BUILDER_default_region_start_types, defaultRegionStartType)                                      \
    A(OM::Vla<tag_t>, regionStartPoints)                                                                             \
    A(bool, startPointsUseEffectDist)                                                                                \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, startPointsEffectDistBuilder,                               \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(JA_NCM_PLANAR_BUILDER_predrill_points_output_options, predrillPointsOutput)                                    \
    A(OM::Vla<tag_t>, predrillPoints)                                                                                \
    A(bool, predrillPointsUseEffectDist)                                                                             \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, predrillPointsEffectDistBuilder,                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<NcmClearanceBuilder>, clearanceBuilder,                                                 \
      MERROW_ALLOWED("VORN::CamBuilder::NcmClearanceBuilder"))                                                       \
    A(JA_NCM_PLANAR_BUILDER_transfer_within_levels_withs, transferWithinLevelsWith)                                  \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, transferWithinLevelsMaxFollowDistanceBuilder,               \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, transferWithinLevelsHeightBuilder,                          \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(JA_NCM_PLANAR_BUILDER_transfer_within_levels_types, transferWithinLevelsType)                                  \
    A(bool, canCutPlaneFromToClearance)                                                                              \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, transferWithinLevelsSafeDistanceBuilder,                    \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(JA_NCM_PLANAR_BUILDER_transfer_between_levels_types, transferBetweenLevelsType)                                \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, transferBetweenLevelsSafeDistanceBuilder,                   \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(JA_NCM_PLANAR_BUILDER_transfer_between_regions_types, transferBetweenRegionsType)                              \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, transferBetweenRegionsSafeDistanceBuilder,                  \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(JA_NCM_PLANAR_BUILDER_initial_types, initialType)                                                              \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, initialSafeDistanceBuilder,                                 \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(JA_NCM_PLANAR_BUILDER_final_types, finalType)                                                                  \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, finalSafeDistanceBuilder,                                   \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<NcmAvoidancePointBuilder>, transferAvoidanceFromBuilder,                                \
      MERROW_ALLOWED("VORN::CamBuilder::NcmAvoidancePointBuilder"))                                                  \
    A(merrow::glue::OwnedRef<NcmAvoidancePointBuilder>, transferAvoidanceStartBuilder,                               \
      MERROW_ALLOWED("VORN::CamBuilder::NcmAvoidancePointBuilder"))                                                  \
    A(merrow::glue::OwnedRef<NcmAvoidancePointBuilder>, transferAvoidanceReturnBuilder,                              \
      MERROW_ALLOWED("VORN::CamBuilder::NcmAvoidancePointBuilder"))                                                  \
    A(merrow::glue::OwnedRef<NcmAvoidancePointBuilder>, transferAvoidanceGohomeBuilder,                              \
      MERROW_ALLOWED("VORN::CamBuilder::NcmAvoidancePointBuilder"))                                                  \
    A(JA_NCM_PLANAR_BUILDER_cutcom_types, cutcomType)                                                                \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, cutcomMinimumMoveBuilder,                                   \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(double, cutcomMinimumAngle)                                                                                    \
    A(bool, cutcomOutputPlane)                                                                                       \
    A(bool, canOutputTracking)                                                                                       \
    A(bool, canSwitchTracking)                                                                                       \
    A(bool, cutcomOutputContactPoint)                                                                                \
    A(int, cutcomTrackingPointType)                                                                                  \
    A(bool, suppressCutcom)
    // Expands the list into the class. The inline accessors further up can use the members
    // although they are declared only here, because the bodies of member functions are compiled as
    // if they stood after the whole class.
    MERROW_ATTRIBUTES(NcmPlanarBuilder_ATTRIBUTES);
};

// Holds no state, and Create is static, so no factory object is needed to get a builder.
class MERROW_API NcmPlanarBuilderFactory {
public:
    static NcmPlanarBuilder* Create(PARAM* operation);
};

} // namespace VORN::CamBuilder
