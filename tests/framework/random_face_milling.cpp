// Random program rows of face, floor, floor-wall and feature milling and of point rounding
// (tests/framework/test_random_program.cpp tells how rows work).
#include "corvane/facets.hpp"
#include "corvane/geomstore.hpp"
#include "corvane/operations.hpp"
#include "merrow_carries.hpp"
#include "motion/CamBuilder_RoundPointBuilder.hpp"
#include "noveth/topology.hpp"
#include "support/random_program.hpp"
#if MERROW_CARRIES(FaceMillingBuilder) || MERROW_CARRIES(FloorMillingBuilder) || MERROW_CARRIES(FloorWallMillingBuilder) || \
    MERROW_CARRIES(FeatureMillingBuilder)
#include "geometry/CamBuilder_GeometryCiBuilder.hpp"
#include "milling/CamBuilder_CornerControlBuilder.hpp"
#include "milling/CamBuilder_FeatureMillingBuilder.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "milling/CamBuilder_FloorWallMillingBuilder.hpp"
#include "milling/CamBuilder_MillCutParameters.hpp"
#endif

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;

#if MERROW_CARRIES(FaceMillingBuilder) || MERROW_CARRIES(FloorMillingBuilder) || MERROW_CARRIES(FloorWallMillingBuilder) || \
    MERROW_CARRIES(FeatureMillingBuilder)
// A planar-type operation of the program most of the time, else a new face milling one whose blank holds a facet
// body; the program deletes it at its end when nothing reaches it.
PARAM* FaceMilling(Program& p)
{
    // Six calls in ten stop here with an operation the program already has. Of the other four,
    // half get a facet body and half of those the fixed count, so 20001 facets turn up in about
    // one call in ten (0.4 x 0.5 x 0.5).
    if (p.Chance(60))
        return p.Param(PMOP::ClassId);
    // The cast down needs no check because the object was created with the class id of the same
    // type.
    auto* face = static_cast<PMOP_fc*>(HOST_create_param(PMOP_fc::ClassId, "FC", nullptr));
    if (p.Chance(50)) {
        const tag_t body = HOST_create_facet_body(NULL_TAG, "FACETS");
        HOST_set_number_of_facets(body, p.Chance(50) ? 20001 : p.Int());
        // Storing the body makes items of its own, and their tags come back from the call. Each
        // item is handed to the program separately, besides the body and the operation, as none of
        // them is taken over through another here.
        for (tag_t item : HOST_store_geometry(face, 3001, {{.entity = body}}))
            p.TakeOver(TAG_ask_pointer_of_tag(item)->AsTaggedObject());
        p.TakeOver(TAG_ask_pointer_of_tag(body)->AsTaggedObject());
    }
    p.TakeOver(face);
    return face;
}

#endif

#if MERROW_CARRIES(FeatureMillingBuilder)
// Pick(count) stays within 0 to count - 1. The other quarter of the draws are not held to count,
// so the setters that cast the result also meet numbers outside their usual choices.
int RandomFaceMillingChoice(Program& p, int count) { return p.Chance(75) ? p.Pick(count) : p.Int(); }
#endif

#if MERROW_CARRIES(FloorMillingBuilder)
// A builder the floor-milling watcher may hear from, given a reason of its own; null for none.
JAX_BASE_BUILDER* Notifier(Program& p, CB::FloorMillingBuilder* b)
{
    // May be null. The candidates below that are reached through it therefore test it first, while
    // the null pointer itself simply becomes a candidate without a builder.
    auto* cut = static_cast<CB::MillCutParameters*>(b->GetCutParameters());
    struct Candidate {
        JAX_BASE_BUILDER* builder;
        CB::IChangedReason* reasons;
    };
    // Converts one pointer to both of its bases. The compiler adjusts the address for each base,
    // so the two fields may differ in value though they belong to one object; a null pointer gives
    // two null fields.
    auto candidate = [](auto* builder) { return Candidate{builder, builder}; };
    const Candidate candidates[] = {
        candidate(b),
        candidate(b->GetGeometryCiBuilder()),
        candidate(b->GetCutlevDepthPerCutBuilder()),
        candidate(cut),
        candidate(cut ? cut->GetPartStock() : nullptr),
        candidate(cut ? cut->GetCornerControlBuilder() : nullptr),
    };
    const Candidate& chosen = candidates[p.Pick(6)];
    // This has to come before the reason is set, because a candidate without a builder has a null
    // reasons pointer as well.
    if (!chosen.builder)
        return nullptr;
    const int items[] = {351, 385, 1786, 7362, 24, 7381, 3001, 375};
    // Over all calls about 56 in 100 name an index from the list (0.7 x 0.8) and 14 take p.Item().
    // Of the rest, 24 carry a non-parameter reason from 1 to 3 and 6 carry whatever p.Int() gives.
    if (p.Chance(70))
        chosen.reasons->SetParamIndexReason(p.Chance(80) ? items[p.Pick(8)] : p.Item());
    else
        chosen.reasons->SetNonParamIndexReason(
            static_cast<CB::IChangedReason::CHANGED_REASON_non_param_index_t>(p.Chance(80) ? 1 + p.Pick(3) : p.Int()));
    return chosen.builder;
}
#endif

// Register runs while the statics of this file are set up, before any program starts. A row gives
// the class name, the address of its class id, a function that makes the object and the named
// steps that may be run on it.
const bool g_faceMilling = mtest::random::Register({
#if MERROW_CARRIES(RoundPointBuilder)
    {"RoundPointBuilder", &CB::RoundPointBuilderClassId,
     [](Program& p) -> Object* { return CB::RoundPointBuilderFactory::Create(p.Param()); },
     {
         On<CB::RoundPointBuilder>("Setters", [](Program& p, CB::RoundPointBuilder* b) {
             // One setter a step, so other steps can fall between two of them. Pick(3) gives 0, 1
             // or 2, and 2 lands in the default branch.
             switch (p.Pick(3)) {
             case 0: b->SetRounding(p.Int()); break;
             case 1: b->SetDecimals(p.Enum<JA_CAM_ROUND_POINT_BUILDER_output>(13)); break;
             default: b->SetParamObject(p.Param()); break;
             }
         }),
         On<CB::RoundPointBuilder>("Getters", [](Program&, CB::RoundPointBuilder* b) {
             // The comma operator runs the calls from left to right and drops their results: the
             // step is about making the calls, not about the values.
             b->GetRounding(), b->GetDecimals(), b->GetParamObject();
         }),
     }},
#endif
#if MERROW_CARRIES(FaceMillingBuilder)
    {"FaceMillingBuilder", &CB::FaceMillingBuilderClassId,
     [](Program& p) -> Object* { return CB::FaceMillingBuilderFactory::Create(FaceMilling(p)); },
     {
         On<CB::FaceMillingBuilder>("GetRoundPointBuilder", [](Program&, CB::FaceMillingBuilder* b) {
             b->GetRoundPointBuilder();
         }),
     }},
#endif
#if MERROW_CARRIES(FloorMillingBuilder)
    {"FloorMillingBuilder", &CB::FloorMillingBuilderClassId,
     [](Program& p) -> Object* {
         // Set before Create so that it is already in force while the builder is made. It is a
         // setting of the host, not of this builder, and is drawn anew for the next floor milling
         // builder.
         HOST_set_run_zig_topology(p.Bool());
         return CB::FloorMillingBuilderFactory::Create(FaceMilling(p));
     },
     {
         On<CB::FloorMillingBuilder>("SetValues", [](Program& p, CB::FloorMillingBuilder* b) {
             b->SetParameterChanged(p.Bool());
             b->SetExtendWalls(p.Bool());
             b->SetPreviewStatus(p.Bool());
             b->SetPerformanceHit(p.Bool());
             // Half the time the builder is made its own preview functor, so the pointer it then
             // holds is to itself and needs no other object to stay alive.
             b->SetPreviewDisplayFtor(p.Chance(50) ? nullptr : b);
         }),
         On<CB::FloorMillingBuilder>("Getters", [](Program&, CB::FloorMillingBuilder* b) {
             b->IsParameterChanged(), b->GetExtendWalls(), b->IsPreviewOn(), b->HasPerformanceHit();
             b->GetPreviewDisplayFtor();
         }),
         On<CB::FloorMillingBuilder>("Notify", [](Program& p, CB::FloorMillingBuilder* b) {
             // Notifier has already put the reason on the chosen builder, which must happen before
             // Notify so that a listener can read it. The builder passes itself as the sender;
             // when there was none to choose, the step does nothing.
             if (JAX_BASE_BUILDER* notifier = Notifier(p, b))
                 notifier->Notify(static_cast<VORN::OM::Object*>(notifier));
         }),
     }},
#endif
#if MERROW_CARRIES(FloorWallMillingBuilder)
    {"FloorWallMillingBuilder", &CB::FloorWallMillingBuilderClassId,
     [](Program& p) -> Object* { return CB::FloorWallMillingBuilderFactory::Create(FaceMilling(p)); },
     {
         On<CB::FloorWallMillingBuilder>("GetWallBlankThickness", [](Program&, CB::FloorWallMillingBuilder* b) {
             b->GetWallBlankThickness();
         }),
     }},
#endif
#if MERROW_CARRIES(FeatureMillingBuilder)
    {"FeatureMillingBuilder", &CB::FeatureMillingBuilderClassId,
     [](Program& p) -> Object* { return CB::FeatureMillingBuilderFactory::Create(FaceMilling(p)); },
     {
         On<CB::FeatureMillingBuilder>("SetEnumerations", [](Program& p, CB::FeatureMillingBuilder* b) {
             // The second argument is the number of regular choices for that setter, 2, 4, 3 and 3
             // in turn. It has to follow the enumeration if that gains a value, or the new one
             // would come up only through the unbounded draws.
             b->SetEngretAutoType(static_cast<JA_FEATURE_MILLING_BUILDER_engret_auto_type_types>(RandomFaceMillingChoice(p, 2)));
             b->SetTransferMethod(static_cast<JA_FEATURE_MILLING_BUILDER_transfer_method_types>(RandomFaceMillingChoice(p, 4)));
             b->SetEngAutoRampMethod(static_cast<JA_FEATURE_MILLING_BUILDER_eng_auto_ramp_method_types>(RandomFaceMillingChoice(p, 3)));
             b->SetCutcomType(static_cast<JA_FEATURE_MILLING_BUILDER_cutter_compensation_types>(RandomFaceMillingChoice(p, 3)));
             b->SetCutcomDist(p.Double());
             b->SetCutcomAngle(p.Double());
         }),
         On<CB::FeatureMillingBuilder>("Getters", [](Program&, CB::FeatureMillingBuilder* b) {
             b->GetEngretAutoType(), b->GetTransferMethod(), b->GetEngAutoRampMethod(), b->GetCutcomType();
             b->GetCutcomDist(), b->GetCutcomAngle();
             b->GetHoleDiamBuilder(), b->GetPredrillHoleDiamBuilder(), b->GetMaxDepthBuilder();
             b->GetEngretAutoRadiusBuilder(), b->GetEngretAutoActiveRangeBuilder(), b->GetEngretAutoOverlapBuilder();
             b->GetRetAutoDistBuilder(), b->GetClrHorizBuilder(), b->GetClrVertBuilder(), b->GetClrMinBuilder();
             b->GetEngAutoRampAngleBuilder(), b->GetEngAutoHelicalDiameterBuilder();
             b->GetEngAutoMinRampLengthBuilder();
         }),
     }},
#endif
});

} // namespace
