// Rows of the random program (tests/framework/test_random_program.cpp) for the solid and generic tools, the
// tracking points of solid tools and their list.
#include "corvane/solid_trackpoint.hpp"
#include "dostrel/user_name.hpp"
#include "groups_tools/CamBuilder_GenericToolBuilder.hpp"
#include "groups_tools/CamBuilder_GenericTrackingBuilder.hpp"
#include "groups_tools/CamBuilder_SolidToolBuilder.hpp"
#include "groups_tools/CamBuilder_SolidTrackingBuilder.hpp"
#include "groups_tools/CamBuilder_SolidTrackpointListBuilder.hpp"
#include "groups_tools/CamBuilder_TrackpointBuilder.hpp"
#include "support/random_program.hpp"

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;

// Mostly a tool of the program; else any tag.
tag_t Cutter(Program& p)
{
    // Three draws in four ask for a CUTTER of the program. When Param gives null, control falls
    // through to the free draw below, so the 75 is the upper bound of the share that surely names
    // a tool, and the callers have to cope with a tag of any other kind.
    if (p.Chance(75))
        if (PARAM* tool = p.Param(CUTTER::ClassId))
            return tool->GetObjectTag();
    return p.Tag();
}

// A solid tracking point of a tool now and then (listed in its item 1060 or not), else any object of the core.
CSO* RandomSolidToolsPoint(Program& p, tag_t cutter)
{
    // The cutter may come from the free draw in Cutter, so its class is not known here.
    // dynamic_cast gives null for an object of another class as well as for a null pointer, and
    // the point is then taken from the program's live objects.
    auto* tool = dynamic_cast<CUTTER*>(TAG_ask_pointer_of_tag(cutter));
    if (tool && p.Chance(40)) {
        Cam::SolidTrackpoint* made = Cam::SolidTrackpointFactory::Object(cutter);
        VORN::OM::UserObjectName::Set(made, p.Text());
        made->set_adjust_register(p.Int());
        made->SetLocation(p.Tag());
        made->SetXoffset(p.Double());
        // One new point in five stays out of the tool's item, so the builders also meet a point
        // that was made for a tool which does not list it.
        if (p.Chance(80))
            PARAM_append_tag_to_vla(tool, 1060, made->GetObjectTag());
        p.TakeOver(made);
        return made;
    }
    return p.Live<CSO>(CSO::ClassId);
}

// Last field of the two tracking rows, the place where other rows put the test for objects that a
// builder's calls make and leave to the caller.
bool IsSolidTrackpoint(const VORN::OM::Object* o)
{
    return VORN::OM::IsSubClass(o->GetClassId(), Cam::SolidTrackpoint::ClassId);
}

// Register runs while the static objects are set up, so the rows are entered without a call from
// elsewhere. A row gives a name, the address of the class id (so its value is not copied at that
// moment), a maker and the calls; a list of member names and an object test may follow.
// SolidToolBuilder and TrackpointBuilder have an empty maker, which gives no way to create one
// here.
const bool g_solidTools = mtest::random::Register({
    {"SolidToolBuilder", &CB::SolidToolBuilderClassId, {},
     {
         On<CB::SolidToolBuilder>("SetTLMountingJunction",
                                  [](Program& p, CB::SolidToolBuilder* b) { b->SetTLMountingJunction(p.Tag()); }),
     }},
    {"GenericToolBuilder", &CB::GenericToolBuilderClassId,
     [](Program& p) -> Object* { return CB::GenericToolBuilderFactory::Create(p.Param(CUTTER::ClassId)); },
     {
         On<CB::GenericToolBuilder>("ToolValidation", [](Program&, CB::GenericToolBuilder* b) { b->ToolValidation(); }),
     }},
    {"TrackpointBuilder", &CB::TrackpointBuilderClassId, {},
     {
         On<CB::TrackpointBuilder>("Setters", [](Program& p, CB::TrackpointBuilder* b) {
             b->SetTrackingName(p.Text());
             b->SetTlAdjReg(p.Int());
             b->SetTlCutcomReg(p.Int());
         }),
         // The user deletes the tool's point; another dialog listing the tool's points may go on naming it.
         On<CB::TrackpointBuilder>("DeleteTrackpoint",
                                   [](Program& p, CB::TrackpointBuilder* b) { p.AsTheUser([&] { b->DeleteTrackpoint(); }); }),
         On<CB::TrackpointBuilder>("Getters", [](Program&, CB::TrackpointBuilder* b) {
             b->GetCsoObject(), b->GetTrackingName(), b->GetTlAdjReg(), b->GetTlCutcomReg(), b->GetCutter();
         }),
     }},
    {"SolidTrackingBuilder", &CB::SolidTrackingBuilderClassId,
     [](Program& p) -> Object* {
         // Drawn once and used twice: a point made for the builder belongs to the same tool that
         // the factory is given. A second draw in the call would mostly pair the point with
         // another cutter.
         const tag_t cutter = Cutter(p);
         return CB::SolidTrackingBuilderFactory::Create(RandomSolidToolsPoint(p, cutter), cutter);
     },
     {
         On<CB::SolidTrackingBuilder>("Setters", [](Program& p, CB::SolidTrackingBuilder* b) {
             b->SetTPLocationTag(p.Tag());
             b->SetTrackingXOff(p.Double());
             b->SetTrackingYOff(p.Double());
             b->SetTrackingZOff(p.Double());
         }),
         On<CB::SolidTrackingBuilder>("Getters", [](Program&, CB::SolidTrackingBuilder* b) {
             b->GetTPLocationTag(), b->GetTrackingXOff(), b->GetTrackingYOff(), b->GetTrackingZOff();
         }),
     },
     {},
     IsSolidTrackpoint},
    {"GenericTrackingBuilder", &CB::GenericTrackingBuilderClassId,
     [](Program& p) -> Object* {
         const tag_t cutter = Cutter(p);
         return CB::GenericTrackingBuilderFactory::Create(RandomSolidToolsPoint(p, cutter), cutter);
     },
     {},
     {},
     IsSolidTrackpoint},
    {"SolidTrackpointListBuilder", &CB::SolidTrackpointListBuilderClassId,
     [](Program& p) -> Object* { return CB::SolidTrackpointListBuilderFactory::Create(p.Param(CUTTER::ClassId)); },
     {}},
});

} // namespace
