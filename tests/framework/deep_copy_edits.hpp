#pragma once
// Named edits for the deep-copy walk (test_deep_copies.cpp): random calls seldom leave a builder owning something
// new and uncommitted, which is what a copy must not share with its original. Each class named here gets an edit
// that does, after its random calls and before the copy; moves get what their validation asks for, so that their
// commits are compared; and the classes the walk has no commit for are committed as their owners commit them.
#include "dostrel/om.hpp"
#include "support/random_program.hpp"

#include <string>

namespace mtest::deep_copy_edits {

// Applies the class's named edit to the builder, if the class has one: "" for none, "done", or the error it raised
// ("error <number>: <text>"), which the walk checks against the edits it expects to raise.
std::string Apply(const std::string& className, mtest::random::Program& p, VORN::OM::Object* builder);
// Whether the class has a named edit.
bool HasEdit(const std::string& className);

// Commits a builder the walk cannot commit through commit() or CommitTo(), as its owner would; false when the class
// has no such commit.
bool Commit(VORN::OM::Object* builder);

} // namespace mtest::deep_copy_edits
