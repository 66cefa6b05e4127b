/*
 * Stands in for the CAM feature recognizer, the module root that hands it out and the
 * manufacturing-feature functions used on its results. Answers are set beforehand through the
 * HOST_ functions and held in one state, which the methods read as they are called. Recognition
 * calls log their arguments and then take the next scripted result from a queue, while created
 * features are real host objects that can be listed by part afterwards. The recognizer, engine and
 * root objects hold no data of their own, so a host reset of the shared state is enough to start
 * again.
 */
#include "feature_recognizer.hpp"
#include "dostrel/error.hpp"
#include "hestor/ncfeat.hpp"
#include "kelmora/part.hpp"

#include <deque>
#include <map>
#include <set>

namespace {
constexpr const char* kRecognizerFile = "feature_recognizer";

// One queued recognition result. Both parts can be set together: the tags are delivered first,
// then a nonzero error is raised.
struct RecognizerScripted {
    std::vector<tag_t> found;
    int error = 0;
};
struct RecognizerState {
    int answer = 0;
    bool noRoot = false;
    bool engine = false;
    bool failMfgftr = false;
    // Consumed from the front, one entry for each recognition call, in the order scripted.
    std::deque<RecognizerScripted> recognitions;
    std::vector<std::string> types, identificationTypes;
    std::set<tag_t> invisible, notLoadable;
    // Status by feature tag, written by NCFEAT::SetStatus and read by AskStatus; it is kept here
    // and not in the feature object.
    std::map<tag_t, int> statuses;
    std::vector<std::string> calls;
};
RecognizerState& recognizerState()
{
    // Allocated on first use and not deleted, so the state does not depend on the order in which
    // static objects are built or destroyed.
    static auto* s = new RecognizerState;
    return *s;
}
HOST_RESET_HOOK([] { recognizerState() = RecognizerState{}; });
Cam::FeatureRecognizer g_recognizer;
Cam::FeatureRecognitionEngine g_engine;
CAM_module_root g_root;

// Formats tags for the log: 5 and 7 become "[5, 7]". A null pointer or a count of 0 gives "[]", so
// callers may pass either.
std::string tags(const tag_t* t, int n)
{
    std::string out;
    for (int i = 0; i < n && t; ++i)
        out += (i ? ", " : "") + std::to_string(t[i]);
    return "[" + out + "]";
}
std::string tags(const std::vector<tag_t>& t) { return tags(t.data(), static_cast<int>(t.size())); }
std::string texts(const std::vector<VORN::UString>& t)
{
    std::string out;
    for (std::size_t i = 0; i < t.size(); ++i)
        out += (i ? ", " : "") + std::string(t[i].c_str());
    return "[" + out + "]";
}
const char* flag(bool b) { return b ? "1" : "0"; }
void recognizerRecord(std::string call) { recognizerState().calls.push_back(std::move(call)); }

// Shared ending of the three recognition methods. With nothing queued it leaves features untouched
// and succeeds; otherwise it appends to what the caller already had, without clearing or removing
// duplicates.
void recognize(std::vector<tag_t>& features)
{
    if (recognizerState().recognitions.empty())
        return;
    // Copied because pop_front destroys the queued entry. Popping before the raise means a failing
    // result is used up too, and the next call goes on to the one after it.
    const RecognizerScripted s = recognizerState().recognitions.front();
    recognizerState().recognitions.pop_front();
    features.insert(features.end(), s.found.begin(), s.found.end());
    if (s.error)
        ERROR_raise(kRecognizerFile, __LINE__, s.error, "Feature recognition failed.");
}
} // namespace

namespace Cam {

void FeatureRecognizer::SetDirectionVector(tag_t direction)
{
    recognizerRecord("SetDirectionVector(" + std::to_string(direction) + ")");
}
void FeatureRecognizer::SetIgnoreExistingFeatures(bool ignore)
{
    recognizerRecord(std::string("SetIgnoreExistingFeatures(") + flag(ignore) + ")");
}
void FeatureRecognizer::SetIgnoreWarnings(bool ignore) { recognizerRecord(std::string("SetIgnoreWarnings(") + flag(ignore) + ")"); }

void FeatureRecognizer::RecognizeFeatures(int count, const tag_t* entities, const std::vector<VORN::UString>& types,
                                          const std::vector<tag_t>& faces, bool mapFeatures, bool assignColor,
                                          bool addCad, std::vector<tag_t>& features)
{
    // Logged before recognize runs, so the last list shows the tags the caller passed in and not
    // the ones found.
    recognizerRecord("RecognizeFeatures(" + tags(entities, count) + ", " + texts(types) + ", " + tags(faces) + ", " +
           flag(mapFeatures) + ", " + flag(assignColor) + ", " + flag(addCad) + ", " + tags(features) + ")");
    recognize(features);
}

void FeatureRecognizer::RecognizeNxFeatures(int count, const tag_t* entities, const std::vector<VORN::UString>& types,
                                            const std::vector<tag_t>& faces, bool mapFeatures, bool assignColor,
                                            std::vector<tag_t>& features)
{
    // Takes from the same queue as the other two methods, so a scripted result goes to whichever
    // of them is called first.
    recognizerRecord("RecognizeNxFeatures(" + tags(entities, count) + ", " + texts(types) + ", " + tags(faces) + ", " +
           flag(mapFeatures) + ", " + flag(assignColor) + ", " + tags(features) + ")");
    recognize(features);
}

void FeatureRecognizer::IdentifyNxFeatures(int count, const tag_t* entities, const std::vector<VORN::UString>& types,
                                           const std::vector<tag_t>& faces, bool mapFeatures, bool assignColor,
                                           bool nameAsType, std::vector<tag_t>& features)
{
    recognizerRecord("IdentifyNxFeatures(" + tags(entities, count) + ", " + texts(types) + ", " + tags(faces) + ", " +
           flag(mapFeatures) + ", " + flag(assignColor) + ", " + flag(nameAsType) + ", " + tags(features) + ")");
    recognize(features);
}

void FeatureRecognizer::GetFeatureTypes(std::vector<VORN::UString>& types) const
{
    // Appends to the caller's list and, unlike the identification variant, leaves no record.
    for (const std::string& t : recognizerState().types)
        types.emplace_back(t);
}

void FeatureRecognizer::GetIdentificationFeatureTypes(bool nameAsType, std::vector<VORN::UString>& types,
                                                      bool& flagOut) const
{
    recognizerRecord(std::string("GetIdentificationFeatureTypes(") + flag(nameAsType) + ")");
    for (const std::string& t : recognizerState().identificationTypes)
        types.emplace_back(t);
    // Set to true whatever the scripted types or nameAsType are.
    flagOut = true;
}

bool FeatureRecognizer::IsVisible(tag_t entity) const { return !recognizerState().invisible.count(entity); }

// The second argument has no effect, and nothing is loaded or recorded; the answer depends on the
// scripted set alone.
bool FeatureRecognizer::EnsureIsFullyLoaded(tag_t entity, bool) { return !recognizerState().notLoadable.count(entity); }

void FeatureRecognizer::RemoveRecognizedFeature(tag_t feature)
{
    recognizerRecord("RemoveRecognizedFeature(" + std::to_string(feature) + ")");
}

void FeatureRecognizer::Reset() { recognizerRecord("Reset"); }

FeatureRecognitionEngine* FeatureRecognizer::GetEngine() const { return recognizerState().engine ? &g_engine : nullptr; }

} // namespace Cam

Cam::FeatureRecognizer* CAM_module_root::AskFeatureRecognizer(bool)
{
    // The answer picks one of three outcomes: -1 returns null, 0 returns the shared recognizer,
    // and another value such as 5 is raised as error 5. The create argument plays no part.
    const int answer = recognizerState().answer;
    if (answer == -1)
        return nullptr;
    if (answer != 0)
        ERROR_raise(kRecognizerFile, __LINE__, answer, "The feature recognizer is not available.");
    return &g_recognizer;
}

CAM_module_root* PART_ask_cam_module_root() { return recognizerState().noRoot ? nullptr : &g_root; }

NCFEAT* NCFEAT_mfgftrFactory::object(tag_t part, const VORN::UString& type, const std::vector<tag_t>& entities,
                                     tag_t body, int method)
{
    // The part is not in the record. It is logged ahead of the scripted failure, so an attempt
    // that returns null can be seen as well.
    recognizerRecord(std::string("NCFEAT_mfgftrFactory::object(") + type.c_str() + ", " + tags(entities) + ", " +
           std::to_string(body) + ", " + std::to_string(method) + ")");
    if (recognizerState().failMfgftr)
        return nullptr;
    NCFEAT* feature = HOST_create_feature();
    // Assigning the part is what lets MFM_ask_nc_features find the new feature. Type, entities,
    // body and method are logged but not stored on it.
    HOST_set_part_of_object(feature->GetObjectTag(), part);
    return feature;
}

std::vector<tag_t> MFM_ask_nc_features(tag_t part, const char*)
{
    std::vector<tag_t> out;
    // Builds the list afresh from the live objects, so deleted features drop out without
    // bookkeeping. The result keeps the order of HOST_live_tags, subclasses of NCFEAT count as
    // well, and the filter argument is ignored.
    for (tag_t t : HOST_live_tags()) {
        VORN::OM::Object* o = TAG_ask_pointer_of_tag(t);
        if (VORN::OM::IsSubClass(o->GetClassId(), NCFEAT::ClassId) && PART_ask_part_of_object(t) == part)
            out.push_back(t);
    }
    return out;
}

void MFM_apply_post_create(int count, const tag_t* features)
{
    recognizerRecord("MFM_apply_post_create(" + tags(features, count) + ")");
}

void MFM_set_names(const std::vector<tag_t>& features) { recognizerRecord("MFM_set_names(" + tags(features) + ")"); }

void NCFEAT::FinishCreation() { recognizerRecord("FinishCreation(" + std::to_string(GetObjectTag()) + ")"); }

void NCFEAT::SetStatus(int status)
{
    recognizerRecord("SetStatus(" + std::to_string(GetObjectTag()) + ", " + std::to_string(status) + ")");
    recognizerState().statuses[GetObjectTag()] = status;
}

int NCFEAT::AskStatus() const
{
    auto it = recognizerState().statuses.find(GetObjectTag());
    // A feature whose status was not set since the last reset reads as 0.
    return it == recognizerState().statuses.end() ? 0 : it->second;
}

void HOST_set_recognizer_answer(int answer) { recognizerState().answer = answer; }
// One-way: the root comes back with the host reset.
void HOST_remove_cam_module_root() { recognizerState().noRoot = true; }
// Adds to the queue instead of replacing it, so two calls script the next two recognitions.
void HOST_script_recognition(const std::vector<tag_t>& found, int error) { recognizerState().recognitions.push_back({found, error}); }
void HOST_set_recognizer_types(const std::vector<std::string>& types,
                               const std::vector<std::string>& identificationTypes)
{
    recognizerState().types = types;
    recognizerState().identificationTypes = identificationTypes;
}
void HOST_set_entity_invisible(tag_t entity, bool invisible)
{
    // Being a set, it needs one erase to make an entity visible again, however often it was
    // hidden.
    if (invisible)
        recognizerState().invisible.insert(entity);
    else
        recognizerState().invisible.erase(entity);
}
void HOST_set_entity_not_loadable(tag_t entity, bool notLoadable)
{
    if (notLoadable)
        recognizerState().notLoadable.insert(entity);
    else
        recognizerState().notLoadable.erase(entity);
}
void HOST_set_recognizer_engine(bool present) { recognizerState().engine = present; }
void HOST_fail_mfgftr(bool fail) { recognizerState().failMfgftr = fail; }
// Refers to the live log, which grows with later calls and empties on reset; copy it to compare
// two moments.
const std::vector<std::string>& HOST_recognizer_calls() { return recognizerState().calls; }
