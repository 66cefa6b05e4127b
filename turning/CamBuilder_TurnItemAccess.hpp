#pragma once
#include "corvane/param.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"
#include "framework/CamBuilder_Utility.hpp"

#include <type_traits>

// Status-gated reads and writes of the items a turning item builder is bound to: an item of status 2
// does not apply to the object and is neither read nor written. One access kind per PARAM accessor, so
// an item builder lists its items and kinds instead of repeating the calls.
namespace VORN::CamBuilder::TurnItem {

enum class Kind { Int, Length, Real, Tag };

template <Kind K>
using ValueOf = std::conditional_t<K == Kind::Int, int, std::conditional_t<K == Kind::Tag, tag_t, double>>;

// An item builder's or an operation's item.
inline bool Applies(IParam& bound, int index)
{
    return bound.AskParamStatus(index) != PARAM_STATUS_NOT_APPLICABLE;
}

template <Kind K>
ValueOf<K> Ask(const PARAM& param, int index)
{
    if constexpr (K == Kind::Int)
        return param.ask_int(index);
    else if constexpr (K == Kind::Length)
        return param.ask_real_value(index);
    else if constexpr (K == Kind::Real)
        return param.ask_double(index);
    else
        return param.ask_tag(index);
}

template <Kind K>
void Put(PARAM& param, int index, ValueOf<K> value)
{
    if constexpr (K == Kind::Int)
        param.set_int(index, value);
    else if constexpr (K == Kind::Length)
        param.set_real_value(index, value);
    else if constexpr (K == Kind::Real)
        param.set_double(index, value);
    else
        param.set_tag(index, value);
}

// Hands the item's value to store only when it applies.
template <Kind K, class Store>
void ReadIf(CamCiBaseBuilder& item, PARAM& param, int index, Store&& store)
{
    if (Applies(item, index))
        store(Ask<K>(param, index));
}

// A tag naming no live object (one deleted since it was stored, or never made) is no object.
inline tag_t LiveOrNone(tag_t tag) { return TAG_ask_pointer_of_tag(tag) ? tag : NULL_TAG; }

template <Kind K>
void WriteIf(CamCiBaseBuilder& item, PARAM& param, int index, ValueOf<K> value)
{
    if (Applies(item, index))
        Put<K>(param, index, value);
}

// A value sub-builder on an item that applies: the existing one re-reads it, else create() makes one. An item
// that does not apply gets none.
template <class Builder, class Create>
void BindValue(CamCiBaseBuilder& item, int index, Builder* existing, Create&& create)
{
    if (!Applies(item, index))
        return;
    if (existing)
        existing->UpdateData();
    else
        create();
}

// What WriteIf would raise for the item (1630001 for an index naming no item, 1630002 for an item Put cannot
// write), raised when `raise` is set; 0 when it writes or skips the item. A real value goes into a length too.
template <Kind K>
int WriteRefusal(bool raise, CamCiBaseBuilder& item, const PARAM& param, int index)
{
    constexpr int type = K == Kind::Int      ? PARAM_TYPE_INT
                         : K == Kind::Length ? PARAM_TYPE_LENGTH
                         : K == Kind::Real   ? PARAM_TYPE_DOUBLE
                                             : PARAM_TYPE_TAG;
    const int code = ItemWriteRefusal(false, &param, index, type);
    if (!code)
        return 0;
    if (code == PARAM_ERROR_WRONG_TYPE &&
        ((K == Kind::Real && !ItemWriteRefusal(false, &param, index, PARAM_TYPE_LENGTH)) || !Applies(item, index)))
        return 0;
    return ItemWriteRefusal(raise, &param, index, type);
}

// Array items: count entries wanted (-1 for all) into a buffer with room for them.
template <Kind K>
void AskArray(const PARAM& param, int index, int count, ValueOf<K>* values)
{
    if constexpr (K == Kind::Int)
        param.ask_int_array(index, count, values);
    else if constexpr (K == Kind::Length)
        param.ask_length_array(index, count, values);
    else if constexpr (K == Kind::Real)
        param.ask_double_array(index, count, values);
    else
        param.ask_tag_array(index, count, values);
}

// The item then holds exactly these entries.
template <Kind K>
void PutArray(PARAM& param, int index, int count, const ValueOf<K>* values)
{
    if constexpr (K == Kind::Int)
        param.set_int_array(index, count, values);
    else if constexpr (K == Kind::Length)
        param.set_length_array(index, count, values);
    else if constexpr (K == Kind::Real)
        param.set_double_array(index, count, values);
    else
        param.set_tag_array(index, count, values);
}

} // namespace VORN::CamBuilder::TurnItem
