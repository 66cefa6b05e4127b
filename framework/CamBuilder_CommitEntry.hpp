#pragma once
// The one way into a builder's commit: the class's own steps run under an undo mark of the glue's, so that a commit
// that raises leaves the stored state, the objects alive and the caller's marks as they were before the call.
#include "dostrel/om.hpp"
#include "framework/CamBuilder_Export.hpp"
#include "framework/CamBuilder_Glue.hpp"

namespace merrow::glue {

// A commit's own steps, given the object that commits.
using CommitSteps = tag_t (*)(VORN::OM::Object* self);

// Runs the steps under the glue's mark, the outermost commit alone (an owner's commit calling its parts' commits
// takes one mark): the mark is taken back when anything raises, before the error goes on, and removed when the steps
// return, so that the caller's marks and undo list are what a commit without it would leave.
MERROW_API tag_t Committing(VORN::OM::Object* self, CommitSteps steps);

// Between a host builder base and the first class of the library that commits: commit() is the glue's, and a class's
// own steps are its override of CommitImpl() (the base's commit unless overridden).
template <class HostBase>
class MERROW_API CommitEntry : public Forgets<HostBase> {
public:
    tag_t commit() final
    {
        return Committing(this, [](VORN::OM::Object* self) { return static_cast<CommitEntry*>(self)->CommitImpl(); });
    }
    // The class's own commit steps; callers commit through commit().
    virtual tag_t CommitImpl() { return HostBase::commit(); }

protected:
    CommitEntry(int a, void* b) : Forgets<HostBase>(a, b) {}
};

// Runs follow(self) once the outermost commit running has returned, or at once outside a commit: a part that must read
// its items again after writing them waits for its owner's later steps, which may read what the part answered before
// (a mirrored flank converts through its twin's value, a feed is copied to further operations). Passed over when the
// part is gone by then; forgotten when the commit raises.
MERROW_API void FollowOutermostCommit(VORN::OM::Object* self, void (*follow)(VORN::OM::Object* self));

namespace detail {
// How many commits are running: a part's commit within its owner's runs its steps at once, under the owner's mark.
MERROW_API extern int g_commitsRunning;
} // namespace detail

// CommitTo() of a class that declares its own: runs its CommitToImpl() through Committing, or at once within a
// commit running.
template <class C>
void CommittingTo(C* self)
{
    if (detail::g_commitsRunning) {
        self->CommitToImpl();
        AfterCommit(self);
        return;
    }
    Committing(self, [](VORN::OM::Object* o) {
        static_cast<C*>(o)->CommitToImpl();
        return tag_t{0};
    });
}

} // namespace merrow::glue
