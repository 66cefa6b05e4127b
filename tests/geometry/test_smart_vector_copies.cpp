// Copies of a vector component: a direction the builder would delete with itself is not shared with a copy, so
// that either may go, uncommitted, and the other still commits what it held.
#include "corvane/param.hpp"
#include "dostrel/om.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "kelmora/update.hpp"
#include "lurrin/direction.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "ulmark/interfaces.hpp"

#include <gtest/gtest.h>
#include <array>
#include <functional>
#include <string>

namespace {

namespace CB = VORN::CamBuilder;
using VectorCopyV3 = std::array<double, 3>;

constexpr int kVectorCopyItem = 6104;

struct VectorCopyTree {
    mtest::Fixture f;
    NCGRP* g = f.group("G");
    OPR* o = f.operation("O", g);
    tag_t d = HOST_create_direction({1, 1, 1}, {0, 0, 1});
};

bool VectorCopyAlive(tag_t tag) { return TAG_ask_pointer_of_tag(tag) != nullptr; }

// Origin and vector of a direction.
std::array<VectorCopyV3, 2> VectorCopyGeometry(tag_t direction)
{
    auto* directions =
        static_cast<IDirection*>(ZELTA::ClassInitializer::GetUnjournalledInterface("Direction"));
    std::array<VectorCopyV3, 2> g{};
    directions->AskOrigin(direction, g[0].data());
    directions->AskVector(direction, g[1].data());
    return g;
}

struct VectorCopyCase {
    const char* name;
    bool inherited; // the group holds the direction, else the operation
    // What the builder edits: the direction it shows, turned, or another given in its place.
    std::function<void(CB::SmartVectorCompBuilder*)> edit;
};

const VectorCopyCase kVectorCopyCases[] = {
    {"inherited, moved", true,
     [](CB::SmartVectorCompBuilder* b) { HOST_set_direction(b->GetObjectTag(), {1, 1, 2}, {0, 1, 0}); }},
    {"own item, another given", false,
     [](CB::SmartVectorCompBuilder* b) { b->SetObjectTag(HOST_create_direction({0, 0, 3}, {1, 0, 0})); }},
    {"no value, one given", false, nullptr},
};

// What the item holds after the builder commits, as a direction's place and vector; fails when it names a
// deleted object.
std::array<VectorCopyV3, 2> VectorCopyCommitted(OPR* o, CB::SmartVectorCompBuilder* b)
{
    b->CommitTo();
    tag_t held = o->ask_tag_value(kVectorCopyItem);
    EXPECT_TRUE(VectorCopyAlive(held)) << held;
    return VectorCopyAlive(held) ? VectorCopyGeometry(held) : std::array<VectorCopyV3, 2>{};
}

// Edit, copy, let one go uncommitted, update, commit the other: the item holds what the same builder commits with
// no copy made, and a live direction.
TEST(SmartVectorCopy, EitherMayGoUncommittedAndTheOtherCommitsWhatItHeld)
{
    for (const VectorCopyCase& c : kVectorCopyCases)
        for (bool originalGoes : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (originalGoes ? ", original goes" : ", copy goes"));
            auto make = [&](VectorCopyTree& t) {
                if (c.edit)
                    (c.inherited ? static_cast<PARAM*>(t.g) : t.o)->set_tag_value(kVectorCopyItem, t.d);
                CB::SmartVectorCompBuilder* b = CB::SmartVectorCompBuilderFactory::Create(t.o, kVectorCopyItem);
                if (c.edit)
                    c.edit(b);
                else
                    b->SetObjectTag(HOST_create_direction({0, 2, 0}, {0, 0, -1}));
                return b;
            };
            std::array<VectorCopyV3, 2> expected;
            {
                HOST_reset();
                VectorCopyTree t;
                CB::SmartVectorCompBuilder* b = make(t);
                expected = VectorCopyCommitted(t.o, b);
                b->cascade_destroy();
            }
            HOST_reset();
            VectorCopyTree t;
            CB::SmartVectorCompBuilder* original = make(t);
            auto* copy = static_cast<CB::SmartVectorCompBuilder*>(OM_deep_copy_object(original, nullptr));
            ASSERT_NE(copy, nullptr);
            EXPECT_NE(copy->GetObjectTag(), original->GetObjectTag());
            CB::SmartVectorCompBuilder* kept = originalGoes ? copy : original;
            (originalGoes ? original : copy)->cascade_destroy();
            UPDATE_do_update();
            ASSERT_TRUE(VectorCopyAlive(kept->GetObjectTag()));
            EXPECT_EQ(VectorCopyCommitted(t.o, kept), expected);
            kept->cascade_destroy();
            UPDATE_do_update();
            EXPECT_TRUE(VectorCopyAlive(t.o->ask_tag_value(kVectorCopyItem)));
        }
}

// Neither commits: each direction goes with its builder, none is left behind.
TEST(SmartVectorCopy, UncommittedCopiesLeaveNoDirection)
{
    for (bool failCopies : {false, true}) {
        SCOPED_TRACE(failCopies ? "the core copies no direction" : "the core copies the direction");
        HOST_reset();
        VectorCopyTree t;
        t.g->set_tag_value(kVectorCopyItem, t.d);
        CB::SmartVectorCompBuilder* original = CB::SmartVectorCompBuilderFactory::Create(t.o, kVectorCopyItem);
        HOST_set_direction(original->GetObjectTag(), {4, 5, 6}, {0, 1, 0});
        HOST_fail_smart_copies(failCopies);
        auto* copy = static_cast<CB::SmartVectorCompBuilder*>(OM_deep_copy_object(original, nullptr));
        const tag_t mine = original->GetObjectTag(), theirs = copy->GetObjectTag();
        ASSERT_NE(mine, theirs);
        EXPECT_EQ(VectorCopyGeometry(theirs), VectorCopyGeometry(mine));
        original->cascade_destroy();
        copy->cascade_destroy();
        UPDATE_do_update();
        EXPECT_FALSE(VectorCopyAlive(mine));
        EXPECT_FALSE(VectorCopyAlive(theirs));
        EXPECT_TRUE(VectorCopyAlive(t.d));
    }
}

// The item's own direction, and an object that is no direction, stay shared: neither builder deletes them.
TEST(SmartVectorCopy, WhatNeitherDeletesStaysShared)
{
    VectorCopyTree t;
    t.o->set_tag_value(kVectorCopyItem, t.d);
    CB::SmartVectorCompBuilder* own = CB::SmartVectorCompBuilderFactory::Create(t.o, kVectorCopyItem);
    CB::SmartVectorCompBuilder* other = CB::SmartVectorCompBuilderFactory::Create(t.o, kVectorCopyItem);
    other->SetObjectTag(t.g->GetObjectTag());
    for (CB::SmartVectorCompBuilder* b : {own, other}) {
        auto* copy = static_cast<CB::SmartVectorCompBuilder*>(OM_deep_copy_object(b, nullptr));
        EXPECT_EQ(copy->GetObjectTag(), b->GetObjectTag());
        copy->cascade_destroy();
        UPDATE_do_update();
        EXPECT_TRUE(VectorCopyAlive(b->GetObjectTag()));
    }
    own->cascade_destroy();
    other->cascade_destroy();
}

} // namespace
