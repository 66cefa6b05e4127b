// Rows of the random program (tests/framework/test_random_program.cpp) for the group and tool builders.
#include "merrow_carries.hpp"
#include "corvane/param.hpp"
#if MERROW_CARRIES(LayoutCiBuilder)
#include "groups_tools/CamBuilder_LayoutCiBuilder.hpp"
#endif
#if MERROW_CARRIES(NCGroupBuilder)
#include "groups_tools/CamBuilder_NCGroupBuilder.hpp"
#endif
#if MERROW_CARRIES(ProgramOrderGroupBuilder)
#include "groups_tools/CamBuilder_ProgramOrderGroupBuilder.hpp"
#endif
#include "groups_tools/CamBuilder_ToolChangeCiBuilder.hpp"
#include "lurrin/point.hpp"
#include "support/random_program.hpp"
#include "zarric/name.hpp"

#include <string>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::Call;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;

// A switch of the tool-change page.
template <void (CB::ToolChangeCiBuilder::*Set)(bool)>
Call Toggle(const char* name)
{
    // The setter is a template argument and so a constant, which lets the lambda use it without a
    // capture. Each setter gets an instantiation of its own; the name only labels the call.
    return On<CB::ToolChangeCiBuilder>(name, [](Program& p, CB::ToolChangeCiBuilder* b) { (b->*Set)(p.Bool()); });
}

#if MERROW_CARRIES(LayoutCiBuilder)
// Sometimes the name the builder would propose is a display layout of the work part already.
Object* MakeLayoutCiBuilder(Program& p)
{
    // This may be null, and it then goes to the factory as it is.
    PARAM* param = p.Param();
    // The name is built from the PARAM's own name, so both objects must exist first: a PARAM
    // called MILL gives MILL_LAY1. This has to happen before the builder is created, so that the
    // name is already taken when the builder looks for one.
    if (Object* point = p.Live(ES_point::ClassId); param && point && p.Chance(30))
        HOST_set_user_name(point->GetObjectTag(), 61, (std::string(param->ask_name()) + "_LAY1").c_str());
    return CB::LayoutCiBuilderFactory::Create(param);
}
#endif

// Each conditional row stands under the same MERROW_CARRIES test as its include at the top, so the
// two have to change together. The tool-change row has no condition, so the list is not empty in
// any configuration.
const bool g_groupsTools = mtest::random::Register({
#if MERROW_CARRIES(NCGroupBuilder)
    {"NCGroupBuilder", &CB::NCGroupBuilderClassId,
     [](Program& p) -> Object* { return CB::NCGroupBuilderFactory::Create(p.Param(NCGRP::ClassId)); },
     {
         On<CB::NCGroupBuilder>("Getters", [](Program&, CB::NCGroupBuilder* b) {
             // The sets are only asked for and the results dropped; this row has no setters, so
             // the state comes from the PARAM and from commits.
             b->GetStartUdeSet(), b->GetEndUdeSet();
         }),
     }},
#endif
    // Only the group's own validation and commit.
#if MERROW_CARRIES(ProgramOrderGroupBuilder)
    {"ProgramOrderGroupBuilder", &CB::ProgramOrderGroupBuilderClassId,
     [](Program& p) -> Object* { return CB::ProgramOrderGroupBuilderFactory::Create(p.Param(NCGRP::ClassId)); },
     {}},
#endif
#if MERROW_CARRIES(LayoutCiBuilder)
    {"LayoutCiBuilder", &CB::LayoutCiBuilderClassId, MakeLayoutCiBuilder,
     {
         On<CB::LayoutCiBuilder>("SetLayoutName", [](Program& p, CB::LayoutCiBuilder* b) {
             b->SetLayoutName(p.Text());
         }),
         On<CB::LayoutCiBuilder>("SetLayoutSaveSettings", [](Program& p, CB::LayoutCiBuilder* b) {
             // Any int is passed, without a preferred range, so the getter below can meet values
             // the setter was not made for.
             b->SetLayoutSaveSettings(p.Int());
         }),
         On<CB::LayoutCiBuilder>("Getters", [](Program&, CB::LayoutCiBuilder* b) {
             // Reads back what the two setters above stored, or the state from creation if neither
             // has been drawn yet.
             b->GetLayoutName(), b->GetLayoutSaveSettings();
         }),
     }},
#endif
    {"ToolChangeCiBuilder", &CB::ToolChangeCiBuilderClassId,
     [](Program& p) -> Object* { return CB::ToolChangeCiBuilderFactory::Create(p.Param(OPR::ClassId)); },
     {
         Toggle<&CB::ToolChangeCiBuilder::SetToolNumber>("SetToolNumber"),
         Toggle<&CB::ToolChangeCiBuilder::SetToolXoffset>("SetToolXoffset"),
         Toggle<&CB::ToolChangeCiBuilder::SetToolYoffset>("SetToolYoffset"),
         Toggle<&CB::ToolChangeCiBuilder::SetToolZoffset>("SetToolZoffset"),
         Toggle<&CB::ToolChangeCiBuilder::SetToolAdjustReg>("SetToolAdjustReg"),
         Toggle<&CB::ToolChangeCiBuilder::SetToolHolder>("SetToolHolder"),
         Toggle<&CB::ToolChangeCiBuilder::SetToolCutcomReg>("SetToolCutcomReg"),
         Toggle<&CB::ToolChangeCiBuilder::SetToolText>("SetToolText"),
         Toggle<&CB::ToolChangeCiBuilder::SetToolAngle>("SetToolAngle"),
         Toggle<&CB::ToolChangeCiBuilder::SetToolRadius>("SetToolRadius"),
         Toggle<&CB::ToolChangeCiBuilder::SetManualToolChange>("SetManualToolChange"),
         On<CB::ToolChangeCiBuilder>("SetHeadDesignation", [](Program& p, CB::ToolChangeCiBuilder* b) {
             // Unlike the switches this takes any int, so it has a row of its own and not a
             // Toggle.
             b->SetHeadDesignation(p.Int());
         }),
         On<CB::ToolChangeCiBuilder>("SetToolTextValue", [](Program& p, CB::ToolChangeCiBuilder* b) {
             // The text is set apart from the SetToolText switch, so it can be stored while that
             // switch is off, and the switch can be on without a text.
             b->SetToolTextValue(p.Text());
         }),
         On<CB::ToolChangeCiBuilder>("Getters", [](Program&, CB::ToolChangeCiBuilder* b) {
             // The queries cover the eleven switches set through Toggle, then the head designation
             // and the text, so each setter of this row has its reading side here.
             b->HasToolNumber(), b->HasToolXoffset(), b->HasToolYoffset(), b->HasToolZoffset(),
                 b->HasToolAdjustReg(), b->HasToolHolder(), b->HasToolCutcomReg(), b->HasToolText(),
                 b->HasToolAngle(), b->HasToolRadius(), b->CanManualToolChange(), b->GetHeadDesignation(),
                 b->GetToolTextValue();
         }),
         On<CB::ToolChangeCiBuilder>("GetBuilders", [](Program&, CB::ToolChangeCiBuilder* b) {
             // Nine of the switches have a builder to ask for. The tool text and the manual tool
             // change have none in this call, so a new switch with a builder has to be added here
             // as well as to the Toggle rows.
             b->GetToolNumberBuilder(), b->GetToolXoffsetBuilder(), b->GetToolYoffsetBuilder(),
                 b->GetToolZoffsetBuilder(), b->GetToolAdjustRegBuilder(), b->GetToolHolderBuilder(),
                 b->GetToolCutcomRegBuilder(), b->GetToolAngleBuilder(), b->GetToolRadiusBuilder();
         }),
     }},
});

} // namespace
