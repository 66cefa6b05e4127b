/*
 * Edits the approach, departure and traverse data of up to three Ncm objects. InitCreate reads a
 * side's data into a method number, sub-builders and post commands, and keeps the post commands as
 * read beside the ones held. Validation and commit look at approach and departure through the
 * AppDep that Side() fills, so both share one code path, while traverse has its own. The commit
 * writes the move type and the values that type uses. Item 1600 has two writers, the event set and
 * the held tag; comparing held with read decides whether the tag is written too.
 */
#include "milling/CamBuilder_NcmTransferBuilder.hpp"
#include "corvane/ncm.hpp"
#include "corvane/path.hpp"
#include "dostrel/om.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "framework/CamBuilder_UdeSet.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "kelmora/update.hpp"
#include "milling/CamBuilder_NcmClearanceBuilder.hpp"
#include "milling/CamBuilder_NcmCommon.hpp"

namespace VORN::CamBuilder {

// Helpers of this file only.
namespace ncm::transfer {
constexpr int kMoveTypeItem = 6100;
constexpr int kLengthItem = 6101;
constexpr int kHeightItem = 6102;
constexpr int kVectorItem = 6104;
constexpr int kSafeDistanceItem = 6119;
constexpr int kToolAxisItem = 1202;
constexpr int kPostCommandsItem = 1600;
constexpr int kOtherEventsKind = 3;

// Methods run from 0 to 7. A new one needs its code in the table, a case in ValidateAppDep and,
// unless it commits just clearance, tool axis and post commands, one in CommitAppDep.
constexpr int kMethodCount = 8;
// The code each approach and departure method writes; method 0 writes none.
constexpr int kMethodCodes[kMethodCount] = {-1, 0, 111, 110, 130, 134, 135, 136};
constexpr int kOtherMethod = 6; // what an unlisted code reads as, and what an unknown method writes
// Indexed by traverse type: type 2 writes 730. Slot 0 stands for inherited, which resets the data
// instead of writing a code.
constexpr int kTraverseCodes[] = {-1, 710, 730, 700, 760};
// Type 3, code 700, stands in for unlisted codes and for types outside the table.
constexpr int kOtherTraverse = 3;

// The first code of each side's failures; the others follow it.
constexpr int kApproachCodes = 3875300;
// Added to a Failure offset, this tells both side and cause: a departure without a vector gives
// 3875310 + 3 = 3875313.
constexpr int kDepartureCodes = 3875310;
// Offsets from a side's first code. The traverse codes in ValidateTraverse follow the same layout
// from 3875320, but are written out there.
enum Failure { kBadMethod = 0, kSameNotAllowed = 1, kBadLength = 2, kNoVector = 3, kBadOption = 4, kNoToolAxis = 5 };

// Tests the class before the cast, so null stands for a missing object as well as for one of
// another class; callers then treat the side as having no data.
Cam::Ncm* AsNcm(PARAM* object)
{
    return object && OM::IsSubClass(object->GetClassId(), Cam::Ncm::ClassId) ? static_cast<Cam::Ncm*>(object)
                                                                              : nullptr;
}

// Back to inherited: the data's own post commands go with the reset once nothing else holds them. An event set
// of an open dialog that still names them keeps them, and lets them go when it goes.
void ResetToInherited(PARAM* data)
{
    // Noted before the reset, because afterwards the item no longer yields the local tag. Post
    // commands that are merely inherited give NULL_TAG here and so are never deleted.
    const tag_t own = data->has_local_value(kPostCommandsItem) ? data->ask_tag_value(kPostCommandsItem) : NULL_TAG;
    data->reset_to_inherited();
    OM::Object* entity = own ? TAG_ask_pointer_of_tag(own) : nullptr;
    // Four conditions guard the deletion: the tag still resolves, the data has let go of it, no
    // item refers to it and no top object does. The entity test must stay first, since the count
    // needs a live object.
    if (entity && data->ask_tag_value(kPostCommandsItem) != own && RM_ask_item_references(own).empty() &&
        OM_count_referencing_top_objects(entity, merrow::glue::AnyObjectClass()) == 0)
        UPDATE_log_entity_to_delete(own);
}

// Inherited gives 0 whatever the item holds. Otherwise the search starts at 1, past the -1 slot:
// code 110 gives method 3, code 0 gives method 1, and an unlisted 500 gives 6, which a later
// commit writes as 135.
int MethodOfData(const PARAM* data)
{
    if (data->is_inherited(kMoveTypeItem))
        return 0;
    const int code = data->ask_int(kMoveTypeItem);
    for (int method = 1; method < kMethodCount; ++method)
        if (kMethodCodes[method] == code)
            return method;
    return kOtherMethod;
}

// Works like MethodOfData on the traverse codes: 730 gives type 2, and an unlisted 720 gives type
// 3.
int TraverseOfData(const PARAM* data)
{
    if (data->is_inherited(kMoveTypeItem))
        return 0;
    const int code = data->ask_int(kMoveTypeItem);
    for (int type = 1; type < static_cast<int>(std::size(kTraverseCodes)); ++type)
        if (kTraverseCodes[type] == code)
            return type;
    return kOtherTraverse;
}

// Nonzero means the value was refused. A missing builder passes, and callers use the result as a
// yes or no and report their own code.
int Positive(InheritableToolDepBuilder* builder) { return builder ? builder->ValidatePositive() : 0; }

// A missing builder and one without an object both give NULL_TAG, so the vector checks need a
// single test.
tag_t TagOf(const SmartVectorCompBuilder* builder) { return builder ? builder->GetObjectTag() : NULL_TAG; }
void SetTagOf(SmartVectorCompBuilder* builder, tag_t tag)
{
    if (builder)
        builder->SetObjectTag(tag);
}
} // namespace ncm::transfer

// One side, approach or departure, as validation and commit read it.
struct NcmTransferBuilder::AppDep {
    int firstCode;
    // The number as the caller set it, possibly out of range: ValidateAppDep refuses such a
    // number, CommitAppDep maps it to kOtherMethod.
    int method;
    int option;
    NcmClearanceBuilder* clearance;
    SmartVectorCompBuilder* vector;
    InheritableToolDepBuilder* length;
    InheritableToolDepBuilder* height;
    SmartVectorCompBuilder* toolAxis;
    UdeSet* events;
    tag_t postCommands;
    // Differs from postCommands once the caller has set other ones, and then the commit writes
    // item 1600 itself.
    tag_t postCommandsRead;
};

// Copies the numbers, tags and pointers as they are at the call; later changes to the members do
// not show in it. Both lists follow the field order of AppDep, so a new or moved field must be
// changed in the struct and in both lists together.
NcmTransferBuilder::AppDep NcmTransferBuilder::Side(bool departure) const
{
    using namespace ncm::transfer;
    if (departure)
        return {kDepartureCodes,
                m_departureMethod,
                m_departureToolAxisOption,
                GetDepartureClearanceBuilder(),
                GetDepartureVectorBuilder(),
                GetDepartureLengthBuilder(),
                GetDepartureHeightBuilder(),
                GetDepartureToolAxisVectorBuilder(),
                GetDepUdeSet(),
                GetDeparturePostCommands(),
                m_departurePostCommandsRead};
    return {kApproachCodes,
            m_approachMethod,
            m_approachToolAxisOption,
            GetApproachClearanceBuilder(),
            GetApproachVectorBuilder(),
            GetApproachLengthBuilder(),
            GetApproachHeightBuilder(),
            GetApproachToolAxisVectorBuilder(),
            GetAppUdeSet(),
            GetApproachPostCommands(),
            m_approachPostCommandsRead};
}

char* NcmTransferBuilder::ask_journal_class_name() { return SM_string_copy("CAM.NcmTransferBuilder"); }

// Asks the data itself, not the held tag. Without approach data it returns the value read earlier,
// so the comparison at the end of CommitToImpl sees no change.
tag_t NcmTransferBuilder::ReadApproachPostCommands() const
{
    Cam::Ncm* ncm = ncm::transfer::AsNcm(m_appParam.get());
    PARAM* data = ncm ? ncm->GetApproach() : nullptr;
    return data ? data->ask_tag_value(ncm::transfer::kPostCommandsItem) : m_approachPostCommandsRead;
}
tag_t NcmTransferBuilder::ReadDeparturePostCommands() const
{
    Cam::Ncm* ncm = ncm::transfer::AsNcm(m_depParam.get());
    PARAM* data = ncm ? ncm->GetDeparture() : nullptr;
    return data ? data->ask_tag_value(ncm::transfer::kPostCommandsItem) : m_departurePostCommandsRead;
}
tag_t NcmTransferBuilder::ReadTraversePostCommands() const
{
    Cam::Ncm* ncm = ncm::transfer::AsNcm(m_traParam.get());
    PARAM* data = ncm ? ncm->GetTraverse() : nullptr;
    return data ? data->ask_tag_value(ncm::transfer::kPostCommandsItem) : m_traversePostCommandsRead;
}

void NcmTransferBuilder::InitCreate(PARAM* object, bool allowSame, bool allowToolAxis,
                                    NcmClearanceBuilder* defaultClearance)
{
    using namespace ncm::transfer;
    // One object serves in all three roles, and its approach, departure and traverse data are then
    // read separately.
    InitCreate(object, object, object, allowSame, allowToolAxis, defaultClearance);
}

void NcmTransferBuilder::InitCreate(PARAM* approachObject, PARAM* departureObject, PARAM* traverseObject,
                                    bool allowSame, bool allowToolAxis, NcmClearanceBuilder* defaultClearance)
{
    using namespace ncm::transfer;
    // The base is tied to the approach object alone and is set up even when the early return below
    // is taken.
    NcmCompBuilder::InitCreate(approachObject);
    Cam::Ncm* approach = AsNcm(approachObject);
    Cam::Ncm* departure = AsNcm(departureObject);
    Cam::Ncm* traverse = AsNcm(traverseObject);
    if (!approach && !departure && !traverse)
        return;
    // The parameter objects must be stored before InitAppDep and InitTraverse run, because the
    // functions that read back the post commands reach the data through them.
    SetApproachParamObject(approachObject);
    SetDepartureParamObject(departureObject);
    SetTraverseParamObject(traverseObject);
    SetAllowSame(allowSame);
    SetAllowToolAxis(allowToolAxis);
    // A side without data gets no sub-builders here, which is why the helpers and the commit
    // accept null ones.
    if (PARAM* data = approach ? approach->GetApproach() : nullptr)
        InitAppDep(false, data, defaultClearance);
    if (PARAM* data = departure ? departure->GetDeparture() : nullptr)
        InitAppDep(true, data, defaultClearance);
    if (PARAM* data = traverse ? traverse->GetTraverse() : nullptr)
        InitTraverse(data, defaultClearance);
}

// Both sides use the same item numbers, as each has a data object of its own; the flag just picks
// the members to fill.
void NcmTransferBuilder::InitAppDep(bool departure, PARAM* data, NcmClearanceBuilder* defaultClearance)
{
    using namespace ncm::transfer;
    departure ? SetDepartureMethod(MethodOfData(data)) : SetApproachMethod(MethodOfData(data));
    OM::SetReferencedObject(this, departure ? m_departureClearanceBuilderAttId : m_approachClearanceBuilderAttId,
                            NcmClearanceBuilderFactory::Create(data, defaultClearance));
    // The vector and tool axis builders go in through their setters, and so through m_retired; the
    // other sub-builders are attached directly.
    SmartVectorCompBuilder* vector = SmartVectorCompBuilderFactory::Create(data, kVectorItem);
    departure ? SetDepartureVectorBuilder(vector) : SetApproachVectorBuilder(vector);
    OM::SetReferencedObject(this, departure ? m_departureHeightBuilderAttId : m_approachHeightBuilderAttId,
                            InheritableToolDepBuilderFactory::Create(data, kHeightItem));
    OM::SetReferencedObject(this, departure ? m_departureLengthBuilderAttId : m_approachLengthBuilderAttId,
                            InheritableToolDepBuilderFactory::Create(data, kLengthItem));
    // Only a tool axis of the data's own is read.
    SmartVectorCompBuilder* toolAxis = SmartVectorCompBuilderFactory::Create(data, kToolAxisItem, false);
    departure ? SetDepartureToolAxisVectorBuilder(toolAxis) : SetApproachToolAxisVectorBuilder(toolAxis);
    // No item holds the option; it is derived from the axis just read. Data with an axis of its
    // own starts as specify, data that would merely inherit one starts as none.
    const int option = TagOf(toolAxis) != NULL_TAG ? JA_NCM_TRANSFER_BUILDER_app_dep_tool_axis_options_specify
                                                   : JA_NCM_TRANSFER_BUILDER_app_dep_tool_axis_options_none;
    departure ? SetDepartureToolAxisOption(option) : SetApproachToolAxisOption(option);
    OM::SetReferencedObject(this, departure ? m_depUdeSetAttId : m_appUdeSetAttId,
                            UdeSetFactory::Create(data, kPostCommandsItem, kOtherEventsKind));
    const tag_t postCommands = data->ask_tag_value(kPostCommandsItem);
    if (departure) {
        SetDeparturePostCommands(postCommands);
        // Becomes the baseline for later comparisons, and is read by the same function that
        // CommitToImpl uses after writing.
        m_departurePostCommandsRead = ReadDeparturePostCommands();
    } else {
        SetApproachPostCommands(postCommands);
        m_approachPostCommandsRead = ReadApproachPostCommands();
    }
}

// Traverse has no vector, tool axis, length or height; a clearance and a safe distance take their
// place.
void NcmTransferBuilder::InitTraverse(PARAM* data, NcmClearanceBuilder* defaultClearance)
{
    using namespace ncm::transfer;
    SetTraverseType(TraverseOfData(data));
    OM::SetReferencedObject(this, m_traverseClearanceBuilderAttId,
                            NcmClearanceBuilderFactory::Create(data, defaultClearance));
    OM::SetReferencedObject(this, m_traverseDistanceBuilderAttId,
                            InheritableToolDepBuilderFactory::Create(data, kSafeDistanceItem));
    OM::SetReferencedObject(this, m_traUdeSetAttId, UdeSetFactory::Create(data, kPostCommandsItem, kOtherEventsKind));
    SetTraversePostCommands(data->ask_tag_value(kPostCommandsItem));
    m_traversePostCommandsRead = ReadTraversePostCommands();
}

// Returns 0 or the first failure found. A method's unused values are not looked at: method 2
// checks the height, and a bad length goes unnoticed because the commit would not write it either.
int NcmTransferBuilder::ValidateAppDep(const AppDep& side) const
{
    using namespace ncm::transfer;
    int failure = -1;
    switch (side.method) {
    case 0:
        // Inherited and method 1 return before the tool axis checks, since their commits write no
        // axis.
        return m_allowSame ? 0 : side.firstCode + kSameNotAllowed;
    case 1:
        return 0;
    case 2:
        if (Positive(side.height))
            failure = kBadLength;
        break;
    case 3:
        // The vector is tested first, so an approach lacking a vector and having a bad length
        // reports 3875303, not 3875302.
        if (TagOf(side.vector) == NULL_TAG)
            failure = kNoVector;
        else if (Positive(side.length))
            failure = kBadLength;
        break;
    case 4:
    case 5:
    case 7:
        // The clearance builder's own code is passed on as it is, without the side's first code
        // added.
        if (int code = side.clearance ? side.clearance->validate_nothrow() : 0)
            return code;
        break;
    case 6:
        if (int code = side.clearance ? side.clearance->validate_nothrow() : 0)
            return code;
        if (TagOf(side.vector) == NULL_TAG)
            failure = kNoVector;
        break;
    default:
        return side.firstCode + kBadMethod;
    }
    // The marker starts at -1 because 0 is itself an offset, kBadMethod.
    if (failure >= 0)
        return side.firstCode + failure;
    // Where no tool axis is allowed, neither the option nor the axis can fail validation.
    if (!m_allowToolAxis)
        return 0;
    // Specify needs an axis to go with it: a departure without one gives 3875310 + 5 = 3875315.
    if (side.option == JA_NCM_TRANSFER_BUILDER_app_dep_tool_axis_options_specify)
        return TagOf(side.toolAxis) == NULL_TAG ? side.firstCode + kNoToolAxis : 0;
    return side.option == JA_NCM_TRANSFER_BUILDER_app_dep_tool_axis_options_none ? 0 : side.firstCode + kBadOption;
}

int NcmTransferBuilder::ValidateTraverse() const
{
    using namespace ncm::transfer;
    switch (m_traverseType) {
    case 0:
        return m_allowSame ? 0 : 3875321;
    case 1: {
        NcmClearanceBuilder* clearance = GetTraverseClearanceBuilder();
        return clearance ? clearance->validate_nothrow() : 0;
    }
    // Allowing a tool axis rules this type out, with the same code as an unknown type. Otherwise
    // the safe distance must pass, or 3875322 is returned.
    case 2:
        if (m_allowToolAxis)
            return 3875320;
        return Positive(GetTraverseDistanceBuilder()) ? 3875322 : 0;
    // These types have no values of their own to check.
    case 3:
    case 4:
        return 0;
    default:
        return 3875320;
    }
}

// The first nonzero code wins, in the order base, approach, departure, traverse. A side whose
// parameter object is null is skipped.
int NcmTransferBuilder::validate_nothrow()
{
    using namespace ncm::transfer;
    if (int code = NcmCompBuilder::validate_nothrow())
        return code;
    if (m_appParam.get())
        if (int code = ValidateAppDep(Side(false)))
            return code;
    if (m_depParam.get())
        if (int code = ValidateAppDep(Side(true)))
            return code;
    if (m_traParam.get())
        if (int code = ValidateTraverse())
            return code;
    // Asked last, so a wrong setting is reported ahead of a refusal by the event sets.
    return CommitRefusal();
}

// Passes null for a side without data, because CommitToImpl would not commit that side's event
// set. The order of the arguments must match the commit order there.
int NcmTransferBuilder::AskCommitRefusal(bool raise)
{
    using namespace ncm::transfer;
    // Each side's set is committed after what the sides before it wrote.
    Cam::Ncm* approach = AsNcm(m_appParam.get());
    Cam::Ncm* departure = AsNcm(m_depParam.get());
    Cam::Ncm* traverse = AsNcm(m_traParam.get());
    return CommitRefusalOf(raise, approach && approach->GetApproach() ? GetAppUdeSet() : nullptr,
                           departure && departure->GetDeparture() ? GetDepUdeSet() : nullptr,
                           traverse && traverse->GetTraverse() ? GetTraUdeSet() : nullptr);
}

void NcmTransferBuilder::CommitAppDep(bool departure, PARAM* data)
{
    using namespace ncm::transfer;
    const AppDep before = Side(departure);
    // The event set goes first for every method, so that post commands the caller changed can be
    // written over its result, and so that a reset to inherited also covers what it wrote.
    CommitIfAny(before.events);
    // Empties the axis builder before it is committed below; otherwise it could still hold an axis
    // from before the option was set to none.
    if (before.option == JA_NCM_TRANSFER_BUILDER_app_dep_tool_axis_options_none)
        departure ? SetDepartureToolAxis(NULL_TAG) : SetApproachToolAxis(NULL_TAG);
    // Taken again so that the steps below work on the state left by the event set's commit and the
    // clearing of the axis.
    const AppDep side = Side(departure);
    // Unchanged post commands leave item 1600 to the event set, which has just written it.
    auto postCommands = [&] {
        // With 50 read and 70 held, 70 is written over the event set's value. Clearing to NULL_TAG
        // counts as a change too.
        if (side.postCommands != side.postCommandsRead)
            data->set_tag_value(kPostCommandsItem, side.postCommands);
    };
    // Keeps the index inside the table: a method of 9 or -1 is committed as 6 and writes code 135.
    const int method = side.method >= 0 && side.method < kMethodCount ? side.method : kOtherMethod;
    // Must return here, since a write after the reset would give the data a local value again.
    if (method == 0) {
        ResetToInherited(data);
        return;
    }
    NCM_set_local_int(data, kMoveTypeItem, kMethodCodes[method]);
    switch (method) {
    case 1:
        break;
    case 2:
        CommitIfAny(side.height);
        postCommands();
        CommitIfAny(side.toolAxis);
        break;
    // Both sides commit the same four values in different orders: departure starts with the vector
    // and ends with the post commands, approach starts with the length and ends with the tool
    // axis.
    case 3:
        if (departure) {
            CommitIfAny(side.vector);
            CommitIfAny(side.toolAxis);
            CommitIfAny(side.length);
            postCommands();
        } else {
            CommitIfAny(side.length);
            postCommands();
            CommitIfAny(side.vector);
            CommitIfAny(side.toolAxis);
        }
        break;
    // The one method that uses a clearance and a vector together, matching its two checks in
    // ValidateAppDep.
    case 6:
        CommitIfAny(side.clearance);
        CommitIfAny(side.vector);
        CommitIfAny(side.toolAxis);
        postCommands();
        break;
    // Reached by methods 4, 5 and 7; numbers out of range have already become 6.
    default:
        CommitIfAny(side.clearance);
        CommitIfAny(side.toolAxis);
        postCommands();
        break;
    }
}

void NcmTransferBuilder::CommitTraverse(PARAM* data)
{
    using namespace ncm::transfer;
    // Goes first for the same reason as in CommitAppDep: the held post commands may have to
    // replace what it writes.
    CommitIfAny(GetTraUdeSet());
    // The limit comes from the table's size, so a code added there is accepted here at once. Type
    // 8 would be committed as 3 and write 700.
    const int type = m_traverseType >= 0 && m_traverseType < static_cast<int>(std::size(kTraverseCodes))
                         ? m_traverseType
                         : kOtherTraverse;
    if (type == 0) {
        ResetToInherited(data);
        return;
    }
    NCM_set_local_int(data, kMoveTypeItem, kTraverseCodes[type]);
    // Types 3 and 4 commit no sub-builder; the move type and any changed post commands are all
    // they write.
    if (type == 1)
        CommitIfAny(GetTraverseClearanceBuilder());
    else if (type == 2)
        CommitIfAny(GetTraverseDistanceBuilder());
    if (GetTraversePostCommands() != m_traversePostCommandsRead)
        data->set_tag_value(kPostCommandsItem, GetTraversePostCommands());
}

void NcmTransferBuilder::CommitToImpl()
{
    using namespace ncm::transfer;
    // Stands before the first write, so a refusal raised here leaves the three sides' data as it
    // was.
    RefuseCommit();
    if (Cam::Ncm* approach = AsNcm(m_appParam.get()))
        if (PARAM* data = approach->GetApproach())
            CommitAppDep(false, data);
    if (Cam::Ncm* departure = AsNcm(m_depParam.get()))
        if (PARAM* data = departure->GetDeparture())
            CommitAppDep(true, data);
    if (Cam::Ncm* traverse = AsNcm(m_traParam.get()))
        if (PARAM* data = traverse->GetTraverse())
            CommitTraverse(data);
    // Post commands the caller left as read take what the event sets wrote, as a fresh builder reads them.
    auto follow = [this](tag_t held, tag_t read, tag_t stored, auto set) {
        // With 50 read, 50 held and 80 now stored, the builder takes 80; had the caller set 70, it
        // would keep 70. A stored tag that no longer resolves is not taken over, but NULL_TAG is.
        if (held == read && stored != read && (stored == NULL_TAG || TAG_ask_pointer_of_tag(stored)))
            (this->*set)(stored);
    };
    follow(GetApproachPostCommands(), m_approachPostCommandsRead, ReadApproachPostCommands(),
           &NcmTransferBuilder::SetApproachPostCommands);
    follow(GetDeparturePostCommands(), m_departurePostCommandsRead, ReadDeparturePostCommands(),
           &NcmTransferBuilder::SetDeparturePostCommands);
    follow(GetTraversePostCommands(), m_traversePostCommandsRead, ReadTraversePostCommands(),
           &NcmTransferBuilder::SetTraversePostCommands);
}

tag_t NcmTransferBuilder::GetApproachVector() const { return ncm::transfer::TagOf(GetApproachVectorBuilder()); }
// The tag lives in the vector builder, not in a member here, so the call has no effect while there
// is no such builder.
void NcmTransferBuilder::SetApproachVector(tag_t vector)
{
    ncm::transfer::SetTagOf(GetApproachVectorBuilder(), vector);
}
tag_t NcmTransferBuilder::GetApproachToolAxis() const
{
    return ncm::transfer::TagOf(GetApproachToolAxisVectorBuilder());
}
// Does not touch the tool axis option. While that is none, CommitAppDep clears the axis again, so
// the option must be set to specify for it to be kept.
void NcmTransferBuilder::SetApproachToolAxis(tag_t axis)
{
    ncm::transfer::SetTagOf(GetApproachToolAxisVectorBuilder(), axis);
}
tag_t NcmTransferBuilder::GetDepartureVector() const { return ncm::transfer::TagOf(GetDepartureVectorBuilder()); }
void NcmTransferBuilder::SetDepartureVector(tag_t vector)
{
    ncm::transfer::SetTagOf(GetDepartureVectorBuilder(), vector);
}
tag_t NcmTransferBuilder::GetDepartureToolAxis() const
{
    return ncm::transfer::TagOf(GetDepartureToolAxisVectorBuilder());
}
// As for the approach, the departure option decides whether this axis survives the commit.
void NcmTransferBuilder::SetDepartureToolAxis(tag_t axis)
{
    ncm::transfer::SetTagOf(GetDepartureToolAxisVectorBuilder(), axis);
}

// Null when InitCreate found no approach data; the same goes for the other sub-builder getters and
// their sides.
UdeSet* NcmTransferBuilder::GetAppUdeSet() const { return m_appUdeSet.get(); }
UdeSet* NcmTransferBuilder::GetDepUdeSet() const { return m_depUdeSet.get(); }
UdeSet* NcmTransferBuilder::GetTraUdeSet() const { return m_traUdeSet.get(); }
NcmClearanceBuilder* NcmTransferBuilder::GetApproachClearanceBuilder() const
{
    return m_approachClearanceBuilder.get();
}
SmartVectorCompBuilder* NcmTransferBuilder::GetApproachVectorBuilder() const { return m_approachVectorBuilder.get(); }
InheritableToolDepBuilder* NcmTransferBuilder::GetApproachLengthBuilder() const
{
    return m_approachLengthBuilder.get();
}
InheritableToolDepBuilder* NcmTransferBuilder::GetApproachHeightBuilder() const
{
    return m_approachHeightBuilder.get();
}
SmartVectorCompBuilder* NcmTransferBuilder::GetApproachToolAxisVectorBuilder() const
{
    return m_approachToolAxisVectorBuilder.get();
}
NcmClearanceBuilder* NcmTransferBuilder::GetDepartureClearanceBuilder() const
{
    return m_departureClearanceBuilder.get();
}
SmartVectorCompBuilder* NcmTransferBuilder::GetDepartureVectorBuilder() const
{
    return m_departureVectorBuilder.get();
}
InheritableToolDepBuilder* NcmTransferBuilder::GetDepartureLengthBuilder() const
{
    return m_departureLengthBuilder.get();
}
InheritableToolDepBuilder* NcmTransferBuilder::GetDepartureHeightBuilder() const
{
    return m_departureHeightBuilder.get();
}
SmartVectorCompBuilder* NcmTransferBuilder::GetDepartureToolAxisVectorBuilder() const
{
    return m_departureToolAxisVectorBuilder.get();
}
NcmClearanceBuilder* NcmTransferBuilder::GetTraverseClearanceBuilder() const
{
    return m_traverseClearanceBuilder.get();
}
InheritableToolDepBuilder* NcmTransferBuilder::GetTraverseDistanceBuilder() const
{
    return m_traverseDistanceBuilder.get();
}

// The swap goes through m_retired so that implement_destroy can deal with the replaced builder;
// setting the reference directly would bypass that.
void NcmTransferBuilder::SetApproachVectorBuilder(SmartVectorCompBuilder* builder)
{
    m_retired.Replace(this, m_approachVectorBuilderAttId, builder);
}
void NcmTransferBuilder::SetApproachToolAxisVectorBuilder(SmartVectorCompBuilder* builder)
{
    m_retired.Replace(this, m_approachToolAxisVectorBuilderAttId, builder);
}
void NcmTransferBuilder::SetDepartureVectorBuilder(SmartVectorCompBuilder* builder)
{
    m_retired.Replace(this, m_departureVectorBuilderAttId, builder);
}
void NcmTransferBuilder::SetDepartureToolAxisVectorBuilder(SmartVectorCompBuilder* builder)
{
    m_retired.Replace(this, m_departureToolAxisVectorBuilderAttId, builder);
}

void NcmTransferBuilder::implement_destroy() { m_retired.DestroyAll(); }

// Hands implement_destroy to the shared Destroy helper, so the retired builders are destroyed as
// part of destroying this one.
void NcmTransferBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] { implement_destroy(); });
}

} // namespace VORN::CamBuilder
