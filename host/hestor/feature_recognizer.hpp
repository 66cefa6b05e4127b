#pragma once
// The feature recognizer of the CAM feature services, held by the CAM module root, and the manufacturing-feature
// functions that finish, name and list what it found.
#include "dostrel/om.hpp"
#include "dostrel/ustring.hpp"

#include <string>
#include <vector>

class NCFEAT;
class PART_part;

namespace Cam {

// The feature-based machining engine a recognizer may hold.
class HOST_API FeatureRecognitionEngine {};

class HOST_API FeatureRecognizer {
public:
    // Recorded: "SetDirectionVector(<tag>)", "SetIgnoreExistingFeatures(<0|1>)", "SetIgnoreWarnings(<0|1>)".
    void SetDirectionVector(tag_t direction);
    void SetIgnoreExistingFeatures(bool ignore);
    void SetIgnoreWarnings(bool ignore);
    // Each records its arguments, then appends the scripted feature tags to features, or raises the scripted error
    // (after appending the tags scripted to come before it).
    void RecognizeFeatures(int count, const tag_t* entities, const std::vector<VORN::UString>& types,
                           const std::vector<tag_t>& faces, bool mapFeatures, bool assignColor, bool addCad,
                           std::vector<tag_t>& features);
    void RecognizeNxFeatures(int count, const tag_t* entities, const std::vector<VORN::UString>& types,
                             const std::vector<tag_t>& faces, bool mapFeatures, bool assignColor,
                             std::vector<tag_t>& features);
    void IdentifyNxFeatures(int count, const tag_t* entities, const std::vector<VORN::UString>& types,
                            const std::vector<tag_t>& faces, bool mapFeatures, bool assignColor, bool nameAsType,
                            std::vector<tag_t>& features);
    // The scripted type lists, appended.
    void GetFeatureTypes(std::vector<VORN::UString>& types) const;
    void GetIdentificationFeatureTypes(bool nameAsType, std::vector<VORN::UString>& types, bool& flag) const;
    // True unless a test says otherwise for the entity.
    bool IsVisible(tag_t entity) const;
    bool EnsureIsFullyLoaded(tag_t entity, bool report);
    // Recorded: "RemoveRecognizedFeature(<tag>)", "Reset".
    void RemoveRecognizedFeature(tag_t feature);
    void Reset();
    // The engine; null unless a test gives the recognizer one.
    FeatureRecognitionEngine* GetEngine() const;
};

} // namespace Cam

// The CAM module root of the session's part.
class HOST_API CAM_module_root {
public:
    // The recognizer (create: make it when needed); null, or raises, as a test says.
    Cam::FeatureRecognizer* AskFeatureRecognizer(bool create);
};
// The module root; null while a test removes it.
HOST_API CAM_module_root* PART_ask_cam_module_root();

// Manufacturing features.
struct HOST_API NCFEAT_mfgftrFactory {
    // A new machining feature of the part of that type over the entities, with the body and search method;
    // recorded as "NCFEAT_mfgftrFactory::object(<type>, [<entities>], <body>, <method>)". Null while a test
    // makes it fail.
    static NCFEAT* object(tag_t part, const VORN::UString& type, const std::vector<tag_t>& entities, tag_t body,
                          int method);
};
// The machining features of the part (filter null: every one), in tag order.
HOST_API std::vector<tag_t> MFM_ask_nc_features(tag_t part, const char* filter);
// Recorded: "MFM_apply_post_create([<tags>])", "MFM_set_names([<tags>])".
HOST_API void MFM_apply_post_create(int count, const tag_t* features);
HOST_API void MFM_set_names(const std::vector<tag_t>& features);

// Test surface; the host reset puts every answer back and forgets every record.
// What the recognizer query does: 0 answers the recognizer (the default), -1 answers none, another number
// raises it.
HOST_API void HOST_set_recognizer_answer(int answer);
HOST_API void HOST_remove_cam_module_root();
// The next recognition call appends these tags, then raises error (0: none).
HOST_API void HOST_script_recognition(const std::vector<tag_t>& found, int error = 0);
HOST_API void HOST_set_recognizer_types(const std::vector<std::string>& types,
                                        const std::vector<std::string>& identificationTypes);
HOST_API void HOST_set_entity_invisible(tag_t entity, bool invisible);
HOST_API void HOST_set_entity_not_loadable(tag_t entity, bool notLoadable);
HOST_API void HOST_set_recognizer_engine(bool present);
HOST_API void HOST_fail_mfgftr(bool fail);
// Every recognizer and manufacturing-feature call since the reset, in order.
HOST_API const std::vector<std::string>& HOST_recognizer_calls();
