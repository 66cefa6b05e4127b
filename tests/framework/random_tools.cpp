// Rows of the random program (tests/framework/test_random_program.cpp) for the tool builder base and the
// tool-part manager. Tools of their own kinds come later; until then a plain tool over the base stands in.
#include "corvane/cutter.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/text.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "groups_tools/CamBuilder_ManageToolPartBuilder.hpp"
#include "groups_tools/CamBuilder_ToolBuilder.hpp"
#include "lurrin/csys.hpp"
#include "support/random_program.hpp"

#include <vector>

namespace VORN::CamBuilder {

// The row at the end of the file takes the address of this id, so the value is read through the
// pointer and not copied while the table is built.
extern int RandomToolClassId;

// A tool with nothing of its own; holder strings or none.
class RandomTool : public ToolBuilder {
    MERROW_OM_CLASS(RandomTool);

public:
    // Zero whatever the tool holds, so no value left by the random setters can change the result.
    int ToolValidation() override { return 0; }

protected:
    RandomTool(int a, void* b) : ToolBuilder(a, b) {}
    void InitCreate(PARAM* param, bool holder)
    {
        // Must come before the base InitCreate, so that the base is set up with holder support
        // already off. When holder is true the base's own setting is left as it is.
        if (!holder)
            SetHolderSupported(false);
        ToolBuilder::InitCreate(param);
    }
};

class RandomToolFactory {
public:
    static RandomTool* Create(PARAM* param, bool holder);
};

MERROW_CLASS_RECORD(RandomTool);
// The parameter list repeats that of Create and InitCreate, and the last list passes the same
// names on in the same order; change them together.
MERROW_FACTORY(RandomTool, (PARAM * param, bool holder), (param, holder));
// The base is named by a string, which the compiler does not check against the class declaration.
MERROW_CLASS_SCHEMA(RandomTool, "VORN::CamBuilder::ToolBuilder");

} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;
using mtest::random::TreeWrites;

// A junction: none, any tag (an object of any class, one that is gone, a number that names nothing), or a new
// coordinate system the caller keeps unless a builder takes it.
tag_t Junction(Program& p)
{
    // The second draw is reached only when this one fails, so the shares are 20 percent none, 32
    // percent (40 of the remaining 80) any tag and 48 percent a new coordinate system.
    if (p.Chance(20))
        return NULL_TAG;
    if (p.Chance(40))
        return p.Tag();
    // Values in a braced list are evaluated left to right, so the same seed gives the same three
    // coordinates.
    tag_t made = HOST_create_csys({p.Double(), p.Double(), p.Double()});
    p.TakeOver(TAG_ask_pointer_of_tag(made)->AsTaggedObject());
    return made;
}

PARAM* ToolParam(Program& p)
{
    PARAM* param = p.Param(CUTTER::ClassId);
    // The cast gives null both for a null param and for one that is no cutter; such a param goes
    // back without flags.
    if (auto* tool = dynamic_cast<CUTTER*>(param)) {
        // The flag's value is drawn too, so a hit can clear it as well as set it.
        if (p.Chance(30))
            HOST_set_library_tool(tool, p.Bool());
        if (p.Chance(20))
            HOST_set_turning_tool(tool, p.Bool());
    }
    return param;
}

// The ToolBuilder row has an empty maker, so its steps need an object from elsewhere. The
// RandomTool row is the reverse: it makes a ToolBuilder and has no steps of its own.
const bool g_tools = mtest::random::Register({
    {"ToolBuilder", &CB::ToolBuilderClassId, {},
     {
         On<CB::ToolBuilder>("SetTexts", [](Program& p, CB::ToolBuilder* b) {
             // Pick(6) gives 0 to 5, with 5 going to the default branch, so a new case also needs
             // a larger argument.
             switch (p.Pick(6)) {
             case 0: b->SetTLCtlgNum(p.Text()); break;
             case 1: b->SetTLDescription(p.Text()); break;
             case 2: b->SetTLText(p.Text()); break;
             case 3: b->SetTLLibref(p.Text()); break;
             case 4: b->SetHolderDescription(p.Text()); break;
             default: b->SetHolderLibref(p.Text()); break;
             }
         }),
         On<CB::ToolBuilder>("SetFlags", [](Program& p, CB::ToolBuilder* b) {
             b->SetTLManualToolChange(p.Bool());
             b->SetUnloadOnDestroy(p.Bool());
             b->SetOriginalSubtype(p.Int());
         }),
         On<CB::ToolBuilder>("SetChannel", [](Program& p, CB::ToolBuilder* b) {
             TEXT_s text;
             // The text lives for this one call: initialised, passed by address and freed again in
             // the same step.
             TEXT_init_string(&text, p.Text());
             b->SetChannel(&text);
             TEXT_free(&text);
         }),
         On<CB::ToolBuilder>("SetChannelNames", [](Program& p, CB::ToolBuilder* b) {
             if (p.Bool())
                 b->SetNumberOfChannels(p.Length());
             // The count is read after the possible resize, so the index is drawn against the new
             // number of channels.
             b->SetChannelNames(p.Index(b->GetNumberOfChannels()), p.Text());
             b->SetChannelNameIndex(p.Int());
         }),
         On<CB::ToolBuilder>("CheckLibraryLink", [](Program& p, CB::ToolBuilder* b) {
             PARAM* param = p.Param();
             if (!param)
                 return;
             const int item = p.Item();
             if (p.Bool()) {
                 // The value builder is made on the same item that the check is then asked about.
                 // It is destroyed at the end of the branch and not handed to the program, so both
                 // branches must keep their cascade_destroy.
                 CB::InheritableDoubleBuilder* value = CB::InheritableDoubleBuilderFactory::Create(param, item);
                 value->SetValue(p.Double());
                 b->CheckDoubleLibraryLink(value, item);
                 value->cascade_destroy();
             } else {
                 CB::InheritableIntBuilder* value = CB::InheritableIntBuilderFactory::Create(param, item);
                 value->SetValue(p.Int());
                 b->CheckIntLibraryLink(value, item);
                 value->cascade_destroy();
             }
         }),
         On<CB::ToolBuilder>("BreakLibraryLink", [](Program&, CB::ToolBuilder* b) { b->BreakLibraryLink(); }),
         On<CB::ToolBuilder>("SetMaterialValue", [](Program& p, CB::ToolBuilder* b) { b->SetMaterialValue(p.Tag()); }),
         On<CB::ToolBuilder>("SetSubtype", [](Program& p, CB::ToolBuilder* b) {
             if (auto* tool = dynamic_cast<CUTTER*>(b->GetParamObject()))
                 CUTTER_set_subtype(tool, p.Int());
         }),
         On<CB::ToolBuilder>("SetManageToolPartBuilder", [](Program& p, CB::ToolBuilder* b) {
             b->SetManageToolPartBuilder(p.Live<CB::ManageToolPartBuilder>(CB::ManageToolPartBuilderClassId));
         }),
         On<CB::ToolBuilder>("Getters", [](Program& p, CB::ToolBuilder* b) {
             b->GetTLNumberBuilder(), b->GetTLHolderNumberBuilder(), b->GetTLCtlgNum(), b->GetTLDescription(),
                 b->GetTLText(), b->GetTLLibref(), b->GetHolderDescription(), b->GetHolderLibref(),
                 b->GetManageToolPartBuilder(), b->GetChannel(), b->GetChannelNames(p.Index(b->GetNumberOfChannels())),
                 b->IsHolderSupported();
         }),
     }},
    {"RandomTool", &CB::RandomToolClassId,
     [](Program& p) -> Object* { return CB::RandomToolFactory::Create(ToolParam(p), p.Chance(80)); },
     {}},
    {"ManageToolPartBuilder", &CB::ManageToolPartBuilderClassId,
     [](Program& p) -> Object* {
         PARAM* param = ToolParam(p);
         // Only into empty items: what they held may be all that reaches it.
         for (int item : {1197, 1198})
             if (param && param->ask_tag(item) == NULL_TAG && p.Chance(50)) {
                 // The guard has a name so that it lives to the end of the block and covers both
                 // the Junction draw and the set_tag call. A null param is ruled out by the
                 // condition above.
                 const TreeWrites tree;
                 param->set_tag(item, Junction(p));
             }
         return CB::ManageToolPartBuilderFactory::Create(param);
     },
     {
         On<CB::ManageToolPartBuilder>("UpdateMountingJunctionTag", [](Program& p, CB::ManageToolPartBuilder* b) {
             b->UpdateMountingJunctionTag(Junction(p));
         }),
         On<CB::ManageToolPartBuilder>("UpdateR1ToolTipJunctionTag", [](Program& p, CB::ManageToolPartBuilder* b) {
             b->UpdateR1ToolTipJunctionTag(Junction(p), p.Pick(10));
         }),
         On<CB::ManageToolPartBuilder>("AdjustR1ToolTipJunctionTag", [](Program& p, CB::ManageToolPartBuilder* b) {
             b->AdjustR1ToolTipJunctionTag(p.Pick(10));
         }),
         On<CB::ManageToolPartBuilder>("SetCuttingGeometries", [](Program& p, CB::ManageToolPartBuilder* b) {
             std::vector<tag_t> tags(static_cast<std::size_t>(p.Pick(4)));
             for (tag_t& t : tags)
                 t = p.Tag();
             // Zero to three tags. The empty case passes null by choice, since data() of an empty
             // vector may or may not be null.
             b->SetCuttingGeometries(static_cast<int>(tags.size()), tags.empty() ? nullptr : tags.data());
         }),
         On<CB::ManageToolPartBuilder>("SetExportToolPartToggleState", [](Program& p, CB::ManageToolPartBuilder* b) {
             b->SetExportToolPartToggleState(p.Bool());
         }),
         On<CB::ManageToolPartBuilder>("Computations", [](Program& p, CB::ManageToolPartBuilder* b) {
             double origin[3], x, y, radius;
             b->ComputeNewCsysOrigin(Junction(p), p.Double(), p.Pick(10), p.Pick(10), origin);
             b->ComputeTrackPointOffsetsFromJunctions(&x, &y);
             b->GetCutterRadius(&radius);
         }),
         On<CB::ManageToolPartBuilder>("Getters", [](Program&, CB::ManageToolPartBuilder* b) {
             tag_t* tags = nullptr;
             b->GetCuttingGeometries(&tags);
             // The pointer starts as null, so this frees either the array handed back or null.
             SM_free(tags);
             b->GetMountingJunctionTag(), b->GetR1ToolTipJunctionTag(), b->GetR1ToolTipClusterValue(),
                 b->GetExportToolPartToggleState(), b->GetNumCuttingGeometries();
         }),
     }},
});

} // namespace
