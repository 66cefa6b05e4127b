#pragma once
// Edits through an inheritable double and an inheritable int builder, against the same item traffic
// done on the PARAM itself. The benchmark times both under one undo mark, and the undo to it; a test
// checks that the two make the same host calls, so they cannot drift.
#include "bench/commit_mark.hpp"
#include "corvane/dead_tags.hpp"
#include "corvane/param.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"

#include <cmath>

namespace merrow::bench {

constexpr int kValueEditLength = 5204; // retract distance: a length that inherits
constexpr int kValueEditInt = 7385;    // rapid output mode: an int that inherits

struct ValueEditScene {
    NCGRP* group;
    OPR* operation;
    VORN::CamBuilder::InheritableDoubleBuilder* length;
    VORN::CamBuilder::InheritableIntBuilder* mode;
};

// An operation inheriting both items from its group, and the two builders over them.
inline ValueEditScene MakeValueEditScene()
{
    namespace CB = VORN::CamBuilder;
    HOST_reset();
    HOST_fail_dead_tag_writes(false); // the library's cost, not the check's
    ValueEditScene s;
    s.group = HOST_create_group("WORKPIECE", NCGRP_KIND_GEOMETRY, nullptr);
    s.operation = HOST_create<OPR>("O", s.group);
    s.group->set_real(kValueEditLength, 2);
    s.group->set_int(kValueEditInt, 4);
    s.length = CB::InheritableDoubleBuilderFactory::Create(s.operation, kValueEditLength);
    s.mode = CB::InheritableIntBuilderFactory::Create(s.operation, kValueEditInt);
    return s;
}

// Edit k: even ones set and commit the length, odd ones the int; every fourth value of a builder
// repeats its last, so the commits see changed and unchanged values.
inline double ValueEditLength(int k) { return 1.0 + 0.5 * ((k / 2) % 4 == 3 ? k - 2 : k); }
inline int ValueEditInt(int k) { return (k / 2) % 4 == 3 ? k - 2 : k; }

inline void EditThroughBuilders(const ValueEditScene& s, int k)
{
    if (k % 2 == 0) {
        s.length->SetValue(ValueEditLength(k));
        s.length->CommitTo();
    } else {
        s.mode->SetValue(ValueEditInt(k));
        s.mode->CommitTo();
    }
}

// The builders' item reads and writes for an edit, under a mark as their commits: a value set is local, so the
// commit writes it.
inline void EditValuesDirectly(const ValueEditScene& s, int k)
{
    OPR* o = s.operation;
    WriteUnderMark([&] {
        if (k % 2 == 0) {
            const double value = ValueEditLength(k);
            const double stored = o->ask_length_stored(kValueEditLength);
            o->commit_real(kValueEditLength, std::fabs(value - stored) <= 1e-10, value);
        } else {
            const int value = ValueEditInt(k);
            o->commit_int(kValueEditInt, value == o->ask_int_stored(kValueEditInt), value);
        }
    });
}

} // namespace merrow::bench
