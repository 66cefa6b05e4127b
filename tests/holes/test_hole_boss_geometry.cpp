// Hole and boss geometry: the sets read from the operation's feature set (item 7240 and the first feature decide
// the kind), effective, inferred and user values, validation, depth limit, highlight and point ordering; the
// write-back into a new feature set that replaces the old one unless it equals it; the hole-feature geometry group.
#include "ambrel/customer_defaults.hpp"
#include "corvane/camgeom_display.hpp"
#include "corvane/feature_operation.hpp"
#include "corvane/param.hpp"
#include "corvane/ptp_optim.hpp"
#include "corvane/thread_table.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_InferredDouble.hpp"
#include "hambry/cmem.hpp"
#include "hestor/ncfeat.hpp"
#include "hestor/standard_features.hpp"
#include "holes/CamBuilder_BossSet.hpp"
#include "holes/CamBuilder_HoleBossGeom.hpp"
#include "holes/CamBuilder_HoleBossGeometry.hpp"
#include "holes/CamBuilder_HoleSet.hpp"
#include "holes/CamBuilder_ThreadedBossSet.hpp"
#include "holes/CamBuilder_ThreadedHoleSet.hpp"
#include "jurrin/temp_text.hpp"
#include "kelmora/builder.hpp"
#include "kelmora/list.hpp"
#include "kelmora/part.hpp"
#include "kelmora/update.hpp"
#include "lurrin/csys.hpp"
#include "lurrin/point.hpp"
#include "lurrin/xform.hpp"
#include "saltra/feature_record.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "varsk/occurrence.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Name = Cam::FeatureAttributeName;
using Lines = std::vector<std::string>;
using mtest::Fixture;

// Add casts these values straight to the geometry's own kind, so their order is fixed: 0 hole, 1
// boss, 2 threaded hole, 3 threaded boss. The plain numbers in the tables below use the same
// coding.
enum HoleBossGeometryKind { HoleBossGeometryHole, HoleBossGeometryBoss, HoleBossGeometryThreadedHole, HoleBossGeometryThreadedBoss };
// The values are passed on as slot indexes of a feature attribute. The effective value is the
// override if there is one, else the own value, else the default.
enum Slot { OwnSlot, OverrideSlot, DefaultSlot };

// For journal lines whose full text is known beforehand.
bool Has(const Lines& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}
// For journal lines that go on with something the test cannot foresee, such as the tag of an
// object made during the commit; rfind with position 0 matches at the start of the line alone.
bool HasPrefix(const Lines& lines, const std::string& prefix)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

// The attribute is used without a null check, so the feature's type must have the named attribute.
void Store(Cam::StandardFeature* feature, Name name, Slot slot, double value)
{
    feature->Attribute(name)->StoreNumber(slot, value);
}
void StoreText(Cam::StandardFeature* feature, Name name, Slot slot, const char* text)
{
    feature->Attribute(name)->StoreText(slot, text);
}
// An attribute's slot as it holds it: "-" for nothing.
std::string Slotted(Cam::IFeature* feature, Name name, Slot slot)
{
    Cam::FeatureAttribute* a = dynamic_cast<Cam::StandardFeature*>(feature)->Attribute(name);
    // An attribute the feature does not have reads like an empty slot, so one table of names can
    // serve features of different types.
    if (!a || !a->Holds(slot))
        return "-";
    if (a->Type() == Cam::FeatureValueType::UString)
        return a->Text(slot);
    char text[32];
    // The %g format drops trailing zeros, so a stored 12.0 is compared as "12" and a flag as "0"
    // or "1".
    std::snprintf(text, sizeof text, "%g", a->Number(slot));
    return text;
}

// The origin of a coordinate system.
std::array<double, 3> Origin(tag_t csys)
{
    // The call also fills a matrix, which the tests do not need. The origin is returned as an
    // array because arrays compare by value.
    double matrix[9], origin[3];
    CSYS_ask_csys_info(&csys, matrix, origin);
    return {origin[0], origin[1], origin[2]};
}

// The operation's name "F" appears in the expected journal lines. Two points serve as the geometry
// that the features and sets are linked to.
struct HoleBossGeometry : ::testing::Test {
    Fixture f;
    NCGRP* g = f.group("G");
    Cam::FeatureOperation* op = f.make_operation<Cam::FeatureOperation>("F", g);
    tag_t a = HOST_create_point(0, 0, 0);
    tag_t b = HOST_create_point(1, 0, 0);

    // A feature of the factory's type linked to the entities.
    Cam::StandardFeature* Feature(int type, std::vector<tag_t> entities)
    {
        // The type numbers used below are 0 for a threaded through hole, 1 for a threaded blind
        // hole, 2 for a threaded boss, 3 for a through hole, 4 for a blind hole and 5 for a boss.
        auto* made = dynamic_cast<Cam::StandardFeature*>(Cam::StandardFeatureFactory::MakeFeature(type, op));
        for (tag_t e : entities)
            made->AddEntity(e);
        return made;
    }
    // The operation's feature set of these features.
    Cam::FeatureSet* Holding(const std::vector<Cam::Feature*>& features)
    {
        Cam::FeatureSet* set = HOST_create_feature_set(features);
        // The geometry finds its features through item 7239, so a test must call this before Geom
        // for the features to become sets.
        op->set_tag(7239, set->GetObjectTag());
        return set;
    }
    Cam::FeatureSet* Held() const
    {
        // The item is resolved again on each call, so after a commit this gives the set now in
        // force, or null if the item leads to none.
        return dynamic_cast<Cam::FeatureSet*>(TAG_ask_pointer_of_tag(op->ask_tag(7239)));
    }
    CB::HoleBossGeom* Geom() { return CB::HoleBossGeomFactory::Create(op); }
    static CB::HoleBossSet* First(CB::HoleBossGeom* geom)
    {
        // Null stands for two cases: the geometry's kind has no list, or the list of the current
        // kind is empty.
        UICOMPJA_list* list = geom->GetJAList();
        return list && list->count() ? static_cast<CB::HoleBossSet*>(list->element(0)) : nullptr;
    }

    // A set of the kind appended to the geometry's list of that kind, the geometry holding that kind.
    CB::HoleBossSet* Add(CB::HoleBossGeom* geom, HoleBossGeometryKind kind, double diameter = 2, double major = 3, double minor = 1.5,
                         double length = 4, double pitch = 0.5, int rotation = 1, int form = 5,
                         const char* userForm = "", int depthLimit = 1)
    {
        // The kind has to be set first, because GetJAList below answers the list of the kind in
        // force and the set would otherwise land in another one.
        geom->SetHoleBossType(static_cast<CB::JA_HOLE_BOSS_GEOM_hole_boss_types>(kind));
        CB::HoleBossSet* set = nullptr;
        switch (kind) {
        // The depth limit is passed on for the two hole kinds alone; the boss factories take none,
        // so the argument has no effect for them.
        case HoleBossGeometryHole: set = CB::HoleSetFactory::Create(geom, {a}, diameter, 5, 0, depthLimit); break;
        case HoleBossGeometryBoss: set = CB::BossSetFactory::Create(geom, {a}, diameter, 5, 0); break;
        case HoleBossGeometryThreadedHole:
            set = CB::ThreadedHoleSetFactory::Create(geom, {a}, diameter, 5, 0, major, minor, length, "M3", "75%",
                                                     pitch, rotation, form, userForm, "ISO", depthLimit);
            break;
        default:
            set = CB::ThreadedBossSetFactory::Create(geom, {a}, diameter, 5, 0, major, minor, length, "M3", pitch,
                                                     rotation, form, userForm);
            break;
        }
        // A factory makes the set with the geometry as its parent argument but the test still has
        // to append it to the list.
        geom->GetJAList()->append(set);
        return set;
    }
};

// ---- Creation

TEST_F(HoleBossGeometry, WithoutParamBothClassesRaiseAndLeaveNothing)
{
    // Both classes name themselves in the message, and the object count taken here must be the
    // same afterwards, so a refused creation leaves no object behind.
    const int before = HOST_live_object_count();
    auto e = mtest::Raised([] { CB::HoleBossGeomFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "VORN::CamBuilder::HoleBossGeom class received no PARAM object.");
    e = mtest::Raised([] { CB::HoleBossGeometryFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "VORN::CamBuilder::HoleBossGeometry class received no PARAM object.");
    EXPECT_EQ(HOST_live_object_count(), before);
}

// Item 7240 names the kind when the operation has no features; a kind code outside 0 to 5 leaves it.
TEST_F(HoleBossGeometry, KindComesFromItem7240WithoutFeatures)
{
    // Six codes share four kinds: 0 and 1 are the threaded hole, 3 and 4 the plain hole, and 2 and
    // 5 the two bosses. The pairs match the through and blind feature types.
    const struct {
        int code, kind;
    } cases[] = {{0, 2}, {1, 2}, {2, 3}, {3, 0}, {4, 0}, {5, 1}};
    for (const auto& c : cases) {
        op->set_int(7240, c.code);
        CB::HoleBossGeom* geom = Geom();
        EXPECT_EQ(geom->GetHoleBossType(), c.kind) << c.code;
        geom->cascade_destroy();
    }
    CB::HoleBossGeom* geom = Geom();
    geom->SetHoleBossType(static_cast<CB::JA_HOLE_BOSS_GEOM_hole_boss_types>(3));
    op->set_int(7240, 9);
    // A null feature sends SetCommonParameters to the items. Code 9 names no kind, so the 3 set
    // just before stays.
    geom->SetCommonParameters(nullptr);
    EXPECT_EQ(geom->GetHoleBossType(), 3);
}

// A threaded kind takes form, pitch and rotation from items 7241 to 7244; another kind leaves them.
TEST_F(HoleBossGeometry, ThreadValuesComeFromTheItemsWithoutFeatures)
{
    // Item 7232 is the form and pitch source and item 5501 the optimization. They are set once,
    // since the loops vary nothing but the kind and the rotation.
    op->set_int(7232, 3);
    op->set_int(7241, 8);
    op->set_string(7242, "Mine");
    op->set_real(7243, 1.25);
    op->set_int(5501, 1);
    // These are the three codes of a threaded kind, two for holes and one for bosses.
    for (int code : {0, 1, 2}) {
        for (int rotation : {1, 0}) {
            op->set_int(7240, code);
            op->set_int(7244, rotation);
            CB::HoleBossGeom* geom = Geom();
            EXPECT_EQ(geom->GetFormPitch(), 3);
            EXPECT_EQ(geom->GetFormStandardValue(), 8) << code;
            EXPECT_STREQ(geom->GetFormUserDefined(), "Mine");
            EXPECT_DOUBLE_EQ(geom->GetPitch(), 1.25);
            // The item and the geometry count rotation the opposite way: 1 in item 7244 reads as
            // 0, and 0 reads as 1. The commit turns it round again.
            EXPECT_EQ(geom->GetRotation(), rotation == 1 ? 0 : 1) << code << rotation;
            EXPECT_EQ(geom->GetOptimization(), 1);
            geom->cascade_destroy();
        }
    }
    // The items still hold form 8 and the name "Mine", so the 0 and the empty text show that a
    // plain hole passes over them. Likewise the optimization reads as 0 although item 5501 was set
    // to 1, because it no longer applies.
    op->set_int(7240, 3);
    f.not_applicable(op, {5501});
    CB::HoleBossGeom* hole = Geom();
    EXPECT_EQ(hole->GetFormStandardValue(), 0);
    EXPECT_STREQ(hole->GetFormUserDefined(), "");
    EXPECT_EQ(hole->GetOptimization(), 0);
}

// The first feature decides the kind and the common thread values, whatever item 7240 holds.
TEST_F(HoleBossGeometry, FirstFeatureDecidesKindAndThread)
{
    // Code 3 would make a plain hole, whereas the first feature, type 1, makes a threaded one. The
    // two disagree on purpose, so the result shows which source is used.
    op->set_int(7240, 3);
    Cam::StandardFeature* first = Feature(1, {a});
    // The form is stored as a default only and must still be taken, as there is neither an
    // override nor an own value to come before it.
    Store(first, Name::Form, DefaultSlot, 9);
    Store(first, Name::Pitch, OwnSlot, 0.7);
    Store(first, Name::Pitch, OverrideSlot, 0.8);
    Store(first, Name::Rotation, OwnSlot, 1);
    Store(first, Name::Tapered, OwnSlot, 1);
    StoreText(first, Name::UserDefinedForm, OwnSlot, "Shop");
    Holding({first, Feature(4, {b})});
    CB::HoleBossGeom* geom = Geom();
    EXPECT_EQ(geom->GetHoleBossType(), 2);
    EXPECT_EQ(geom->GetFormStandardValue(), 9);
    EXPECT_DOUBLE_EQ(geom->GetPitch(), 0.8); // the override wins
    EXPECT_EQ(geom->GetRotation(), 0);       // the flag set
    EXPECT_TRUE(geom->GetFormIsTapered());
    EXPECT_STREQ(geom->GetFormUserDefined(), "Shop");
    // Each feature went to the list of its kind: the blind plain hole too.
    EXPECT_EQ(geom->GetThreadHoleJaList()->count(), 1);
    EXPECT_EQ(geom->GetHoleJaList()->count(), 1);

    // The kind follows the feature type just as it follows the code of item 7240: 3 and 4 give 0,
    // 5 gives 1, 2 gives 3 and 0 gives 2.
    const struct {
        int type, kind;
    } firsts[] = {{4, 0}, {3, 0}, {5, 1}, {2, 3}, {0, 2}};
    for (const auto& c : firsts) {
        // Puts a new feature set into item 7239 before the geometry is made, so the first feature
        // of the earlier set no longer counts.
        Holding({Feature(c.type, {a})});
        CB::HoleBossGeom* other = Geom();
        EXPECT_EQ(other->GetHoleBossType(), c.kind) << c.type;
        other->cascade_destroy();
    }
}

// A depth with its own value and an override: not inferred, the override as the user's value and as the
// factory's value. A feature without a link, without entities, or neither hole nor boss makes no set.
TEST_F(HoleBossGeometry, FeaturesBecomeSetsWithInferredAndUserParts)
{
    Cam::StandardFeature* blind = Feature(4, {a, b});
    Store(blind, Name::Depth, OwnSlot, 10);
    Store(blind, Name::Depth, OverrideSlot, 12);
    Store(blind, Name::Diameter, OwnSlot, 4);
    dynamic_cast<Cam::IFeatureStandard*>(blind)->SetSense(static_cast<Cam::IFeatureStandard::SenseType>(2));
    // Moves the origin of the feature's coordinate system, which must come back as the origin of
    // the set's tool axis.
    XFORM_set_point(CSYSTEM_xform_parms(blind->AskCoordinateSystem()), std::array<double, 3>{7, 8, 9}.data());
    Cam::StandardFeature* through = Feature(3, {b});
    NCFEAT* unlinked = HOST_create_feature();
    // Five features go in and two sets come out. The blind hole without entities and the two
    // features of no kind are skipped, and the through hole after them is still read.
    Holding({blind, Feature(4, {}), unlinked, HOST_create_linked_feature(), through});
    // Checking has to be on before the geometry is made, or the assertions counted below would not
    // be recorded.
    MACH__checking_level = 1;
    CB::HoleBossGeom* geom = Geom();
    EXPECT_EQ(HOST_assertions().size(), 2u); // the two features of no kind

    UICOMPJA_list* holes = geom->GetHoleJaList();
    ASSERT_EQ(holes->count(), 2);
    auto* s = static_cast<CB::HoleBossSet*>(holes->element(0));
    EXPECT_EQ(s->GetEntitiesCount(), 2);
    EXPECT_EQ(s->GetEntitiesElement(1), b);
    CB::InferredDouble* depth = s->GetDepthInferred();
    EXPECT_FALSE(depth->IsInferred());
    // The depth keeps both parts: 10, the feature's own value, stays as the inferred one, and the
    // override 12 is what GetDepth returns. The diameter has an own value alone, so it counts as
    // inferred.
    EXPECT_DOUBLE_EQ(depth->GetUserDefinedValue(), 12);
    EXPECT_DOUBLE_EQ(depth->GetInferredValue(), 10);
    EXPECT_DOUBLE_EQ(s->GetDepth(), 12);
    EXPECT_TRUE(s->GetDiameterInferred()->IsInferred());
    EXPECT_DOUBLE_EQ(s->GetDiameter(), 4);
    // A blind hole gets depth limit 1 and a through hole, further down, 0.
    EXPECT_EQ(s->GetDepthLimit(), 1);
    EXPECT_EQ(s->GetSense(), 2);
    EXPECT_EQ(Origin(s->GetToolAxis()), (std::array<double, 3>{7, 8, 9}));
    EXPECT_EQ(static_cast<CB::HoleBossSet*>(holes->element(1))->GetDepthLimit(), 0);
    for (UICOMPJA_list* other : {geom->GetBossJaList(), geom->GetThreadHoleJaList(), geom->GetThreadBossJaList()})
        EXPECT_EQ(other->count(), 0);
}

// Thread values are effective values: the override, else the own value, else the default.
TEST_F(HoleBossGeometry, ThreadedFeaturesCarryTheirEffectiveThread)
{
    Cam::StandardFeature* hole = Feature(1, {a});
    // The values are spread over the three slots on purpose. The pitch exists as a default alone,
    // the minor diameter as 2.5 with an override of 2.4, so each step of the rule is reached.
    Store(hole, Name::Pitch, DefaultSlot, 0.5);
    Store(hole, Name::Form, OwnSlot, 20);
    StoreText(hole, Name::UserDefinedForm, OverrideSlot, "Shop");
    Store(hole, Name::MajorDiameter, OwnSlot, 3);
    Store(hole, Name::MinorDiameter, OwnSlot, 2.5);
    Store(hole, Name::MinorDiameter, OverrideSlot, 2.4);
    Store(hole, Name::ThreadLength, OwnSlot, 6);
    Store(hole, Name::Tapered, DefaultSlot, 1);
    StoreText(hole, Name::Size, OwnSlot, "M3");
    StoreText(hole, Name::RadialEngage, OwnSlot, "75%");
    StoreText(hole, Name::Standard, OwnSlot, "ISO");
    Cam::StandardFeature* boss = Feature(2, {b});
    Store(boss, Name::Height, OverrideSlot, 8);
    Store(boss, Name::Rotation, OwnSlot, 1);
    Holding({hole, boss});
    CB::HoleBossGeom* geom = Geom();

    // The first feature is a threaded hole, so the list that First looks at is that of the
    // threaded holes, and the boss has to be taken from its own list.
    auto* t = dynamic_cast<CB::ThreadedHoleSet*>(First(geom));
    ASSERT_NE(t, nullptr);
    EXPECT_DOUBLE_EQ(t->GetPitch(), 0.5);
    EXPECT_EQ(t->GetForm(), 20);
    EXPECT_STREQ(t->GetFormUserDefined(), "Shop");
    EXPECT_DOUBLE_EQ(t->GetMajorDiameter(), 3);
    EXPECT_DOUBLE_EQ(t->GetMinorDiameter(), 2.4);
    // The hole has no rotation flag and reads 1; the boss below has the flag set and reads 0.
    EXPECT_EQ(t->GetRotation(), 1); // not the unset flag
    EXPECT_TRUE(t->GetFormIsTapered());
    EXPECT_STREQ(t->GetSize(), "M3");
    EXPECT_STREQ(t->GetRadialEngage(), "75%");
    EXPECT_STREQ(t->GetThreadTableStandard(), "ISO");
    EXPECT_TRUE(t->GetLengthInferred()->IsInferred());
    EXPECT_DOUBLE_EQ(t->GetLength(), 6);

    ASSERT_EQ(geom->GetThreadBossJaList()->count(), 1);
    auto* tb = static_cast<CB::HoleBossSet*>(geom->GetThreadBossJaList()->element(0));
    EXPECT_DOUBLE_EQ(tb->GetHeight(), 8);
    // A boss keeps its height where a hole keeps its depth. The height here is an override, so the
    // value is the user's and not inferred, even though the feature has no own height.
    EXPECT_FALSE(tb->GetDepthInferred()->IsInferred());
    EXPECT_EQ(tb->GetRotation(), 0);
}

// ---- Validation

TEST_F(HoleBossGeometry, ValidationOfThreadedSets)
{
    // The geometry gets two sets. The first has fixed values, which validate by themselves, and
    // the second takes the values of the row, so a row shows either a difference between the sets
    // or a bad value in the second one.
    struct Case {
        const char* what;
        HoleBossGeometryKind kind;
        int formPitch;
        // The second set's values.
        double diameter, major, minor, length, pitch;
        int rotation, form;
        const char* userForm;
        int expected;
    };
    // A difference in form, pitch or rotation gives 3779401. Form-pitch source 2 drops the
    // comparison of form and pitch but not that of rotation. The row "pitch zero" gets 3779401 and
    // not 3779403, because the first set's pitch of 0.5 already differs from 0.
    const Case cases[] = {
        {"same", HoleBossGeometryThreadedHole, 1, 2, 3, 1.5, 4, 0.5, 1, 5, "", 0},
        {"pitch", HoleBossGeometryThreadedHole, 1, 2, 3, 1.5, 4, 0.6, 1, 5, "", 3779401},
        {"pitch, form-pitch 2", HoleBossGeometryThreadedHole, 2, 2, 3, 1.5, 4, 0.6, 1, 5, "", 0},
        {"form", HoleBossGeometryThreadedBoss, 3, 2, 3, 1.5, 4, 0.5, 1, 6, "", 3779401},
        {"form, form-pitch 2", HoleBossGeometryThreadedBoss, 2, 2, 3, 1.5, 4, 0.5, 1, 6, "", 0},
        {"user form name", HoleBossGeometryThreadedHole, 1, 2, 3, 1.5, 4, 0.5, 1, 20, "B", 3779401},
        {"rotation", HoleBossGeometryThreadedHole, 2, 2, 3, 1.5, 4, 0.5, 0, 5, "", 3779401},
        {"length", HoleBossGeometryThreadedHole, 1, 2, 3, 1.5, 0, 0.5, 1, 5, "", 3779402},
        {"pitch zero", HoleBossGeometryThreadedBoss, 1, 2, 3, 1.5, 4, 0, 1, 5, "", 3779401},
        {"minor", HoleBossGeometryThreadedHole, 2, 2, 3, 0, 4, 0.5, 1, 5, "", 3779404},
        {"hole diameter", HoleBossGeometryThreadedHole, 2, 0, 3, 1.5, 4, 0.5, 1, 5, "", 3779406},
        {"boss diameter", HoleBossGeometryThreadedBoss, 2, 0, 3, 1.5, 4, 0.5, 1, 5, "", 3779405},
        {"major at the tap drill", HoleBossGeometryThreadedHole, 2, 3, 3, 1.5, 4, 0.5, 1, 5, "", 0},
        {"major below the tap drill", HoleBossGeometryThreadedHole, 2, 3.1, 3, 1.5, 4, 0.5, 1, 5, "", 3779407},
        {"minor at the major", HoleBossGeometryThreadedHole, 2, 2, 3, 3, 4, 0.5, 1, 5, "", 3779407},
        {"boss minor above the diameter", HoleBossGeometryThreadedBoss, 2, 2, 3, 2.5, 4, 0.5, 1, 5, "", 3779408},
        {"boss minor at the major", HoleBossGeometryThreadedBoss, 2, 3, 3, 3, 4, 0.5, 1, 5, "", 3779408},
    };
    for (const Case& c : cases) {
        CB::HoleBossGeom* geom = Geom();
        geom->SetFormPitch(static_cast<CB::JA_HOLE_BOSS_GEOM_form_pitch_types>(c.formPitch));
        // Form 20 carries a user's form name. The first set then gets the same form with the name
        // "A", so the name "B" in the row is the sole difference; in the other rows the first set
        // keeps form 5, and a form of 6 differs from it.
        Add(geom, c.kind, 2, 3, 1.5, 4, 0.5, 1, c.form == 20 ? 20 : 5, c.form == 20 ? "A" : "");
        Add(geom, c.kind, c.diameter, c.major, c.minor, c.length, c.pitch, c.rotation, c.form, c.userForm);
        EXPECT_EQ(geom->validate_nothrow(), c.expected) << c.what;
        geom->cascade_destroy();
    }
    // Zero pitches alike: 3779403, unless form and pitch come from elsewhere.
    for (int formPitch : {1, 2}) {
        // Both sets of the pair below have pitch 0 here, so the comparison finds no difference and
        // the check of the value itself is reached.
        CB::HoleBossGeom* geom = Geom();
        geom->SetFormPitch(static_cast<CB::JA_HOLE_BOSS_GEOM_form_pitch_types>(formPitch));
        Add(geom, HoleBossGeometryThreadedHole, 2, 3, 1.5, 4, 0);
        EXPECT_EQ(geom->validate_nothrow(), formPitch == 2 ? 0 : 3779403);
        geom->cascade_destroy();
    }
    // Plain kinds are not checked; a PARAM gone reads 3775002.
    CB::HoleBossGeom* geom = Geom();
    // A diameter of 0 gives 3779406 in a threaded hole and passes in a plain one.
    Add(geom, HoleBossGeometryHole, 0);
    EXPECT_EQ(geom->validate_nothrow(), 0);
    // An error of the base class's validation is handed on unchanged. It is set back to 0 before
    // the operation goes, so that it cannot hide the 3775002 expected after that.
    HOST_set_base_validation(geom, 7);
    EXPECT_EQ(geom->validate_nothrow(), 7);
    HOST_set_base_validation(geom, 0);
    op->cascade_destroy();
    EXPECT_EQ(geom->validate_nothrow(), 3775002);
}

TEST_F(HoleBossGeometry, DepthLimitSizesAndSetBuilders)
{
    CB::HoleBossGeom* geom = Geom();
    // An empty list answers depth limit 0.
    geom->SetHoleBossType(static_cast<CB::JA_HOLE_BOSS_GEOM_hole_boss_types>(0));
    EXPECT_EQ(geom->GetDepthLimit(), 0);
    // The first set gets limit 0 and the second the default 1. Sets that disagree make the
    // geometry answer 2.
    CB::HoleBossSet* first = Add(geom, HoleBossGeometryHole, 2, 0, 0, 0, 0, 0, 0, "", 0);
    Add(geom, HoleBossGeometryHole);
    EXPECT_EQ(geom->GetDepthLimit(), 2);
    // Setting 2 changes no set, so the first keeps its 0. Setting 1 is passed on to the sets,
    // after which they agree and the geometry answers 1.
    geom->SetDepthLimit(static_cast<CB::JA_HOLE_BOSS_GEOM_depth_limit_types>(2));
    EXPECT_EQ(first->GetDepthLimit(), 0);
    geom->SetDepthLimit(static_cast<CB::JA_HOLE_BOSS_GEOM_depth_limit_types>(1));
    EXPECT_EQ(geom->GetDepthLimit(), 1);

    int count = 0;
    // The array is allocated for the caller and freed with SM_free; the sets in it stay in the
    // geometry's list and remain usable.
    CB::HoleBossSet** sets = nullptr;
    geom->GetSetBuilder(&count, &sets);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(sets[0], first);
    SM_free(sets);
    EXPECT_EQ(geom->GetFeatureCount(), 2);
    // Kind 7 has no list. GetJAList then gives null, and the feature count must cope with that and
    // answer 0.
    geom->SetHoleBossType(static_cast<CB::JA_HOLE_BOSS_GEOM_hole_boss_types>(7));
    EXPECT_EQ(geom->GetJAList(), nullptr);
    EXPECT_EQ(geom->GetFeatureCount(), 0);

    // The size index: 0 for the first size and for one not listed.
    geom->SetHoleBossType(static_cast<CB::JA_HOLE_BOSS_GEOM_hole_boss_types>(2));
    // Sizes are stored by position, so "M4" has index 1. An answer of 0 does not tell a first size
    // from an unknown one, so a caller cannot use it to test whether a size is listed.
    geom->SetNthHoleSize(0, "M3");
    geom->SetNthHoleSize(1, "M4");
    EXPECT_EQ(geom->GetThreadSizeIndex("M4"), 1);
    EXPECT_EQ(geom->GetThreadSizeIndex("M3"), 0);
    EXPECT_EQ(geom->GetThreadSizeIndex("M9"), 0);

    // The entities and the depth are passed in, and an empty list of entities still gives a set,
    // with no entities in it.
    CB::HoleBossSet* picked = geom->CreateHoleBossSet({a, b}, 3);
    EXPECT_EQ(picked->GetEntitiesCount(), 2);
    EXPECT_DOUBLE_EQ(picked->GetDepth(), 3);
    EXPECT_EQ(geom->CreateHoleBossSet({}, 3)->GetEntitiesCount(), 0);
}

// ---- Highlight and order

TEST_F(HoleBossGeometry, HighlightShowsEntitiesAndNumbers)
{
    // A colour set just for this test, so that both the entities and the number can be seen to use
    // it.
    HOST_set_CCD_hole_boss_geo_col(42);
    CB::HoleBossGeom* geom = Geom();
    const tag_t part = CONTEXT_ask_work_part();
    const double origin[3] = {3, 4, 5}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
    CB::HoleBossSet* one = Add(geom, HoleBossGeometryHole);
    // The tool axis is placed at (3, 4, 5), away from the points, so the number's position shows
    // that it is drawn at the axis origin and not at an entity.
    one->SetToolAxis(CSYSTEM_xform_create(part, 2, XFORM_create_doubles(part, 0, origin, x, y, 1))->GetObjectTag());
    // The set was made with one entity, so writing index 1 extends it by a second.
    one->SetEntitiesElement(1, b);
    Add(geom, HoleBossGeometryHole); // no tool axis: no number
    OM_delete_object(TAG_ask_pointer_of_tag(b)); // gone: not shown
    geom->Highlight();
    // Point a belongs to both sets and is shown once for each, which makes two calls; the deleted
    // point b adds none.
    const std::vector<HOST_EntityDisplayCall> shown = HOST_entity_displays();
    ASSERT_EQ(shown.size(), 2u);
    for (const HOST_EntityDisplayCall& d : shown) {
        EXPECT_EQ(d.entity, a);
        EXPECT_EQ(d.color, 42);
        EXPECT_EQ(d.mode, 2);
        EXPECT_FALSE(d.view || d.options);
    }
    const std::vector<HOST_TempText> texts = HOST_temp_texts();
    // The one text is "1", the number of the first set, since the second has no axis to place a
    // number at.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "1");
    EXPECT_EQ(texts[0].point, (std::array<double, 3>{3, 4, 5}));
    EXPECT_EQ(texts[0].context, 3);
    EXPECT_DOUBLE_EQ(texts[0].size, 0.125);
    EXPECT_EQ(texts[0].color, 42);
}

// Nearest neighbour from the first set; a set made before its inference has no tool axis and is measured from
// the absolute origin.
TEST_F(HoleBossGeometry, ReorderListOrdersByTravelFromTheFirst)
{
    CB::HoleBossGeom* geom = Geom();
    const tag_t part = CONTEXT_ask_work_part();
    // Places a set's tool axis at the given x, so the travel between two sets is simply the
    // difference of these values.
    auto at = [&](CB::HoleBossSet* s, double px) {
        const double origin[3] = {px, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
        s->SetToolAxis(CSYSTEM_xform_create(part, 2, XFORM_create_doubles(part, 0, origin, x, y, 1))->GetObjectTag());
        return s;
    };
    // The sets stand in the list at x = 10, 0, 9 and 4. From the first at 10 the nearest is 9, one
    // away, then 4, five away, then the set at the origin, four away.
    CB::HoleBossSet* far = at(Add(geom, HoleBossGeometryHole), 10);
    CB::HoleBossSet* unaxed = Add(geom, HoleBossGeometryHole);
    CB::HoleBossSet* near = at(Add(geom, HoleBossGeometryHole), 9);
    CB::HoleBossSet* middle = at(Add(geom, HoleBossGeometryHole), 4);
    // Counted before the ordering, so that a memory pool it creates for the search must be gone
    // when it returns.
    const int pools = HOST_cmem_pools_alive();
    const UNDO_PYX_mark_t mark = f.mark();
    geom->ReorderList();
    UICOMPJA_list* list = geom->GetJAList();
    const std::vector<VORN::OM::Object*> order = {list->element(0), list->element(1), list->element(2),
                                                  list->element(3)};
    EXPECT_EQ(order, (std::vector<VORN::OM::Object*>{far, near, middle, unaxed}));
    EXPECT_EQ(HOST_ptp_optim_levels(), std::vector<int>{0});
    EXPECT_EQ(HOST_cmem_pools_alive(), pools);
    // The list object itself survives, so the pointer is still good, and the second place is again
    // held by the set that the ordering had moved to the end.
    f.undo_to(mark);
    EXPECT_EQ(list->element(1), unaxed);

    // The optimization is passed on to the ordering routine as its level. The recorded levels add
    // up over the test, so the earlier 0 is still in front.
    geom->SetOptimization(static_cast<CB::JA_HOLE_BOSS_GEOM_optimization_types>(1));
    geom->ReorderList();
    EXPECT_EQ(HOST_ptp_optim_levels(), (std::vector<int>{0, 1}));
}

// ---- Write-back

// Item 7239 not applicable or inherited: nothing written, nothing validated.
TEST_F(HoleBossGeometry, CommitWritesNothingWhileTheFeatureSetIsNotItsOwn)
{
    for (int status : {PARAM_STATUS_NOT_APPLICABLE, PARAM_STATUS_INHERITED}) {
        CB::HoleBossGeom* geom = Geom();
        // A threaded hole of diameter 0 would fail with 3779406 if it were validated. The commit
        // raises nothing, so it must leave before validation.
        Add(geom, HoleBossGeometryThreadedHole, 0);
        // The status is changed after the geometry is made, so that it is the commit that meets
        // it. Setting -1 takes the forced status away before the next round.
        HOST_set_item_status(op, 7239, status);
        EXPECT_EQ(Fixture::journal_of([&] { geom->CommitTo(); }), Lines{}) << status;
        HOST_set_item_status(op, 7239, -1);
        geom->cascade_destroy();
    }
}

// The item for the kind is written with the lower code of a pair: 3 for a hole and 0 for a
// threaded hole. Whether a hole is through or blind goes into the feature types instead. A boss
// has one type, so both of its sets use it.
TEST_F(HoleBossGeometry, CommitWritesTheDialogItemsAndOneFeaturePerSet)
{
    const struct {
        HoleBossGeometryKind kind;
        int code;
        int types[2]; // through, blind
    } kinds[] = {{HoleBossGeometryHole, 3, {3, 4}}, {HoleBossGeometryBoss, 5, {5, 5}}, {HoleBossGeometryThreadedHole, 0, {0, 1}}, {HoleBossGeometryThreadedBoss, 2, {2, 2}}};
    for (const auto& k : kinds) {
        op->remove_local_value(7239); // the set the last kind wrote: not read again
        CB::HoleBossGeom* geom = Geom();
        geom->SetFormPitch(static_cast<CB::JA_HOLE_BOSS_GEOM_form_pitch_types>(2));
        geom->SetFormStandardValue(9);
        geom->SetFormUserDefined("Mine");
        // The geometry's pitch of 0.75 and form 9 differ from the 0.5 and 5 of the sets, so the
        // journal shows that the items take the geometry's values.
        geom->SetPitch(0.75);
        geom->SetRotation(static_cast<CB::JA_HOLE_BOSS_GEOM_rotation_types>(0));
        geom->SetOptimization(static_cast<CB::JA_HOLE_BOSS_GEOM_optimization_types>(1));
        // The last argument is the depth limit: 0 makes a through set and 1 a blind one, matching
        // the two types in the table.
        Add(geom, k.kind, 2, 3, 1.5, 4, 0.5, 1, 5, "", 0);
        Add(geom, k.kind, 2, 3, 1.5, 4, 0.5, 1, 5, "", 1);
        const Lines lines = Fixture::journal_of([&] { geom->CommitTo(); });
        // The kind and the thread items come first in the journal, in this fixed order. Rotation 0
        // is written as 1, the reverse of the reading. The optimization in item 5501 is written
        // too, but after these six lines.
        const Lines dialog(lines.begin(), lines.begin() + 6);
        EXPECT_EQ(dialog, (Lines{"set_int(F, 7240, " + std::to_string(k.code) + ")", "set_int(F, 7232, 2)",
                                 "set_int(F, 7241, 9)", "set_string(F, 7242, \"Mine\")", "set_real(F, 7243, 0.75)",
                                 "set_int(F, 7244, 1)"}))
            << k.kind;
        EXPECT_TRUE(HasPrefix(lines, "Cam::StandardFeatureFactory::MakeFeature(" + std::to_string(k.types[0]) + ","));
        EXPECT_TRUE(HasPrefix(lines, "Cam::StandardFeatureFactory::MakeFeature(" + std::to_string(k.types[1]) + ","));
        EXPECT_TRUE(Has(lines, "set_int(F, 5501, 1)"));
        // The update has to come last, after the features and items are written.
        EXPECT_EQ(lines.back(), "UPDATE_do_update()");
        Cam::FeatureSet* made = Held();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->AskFeatureCount(), 2);
        EXPECT_EQ(dynamic_cast<Cam::IFeatureLink*>(made->AskFeature(0))->AskEntity(0), a);
        geom->cascade_destroy();
    }
}

// An unchanged geometry builds a set equal to the old one and discards it; a changed one takes the place of the
// old one, which is emptied and deleted; no sets at all remove the item's own value.
TEST_F(HoleBossGeometry, CommitReplacesTheFeatureSetOnlyWhenItChanged)
{
    op->set_int(7240, 3);
    Cam::StandardFeature* hole = Feature(4, {a});
    Store(hole, Name::Depth, OwnSlot, 10);
    Store(hole, Name::Diameter, OwnSlot, 2);
    XFORM_set_point(CSYSTEM_xform_parms(hole->AskCoordinateSystem()), std::array<double, 3>{1, 2, 0}.data());
    Cam::FeatureSet* old = Holding({hole});
    const tag_t oldTag = old->GetObjectTag();

    CB::HoleBossGeom* geom = Geom();
    // Counted with the geometry in place, so the first commit has to give back whatever it makes
    // for the comparison.
    const int live = HOST_live_object_count();
    Lines lines = Fixture::journal_of([&] { geom->CommitTo(); });
    EXPECT_EQ(op->ask_tag(7239), oldTag);
    // A set that equals the old one must not be put into the item. It is erased instead, and the
    // old set keeps its tag and its feature.
    EXPECT_FALSE(HasPrefix(lines, "set_tag_value(F, 7239"));
    EXPECT_TRUE(HasPrefix(lines, "Cam::FeatureContainerUtils::EraseFeatures("));
    EXPECT_EQ(HOST_live_object_count(), live); // the new set and its features went
    EXPECT_EQ(old->AskFeatureCount(), 1);

    // The depth read from the feature was 10 and is now 11, which is enough to make the new set
    // differ.
    First(geom)->SetDepth(11);
    lines = Fixture::journal_of([&] { geom->CommitTo(); });
    Cam::FeatureSet* made = Held();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made->GetObjectTag(), oldTag);
    EXPECT_TRUE(Has(lines, "set_tag_value(F, 7239, " + std::to_string(made->GetObjectTag()) + ")"));
    EXPECT_TRUE(Has(lines, "notify_item_changed(F, 7239, 3)"));
    EXPECT_TRUE(Has(lines, "Cam::FeatureContainerUtils::EraseFeatures(" + std::to_string(oldTag) + ")"));
    // The old tag resolves to nothing after the commit, so pointers to the old set must not be
    // used from here on.
    EXPECT_EQ(TAG_ask_pointer_of_tag(oldTag), nullptr);
    Cam::IFeature* written = made->AskFeature(0);
    // The value read from the feature stays as its own value and the edit becomes the override, so
    // reading the set again tells the two apart. The diameter was not edited and gets no override.
    EXPECT_EQ(Slotted(written, Name::Depth, OwnSlot), "10");
    EXPECT_EQ(Slotted(written, Name::Depth, OverrideSlot), "11");
    EXPECT_EQ(Slotted(written, Name::Diameter, OwnSlot), "2");
    EXPECT_EQ(Slotted(written, Name::Diameter, OverrideSlot), "-");
    EXPECT_EQ(Origin(written->AskCoordinateSystem()->GetObjectTag()), (std::array<double, 3>{1, 2, 0}));

    // Every set gone: item 7239 loses its own value, and the set it held is emptied and discarded, unless the
    // object manager keeps it.
    const tag_t madeTag = made->GetObjectTag();
    // Marks the set as one the object manager keeps, so that it can be looked at after the commit
    // has emptied it.
    HOST_set_can_delete(madeTag, 1);
    geom->GetJAList()->clear(true);
    lines = Fixture::journal_of([&] { geom->CommitTo(); });
    EXPECT_TRUE(Has(lines, "remove_local_value(F, 7239)"));
    EXPECT_TRUE(Has(lines, "Cam::FeatureContainerUtils::EraseFeatures(" + std::to_string(madeTag) + ")"));
    // The pointer made is used on the next line, which is allowed only if the set still exists.
    ASSERT_NE(TAG_ask_pointer_of_tag(madeTag), nullptr);
    EXPECT_EQ(made->AskFeatureCount(), 0);

    // Nothing held, nothing to write.
    lines = Fixture::journal_of([&] { geom->CommitTo(); });
    EXPECT_FALSE(HasPrefix(lines, "remove_local_value"));
    EXPECT_FALSE(HasPrefix(lines, "Cam::FeatureContainerUtils"));
}

// Form and pitch source 3: the thread as own values; 2: no pitch, form or tapered, the rest as overrides; 1: pitch
// and form overrides and the thread table's tapered answer. The depth covers the thread length.
TEST_F(HoleBossGeometry, ThreadWriteBackFollowsTheFormAndPitchSource)
{
    // The table has one entry for form number 9 and one for the name "Mine". Both are tapered, so
    // the two rows with source 1 expect "1", whether the form is a numbered one or the user's.
    HOST_set_thread_table(1, {{"UNC", 9, true, {"ISO"}}, {"Mine", -1, true, {}}});
    const Name thread[] = {Name::Pitch, Name::Form, Name::MajorDiameter, Name::MinorDiameter, Name::Rotation,
                           Name::Size, Name::Tapered, Name::Status, Name::RadialEngage, Name::Standard};
    // The column written names the slot in which the thread attributes must lie, and absent lists
    // those that must be missing from it.
    struct Case {
        int formPitch, form;
        Slot written;
        std::vector<Name> absent;
        const char* tapered;
    };
    // Source 3 leaves out radial engagement and standard and writes tapered as 0, although the
    // table has form 9 as tapered; the table's answer is used with source 1 only.
    const Case cases[] = {
        {3, 9, OwnSlot, {Name::RadialEngage, Name::Standard}, "0"},
        {2, 9, OverrideSlot, {Name::Pitch, Name::Form, Name::Tapered}, "-"},
        {1, 9, OverrideSlot, {}, "1"},
        {1, 20, OverrideSlot, {}, "1"},
    };
    for (const Case& c : cases) {
        op->remove_local_value(7239); // the set the last case wrote: not read again
        CB::HoleBossGeom* geom = Geom();
        geom->SetFormPitch(static_cast<CB::JA_HOLE_BOSS_GEOM_form_pitch_types>(c.formPitch));
        // The thread length of 12 is longer than the depth of 10 set on the next line. The depth
        // is therefore written as 12, whichever source is used.
        CB::HoleBossSet* s = Add(geom, HoleBossGeometryThreadedHole, 2, 3, 1.5, 12, 0.5, 1, c.form, c.form == 20 ? "Mine" : "");
        s->SetDepth(10);
        geom->CommitTo();
        Cam::IFeature* written = Held()->AskFeature(0);
        // The slot that is not expected must stay empty, so a value written to both slots would be
        // caught.
        const Slot other = c.written == OwnSlot ? OverrideSlot : OwnSlot;
        for (Name n : thread) {
            const bool absent = std::find(c.absent.begin(), c.absent.end(), n) != c.absent.end();
            // Compares two yes-or-no answers, so an attribute that is missing without being listed
            // fails, and so does a listed one that is there.
            EXPECT_EQ(Slotted(written, n, c.written) == "-", absent) << c.formPitch << " " << static_cast<int>(n);
            EXPECT_EQ(Slotted(written, n, other), "-") << c.formPitch << " " << static_cast<int>(n);
        }
        EXPECT_EQ(Slotted(written, Name::Tapered, c.written), c.tapered) << c.formPitch;
        EXPECT_EQ(Slotted(written, Name::Status, c.written), "1");
        // The sets have rotation 1, which is written as flag 0, the same reversal as in the items.
        EXPECT_EQ(Slotted(written, Name::Rotation, c.written), "0");
        // The user's form name is written with form 20 alone, and not with source 2, which leaves
        // the form out as a whole.
        EXPECT_EQ(Slotted(written, Name::UserDefinedForm, c.written), c.form == 20 && c.formPitch != 2 ? "Mine" : "-");
        EXPECT_EQ(Slotted(written, Name::ThreadLength, OverrideSlot), "12");
        EXPECT_EQ(Slotted(written, Name::Depth, OverrideSlot), "12") << c.formPitch;
        // The set-level attributes of the threaded kinds.
        EXPECT_GE(Held()->AskAttributeCount(), 1);
        geom->cascade_destroy();
    }
}

TEST_F(HoleBossGeometry, CommitPromotesLightweightOccurrences)
{
    // Stands for point a in the set and is marked lightweight, so the commit has to promote it
    // before a feature can be linked to it.
    const tag_t occurrence = HOST_create_occurrence(a, 0);
    HOST_set_lw_occurrence(occurrence);
    CB::HoleBossGeom* geom = Geom();
    Add(geom, HoleBossGeometryHole)->SetEntitiesElement(0, occurrence);
    const Lines lines = Fixture::journal_of([&] { geom->CommitTo(); });
    EXPECT_TRUE(Has(lines, "OCC_promote_lwo(" + std::to_string(occurrence) + ")"));
    EXPECT_FALSE(OCC_is_lw_occurrence(occurrence));
    // The order counts here: the line right after the promotion must be the one that links an
    // entity to the feature.
    const auto promoted = std::find(lines.begin(), lines.end(), "OCC_promote_lwo(" + std::to_string(occurrence) + ")");
    ASSERT_NE(promoted + 1, lines.end());
    EXPECT_EQ((promoted + 1)->rfind("IFeatureLink::AddEntity(", 0), 0u);
}

// A factory that makes nothing while sets are to be written: 3775001 naming it, with item 7239 and the old set
// as they were and nothing of the new set left.
TEST_F(HoleBossGeometry, AFactoryMakingNothingRaisesAndKeepsTheOldSet)
{
    op->set_int(7240, 3);
    Cam::FeatureSet* old = Holding({Feature(4, {a}), Feature(4, {b})});
    const tag_t oldTag = old->GetObjectTag();
    // The number says how many calls succeed before one makes nothing. The feature factory fails
    // on its second call, so one feature of the new set already exists and has to be cleared away.
    const struct {
        const char* call;
        int after;
    } factories[] = {{"Cam::StandardFeatureSetFactory::MakeFeatureList", 0}, {"Cam::StandardFeatureFactory::MakeFeature", 1}};
    for (const auto& factory : factories) {
        CB::HoleBossGeom* geom = Geom();
        // Edits the first set, so the new feature set could not be dismissed as equal to the old
        // one.
        First(geom)->SetDepth(4);
        // Taken after the geometry is made and before the commit, so a new set or feature that the
        // failed commit left behind would raise the count.
        const int live = HOST_live_object_count();
        HOST_fail_feature_call(factory.call, {factory.after});
        auto e = mtest::Raised([&] { geom->CommitTo(); });
        EXPECT_EQ(e.Number(), 3775001);
        EXPECT_NE(e.Message().find(factory.call), std::string::npos) << e.Message();
        EXPECT_EQ(op->ask_tag(7239), oldTag);
        EXPECT_EQ(old->AskFeatureCount(), 2);
        EXPECT_EQ(HOST_live_object_count(), live) << factory.call;
        geom->cascade_destroy();
    }
}

// A commit under an undo mark is undone whole.
TEST_F(HoleBossGeometry, CommitUndoesWhole)
{
    op->set_int(7240, 0);
    Cam::StandardFeature* hole = Feature(1, {a});
    Store(hole, Name::ThreadLength, OwnSlot, 3);
    Holding({hole, Feature(0, {b})});
    CB::HoleBossGeom* geom = Geom();
    // The features hold little more than a thread length. Their missing diameters and pitch would
    // fail validation, which is not the subject here.
    geom->SetSkipValidationOnCommit(true);
    // The changed pitch makes the commit replace the feature set, so the undo has to bring back
    // the deleted old set as well as the items.
    First(geom)->SetPitch(0.8);
    const std::string param = HOST_param_text(op);
    // The tags are compared as well as the text, so the objects must come back under the tags they
    // had and not as new ones.
    const std::vector<tag_t> tags = HOST_live_tags();
    const UNDO_PYX_mark_t mark = f.mark();
    geom->CommitTo();
    // Makes sure that the commit did change the operation; otherwise the comparison after the undo
    // would prove nothing.
    EXPECT_NE(HOST_param_text(op), param);
    f.undo_to(mark);
    EXPECT_EQ(HOST_param_text(op), param);
    EXPECT_EQ(HOST_live_tags(), tags);
}

// A copy keeps texts of its own and names no pool of the original's: the original goes with both, and the copy
// still reads and commits as the original did.
TEST_F(HoleBossGeometry, ACopyOutlivesTheOriginalsTextsAndPool)
{
    op->set_int(7240, 0);
    Cam::StandardFeature* hole = Feature(1, {a});
    Store(hole, Name::ThreadLength, OwnSlot, 3);
    Holding({hole, Feature(0, {b})});
    CB::HoleBossGeom* original = Geom();
    original->SetSkipValidationOnCommit(true);
    First(original)->SetPitch(0.8);
    original->SetNthHoleForm(0, "Unified");
    original->SetNthBossForm(0, "Metric");
    original->SetNthHoleSize(0, "M3");
    original->SetNthHoleSize(1, "M4");
    original->SetNthBossSize(0, "M5");
    original->SetNthHoleRadialEngage(0, "75%");
    // The pool the geometry makes on request, as the object manager holds it.
    const VORN::OM::AttributeId& poolAtt = *HOST_attribute_row(CB::HoleBossGeomClassId, "m_memoryPool")->attributeId;
    CMEM_pool_s* pool = CMEM_private_create_pool(8, "HoleBossGeom");
    OM_set_pointer(original, poolAtt, pool);

    // Gathers the texts, and the index found through them, in one list that can be compared before
    // and after the original is gone.
    auto texts = [](CB::HoleBossGeom* g) {
        return Lines{g->GetNthHoleForm(0), g->GetNthBossForm(0), g->GetNthHoleSize(0), g->GetNthHoleSize(1),
                     g->GetNthBossSize(0), g->GetNthHoleRadialEngage(0), std::to_string(g->GetThreadSizeIndex("M4"))};
    };
    // What a commit writes: the dialog items, and every slot of every feature of the new set.
    auto commit = [&](CB::HoleBossGeom* g) {
        Lines written = Fixture::journal_of([&] { g->CommitTo(); });
        // Keeps the six item lines and drops the rest of the journal, which names tags that differ
        // from one commit to the next.
        written.resize(6);
        for (int i = 0; i < Held()->AskFeatureCount(); ++i) {
            Cam::IFeature* feature = Held()->AskFeature(i);
            written.push_back(std::to_string(dynamic_cast<Cam::IFeatureLink*>(feature)->AskEntity(0)));
            for (int name = 0; name < static_cast<int>(Name::Count); ++name)
                for (Slot slot : {OwnSlot, OverrideSlot, DefaultSlot})
                    written.push_back(Slotted(feature, static_cast<Name>(name), slot));
        }
        return written;
    };
    const Lines read = texts(original);
    const UNDO_PYX_mark_t mark = f.mark();
    const Lines committed = commit(original);
    // Six item lines, then 46 lines for each of the two features: one for its entity and three
    // slots for each of 15 attributes. A new attribute name changes this number.
    ASSERT_EQ(committed.size(), 6u + 2 * 46);
    // The original's commit is taken back so that the copy starts from the same feature set.
    // Otherwise its commit would be compared with a different starting point.
    f.undo_to(mark);
    UNDO_PYX_delete_to_mark(mark, nullptr);

    auto* copy = static_cast<CB::HoleBossGeom*>(OM_deep_copy_object(original, nullptr));
    ASSERT_NE(copy, nullptr);
    // If the copy held the same pool pointer, it would point to freed memory once the pool is
    // deleted below.
    EXPECT_NE(OM_ask_pointer(copy, poolAtt), pool);
    // The original goes first, then the update lets the deletion take effect, and the pool is
    // deleted after that, so the copy is read with both gone.
    original->cascade_destroy();
    UPDATE_do_update();
    CMEM_private_delete_pool(pool);

    EXPECT_EQ(texts(copy), read);
    EXPECT_EQ(commit(copy), committed);
    copy->cascade_destroy();
    UPDATE_do_update();
    EXPECT_EQ(HOST_cmem_pools_alive("HoleBossGeom"), 0);
}

// The geometry's life, commits, highlight and ordering included, leaves no memory and no pool once the host lets
// go of its objects.
TEST(HoleBossGeometryMemory, NothingLeaks)
{
    // The reset gives a known start before the memory is measured. The test uses no fixture class,
    // because its members would be alive both before the first measurement and after the last.
    HOST_reset();
    const long memory = HOST_memory_outstanding();
    {
        // The fixture lives in this inner block, so it is destroyed before the memory is compared.
        Fixture f;
        auto* op = f.make_operation<Cam::FeatureOperation>("F", f.group("G"));
        auto* hole = dynamic_cast<Cam::StandardFeature*>(Cam::StandardFeatureFactory::MakeFeature(1, op));
        hole->AddEntity(HOST_create_point(0, 0, 0));
        op->set_tag(7239, HOST_create_feature_set({hole})->GetObjectTag());
        CB::HoleBossGeom* geom = CB::HoleBossGeomFactory::Create(op);
        geom->SetSkipValidationOnCommit(true);
        geom->Highlight();
        geom->ReorderList();
        geom->CommitTo();
        // The first commit finds the geometry unchanged. The new pitch makes the second one
        // replace the feature set, so both ways through the write-back are covered.
        static_cast<CB::HoleBossSet*>(geom->GetJAList()->element(0))->SetPitch(2);
        geom->CommitTo();
        geom->cascade_destroy();
    }
    // Lets the host release what it still holds; without it those objects would be counted as
    // leaks.
    HOST_reset();
    EXPECT_EQ(HOST_memory_outstanding(), memory);
    EXPECT_EQ(HOST_cmem_pools_alive(), 0);
}

// ---- The geometry group of hole features

TEST_F(HoleBossGeometry, TheGroupOwnsValidatesAndCommitsItsGeometry)
{
    // Here the PARAM is a geometry group, not an operation, and the geometry inside works on that
    // same group.
    NCGRP* holes = f.group("H", g);
    CB::HoleBossGeometry* group = CB::HoleBossGeometryFactory::Create(holes);
    CB::HoleBossGeom* geom = group->GetHoleBossGeomBuilder();
    ASSERT_NE(geom, nullptr);
    EXPECT_EQ(geom->GetParamObject(), holes);
    char* name = group->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.HoleBossGeometry");
    SM_free(name);

    // The error is planted in the geometry and must come out of the group, both as the result of
    // its validation and as the number its commit raises.
    HOST_set_base_validation(geom, 7);
    EXPECT_EQ(group->validate_nothrow(), 7);
    EXPECT_EQ(mtest::ErrorNumber([&] { group->commit(); }), 7);
    // Set on the group alone. The commit passes it on to the geometry, which is why the error 7
    // still planted there no longer stops it.
    group->SetSkipValidationOnCommit(true);
    Lines lines;
    tag_t committed = NULL_TAG;
    lines = Fixture::journal_of([&] { committed = group->commit(); });
    EXPECT_EQ(committed, holes->GetObjectTag());
    EXPECT_TRUE(geom->CanSkipValidationOnCommit());
    // The item's line shows that the group's commit also ran the geometry's.
    EXPECT_TRUE(Has(lines, "set_int(H, 7232, 0)"));

    const int live = HOST_live_object_count();
    // The tag is kept because the geometry goes with its group, after which the pointer may not be
    // used; the tag can still be asked and gives nothing.
    const tag_t geomTag = geom->GetObjectTag();
    group->cascade_destroy();
    EXPECT_EQ(TAG_ask_pointer_of_tag(geomTag), nullptr);
    EXPECT_LT(HOST_live_object_count(), live);
}

} // namespace
