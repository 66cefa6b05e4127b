#include "milling/CamBuilder_ObjectsFeedsBuilder.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableExtendFeed.hpp"
#include "framework/CamBuilder_InheritableFeedModeBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "framework/CamBuilder_InheritableTextBuilder.hpp"
#include "kelmora/part.hpp"
#include "kelmora/part_services.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"
#include "milling/CamBuilder_FeedsOptimizationData.hpp"
#include "milling/CamBuilder_FeedsTurnBuilder.hpp"

#include <cmath>
#include <unordered_set>

namespace VORN::CamBuilder {

namespace ObjectsFeedsLocal {
constexpr tag_t kObjectsFeedsWrongKind = 1304002;
constexpr int kObjectsFeedsSpindleDirection = 4101;
constexpr int kObjectsFeedsMixedMotion = 54;
constexpr double kObjectsFeedsTolerance = 1e-10;

bool ObjectsFeedsIsKind(const PARAM* object, int classId)
{
    return object && OM::IsSubClass(object->GetClassId(), classId);
}

// One value builder of a feeds item, by its getter.
template <class Item, auto Getter>
InheritableBaseBuilder* ObjectsFeedsValue(Item* item)
{
    return (item->*Getter)();
}
template <class Item>
using ObjectsFeedsValueOf = InheritableBaseBuilder* (*)(Item*);

// What the further operations take of the first one's milling feeds; the second list only when every
// operation is of the first one's class.
const ObjectsFeedsValueOf<FeedsBuilder> kObjectsFeedsMillShared[] = {
    &ObjectsFeedsValue<FeedsBuilder, &FeedsBuilder::GetSurfaceSpeedBuilder>,
    &ObjectsFeedsValue<FeedsBuilder, &FeedsBuilder::GetFeedPerToothBuilder>,
    &ObjectsFeedsValue<FeedsBuilder, &FeedsBuilder::GetSpindleRpmBuilder>,
    &ObjectsFeedsValue<FeedsBuilder, &FeedsBuilder::GetFeedEngageBuilder>,
    &ObjectsFeedsValue<FeedsBuilder, &FeedsBuilder::GetFeedRetractBuilder>,
    &ObjectsFeedsValue<FeedsBuilder, &FeedsBuilder::GetFeedFirstCutBuilder>,
    &ObjectsFeedsValue<FeedsBuilder, &FeedsBuilder::GetFeedCutBuilder>,
    &ObjectsFeedsValue<FeedsBuilder, &FeedsBuilder::GetFeedRapidBuilder>,
    &ObjectsFeedsValue<FeedsBuilder, &FeedsBuilder::GetFeedRapidOutputBuilder>,
    &ObjectsFeedsValue<FeedsBuilder, &FeedsBuilder::GetSpindleModeBuilder>,
    &ObjectsFeedsValue<FeedsBuilder, &FeedsBuilder::GetToolDirectionBuilder>,
    &ObjectsFeedsValue<FeedsBuilder, &FeedsBuilder::GetSpindleRangeBuilder>,
    &ObjectsFeedsValue<FeedsBuilder, &FeedsBuilder::GetSpindleTextBuilder>,
};
const ObjectsFeedsValueOf<FeedsBuilder> kObjectsFeedsMillSameClass[] = {
    &ObjectsFeedsValue<FeedsBuilder, &FeedsBuilder::GetFeedStepoverBuilder>,
    &ObjectsFeedsValue<FeedsBuilder, &FeedsBuilder::GetFeedApproachBuilder>,
    &ObjectsFeedsValue<FeedsBuilder, &FeedsBuilder::GetFeedDepartureBuilder>,
    &ObjectsFeedsValue<FeedsBuilder, &FeedsBuilder::GetFeedTraversalBuilder>,
    &ObjectsFeedsValue<FeedsBuilder, &FeedsBuilder::GetFeedReturnBuilder>,
    &ObjectsFeedsValue<FeedsBuilder, &FeedsBuilder::GetFeedSideCutBuilder>,
};

// What the further operations take of the first one's turning feeds. The tool direction, the spindle limits,
// the engage spindle speed, the spindle toggles, the accelerate and decelerate feeds of rounds and chamfers
// with their lengths and the start-and-end-of-pass flag stay each operation's own.
#define MERROW_OBJECTS_FEEDS_TURN(Getter) &ObjectsFeedsValue<FeedsTurnBuilder, &FeedsTurnBuilder::Getter>
const ObjectsFeedsValueOf<FeedsTurnBuilder> kObjectsFeedsTurn[] = {
    MERROW_OBJECTS_FEEDS_TURN(GetSurfaceSpeedBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedPerToothBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetSpindleRpmBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedEngageBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedRetractBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedFirstCutBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedCutBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedRapidBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedRapidOutputBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetSpindleModeBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetSpindleDirectionBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetSpindleDirectionAutomaticBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetSpindleRangeBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetSpindleTextBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedStepoverBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedApproachBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedDepartureBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedTraversalBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedReturnBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedSideCutBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedrateClearBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedrateAccelerateBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedrateAccelerateLengthBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedrateDecelerateBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedrateDecelerateLengthBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedrateRoughLastCutBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedrateRoughLastCutForEntirePassTogBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedrateRampInBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedrateRampOutBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedrateRampLevelBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedrateProfileCutBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedrateLinearBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedrateFaceBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedrateDiameterBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedrateCircCwBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedrateCircCcwBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedrateCleanupCutBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedrateCleanupLinearBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedrateCleanupFaceBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedrateCleanupDiameterBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedrateCleanupCircCwBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedrateCleanupCircCcwBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedrateFinishRampInBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedrateFinishRampOutBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedrateFinishRampLevelBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedrateFinishAccelerateBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedrateFinishAccelerateLengthBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedrateFinishDecelerateBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedrateFinishDecelerateLengthBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetRoundFeedBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetSpecifyMaximumRoundBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetRoundLengthBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetChamferFeedBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetSpecifyMaximumChamferBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetChamferLengthBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedMaxApproachLengthFlagBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedMaxApproachLengthBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedMinAccelerateDecelerateLengthFlagBuilder),
    MERROW_OBJECTS_FEEDS_TURN(GetFeedMinAccelerateDecelerateLengthBuilder),
};
#undef MERROW_OBJECTS_FEEDS_TURN

// Value by value, in the list's order; a value builder a caller destroyed is passed over. An item the further
// operation cannot inherit (it has no parent to inherit from) takes the value the first one inherits as its own:
// inheriting there would only drop the value it holds.
template <class Item, std::size_t N>
void ObjectsFeedsCopy(Item* from, Item* to, const ObjectsFeedsValueOf<Item> (&order)[N])
{
    for (ObjectsFeedsValueOf<Item> value : order)
        if (InheritableBaseBuilder* source = value(from))
            if (InheritableBaseBuilder* target = value(to)) {
                target->CopyAttributeValues(source);
                if (target->IsInherited() && !target->IsInheritable())
                    target->SetInherited(false);
            }
}

// Output as G0, a zero rapid feed resolves into the unit its own item holds, whatever unit the builder shows: the
// first operation's unit of it cannot reach a further one, and writing it as the mode there would leave a mode
// that disagrees with the unit kept. So a further operation whose rapid feed is zero too keeps its own unit.
struct ObjectsFeedsRapid {
    double value;
    JA_CAM_TYPEDEFS_feed_rate_unit unit;
};

bool ObjectsFeedsIsZeroRapidInItsUnit(const ObjectsFeedsRapid& rapid)
{
    return std::fabs(rapid.value) <= kObjectsFeedsTolerance && rapid.unit >= JA_CAM_TYPEDEFS_feed_rate_unit_none &&
           rapid.unit <= JA_CAM_TYPEDEFS_feed_rate_unit_per_revolution;
}

// A rapid feed builder a caller destroyed reads as no zero rapid.
ObjectsFeedsRapid ObjectsFeedsRapidOf(InheritableExtendFeed* rapid)
{
    if (!rapid)
        return {1.0, JA_CAM_TYPEDEFS_feed_rate_unit_none};
    return {rapid->GetValue(), rapid->GetUnit()};
}

template <class Item>
void ObjectsFeedsKeepOwnZeroRapidUnit(Item* from, Item* to, const ObjectsFeedsRapid& own)
{
    InheritableExtendFeed* source = from->GetFeedRapidBuilder();
    InheritableExtendFeed* target = to->GetFeedRapidBuilder();
    InheritableFeedModeBuilder* output = to->GetFeedRapidOutputBuilder();
    if (!source || !target || !output || output->GetValue() != JA_CAM_TYPEDEFS_feed_rapid_output_mode_g0)
        return;
    if (!ObjectsFeedsIsZeroRapidInItsUnit(ObjectsFeedsRapidOf(source)) || !ObjectsFeedsIsZeroRapidInItsUnit(own) ||
        source->GetUnit() == own.unit)
        return;
    // The unit alone: the inheritance the copy took stays.
    const bool inherited = target->IsInherited();
    target->SetUnit(own.unit);
    target->SetInherited(inherited);
}

// A turning operation's spindle direction (item 4101) follows its feeds item's tool direction.
template <class Item>
void ObjectsFeedsWriteSpindleDirection(PARAM* operation, Item* item)
{
    if (!ObjectsFeedsIsKind(operation, TOPR::ClassId))
        return;
    if (InheritableIntBuilder* direction = item->GetToolDirectionBuilder())
        operation->set_int(kObjectsFeedsSpindleDirection, direction->GetValue());
}

template <class Item>
void ObjectsFeedsReadSpindleDirection(PARAM* operation, Item* item)
{
    if (ObjectsFeedsIsKind(operation, TOPR::ClassId))
        item->GetToolDirectionBuilder()->SetValue(operation->ask_int(kObjectsFeedsSpindleDirection));
}

// A feeds item made for one copy, deleted at once when the copy ends, however it ends.
class ObjectsFeedsTemporary {
public:
    explicit ObjectsFeedsTemporary(FeedsBaseBuilder* item) : m_item(item) {}
    ~ObjectsFeedsTemporary()
    {
        OM::Object* item = m_item;
        UPDATE_delete_objects_immediately(&item, 1);
    }
    ObjectsFeedsTemporary(const ObjectsFeedsTemporary&) = delete;
    ObjectsFeedsTemporary& operator=(const ObjectsFeedsTemporary&) = delete;

private:
    FeedsBaseBuilder* m_item;
};

// Makes the feeds item through which a further operation takes the first one's values, gives it them as the commit
// does and hands it to `use`; the item goes however `use` ends. 0 where no item can be made.
template <class Use>
int ObjectsFeedsThroughCopy(FeedsTurnBuilder* turn, FeedsBuilder* feeds, PARAM* operation, bool sameClass, Use use)
{
    if (turn) {
        FeedsTurnBuilder* copy = FeedsTurnBuilderFactory::Create(operation);
        if (!copy)
            return 0;
        ObjectsFeedsTemporary temporary(copy);
        const ObjectsFeedsRapid own = ObjectsFeedsRapidOf(copy->GetFeedRapidBuilder());
        ObjectsFeedsCopy(turn, copy, kObjectsFeedsTurn);
        ObjectsFeedsKeepOwnZeroRapidUnit(turn, copy, own);
        return use(copy);
    }
    if (!feeds)
        return 0;
    FeedsBuilder* copy = FeedsBuilderFactory::Create(operation);
    if (!copy)
        return 0;
    ObjectsFeedsTemporary temporary(copy);
    const ObjectsFeedsRapid own = ObjectsFeedsRapidOf(copy->GetFeedRapidBuilder());
    ObjectsFeedsCopy(feeds, copy, kObjectsFeedsMillShared);
    ObjectsFeedsKeepOwnZeroRapidUnit(feeds, copy, own);
    if (FeedsOptimizationData* data = copy->GetFeedsOptimizationData())
        data->CopyAttributeValues(feeds->GetFeedsOptimizationData());
    if (sameClass)
        ObjectsFeedsCopy(feeds, copy, kObjectsFeedsMillSameClass);
    return use(copy);
}
} // namespace ObjectsFeedsLocal

FeedsBuilder* ObjectsFeedsBuilder::GetFeedsBuilder() const { return m_feedsBuilder.get(); }

FeedsTurnBuilder* ObjectsFeedsBuilder::GetFeedsTurnBuilder() const { return m_feedsTurnBuilder.get(); }

void ObjectsFeedsBuilder::SetFeedsBuilder(FeedsBuilder* builder)
{
    OM::SetReferencedObject(this, m_feedsBuilderAttId, builder);
}

void ObjectsFeedsBuilder::SetFeedsTurnBuilder(FeedsTurnBuilder* builder)
{
    OM::SetReferencedObject(this, m_feedsTurnBuilderAttId, builder);
}

void ObjectsFeedsBuilder::InitCreate(PARAM** params, int count)
{
    using namespace ObjectsFeedsLocal;
    if (!params || count <= 0 || !params[0])
        ERROR_raise(MERROW_FILE, __LINE__, 3775001, "ObjectsFeedsBuilder got null param object");
    PARAM* first = params[0];
    init_object(PART_ask_part_of_object_p(first));
    for (int i = 0; i < count; ++i) {
        SetParamObjectListLength(i + 1);
        if (params[i])
            SetParamObject(i, params[i]);
    }

    const int type = GetSelectedOprsType();
    if (type == 1 || type == 4) {
        SetFeedsTurnBuilder(FeedsTurnBuilderFactory::Create(first));
        ObjectsFeedsReadSpindleDirection(first, GetFeedsTurnBuilder());
    } else {
        SetFeedsBuilder(FeedsBuilderFactory::Create(first));
        ObjectsFeedsReadSpindleDirection(first, GetFeedsBuilder());
        if (type == 2)
            GetFeedsBuilder()->SetAvailableMotion(kObjectsFeedsMixedMotion);
    }
}

bool ObjectsFeedsBuilder::IsTurnOpr()
{
    using namespace ObjectsFeedsLocal;
    if (GetParamObjectListLength() == 0)
        return false;
    const PARAM* first = GetParamObject(0);
    return ObjectsFeedsIsKind(first, TOPR::ClassId) || ObjectsFeedsIsKind(first, LMCOP::ClassId);
}

bool ObjectsFeedsBuilder::IsAllSameOprs()
{
    using namespace ObjectsFeedsLocal;
    const int count = GetParamObjectListLength();
    if (count < 2)
        return false;
    // A null element (or a PARAM deleted since) is of no class.
    const PARAM* first = GetParamObject(0);
    if (!first)
        return false;
    for (int i = 1; i < count; ++i)
        if (!ObjectsFeedsIsKind(GetParamObject(i), first->GetClassId()))
            return false;
    return true;
}

int ObjectsFeedsBuilder::GetSelectedOprsType()
{
    if (GetParamObjectListLength() < 2)
        return IsTurnOpr() ? 1 : 0;
    if (!IsAllSameOprs())
        return 2;
    return IsTurnOpr() ? 4 : 3;
}

int ObjectsFeedsBuilder::validate_nothrow()
{
    // The item made at creation answers, whatever became of the list since.
    if (FeedsTurnBuilder* turn = GetFeedsTurnBuilder()) {
        if (int code = turn->validate_nothrow())
            return code;
    } else if (FeedsBuilder* feeds = GetFeedsBuilder()) {
        if (int code = feeds->validate_nothrow())
            return code;
    }
    return CommitRefusal();
}

std::vector<PARAM*> ObjectsFeedsBuilder::FurtherOperations()
{
    std::vector<PARAM*> further;
    const int count = GetParamObjectListLength();
    if (count < 2)
        return further;
    std::unordered_set<PARAM*> seen{GetParamObject(0)};
    for (int i = 1; i < count; ++i)
        if (PARAM* operation = GetParamObject(i); seen.insert(operation).second)
            further.push_back(operation);
    return further;
}

bool ObjectsFeedsBuilder::AllOperations()
{
    for (int i = 0; i < GetParamObjectListLength(); ++i)
        if (!ObjectsFeedsLocal::ObjectsFeedsIsKind(GetParamObject(i), OPR::ClassId))
            return false;
    return true;
}

int ObjectsFeedsBuilder::AskCommitRefusal(bool raise)
{
    using namespace ObjectsFeedsLocal;
    // The first item checks itself before its first write. Each further operation's item validates in its commit,
    // after the first one's are written, over what the operation holds and what it takes of the first.
    if (!AllOperations())
        return 0;
    FeedsTurnBuilder* turn = GetFeedsTurnBuilder();
    FeedsBuilder* feeds = turn ? nullptr : GetFeedsBuilder();
    const bool sameClass = GetSelectedOprsType() == 3;
    for (PARAM* operation : FurtherOperations())
        if (int code = ObjectsFeedsThroughCopy(turn, feeds, operation, sameClass,
                                               [&](auto* copy) { return SelfCheckedRefusalOf(raise, copy); }))
            return code;
    return 0;
}

tag_t ObjectsFeedsBuilder::CommitImpl()
{
    using namespace ObjectsFeedsLocal;
    const auto writing = CheckBeforeWriting();
    const int count = GetParamObjectListLength();
    PARAM* first = count > 0 ? GetParamObject(0) : nullptr;
    FeedsTurnBuilder* turn = GetFeedsTurnBuilder();
    FeedsBuilder* feeds = turn ? nullptr : GetFeedsBuilder();
    if (turn) {
        turn->CommitTo();
        ObjectsFeedsWriteSpindleDirection(first, turn);
    } else if (feeds) {
        feeds->CommitTo();
        ObjectsFeedsWriteSpindleDirection(first, feeds);
    }

    if (!AllOperations())
        return kObjectsFeedsWrongKind;

    const bool sameClass = GetSelectedOprsType() == 3;
    for (PARAM* operation : FurtherOperations())
        ObjectsFeedsThroughCopy(turn, feeds, operation, sameClass, [&](auto* copy) {
            copy->CommitTo();
            ObjectsFeedsWriteSpindleDirection(operation, copy);
            return 0;
        });
    return 0;
}

char* ObjectsFeedsBuilder::ask_journal_class_name() { return SM_string_copy("CAM.ObjectsFeedsBuilder"); }

} // namespace VORN::CamBuilder
