/*
 * Creates or edits a component of the kinematic model from values held in the builder. InitCreate
 * copies an existing component into the fields or sets defaults, the setters and list methods
 * change the builder's own state, and CommitImpl writes name, geometry, classes, channels, pocket
 * data and junctions to the model. The system class bits choose the kind of object made and which
 * data is read and written. InitCreate adds no junction builders, so the caller fills the junction
 * list before committing an edited component, as absent junctions are deleted. Afterwards the
 * builder edits the component just written.
 */
#include "toolpath/CamBuilder_SimKimComponentBuilder.hpp"
#include "framework/CamBuilder_OwningPart.hpp"
#include "corvane/ncmct.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/str.hpp"
#include "dostrel/text.hpp"
#include "ferlow/color.hpp"
#include "jurrin/display_services.hpp"
#include "kelmora/list.hpp"
#include "kelmora/part.hpp"
#include "kelmora/update.hpp"
#include "lurrin/entity.hpp"
#include "lurrin/entity_attributes.hpp"
#include "ostrane/smart_object.hpp"
#include "toolpath/CamBuilder_SimKimJunctionSeedBuilder.hpp"
#include "varsk/occurrence.hpp"
#include "vetrix/kim.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace VORN::CamBuilder {

namespace {
// Class bits of the model's components.
constexpr int kComponentToolClass = 2;
constexpr int kComponentDeviceClass = 4;
// Two separate bits; the code tests for either one, so a change from 8 to 1024 stays within the
// pocket kind.
constexpr int kComponentPocketClasses = 8 | 1024;
constexpr int kComponentCuttingClass = 2048;
constexpr int kComponentSystemClass = 0x4000;
// The colour name committed junction systems are shown in.
constexpr int kComponentJunctionColorName = 77;
// Set to the text CUTTING on the geometry of cutting components and removed from the geometry of
// others at commit.
constexpr const char* kComponentMachiningAttribute = "TESKA_CAM_MACHINING_ATTR";

// Tests the object's actual class, not its class bits. The two can differ, so this has to hold
// before a cast to SIM_KIM_pocket.
bool ComponentIsKimPocket(const SV_KIM_component* component)
{
    return component && OM::IsSubClass(component->GetClassId(), SIM_KIM_pocketClassId);
}

// Gives null both for a tag without an object and for an object of another class, so callers need
// only one test.
SIM_KIM_model* ComponentKimModelOfTag(tag_t tag)
{
    OM::Object* object = TAG_ask_pointer_of_tag(tag);
    return object && OM::IsSubClass(object->GetClassId(), SIM_KIM_model::ClassId) ? static_cast<SIM_KIM_model*>(object)
                                                                                   : nullptr;
}
} // namespace

namespace {
// Null for an empty list element or one of another class; the commit passes over such elements.
SimKimJunctionSeedBuilder* ComponentJunctionBuilderOf(OM::Object* element)
{
    return element && OM::IsSubClass(element->GetClassId(), SimKimJunctionSeedBuilderClassId)
               ? static_cast<SimKimJunctionSeedBuilder*>(element)
               : nullptr;
}
} // namespace

char* SimKimComponentBuilder::ask_journal_class_name() { return SM_string_copy("SIM.KinematicComponentBuilder"); }

void SimKimComponentBuilder::InitCreate(SV_KIM_component* parent, SV_KIM_component* component)
{
    init_object(OwningPart(component));
    SetParent(parent);
    SetComponent(component);
    // Uses the builder's own part, so it has to follow init_object, which is given that part.
    OM::SetReferencedObject(this, m_junctionListAttId,
                            UICOMPJA_listFactory::object(PART_ask_cm_part_of_part_p(ask_owning_part())));

    bool angleTaken = false;
    const auto registerDefaults = [this] {
        SetHolderID(1);
        SetAdjustRegisterType(RegisterType{0});
        SetAdjustRegister(1);
        SetCutcomRegisterType(RegisterType{0});
        SetCutcomRegister(1);
    };
    if (component) {
        SetStringName(component->ask_name());
        for (tag_t geometry : component->ask_geometry())
            AddGeometry(geometry);
        const int classes = component->ask_classes();
        SetSystemClasses(classes);
        for (const std::string& name : component->ask_user_classes())
            AddUserClass(name.c_str());
        for (const std::string& name : component->ask_channels())
            AddChannelName(name.c_str());
        auto* pocket = ComponentIsKimPocket(component) ? static_cast<SIM_KIM_pocket*>(component) : nullptr;
        if ((classes & kComponentPocketClasses) && pocket)
            for (const std::string& name : pocket->ask_holding_systems())
                AddHoldingSystem(name.c_str());
        // The device bit wins over the pocket bits: a component with both gets the register
        // defaults, and the pocket's own registers and angle are not read.
        if (classes & (kComponentDeviceClass | kComponentPocketClasses)) {
            SetDeviceID(component->ask_text_identifier());
            if (classes & kComponentDeviceClass) {
                registerDefaults();
            } else {
                // A pocket keeps its holder number as text, so the identifier "12" gives holder ID
                // 12; CommitImpl writes it back as text.
                const int number = TEXT_atoi(GetDeviceID());
                SetHolderID(number);
                if (pocket) {
                    // Any nonzero type from the model is held as 1.
                    SetAdjustRegisterType(RegisterType{pocket->ask_adjust_register_type() != 0 ? 1 : 0});
                    SetAdjustRegister(pocket->ask_adjust_register());
                    SetCutcomRegisterType(RegisterType{pocket->ask_cutcom_register_type() != 0 ? 1 : 0});
                    SetCutcomRegister(pocket->ask_cutcom_register());
                    if (pocket->has_work_pos_angle()) {
                        SetWorkPosAngle(WorkPosAngleType{1});
                        SetAngle(pocket->ask_work_pos_angle());
                        angleTaken = true;
                    }
                } else {
                    SetAdjustRegisterType(RegisterType{0});
                    SetCutcomRegisterType(RegisterType{0});
                    // With pocket class bits but no pocket object there are no registers to read,
                    // so both take the holder number.
                    SetAdjustRegister(number);
                    SetCutcomRegister(number);
                }
            }
        }
    } else {
        SetStringName("NEW_NAME");
        SetDeviceID("NEW_NAME");
        registerDefaults();
    }
    // Covers a new component, one that is no pocket and a pocket without an angle, so that the
    // type and the angle are set on each path.
    if (!angleTaken) {
        SetWorkPosAngle(WorkPosAngleType{0});
        SetAngle(0.0);
    }
    SetEnableMachineZeroJunction(true);
    SetEnableToolMountJunction(true);
    SetEnableToolTipJunction(true);
    SetEnableLatheWorkPlane(false);
    // No model is fixed yet: FindModel looks in the work part until a commit stores the model it
    // used.
    SetSimKimMain(NULL_TAG);
}

// ---- Plain values.

const char* SimKimComponentBuilder::GetStringName() const { return merrow::glue::Text(m_stringName); }
void SimKimComponentBuilder::SetStringName(const char* name) { merrow::glue::StoreText(this, m_stringName, name); }
const char* SimKimComponentBuilder::GetDeviceID() const { return merrow::glue::Text(m_deviceID); }
void SimKimComponentBuilder::SetDeviceID(const char* id) { merrow::glue::StoreText(this, m_deviceID, id); }

// The register types, the angle type and the two class operations are dialog state the host's builder stores
// without logging.
SimKimComponentBuilder::RegisterType SimKimComponentBuilder::GetAdjustRegisterType() const
{
    return m_adjustRegisterType;
}
void SimKimComponentBuilder::SetAdjustRegisterType(RegisterType type) { m_adjustRegisterType = type; }
SimKimComponentBuilder::RegisterType SimKimComponentBuilder::GetCutcomRegisterType() const
{
    return m_cutcomRegisterType;
}
void SimKimComponentBuilder::SetCutcomRegisterType(RegisterType type) { m_cutcomRegisterType = type; }
SimKimComponentBuilder::WorkPosAngleType SimKimComponentBuilder::GetWorkPosAngle() const { return m_workPosAngle; }
void SimKimComponentBuilder::SetWorkPosAngle(WorkPosAngleType type) { m_workPosAngle = type; }

// Stores the given class together with the bit it implies, in place of the earlier classes. 32 is
// stored as 160 (32 + 128), 64 as 192, and 0x4000 as 0x4004 with the device bit.
void SimKimComponentBuilder::AddSystemClass(int c)
{
    int classes = c;
    if (c == 32 || c == 64)
        classes |= 128;
    if (c == kComponentSystemClass)
        classes |= kComponentDeviceClass;
    m_systemClasses = classes;
}

void SimKimComponentBuilder::RemoveSystemClass(int c)
{
    int classes = m_systemClasses;
    // Removing 128 takes along the bit that brought it in: from 160 first 32 goes, then 128, which
    // leaves 0. From 192 it is 64 that goes.
    if (c == 128)
        classes &= (classes & 32) ? ~32 : ~64;
    m_systemClasses = classes & ~c;
}

UICOMPJA_list* SimKimComponentBuilder::GetJunctionList() const { return m_junctionList.get(); }
SV_KIM_component* SimKimComponentBuilder::GetParent() const { return m_parent.get(); }
void SimKimComponentBuilder::SetParent(SV_KIM_component* parent)
{
    OM::SetReferencedObject(this, m_parentAttId, parent);
}
SV_KIM_component* SimKimComponentBuilder::GetComponent() const { return m_component.get(); }
void SimKimComponentBuilder::SetComponent(SV_KIM_component* component)
{
    OM::SetReferencedObject(this, m_componentAttId, component);
}

// ---- Geometry.

void SimKimComponentBuilder::GetGeometries(int* count, unsigned int** geometries) const
{
    const int n = m_geometries.size();
    if (count)
        *count = n;
    if (!geometries)
        return;
    *geometries = nullptr;
    if (n > 0) {
        *geometries = static_cast<unsigned int*>(SM_alloc(static_cast<std::size_t>(n) * sizeof(unsigned int)));
        for (int i = 0; i < n; ++i)
            (*geometries)[i] = m_geometries[i];
    }
}

void SimKimComponentBuilder::SetGeometries(int count, const unsigned int* geometries)
{
    // A null array or a negative count counts as zero and empties the list.
    const int n = geometries ? std::max(count, 0) : 0;
    // Checked before anything changes: a refused length leaves the list as it was.
    merrow::glue::SetLength(this, m_geometriesAttId, n);
    for (int i = 0; i < n; ++i)
        OM::TagVla::SetTwoWayTagValue(this, m_geometriesAttId, i, geometries[i]);
}

void SimKimComponentBuilder::AddGeometry(unsigned int geometry)
{
    // Writing at the index equal to the size appends. Unlike AddName, this does not look for
    // duplicates, so the same tag can be held twice.
    merrow::glue::SetTwoWayTagElement(this, m_geometriesAttId, m_geometries.size(), geometry);
}

void SimKimComponentBuilder::RemoveGeometry(unsigned int geometry)
{
    if (geometry == NULL_TAG)
        return;
    // Removes the first match only; a second entry with the same tag stays. Returning at once also
    // keeps the loop from going on over shifted indices.
    for (int i = 0; i < m_geometries.size(); ++i)
        if (m_geometries[i] == geometry) {
            OM_remove_elems(this, m_geometriesAttId, i, 1);
            return;
        }
}

unsigned int SimKimComponentBuilder::GetGeometry(int index) const
{
    if (index < 0 || index >= m_geometries.size())
        OM::VariableObject::ThrowIndexOutOfRange(&m_geometries, index);
    return m_geometries[index];
}

void SimKimComponentBuilder::SetGeometry(int index, unsigned int geometry)
{
    merrow::glue::SetTwoWayTagElement(this, m_geometriesAttId, index, geometry);
}

void SimKimComponentBuilder::SetNumberOfGeometries(int count) { merrow::glue::SetLength(this, m_geometriesAttId, count); }

// ---- Lists of names.

void SimKimComponentBuilder::AddName(const OM::AttributeId& att, OM::Vla<char*>& array, const char* name)
{
    if (!name)
        return;
    for (int i = 0; i < array.size(); ++i)
        if (array[i] && std::strcmp(array[i], name) == 0)
            return;
    m_texts.Set(this, att, array, array.size(), name);
}

void SimKimComponentBuilder::RemoveName(const OM::AttributeId& att, OM::Vla<char*>& array, const char* name)
{
    if (!name)
        return;
    // A null entry compares as the empty text, so passing "" removes the first entry that is null
    // or empty.
    for (int i = 0; i < array.size(); ++i)
        if (std::strcmp(array[i] ? array[i] : "", name) == 0) {
            OM_remove_elems(this, att, i, 1);
            return;
        }
}

void SimKimComponentBuilder::AddUserClass(const char* name) { AddName(m_userClassesAttId, m_userClasses, name); }
void SimKimComponentBuilder::RemoveUserClass(const char* name) { RemoveName(m_userClassesAttId, m_userClasses, name); }
// The new name goes to the end of the list rather than to the old one's place. It is added even if
// the old name was not found, and a new name already present is not doubled.
void SimKimComponentBuilder::RenameUserClass(const char* oldName, const char* newName)
{
    RemoveUserClass(oldName);
    AddUserClass(newName);
}
void SimKimComponentBuilder::SetUserClass(int index, const char* name)
{
    m_texts.Set(this, m_userClassesAttId, m_userClasses, index, name);
}
void SimKimComponentBuilder::SetNumberOfUserClasses(int count)
{
    UdeTextArray::SetLength(this, m_userClassesAttId, count);
}

void SimKimComponentBuilder::AddHoldingSystem(const char* name)
{
    AddName(m_holdingSystemsAttId, m_holdingSystems, name);
}
void SimKimComponentBuilder::RemoveHoldingSystem(const char* name)
{
    RemoveName(m_holdingSystemsAttId, m_holdingSystems, name);
}
void SimKimComponentBuilder::RenameHoldingSystem(const char* oldName, const char* newName)
{
    RemoveHoldingSystem(oldName);
    AddHoldingSystem(newName);
}
void SimKimComponentBuilder::SetHoldingSystem(int index, const char* name)
{
    m_texts.Set(this, m_holdingSystemsAttId, m_holdingSystems, index, name);
}
void SimKimComponentBuilder::SetNumberOfHoldingSystems(int count)
{
    UdeTextArray::SetLength(this, m_holdingSystemsAttId, count);
}

void SimKimComponentBuilder::AddChannelName(const char* name) { AddName(m_channelNamesAttId, m_channelNames, name); }
void SimKimComponentBuilder::RemoveChannelName(const char* name)
{
    RemoveName(m_channelNamesAttId, m_channelNames, name);
}
void SimKimComponentBuilder::RenameChannelName(const char* oldName, const char* newName)
{
    RemoveChannelName(oldName);
    AddChannelName(newName);
}
void SimKimComponentBuilder::SetChannelName(int index, const char* name)
{
    m_texts.Set(this, m_channelNamesAttId, m_channelNames, index, name);
}
void SimKimComponentBuilder::SetNumberOfChannels(int count) { UdeTextArray::SetLength(this, m_channelNamesAttId, count); }

// ---- The model.

tag_t SimKimComponentBuilder::FindModel() const
{
    // A stored tag that no longer leads to a model gives NULL_TAG; the work part is not tried
    // instead, so the builder does not slip over to another model.
    if (m_simKimMain != NULL_TAG)
        return ComponentKimModelOfTag(m_simKimMain) ? m_simKimMain : NULL_TAG;
    SIM_KIM_model* model = SIM_KIM_ask_model(PART_ask_sim_module_root(CONTEXT_ask_work_part()));
    return model ? model->GetObjectTag() : NULL_TAG;
}

// For callers that cannot go on without a model: raises an error where FindModel would hand back
// NULL_TAG.
tag_t SimKimComponentBuilder::RequireModel() const
{
    const tag_t model = FindModel();
    if (model == NULL_TAG)
        ERROR_raise(MERROW_FILE, __LINE__, 1, "No SV MTB object.");
    return model;
}

bool SimKimComponentBuilder::IsSetupConfigurator()
{
    SIM_KIM_model* model = ComponentKimModelOfTag(FindModel());
    if (!model)
        return false;
    OM::Object** machineTools = nullptr;
    const int count = OM_ask_referencing_top_objects(model, NCMCTClassId, &machineTools);
    // Only the count matters, so the array is released before the result is used.
    SM_free(machineTools);
    return count > 0;
}

int SimKimComponentBuilder::validate_nothrow()
{
    const char* name = GetStringName();
    if (!*name)
        return 3779303;
    // Codes other than 1, 3, 4 and 5 let the name through to the duplicate check below.
    switch (SV_KIM_name_validate(name)) {
    case 1: return 3779303;
    case 3: return 3779304;
    case 4: return 3779305;
    case 5: return 3779306;
    default: break;
    }
    SV_KIM_component* found = SV_KIM_find_component_by_name(ComponentKimModelOfTag(RequireModel()), name);
    // The edited component may keep its own name. For a new one GetComponent() is null, so a
    // component found under the name is a clash.
    if (found && found != GetComponent())
        return 3779320;
    return 0;
}

// ---- Commit.

tag_t SimKimComponentBuilder::CommitImpl()
{
    validate();
    const std::string name = GetStringName();
    const int classes = m_systemClasses;
    // Found once and kept: every later step uses the same model.
    const auto model = [this]() -> SIM_KIM_model* {
        const tag_t tag = RequireModel();
        // Storing the tag at the first call holds later calls to this model even if the work part
        // changes in between.
        if (m_simKimMain == NULL_TAG)
            SetSimKimMain(tag);
        return ComponentKimModelOfTag(tag);
    };

    SV_KIM_component* edited = GetComponent();
    SV_KIM_component* component = edited;
    SV_KIM_component* replaced = nullptr;
    if (edited) {
        const bool wasPocketKind = (edited->ask_classes() & kComponentPocketClasses) != 0;
        const bool isPocketKind = (classes & kComponentPocketClasses) != 0;
        // Pockets are objects of their own class, so crossing between pocket and other kinds needs
        // a new object. Going from class 8 to 4, a plain component is put under the same parent,
        // or at the top of the model, and takes over the contents; the old one is deleted further
        // down.
        if (wasPocketKind != isPocketKind) {
            component = isPocketKind ? SIM_KIM_pocket_create(name.c_str()) : SV_KIM_component_create(name.c_str());
            if (SV_KIM_component* parent = edited->ask_parent())
                parent->add_child(component);
            else
                SV_KIM_add_component(model(), component);
            edited->hand_over_contents(component);
            replaced = edited;
        }
    } else if (classes & kComponentToolClass) {
        component = SIM_KIM_tool_create(name.c_str());
        SV_KIM_component* cutting = SV_KIM_component_create("CUTTING");
        cutting->set_classes(kComponentCuttingClass);
        component->add_child(cutting);
        component->add_child(SV_KIM_component_create("NON_CUTTING"));
    } else if (classes & kComponentPocketClasses) {
        component = SIM_KIM_pocket_create(name.c_str());
    } else if (classes & kComponentSystemClass) {
        component = SV_KIM_component_create(name.c_str());
        component->set_classes(kComponentSystemClass | kComponentDeviceClass);
    } else {
        component = SV_KIM_component_create(name.c_str());
    }

    // The builder's list replaces the component's geometry outright, so a tag removed in the
    // builder disappears from the component too.
    component->remove_all_geometry();
    component->set_name(name.c_str());
    for (int i = 0; i < m_geometries.size(); ++i)
        component->add_geometry(m_geometries[i]);

    // Components of class 1 or 2 keep their classes; the others take the builder's below. The geometry is marked by
    // the classes the commit leaves, so that a new cutting part is marked at its first commit.
    const bool classesKept = component->is_of_class(1) || component->is_of_class(kComponentToolClass);
    const int classesAfter = classesKept ? component->ask_classes() : classes;
    // Geometry whose object is gone carries no attribute.
    const bool cutting = (classesAfter & kComponentCuttingClass) == kComponentCuttingClass;
    for (tag_t geometry : component->ask_geometry()) {
        if (!TAG_ask_pointer_of_tag(geometry))
            continue;
        // The attribute is also taken off, so that geometry loses its mark when its component
        // stops being a cutting one.
        if (cutting)
            ES_add_attribute(geometry, kComponentMachiningAttribute, "CUTTING");
        else
            ES_remove_attribute(geometry, kComponentMachiningAttribute);
    }

    if (!classesKept) {
        component->set_classes(0);
        component->set_classes(classes);
        component->remove_all_user_classes();
        for (int i = 0; i < m_userClasses.size(); ++i)
            component->add_user_class(GetUserClass(i));
    }
    // Unlike user classes, channels are rewritten for components of class 1 or 2 as well.
    component->remove_all_channels();
    for (int i = 0; i < m_channelNames.size(); ++i)
        component->add_channel(GetChannelName(i));

    // The bits alone do not prove the object's class: a tool with a pocket bit gets here as a
    // tool, and the cast below would be invalid.
    if ((classes & kComponentPocketClasses) && ComponentIsKimPocket(component)) {
        auto* pocket = static_cast<SIM_KIM_pocket*>(component);
        pocket->remove_all_holding_systems();
        for (int i = 0; i < m_holdingSystems.size(); ++i)
            pocket->add_holding_system(GetHoldingSystem(i));
        // The longest int, -2147483648, takes 11 characters and the terminator, so 16 are enough.
        char holder[16];
        STR_snprintf(holder, sizeof holder, "%d", m_holderID);
        pocket->set_text_identifier(holder);
        pocket->set_adjust_register_type(m_adjustRegisterType);
        pocket->set_adjust_register(m_adjustRegister);
        pocket->set_cutcom_register_type(m_cutcomRegisterType);
        pocket->set_cutcom_register(m_cutcomRegister);
        pocket->set_work_pos_angle(m_workPosAngle == 1, m_angle);
    }
    // Follows the pocket block, so with both kinds of bits set the device ID replaces the holder
    // number as identifier.
    if (classes & kComponentDeviceClass)
        component->set_text_identifier(GetDeviceID());

    // An edited component already has its place in the model, and a replacement got one when it
    // was made.
    if (!edited) {
        if (SV_KIM_component* parent = GetParent())
            parent->add_child(component);
        else
            SV_KIM_add_component(model(), component);
    }

    // The junction builders that count: those with a coordinate system.
    std::vector<SimKimJunctionSeedBuilder*> junctionBuilders;
    if (UICOMPJA_list* list = GetJunctionList())
        for (int i = 0, n = list->count(); i < n; ++i)
            if (SimKimJunctionSeedBuilder* builder = ComponentJunctionBuilderOf(list->element(i));
                builder && builder->GetJunctionCsys() != NULL_TAG)
                junctionBuilders.push_back(builder);
    if (edited) {
        // Sorts the present junctions by coordinate system. Take a junction with system 501: a
        // builder holding 501 keeps it as it is; a builder for that junction now holding 502 keeps
        // the junction but clears its system and deletes 501; with neither, the junction itself is
        // deleted.
        for (SV_KIM_junction* junction : component->ask_junctions()) {
            const tag_t csys = junction->ask_csys();
            const auto kept = std::any_of(junctionBuilders.begin(), junctionBuilders.end(),
                                          [&](SimKimJunctionSeedBuilder* b) { return b->GetJunctionCsys() == csys; });
            if (kept)
                continue;
            const auto referred = std::any_of(junctionBuilders.begin(), junctionBuilders.end(),
                                              [&](SimKimJunctionSeedBuilder* b) { return b->GetJunction() == junction; });
            // Has to come before the deletion below, while the coordinate system can still be
            // reached.
            if (csys != NULL_TAG)
                DSS_HILT_unhighlight_object(csys);
            if (!referred) {
                SV_KIM_junction_delete(junction);
            } else {
                junction->set_csys(NULL_TAG);
                // Deletes the old system only if its object still exists and is not an occurrence.
                // The update runs inside the loop, so each deletion is carried out before the next
                // junction is looked at.
                if (csys != NULL_TAG && TAG_ask_pointer_of_tag(csys) && !OCC_is_occurrence(csys)) {
                    UPDATE_log_entity_to_delete(csys);
                    UPDATE_do_update();
                }
            }
        }
        // Waits until the contents have been handed over and the junctions sorted out.
        if (replaced)
            SV_KIM_component_delete(replaced);
    }

    const int color = COLOR_ask_closest_color_in_displayed_part(kComponentJunctionColorName);
    for (SimKimJunctionSeedBuilder* builder : junctionBuilders) {
        // Committing the builder yields the junction, new or edited. It is added only if it does
        // not belong to this component yet, so a kept junction is not added twice.
        auto* junction = static_cast<SV_KIM_junction*>(TAG_ask_pointer_of_tag(builder->commit()));
        if (junction && junction->ask_component() != component)
            component->add_junction(junction);
        // Not null before the commit, since builders without a coordinate system were left out of
        // junctionBuilders.
        const tag_t csys = builder->GetJunctionCsys();
        DSS_HILT_unhighlight_object(csys);
        if (SO_is_so(csys))
            SO_set_visibility_option(csys, 1);
        ES_write_color(csys, color);
        DSS_REGEN_regen_object(csys);
    }

    // Makes the next commit take the edit path rather than create a second component, and drops
    // the reference to a replaced one.
    SetComponent(component);
    return component->GetObjectTag();
}

} // namespace VORN::CamBuilder
