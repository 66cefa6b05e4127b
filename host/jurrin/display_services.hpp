#pragma once
// Display services: attention (special-function) brackets, highlighting, blanking and regeneration of objects.
// Each is recorded in order for the tests and journalled: "DSS_HILT_highlight_object(<tag>)" and so on.
#include "dostrel/om.hpp"

#include <string>
#include <vector>

// Brackets a long operation of the display (the user sees it is busy); they nest.
HOST_API void DSS_ATTN_enter_special_function();
HOST_API void DSS_ATTN_exit_special_function();
HOST_API void DSS_HILT_highlight_object(tag_t object);
HOST_API void DSS_HILT_unhighlight_object(tag_t object);
// Blanks the objects (their blank status, kelmora/entity_display.hpp, becomes 1); each recorded on its own.
HOST_API void DSS_ATTR_blank_objects(int count, const tag_t* objects);
HOST_API void DSS_REGEN_regen_object(tag_t object);

// ---- Test surface; the host reset forgets it all.
struct HOST_DisplayServiceCall {
    std::string call; // "DSS_HILT_highlight_object", "DSS_HILT_unhighlight_object", "DSS_ATTR_blank_objects",
                      // "DSS_REGEN_regen_object", "DSS_ATTN_enter_special_function", "DSS_ATTN_exit_special_function"
    tag_t object;     // 0 for the attention brackets
    bool operator==(const HOST_DisplayServiceCall&) const = default;
};
HOST_API const std::vector<HOST_DisplayServiceCall>& HOST_display_service_calls();
// Highlighted now: highlighted more often than unhighlighted.
HOST_API bool HOST_is_highlighted(tag_t object);
// How deep inside special functions the display is (0: outside).
HOST_API int HOST_special_function_depth();
