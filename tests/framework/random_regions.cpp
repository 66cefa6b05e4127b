// Rows of the random program (tests/framework/test_random_program.cpp) for the surface regions: builders for new
// regions or over a region of the tree, their lists filled with faces and bodies (new ones the caller keeps, or
// any tag), and their creations and edits, which change the part at once.
#include "corvane/surface_region.hpp"
#include "geometry/CamBuilder_SurfaceRegions.hpp"
#include "ferlow/select.hpp"
#include "glimora/isocline.hpp"
#include "kelmora/part_load.hpp"
#include "lurrin/direction.hpp"
#include "saltra/feature_record.hpp"
#include "support/random_program.hpp"
#include "varsk/occurrence.hpp"
#include "yandor/brep.hpp"

#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;

// Null counts as not being of the class, so callers can pass the result of a lookup without
// testing it first.
bool RandomRegionsIsA(const VORN::OM::Object* o, int classId) { return o && VORN::OM::IsSubClass(o->GetClassId(), classId); }

// Gives a newly made object to the program. A tag that resolves to no object is skipped, so a
// creation that returned nothing needs no check by the caller.
void RandomRegionsKeep(Program& p, tag_t t)
{
    if (VORN::OM::Object* o = TAG_ask_pointer_of_tag(t))
        p.TakeOver(o->AsMethodicObject());
}

// A body: a live one, or a new one with a face or two, which the caller keeps; now and then partly loaded.
tag_t Body(Program& p)
{
    // When no live body exists, control falls through and a new one is made, so this branch does
    // not return an empty tag.
    if (p.Chance(50))
        if (Object* live = p.Live(PX_body::ClassId))
            return live->GetObjectTag();
    tag_t body = HOST_create_body();
    RandomRegionsKeep(p, body);
    // Pick(2) gives 0 or 1, so a new body gets one or two faces. Each face is handed over
    // separately from its body.
    for (int n = 1 + p.Pick(2); n > 0; --n)
        RandomRegionsKeep(p, HOST_add_face(body));
    if (p.Chance(10)) {
        // The partial load is set on the part that holds the body, so it affects more than this
        // body. A failing load is prepared only for a part already marked this way, and its code
        // can be any int.
        tag_t part = PART_ask_part_of_object(body);
        HOST_set_part_partially_loaded(part, true);
        if (p.Chance(30))
            HOST_fail_part_load(part, {p.Int()});
    }
    return body;
}

// Usually a face of a body from Body. In 15 of 100 draws it is any tag, which need not be a face.
tag_t Face(Program& p)
{
    if (p.Chance(15))
        return p.Tag();
    tag_t* faces = nullptr;
    int count = PX_body_ask_faces_sm(Body(p), &faces);
    // The count is tested before Pick so that a body without faces gives NULL_TAG instead of an
    // index into an empty array. The tag is copied out here because the array is freed next.
    tag_t face = count > 0 ? faces[p.Pick(count)] : NULL_TAG;
    SM_free(faces);
    return face;
}

tag_t RandomRegionsDirection(Program& p)
{
    // This gives null and an arbitrary tag about 7.5 times each in 100 draws, so the setters and
    // creations also meet directions that are not there or not directions.
    if (p.Chance(15))
        return p.Chance(50) ? NULL_TAG : p.Tag();
    if (p.Chance(50))
        if (Object* live = p.Live(DIRR::ClassId))
            return live->GetObjectTag();
    // All four vectors have length 1; for the last, 0.36 + 0.64 = 1. The first two are opposites,
    // so two draws can give directions that point against each other. Pick(4) below must match the
    // number of rows.
    const double axes[][3] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {0, 0.6, 0.8}};
    const double* a = axes[p.Pick(4)];
    tag_t made = HOST_create_direction({0, 0, 0}, {a[0], a[1], a[2]});
    RandomRegionsKeep(p, made);
    return made;
}

// Adds to what the list already holds, or empties it. The flag selects bodies or faces, and it has
// to suit the list that is passed.
void Fill(Program& p, SELECT_OBJECT_list* list, bool bodies)
{
    if (!list)
        return;
    if (p.Chance(20))
        return list->clear();
    std::vector<tag_t> tags;
    for (int n = p.Pick(4); n > 0; --n) {
        tag_t t = bodies ? Body(p) : Face(p);
        // Only bodies are wrapped in an occurrence. The occurrence's tag then replaces the body's
        // in the list, while the body stays with its owner.
        if (bodies && p.Chance(20)) {
            t = HOST_create_occurrence(t, NULL_TAG);
            RandomRegionsKeep(p, t);
        }
        tags.push_back(t);
    }
    // Up to three tags are added, and the same one can appear twice when live bodies are drawn.
    // With none drawn the call is still made, with a count of 0 and a data pointer that may be
    // null.
    list->add_object_tags(static_cast<int>(tags.size()), tags.data());
}

// A region of the tree's part to edit, of any kind, or any tag.
tag_t Region(Program& p)
{
    // Null and an arbitrary tag each come up about once in ten draws.
    if (p.Chance(20))
        return p.Chance(50) ? NULL_TAG : p.Tag();
    if (p.Chance(50))
        if (Object* live = p.Live(FEATURE_RECORD::ClassId))
            return live->GetObjectTag();
    tag_t face = Face(p);
    tag_t made = NULL_TAG;
    const mtest::random::TreeWrites scene; // a body or face drawn may be any tag, on purpose
    // A creation that throws this exception leaves the result at NULL_TAG, which is then returned
    // like any other draw. Other exception types are not caught here.
    try {
        switch (p.Pick(4)) {
        case 0: made = SR_EXPLICIT_create_feature(&face, 1, p.Pick(2), p.Text()); break;
        case 1:
            // The null array goes with a count of 0, so this region is created without boundary
            // faces.
            made = SR_SEED_create_feature(face, nullptr, 0, p.Bool(), p.Chance(50) ? "30" : "", p.Pick(2), p.Text());
            break;
        case 2: made = SR_FACES_create_feature(Body(p), 1, p.Text()); break;
        // The two directions are drawn separately, so they can be equal, opposite or null.
        default: made = SUBDIV_ISOCLINE_create_feature(Body(p), &face, 1, "20", RandomRegionsDirection(p), RandomRegionsDirection(p)); break;
        }
    } catch (const VORN::ERROR::Exception&) {
    }
    return made;
}

// Recognises features by the class of their parameters, since the record class alone does not tell
// a surface region from another feature. A new kind of region has to be added to the list below to
// be recognised.
bool MadeByRegions(const VORN::OM::Object* o)
{
    if (!RandomRegionsIsA(o, FEATURE_RECORD::ClassId))
        return false;
    const auto* record = static_cast<const FEATURE_RECORD*>(o);
    // The const_cast is needed because the ask function takes a non-const record; the record is
    // only read here. A null result is handled by RandomRegionsIsA, which then answers false.
    const FEATURE_PARMS* parms = FREC_ask_parms_of_frec(const_cast<FEATURE_RECORD*>(record));
    for (int classId : {SR_EXPLICIT_PARMS::ClassId, SR_SEED_PARMS::ClassId, SR_FACES_PARMS::ClassId,
                        SR_STEEP_PARMS::ClassId, SUBDIV_ISOCLINE_parms::ClassId})
        if (RandomRegionsIsA(parms, classId))
            return true;
    return false;
}

using R = CB::SurfaceRegions;

// Region supplies the tag for each new builder, so it can be null, an existing feature, one just
// made or an arbitrary tag. MadeByRegions is passed last, as the test for features of these kinds.
const bool g_regions = mtest::random::Register({
    {"SurfaceRegions", &CB::SurfaceRegionsClassId,
     [](Program& p) -> Object* { return CB::SurfaceRegionsFactory::Create(Region(p)); },
     {
         On<R>("SetFeatureType",
               [](Program& p, R* b) { b->SetFeatureType(p.Enum<JA_SURFACE_REGIONS_feature_types>(4)); }),
         On<R>("SetCreateRegions",
               [](Program& p, R* b) { b->SetCreateRegions(p.Enum<JA_SURFACE_REGIONS_create_regions_types>(3)); }),
         On<R>("SetAngles", [](Program& p, R* b) {
             // Half of the draws are whole numbers from 0 to 89, the other half unrestricted
             // doubles. The same holds for the next angle, drawn independently.
             b->SetAngleTolerance(p.Chance(50) ? p.Pick(90) : p.Double());
             b->SetIsoclineAngle(p.Chance(50) ? p.Pick(90) : p.Double());
         }),
         On<R>("SetFlags", [](Program& p, R* b) {
             b->SetTraverseInteriorEdges(p.Bool());
             b->SetUseTangentEdgeAngles(p.Bool());
             b->SetAtTimestamp(p.Bool());
             b->SetLimitSteepByCutDirection(p.Bool());
         }),
         On<R>("SetSurfaceRegionName", [](Program& p, R* b) { b->SetSurfaceRegionName(p.Text()); }),
         On<R>("SetSeedFace", [](Program& p, R* b) { b->SetSeedFace(Face(p)); }),
         On<R>("SetSteepBody", [](Program& p, R* b) { b->SetSteepBody(p.Chance(90) ? Body(p) : p.Tag()); }),
         On<R>("SetDirection", [](Program& p, R* b) { b->SetDirection(RandomRegionsDirection(p)); }),
         On<R>("SetCutDirection", [](Program& p, R* b) { b->SetCutDirection(RandomRegionsDirection(p)); }),
         On<R>("FillLists", [](Program& p, R* b) {
             // Only the body list is filled with bodies. Fill tolerates a null list, so no getter
             // result is tested here, and each list is filled or cleared on its own.
             Fill(p, b->GetFaceList(), false);
             Fill(p, b->GetBoundaryFaceList(), false);
             Fill(p, b->GetBodyList(), true);
             Fill(p, b->GetExcludedFaceList(), false);
         }),
         On<R>("Getters", [](Program& p, R* b) {
             (void)b->GetSurfaceRegionName();
             (void)b->GetSeedFace();
             (void)b->GetSteepBody();
             (void)b->GetDirection();
             (void)b->GetCutDirection();
             // The index is drawn against the number of features created so far, which is asked
             // for first and can be zero before a commit.
             b->GetCreatedFeature(p.Index(b->GetCreatedFeaturesNum()));
         }),
         On<R>("commit_feature", [](Program& p, R* b) {
             // The failure has to be set up before the commit to affect it. It names one of two
             // creation functions, chosen without regard to the builder's type, so the commit may
             // use a different one.
             if (p.Chance(20))
                 HOST_fail_feature_call(p.Chance(50) ? "SR_EXPLICIT_create_feature" : "SR_STEEP_create_feature",
                                        {p.Pick(2), p.Bool(), p.Int(), p.Pick(2)});
             // Starts as null so that it holds a defined value if the commit sets nothing; the
             // result is not used afterwards.
             FEATURE_RECORD* out = nullptr;
             b->commit_feature(&out);
         }),
     },
     {},
     MadeByRegions},
});

} // namespace
