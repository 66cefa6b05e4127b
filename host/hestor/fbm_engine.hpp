#pragma once
// The feature-based machining engine of the CAM feature services and its knowledge in memory: feature types
// (each with a parent type and two creation settings), rule folders holding recognition rules, and rule
// libraries holding inference rules. A folder or a library is found by its own path, a rule by its folder's
// path, "/" and its name; a feature type by its name. The knowledge owns every object in it; a reload drops
// every object made since the last save, so pointers into the knowledge are not kept across one.
#include "dostrel/om.hpp"
#include "dostrel/ustring.hpp"

#include <memory>
#include <string>
#include <vector>

enum class VoskFbmKind : int { FeatureType, RuleFolder, RecognitionRule, InferRuleLibrary, InferenceRule };

class HOST_API VoskFbmObject {
public:
    virtual ~VoskFbmObject() = default;
    VoskFbmKind getKind() const { return m_kind; }
    const VORN::UString& getName() const { return m_name; }
    // A change of the knowledge: it has unsaved changes from then on.
    void setName(const VORN::UString& name);

protected:
    explicit VoskFbmObject(VoskFbmKind kind) : m_kind(kind) {}
    VoskFbmObject(const VoskFbmObject&) = default;

private:
    VoskFbmKind m_kind;
    VORN::UString m_name;
};

class HOST_API VoskFbmFeatureType : public VoskFbmObject {
public:
    VoskFbmFeatureType() : VoskFbmObject(VoskFbmKind::FeatureType) {}
    VoskFbmFeatureType* getParent() const { return m_parent; }
    void setParent(VoskFbmFeatureType* parent);
    // The two creation settings of a type: whether it is abstract (no feature is made of it) and whether the user
    // made it.
    bool isAbstract() const { return m_abstract; }
    void setAbstract(bool on);
    bool isUserDefined() const { return m_userDefined; }
    void setUserDefined(bool on);

private:
    friend struct VoskFbmKnowledgeAccess;
    VoskFbmFeatureType* m_parent = nullptr;
    bool m_abstract = true;
    bool m_userDefined = false;
};

class HOST_API VoskFbmRuleFolder : public VoskFbmObject {
public:
    VoskFbmRuleFolder() : VoskFbmObject(VoskFbmKind::RuleFolder) {}
    const std::string& getPath() const { return m_path; }

private:
    friend class VoskKvaroFbmEngine;
    friend struct VoskFbmKnowledgeAccess;
    std::string m_path;
};

class HOST_API VoskFbmRecognitionRule : public VoskFbmObject {
public:
    VoskFbmRecognitionRule() : VoskFbmObject(VoskFbmKind::RecognitionRule) {}
    VoskFbmRuleFolder* getFolder() const { return m_folder; }
    void setFolder(VoskFbmRuleFolder* folder);
    VoskFbmFeatureType* getFeatureType() const { return m_featureType; }
    void setFeatureType(VoskFbmFeatureType* type);
    // Bits 1, 2, 4 and 8.
    int getMatchOptions() const { return m_matchOptions; }
    void setMatchOptions(int options);
    // Folder path, "/", name; the name alone without a folder.
    std::string getPath() const;

private:
    friend struct VoskFbmKnowledgeAccess;
    VoskFbmRuleFolder* m_folder = nullptr;
    VoskFbmFeatureType* m_featureType = nullptr;
    int m_matchOptions = 0;
};

class HOST_API VoskFbmInferenceRule : public VoskFbmObject {
public:
    VoskFbmInferenceRule() : VoskFbmObject(VoskFbmKind::InferenceRule) {}
};

class HOST_API VoskFbmInferRuleLibrary : public VoskFbmObject {
public:
    VoskFbmInferRuleLibrary() : VoskFbmObject(VoskFbmKind::InferRuleLibrary) {}
    const std::string& getPath() const { return m_path; }
    int getRuleCount() const { return static_cast<int>(m_rules.size()); }
    VoskFbmInferenceRule* getRule(int index) const;

private:
    friend class VoskKvaroFbmEngine;
    friend struct VoskFbmKnowledgeAccess;
    std::string m_path;
    std::vector<std::unique_ptr<VoskFbmInferenceRule>> m_rules;
};

// The engine the feature recognizer holds (Cam::FeatureRecognizer::GetEngine). Its calls, but for the lookups
// and the unsaved-changes query, are recorded in order (HOST_fbm_engine_calls).
class HOST_API VoskKvaroFbmEngine {
public:
    // Lookups: null when nothing of that kind is there.
    VoskFbmFeatureType* findFeatureType(const VORN::UString& name) const;
    // Any object at the path: folder, library or rule.
    VoskFbmObject* findObject(const VORN::UString& path) const;
    VoskFbmRuleFolder* findRuleFolder(const VORN::UString& path) const;
    VoskFbmInferRuleLibrary* findRuleLibrary(const VORN::UString& path) const;
    // The knowledge's type check; false for null.
    static bool isRecognitionRule(const VoskFbmObject* object);

    // New objects are the caller's until added; each addition takes its object over and answers it. A rule goes
    // into the folder it names.
    std::unique_ptr<VoskFbmFeatureType> createFeatureType(const VORN::UString& name) const;
    std::unique_ptr<VoskFbmRecognitionRule> createRecognitionRule() const;
    VoskFbmFeatureType* addFeatureType(std::unique_ptr<VoskFbmFeatureType> type);
    VoskFbmRecognitionRule* addRecognitionRule(std::unique_ptr<VoskFbmRecognitionRule> rule);

    // Teaches the rule from the faces: "teachFeature(<rule path>, [<faces>])"; answers 0.
    int teachFeature(VoskFbmRecognitionRule* rule, const std::vector<tag_t>& faces);
    // Makes inference rules in the library for the feature's operations and reports them in created (replaced):
    // the names scripted with HOST_script_taught_rules, else one rule "InferenceRule_<n>" (n: the library's
    // count after it). "teachOperations(<feature>, [<operations>], <library path>)"; answers 0.
    int teachOperations(tag_t feature, const std::vector<tag_t>& operations, VoskFbmInferRuleLibrary* library,
                        std::vector<VoskFbmInferenceRule*>& created);
    // "setCurrentRecFeatureTypePaths([<types>])"; the list is read back with getCurrentRecFeatureTypePaths.
    void setCurrentRecFeatureTypePaths(const std::vector<VORN::UString>& types);
    const std::vector<VORN::UString>& getCurrentRecFeatureTypePaths() const;
    // "findFeatures([<types>], [<faces>], [<features as they came>])", then appends the next scripted tags.
    void findFeatures(const std::vector<VORN::UString>& types, const std::vector<tag_t>& faces,
                      std::vector<tag_t>& features);
    // "saveKnowledge": the knowledge as it is becomes the saved one.
    void saveKnowledge();
    // "loadKnowledge(<0|1>)": the saved knowledge comes back; what changed since is dropped.
    void loadKnowledge(bool reload);
    bool hasUnsavedChanges() const;
};

namespace hestor {
// The one engine, for the recognizer.
HOST_API VoskKvaroFbmEngine* FbmEngine();
} // namespace hestor

// Test surface. The knowledge a test lays out counts as saved (no unsaved changes); the host reset empties it,
// forgets every script and record and puts the failures back.
HOST_API VoskFbmFeatureType* HOST_add_fbm_feature_type(const char* name, const char* parent = nullptr);
HOST_API VoskFbmRuleFolder* HOST_add_fbm_rule_folder(const char* path);
// A rule in the folder of that path (made when needed); type null or unknown: a rule without a feature type.
HOST_API VoskFbmRecognitionRule* HOST_add_fbm_recognition_rule(const char* folder, const char* name,
                                                               const char* type, int matchOptions = 0);
HOST_API VoskFbmInferRuleLibrary* HOST_add_fbm_rule_library(const char* path);
// The next teachOperations makes rules of these names.
HOST_API void HOST_script_taught_rules(const std::vector<std::string>& names);
// The next findFeatures appends these tags.
HOST_API void HOST_script_found_features(const std::vector<tag_t>& features);
// The next recorded call of that name (e.g. "saveKnowledge", "teachFeature") raises error instead; 0 lifts it.
HOST_API void HOST_fail_fbm_engine_call(const char* name, int error);
// Marks the knowledge as having unsaved changes, or not, as a change elsewhere would.
HOST_API void HOST_set_fbm_unsaved(bool unsaved);
HOST_API const std::vector<std::string>& HOST_fbm_engine_calls();
