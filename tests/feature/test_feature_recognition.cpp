// Recognizing machining features: the recognizer's binding, the search geometry, the faces of the collectors,
// the recognition modes, features made and deleted one by one, commit and destruction.
#include "feature/CamBuilder_FeatureRecognitionBuilder.hpp"

#include "corvane/geomstore.hpp"
#include "corvane/mill_geom.hpp"
#include "corvane/session.hpp"
#include "dostrel/callback.hpp"
#include "dostrel/error.hpp"
#include "dostrel/tag_set.hpp"
#include "ferlow/select.hpp"
#include "hestor/feature_recognizer.hpp"
#include "hestor/ncfeat.hpp"
#include "kelmora/list.hpp"
#include "kelmora/part.hpp"
#include "kelmora/part_services.hpp"
#include "lurrin/point.hpp"
#include "lurrin/xform.hpp"
#include "ostrane/collector.hpp"
#include "ostrane/extract.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "varsk/occurrence.hpp"
#include "yandor/brep.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace CB = VORN::CamBuilder;
using VORN::UString;

namespace {

// A builder over the work part, initialized unless asked not to be.
struct RecognitionWork {
    // The fixture is declared ahead of the builder because the constructor body asks it for the
    // part. The builder is a plain pointer that this struct does not delete.
    mtest::Fixture f;
    CB::FeatureRecognitionBuilder* b = nullptr;

    // Passing false leaves the recognizer unbound, so a test can look at the untouched state or
    // script the recognizer's answer before it calls Initialize itself.
    explicit RecognitionWork(bool initialize = true)
    {
        b = CB::FeatureRecognitionBuilderFactory::Create(static_cast<PART_part*>(TAG_ask_pointer_of_tag(f.part())));
        if (initialize)
            b->Initialize();
    }
    static tag_t feature() { return HOST_create_feature()->GetObjectTag(); }
    std::vector<tag_t> kept() const
    {
        std::vector<tag_t> out;
        b->GetRecognizedFeatures(out);
        return out;
    }
    // Flattens the builder's stored state into "name=value" lines, so two snapshots can be
    // compared with == and a mismatch prints readably.
    std::vector<std::string> attributes() const
    {
        std::vector<std::string> out;
        for (const HOST_Attribute& a : HOST_attributes(b))
            out.push_back(a.name + "=" + a.value);
        return out;
    }
};

// Writes tags the way the call log writes its lists: tags 3 and 5 give "[3, 5]", and no tags give
// "[]". The expected strings are built from this, so the separator and brackets must match the log
// exactly.
std::string RecognitionTags(const std::vector<tag_t>& tags)
{
    std::string out;
    for (std::size_t i = 0; i < tags.size(); ++i)
        out += (i ? ", " : "") + std::to_string(tags[i]);
    return "[" + out + "]";
}

// Compares whole lines and ignores position, so it shows that a call was logged but says nothing
// about its order.
bool RecognitionHas(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The last recognition call.
std::string RecognitionCall()
{
    // Calling rfind with position 0 is a prefix test. The scan keeps overwriting its result, so
    // the latest match wins, and an empty string means that no recognition was logged.
    std::string last;
    for (const std::string& call : HOST_recognizer_calls())
        if (call.rfind("Recognize", 0) == 0 || call.rfind("Identify", 0) == 0)
            last = call;
    return last;
}

// First checks the defaults of a builder that has not been initialized, then initializes the same
// builder to see how the list of feature types reaches the recognizer.
TEST(FeatureRecognition, NewBuilderAndFeatureTypes)
{
    RecognitionWork w(false);
    EXPECT_EQ(mtest::JournalName(w.b), "CAM.FeatureRecognitionBuilder");
    EXPECT_EQ(w.b->GetRecognitionType(), 1);
    EXPECT_EQ(w.b->GetGeometrySearchType(), 0);
    for (bool option : {w.b->GetUseFeatureNameAsType(), w.b->GetAssignColor(), w.b->GetAddCadAttributes(),
                        w.b->GetIgnoreExistingFeatures(), w.b->GetMapFeatures(), w.b->GetIgnoreWarnings()})
        EXPECT_FALSE(option);
    EXPECT_EQ(w.b->GetRecognizer(), nullptr); // the factory does not initialize
    EXPECT_EQ(w.b->validate_nothrow(), 0);
    ASSERT_NE(w.b->GetLimitFaces(), nullptr);
    ASSERT_NE(w.b->GetFloorFaces(), nullptr);
    EXPECT_NE(w.b->GetLimitFaces(), w.b->GetFloorFaces());
    EXPECT_NE(w.b->GetSelBodiesToSearch(), nullptr);
    EXPECT_NE(w.b->GetLstManualFeatures(), nullptr);
    EXPECT_TRUE(w.kept().empty());

    w.b->Initialize();
    // Type 2 makes Recognize call RecognizeNxFeatures, whose second argument is the list of types
    // checked below.
    w.b->SetRecognitionType(2);
    struct Case {
        std::vector<UString> types;
        int entries;
        std::string listed;
    };
    EXPECT_EQ(w.b->GetNumberOfFeatureTypeEntries(), 1);
    // The entry count is one more than the number of names, so three names give 4 and an empty
    // list still gives 1. The closing empty case follows {"ONE"} to show that setting the types
    // replaces the earlier list instead of adding to it.
    for (const Case& c : {Case{{}, 1, "[]"}, Case{{"HOLE", "SLOT", "POCKET"}, 4, "[HOLE, SLOT, POCKET]"},
                          Case{{"ONE"}, 2, "[ONE]"}, Case{{}, 1, "[]"}}) {
        w.b->SetFeatureTypes(c.types);
        EXPECT_EQ(w.b->GetNumberOfFeatureTypeEntries(), c.entries);
        std::vector<tag_t> found;
        w.b->Recognize(found);
        EXPECT_EQ(RecognitionCall(), "RecognizeNxFeatures([], " + c.listed + ", [], 0, 0, [])");
    }
}

TEST(FeatureRecognition, InitializeBindsTheRecognizerOrNotesItsAbsence)
{
    struct Case {
        int answer;
        bool root;
        bool bound;
        int raised;
    };
    // Binding needs both answer 0 and a module root. Answer -1 or a missing root leaves the
    // recognizer null silently, 3935001 and 3935002 leave it null with one note, and 1234 comes
    // out of Initialize as an error.
    for (const Case& c : {Case{0, true, true, 0}, Case{-1, true, false, 0}, Case{0, false, false, 0},
                          Case{3935001, true, false, 0}, Case{3935002, true, false, 0}, Case{1234, true, false, 1234}}) {
        SCOPED_TRACE(c.answer);
        HOST_clear_reports();
        // Created without initializing, because the answer and the module root have to be set up
        // before Initialize runs.
        RecognitionWork w(false);
        HOST_set_recognizer_answer(c.answer);
        if (!c.root)
            HOST_remove_cam_module_root();
        auto raised = mtest::Raised([&] {
            w.b->Initialize();
            // Raises number 0 once Initialize has returned normally, so the lambda ends in an
            // error either way: 0 means Initialize came through, and 1234 means it raised before
            // reaching this line.
            ERROR_raise("test", 0, 0, "none");
        });
        EXPECT_EQ(raised.Number(), c.raised);
        EXPECT_EQ(w.b->GetRecognizer() != nullptr, c.bound);
        const bool noted = c.answer == 3935001 || c.answer == 3935002;
        EXPECT_EQ(HOST_notes().size(), noted ? 1u : 0u);
        if (c.raised) {
            EXPECT_FALSE(raised.Positions().empty());
        }
        // The answer and the removed root are host state, not members of the builder, so they are
        // reset here before the next case sets its own.
        HOST_reset();
    }
}

// Takes one builder through search types 2, 1 and 0 in turn: geometry given by the caller, the
// contents of the part, and the members of the milling groups.
TEST(FeatureRecognition, SearchGeometryByType)
{
    RecognitionWork w;
    const tag_t kept = HOST_create_body();
    w.b->SetSearchGeometry({kept});
    // Type 2 leaves the geometry set on the previous line as it is.
    w.b->SetGeometrySearchType(static_cast<JA_FEATURE_RECOGNITION_BUILDER_geometry_search>(2));
    EXPECT_EQ(w.b->GetSearchGeometry(), std::vector<tag_t>{kept});
    EXPECT_EQ(w.b->GetGeometrySearchType(), 2);

    // The part: bodies (one hidden), a face, a point and entities of types 6 and 5.
    const tag_t hidden = HOST_create_body();
    // The hidden body must be missing from the result below, as must the face added to a visible
    // body.
    HOST_set_entity_invisible(hidden, true);
    HOST_add_face(kept);
    const tag_t point = HOST_create_point(0, 0, 0);
    const tag_t six = HOST_create_point(1, 0, 0);
    HOST_set_entity_type(six, 6);
    const tag_t five = HOST_create_point(2, 0, 0);
    HOST_set_entity_type(five, 5);
    const tag_t later = HOST_create_body();
    w.b->SetGeometrySearchType(static_cast<JA_FEATURE_RECOGNITION_BUILDER_geometry_search>(1));
    // The result is grouped by kind and not by creation: bodies, then the point, then type 6, then
    // type 5. That is why the body made last comes second, ahead of the point.
    EXPECT_EQ(w.b->GetSearchGeometry(), (std::vector<tag_t>{kept, later, point, six, five}));

    // Milling groups, each before its members: M1 under a plain root, M2 under M1.
    NCGRP* root = w.f.geometry("GEOMETRY");
    HOST_set_geometry_view_root(w.f.part(), root);
    MILL_geom* m1 = w.f.make<MILL_geom>("M1", root);
    MILL_geom* m2 = w.f.make<MILL_geom>("M2", m1);
    const tag_t body1 = HOST_create_body();
    const tag_t face1 = HOST_add_face(body1);
    const tag_t body2 = HOST_create_body();
    const tag_t unloaded = HOST_create_body();
    HOST_set_entity_not_loadable(unloaded, true);
    // M2 is filled before M1, yet M1's geometry comes first in the result, so the order follows
    // the group tree and not the order of storing. The entity that cannot be loaded is dropped.
    HOST_store_geometry(m2, 3000, {{.entity = body2}, {.entity = unloaded}});
    HOST_store_geometry(m1, 3000, {{.entity = face1}, {.entity = body1}, {.entity = point}});
    w.b->SetGeometrySearchType(static_cast<JA_FEATURE_RECOGNITION_BUILDER_geometry_search>(0));
    // Within M1 the body precedes its face although the face was stored first, and the point is
    // left out. M2's body comes after M1's face, so the sorting is done group by group.
    EXPECT_EQ(w.b->GetSearchGeometry(), (std::vector<tag_t>{body1, face1, body2}));
}

TEST(FeatureRecognition, FacesOfTheCollectors)
{
    // Both passes use the same two rules and differ in the transform's pilo flag, which decides
    // whether the rule with a transform yields occurrences or the underlying faces.
    for (bool pilo : {false, true}) {
        SCOPED_TRACE(pilo);
        RecognitionWork w;
        const tag_t body = HOST_create_body();
        const tag_t faceA = HOST_add_face(body);
        const tag_t faceB = HOST_add_face(body);
        const tag_t xform = HOST_create_xform({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
        HOST_set_pilo_xform(xform, pilo);
        const tag_t occA = HOST_create_occurrence(faceA, xform);
        const tag_t occB = HOST_create_occurrence(faceB, xform);
        const tag_t refA = HOST_create_face_reference(faceA);
        const tag_t refB = HOST_create_face_reference(faceB);
        const tag_t unresolved = HOST_create_face_reference(faceA);
        HOST_set_reference_unresolved(unresolved, true);
        SC_collector* limit = w.b->GetLimitFaces();
        limit->set_works_on_occurrences(true);
        // Only the first of these four entries yields a face. The null tag, the unresolved
        // reference and faceB, which is a face and not a reference to one, are skipped without an
        // error.
        const tag_t first[] = {refA, NULL_TAG, unresolved, faceB};
        limit->add_rule(1, 4, first);
        const tag_t second[] = {refB, refA};
        // This rule carries the transform, so refB and refA become occB and occA when the flag is
        // off, and faceB and faceA when it is on.
        limit->add_rule(1, 2, second, xform);
        std::vector<tag_t> found;
        w.b->Recognize(found);
        // Rule order and order within a rule are kept, and duplicates stay: with the flag on,
        // faceA comes once from each rule and is listed twice.
        const std::vector<tag_t> faces = pilo ? std::vector<tag_t>{faceA, faceB, faceA}
                                              : std::vector<tag_t>{faceA, occB, occA};
        EXPECT_EQ(RecognitionCall(), "RecognizeFeatures([], [], " + RecognitionTags(faces) + ", 0, 0, 0, [])");
        HOST_reset();
    }
}

TEST(FeatureRecognition, ModesCallTheRecognizerWithTheirFacesAndOptions)
{
    struct Case {
        int mode;
        const char* call; // with %s for the faces
    };
    // Mode 3 makes the same call as mode 2 but passes the floor faces instead of the limit faces.
    // Mode 4 makes no recognition call. Modes 5 and 0 expect the same Identify call.
    for (const Case& c : {Case{1, "RecognizeFeatures([E], [HOLE], [L], 1, 0, 1, [OLD])"},
                          Case{2, "RecognizeNxFeatures([E], [HOLE], [L], 1, 0, [OLD])"},
                          Case{3, "RecognizeNxFeatures([E], [HOLE], [F], 1, 0, [OLD])"}, Case{4, ""},
                          Case{5, "IdentifyNxFeatures([E], [HOLE], [L], 1, 0, 1, [OLD])"},
                          Case{0, "IdentifyNxFeatures([E], [HOLE], [L], 1, 0, 1, [OLD])"}}) {
        SCOPED_TRACE(c.mode);
        RecognitionWork w;
        const tag_t body = HOST_create_body();
        const tag_t limitFace = HOST_add_face(body);
        const tag_t floorFace = HOST_add_face(body);
        const tag_t limitRef = HOST_create_face_reference(limitFace);
        const tag_t floorRef = HOST_create_face_reference(floorFace);
        w.b->GetLimitFaces()->add_rule(1, 1, &limitRef);
        w.b->GetFloorFaces()->add_rule(1, 1, &floorRef);
        w.b->SetSearchGeometry({body});
        w.b->SetFeatureTypes({"HOLE"});
        w.b->SetRecognitionType(c.mode);
        w.b->SetMapFeatures(true);
        w.b->SetAddCadAttributes(true);
        w.b->SetUseFeatureNameAsType(true);
        w.b->SetIgnoreWarnings(true);
        const tag_t direction = HOST_create_point(0, 0, 1);
        w.b->SetVecDirection(direction);
        // The old feature goes in through the vector given to Recognize and should show up as the
        // last argument of the call. The found one is what the scripted recognition hands back.
        const tag_t old = RecognitionWork::feature();
        const tag_t found = RecognitionWork::feature();
        HOST_script_recognition({found});
        std::vector<tag_t> features = {old};
        EXPECT_EQ(w.b->Recognize(features), 0);

        std::string expected = c.call;
        // Puts the real tags in place of the letters. Matching the opening bracket along with the
        // key protects other text: if the body's tag is 12, "[E], [HOLE]" becomes "[12], [HOLE]",
        // and the E inside HOLE is untouched. The replacement starts one character after the
        // match, which keeps the bracket.
        for (auto [key, tag] : {std::pair{"E", body}, {"L", limitFace}, {"F", floorFace}, {"OLD", old}}) {
            const std::string k = std::string("[") + key;
            for (std::size_t at = expected.find(k + "]"); at != std::string::npos; at = expected.find(k + "]"))
                expected.replace(at + 1, std::string(key).size(), std::to_string(tag));
            for (std::size_t at = expected.find(k + ","); at != std::string::npos; at = expected.find(k + ","))
                expected.replace(at + 1, std::string(key).size(), std::to_string(tag));
        }
        EXPECT_EQ(RecognitionCall(), expected);
        const std::vector<std::string>& calls = HOST_recognizer_calls();
        // Stops the test here if the log is too short, since the next lines index into it. The
        // direction and the two ignore options must be the first three entries, ahead of the
        // recognition call.
        ASSERT_GE(calls.size(), 3u);
        EXPECT_EQ(calls[0], "SetDirectionVector(" + std::to_string(direction) + ")");
        EXPECT_EQ(calls[1], "SetIgnoreExistingFeatures(0)");
        EXPECT_EQ(calls[2], "SetIgnoreWarnings(1)");
        // In mode 4 the scripted feature is never fetched, so just the old one remains. In the
        // other modes the new feature is appended after it.
        const std::vector<tag_t> all = c.mode == 4 ? std::vector<tag_t>{old} : std::vector<tag_t>{old, found};
        EXPECT_EQ(features, all);
        EXPECT_EQ(w.kept(), all);
        // Naming and finishing cover the old feature as well as the new one, and they happen in
        // mode 4 too.
        EXPECT_TRUE(RecognitionHas(calls, "MFM_set_names(" + RecognitionTags(all) + ")"));
        for (tag_t t : all)
            EXPECT_TRUE(RecognitionHas(calls, "FinishCreation(" + std::to_string(t) + ")"));
        HOST_reset();
    }
}

TEST(FeatureRecognition, RecognizerErrors)
{
    // The first two numbers are handed back as Recognize's result, while 1234 is raised to the
    // caller.
    for (int error : {3935015, 3935016, 1234}) {
        SCOPED_TRACE(error);
        HOST_clear_reports();
        RecognitionWork w;
        const tag_t found = RecognitionWork::feature();
        // Scripts a feature together with the error, to show whether what was found before the
        // failure is kept.
        HOST_script_recognition({found}, error);
        std::vector<tag_t> features;
        int result = 0;
        // The result is declared outside the lambda so that it can be read afterwards. It stays 0
        // when Recognize raises.
        const int raised = mtest::ErrorNumber([&] { result = w.b->Recognize(features); });
        if (error == 1234) {
            EXPECT_EQ(raised, 1234);
            // A raised error leaves the kept set empty even though the script had a feature to
            // offer.
            EXPECT_TRUE(w.kept().empty());
        } else {
            EXPECT_EQ(raised, 0);
            EXPECT_EQ(result, error);
            // With a returned error the feature is still kept and named, and one note is written.
            // The reports are cleared at the top of the loop so that this count starts from
            // nothing.
            EXPECT_EQ(w.kept(), std::vector<tag_t>{found});
            EXPECT_TRUE(RecognitionHas(HOST_recognizer_calls(), "MFM_set_names(" + RecognitionTags({found}) + ")"));
            EXPECT_EQ(HOST_notes().size(), 1u);
        }
        HOST_reset();
    }
}

TEST(FeatureRecognition, CreateAndDeleteFeatures)
{
    RecognitionWork w;
    std::vector<tag_t> earlier = {RecognitionWork::feature()};
    // Mode 4 takes over the features passed in without a recognition call, which makes it a simple
    // way to fill the kept set. Later tests use it for the same purpose.
    w.b->SetRecognitionType(4);
    w.b->Recognize(earlier);
    ASSERT_EQ(w.kept().size(), 1u);

    const tag_t body = HOST_create_body();
    const tag_t face = HOST_add_face(body);
    const tag_t edge = HOST_create_body();
    // A null type makes nothing, and with the last argument false the feature kept earlier stays.
    EXPECT_EQ(w.b->CreateFeature(nullptr, 1, &face, 0, nullptr, false), NULL_TAG);
    EXPECT_EQ(w.kept().size(), 1u);
    // The flag empties the set even when nothing is made.
    EXPECT_EQ(w.b->CreateFeature("HOLE", 0, nullptr, 0, nullptr, true), NULL_TAG);
    EXPECT_TRUE(w.kept().empty());

    const tag_t made = w.b->CreateFeature("HOLE", 1, &face, 1, &edge, false);
    ASSERT_NE(made, NULL_TAG);
    EXPECT_EQ(w.kept(), std::vector<tag_t>{made});
    const std::vector<std::string>& calls = HOST_recognizer_calls();
    // The faces and edges are joined into one list, faces first. The body is not passed to
    // CreateFeature, so it has to be worked out from the entities given; here it is the body that
    // owns the face.
    EXPECT_TRUE(RecognitionHas(calls, "NCFEAT_mfgftrFactory::object(HOLE, " + RecognitionTags({face, edge}) + ", " + std::to_string(body) +
                               ", 4)"));
    EXPECT_TRUE(RecognitionHas(calls, "FinishCreation(" + std::to_string(made) + ")"));
    EXPECT_TRUE(RecognitionHas(calls, "MFM_set_names(" + RecognitionTags({made}) + ")"));
    // When the factory fails, CreateFeature returns a null tag instead of raising, and nothing is
    // added: deleting the one made feature below leaves the set empty.
    HOST_fail_mfgftr(true);
    EXPECT_EQ(w.b->CreateFeature("HOLE", 1, &face, 0, nullptr, false), NULL_TAG);

    const tag_t stranger = RecognitionWork::feature();
    // A feature outside the kept set is refused and its object stays alive. A kept one is removed
    // from the set, destroyed, and reported to the recognizer.
    EXPECT_FALSE(w.b->DeleteFeature(stranger));
    EXPECT_NE(TAG_ask_pointer_of_tag(stranger), nullptr);
    EXPECT_TRUE(w.b->DeleteFeature(made));
    EXPECT_TRUE(w.kept().empty());
    EXPECT_EQ(TAG_ask_pointer_of_tag(made), nullptr);
    EXPECT_TRUE(RecognitionHas(HOST_recognizer_calls(), "RemoveRecognizedFeature(" + std::to_string(made) + ")"));
}

// Records what each update callback delivers. Receive is static because it is registered as a
// plain function, so the listener itself travels through the data pointer.
struct UpdateListener {
    std::vector<std::vector<tag_t>> records;
    static void Receive(void* record, void* data)
    {
        const auto* r = static_cast<CB::FeatureRecognitionUpdate*>(record);
        // Copies the tags out of the record's array, using count as its length, so the checks
        // after commit do not depend on the record still existing.
        static_cast<UpdateListener*>(data)->records.emplace_back(r->features, r->features + r->count);
    }
};

TEST(FeatureRecognition, CommitFinishesTheFeaturesAndTellsTheListeners)
{
    RecognitionWork w;
    UpdateListener listener;
    HOST_register_callback("Feature Recognition Update", &UpdateListener::Receive, &listener);
    // Commit returns a null tag here and also after the successful commit below, so the return
    // value does not tell whether there was anything to do.
    EXPECT_EQ(w.b->commit(), NULL_TAG);
    EXPECT_TRUE(listener.records.empty()); // nothing kept, nothing new
    EXPECT_FALSE(RecognitionHas(HOST_recognizer_calls(), "MFM_apply_post_create([])"));

    const tag_t f1 = RecognitionWork::feature();
    const tag_t f2 = RecognitionWork::feature();
    std::vector<tag_t> features = {f1, f2};
    w.b->SetRecognitionType(4);
    w.b->Recognize(features);
    EXPECT_EQ(w.b->commit(), NULL_TAG);
    // Two features arrive in one notification, in the order they were kept, and not in one
    // notification per feature.
    ASSERT_EQ(listener.records.size(), 1u);
    EXPECT_EQ(listener.records[0], (std::vector<tag_t>{f1, f2}));
    const std::vector<std::string>& calls = HOST_recognizer_calls();
    EXPECT_TRUE(RecognitionHas(calls, "SetStatus(" + std::to_string(f1) + ", 0)"));
    EXPECT_TRUE(RecognitionHas(calls, "SetStatus(" + std::to_string(f2) + ", 0)"));
    EXPECT_TRUE(RecognitionHas(calls, "MFM_apply_post_create(" + RecognitionTags({f1, f2}) + ")"));
}

TEST(FeatureRecognition, CommitWithoutListenersCallsNoList)
{
    RecognitionWork w;
    std::vector<tag_t> features = {RecognitionWork::feature()};
    w.b->SetRecognitionType(4);
    w.b->Recognize(features);
    EXPECT_EQ(w.b->commit(), NULL_TAG);
    // A feature is kept, so there is something to announce. The empty log shows that commit leaves
    // out the callback call when nobody is registered.
    EXPECT_TRUE(HOST_callback_calls().empty());
}

TEST(FeatureRecognition, WithoutARecognizerNothingIsFound)
{
    RecognitionWork w(false);
    const tag_t body = HOST_create_body();
    w.b->SetSearchGeometry({body});
    const tag_t earlier = RecognitionWork::feature();
    // Scripts a feature that a bound recognizer would return, so its absence below shows that the
    // recognizer was not asked.
    HOST_script_recognition({RecognitionWork::feature()});
    std::vector<tag_t> features = {earlier};
    // A missing recognizer is not an error: Recognize returns 0, and the features passed in are
    // still kept.
    EXPECT_EQ(w.b->Recognize(features), 0);
    EXPECT_EQ(features, std::vector<tag_t>{earlier});
    EXPECT_EQ(w.kept(), std::vector<tag_t>{earlier});
    EXPECT_EQ(RecognitionCall(), "");

    std::vector<tag_t> geometry;
    w.b->GetAllGeometryFromPart(geometry);
    w.b->GetGeometryFromWorkpiece(geometry);
    EXPECT_TRUE(geometry.empty());
    w.b->SetGeometrySearchType(static_cast<JA_FEATURE_RECOGNITION_BUILDER_geometry_search>(1));
    // The part does contain a body, but collecting by type 1 gives nothing without a recognizer.
    EXPECT_TRUE(w.b->GetSearchGeometry().empty());
    std::vector<UString> types;
    HOST_set_recognizer_types({"HOLE"}, {"SLOT"});
    w.b->GetRegisteredFeatureTypes(types);
    w.b->GetModelingFeatureTypes(types);
    EXPECT_TRUE(types.empty());
    EXPECT_FALSE(w.b->CanMapFeatures());

    // Initializing late is allowed. Mapping still needs the engine as well as the bound
    // recognizer, so the answer turns true only after the engine is set.
    w.b->Initialize();
    EXPECT_FALSE(w.b->CanMapFeatures());
    HOST_set_recognizer_engine(true);
    EXPECT_TRUE(w.b->CanMapFeatures());
    w.b->SetUseFeatureNameAsType(true);
    w.b->GetRegisteredFeatureTypes(types);
    w.b->GetModelingFeatureTypes(types);
    // Both getters add to the vector they are given, so the registered types come first and the
    // modeling types follow.
    EXPECT_EQ(types, (std::vector<UString>{"HOLE", "SLOT"}));
    // The 1 is the option to use the feature name as type, set a few lines above.
    EXPECT_TRUE(RecognitionHas(HOST_recognizer_calls(), "GetIdentificationFeatureTypes(1)"));
}

TEST(FeatureRecognition, DestructionDeletesTheCollectorsAndKeepsTheFeatures)
{
    RecognitionWork w;
    // The tags are read before the destruction because the builder cannot be asked for its
    // collectors afterwards.
    const tag_t limit = w.b->GetLimitFaces()->GetObjectTag();
    const tag_t floor = w.b->GetFloorFaces()->GetObjectTag();
    std::vector<tag_t> features = {RecognitionWork::feature()};
    w.b->SetRecognitionType(4);
    w.b->Recognize(features);
    w.b->cascade_destroy();
    // The collectors go in a fixed order, limit faces before floor faces.
    EXPECT_EQ(HOST_collector_deletions(), (std::vector<tag_t>{limit, floor}));
    EXPECT_EQ(TAG_ask_pointer_of_tag(limit), nullptr);
    EXPECT_EQ(TAG_ask_pointer_of_tag(floor), nullptr);
    EXPECT_EQ(HOST_recognizer_calls().back(), "Reset");
    // The builder keeps features without owning them, so the feature's object outlives it.
    EXPECT_NE(TAG_ask_pointer_of_tag(features[0]), nullptr);
    EXPECT_EQ(HOST_live_objects(CB::FeatureRecognitionBuilderClassId).size(), 0u);
}

TEST(FeatureRecognition, UndoToAMarkTakesEverySetterBack)
{
    RecognitionWork w;
    const std::vector<std::string> before = w.attributes();
    // The mark has to be set before the first setter, because undoing to it takes back what was
    // changed after it.
    const UNDO_PYX_mark_t mark = w.f.mark();
    w.b->SetRecognitionType(3);
    w.b->SetVecDirection(HOST_create_point(0, 0, 1));
    w.b->SetUseFeatureNameAsType(true);
    w.b->SetAssignColor(true);
    w.b->SetAddCadAttributes(true);
    w.b->SetIgnoreExistingFeatures(true);
    w.b->SetMapFeatures(true);
    w.b->SetIgnoreWarnings(true);
    w.b->SetFeatureTypes({"HOLE", "SLOT"});
    // One collector is replaced by a new one and the other by null, so the undo must restore both
    // kinds of change.
    w.b->SetLimitFaces(HOST_create_collector({}));
    w.b->SetFloorFaces(nullptr);
    // Proves that the setters changed the stored state. Without this, the final comparison would
    // pass even if neither the setters nor the undo did anything.
    ASSERT_NE(w.attributes(), before);
    w.f.undo_to(mark);
    EXPECT_EQ(w.attributes(), before);
}

} // namespace
