// The avoidance moves' point and direction components given an object of another kind (a group of the tree): the
// non-cutting moves and the avoidance geometry group refuse it at validation with the host's wrong-class error, a
// commit that validates writes nothing, and an object of the right kind is still taken. And a copy of the
// non-cutting moves whose points are copies of the parent's: either side may go, the other commits.
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "geometry/CamBuilder_MultipleSmartPointComps.hpp"
#include "geometry/CamBuilder_SmartObjectCompBuilder.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"
#include "support/fixtures.hpp"
#include "kelmora/update.hpp"
#include "support/raises.hpp"
#include "turning/CamBuilder_NcmTurningBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceGeomBuilder.hpp"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;

struct AvoidanceKindOwner {
    const char* what;
    std::function<JAX_BASE_BUILDER*(PARAM*)> make;
    std::function<void(JAX_BASE_BUILDER*)> commit;
};

const AvoidanceKindOwner kAvoidanceKindOwners[] = {
    {"non-cutting moves", [](PARAM* p) -> JAX_BASE_BUILDER* { return CB::NcmTurningBuilderFactory::Create(p); },
     [](JAX_BASE_BUILDER* b) { static_cast<CB::NcmTurningBuilder*>(b)->CommitTo(); }},
    {"avoidance group", [](PARAM* p) -> JAX_BASE_BUILDER* { return CB::TurnAvoidanceGeomBuilderFactory::Create(p); },
     [](JAX_BASE_BUILDER* b) { static_cast<CB::TurnAvoidanceGeomBuilder*>(b)->commit(); }},
};

// The live components, by item.
std::vector<CB::SmartObjectCompBuilder*> AvoidanceKindComponents()
{
    std::vector<CB::SmartObjectCompBuilder*> out;
    for (VORN::OM::Object* o : HOST_live_objects(CB::SmartObjectCompBuilderClassId))
        out.push_back(static_cast<CB::SmartObjectCompBuilder*>(o));
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->GetObjectIndex() < b->GetObjectIndex(); });
    return out;
}

// The tags the item holds: one, or a list.
std::vector<tag_t> AvoidanceKindItem(PARAM* p, CB::SmartObjectCompBuilder* c)
{
    const int index = c->GetObjectIndex();
    if (!dynamic_cast<CB::MultipleSmartPointComps*>(c))
        return {p->ask_tag_value(index)};
    std::vector<tag_t> tags(static_cast<std::size_t>(p->ask_tag_array_count(index)));
    int n = static_cast<int>(tags.size());
    if (n)
        p->ask_tag_array(index, &n, tags.data());
    return tags;
}

// Each of the ten components (the from, start, return and go-home points, the start and return vectors, both path
// lists and both clearance points) under each owner: a group's tag is refused before anything is written, and
// the operation still makes builders; a point or a direction, as the component holds, is written.
TEST(TurnAvoidanceComponentKinds, AnObjectOfAnotherKindIsRefusedBeforeAnythingIsWritten)
{
    Fixture f;
    NCGRP* g = f.group("G");
    TROPR* rough = f.make_operation<TROPR>("R", g);
    const tag_t group = f.group("OTHER")->GetObjectTag();
    for (const AvoidanceKindOwner& owner : kAvoidanceKindOwners) {
        JAX_BASE_BUILDER* probe = owner.make(rough);
        const std::size_t count = AvoidanceKindComponents().size();
        probe->destroy();
        ASSERT_EQ(count, 10u) << owner.what;
        for (std::size_t k = 0; k < count; ++k) {
            for (bool right : {false, true}) {
                JAX_BASE_BUILDER* b = owner.make(rough);
                CB::SmartObjectCompBuilder* c = AvoidanceKindComponents()[k];
                const bool direction = dynamic_cast<CB::SmartVectorCompBuilder*>(c) != nullptr;
                const std::string what = std::string(owner.what) + ", " + (direction ? "direction" : "point") +
                                         " of item " + std::to_string(c->GetObjectIndex()) +
                                         (right ? ", right kind" : ", a group");
                ASSERT_EQ(b->validate_nothrow(), 0) << what;
                const tag_t given = !right      ? group
                                    : direction ? HOST_create_direction({0, 0, 0}, {1, 0, 0})
                                                : HOST_create_point(1, 2, 0);
                c->SetObjectTag(given);
                const int code = right ? 0 : 580106;
                EXPECT_EQ(c->validate_nothrow(), code) << what;
                EXPECT_EQ(b->validate_nothrow(), code) << what;
                int raised = 0;
                const std::vector<std::string> lines =
                    Fixture::journal_of([&] { raised = mtest::ErrorNumber([&] { owner.commit(b); }); });
                EXPECT_EQ(raised, code) << what;
                if (right) {
                    const std::vector<tag_t> held = AvoidanceKindItem(rough, c);
                    EXPECT_TRUE(std::find(held.begin(), held.end(), given) != held.end()) << what;
                } else {
                    for (const std::string& line : lines)
                        EXPECT_NE(line.rfind("set_", 0), 0u) << what << ": " << line;
                    // The component's own commit, validated by nobody, refuses as well, with the host's text.
                    std::string message;
                    const std::vector<std::string> own = Fixture::journal_of([&] {
                        try {
                            c->CommitTo();
                        } catch (const VORN::ERROR::Exception& e) {
                            raised = e.Number();
                            message = e.Message();
                        }
                    });
                    EXPECT_EQ(raised, 580106) << what;
                    EXPECT_EQ(message, "Tag " + std::to_string(group) + " is not a " +
                                           (direction ? "direction." : "point."))
                        << what;
                    EXPECT_EQ(own, std::vector<std::string>{}) << what;
                    for (tag_t tag : AvoidanceKindItem(rough, c))
                        EXPECT_NE(tag, group) << what;
                }
                b->destroy();
                JAX_BASE_BUILDER* again = nullptr;
                EXPECT_EQ(mtest::ErrorNumber([&] { again = owner.make(rough); }), 0) << what;
                if (again)
                    again->destroy();
            }
        }
    }
}

// The from, start, return and go-home points of the parent group, each moved in the builder: a copy of the builder
// holds points of its own, and whichever of the two goes, the other commits the moved points.
TEST(TurnAvoidanceComponentCopies, EitherMayGoAndTheOtherCommitsThePointsItMoved)
{
    const int items[] = {1203, 1204, 1205, 1206};
    for (bool originalGoes : {true, false}) {
        SCOPED_TRACE(originalGoes ? "the original goes" : "the copy goes");
        HOST_reset();
        Fixture f;
        NCGRP* g = f.group("G");
        TROPR* rough = f.make_operation<TROPR>("R", g);
        for (int item : items)
            g->set_tag_value(item, HOST_create_point(item, 0, 0));
        CB::NcmTurningBuilder* original = CB::NcmTurningBuilderFactory::Create(rough);
        std::vector<CB::SmartObjectCompBuilder*> points;
        for (CB::SmartObjectCompBuilder* c : AvoidanceKindComponents())
            if (std::find(std::begin(items), std::end(items), c->GetObjectIndex()) != std::end(items)) {
                ASSERT_NE(c->GetObjectTag(), g->ask_tag_value(c->GetObjectIndex()));
                HOST_set_point(c->GetObjectTag(), c->GetObjectIndex(), 1, 0);
                points.push_back(c);
            }
        ASSERT_EQ(points.size(), 4u);
        auto* copy = static_cast<CB::NcmTurningBuilder*>(OM_deep_copy_object(original, nullptr));
        ASSERT_NE(copy, nullptr);
        CB::NcmTurningBuilder* kept = originalGoes ? copy : original;
        (originalGoes ? original : copy)->destroy();
        UPDATE_do_update();
        ASSERT_EQ(kept->validate_nothrow(), 0);
        EXPECT_EQ(mtest::ErrorNumber([&] { kept->CommitTo(); }), 0);
        kept->destroy();
        UPDATE_do_update();
        for (int item : items) {
            const tag_t point = rough->ask_tag_value(item);
            ASSERT_NE(TAG_ask_pointer_of_tag(point), nullptr) << item;
            double at[3];
            ES_ask_coordinates_of_point(point, at);
            EXPECT_EQ(at[0], item);
            EXPECT_EQ(at[1], 1) << item;
        }
    }
}

} // namespace
