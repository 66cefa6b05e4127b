// Rows of the random program (tests/framework/test_random_program.cpp) for the non-cutting moves of planar and
// surface-contouring operations.
#include "corvane/cutter.hpp"
#include "corvane/operations.hpp"
#include "corvane/region_points.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/part.hpp"
#include "milling/CamBuilder_NcmPlanarBuilder.hpp"
#include "milling/CamBuilder_NcmScBuilder.hpp"
#include "support/random_program.hpp"

#include <algorithm>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;

// A value of an enumeration of count values most of the time, else any int.
template <class E>
E RandomNcmOpsValue(Program& p, int count)
{
    // Pick(n) stays below n, so Pick(count + 1) yields 0 through count inclusive: a count of 2
    // gives 0, 1 or 2. In the other 15 of 100 draws an arbitrary int is cast, so a setter also has
    // to cope with values that name no enumerator.
    return static_cast<E>(p.Chance(85) ? p.Pick(count + 1) : p.Int());
}

// The setter comes in as a callable, so one drawing routine serves both the region start points
// and the predrill points.
template <class Set>
void RandomNcmOpsSetSomePoints(Program& p, Set set)
{
    // Three tags are always drawn, and min caps the count at the array's length: a drawn count of
    // 7 would be passed as 3. Raising the cap without lengthening the array would let a setter
    // read past its end. In one call of ten the array is null while the count may still be above
    // zero.
    const tag_t tags[3] = {p.Tag(), p.Tag(), p.Tag()};
    set(std::min(p.Count(), 3), p.Chance(90) ? tags : nullptr);
}

// Counterpart of RandomNcmOpsSetSomePoints for the getters. One time in five the getter is given
// no address for the array and can only report the count.
template <class Get>
void RandomNcmOpsAskPoints(Program& p, Get get)
{
    int count = 0;
    // Starts as null so that the free below never sees an uninitialised pointer when the getter
    // has no address to write to, or leaves it unwritten.
    tag_t* tags = nullptr;
    get(&count, p.Chance(80) ? &tags : nullptr);
    // The array belongs to the caller and is freed here; the objects behind the tags are left
    // alone.
    SM_free(tags);
}

// A surface-contouring operation most of the time: the tree has none, so now and then one is made, the
// program's to delete at the end.
PARAM* ContouringOperation(Program& p)
{
    // Param can return null or an object of another class, so the class is checked before the
    // result counts as a contouring operation.
    PARAM* param = p.Param(SCOPR::ClassId);
    if (param && VORN::OM::IsSubClass(param->GetClassId(), SCOPR::ClassId))
        return param;
    // In 40 of 100 such cases the unsuitable object, or null, is passed on as it is, so the
    // factory is also called without a contouring operation.
    if (!p.Chance(60))
        return param;
    // The parent must be an NCGRP or null, because the new operation is created under it; an
    // object of another class is dropped rather than passed on.
    PARAM* parent = p.Param(NCGRP::ClassId);
    if (parent && !VORN::OM::IsSubClass(parent->GetClassId(), NCGRP::ClassId))
        parent = nullptr;
    // The new operation is set up before it is returned: it is placed in the current work part,
    // its fixed-axis setting is drawn, and TakeOver then gives it to the program.
    auto* made = HOST_create<SCOPR>("S1", parent);
    HOST_set_part_of_object(made->GetObjectTag(), CONTEXT_ask_work_part());
    HOST_set_fixed_taxis(made, p.Bool());
    p.TakeOver(made);
    return made;
}

// The table is registered while this namespace-scope constant is initialised, so no explicit call
// is needed. Each entry holds a name, a class id, a function that makes the object and the calls
// that can be made on it.
const bool g_ncmOps = mtest::random::Register({
    {"NcmPlanarBuilder", &CB::NcmPlanarBuilderClassId,
     [](Program& p) -> Object* {
         // Now and then the core keeps a list of region start points, which a commit makes again.
         PARAM* param = p.Param(PMOP::ClassId);
         // The order of the tests matters: the null and class checks come first because the casts
         // to PMOP are valid only after them. A list is created only where the operation has none
         // yet, so an existing one is not replaced.
         if (param && VORN::OM::IsSubClass(param->GetClassId(), PMOP::ClassId) && p.Chance(20) &&
             !PMOP_ask_region_start_pt_list(static_cast<PMOP*>(param)))
             PMOP_create_region_start_pt_list(static_cast<PMOP*>(param));
         return CB::NcmPlanarBuilderFactory::Create(param);
     },
     {
         On<CB::NcmPlanarBuilder>("SetTypes", [](Program& p, CB::NcmPlanarBuilder* b) {
             // One setter runs per call. Pick(8) gives 0 to 7, and the default branch takes 7, so
             // a new case needs a larger bound here.
             switch (p.Pick(8)) {
             case 0: b->SetDefaultRegionStartType(RandomNcmOpsValue<CB::JA_NCM_PLANAR_BUILDER_default_region_start_types>(p, 2)); break;
             case 1: b->SetPredrillPointsOutput(RandomNcmOpsValue<CB::JA_NCM_PLANAR_BUILDER_predrill_points_output_options>(p, 3)); break;
             case 2: b->SetTransferWithinLevelsWith(RandomNcmOpsValue<CB::JA_NCM_PLANAR_BUILDER_transfer_within_levels_withs>(p, 4)); break;
             case 3: b->SetTransferWithinLevelsType(RandomNcmOpsValue<CB::JA_NCM_PLANAR_BUILDER_transfer_within_levels_types>(p, 7)); break;
             case 4: b->SetTransferBetweenRegionsType(RandomNcmOpsValue<CB::JA_NCM_PLANAR_BUILDER_transfer_between_regions_types>(p, 7)); break;
             case 5: b->SetInitialType(RandomNcmOpsValue<CB::JA_NCM_PLANAR_BUILDER_initial_types>(p, 6)); break;
             case 6: b->SetFinalType(RandomNcmOpsValue<CB::JA_NCM_PLANAR_BUILDER_final_types>(p, 5)); break;
             // With a count of 1 the helper draws 0 or 1, apart from its share of arbitrary ints.
             default: b->SetTransferBetweenLevelsType(RandomNcmOpsValue<CB::JA_NCM_PLANAR_BUILDER_transfer_between_levels_types>(p, 1)); break;
             }
         }),
         On<CB::NcmPlanarBuilder>("SetPoints", [](Program& p, CB::NcmPlanarBuilder* b) {
             if (p.Bool())
                 RandomNcmOpsSetSomePoints(p, [b](int count, const tag_t* tags) { b->SetRegionStartPoints(count, tags); });
             else
                 RandomNcmOpsSetSomePoints(p, [b](int count, const tag_t* tags) { b->SetPredrillPoints(count, tags); });
         }),
         On<CB::NcmPlanarBuilder>("GetPoints", [](Program& p, CB::NcmPlanarBuilder* b) {
             // Each query has its own count and array inside the helper, so the first result is
             // freed before the second getter runs.
             RandomNcmOpsAskPoints(p, [b](int* count, tag_t** tags) { b->GetRegionStartPoints(count, tags); });
             RandomNcmOpsAskPoints(p, [b](int* count, tag_t** tags) { b->GetPredrillPoints(count, tags); });
         }),
         On<CB::NcmPlanarBuilder>("SetSwitches", [](Program& p, CB::NcmPlanarBuilder* b) {
             b->SetLimitEngRetToCutRegion(p.Bool());
             b->SetStartPointsUseEffectDist(p.Bool());
             b->SetPredrillPointsUseEffectDist(p.Bool());
             b->SetCutPlaneFromToClearance(p.Bool());
             b->SetCollisionCheck(p.Bool());
         }),
         On<CB::NcmPlanarBuilder>("SetCutcom", [](Program& p, CB::NcmPlanarBuilder* b) {
             b->SetCutcomType(RandomNcmOpsValue<CB::JA_NCM_PLANAR_BUILDER_cutcom_types>(p, 3));
             b->SetCutcomMinimumAngle(p.Double());
             b->SetCutcomOutputPlane(p.Bool());
             b->SetCutcomOutputContactPoint(p.Bool());
             // This setter is given a plain int, so the helper for enumerations does not fit.
             // Pick(5) gives 0 to 4 in 70 of 100 draws.
             b->SetCutcomTrackingPointType(p.Chance(70) ? p.Pick(5) : p.Int());
             b->SetSuppressCutcom(p.Bool());
         }),
         On<CB::NcmPlanarBuilder>("TrackingOptions", [](Program&, CB::NcmPlanarBuilder* b) {
             // The names go back through the builder's own free call, not through SM_free. It
             // receives the addresses of the same count and array that the ask call filled, so
             // both must stay unchanged in between.
             int count = 0;
             char** names = nullptr;
             b->AskCutcomTrackingOptions(&count, &names);
             b->FreeCutcomTrackingOptions(&count, &names);
         }),
         On<CB::NcmPlanarBuilder>("ValidateInheritedMoves",
                                  [](Program&, CB::NcmPlanarBuilder* b) { b->ValidateInheritedMoves(); }),
         On<CB::NcmPlanarBuilder>("Getters", [](Program&, CB::NcmPlanarBuilder* b) {
             // The comma operators run the getters from left to right and discard the results; the
             // aim is that each call completes in whatever state earlier calls left the builder.
             b->GetDefaultRegionStartType(), b->GetPredrillPointsOutput(), b->GetTransferWithinLevelsWith();
             b->GetTransferWithinLevelsType(), b->GetTransferBetweenLevelsType(), b->GetTransferBetweenRegionsType();
             b->GetInitialType(), b->GetFinalType(), b->GetCutcomType(), b->CanLimitEngRetToCutRegion();
             b->GetLimitEngRetToCutRegion(), b->CanCutPlaneFromToClearance(), b->CanOutputTracking();
             b->CanSwitchTracking(), b->GetCutcomTrackingPointType(), b->GetCollisionCheck();
             b->GetTransferBetweenLevelsSafeDistanceBuilder(), b->GetClearanceBuilder();
         }),
     }},
    {"NcmScBuilder", &CB::NcmScBuilderClassId,
     [](Program& p) -> Object* { return CB::NcmScBuilderFactory::Create(ContouringOperation(p)); },
     {
         On<CB::NcmScBuilder>("SetSmoothingOption", [](Program& p, CB::NcmScBuilder* b) {
             // A count of 2 makes the helper draw 0, 1 or 2, or now and then any int.
             b->SetSmoothingOption(RandomNcmOpsValue<CB::JA_NCM_SC_BUILDER_smoothing_options>(p, 2));
         }),
         On<CB::NcmScBuilder>("SetValues", [](Program& p, CB::NcmScBuilder* b) {
             b->SetAllowToolAxis(p.Bool());
             // The angle is an unrestricted draw from Double, with no clamping to a range before
             // the builder receives it.
             b->SetMaxToolAxisChange(p.Double());
             b->SetOutputContactData(p.Bool());
             b->SetCollisionCheck(p.Bool());
         }),
         On<CB::NcmScBuilder>("Getters", [](Program&, CB::NcmScBuilder* b) {
             b->GetSmoothingOption(), b->GetAllowToolAxis(), b->GetMaxToolAxisChange(), b->GetOutputContactData();
             b->GetTransferCommonClearanceBuilder(), b->GetTransferWithinRegionsBuilder();
         }),
     }},
});

} // namespace
