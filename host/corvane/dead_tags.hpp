#pragma once
// Test surface: dead tags written into the stores that hold tags.
#include "dostrel/host_export.hpp"
#include "dostrel/om.hpp"

#include <stdexcept>
#include <string>

// A tag written into an item (set_tag_value, set_tag_array, PARAM_append_tag_to_vla, an operation's event slots),
// into stored geometry (an item's entities), as drive data's projection vector or as a tool-axis record's direction,
// that is not NULL_TAG, names no live object and is not one the store already holds there: with the switch on, the
// write raises HOST_DeadTagWrite, which is no host error, so that no caller takes it for an outcome, and nothing is
// written. Off after the host reset, and the tests' reset listener leaves it off; the random program and the tests
// that look for it turn it on. Off, a write pays one flag test.
struct HOST_API HOST_DeadTagWrite : std::logic_error {
    using std::logic_error::logic_error;
};
HOST_API void HOST_fail_dead_tag_writes(bool on);
HOST_API bool HOST_dead_tag_writes_fail();

namespace corvane {
namespace detail {
HOST_API extern bool g_failDeadTags; // HOST_fail_dead_tag_writes
[[noreturn]] HOST_API void RefuseDeadTag(const char* call, const char* object, int index, tag_t tag);
} // namespace detail
// Before a store of the tag into what `object()` names (at `index`): raises HOST_DeadTagWrite for a dead tag while
// the switch is on, unless the store already holds it there (`held`, `heldCount`). The name is asked for only then.
template <class Name>
void CheckTagStored(const char* call, Name&& object, int index, tag_t tag, const tag_t* held = nullptr,
                    int heldCount = 0)
{
    if (!detail::g_failDeadTags) [[likely]]
        return;
    if (tag == NULL_TAG || TAG_ask_pointer_of_tag(tag))
        return;
    for (int k = 0; k < heldCount; ++k)
        if (held[k] == tag)
            return;
    detail::RefuseDeadTag(call, std::string(object()).c_str(), index, tag);
}
} // namespace corvane
