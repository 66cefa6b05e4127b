#pragma once
// The CAM processors' manual-move processor factory: the preview processors of manual moves. The stand-in
// records each call with its arguments and answers a preview object the host keeps until the reset.
#include "dostrel/om.hpp"

#include <string>
#include <vector>

namespace Cam {

// A move's preview processor.
class HOST_API INCMove {
public:
    virtual ~INCMove() = default;
    // The call that made it, as HOST_move_proc_calls() records it.
    virtual const char* Describe() const = 0;
};

struct HOST_API ManualMoveProcFactory {
    // The preview of a move that only outputs the events of the entity.
    static INCMove* MakeUdes(tag_t events);
};

} // namespace Cam

// Test surface: each call as "<operation>(<arguments>)", in order ("MakeUdes(12)"); the reset clears them and
// frees the previews.
HOST_API std::vector<std::string> HOST_move_proc_calls();
