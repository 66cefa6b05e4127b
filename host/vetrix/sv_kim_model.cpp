// The editable kinematic model: components, tools, pockets, junctions and axes as objects of the work part.
#include "dostrel/journal.hpp"
#include "dostrel/om_rows.hpp"
#include "kelmora/part.hpp"
#include "vetrix/kim.hpp"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace OM = VORN::OM;

// Its address goes into every row of the class table and to the registrant, while
// SV_KIM_component_create reads the value at call time. All of them have to share this one
// variable, which holds 0 until the class has its id.
int SV_KIM_component::ClassId = 0;
// Each id is tied to one member by a row in the table below. The setters write through these ids
// with the OM calls and do not assign the member; new code that changes a member should go the
// same way.
OM::AttributeId SV_KIM_component::m_nameAttId, SV_KIM_component::m_classesAttId, SV_KIM_component::m_parentAttId,
    SV_KIM_component::m_modelAttId, SV_KIM_component::m_childrenAttId, SV_KIM_component::m_geometryAttId,
    SV_KIM_component::m_userClassesAttId, SV_KIM_component::m_channelsAttId,
    SV_KIM_component::m_textIdentifierAttId, SV_KIM_component::m_junctionsAttId, SV_KIM_component::m_axesAttId;
int SIM_KIM_tool::ClassId = 0;
int SIM_KIM_pocket::ClassId = 0;
OM::AttributeId SIM_KIM_pocket::m_holdingSystemsAttId, SIM_KIM_pocket::m_adjustRegisterTypeAttId,
    SIM_KIM_pocket::m_adjustRegisterAttId, SIM_KIM_pocket::m_cutcomRegisterTypeAttId,
    SIM_KIM_pocket::m_cutcomRegisterAttId, SIM_KIM_pocket::m_hasWorkPosAngleAttId,
    SIM_KIM_pocket::m_workPosAngleAttId;
// A reference and not a copy, so it shows the id ClassId holds at the time of reading; a copy made
// at load could keep the initial 0.
const int& SIM_KIM_pocketClassId = SIM_KIM_pocket::ClassId;
int SV_KIM_junction::ClassId = 0;
OM::AttributeId SV_KIM_junction::m_nameAttId, SV_KIM_junction::m_csysAttId, SV_KIM_junction::m_classesAttId,
    SV_KIM_junction::m_componentAttId;
int SV_KIM_degof::ClassId = 0;
OM::AttributeId SV_KIM_degof::m_nameAttId, SV_KIM_degof::m_directionAttId, SV_KIM_degof::m_typeAttId,
    SV_KIM_degof::m_flagsAttId, SV_KIM_degof::m_initValueAttId, SV_KIM_degof::m_limitsAttId,
    SV_KIM_degof::m_upperLimitAttId, SV_KIM_degof::m_lowerLimitAttId, SV_KIM_degof::m_velocityAttId,
    SV_KIM_degof::m_junctionAttId, SV_KIM_degof::m_csysAttId, SV_KIM_degof::m_componentAttId;

namespace {
using SvKimComp = SV_KIM_component;
using SvKimPocket = SIM_KIM_pocket;
using SvKimJunction = SV_KIM_junction;
using SvKimDegof = SV_KIM_degof;

// The class name lists for reference rows end with nullptr. Tools and pockets have no entry here:
// they are registered as subclasses of SV_KIM_component.
const char* const g_svKimComponentClasses[] = {"VORN::SV_KIM_component", nullptr};
const char* const g_svKimModelClasses[] = {"VORN::SIM_KIM_model", nullptr};
const char* const g_svKimJunctionClasses[] = {"VORN::SV_KIM_junction", nullptr};
const char* const g_svKimDegofClasses[] = {"VORN::SV_KIM_degof", nullptr};
// For the arrays whose holder owns the objects in them: children, junctions and axes. The geometry
// array goes without the owned flag, as a component merely lists those tags.
constexpr int kSvKimOwnedArray = OM::FlagTextOrArray | OM::FlagOwned;

// A row binds an attribute id to a member's name, offset, type and flags, so a renamed or retyped
// member needs its row changed too. Links down the tree are owned arrays, while the links back up,
// m_parent and m_model, are single references. m_userClasses and m_channels are plain text here
// although callers see lists; svKimListDecode and svKimListAppend translate.
OM::ClassAttributeStruct g_svKimComponentRows[] = {
    OM::HostRow(&SvKimComp::ClassId, &SvKimComp::m_nameAttId, "m_name", HOST_OFFSET(SvKimComp, m_name), OM::TypeText,
                OM::FlagTextOrArray),
    OM::HostRow(&SvKimComp::ClassId, &SvKimComp::m_classesAttId, "m_classes", HOST_OFFSET(SvKimComp, m_classes),
                OM::TypeInt, OM::FlagPlain),
    OM::HostRow(&SvKimComp::ClassId, &SvKimComp::m_parentAttId, "m_parent", HOST_OFFSET(SvKimComp, m_parent),
                OM::TypeReference, 0x4001, g_svKimComponentClasses),
    OM::HostRow(&SvKimComp::ClassId, &SvKimComp::m_modelAttId, "m_model", HOST_OFFSET(SvKimComp, m_model),
                OM::TypeReference, 0x4001, g_svKimModelClasses),
    OM::HostRow(&SvKimComp::ClassId, &SvKimComp::m_childrenAttId, "m_children", HOST_OFFSET(SvKimComp, m_children),
                OM::VarArrayType(OM::TypeReference), kSvKimOwnedArray, g_svKimComponentClasses),
    OM::HostRow(&SvKimComp::ClassId, &SvKimComp::m_geometryAttId, "m_geometry", HOST_OFFSET(SvKimComp, m_geometry),
                OM::VarArrayType(OM::TypeTag), OM::FlagTextOrArray),
    OM::HostRow(&SvKimComp::ClassId, &SvKimComp::m_userClassesAttId, "m_userClasses",
                HOST_OFFSET(SvKimComp, m_userClasses), OM::TypeText, OM::FlagTextOrArray),
    OM::HostRow(&SvKimComp::ClassId, &SvKimComp::m_channelsAttId, "m_channels", HOST_OFFSET(SvKimComp, m_channels),
                OM::TypeText, OM::FlagTextOrArray),
    OM::HostRow(&SvKimComp::ClassId, &SvKimComp::m_textIdentifierAttId, "m_textIdentifier",
                HOST_OFFSET(SvKimComp, m_textIdentifier), OM::TypeText, OM::FlagTextOrArray),
    OM::HostRow(&SvKimComp::ClassId, &SvKimComp::m_junctionsAttId, "m_junctions", HOST_OFFSET(SvKimComp, m_junctions),
                OM::VarArrayType(OM::TypeReference), kSvKimOwnedArray, g_svKimJunctionClasses),
    OM::HostRow(&SvKimComp::ClassId, &SvKimComp::m_axesAttId, "m_axes", HOST_OFFSET(SvKimComp, m_axes),
                OM::VarArrayType(OM::TypeReference), kSvKimOwnedArray, g_svKimDegofClasses),
};
// Holds just what a pocket adds to a component. Name, children, geometry and the rest come from
// the component's rows, through the parent class named at registration.
OM::ClassAttributeStruct g_svKimPocketRows[] = {
    OM::HostRow(&SvKimPocket::ClassId, &SvKimPocket::m_holdingSystemsAttId, "m_holdingSystems",
                HOST_OFFSET(SvKimPocket, m_holdingSystems), OM::TypeText, OM::FlagTextOrArray),
    OM::HostRow(&SvKimPocket::ClassId, &SvKimPocket::m_adjustRegisterTypeAttId, "m_adjustRegisterType",
                HOST_OFFSET(SvKimPocket, m_adjustRegisterType), OM::TypeInt, OM::FlagPlain),
    OM::HostRow(&SvKimPocket::ClassId, &SvKimPocket::m_adjustRegisterAttId, "m_adjustRegister",
                HOST_OFFSET(SvKimPocket, m_adjustRegister), OM::TypeInt, OM::FlagPlain),
    OM::HostRow(&SvKimPocket::ClassId, &SvKimPocket::m_cutcomRegisterTypeAttId, "m_cutcomRegisterType",
                HOST_OFFSET(SvKimPocket, m_cutcomRegisterType), OM::TypeInt, OM::FlagPlain),
    OM::HostRow(&SvKimPocket::ClassId, &SvKimPocket::m_cutcomRegisterAttId, "m_cutcomRegister",
                HOST_OFFSET(SvKimPocket, m_cutcomRegister), OM::TypeInt, OM::FlagPlain),
    OM::HostRow(&SvKimPocket::ClassId, &SvKimPocket::m_hasWorkPosAngleAttId, "m_hasWorkPosAngle",
                HOST_OFFSET(SvKimPocket, m_hasWorkPosAngle), OM::TypeBool, OM::FlagPlain),
    OM::HostRow(&SvKimPocket::ClassId, &SvKimPocket::m_workPosAngleAttId, "m_workPosAngle",
                HOST_OFFSET(SvKimPocket, m_workPosAngle), OM::TypeDouble, OM::FlagPlain),
};
// m_component is the back link to the component whose m_junctions lists this junction.
// add_junction and remove_junction change both ends together.
OM::ClassAttributeStruct g_svKimJunctionRows[] = {
    OM::HostRow(&SvKimJunction::ClassId, &SvKimJunction::m_nameAttId, "m_name", HOST_OFFSET(SvKimJunction, m_name),
                OM::TypeText, OM::FlagTextOrArray),
    OM::HostRow(&SvKimJunction::ClassId, &SvKimJunction::m_csysAttId, "m_csys", HOST_OFFSET(SvKimJunction, m_csys),
                OM::TypeTag, OM::FlagHostTag),
    OM::HostRow(&SvKimJunction::ClassId, &SvKimJunction::m_classesAttId, "m_classes",
                HOST_OFFSET(SvKimJunction, m_classes), OM::TypeInt, OM::FlagPlain),
    OM::HostRow(&SvKimJunction::ClassId, &SvKimJunction::m_componentAttId, "m_component",
                HOST_OFFSET(SvKimJunction, m_component), OM::TypeReference, 0x4001, g_svKimComponentClasses),
};
// m_component mirrors the owning component's m_axes, as it does for junctions. m_flags packs 32
// switches into one integer, which set_flag changes bit by bit.
OM::ClassAttributeStruct g_svKimDegofRows[] = {
    OM::HostRow(&SvKimDegof::ClassId, &SvKimDegof::m_nameAttId, "m_name", HOST_OFFSET(SvKimDegof, m_name),
                OM::TypeText, OM::FlagTextOrArray),
    OM::HostRow(&SvKimDegof::ClassId, &SvKimDegof::m_directionAttId, "m_direction",
                HOST_OFFSET(SvKimDegof, m_direction), OM::TypeInt, OM::FlagPlain),
    OM::HostRow(&SvKimDegof::ClassId, &SvKimDegof::m_typeAttId, "m_type", HOST_OFFSET(SvKimDegof, m_type),
                OM::TypeInt, OM::FlagPlain),
    OM::HostRow(&SvKimDegof::ClassId, &SvKimDegof::m_flagsAttId, "m_flags", HOST_OFFSET(SvKimDegof, m_flags),
                OM::TypeInt, OM::FlagPlain),
    OM::HostRow(&SvKimDegof::ClassId, &SvKimDegof::m_initValueAttId, "m_initValue",
                HOST_OFFSET(SvKimDegof, m_initValue), OM::TypeDouble, OM::FlagPlain),
    OM::HostRow(&SvKimDegof::ClassId, &SvKimDegof::m_limitsAttId, "m_limits", HOST_OFFSET(SvKimDegof, m_limits),
                OM::TypeBool, OM::FlagPlain),
    OM::HostRow(&SvKimDegof::ClassId, &SvKimDegof::m_upperLimitAttId, "m_upperLimit",
                HOST_OFFSET(SvKimDegof, m_upperLimit), OM::TypeDouble, OM::FlagPlain),
    OM::HostRow(&SvKimDegof::ClassId, &SvKimDegof::m_lowerLimitAttId, "m_lowerLimit",
                HOST_OFFSET(SvKimDegof, m_lowerLimit), OM::TypeDouble, OM::FlagPlain),
    OM::HostRow(&SvKimDegof::ClassId, &SvKimDegof::m_velocityAttId, "m_velocity", HOST_OFFSET(SvKimDegof, m_velocity),
                OM::TypeDouble, OM::FlagPlain),
    OM::HostRow(&SvKimDegof::ClassId, &SvKimDegof::m_junctionAttId, "m_junction", HOST_OFFSET(SvKimDegof, m_junction),
                OM::TypeReference, 0x4001, g_svKimJunctionClasses),
    OM::HostRow(&SvKimDegof::ClassId, &SvKimDegof::m_csysAttId, "m_csys", HOST_OFFSET(SvKimDegof, m_csys),
                OM::TypeTag, OM::FlagHostTag),
    OM::HostRow(&SvKimDegof::ClassId, &SvKimDegof::m_componentAttId, "m_component",
                HOST_OFFSET(SvKimDegof, m_component), OM::TypeReference, 0x4001, g_svKimComponentClasses),
};

// N is deduced from the table, so a row added to an array is registered without a count to keep up
// to date.
template <class T, std::size_t N>
OM::ClassRegistrant* svKimRegister(const char* name, int* classId, OM::ClassAttributeStruct (&rows)[N],
                                   const char* parent)
{
    return new OM::ClassRegistrant(name, 0, nullptr, classId, 0, 4096, static_cast<int>(N), rows, parent,
                                   "VORN::SIM_KIM", 0, nullptr, 0, OM::HostCreate<T>, OM::HostSizeOf<T>, nullptr,
                                   nullptr);
}
// Globals of one source file are initialised from top to bottom. The row tables therefore stand
// above the registrants that take them, and the component class comes before the tool and pocket
// classes that name it as their parent.
OM::ClassRegistrant* const g_svKimComponentClass = svKimRegister<SvKimComp>(
    "VORN::SV_KIM_component", &SvKimComp::ClassId, g_svKimComponentRows, "VORN::OM::TaggedObject");
// A tool adds no attributes to a component. It has no table to pass to svKimRegister, which needs
// an array of at least one row, so the registrant is built directly with a count of 0 and a null
// table.
OM::ClassRegistrant* const g_svKimToolClass =
    new OM::ClassRegistrant("VORN::SIM_KIM_tool", 0, nullptr, &SIM_KIM_tool::ClassId, 0, 4096, 0, nullptr,
                            "VORN::SV_KIM_component", "VORN::SIM_KIM", 0, nullptr, 0, OM::HostCreate<SIM_KIM_tool>,
                            OM::HostSizeOf<SIM_KIM_tool>, nullptr, nullptr);
OM::ClassRegistrant* const g_svKimPocketClass = svKimRegister<SvKimPocket>(
    "VORN::SIM_KIM_pocket", &SvKimPocket::ClassId, g_svKimPocketRows, "VORN::SV_KIM_component");
OM::ClassRegistrant* const g_svKimJunctionClass = svKimRegister<SvKimJunction>(
    "VORN::SV_KIM_junction", &SvKimJunction::ClassId, g_svKimJunctionRows, "VORN::OM::TaggedObject");
OM::ClassRegistrant* const g_svKimDegofClass = svKimRegister<SvKimDegof>("VORN::SV_KIM_degof", &SvKimDegof::ClassId,
                                                                         g_svKimDegofRows, "VORN::OM::TaggedObject");

// Lists of texts live in one text attribute, each entry as <length>:<text>, so that an undo gives them back whole.
std::vector<std::string> svKimListDecode(const char* encoded)
{
    // The stated length decides where an entry ends, so an entry may itself contain digits or
    // colons. For "2:ab3:c:d" the first pass reads length 2 and takes "ab", the second reads 3 and
    // takes "c:d". A null or empty text gives an empty list.
    std::vector<std::string> entries;
    const char* p = encoded ? encoded : "";
    while (*p) {
        char* colon = nullptr;
        unsigned long length = std::strtoul(p, &colon, 10);
        // Stops at the first entry without a colon or with fewer characters left than its length
        // promises. Entries read up to there are kept, and the length check keeps the copy below
        // inside the text.
        if (!colon || *colon != ':' || std::strlen(colon + 1) < length)
            break;
        entries.emplace_back(colon + 1, length);
        // Steps over the entry to the length of the next one. An empty entry, stored as "0:",
        // still moves p past its colon, so the loop always advances.
        p = colon + 1 + length;
    }
    return entries;
}

// Writes the whole text back with one more entry at its end: "2:ab" and the entry "xyz" become
// "2:ab3:xyz". A null entry is stored as an empty one, "0:". Duplicates are not looked for, so
// adding a name twice lists it twice.
void svKimListAppend(OM::Object* object, const OM::AttributeId& att, const char* encoded, const char* entry)
{
    // Copied before the write, because encoded is the object's own current text and OM_set_string
    // replaces that attribute.
    std::string text = encoded ? encoded : "";
    const char* e = entry ? entry : "";
    text += std::to_string(std::strlen(e));
    text += ':';
    text += e;
    OM_set_string(object, att, text.c_str());
}

template <class T>
std::vector<T*> svKimRefs(const OM::RefVla<T>& refs)
{
    // Entries whose reference resolves to null are left out, so a position in the result need not
    // be the index in the array. The result is a separate list: callers can move or remove objects
    // while they walk it.
    std::vector<T*> live;
    for (int i = 0; i < refs.size(); ++i)
        if (T* object = refs[i])
            live.push_back(object);
    return live;
}

// Sets the holder's side of a link and nothing else. The caller writes the back link itself and
// first makes sure that the object is not already listed, since no duplicate check is made here.
void svKimAppendRef(OM::Object* object, const OM::AttributeId& att, OM::Object* value)
{
    // The old length is the index of the new last slot: an array of 2 grows to 3 and the value
    // goes to index 2.
    const int length = OM_ask_array_length(object, att);
    OM_set_array_length(object, att, length + 1);
    OM::PointerVla::SetOneWayPointerValue(object, att, length, value);
}

// Takes every entry of the object's tag out of the array.
template <class T>
void svKimRemoveRef(OM::Object* holder, const OM::AttributeId& att, const OM::RefVla<T>& refs, const OM::Object* value)
{
    if (!value)
        return;
    // Runs from the end because a removal moves the later entries down by one; going forward, the
    // entry after a removed one would be skipped. Tags are compared, so no entry has to be
    // resolved to an object.
    for (int i = refs.size() - 1; i >= 0; --i)
        if (refs.tag(i) == value->GetObjectTag())
            OM_remove_elems(holder, att, i, 1);
}

// The class id must be that of T or of a class derived from it, since the result is cast without a
// check. The new object is placed in the current work part and belongs to no component or model
// until it is added to one.
template <class T>
T* svKimCreate(int classId, const char* name, const OM::AttributeId& nameAtt)
{
    OM::Object* object = OM::ObjectFactory::CreateObject(classId, 1, nullptr);
    HOST_set_part_of_object(object->GetObjectTag(), CONTEXT_ask_work_part());
    OM_set_string(object, nameAtt, name ? name : "");
    return static_cast<T*>(object);
}

// Takes the component out of its parent or its model's top.
void svKimDetachComponent(SvKimComp* component)
{
    // The holder's array is cleaned before the back link is cleared, because that link is the way
    // to find the holder. Afterwards the component hangs nowhere but keeps its own children,
    // junctions, axes and geometry.
    if (SvKimComp* parent = component->ask_parent()) {
        svKimRemoveRef(parent, SvKimComp::m_childrenAttId, parent->m_children, component);
        OM::SetReferencedObject(component, SvKimComp::m_parentAttId, NULL_TAG);
    }
    // Top components are listed by the model and nested ones by their parent. Both links are
    // handled here, so callers need not know which of the two applies.
    if (SIM_KIM_model* model = component->ask_model()) {
        svKimRemoveRef(model, SIM_KIM_model::m_componentsAttId, model->m_components, component);
        OM::SetReferencedObject(component, SvKimComp::m_modelAttId, NULL_TAG);
    }
    // A parent or model deleted under it leaves a stale tag behind.
    if (component->m_parent.tag() != NULL_TAG)
        OM::SetReferencedObject(component, SvKimComp::m_parentAttId, NULL_TAG);
    // The same for the model link: ask_model gave nothing to clean up, yet the tag is still set.
    if (component->m_model.tag() != NULL_TAG)
        OM::SetReferencedObject(component, SvKimComp::m_modelAttId, NULL_TAG);
}

// Counts the component itself, so asking about the same component twice gives true. With A above B
// above C, C is at or below A, but A is not at or below C. A null on either side gives false.
bool svKimIsAtOrBelow(const SvKimComp* component, const SvKimComp* above)
{
    for (const SvKimComp* c = component; c; c = c->ask_parent())
        if (c == above)
            return true;
    return false;
}

void svKimCollect(SvKimComp* component, std::vector<SvKimComp*>& all)
{
    // A chain of parents may be deep: walk it on a stack of our own.
    std::vector<SvKimComp*> pending{component};
    // Yields each component before its children, and children in their stored order. With A
    // holding B and C, and B holding D, the result is A, B, D, C. The name searches depend on this
    // order for which match comes first.
    while (!pending.empty()) {
        SvKimComp* c = pending.back();
        pending.pop_back();
        all.push_back(c);
        std::vector<SvKimComp*> children = c->ask_children();
        // Pushed in reverse because the stack is read from its back: for children B and C, C goes
        // in first and B is taken next.
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
}

// The answer SV_KIM_name_validate gives for whatever name it is asked about, until
// HOST_set_kim_name_validate changes it.
int& svKimNameValidateAnswer()
{
    static int answer = 0;
    return answer;
}
// Without this, an answer set by one test would still hold in the next one after a host reset.
HOST_RESET_HOOK([] { svKimNameValidateAnswer() = 0; });
} // namespace

// ---- components

void SV_KIM_component::set_name(const char* name) { OM_set_string(this, m_nameAttId, name ? name : ""); }
void SV_KIM_component::set_classes(int classes) { OM_set_int(this, m_classesAttId, classes); }

// Direct children only; SV_KIM_ask_all_components walks the whole tree.
std::vector<SV_KIM_component*> SV_KIM_component::ask_children() const { return svKimRefs(m_children); }

void SV_KIM_component::add_child(SV_KIM_component* child)
{
    // A component cannot become a child of itself or of something below it. That would close a
    // loop of parents, and svKimIsAtOrBelow and svKimCollect would never end.
    if (!child || svKimIsAtOrBelow(this, child))
        return;
    // Takes the child from its old parent or from the top of a model, so it is never listed in two
    // places. A child that is already here is taken out too and goes back in as the last one.
    svKimDetachComponent(child);
    svKimAppendRef(this, m_childrenAttId, child);
    OM::SetReferencedObject(child, m_parentAttId, this);
}

// Ignores a component that is not a direct child, even if it sits deeper in this branch. The
// removed child is not deleted; it stays without parent and model until it is added again.
void SV_KIM_component::remove_child(SV_KIM_component* child)
{
    if (child && child->ask_parent() == this)
        svKimDetachComponent(child);
}

// Returns the stored tags as they are, in order and unresolved. Unlike the lists of children,
// junctions and axes, nothing is filtered out.
std::vector<tag_t> SV_KIM_component::ask_geometry() const
{
    std::vector<tag_t> tags;
    for (int i = 0; i < m_geometry.size(); ++i)
        tags.push_back(m_geometry[i]);
    return tags;
}

// Geometry has no back link to the component, so a tag can be listed by several components, or
// twice by the same one.
void SV_KIM_component::add_geometry(tag_t object)
{
    if (object == NULL_TAG)
        return;
    const int length = m_geometry.size();
    OM_set_array_length(this, m_geometryAttId, length + 1);
    OM::TagVla::SetOneWayTagValue(this, m_geometryAttId, length, object);
}

void SV_KIM_component::remove_all_geometry()
{
    // An array that is already empty is left alone, which avoids a write that changes nothing.
    if (m_geometry.size() > 0)
        OM_set_array_length(this, m_geometryAttId, 0);
}

std::vector<std::string> SV_KIM_component::ask_user_classes() const { return svKimListDecode(m_userClasses); }
void SV_KIM_component::add_user_class(const char* name) { svKimListAppend(this, m_userClassesAttId, m_userClasses, name); }
// The empty text is the encoded form of an empty list; svKimListDecode returns no entries for it.
void SV_KIM_component::remove_all_user_classes() { OM_set_string(this, m_userClassesAttId, ""); }
std::vector<std::string> SV_KIM_component::ask_channels() const { return svKimListDecode(m_channels); }
void SV_KIM_component::add_channel(const char* name) { svKimListAppend(this, m_channelsAttId, m_channels, name); }
void SV_KIM_component::remove_all_channels() { OM_set_string(this, m_channelsAttId, ""); }

void SV_KIM_component::set_text_identifier(const char* text)
{
    OM_set_string(this, m_textIdentifierAttId, text ? text : "");
}

std::vector<SV_KIM_junction*> SV_KIM_component::ask_junctions() const { return svKimRefs(m_junctions); }

// Moves the junction here from the component that has it. One that is already here keeps its place
// in the list, unlike a child passed to add_child again.
void SV_KIM_component::add_junction(SV_KIM_junction* junction)
{
    if (!junction || junction->ask_component() == this)
        return;
    // The old component has to let go first. remove_junction does nothing unless the junction
    // still points at that component, so setting the new link earlier would leave a leftover entry
    // in the old list.
    if (SV_KIM_component* from = junction->ask_component())
        from->remove_junction(junction);
    svKimAppendRef(this, m_junctionsAttId, junction);
    OM::SetReferencedObject(junction, SV_KIM_junction::m_componentAttId, this);
}

// Both ends of the link are cleared. The junction itself lives on; SV_KIM_junction_delete is the
// call that deletes it.
void SV_KIM_component::remove_junction(SV_KIM_junction* junction)
{
    if (!junction || junction->ask_component() != this)
        return;
    svKimRemoveRef(this, m_junctionsAttId, m_junctions, junction);
    OM::SetReferencedObject(junction, SV_KIM_junction::m_componentAttId, NULL_TAG);
}

std::vector<SV_KIM_degof*> SV_KIM_component::ask_axes() const { return svKimRefs(m_axes); }

// Follows the same rules as add_junction: the old component releases the axis before the new link
// is written, and an axis already here is left where it is.
void SV_KIM_component::add_axis(SV_KIM_degof* axis)
{
    if (!axis || axis->ask_component() == this)
        return;
    if (SV_KIM_component* from = axis->ask_component())
        from->remove_axis(axis);
    svKimAppendRef(this, m_axesAttId, axis);
    OM::SetReferencedObject(axis, SV_KIM_degof::m_componentAttId, this);
}

void SV_KIM_component::remove_axis(SV_KIM_degof* axis)
{
    if (!axis || axis->ask_component() != this)
        return;
    svKimRemoveRef(this, m_axesAttId, m_axes, axis);
    OM::SetReferencedObject(axis, SV_KIM_degof::m_componentAttId, NULL_TAG);
}

// Moves children, junctions, axes and geometry to the end of the other component's lists. Name,
// classes, user classes, channels and text identifier stay behind, so this component remains
// usable but empty of parts.
void SV_KIM_component::hand_over_contents(SV_KIM_component* to)
{
    // Refuses the component itself and anything below it, since a component cannot take over the
    // branch it sits in.
    if (!to || svKimIsAtOrBelow(to, this))
        return;
    // ask_children returns a copy, which matters here: each add_child takes an entry out of this
    // component's own array during the loop. The same holds for the junctions and axes.
    for (SV_KIM_component* child : ask_children())
        to->add_child(child);
    for (SV_KIM_junction* junction : ask_junctions())
        to->add_junction(junction);
    for (SV_KIM_degof* axis : ask_axes())
        to->add_axis(axis);
    // Tags have no owner link to move, so they are copied over first and then cleared here in one
    // go.
    for (tag_t object : ask_geometry())
        to->add_geometry(object);
    remove_all_geometry();
}

// ---- pockets

std::vector<std::string> SIM_KIM_pocket::ask_holding_systems() const { return svKimListDecode(m_holdingSystems); }
// Stored like user classes, in the <length>:<text> form and in the order added.
void SIM_KIM_pocket::add_holding_system(const char* name)
{
    svKimListAppend(this, m_holdingSystemsAttId, m_holdingSystems, name);
}
void SIM_KIM_pocket::remove_all_holding_systems() { OM_set_string(this, m_holdingSystemsAttId, ""); }
void SIM_KIM_pocket::set_adjust_register_type(int type) { OM_set_int(this, m_adjustRegisterTypeAttId, type); }
void SIM_KIM_pocket::set_adjust_register(int value) { OM_set_int(this, m_adjustRegisterAttId, value); }
void SIM_KIM_pocket::set_cutcom_register_type(int type) { OM_set_int(this, m_cutcomRegisterTypeAttId, type); }
void SIM_KIM_pocket::set_cutcom_register(int value) { OM_set_int(this, m_cutcomRegisterAttId, value); }
// The angle is stored even when given is false, so a reader has to look at m_hasWorkPosAngle
// before using it.
void SIM_KIM_pocket::set_work_pos_angle(bool given, double angle)
{
    OM_set_logical(this, m_hasWorkPosAngleAttId, given);
    OM_set_real(this, m_workPosAngleAttId, angle);
}

// ---- junctions and axes

void SV_KIM_junction::set_name(const char* name) { OM_set_string(this, m_nameAttId, name ? name : ""); }
void SV_KIM_junction::set_csys(tag_t csys) { OM_set_tag(this, m_csysAttId, csys); }
void SV_KIM_junction::set_classes(int classes) { OM_set_int(this, m_classesAttId, classes); }

void SV_KIM_degof::set_name(const char* name) { OM_set_string(this, m_nameAttId, name ? name : ""); }
void SV_KIM_degof::set_direction(int direction) { OM_set_int(this, m_directionAttId, direction); }
void SV_KIM_degof::set_type(int type) { OM_set_int(this, m_typeAttId, type); }
// Flags are numbered from 1, so flag n is bit n - 1. With m_flags at 1, turning flag 3 on sets bit
// value 4 and gives 5; turning it off again gives 1. Numbers outside 1 to 32 are ignored, as there
// is no such bit.
void SV_KIM_degof::set_flag(int n, bool on)
{
    if (n < 1 || n > 32)
        return;
    // Unsigned, so that flag 32, the sign bit of the stored int, can be shifted and masked like
    // the others.
    const unsigned bit = 1u << (n - 1);
    const unsigned flags = static_cast<unsigned>(m_flags);
    OM_set_int(this, m_flagsAttId, static_cast<int>(on ? flags | bit : flags & ~bit));
}
void SV_KIM_degof::set_init_value(double value) { OM_set_real(this, m_initValueAttId, value); }
void SV_KIM_degof::set_limits(bool on) { OM_set_logical(this, m_limitsAttId, on); }
void SV_KIM_degof::set_upper_limit(double value) { OM_set_real(this, m_upperLimitAttId, value); }
void SV_KIM_degof::set_lower_limit(double value) { OM_set_real(this, m_lowerLimitAttId, value); }
void SV_KIM_degof::set_velocity(double value) { OM_set_real(this, m_velocityAttId, value); }
// The junction and the csys are replaced together, so the axis does not keep a csys that was set
// along with an earlier junction.
void SV_KIM_degof::set_junction(SV_KIM_junction* junction, tag_t csys)
{
    OM::SetReferencedObject(this, m_junctionAttId, junction);
    OM_set_tag(this, m_csysAttId, csys);
}

// ---- making and deleting

SV_KIM_component* SV_KIM_component_create(const char* name)
{
    return svKimCreate<SV_KIM_component>(SV_KIM_component::ClassId, name, SV_KIM_component::m_nameAttId);
}

// The name goes through the component's attribute id, because a tool inherits m_name and has no
// name attribute of its own. Pockets do the same.
SIM_KIM_tool* SIM_KIM_tool_create(const char* name)
{
    return svKimCreate<SIM_KIM_tool>(SIM_KIM_tool::ClassId, name, SV_KIM_component::m_nameAttId);
}

SIM_KIM_pocket* SIM_KIM_pocket_create(const char* name)
{
    return svKimCreate<SIM_KIM_pocket>(SIM_KIM_pocket::ClassId, name, SV_KIM_component::m_nameAttId);
}

SV_KIM_junction* SV_KIM_junction_create(const char* name)
{
    return svKimCreate<SV_KIM_junction>(SV_KIM_junction::ClassId, name, SV_KIM_junction::m_nameAttId);
}

SV_KIM_degof* SV_KIM_degof_create(const char* name)
{
    return svKimCreate<SV_KIM_degof>(SV_KIM_degof::ClassId, name, SV_KIM_degof::m_nameAttId);
}

void SV_KIM_component_delete(SV_KIM_component* component)
{
    if (!component)
        return;
    // Detached first, while its links still lead to the parent or model; otherwise their arrays
    // would keep an entry for a deleted object.
    svKimDetachComponent(component);
    component->cascade_destroy();
}

void SV_KIM_junction_delete(SV_KIM_junction* junction)
{
    if (!junction)
        return;
    // Goes through the component so that its m_junctions loses the entry before the object is
    // gone. A junction without a component is deleted directly.
    if (SV_KIM_component* component = junction->ask_component())
        component->remove_junction(junction);
    OM_delete_object(junction);
}

void SV_KIM_degof_delete(SV_KIM_degof* axis)
{
    if (!axis)
        return;
    if (SV_KIM_component* component = axis->ask_component())
        component->remove_axis(axis);
    OM_delete_object(axis);
}

// ---- the model

std::vector<SV_KIM_component*> SV_KIM_ask_components(SV_KIM* model)
{
    // Gives the top components only. A null model gives an empty list, so the searches built on
    // this find nothing for it and return nullptr.
    return model ? svKimRefs(model->m_components) : std::vector<SV_KIM_component*>{};
}

// Makes the component a top component of the model, and whatever hangs below it comes along. A
// nested component has no model link of its own, so this also lifts one out of its parent within
// the same model.
void SV_KIM_add_component(SV_KIM* model, SV_KIM_component* component)
{
    if (!model || !component || component->ask_model() == model)
        return;
    svKimDetachComponent(component);
    svKimAppendRef(model, SIM_KIM_model::m_componentsAttId, component);
    OM::SetReferencedObject(component, SV_KIM_component::m_modelAttId, model);
}

// Works on top components only: a nested one has its model link cleared and is ignored here.
// remove_child is the call for those.
void SV_KIM_remove_component(SV_KIM* model, SV_KIM_component* component)
{
    if (model && component && component->ask_model() == model)
        svKimDetachComponent(component);
}

std::vector<SV_KIM_component*> SV_KIM_ask_all_components(SV_KIM* model)
{
    std::vector<SV_KIM_component*> all;
    // Each top component's branch is finished before the next one starts.
    for (SV_KIM_component* top : SV_KIM_ask_components(model))
        svKimCollect(top, all);
    return all;
}

// Compares exactly, with case. If several components share the name, the first in tree order wins.
SV_KIM_component* SV_KIM_find_component_by_name(SV_KIM* model, const char* name)
{
    if (!name)
        return nullptr;
    for (SV_KIM_component* component : SV_KIM_ask_all_components(model))
        if (std::strcmp(component->ask_name(), name) == 0)
            return component;
    return nullptr;
}

VORN::OM::Object* SV_KIM_find_object_by_name(SV_KIM* model, const char* name)
{
    if (!name)
        return nullptr;
    // Each component is checked before its junctions, and those before its axes, then the walk
    // goes on to the next component. A junction of an early component is therefore found ahead of
    // a later component with the same name.
    for (SV_KIM_component* component : SV_KIM_ask_all_components(model)) {
        if (std::strcmp(component->ask_name(), name) == 0)
            return component;
        for (SV_KIM_junction* junction : component->ask_junctions())
            if (std::strcmp(junction->ask_name(), name) == 0)
                return junction;
        for (SV_KIM_degof* axis : component->ask_axes())
            if (std::strcmp(axis->ask_name(), name) == 0)
                return axis;
    }
    return nullptr;
}

// A checked cast: the class test accepts an axis or a subclass of it, and any other object or null
// gives nullptr.
SV_KIM_degof* SV_KIM_ask_degof_of_object(VORN::OM::Object* object)
{
    return object && OM::IsSubClass(object->GetClassId(), SV_KIM_degof::ClassId) ? static_cast<SV_KIM_degof*>(object)
                                                                                 : nullptr;
}

int SV_KIM_name_validate(const char* name)
{
    // A question: journalled as a traced read, so that a caller keeping only writes does not count it.
    if (HOST_journal_on())
        HOST_trace_read("SV_KIM_name_validate", name ? name : "", 0);
    return svKimNameValidateAnswer();
}

void HOST_set_kim_name_validate(int answer) { svKimNameValidateAnswer() = answer; }
