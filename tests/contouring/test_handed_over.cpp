// A point or direction one builder made, given to another builder of another operation: whether the maker's dialog
// is cancelled before the taker commits or after, the object stays while the taker or a store of the core names it,
// and the taker writes what it would with the maker alive.
#include "contouring/CamBuilder_DmAmBuilder.hpp"
#include "contouring/CamBuilder_DmBndBuilder.hpp"
#include "contouring/CamBuilder_DmSpiralBuilder.hpp"
#include "contouring/CamBuilder_ProjVecCiBuilder.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "contouring/CamBuilder_ToolAxisVariable.hpp"
#include "contouring/support.hpp"
#include "kelmora/update.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"
#include "pellarn/scopr.hpp"
#include "pellarn/taxps.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "trevalt/dpm.hpp"

#include <gtest/gtest.h>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;
using HandedOverV3 = std::array<double, 3>;

HandedOverV3 HandedOverPointAt(tag_t point)
{
    HandedOverV3 at{};
    ES_ask_coordinates_of_point(point, at.data());
    return at;
}

HandedOverV3 HandedOverDirectionOf(tag_t direction)
{
    HandedOverV3 v{};
    DIRR_ask_direction(direction, v.data());
    return v;
}

// An operation of the drive code and its operation builder; the drive's centre (1736) or the spiral's at `centre`.
struct HandedOverDrive {
    SCOPR* scopr;
    CB::SurfaceContourBuilder* operation;
};
HandedOverDrive HandedOverWithDrive(Fixture& f, int code, const char* name, HandedOverV3 centre)
{
    SCOPR* s = ctest::Contouring(f, 0, name);
    SCOPR_change_dpm(s, code);
    s->set_point(1736, centre.data());
    if (code == 70)
        SCOPR_set_center(s, centre.data());
    // A stepover the drives take (of 1 in a number of 4 or 5, or 0.25 across the boundary).
    if (code == 100) {
        DPM* dpm = SCOPR_ask_dpm(s);
        dpm->set_int(277, 1);
        dpm->set_int(1712, 4);
        dpm->set_int(3038, 3);
    } else if (code == 40) {
        s->set_int(277, 1);
        s->set_int(1712, 5);
        s->set_real(600, 0.25);
    }
    return {s, CB::SurfaceContourBuilderFactory::Create(s)};
}

// One class's case: its drive, how it makes its builder, gets the made object and gives it to another, and what
// the taker's operation holds after the taker's commit.
struct HandedOverCase {
    const char* name;
    int drive;
    std::function<CB::CamCiBaseBuilder*(const HandedOverDrive&)> make;
    std::function<tag_t(CB::CamCiBaseBuilder*)> made;
    std::function<void(CB::CamCiBaseBuilder*, tag_t)> give;
    std::function<HandedOverV3(const HandedOverDrive&)> written;
};

std::vector<HandedOverCase> HandedOverCentreCases()
{
    return {
        {"spiral", 70,
         [](const HandedOverDrive& d) -> CB::CamCiBaseBuilder* {
             return CB::DmSpiralBuilderFactory::Create(d.scopr, d.operation);
         },
         [](CB::CamCiBaseBuilder* b) { return static_cast<CB::DmSpiralBuilder*>(b)->GetPatternCenterPoint(); },
         [](CB::CamCiBaseBuilder* b, tag_t t) { static_cast<CB::DmSpiralBuilder*>(b)->SetPatternCenterPoint(t); },
         [](const HandedOverDrive& d) {
             HandedOverV3 at{};
             DPMSP_ask_center(static_cast<DPMSP*>(SCOPR_ask_dpm(d.scopr)), at.data());
             return at;
         }},
        {"area milling", 100,
         [](const HandedOverDrive& d) -> CB::CamCiBaseBuilder* {
             return CB::DmAmBuilderFactory::Create(d.scopr, d.operation);
         },
         [](CB::CamCiBaseBuilder* b) { return static_cast<CB::DmAmBuilder*>(b)->GetPatternCenterPoint(); },
         [](CB::CamCiBaseBuilder* b, tag_t t) { static_cast<CB::DmAmBuilder*>(b)->SetPatternCenterPoint(t); },
         [](const HandedOverDrive& d) {
             HandedOverV3 at{};
             d.scopr->ask_point(1736, at.data());
             return at;
         }},
        {"boundary", 40,
         [](const HandedOverDrive& d) -> CB::CamCiBaseBuilder* {
             return CB::DmBndBuilderFactory::Create(d.scopr, d.operation);
         },
         [](CB::CamCiBaseBuilder* b) { return static_cast<CB::DmBndBuilder*>(b)->GetPatternCenterPoint(); },
         [](CB::CamCiBaseBuilder* b, tag_t t) { static_cast<CB::DmBndBuilder*>(b)->SetPatternCenterPoint(t); },
         [](const HandedOverDrive& d) {
             HandedOverV3 at{};
             d.scopr->ask_point(1736, at.data());
             return at;
         }},
    };
}

// The maker's dialog cancelled (destroyed, then the update) before the taker commits, or after.
// Two operations whose drive data take a projection vector, and a projection-vector builder over each.
struct HandedOverProjVecScene {
    SCOPR* s1;
    SCOPR* s2;
    CB::ProjVecCiBuilder* maker;
    CB::ProjVecCiBuilder* taker;
};
HandedOverProjVecScene HandedOverProjVecs(Fixture& f)
{
    SCOPR* s1 = ctest::Contouring(f, 0, "S1");
    SCOPR* s2 = ctest::Contouring(f, 0, "S2");
    for (SCOPR* s : {s1, s2}) {
        SCOPR_change_dpm(s, 30);
        HOST_set_taxds_type(static_cast<DPMSA*>(SCOPR_ask_dpm(s)), 12);
    }
    return {s1, s2, CB::ProjVecCiBuilderFactory::Create(s1, nullptr), CB::ProjVecCiBuilderFactory::Create(s2, nullptr)};
}

enum class HandedOverOrder { MakerGoesFirst, TakerCommitsFirst };
const char* HandedOverOrderName(HandedOverOrder o)
{
    return o == HandedOverOrder::MakerGoesFirst ? "maker destroyed first" : "taker commits first";
}

// The taker validates as it would with the maker alive (the drives' own checks aside: `validated` false).
void HandedOverPlay(HandedOverOrder order, CB::CamCiBaseBuilder* maker, CB::CamCiBaseBuilder* taker,
                    bool validated = true)
{
    const int alive = taker->validate_nothrow();
    if (validated) {
        ASSERT_EQ(alive, 0);
    } else {
        taker->SetSkipValidationOnCommit(true);
    }
    if (order == HandedOverOrder::MakerGoesFirst) {
        maker->cascade_destroy();
        UPDATE_do_update();
        ASSERT_EQ(taker->validate_nothrow(), alive);
        taker->CommitTo();
    } else {
        taker->CommitTo();
        maker->cascade_destroy();
        UPDATE_do_update();
    }
}

} // namespace

TEST(HandedOver, ACentrePointStaysWhileItsTakerNamesIt)
{
    for (const HandedOverCase& c : HandedOverCentreCases())
        for (HandedOverOrder order : {HandedOverOrder::MakerGoesFirst, HandedOverOrder::TakerCommitsFirst}) {
            SCOPED_TRACE(std::string(c.name) + ", " + HandedOverOrderName(order));
            Fixture f;
            const HandedOverDrive first = HandedOverWithDrive(f, c.drive, "S1", {1, 2, 3});
            const HandedOverDrive second = HandedOverWithDrive(f, c.drive, "S2", {7, 8, 9});
            CB::CamCiBaseBuilder* maker = c.make(first);
            CB::CamCiBaseBuilder* taker = c.make(second);
            const tag_t point = c.made(maker);
            ASSERT_EQ(HandedOverPointAt(point), (HandedOverV3{1, 2, 3}));
            c.give(taker, point);
            HandedOverPlay(order, maker, taker, false);
            EXPECT_NE(TAG_ask_pointer_of_tag(point), nullptr);
            EXPECT_EQ(c.written(second), (HandedOverV3{1, 2, 3}));
            // What the taker names stays until the taker goes; the operation holds the coordinates alone.
            taker->cascade_destroy();
            UPDATE_do_update();
            EXPECT_EQ(c.written(second), (HandedOverV3{1, 2, 3}));
        }
}

TEST(HandedOver, AVariableAxisLineKeepsThePointAndDirectionItWasGiven)
{
    for (HandedOverOrder order : {HandedOverOrder::MakerGoesFirst, HandedOverOrder::TakerCommitsFirst}) {
        SCOPED_TRACE(HandedOverOrderName(order));
        Fixture f;
        SCOPR* s1 = ctest::Contouring(f, 0, "S1");
        SCOPR* s2 = ctest::Contouring(f, 0, "S2");
        TAXPS_s line{};
        line.type = 52;
        line.point[0] = 1, line.point[1] = 2, line.point[2] = 3;
        line.direction[2] = 1;
        HOST_set_taxps(s1, line);
        TAXPS_s other = line;
        other.point[0] = 7, other.point[1] = 8, other.point[2] = 9;
        other.direction[2] = 0, other.direction[0] = 1;
        HOST_set_taxps(s2, other);
        CB::ToolAxisVariable* maker = CB::ToolAxisVariableFactory::Create(s1);
        CB::ToolAxisVariable* taker = CB::ToolAxisVariableFactory::Create(s2);
        const tag_t point = maker->GetPoint();
        const tag_t direction = maker->GetVector();
        ASSERT_EQ(HandedOverPointAt(point), (HandedOverV3{1, 2, 3}));
        ASSERT_EQ(HandedOverDirectionOf(direction), (HandedOverV3{0, 0, 1}));
        taker->SetPoint(point);
        taker->SetVector(direction);
        HandedOverPlay(order, maker, taker);
        EXPECT_NE(TAG_ask_pointer_of_tag(point), nullptr);
        EXPECT_NE(TAG_ask_pointer_of_tag(direction), nullptr);
        const TAXPS_s& held = *SCOPR_ask_taxps(s2);
        EXPECT_EQ(held.type, 52);
        EXPECT_EQ((HandedOverV3{held.point[0], held.point[1], held.point[2]}), (HandedOverV3{1, 2, 3}));
        EXPECT_EQ((HandedOverV3{held.direction[0], held.direction[1], held.direction[2]}), (HandedOverV3{0, 0, 1}));
        taker->cascade_destroy();
        UPDATE_do_update();
    }
}

// The drive data keep the projection vector they are given: it stays while they name it, and its maker's destroy
// leaves it.
TEST(HandedOver, AProjectionVectorStaysWhileTheDriveDataOrItsTakerNameIt)
{
    for (HandedOverOrder order : {HandedOverOrder::MakerGoesFirst, HandedOverOrder::TakerCommitsFirst}) {
        SCOPED_TRACE(HandedOverOrderName(order));
        Fixture f;
        auto [s1, s2, maker, taker] = HandedOverProjVecs(f);
        const tag_t vector = maker->GetVector();
        ASSERT_NE(TAG_ask_pointer_of_tag(vector), nullptr);
        taker->SetDpmProjType(static_cast<CB::JA_PROJ_VEC_CI_BUILDER_dpm_proj_types>(0));
        taker->SetVector(vector);
        HandedOverPlay(order, maker, taker);
        EXPECT_NE(TAG_ask_pointer_of_tag(vector), nullptr);
        EXPECT_EQ(DPM_ask_proj_vec(SCOPR_ask_dpm(s2)), vector);
        // Once the taker goes too, the drive data still hold it.
        taker->cascade_destroy();
        UPDATE_do_update();
        EXPECT_NE(TAG_ask_pointer_of_tag(vector), nullptr);
        EXPECT_EQ(DPM_ask_proj_vec(SCOPR_ask_dpm(s2)), vector);
    }
}

namespace {

// The handed-over object deleted in the model (the user's delete, then the update) while the taker names it.
void HandedOverDeleteInModel(tag_t object)
{
    UPDATE_log_entity_to_delete(object);
    UPDATE_do_update();
    ASSERT_EQ(TAG_ask_pointer_of_tag(object), nullptr);
}

// The taker refuses at validation with the number its commit raises (after its own checks: `own`, what it answered
// before the object went), and the commit writes nothing.
void HandedOverRefuses(CB::CamCiBaseBuilder* taker, PARAM* written, int code, int own = 0)
{
    EXPECT_EQ(taker->validate_nothrow(), own ? own : code);
    const std::string before = HOST_param_text(written);
    std::vector<std::string> lines = Fixture::journal_of([&] {
        EXPECT_EQ(mtest::ErrorNumber([&] { taker->CommitTo(); }), code);
    });
    EXPECT_EQ(lines, std::vector<std::string>{});
    EXPECT_EQ(HOST_param_text(written), before);
}

} // namespace

// A taker whose handed-over object went since (deleted in the model): nothing for it to write, so it refuses before
// its first write rather than leaving the operation's value as it was, or writing zeros, with success.
TEST(HandedOver, ATakerWhoseObjectIsGoneRefusesAndWritesNothing)
{
    for (const HandedOverCase& c : HandedOverCentreCases()) {
        SCOPED_TRACE(c.name);
        Fixture f;
        const HandedOverDrive first = HandedOverWithDrive(f, c.drive, "S1", {1, 2, 3});
        const HandedOverDrive second = HandedOverWithDrive(f, c.drive, "S2", {7, 8, 9});
        CB::CamCiBaseBuilder* maker = c.make(first);
        CB::CamCiBaseBuilder* taker = c.make(second);
        const tag_t point = c.made(maker);
        c.give(taker, point);
        const int own = taker->validate_nothrow();
        maker->cascade_destroy();
        HandedOverDeleteInModel(point);
        // The drives' own checks aside (the older drives' stepover): the refusal stands whatever the skip flag says.
        taker->SetSkipValidationOnCommit(true);
        HandedOverRefuses(taker, second.scopr, VORN::OM::ErrorBadReference, own);
        EXPECT_EQ(c.written(second), (HandedOverV3{7, 8, 9}));
    }
    {
        SCOPED_TRACE("variable axis line");
        Fixture f;
        SCOPR* s1 = ctest::Contouring(f, 0, "S1");
        SCOPR* s2 = ctest::Contouring(f, 0, "S2");
        TAXPS_s line{};
        line.type = 52;
        line.point[0] = 1, line.point[1] = 2, line.point[2] = 3;
        line.direction[2] = 1;
        HOST_set_taxps(s1, line);
        line.point[0] = 7;
        HOST_set_taxps(s2, line);
        CB::ToolAxisVariable* maker = CB::ToolAxisVariableFactory::Create(s1);
        CB::ToolAxisVariable* taker = CB::ToolAxisVariableFactory::Create(s2);
        for (bool point : {true, false}) {
            SCOPED_TRACE(point ? "the point gone" : "the direction gone");
            const tag_t given = point ? maker->GetPoint() : maker->GetVector();
            if (point)
                taker->SetPoint(given);
            else
                taker->SetVector(given);
            HandedOverDeleteInModel(given);
            HandedOverRefuses(taker, s2, VORN::OM::ErrorBadReference);
            EXPECT_EQ(SCOPR_ask_taxps(s2)->point[0], 7);
            // Given a live one again, it commits.
            if (point)
                taker->SetPoint(NULL_TAG);
            else
                taker->SetVector(NULL_TAG);
            EXPECT_EQ(taker->validate_nothrow(), 0);
        }
    }
    {
        SCOPED_TRACE("projection vector");
        Fixture f;
        auto [s1, s2, maker, taker] = HandedOverProjVecs(f);
        const tag_t held = DPM_ask_proj_vec(SCOPR_ask_dpm(s2));
        const tag_t vector = maker->GetVector();
        taker->SetDpmProjType(static_cast<CB::JA_PROJ_VEC_CI_BUILDER_dpm_proj_types>(0));
        taker->SetVector(vector);
        maker->cascade_destroy();
        HandedOverDeleteInModel(vector);
        HandedOverRefuses(taker, s2, VORN::OM::ErrorWrongClass);
        EXPECT_EQ(DPM_ask_proj_vec(SCOPR_ask_dpm(s2)), held);
    }
}
