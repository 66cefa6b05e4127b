/*
 * Reads a tool's PARAM into the builder's attributes, writes them back on commit, and drops the
 * library link once the tool departs from its library values. InitCreate loads the PARAM before
 * reading its items and keeps the tool's subtype as the baseline for later commits. CommitImpl
 * commits the group first, compares the subtype, then writes numbers, texts, library reference and
 * channel. Tool kinds pass their own values through CheckAndCommit, and a break found there
 * reaches the tool at once if a commit is running. Destruction may unload the tool, but not while
 * another builder holds the load.
 */
#include "groups_tools/CamBuilder_ToolBuilder.hpp"
#include "framework/CamBuilder_SharedLoad.hpp"
#include "framework/CamBuilder_CommitEntry.hpp"
#include "corvane/cutter.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "groups_tools/CamBuilder_MachineChannels.hpp"
#include "groups_tools/CamBuilder_ManageToolPartBuilder.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace VORN::CamBuilder {

namespace {
constexpr int kToolNumber = 1038;
constexpr int kToolCatalogue = 1043;
constexpr int kToolHolderLibref = 1063;
constexpr int kToolHolderDescription = 1064;
constexpr int kToolLibref = 1067;
constexpr int kToolDescription = 1068;
constexpr int kToolFirstLibref = 1085;
constexpr int kToolManualChange = 1155;
constexpr int kToolHolderNumber = 1156;
constexpr int kToolText = 1158;
constexpr int kToolMaterial = 4001;
// A library value that moved by more than this is no longer the library's.
constexpr double kLibraryTolerance = 0.001;
// Previous library references are read into buffers of this size.
constexpr int kLibrefBufsize = 256;

// Null both for a null PARAM and for a PARAM that is no tool, so callers test this one result
// before they touch either pointer.
CUTTER* ToolCutterOf(PARAM* param) { return dynamic_cast<CUTTER*>(param); }

void ReadText(OM::Object* self, char*& member, PARAM* param, int item)
{
    char text[PARAM_STRING_BUFSIZE];
    param->ask_string(item, text);
    merrow::glue::StoreText(self, member, text);
}

// An empty text makes the item inherit again.
void WriteOrRemove(PARAM* param, int item, const char* text)
{
    if (*text)
        param->set_string(item, text);
    else
        param->remove_local_value(item);
}
} // namespace

char* ToolBuilder::ask_journal_class_name() { return SM_string_copy("CAM.ToolBuilder"); }

void ToolBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "ToolBuilder class received no PARAM object.");
    CUTTER* cutter = ToolCutterOf(param);
    // The load comes before the base's InitCreate and every item read below.
    if (!param->is_loaded())
        param->load();
    NCGroupBuilder::InitCreate(param);

    if (!GetTLNumberBuilder())
        OM::SetReferencedObject(this, m_tlNumberBuilderAttId, InheritableIntBuilderFactory::Create(param, kToolNumber));
    SetTLManualToolChange(param->ask_logical(kToolManualChange));
    if (!GetTLHolderNumberBuilder())
        OM::SetReferencedObject(this, m_tlHolderNumberBuilderAttId,
                                InheritableIntBuilderFactory::Create(param, kToolHolderNumber));
    ReadText(this, m_tlCtlgNum, param, kToolCatalogue);
    ReadText(this, m_tlDescription, param, kToolDescription);
    ReadText(this, m_tlText, param, kToolText);
    ReadText(this, m_tlLibref, param, kToolLibref);
    if (!GetManageToolPartBuilder())
        OM::SetReferencedObject(this, m_manageToolPartBuilderAttId, ManageToolPartBuilderFactory::Create(param));
    // Also for a tool that was loaded already: whoever edits a tool leaves it unloaded.
    SetUnloadOnDestroy(true);
    // CommitImpl compares the tool's current subtype with this baseline. 0 stands in when the
    // PARAM is no tool, and the comparison is then skipped.
    SetOriginalSubtype(cutter ? CUTTER_ask_subtype(cutter) : 0);
    // Reset first, because ReadChannels returns early when there are no names and would otherwise
    // leave an index from an earlier read.
    SetChannelNameIndex(0);
    ReadChannels(param);
    if (m_holderSupported) {
        ReadText(this, m_holderDescription, param, kToolHolderDescription);
        ReadText(this, m_holderLibref, param, kToolHolderLibref);
    }
}

void ToolBuilder::ReadChannels(PARAM* param)
{
    char channel[kMachineChannelBufsize];
    param->ask_string(kMachineChannel, channel, kMachineChannelBufsize);
    TEXT_s text;
    TEXT_init_string(&text, channel);
    SetChannel(&text);
    TEXT_free(&text);

    // The list of names is read from the object the channel is inherited from, not from this tool.
    // Without such a source the list is emptied, while the channel text read above stays.
    PARAM* source = nullptr;
    if (!param->ask_inheritance_source(kMachineChannel, &source) || !source) {
        SetNumberOfChannels(0);
        return;
    }
    const int n = source->ask_array_length(kMachineChannelNames);
    SetNumberOfChannels(n);
    if (n == 0)
        return;
    std::vector<char*> names(static_cast<std::size_t>(n), nullptr);
    // Frees the name strings on every way out, including an exception raised while the names are
    // stored. The vector starts with null entries, so a read that stops early leaves no wild
    // pointers.
    struct Release {
        std::vector<char*>& names;
        ~Release()
        {
            for (char* name : names)
                SM_free(name);
        }
    } release{names};
    source->ask_string_array(kMachineChannelNames, n, names.data());
    int index = 0;
    for (int i = 0; i < n; ++i) {
        const char* name = names[static_cast<std::size_t>(i)] ? names[static_cast<std::size_t>(i)] : "";
        SetChannelNames(i, name);
        // With names "A" and "B", channel "B" gives index 1. A channel that matches no name leaves
        // 0, the same index as a match on the first name, so the index alone does not prove a
        // match. Among duplicates the last one wins.
        if (std::strcmp(name, channel) == 0)
            index = i;
    }
    SetChannelNameIndex(index);
}

tag_t ToolBuilder::CommitImpl()
{
    // Validation runs before the first write, so a tool that fails it is left as it was.
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    const tag_t tag = NCGroupBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return tag;
    // The subtype committed is the one later commits compare with: the link breaks once per change.
    if (CUTTER* cutter = ToolCutterOf(param); cutter && m_originalSubtype != CUTTER_ask_subtype(cutter)) {
        // This has to come before the text writes below: it empties the builder's catalogue number
        // and library reference, so those writes clear the stored ones instead of restoring the
        // old link.
        UnlinkFromLibrary(); // the catalogue number is written below
        SetOriginalSubtype(CUTTER_ask_subtype(cutter));
    }

    if (InheritableIntBuilder* number = GetTLNumberBuilder())
        number->CommitTo();
    param->set_logical(kToolManualChange, m_tlManualToolChange);
    if (InheritableIntBuilder* holder = GetTLHolderNumberBuilder())
        holder->CommitTo();
    // Written even when empty, unlike the description and text below, so an empty catalogue number
    // is stored as a value of the tool and does not fall back to inheriting.
    param->set_string(kToolCatalogue, GetTLCtlgNum());
    WriteOrRemove(param, kToolDescription, GetTLDescription());
    WriteOrRemove(param, kToolText, GetTLText());
    CommitLibref(param);
    CommitIfAny(GetManageToolPartBuilder(), CanSkipValidationOnCommit());
    CommitChannel(param);
    if (m_holderSupported) {
        param->set_string(kToolHolderDescription, GetHolderDescription());
        param->set_string(kToolHolderLibref, GetHolderLibref());
    }
    return tag;
}

// Item 1085 keeps the tool's first library reference: saved once, when 1067 is first replaced or removed.
void ToolBuilder::CommitLibref(PARAM* param)
{
    // The old reference is read before 1067 is overwritten. It stays empty when 1085 already has a
    // value, which is what protects the first reference. Example: 1067 holds "A" and 1085 nothing;
    // committing "B" puts "A" in 1085, and committing "C" later leaves "A" there.
    char previous[kLibrefBufsize] = "";
    if (param->has_value(kToolLibref) && !param->has_value(kToolFirstLibref))
        param->ask_string(kToolLibref, previous, kLibrefBufsize);
    const char* libref = GetTLLibref();
    if (*libref) {
        // The old reference is saved only if set_string returns true for the new one.
        if (param->set_string(kToolLibref, libref) && *previous)
            param->set_string(kToolFirstLibref, previous);
    } else {
        param->remove_local_value(kToolLibref);
        if (*previous)
            param->set_string(kToolFirstLibref, previous);
    }
}

void ToolBuilder::CommitChannel(PARAM* param)
{
    // The channel is written only if its text equals one of the known names. With no names, or
    // with a text outside them, the stored channel stays as it is and no error is raised. The
    // selection is made by the text; the channel name index is not consulted.
    const int n = GetNumberOfChannels();
    if (n == 0)
        return;
    char* channel = TEXT_to_locale(GetChannel());
    struct Release {
        char* text;
        ~Release() { SM_free(text); }
    } release{channel};
    const char* selected = channel ? channel : "";
    for (int i = 0; i < n; ++i)
        if (std::strcmp(GetChannelNames(i), selected) == 0) {
            CommitMachineChannel(param, selected);
            return;
        }
}

void ToolBuilder::CheckAndCommit(InheritableDoubleBuilder* builder, int item)
{
    if (!builder)
        return;
    // The check must precede CommitTo: it compares the stored value with the builder's, and after
    // the write the two would agree and an edit would go unnoticed.
    CheckDoubleLibraryLink(builder, item);
    builder->CommitTo();
}

void ToolBuilder::CheckDoubleLibraryLink(InheritableDoubleBuilder* builder, int item)
{
    PARAM* param = GetParamObject();
    CUTTER* cutter = ToolCutterOf(param);
    // Also covers a missing PARAM, whose cutter is null, so param is not used below without an
    // object behind it.
    if (!cutter || !CUTTER_is_library_tool(cutter))
        return;
    param_index_att_s att{};
    PARAM_ask_att_by_index(item, &att);
    // The item's type picks the read call: ask_double for a plain double, ask_real_value for other
    // types such as lengths.
    const double stored = att.type == PARAM_TYPE_DOUBLE ? param->ask_double(item) : param->ask_real_value(item);
    // The comparison uses the builder's unconverted value, in the units the item stores, not the
    // one shown to the user. A stored 10.0 against 10.0005 keeps the link; against 10.002 it
    // breaks.
    if (std::fabs(stored - builder->GetUnconvertedValue()) > kLibraryTolerance)
        BreakLibraryLink();
}

void ToolBuilder::CheckIntLibraryLink(InheritableIntBuilder* builder, int item)
{
    PARAM* param = GetParamObject();
    CUTTER* cutter = ToolCutterOf(param);
    if (!cutter || !CUTTER_is_library_tool(cutter))
        return;
    if (param->ask_int(item) != builder->GetUnconvertedValue())
        BreakLibraryLink();
}

// Outside a commit only the link and the builder's own texts are cleared here; the catalogue
// number and library reference items follow at the next commit.
void ToolBuilder::BreakLibraryLink()
{
    UnlinkFromLibrary();
    // Within a commit, the catalogue number and the library reference were written already (the tool kinds check
    // their values after the base's writes): they go now, or the tool would keep them until a commit without an
    // edit cleared them.
    if (!merrow::glue::detail::g_commitsRunning)
        return;
    if (PARAM* param = GetParamObject()) {
        char stored[PARAM_STRING_BUFSIZE];
        param->ask_string(kToolCatalogue, stored);
        if (*stored)
            param->set_string(kToolCatalogue, "");
        // The builder's reference is empty by now, so this takes the branch that removes 1067.
        CommitLibref(param);
    }
}

// The builder's texts are cleared even when the PARAM is no tool; only the call on the cutter
// depends on it.
void ToolBuilder::UnlinkFromLibrary()
{
    if (CUTTER* cutter = ToolCutterOf(GetParamObject()))
        CUTTER_remove_libref(cutter);
    SetTLLibref("");
    SetTLCtlgNum("");
}

void ToolBuilder::SetMaterialValue(tag_t material) const
{
    CUTTER* cutter = ToolCutterOf(GetParamObject());
    if (!cutter)
        return;
    // Written at once: a material that names no object is refused before it dangles in the tool.
    if (material != NULL_TAG && !TAG_ask_pointer_of_tag(material) && cutter->ask_tag(kToolMaterial) != material)
        OM::ThrowDeletedTagError(material);
    cutter->set_tag(kToolMaterial, material);
}

const TEXT_s* ToolBuilder::GetChannel() const { return OM_ask_text(this, m_channelAttId); }
void ToolBuilder::SetChannel(const TEXT_s* channel) { OM_set_text(this, m_channelAttId, channel); }

InheritableIntBuilder* ToolBuilder::GetTLNumberBuilder() const { return m_tlNumberBuilder.get(); }
InheritableIntBuilder* ToolBuilder::GetTLHolderNumberBuilder() const { return m_tlHolderNumberBuilder.get(); }
ManageToolPartBuilder* ToolBuilder::GetManageToolPartBuilder() const { return m_manageToolPartBuilder.get(); }

void ToolBuilder::SetManageToolPartBuilder(ManageToolPartBuilder* manager)
{
    // The old manager is remembered by tag, not pointer, since it may be gone by the time the
    // builder is destroyed. Each tag is listed once, however often managers are swapped. Setting
    // the manager already held lists its tag too, so implement_destroy skips whichever tag is in
    // the slot.
    const tag_t held = m_manageToolPartBuilder.tag();
    if (held != NULL_TAG && std::find(m_retiredManagers.begin(), m_retiredManagers.end(), held) == m_retiredManagers.end())
        m_retiredManagers.push_back(held);
    OM::SetReferencedObject(this, m_manageToolPartBuilderAttId, manager);
}

void ToolBuilder::SetUnloadOnDestroy(bool unload)
{
    merrow::glue::Store(this, m_unloadOnDestroy, unload);
    // The hold is registered under ToolBuilderClassId, the same id implement_destroy asks about,
    // so several builders over one tool can tell whether the load is still needed.
    HoldLoad(this, ToolBuilderClassId, GetParamObject(), unload);
}

void ToolBuilder::implement_destroy()
{
    PARAM* param = GetParamObject();
    if (m_unloadOnDestroy && param && param->is_loaded() &&
        !AnotherHoldsTheLoad(this, param, ToolBuilderClassId))
        param->unload();
    // A manager an undo put back in its slot goes with the slot; one gone already reads as null.
    for (tag_t retired : m_retiredManagers)
        if (retired != m_manageToolPartBuilder.tag())
            if (auto* manager = dynamic_cast<ManageToolPartBuilder*>(TAG_ask_pointer_of_tag(retired)))
                manager->cascade_destroy();
}

void ToolBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] {
        // Runs before the base's teardown because it still needs the PARAM, the unload flag and
        // the manager slot.
        implement_destroy();
        NCGroupBuilder::cascade_destroy();
    });
}

} // namespace VORN::CamBuilder
