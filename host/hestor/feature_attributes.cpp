/*
 * Stores a machining feature's attribute as an object-model object with three slots: own value,
 * override and default. A bit per slot in m_held tells whether the slot holds anything; numbers,
 * integers and booleans share one array of doubles, and texts have their own. Callers reach a slot
 * through a typed view chosen by the attribute's type, and the view passes reads and writes on to
 * the attribute. Make has to set name and type before a view is asked for.
 */
#include "feature_attributes.hpp"
#include "dostrel/om_rows.hpp"

#include <cstring>

namespace OM = VORN::OM;

namespace Cam {

int FeatureAttribute::ClassId = 0;
OM::AttributeId FeatureAttribute::m_nameAttId, FeatureAttribute::m_typeAttId, FeatureAttribute::m_heldAttId,
    FeatureAttribute::m_numbersAttId, FeatureAttribute::m_textAttIds[3];

namespace {
// Ties each stored member to its attribute id and offset. The three texts have a row each, since
// OM_set_string addresses them one by one by id.
OM::ClassAttributeStruct g_featureAttributesRows[] = {
    OM::HostRow(&FeatureAttribute::ClassId, &FeatureAttribute::m_nameAttId, "m_name",
                HOST_OFFSET(FeatureAttribute, m_name), OM::TypeInt, OM::FlagPlain),
    OM::HostRow(&FeatureAttribute::ClassId, &FeatureAttribute::m_typeAttId, "m_type",
                HOST_OFFSET(FeatureAttribute, m_type), OM::TypeInt, OM::FlagPlain),
    OM::HostRow(&FeatureAttribute::ClassId, &FeatureAttribute::m_heldAttId, "m_held",
                HOST_OFFSET(FeatureAttribute, m_held), OM::TypeInt, OM::FlagPlain),
    OM::HostRow(&FeatureAttribute::ClassId, &FeatureAttribute::m_numbersAttId, "m_numbers",
                HOST_OFFSET(FeatureAttribute, m_numbers), OM::FixedArrayType(3, OM::TypeDouble), OM::FlagPlain),
    OM::HostRow(&FeatureAttribute::ClassId, &FeatureAttribute::m_textAttIds[0], "m_ownText",
                HOST_OFFSET(FeatureAttribute, m_texts[0]), OM::TypeText, OM::FlagTextOrArray),
    OM::HostRow(&FeatureAttribute::ClassId, &FeatureAttribute::m_textAttIds[1], "m_overrideText",
                HOST_OFFSET(FeatureAttribute, m_texts[1]), OM::TypeText, OM::FlagTextOrArray),
    OM::HostRow(&FeatureAttribute::ClassId, &FeatureAttribute::m_textAttIds[2], "m_defaultText",
                HOST_OFFSET(FeatureAttribute, m_texts[2]), OM::TypeText, OM::FlagTextOrArray),
};
// The 7 is the number of rows above and has to change with them.
OM::ClassRegistrant* const g_class = new OM::ClassRegistrant(
    "VORN::Cam::FeatureAttribute", 0, nullptr, &FeatureAttribute::ClassId, 0, 4096, 7, g_featureAttributesRows,
    "VORN::OM::TaggedObject", "VORN::HESTOR", 0, nullptr, 0, OM::HostCreate<FeatureAttribute>,
    OM::HostSizeOf<FeatureAttribute>, nullptr, nullptr);
} // namespace

// Names not listed, such as Depth or Pitch, are doubles; a new name of another type needs a case
// here.
FeatureValueType FeatureValueTypeOf(FeatureAttributeName name)
{
    switch (name) {
    case FeatureAttributeName::Form:
    case FeatureAttributeName::Status: return FeatureValueType::Integer;
    case FeatureAttributeName::Rotation:
    case FeatureAttributeName::Tapered: return FeatureValueType::Bool;
    case FeatureAttributeName::UserDefinedForm:
    case FeatureAttributeName::Size:
    case FeatureAttributeName::Standard:
    case FeatureAttributeName::RadialEngage: return FeatureValueType::UString;
    default: return FeatureValueType::Double;
    }
}

FeatureAttribute::FeatureAttribute(int a, void* b)
    : OM::TaggedObject(a, b), m_name(0), m_type(0), m_held(0), m_numbers{0, 0, 0}, m_texts{nullptr, nullptr, nullptr}
{
    // The views are not registered attributes, so each object has to point its own at itself. All
    // four kinds are wired because the type is not known until Make sets it.
    for (int slot = 0; slot < 3; ++slot) {
        m_double[slot].a = m_integer[slot].a = m_text[slot].a = m_bool[slot].a = this;
        m_double[slot].slot = m_integer[slot].slot = m_text[slot].slot = m_bool[slot].slot = slot;
    }
}

FeatureAttribute* FeatureAttribute::Make(FeatureAttributeName name, FeatureValueType type)
{
    auto* made = static_cast<FeatureAttribute*>(OM::ObjectFactory::CreateObject(ClassId, 1, nullptr));
    made->m_name = static_cast<int>(name);
    made->m_type = static_cast<int>(type);
    return made;
}

FeatureAttribute* FeatureAttribute::Copy() const
{
    FeatureAttribute* copy = Make(Name(), Type());
    copy->m_held = m_held;
    for (int slot = 0; slot < 3; ++slot) {
        copy->m_numbers[slot] = m_numbers[slot];
        // Goes through OM_set_string because assigning the pointer would leave two attributes
        // sharing one string. A null text stays null in the copy, while its held bit has already
        // been taken over.
        if (m_texts[slot])
            OM_set_string(copy, m_textAttIds[slot], m_texts[slot]);
    }
    return copy;
}

const char* FeatureAttribute::Text(int slot) const { return m_texts[slot] ? m_texts[slot] : ""; }

void FeatureAttribute::StoreNumber(int slot, double value)
{
    // Has to come before the writes, so that undo gets the old number and held bits.
    OM::OM__log(this);
    m_numbers[slot] = value;
    // Storing 0 counts as holding a value. With only the own value held m_held is 1; storing an
    // override (slot 1) makes it 3.
    m_held |= 1 << slot;
}

void FeatureAttribute::StoreText(int slot, const char* text)
{
    // Null is stored as an empty text, and the slot then counts as held.
    OM_set_string(this, m_textAttIds[slot], text ? text : "");
    m_held |= 1 << slot;
}

bool FeatureAttribute::SameAs(const FeatureAttribute& other) const
{
    if (m_name != other.m_name || m_type != other.m_type || m_held != other.m_held)
        return false;
    for (int slot = 0; slot < 3; ++slot) {
        // The held bits are already known to be equal, so a slot empty here is empty in both.
        // Numbers are compared exactly, without a tolerance.
        if (!Holds(slot))
            continue;
        if (Type() == FeatureValueType::UString ? std::strcmp(Text(slot), other.Text(slot)) != 0
                                                : m_numbers[slot] != other.m_numbers[slot])
            return false;
    }
    return true;
}

// The view is a member of this attribute, so the pointer is good only as long as the attribute
// lives. Callers cast it according to Type().
IValue* FeatureAttribute::ValueOf(int slot)
{
    switch (Type()) {
    case FeatureValueType::Integer: return &m_integer[slot];
    case FeatureValueType::UString: return &m_text[slot];
    case FeatureValueType::Bool: return &m_bool[slot];
    default: return &m_double[slot];
    }
}

} // namespace Cam
