// Rows of the random program (tests/framework/test_random_program.cpp) for the milling tool base, its holder sections
// and its tracking points. Until the milling tool kinds come, a plain milling tool over the base stands in.
#include "corvane/cutter.hpp"
#include "corvane/cutter_checks.hpp"
#include "corvane/holder.hpp"
#include "corvane/mill_trackpoint.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "groups_tools/CamBuilder_HolderSectionBuilder.hpp"
#include "groups_tools/CamBuilder_MillingToolBuilder.hpp"
#include "groups_tools/CamBuilder_MillingTrackpointBuilder.hpp"
#include "support/random_program.hpp"

#include <cstring>

namespace VORN::CamBuilder {

// Registers rows that let the random program make milling tool builders and call them with drawn
// arguments. The base row has actions but no maker; RandomMillingTool, a concrete class over that
// base, gives the program objects to run them on. MillingToolParam supplies the edited object to
// the three makers, so the tool, holder section and tracking point builders meet the same mix of
// tools. The host's refusal switches are set before a Create and cleared right after it, and
// arrays answered by a builder are freed in the action that asked for them.
extern int RandomMillingToolClassId;

// A milling tool with the common entries of the records and nothing of its own.
class RandomMillingTool : public MillingToolBuilder {
    MERROW_OM_CLASS(RandomMillingTool);

public:
    int ToolValidation() override { return 0; }
    void GetCommonToolDate(int* const intRecord, double* const realRecord) override
    {
        FillCommonToolData(intRecord, realRecord);
    }

protected:
    RandomMillingTool(int a, void* b) : MillingToolBuilder(a, b) {}
    void InitCreate(PARAM* param) { MillingToolBuilder::InitCreate(param); }
};

class RandomMillingToolFactory {
public:
    static RandomMillingTool* Create(PARAM* param);
};

MERROW_CLASS_RECORD(RandomMillingTool);
MERROW_FACTORY(RandomMillingTool, (PARAM * param), (param));
// The parent is given as text, so the compiler cannot compare it with the class declaration above:
// a change of base class has to be made in both places.
MERROW_CLASS_SCHEMA(RandomMillingTool, "VORN::CamBuilder::MillingToolBuilder");

} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;

// A tool of a kind that has the tapered shank and the machining limits, or either, or none.
PARAM* MillingToolParam(Program& p)
{
    PARAM* param = p.Param(CUTTER::ClassId);
    // The cast gives null both for no object and for a PARAM that is not a CUTTER. Either goes
    // back to the caller untouched, so the makers are also tried with unsuitable input.
    if (auto* tool = dynamic_cast<CUTTER*>(param); tool && p.Chance(60)) {
        const int type = 30 + p.Pick(4);
        HOST_set_tool_type(tool, type, 1);
        // The low bits of the type pick the two features: 30 passes 0 and 2 (only the second), 31
        // passes 1 and 2 (both), 32 passes 0 and 0 (none), 33 passes 1 and 0 (only the first).
        HOST_set_tool_kind_supports(type, -1, type & 1, type & 2);
        if (p.Chance(20))
            HOST_set_library_tool(tool, p.Bool());
    }
    return param;
}

// A name in a buffer of the documented size: any text the program has, cut to 32 bytes.
struct Name {
    // One byte more than the 32 that may be copied, and zeroed first: strncpy writes no terminator
    // when the source has 32 characters or more. A text of 40 characters fills bytes 0 to 31 and
    // byte 32 stays zero.
    char text[33] = {};
    explicit Name(Program& p)
    {
        // strncpy must not be given null, hence the draw that excludes it. A null name is tried by
        // the actions themselves, which pass nullptr in place of the buffer.
        const char* t = p.NonNullText();
        std::strncpy(text, t, 32);
    }
};

bool RandomMillingToolsMadeByTheEditors(const VORN::OM::Object* o)
{
    // Subclasses count too. Both editor rows share this test, so a tracking point is accepted in
    // the holder section row as well, and a holder in the tracking point row.
    return VORN::OM::IsSubClass(o->GetClassId(), HOLDER::ClassId) ||
           VORN::OM::IsSubClass(o->GetClassId(), MILL_TRACKPOINT::ClassId);
}

const bool g_millingTools = mtest::random::Register({
    {"MillingToolBuilder", &CB::MillingToolBuilderClassId, {},
     {
         On<CB::MillingToolBuilder>("SetTLDirection", [](Program& p, CB::MillingToolBuilder* b) {
             b->SetTLDirection(p.Enum<CB::JA_MILLING_TOOL_BUILDER_tool_direction_types>(3));
         }),
         On<CB::MillingToolBuilder>("SetFlags", [](Program& p, CB::MillingToolBuilder* b) {
             b->SetCoolantThrough(p.Bool());
             b->SetUseTaperedShank(p.Bool());
         }),
         On<CB::MillingToolBuilder>("GetCommonToolDate", [](Program&, CB::MillingToolBuilder* b) {
             // GetCommonToolDate takes bare pointers without lengths, so the buffers must come
             // from the base's own record type to have the sizes it writes.
             CB::MillingToolBuilder::CutterRecords records;
             b->GetCommonToolDate(records.ints, records.reals);
         }),
         On<CB::MillingToolBuilder>("Getters", [](Program&, CB::MillingToolBuilder* b) {
             b->GetTLDirection(), b->GetTLNumFlutesBuilder(), b->GetTLAdjRegBuilder(), b->GetHolderSectionBuilder(),
                 b->GetTLZMountBuilder(), b->GetTLZOffsetBuilder(), b->GetTLCutcomRegBuilder(),
                 b->GetTLDiameterBuilder(), b->GetTLHeightBuilder(), b->GetTLFluteLNBuilder(),
                 b->GetTLTaperAngBuilder(), b->GetTLShankDiaBuilder(), b->GetTLLowCorRadBuilder(),
                 b->GetTLUpCorRadBuilder(), b->GetMillingTrackpointBuilder(), b->GetTaperedShankDiameterBuilder(),
                 b->GetTaperedShankLengthBuilder(), b->GetTaperedShankTaperLengthBuilder(),
                 b->GetHelicalRampAngleBuilder(), b->GetMinRampLengthBuilder(), b->GetHelicalDiameterBuilder(),
                 b->GetMaxCutWidthBuilder(), b->GetCoolantThrough(), b->GetUseTaperedShank(),
                 b->GetIsShankSupported(), b->GetIsMachiningParametersSupported();
         }),
     },
     {"m_tlDirection"}},
    {"RandomMillingTool", &CB::RandomMillingToolClassId,
     [](Program& p) -> Object* { return CB::RandomMillingToolFactory::Create(MillingToolParam(p)); },
     {}},
    {"HolderSectionBuilder", &CB::HolderSectionBuilderClassId,
     [](Program& p) -> Object* { return CB::HolderSectionBuilderFactory::Create(MillingToolParam(p)); },
     {
         On<CB::HolderSectionBuilder>("Create", [](Program& p, CB::HolderSectionBuilder* b) {
             // One Create in ten meets a host that refuses new holders. The switch belongs to the
             // host and not to this builder, so it is cleared after the call; left on, it would
             // reach later actions too.
             HOST_refuse_holders(p.Chance(10));
             // The count plus one makes the place after the last section a normal choice: with two
             // sections, 0, 1 and 2 are places to insert at.
             b->Create(p.Index(b->GetHolderSectionsNumber() + 1), p.Double(), p.Double(), p.Double(), p.Double());
             HOST_refuse_holders(false);
         }),
         On<CB::HolderSectionBuilder>("Modify", [](Program& p, CB::HolderSectionBuilder* b) {
             const int i = p.Index(b->GetHolderSectionsNumber());
             // Index can answer a number outside the list, and GetSectionTag is asked only inside
             // it. For the rest any tag of the program is used, so Modify also meets tags that are
             // not its sections.
             const tag_t tag = i >= 0 && i < b->GetHolderSectionsNumber() ? b->GetSectionTag(i) : p.Tag();
             b->Modify(tag, p.Double(), p.Double(), p.Double(), p.Double());
         }),
         On<CB::HolderSectionBuilder>("Delete", [](Program& p, CB::HolderSectionBuilder* b) {
             const int i = p.Index(b->GetHolderSectionsNumber());
             b->Delete(i >= 0 && i < b->GetHolderSectionsNumber() ? b->GetSectionTag(i) : p.Tag());
         }),
         On<CB::HolderSectionBuilder>("Move", [](Program& p, CB::HolderSectionBuilder* b) {
             const int i = p.Index(b->GetHolderSectionsNumber());
             p.Bool() ? b->MoveUp(i) : b->MoveDown(i);
         }),
         On<CB::HolderSectionBuilder>("InitData", [](Program&, CB::HolderSectionBuilder* b) { b->InitData(); }),
         On<CB::HolderSectionBuilder>("Validate", [](Program& p, CB::HolderSectionBuilder* b) {
             // Scripts the host's answer before the two validations: 104 about one time in three,
             // otherwise 0.
             HOST_script_holder_section_check(p.Pick(3) == 0 ? 104 : 0);
             b->ValidateHolderSection(p.Double(), p.Double(), p.Double(), p.Double());
             b->ValidateOffset(p.Double());
         }),
         On<CB::HolderSectionBuilder>("Getters", [](Program& p, CB::HolderSectionBuilder* b) {
             // The arrays belong to the caller. Starting from null matters for the second one:
             // when it is not asked for, its entry stays null and the loop below hands that null
             // to SM_free.
             double* values[4] = {};
             b->GetAllHolderSection(&values[0], p.Bool() ? &values[1] : nullptr, &values[2], &values[3]);
             for (double* v : values)
                 SM_free(v);
             double first = 0;
             // Asks for a single value and passes null for the other outputs, with a tag that need
             // not be a section of this builder.
             b->GetHolderSection(p.Tag(), &first, nullptr, nullptr, nullptr);
             b->SetSelectedHolderSection(p.Int());
             b->GetSelectedHolderSection(), b->GetTlHolderOffsetBuilder(),
                 b->GetAngleFromUpperDia(p.Double(), p.Double(), p.Double()),
                 b->GetUpperDiaFromAngle(p.Double(), p.Double(), p.Double());
         }),
     },
     {},
     RandomMillingToolsMadeByTheEditors},
    {"MillingTrackpointBuilder", &CB::MillingTrackpointBuilderClassId,
     [](Program& p) -> Object* { return CB::MillingTrackpointBuilderFactory::Create(MillingToolParam(p)); },
     {
         On<CB::MillingTrackpointBuilder>("Create", [](Program& p, CB::MillingTrackpointBuilder* b) {
             HOST_refuse_mill_trackpoints(p.Chance(10));
             Name name(p);
             // The buffer is a named local so that it outlives the call. One time in ten the name
             // is null instead, and the position may be one past the last point.
             b->Create(p.Index(b->GetTrackpointNumber() + 1), p.Chance(10) ? nullptr : name.text, p.Double(),
                       p.Double(), p.Double(), p.Int(), p.Int(), p.Int(), p.Int(), p.Int());
             HOST_refuse_mill_trackpoints(false);
         }),
         On<CB::MillingTrackpointBuilder>("Modify", [](Program& p, CB::MillingTrackpointBuilder* b) {
             Name name(p);
             bool kept = false;
             b->Modify(p.Index(b->GetTrackpointNumber()), p.Chance(10) ? nullptr : name.text, p.Double(), p.Double(),
                       p.Double(), p.Int(), p.Int(), p.Int(), p.Int(), p.Int(), p.Chance(10) ? nullptr : &kept);
         }),
         On<CB::MillingTrackpointBuilder>("Edit", [](Program& p, CB::MillingTrackpointBuilder* b) {
             const int i = p.Index(b->GetTrackpointNumber());
             switch (p.Pick(4)) {
             case 0: b->Delete(i); break;
             case 1: b->MoveUp(i); break;
             case 2: b->MoveDown(i); break;
             default: b->SetPointTag(i, p.Tag()); break;
             }
         }),
         On<CB::MillingTrackpointBuilder>("InitData", [](Program&, CB::MillingTrackpointBuilder* b) { b->InitData(); }),
         On<CB::MillingTrackpointBuilder>("Getters", [](Program& p, CB::MillingTrackpointBuilder* b) {
             char** names = nullptr;
             double* reals[3] = {};
             int* ints[5] = {};
             const int n = b->GetAllTrackpoints(p.Bool() ? &names : nullptr, &reals[0], &reals[1], &reals[2], &ints[0],
                                                &ints[1], &ints[2], &ints[3], &ints[4]);
             // When the names were not asked for, the pointer is still null and the loop does not
             // run. Otherwise the n strings are freed before the array that holds them.
             for (int i = 0; names && i < n; ++i)
                 SM_free(names[i]);
             SM_free(names);
             for (double* r : reals)
                 SM_free(r);
             for (int* v : ints)
                 SM_free(v);
             const int i = p.Index(b->GetTrackpointNumber());
             char name[33];
             double r1 = 0;
             int i1 = 0;
             // A tag inside the list is looked up by index, any other index falls back to a random
             // tag. The unwanted outputs are null, which mixes given and omitted pointers in one
             // call.
             b->GetTrackpoint(i >= 0 && i < b->GetTrackpointNumber() ? b->GetPointTag(i) : p.Tag(), name, &r1, nullptr,
                              nullptr, &i1, nullptr, nullptr, nullptr, nullptr);
             b->SetSelectedTrackpoint(p.Int());
             b->GetSelectedTrackpoint();
         }),
     },
     {},
     RandomMillingToolsMadeByTheEditors},
});

} // namespace
