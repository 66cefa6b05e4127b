/*
 * Registers the expression class with its text and value attributes, and creates and reads such
 * objects by tag. The number is parsed once, at creation, and later reads return the stored value
 * without looking at the text.
 */
#include "expression.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om_rows.hpp"

#include <cstdio>
#include <cstdlib>

namespace OM = VORN::OM;

int EXP::ClassId = 0;
OM::AttributeId EXP::m_textAttId, EXP::m_valueAttId;

namespace {
OM::ClassAttributeStruct g_expressionRows[] = {
    OM::HostRow(&EXP::ClassId, &EXP::m_textAttId, "m_text", HOST_OFFSET(EXP, m_text), OM::TypeText,
                OM::FlagTextOrArray),
    OM::HostRow(&EXP::ClassId, &EXP::m_valueAttId, "m_value", HOST_OFFSET(EXP, m_value), OM::TypeDouble,
                OM::FlagPlain),
};
OM::ClassRegistrant* const g_expressionClass =
    new OM::ClassRegistrant("VORN::EXP", 0, nullptr, &EXP::ClassId, 0, 4096, 2, g_expressionRows, "VORN::OM::TaggedObject",
                            "VORN::KELMORA", 0, nullptr, 0, OM::HostCreate<EXP>, OM::HostSizeOf<EXP>, nullptr, nullptr);
} // namespace

void EXP_format_value(double value, char** text)
{
    // Fifteen significant digits keep 0.1 as "0.1", where seventeen would show
    // 0.10000000000000001. The longest such result fits well within the buffer.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    *text = SM_string_copy(buffer);
}

double EXP_ask_value_of_exp(tag_t exp)
{
    OM::Object* o = TAG_ask_pointer_of_tag(exp);
    // A tag without an object and an object of another class end the same way; the cast below
    // relies on this check.
    if (!o || !OM::IsSubClass(o->GetClassId(), EXP::ClassId))
        OM::ThrowBadObjectError(o, EXP::ClassId);
    return static_cast<EXP*>(o)->m_value;
}

tag_t EXP_create(const char* text)
{
    if (!text || !*text)
        return NULL_TAG;
    auto* e = static_cast<EXP*>(OM::ObjectFactory::CreateObject(EXP::ClassId, 1, nullptr));
    OM_set_string(e, EXP::m_textAttId, text);
    // strtod takes the leading number only: "12abc" is stored as 12 and "abc" as 0, while the text
    // is kept whole.
    OM_set_real(e, EXP::m_valueAttId, std::strtod(text, nullptr));
    return e->GetObjectTag();
}
