// Random program rows of the older library's own items (tests/framework/test_random_program.cpp tells how rows
// work); a library that lacks a class leaves its rows out.
#include "merrow_carries.hpp"
#include "support/random_program.hpp"

#if MERROW_CARRIES(PmopCutMethodCiBuilder)
#include "corvane/operations.hpp"
#include "legacy/CamBuilder_PmopCutMethodCiBuilder.hpp"
#endif
#if MERROW_OLDER_BUILD && MERROW_CARRIES(BndCutAngleCiBuilder)
#include "contouring/CamBuilder_BndCutAngleCiBuilder.hpp"
#endif
#if MERROW_CARRIES(StepoverCiBuilder)
#include "contouring/CamBuilder_AmStepoverCiBuilder.hpp"
#include "contouring/CamBuilder_BndStepoverCiBuilder.hpp"
#include "corvane/operations.hpp"
#include "legacy/CamBuilder_PmopAmStepoverCiBuilder.hpp"
#include "legacy/CamBuilder_ScopBndStepoverCiBuilder.hpp"
#include "legacy/CamBuilder_StepoverCiBuilder.hpp"
#include "pellarn/scopr.hpp"
#include "trevalt/dpm.hpp"
#endif
#if MERROW_CARRIES(CheckCollisionCiBuilder)
#include "legacy/CamBuilder_CheckCollisionCiBuilder.hpp"
#endif
#if MERROW_CARRIES(NCFeatureGeomBuilder)
#include "corvane/param.hpp"
#include "legacy/NCFeatureGeomBuilder.hpp"
#include "legacy/NCFeatureUdaGeomBuilder.hpp"
#include "legacy/NCFeatureUdfGeomBuilder.hpp"
#endif

#if MERROW_CARRIES(ScopAmStepoverCiBuilder)
#include "contouring/CamBuilder_DmAmBuilder.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "legacy/CamBuilder_ScopAmStepoverCiBuilder.hpp"
#include "legacy/CamBuilder_ScopBndCutAngleCiBuilder.hpp"
#endif

#include <cstring>
#include <vector>

namespace {

// The current library carries none of these classes.
#if MERROW_OLDER_BUILD
namespace CB = VORN::CamBuilder;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;
#endif

#if MERROW_CARRIES(PmopCutMethodCiBuilder)
// A planar-type operation of each class the chooser tells apart most of the time, else any PARAM or null.
PARAM* RandomCutMethodOperation(Program& p)
{
    // A quarter of the draws skip the class filter, so that the factory also meets operations of a
    // foreign class and null.
    if (p.Chance(25))
        return p.Param();
    const int kinds[] = {PMOP_fc::ClassId, PMOP_pm::ClassId, PMOP_fb::ClassId, PMOP_pl::ClassId, PMOP_cv::ClassId,
                         PMOP_zl::ClassId};
    // The 6 must match the length of kinds: Pick gives 0 to 5. A class added to the array is not
    // drawn until this number grows with it.
    return p.Param(kinds[p.Pick(6)]);
}

// Register runs while the statics are initialised, so these rows exist before a program starts and
// nothing has to call this file. The same holds for the other registrations below.
const bool g_cutMethod = mtest::random::Register({
    {"PmopCutMethodCiBuilder", &CB::PmopCutMethodCiBuilderClassId,
     [](Program& p) -> Object* { return CB::PmopCutMethodCiBuilderFactory::Create(RandomCutMethodOperation(p)); },
     {
         On<CB::PmopCutMethodCiBuilder>("SetCutMethod", [](Program& p, CB::PmopCutMethodCiBuilder* b) {
             // Three quarters of the values lie between 0 and 12; the rest are arbitrary integers,
             // which take the setter outside that range.
             b->SetCutMethod(p.Chance(75) ? p.Pick(13) : p.Int());
         }),
         On<CB::PmopCutMethodCiBuilder>("Maps", [](Program& p, CB::PmopCutMethodCiBuilder* b) {
             // Results are dropped on purpose: the row exercises the mappings in both directions
             // whatever method is set at the time. The first index is drawn against the item's own
             // count, which depends on the operation it was created over, while the reverse
             // mapping takes a method number like SetCutMethod.
             b->GetCutMethod();
             b->MapFromCutType(p.Index(b->GetCutTypeCount()));
             b->MapToCutType(p.Chance(75) ? p.Pick(13) : p.Int());
         }),
         // Reads every label and icon, so that an array freed under a live item shows.
         On<CB::PmopCutMethodCiBuilder>("Labels", [](Program&, CB::PmopCutMethodCiBuilder* b) {
             // Summing the lengths makes strlen walk each string to its terminator, so the
             // characters are read and not just the pointers. The sum itself has no use, hence the
             // cast to void.
             std::size_t length = 0;
             for (int i = 0; i < b->GetCutTypeCount(); ++i)
                 length += std::strlen(b->GetOptionLabels()[i]) + std::strlen(b->GetIconArray()[i]);
             (void)length;
         }),
     }},
});
#endif

#if MERROW_OLDER_BUILD && MERROW_CARRIES(BndCutAngleCiBuilder)
// This block tests MERROW_OLDER_BUILD besides the class, because the aliases it uses, such as CB
// and Program, are declared under that condition alone.
const bool g_olderCutAngle = mtest::random::Register({
    {"BndCutAngleCiBuilder", &CB::BndCutAngleCiBuilderClassId,
     [](Program& p) -> Object* { return CB::BndCutAngleCiBuilderFactory::Create(p.Param()); },
     {
         On<CB::BndCutAngleCiBuilder>("SetCutAngleType", [](Program& p, CB::BndCutAngleCiBuilder* b) {
             // Setting and reading back in one call makes the getter run directly on the value
             // just stored, with no other row in between.
             b->SetCutAngleType(p.Enum<CB::JA_BND_CUT_ANGLE_CI_BUILDER_cut_angle_types>(3));
             b->GetCutAngleType();
         }),
         On<CB::BndCutAngleCiBuilder>("SetCutAngle", [](Program& p, CB::BndCutAngleCiBuilder* b) {
             b->SetCutAngle(p.Double());
             b->GetCutAngle();
         }),
         On<CB::BndCutAngleCiBuilder>("SetCutZigDir", [](Program& p, CB::BndCutAngleCiBuilder* b) {
             // The three components are drawn even when null is passed in the end, so both cases
             // use up the same draws before the Chance. The array is local and lasts for the call.
             const double direction[3] = {p.Double(), p.Double(), p.Double()};
             b->SetCutZigDir(p.Chance(90) ? direction : nullptr);
             // The getter receives no length, so the buffer has to offer room for the three
             // components that the setter takes.
             double read[3];
             b->GetCutZigDir(read);
         }),
         On<CB::BndCutAngleCiBuilder>("UpdateData", [](Program&, CB::BndCutAngleCiBuilder* b) { b->UpdateData(); }),
     }},
});
#endif

#if MERROW_CARRIES(StepoverCiBuilder)
// A surface-contouring operation of the program most of the time; else a new one, with boundary drive data
// holding a stepover now and then, which the program deletes at its end when nothing reaches it.
PARAM* LegacyStepoverContouring(Program& p)
{
    // The 60 percent draw happens only when a live operation was found. With one present, about 60
    // calls in 100 return it, 4 return an arbitrary PARAM and 36 make a new operation; with none,
    // the split is 10 to 90.
    if (PARAM* s = p.Live<PARAM>(SCOPR::ClassId); s && p.Chance(60))
        return s;
    if (p.Chance(10))
        return p.Param();
    PARAM* s = HOST_create_param(SCOPR::ClassId, "SL", nullptr);
    // Taken over before any data is set, so the operation belongs to the program whatever the
    // steps below do. It is not handed over on the two earlier returns, since those did not create
    // anything.
    p.TakeOver(s);
    // One new operation in five skips this step and keeps the drive data it was created with, so
    // the items also meet operations without the values below.
    if (p.Chance(80)) {
        // The drive data has to be changed before it is asked for: the pointer fetched on the next
        // line must be the one that belongs to the new setting, as all values below are written
        // through it.
        SCOPR_change_dpm(s, 40);
        DPM* data = SCOPR_ask_dpm(s);
        // Mostly 0 to 7, the range that the SetStepoverType rows below favour as well, with
        // arbitrary integers for the rest.
        data->set_int(270, p.Chance(80) ? p.Pick(8) : p.Int());
        data->set_real(272, p.Double());
        data->set_real(1706, p.Double());
        // The value 5 is forced in 30 percent of the cases because an arbitrary integer would
        // hardly ever hit it.
        data->set_int(1713, p.Chance(30) ? 5 : p.Int());
        // Gives 0 to 7 entries, and one count serves both arrays so that sizes and passes stay
        // paired by index. Zero is a wanted case: both vectors are then empty and the arrays are
        // set with length 0.
        const int count = p.Pick(8);
        // The draw is made once and copied into all entries: a count of 3 and a draw of 2.5 give
        // 2.5, 2.5, 2.5. The number of draws therefore does not depend on the count.
        std::vector<double> sizes(static_cast<std::size_t>(count), p.Double());
        std::vector<int> passes(static_cast<std::size_t>(count), p.Int());
        data->set_real_array(274, count, sizes.data());
        data->set_int_array(275, count, passes.data());
    }
    // Runs for new operations with or without the drive data set above. The items are drawn
    // independently, so one operation may have several of them changed or none; 1707 is included
    // although no value was written to it here.
    for (int item : {270, 274, 1706, 1707})
        if (p.Chance(15))
            HOST_set_item_status(s, item, 2);
    return s;
}

// Rows of the stepover items, from the general one to those of particular operations. The general
// ones are created over an arbitrary PARAM, possibly of a class they do not serve; the last takes
// its operation from LegacyStepoverContouring, so that there is often drive data to read.
const bool g_legacyStepover = mtest::random::Register({
    {"StepoverCiBuilder", &CB::StepoverCiBuilderClassId,
     [](Program& p) -> Object* { return CB::StepoverCiBuilderFactory::Create(p.Param()); },
     {
         On<CB::StepoverCiBuilder>("SetStepoverType",
                                   [](Program& p, CB::StepoverCiBuilder* b) {
                                       // The type and the values have rows of their own, so a
                                       // distance, scallop, percent or degree may be set while
                                       // another type is active, and the type may change after the
                                       // value.
                                       b->SetStepoverType(p.Chance(70) ? p.Pick(8) : p.Int());
                                   }),
         On<CB::StepoverCiBuilder>("SetStepoverDist",
                                   [](Program& p, CB::StepoverCiBuilder* b) { b->SetStepoverDist(p.Double()); }),
         On<CB::StepoverCiBuilder>("SetStepoverScallop",
                                   [](Program& p, CB::StepoverCiBuilder* b) { b->SetStepoverScallop(p.Double()); }),
         On<CB::StepoverCiBuilder>("SetStepoverPercent",
                                   [](Program& p, CB::StepoverCiBuilder* b) { b->SetStepoverPercent(p.Double()); }),
         On<CB::StepoverCiBuilder>("SetStepoverDegree",
                                   [](Program& p, CB::StepoverCiBuilder* b) { b->SetStepoverDegree(p.Double()); }),
         On<CB::StepoverCiBuilder>("GetStepoverValue",
                                   [](Program& p, CB::StepoverCiBuilder* b) {
                                       double value = 0;
                                       // One call in ten passes null for the result, so the getter
                                       // has to test its argument before writing.
                                       b->GetStepoverValue(p.Chance(10) ? nullptr : &value);
                                   }),
         On<CB::StepoverCiBuilder>("UpdateData", [](Program&, CB::StepoverCiBuilder* b) { b->UpdateData(); }),
     }},
    {"AmStepoverCiBuilder", &CB::AmStepoverCiBuilderClassId,
     [](Program& p) -> Object* { return CB::AmStepoverCiBuilderFactory::Create(p.Param()); },
     {
         On<CB::AmStepoverCiBuilder>("SetAmStepoverType",
                                     [](Program& p, CB::AmStepoverCiBuilder* b) {
                                         // The favoured range here is 0 to 6, one value fewer than
                                         // the 0 to 7 of the other stepover types; the two
                                         // numberings should not be mixed.
                                         b->SetAmStepoverType(p.Chance(70) ? p.Pick(7) : p.Int());
                                     }),
         On<CB::AmStepoverCiBuilder>("GetAmStepoverType",
                                     [](Program&, CB::AmStepoverCiBuilder* b) { b->GetAmStepoverType(); }),
         On<CB::AmStepoverCiBuilder>("SetStepoverApplyMethod",
                                     [](Program& p, CB::AmStepoverCiBuilder* b) {
                                         b->SetStepoverApplyMethod(p.Chance(70) ? p.Pick(3) : p.Int());
                                     }),
         On<CB::AmStepoverCiBuilder>("Options",
                                     [](Program& p, CB::AmStepoverCiBuilder* b) {
                                         // The option count comes from the item and bounds the two
                                         // lookups that start from an option.
                                         const int n = b->GetAmStepoverOptionNum();
                                         b->GetAmStepoverTypeLabel(p.Index(n));
                                         b->GetRawStepToStep(p.Index(n));
                                         // This mapping runs the other way, so its index is drawn
                                         // against a fixed 6 and not against the option count n.
                                         b->GetStepToRawStep(p.Index(6));
                                     }),
         On<CB::AmStepoverCiBuilder>("Variable",
                                     [](Program&, CB::AmStepoverCiBuilder* b) {
                                         // Neither array getter is told a length, so both buffers
                                         // need room for as many entries as the item writes; six
                                         // is the size this caller relies on. A getter that came
                                         // to write more would run past the end of these arrays.
                                         double sizes[6];
                                         int passes[6];
                                         double minimum = 0, maximum = 0;
                                         b->GetStepoverVariable(sizes);
                                         b->GetStepoverMultiplicity(passes);
                                         b->GetAmStepoverMinMax(&minimum, &maximum);
                                         // Asked last and without regard to the answer: the arrays
                                         // and the minimum and maximum are read above whether or
                                         // not the variable type is of the latter kind.
                                         b->IsVariableTypeMinMax();
                                     }),
     }},
    {"PmopAmStepoverCiBuilder", &CB::PmopAmStepoverCiBuilderClassId,
     [](Program& p) -> Object* { return CB::PmopAmStepoverCiBuilderFactory::Create(p.Param(PMOP::ClassId)); },
     {}},
    {"BndStepoverCiBuilder", &CB::BndStepoverCiBuilderClassId,
     [](Program& p) -> Object* { return CB::BndStepoverCiBuilderFactory::Create(p.Param()); },
     {
         On<CB::BndStepoverCiBuilder>("SetStepoverType",
                                      [](Program& p, CB::BndStepoverCiBuilder* b) {
                                          b->SetStepoverType(p.Chance(70) ? p.Pick(8) : p.Int());
                                      }),
         On<CB::BndStepoverCiBuilder>("SetStepoverDist", [](Program& p, CB::BndStepoverCiBuilder* b) {
             b->SetStepoverDist(p.Double());
         }),
         On<CB::BndStepoverCiBuilder>("SetStepoverScallop", [](Program& p, CB::BndStepoverCiBuilder* b) {
             b->SetStepoverScallop(p.Double());
         }),
         On<CB::BndStepoverCiBuilder>("SetStepoverPercent", [](Program& p, CB::BndStepoverCiBuilder* b) {
             b->SetStepoverPercent(p.Double());
         }),
         On<CB::BndStepoverCiBuilder>("SetStepoverDegree", [](Program& p, CB::BndStepoverCiBuilder* b) {
             b->SetStepoverDegree(p.Double());
         }),
         On<CB::BndStepoverCiBuilder>("SetStepoverMinMax", [](Program& p, CB::BndStepoverCiBuilder* b) {
             // The two values are independent draws, so the first may well be greater than the
             // second, and the setter meets reversed pairs as well as ordered ones.
             b->SetStepoverMinMax(p.Double(), p.Double());
         }),
         On<CB::BndStepoverCiBuilder>("GetStepoverMinMax",
                                      [](Program&, CB::BndStepoverCiBuilder* b) {
                                          double minimum = 0, maximum = 0;
                                          b->GetStepoverMinMax(&minimum, &maximum);
                                      }),
         On<CB::BndStepoverCiBuilder>("SetStepoverVarDists",
                                      [](Program& p, CB::BndStepoverCiBuilder* b) {
                                          // The count goes to the setter unchanged, while the
                                          // vector is built from a guarded copy. A count of -1
                                          // gives an empty vector and passes -1; without the guard
                                          // the cast to size_t would turn it into an enormous size
                                          // and the allocation would throw.
                                          const int count = p.Count();
                                          std::vector<double> values(count > 0 ? static_cast<std::size_t>(count) : 0,
                                                                     p.Double());
                                          // In one call out of ten the pointer is null while the
                                          // count may still be positive, so the setter cannot take
                                          // a positive count as proof of an array.
                                          b->SetStepoverVarDists(p.Chance(10) ? nullptr : values.data(), count);
                                      }),
         On<CB::BndStepoverCiBuilder>("SetStepoverVarPasses",
                                      [](Program& p, CB::BndStepoverCiBuilder* b) {
                                          // Drawn separately from the distances, so the two lists
                                          // of an item can end up with different lengths.
                                          const int count = p.Count();
                                          std::vector<int> values(count > 0 ? static_cast<std::size_t>(count) : 0,
                                                                  p.Int());
                                          b->SetStepoverVarPasses(p.Chance(10) ? nullptr : values.data(), count);
                                      }),
         On<CB::BndStepoverCiBuilder>("GetStepoverVarArrays",
                                      [](Program&, CB::BndStepoverCiBuilder* b) {
                                          // Reading takes two steps: a call with a null array
                                          // reports the count, then a second call fills a vector
                                          // of that size. The count starts at 0, so a call that
                                          // leaves it alone leads to an empty vector.
                                          int count = 0;
                                          b->GetStepoverVarDists(nullptr, &count);
                                          std::vector<double> dists(static_cast<std::size_t>(count));
                                          b->GetStepoverVarDists(dists.data(), &count);
                                          // The count is asked again for the passes, because their
                                          // list may be longer or shorter than that of the
                                          // distances.
                                          b->GetStepoverVarPasses(nullptr, &count);
                                          std::vector<int> passes(static_cast<std::size_t>(count));
                                          // Null for the count is passed here on purpose, the size
                                          // being known already; it exercises the getter with an
                                          // array alone.
                                          b->GetStepoverVarPasses(passes.data(), nullptr);
                                      }),
         On<CB::BndStepoverCiBuilder>("UpdateData", [](Program&, CB::BndStepoverCiBuilder* b) { b->UpdateData(); }),
     }},
    {"ScopBndStepoverCiBuilder", &CB::ScopBndStepoverCiBuilderClassId,
     [](Program& p) -> Object* { return CB::ScopBndStepoverCiBuilderFactory::Create(LegacyStepoverContouring(p)); },
     {
         On<CB::ScopBndStepoverCiBuilder>("SetDpmStepoverMin", [](Program& p, CB::ScopBndStepoverCiBuilder* b) {
             // Minimum and maximum have separate rows, so one may be set without the other and in
             // either order.
             b->SetDpmStepoverMin(p.Double());
         }),
         On<CB::ScopBndStepoverCiBuilder>("SetDpmStepoverMax", [](Program& p, CB::ScopBndStepoverCiBuilder* b) {
             b->SetDpmStepoverMax(p.Double());
         }),
     }},
});
#endif

#if MERROW_CARRIES(ScopAmStepoverCiBuilder)
// The items of the surface-contouring drives: over a contouring operation of the program (or a new one with
// boundary drive data), the area-milling one referring to a live area-milling drive (none: it raises), the
// cut-angle one with a live operation builder as its parent now and then.
const bool g_legacyScopItems = mtest::random::Register({
    {"ScopAmStepoverCiBuilder", &CB::ScopAmStepoverCiBuilderClassId,
     [](Program& p) -> Object* {
         return CB::ScopAmStepoverCiBuilderFactory::Create(LegacyStepoverContouring(p),
                                                          p.Live<CB::DmAmBuilder>(CB::DmAmBuilderClassId));
     },
     {
         On<CB::ScopAmStepoverCiBuilder>("SetAmStepoverType", [](Program& p, CB::ScopAmStepoverCiBuilder* b) {
             b->SetAmStepoverType(p.Chance(80) ? p.Pick(7) : p.Int());
         }),
         On<CB::ScopAmStepoverCiBuilder>("SetStepoverApplyMethod", [](Program& p, CB::ScopAmStepoverCiBuilder* b) {
             b->SetStepoverApplyMethod(p.Chance(80) ? p.Pick(3) : p.Int());
         }),
         On<CB::ScopAmStepoverCiBuilder>("SetAmDriveMethodBuilder", [](Program& p, CB::ScopAmStepoverCiBuilder* b) {
             // Replaces the drive given at creation by another live one, or by null when the
             // program has none left, so later calls on the item have to cope with both.
             b->SetAmDriveMethodBuilder(p.Live<CB::DmAmBuilder>(CB::DmAmBuilderClassId));
         }),
         On<CB::ScopAmStepoverCiBuilder>("IsVariableTypeMinMax",
                                         [](Program&, CB::ScopAmStepoverCiBuilder* b) { b->IsVariableTypeMinMax(); }),
         On<CB::ScopAmStepoverCiBuilder>("UpdateData",
                                         [](Program&, CB::ScopAmStepoverCiBuilder* b) { b->UpdateData(); }),
     }},
    {"ScopBndCutAngleCiBuilder", &CB::ScopBndCutAngleCiBuilderClassId,
     [](Program& p) -> Object* {
         // At least 40 in 100 items start without a parent. The lookup yields an Object pointer
         // that is stored as void*, so the class is no longer visible to the compiler and the
         // factory has to find it out at run time.
         void* parent = p.Chance(60) ? p.Live(CB::SurfaceContourBuilderClassId) : nullptr;
         return CB::ScopBndCutAngleCiBuilderFactory::Create(LegacyStepoverContouring(p), parent);
     },
     {
         On<CB::ScopBndCutAngleCiBuilder>("SetParentBuilder", [](Program& p, CB::ScopBndCutAngleCiBuilder* b) {
             // Now and then a builder of another class, which the item must not take for an operation.
             const int classId = p.Chance(70) ? CB::SurfaceContourBuilderClassId : CB::DmAmBuilderClassId;
             // The lookup also gives null when no builder of the drawn class is live, so this row
             // can take a parent away again.
             b->SetParentBuilder(p.Live(classId));
         }),
         On<CB::ScopBndCutAngleCiBuilder>("UpdateData",
                                          [](Program&, CB::ScopBndCutAngleCiBuilder* b) { b->UpdateData(); }),
     }},
});
#endif

#if MERROW_CARRIES(CheckCollisionCiBuilder)
// Setting and reading are separate rows, so the flag may be read before anything has set it, and
// then shows what the item took from its PARAM or its default.
const bool g_legacyCheckCollision = mtest::random::Register({
    {"CheckCollisionCiBuilder", &CB::CheckCollisionCiBuilderClassId,
     [](Program& p) -> Object* { return CB::CheckCollisionCiBuilderFactory::Create(p.Param()); },
     {
         On<CB::CheckCollisionCiBuilder>("SetCheckCollision",
                                         [](Program& p, CB::CheckCollisionCiBuilder* b) { b->SetCheckCollision(p.Bool()); }),
         On<CB::CheckCollisionCiBuilder>("IsCheckCollision",
                                         [](Program&, CB::CheckCollisionCiBuilder* b) { b->IsCheckCollision(); }),
     }},
});
#endif

// The NC-feature groups add no calls of their own.
#if MERROW_CARRIES(NCFeatureGeomBuilder)
const bool g_legacyNCFeature = mtest::random::Register({
    {"NCFeatureGeomBuilder", &CB::NCFeatureGeomBuilderClassId,
     [](Program& p) -> Object* { return CB::NCFeatureGeomBuilderFactory::Create(p.Param(NCGRP::ClassId)); },
     {}},
    {"NCFeatureUdaGeomBuilder", &CB::NCFeatureUdaGeomBuilderClassId,
     [](Program& p) -> Object* { return CB::NCFeatureUdaGeomBuilderFactory::Create(p.Param(NCGRP::ClassId)); },
     {}},
    {"NCFeatureUdfGeomBuilder", &CB::NCFeatureUdfGeomBuilderClassId,
     [](Program& p) -> Object* { return CB::NCFeatureUdfGeomBuilderFactory::Create(p.Param(NCGRP::ClassId)); },
     {}},
});
#endif

} // namespace
