// Hole and boss sets: creation and the values each kind's factory stores, size index and form numbering through
// the geometry, inference from the model with every interrogator released, the three reversals (a set without a
// tool axis included), thread data from the table, coordinate-system copies, clean-up and undo.
#include "corvane/entity_interrogator.hpp"
#include "corvane/param.hpp"
#include "corvane/thread_table.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "ferlow/color.hpp"
#include "framework/CamBuilder_InferredDouble.hpp"
#include "holes/CamBuilder_BossSet.hpp"
#include "holes/CamBuilder_HoleBossGeom.hpp"
#include "holes/CamBuilder_HoleBossSet.hpp"
#include "holes/CamBuilder_HoleSet.hpp"
#include "holes/CamBuilder_ThreadedBossSet.hpp"
#include "holes/CamBuilder_ThreadedHoleSet.hpp"
#include "kelmora/part.hpp"
#include "kelmora/update.hpp"
#include "lurrin/csys.hpp"
#include "lurrin/point.hpp"
#include "lurrin/xform.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;
using V3 = std::array<double, 3>;
using VORN::Math::Point3;
using VORN::Math::Vector3;

// The order is part of the contract: Make casts the value 0 to 3 straight to the geometry's
// hole_boss type, and the name arrays and the thread table list below are indexed by it.
// Reordering the kinds or inserting one shifts those lookups.
enum HoleBossSetsKind { HoleBossSetsHole, HoleBossSetsBoss, HoleBossSetsThreadedHole, HoleBossSetsThreadedBoss };
const char* const kHoleBossSetsKindNames[] = {"hole", "boss", "threaded hole", "threaded boss"};

// A coordinate system as the model holds it.
struct Frame {
    V3 origin, x, y, z;
};
Frame FrameOf(tag_t csys)
{
    double matrix[9], origin[3];
    CSYS_ask_csys_info(&csys, matrix, origin);
    // The nine matrix values are three rows of one axis each: 0 to 2 are X, 3 to 5 are Y and 6 to
    // 8 are Z.
    return {{origin[0], origin[1], origin[2]},
            {matrix[0], matrix[1], matrix[2]},
            {matrix[3], matrix[4], matrix[5]},
            {matrix[6], matrix[7], matrix[8]}};
}
// EXPECT rather than ASSERT, so one wrong component does not hide the others. The label carries
// the index, as in "origin[1]". The tolerance is absolute, which suits the small whole-number
// coordinates used here.
void ExpectNear(const V3& a, const V3& b, const char* what)
{
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(a[k], b[k], 1e-12) << what << "[" << k << "]";
}

// A system on a transform, as the core makes them.
tag_t SystemOnTransform(V3 origin, V3 x, V3 y)
{
    // Only X and Y are given; Z follows as their cross product. X (0,1,0) with Y (-1,0,0) gives Z
    // (0,0,1), for example. Both the transform and the system are created in the work part, so one
    // must be set by then.
    const tag_t part = CONTEXT_ask_work_part();
    return CSYSTEM_xform_create(part, 2, XFORM_create_doubles(part, 0, origin.data(), x.data(), y.data(), 1.0))
        ->GetObjectTag();
}

bool Logged(const std::vector<std::string>& lines, tag_t tag)
{
    // The match is on the whole journal line, so tag 12 is not found in a line for tag 123. A zero
    // tag is looked for as empty parentheses.
    const std::string line = "UPDATE_log_entity_to_delete(" + (tag ? std::to_string(tag) : std::string()) + ")";
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}
// Any deletion logged at all.
bool AnyDeletion(const std::vector<std::string>& lines)
{
    // rfind with start position 0 can match at the beginning of the line only, which makes it a
    // prefix test. It catches a deletion with any argument, empty parentheses included, where
    // Logged needs the exact tag.
    return std::any_of(lines.begin(), lines.end(),
                       [](const std::string& l) { return l.rfind("UPDATE_log_entity_to_delete", 0) == 0; });
}

// One reading of an inferred double. The flag picks the value in force: with it set, the plain
// getter returns inferredValue (12.0 in the hole and boss inference test, although the factory was
// given 5.0); with it clear, it returns userValue. A stored inferredValue therefore need not be in
// force.
struct Data {
    bool inferred;
    double inferredValue, userValue;
};
Data DepthData(CB::HoleBossSet* s)
{
    // Zeroed first, so that an output the getter leaves unwritten reads as false or 0 and not as
    // garbage.
    Data d{};
    s->GetDepthData(d.inferred, d.inferredValue, d.userValue);
    return d;
}
Data DiameterData(CB::HoleBossSet* s)
{
    Data d{};
    s->GetDiameterData(d.inferred, d.inferredValue, d.userValue);
    return d;
}
Data LengthData(CB::HoleBossSet* s)
{
    Data d{};
    s->GetLengthData(d.inferred, d.inferredValue, d.userValue);
    return d;
}

struct HoleBossSets : ::testing::Test {
    // Members are initialised in the order they are declared, and each needs the ones before it:
    // the group comes from the fixture, the operation needs the group, the geometry needs the
    // operation. The fixture is also destroyed last.
    Fixture f;
    NCGRP* g = f.group("G");
    OPR* op = f.operation("O", g);
    CB::HoleBossGeom* geom = CB::HoleBossGeomFactory::Create(op);
    // Bare points stand for the measured entities. What an interrogator answers about them comes
    // from HOST_script_entity, not from their coordinates.
    tag_t a = HOST_create_point(0, 0, 0);
    tag_t b = HOST_create_point(1, 0, 0);

    // A set of the kind on the geometry (or none), over entity a; the geometry holds that kind.
    CB::HoleBossSet* Make(HoleBossSetsKind kind, CB::HoleBossGeom* on, std::vector<tag_t> entities = {})
    {
        // An empty list means "just a", so this helper cannot build a set without entities; tests
        // that need one call the base factory.
        if (entities.empty())
            entities = {a};
        // The type must be set before the factory runs: the factory stores the size, and its index
        // is looked up in the list that belongs to the geometry's current kind. The type stays on
        // the shared geometry afterwards, so the last Make decides which list and thread table it
        // uses.
        if (on)
            on->SetHoleBossType(static_cast<CB::JA_HOLE_BOSS_GEOM_hole_boss_types>(kind));
        // These arguments are the "unchanged" values that later tests compare with: diameter 2,
        // depth 5, tool axis 0, and for threads major 3, minor 1.5, length 4, size M3, pitch 0.5,
        // rotation 1 and form 5. Changing one here means changing those expectations too.
        switch (kind) {
        case HoleBossSetsHole: return CB::HoleSetFactory::Create(on, entities, 2.0, 5.0, 0, 1);
        case HoleBossSetsBoss: return CB::BossSetFactory::Create(on, entities, 2.0, 5.0, 0);
        case HoleBossSetsThreadedHole:
            return CB::ThreadedHoleSetFactory::Create(on, entities, 2.0, 5.0, 0, 3.0, 1.5, 4.0, "M3", "75%", 0.5, 1,
                                                      5, "", "ISO", 1);
        default:
            return CB::ThreadedBossSetFactory::Create(on, entities, 2.0, 5.0, 0, 3.0, 1.5, 4.0, "M3", 0.5, 1, 5, "");
        }
    }
    CB::HoleBossSet* Make(HoleBossSetsKind kind) { return Make(kind, geom); }

    // Runs after each test of this fixture and of ThreadInference, which overrides SetUp only, so
    // an interrogator leaked on a normal or a raising path fails the test that leaked it.
    void TearDown() override { EXPECT_EQ(HOST_live_interrogators(), 0); }
};

// ---- Creation

TEST_F(HoleBossSets, CreationWithoutParamRaisesFromItsFirstValueAndLeavesNothing)
{
    // The count is taken before the call so that the half-built set is covered as well: the raise
    // comes from the first inferred double, when the set object may already exist, and nothing may
    // stay behind.
    const int live = HOST_live_object_count();
    auto e = mtest::Raised([] { CB::HoleBossSetFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "InferredDouble class received no PARAM object.");
    EXPECT_EQ(HOST_live_object_count(), live);
}

TEST_F(HoleBossSets, BaseCreationMakesDepthLengthDiameterInOrderThenTheEntitiesAndDepth)
{
    CB::HoleBossSet* s = CB::HoleBossSetFactory::Create(op, {a, b}, 7.5);
    // An ASSERT, because the next lines dereference the three pointers. The order of creation is
    // then read from the tags, an object made later having the higher one.
    ASSERT_TRUE(s->GetDepthInferred() && s->GetLengthInferred() && s->GetDiameterInferred());
    EXPECT_LT(s->GetDepthInferred()->GetObjectTag(), s->GetLengthInferred()->GetObjectTag());
    EXPECT_LT(s->GetLengthInferred()->GetObjectTag(), s->GetDiameterInferred()->GetObjectTag());
    EXPECT_EQ(s->GetParamObject(), op);
    EXPECT_EQ(s->GetHoleBossGeomBuilder(), nullptr);
    ASSERT_EQ(s->GetEntitiesCount(), 2);
    EXPECT_EQ(s->GetEntitiesElement(0), a);
    EXPECT_EQ(s->GetEntitiesElement(1), b);
    EXPECT_DOUBLE_EQ(s->GetDepth(), 7.5);
    EXPECT_FALSE(DepthData(s).inferred);
    EXPECT_EQ(s->validate_nothrow(), 0);
}

TEST_F(HoleBossSets, JournalNames)
{
    const char* const names[] = {"CAM.HoleBossSet", "CAM.HoleBossSet", "CAM.ThreadedHoleSet", "CAM.ThreadedBossSet"};
    for (HoleBossSetsKind kind : {HoleBossSetsHole, HoleBossSetsBoss, HoleBossSetsThreadedHole, HoleBossSetsThreadedBoss}) {
        // The name is returned in memory the caller owns, so each one is given back with SM_free.
        // Plain holes and bosses report the name of the base class; only the threaded kinds have
        // their own.
        char* name = Make(kind)->ask_journal_class_name();
        EXPECT_STREQ(name, names[kind]);
        SM_free(name);
    }
    char* name = CB::HoleBossSetFactory::Create(op)->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.HoleBossSet");
    SM_free(name);
}

TEST_F(HoleBossSets, EachKindStoresItsArguments)
{
    // "M3" sits at index 1 of the hole sizes and at index 2 of the boss sizes. The different
    // positions let the size index expectation below show which list was searched.
    geom->SetNumHoleSize(2);
    geom->SetNthHoleSize(0, "M2");
    geom->SetNthHoleSize(1, "M3");
    geom->SetNumBossSize(3);
    geom->SetNthBossSize(2, "M3");
    const tag_t axis = SystemOnTransform({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    for (HoleBossSetsKind kind : {HoleBossSetsHole, HoleBossSetsBoss, HoleBossSetsThreadedHole, HoleBossSetsThreadedBoss}) {
        // Set before the factory call for the same reason as in Make: the size index is resolved
        // while the set is being created.
        geom->SetHoleBossType(static_cast<CB::JA_HOLE_BOSS_GEOM_hole_boss_types>(kind));
        CB::HoleBossSet* s = nullptr;
        switch (kind) {
        case HoleBossSetsHole: s = CB::HoleSetFactory::Create(geom, {a, b}, 2.0, 5.0, axis, 0); break;
        case HoleBossSetsBoss: s = CB::BossSetFactory::Create(geom, {a, b}, 2.0, 5.0, axis); break;
        case HoleBossSetsThreadedHole:
            s = CB::ThreadedHoleSetFactory::Create(geom, {a, b}, 2.0, 5.0, axis, 3.0, 1.5, 4.0, "M3", "75%", 0.5, 1,
                                                   8, "Form", "ISO", 0);
            break;
        default:
            s = CB::ThreadedBossSetFactory::Create(geom, {a, b}, 2.0, 5.0, axis, 3.0, 1.5, 4.0, "M3", 0.5, 1, 8,
                                                   "Form");
        }
        SCOPED_TRACE(kHoleBossSetsKindNames[kind]);
        EXPECT_EQ(s->GetParamObject(), op);
        EXPECT_EQ(s->GetHoleBossGeomBuilder(), geom);
        EXPECT_EQ(s->GetEntitiesCount(), 2);
        EXPECT_EQ(s->GetEntitiesElement(1), b);
        EXPECT_DOUBLE_EQ(s->GetDiameter(), 2.0);
        EXPECT_DOUBLE_EQ(s->GetDepth(), 5.0);
        // Height and depth read the same stored value, so the 5.0 passed as depth comes back from
        // both getters.
        EXPECT_DOUBLE_EQ(s->GetHeight(), 5.0);
        EXPECT_EQ(s->GetToolAxis(), axis);
        EXPECT_FALSE(s->GetFormIsTapered());
        const bool threaded = kind == HoleBossSetsThreadedHole || kind == HoleBossSetsThreadedBoss;
        EXPECT_EQ(s->GetDepthLimit(), 0);
        // The plain kinds take no thread arguments, so their thread values stay at zero or empty,
        // while the threaded kinds return what they were given.
        EXPECT_DOUBLE_EQ(s->GetMajorDiameter(), threaded ? 3.0 : 0.0);
        EXPECT_DOUBLE_EQ(s->GetMinorDiameter(), threaded ? 1.5 : 0.0);
        EXPECT_DOUBLE_EQ(s->GetLength(), threaded ? 4.0 : 0.0);
        EXPECT_STREQ(s->GetSize(), threaded ? "M3" : "");
        // The size's index among the kind's own sizes: the geometry was there when the size came.
        EXPECT_EQ(s->GetSizeIndex(), kind == HoleBossSetsThreadedHole ? 1 : kind == HoleBossSetsThreadedBoss ? 2 : 0);
        EXPECT_DOUBLE_EQ(s->GetPitch(), threaded ? 0.5 : 0.0);
        EXPECT_EQ(s->GetRotation(), threaded ? 1 : 0);
        EXPECT_EQ(s->GetForm(), threaded ? 8 : 0);
        EXPECT_STREQ(s->GetFormUserDefined(), threaded ? "Form" : "");
    }
    // The loop passed depth limit 0, which is also what the boss kinds report without being given
    // one. A value of 1 shows that the hole and threaded hole factories really store the argument.
    CB::HoleBossSet* hole = CB::HoleSetFactory::Create(geom, {a}, 1, 1, 0, 1);
    EXPECT_EQ(hole->GetDepthLimit(), 1);
    auto* threaded = static_cast<CB::ThreadedHoleSet*>(Make(HoleBossSetsThreadedHole));
    EXPECT_STREQ(threaded->GetRadialEngage(), "75%");
    EXPECT_STREQ(threaded->GetThreadTableStandard(), "ISO");
    EXPECT_EQ(threaded->GetDepthLimit(), 1);
}

TEST_F(HoleBossSets, WithoutGeometryOrItsParamAKindStoresNothing)
{
    // Deleting the operation leaves the geometry object in place but without its param. To the
    // factories that is the same as having no geometry at all.
    OPR* gone = f.operation("Gone", g);
    CB::HoleBossGeom* orphan = CB::HoleBossGeomFactory::Create(gone);
    OM_delete_object(gone);
    for (CB::HoleBossGeom* on : {static_cast<CB::HoleBossGeom*>(nullptr), orphan})
        for (HoleBossSetsKind kind : {HoleBossSetsHole, HoleBossSetsBoss, HoleBossSetsThreadedHole, HoleBossSetsThreadedBoss}) {
            CB::HoleBossSet* s = Make(kind, on);
            SCOPED_TRACE(kHoleBossSetsKindNames[kind]);
            // The factories still return an object in this case, so a null check does not detect
            // the failure. What marks such a set is its missing param: no inferred doubles were
            // made, no entities were stored, and the getters answer with zero or an empty string.
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->GetParamObject(), nullptr);
            EXPECT_EQ(s->GetHoleBossGeomBuilder(), nullptr);
            EXPECT_EQ(s->GetDepthInferred(), nullptr);
            EXPECT_EQ(s->GetEntitiesCount(), 0);
            EXPECT_DOUBLE_EQ(s->GetDiameter(), 0.0);
            EXPECT_STREQ(s->GetSize(), "");
        }
}

// ---- Size and form through the geometry

TEST_F(HoleBossSets, SizeIndexComesFromTheGeometryOnly)
{
    // A set without a geometry has no list to search, so SetSize stores the text and leaves the
    // index at the 4 set just before.
    CB::HoleBossSet* alone = CB::HoleBossSetFactory::Create(op);
    alone->SetSizeIndex(4);
    alone->SetSize("M6");
    EXPECT_STREQ(alone->GetSize(), "M6");
    EXPECT_EQ(alone->GetSizeIndex(), 4);

    geom->SetNumHoleSize(3);
    geom->SetNthHoleSize(0, "M4");
    geom->SetNthHoleSize(1, "M5");
    geom->SetNthHoleSize(2, "M6");
    CB::HoleBossSet* s = Make(HoleBossSetsThreadedHole);
    struct Case {
        const char* size;
        int index;
    };
    for (Case c : {Case{"M6", 2}, Case{"M5", 1}, Case{"M4", 0}, Case{"M9", 0}, Case{nullptr, 0}}) {
        // The index is first put to 7, a value no lookup here can give, so that a 0 afterwards was
        // written and not left over. An unknown or null size gives 0, the same as "M4", which
        // really is at 0; index 0 alone does not prove that the size was found.
        s->SetSizeIndex(7);
        s->SetSize(c.size);
        EXPECT_STREQ(s->GetSize(), c.size ? c.size : "");
        EXPECT_EQ(s->GetSizeIndex(), c.index) << (c.size ? c.size : "null");
    }
}

TEST_F(HoleBossSets, ThreadSizeIndexLooksInTheKindsOwnList)
{
    geom->SetNumHoleSize(2);
    geom->SetNthHoleSize(1, "M8");
    geom->SetNumBossSize(2);
    geom->SetNthBossSize(1, "B8");
    struct Case {
        int kind;
        const char* size;
        int index;
    };
    // Kind 2 searches the hole sizes and kind 3 the boss sizes; "B8" for a threaded hole gives 0
    // although the boss list holds it at 1. Kinds 0 and 1 have no thread sizes and give 0 even for
    // a text that is in one of the lists.
    const Case cases[] = {{2, "M8", 1}, {2, "B8", 0}, {3, "B8", 1}, {3, "M8", 0}, {0, "M8", 0}, {1, "B8", 0},
                          {2, "", 0}};
    for (const Case& c : cases) {
        geom->SetHoleBossType(static_cast<CB::JA_HOLE_BOSS_GEOM_hole_boss_types>(c.kind));
        EXPECT_EQ(geom->GetThreadSizeIndex(c.size), c.index) << c.kind << " " << c.size;
    }
    // A geometry whose size count was never set is searched without an error and answers 0.
    CB::HoleBossGeom* unset = CB::HoleBossGeomFactory::Create(op);
    unset->SetHoleBossType(static_cast<CB::JA_HOLE_BOSS_GEOM_hole_boss_types>(2));
    EXPECT_EQ(unset->GetThreadSizeIndex("M8"), 0);
}

TEST_F(HoleBossSets, FormNumberingBothWays)
{
    // The position is the JA number and the value is the library number: JA 3 is library 1 and JA
    // 5 is library 9. The mapping is one to one over these 17 entries, which is why the way back
    // must return the starting number.
    const int library[] = {0, 5, 8, 1, 2, 9, 4, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    for (int ja = 0; ja < 17; ++ja) {
        int tl = -1, back = -1;
        geom->MapJaFormToTlForm(ja, tl);
        EXPECT_EQ(tl, library[ja]) << ja;
        geom->MapTlFormToJaForm(tl, back);
        EXPECT_EQ(back, ja) << ja;
    }
    // JA numbers outside 0 to 16 become library 20, and library numbers that are not in the list
    // become JA 17. So 17 and 20 map to each other, but 18 or 99 goes to 20 and comes back as 17.
    for (int ja : {17, 18, -1, 99}) {
        int tl = -1;
        geom->MapJaFormToTlForm(ja, tl);
        EXPECT_EQ(tl, 20) << ja;
    }
    for (int tl : {3, 6, 7, 20, 99, -1}) {
        int ja = -1;
        geom->MapTlFormToJaForm(tl, ja);
        EXPECT_EQ(ja, 17) << tl;
    }
}

TEST_F(HoleBossSets, FormStandardIsStoredMappedAndUnlogged)
{
    UNDO_PYX_mark_t mark = f.mark();
    // JA 3 is stored as library 1, and the getter maps it back to 3. The value is still 1 after
    // the undo, so a caller cannot rely on an undo mark to restore a form set this way.
    geom->SetFormStandard(static_cast<CB::JA_HOLE_BOSS_GEOM_form_types>(3));
    EXPECT_EQ(geom->GetFormStandardValue(), 1);
    EXPECT_EQ(geom->GetFormStandard(), 3);
    f.undo_to(mark);
    EXPECT_EQ(geom->GetFormStandardValue(), 1);

    CB::HoleBossSet* s = Make(HoleBossSetsThreadedHole);
    mark = f.mark();
    s->SetFormStandard(static_cast<CB::JA_HOLE_BOSS_GEOM_form_types>(1));
    EXPECT_EQ(s->GetForm(), 5);
    EXPECT_EQ(s->GetFormStandard(), 1);
    f.undo_to(mark);
    EXPECT_EQ(s->GetForm(), 5);

    // The mapping belongs to the geometry, so without one SetFormStandard changes nothing: form 5
    // stays, although JA 0 would map to library 0. Reading the standard gives 0 as well, not the 1
    // that library 5 would map to.
    CB::HoleBossSet* alone = CB::HoleBossSetFactory::Create(op);
    alone->SetForm(5);
    alone->SetFormStandard(static_cast<CB::JA_HOLE_BOSS_GEOM_form_types>(0));
    EXPECT_EQ(alone->GetForm(), 5);
    EXPECT_EQ(alone->GetFormStandard(), 0);
}

// ---- Coordinate systems

TEST_F(HoleBossSets, GeometryCopiesTheOperationsSystemIntoANewOne)
{
    const tag_t mcs = SystemOnTransform({1, 2, 3}, {0, 1, 0}, {-1, 0, 0});
    // CreateCSYS takes its starting system from this value of the operation the geometry was
    // created on.
    op->set_tag_value(59, mcs);
    CSYSTEM* made = geom->CreateCSYS();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made->GetObjectTag(), mcs);
    // Two systems on one transform would move together. The new one needs its own, because
    // inference and reversal go on to place the tool axis without touching the operation's system.
    EXPECT_NE(CSYSTEM_xform_parms(made), CSYSTEM_xform_parms(static_cast<CSYSTEM*>(TAG_ask_pointer_of_tag(mcs))));
    const Frame frame = FrameOf(made->GetObjectTag());
    ExpectNear(frame.origin, {1, 2, 3}, "origin");
    ExpectNear(frame.x, {0, 1, 0}, "x");
    ExpectNear(frame.z, {0, 0, 1}, "z");

    // A system of its own values has no transform to copy: the new one stays absolute.
    op->set_tag_value(59, HOST_create_csys({4, 5, 6}, {0, 1, 0}, {-1, 0, 0}));
    const Frame plain = FrameOf(geom->CreateCSYS()->GetObjectTag());
    ExpectNear(plain.origin, {0, 0, 0}, "origin");
    ExpectNear(plain.x, {1, 0, 0}, "x");
}

TEST_F(HoleBossSets, CopyNeedsTransformsOnBothSides)
{
    auto system = [](tag_t tag) { return static_cast<CSYSTEM*>(TAG_ask_pointer_of_tag(tag)); };
    CSYSTEM* from = system(SystemOnTransform({1, 1, 1}, {0, 0, 1}, {1, 0, 0}));
    CSYSTEM* to = system(SystemOnTransform({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
    CSYSTEM* plain = system(HOST_create_csys({1, 1, 1}));
    // A null system and a system without a transform are refused alike, as source and as target.
    // The result is false, not an error, so callers have to look at it. The origin check that
    // follows shows that the refused copies left the target as it was.
    EXPECT_FALSE(geom->CopyCSYS(nullptr, to));
    EXPECT_FALSE(geom->CopyCSYS(plain, to));
    EXPECT_FALSE(geom->CopyCSYS(from, nullptr));
    EXPECT_FALSE(geom->CopyCSYS(from, plain));
    ExpectNear(FrameOf(to->GetObjectTag()).origin, {0, 0, 0}, "untouched");
    // The copy rewrites the existing target in place; the same tag is read afterwards and now
    // carries the origin and axes of the source.
    EXPECT_TRUE(geom->CopyCSYS(from, to));
    const Frame frame = FrameOf(to->GetObjectTag());
    ExpectNear(frame.origin, {1, 1, 1}, "origin");
    ExpectNear(frame.x, {0, 0, 1}, "x");
    ExpectNear(frame.y, {1, 0, 0}, "y");
}

TEST_F(HoleBossSets, ThreadTableFollowsTheKind)
{
    // Indexed by kind, and the table numbers run the other way round: threaded holes (2) use table
    // 1 and threaded bosses (3) use table 0. Plain kinds have none, so callers must expect null.
    // Comparing pointers also requires the factory to hand out the same table for each call.
    const Cam::IThreadTable* tables[] = {nullptr, nullptr, Cam::ThreadTableFactory::GetThreadTable(1),
                                         Cam::ThreadTableFactory::GetThreadTable(0)};
    for (int kind = 0; kind < 4; ++kind) {
        geom->SetHoleBossType(static_cast<CB::JA_HOLE_BOSS_GEOM_hole_boss_types>(kind));
        EXPECT_EQ(geom->GetThreadTable(), tables[kind]) << kind;
    }
    EXPECT_NE(tables[2], nullptr);
    EXPECT_NE(tables[2], tables[3]);
}

// ---- Inference

// An entity that tells a hole or boss at (1, 2, 3) along +Y (X along +X).
HOST_EntityScript Measured()
{
    // firstDirection becomes the X axis of the tool axis system and secondDirection its Z axis,
    // not its Y axis. With (1,0,0) and (0,1,0) the system's Z is (0,1,0), the value most tests
    // below look for. Depth, diameter, sense, thread, pair and direction status stay unset, which
    // means the entity does not know them.
    HOST_EntityScript s;
    s.origin = Point3{1, 2, 3};
    s.firstDirection = Vector3{1, 0, 0};
    s.secondDirection = Vector3{0, 1, 0};
    return s;
}

TEST_F(HoleBossSets, InferenceSetsTheToolAxisFromTheEntityOnACopyOfTheOperationsSystem)
{
    op->set_tag_value(59, SystemOnTransform({7, 8, 9}, {1, 0, 0}, {0, 1, 0}));
    HOST_script_entity(a, Measured());
    HOST_EntityScript originOnly;
    originOnly.origin = Point3{4, 4, 4};
    originOnly.firstDirection = Vector3{0, 0, 1}; // without the second, the axes stay
    HOST_script_entity(b, originOnly);
    // The object is deleted but its tag is kept, so the inference is handed a tag that no longer
    // names anything.
    const tag_t dead = HOST_create_point(0, 0, 0);
    OM_delete_object(TAG_ask_pointer_of_tag(dead));
    struct Case {
        tag_t entity;
        V3 origin, z;
    };
    // Each case changes only what the entity can tell: a gives origin and axes, b gives only an
    // origin and keeps the system's Z, and the dead tag gives nothing, so the copy stays at the
    // operation's origin (7,8,9).
    const Case cases[] = {{a, {1, 2, 3}, {0, 1, 0}}, {b, {4, 4, 4}, {0, 0, 1}}, {dead, {7, 8, 9}, {0, 0, 1}}};
    for (const Case& c : cases) {
        CB::HoleBossSet* s = CB::HoleBossSetFactory::Create(op);
        s->SetHoleBossGeomBuilder(geom);
        s->InferLogic(c.entity);
        ASSERT_NE(s->GetToolAxis(), 0u);
        const Frame frame = FrameOf(s->GetToolAxis());
        ExpectNear(frame.origin, c.origin, "origin");
        ExpectNear(frame.z, c.z, "z");
    }
    // Without a geometry the system starts absolute.
    CB::HoleBossSet* alone = CB::HoleBossSetFactory::Create(op);
    alone->InferLogic(b);
    ExpectNear(FrameOf(alone->GetToolAxis()).origin, {4, 4, 4}, "origin");
}

TEST_F(HoleBossSets, HoleAndBossInferTheirSizesAndTheHoleItsSense)
{
    struct Case {
        HoleBossSetsKind kind;
        std::optional<bool> sense;
        int expectedSense;
    };
    // For a hole, a sense of true becomes 1, false becomes 2 and an unknown sense becomes 0. A
    // boss does not take a sense from the entity, so it keeps the 7 set before the inference.
    const Case cases[] = {{HoleBossSetsHole, true, 1}, {HoleBossSetsHole, false, 2}, {HoleBossSetsHole, std::nullopt, 0}, {HoleBossSetsBoss, true, 7}};
    for (const Case& c : cases) {
        HOST_EntityScript script = Measured();
        script.depth = 12.0;
        script.diameter = 6.0;
        script.sense = c.sense;
        HOST_script_entity(a, script);
        CB::HoleBossSet* s = Make(c.kind);
        // 7 is none of the values an inference can write, which makes a written sense
        // distinguishable from an untouched one.
        s->SetSense(7);
        s->InferLogic(a);
        SCOPED_TRACE(kHoleBossSetsKindNames[c.kind]);
        const Data depth = DepthData(s), diameter = DiameterData(s);
        EXPECT_TRUE(depth.inferred);
        EXPECT_DOUBLE_EQ(depth.inferredValue, 12.0);
        EXPECT_DOUBLE_EQ(s->GetDepth(), 12.0);
        EXPECT_DOUBLE_EQ(s->GetHeight(), 12.0);
        EXPECT_TRUE(diameter.inferred);
        EXPECT_DOUBLE_EQ(s->GetDiameter(), 6.0);
        EXPECT_EQ(s->GetSense(), c.expectedSense);
        ExpectNear(FrameOf(s->GetToolAxis()).z, {0, 1, 0}, "z");
    }
    // The second interrogator measures on the new axis; a hole's are of kind 1, a boss's of kind 3.
    const std::vector<HOST_InterrogatorMade> made = HOST_interrogators_made();
    // Four inferences with two interrogators each. The first three cases are holes, so entries 0
    // to 5 are of kind 1, and entries 6 and 7 belong to the boss.
    ASSERT_EQ(made.size(), 8u);
    for (std::size_t i = 0; i < made.size(); ++i)
        EXPECT_EQ(made[i].kind, i < 6 ? 1 : 3) << i;
    EXPECT_NE(made[1].csys, 0u);
    EXPECT_EQ(made[1].csys, made[0].csys);
}

TEST_F(HoleBossSets, UnknownAnswersLeaveTheValues)
{
    // This script tells position and directions only. An unknown depth or diameter must neither
    // raise the inferred flag nor overwrite the 5.0 and 2.0 from the factory.
    HOST_script_entity(a, Measured());
    for (HoleBossSetsKind kind : {HoleBossSetsHole, HoleBossSetsBoss}) {
        CB::HoleBossSet* s = Make(kind);
        s->InferLogic(a);
        EXPECT_FALSE(DepthData(s).inferred) << kHoleBossSetsKindNames[kind];
        EXPECT_DOUBLE_EQ(s->GetDepth(), 5.0) << kHoleBossSetsKindNames[kind];
        EXPECT_DOUBLE_EQ(s->GetDiameter(), 2.0) << kHoleBossSetsKindNames[kind];
    }
}

// A thread of form "UNC" (library number 9), right-handed in the model's sense (rotation flag set), tapered.
Cam::ThreadAnswer HoleBossSetsThread()
{
    Cam::ThreadAnswer t;
    t.majorDiameter = 8;
    t.minorDiameter = 6.5;
    t.pitch = 1.25;
    t.size = "M8";
    // The thread's diameter of 6.8 differs on purpose from the 7.0 that Infer scripts as the
    // entity's plain diameter, so a test can tell which of the two answers was used.
    t.diameter = 6.8;
    t.form = "UNC";
    t.rotation = true;
    t.tapered = true;
    t.length = 14;
    return t;
}

struct ThreadInference : HoleBossSets {
    void SetUp() override
    {
        // Both tables know "UNC" under library number 9, since threaded holes read table 1 and
        // threaded bosses table 0. The thread answer carries only the form's name; its number
        // comes from the table entry.
        HOST_set_thread_table(1, {{"UNC", 9, false, {}}});
        HOST_set_thread_table(0, {{"UNC", 9, false, {}}});
        // "M8" is placed at index 1 in both lists, so that a size taken from the thread changes
        // the index of either kind.
        geom->SetNumHoleSize(2);
        geom->SetNthHoleSize(1, "M8");
        geom->SetNumBossSize(2);
        geom->SetNthBossSize(1, "M8");
        geom->SetPitch(0.5);
        geom->SetRotation(static_cast<CB::JA_HOLE_BOSS_GEOM_rotation_types>(1));
    }
    CB::HoleBossSet* Infer(HoleBossSetsKind kind, int formPitch, bool thread)
    {
        HOST_EntityScript script = Measured();
        script.depth = 12.0;
        script.diameter = 7.0;
        script.sense = true;
        if (thread)
            script.thread = HoleBossSetsThread();
        HOST_script_entity(a, script);
        CB::HoleBossSet* s = Make(kind);
        s->SetSense(2);
        // InferLogic reads the form pitch from the geometry when it runs, so it has to be set
        // before that call. It decides how much is taken: 2 stops after the axis, 1 adds the depth
        // and a stored diameter, 3 takes the whole thread.
        geom->SetFormPitch(static_cast<CB::JA_HOLE_BOSS_GEOM_form_pitch_types>(formPitch));
        s->InferLogic(a);
        return s;
    }
};

TEST_F(ThreadInference, FormPitchTwoInfersOnlyTheAxis)
{
    for (HoleBossSetsKind kind : {HoleBossSetsThreadedHole, HoleBossSetsThreadedBoss}) {
        CB::HoleBossSet* s = Infer(kind, 2, true);
        SCOPED_TRACE(kHoleBossSetsKindNames[kind]);
        ExpectNear(FrameOf(s->GetToolAxis()).z, {0, 1, 0}, "z");
        // The script offers depth, diameter, sense and thread, yet the set keeps its factory
        // values and the sense of 2. With form pitch 2 the user's thread data stays in force and
        // only the tool axis is renewed.
        EXPECT_FALSE(DepthData(s).inferred);
        EXPECT_DOUBLE_EQ(s->GetDepth(), 5.0);
        EXPECT_DOUBLE_EQ(s->GetDiameter(), 2.0);
        EXPECT_DOUBLE_EQ(s->GetMajorDiameter(), 3.0);
        EXPECT_EQ(s->GetSense(), 2);
        EXPECT_DOUBLE_EQ(geom->GetPitch(), 0.5);
    }
}

TEST_F(ThreadInference, FormPitchOneTakesTheDepthAndOnlyTheThreadsDiameterAsInferredValue)
{
    for (HoleBossSetsKind kind : {HoleBossSetsThreadedHole, HoleBossSetsThreadedBoss}) {
        CB::HoleBossSet* s = Infer(kind, 1, true);
        SCOPED_TRACE(kHoleBossSetsKindNames[kind]);
        EXPECT_TRUE(DepthData(s).inferred);
        EXPECT_DOUBLE_EQ(s->GetDepth(), 12.0);
        // The thread's 6.8 is stored as the inferred value, but the flag stays down, so
        // GetDiameter still returns the user's 2.0. Depth differs: its flag is raised and 12.0
        // takes effect at once.
        const Data diameter = DiameterData(s);
        EXPECT_FALSE(diameter.inferred);
        EXPECT_DOUBLE_EQ(diameter.inferredValue, 6.8);
        EXPECT_TRUE(s->GetDiameterInferred()->HasInferredValue());
        EXPECT_DOUBLE_EQ(s->GetDiameter(), 2.0);
        EXPECT_DOUBLE_EQ(s->GetLength(), 4.0);
        EXPECT_DOUBLE_EQ(s->GetMajorDiameter(), 3.0);
        EXPECT_DOUBLE_EQ(s->GetPitch(), 0.5);
        EXPECT_STREQ(s->GetSize(), "M3");
        EXPECT_EQ(s->GetSense(), 2); // the inference ends before the sense
    }
}

TEST_F(ThreadInference, FormPitchThreeTakesTheWholeThreadIntoSetAndGeometry)
{
    for (HoleBossSetsKind kind : {HoleBossSetsThreadedHole, HoleBossSetsThreadedBoss}) {
        // Both passes share one geometry. Without putting these two back, the boss pass would find
        // the form and taper that the hole pass had written.
        geom->SetFormStandardValue(0);
        geom->SetFormIsTapered(false);
        CB::HoleBossSet* s = Infer(kind, 3, true);
        SCOPED_TRACE(kHoleBossSetsKindNames[kind]);
        EXPECT_TRUE(DepthData(s).inferred);
        EXPECT_DOUBLE_EQ(s->GetDepth(), 12.0);
        EXPECT_TRUE(DiameterData(s).inferred);
        EXPECT_DOUBLE_EQ(s->GetDiameter(), 6.8);
        EXPECT_TRUE(LengthData(s).inferred);
        EXPECT_DOUBLE_EQ(s->GetLength(), 14.0);
        EXPECT_DOUBLE_EQ(s->GetMajorDiameter(), 8.0);
        EXPECT_DOUBLE_EQ(s->GetMinorDiameter(), 6.5);
        EXPECT_STREQ(s->GetSize(), "M8");
        // Storing "M8" goes through the same lookup as SetSize, so the index moves to 1 with the
        // text.
        EXPECT_EQ(s->GetSizeIndex(), 1);
        EXPECT_DOUBLE_EQ(s->GetPitch(), 1.25);
        EXPECT_DOUBLE_EQ(geom->GetPitch(), 1.25);
        // A rotation flag of true is stored as 0. The set was created with rotation 1, so the 0
        // shows that the thread's answer replaced it. The inference writes the value to the set
        // and to the geometry, which keep separate copies.
        EXPECT_EQ(s->GetRotation(), 0);
        EXPECT_EQ(geom->GetRotation(), 0);
        EXPECT_EQ(s->GetForm(), 9);
        EXPECT_EQ(geom->GetFormStandardValue(), 9);
        EXPECT_TRUE(s->GetFormIsTapered());
        EXPECT_TRUE(geom->GetFormIsTapered());
        // Only the threaded hole takes the entity's sense, here true and so 1. The boss keeps the
        // 2 that Infer set.
        EXPECT_EQ(s->GetSense(), kind == HoleBossSetsThreadedHole ? 1 : 2);
    }
}

TEST_F(ThreadInference, AFormTheTableDoesNotNumberMakesBothUserDefined)
{
    // The table knows the name but gives -1 as its number. The form is then stored as library 20,
    // which reads back as JA 17, and the name "UNC" is kept as the user-defined text in both set
    // and geometry. Only table 1 is replaced, because the set is a threaded hole.
    HOST_set_thread_table(1, {{"UNC", -1, false, {}}});
    CB::HoleBossSet* s = Infer(HoleBossSetsThreadedHole, 3, true);
    EXPECT_EQ(s->GetForm(), 20);
    EXPECT_STREQ(s->GetFormUserDefined(), "UNC");
    EXPECT_EQ(geom->GetFormStandard(), 17);
    EXPECT_EQ(geom->GetFormStandardValue(), 20);
    EXPECT_STREQ(geom->GetFormUserDefined(), "UNC");
}

TEST_F(ThreadInference, WithoutAThreadAnswerTheDiameterIsInferred)
{
    struct Case {
        int formPitch;
        bool inForce;
    };
    // With no thread answer the entity's plain diameter of 7.0 is used instead. Form pitch 1 again
    // only stores it and leaves 2.0 in force, while form pitch 3 raises the flag.
    for (Case c : {Case{1, false}, Case{3, true}})
        for (HoleBossSetsKind kind : {HoleBossSetsThreadedHole, HoleBossSetsThreadedBoss}) {
            CB::HoleBossSet* s = Infer(kind, c.formPitch, false);
            SCOPED_TRACE(std::string(kHoleBossSetsKindNames[kind]) + " " + std::to_string(c.formPitch));
            const Data diameter = DiameterData(s);
            EXPECT_EQ(diameter.inferred, c.inForce);
            EXPECT_DOUBLE_EQ(diameter.inferredValue, 7.0);
            EXPECT_DOUBLE_EQ(s->GetDiameter(), c.inForce ? 7.0 : 2.0);
            EXPECT_DOUBLE_EQ(s->GetMajorDiameter(), 3.0);
            // Here the sense is read for the hole even with form pitch 1. With a thread answer
            // that mode ends before it gets there and leaves the 2.
            EXPECT_EQ(s->GetSense(), kind == HoleBossSetsThreadedHole ? 1 : 2);
        }
}

TEST_F(HoleBossSets, AnInterrogatorThatRaisesIsReleasedAndTheErrorGoesOnWithItsPosition)
{
    // The two queries fail at different stages: the origin is asked while the axis is being set,
    // the diameter while the size is measured on it. Each stage has its own interrogator to
    // release.
    for (const char* query : {"AskOrigin", "AskDiameter"})
        for (HoleBossSetsKind kind : {HoleBossSetsHole, HoleBossSetsBoss}) {
            HOST_EntityScript script = Measured();
            script.failNumber = 4711;
            script.failOn = query;
            HOST_script_entity(a, script);
            CB::HoleBossSet* s = Make(kind);
            auto e = mtest::Raised([&] { s->InferLogic(a); });
            EXPECT_EQ(e.Number(), 4711) << query;
            EXPECT_FALSE(e.Positions().empty()) << query;
            // Checked inside the loop as well as in TearDown, so that a leak is reported with the
            // query that caused it.
            EXPECT_EQ(HOST_live_interrogators(), 0) << query;
        }
}

// Each system an inference makes is held by the set or goes: the one it replaces with the next update, and
// the one a raised inference made at once with it.
TEST_F(HoleBossSets, AnInferenceLeavesNoSystemBehind)
{
    HOST_script_entity(a, Measured());
    for (HoleBossSetsKind kind : {HoleBossSetsHole, HoleBossSetsBoss}) {
        SCOPED_TRACE(kHoleBossSetsKindNames[kind]);
        CB::HoleBossSet* s = Make(kind);
        s->InferLogic(a);
        const tag_t first = s->GetToolAxis();
        ASSERT_NE(TAG_ask_pointer_of_tag(first), nullptr);
        // Counted after the first inference, when the set already holds one system. From here on,
        // every inference must leave the number unchanged, whether it succeeds or raises.
        const std::size_t systems = HOST_live_objects(CSYS::ClassId).size();
        s->InferLogic(a);
        // The replaced system is only logged for deletion and stays alive until the update runs;
        // checking its tag before this call would still find it.
        UPDATE_do_update();
        EXPECT_NE(s->GetToolAxis(), first);
        EXPECT_EQ(TAG_ask_pointer_of_tag(first), nullptr);
        EXPECT_EQ(HOST_live_objects(CSYS::ClassId).size(), systems);

        HOST_EntityScript failing = Measured();
        failing.failNumber = 4711;
        failing.failOn = "AskOrigin";
        HOST_script_entity(b, failing);
        const tag_t held = s->GetToolAxis();
        // The failure comes after the new system was created but before the set took it over. The
        // set must keep the axis it held, and the count must not grow.
        EXPECT_EQ(mtest::ErrorNumber([&] { s->InferLogic(b); }), 4711);
        UPDATE_do_update();
        EXPECT_EQ(s->GetToolAxis(), held);
        EXPECT_EQ(HOST_live_objects(CSYS::ClassId).size(), systems);
    }
}

// ---- Reversal

TEST_F(HoleBossSets, PlainReversalTurnsTheAxisOverAndLogsTheOldSystem)
{
    CB::HoleBossSet* s = CB::HoleBossSetFactory::Create(op, {a}, 1.0);
    // X (0,1,0) and Y (0,0,1) give Z (1,0,0). The reversal keeps the origin and X and turns Z to
    // (-1,0,0); Y has to turn with it for the system to stay right-handed.
    const tag_t old = SystemOnTransform({1, 2, 3}, {0, 1, 0}, {0, 0, 1});
    s->SetToolAxis(old);
    const auto lines = Fixture::journal_of([&] { s->ReverseDirection(); });
    ASSERT_NE(s->GetToolAxis(), old);
    const Frame frame = FrameOf(s->GetToolAxis());
    ExpectNear(frame.origin, {1, 2, 3}, "origin");
    ExpectNear(frame.x, {0, 1, 0}, "x");
    ExpectNear(frame.z, {-1, 0, 0}, "z");
    // The old system goes through the update and is not deleted on the spot, so its tag becomes
    // invalid only after UPDATE_do_update. The new system has to survive that same update.
    EXPECT_TRUE(Logged(lines, old));
    UPDATE_do_update();
    EXPECT_EQ(TAG_ask_pointer_of_tag(old), nullptr);
    EXPECT_NE(TAG_ask_pointer_of_tag(s->GetToolAxis()), nullptr);
}

TEST_F(HoleBossSets, CylinderReversalByDirectionStatus)
{
    struct Case {
        HoleBossSetsKind kind;
        std::optional<int> status;
        int sense, expectedSense;
        V3 origin, z; // of the new system
    };
    // Status 2 turns the old axis over (origin 9,9,9, Z +Z → -Z); others rebuild from the entity (1,2,3 along +Y).
    const Case cases[] = {
        {HoleBossSetsHole, 2, 2, 2, {9, 9, 9}, {0, 0, -1}},   {HoleBossSetsHole, 0, 2, 2, {1, 2, 3}, {0, 1, 0}},
        {HoleBossSetsHole, std::nullopt, 1, 1, {1, 2, 3}, {0, 1, 0}}, {HoleBossSetsHole, 1, 2, 1, {1, 2, 3}, {0, 1, 0}},
        {HoleBossSetsHole, 1, 1, 2, {1, 2, 3}, {0, 1, 0}},    {HoleBossSetsHole, 3, 0, 2, {1, 2, 3}, {0, 1, 0}},
        {HoleBossSetsBoss, 1, 2, 1, {1, 2, 3}, {0, 1, 0}},    {HoleBossSetsBoss, 2, 1, 1, {9, 9, 9}, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        HOST_EntityScript script = Measured();
        script.directionStatus = c.status;
        HOST_script_entity(a, script);
        CB::HoleBossSet* s = Make(c.kind);
        const tag_t old = SystemOnTransform({9, 9, 9}, {1, 0, 0}, {0, 1, 0});
        s->SetToolAxis(old);
        s->SetSense(c.sense);
        // The list of interrogators grows over the whole test, so its size before the reversal is
        // the index of the first one the reversal makes.
        const std::size_t before = HOST_interrogators_made().size();
        const auto lines = Fixture::journal_of([&] { s->ReverseDirection(); });
        SCOPED_TRACE(std::string(kHoleBossSetsKindNames[c.kind]) + " status " + (c.status ? std::to_string(*c.status) : "?"));
        const HOST_InterrogatorMade made = HOST_interrogators_made()[before];
        EXPECT_TRUE(made.withSense);
        // The set's current sense is handed to the interrogator as a flag that is true only for
        // sense 2. It is the sense before the reversal, even where the reversal then swaps it.
        EXPECT_EQ(made.sense, c.sense == 2);
        // The cylinder reversal asks with kind 1 for bosses too, although their inference uses
        // kind 3.
        EXPECT_EQ(made.kind, 1);
        EXPECT_EQ(s->GetSense(), c.expectedSense);
        const Frame frame = FrameOf(s->GetToolAxis());
        ExpectNear(frame.origin, c.origin, "origin");
        ExpectNear(frame.z, c.z, "z");
        EXPECT_TRUE(Logged(lines, old));
    }
}

TEST_F(HoleBossSets, ThreadReversalMovesToTheOtherEntityOfThePair)
{
    HOST_EntityScript first = Measured();
    // The pair names both ends of one thread. The set holds a, so the reversal has to pick b, the
    // member it does not hold, even though b comes first in the pair.
    first.pair = std::pair<tag_t, tag_t>{b, a};
    first.sense = true;
    HOST_script_entity(a, first);
    HOST_EntityScript other;
    other.origin = Point3{5, 5, 5};
    other.firstDirection = Vector3{0, 1, 0};
    other.secondDirection = Vector3{0, 0, -1};
    other.sense = false;
    HOST_script_entity(b, other);
    for (HoleBossSetsKind kind : {HoleBossSetsThreadedHole, HoleBossSetsThreadedBoss}) {
        CB::HoleBossSet* s = Make(kind);
        s->SetSense(1);
        const tag_t old = SystemOnTransform({9, 9, 9}, {1, 0, 0}, {0, 1, 0});
        s->SetToolAxis(old);
        const std::size_t before = HOST_interrogators_made().size();
        const auto lines = Fixture::journal_of([&] { s->ReverseDirection(); });
        SCOPED_TRACE(kHoleBossSetsKindNames[kind]);
        // The other entity replaces the old one and is not appended, so the count stays 1.
        ASSERT_EQ(s->GetEntitiesCount(), 1);
        EXPECT_EQ(s->GetEntitiesElement(0), b);
        const std::vector<HOST_InterrogatorMade> made = HOST_interrogators_made();
        // Two interrogators are made: the first, on the current entity, yields the pair, and the
        // second, on b, reads origin, directions and sense afresh. The second gets no coordinate
        // system, hence the 0. Both are of kind 3, for the threaded hole as well.
        ASSERT_EQ(made.size(), before + 2);
        EXPECT_EQ(made[before].kind, 3);
        EXPECT_FALSE(made[before].sense);
        EXPECT_EQ(made[before + 1].entity, b);
        EXPECT_EQ(made[before + 1].csys, 0u);
        EXPECT_EQ(made[before + 1].kind, 3);
        const Frame frame = FrameOf(s->GetToolAxis());
        ExpectNear(frame.origin, {5, 5, 5}, "origin");
        ExpectNear(frame.x, {0, 1, 0}, "x");
        ExpectNear(frame.z, {0, 0, -1}, "z");
        // The sense now comes from b, which answers false, and false is stored as 2.
        EXPECT_EQ(s->GetSense(), 2);
        EXPECT_TRUE(Logged(lines, old));
    }
}

TEST_F(HoleBossSets, ThreadReversalWithoutAPairStaysOnItsEntity)
{
    HOST_EntityScript script = Measured();
    HOST_script_entity(a, script);
    // Two entities, so that the unchanged count shows the list is rewritten only when a pair is
    // found.
    CB::HoleBossSet* s = Make(HoleBossSetsThreadedHole, geom, {a, b});
    s->SetSense(2);
    s->ReverseDirection();
    EXPECT_EQ(s->GetEntitiesCount(), 2);
    EXPECT_EQ(s->GetSense(), 0); // the entity tells no sense
    ExpectNear(FrameOf(s->GetToolAxis()).z, {0, 1, 0}, "z");

    // With status 2 and no pair, the present axis is turned over instead of being rebuilt: Z goes
    // from (0,0,1) to (0,0,-1), not to the entity's (0,1,0). The sense stays 2 and does not drop
    // to the unknown 0 seen above.
    script.directionStatus = 2;
    HOST_script_entity(a, script);
    s->SetToolAxis(SystemOnTransform({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
    s->SetSense(2);
    s->ReverseDirection();
    ExpectNear(FrameOf(s->GetToolAxis()).z, {0, 0, -1}, "z");
    EXPECT_EQ(s->GetSense(), 2);
}

TEST_F(HoleBossSets, ReversalWithoutEntitiesRaisesTheIndexError)
{
    // Both reversals read entity 0 first, and an empty list raises the index error there. They are
    // called by name because ReverseDirection on a base set turns the axis over without asking an
    // entity.
    CB::HoleBossSet* s = CB::HoleBossSetFactory::Create(op);
    EXPECT_EQ(mtest::ErrorNumber([&] { s->ReverseDirectionForCylinder(); }), 580100);
    EXPECT_EQ(mtest::ErrorNumber([&] { s->ReverseDirectionForCylinderThread(); }), 580100);
}

// A set that was never measured has no axis: turning it over changes nothing, measuring gives it one, and no
// reversal hands tag 0 (or anything else but a system) to the update.
TEST_F(HoleBossSets, ReversalOfASetWithoutToolAxis)
{
    HOST_EntityScript script = Measured();
    struct Case {
        HoleBossSetsKind kind;
        int status;
        bool made;
    };
    // Status 2 turns over an existing axis and so has nothing to work on here, leaving the tag at
    // 0. The other statuses rebuild from the entity and give the set its first axis.
    const Case cases[] = {{HoleBossSetsHole, 0, true},         {HoleBossSetsHole, 2, false},        {HoleBossSetsBoss, 1, true},
                          {HoleBossSetsThreadedHole, 0, true}, {HoleBossSetsThreadedBoss, 2, false}};
    for (const Case& c : cases) {
        script.directionStatus = c.status;
        HOST_script_entity(a, script);
        CB::HoleBossSet* s = Make(c.kind);
        ASSERT_EQ(s->GetToolAxis(), 0u);
        const auto lines = Fixture::journal_of([&] { s->ReverseDirection(); });
        SCOPED_TRACE(std::string(kHoleBossSetsKindNames[c.kind]) + " status " + std::to_string(c.status));
        EXPECT_EQ(s->GetToolAxis() != 0, c.made);
        EXPECT_FALSE(AnyDeletion(lines));
    }
    CB::HoleBossSet* plain = CB::HoleBossSetFactory::Create(op, {a}, 1.0);
    const tag_t notASystem = HOST_create_point(0, 0, 0);
    // Three axes that cannot be turned over: no tag, a point, and a system with values of its own
    // but no transform. In each case the set keeps the tag it had.
    for (tag_t axis : {tag_t{0}, notASystem, HOST_create_csys({1, 1, 1})}) {
        plain->SetToolAxis(axis);
        const auto lines = Fixture::journal_of([&] { plain->ReverseDirection(); });
        EXPECT_EQ(plain->GetToolAxis(), axis);
        EXPECT_FALSE(AnyDeletion(lines));
    }
    // A tag that names something else is no axis to give up.
    CB::HoleBossSet* hole = Make(HoleBossSetsHole);
    hole->SetToolAxis(notASystem);
    script.directionStatus = 0;
    HOST_script_entity(a, script);
    const auto lines = Fixture::journal_of([&] { hole->ReverseDirection(); });
    EXPECT_NE(hole->GetToolAxis(), notASystem);
    EXPECT_FALSE(AnyDeletion(lines));
    // The point is still alive: replacing it as the axis did not make the set treat it as its own
    // to delete.
    EXPECT_NE(TAG_ask_pointer_of_tag(notASystem), nullptr);
}

// ---- Thread table

TEST_F(HoleBossSets, ParametersFromTheTableGoToThreadedSetsAndTheGeometry)
{
    for (HoleBossSetsKind kind : {HoleBossSetsHole, HoleBossSetsBoss, HoleBossSetsThreadedHole, HoleBossSetsThreadedBoss}) {
        // Set anew for each kind, because the geometry is shared and a threaded pass writes 1.5
        // into it. The plain kinds must leave the 0.1 in place.
        geom->SetPitch(0.1);
        CB::HoleBossSet* s = Make(kind);
        // The arguments are pitch, diameter, major and minor diameter, in that order; each has its
        // own value so that a swap would show. The 10.2 is checked as the user value because the
        // call sets that part of the diameter and not an inferred one.
        s->UpdateParametersFromTable(1.5, 10.2, 12.0, 10.1);
        const bool threaded = kind == HoleBossSetsThreadedHole || kind == HoleBossSetsThreadedBoss;
        SCOPED_TRACE(kHoleBossSetsKindNames[kind]);
        EXPECT_DOUBLE_EQ(geom->GetPitch(), threaded ? 1.5 : 0.1);
        EXPECT_DOUBLE_EQ(s->GetPitch(), threaded ? 1.5 : 0.0);
        EXPECT_DOUBLE_EQ(DiameterData(s).userValue, threaded ? 10.2 : 2.0);
        EXPECT_DOUBLE_EQ(s->GetMajorDiameter(), threaded ? 12.0 : 0.0);
        EXPECT_DOUBLE_EQ(s->GetMinorDiameter(), threaded ? 10.1 : 0.0);
    }
}

TEST_F(HoleBossSets, StandardFollowsTheTablesListForTheGeometrysForm)
{
    HOST_set_thread_table(1, {{"Metric", 5, false, {"ISO", "DIN"}},
                              {"Empty", 8, false, {}},
                              {"Mine", -1, false, {"Shop"}}});
    auto* s = static_cast<CB::ThreadedHoleSet*>(Make(HoleBossSetsThreadedHole));
    struct Case {
        int form;            // library value of the geometry
        const char* name;    // its user-defined form name
        const char* current; // the set's standard
        const char* after;
    };
    // A standard that the form's list contains is kept, and one it lacks is replaced by the first
    // in the list: "ANSI" becomes "ISO" for form 5. An empty list, or a form the table does not
    // know, leaves the standard alone. For library value 20 the form is found by its user-defined
    // name, so "Mine" leads to "Shop" and "Other" finds nothing.
    const Case cases[] = {{5, "", "DIN", "DIN"}, {5, "", "ANSI", "ISO"},   {5, "", "", "ISO"},
                          {8, "", "DIN", "DIN"}, {20, "Mine", "ISO", "Shop"}, {20, "Other", "ISO", "ISO"},
                          {3, "", "ANSI", "ANSI"}};
    for (const Case& c : cases) {
        geom->SetFormStandardValue(c.form);
        geom->SetFormUserDefined(c.name);
        s->SetThreadTableStandard(c.current);
        s->UpdateStandard();
        EXPECT_STREQ(s->GetThreadTableStandard(), c.after) << c.form << " " << c.current;
    }
    CB::HoleBossGeom* holes = CB::HoleBossGeomFactory::Create(op);
    holes->SetHoleBossType(static_cast<CB::JA_HOLE_BOSS_GEOM_hole_boss_types>(0)); // no table for plain holes
    s->SetHoleBossGeomBuilder(holes);
    s->SetThreadTableStandard("ANSI");
    s->UpdateStandard();
    EXPECT_STREQ(s->GetThreadTableStandard(), "ANSI");
}

// ---- Life cycle

TEST_F(HoleBossSets, DestroyingASetClearsTheColourOfItsEntities)
{
    CB::HoleBossSet* s = Make(HoleBossSetsHole, geom, {a, b});
    // The set must not be used after this call. Destroying it resets the colour once for each
    // entity, in list order, and so the entities have to be read before the list goes.
    s->cascade_destroy();
    const std::vector<HOST_OverrideColor> calls = HOST_override_colors();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].entity, a);
    EXPECT_EQ(calls[1].entity, b);
    for (const HOST_OverrideColor& c : calls) {
        EXPECT_EQ(c.mode, 1);
        EXPECT_EQ(c.color, 0);
    }
}

// Every value a caller sees, in one text.
std::string Values(CB::HoleBossSet* s)
{
    // The comparison is on text, so doubles are seen with the stream's default six significant
    // digits; a setter under test has to change a value by more than that. Flag, inferred value
    // and user value are printed separately, so a change that leaves the value in force alone
    // still shows.
    std::ostringstream o;
    const Data depth = DepthData(s), length = LengthData(s), diameter = DiameterData(s);
    for (const Data& d : {depth, length, diameter})
        o << d.inferred << ' ' << d.inferredValue << ' ' << d.userValue << ' ';
    o << s->GetToolAxis() << ' ' << s->GetEntitiesCount() << ' ';
    for (int i = 0; i < s->GetEntitiesCount(); ++i)
        o << s->GetEntitiesElement(i) << ' ';
    o << s->GetSize() << ' ' << s->GetSizeIndex() << ' ' << s->GetPitch() << ' ' << s->GetRotation() << ' '
      << s->GetForm() << ' ' << s->GetFormUserDefined() << ' ' << s->GetFormIsTapered() << ' '
      << s->GetMajorDiameter() << ' ' << s->GetMinorDiameter() << ' ' << s->GetDepthLimit() << ' '
      << s->GetTempDepth() << ' ' << s->GetSense() << ' ' << s->GetHoleBossGeomBuilder();
    // Radial engagement and the table standard exist on threaded holes only, so other kinds end
    // with the common values.
    if (auto* t = dynamic_cast<CB::ThreadedHoleSet*>(s))
        o << ' ' << t->GetRadialEngage() << ' ' << t->GetTempRadialEngage() << ' ' << t->GetThreadTableStandard();
    return o.str();
}

TEST_F(HoleBossSets, UndoTakesBackEveryLoggedSetter)
{
    HOST_script_entity(b, Measured());
    auto* s = static_cast<CB::ThreadedHoleSet*>(Make(HoleBossSetsThreadedHole));
    s->SetToolAxis(SystemOnTransform({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
    // Created before the first mark, since an undo would otherwise take the geometry away together
    // with the setter that uses it.
    CB::HoleBossGeom* other = CB::HoleBossGeomFactory::Create(op);
    const std::string before = Values(s);
    // Each call has to differ from what Make stored, or the check for a change fails: rotation and
    // depth limit start at 1 and are therefore set to 0. SetEntitiesElement(1, b) writes just past
    // the single entity and so extends the list.
    const std::vector<std::function<void()>> setters = {
        [&] { s->SetDepth(1); },           [&] { s->SetLengthData(true, 2, 3); },
        [&] { s->SetTapDrillSize(4); },    [&] { s->SetHeightData(false, 1, 9); },
        [&] { s->SetEntitiesElement(1, b); }, [&] { s->SetEntitiesCount(0); },
        [&] { s->SetSize("M9"); },         [&] { s->SetSizeIndex(3); },
        [&] { s->SetPitch(9); },           [&] { s->SetRotation(0); },
        [&] { s->SetForm(20); },           [&] { s->SetFormUserDefined("X"); },
        [&] { s->SetFormIsTapered(true); }, [&] { s->SetMajorDiameter(9); },
        [&] { s->SetMinorDiameter(8); },   [&] { s->SetDepthLimit(0); },
        [&] { s->SetTempDepth(3); },       [&] { s->SetSense(1); },
        [&] { s->SetSenseValue(2); },      [&] { s->SetRadialEngage("50%"); },
        [&] { s->SetTempRadialEngage("60%"); }, [&] { s->SetThreadTableStandard("DIN"); },
        [&] { s->UpdateParametersFromTable(2, 3, 4, 5); }, [&] { s->ReverseDirection(); },
        [&] { s->InferLogic(b); },         [&] { s->SetHoleBossGeomBuilder(other); },
    };
    for (std::size_t i = 0; i < setters.size(); ++i) {
        // A mark of its own for each setter, so each starts from the same state and a failure
        // names the one that was not logged. The inequality check before the undo keeps a setter
        // without effect from passing.
        const UNDO_PYX_mark_t mark = f.mark();
        setters[i]();
        EXPECT_NE(Values(s), before) << "setter " << i;
        f.undo_to(mark);
        EXPECT_EQ(Values(s), before) << "setter " << i;
    }
}

TEST_F(HoleBossSets, GeometryTextArraysAndAccessors)
{
    // Reading an element of an empty text array gives an empty string and raises nothing.
    EXPECT_STREQ(geom->GetNthHoleForm(0), "");
    EXPECT_EQ(geom->GetNumBossForm(), 0);
    EXPECT_STREQ(geom->GetFormUserDefined(), "");
    const UNDO_PYX_mark_t mark = f.mark();
    geom->SetNthHoleRadialEngage(0, "50%");
    geom->SetNthHoleRadialEngage(1, "75%");
    EXPECT_EQ(geom->GetNumHoleRadialEngage(), 2);
    EXPECT_STREQ(geom->GetNthHoleRadialEngage(1), "75%");
    // Writing at the index equal to the count appends, which is how the two calls above grew the
    // array to 2. Index 3 would leave a gap at 2 and raises the index error.
    EXPECT_EQ(mtest::ErrorNumber([&] { geom->SetNthHoleRadialEngage(3, "x"); }), 580100);
    // Setting the count grows the array with empty texts, so the new elements can be read before
    // they are written.
    geom->SetNumBossForm(3);
    EXPECT_STREQ(geom->GetNthBossForm(2), "");
    geom->SetFormPitch(static_cast<CB::JA_HOLE_BOSS_GEOM_form_pitch_types>(3));
    geom->SetFormUserDefined("Mine");
    geom->SetFormIsTapered(true);
    geom->SetPitch(2);
    geom->SetRotation(static_cast<CB::JA_HOLE_BOSS_GEOM_rotation_types>(0));
    geom->SetFormStandardValue(4);
    f.undo_to(mark);
    EXPECT_EQ(geom->GetNumHoleRadialEngage(), 0);
    EXPECT_EQ(geom->GetNumBossForm(), 0);
    EXPECT_EQ(geom->GetFormPitch(), 0);
    EXPECT_STREQ(geom->GetFormUserDefined(), "");
    EXPECT_FALSE(geom->GetFormIsTapered());
    EXPECT_DOUBLE_EQ(geom->GetPitch(), 0.0);
    EXPECT_EQ(geom->GetRotation(), 1); // item 7244 is not 1
    // SetFormStandardValue is logged, and the 4 goes back to 0 with the undo. SetFormStandard
    // writes the same value without logging it.
    EXPECT_EQ(geom->GetFormStandardValue(), 0);
}

} // namespace
