/*
 * Plays a feature machining engine for tests: it keeps rules and types in memory beside a saved
 * copy, logs calls and gives scripted answers. Engine calls that go through fbmRecord are logged
 * first and may then raise a failure set for their name, before they change anything else. Setters
 * and added objects mark the knowledge unsaved; saving copies memory over the saved side, loading
 * copies it back. The HOST_add functions lay objects out on both sides at once, so that a later
 * load still finds them.
 */
#include "fbm_engine.hpp"
#include "dostrel/error.hpp"

#include <deque>
#include <map>
#include <unordered_map>

using VORN::UString;

// The knowledge: what the engine has in memory, and what it saved last.
struct VoskFbmKnowledge {
    // Objects are held by pointer, so their addresses stay the same while the vectors grow; the
    // links between them and the pointers handed to callers depend on that.
    std::vector<std::unique_ptr<VoskFbmFeatureType>> types;
    std::vector<std::unique_ptr<VoskFbmRuleFolder>> folders;
    std::vector<std::unique_ptr<VoskFbmRecognitionRule>> rules;
    std::vector<std::unique_ptr<VoskFbmInferRuleLibrary>> libraries;
};

// Sets paths and copies knowledge on the objects' members directly. Unlike the setters, SetPath
// does not mark the knowledge unsaved.
struct VoskFbmKnowledgeAccess {
    static void SetPath(VoskFbmRuleFolder& folder, std::string path) { folder.m_path = std::move(path); }
    static void SetPath(VoskFbmInferRuleLibrary& library, std::string path) { library.m_path = std::move(path); }
    // A deep copy, the links between its objects remade.
    static void Copy(const VoskFbmKnowledge& from, VoskFbmKnowledge& to)
    {
        // The copy is built aside and moved over the target at the end, so an exception on the way
        // leaves the target as it was.
        VoskFbmKnowledge made;
        // These map each source object to its copy, for remaking the links.
        std::unordered_map<const VoskFbmFeatureType*, VoskFbmFeatureType*> types;
        std::unordered_map<const VoskFbmRuleFolder*, VoskFbmRuleFolder*> folders;
        for (const auto& t : from.types)
            types[t.get()] = made.types.emplace_back(std::make_unique<VoskFbmFeatureType>(*t)).get();
        // A copied type still points at its parent in the source. The links are remade in a second
        // pass because a parent may stand after its child; a parent that is not in the source
        // knowledge becomes null.
        for (const auto& t : made.types)
            t->m_parent = t->m_parent ? types[t->m_parent] : nullptr;
        for (const auto& f : from.folders)
            folders[f.get()] = made.folders.emplace_back(std::make_unique<VoskFbmRuleFolder>(*f)).get();
        // Rules come after types and folders, whose maps must be complete by now.
        for (const auto& r : from.rules) {
            VoskFbmRecognitionRule* rule = made.rules.emplace_back(std::make_unique<VoskFbmRecognitionRule>(*r)).get();
            rule->m_folder = rule->m_folder ? folders[rule->m_folder] : nullptr;
            rule->m_featureType = rule->m_featureType ? types[rule->m_featureType] : nullptr;
        }
        for (const auto& l : from.libraries) {
            // A library owns its rules through unique pointers and so cannot be copied whole; it
            // is rebuilt with a copy of each rule. The setName below also marks the knowledge
            // unsaved, so callers must set that flag after Copy.
            auto library = std::make_unique<VoskFbmInferRuleLibrary>();
            library->setName(l->getName());
            library->m_path = l->m_path;
            for (const auto& rule : l->m_rules)
                library->m_rules.push_back(std::make_unique<VoskFbmInferenceRule>(*rule));
            made.libraries.push_back(std::move(library));
        }
        to = std::move(made);
    }
};

namespace {
constexpr const char* kFbmEngineFile = "fbm_engine";

struct FbmEngineState {
    VoskFbmKnowledge current, saved;
    bool unsaved = false;
    std::vector<UString> currentTypes;
    // One entry answers one teachOperations call, first in, first out; found serves findFeatures
    // the same way.
    std::deque<std::vector<std::string>> taught;
    std::deque<std::vector<tag_t>> found;
    // The error to raise by method name, used up by the first call that meets it.
    std::map<std::string, int> failures;
    std::vector<std::string> calls;
};
FbmEngineState& fbmEngineState()
{
    static auto* s = new FbmEngineState;
    return *s;
}
// Destroys the objects on both sides, so pointers to them from before the reset must not be used.
HOST_RESET_HOOK([] { fbmEngineState() = FbmEngineState{}; });
// The one engine handed out; the methods here keep their data in FbmEngineState, so the reset need
// not touch it.
VoskKvaroFbmEngine g_fbmEngine;

// Setters call this for objects not yet added too, so just naming a new feature type marks the
// knowledge unsaved.
void fbmChanged() { fbmEngineState().unsaved = true; }

// Records the call, then raises the failure set for its name.
void fbmRecord(const std::string& name, const std::string& call)
{
    // Logged before the lookup, so a call that fails shows in the list too.
    fbmEngineState().calls.push_back(call);
    auto it = fbmEngineState().failures.find(name);
    if (it == fbmEngineState().failures.end())
        return;
    // Copied out, as the erase ends the iterator. Erasing before the raise lets the next call of
    // that name go through.
    const int error = it->second;
    fbmEngineState().failures.erase(it);
    ERROR_raise(kFbmEngineFile, __LINE__, error, "The feature-based machining engine failed in %s.", name.c_str());
}

// Tags 12 and 15 give "[12, 15]", no tags give "[]".
std::string fbmTags(const std::vector<tag_t>& tags)
{
    std::string out;
    for (std::size_t i = 0; i < tags.size(); ++i)
        out += (i ? ", " : "") + std::to_string(tags[i]);
    return "[" + out + "]";
}

std::string fbmTexts(const std::vector<UString>& texts)
{
    std::string out;
    for (std::size_t i = 0; i < texts.size(); ++i)
        out += (i ? ", " : "") + std::string(texts[i].c_str());
    return "[" + out + "]";
}

VoskFbmFeatureType* fbmTypeIn(const VoskFbmKnowledge& k, const UString& name)
{
    // The first match wins: names are not kept unique when types are added.
    for (const auto& t : k.types)
        if (t->getName() == name)
            return t.get();
    return nullptr;
}

VoskFbmRuleFolder* fbmFolderIn(const VoskFbmKnowledge& k, const std::string& path)
{
    for (const auto& f : k.folders)
        if (f->getPath() == path)
            return f.get();
    return nullptr;
}

VoskFbmInferRuleLibrary* fbmLibraryIn(const VoskFbmKnowledge& k, const std::string& path)
{
    for (const auto& l : k.libraries)
        if (l->getPath() == path)
            return l.get();
    return nullptr;
}

// Lays out the same objects in the knowledge in memory and in the saved one; answers the one in memory.
template <class F>
auto fbmLayOut(F&& add)
{
    // Runs add once for each side, so add must look up its links in the knowledge it is given;
    // otherwise an object in memory could point into the saved side. The setters inside add raise
    // the unsaved flag, so it is put back: laying out is no change to save.
    FbmEngineState& s = fbmEngineState();
    const bool unsaved = s.unsaved;
    add(s.saved);
    auto* made = add(s.current);
    s.unsaved = unsaved;
    return made;
}
} // namespace

void VoskFbmObject::setName(const UString& name)
{
    m_name = name;
    fbmChanged();
}

void VoskFbmFeatureType::setParent(VoskFbmFeatureType* parent)
{
    m_parent = parent;
    fbmChanged();
}

void VoskFbmFeatureType::setAbstract(bool on)
{
    m_abstract = on;
    fbmChanged();
}

void VoskFbmFeatureType::setUserDefined(bool on)
{
    m_userDefined = on;
    fbmChanged();
}

void VoskFbmRecognitionRule::setFolder(VoskFbmRuleFolder* folder)
{
    m_folder = folder;
    fbmChanged();
}

void VoskFbmRecognitionRule::setFeatureType(VoskFbmFeatureType* type)
{
    m_featureType = type;
    fbmChanged();
}

void VoskFbmRecognitionRule::setMatchOptions(int options)
{
    m_matchOptions = options;
    fbmChanged();
}

std::string VoskFbmRecognitionRule::getPath() const
{
    // Folder "a/b" and name "R" give "a/b/R". A folder with an empty path still adds its slash and
    // gives "/R", while a rule with no folder gives "R".
    return m_folder ? m_folder->getPath() + "/" + getName().c_str() : std::string(getName().c_str());
}

VoskFbmInferenceRule* VoskFbmInferRuleLibrary::getRule(int index) const
{
    return index >= 0 && index < getRuleCount() ? m_rules[static_cast<std::size_t>(index)].get() : nullptr;
}

VoskFbmFeatureType* VoskKvaroFbmEngine::findFeatureType(const UString& name) const
{
    return fbmTypeIn(fbmEngineState().current, name);
}

VoskFbmObject* VoskKvaroFbmEngine::findObject(const UString& path) const
{
    // Where paths are equal, the order decides: folder, library, recognition rule, then inference
    // rule. Feature types are not searched.
    const VoskFbmKnowledge& k = fbmEngineState().current;
    const std::string p = path.c_str();
    if (VoskFbmRuleFolder* folder = fbmFolderIn(k, p))
        return folder;
    if (VoskFbmInferRuleLibrary* library = fbmLibraryIn(k, p))
        return library;
    for (const auto& r : k.rules)
        if (r->getPath() == p)
            return r.get();
    // An inference rule has its path through its library: rule "R" in library "lib/holes" answers
    // to "lib/holes/R".
    for (const auto& l : k.libraries)
        for (const auto& r : l->m_rules)
            if (l->getPath() + "/" + r->getName().c_str() == p)
                return r.get();
    return nullptr;
}

VoskFbmRuleFolder* VoskKvaroFbmEngine::findRuleFolder(const UString& path) const
{
    return fbmFolderIn(fbmEngineState().current, path.c_str());
}

VoskFbmInferRuleLibrary* VoskKvaroFbmEngine::findRuleLibrary(const UString& path) const
{
    return fbmLibraryIn(fbmEngineState().current, path.c_str());
}

bool VoskKvaroFbmEngine::isRecognitionRule(const VoskFbmObject* object)
{
    return object && object->getKind() == VoskFbmKind::RecognitionRule;
}

std::unique_ptr<VoskFbmFeatureType> VoskKvaroFbmEngine::createFeatureType(const UString& name) const
{
    // The caller owns the type, and findFeatureType does not see it until addFeatureType takes it
    // over.
    auto type = std::make_unique<VoskFbmFeatureType>();
    type->setName(name);
    return type;
}

std::unique_ptr<VoskFbmRecognitionRule> VoskKvaroFbmEngine::createRecognitionRule() const
{
    return std::make_unique<VoskFbmRecognitionRule>();
}

VoskFbmFeatureType* VoskKvaroFbmEngine::addFeatureType(std::unique_ptr<VoskFbmFeatureType> type)
{
    if (!type)
        return nullptr;
    fbmChanged();
    // The knowledge owns the type from here; the pointer holds until loadKnowledge or a reset
    // replaces the objects.
    return fbmEngineState().current.types.emplace_back(std::move(type)).get();
}

VoskFbmRecognitionRule* VoskKvaroFbmEngine::addRecognitionRule(std::unique_ptr<VoskFbmRecognitionRule> rule)
{
    if (!rule)
        return nullptr;
    fbmChanged();
    return fbmEngineState().current.rules.emplace_back(std::move(rule)).get();
}

int VoskKvaroFbmEngine::teachFeature(VoskFbmRecognitionRule* rule, const std::vector<tag_t>& faces)
{
    // A null rule is logged with an empty path. The rule itself is not altered, yet the knowledge
    // counts as changed.
    fbmRecord("teachFeature", "teachFeature(" + (rule ? rule->getPath() : std::string()) + ", " + fbmTags(faces) + ")");
    fbmChanged();
    return 0;
}

int VoskKvaroFbmEngine::teachOperations(tag_t feature, const std::vector<tag_t>& operations,
                                        VoskFbmInferRuleLibrary* library, std::vector<VoskFbmInferenceRule*>& created)
{
    fbmRecord("teachOperations", "teachOperations(" + std::to_string(feature) + ", " + fbmTags(operations) + ", " +
                                     (library ? library->getPath() : std::string()) + ")");
    // Without a library the call is logged but takes no scripted answer and changes nothing.
    if (!library)
        return 0;
    FbmEngineState& s = fbmEngineState();
    std::vector<std::string> names;
    // A scripted answer names the rules to make; an empty one is used up and makes none. With no
    // script one rule is made, numbered after the count: a library of two rules gets
    // "InferenceRule_3".
    if (!s.taught.empty()) {
        names = s.taught.front();
        s.taught.pop_front();
    } else {
        names.push_back("InferenceRule_" + std::to_string(library->getRuleCount() + 1));
    }
    for (const std::string& name : names) {
        auto rule = std::make_unique<VoskFbmInferenceRule>();
        rule->setName(name.c_str());
        // Added behind what the caller's vector already holds; the library keeps ownership.
        created.push_back(library->m_rules.emplace_back(std::move(rule)).get());
    }
    fbmChanged();
    return 0;
}

void VoskKvaroFbmEngine::setCurrentRecFeatureTypePaths(const std::vector<UString>& types)
{
    // A failure raised here leaves the former types set.
    fbmRecord("setCurrentRecFeatureTypePaths", "setCurrentRecFeatureTypePaths(" + fbmTexts(types) + ")");
    fbmEngineState().currentTypes = types;
}

const std::vector<UString>& VoskKvaroFbmEngine::getCurrentRecFeatureTypePaths() const { return fbmEngineState().currentTypes; }

void VoskKvaroFbmEngine::findFeatures(const std::vector<UString>& types, const std::vector<tag_t>& faces,
                                      std::vector<tag_t>& features)
{
    // Logs features as handed in, before the found ones are added. If this raises, the scripted
    // answer stays queued for the next call.
    fbmRecord("findFeatures", "findFeatures(" + fbmTexts(types) + ", " + fbmTags(faces) + ", " + fbmTags(features) + ")");
    FbmEngineState& s = fbmEngineState();
    if (s.found.empty())
        return;
    // Copied, as pop_front destroys the entry.
    const std::vector<tag_t> found = s.found.front();
    s.found.pop_front();
    features.insert(features.end(), found.begin(), found.end());
}

void VoskKvaroFbmEngine::saveKnowledge()
{
    fbmRecord("saveKnowledge", "saveKnowledge");
    FbmEngineState& s = fbmEngineState();
    VoskFbmKnowledgeAccess::Copy(s.current, s.saved);
    // Must follow Copy, which raises the flag when it names a copied library.
    s.unsaved = false;
}

void VoskKvaroFbmEngine::loadKnowledge(bool reload)
{
    fbmRecord("loadKnowledge", std::string("loadKnowledge(") + (reload ? "1" : "0") + ")");
    FbmEngineState& s = fbmEngineState();
    // Replaces every object in memory, so pointers to the former ones end here. The reload
    // argument is logged and has no other effect.
    VoskFbmKnowledgeAccess::Copy(s.saved, s.current);
    s.unsaved = false;
}

bool VoskKvaroFbmEngine::hasUnsavedChanges() const { return fbmEngineState().unsaved; }

VoskKvaroFbmEngine* hestor::FbmEngine() { return &g_fbmEngine; }

VoskFbmFeatureType* HOST_add_fbm_feature_type(const char* name, const char* parent)
{
    return fbmLayOut([&](VoskFbmKnowledge& k) {
        auto type = std::make_unique<VoskFbmFeatureType>();
        type->setName(name);
        // The parent must have been laid out before; an unknown name leaves the type without one.
        type->setParent(parent ? fbmTypeIn(k, parent) : nullptr);
        return k.types.emplace_back(std::move(type)).get();
    });
}

VoskFbmRuleFolder* HOST_add_fbm_rule_folder(const char* path)
{
    return fbmLayOut([&](VoskFbmKnowledge& k) {
        // Each side is checked by itself, so a folder present on one side is added just to the
        // other.
        if (VoskFbmRuleFolder* there = fbmFolderIn(k, path ? path : ""))
            return there;
        auto folder = std::make_unique<VoskFbmRuleFolder>();
        const std::string p = path ? path : "";
        VoskFbmKnowledgeAccess::SetPath(*folder, p);
        // The name is the part after the last slash: in "a/b/c" rfind gives 3 and substr(4) gives
        // "c". With no slash npos + 1 wraps to 0 and the whole path is the name.
        folder->setName(p.substr(p.rfind('/') + 1));
        return k.folders.emplace_back(std::move(folder)).get();
    });
}

VoskFbmRecognitionRule* HOST_add_fbm_recognition_rule(const char* folder, const char* name, const char* type,
                                                      int matchOptions)
{
    // Makes sure both sides have the folder, so the lookup below finds it; a null folder stands
    // for the empty path.
    HOST_add_fbm_rule_folder(folder);
    return fbmLayOut([&](VoskFbmKnowledge& k) {
        auto rule = std::make_unique<VoskFbmRecognitionRule>();
        rule->setName(name);
        rule->setFolder(fbmFolderIn(k, folder ? folder : ""));
        // A type name not found on this side leaves the rule without a type.
        rule->setFeatureType(type ? fbmTypeIn(k, type) : nullptr);
        rule->setMatchOptions(matchOptions);
        return k.rules.emplace_back(std::move(rule)).get();
    });
}

VoskFbmInferRuleLibrary* HOST_add_fbm_rule_library(const char* path)
{
    return fbmLayOut([&](VoskFbmKnowledge& k) {
        // A library already there is returned with its rules untouched.
        if (VoskFbmInferRuleLibrary* there = fbmLibraryIn(k, path ? path : ""))
            return there;
        auto library = std::make_unique<VoskFbmInferRuleLibrary>();
        const std::string p = path ? path : "";
        VoskFbmKnowledgeAccess::SetPath(*library, p);
        library->setName(p.substr(p.rfind('/') + 1));
        return k.libraries.emplace_back(std::move(library)).get();
    });
}

void HOST_script_taught_rules(const std::vector<std::string>& names) { fbmEngineState().taught.push_back(names); }
void HOST_script_found_features(const std::vector<tag_t>& features) { fbmEngineState().found.push_back(features); }

void HOST_fail_fbm_engine_call(const char* name, int error)
{
    // The name must be the one the method gives fbmRecord, such as "teachFeature". A second error
    // for a name replaces the first, and 0 withdraws it.
    if (error)
        fbmEngineState().failures[name ? name : ""] = error;
    else
        fbmEngineState().failures.erase(name ? name : "");
}

void HOST_set_fbm_unsaved(bool unsaved) { fbmEngineState().unsaved = unsaved; }
// The reference stays good across resets, as the state is assigned in place, but its contents
// change with later calls.
const std::vector<std::string>& HOST_fbm_engine_calls() { return fbmEngineState().calls; }
