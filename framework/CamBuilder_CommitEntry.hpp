#pragma once
// The one way into a builder's commit: the class's own steps run under an undo mark of the glue's, so that a commit
// that raises leaves the stored state, the objects alive and the caller's marks as they were before the call.
#include "dostrel/om.hpp"
#include "framework/CamBuilder_Export.hpp"

#include <type_traits>

namespace merrow::glue {

// The mark the outermost commit runs under; 0 within a commit already running, whose mark covers this one's writes
// (an owner's commit calling its parts' commits takes one mark).
MERROW_API int BeginCommit();
// Takes back what the commit wrote when it raised; removes the mark either way, so that the caller's marks and undo
// list are what a commit without it would leave.
MERROW_API void EndCommit(int mark, bool raised) noexcept;

// Runs a commit's steps under the glue's mark; what they raise goes on once their writes are taken back.
template <class Steps>
auto Committing(VORN::OM::Object* self, Steps&& steps) -> decltype(steps())
{
    (void)self;
    const int mark = BeginCommit();
    try {
        if constexpr (std::is_void_v<decltype(steps())>) {
            steps();
            // --- the place for what the glue does after every commit that returns (h-kept) ---
            EndCommit(mark, false);
        } else {
            decltype(auto) result = steps();
            // --- the place for what the glue does after every commit that returns (h-kept) ---
            EndCommit(mark, false);
            return result;
        }
    } catch (...) {
        EndCommit(mark, true);
        throw;
    }
}

// Between a host builder base and the first class of the library that commits: commit() is the glue's, and a class's
// own steps are its override of CommitImpl() (the base's commit unless overridden).
template <class HostBase>
class CommitEntry : public HostBase {
public:
    tag_t commit() final
    {
        return Committing(this, [this] { return CommitImpl(); });
    }
    // The class's own commit steps; callers commit through commit().
    virtual tag_t CommitImpl() { return HostBase::commit(); }

protected:
    using HostBase::HostBase;
};

} // namespace merrow::glue
