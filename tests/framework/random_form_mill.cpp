// Rows of the random program (tests/framework/test_random_program.cpp) for the form mill and its profile, and the
// steps of a step drill.
#include "corvane/cutter.hpp"
#include "corvane/form_mill.hpp"
#include "dostrel/memory.hpp"
#include "groups_tools/CamBuilder_MillFormToolBuilder.hpp"
#include "groups_tools/CamBuilder_StepParamsBuilder.hpp"
#include "groups_tools/CamBuilder_UdtSectionBuilder.hpp"
#include "support/random_program.hpp"

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;

// The four values of a segment or a step: mostly sensible, sometimes hostile.
struct Values {
    // Passed on by position, v[0] to v[3], so one set serves the builders of both the segments and
    // the steps.
    double v[4];
    // Draws all four values in order when constructed. Each action makes its own set, so no values
    // carry over from one call to the next.
    explicit Values(Program& p)
    {
        // Seven times in ten the value lies on a grid of 0.05 from -30 to 149.95: a pick of 0
        // gives -30, 600 gives 0 and 1200 gives 30. The grid thus holds negative and zero sizes
        // too. The other draws take whatever Double gives.
        for (double& x : v)
            x = p.Chance(70) ? p.Pick(3600) / 20.0 - 30.0 : p.Double();
    }
};

// Takes exactly four arrays by reference, so the loop knows its bound. An array that was not asked
// for is still null here and goes to SM_free like the others.
void FreeAll(double* (&arrays)[4])
{
    for (double* a : arrays)
        SM_free(a);
}

// The initialiser runs the registration while the program loads; the bool only gives it something
// to initialise. Each row holds a name, the address of a class id, a maker and the actions for an
// object of that class.
const bool g_formMill = mtest::random::Register({
    {"MillFormToolBuilder", &CB::MillFormToolBuilderClassId,
     [](Program& p) -> Object* {
         // Passes 0 unless the first pick is 0; then a value from -2 to 2, which may be 0 again.
         // Both scripts are set before the builder exists and name no builder, so they are not
         // tied to the one made next.
         HOST_script_mill_form_check(p.Pick(4) == 0 ? p.Pick(5) - 2 : 0);
         HOST_script_mill_tool_shape_length(p.Double());
         return CB::MillFormToolBuilderFactory::Create(p.Param(CUTTER::ClassId));
     },
     {
         On<CB::MillFormToolBuilder>("Getters", [](Program&, CB::MillFormToolBuilder* b) {
             b->GetUdtSectionBuilder();
             b->ToolValidation();
         }),
     }},
    {"UdtSectionBuilder", &CB::UdtSectionBuilderClassId,
     [](Program& p) -> Object* { return CB::UdtSectionBuilderFactory::Create(p.Param(CUTTER::ClassId)); },
     {
         On<CB::UdtSectionBuilder>("Create", [](Program& p, CB::UdtSectionBuilder* b) {
             const Values s(p);
             b->Create(s.v[0], s.v[1], s.v[2], s.v[3]);
         }),
         On<CB::UdtSectionBuilder>("Modify", [](Program& p, CB::UdtSectionBuilder* b) {
             const Values s(p);
             // The bound is read from the builder at each call, because Create and Delete change
             // the number of segments between actions.
             b->Modify(p.Index(b->GetUdtSectionsNumber()), s.v[0], s.v[1], s.v[2], s.v[3]);
         }),
         On<CB::UdtSectionBuilder>("Delete",
                                   [](Program& p, CB::UdtSectionBuilder* b) { b->Delete(p.Index(b->GetUdtSectionsNumber())); }),
         On<CB::UdtSectionBuilder>("InitData", [](Program&, CB::UdtSectionBuilder* b) { b->InitData(); }),
         On<CB::UdtSectionBuilder>("Validate", [](Program& p, CB::UdtSectionBuilder* b) {
             const Values s(p);
             const int n = b->GetUdtSectionsNumber();
             // The pick runs from 0 to n inclusive, so the place after the last segment is tried
             // too: with three segments it is 0, 1, 2 or 3. The added 1 also keeps the range from
             // being empty when there are no segments.
             b->ValidateUdtSectionData(s.v[0], s.v[1], s.v[2], s.v[3], p.Pick(n + 1));
             // The second argument is 1, 2 or 3 and takes no account of how many segments follow
             // the index.
             b->ValidateSubsequestSegments(p.Index(n), 1 + p.Pick(3), s.v[0], s.v[1], s.v[2], s.v[3]);
         }),
         On<CB::UdtSectionBuilder>("Getters", [](Program& p, CB::UdtSectionBuilder* b) {
             // All four start as null, so FreeAll has a defined pointer even for an array that is
             // not asked for.
             double* arrays[4] = {};
             b->GetAllUdtSections(&arrays[0], p.Bool() ? &arrays[1] : nullptr, &arrays[2], &arrays[3]);
             FreeAll(arrays);
             double length = 0;
             b->GetUdtSection(p.Index(b->GetUdtSectionsNumber()), &length, nullptr, nullptr, nullptr);
             b->GetTotalHeight();
             b->SetSelectedUdtSection(p.Int());
             b->SetMemoryPool(nullptr); // a pool is the caller's to keep alive
             // The commas only chain the calls; the results are dropped, as the calls themselves
             // are what is exercised.
             b->GetSelectedUdtSection(), b->GetMaxUdtSectionNumer(), b->GetMemoryPool();
         }),
     }},
    {"StepParamsBuilder", &CB::StepParamsBuilderClassId,
     [](Program& p) -> Object* {
         // The drill that owns the list, or none, or any builder in its place.
         void* parent = p.Chance(50) ? nullptr : static_cast<void*>(p.Live(CB::CamBaseBuilderClassId));
         // The parent goes in as an untyped pointer, so the compiler does not check which kind of
         // builder it is.
         return CB::StepParamsBuilderFactory::Create(p.Param(CUTTER::ClassId), parent);
     },
     {
         On<CB::StepParamsBuilder>("Create", [](Program& p, CB::StepParamsBuilder* b) {
             const Values s(p);
             // The bound is the count plus one, so a step can also be put after the last; Modify
             // below uses the bare count, as it needs an existing step.
             b->Create(p.Index(b->GetDisplayStepParamsNum() + 1), s.v[0], s.v[1], s.v[2], s.v[3]);
         }),
         On<CB::StepParamsBuilder>("Modify", [](Program& p, CB::StepParamsBuilder* b) {
             const Values s(p);
             b->Modify(p.Index(b->GetDisplayStepParamsNum()), s.v[0], s.v[1], s.v[2], s.v[3]);
         }),
         On<CB::StepParamsBuilder>("Edit", [](Program& p, CB::StepParamsBuilder* b) {
             // One index is drawn for all three edits. With a single step, MoveUp and MoveDown are
             // both asked at an end of the list.
             const int i = p.Index(b->GetDisplayStepParamsNum());
             switch (p.Pick(3)) {
             case 0: b->Delete(i); break;
             case 1: b->MoveUp(i); break;
             default: b->MoveDown(i); break;
             }
         }),
         On<CB::StepParamsBuilder>("InitData", [](Program&, CB::StepParamsBuilder* b) { b->InitData(); }),
         On<CB::StepParamsBuilder>("Validate", [](Program& p, CB::StepParamsBuilder* b) {
             const Values s(p);
             b->ValidateInputData(s.v[0], s.v[1], s.v[2], s.v[3], p.Pick(b->GetDisplayStepParamsNum() + 1));
         }),
         On<CB::StepParamsBuilder>("Getters", [](Program& p, CB::StepParamsBuilder* b) {
             double* arrays[4] = {};
             // Here the third array is the optional one, while the sections above leave out their
             // second.
             b->GetAllStepParams(&arrays[0], &arrays[1], p.Bool() ? &arrays[2] : nullptr, &arrays[3]);
             FreeAll(arrays);
             double diameter = 0;
             b->GetStepParams(p.Index(b->GetDisplayStepParamsNum()), &diameter, nullptr, nullptr, nullptr);
             // The selection is any integer, not held to the number of steps, and is read back in
             // the next line.
             b->SetSelectedStepParams(p.Int());
             b->GetSelectedStepParams(), b->GetMaxStepParamsNumer(), b->GetParentBuilder();
         }),
     }},
});

} // namespace
