/*
 * Binds a builder to one PARAM item and keeps what the kinds share: its type, whether it can
 * inherit or does inherit, the name of the value's source, and the convert functions. InitCreate
 * sets the part and calls the virtual Initialize, where each kind adds its own value read to the
 * one here. UpdateData repeats both reads later, base state first. Commits that leave the item
 * unlike the builder ask for such a refresh through ReadAgainAfterCommit.
 */
#include "framework/CamBuilder_InheritableBaseBuilder.hpp"
#include "corvane/param.hpp"
#include "framework/CamBuilder_CommitEntry.hpp"
#include "framework/CamBuilder_OwningPart.hpp"
#include "kelmora/part.hpp"

namespace VORN::CamBuilder {

namespace {

// Persistent copies of the names, made at load and released at unload.
struct InheritableConvertNameCopies {
    char* doubleFrom = SM_sprintf_persistent("InheritableDoubleConvertFromFn");
    char* doubleTo = SM_sprintf_persistent("InheritableDoubleConvertToFn");
    char* intFrom = SM_sprintf_persistent("InheritableIntConvertFromFn");
    char* intTo = SM_sprintf_persistent("InheritableIntConvertToFn");
    char* twoDFrom = SM_sprintf_persistent("Inheritable2dLengthConvertFromFn");
    char* twoDTo = SM_sprintf_persistent("Inheritable2dLengthConvertToFn");
    ~InheritableConvertNameCopies()
    {
        for (char* name : {doubleFrom, doubleTo, intFrom, intTo, twoDFrom, twoDTo})
            SM_free(name);
    }
};
const InheritableConvertNameCopies kInheritableConvertNameCopies;

constexpr const char* kInheritableNoParam = "InheritableBaseBuilder class received no PARAM object.";

bool InheritableIsGroupOrOperation(const PARAM* object)
{
    // Null counts as neither, so an item without a parent is not inheritable.
    return object && (OM::IsSubClass(object->GetClassId(), NCGRP::ClassId) ||
                      OM::IsSubClass(object->GetClassId(), OPR::ClassId));
}

} // namespace

namespace InheritableConvertNames {
const char* DoubleFrom() { return kInheritableConvertNameCopies.doubleFrom; }
const char* DoubleTo() { return kInheritableConvertNameCopies.doubleTo; }
const char* IntFrom() { return kInheritableConvertNameCopies.intFrom; }
const char* IntTo() { return kInheritableConvertNameCopies.intTo; }
const char* TwoDFrom() { return kInheritableConvertNameCopies.twoDFrom; }
const char* TwoDTo() { return kInheritableConvertNameCopies.twoDTo; }
} // namespace InheritableConvertNames

char* InheritableBaseBuilder::ask_journal_class_name() { return SM_string_copy("CAM.InheritableBaseBuilder"); }

void InheritableBaseBuilder::InitCreate(PARAM* param, int index)
{
    // The part is set before Initialize rejects a null PARAM.
    init_object(OwningPartScope::PartOf(param));
    Initialize(param, index);
}

void InheritableBaseBuilder::Initialize(PARAM* param, int index)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "%s", kInheritableNoParam);
    SetParamObject(param);
    // Covers the direct member writes below, which do not go through Store.
    merrow::glue::Log(this);
    // ReadItemState takes the index from this member, so it must be set before the read.
    m_paramIndex = index;
    ReadOrUnbind([&] { ReadItemState(param); });
    // Logged above: what the read stores comes under the same step.
    m_reason = -1;
    m_observer = nullptr;
}

PARAM* InheritableBaseBuilder::BoundParam() const
{
    PARAM* param = GetParamObject();
    if (!param) [[unlikely]]
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "%s", kInheritableNoParam);
    return param;
}

void InheritableBaseBuilder::UpdateData()
{
    // Even an item index of 0 refreshes nothing without the PARAM: every kind raises alike.
    BoundParam();
    // The qualified call skips the override and refreshes type and inherited flag first; the
    // virtual call below then reads the kind's value by them.
    InheritableBaseBuilder::InitParameters();
    InitParameters();
}

void InheritableBaseBuilder::InitParameters() { ReadItemState(m_paramIndex == 0 ? nullptr : BoundParam()); }

void InheritableBaseBuilder::ReadItemState(PARAM* param)
{
    // One log for every store below; the members are written directly.
    merrow::glue::Log(this);
    const int index = m_paramIndex;
    // Index 0 stands for no item: it reads as a double that neither inherits nor can, and param,
    // which may be null here, is not touched.
    if (index == 0) {
        m_paramType = PARAM_TYPE_DOUBLE;
        m_inheritable = false;
        m_inherited = false;
        merrow::glue::StoreText(this, m_parentName, "Default");
        return;
    }
    param_index_att_s description;
    PARAM_ask_att_by_index(index, &description);
    m_paramType = description.type;

    PARAM* parent = nullptr;
    // Only a group or an operation as parent makes the item inheritable.
    param->ask_inherit_parent(index, &parent);
    m_inheritable = InheritableIsGroupOrOperation(parent);
    // Independent of m_inheritable: an item that can inherit and has no local value reads as
    // inherited even if its parent is neither group nor operation.
    m_inherited = param->can_inherit(index) && !param->has_local_value(index);

    PARAM* source = nullptr;
    // This is the object that supplies the present value, which need not be the parent asked for
    // above.
    param->ask_value_source(index, &source);
    merrow::glue::StoreText(this, m_parentName, source ? source->ask_name() : "Default");
}

void InheritableBaseBuilder::ReadAgainAfterCommit()
{
    merrow::glue::FollowOutermostCommit(this, [](OM::Object* self) {
        auto* builder = static_cast<InheritableBaseBuilder*>(self);
        // A PARAM gone meanwhile leaves the builder's own values: it commits nothing then.
        if (!builder->GetParamObject())
            return;
        // Kept first because UpdateData overwrites the flag.
        const bool inherited = builder->IsInherited();
        builder->UpdateData();
        // An item that reads as its own after the builder committed it inherited stays inherited in the builder, so
        // that its next commit writes no value the dialog never showed.
        if (inherited && !builder->IsInherited())
            builder->StoreInheritedFlag(true);
    });
}

void InheritableBaseBuilder::CopyAttributeValues(InheritableBaseBuilder* other)
{
    // Null is ignored. PARAM, index and convert functions stay this builder's own.
    if (other)
        SetInherited(other->IsInherited());
}

void InheritableBaseBuilder::SetReason(int reason) { merrow::glue::Store(this, m_reason, reason); }

void InheritableBaseBuilder::SetObserver(Cam::IObserver* observer) { merrow::glue::Store(this, m_observer, observer); }

void InheritableBaseBuilder::SetInherited(bool inherited) { StoreInheritedFlag(inherited); }

void InheritableBaseBuilder::SetConvertClientData(void* clientData)
{
    merrow::glue::Store(this, m_convertClientData, clientData);
}

void InheritableBaseBuilder::SetParamObject(PARAM* param) { OM::SetReferencedObject(this, m_paramObjectAttId, param); }

void InheritableBaseBuilder::SetParamIndex(int index) { merrow::glue::StoreValue(this, m_paramIndex, index); }

void InheritableBaseBuilder::SetParamType(int type) { merrow::glue::StoreValue(this, m_paramType, type); }

void InheritableBaseBuilder::SetConvertToFn(const OM_function_s& fn) { merrow::glue::StoreValue(this, m_convertToFn, fn); }

void InheritableBaseBuilder::SetConvertFromFn(const OM_function_s& fn)
{
    merrow::glue::StoreValue(this, m_convertFromFn, fn);
}

bool InheritableBaseBuilder::ShowsInheritance() const
{
    // Asks the PARAM for its present local value, while m_inheritable dates from the last read. A
    // write or removal since then therefore changes the answer at once.
    PARAM* param = GetParamObject();
    return m_inheritable && param && !param->has_local_value(m_paramIndex);
}

PARAM* InheritableBaseBuilder::InheritedSource() const
{
    // Stays null when the PARAM is gone, so callers test one result for both cases.
    PARAM* source = nullptr;
    if (PARAM* param = GetParamObject())
        param->ask_inherited_source(m_paramIndex, &source);
    return source;
}

double InheritableBaseBuilder::ConvertFrom(double value)
{
    // Without a callback the value passes unchanged. The callback gets the builder as void* made
    // from an InheritableBaseBuilder pointer and must cast it back to that type, since the class
    // has two bases.
    auto fn = reinterpret_cast<InheritableDoubleConvertFn>(m_convertFromFn.callback);
    return fn ? fn(value, static_cast<void*>(this), m_convertClientData) : value;
}

double InheritableBaseBuilder::ConvertTo(double value)
{
    auto fn = reinterpret_cast<InheritableDoubleConvertFn>(m_convertToFn.callback);
    return fn ? fn(value, static_cast<void*>(this), m_convertClientData) : value;
}

int InheritableBaseBuilder::ConvertFrom(int value)
{
    // The double and int forms share one callback slot. An int kind must have stored an
    // InheritableIntConvertFn there, because calling a function through another type is undefined.
    auto fn = reinterpret_cast<InheritableIntConvertFn>(m_convertFromFn.callback);
    return fn ? fn(value, static_cast<void*>(this), m_convertClientData) : value;
}

int InheritableBaseBuilder::ConvertTo(int value)
{
    auto fn = reinterpret_cast<InheritableIntConvertFn>(m_convertToFn.callback);
    return fn ? fn(value, static_cast<void*>(this), m_convertClientData) : value;
}

} // namespace VORN::CamBuilder
