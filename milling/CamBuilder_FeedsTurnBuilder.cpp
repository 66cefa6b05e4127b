/*
 * Edits the spindle and feed values of a turning object through small value builders, each made
 * for one PARAM item. InitFrom derives the cut operation from the PARAM's class and makes the
 * value builders; callers change them through the getters, and CommitToImpl writes them back. An
 * attribute index ties the steps together: it selects the table row in MakeSubBuilder and the
 * member in SubBuilder. Some feeds refer to others, so the order of making them matters. Builders
 * replaced by another InitFrom wait in m_retired until cascade_destroy.
 */
#include "milling/CamBuilder_FeedsTurnBuilder.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableExtendFeed.hpp"
#include "framework/CamBuilder_InheritableFeedModeBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "framework/CamBuilder_InheritableTextBuilder.hpp"

#include <iterator>

namespace VORN::CamBuilder {

namespace FeedsTurnLocal {
// The names have to match the kind column of the header's table, because the row macro pastes that
// column after FeedsTurnKind::.
enum class FeedsTurnKind { DOUBLE, INT, TEXT, FEED, MODE, EXT, EXT_CUT, EXT_RAPID, EXT_MOVE };

struct FeedsTurnRow {
    FeedsTurnKind kind;
    int item;
};

// By attribute: the value builders are the class's first attributes, in table order.
constexpr FeedsTurnRow kFeedsTurnRows[] = {
#define MERROW_FEEDS_TURN_ROW_DATA(getter, kind, name, Accessor, item) {FeedsTurnKind::kind, item},
    MERROW_FEEDS_TURN_BUILDERS(MERROW_FEEDS_TURN_ROW_DATA)
#undef MERROW_FEEDS_TURN_ROW_DATA
};

// The kinds of turning object, in the order they are tried: the first class the object is, or derives
// from, decides its cut operation; rough and finish turning read their cut strategy from an item.
struct FeedsTurnCutOperation {
    // Kept as an address, so the id is read when InitFrom searches the table and not when the
    // table is initialized.
    const int* classId;
    int operation;
    int strategyItem; // 0: none
};
// The search stops at the first match, so a class derived from another listed class would have to
// stand before it. A PARAM derived from TFOPR, for example, gets operation 1 and then its strategy
// from item 2900; one derived from TCDOPR gets operation 2 and keeps strategy -1.
const FeedsTurnCutOperation kFeedsTurnCutOperations[] = {
    {&TROPR::ClassId, 0, 2800}, {&TFOPR::ClassId, 1, 2900},     {&TCDOPR::ClassId, 2, 0}, {&TTDOPR::ClassId, 3, 0},
    {&TTMOPR::ClassId, 4, 0},   {&TURN_mthd::ClassId, 6, 0}, {&LMCOP::ClassId, 7, 0},  {&TTMOPR_item::ClassId, 4, 0},
};
// Has to equal the operation given to TCDOPR above; for this one alone InitFrom makes the engage
// speed builders of items 4021 and 4022.
constexpr int kFeedsTurnEngageSpeedOperation = 2;

// Validated in this order; the accelerate and decelerate lengths are not.
constexpr int kFeedsTurnValidated[] = {10,   13,   11,   18,   19,   16,   12,   14,   15,   9,    2660, 2672, 2675,
                                       2662, 2664, 2666, 2668, 2670, 3726, 3731, 3430, 3434, 3438, 3441, 3736, 3700,
                                       3702, 3704, 3706, 3708, 3710, 3712, 3714, 3716, 3718, 3720, 3722, 3724};
} // namespace FeedsTurnLocal

// V, N and P rows share this body, as the getter letter matters only to the declaration. The
// result can be null, for instance for the engage speed builders outside centerline drilling.
#define MERROW_FEEDS_TURN_DEFINE_GETTER(getter, kind, name, Accessor, item)                                          \
    FeedsTurnBuilder::Accessor##Type* FeedsTurnBuilder::Get##Accessor() const { return m_##name.get(); }
MERROW_FEEDS_TURN_BUILDERS(MERROW_FEEDS_TURN_DEFINE_GETTER)
#undef MERROW_FEEDS_TURN_DEFINE_GETTER

#define MERROW_FEEDS_TURN_DEFINE_SETTER(getter, kind, name, Accessor, item)                                          \
    MERROW_FEEDS_TURN_DEFINE_SETTER_##getter(name, Accessor)
#define MERROW_FEEDS_TURN_DEFINE_SETTER_V(name, Accessor)
#define MERROW_FEEDS_TURN_DEFINE_SETTER_N(name, Accessor)
#define MERROW_FEEDS_TURN_DEFINE_SETTER_P(name, Accessor)                                                            \
    void FeedsTurnBuilder::Set##Accessor(Accessor##Type* builder)                                                    \
    {                                                                                                                \
        OM::SetReferencedObject(this, m_##name##AttId, builder);                                                     \
    }
MERROW_FEEDS_TURN_BUILDERS(MERROW_FEEDS_TURN_DEFINE_SETTER)
#undef MERROW_FEEDS_TURN_DEFINE_SETTER
#undef MERROW_FEEDS_TURN_DEFINE_SETTER_V
#undef MERROW_FEEDS_TURN_DEFINE_SETTER_N
#undef MERROW_FEEDS_TURN_DEFINE_SETTER_P

CamBaseBuilder* FeedsTurnBuilder::SubBuilder(int attribute) const
{
    switch (attribute) {
#define MERROW_FEEDS_TURN_CASE(getter, kind, name, Accessor, item)                                                   \
    case OmAttribute_##name:                                                                                         \
        return m_##name.get();
        MERROW_FEEDS_TURN_BUILDERS(MERROW_FEEDS_TURN_CASE)
#undef MERROW_FEEDS_TURN_CASE
    default:
        // Reached for cutOperation and cutStrategy, which are attributes but hold plain integers.
        return nullptr;
    }
}

// The attribute indexes the table without a check, so it must be below OmAttribute_cutOperation.
// For feedCutBuilder the row is {FEED, 17}, which leads to
// InheritableFeedBuilderFactory::Create(param, 17). The builders that an extended feed refers to
// are taken from the getters at this moment, so they must already be the new ones.
OM::Object* FeedsTurnBuilder::MakeSubBuilder(PARAM* param, int attribute)
{
    using namespace FeedsTurnLocal;
    // The attribute list puts cutOperation right after the table, so its index equals the number
    // of rows. An attribute inserted before or between them would shift the row lookup, and the
    // build stops here instead.
    static_assert(std::size(kFeedsTurnRows) == OmAttribute_cutOperation, "a row for each value builder");
    const FeedsTurnRow& row = kFeedsTurnRows[attribute];
    switch (row.kind) {
    case FeedsTurnKind::DOUBLE:
        return InheritableDoubleBuilderFactory::Create(param, row.item);
    case FeedsTurnKind::INT:
        return InheritableIntBuilderFactory::Create(param, row.item);
    case FeedsTurnKind::TEXT:
        return InheritableTextBuilderFactory::Create(param, row.item);
    case FeedsTurnKind::FEED:
        return InheritableFeedBuilderFactory::Create(param, row.item);
    case FeedsTurnKind::MODE:
        return InheritableFeedModeBuilderFactory::Create(param, row.item);
    case FeedsTurnKind::EXT:
        return InheritableExtendFeedFactory::Create(param, row.item);
    case FeedsTurnKind::EXT_CUT:
        return InheritableExtendFeedFactory::Create(param, row.item, GetFeedCutBuilder());
    case FeedsTurnKind::EXT_RAPID:
        // The null stands where EXT_MOVE passes the rapid feed: this row makes the rapid feed
        // itself, which has no other rapid feed to refer to.
        return InheritableExtendFeedFactory::Create(param, row.item, GetFeedCutBuilder(), nullptr,
                                                    GetFeedRapidOutputBuilder());
    case FeedsTurnKind::EXT_MOVE:
        return InheritableExtendFeedFactory::Create(param, row.item, GetFeedCutBuilder(), GetFeedRapidBuilder(),
                                                    GetFeedRapidOutputBuilder());
    }
    return nullptr;
}

void FeedsTurnBuilder::InitCreate(PARAM* param)
{
    FeedsBaseBuilder::InitCreate(param);
    InitFrom();
}

void FeedsTurnBuilder::InitFrom()
{
    using namespace FeedsTurnLocal;
    FeedsBaseBuilder::InitFrom();
    PARAM* param = BoundParam();
    // Cleared first, so that a repeated run on a class without a strategy item does not keep an
    // earlier value.
    SetCutStrategy(-1);
    const FeedsTurnCutOperation* cut = nullptr;
    for (const FeedsTurnCutOperation& c : kFeedsTurnCutOperations)
        if (OM::IsSubClass(param->GetClassId(), *c.classId)) {
            cut = &c;
            break;
        }
    // Stored before the error is raised, so GetCutOperation gives -1 after a failed run. The code
    // below dereferences cut and counts on ERROR_raise not returning.
    merrow::glue::Store(this, m_cutOperation, cut ? cut->operation : -1);
    if (!cut)
        ERROR_raise(MERROW_FILE, __LINE__, 3775022,
                    "VORN::CamBuilder::FeedsTurnBuilder received unsupported object type: %s",
                    OM_ask_class_name(param->GetClassId()));
    if (cut->strategyItem)
        SetCutStrategy(param->ask_int(cut->strategyItem));

    // The cut feed and the rapid output mode come before the rapid feed, the rapid feed before the feeds that
    // refer to it.
    auto make = [&](int attribute) {
        // Replace hands the former builder to m_retired, so a repeated InitFrom does not destroy
        // it at once; cascade_destroy does that later.
        m_retired.Replace(this, OmAttributeIds[attribute], MakeSubBuilder(param, attribute));
    };
    for (int attribute :
         {OmAttribute_surfaceSpeedBuilder, OmAttribute_feedPerToothBuilder, OmAttribute_spindleRpmBuilder,
          OmAttribute_spindleModeBuilder, OmAttribute_toolDirectionBuilder, OmAttribute_spindleDirectionBuilder,
          OmAttribute_spindleRangeBuilder, OmAttribute_spindleTextBuilder, OmAttribute_spindleMaximumRpmBuilder,
          OmAttribute_spindlePresetRpmBuilder, OmAttribute_feedMaxApproachLengthBuilder,
          OmAttribute_feedMinAccelerateDecelerateLengthBuilder, OmAttribute_feedMaxApproachLengthFlagBuilder,
          OmAttribute_feedMinAccelerateDecelerateLengthFlagBuilder, OmAttribute_spindleDirectionAutomaticBuilder,
          OmAttribute_spindleRpmToggleBuilder})
        make(attribute);
    if (GetCutOperation() == kFeedsTurnEngageSpeedOperation) {
        make(OmAttribute_engageSpindleSpeedToggleBuilder);
        make(OmAttribute_engageSpindleSpeedBuilder);
    } else {
        // Clears the pair an earlier run may have left, so that the getters give null and
        // CommitToImpl passes both over.
        m_retired.Replace(this, m_engageSpindleSpeedToggleBuilderAttId, nullptr);
        m_retired.Replace(this, m_engageSpindleSpeedBuilderAttId, nullptr);
    }
    // The approach feed shows why the order counts: item 13 is EXT_MOVE and takes the builders of
    // items 17, 10 and 7385, all made just before it. Made sooner, it would refer to the builders
    // of the previous run, or to null on the first.
    for (int attribute :
         {OmAttribute_spindlePresetRpmToggleBuilder, OmAttribute_feedCutBuilder, OmAttribute_feedRapidOutputBuilder,
          OmAttribute_feedRapidBuilder, OmAttribute_feedApproachBuilder, OmAttribute_feedEngageBuilder,
          OmAttribute_feedFirstCutBuilder, OmAttribute_feedStepoverBuilder, OmAttribute_feedTraversalBuilder,
          OmAttribute_feedRetractBuilder, OmAttribute_feedDepartureBuilder, OmAttribute_feedReturnBuilder,
          OmAttribute_feedSideCutBuilder})
        make(attribute);
    // The turning feeds, then the rounds and chamfers, in table order.
    for (int attribute = OmAttribute_feedrateClearBuilder;
         attribute <= OmAttribute_feeedrateAlsoApplyToStartAndEndOfPassBuilder; ++attribute)
        make(attribute);
}

void FeedsTurnBuilder::CommitSubBuilder(int attribute)
{
    // A value builder its caller destroyed is passed over.
    if (CamBaseBuilder* builder = SubBuilder(attribute))
        builder->CommitTo();
}

void FeedsTurnBuilder::CommitToImpl()
{
    // Comes before the first write to the PARAM.
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    // Without a PARAM nothing is written, and the return also skips SetModified, so the modified
    // flag stays as it was.
    PARAM* param = GetParamObject();
    if (!param)
        return;
    for (int attribute :
         {OmAttribute_surfaceSpeedBuilder, OmAttribute_feedPerToothBuilder, OmAttribute_spindleRpmBuilder,
          OmAttribute_spindleModeBuilder, OmAttribute_toolDirectionBuilder, OmAttribute_spindleDirectionBuilder,
          OmAttribute_spindleRangeBuilder, OmAttribute_spindleTextBuilder, OmAttribute_spindleMaximumRpmBuilder,
          OmAttribute_spindlePresetRpmBuilder, OmAttribute_feedMaxApproachLengthBuilder,
          OmAttribute_feedMinAccelerateDecelerateLengthBuilder, OmAttribute_feedMaxApproachLengthFlagBuilder,
          OmAttribute_feedMinAccelerateDecelerateLengthFlagBuilder, OmAttribute_spindleDirectionAutomaticBuilder,
          OmAttribute_spindleRpmToggleBuilder, OmAttribute_spindlePresetRpmToggleBuilder})
        CommitSubBuilder(attribute);
    // Written as a pair: if either one is null, neither the toggle nor the speed is committed.
    if (GetEngageSpindleSpeedToggleBuilder() && GetEngageSpindleSpeedBuilder()) {
        CommitSubBuilder(OmAttribute_engageSpindleSpeedToggleBuilder);
        CommitSubBuilder(OmAttribute_engageSpindleSpeedBuilder);
    }
    // The cut feed is committed after the feeds that were made with a reference to it, and the
    // rapid feed after the EXT_MOVE feeds that refer to it.
    for (int attribute :
         {OmAttribute_feedApproachBuilder, OmAttribute_feedEngageBuilder, OmAttribute_feedFirstCutBuilder,
          OmAttribute_feedStepoverBuilder, OmAttribute_feedTraversalBuilder, OmAttribute_feedRetractBuilder,
          OmAttribute_feedDepartureBuilder, OmAttribute_feedReturnBuilder, OmAttribute_feedSideCutBuilder,
          OmAttribute_feedRapidOutputBuilder, OmAttribute_feedRapidBuilder, OmAttribute_feedCutBuilder})
        CommitSubBuilder(attribute);
    // Relies on the table keeping these rows together. The rapid output mode stands after the last
    // of them and was committed above.
    for (int attribute = OmAttribute_feedrateClearBuilder;
         attribute <= OmAttribute_feeedrateAlsoApplyToStartAndEndOfPassBuilder; ++attribute)
        CommitSubBuilder(attribute);

    // Path state 1 goes to the operation itself, whatever objects it names for the state.
    if (OM::IsSubClass(param->GetClassId(), OPR::ClassId) && (!GetFromUI() || GetModified())) {
        // The cast holds because the class was just tested against OPR. A builder driven from the
        // UI and left unmodified does not get here, so its commit leaves the machining time and
        // the path status alone.
        auto* operation = static_cast<OPR*>(param);
        if (RecalculateMachiningTime(operation))
            operation->set_path_status(1);
    }
    SetModified(false);
}

int FeedsTurnBuilder::validate_nothrow()
{
    using namespace FeedsTurnLocal;
    // The base check goes first, and its nonzero code ends the validation before a turning feed is
    // asked.
    if (int code = FeedsBaseBuilder::validate_nothrow())
        return code;
    // The numbers are PARAM items, not attribute indexes. An item without a builder is skipped,
    // and one left out of the list, such as 17 of the cut feed, is not checked by this loop.
    for (int index : kFeedsTurnValidated)
        if (InheritableBaseBuilder* feed = GetFeedBuilder(index))
            if (int code = feed->validate_nothrow())
                return code;
    return 0;
}

InheritableBaseBuilder* FeedsTurnBuilder::GetFeedBuilder(int index) { return FindFeedBuilder(index); }

void FeedsTurnBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] {
        // The replaced builders go before the base class destroys the rest of the object.
        m_retired.DestroyAll();
        FeedsBaseBuilder::cascade_destroy();
    });
}

char* FeedsTurnBuilder::ask_journal_class_name() { return SM_string_copy("CAM.FeedsTurnBuilder"); }

} // namespace VORN::CamBuilder
