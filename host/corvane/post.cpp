/*
 * Keeps one postprocessor, the error to raise when there is none, and a machining mode per
 * operation tag, in a single state object that the host reset replaces. The HOST_ setters fill
 * that state; CAM_session_ask_postprocessor hands out the postprocessor, and the MOM_POST__ calls
 * look events up in it by name. The names, labels and category arrays they return point into the
 * postprocessor, so they last until it is replaced, removed or reset.
 */
#include "post.hpp"
#include "dostrel/error.hpp"

#include <memory>
#include <unordered_map>

namespace {
struct PostState {
    std::unique_ptr<MOM_POST> post;
    int error = CAM_POST_ERROR_NONE;
    int queries = 0;
    std::unordered_map<tag_t, CAM_machining_mode_t> modes;
};
PostState& postState()
{
    // Allocated once and not deleted, so it can still be used while other statics are destroyed at
    // exit.
    static PostState* s = new PostState;
    return *s;
}
HOST_RESET_HOOK([] { postState() = PostState{}; });

MOM_POST* checkedPost(MOM_POST* post, const char* call)
{
    if (!post)
        ERROR_raise("post", __LINE__, CAM_POST_ERROR_NONE, "%s received no postprocessor.", call);
    return post;
}
} // namespace

MOM_POST::MOM_POST(std::vector<MOM_POST_event_def> events) : m_events(std::move(events))
{
    // The pointers refer to strings inside m_events, so this runs after the move, and m_events
    // must not change afterwards.
    for (const MOM_POST_event_def& e : m_events)
        m_names.push_back(e.name.c_str());
    // The closing null lets a caller walk the names without a count; MOM_POST__ask_all_ude_names
    // leaves it out of its count.
    m_names.push_back(nullptr);
}

const MOM_POST_event_def* MOM_POST::find(const char* name) const
{
    if (!name)
        return nullptr;
    for (const MOM_POST_event_def& e : m_events)
        if (e.name == name)
            return &e;
    return nullptr;
}

MOM_POST* CAM_session_ask_postprocessor(CAM_session*)
{
    PostState& s = postState();
    // Counted before the check, so a call that raises counts too.
    ++s.queries;
    if (!s.post)
        ERROR_raise("post", __LINE__, s.error, "The session has no postprocessor.");
    return s.post.get();
}

const char* const* MOM_POST__ask_all_ude_names(MOM_POST* post, int* count)
{
    checkedPost(post, "MOM_POST__ask_all_ude_names");
    if (count)
        *count = static_cast<int>(post->events().size());
    return post->names();
}

int MOM_POST__ask_ude_ctgys(MOM_POST* post, const char* name, const CAM_machining_mode_t** categories)
{
    const MOM_POST_event_def* e = checkedPost(post, "MOM_POST__ask_ude_ctgys")->find(name);
    // An event without categories gives null and 0, just as an unknown name does.
    if (categories)
        *categories = e && !e->categories.empty() ? e->categories.data() : nullptr;
    return e ? static_cast<int>(e->categories.size()) : 0;
}

const char* MOM_POST__ask_event_ui_label(MOM_POST* post, const char* name)
{
    const MOM_POST_event_def* e = checkedPost(post, "MOM_POST__ask_event_ui_label")->find(name);
    return e ? e->label.c_str() : nullptr;
}

CAM_machining_mode_t OPR_ask_machining_mode(const OPR* operation)
{
    if (!operation)
        ERROR_raise("post", __LINE__, PARAM_ERROR_BAD_ARGUMENT, "OPR_ask_machining_mode received no operation.");
    const auto& modes = postState().modes;
    auto it = modes.find(operation->GetObjectTag());
    // Looked up with find, so asking adds no entry to the table.
    return it == modes.end() ? CAM_MACHINING_MODE_ANY : it->second;
}

int PARAM::ask_machining_mode() const
{
    trace_read("ask_machining_mode");
    const auto& modes = postState().modes;
    auto it = modes.find(GetObjectTag());
    return it == modes.end() ? CAM_MACHINING_MODE_ANY : it->second;
}

void HOST_set_postprocessor(std::vector<MOM_POST_event_def> events)
{
    postState().post = std::make_unique<MOM_POST>(std::move(events));
}

void HOST_set_no_postprocessor(int error)
{
    postState().post.reset();
    postState().error = error;
}

int HOST_postprocessor_queries() { return postState().queries; }

void HOST_set_machining_mode(OPR* operation, CAM_machining_mode_t mode)
{
    postState().modes[operation->GetObjectTag()] = mode;
}
