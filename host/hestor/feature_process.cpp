/*
 * Plays a scripted feature process factory and mediator, and records the calls made on them. A
 * script stored by HOST_script_feature_process_factory is copied into the next Factory, whose
 * methods log their arguments through call and then answer from that copy. The script, the log,
 * the factory counts and the mediator's answer share one state, which the host reset replaces.
 * Scripting has to come before creating the factory, because an existing one keeps the operations,
 * lines and status it copied.
 */
#include "feature_process.hpp"
#include "corvane/param.hpp"
#include "corvane/preferences.hpp"
#include "dostrel/error.hpp"

#include <memory>
#include <string>

namespace {
constexpr const char* kFeatureProcessFile = "feature_process";

struct FeatureProcessState {
    HOST_FeatureProcessScript script;
    std::vector<std::pair<tag_t, int>> operations; // the script's, by tag: they may be gone by then
    std::vector<std::string> calls;
    int alive = 0;
    int destroyed = 0;
    bool mediator = false;
    int mediatorAnswer = 0;
    std::vector<tag_t> checks;
};
FeatureProcessState& featureProcessState()
{
    // Allocated once and not deleted, so code that runs during static destruction can still reach
    // it.
    static auto* s = new FeatureProcessState;
    return *s;
}

// A call is recorded, then fails when the script says so.
void call(std::string text, const char* name, int line)
{
    // Recording comes before the raise, so a failing call still shows in the log. The name is
    // passed apart from the text because the text carries arguments: "SetGrouping(2)" is matched
    // as "SetGrouping".
    featureProcessState().calls.push_back(std::move(text));
    if (featureProcessState().script.failCall == name)
        ERROR_raise(kFeatureProcessFile, line, featureProcessState().script.failError, "%s failed.", name);
}

class Source : public Cam::IFeatureProcessLibrarySource {
public:
    explicit Source(std::string path) : m_path(std::move(path)) {}
    const char* GetPath() const override
    {
        call("GetPath", "GetPath", __LINE__);
        // The pointer refers to m_path, so it ends with the factory that holds this source.
        return m_path.c_str();
    }

private:
    std::string m_path;
};

class Factory : public Cam::IFeatureProcessFactory {
public:
    // Script and operations are copied here, so later scripting does not change what this factory
    // answers. The exception is failCall, which call reads from the shared state each time.
    // m_source is built from m_script, so m_script must stay declared before it.
    Factory(Cam::FeatureProcessLineFn outLine, Cam::FeatureProcessLineFn addLine)
        : m_outLine(outLine), m_addLine(addLine), m_script(featureProcessState().script), m_operations(featureProcessState().operations),
          m_source(m_script.sourcePath)
    {
        ++featureProcessState().alive;
    }
    ~Factory() override
    {
        --featureProcessState().alive;
        ++featureProcessState().destroyed;
    }
    Cam::IFeatureProcessLibrarySource* GetLibrarySource() override
    {
        call("GetLibrarySource", "GetLibrarySource", __LINE__);
        return m_script.noSource ? nullptr : &m_source;
    }
    void SetGeometryGroup(PARAM* group) override
    {
        call("SetGeometryGroup(" + std::string(group ? corvane::NameOf(group) : "none") + ")", "SetGeometryGroup",
             __LINE__);
    }
    void SetActiveLibraries(const std::vector<VORN::UString>& libraries) override
    {
        std::string text;
        for (const VORN::UString& l : libraries)
            text += (text.empty() ? "" : ", ") + std::string(l.c_str());
        call("SetActiveLibraries([" + text + "])", "SetActiveLibraries", __LINE__);
    }
    void SetGrouping(int grouping) override
    {
        call("SetGrouping(" + std::to_string(grouping) + ")", "SetGrouping", __LINE__);
    }
    int CreateOperations(const std::vector<tag_t>& features,
                         std::vector<Cam::FeatureProcessOperation>& operations) override
    {
        std::string text;
        for (tag_t f : features)
            text += (text.empty() ? "" : ", ") + std::to_string(f);
        // A scripted failure raises here, before a line is written or an operation appended.
        call("CreateOperations([" + text + "], autoset " + std::to_string(CP_ask_autoset_machining_data()) + ")",
             "CreateOperations", __LINE__);
        for (const std::string& line : m_script.lines)
            if (m_outLine)
                m_outLine(line.c_str());
        if (!m_script.addition.empty() && m_addLine)
            m_addLine(m_script.addition.c_str());
        // Tags are resolved at this moment: an operation deleted since the scripting no longer
        // yields an OPR and is skipped. The rest are appended in script order, whatever the status
        // returned below.
        for (const auto& [tag, result] : m_operations) {
            VORN::OM::Object* o = TAG_ask_pointer_of_tag(tag);
            if (o && VORN::OM::IsSubClass(o->GetClassId(), OPR::ClassId))
                operations.push_back({static_cast<OPR*>(o), result});
        }
        return m_script.status;
    }

private:
    Cam::FeatureProcessLineFn m_outLine;
    Cam::FeatureProcessLineFn m_addLine;
    HOST_FeatureProcessScript m_script;
    std::vector<std::pair<tag_t, int>> m_operations;
    Source m_source;
};

class Mediator : public Cam::IFeatureProcessMediator {
public:
    int CheckGeometryGroup(PARAM* group) override
    {
        // Checks go to their own list and not through call, so failCall cannot make this method
        // raise.
        featureProcessState().checks.push_back(group ? group->GetObjectTag() : NULL_TAG);
        return featureProcessState().mediatorAnswer;
    }
};

HOST_RESET_HOOK([] {
    // Factories a test left undestroyed are its leak; the records start again.
    featureProcessState() = FeatureProcessState{};
});
} // namespace

namespace Cam {

IFeatureProcessFactory* CreateFeatureProcessFactory(FeatureProcessLineFn outLine, FeatureProcessLineFn addLine)
{
    // The logged number counts the callbacks given: both make 2, either one alone makes 1. A
    // scripted failure raises before a Factory exists, so the alive count stays as it was.
    call("CreateFeatureProcessFactory(" + std::to_string((outLine ? 1 : 0) + (addLine ? 1 : 0)) + ")",
         "CreateFeatureProcessFactory", __LINE__);
    return featureProcessState().script.noFactory ? nullptr : new Factory(outLine, addLine);
}

void DestroyFeatureProcessFactory(IFeatureProcessFactory* factory)
{
    if (!factory)
        return;
    // Logged directly instead of through call, so destruction cannot be scripted to fail. A null
    // factory has already returned and leaves no record.
    featureProcessState().calls.emplace_back("DestroyFeatureProcessFactory");
    delete factory;
}

IFeatureProcessMediator* FeatureProcessMediatorFactory::GetMediator()
{
    static Mediator mediator;
    return featureProcessState().mediator ? &mediator : nullptr;
}

} // namespace Cam

void HOST_script_feature_process_factory(const HOST_FeatureProcessScript& script)
{
    featureProcessState().script = script;
    // The raw pointers are dropped from the stored copy and kept as tags instead, because an
    // operation may be deleted before CreateOperations looks it up. The loop reads the caller's
    // script, which still has them.
    featureProcessState().script.operations.clear();
    featureProcessState().operations.clear();
    for (const auto& [operation, result] : script.operations)
        featureProcessState().operations.emplace_back(operation ? operation->GetObjectTag() : NULL_TAG, result);
}
const std::vector<std::string>& HOST_feature_process_calls() { return featureProcessState().calls; }
int HOST_feature_process_factories_alive() { return featureProcessState().alive; }
int HOST_feature_process_factories_destroyed() { return featureProcessState().destroyed; }
void HOST_set_feature_process_mediator(bool present, int answer)
{
    featureProcessState().mediator = present;
    featureProcessState().mediatorAnswer = answer;
}
const std::vector<tag_t>& HOST_mediator_checks() { return featureProcessState().checks; }
