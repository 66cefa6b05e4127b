/*
 * Holds the speeds and feeds of one PARAM as a set of value builders, keeps them consistent with
 * each other, and writes them back. InitFrom fills the builders and copies surface speed, feed per
 * tooth, spindle speed and cut feed into temporary values. ReCalculateData compares the builders
 * with those copies to see what was edited, derives the rest and renews the copies.
 * UpdateMachiningDataValues loads a machining data record into builders and copies alike.
 * CommitToImpl writes the builders to the PARAM and, for an operation, updates machining time and
 * path state. InitCreate must come before all of this, because it binds the PARAM.
 */
#include "milling/CamBuilder_FeedsBuilder.hpp"
#include "corvane/cutter.hpp"
#include "corvane/machining_data.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/speeds.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_IMachineData.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableExtendFeed.hpp"
#include "framework/CamBuilder_InheritableFeedModeBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "framework/CamBuilder_InheritableTextBuilder.hpp"
#include "kelmora/part.hpp"
#include "milling/CamBuilder_FeedsOptimizationData.hpp"
#include "trevalt/fro.hpp"
#include "merrow_carries.hpp"
#if MERROW_CARRIES(PlanarMillingBuilder)
#include "milling/CamBuilder_PlanarMillingBuilder.hpp"
#endif
#include "wendal/eq.hpp"

#include <climits>
#include <cmath>
#include <memory>

namespace VORN::CamBuilder {

namespace FeedsBuilderLocal {
// Serves two tests: whether two values differ, and whether a percentage counts as zero.
constexpr double kFeedsTolerance = 1e-10;
constexpr double kFeedsPi = 3.141592653589793;
// The same item index is used to make the cut feed builder and to read the feed straight from an
// operation, so both look at one value.
constexpr int kFeedsCutFeed = 17;
constexpr int kFeedsToolDiameter = 1000;
constexpr int kFeedsTeeth = 1017;

// Toward zero; a value beyond an int (or not a number) gives the nearest int (or 0) instead of undefined behaviour.
int FeedsTruncate(double v)
{
    // Tested first because a NaN fails both comparisons below and would reach the cast.
    if (std::isnan(v))
        return 0;
    if (v >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (v <= static_cast<double>(INT_MIN))
        return INT_MIN;
    // In range by now, so the cast just drops the fraction: 3.9 gives 3 and -3.9 gives -3.
    return static_cast<int>(v);
}

// A NaN on either side compares as not different, since a comparison with NaN is false.
bool FeedsDiffer(double a, double b) { return std::fabs(a - b) > kFeedsTolerance; }

// Null both for a null PARAM and for one that is not an operation, so callers need a single test.
OPR* FeedsAsOperation(PARAM* param)
{
    return param && OM::IsSubClass(param->GetClassId(), OPR::ClassId) ? static_cast<OPR*>(param) : nullptr;
}

// Rapid when the percentage is 0, else that percentage of the cut feed; the unit goes first.
void FeedsPercentOrRapid(InheritableExtendFeed* feed, int percent)
{
    if (!feed)
        return;
    const bool rapid = percent == 0;
    feed->SetUnit(rapid ? JA_CAM_TYPEDEFS_feed_rate_unit_rapid : JA_CAM_TYPEDEFS_feed_rate_unit_percent_cut);
    feed->SetValue(rapid ? 0 : percent);
}

// A percentage of the cut feed, 100 when it is 0; the unit goes first.
void FeedsPercentOfCut(InheritableExtendFeed* feed, int percent)
{
    if (!feed)
        return;
    feed->SetUnit(JA_CAM_TYPEDEFS_feed_rate_unit_percent_cut);
    feed->SetValue(percent != 0 ? percent : 100);
}

struct FeedsSmFree {
    void operator()(void* p) const { SM_free(p); }
};
#if MERROW_CARRIES(PlanarMillingBuilder)
// The drive tracking point of a planar milling builder; null for a position outside its tracking points.
const TRACKPOINT* FeedsDriveTrackingPoint(const PlanarMillingBuilder* planar)
{
    const int position = planar->GetDrivePoint();
    // The position is a zero-based index into the tag array, so it is checked against the count
    // before the array is read.
    if (position < 0 || position >= planar->GetTpNum())
        return nullptr;
    const tag_t tag = static_cast<const tag_t*>(planar->GetTrackingPointTags())[position];
    const OM::Object* object = TAG_ask_pointer_of_tag(tag);
    // The tag may resolve to nothing or to an object of another class; either way the caller gets
    // null and falls back to the tool's own diameter.
    return object && OM::IsSubClass(object->GetClassId(), TRACKPOINT::ClassId) ? static_cast<const TRACKPOINT*>(object)
                                                                               : nullptr;
}
#endif

} // namespace FeedsBuilderLocal

// These getters give null before InitFrom has filled the slot and after the builder was destroyed,
// which is why later methods test the pointer before using it.
InheritableDoubleBuilder* FeedsBuilder::GetSurfaceSpeedBuilder() const { return m_surfaceSpeedBuilder.get(); }
InheritableDoubleBuilder* FeedsBuilder::GetFeedPerToothBuilder() const { return m_feedPerToothBuilder.get(); }
InheritableDoubleBuilder* FeedsBuilder::GetSpindleRpmBuilder() const { return m_spindleRpmBuilder.get(); }
InheritableIntBuilder* FeedsBuilder::GetSpindleModeBuilder() const { return m_spindleModeBuilder.get(); }
InheritableIntBuilder* FeedsBuilder::GetToolDirectionBuilder() const { return m_toolDirectionBuilder.get(); }
InheritableTextBuilder* FeedsBuilder::GetSpindleRangeBuilder() const { return m_spindleRangeBuilder.get(); }
InheritableTextBuilder* FeedsBuilder::GetSpindleTextBuilder() const { return m_spindleTextBuilder.get(); }
InheritableExtendFeed* FeedsBuilder::GetFeedRapidBuilder() const { return m_feedRapidBuilder.get(); }
InheritableExtendFeed* FeedsBuilder::GetFeedApproachBuilder() const { return m_feedApproachBuilder.get(); }
InheritableExtendFeed* FeedsBuilder::GetFeedEngageBuilder() const { return m_feedEngageBuilder.get(); }
InheritableExtendFeed* FeedsBuilder::GetFeedFirstCutBuilder() const { return m_feedFirstCutBuilder.get(); }
InheritableExtendFeed* FeedsBuilder::GetFeedStepoverBuilder() const { return m_feedStepoverBuilder.get(); }
InheritableFeedBuilder* FeedsBuilder::GetFeedCutBuilder() const { return m_feedCutBuilder.get(); }
InheritableExtendFeed* FeedsBuilder::GetFeedTraversalBuilder() const { return m_feedTraversalBuilder.get(); }
InheritableExtendFeed* FeedsBuilder::GetFeedRetractBuilder() const { return m_feedRetractBuilder.get(); }
InheritableExtendFeed* FeedsBuilder::GetFeedDepartureBuilder() const { return m_feedDepartureBuilder.get(); }
InheritableExtendFeed* FeedsBuilder::GetFeedReturnBuilder() const { return m_feedReturnBuilder.get(); }
InheritableExtendFeed* FeedsBuilder::GetFeedSideCutBuilder() const { return m_feedSideCutBuilder.get(); }
InheritableIntBuilder* FeedsBuilder::GetSpindleRpmToggleBuilder() const { return m_spindleRpmToggleBuilder.get(); }
InheritableFeedModeBuilder* FeedsBuilder::GetFeedRapidOutputBuilder() const { return m_feedRapidOutputBuilder.get(); }
FeedsOptimizationData* FeedsBuilder::GetFeedsOptimizationData() const { return m_feedsOptimizationData.get(); }

// The base call stores the PARAM first; InitFrom raises without it.
void FeedsBuilder::InitCreate(PARAM* param)
{
    FeedsBaseBuilder::InitCreate(param);
    InitFrom();
}

// The machine data is attached after the builders have been filled, so it plays no part in
// InitFrom. A null one leaves the reference as it was.
void FeedsBuilder::InitCreate(PARAM* param, IMachineData* machineData)
{
    InitCreate(param);
    if (machineData)
        SetMachineDataObject(machineData);
}

// May be run again to re-read the PARAM: existing builders are refreshed in place, so pointers to
// them stay good, and missing ones are made. The order matters, because each temporary value is
// copied from its builder right after that builder is read, and the extended feeds take other
// builders as arguments when they are made.
void FeedsBuilder::InitFrom()
{
    using namespace FeedsBuilderLocal;
    FeedsBaseBuilder::InitFrom();
    PARAM* param = BoundParam();
    // Each value builder is read again when it exists, else made; the extended feeds refer to the cut feed,
    // the rapid output mode and the rapid feed, which are made before them.
    auto doubleItem = [&](const OM::AttributeId& att, InheritableDoubleBuilder* b, int index) {
        if (b)
            b->UpdateData();
        else
            OM::SetReferencedObject(this, att, InheritableDoubleBuilderFactory::Create(param, index));
    };
    auto intItem = [&](const OM::AttributeId& att, InheritableIntBuilder* b, int index) {
        if (b)
            b->UpdateData();
        else
            OM::SetReferencedObject(this, att, InheritableIntBuilderFactory::Create(param, index));
    };
    auto textItem = [&](const OM::AttributeId& att, InheritableTextBuilder* b, int index) {
        if (b)
            b->UpdateData();
        else
            OM::SetReferencedObject(this, att, InheritableTextBuilderFactory::Create(param, index));
    };
    // With rapidMove the new feed is also given the rapid feed and the rapid output mode. The
    // getters run when the lambda is called, so those two must be in their slots by then.
    auto extendFeed = [&](const OM::AttributeId& att, InheritableExtendFeed* b, int index, bool rapidMove) {
        if (b)
            b->UpdateData();
        else if (rapidMove)
            OM::SetReferencedObject(this, att,
                                    InheritableExtendFeedFactory::Create(param, index, GetFeedCutBuilder(),
                                                                         GetFeedRapidBuilder(),
                                                                         GetFeedRapidOutputBuilder()));
        else
            OM::SetReferencedObject(this, att, InheritableExtendFeedFactory::Create(param, index, GetFeedCutBuilder()));
    };

    doubleItem(m_surfaceSpeedBuilderAttId, GetSurfaceSpeedBuilder(), 4003);
    // The temporary values are the baseline for ReCalculateData: a builder that later differs from
    // its copy counts as edited.
    SetTempSurfaceSpeed(GetSurfaceSpeedBuilder()->GetValue());
    doubleItem(m_feedPerToothBuilderAttId, GetFeedPerToothBuilder(), 4004);
    SetTempFeedPerTooth(GetFeedPerToothBuilder()->GetValue());
    doubleItem(m_spindleRpmBuilderAttId, GetSpindleRpmBuilder(), 4005);
    SetTempSpindleSpeed(GetSpindleRpmBuilder()->GetValue());
    intItem(m_spindleModeBuilderAttId, GetSpindleModeBuilder(), 4008);
    intItem(m_toolDirectionBuilderAttId, GetToolDirectionBuilder(), 1042);
    textItem(m_spindleRangeBuilderAttId, GetSpindleRangeBuilder(), 4009);
    textItem(m_spindleTextBuilderAttId, GetSpindleTextBuilder(), 4010);

    if (InheritableFeedBuilder* cut = GetFeedCutBuilder())
        cut->UpdateData();
    else
        OM::SetReferencedObject(this, m_feedCutBuilderAttId,
                                InheritableFeedBuilderFactory::Create(param, kFeedsCutFeed));
    SetTempCutFeedRate(GetFeedCutBuilder()->GetValue());
    // The unit is kept beside the value because a change of unit alone also counts as an edit of
    // the cut feed.
    SetTempCutFeedUnit(GetFeedCutBuilder()->GetUnit());

    // Made ahead of the rapid feed, which takes it as an argument below.
    if (InheritableFeedModeBuilder* mode = GetFeedRapidOutputBuilder())
        mode->UpdateData();
    else
        SetFeedRapidOutputBuilder(InheritableFeedModeBuilderFactory::Create(param, 7385));
    // The rapid feed refers to the cut feed and the rapid output mode, not to itself.
    if (InheritableExtendFeed* rapid = GetFeedRapidBuilder())
        rapid->UpdateData();
    else
        OM::SetReferencedObject(this, m_feedRapidBuilderAttId,
                                InheritableExtendFeedFactory::Create(param, 10, GetFeedCutBuilder(), nullptr,
                                                                     GetFeedRapidOutputBuilder()));
    extendFeed(m_feedApproachBuilderAttId, GetFeedApproachBuilder(), 13, true);
    extendFeed(m_feedEngageBuilderAttId, GetFeedEngageBuilder(), 11, true);
    extendFeed(m_feedFirstCutBuilderAttId, GetFeedFirstCutBuilder(), 18, false);
    extendFeed(m_feedStepoverBuilderAttId, GetFeedStepoverBuilder(), 19, false);
    extendFeed(m_feedTraversalBuilderAttId, GetFeedTraversalBuilder(), 16, true);
    extendFeed(m_feedRetractBuilderAttId, GetFeedRetractBuilder(), 12, true);
    extendFeed(m_feedDepartureBuilderAttId, GetFeedDepartureBuilder(), 14, true);
    extendFeed(m_feedReturnBuilderAttId, GetFeedReturnBuilder(), 15, true);
    extendFeed(m_feedSideCutBuilderAttId, GetFeedSideCutBuilder(), 9, false);
    intItem(m_spindleRpmToggleBuilderAttId, GetSpindleRpmToggleBuilder(), 4013);

    // Made once and then left alone: running InitFrom again does not refresh the optimisation
    // settings as it does the value builders.
    if (!GetFeedsOptimizationData())
        SetFeedsOptimizationData(FeedsOptimizationDataFactory::Create(param));
    // Clears the flag so that GetToolDiameter does not look for a drive tracking point until
    // machining data is applied.
    SetMachiningDataExec(false);
}

void FeedsBuilder::SetFeedRapidOutputBuilder(InheritableFeedModeBuilder* builder)
{
    OM::SetReferencedObject(this, m_feedRapidOutputBuilderAttId, builder);
}

void FeedsBuilder::SetFeedsOptimizationData(FeedsOptimizationData* data)
{
    OM::SetReferencedObject(this, m_feedsOptimizationDataAttId, data);
}

// The reference is kept as a plain object, so the interface is recovered by a cast across the
// class hierarchy. The result is null when nothing is set or the object does not implement
// IMachineData.
IMachineData* FeedsBuilder::GetMachineDataObject() const
{
    return dynamic_cast<IMachineData*>(m_machineDataObject.get());
}

// The interface is turned back into its object for storage. A null argument, or an implementation
// that is not an OM::Object, casts to null and clears the reference.
void FeedsBuilder::SetMachineDataObject(IMachineData* machineData)
{
    OM::SetReferencedObject(this, m_machineDataObjectAttId, dynamic_cast<OM::Object*>(machineData));
}

// Without optimisation data the answer is false, and AskCommitRefusal then has nothing to check.
bool FeedsBuilder::GetOptimizeFeedRateWhenGenerating()
{
    FeedsOptimizationData* data = GetFeedsOptimizationData();
    return data && data->GetOptimizeFeedRateWhenGenerating();
}

// Without optimisation data the request is dropped and the getter keeps answering false.
void FeedsBuilder::SetOptimizeFeedRateWhenGenerating(bool optimize)
{
    if (FeedsOptimizationData* data = GetFeedsOptimizationData())
        data->SetOptimizeFeedRateWhenGenerating(optimize);
}

// Gives the class a reference attribute is declared to hold, or -1 when it is declared for none or
// for several. FindFeedBuilder relies on the -1 to pass over slots whose kind is not settled by
// the declaration.
int FEEDS_ask_pointer_attribute_class(short classId, const OM::AttributeId& attribute)
{
    using namespace FeedsBuilderLocal;
    int* classes = nullptr;
    int count = 0;
    OM_ask_pointer_classes(classId, attribute, &count, &classes);
    // Takes over the array so that it is freed after the return value has been read from it.
    std::unique_ptr<int, FeedsSmFree> owned(classes);
    return count == 1 ? classes[0] : -1;
}

InheritableBaseBuilder* FeedsBuilder::GetFeedBuilder(int index) { return FindFeedBuilder(index); }

// Stops at the first nonzero code: the base first, then the extended feeds, and last whatever
// would make the commit itself refuse. A missing feed builder is skipped and is not an error.
int FeedsBuilder::validate_nothrow()
{
    if (int code = FeedsBaseBuilder::validate_nothrow())
        return code;
    // These are the item indices under which InitFrom makes the extended feeds, so a feed added
    // there needs its index here as well.
    for (int index : {10, 13, 11, 18, 19, 16, 12, 14, 15, 9})
        if (InheritableBaseBuilder* feed = GetFeedBuilder(index))
            if (int code = feed->validate_nothrow())
                return code;
    return CommitRefusal();
}

// Predicts the cut feed the operation will report once the builders are written, without writing
// anything. If the host answers 250, the item holds 250 and the builder holds 300, the result is
// 300. If the host answers 180 while the item holds 250, the result stays 180. A null operation
// gives 0.
double FeedsBuilder::CutFeedAfterCommit(OPR* operation)
{
    using namespace FeedsBuilderLocal;
    if (!operation)
        return 0;
    const double answered = FRO_getCutFeedrateFromOpr(operation);
    double item = 0;
    int unit = 0;
    // Without a feed value on the operation, item stays 0, and then an answer other than 0 is
    // returned unchanged.
    if (const CPARAM_feed_value* feed = operation->ask_feed_value(kFeedsCutFeed))
        feed->ask_value_and_unit(&item, &unit);
    // An answer other than the item's is the host's own, which writing the item leaves as it is. Otherwise the
    // item then holds the cut feed builder's value: its own, or the one it inherits once its local one is gone.
    InheritableFeedBuilder* cut = GetFeedCutBuilder();
    // The builder's value counts only if it is the cut feed item of this very operation; a builder
    // bound to another PARAM would say nothing about what this one ends up with.
    if (answered != item || !cut || cut->GetParamIndex() != kFeedsCutFeed || cut->GetParamObject() != operation)
        return answered;
    return cut->GetValue();
}

// Returns 0 when the optimisation settings raise no objection, else their code. With raise set the
// code is thrown as an error, so one check serves both callers that ask and callers that must
// stop.
int FeedsBuilder::AskCommitRefusal(bool raise)
{
    if (!GetParamObject())
        return 0; // the commit writes nothing
    // The optimisation settings are checked after the items are written, whatever the skip flag says, and only
    // where the feeds optimise on generation.
    FeedsOptimizationData* data = GetFeedsOptimizationData();
    if (!data || !GetOptimizeFeedRateWhenGenerating())
        return 0;
    // Validates against the feed as it will be after the commit, because the value now on the
    // operation may be about to be replaced.
    const int code = data->ValidateAgainst(CutFeedAfterCommit(data->GetOprObject()));
    if (code && raise)
        ERROR_raise(MERROW_FILE, __LINE__, code, "Validate failed");
    return code;
}

// Sets the state on the operation itself when it has at most one path state object, otherwise on
// each of those objects. They are numbered from 1, so a count of 3 visits 1, 2 and 3, and a null
// one is skipped.
void FeedsBuilder::SetPathState(OPR* operation, int state)
{
    const int count = OPR_ask_path_state_count(operation, state);
    if (count <= 1) {
        operation->set_path_status(state);
        return;
    }
    for (int n = 1; n <= count; ++n)
        if (PARAM* object = OPR_ask_path_state_object(operation, state, n))
            object->set_path_status(state);
}

// Writes the builders to the PARAM, then brings the operation's machining time and path state in
// line with the new feeds. A builder without a PARAM writes nothing and leaves its modified flag
// alone.
void FeedsBuilder::CommitToImpl()
{
    using namespace FeedsBuilderLocal;
    // Held in a local so that the result lasts through all the writes below.
    const auto writing = CheckBeforeWriting();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    OPR* operation = FeedsAsOperation(param);
    // The old cut feed must be read before the builders are written, since the commit replaces it;
    // the comparison further down needs both.
    double oldFeed = 0;
    int oldUnit = 0;
    if (operation)
        if (const CPARAM_feed_value* feed = operation->ask_feed_value(kFeedsCutFeed))
            feed->ask_value_and_unit(&oldFeed, &oldUnit);

    // The list fixes the order of writing: the rapid output mode goes before the rapid feed, and
    // the cut feed after the extended feeds. Builders that were destroyed are null here and are
    // skipped.
    for (CamBaseBuilder* item : std::initializer_list<CamBaseBuilder*>{
             GetSurfaceSpeedBuilder(), GetFeedPerToothBuilder(), GetSpindleRpmBuilder(), GetSpindleModeBuilder(),
             GetToolDirectionBuilder(), GetSpindleRangeBuilder(), GetSpindleTextBuilder(), GetFeedApproachBuilder(),
             GetFeedEngageBuilder(), GetFeedFirstCutBuilder(), GetFeedStepoverBuilder(), GetFeedTraversalBuilder(),
             GetFeedRetractBuilder(), GetFeedDepartureBuilder(), GetFeedReturnBuilder(), GetFeedSideCutBuilder(),
             GetFeedRapidOutputBuilder(), GetFeedRapidBuilder(), GetFeedCutBuilder(), GetSpindleRpmToggleBuilder()})
        if (item)
            item->CommitTo();

    if (FeedsOptimizationData* data = GetFeedsOptimizationData()) {
        // Feeds that do not optimise on generation never fail on the optimisation settings.
        data->SetCheckValidate(GetOptimizeFeedRateWhenGenerating());
        // Comes after the flag above, which tells this commit whether to check the settings.
        data->CommitTo();
    }

    if (operation) {
        // A commit from the dialog with nothing modified skips the recalculation altogether,
        // because the && does not reach the call. Any other commit runs it, and state 1 follows
        // only when it answers true.
        if ((!GetFromUI() || GetModified()) && RecalculateMachiningTime(operation))
            SetPathState(operation, 1);
        const int subtype = operation->ask_subtype();
        if (subtype == 450 || subtype == 600) {
            double newFeed = 0;
            int newUnit = 0;
            if (const CPARAM_feed_value* feed = operation->ask_feed_value(kFeedsCutFeed))
                feed->ask_value_and_unit(&newFeed, &newUnit);
            // A unit change alone is enough: 100 in one unit and 100 in another are different
            // feeds. A numeric change within the length tolerance is ignored.
            if (std::fabs(newFeed - oldFeed) > EQ_ask_length_tolerance() || newUnit != oldUnit)
                SetPathState(operation, 2);
        }
    }
    // Cleared last, so an error thrown during the commit leaves the flag set and the next commit
    // from the dialog still recalculates.
    SetModified(false);
}

// For a MEOP the first of its operations stands in for it when tool data is read. The class must
// match exactly; a subclass of MEOP is returned as itself.
PARAM* FeedsBuilder::RecalculationParam() const
{
    using namespace FeedsBuilderLocal;
    PARAM* param = BoundParam();
    if (param->GetClassId() != MEOP::ClassId)
        return param;
    PARAM** operations = nullptr;
    const int count = MEOP_ask_operations(static_cast<MEOP*>(param), &operations);
    // Frees the array of pointers only; the operation returned from it is not touched.
    std::unique_ptr<PARAM*, FeedsSmFree> owned(operations);
    // A MEOP without operations has nothing else to read.
    return count > 0 && operations[0] ? operations[0] : param;
}

// Tries the drive tracking point first, then the operation's cutter, then the PARAM's own answer.
// A result of 0 covers a null PARAM and an operation without a cutter.
double FeedsBuilder::GetToolDiameter(PARAM* param)
{
    using namespace FeedsBuilderLocal;
    if (!param)
        return 0;
    // While machining data is applied, planar milling along a drive point cuts with that tracking point's diameter.
    if (OM::IsSubClass(param->GetClassId(), PMOP::ClassId) && IsMachiningDataExec()) {
        // The flag works once: it is cleared before the lookup, so later calls use the tool's
        // diameter even if no tracking point was found this time.
        SetMachiningDataExec(false);
        // A library without planar milling builders has no drive tracking point to take.
#if MERROW_CARRIES(PlanarMillingBuilder)
        if (PMOP_is_profile_drive_point(param))
            if (const auto* planar = dynamic_cast<PlanarMillingBuilder*>(GetMachineDataObject()))
                if (const TRACKPOINT* point = FeedsDriveTrackingPoint(planar))
                    return point->ask_diameter();
#endif
    }
    // With a local diameter the figure is read from the cutter, not from the value stored on the
    // PARAM.
    if (param->has_local_value(kFeedsToolDiameter)) {
        OPR* operation = FeedsAsOperation(param);
        CUTTER* tool = operation ? operation->ask_cutter() : nullptr;
        return tool ? tool->ask_length(kFeedsToolDiameter) : 0;
    }
    return param->ask_length(kFeedsToolDiameter);
}

// Circumference times revolutions, scaled by 12 or 1000 according to the work part's units, with
// the fraction dropped. Diameter 10 at 1000 rpm with 1000 gives 31.4, so 31. Diameter 0.5 at 2000
// rpm with 12 gives 261.8, so 261.
double FeedsBuilder::ComputeSurfaceSpeed(int rpm, double diameter)
{
    using namespace FeedsBuilderLocal;
    const double perUnit = PART_ask_units(CONTEXT_ask_work_part()) == 1 ? 12.0 : 1000.0;
    return std::trunc(diameter * kFeedsPi * rpm / perUnit);
}

// A feed per revolution is divided by the teeth alone, any other unit by teeth and rpm. With 4
// teeth, 0.4 per revolution gives 0.1, and 800 at 2000 rpm also gives 0.1. Zero teeth, or zero rpm
// where it is a divisor, gives 0 instead of dividing by zero.
double FeedsBuilder::ComputeFeedPerTooth(double feed, int unit, int teeth, int rpm)
{
    if (unit == JA_CAM_TYPEDEFS_feed_rate_unit_per_revolution)
        return teeth == 0 ? 0 : feed / teeth;
    return teeth == 0 || rpm == 0 ? 0 : feed / teeth / rpm;
}

// Finds which of surface speed, feed per tooth, spindle speed and cut feed were edited since the
// last baseline, and derives their partners. Surface speed and spindle speed form one pair, feed
// per tooth and cut feed the other, and basedOn names the leading value when both of a pair were
// edited. The speed pair is settled first, because the feed pair is worked out from the resulting
// spindle speed. Percentages from the machining data are applied at the end.
void FeedsBuilder::ReCalculateData(JA_FEEDS_BUILDER_recalcuate_based_on basedOn)
{
    using namespace FeedsBuilderLocal;
    PARAM* param = RecalculationParam();
    InheritableDoubleBuilder* surface = GetSurfaceSpeedBuilder();
    InheritableDoubleBuilder* perTooth = GetFeedPerToothBuilder();
    InheritableDoubleBuilder* spindle = GetSpindleRpmBuilder();
    InheritableFeedBuilder* cut = GetFeedCutBuilder();
    // A value builder its caller destroyed is passed over: it reads as last seen and takes no value.
    double s = surface ? surface->GetValue() : GetTempSurfaceSpeed();
    double t = perTooth ? perTooth->GetValue() : GetTempFeedPerTooth();
    double n = spindle ? spindle->GetValue() : GetTempSpindleSpeed();
    double f = cut ? cut->GetValue() : GetTempCutFeedRate();
    const JA_CAM_TYPEDEFS_feed_rate_unit u = cut ? cut->GetUnit() : GetTempCutFeedUnit();

    bool sChanged = FeedsDiffer(s, GetTempSurfaceSpeed());
    bool tChanged = FeedsDiffer(t, GetTempFeedPerTooth());
    bool nChanged = FeedsDiffer(n, GetTempSpindleSpeed());
    bool fChanged = FeedsDiffer(f, GetTempCutFeedRate()) || u != GetTempCutFeedUnit();
    InheritableIntBuilder* toggle = GetSpindleRpmToggleBuilder();
    if (!sChanged && !tChanged && !nChanged && !fChanged) {
        // Even with nothing edited, the toggle goes to 1 when there is a whole spindle speed. A
        // speed of 0.7 truncates to 0 and leaves it untouched.
        if (FeedsTruncate(n) != 0 && toggle)
            toggle->SetValue(1);
        return;
    }
    // Clearing a flag makes that value the derived one: it is computed from its partner and
    // written back over the edit.
    if (sChanged && nChanged) {
        if (basedOn == JA_FEEDS_BUILDER_recalcuate_based_on_surface_speed)
            nChanged = false;
        else if (basedOn == JA_FEEDS_BUILDER_recalcuate_based_on_spindle_speed)
            sChanged = false;
    }
    if (tChanged && fChanged) {
        if (basedOn == JA_FEEDS_BUILDER_recalcuate_based_on_feed_per_tooth)
            fChanged = false;
        else if (basedOn == JA_FEEDS_BUILDER_recalcuate_based_on_cut_feed)
            tChanged = false;
    }

    // Where a tool diameter does not apply, no value is derived, but the baseline below still
    // moves to the edited values.
    if (param->ask_status(kFeedsToolDiameter) != PARAM_STATUS_NOT_APPLICABLE) {
        if (sChanged || nChanged) {
            const double d = GetToolDiameter(param);
            if (sChanged)
                n = PARAM_compute_spindle_speed(s, d);
            else
                s = ComputeSurfaceSpeed(FeedsTruncate(n), d);
        }
        // Read after the speeds are settled, since both formulas below use the new n. Example:
        // with 4 teeth and 800 per minute, raising the spindle from 1000 to 2000 keeps the feed at
        // 800 and halves the feed per tooth from 0.2 to 0.1.
        const int teeth = param->ask_int(kFeedsTeeth);
        // A change of speed alone keeps the cut feed and works out the feed per tooth again.
        if (tChanged && !fChanged)
            f = PARAM_compute_cut_feed_rate(t, teeth, n, u);
        else
            t = ComputeFeedPerTooth(f, u, teeth, FeedsTruncate(n));
    }

    // Compared with the baseline instead of testing fChanged, because f may have just been derived
    // from the feed per tooth.
    if (FeedsDiffer(f, GetTempCutFeedRate()) && cut)
        cut->SetValue(f);
    // The flags now mean that the caller's own edit stands, so this and the next two writes touch
    // only values that were not edited.
    if (!sChanged && surface)
        surface->SetValue(s);
    if (!tChanged && perTooth)
        perTooth->SetValue(t);
    if (!nChanged && spindle)
        spindle->SetValue(n);
    if (FeedsTruncate(n) != 0 && toggle)
        toggle->SetValue(1);

    // Becomes the new baseline, so the next call measures edits from here and does not count this
    // one's results as changes.
    SetTempSurfaceSpeed(s);
    SetTempSpindleSpeed(n);
    SetTempFeedPerTooth(t);
    SetTempCutFeedRate(f);
    SetTempCutFeedUnit(u);

    // The machining data's percentages win over what the recalculation left in these feeds.
    const struct {
        // Item of the PARAM that holds the percentage, as opposed to the item of the feed it
        // applies to.
        int index;
        InheritableExtendFeed* feed;
    } percentages[] = {{4006, GetFeedEngageBuilder()},  {4007, GetFeedFirstCutBuilder()},
                       {4016, GetFeedApproachBuilder()}, {4017, GetFeedStepoverBuilder()},
                       {4018, GetFeedRetractBuilder()},  {4020, GetFeedDepartureBuilder()},
                       {4019, GetFeedReturnBuilder()}};
    for (const auto& p : percentages) {
        // Read from the PARAM chosen above, so for a MEOP with operations the percentages are
        // those of its first operation.
        const double percent = param->ask_real(p.index);
        // A percentage of zero means none is given, and the feed keeps its value and unit.
        if (std::fabs(percent) > kFeedsTolerance && p.feed) {
            p.feed->SetValue(percent);
            p.feed->SetUnit(JA_CAM_TYPEDEFS_feed_rate_unit_percent_cut);
        }
    }
}

// Loads a machining data record into the builders and sets the temporary values to the same
// figures, so that ReCalculateData does not take them for edits. Without a record nothing changes.
void FeedsBuilder::UpdateMachiningDataValues(PARAM_set_machining_data_s* data)
{
    using namespace FeedsBuilderLocal;
    if (!data || !data->data)
        return;
    const PARAM_machining_data_s& record = *data->data;
    // A value builder its caller destroyed is passed over.
    if (InheritableDoubleBuilder* surface = GetSurfaceSpeedBuilder())
        surface->SetValue(record.surfaceSpeed);
    if (InheritableDoubleBuilder* perTooth = GetFeedPerToothBuilder())
        perTooth->SetValue(record.feedPerTooth);
    if (InheritableDoubleBuilder* spindle = GetSpindleRpmBuilder())
        spindle->SetValue(record.spindleSpeed);
    // The copies are set even where a builder is missing, because ReCalculateData falls back on
    // them in that case.
    SetTempSurfaceSpeed(record.surfaceSpeed);
    SetTempFeedPerTooth(record.feedPerTooth);
    SetTempSpindleSpeed(record.spindleSpeed);

    // A zero percentage is read differently by the two helpers: approach, engage, retract,
    // departure and return become rapid, while first cut and stepover become 100 percent of the
    // cut feed.
    FeedsPercentOrRapid(GetFeedApproachBuilder(), record.approachPercent);
    FeedsPercentOrRapid(GetFeedEngageBuilder(), record.engagePercent);
    FeedsPercentOfCut(GetFeedFirstCutBuilder(), record.firstCutPercent);
    FeedsPercentOfCut(GetFeedStepoverBuilder(), record.stepoverPercent);

    InheritableFeedBuilder* cut = GetFeedCutBuilder();
    const int teeth = RecalculationParam()->ask_int(kFeedsTeeth);
    // The cut feed keeps the unit it has, and the new value is computed for that unit.
    const JA_CAM_TYPEDEFS_feed_rate_unit unit = cut ? cut->GetUnit() : GetTempCutFeedUnit();
    const double feed = PARAM_compute_cut_feed_rate(record.feedPerTooth, teeth, record.spindleSpeed, unit);
    if (cut)
        cut->SetValue(feed);
    SetTempCutFeedRate(feed);

    FeedsPercentOrRapid(GetFeedRetractBuilder(), record.retractPercent);
    FeedsPercentOrRapid(GetFeedDepartureBuilder(), record.departurePercent);
    FeedsPercentOrRapid(GetFeedReturnBuilder(), record.returnPercent);
}

// Says whether the bound operation may have a cut feed of zero. A PARAM that is missing or is no
// operation gives false. An OLDOPR is judged by its subtype, and other operations by their class.
bool FeedsBuilder::IsZeroCutFeedrateAllowed()
{
    using namespace FeedsBuilderLocal;
    OPR* operation = FeedsAsOperation(GetParamObject());
    if (!operation)
        return false;
    // An exact class match, unlike the subclass tests at the end, so a class derived from OLDOPR
    // goes on to those tests.
    if (operation->GetClassId() == OLDOPR::ClassId) {
        switch (operation->ask_subtype()) {
        case 450: {
            auto* legacy = static_cast<OLDOPR*>(operation);
            // The record is read from a loaded operation; one loaded here is unloaded again, whatever happens.
            const bool wasLoaded = legacy->is_param_loaded();
            if (!wasLoaded)
                legacy->load_param();
            // The guard's destructor runs after the return value has been computed, so the flag is
            // read while the record is still loaded. An operation that was loaded beforehand stays
            // loaded.
            struct Unload {
                OLDOPR* operation;
                bool unload;
                ~Unload()
                {
                    if (unload)
                        operation->unload_param();
                }
            } unload{legacy, !wasLoaded};
            // A flag of 0 allows the zero feed; any other value forbids it.
            return OLDOPR_ask_data_flag(legacy) == 0;
        }
        case 460:
        case 461:
            return true;
        default:
            return false;
        }
    }
    return OM::IsSubClass(operation->GetClassId(), TTDOPR::ClassId) ||
           OM::IsSubClass(operation->GetClassId(), MMCOP::ClassId);
}

char* FeedsBuilder::ask_journal_class_name() { return SM_string_copy("CAM.FeedsBuilder"); }

} // namespace VORN::CamBuilder
