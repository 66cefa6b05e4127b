/*
 * Moves the settings of one test cut between a PARAM and the builder. Most settings live in items
 * that are arrays of two entries, of which this object owns one, so a table pairs each item with
 * an attribute and a single walk over it serves both reading and writing. A few plain items and
 * the event builders depend on whether the cut is the secondary one, which is why InitCreate sets
 * that flag before it reads. A commit checks first, then writes the plain items, the arrays and
 * last the cut's own event builders.
 */
#include "turning/CamBuilder_TurnRoughFinishTestCut.hpp"
#include "framework/CamBuilder_PostEventsCiBuilder.hpp"
#include "turning/CamBuilder_TurnItemAccess.hpp"

#include <initializer_list>

namespace VORN::CamBuilder {

using TurnItem::Kind;

namespace {
// The length of each array read or written here. Entry() indexes local arrays of this size without
// a range check, so it must give 0 or 1.
constexpr int kEntries = 2;
}

// The array items in their order, each with its form and the attribute holding this test cut's entry.
struct TurnRoughFinishTestCutItems {
    using TC = TurnRoughFinishTestCut;
    // One row of the table. Exactly one of the three member pointers is set, and kind tells which;
    // Length and Real share the double pointer and differ only in how the item is accessed.
    struct Item {
        int index;
        Kind kind;
        int TC::*integer;
        tag_t TC::*tag;
        double TC::*real;
    };
    // These four helpers set the kind and the matching pointer together, so ReadAll and WriteAll
    // can use the pointer their switch selects without a null test.
    static constexpr Item Int(int index, int TC::*m) { return {index, Kind::Int, m, nullptr, nullptr}; }
    static constexpr Item Tag(int index, tag_t TC::*m) { return {index, Kind::Tag, nullptr, m, nullptr}; }
    static constexpr Item Length(int index, double TC::*m) { return {index, Kind::Length, nullptr, nullptr, m}; }
    static constexpr Item Real(int index, double TC::*m) { return {index, Kind::Real, nullptr, nullptr, m}; }

    // Both entries as the item holds them; an item holding fewer leaves the rest cleared.
    template <Kind K>
    static void Both(const PARAM& param, int index, TurnItem::ValueOf<K> (&values)[kEntries])
    {
        // The values arrive uninitialised from the callers, so clearing them is what gives a
        // defined result for entries the item does not fill.
        for (auto& value : values)
            value = {};
        TurnItem::AskArray<K>(param, index, kEntries, values);
    }

    // Fetches both entries but stores only this cut's one in the attribute. K is the form of the
    // item and T the type of the attribute, so the two must be convertible.
    template <Kind K, class T>
    static void Read(TC& cut, const PARAM& param, int index, T TC::*member)
    {
        TurnItem::ValueOf<K> values[kEntries];
        Both<K>(param, index, values);
        merrow::glue::Store(&cut, cut.*member, values[cut.Entry()]);
    }

    // Changes one entry by reading, replacing and writing the whole array. If the item holds 4 and
    // 7, Entry() is 1 and the attribute is 9, then 4 and 9 are written.
    template <Kind K, class T>
    static void Write(TC& cut, PARAM& param, int index, T TC::*member)
    {
        TurnItem::ValueOf<K> values[kEntries];
        // Must come before the replacement: PutArray writes both entries, so without this read the
        // other test cut's value would be lost.
        Both<K>(param, index, values);
        values[cut.Entry()] = cut.*member;
        TurnItem::PutArray<K>(param, index, kEntries, values);
    }

    // Calls visit for each row whose item applies to this cut, in table order. ReadAll and
    // WriteAll both go through here, so a new array item needs only a new row.
    template <class Visit>
    static void ForEach(TC& cut, Visit&& visit)
    {
        static constexpr Item items[] = {
            Int(3562, &TC::m_measuringPosition), Tag(3563, &TC::m_measuringPoint),
            Int(3566, &TC::m_numberOfPasses),    Int(3567, &TC::m_stockMode),
            Length(3568, &TC::m_stock),          Int(3569, &TC::m_stopPosition),
            Tag(3570, &TC::m_stopPoint),         Length(3571, &TC::m_stopDistance),
            Real(3572, &TC::m_stopPercentage),   Int(3573, &TC::m_feedIn),
            Real(3574, &TC::m_feedInAngle),      Real(3575, &TC::m_feedInLength),
            Int(3576, &TC::m_feedOut),           Real(3577, &TC::m_feedOutAngle),
            Real(3578, &TC::m_feedOutLength),    Int(3579, &TC::m_returnMove),
            Tag(3580, &TC::m_returnMovePoint),
        };
        // Whether an item applies is asked anew on every walk, so a read and a later commit can
        // cover different items.
        for (const Item& item : items)
            if (TurnItem::Applies(cut, item.index))
                visit(item);
    }

    static void ReadAll(TC& cut, const PARAM& param)
    {
        ForEach(cut, [&](const Item& item) {
            // Turns the kind known at run time into the template argument that Read needs. A new
            // kind needs a case here and in WriteAll, or its rows would be passed over silently.
            switch (item.kind) {
            case Kind::Int: Read<Kind::Int>(cut, param, item.index, item.integer); break;
            case Kind::Tag: Read<Kind::Tag>(cut, param, item.index, item.tag); break;
            case Kind::Length: Read<Kind::Length>(cut, param, item.index, item.real); break;
            case Kind::Real: Read<Kind::Real>(cut, param, item.index, item.real); break;
            }
        });
    }

    static void WriteAll(TC& cut, PARAM& param)
    {
        ForEach(cut, [&](const Item& item) {
            // Mirrors the switch in ReadAll; each kind must use the same member pointer in both,
            // or a value would be read into one attribute and written from another.
            switch (item.kind) {
            case Kind::Int: Write<Kind::Int>(cut, param, item.index, item.integer); break;
            case Kind::Tag: Write<Kind::Tag>(cut, param, item.index, item.tag); break;
            case Kind::Length: Write<Kind::Length>(cut, param, item.index, item.real); break;
            case Kind::Real: Write<Kind::Real>(cut, param, item.index, item.real); break;
            }
        });
    }
};

void TurnRoughFinishTestCut::InitCreate(PARAM* param, bool isSecondaryTestCut)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "TurnRoughFinishTestCut class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    // Has to precede ReadItems, which branches on this flag to choose the plain items.
    SetIsSecondaryTestCut(isSecondaryTestCut);
    ReadItems(*param);
    // Pairs each event builder's getter and setter with the slot it is created for. The loop below
    // creates a builder only where the getter gives null, so one that is already set is kept.
    const struct {
        PostEventsCiBuilder* (TurnRoughFinishTestCut::*get)() const;
        void (TurnRoughFinishTestCut::*set)(PostEventsCiBuilder*);
        int slot;
    } events[] = {
        {&TurnRoughFinishTestCut::GetStartOfTestCut, &TurnRoughFinishTestCut::SetStartOfTestCut, 3582},
        {&TurnRoughFinishTestCut::GetEndOfTestCut, &TurnRoughFinishTestCut::SetEndOfTestCut, 3584},
        {&TurnRoughFinishTestCut::GetMeasuringStop, &TurnRoughFinishTestCut::SetMeasuringStop, 3586},
        {&TurnRoughFinishTestCut::GetStartOfFinishPass, &TurnRoughFinishTestCut::SetStartOfFinishPass, 3588},
        {&TurnRoughFinishTestCut::GetSecondaryStartOfTestCut, &TurnRoughFinishTestCut::SetSecondaryStartOfTestCut,
         3592},
        {&TurnRoughFinishTestCut::GetSecondaryEndOfTestCut, &TurnRoughFinishTestCut::SetSecondaryEndOfTestCut, 3594},
        {&TurnRoughFinishTestCut::GetSecondaryMeasuringStop, &TurnRoughFinishTestCut::SetSecondaryMeasuringStop,
         3596},
    };
    // Both test cuts hold all seven; each commits only its own.
    for (const auto& event : events)
        if (!(this->*event.get)())
            (this->*event.set)(PostEventsCiBuilderFactory::Create(param, event.slot));
}

// Reads the two plain items that belong to this kind of cut and leaves the attributes of the other
// kind untouched. The array items follow for both kinds.
void TurnRoughFinishTestCut::ReadItems(PARAM& param)
{
    if (m_isSecondaryTestCut) {
        TurnItem::ReadIf<Kind::Int>(*this, param, 3589, [this](int v) { SetSecondarySequence(v); });
        TurnItem::ReadIf<Kind::Int>(*this, param, 3590, [this](int v) { SetDirection(v); });
    } else {
        TurnItem::ReadIf<Kind::Int>(*this, param, 3560, [this](int v) { SetSequence(v); });
        TurnItem::ReadIf<Kind::Int>(*this, param, 3561, [this](int v) { SetCutType(v); });
    }
    TurnRoughFinishTestCutItems::ReadAll(*this, param);
}

char* TurnRoughFinishTestCut::ask_journal_class_name() { return SM_string_copy("CAM.TurnRoughFinishTestCut"); }

int TurnRoughFinishTestCut::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    // Reached only when the base class finds no error; it brings the event builders' refusals into
    // validation as well.
    return CommitRefusal();
}

// Asks the event builders that CommitToImpl would commit for this kind of cut, in the same order,
// and returns the first nonzero code. A builder added to one of the two methods must be added to
// the other, or it would be committed without having been asked.
int TurnRoughFinishTestCut::AskCommitRefusal(bool raise)
{
    if (!GetParamObject())
        return 0; // the commit writes nothing
    // Handed on to each event builder, as the commit does, so that both work under the same skip
    // setting.
    const bool skip = CanSkipValidationOnCommit();
    if (m_isSecondaryTestCut) {
        // The secondary cut has three event builders against the primary's four: the start of the
        // finish pass belongs to the primary alone.
        for (PostEventsCiBuilder* events :
             {GetSecondaryStartOfTestCut(), GetSecondaryEndOfTestCut(), GetSecondaryMeasuringStop()})
            if (int code = OwnerCheckedRefusalOf(raise, skip, events))
                return code;
        return 0;
    }
    for (PostEventsCiBuilder* events :
         {GetStartOfTestCut(), GetEndOfTestCut(), GetMeasuringStop(), GetStartOfFinishPass()})
        if (int code = OwnerCheckedRefusalOf(raise, skip, events))
            return code;
    return 0;
}

void TurnRoughFinishTestCut::CommitToImpl()
{
    // Comes before the first write, so that a refusal can't leave the PARAM half written. The
    // result is kept in a named local, which holds it until the method returns and so over the
    // nested commits too.
    const auto writing = CheckBeforeWriting();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    // The same split as in ReadItems, with the same item numbers, so each value goes back to the
    // item it came from.
    if (m_isSecondaryTestCut) {
        TurnItem::WriteIf<Kind::Int>(*this, *param, 3589, m_secondarySequence);
        TurnItem::WriteIf<Kind::Int>(*this, *param, 3590, m_direction);
    } else {
        TurnItem::WriteIf<Kind::Int>(*this, *param, 3560, m_sequence);
        TurnItem::WriteIf<Kind::Int>(*this, *param, 3561, m_cutType);
    }
    // Runs for both kinds of cut; each replaces only its own entry, so committing one keeps what
    // the other has stored.
    TurnRoughFinishTestCutItems::WriteAll(*this, *param);
    const bool skip = CanSkipValidationOnCommit();
    // The event builders of the other kind exist on this object too, but they are left out here,
    // so nothing of theirs is written by this cut.
    if (m_isSecondaryTestCut) {
        CommitIfAny(GetSecondaryStartOfTestCut(), skip);
        CommitIfAny(GetSecondaryEndOfTestCut(), skip);
        CommitIfAny(GetSecondaryMeasuringStop(), skip);
    } else {
        CommitIfAny(GetStartOfTestCut(), skip);
        CommitIfAny(GetEndOfTestCut(), skip);
        CommitIfAny(GetMeasuringStop(), skip);
        CommitIfAny(GetStartOfFinishPass(), skip);
    }
}

// The seven pairs from here on follow one pattern. The getter hands out the pointer held by the
// attribute, and the setter goes through OM::SetReferencedObject with the attribute's id instead
// of assigning the member directly.
PostEventsCiBuilder* TurnRoughFinishTestCut::GetStartOfTestCut() const { return m_startOfTestCutEvents.get(); }
void TurnRoughFinishTestCut::SetStartOfTestCut(PostEventsCiBuilder* builder)
{
    OM::SetReferencedObject(this, m_startOfTestCutEventsAttId, builder);
}
PostEventsCiBuilder* TurnRoughFinishTestCut::GetEndOfTestCut() const { return m_endOfTestCutEvents.get(); }
void TurnRoughFinishTestCut::SetEndOfTestCut(PostEventsCiBuilder* builder)
{
    OM::SetReferencedObject(this, m_endOfTestCutEventsAttId, builder);
}
PostEventsCiBuilder* TurnRoughFinishTestCut::GetMeasuringStop() const { return m_measuringStopEvents.get(); }
void TurnRoughFinishTestCut::SetMeasuringStop(PostEventsCiBuilder* builder)
{
    OM::SetReferencedObject(this, m_measuringStopEventsAttId, builder);
}
PostEventsCiBuilder* TurnRoughFinishTestCut::GetStartOfFinishPass() const { return m_startOfFinishPassEvents.get(); }
void TurnRoughFinishTestCut::SetStartOfFinishPass(PostEventsCiBuilder* builder)
{
    OM::SetReferencedObject(this, m_startOfFinishPassEventsAttId, builder);
}
// The three secondary builders are filled by InitCreate on a primary cut as well, so a pointer
// here does not show that the cut is secondary.
PostEventsCiBuilder* TurnRoughFinishTestCut::GetSecondaryStartOfTestCut() const { return m_secondaryStartOfTestCutEvents.get(); }
void TurnRoughFinishTestCut::SetSecondaryStartOfTestCut(PostEventsCiBuilder* builder)
{
    OM::SetReferencedObject(this, m_secondaryStartOfTestCutEventsAttId, builder);
}
PostEventsCiBuilder* TurnRoughFinishTestCut::GetSecondaryEndOfTestCut() const { return m_secondaryEndOfTestCutEvents.get(); }
void TurnRoughFinishTestCut::SetSecondaryEndOfTestCut(PostEventsCiBuilder* builder)
{
    OM::SetReferencedObject(this, m_secondaryEndOfTestCutEventsAttId, builder);
}
PostEventsCiBuilder* TurnRoughFinishTestCut::GetSecondaryMeasuringStop() const { return m_secondaryMeasuringStopEvents.get(); }
void TurnRoughFinishTestCut::SetSecondaryMeasuringStop(PostEventsCiBuilder* builder)
{
    OM::SetReferencedObject(this, m_secondaryMeasuringStopEventsAttId, builder);
}

} // namespace VORN::CamBuilder
