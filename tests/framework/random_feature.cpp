// Rows of the random program (tests/framework/test_random_program.cpp) for the feature and customization builders.
#include "feature/CamBuilder_CustomizeFromBuilder.hpp"
#include "feature/CamBuilder_TemplateSettingBuilder.hpp"
#include "jurrin/tree_list.hpp"
#include "support/random_program.hpp"

#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;

// The program's objects, a null one now and then; a null list or a count off the list at times.
template <class Make>
Object* OverObjects(Program& p, Make make)
{
    std::vector<PARAM*> objects;
    for (int i = 0, n = 1 + p.Pick(3); i < n; ++i)
        objects.push_back(p.Chance(90) ? p.Param() : nullptr);
    if (p.Chance(5))
        return make(nullptr, 1);
    return make(objects.data(), p.Chance(5) ? 0 : static_cast<int>(objects.size()));
}

// A tree of the host, or none now and then.
EASYTL_app* Tree(Program& p)
{
    if (p.Chance(10))
        return nullptr;
    EASYTL_app* tree = HOST_create_tree_list();
    std::vector<tag_t> selected;
    for (int i = 0, n = p.Pick(6); i < n; ++i) {
        const tag_t tag = static_cast<tag_t>(p.Pick(8));
        HOST_tree_list_add_node(tree, tag, p.Bool() ? EASYTL_STATE_EXPANDED : 0);
        if (p.Chance(30))
            selected.push_back(tag);
    }
    HOST_tree_list_set_selected(tree, selected);
    return tree;
}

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
             b->GetParamObject(p.Index(b->GetParamObjectListLength()));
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
                                      [](Program& p, CB::CustomizeFromBuilder* b) { b->SaveTreeStatus(Tree(p), Tree(p)); }),
         On<CB::CustomizeFromBuilder>("SaveSelectedSourceNodes", [](Program& p, CB::CustomizeFromBuilder* b) {
             b->SaveSelectedSourceNodes(Tree(p));
         }),
         On<CB::CustomizeFromBuilder>("RestoreTreeStatus", [](Program& p, CB::CustomizeFromBuilder* b) {
             b->RestoreTreeStatus(Tree(p), Tree(p));
         }),
         On<CB::CustomizeFromBuilder>("RestoreSourceTreeStatus", [](Program& p, CB::CustomizeFromBuilder* b) {
             b->RestoreSourceTreeStatus(Tree(p));
         }),
         On<CB::CustomizeFromBuilder>("Getters", [](Program& p, CB::CustomizeFromBuilder* b) {
             b->GetParamObject(p.Index(b->GetParamObjectListLength()));
             b->GetExpandedTargetNode(p.Index(b->GetExpandedTargetNodeListLength()));
             b->GetSelectedTargetNode(p.Index(b->GetSelectedTargetNodeListLength()));
             b->GetSelectedSourceNode(p.Index(b->GetSelectedSourceNodeListLength()));
         }),
     }},
});

} // namespace
