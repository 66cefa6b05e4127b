/*
 * Loads a pocket group's numbers into builders and writes them back, keeping the adjust and cutcom
 * registers equal to the pocket number where their type is 0. InitCreate settles the registers in
 * the PARAM before it makes or refreshes the int builders over the same items. CommitImpl runs the
 * base commit, then the pocket number, then the registers that depend on it. The kinematic
 * component is filled from the PARAM, not from the builders, so that step has to follow the
 * register writes. Holding system names and the channel come last.
 */
#include "groups_tools/CamBuilder_MachinePocketGroupBuilder.hpp"
#include "corvane/ncmct.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "groups_tools/CamBuilder_HoldingSystemBuilder.hpp"
#include "groups_tools/CamBuilder_MachineChannels.hpp"
#include "kelmora/list.hpp"
#include "kelmora/part.hpp"
#include "vetrix/kim.hpp"

#include <cstdio>
#include <cstring>
#include <vector>

namespace VORN::CamBuilder {

namespace {
constexpr int kPocketGroupPocket = 1038;
constexpr int kPocketGroupAdjust = 1040;
constexpr int kPocketGroupCutcom = 1041;
constexpr int kPocketGroupAdjustType = 1090;
constexpr int kPocketGroupCutcomType = 1091;
constexpr int kPocketGroupPocketIdentifier = 2020;
constexpr int kPocketGroupHoldingSystems = 2029;
// These two are values of the register types, not item numbers like those above.
constexpr int kPocketGroupOwnNumber = 1;
constexpr int kPocketGroupPocketNumber = 0;

using PocketRegisterType = JA_MACHINE_POCKET_GROUP_BUILDER_register_type;

// The int builder of an item: refreshed when there is one, else made.
void ReadPocketInt(OM::Object* self, const OM::AttributeId& att, InheritableIntBuilder* held, PARAM* param, int item)
{
    // On a second InitCreate the same builder object stays in place and is refreshed, not
    // replaced.
    if (held)
        held->UpdateData();
    else
        OM::SetReferencedObject(self, att, InheritableIntBuilderFactory::Create(param, item));
}
} // namespace

char* MachinePocketGroupBuilder::ask_journal_class_name() { return SM_string_copy("CAM.MachinePocketGroupBuilder"); }

void MachinePocketGroupBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "MachinePocketGroupBuilder class received no PARAM object.");
    NCGroupBuilder::InitCreate(param);

    const int pocket = param->ask_int(kPocketGroupPocket);
    const int adjust = param->ask_int(kPocketGroupAdjustType);
    const int cutcom = param->ask_int(kPocketGroupCutcomType);
    // Kept as the core expects: a register that follows the pocket takes its number at once.
    if (adjust == kPocketGroupPocketNumber) {
        SetAdjustRegisterType(static_cast<PocketRegisterType>(kPocketGroupPocketNumber));
        // With type 0 and pocket 7, item 1040 becomes 7 here, so the PARAM changes before any
        // commit.
        param->set_int(kPocketGroupAdjust, pocket);
    } else if (adjust == kPocketGroupOwnNumber) {
        // A type other than 0 or 1 stores nothing, and the member keeps the value it had.
        SetAdjustRegisterType(static_cast<PocketRegisterType>(kPocketGroupOwnNumber));
    }
    if (cutcom == kPocketGroupPocketNumber) {
        SetCutcomRegisterType(static_cast<PocketRegisterType>(kPocketGroupPocketNumber));
        param->set_int(kPocketGroupCutcom, pocket);
    } else if (cutcom == kPocketGroupOwnNumber) {
        SetCutcomRegisterType(static_cast<PocketRegisterType>(kPocketGroupOwnNumber));
    }

    // These calls come after the register writes above, so that items 1040 and 1041 already hold
    // the pocket number for type 0 when their builders are made or refreshed.
    ReadPocketInt(this, m_pocketIdBuilderAttId, GetPocketIdBuilder(), param, kPocketGroupPocket);
    ReadPocketInt(this, m_adjustIdBuilderAttId, GetAdjustIdBuilder(), param, kPocketGroupAdjust);
    ReadPocketInt(this, m_cutcomIdBuilderAttId, GetCutcomIdBuilder(), param, kPocketGroupCutcom);
    // A list that is already held stays, with its members, when InitCreate runs again.
    if (!GetHoldingSystemsList())
        OM::SetReferencedObject(this, m_holdingSystemsListAttId,
                                UICOMPJA_listFactory::object(PART_ask_cm_part_of_part_p(ask_owning_part())));
    ReadMachineChannels(this, param);
}

InheritableIntBuilder* MachinePocketGroupBuilder::GetPocketIdBuilder() const { return m_pocketIdBuilder.get(); }
InheritableIntBuilder* MachinePocketGroupBuilder::GetAdjustIdBuilder() const { return m_adjustIdBuilder.get(); }
InheritableIntBuilder* MachinePocketGroupBuilder::GetCutcomIdBuilder() const { return m_cutcomIdBuilder.get(); }
UICOMPJA_list* MachinePocketGroupBuilder::GetHoldingSystemsList() const { return m_holdingSystemsList.get(); }

const TEXT_s* MachinePocketGroupBuilder::GetChannel() { return OM_ask_text(this, m_channelAttId); }
void MachinePocketGroupBuilder::SetChannel(const TEXT_s* channel) { OM_set_text(this, m_channelAttId, channel); }

bool MachinePocketGroupBuilder::IsNameValid(char* name, int n, char** names)
{
    if (!name || !*name)
        return false;
    // The comparison is exact and minds case, so "A1" and "a1" count as two names.
    for (int i = 0; i < n; ++i)
        if (std::strcmp(name, names[i]) == 0)
            return false;
    return true;
}

// Writes the type and then the number it calls for: type 1 commits the register's own builder,
// type 0 writes the pocket number and passes the builder over. With type 0 and pocket 12 the item
// becomes 12 even if the builder holds 5. Any other type leaves both items as they were.
void MachinePocketGroupBuilder::CommitRegister(PARAM* param, PocketRegisterType type, int typeItem,
                                               InheritableIntBuilder* builder, int item, int pocket)
{
    if (type == kPocketGroupOwnNumber) {
        param->set_int(typeItem, kPocketGroupOwnNumber);
        if (builder)
            builder->CommitTo();
    } else if (type == kPocketGroupPocketNumber) {
        param->set_int(typeItem, kPocketGroupPocketNumber);
        param->set_int(item, pocket);
    }
}

// Copies the numbers the PARAM holds now into the pocket's kinematic component, so the caller must
// have committed them first. Without an ISV machine or a kinematic model it does nothing.
void MachinePocketGroupBuilder::CommitKinematicPocket(PARAM* param)
{
    if (!NCMCT_has_machine_for_isv())
        return;
    SIM_KIM_model* model = SIM_KIM_ask_model(PART_ask_sim_module_root(CONTEXT_ask_work_part()));
    if (!model)
        return;
    if (SIM_KIM_component* pocket = SIM_KIM_find_kim_pocket_of_pocket(model, param)) {
        char number[33];
        std::snprintf(number, sizeof number, "%d", param->ask_int(kPocketGroupPocket));
        pocket->set_text_identifier(number);
        pocket->set_adjust_register_type(param->ask_int(kPocketGroupAdjustType));
        pocket->set_adjust_register(param->ask_int(kPocketGroupAdjust));
        pocket->set_cutcom_register_type(param->ask_int(kPocketGroupCutcomType));
        pocket->set_cutcom_register(param->ask_int(kPocketGroupCutcom));
    }
    // This runs whenever there is a model, even if no component was found for the pocket.
    SIM_KIM_update_param_item(param);
}

// Gathers the names in list order, skipping null elements, objects of other classes, empty names
// and repeats. Members named A, B, A and one without a name give A, B.
void MachinePocketGroupBuilder::CommitHoldingSystems(PARAM* param)
{
    std::vector<char*> names;
    if (UICOMPJA_list* list = GetHoldingSystemsList()) {
        names.reserve(static_cast<std::size_t>(list->count()));
        for (int i = 0; i < list->count(); ++i) {
            OM::Object* member = list->element(i);
            if (!member || !OM::IsSubClass(member->GetClassId(), HoldingSystemBuilderClassId))
                continue;
            // The vector keeps the pointer, not a copy, so the text must stay valid until
            // set_string_array has read it.
            char* name = static_cast<HoldingSystemBuilder*>(member)->GetName();
            if (IsNameValid(name, static_cast<int>(names.size()), names.data()))
                names.push_back(name);
        }
    }
    // An empty result is passed on too, as a count of 0 with a null array.
    param->set_string_array(kPocketGroupHoldingSystems, static_cast<int>(names.size()), names.empty() ? nullptr : names.data());
}

tag_t MachinePocketGroupBuilder::CommitImpl()
{
    JAX_BASE_BUILDER::validate();
    const tag_t tag = NCGroupBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return tag;
    InheritableIntBuilder* pocketId = GetPocketIdBuilder();
    if (pocketId)
        pocketId->CommitTo();
    // Read back after the pocket builder's commit, so that registers of type 0 follow the new
    // number and not the previous one.
    const int pocket = param->ask_int(kPocketGroupPocket);
    CommitRegister(param, m_adjustRegisterType, kPocketGroupAdjustType, GetAdjustIdBuilder(), kPocketGroupAdjust, pocket);
    CommitRegister(param, m_cutcomRegisterType, kPocketGroupCutcomType, GetCutcomIdBuilder(), kPocketGroupCutcom, pocket);

    // The identifier is the pocket number as decimal text. The longest 32-bit value, -2147483648,
    // takes 11 characters and the terminator, so 16 are enough.
    char identifier[16];
    std::snprintf(identifier, sizeof identifier, "%d", pocketId ? pocketId->GetValue() : pocket);
    param->set_string(kPocketGroupPocketIdentifier, identifier);

    CommitKinematicPocket(param);
    CommitHoldingSystems(param);
    WriteMachineChannel(this, param);
    return tag;
}

} // namespace VORN::CamBuilder
