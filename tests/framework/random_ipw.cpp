// Rows of the random program (tests/framework/test_random_program.cpp) for the fringe-plot analysis of the
// in-process workpiece, its containment curves and the facet bodies of the work part.
#include "corvane/facets.hpp"
#include "corvane/fringe_plot.hpp"
#include "dostrel/text.hpp"
#include "geometry/CamBuilder_IpwAnalysisBuilder.hpp"
#include "geometry/CamBuilder_IpwContainmentCurvesBuilder.hpp"
#include "geometry/CamBuilder_PreprocessGeometryBuilder.hpp"
#include "kelmora/part.hpp"
#include "lurrin/direction.hpp"
#include "support/random_program.hpp"
#include "yandor/brep.hpp"

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;

// The process-wide defaults start afresh with every program, so that a seed replays alone as in its shard.
const bool g_defaultsReset = (HOST_on_reset(CB::PreprocessGeometryBuilder::ResetDefaults), true);

// Options data: a live one, a new one the caller keeps, or none.
Cam::FringePlotOptionsData* RandomIpwOptions(Program& p)
{
    // Percentages apply in sequence: 15 in 100 calls give null, about 42 look for a live object,
    // and the rest make a new one, as do lookups that find nothing.
    if (p.Chance(15))
        return nullptr;
    // A lookup that finds no live options object falls through to the creation below instead of
    // returning null, so null comes from the first draw alone.
    if (p.Chance(50))
        if (Object* live = p.Live(Cam::FringePlotOptionsData::ClassId))
            return static_cast<Cam::FringePlotOptionsData*>(live);
    Cam::FringePlotOptionsData* data = HOST_create_fringe_plot_options(
        {.colorControlType = p.Int(), .thicknessMode = p.Int(), .specifyDistance = p.Double(),
         .smoothingTolerance = p.Double(), .featureName = p.NonNullText(), .topology = p.Tag()});
    // The program takes charge of the new object before the builder sees it, because the builder
    // is handed a pointer that the caller still has to keep.
    p.TakeOver(data);
    return data;
}

// Hands the object behind a tag to the program. A tag that resolves to no object is skipped, so
// callers can pass on whatever a builder reports without testing it first.
void RandomIpwKeep(Program& p, tag_t tag)
{
    if (VORN::OM::Object* o = TAG_ask_pointer_of_tag(tag))
        p.TakeOver(o->AsMethodicObject());
}

// A solid: a listed one, a new body the caller keeps, or any tag.
tag_t Solid(Program& p, CB::PreprocessGeometryBuilder* b)
{
    // The count is tested before the draw, so Pick never sees an empty list. With nothing listed
    // the 40 percent draw is skipped too, which means the sequence of random numbers depends on
    // the builder's state.
    if (int n = b->GetSolidBodyNum(); n > 0 && p.Chance(40))
        return b->GetSolidBody(p.Pick(n));
    if (p.Chance(50)) {
        tag_t body = HOST_create_body();
        // Kept here rather than by the callers, since they pass the tag straight into a builder
        // call and have no other hold on the body.
        RandomIpwKeep(p, body);
        return body;
    }
    return p.Tag();
}

// A direction: a new one the caller keeps (zero now and then), or any tag.
tag_t RandomIpwDirection(Program& p)
{
    // Of 100 calls about 30 pass an arbitrary tag, 14 make a zero direction (20 percent of the
    // remaining 70) and 56 make a usable one.
    if (p.Chance(30))
        return p.Tag();
    // The third component is fixed at 1, so this branch cannot produce a zero vector even when
    // both draws are 0; the zero case comes from its own branch alone. Braces fix the order of the
    // two draws from left to right, which a replay by seed relies on.
    tag_t d = HOST_create_direction({0, 0, 0}, p.Chance(20) ? std::array<double, 3>{0, 0, 0}
                                                           : std::array<double, 3>{p.Double(), p.Double(), 1});
    RandomIpwKeep(p, d);
    return d;
}

// Fills the caller's text and returns its address so that it can stand inside a setter call. The
// caller owns the text and has to release it with TEXT_free afterwards.
TEXT_s* RandomIpwText(Program& p, TEXT_s& t)
{
    TEXT_init_string(&t, p.Text());
    return &t;
}

// The initialiser does the work: Register runs during static initialisation, and the bool merely
// gives the call a place at namespace scope. A row holds a name, a class id, a creator and the
// calls the program may make on the created object.
const bool g_ipw = mtest::random::Register({
    {"IpwAnalysisBuilder", &CB::IpwAnalysisBuilderClassId,
     [](Program& p) -> Object* { return CB::IpwAnalysisBuilderFactory::Create(RandomIpwOptions(p)); },
     {
         On<CB::IpwAnalysisBuilder>("SetColorControlType", [](Program& p, CB::IpwAnalysisBuilder* b) {
             b->SetColorControlType(p.Enum<JA_IPW_ANALYSIS_BUILDER_color_control>(5));
         }),
         On<CB::IpwAnalysisBuilder>("SetFringePlotOptionsData", [](Program& p, CB::IpwAnalysisBuilder* b) {
             b->SetFringePlotOptionsData(RandomIpwOptions(p));
         }),
         On<CB::IpwAnalysisBuilder>("commit", [](Program&, CB::IpwAnalysisBuilder* b) { b->commit(); }),
     }},
    {"IpwContainmentCurvesBuilder", &CB::IpwContainmentCurvesBuilderClassId,
     [](Program& p) -> Object* {
         // The lookup can come back null, and in the other 30 percent it does not ask for the
         // analysis class, so the factory has to cope with a parent that is not an analysis
         // builder.
         Object* analysis = p.Chance(70) ? p.Live(CB::IpwAnalysisBuilderClassId) : p.Live(0);
         return CB::IpwContainmentCurvesBuilderFactory::Create(analysis, p.Int());
     },
     {
         On<CB::IpwContainmentCurvesBuilder>("SetThicknessMode", [](Program& p, CB::IpwContainmentCurvesBuilder* b) {
             b->SetThicknessMode(p.Enum<JA_IPW_CONTAINMENT_CURVES_BUILDER_thickness_mode_value>(3));
         }),
         On<CB::IpwContainmentCurvesBuilder>("SetFeatureName", [](Program& p, CB::IpwContainmentCurvesBuilder* b) {
             TEXT_s t;
             // The text lives on this lambda's stack and is freed right after the call, so it must
             // stay valid until the setter has returned and no longer.
             b->SetFeatureName(RandomIpwText(p, t));
             TEXT_free(&t);
         }),
         On<CB::IpwContainmentCurvesBuilder>("SetValues", [](Program& p, CB::IpwContainmentCurvesBuilder* b) {
             b->SetSpecifyDistance(p.Double());
             b->SetSmoothingTolerance(p.Double());
             b->SetDistance(p.Double());
             b->SetPosition(p.Int());
         }),
         On<CB::IpwContainmentCurvesBuilder>("SetTags", [](Program& p, CB::IpwContainmentCurvesBuilder* b) {
             b->SetSpecifyPoint(p.Tag());
             b->SetFringePlotTopology(p.Tag());
             b->SetFringePlotOptionsData(RandomIpwOptions(p));
         }),
         On<CB::IpwContainmentCurvesBuilder>("SetContainmentCurves",
                                             [](Program& p, CB::IpwContainmentCurvesBuilder* b) {
                                                 // The length is asked at the moment of the call,
                                                 // because the SetContainmentCurvesLength row may
                                                 // have changed it since the last one.
                                                 b->SetContainmentCurves(p.Index(b->GetContainmentCurvesLength()),
                                                                         p.Tag());
                                             }),
         On<CB::IpwContainmentCurvesBuilder>("SetContainmentCurvesLength",
                                             [](Program& p, CB::IpwContainmentCurvesBuilder* b) {
                                                 b->SetContainmentCurvesLength(p.Length());
                                             }),
         On<CB::IpwContainmentCurvesBuilder>("GetContainmentCurves",
                                             [](Program& p, CB::IpwContainmentCurvesBuilder* b) {
                                                 b->GetContainmentCurves(p.Index(b->GetContainmentCurvesLength()));
                                             }),
     }},
    {"PreprocessGeometryBuilder", &CB::PreprocessGeometryBuilderClassId,
     [](Program& p) -> Object* {
         // Runs before the factory, so that some builders start on a part that already has a facet
         // body. The returned tag is dropped here; the loop below keeps the bodies that the new
         // builder lists.
         if (p.Chance(30))
             HOST_create_facet_body(p.Chance(50) ? HOST_create_body() : p.Tag(), p.NonNullText(), p.Double());
         auto* b = CB::PreprocessGeometryBuilderFactory::Create(PART_ask_part_of_object_p(p.Param()));
         // The direction belongs to the work part; the caller keeps it.
         RandomIpwKeep(p, b->GetVectorTag());
         // Facet and solid bodies are read as parallel lists: index i names a facet body and its
         // solid, and the facet count bounds both.
         for (int i = 0; i < b->GetFacetBodyNum(); ++i) {
             RandomIpwKeep(p, b->GetFacetBody(i));
             RandomIpwKeep(p, b->GetSolidBody(i));
         }
         return b;
     },
     {
         On<CB::PreprocessGeometryBuilder>("Create", [](Program& p, CB::PreprocessGeometryBuilder* b) {
             // A successful Create puts its facet body last in the list: with two listed before,
             // the count becomes 3 and the new one is read at index 2. On failure nothing is kept,
             // since the last entry would be an older body or, in an empty list, index -1.
             if (b->Create(Solid(p, b), p.Chance(80) ? 0.01 : p.Double(), RandomIpwDirection(p)))
                 RandomIpwKeep(p, b->GetFacetBody(b->GetFacetBodyNum() - 1));
         }),
         On<CB::PreprocessGeometryBuilder>("Delete", [](Program& p, CB::PreprocessGeometryBuilder* b) {
             // The user deletes the facet body; another dialog listing the part's bodies may go on naming it.
             p.AsTheUser([&] { b->Delete(Solid(p, b)); });
         }),
         On<CB::PreprocessGeometryBuilder>("GetFacetBodyParameters", [](Program& p, CB::PreprocessGeometryBuilder* b) {
             double tolerance = 0;
             // Starting from NULL_TAG gives the keeping step below a defined tag when the call
             // reports no direction.
             tag_t direction = NULL_TAG;
             b->GetFacetBodyParameters(Solid(p, b), &tolerance, &direction);
             RandomIpwKeep(p, direction);
         }),
         On<CB::PreprocessGeometryBuilder>("RecalculateFacetBody", [](Program& p, CB::PreprocessGeometryBuilder* b) {
             // The usual tolerance of 0.02 differs from the 0.01 that Create mostly gets, so a
             // recalculation normally asks for a changed value. Half of the calls give no
             // direction.
             b->RecalculateFacetBody(Solid(p, b), p.Chance(80) ? 0.02 : p.Double(), p.Bool() ? NULL_TAG : RandomIpwDirection(p));
         }),
         On<CB::PreprocessGeometryBuilder>("CopyDisplayProperties", [](Program& p, CB::PreprocessGeometryBuilder* b) {
             b->CopyDisplayProperties(p.Tag(), p.Tag());
         }),
         On<CB::PreprocessGeometryBuilder>("ValidateDefaultVector", [](Program& p, CB::PreprocessGeometryBuilder* b) {
             b->ValidateDefaultVector(RandomIpwDirection(p));
         }),
         On<CB::PreprocessGeometryBuilder>("Setters", [](Program& p, CB::PreprocessGeometryBuilder* b) {
             b->SetTriangleTolerance(p.Double());
             b->SetSelectedSolid(p.Tag());
             b->SetVectorTag(RandomIpwDirection(p));
         }),
         On<CB::PreprocessGeometryBuilder>("commit", [](Program&, CB::PreprocessGeometryBuilder* b) { b->commit(); }),
     }},
});

} // namespace
