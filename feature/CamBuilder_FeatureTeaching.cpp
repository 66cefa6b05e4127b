/*
 * Edits feature types and recognition rules in a feature engine, teaches a rule from selected
 * faces and tries it out on their body. InitCreate opens the teaching and stores the engine that
 * the other methods work on. The rule path, match options and faces are set first; Teach and Test
 * then look the rule up by that path on each call. Problems the caller can correct come back as
 * numbers, with 0 for success. CommitImpl saves the engine, and cascade_destroy ends the teaching
 * according to whether that save went through.
 */
#include "feature/CamBuilder_FeatureTeaching.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "feature/CamBuilder_TeachingSession.hpp"
#include "hestor/fbm_engine.hpp"
#include "yandor/brep.hpp"
#include "yandor/solid.hpp"

#include <memory>

namespace VORN::CamBuilder {

namespace {
constexpr int kTeachParentTypeNotFound = 3779901;
constexpr int kTeachTypeNotFound = 3779902;
constexpr int kTeachTypeNameTaken = 3779903;
constexpr int kTeachFolderNotFound = 3779904;
constexpr int kTeachRuleNotFound = 3779905;
constexpr int kTeachEntryNameTaken = 3779906;
constexpr int kTeachNoFaces = 3779907;
constexpr int kTeachMatchOptionBits = 0xF;

struct TeachingHeapDeleter {
    void operator()(tag_t* block) const { SM_free(block); }
};

// Null when the object at the path is not a recognition rule, for example a folder; callers report
// that as rule not found.
VoskFbmRecognitionRule* TeachRecognitionRuleAt(const VoskKvaroFbmEngine* engine, const UString& path)
{
    VoskFbmObject* object = engine->findObject(path);
    return VoskKvaroFbmEngine::isRecognitionRule(object) ? static_cast<VoskFbmRecognitionRule*>(object) : nullptr;
}

// The path an entry of that name has in the folder.
UString TeachEntryPath(const VoskFbmRuleFolder* folder, const UString& name)
{
    // A folder with path "a/b" and the name "c" give "a/b/c"; without a folder the path is just
    // "c".
    return folder ? UString(folder->getPath() + "/" + name.c_str()) : name;
}
} // namespace

void FeatureTeaching::InitCreate(PART_part* part)
{
    init_object(part);
    Teaching::Creation creation(true);
    merrow::glue::Store(this, m_fbmEngine, creation.Engine());
    merrow::glue::Store(this, m_committed, false);
    creation.Keep();
    // Set last: if an earlier step throws, the flag stays unset and cascade_destroy does not end a
    // teaching this builder never began.
    m_teachingBegun = true;
}

char* FeatureTeaching::ask_journal_class_name() { return SM_string_copy("CAM.FeatureTeaching"); }

tag_t FeatureTeaching::GetFace(int index) const
{
    if (index < 0 || index >= m_faces.size())
        OM::VariableObject::ThrowIndexOutOfRange(&m_faces, index);
    return m_faces[index];
}

void FeatureTeaching::SetFace(int index, tag_t face) { merrow::glue::SetTagElement(this, m_facesAttId, index, face); }

void FeatureTeaching::SetFacesLength(int length) { merrow::glue::SetLength(this, m_facesAttId, length); }

std::vector<tag_t> FeatureTeaching::GetFaces() const
{
    const auto* faces = static_cast<const tag_t*>(m_faces.data);
    return faces ? std::vector<tag_t>(faces, faces + m_faces.size()) : std::vector<tag_t>();
}

void FeatureTeaching::SetFaces(const std::vector<tag_t>& faces)
{
    // The length is set first so that every index written below exists; it also cuts off surplus
    // old faces.
    SetFacesLength(static_cast<int>(faces.size()));
    for (std::size_t i = 0; i < faces.size(); ++i)
        SetFace(static_cast<int>(i), faces[i]);
}

void FeatureTeaching::SetRulePathImpl(const UString& path) { merrow::glue::StoreText(this, m_rulePath, path.c_str()); }

void FeatureTeaching::SetRulePath(const UString& path)
{
    SetRulePathImpl(path);
    if (!m_fbmEngine)
        return;
    // The stored match options follow the rule found at the path, so options that should differ
    // must be set after the path. If no rule is there, the path is kept and the options stay
    // unchanged.
    if (VoskFbmRecognitionRule* rule = TeachRecognitionRuleAt(m_fbmEngine, path))
        SetRuleMatchOptions(rule->getMatchOptions());
}

int FeatureTeaching::AddNewFeatureType(const UString& name, const UString& parent)
{
    VoskKvaroFbmEngine* engine = m_fbmEngine;
    if (!engine)
        return kTeachParentTypeNotFound;
    // The name is checked before the parent, so when both are wrong the caller gets the name
    // error.
    if (engine->findFeatureType(name))
        return kTeachTypeNameTaken;
    VoskFbmFeatureType* parentType = engine->findFeatureType(parent);
    if (!parentType)
        return kTeachParentTypeNotFound;
    std::unique_ptr<VoskFbmFeatureType> type = engine->createFeatureType(name);
    if (!type)
        Teaching::NotMade("newFeatureType != NULL");
    type->setParent(parentType);
    type->setAbstract(false);
    type->setUserDefined(true);
    // Ownership passes to the engine and type is empty afterwards, so parent and flags have to be
    // set before this call.
    engine->addFeatureType(std::move(type));
    return 0;
}

int FeatureTeaching::RemoveFeatureType(const UString&) { return 0; }

int FeatureTeaching::RenameFeatureType(const UString& oldName, const UString& newName)
{
    VoskKvaroFbmEngine* engine = m_fbmEngine;
    if (!engine)
        return kTeachTypeNotFound;
    // Also true when both names are the same existing type, so renaming a type to its current name
    // reports the name as taken.
    if (engine->findFeatureType(newName))
        return kTeachTypeNameTaken;
    VoskFbmFeatureType* type = engine->findFeatureType(oldName);
    if (!type)
        return kTeachTypeNotFound;
    type->setName(newName);
    return 0;
}

int FeatureTeaching::AddNewRule(const UString& name, const UString& folder, const UString& type)
{
    VoskKvaroFbmEngine* engine = m_fbmEngine;
    if (!engine)
        return kTeachFolderNotFound;
    VoskFbmRuleFolder* ruleFolder = engine->findRuleFolder(folder);
    if (!ruleFolder)
        return kTeachFolderNotFound;
    // The check covers the full path, so the same rule name may be used in different folders.
    if (engine->findObject(TeachEntryPath(ruleFolder, name)))
        return kTeachEntryNameTaken;
    VoskFbmFeatureType* featureType = engine->findFeatureType(type);
    if (!featureType)
        return kTeachTypeNotFound;
    std::unique_ptr<VoskFbmRecognitionRule> made = engine->createRecognitionRule();
    if (!made)
        Teaching::NotMade("newRule != NULL");
    made->setFolder(ruleFolder);
    // made is empty after the move; the name and type are set through the pointer the engine
    // returns.
    VoskFbmRecognitionRule* rule = engine->addRecognitionRule(std::move(made));
    rule->setName(name);
    rule->setFeatureType(featureType);
    return 0;
}

int FeatureTeaching::RemoveRule(const UString&) { return 0; }

int FeatureTeaching::RenameRule(const UString& path, const UString& newName)
{
    VoskKvaroFbmEngine* engine = m_fbmEngine;
    if (!engine)
        return kTeachRuleNotFound;
    VoskFbmRecognitionRule* rule = TeachRecognitionRuleAt(engine, path);
    if (!rule)
        return kTeachRuleNotFound;
    // Builds the path from the rule's present folder, because a rename does not move the rule. Its
    // current name counts as taken.
    if (engine->findObject(TeachEntryPath(rule->getFolder(), newName)))
        return kTeachEntryNameTaken;
    rule->setName(newName);
    return 0;
}

std::vector<tag_t> FeatureTeaching::GetAllFaces() const
{
    if (m_faces.size() == 0)
        return {};
    // The first face decides the body; the other selected faces are not consulted.
    const tag_t body = ES_solid_ask_body(m_faces[0]);
    tag_t* faces = nullptr;
    const int count = PX_body_ask_faces_sm(body, &faces);
    // Takes over the array so that it is freed on every way out, including a throw while the
    // result is copied.
    const std::unique_ptr<tag_t, TeachingHeapDeleter> owned(faces);
    return faces ? std::vector<tag_t>(faces, faces + count) : std::vector<tag_t>();
}

int FeatureTeaching::Teach()
{
    VoskKvaroFbmEngine* engine = m_fbmEngine;
    if (!engine)
        return kTeachRuleNotFound;
    VoskFbmRecognitionRule* rule = TeachRecognitionRuleAt(engine, GetRulePath());
    if (!rule)
        return kTeachRuleNotFound;
    if (m_faces.size() == 0)
        return kTeachNoFaces;
    // Keeps the low four bits: 0x13 becomes 0x3. The options are put on the rule before
    // teachFeature uses it.
    rule->setMatchOptions(m_ruleMatchOptions & kTeachMatchOptionBits);
    engine->teachFeature(rule, GetFaces());
    return 0;
}

int FeatureTeaching::Test(std::vector<tag_t>& features)
{
    VoskKvaroFbmEngine* engine = m_fbmEngine;
    if (!engine)
        return kTeachRuleNotFound;
    VoskFbmRecognitionRule* rule = TeachRecognitionRuleAt(engine, GetRulePath());
    if (!rule) {
        // The assertion is raised only at a checking level above 0; at level 0 the caller just
        // gets the error number.
        if (MACH__checking_level > 0)
            ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s", "recRule != NULL");
        return kTeachRuleNotFound;
    }
    VoskFbmFeatureType* type = rule->getFeatureType();
    if (!type) {
        if (MACH__checking_level > 0)
            ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s", "featureType != NULL");
        // A rule without a feature type gives the same number as a rule that was not found.
        return kTeachRuleNotFound;
    }
    if (m_faces.size() == 0)
        return kTeachNoFaces;
    const std::vector<UString> types{type->getName()};
    engine->setCurrentRecFeatureTypePaths(types);
    // Searches all faces of the body, not just the selected ones, and only for the rule's own
    // type, so the result shows what the rule finds across the body.
    engine->findFeatures(types, GetAllFaces(), features);
    return 0;
}

tag_t FeatureTeaching::CommitImpl()
{
    // Cleared before saving, so that if Save throws after an earlier successful commit,
    // cascade_destroy does not pass on the old success.
    merrow::glue::Store(this, m_committed, false);
    Teaching::Save(m_fbmEngine);
    merrow::glue::Store(this, m_committed, true);
    return NULL_TAG;
}

void FeatureTeaching::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] {
        // A builder whose creation failed began no teaching: what another builder began stays.
        if (m_teachingBegun)
            Teaching::End(m_fbmEngine, m_committed);
    });
}

} // namespace VORN::CamBuilder
