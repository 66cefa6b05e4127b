// Rows of the random program (tests/framework/test_random_program.cpp) for the feature and customization builders.
#include "corvane/dialog_layout.hpp"
#include "corvane/gmc_op.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "corvane/param.hpp"
#include "corvane/session.hpp"
#include "feature/CamBuilder_CustomizeBuilder.hpp"
#include "feature/CamBuilder_CustomizeFromBuilder.hpp"
#include "feature/CamBuilder_CustomizeSubopParameter.hpp"
#include "feature/CamBuilder_CustomizeSubops.hpp"
#include "feature/CamBuilder_CustomizeSubopsData.hpp"
#include "corvane/subop.hpp"
#include "feature/CamBuilder_FeatureProcessBuilder.hpp"
#include "feature/CamBuilder_FeatureRecognitionBuilder.hpp"
#include "feature/CamBuilder_FeatureTeaching.hpp"
#include "feature/CamBuilder_MachiningFeature.hpp"
#include "feature/CamBuilder_MachiningFeatureGeom.hpp"
#include "feature/CamBuilder_ManualFeatureBuilder.hpp"
#include "feature/CamBuilder_OperationTeaching.hpp"
#include "hestor/fbm_engine.hpp"
#include "kelmora/list.hpp"
#include "feature/CamBuilder_TemplateSettingBuilder.hpp"
#include "corvane/template_parts.hpp"
#include "hestor/fbm_geom.hpp"
#include "hestor/feature_process.hpp"
#include "hestor/feature_recognizer.hpp"
#include "hestor/ncfeat.hpp"
#include "jurrin/tree_list.hpp"
#include "kelmora/part.hpp"
#include "ostrane/collector.hpp"
#include "yandor/brep.hpp"
#include "ulmark/listing_window.hpp"
#include "support/random_program.hpp"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;
using VORN::UString;

// The program's objects, a null one now and then; a null list or a count off the list at times.
template <class Make>
Object* OverObjects(Program& p, Make make)
{
    // One to three entries, each null in about one case of ten. The same object may be drawn
    // twice, as nothing here removes repeats.
    std::vector<PARAM*> objects;
    for (int i = 0, n = 1 + p.Pick(3); i < n; ++i)
        objects.push_back(p.Chance(90) ? p.Param() : nullptr);
    // The count stays 1 although there is no list, so the factory meets a null pointer together
    // with a count that promises an entry.
    if (p.Chance(5))
        return make(nullptr, 1);
    // In one call of twenty the count is 0 while the array does hold entries. The array belongs to
    // this call and goes when it returns, so its address is good only while make runs.
    return make(objects.data(), p.Chance(5) ? 0 : static_cast<int>(objects.size()));
}

// A tree of the host, or none now and then.
EASYTL_app* RandomFeatureTree(Program& p)
{
    if (p.Chance(10))
        return nullptr;
    EASYTL_app* tree = HOST_create_tree_list();
    std::vector<tag_t> selected;
    for (int i = 0, n = p.Pick(6); i < n; ++i) {
        // The tags are made-up numbers from 0 to 7, not tags of real objects. With so few to
        // choose from, one tree can hold the same tag twice, and two trees drawn separately often
        // share some.
        const tag_t tag = static_cast<tag_t>(p.Pick(8));
        HOST_tree_list_add_node(tree, tag, p.Bool() ? EASYTL_STATE_EXPANDED : 0);
        // Only tags that were just added can be selected, so the selection is always a subset of
        // the nodes.
        if (p.Chance(30))
            selected.push_back(tag);
    }
    // Set once, after the loop, so that the nodes are all in the tree by the time the selection
    // names them.
    HOST_tree_list_set_selected(tree, selected);
    return tree;
}


// Layout entries of dialog items, structure codes and events with hostile names; now and then no list, or a
// count that runs past its records or below zero. The records last as long as the program.
int LayoutId(Program& p)
{
    static const int ids[] = {10, 20, 30, 40, 1000, 1001, 1002, 1003, 1004, 1005, 1010, 1011,
                              1012, 1013, 1014, 1016, 1017, 1018, 1019, 4118, 4119};
    // The quotient of the two sizes is the number of codes in the table, 21 at present, so a code
    // can be added above without touching this line.
    return p.Chance(90) ? ids[p.Pick(sizeof ids / sizeof *ids)] : p.Int();
}
// A selection of layout positions: mostly ascending within the list, now and then out of order, repeated
// or far outside it.
std::vector<int> EditPositions(Program& p, CB::CustomizeBuilder* b)
{
    std::vector<int> positions;
    // Read on each call, since steps run earlier may have made the list longer or shorter.
    const int size = b->GetCustomListSize();
    // One call in ten gives no positions, the others one to four. For a list of 5 the usual draw
    // is 1 + Pick(6), which is 1 to 6: counted from 1, and reaching one place past the end. An
    // empty list still gives position 1.
    for (int i = 0, n = p.Chance(10) ? 0 : 1 + p.Pick(4); i < n; ++i)
        positions.push_back(p.Chance(80) ? 1 + p.Pick(size + 1) : p.Index(size + 1));
    // Sorting leaves repeats in place, so even an ordered selection may name one position twice.
    if (p.Chance(70))
        std::sort(positions.begin(), positions.end());
    return positions;
}
CAM_items_list_s* Layout(Program& p)
{
    // The pointers handed out lead into these two containers, so both must outlive the call. A
    // deque leaves its elements where they are when it grows at the end; a vector could move them
    // and leave earlier pointers dangling. Nothing is removed, so they grow with each call that
    // gets this far.
    static std::deque<std::vector<CAM_item_id_s>> records;
    static std::deque<CAM_items_list_s> lists;
    if (p.Chance(5))
        return nullptr;
    // Zero to seven records. The reference stays good while later calls add more, for the same
    // reason as the pointers.
    std::vector<CAM_item_id_s>& r = records.emplace_back(static_cast<std::size_t>(p.Pick(8)));
    for (CAM_item_id_s& item : r) {
        item.id = LayoutId(p);
        // With no text the name stays as the vector set it up. Otherwise snprintf cuts a long text
        // to the size of the field and still ends it with a zero, and the "%s" keeps percent signs
        // in the text from being read as a format.
        if (const char* text = p.Text())
            std::snprintf(item.name, sizeof item.name, "%s", text);
    }
    const int size = static_cast<int>(r.size());
    // One list in twenty takes its count from p.Count() instead. A count above the size is cut
    // back below while a smaller one stays: with 4 records, 9 becomes 4, but 2 or -1 is passed on
    // as it is.
    const int count = p.Chance(5) ? p.Count() : size;
    return &lists.emplace_back(CAM_items_list_s{r.data(), count > size ? size : count});
}

// These rows register while the statics of the file are set up. TemplateSettingBuilder and
// CustomizeFromBuilder are made over several objects through OverObjects, CustomizeBuilder over
// one object and three layouts.
const bool g_feature = mtest::random::Register({
    {"TemplateSettingBuilder", &CB::TemplateSettingBuilderClassId,
     [](Program& p) -> Object* {
         return OverObjects(p, [](PARAM** o, int n) { return CB::TemplateSettingBuilderFactory::Create(o, n); });
     },
     {
         On<CB::TemplateSettingBuilder>("SetTemplateStatus",
                                        [](Program& p, CB::TemplateSettingBuilder* b) { b->SetTemplateStatus(p.Bool()); }),
         On<CB::TemplateSettingBuilder>("SetPropagateTemplate", [](Program& p, CB::TemplateSettingBuilder* b) {
             b->SetPropagateTemplate(p.Bool());
         }),
         On<CB::TemplateSettingBuilder>("GetParamObject", [](Program& p, CB::TemplateSettingBuilder* b) {
             // The length is asked for at the time of the step and bounds the draw, so the index
             // follows the objects this builder really got, which may be none.
             b->GetParamObject(p.Index(b->GetParamObjectListLength()));
         }),
     }},
    {"CustomizeBuilder", &CB::CustomizeBuilderClassId,
     [](Program& p) -> Object* {
         // The three layouts are drawn separately. Any of them may be null or empty while the
         // others are filled, and they may repeat each other's codes.
         return CB::CustomizeBuilderFactory::Create(p.Param(), Layout(p), Layout(p), Layout(p));
     },
     {
         On<CB::CustomizeBuilder>("AskLists", [](Program&, CB::CustomizeBuilder* b) {
             b->AskAvailableList(), b->AskTemporaryAvailableList(), b->AskStartUDEList(), b->AskEndUDEList();
             b->AskDefaultList(), b->AskCustomList(), b->AskTemporaryCustomList();
         }),
         On<CB::CustomizeBuilder>("Queries", [](Program& p, CB::CustomizeBuilder* b) {
             const int n = b->GetCustomListSize();
             // Receives the label of AskItemLabel and is then dropped; the step only needs
             // somewhere for the answer to go.
             VORN::UString label;
             b->GetItemTag(p.Index(n + 1)), b->AskItemLabel(p.Index(n + 1), &label);
             // IsItemTagExist takes an unsigned number, so a negative draw from LayoutId arrives
             // as a very large one: -1 becomes the highest unsigned value.
             b->IsItemTagExist(static_cast<unsigned>(LayoutId(p))), b->IsGroupItem(p.Index(n + 1));
             b->GetGroupItem(p.Index(n + 1)), b->GetItemType(p.Index(n + 1)), b->GetParamObject();
         }),
         On<CB::CustomizeBuilder>("IsGroupExist",
                                  [](Program& p, CB::CustomizeBuilder* b) { b->IsGroupExist(p.NonNullText()); }),
         On<CB::CustomizeBuilder>("VirtualQueries", [](Program& p, CB::CustomizeBuilder* b) {
             std::vector<int> types;
             b->GetValidItemTypes(types), b->IsGroupingItem(LayoutId(p)), b->IsEndGroupingItem(LayoutId(p));
             b->AllowSubDialogEditing(), b->AllowSubDialogEditingForItem(p.Int()), b->CanBeDeleted(p.Int());
             b->RequiresCheckBox(p.Int()), b->IsChecked(p.Int()), b->CanBeMovedOutsideOfGroup(p.Int());
             b->UpdateCheckedStatus(p.Int(), p.Bool()), b->CanAcceptItem(LayoutId(p), LayoutId(p));
             b->ValidateName(p.Int(), p.NonNullText());
         }),
         On<CB::CustomizeBuilder>("DeleteItems", [](Program& p, CB::CustomizeBuilder* b) {
             auto positions = EditPositions(p, b);
             const int n = static_cast<int>(positions.size());
             // The smaller of the two is taken so that the count never exceeds what the array
             // holds, since the callee cannot tell how long the array is. It may still be lower
             // than the array or below zero.
             const int count = p.Chance(90) ? n : std::min(n, p.Count());
             // One time in twenty the array is null while the count stays as drawn, so the two
             // disagree on purpose.
             b->DeleteItems(p.Int(), count, p.Chance(95) ? positions.data() : nullptr);
             // The same positions are used a second time. They were drawn for the list as it was
             // before DeleteItems, so by now some may name other items or lie past the end.
             b->DeleteCustomizableItems(p.Index(n + 1), n, positions.data());
             // The size is read again here because both calls above may have shortened the list.
             b->DeleteGroup(p.Index(b->GetCustomListSize() + 1));
         }),
         On<CB::CustomizeBuilder>("AddItems", [](Program& p, CB::CustomizeBuilder* b) {
             auto positions = EditPositions(p, b);
             // The bound is two above the size, to leave room for places just behind the last
             // item. The value is drawn once and used for both AddCustomizableItems and
             // AddStartUDE, even if the first has made the list longer by then.
             const int n = static_cast<int>(positions.size()), at = p.Index(b->GetCustomListSize() + 2);
             b->AddCustomizableItems(at, n, p.Chance(95) ? positions.data() : nullptr);
             b->AddStartUDE(at, n, positions.data()), b->AddEndUDE(p.Int(), n, positions.data());
         }),
         On<CB::CustomizeBuilder>("AddStructure", [](Program& p, CB::CustomizeBuilder* b) {
             // A lambda rather than a fixed value: every add below may lengthen the list, and each
             // call reads the size again before it draws. A place drawn once at the top would lag
             // behind the growing list.
             const auto at = [&] { return p.Index(b->GetCustomListSize() + 2); };
             // The last argument is 0 or 1 in four cases of five and whatever p.Int() gives in the
             // fifth.
             b->AddGroup(at(), p.NonNullText(), p.Chance(80) ? p.Pick(2) : p.Int());
             b->AddTabPage(at(), p.NonNullText());
             b->AddLabel(at(), p.NonNullText()), b->AddSeparator(at()), b->AddGroupArea(at());
             b->AddScrolledArea(at()), b->AddPicture(at(), p.NonNullText()), b->AddAllOtherItems(at());
         }),
         On<CB::CustomizeBuilder>("Moves", [](Program& p, CB::CustomizeBuilder* b) {
             auto positions = EditPositions(p, b);
             const int n = static_cast<int>(positions.size()), size = b->GetCustomListSize();
             // Both moves get the same selection, so MoveDown works on positions chosen before
             // MoveUp changed the order. Only MoveDown is ever given a null array, and then with
             // the count n unchanged.
             b->MoveUp(n, positions.data()), b->MoveDown(n, p.Chance(95) ? positions.data() : nullptr);
             b->MoveUpGroup(p.Index(size + 1)), b->MoveDownGroup(p.Index(size + 1));
         }),
         On<CB::CustomizeBuilder>("SetItemLabel", [](Program& p, CB::CustomizeBuilder* b) {
             b->SetItemLabel(p.Index(b->GetCustomListSize() + 1), p.NonNullText());
         }),
         On<CB::CustomizeBuilder>("LoadUDELists", [](Program&, CB::CustomizeBuilder* b) {
             b->LoadStartUDEList(), b->LoadEndUDEList();
         }),
         On<CB::CustomizeBuilder>("UpdateFromTemplate", [](Program& p, CB::CustomizeBuilder* b) {
             // Half the time a counterpart with up to five layout entries is set up first. In the
             // other half nothing is set here, so the update works with what an earlier step left,
             // if there was one.
             if (p.Chance(50)) {
                 std::vector<std::pair<int, std::string>> layout;
                 for (int i = 0, n = p.Pick(6); i < n; ++i)
                     layout.emplace_back(LayoutId(p), p.Chance(30) ? "" : p.NonNullText());
                 PARAM* counterpart = p.Param();
                 // The layout goes onto the counterpart before the counterpart is tied to the
                 // builder's object, and both must be done before UpdateFromTemplate for this
                 // step's layout to be the one it finds.
                 HOST_set_dialog_layout(counterpart, layout);
                 HOST_set_template_counterpart(b->GetParamObject(), counterpart);
             }
             b->UpdateFromTemplate();
         }),
         On<CB::CustomizeBuilder>("ResetToDefault", [](Program&, CB::CustomizeBuilder* b) { b->ResetToDefault(); }),
         On<CB::CustomizeBuilder>("UpdateLists", [](Program&, CB::CustomizeBuilder* b) {
             b->UpdateCustomList(), b->UpdateAvailableList();
         }),
         On<CB::CustomizeBuilder>("SetGroupState", [](Program& p, CB::CustomizeBuilder* b) {
             // The state is 0, 1 or 2 in four cases of five, else whatever p.Int() gives.
             b->SetGroupState(p.Index(b->GetCustomListSize() + 1), p.Chance(80) ? p.Pick(3) : p.Int());
         }),
         On<CB::CustomizeBuilder>("dispose", [](Program& p, CB::CustomizeBuilder* b) {
             // In four cases of five the step does nothing, so a builder is usually still in use
             // when later steps of the program come to it.
             if (p.Chance(20))
                 b->dispose();
         }),
     }},
    {"CustomizeFromBuilder", &CB::CustomizeFromBuilderClassId,
     [](Program& p) -> Object* {
         return OverObjects(p, [](PARAM** o, int n) { return CB::CustomizeFromBuilderFactory::Create(o, n); });
     },
     {
         On<CB::CustomizeFromBuilder>("SetSelectedOption",
                                      [](Program& p, CB::CustomizeFromBuilder* b) { b->SetSelectedOption(p.Int()); }),
         On<CB::CustomizeFromBuilder>("SetPrevSelectedOption", [](Program& p, CB::CustomizeFromBuilder* b) {
             b->SetPrevSelectedOption(p.Int());
         }),
         On<CB::CustomizeFromBuilder>("SaveTreeStatus",
                                      [](Program& p, CB::CustomizeFromBuilder* b) { b->SaveTreeStatus(RandomFeatureTree(p), RandomFeatureTree(p)); }),
         On<CB::CustomizeFromBuilder>("SaveSelectedSourceNodes", [](Program& p, CB::CustomizeFromBuilder* b) {
             b->SaveSelectedSourceNodes(RandomFeatureTree(p));
         }),
         On<CB::CustomizeFromBuilder>("RestoreTreeStatus", [](Program& p, CB::CustomizeFromBuilder* b) {
             // These are new trees, not the ones SaveTreeStatus was given. Saved nodes can still
             // be found in them because RandomFeatureTree takes its tags from 0 to 7 only. Either
             // tree may be null.
             b->RestoreTreeStatus(RandomFeatureTree(p), RandomFeatureTree(p));
         }),
         On<CB::CustomizeFromBuilder>("RestoreSourceTreeStatus", [](Program& p, CB::CustomizeFromBuilder* b) {
             b->RestoreSourceTreeStatus(RandomFeatureTree(p));
         }),
         On<CB::CustomizeFromBuilder>("Getters", [](Program& p, CB::CustomizeFromBuilder* b) {
             // Each index is drawn against the length of its own list. The node lists depend on
             // which save steps ran before, so their lengths are read here and not kept.
             b->GetParamObject(p.Index(b->GetParamObjectListLength()));
             b->GetExpandedTargetNode(p.Index(b->GetExpandedTargetNodeListLength()));
             b->GetSelectedTargetNode(p.Index(b->GetSelectedTargetNodeListLength()));
             b->GetSelectedSourceNode(p.Index(b->GetSelectedSourceNodeListLength()));
         }),
     }},
});

} // namespace

// Feature process creation: the feature services' fakes create nothing unless a call scripts them.
namespace {
namespace feature_process {

using B = CB::FeatureProcessBuilder;

std::vector<UString> Libraries(Program& p)
{
    std::vector<UString> libraries;
    // Zero to three names. p.Text() can give a null pointer, so a UString is at times built from
    // null here.
    for (int i = 0, n = p.Pick(4); i < n; ++i)
        libraries.emplace_back(p.Text());
    return libraries;
}

// Features of the program, and now and then a tag of anything else.
std::vector<tag_t> Features(Program& p)
{
    std::vector<tag_t> features;
    for (int i = 0, n = p.Pick(4); i < n; ++i) {
        // Seven times in ten a live feature is asked for. If the program has none, Live gives null
        // and the entry falls back to an arbitrary tag, so the list keeps the length that was
        // drawn.
        VORN::OM::Object* feature = p.Chance(70) ? p.Live(NCFEAT::ClassId) : nullptr;
        features.push_back(feature ? feature->GetObjectTag() : p.Tag());
    }
    return features;
}

// The factory hands back some operations of the program with a status, or there is none, or a call raises.
void ScriptServices(Program& p)
{
    // The script is filled in completely and then handed over in one call, so the fakes never work
    // from a half-written one.
    HOST_FeatureProcessScript script;
    script.noFactory = p.Chance(10);
    script.noSource = p.Chance(10);
    script.sourcePath = p.NonNullText();
    // Pick(4) - 1 gives -1, 0, 1 or 2, so one negative status is among them.
    script.status = p.Pick(4) - 1;
    // Up to two operations, each with a number from p.Int(). A draw that finds no live operation
    // adds nothing, so the script may hold fewer than n, and one operation may be in it twice.
    for (int i = 0, n = p.Pick(3); i < n; ++i)
        if (auto* operation = p.Live<OPR>(OPR::ClassId))
            script.operations.emplace_back(operation, p.Int());
    script.lines = {p.NonNullText()};
    script.addition = p.NonNullText();
    // At most one call is made to fail. The name must be one of the five in the table, and Pick(5)
    // has to follow its length if another is added.
    if (p.Chance(15)) {
        static const char* const calls[] = {"CreateFeatureProcessFactory", "GetLibrarySource", "GetPath",
                                            "SetActiveLibraries", "CreateOperations"};
        script.failCall = calls[p.Pick(5)];
        script.failError = 1234;
    }
    HOST_script_feature_process_factory(script);
    HOST_set_feature_process_mediator(p.Bool(), p.Pick(6));
    // When the draw says no, the root is left as it was, which may be one set by an earlier step.
    if (p.Chance(50))
        HOST_set_geometry_view_root(CONTEXT_ask_work_part(), p.Param(NCGRP::ClassId));
    // Called every time, with 0 in nine cases of ten, so a failure drawn for an earlier step is
    // overwritten and does not stay by accident.
    HOST_fail_listing(p.Chance(10) ? 77 : 0);
}

// A template part "tpl" with processes of the program's operations and features, or a service that fails in
// one of its ways; without this call the service knows no template part and loads nothing.
void ScriptTemplateParts(Program& p, B* b)
{
    HOST_add_template_part("tpl", p.Bool());
    static const char* const types[] = {"HOLE", "SLOT", ""};
    std::vector<FBM_geom*> processes;
    for (int i = 0, n = 1 + p.Pick(3); i < n; ++i) {
        // The string made from "P" and the number is a temporary that lasts until HOST_create has
        // returned, so its address is good for that call only. One process in five takes its name
        // from p.Text() instead, which may be null.
        auto* process = HOST_create<FBM_geom>(p.Chance(80) ? ("P" + std::to_string(i)).c_str() : p.Text());
        p.TakeOver(process);
        std::vector<std::string> accepted;
        // None, one or two accepted types, possibly the same one twice. The type of the process
        // itself is drawn separately below, so it need not be among them.
        for (int k = 0, m = p.Pick(3); k < m; ++k)
            accepted.emplace_back(types[p.Pick(3)]);
        HOST_set_fbm_types(process, types[p.Pick(3)], accepted);
        HOST_fail_fbm_copies(process, p.Chance(10));
        // A list of up to three results for the creations this process is asked for, seven in ten
        // of them successes. With an empty list the host is told of none.
        std::vector<HOST_FbmCreation> outcomes;
        for (int k = 0, m = p.Pick(4); k < m; ++k) {
            HOST_FbmCreation outcome{.ok = p.Chance(70)};
            FBM_feature_process made;
            if (auto* operation = p.Live<OPR>(OPR::ClassId))
                made.operations.push_back(operation);
            // Up to two features, fewer when none is alive. They are entered by tag, whereas the
            // operation above is entered by pointer.
            for (int f = 0, count = p.Pick(3); f < count; ++f)
                if (VORN::OM::Object* feature = p.Live(NCFEAT::ClassId))
                    made.features.push_back(feature->GetObjectTag());
            // Fills the result with zero, one or two copies of the same record, so two processes
            // of one result can name the very same operation and features.
            outcome.processes.assign(static_cast<std::size_t>(p.Pick(3)), made);
            outcomes.push_back(outcome);
        }
        // The process gets its types, its copy failure and its script before it joins the template
        // part, so it is complete from the moment the part offers it.
        HOST_script_fbm_creation(process, outcomes);
        HOST_add_template_object("tpl", process);
        processes.push_back(process);
    }
    // Gives every live feature one of the names the processes use as types, so that features and
    // processes can match. It renames all features of the program, not just those passed to this
    // step.
    for (VORN::OM::Object* feature : HOST_live_objects(NCFEAT::ClassId))
        HOST_set_feature_name(static_cast<NCFEAT*>(feature), types[p.Pick(3)]);
    // The refusal is switched on for about one group in five and is not taken back here, so it can
    // still hold in later steps that use the same group.
    if (PARAM* group = p.Param(NCGRP::ClassId); group && p.Chance(20))
        HOST_set_group_refuses_members(group, true);
    // Pick(8) gives 0 to 7: the first four values each break the service in one way, the other
    // four change nothing. The template part has already been set up above, so a broken service is
    // one that had something to offer.
    switch (p.Pick(8)) {
    case 0: HOST_remove_template_parts_service(); break;
    case 1: HOST_set_no_template_part_list(true); break;
    case 2: HOST_set_template_objects_unreadable("tpl", true); break;
    case 3: HOST_script_template_part_load(1981005, p.Chance(50) ? 1234 : 0); break;
    default: break;
    }
    // The host calls above know the part as "tpl", while the builder is given the name with its
    // extension. One time in five it gets another text, which may be null.
    b->SetTemplate(p.Chance(80) ? "tpl.prt" : p.Text());
    // One value more than there are processes. With 2 processes the draw is 0, 1 or 2: 0 and 1
    // take the name of that process, 2 takes one of the type names. The comparison below keeps the
    // index inside the vector.
    const int which = p.Pick(static_cast<int>(processes.size()) + 1);
    b->SetFeatureProcessType(which < static_cast<int>(processes.size()) ? UString(processes[which]->ask_name())
                                                                        : UString(types[p.Pick(3)]));
}

const bool g_featureProcess = mtest::random::Register({
    {"FeatureProcessBuilder", &CB::FeatureProcessBuilderClassId,
     [](Program& p) -> Object* {
         return CB::FeatureProcessBuilderFactory::Create(p.Live<PART_part>(PART_part::ClassId));
     },
     {
         On<B>("SetType",
               [](Program& p, B* b) { b->SetType(p.Enum<JA_FEATURE_PROCESS_BUILDER_FeatureProcessType>(2)); }),
         On<B>("SetTemplate", [](Program& p, B* b) { b->SetTemplate(p.Text()); }),
         On<B>("SetFeatureProcessType", [](Program& p, B* b) { b->SetFeatureProcessType(p.Text()); }),
         On<B>("SetGeometryLocation",
               [](Program& p, B* b) {
                   // The name of a real group in up to half of the steps, so that the location can
                   // be found. A null group, by the draw or because there is none, leads to a text
                   // instead.
                   PARAM* group = p.Chance(50) ? p.Param(NCGRP::ClassId) : nullptr;
                   b->SetGeometryLocation(group ? UString(group->ask_name()) : UString(p.Text()));
               }),
         On<B>("SetFeatureGrouping",
               [](Program& p, B* b) {
                   b->SetFeatureGrouping(p.Enum<JA_FEATURE_PROCESS_BUILDER_FeatureGroupingType>(3));
               }),
         On<B>("SetFeatureProcessName", [](Program& p, B* b) { b->SetFeatureProcessName(p.Text()); }),
         On<B>("SetDataReload", [](Program& p, B* b) { b->SetDataReload(p.Bool()); }),
         On<B>("SetActiveKnowledgeLibraries", [](Program& p, B* b) { b->SetActiveKnowledgeLibraries(Libraries(p)); }),
         On<B>("GetKnowledgeLibraries",
               [](Program& p, B* b) {
                   // The script must be in place before the call that uses it. It also replaces
                   // what an earlier step scripted, so every such step starts from its own set of
                   // answers.
                   ScriptServices(p);
                   b->GetKnowledgeLibraries();
               }),
         On<B>("CreateFeatureProcesses",
               [](Program& p, B* b) {
                   ScriptServices(p);
                   // The output vector may come in with one or two null tags, so the builder also
                   // meets a result list that is not empty. TemplateRoad below starts with an
                   // empty one.
                   std::vector<tag_t> operations(static_cast<std::size_t>(p.Pick(3)), NULL_TAG);
                   b->CreateFeatureProcesses(Features(p), operations);
               }),
         On<B>("TemplateRoad",
               [](Program& p, B* b) {
                   ScriptServices(p);
                   // Also sets the template and the process type on the builder, so the calls that
                   // follow only have to add the type and the grouping. All of it must come before
                   // CreateFeatureProcesses.
                   ScriptTemplateParts(p, b);
                   // Fixed, not drawn as in the SetType step, so this step takes the same road
                   // whatever type an earlier one left behind.
                   b->SetType(static_cast<JA_FEATURE_PROCESS_BUILDER_FeatureProcessType>(1));
                   b->SetFeatureGrouping(p.Enum<JA_FEATURE_PROCESS_BUILDER_FeatureGroupingType>(3));
                   std::vector<tag_t> operations;
                   b->CreateFeatureProcesses(Features(p), operations);
               }),
         On<B>("Getters",
               [](Program& p, B* b) {
                   // Both indexed getters in this step take their bound from the builder's own
                   // count, read right before the draw.
                   b->GetKnowledgeLibrary(p.Index(b->GetNumberOfKnowledgeLibraries()));
                   b->GetActiveKnowledgeLibraries();
                   b->GetTemplateName();
                   b->GetOperations();
                   b->GetActiveKnowledgeLibrary(p.Index(b->GetNumberOfActiveKnowledgeLibraries()));
               }),
         On<B>("Listing",
               [](Program& p, B*) {
                   // Static functions, which is why the builder has no name here. The text goes in
                   // as an argument of "%s", so percent signs in it are printed and not taken for
                   // a format.
                   B::ListingLine("%s", p.NonNullText());
                   B::ListingAdd("%s", p.NonNullText());
                   B::ListingBanner(p.Text());
                   B::ListingDashLine();
               }),
     },
     {},
     // The copies of template processes stay in the work part, under their parents.
     [](const VORN::OM::Object* o) { return VORN::OM::IsSubClass(o->GetClassId(), FBM_geomClassId); }},
});

} // namespace feature_process
namespace feature_recognition {

using R = CB::FeatureRecognitionBuilder;

// Tags for the recognizer to find: features of the program, new ones, now and then anything.
std::vector<tag_t> Found(Program& p)
{
    std::vector<tag_t> found;
    for (int i = 0, n = p.Pick(3); i < n; ++i) {
        // Half the entries are new features, which the program takes over. The other half reuse a
        // live one and add nothing when there is none, so the result may be shorter than the
        // number drawn.
        if (p.Chance(50)) {
            NCFEAT* feature = HOST_create_feature();
            p.TakeOver(feature);
            found.push_back(feature->GetObjectTag());
        } else if (VORN::OM::Object* feature = p.Live(NCFEAT::ClassId)) {
            found.push_back(feature->GetObjectTag());
        }
    }
    return found;
}

std::vector<tag_t> Entities(Program& p)
{
    std::vector<tag_t> entities;
    for (int i = 0, n = p.Pick(4); i < n; ++i) {
        if (p.Chance(60)) {
            const tag_t body = HOST_create_body();
            p.TakeOver(TAG_ask_pointer_of_tag(body)->AsMethodicObject());
            // The entry is the body itself or, half the time, a face added to it. The body is
            // handed to the program in both cases, because it must exist for the face though only
            // the face is listed.
            tag_t entity = body;
            if (p.Bool()) {
                entity = HOST_add_face(body);
                p.TakeOver(TAG_ask_pointer_of_tag(entity)->AsMethodicObject());
            }
            entities.push_back(entity);
        } else {
            entities.push_back(p.Tag());
        }
    }
    return entities;
}

const bool g_featureRecognition = mtest::random::Register({
    {"FeatureRecognitionBuilder", &CB::FeatureRecognitionBuilderClassId,
     [](Program& p) -> Object* {
         return CB::FeatureRecognitionBuilderFactory::Create(p.Live<PART_part>(PART_part::ClassId));
     },
     {
         On<R>("Initialize",
               [](Program& p, R* b) {
                   // Zero stands twice in the table, so it comes up in two draws of six and each
                   // other answer in one.
                   static const int answers[] = {0, 0, -1, 3935001, 3935002, 1234};
                   HOST_set_recognizer_answer(answers[p.Pick(6)]);
                   // The engine is a setting of the host and not of this builder.
                   // TeachingKnowledge sets the same one, so each of them overrides the other's
                   // last choice.
                   HOST_set_recognizer_engine(p.Bool());
                   b->Initialize();
               }),
         On<R>("SetRecognitionType", [](Program& p, R* b) { b->SetRecognitionType(p.Index(6)); }),
         On<R>("SetVecDirection", [](Program& p, R* b) { b->SetVecDirection(p.Tag()); }),
         On<R>("SetLimitFaces",
               [](Program& p, R* b) { b->SetLimitFaces(p.Live<SC_collector>(SC_collector::ClassId)); }),
         On<R>("SetFloorFaces",
               [](Program& p, R* b) { b->SetFloorFaces(p.Live<SC_collector>(SC_collector::ClassId)); }),
         On<R>("SetOptions",
               [](Program& p, R* b) {
                   b->SetUseFeatureNameAsType(p.Bool());
                   b->SetAssignColor(p.Bool());
                   b->SetAddCadAttributes(p.Bool());
                   b->SetIgnoreExistingFeatures(p.Bool());
                   b->SetMapFeatures(p.Bool());
                   b->SetIgnoreWarnings(p.Bool());
               }),
         On<R>("SetFeatureTypes",
               [](Program& p, R* b) {
                   std::vector<UString> types;
                   for (int i = 0, n = p.Pick(4); i < n; ++i)
                       types.emplace_back(p.Text());
                   b->SetFeatureTypes(types);
               }),
         On<R>("SetSearchGeometry", [](Program& p, R* b) { b->SetSearchGeometry(Entities(p)); }),
         On<R>("SetGeometrySearchType",
               [](Program& p, R* b) {
                   b->SetGeometrySearchType(p.Enum<JA_FEATURE_RECOGNITION_BUILDER_geometry_search>(3));
               }),
         On<R>("Recognize",
               [](Program& p, R* b) {
                   // Three of the six entries are zero, so half of the steps script no error
                   // number and the rest share the other three.
                   static const int errors[] = {0, 0, 0, 3935015, 3935016, 1234};
                   HOST_script_recognition(Found(p), errors[p.Pick(6)]);
                   // Usually an empty output vector; three times in ten it already holds tags when
                   // Recognize is called. These are drawn apart from the ones scripted as the
                   // answer.
                   std::vector<tag_t> features = p.Chance(30) ? Found(p) : std::vector<tag_t>{};
                   b->Recognize(features);
               }),
         On<R>("CreateFeature",
               [](Program& p, R* b) {
                   // Both lists are kept in variables because CreateFeature gets bare pointers
                   // into them, which must stay good until it returns.
                   const std::vector<tag_t> first = Entities(p);
                   const std::vector<tag_t> second = Entities(p);
                   HOST_fail_mfgftr(p.Chance(10));
                   // One time in ten the first count is 0 although the array may hold entries. If
                   // the vector is empty its data pointer may be null, so a zero count can come
                   // with either kind of pointer.
                   b->CreateFeature(p.Text(), p.Chance(90) ? static_cast<int>(first.size()) : 0, first.data(),
                                    static_cast<int>(second.size()), second.data(), p.Chance(20));
               }),
         On<R>("DeleteFeature",
               [](Program& p, R* b) {
                   std::vector<tag_t> kept;
                   // Asks the builder for its own features first, so that seven deletions in ten
                   // aim at one it really has. The test for an empty list comes before the draw,
                   // since there would be no element to index; then, as in the other cases, an
                   // arbitrary tag is used.
                   b->GetRecognizedFeatures(kept);
                   b->DeleteFeature(!kept.empty() && p.Chance(70) ? kept[static_cast<std::size_t>(p.Pick(
                                                                        static_cast<int>(kept.size())))]
                                                                  : p.Tag());
               }),
         On<R>("Queries",
               [](Program& p, R* b) {
                   HOST_set_recognizer_types({p.NonNullText()}, {p.NonNullText()});
                   // One vector serves both type queries, so the second is called with whatever
                   // the first put into it.
                   std::vector<UString> types;
                   b->GetRegisteredFeatureTypes(types);
                   b->GetModelingFeatureTypes(types);
                   b->CanMapFeatures();
                   b->GetSearchGeometry();
                   // Shared by the three queries below in the same way: only the first of them
                   // starts with an empty vector.
                   std::vector<tag_t> geometry;
                   b->GetAllGeometryFromPart(geometry);
                   b->GetGeometryFromWorkpiece(geometry);
                   b->GetGeometryFromWorkpiece(p.Param(), geometry);
               }),
     },
     {"m_geometrySearchType"},
     // Features it makes stay in the part; collectors it was given stay there when it lets them go.
     [](const VORN::OM::Object* o) {
         return VORN::OM::IsSubClass(o->GetClassId(), NCFEAT::ClassId) ||
                VORN::OM::IsSubClass(o->GetClassId(), SC_collector::ClassId);
     }},
});

} // namespace feature_recognition
namespace feature_teaching {

using FT = CB::FeatureTeaching;
using OT = CB::OperationTeaching;
using MF = CB::MachiningFeature;
using MG = CB::MachiningFeatureGeom;
using MB = CB::ManualFeatureBuilder;

// Names and paths the knowledge mostly has, else anything.
const char* TeachingName(Program& p)
{
    // Partly names that TeachingKnowledge sets up, partly names it does not, such as "SLOT". Upper
    // and lower case forms stand side by side because the type is "POCKET" and the rule "Pocket".
    // Pick(9) below has to follow the length of the table.
    static const char* const names[] = {"POCKET", "STEP", "SLOT", "Pocket", "Rules", "Rules/Mill", "Rules/Mill/Pocket",
                                        "Lib", ""};
    return p.Chance(80) ? names[p.Pick(9)] : p.Text();
}

// The engine (now and then none) and a small knowledge, laid out once per program.
void TeachingKnowledge(Program& p)
{
    // Drawn again each time a teaching object is created, so the engine may come and go within one
    // program.
    HOST_set_recognizer_engine(p.Chance(85));
    // "POCKET" stands for the whole set: as long as it is found, nothing is added again. If a step
    // has removed or renamed that type, the next call finds it gone and goes through all the
    // additions once more.
    if (hestor::FbmEngine()->findFeatureType("POCKET"))
        return;
    HOST_add_fbm_feature_type("POCKET");
    // Names "POCKET" as its second argument, so it follows the line that adds that type.
    HOST_add_fbm_feature_type("STEP", "POCKET");
    HOST_add_fbm_recognition_rule("Rules/Mill", "Pocket", "POCKET", 3);
    // A rule with a null type, beside the one above that has a type, so both kinds are there for
    // the steps to meet.
    HOST_add_fbm_recognition_rule("Rules/Mill", "Untyped", nullptr);
    HOST_add_fbm_rule_library("Lib");
}

std::vector<tag_t> TeachingTags(Program& p)
{
    std::vector<tag_t> tags;
    for (int i = 0, n = p.Pick(4); i < n; ++i) {
        if (p.Chance(50)) {
            const tag_t body = HOST_create_body();
            p.TakeOver(TAG_ask_pointer_of_tag(body)->AsMethodicObject());
            // Only the face goes into the list, but the body it was added to is taken over as
            // well. Unlike Entities, this never lists the body itself.
            const tag_t face = HOST_add_face(body);
            p.TakeOver(TAG_ask_pointer_of_tag(face)->AsMethodicObject());
            tags.push_back(face);
        } else {
            tags.push_back(p.Tag());
        }
    }
    return tags;
}

// A collector of the program's, or a new one now and then.
SC_collector* TeachingCollector(Program& p)
{
    // Returns null when the program has no live collector; a new one is made only in the other
    // four cases of ten.
    if (p.Chance(60))
        return p.Live<SC_collector>(SC_collector::ClassId);
    // Drawn before the TreeWrites guard below exists, so the bodies and faces are made outside its
    // scope.
    std::vector<tag_t> tags = TeachingTags(p);
    // The lambda is called at once and exists to bound the life of the guard: it covers the
    // creation of the collector and has ended before TakeOver runs. The tags are captured by
    // reference and moved out, so the vector must not be used afterwards.
    SC_collector* collector = [&] {
        const mtest::random::TreeWrites scene; // made-up members, on purpose
        return HOST_create_collector(std::move(tags));
    }();
    p.TakeOver(collector);
    return collector;
}

void TeachingEngineFailure(Program& p)
{
    static const char* const calls[] = {"saveKnowledge", "loadKnowledge", "teachFeature", "teachOperations",
                                        "findFeatures"};
    // The call is named every time, but it gets the error number in only 15 cases of 100 and 0 in
    // the others. The setting lies in the host, so it also holds for steps that come later.
    HOST_fail_fbm_engine_call(calls[p.Pick(5)], p.Chance(15) ? 3935030 : 0);
}

// Given to both rows that work with machining features, MachiningFeature and MachiningFeatureGeom,
// so a change here affects the two of them.
bool TeachingFeatureMade(const VORN::OM::Object* o) { return VORN::OM::IsSubClass(o->GetClassId(), NCFEAT::ClassId); }

const bool g_featureTeaching = mtest::random::Register({
    {"FeatureTeaching", &CB::FeatureTeachingClassId,
     [](Program& p) -> Object* {
         // Must come before Create, so that the engine setting and the knowledge are in place
         // while the builder is made.
         TeachingKnowledge(p);
         return CB::FeatureTeachingFactory::Create(p.Live<PART_part>(PART_part::ClassId));
     },
     {
         On<FT>("AddNewFeatureType", [](Program& p, FT* b) { b->AddNewFeatureType(TeachingName(p), TeachingName(p)); }),
         On<FT>("RemoveFeatureType", [](Program& p, FT* b) { b->RemoveFeatureType(TeachingName(p)); }),
         On<FT>("RenameFeatureType", [](Program& p, FT* b) { b->RenameFeatureType(TeachingName(p), TeachingName(p)); }),
         On<FT>("AddNewRule",
                [](Program& p, FT* b) { b->AddNewRule(TeachingName(p), TeachingName(p), TeachingName(p)); }),
         On<FT>("RemoveRule", [](Program& p, FT* b) { b->RemoveRule(TeachingName(p)); }),
         On<FT>("RenameRule", [](Program& p, FT* b) { b->RenameRule(TeachingName(p), TeachingName(p)); }),
         On<FT>("SetRulePath", [](Program& p, FT* b) { b->SetRulePath(TeachingName(p)); }),
         On<FT>("GetFaces", [](Program&, FT* b) { b->GetFaces(); }),
         On<FT>("SetFaces", [](Program& p, FT* b) { b->SetFaces(TeachingTags(p)); }),
         On<FT>("GetAllFaces", [](Program&, FT* b) { b->GetAllFaces(); }),
         On<FT>("Teach",
                [](Program& p, FT* b) {
                    // Draws the failure right before the call it may hit. As only one of the five
                    // names is teachFeature, most failures drawn here concern some other call.
                    TeachingEngineFailure(p);
                    b->Teach();
                }),
         On<FT>("Test",
                [](Program& p, FT* b) {
                    // Scripts a single found tag, which may be the tag of anything and need not
                    // belong to a feature.
                    HOST_script_found_features({p.Tag()});
                    std::vector<tag_t> found;
                    b->Test(found);
                }),
         On<FT>("GetFace", [](Program& p, FT* b) { b->GetFace(p.Index(b->GetFacesLength())); }),
         On<FT>("SetFace", [](Program& p, FT* b) { b->SetFace(p.Index(b->GetFacesLength() + 1), p.Tag()); }),
         On<FT>("SetFacesLength", [](Program& p, FT* b) { b->SetFacesLength(p.Length()); }),
         On<FT>("SetRuleMatchOptions", [](Program& p, FT* b) { b->SetRuleMatchOptions(p.Int()); }),
         On<FT>("Getters",
                [](Program&, FT* b) {
                    b->GetRulePath();
                    b->GetRuleMatchOptions();
                    b->GetFbmEngine();
                }),
         On<FT>("EngineFailure", [](Program& p, FT*) { TeachingEngineFailure(p); }),
     }},
    {"OperationTeaching", &CB::OperationTeachingClassId,
     [](Program& p) -> Object* {
         TeachingKnowledge(p);
         return CB::OperationTeachingFactory::Create(p.Live<PART_part>(PART_part::ClassId));
     },
     {
         On<OT>("GetOperations", [](Program&, OT* b) { b->GetOperations(); }),
         On<OT>("SetOperations", [](Program& p, OT* b) { b->SetOperations(TeachingTags(p)); }),
         On<OT>("Teach",
                [](Program& p, OT* b) {
                    // The draw covers all five engine calls, not just teachOperations, so a
                    // failure set here can also show up later in a FeatureTeaching step.
                    TeachingEngineFailure(p);
                    std::vector<UString> rules;
                    b->Teach(rules);
                }),
         On<OT>("SetFeature", [](Program& p, OT* b) { b->SetFeature(p.Tag()); }),
         On<OT>("GetOperation", [](Program& p, OT* b) { b->GetOperation(p.Index(b->GetOperationsLength())); }),
         On<OT>("SetOperation",
                [](Program& p, OT* b) { b->SetOperation(p.Index(b->GetOperationsLength() + 1), p.Tag()); }),
         On<OT>("SetOperationsLength", [](Program& p, OT* b) { b->SetOperationsLength(p.Length()); }),
         On<OT>("SetLibraryPath", [](Program& p, OT* b) { b->SetLibraryPath(TeachingName(p)); }),
         On<OT>("Getters",
                [](Program&, OT* b) {
                    b->GetFeature();
                    b->GetLibraryPath();
                    b->GetFbmEngine();
                }),
     }},
    {"MachiningFeature", &CB::MachiningFeatureClassId,
     [](Program& p) -> Object* {
         if (p.Bool())
             return CB::MachiningFeatureFactory::Create();
         // The cast gives null when no feature is alive or when the live one has no IFeature
         // interface, so this overload is also called with a null feature.
         return CB::MachiningFeatureFactory::Create(dynamic_cast<Cam::IFeature*>(p.Live(NCFEAT::ClassId)));
     },
     {
         On<MF>("SetFeatureType",
                [](Program& p, MF* b) {
                    static const char* const types[] = {"Facing", "FLOOR", "FLOOR_WALL", ""};
                    b->SetFeatureType(p.Chance(80) ? types[p.Pick(4)] : p.Text());
                }),
         On<MF>("AddEntity",
                [](Program& p, MF* b) {
                    const std::vector<tag_t> tags = TeachingTags(p);
                    // Only the first tag is used, though up to three were made; the other bodies
                    // and faces simply stay with the program. With no tag at all the step does
                    // nothing.
                    if (!tags.empty()) {
                        // In seven cases of ten the face is first given a random midpoint and
                        // normal, which has to happen before AddEntity for that call to find them.
                        // The numbers need not form a unit vector.
                        if (p.Chance(70))
                            HOST_set_face_midpoint_normal(tags[0], {p.Double(), p.Double(), p.Double()},
                                                          {p.Double(), p.Double(), p.Double()}, p.Bool());
                        b->AddEntity(tags[0]);
                    }
                }),
         On<MF>("SetFaces", [](Program& p, MF* b) { b->SetFaces(TeachingCollector(p)); }),
         On<MF>("SetCoordinateSystem", [](Program& p, MF* b) { b->SetCoordinateSystem(p.Tag()); }),
         On<MF>("FailFeature", [](Program& p, MF*) { HOST_fail_mfgftr(p.Chance(20)); }),
         On<MF>("Getters",
                [](Program&, MF* b) {
                    b->GetFeatureType();
                    b->GetFaces();
                    b->GetCoordinateSystem();
                }),
     },
     {},
     TeachingFeatureMade},
    {"MachiningFeatureGeom", &CB::MachiningFeatureGeomClassId,
     [](Program& p) -> Object* {
         return CB::MachiningFeatureGeomFactory::Create(p.Live<PART_part>(PART_part::ClassId));
     },
     {
         On<MG>("CreateSeed",
                [](Program& p, MG* b) {
                    CB::GeometrySeed* seed = b->CreateSeed();
                    // In four cases of five the new seed joins the geometry. In the fifth it has
                    // been created but is not in the list, so the getters run beside a seed they
                    // cannot reach through it.
                    if (p.Chance(80))
                        b->GetGeometry()->append(seed);
                }),
         On<MG>("GetFeature", [](Program& p, MG* b) { b->GetFeature(p.Index(b->GetNumberOfFeatures())); }),
         On<MG>("Getters",
                [](Program&, MG* b) {
                    b->GetMachiningFeatures();
                    b->GetNumberOfFeatures();
                }),
     },
     {},
     TeachingFeatureMade},
    {"ManualFeatureBuilder", &CB::ManualFeatureBuilderClassId,
     [](Program& p) -> Object* {
         return CB::ManualFeatureBuilderFactory::Create(p.Live<PART_part>(PART_part::ClassId));
     },
     {
         On<MB>("SetName", [](Program& p, MB* b) { b->SetName(p.Text()); }),
         On<MB>("SetFloorFaces", [](Program& p, MB* b) { b->SetFloorFaces(TeachingCollector(p)); }),
         On<MB>("SetWallFaces", [](Program& p, MB* b) { b->SetWallFaces(TeachingCollector(p)); }),
         On<MB>("Getters",
                [](Program&, MB* b) {
                    b->GetName();
                    b->GetFloorFaces();
                    b->GetWallFaces();
                    b->GetSid();
                    b->ask_sid_context();
                }),
     }},
});

} // namespace feature_teaching

// The custom parameters of a move type of a generic-motion operation.
namespace subop_parameter_rows {

using SP = CB::CustomizeSubopParameter;

// Gives 0 to 10 in nine cases of ten, else whatever p.Int() gives. It serves for entries of a new
// operation as well as for types passed to the builder.
int SubopParameterEntryType(Program& p) { return p.Chance(90) ? p.Pick(11) : p.Int(); }

int SubopParameterMoveType(Program& p)
{
    static const int types[] = {110, 111, 131, 1801};
    return p.Chance(90) ? types[p.Pick(4)] : p.Int();
}

// A generic-motion operation: mostly a live one, else a new one the program takes over; now and then its move
// type gets entries (groups with or without their ends among them).
Cam::GmcOp* SubopParameterOperation(Program& p, int moveType)
{
    // Live returns null if the program has no such operation, so a new one is made in that case
    // too and not only in the four of ten that the draw sets aside.
    Cam::GmcOp* operation = p.Chance(60) ? p.Live<Cam::GmcOp>(Cam::GmcOp::ClassId) : nullptr;
    if (!operation) {
        operation = HOST_create<Cam::GmcOp>("GMC");
        // Puts the new operation into the work part before anything else is done with it.
        HOST_set_part_of_object(operation->GetObjectTag(), CONTEXT_ask_work_part());
        p.TakeOver(operation);
    }
    if (p.Chance(60)) {
        // Up to six entries of random types. Nothing pairs the ones that open a group with ones
        // that end it, so unbalanced groups come about by themselves. With no entries the call
        // below still runs, with a count of 0.
        std::vector<Cam::CustomParameterData*> entries;
        for (int i = 0, n = p.Pick(7); i < n; ++i) {
            auto* entry = new Cam::CustomParameterData(SubopParameterEntryType(p), p.NonNullText(), p.NonNullText());
            // Two options whatever the type of the entry, so entries of other kinds than
            // enumerations carry them as well.
            if (p.Chance(30))
                entry->SetOptions({p.NonNullText(), p.NonNullText()});
            entries.push_back(entry);
        }
        Cam::SetCustomParameters(operation, moveType, static_cast<int>(entries.size()), entries.data());
    }
    return operation;
}

std::vector<int> SubopParameterIndices(Program& p, SP* b)
{
    std::vector<int> indices;
    const int size = b->GetNumberOfItems();
    // One call in ten gives no index, the others one to three. Unlike EditPositions this counts
    // from 0: for 4 items the usual draw is Pick(5), 0 to 4, where 4 is one past the last.
    for (int i = 0, n = p.Chance(10) ? 0 : 1 + p.Pick(3); i < n; ++i)
        indices.push_back(p.Chance(80) ? p.Pick(size + 1) : p.Index(size));
    if (p.Chance(80))
        std::sort(indices.begin(), indices.end());
    return indices;
}

// The builder's text getters hand out memory the caller has to give back with SM_free, which takes
// a pointer to non-const. Without this each Texts step would leak.
void SubopParameterFree(const char* text) { SM_free(const_cast<char*>(text)); }

const bool g_customizeSubopParameter = mtest::random::Register({
    {"CustomizeSubopParameter", &CB::CustomizeSubopParameterClassId,
     [](Program& p) -> Object* {
         // Drawn once and kept, because the entries of the operation and the builder must concern
         // the same move type. Two separate draws would often leave the builder looking at a type
         // without entries.
         const int moveType = SubopParameterMoveType(p);
         return CB::CustomizeSubopParameterFactory::Create(
             p.Chance(90) ? SubopParameterOperation(p, moveType) : nullptr, moveType);
     },
     {
         On<SP>("Queries",
                [](Program& p, SP* b) {
                    // One index for all the queries of the step, so they are asked about the same
                    // item. With an empty list the draw has 0 as its bound.
                    const int at = p.Index(b->GetNumberOfItems());
                    UString text, name(p.NonNullText());
                    b->GetItemType(at), b->IsStandardParameter(at), b->IsGroupingItem(at), b->IsEndGroupingItem(at);
                    // The text pointer is null one time in twenty, so GetItemString is also called
                    // with nowhere to put its answer.
                    b->CanBeDeleted(at), b->GetItemString(at, p.Chance(95) ? &text : nullptr);
                    b->GetItemIndexByName(p.Text()), b->IsNameUnique(name);
                    b->IsNameValid(SubopParameterEntryType(p), name), b->AreAllNamesUnique();
                }),
         On<SP>("Texts",
                [](Program& p, SP* b) {
                    const int at = p.Index(b->GetNumberOfItems());
                    SubopParameterFree(b->GetLabel(at));
                    SubopParameterFree(b->GetDefaultValue(at));
                    // The options are separate pieces of memory, so each is given back by itself.
                    for (const char* option : b->GetEnumerationOptions(at))
                        SubopParameterFree(option);
                }),
         On<SP>("AddItem",
                [](Program& p, SP* b) {
                    UString name(p.NonNullText());
                    const int size = b->GetNumberOfItems();
                    // The place is -1 in at least three cases of ten, otherwise an index drawn
                    // against the size read before the item is added.
                    b->AddItem(p.Chance(30) ? -1 : p.Index(size), SubopParameterEntryType(p), name);
                }),
         On<SP>("ModifyName",
                [](Program& p, SP* b) {
                    UString name(p.NonNullText());
                    b->ModifyName(p.Index(b->GetNumberOfItems()), name);
                }),
         On<SP>("ModifyDefaultValue",
                [](Program& p, SP* b) {
                    UString value(p.NonNullText());
                    b->ModifyDefaultValue(p.Index(b->GetNumberOfItems()), value);
                }),
         On<SP>("ModifyGroupState",
                [](Program& p, SP* b) { b->ModifyGroupState(p.Index(b->GetNumberOfItems()), p.Bool()); }),
         On<SP>("ModifyEnumerationOptions",
                [](Program& p, SP* b) {
                    // Holds bare pointers, some of which may be null, and does not own the texts.
                    // They only have to last until ModifyEnumerationOptions returns.
                    std::vector<const char*> options;
                    for (int i = 0, n = p.Pick(4); i < n; ++i)
                        options.push_back(p.Text());
                    b->ModifyEnumerationOptions(p.Index(b->GetNumberOfItems()), options);
                }),
         On<SP>("MoveUp",
                [](Program& p, SP* b) {
                    auto indices = SubopParameterIndices(p, b);
                    b->MoveUp(indices);
                }),
         On<SP>("MoveDown",
                [](Program& p, SP* b) {
                    auto indices = SubopParameterIndices(p, b);
                    // SubopParameterIndices sorts in four cases of five and this turns the order
                    // round in four of five, so about 64 selections in 100 arrive in descending
                    // order on purpose. The others are ascending or mixed.
                    if (p.Chance(80))
                        std::reverse(indices.begin(), indices.end());
                    b->MoveDown(indices);
                }),
         On<SP>("Delete",
                [](Program& p, SP* b) {
                    auto indices = SubopParameterIndices(p, b);
                    b->Delete(indices);
                }),
         On<SP>("ResetToDefault", [](Program&, SP* b) { b->ResetToDefault(); }),
         On<SP>("ResetToInitial", [](Program&, SP* b) { b->ResetToInitial(); }),
         On<SP>("CommitTo", [](Program&, SP* b) { b->CommitTo(); }),
     }},
});

} // namespace subop_parameter_rows
namespace customize_subops_rows {

// A generic-motion operation offering a few move types, some on, some with custom parameters the dialog may
// edit; now and then one whose custom types are all taken. The program takes it over.
Cam::GmcOp* SubopsOperation(Program& p)
{
    // Half the time a live operation is asked for and returned just as earlier steps left it. If
    // there is none, the code goes on and makes a new one.
    if (p.Chance(50))
        if (auto* live = p.Live<Cam::GmcOp>(Cam::GmcOp::ClassId))
            return live;
    auto* op = HOST_create<Cam::GmcOp>("GMC");
    HOST_set_part_of_object(op->GetObjectTag(), CONTEXT_ask_work_part());
    std::vector<int> offered;
    // Zero to four types: four in five lie between 100 and 105, the rest between 1801 and 1803.
    // Repeats are possible and are kept.
    for (int i = 0, n = p.Pick(5); i < n; ++i)
        offered.push_back(p.Chance(80) ? 100 + p.Pick(6) : 1801 + p.Pick(3));
    // In three cases of 100 all 199 numbers from 1801 to 1999 are added, so no number in that
    // range is left for another type.
    if (p.Chance(3))
        for (int type = 1801; type <= 1999; ++type)
            offered.push_back(type);
    // The offered types are set first, and the current ones chosen from them below, so a type is
    // never switched on without being offered.
    HOST_set_available_subop_types(op, offered);
    std::vector<int> current;
    for (int type : offered)
        if (p.Chance(40))
            current.push_back(type);
    op->SetCurrentMoveTypes(current);
    for (int type : offered) {
        if (p.Chance(30))
            HOST_set_gmc_move_type_name(op, type, p.NonNullText());
        // Decided for each offered type by itself, whether or not the type is switched on or has
        // parameters, so all mixtures occur. A type that was offered twice is drawn twice and ends
        // with the later choice.
        HOST_set_gmc_custom_parameters_editable(op, type, p.Chance(50));
        // About three types in ten get a list with one entry. What the host call returns is handed
        // to the program at once, before the operation itself is.
        if (p.Chance(30))
            p.TakeOver(HOST_set_custom_parameters(op, type, {Cam::CustomParameterData(p.Pick(11), p.NonNullText())}));
    }
    p.TakeOver(op);
    return op;
}

// A layout with the sub-operation manager now and then, move-type entries and stray codes among the rest.
CAM_items_list_s* SubopsLayout(Program& p)
{
    // Kept for the same reason as the containers in Layout: the lists point into the records and
    // must outlive the call. They are separate ones, so neither function touches the other's
    // entries.
    static std::deque<std::vector<CAM_item_id_s>> records;
    static std::deque<CAM_items_list_s> lists;
    if (p.Chance(5))
        return nullptr;
    std::vector<CAM_item_id_s>& r = records.emplace_back(static_cast<std::size_t>(p.Pick(8)));
    static const int ids[] = {4207, 9999, 10001, 10002, 10003, 1017, 1018, 10, 20};
    for (CAM_item_id_s& item : r) {
        // Six codes in ten come from this table, the rest from LayoutId, which has 10, 20, 1017
        // and 1018 in common with it. Those four are therefore a little more frequent than the
        // others.
        item.id = p.Chance(60) ? ids[p.Pick(9)] : LayoutId(p);
        if (const char* text = p.Text())
            std::snprintf(item.name, sizeof item.name, "%s", text);
    }
    // The count is the true number of records here; unlike Layout, this never gives a count that
    // differs from it.
    return &lists.emplace_back(CAM_items_list_s{r.data(), static_cast<int>(r.size())});
}

// Seven in ten lie between 10000 and 10007. That takes in 10001 to 10003, which SubopsLayout puts
// into its lists, so queries can hit an entry that is there as well as miss one.
int SubopsItemId(Program& p) { return p.Chance(70) ? 10000 + p.Pick(8) : LayoutId(p); }

const bool g_customizeSubops = mtest::random::Register({
    {"CustomizeSubops", &CB::CustomizeSubopsClassId,
     [](Program& p) -> Object* {
         // One object in five is any parameter object of the program, which need not be a
         // generic-motion operation.
         PARAM* param = p.Chance(80) ? SubopsOperation(p) : p.Param();
         return CB::CustomizeSubopsFactory::Create(param, SubopsLayout(p), SubopsLayout(p), SubopsLayout(p));
     },
     {
         On<CB::CustomizeSubops>("Queries", [](Program& p, CB::CustomizeSubops* b) {
             b->IsSubopItem(SubopsItemId(p)), b->GetSubopBuilder(SubopsItemId(p));
             b->IsCustomMoveType(SubopsItemId(p)), b->IsNameUnique(p.NonNullText()), b->AreAllNamesUnique();
         }),
         On<CB::CustomizeSubops>("GetNextItemID", [](Program&, CB::CustomizeSubops* b) { b->GetNextItemID(); }),
         On<CB::CustomizeSubops>("CheckItems", [](Program& p, CB::CustomizeSubops* b) {
             CAM_items_list_s* list = SubopsLayout(p);
             // Without a list the array is null while the count comes from p.Count(), so the two
             // need not agree. With a list both describe the same records.
             b->CheckItems(list ? list->items : nullptr, list ? list->count : p.Count());
         }),
         On<CB::CustomizeSubops>("CleanupItemList", [](Program&, CB::CustomizeSubops* b) { b->CleanupItemList(); }),
         On<CB::CustomizeSubops>("AddSubop", [](Program& p, CB::CustomizeSubops* b) {
             // The place is drawn against the current size plus one, as earlier steps may have
             // added items.
             b->AddSubop(p.Index(b->GetCustomListSize() + 1), p.NonNullText());
         }),
         On<CB::CustomizeSubops>("CommitSubopTypes", [](Program&, CB::CustomizeSubops* b) { b->CommitSubopTypes(); }),
     }},
    {"CustomizeSubopsData", &CB::CustomizeSubopsDataClassId,
     [](Program& p) -> Object* {
         // Live gives null when no such builder exists, so the data object is made without one
         // more often than the one case in five that the draw asks for.
         auto* builder = p.Chance(80) ? p.Live<CB::CustomizeSubopParameter>(CB::CustomizeSubopParameterClassId) : nullptr;
         return CB::CustomizeSubopsDataFactory::Create(builder, p.Chance(70) ? 1801 + p.Pick(3) : p.Int(),
                                                       p.NonNullText(), SubopsItemId(p));
     },
     {
         On<CB::CustomizeSubopsData>("SetName",
                                     [](Program& p, CB::CustomizeSubopsData* b) { b->SetName(p.NonNullText()); }),
         On<CB::CustomizeSubopsData>("SetChecked",
                                     [](Program& p, CB::CustomizeSubopsData* b) { b->SetChecked(p.Bool()); }),
         On<CB::CustomizeSubopsData>("Getters", [](Program&, CB::CustomizeSubopsData* b) {
             b->GetMoveType(), b->GetBuilder(), b->GetName(), b->GetItemID(), b->IsChecked();
         }),
     }},
});

} // namespace customize_subops_rows
} // namespace
