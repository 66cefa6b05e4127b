// Copies of interpolation builders: whichever of the two goes, the other commits what it held, entity, u, rail and
// system flag of every item included; a copy whose items cannot be made as the original holds them is refused.
#include "contouring/CamBuilder_InterpolateAngle.hpp"
#include "contouring/CamBuilder_InterpolateVector.hpp"
#include "contouring/CamBuilder_ToolAxisInterpolate.hpp"
#include "contouring/support.hpp"
#include "dostrel/error.hpp"
#include "dostrel/om.hpp"
#include "kelmora/update.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "trevalt/taxis_interpolate.hpp"

#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;
using Lines = std::vector<std::string>;
using Type = CB::JA_TOOL_AXIS_INTERPOLATE_interpolate_types;
using Method = CB::JA_TOOL_AXIS_INTERPOLATE_interpolation_method_types;

// Operations whose committed data hold two items the drive geometry gave, with what only the factory knows of them.
struct InterpolationCopies : ::testing::Test {
    Fixture f;
    tag_t p1 = HOST_create_point(1, 0, 0), p2 = HOST_create_point(2, 0, 0), p3 = HOST_create_point(3, 0, 0);
    tag_t up = HOST_create_direction({0, 0, 0}, {0, 0, 1}), side = HOST_create_direction({0, 0, 0}, {1, 0, 0});
    tag_t e1 = HOST_create_point(0, 1, 0), e2 = HOST_create_point(0, 2, 0), e3 = HOST_create_point(0, 3, 0);
    // Numbers the operation names, so each Make in a test gets its own: "S1", "S2" and so on.
    int operations = 0;

    // Point, entity, lead, tilt, u and rail all differ between the two items, so a copy that mixes
    // up the items or drops a field shows in ExpectSame. The defaults are set here because Make
    // resets its first builder to them.
    InterpolationCopies()
    {
        HOST_set_interpolate_defaults({{.point = p1, .vector = up, .entity = e1, .lead = 3, .tilt = 4, .u = 0.5, .rail = 2},
                                       {.point = p2, .vector = side, .entity = e2, .lead = 5, .tilt = 6, .u = 0.25, .rail = 1}});
    }

    // A builder of the kind over a new operation whose data were committed from the defaults.
    CB::ToolAxisInterpolate* Make(bool vector, SCOPR** operation)
    {
        SCOPR* s = ctest::Contouring(f, 30, ("S" + std::to_string(++operations)).c_str());
        // Called twice by Make: once for the builder that fills the operation, and once for the
        // one handed to the test, which starts from committed data.
        auto make = [&]() -> CB::ToolAxisInterpolate* {
            if (vector)
                return CB::InterpolateVectorFactory::Create(s);
            return CB::InterpolateAngleFactory::Create(s, Type(2));
        };
        // This first builder only puts the default items into the operation. It is destroyed and
        // the update run before the second is made, so nothing of it is left when a test counts
        // the data alive.
        CB::ToolAxisInterpolate* setup = make();
        EXPECT_TRUE(setup->ResetToDefault());
        setup->CommitTo();
        setup->cascade_destroy();
        UPDATE_do_update();
        *operation = s;
        return make();
    }

    // EXPECT_TRUE is used because a fatal ASSERT cannot stand in a function that returns a value.
    // On failure the test goes on with a default record.
    static HOST_InterpolateWritten Written(SCOPR* s)
    {
        HOST_InterpolateWritten written;
        EXPECT_TRUE(HOST_interpolate_written(s, &written));
        return written;
    }
};

void ExpectSame(const HOST_InterpolateWritten& got, const HOST_InterpolateWritten& want)
{
    EXPECT_EQ(got.type, want.type);
    EXPECT_EQ(got.method, want.method);
    // Must be fatal: the loop below indexes both lists by the size of the first. It leaves only
    // this helper, and the calling test runs on.
    ASSERT_EQ(got.items.size(), want.items.size());
    for (std::size_t i = 0; i < got.items.size(); ++i) {
        SCOPED_TRACE(i);
        const HOST_InterpolateItem &a = got.items[i], &b = want.items[i];
        EXPECT_EQ(a.point, b.point);
        EXPECT_EQ(a.vector, b.vector);
        EXPECT_EQ(a.entity, b.entity);
        EXPECT_EQ(a.lead, b.lead);
        EXPECT_EQ(a.tilt, b.tilt);
        EXPECT_EQ(a.u, b.u);
        EXPECT_EQ(a.rail, b.rail);
        EXPECT_EQ(a.system, b.system);
    }
}

// Each edit left uncommitted, either of the two destroyed first: the other writes what the builder writes with no
// copy made.
TEST_F(InterpolationCopies, TheOneLeftCommitsWhatTheBuilderHeld)
{
    // The edit runs twice in each pass, on the reference builder and on the original, so it may
    // depend only on the builder it is given and on the fixture's tags.
    struct Case {
        const char* what;
        bool vector;
        std::function<void(CB::ToolAxisInterpolate*)> edit;
    };
    // The downcasts are unchecked. A case that uses angle must have its vector flag false and one
    // that uses vector must have it true, since that flag picks the factory in Make.
    auto angle = [](CB::ToolAxisInterpolate* b) { return static_cast<CB::InterpolateAngle*>(b); };
    auto vector = [](CB::ToolAxisInterpolate* b) { return static_cast<CB::InterpolateVector*>(b); };
    const Case cases[] = {
        {"committed items, the method changed", false, [&](auto* b) { b->SetInterpolationMethod(Method(1)); }},
        {"committed items, one added", false, [&](auto* b) { angle(b)->Add(1, p3, e3, 7, 8); }},
        {"a committed item edited", false, [&](auto* b) { angle(b)->Modify(0, p3, 7, 8); }},
        {"added, deleted and moved", false,
         [&](auto* b) {
             // Two committed items are held, so index 2 is the end of the list. Adding one and
             // deleting one leaves two, which makes 1 the last valid index for the move and for
             // the current item.
             angle(b)->Add(2, p3, e3, 7, 8);
             b->Delete(0);
             b->MoveUpItem(1);
             b->SetCurrentData(1);
         }},
        {"reset, then added first", false,
         [&](auto* b) {
             // This edit comes before the reset, so it must not show in what is committed; a copy
             // that carried it over would differ from the reference.
             angle(b)->Modify(1, p1, 1, 1);
             b->ResetToDefault();
             angle(b)->Add(0, p3, e3, 7, 8);
         }},
        {"vectors: added and edited", true,
         [&](auto* b) {
             // The add brings the list from two vectors to three, which is what makes element 2
             // exist for the last call.
             vector(b)->Add(1, p3, up, e3);
             vector(b)->Modify(0, p2, side);
             b->SetVectorsElement(2, up);
         }},
        {"vectors: moved down, the list rebuilt", true,
         [&](auto* b) {
             vector(b)->Add(0, p3, side, e3);
             b->MoveDownItem(0);
             // The data are invalidated before the list is reset, so the copy is taken from a
             // builder whose list was built again after the add and the move.
             HOST_invalidate_interpolate(b->GetIInterpolateData());
             b->ResetDatalist();
         }},
    };
    for (const Case& c : cases) {
        // Both orders are needed: destroying the original shows that the copy stands alone, and
        // destroying the copy shows that it took nothing away from the original.
        for (bool destroyOriginal : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (destroyOriginal ? ", the original destroyed" : ", the copy destroyed"));
            SCOPR* reference = nullptr;
            // The reference is committed to an operation of its own and read back at once, so the
            // pair under test cannot affect it.
            CB::ToolAxisInterpolate* alone = Make(c.vector, &reference);
            c.edit(alone);
            alone->CommitTo();
            const HOST_InterpolateWritten want = Written(reference);
            alone->cascade_destroy();

            SCOPR* s = nullptr;
            CB::ToolAxisInterpolate* original = Make(c.vector, &s);
            c.edit(original);
            // Read before the copy is made, so the check below also notices a copy or a
            // destruction that moves the current item.
            const int current = original->GetCurrentData();
            auto* copy = static_cast<CB::ToolAxisInterpolate*>(OM_deep_copy_object(original, nullptr));
            ASSERT_NE(copy, nullptr);
            CB::ToolAxisInterpolate* gone = destroyOriginal ? original : copy;
            CB::ToolAxisInterpolate* left = destroyOriginal ? copy : original;
            gone->cascade_destroy();
            // Deferred deletions run here, before the commit. If the builder left still relied on
            // something owned by the one gone, the commit would now miss it.
            UPDATE_do_update();
            EXPECT_EQ(left->GetCurrentData(), current);
            EXPECT_EQ(Fixture::journal_of([&] { left->CommitTo(); }).size(), 1u);
            // Either builder writes to the same operation s, so one comparison serves both orders.
            ExpectSame(Written(s), want);
            left->cascade_destroy();
            UPDATE_do_update();
            // With both builders gone no interpolation data may remain, which catches a copy that
            // never frees its own.
            EXPECT_EQ(HOST_interpolate_data_alive(), 0);
        }
    }
}

// Items changed where the builder cannot follow, or data the factory will not give: the copy is refused with the
// processor's error, and the original keeps and commits its own.
TEST_F(InterpolationCopies, ACopyThatCannotHoldTheItemsIsRefused)
{
    // The error number and message are the same for all cases; only the logged line tells which
    // refusal took place.
    struct Case {
        const char* what;
        std::function<void(CB::ToolAxisInterpolate*)> edit;
        const char* logged;
    };
    const Case cases[] = {
        {"an item deleted straight in the data", [](auto* b) { b->GetIInterpolateData()->DeleteItem(0); },
         "ToolAxisInterpolate copy: the items of the data cannot be made again\n"},
        {"an item added straight in the data", [&](auto* b) { b->GetIInterpolateData()->AddAngle(0, p3, e3, 1, 2); },
         "ToolAxisInterpolate copy: the items of the data cannot be made again\n"},
        // The one item that differs only in its entity: the data cannot tell it from the one the builder added.
        {"an item added through the builder replaced straight in the data by another entity's",
         [&](auto* b) {
             // Index 1 is where the loop below added p3 with e3, 7 and 8. The replacement has the
             // same point, lead and tilt but entity e1.
             Cam::IToolAxisInterpolate* data = b->GetIInterpolateData();
             data->DeleteItem(1);
             data->AddAngle(1, p3, e1, 7, 8);
         },
         "ToolAxisInterpolate copy: the items of the data cannot be made again\n"},
        {"data handed out, nothing changed yet", [](auto* b) { b->GetIInterpolateData(); },
         "ToolAxisInterpolate copy: the items of the data cannot be made again\n"},
        {"the factory refuses", [](auto*) { HOST_script_interpolate_factory(0); },
         "Failed to create a usable ToolAxis Interpolation Factory\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SCOPR* s = nullptr;
        CB::ToolAxisInterpolate* original = Make(false, &s);
        // Added before the edit in each case, so the builder holds two items read from the
        // operation and one it was given itself.
        static_cast<CB::InterpolateAngle*>(original)->Add(1, p3, e3, 7, 8);
        c.edit(original);
        // Cleared after the edit, so the log compared below holds only what the copy attempt
        // reported.
        HOST_clear_reports();
        auto e = mtest::Raised([&] { OM_deep_copy_object(original, nullptr); });
        EXPECT_EQ(e.Number(), 985605);
        EXPECT_EQ(e.Message(), "ToolAxisInterpolate processor could not be created.");
        EXPECT_EQ(HOST_log_lines(), (Lines{c.logged}));
        // Undoes the last case's script before the original is used again; for the other cases it
        // changes nothing.
        HOST_script_interpolate_factory(1);
        EXPECT_EQ(HOST_interpolate_data_alive(), 1) << "only the original's data";

        // The edits leave different numbers of items, so the original's own count is the measure
        // for what its commit writes.
        const int items = original->GetItemNumber();
        original->CommitTo();
        EXPECT_EQ(Written(s).items.size(), static_cast<std::size_t>(items));
        original->cascade_destroy();
        UPDATE_do_update();
        EXPECT_EQ(HOST_interpolate_data_alive(), 0);
    }
}

} // namespace
