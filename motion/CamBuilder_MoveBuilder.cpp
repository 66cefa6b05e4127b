/*
 * Edits one manual move: InitCreate reads motion type, feed and protection from the move's data,
 * the setters change the builder's own values, and CommitImpl writes them back. A builder without
 * a move starts from defaults and needs one, which MakeMoveIfNone can make, before it commits.
 * Outside the older release, custom parameters run alongside: private copies of the entries feed a
 * list of parameter objects, the accessors by index edit that list, and CommitParameters carries
 * the values through the copies into the move data. Builders sharing an uncommitted move use holds
 * to decide which of them deletes it.
 */
#include "motion/CamBuilder_MoveBuilder.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "motion/CamBuilder_ManualMoveCommon.hpp"
#if !MERROW_OLDER_BUILD
#include "framework/CamBuilder_UdeParameterBoolean.hpp"
#include "framework/CamBuilder_UdeParameterDouble.hpp"
#include "framework/CamBuilder_UdeParameterInteger.hpp"
#include "framework/CamBuilder_UdeParameterOption.hpp"
#include "framework/CamBuilder_UdeParameterString.hpp"
#include "framework/CamBuilder_UdeParameterTag.hpp"
#include "kelmora/list.hpp"
#include "kelmora/part.hpp"
#include "kelmora/update.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#endif

#include <algorithm>
#include <vector>

namespace VORN::CamBuilder {

namespace {

// The move data of a manual move; null for any other PARAM.
PARAM* MoveDataOf(PARAM* param)
{
    auto* move = dynamic_cast<Cam::ManualMove*>(param);
    return move ? move->GetManualMoveData() : nullptr;
}

#if !MERROW_OLDER_BUILD

// Entry types 10 and above (the standard parameters) get no parameter.
constexpr int kFirstEntryWithoutParameter = 10;

// Also guards the two tables below, which are indexed by entry type: null entries, negative types
// and types from 10 up must not reach them.
bool HasParameter(const Cam::CustomParameterData* entry)
{
    return entry && entry->GetType() >= 0 && entry->GetType() < kFirstEntryWithoutParameter;
}

// The customization item of each entry type that has a parameter.
constexpr int kCustomItems[kFirstEntryWithoutParameter] = {4300, 4301, 4302, 4303, 4304, 4305, 4306, 1017, 1019, 1018};
// Indexed by entry type, like the items above; CommitParameters chooses by these codes how a value
// is read back. Type 3 gives 'b', for example, and is read as a boolean.
constexpr char kTypeCodes[kFirstEntryWithoutParameter] = {'i', 'd', 's', 'b', 'o', 'p', 'v', 'g', 'g', 'g'};

// Builds the parameter object for an entry, with the entry's default text as its first value.
// Numbers and booleans are parsed from that text, so a boolean is on for "1" and off for "0", the
// form CommitParameters writes. Types 5 and 6 take the entry's tag instead, and types 2 and 7 to 9
// end up as strings.
UdeParameter* MakeParameter(PARAM* operation, const Cam::CustomParameterData& entry)
{
    const char* name = entry.GetName();
    UString label(name);
    const char* text = entry.GetDefaultValue();
    switch (entry.GetType()) {
    case 0: return UdeParameterIntegerFactory::CreateFromParam(operation, name, label, false, true, std::atoi(text));
    case 1: return UdeParameterDoubleFactory::CreateFromParam(operation, name, label, false, true, std::atof(text));
    case 3:
        return UdeParameterBooleanFactory::CreateFromParam(operation, name, label, false, true, std::atoi(text) != 0);
    case 4: {
        UdeParameterOption::Choices choices;
        for (const std::string& option : entry.GetOptions())
            choices.emplace_back(option);
        return UdeParameterOptionFactory::CreateFromParam(operation, name, label, false, true,
                                                          static_cast<int>(choices.size()), choices, UString(text));
    }
    case 5:
    case 6:
        return UdeParameterTagFactory::CreateFromParam(operation, name, label, false, true, entry.GetTagValue());
    default: return UdeParameterStringFactory::CreateFromParam(operation, name, label, false, true, UString(text));
    }
}
#endif

} // namespace

// Fills the builder from the move. Without a move it sets the defaults a new one starts from; with
// a PARAM that has no manual move data it returns before setting anything of its own.
void MoveBuilder::InitCreate(PARAM* move)
{
    ParamBuilder::InitCreate(move);
    if (!move) {
        SetMotionType(static_cast<JA_CAM_MOVE_BUILDER_motion>(7));
        SetFeedType(static_cast<JA_CAM_MOVE_BUILDER_feed>(0));
        SetFeedRate(0);
        SetFeedUnit(JA_CAM_TYPEDEFS_feed_rate_unit_none);
        SetProtectedMove(true);
        return;
    }
    PARAM* data = MoveDataOf(move);
    if (!data)
        return;
    SetMotionType(static_cast<JA_CAM_MOVE_BUILDER_motion>(data->ask_int(7028)));
    SetFeedType(static_cast<JA_CAM_MOVE_BUILDER_feed>(data->ask_int(1320) != 0 ? 1 : 0));
    FEED_content_s feed{};
    // The cast needs no check, since MoveDataOf gives data only for a manual move. When the move
    // reports no feed, rate and unit stay as they were.
    if (static_cast<Cam::ManualMove*>(move)->GetFeed(&feed)) {
        SetFeedRate(feed.value);
        SetFeedUnit(static_cast<JA_CAM_TYPEDEFS_feed_rate_unit>(feed.unit));
    }
    SetProtectedMove(data->ask_logical(7080));
}

Cam::ManualMove* MoveBuilder::MakeMoveIfNone(int kind, bool customizable)
{
    // Null therefore has two meanings for the caller: the builder already had a move, or none
    // could be made. Only a move made by this call is returned.
    if (GetParamObject())
        return nullptr;
    Cam::CustomParameterMaps* maps = nullptr;
    int parameterCount = 0;
#if MERROW_OLDER_BUILD
    // The older release's moves carry no custom parameters: every new move is plain.
    (void)customizable;
#else
    if (customizable) {
        maps = GetParameterMaps();
        parameterCount = GetNumParameters();
    }
#endif
    Cam::ManualMove* made = manualmove::MakeMove(kind, maps, parameterCount);
    if (made)
        SetParamObject(made);
    return made;
}

#if !MERROW_OLDER_BUILD
MoveBuilder::~MoveBuilder() { FreeCopies(); }

void MoveBuilder::InitCreateWithCustomization(PARAM* move, PARAM* operation, int kind)
{
    // InitializeParameters picks its source by whether the builder has a move, so this has to run
    // first.
    InitCreate(move);
    InitializeParameters(operation, kind);
}

// Finds the custom entries and builds the parameters from them. An existing move supplies its own
// entries; for a new one they come from the operation and the kind, along with the maps that
// MakeMoveIfNone later needs to customize the move.
void MoveBuilder::InitializeParameters(PARAM* operation, int kind)
{
    int count = 0;
    Cam::CustomParameterData* const* entries = nullptr;
    if (PARAM* move = GetParamObject()) {
        if (auto* data = dynamic_cast<Cam::ManualMoveData*>(MoveDataOf(move)))
            entries = data->GetCustomParameters(&count);
    } else {
        entries = Cam::GetCustomParameters(operation, kind, &count);
        SetParameterMaps(Cam::GetCustomParameterMaps(operation, kind));
    }
    // This counts every entry, including those without a parameter, so it can be larger than
    // GetNumParameters, which counts the list.
    SetNumParameters(count);
    if (count > 0 && entries) {
        // Copies of our own: the move data or the operation may replace theirs while we edit.
        TakeCopies(entries, count);
        SetParametersData(m_copies);
        UpdateParameters(operation);
    } else {
        SetParametersData(nullptr);
    }
}

// Replaces the builder's copies with copies of the given entries. The entries must not be the
// builder's current copies, because those are freed first. Null entries stay null, so positions
// match the source.
void MoveBuilder::TakeCopies(Cam::CustomParameterData* const* entries, int count)
{
    FreeCopies();
    m_copies = static_cast<Cam::CustomParameterData**>(SM_alloc(sizeof(Cam::CustomParameterData*) * count));
    m_copyCount = count;
    for (int i = 0; i < count; ++i)
        m_copies[i] = entries[i] ? new Cam::CustomParameterData(*entries[i]) : nullptr;
}

void MoveBuilder::FreeCopies()
{
    // The entries were made with new and the array with SM_alloc, so each is released its own way.
    // Resetting pointer and count keeps a second call from deleting the entries again.
    for (int i = 0; i < m_copyCount; ++i)
        delete m_copies[i];
    SM_free(m_copies);
    m_copies = nullptr;
    m_copyCount = 0;
}

void MoveBuilder::post_copy()
{
    ParamBuilder::post_copy();
    // The copied builder needs entries of its own; if it shared the original's, a commit of one
    // would change the values of the other, and they would go when the original frees them.
    if (m_parameterData && m_numParams > 0) {
        TakeCopies(m_parameterData, m_numParams);
        m_parameterData = m_copies;
    } else {
        m_parameterData = nullptr;
    }
    UICOMPJA_list* list = GetParameters();
    if (!list)
        return;
    // A list of its own, which deletes its parameters with itself as the original's does.
    UICOMPJA_list* own = UICOMPJA_listFactory::object(ask_owning_part());
    try {
        for (int i = 0, n = list->count(); i < n; ++i)
            own->append(OM_deep_copy_object(list->element(i), own));
    } catch (...) {
        // A failed element copy discards the half-filled list before the error goes on;
        // SetParameters below runs only once all elements are copied.
        UPDATE_log_object_to_delete(own);
        UPDATE_do_delete_no_update();
        throw;
    }
    SetParameters(own);
}

// Rebuilds the parameter list from the entries, reusing the list if there is one. Entries without
// a parameter are skipped, so list positions and entry positions can differ; EntryOf maps one to
// the other.
void MoveBuilder::UpdateParameters(PARAM* operation)
{
    UICOMPJA_list* list = GetParameters();
    if (list)
        list->clear(true);
    else
        list = UICOMPJA_listFactory::object(ask_owning_part());
    Cam::CustomParameterData** entries = GetParametersData();
    for (int i = 0; entries && i < m_numParams; ++i)
        if (HasParameter(entries[i])) {
            UdeParameter* parameter = MakeParameter(operation, *entries[i]);
            // One factory serves types 5 and 6 and another types 2 and 7 to 9, so the code from
            // the table is what tells them apart afterwards.
            parameter->SetParType(kTypeCodes[entries[i]->GetType()]);
            list->append(parameter);
        }
    SetParameters(list);
    list->SetDeleteListItemsInDestructor(true);
}

// Turns a position in the parameter list into one among the entries by counting down over the
// entries that have a parameter. With entry types 1, 12 and 4, list index 1 gives entry 2, because
// type 12 does not lower the count. Past the last one it answers -1.
int MoveBuilder::EntryOf(int index) const
{
    Cam::CustomParameterData** entries = GetParametersData();
    for (int i = 0; entries && i < m_numParams; ++i)
        if (HasParameter(entries[i]) && index-- == 0)
            return i;
    return -1;
}

// Moves the edited values from the parameter list into the entry copies, then gives the move data
// all the entries. Does nothing without a list, entries or manual move data.
void MoveBuilder::CommitParameters()
{
    Cam::CustomParameterData** entries = GetParametersData();
    if (!GetParameters() || m_numParams <= 0 || !entries)
        return;
    auto* data = dynamic_cast<Cam::ManualMoveData*>(MoveDataOf(GetParamObject()));
    if (!data)
        return;
    for (int k = 0, n = GetNumParameters(); k < n; ++k) {
        int position = EntryOf(k);
        if (position < 0)
            break;
        Cam::CustomParameterData* entry = entries[position];
        // A copy of the default text, since it may be handed back to the same entry below. Types
        // that set no new text, such as tags, thereby keep the one they had.
        std::string text = entry->GetDefaultValue();
        char number[64];
        switch (GetParameterType(k)) {
        case 'b':
            entry->SetIntValue(GetBooleanValue(k) ? 1 : 0);
            std::snprintf(number, sizeof number, "%d", entry->GetIntValue());
            text = number;
            break;
        case 'd':
            entry->SetDoubleValue(GetDoubleValue(k));
            // The entry gets the number as a double and, through the text, with six decimals: 2.5
            // becomes "2.500000".
            std::snprintf(number, sizeof number, "%f", entry->GetDoubleValue());
            text = number;
            break;
        case 'i':
            entry->SetIntValue(GetIntegerValue(k));
            std::snprintf(number, sizeof number, "%d", entry->GetIntValue());
            text = number;
            break;
        case 'l':
        case 'o':
        case 's':
            text = GetStringValue(k).GetText();
            entry->SetValue(text.c_str());
            break;
        case 'p':
        case 'v': entry->SetTagValue(GetTagValue(k)); break;
        default: break;
        }
        entry->SetDefaultValue(text.c_str());
    }
    // All entries go back, also those without a parameter, so the move data keeps their number and
    // order.
    data->SetCustomParameters(m_numParams, entries);
}

// Adds one item for each entry that has a parameter, in entry order: entry types 1, 12 and 4 add
// 4301 and 4304.
void MoveBuilder::GetCustomParameterItems(std::vector<int>& items)
{
    Cam::CustomParameterData** entries = GetParametersData();
    for (int i = 0; entries && i < m_numParams; ++i)
        if (HasParameter(entries[i]))
            items.push_back(kCustomItems[entries[i]->GetType()]);
}
#endif

JA_CAM_MOVE_BUILDER_motion MoveBuilder::GetMotionType()
{
    // A stored value outside 1 to 9 reads as 7, whereas the setter turns values outside its range
    // into 1: setting 12 stores 1, but a stored 0 reads as 7.
    int type = m_motionType;
    return static_cast<JA_CAM_MOVE_BUILDER_motion>(type >= 1 && type <= 9 ? type : 7);
}

void MoveBuilder::SetMotionType(JA_CAM_MOVE_BUILDER_motion type)
{
    int value = type >= 2 && type <= 9 ? type : 1;
    merrow::glue::StoreValue(this, m_motionType, value);
}

JA_CAM_MOVE_BUILDER_feed MoveBuilder::GetFeedType() { return static_cast<JA_CAM_MOVE_BUILDER_feed>(m_feedType == 1); }

void MoveBuilder::SetFeedType(JA_CAM_MOVE_BUILDER_feed type)
{
    // Anything but 1 is stored as 0, so CommitImpl writes rate and unit only for feed type 1.
    merrow::glue::StoreValue(this, m_feedType, type == 1 ? 1 : 0);
}

char* MoveBuilder::ask_journal_class_name() { return SM_string_copy("CAM.MoveBuilder"); }

#if MERROW_OLDER_BUILD
int MoveBuilder::validate_nothrow()
{
    if (int code = ParamBuilder::validate_nothrow())
        return code;
    // Checks the stored value rather than GetMotionType, which would turn a value out of range
    // into 7 and hide it.
    int type = m_motionType;
    return type >= 1 && type <= 9 ? 0 : 3775902;
}
#endif

// Writes the builder's values into its move and returns the move's tag. The builder must have a
// move by now, its own or one from MakeMoveIfNone, else 3775002 is raised. Validation comes before
// the base commit and the writes, so a builder that fails it leaves the move data unchanged here.
tag_t MoveBuilder::CommitImpl()
{
    PARAM* param = GetParamObject();
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "MoveBuilder class received no PARAM object.");
    if (!CanSkipValidationOnCommit())
        validate();
    ParamBuilder::CommitImpl();
    if (PARAM* data = MoveDataOf(param)) {
        data->set_int(7028, GetMotionType());
        data->set_int(1320, GetFeedType());
        // With any other feed type the rate and unit already in the move data stay untouched.
        if (GetFeedType() == 1) {
            data->set_real(1316, GetFeedRate());
            data->set_int(1402, GetFeedUnit());
        }
        data->set_logical(7080, GetProtectedMove());
#if !MERROW_OLDER_BUILD
        CommitParameters();
#endif
    }
    // The move the builder made stays once committed, also from the copies that share it. Another builder over
    // the move leaves it to its maker.
    if (GetBuilderCanDestroyParamObject())
        while (auto* other = static_cast<MoveBuilder*>(OM_ask_other_holder(param, MoveBuilderClassId, this)))
            other->SetBuilderCanDestroyParamObject(false);
    // Each pass of the loop above took the flag, and with it the hold, from one other builder,
    // which is what lets the search end. This builder gives up its own last, so destroying it
    // later leaves the move alone.
    SetBuilderCanDestroyParamObject(false);
    return param->ask_tag();
}

// The builders that may destroy a move hold it with the host, which answers "another holds it" from the move's
// holders alone: an undo gives back the hold with the flag, a copy holds what its original does.
void MoveBuilder::SetBuilderCanDestroyParamObject(bool on)
{
    merrow::glue::StoreValue(this, m_builderCanDestroyParamObject, on);
    // The hold is taken on the move the builder has at this moment, so the move must be set before
    // the flag is turned on; turning it off releases the hold.
    OM_set_hold(this, MoveBuilderClassId, on ? GetParamObject() : nullptr);
}

void MoveBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] { implement_destroy(); });
}

// Deletes a move this builder may destroy, unless another builder still holds it, then the
// parameter list. After a commit the flag is off and the move stays.
void MoveBuilder::implement_destroy()
{
    if (PARAM* param = GetParamObject(); param && GetBuilderCanDestroyParamObject()) {
        // The reference goes first, so that the builder no longer points at the move when it is
        // deleted.
        SetParamObject(nullptr);
        // A copy shares the move its original made and did not commit: the move goes with the last of them.
        if (!OM_ask_other_holder(param, MoveBuilderClassId, this))
            PARAM_delete(param);
    }
#if !MERROW_OLDER_BUILD
    if (UICOMPJA_list* list = GetParameters()) {
        // The copies themselves go with the object, so that an undo that brings the builder back finds them.
        SetParametersData(nullptr);
        // The list is logged, then detached from the builder, and only then deleted, so the
        // reference is already empty when the deletion runs.
        UPDATE_log_object_to_delete(list);
        SetParameters(nullptr);
        UPDATE_do_delete_no_update();
    }
#endif
}

OPR* MoveBuilder::GetOperation() const { return m_operation.get(); }

void MoveBuilder::SetOperation(OPR* operation) { OM::SetReferencedObject(this, m_operationAttId, operation); }

#if !MERROW_OLDER_BUILD

UICOMPJA_list* MoveBuilder::GetParameters() const { return m_parameters.get(); }

void MoveBuilder::SetParameters(UICOMPJA_list* list) { OM::SetReferencedObject(this, m_parametersAttId, list); }

Cam::CustomParameterMaps* MoveBuilder::GetParameterMaps() const { return m_parameterMaps.get(); }

void MoveBuilder::SetParameterMaps(Cam::CustomParameterMaps* maps)
{
    OM::SetReferencedObject(this, m_parameterMapsAttId, maps);
}

Cam::CustomParameter* MoveBuilder::GetCustomParametersElement(int index) const
{
    if (index < 0 || index >= m_customParameters.size())
        OM::VariableObject::ThrowIndexOutOfRange(&m_customParameters, index);
    return m_customParameters[index];
}

void MoveBuilder::SetCustomParametersElement(int index, Cam::CustomParameter* parameter)
{
    // An index equal to the length appends: with two elements, 0 and 1 replace, 2 grows the array
    // to three, and 3 raises. The array has to grow before the pointer can be set.
    int length = m_customParameters.size();
    if (index < 0 || index > length)
        OM::ThrowIndexOutOfRange(index, 0, -1);
    if (index == length)
        merrow::glue::SetLength(this, m_customParametersAttId, length + 1);
    OM::PointerVla::SetTwoWayPointerValue(this, m_customParametersAttId, index, parameter);
}

// ---- Custom parameters by index.

int MoveBuilder::GetNumParameters()
{
    UICOMPJA_list* list = GetParameters();
    return list ? list->count() : 0;
}

// The common entry of the accessors below. The index counts positions in the list, not among the
// entries, and one out of range raises, also when there is no list. The unchecked cast relies on
// the list holding only parameter objects, as UpdateParameters fills it.
UdeParameter* MoveBuilder::Parameter(int index) const
{
    UICOMPJA_list* list = GetParameters();
    int count = list ? list->count() : 0;
    if (index < 0 || index >= count)
        OM::ThrowIndexOutOfRange(index, 0, count);
    return static_cast<UdeParameter*>(list->element(index));
}

const char* MoveBuilder::GetParameterName(int index) { return Parameter(index)->GetParameterName(); }

UString MoveBuilder::GetParameterLabel(int index) const { return Parameter(index)->GetParameterLabel(); }

bool MoveBuilder::IsParameterOptional(int index) { return Parameter(index)->IsParameterOptional(); }

bool MoveBuilder::IsParameterActive(int index) { return Parameter(index)->IsActive(); }

void MoveBuilder::SetParameterActive(int index, bool active) { Parameter(index)->SetActive(active); }

char MoveBuilder::GetParameterType(int index) const { return Parameter(index)->GetParType(); }

// Like the other typed getters, answers a neutral value when the parameter is of another type: 0,
// false, an empty string or no tag. The setters then do nothing. A bad index still raises, through
// Parameter.
int MoveBuilder::GetIntegerValue(int index)
{
    auto* p = dynamic_cast<UdeParameterInteger*>(Parameter(index));
    return p ? p->GetIntegerValue() : 0;
}

void MoveBuilder::SetIntegerValue(int index, int value)
{
    if (auto* p = dynamic_cast<UdeParameterInteger*>(Parameter(index)))
        p->SetIntegerValue(value);
}

double MoveBuilder::GetDoubleValue(int index)
{
    auto* p = dynamic_cast<UdeParameterDouble*>(Parameter(index));
    return p ? p->GetDoubleValue() : 0;
}

void MoveBuilder::SetDoubleValue(int index, double value)
{
    if (auto* p = dynamic_cast<UdeParameterDouble*>(Parameter(index)))
        p->SetDoubleValue(value);
}

bool MoveBuilder::GetBooleanValue(int index)
{
    auto* p = dynamic_cast<UdeParameterBoolean*>(Parameter(index));
    return p && p->GetBooleanValue();
}

void MoveBuilder::SetBooleanValue(int index, bool value)
{
    if (auto* p = dynamic_cast<UdeParameterBoolean*>(Parameter(index)))
        p->SetBooleanValue(value);
}

// Serves both string and option parameters, so CommitParameters can read the codes 's' and 'o' the
// same way; for an option it is the chosen text, not a position.
UString MoveBuilder::GetStringValue(int index) const
{
    UdeParameter* parameter = Parameter(index);
    if (auto* s = dynamic_cast<UdeParameterString*>(parameter))
        return s->GetStringValue();
    if (auto* o = dynamic_cast<UdeParameterOption*>(parameter))
        return o->GetStringValue();
    return UString();
}

void MoveBuilder::SetStringValue(int index, UString value)
{
    UdeParameter* parameter = Parameter(index);
    if (auto* s = dynamic_cast<UdeParameterString*>(parameter))
        s->SetStringValue(value);
    else if (auto* o = dynamic_cast<UdeParameterOption*>(parameter))
        o->SetStringValue(value);
}

int MoveBuilder::GetNumOptions(int index)
{
    auto* p = dynamic_cast<UdeParameterOption*>(Parameter(index));
    return p ? p->GetOptionValuesCount() : 0;
}

UString MoveBuilder::GetOptions(int index, int option) const
{
    auto* p = dynamic_cast<UdeParameterOption*>(Parameter(index));
    return p ? p->GetOptionValues(option) : UString();
}

tag_t MoveBuilder::GetTagValue(int index)
{
    auto* p = dynamic_cast<UdeParameterTag*>(Parameter(index));
    return p ? p->GetTagValue() : NULL_TAG;
}

void MoveBuilder::SetTagValue(int index, tag_t value)
{
    if (auto* p = dynamic_cast<UdeParameterTag*>(Parameter(index)))
        p->SetTagValue(value);
}

// Finds a parameter by exact name, case included; of several with the same name the first in the
// list wins. A null name is looked up as an empty one. Without a match it raises 3775001, so
// callers get no null back.
UdeParameter* MoveBuilder::GetParameter(const char* name)
{
    const char* wanted = name ? name : "";
    UICOMPJA_list* list = GetParameters();
    for (int i = 0, n = list ? list->count() : 0; i < n; ++i) {
        auto* parameter = static_cast<UdeParameter*>(list->element(i));
        if (std::strcmp(parameter->GetParameterName(), wanted) == 0)
            return parameter;
    }
    ERROR_raise(MERROW_FILE, __LINE__, 3775001, "There is no parameter with this name");
}

// ---- Move builders by kind.

MoveBuilder* MoveBuilderFactory::MakeManualMoveBuilder(const OPR* operation, int kind)
{
    // A missing operation gives null in any case; the checking level only decides whether an
    // assertion is reported as well.
    if (!operation) {
        if (MACH__checking_level > 0)
            ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s\n%s", "pOperation != NULL",
                                   "CamBuilder::MoveBuilderFactory::MakeManualMoveBuilder() - invalid input parameter "
                                   "(pOperation)");
        return nullptr;
    }
    return CreateMoveBuilder(operation, nullptr, kind);
}

MoveBuilder* MoveBuilderFactory::MakeManualMoveBuilder(const OPR* operation, const Cam::ManualMove* move)
{
    if (!operation) {
        if (MACH__checking_level > 0)
            ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s\n%s", "pOperation != NULL",
                                   "CamBuilder::MoveBuilderFactory::MakeManualMoveBuilder() - invalid input parameter "
                                   "(pOperation)");
        return nullptr;
    }
    // The kind comes from the move's own data, so a missing move, or one without manual move data,
    // gives null.
    auto* data = move ? dynamic_cast<Cam::ManualMoveData*>(move->GetManualMoveData()) : nullptr;
    if (!data)
        return nullptr;
    return CreateMoveBuilder(operation, move, data->ask_int(6100));
}

// Makes the builder through the move collection, which works with tags: operation and move go in
// as tags, and the builder's tag comes back and is turned into a pointer. A null move is passed as
// a null tag. Any kind but the three in the switch gives null, as does a collection call that
// leaves the builder tag empty.
MoveBuilder* MoveBuilderFactory::CreateMoveBuilder(const OPR* operation, const Cam::ManualMove* move, int kind)
{
    tag_t operationTag = operation ? operation->GetObjectTag() : NULL_TAG;
    tag_t moveTag = move ? move->GetObjectTag() : NULL_TAG;
    auto* collection = dynamic_cast<IMoveCollection*>(
        ZELTA::ClassInitializer::GetUnjournalledInterface("CAM.MoveCollection"));
    if (!collection)
        return nullptr;
    tag_t builder = NULL_TAG;
    switch (kind) {
    case 810: collection->CreateRotaryPointMoveBuilder(operationTag, moveTag, &builder); break;
    case 821: collection->CreateFollowCurveMoveBuilder(operationTag, moveTag, &builder); break;
    case 822: collection->CreateFollowPartMoveBuilder(operationTag, moveTag, &builder); break;
    default: return nullptr;
    }
    return builder ? dynamic_cast<MoveBuilder*>(TAG_ask_pointer_of_tag(builder)) : nullptr;
}

#endif

} // namespace VORN::CamBuilder
