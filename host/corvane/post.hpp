#pragma once
// The session's postprocessor: which user-defined events exist, for which machining modes, with
// which labels and parameters; and the machining mode of operations.
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "corvane/session.hpp"

#include <string>
#include <vector>

// The definition of one user-defined event of a postprocessor.
struct MOM_POST_event_def {
    std::string name;
    std::string label;
    std::string help;
    std::string helpLabel;
    std::vector<CAM_machining_mode_t> categories; // none: every mode
    std::vector<PATH_ude_param> params;
};

class HOST_API MOM_POST {
public:
    explicit MOM_POST(std::vector<MOM_POST_event_def> events);
    const MOM_POST_event_def* find(const char* name) const; // null when not defined
    const std::vector<MOM_POST_event_def>& events() const { return m_events; }
    const char* const* names() const { return m_names.data(); }

private:
    std::vector<MOM_POST_event_def> m_events;
    std::vector<const char*> m_names;
};

// Host error numbers of a session without a postprocessor.
enum CAM_post_error_t : int {
    CAM_POST_ERROR_NONE = 1990021,
    CAM_POST_ERROR_NOT_LOADED = 1740008,
};

// The session's current postprocessor; raises the session's error when there is none.
HOST_API MOM_POST* CAM_session_ask_postprocessor(CAM_session* session);

// The postprocessor's event names in its order; they stay valid while the postprocessor does.
HOST_API const char* const* MOM_POST__ask_all_ude_names(MOM_POST* post, int* count);
// Number of categories of the event (0 for an unknown name) and the array of them.
HOST_API int MOM_POST__ask_ude_ctgys(MOM_POST* post, const char* name, const CAM_machining_mode_t** categories);
// The event's label; null for a name the postprocessor does not define.
HOST_API const char* MOM_POST__ask_event_ui_label(MOM_POST* post, const char* name);

// Machining mode of an operation; 0 unless a test set one.
HOST_API CAM_machining_mode_t OPR_ask_machining_mode(const OPR* operation);

// Test surface. After a host reset there is no postprocessor and asking raises 1990021.
HOST_API void HOST_set_postprocessor(std::vector<MOM_POST_event_def> events);
HOST_API void HOST_set_no_postprocessor(int error); // asking raises error
HOST_API int HOST_postprocessor_queries();          // CAM_session_ask_postprocessor calls since the reset
HOST_API void HOST_set_machining_mode(OPR* operation, CAM_machining_mode_t mode);
