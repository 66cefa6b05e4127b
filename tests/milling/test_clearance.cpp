// The clearance of a non-cutting-move object: each kind of entry read as its type, what a commit writes for
// each type and when it writes nothing, the checks, and the extents of the operation that owns the object.
#include "corvane/clearance.hpp"
#include "corvane/extents.hpp"
#include "corvane/ncm.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "fendrel/undo.hpp"
#include "kelmora/update.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/plane.hpp"
#include "lurrin/point.hpp"
#include "milling/CamBuilder_NcmClearanceBuilder.hpp"
#include "milling/CamBuilder_NcmClearancePlane.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using ClearanceTags = std::vector<tag_t>;
using ClearanceType = CB::JA_NCM_CLEARANCE_BUILDER_clearance_types;
using mtest::Fixture;

constexpr int kClearance = 6113;

// The cast is unchecked, so the tag has to be that of an SO. A tag of a deleted object gives null.
SO* So(tag_t tag) { return static_cast<SO*>(TAG_ask_pointer_of_tag(tag)); }

// An operation and its default and initial moves; the initial ones inherit from the default ones.
struct ClearanceMoves {
    // The fixture has to stay the first member: members are initialised in the order of
    // declaration, and the group and the operation below are made from it.
    Fixture f;
    NCGRP* g = f.group("G");
    OPR* o = f.operation("O", g);
    Cam::Ncm* defaults = o->ask_ncm(0);
    Cam::Ncm* initial = o->ask_ncm(1);
    // The coordinates matter to the commit tests, which make a second point at 1, 2, 3 to show
    // that entries are compared by place.
    tag_t p = HOST_create_point(1, 2, 3);
    tag_t z = HOST_create_direction({0, 0, 0}, {0, 0, 1});
    tag_t plane = HOST_create_plane({0, 0, 10}, {0, 0, 1});

    // The list is taken by value to have a modifiable array to hand over. It may be empty, which
    // sets a count of 0, and it may hold null entries, which is a different case for the builder.
    void clearance(PARAM* on, std::vector<Cam::Clrgeom*> list) const
    {
        on->set_clearance_geometry(static_cast<int>(list.size()), list.data());
    }
    static ClearanceTags entries(PARAM* on)
    {
        Cam::Clrgeom** list = nullptr;
        int n = on->ask_clearance_geometry(&list);
        ClearanceTags tags;
        // An empty entry is kept as NULL_TAG instead of being skipped, so the size of the result
        // tells one empty entry from no entry.
        for (int i = 0; i < n; ++i)
            tags.push_back(list[i] ? list[i]->GetObjectTag() : NULL_TAG);
        // The array belongs to the caller and is released here, while the entries in it remain
        // with the object.
        SM_free(list);
        return tags;
    }
    // Answers null unless there is exactly one entry, so a test that expects a single entry also
    // fails when there are two.
    static Cam::Clrgeom* only(PARAM* on)
    {
        ClearanceTags tags = entries(on);
        return tags.size() == 1 ? static_cast<Cam::Clrgeom*>(TAG_ask_pointer_of_tag(tags[0])) : nullptr;
    }
};

// Builds the journal line of a commit that replaces the whole list by a single entry. For an
// emptied clearance the entry is NULL_TAG.
std::string Written(const char* object, tag_t entry)
{
    return std::string("set_tag_array(") + object + ", 6113, [" + std::to_string(entry) + "])";
}

TEST(NcmClearanceBuilder, ReadsEachEntryAsItsType)
{
    // The entries are made by a function because they need the part and the points of the current
    // row, which do not exist until the host has been reset. The last field tells whether the
    // builder is to have an extents box.
    struct Case {
        const char* name;
        std::function<std::vector<Cam::Clrgeom*>(ClearanceMoves&)> entries;
        ClearanceType type;
        std::function<void(ClearanceMoves&, CB::NcmClearanceBuilder*)> check;
        bool box;
    };
    auto none = [](ClearanceMoves&, CB::NcmClearanceBuilder*) {};
    // The box follows the number of entries, not the type: one entry gives a box even when it is
    // empty or unusable, while none or two give no box. An entry lacking its data, such as a point
    // kind without a point, reads as none.
    const Case cases[] = {
        {"no entry", [](ClearanceMoves&) { return std::vector<Cam::Clrgeom*>{}; }, CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_none,
         none, false},
        {"two entries",
         [](ClearanceMoves& m) {
             // The first of the two is a valid automatic plane, so reading as none comes from the
             // count alone.
             return std::vector<Cam::Clrgeom*>{Cam::ClrgeomAutoPlaneFactory::Create(m.f.part(), 5), nullptr};
         },
         CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_none, none, false},
        {"one empty entry", [](ClearanceMoves&) { return std::vector<Cam::Clrgeom*>{nullptr}; },
         CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_none, none, true},
        {"a point kind without a point", [](ClearanceMoves&) { return std::vector<Cam::Clrgeom*>{HOST_create_clearance(10)}; },
         CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_none, none, true},
        {"a sphere of radius 0",
         [](ClearanceMoves& m) { return std::vector<Cam::Clrgeom*>{Cam::ClrgeomSphereFactory::Create(m.f.part(), So(m.p), 0)}; },
         CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_none,
         [](ClearanceMoves&, CB::NcmClearanceBuilder* b) {
             // A sphere without a radius gives up its point as well, so none of its data shows
             // through.
             EXPECT_EQ(b->GetPoint(), NULL_TAG);
             EXPECT_EQ(b->GetRadius(), 0);
         },
         true},
        {"a point", [](ClearanceMoves& m) { return std::vector<Cam::Clrgeom*>{Cam::ClrgeomPointFactory::Create(m.f.part(), So(m.p))}; },
         CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_point,
         [](ClearanceMoves& m, CB::NcmClearanceBuilder* b) { EXPECT_EQ(b->GetPoint(), m.p); }, true},
        {"a plane",
         [](ClearanceMoves& m) { return std::vector<Cam::Clrgeom*>{Cam::ClrgeomPlaneFactory::Create(m.f.part(), So(m.plane))}; },
         CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_plane,
         [](ClearanceMoves& m, CB::NcmClearanceBuilder* b) { EXPECT_EQ(b->GetPlane(), m.plane); }, true},
        {"a sphere",
         [](ClearanceMoves& m) { return std::vector<Cam::Clrgeom*>{Cam::ClrgeomSphereFactory::Create(m.f.part(), So(m.p), 2)}; },
         CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_sphere,
         [](ClearanceMoves& m, CB::NcmClearanceBuilder* b) {
             EXPECT_EQ(b->GetPoint(), m.p);
             EXPECT_EQ(b->GetRadius(), 2);
         },
         true},
        {"a cylinder",
         [](ClearanceMoves& m) {
             return std::vector<Cam::Clrgeom*>{Cam::ClrgeomCylinderFactory::Create(m.f.part(), So(m.p), So(m.z), 3)};
         },
         CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_cylinder,
         [](ClearanceMoves& m, CB::NcmClearanceBuilder* b) {
             EXPECT_EQ(b->GetPoint(), m.p);
             EXPECT_EQ(b->GetAxis(), m.z);
             EXPECT_EQ(b->GetRadius(), 3);
         },
         true},
        {"a cylinder without its axis",
         [](ClearanceMoves& m) {
             // The point and the radius of 3 are there, but the missing axis is enough for the
             // whole entry to read as none.
             return std::vector<Cam::Clrgeom*>{Cam::ClrgeomCylinderFactory::Create(m.f.part(), So(m.p), nullptr, 3)};
         },
         CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_none, none, true},
        {"an automatic plane",
         [](ClearanceMoves& m) { return std::vector<Cam::Clrgeom*>{Cam::ClrgeomAutoPlaneFactory::Create(m.f.part(), 5)}; },
         CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_automatic_plane,
         [](ClearanceMoves&, CB::NcmClearanceBuilder* b) {
             // The entry supplies just the safe distance of 5. The bounding box clearance still
             // comes from the length item, which the loop sets to 1.5.
             EXPECT_EQ(b->GetSafeDistance(), 5);
             EXPECT_EQ(b->GetBoundingBoxClearance(), 1.5);
         },
         true},
        {"an automatic cylinder",
         [](ClearanceMoves& m) { return std::vector<Cam::Clrgeom*>{Cam::ClrgeomAutoCylinderFactory::Create(m.f.part(), 7)}; },
         CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_automatic_cylinder,
         [](ClearanceMoves&, CB::NcmClearanceBuilder* b) { EXPECT_EQ(b->GetSafeDistance(), 7); }, true},
        {"an automatic box",
         [](ClearanceMoves& m) {
             // Six different values show which one is read: the builder has a single clearance and
             // takes the first, 3.
             const double values[6] = {3, 4, 5, 6, 7, 8};
             return std::vector<Cam::Clrgeom*>{Cam::ClrgeomAutoBoxFactory::Create(m.f.part(), values)};
         },
         CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_automatic_block,
         [](ClearanceMoves&, CB::NcmClearanceBuilder* b) {
             // For a box the roles are reversed: the entry gives the bounding box clearance and
             // the safe distance stays at the 1.5 of the item.
             EXPECT_EQ(b->GetBoundingBoxClearance(), 3);
             EXPECT_EQ(b->GetSafeDistance(), 1.5);
         },
         true},
        {"a kind of its own", [](ClearanceMoves&) { return std::vector<Cam::Clrgeom*>{HOST_create_clearance(80, 4)}; },
         CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_automatic_block,
         [](ClearanceMoves&, CB::NcmClearanceBuilder* b) { EXPECT_EQ(b->GetBoundingBoxClearance(), 4); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HOST_reset();
        ClearanceMoves m;
        // Item 42 is the value that both distances fall back on. It is set before the builder is
        // made, and 1.5 differs from the distances in the entries, so a fallback cannot be
        // mistaken for an entry's value.
        m.defaults->set_length(42, 1.5);
        m.clearance(m.defaults, c.entries(m));
        // Boxes are counted against the number found just before the builder is made, so the
        // checks see only what this builder adds and later gives back.
        const int boxes = HOST_extents_boxes_alive();
        CB::NcmClearanceBuilder* b = CB::NcmClearanceBuilderFactory::Create(m.defaults);
        EXPECT_EQ(b->GetClearanceType(), c.type);
        // A type of none must leave both distances at the item's value, whichever unusable entry
        // was found.
        if (c.type == CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_none) {
            EXPECT_EQ(b->GetSafeDistance(), 1.5);
            EXPECT_EQ(b->GetBoundingBoxClearance(), 1.5);
        }
        c.check(m, b);
        EXPECT_EQ(b->GetExtentsBox() != nullptr, c.box);
        EXPECT_EQ(HOST_extents_boxes_alive(), boxes + (c.box ? 1 : 0));
        // No undo mark is set here, so the box goes at once with the builder.
        b->cascade_destroy();
        EXPECT_EQ(HOST_extents_boxes_alive(), boxes);
    }
}

TEST(NcmClearanceBuilder, NoneReplacesWhatItReadsAsNoneByOneEmptyEntry)
{
    ClearanceMoves m;
    m.clearance(m.defaults, {Cam::ClrgeomSphereFactory::Create(m.f.part(), So(m.p), 0)});
    // The tag is noted before the commit, to check afterwards that the replaced sphere was deleted
    // and not just taken out of the list.
    tag_t sphere = ClearanceMoves::entries(m.defaults)[0];
    CB::NcmClearanceBuilder* b = CB::NcmClearanceBuilderFactory::Create(m.defaults);
    ASSERT_EQ(b->GetClearanceType(), CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_none);
    // An unedited builder still writes here: an unusable sphere reads as none but is not the
    // single empty entry that none stands for.
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), Lines{Written("O.ncm0", NULL_TAG)});
    EXPECT_EQ(ClearanceMoves::entries(m.defaults), ClearanceTags{NULL_TAG});
    EXPECT_EQ(TAG_ask_pointer_of_tag(sphere), nullptr);
}

TEST(NcmClearanceBuilder, InheritedClearanceStaysInheritedAndGetsASmartPlane)
{
    ClearanceMoves m;
    m.clearance(m.defaults, {Cam::ClrgeomPlaneFactory::Create(m.f.part(), So(m.plane))});
    CB::NcmClearanceBuilder* b = CB::NcmClearanceBuilderFactory::Create(m.initial);
    EXPECT_EQ(b->GetClearanceType(), CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_inherited);
    EXPECT_NE(b->GetExtentsBox(), nullptr);
    // The getter answers a plane even for an inherited clearance, where no local entry exists.
    tag_t copy = b->GetPlane();
    EXPECT_NE(copy, NULL_TAG); // the smart plane's copy of the inherited plane
    EXPECT_NE(copy, m.plane);
    // The commit removes the local value instead of writing an entry, so the plane copy never
    // reaches the object and the initial moves keep following the default ones.
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), Lines{"remove_local_value(O.ncm1, 6113)"});
    EXPECT_TRUE(m.initial->is_clearance_geometry_inherited());
}

TEST(NcmClearanceBuilder, AnUnchangedAutomaticPlaneIsWrittenOnlyOverAnInheritedOne)
{
    ClearanceMoves m;
    m.clearance(m.defaults, {Cam::ClrgeomAutoPlaneFactory::Create(m.f.part(), 5)});
    // The count is taken after the entry is set and before any commit, so that a leftover from
    // comparing would show as one more.
    const std::size_t entries = HOST_live_objects(Cam::Clrgeom::ClassId).size();
    CB::NcmClearanceBuilder* local = CB::NcmClearanceBuilderFactory::Create(m.defaults);
    ASSERT_EQ(local->GetClearanceType(), CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_automatic_plane);
    EXPECT_EQ(local->GetSafeDistance(), 5);
    EXPECT_EQ(Fixture::journal_of([&] { local->CommitTo(); }), Lines{});
    EXPECT_EQ(HOST_live_objects(Cam::Clrgeom::ClassId).size(), entries); // the one made to compare is gone

    CB::NcmClearanceBuilder* inherited = CB::NcmClearanceBuilderFactory::Create(m.initial);
    ASSERT_EQ(inherited->GetClearanceType(), CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_inherited);
    // Choosing the type explicitly ends the inheritance. The distance is the same 5 as in the
    // inherited entry, so the write below is due to the entry being inherited and not to a
    // difference in value.
    inherited->SetClearanceType(CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_automatic_plane);
    inherited->SetSafeDistance(5);
    Lines commit = Fixture::journal_of([&] { inherited->CommitTo(); });
    // The size has to be asserted first, because the next line takes element 0.
    ASSERT_EQ(ClearanceMoves::entries(m.initial).size(), 1u);
    EXPECT_EQ(commit, Lines{Written("O.ncm1", ClearanceMoves::entries(m.initial)[0])});
    EXPECT_FALSE(m.initial->is_clearance_geometry_inherited());
    EXPECT_EQ(ClearanceMoves::only(m.initial)->GetDistance(), 5);
}

TEST(NcmClearanceBuilder, CommitsAnEntryUnlessItEqualsThePresentOneOrLacksItsData)
{
    struct Case {
        const char* name;
        ClearanceType type;
        std::function<void(ClearanceMoves&, CB::NcmClearanceBuilder*)> edit;
        bool writes;
    };
    // Three outcomes are mixed here. A new point at 1, 2, 3 equals the present one and is not
    // written, while 1, 2, 4 is. A type without its data leaves the present entry alone and the
    // commit does not raise, even though validation would report the lack. A type out of range is
    // still written.
    const Case cases[] = {
        {"the same point", CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_point,
         [](ClearanceMoves& m, CB::NcmClearanceBuilder* b) { b->SetPoint(m.p); }, false},
        {"a point at the same place",
         CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_point,
         [](ClearanceMoves&, CB::NcmClearanceBuilder* b) { b->SetPoint(HOST_create_point(1, 2, 3)); }, false},
        {"another point", CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_point,
         [](ClearanceMoves&, CB::NcmClearanceBuilder* b) { b->SetPoint(HOST_create_point(1, 2, 4)); }, true},
        {"a point type without a point", CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_point,
         [](ClearanceMoves&, CB::NcmClearanceBuilder* b) { b->SetPoint(NULL_TAG); }, false},
        {"a sphere", CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_sphere,
         [](ClearanceMoves& m, CB::NcmClearanceBuilder* b) {
             b->SetPoint(m.p);
             b->SetRadius(2);
         },
         true},
        {"a sphere of radius 1e-10", CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_sphere,
         [](ClearanceMoves& m, CB::NcmClearanceBuilder* b) {
             b->SetPoint(m.p);
             // A radius this small counts as no radius, so the sphere is treated like one that
             // lacks its data.
             b->SetRadius(1e-10);
         },
         false},
        {"a cylinder", CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_cylinder,
         [](ClearanceMoves& m, CB::NcmClearanceBuilder* b) {
             b->SetPoint(m.p);
             b->SetAxis(m.z);
             b->SetRadius(2);
         },
         true},
        {"a cylinder without an axis", CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_cylinder,
         [](ClearanceMoves& m, CB::NcmClearanceBuilder* b) {
             b->SetPoint(m.p);
             // No axis is set, and the commit then keeps the present point entry instead of
             // writing half a cylinder.
             b->SetRadius(2);
         },
         false},
        {"an automatic cylinder", CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_automatic_cylinder,
         [](ClearanceMoves&, CB::NcmClearanceBuilder* b) { b->SetSafeDistance(4); }, true},
        {"a type out of range", static_cast<ClearanceType>(12),
         [](ClearanceMoves&, CB::NcmClearanceBuilder* b) { b->SetBoundingBoxClearance(2.5); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HOST_reset();
        ClearanceMoves m;
        // Every row starts from the same point entry. Its address is kept to tell whether the
        // commit replaced it.
        Cam::Clrgeom* present = Cam::ClrgeomPointFactory::Create(m.f.part(), So(m.p));
        m.clearance(m.defaults, {present});
        CB::NcmClearanceBuilder* b = CB::NcmClearanceBuilderFactory::Create(m.defaults);
        b->SetClearanceType(c.type);
        c.edit(m, b);
        Lines commit = Fixture::journal_of([&] { b->CommitTo(); });
        if (c.writes) {
            // Comparing addresses shows a replacement, and has to come before the tag of the first
            // entry is read.
            ASSERT_NE(ClearanceMoves::only(m.defaults), present);
            EXPECT_EQ(commit, Lines{Written("O.ncm0", ClearanceMoves::entries(m.defaults)[0])});
        } else {
            EXPECT_EQ(commit, Lines{});
            EXPECT_EQ(ClearanceMoves::only(m.defaults), present);
        }
        // One entry is left in either case: after a write the old one has been deleted, and
        // without a write the one made for comparing is gone.
        EXPECT_EQ(HOST_live_objects(Cam::Clrgeom::ClassId).size(), 1u);
    }
}

TEST(NcmClearanceBuilder, AnAutomaticBoxHasTheSameClearanceOnEverySide)
{
    ClearanceMoves m;
    CB::NcmClearanceBuilder* b = CB::NcmClearanceBuilderFactory::Create(m.defaults);
    b->SetClearanceType(CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_automatic_block);
    b->SetBoundingBoxClearance(2.5);
    b->CommitTo();
    // The cast tells a real box from another kind of entry and gives access to the six values.
    auto* box = dynamic_cast<Cam::ClrgeomAutoBox*>(ClearanceMoves::only(m.defaults));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetKind(), Cam::CLRGEOM_AUTO_BOX);
    EXPECT_EQ(std::vector<double>(box->GetValues(), box->GetValues() + 6), std::vector<double>(6, 2.5));
    // A second commit finds the box it has just written and sees no difference, so nothing is
    // written.
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), Lines{});
}

TEST(NcmClearanceBuilder, ChecksItsTypeAndItsData)
{
    struct Case {
        const char* name;
        ClearanceType type;
        std::function<void(ClearanceMoves&, CB::NcmClearanceBuilder*)> edit;
        int code;
    };
    auto nothing = [](ClearanceMoves&, CB::NcmClearanceBuilder*) {};
    auto point = [](ClearanceMoves& m, CB::NcmClearanceBuilder* b) { b->SetPoint(m.p); };
    // The radius is captured by value because the returned function runs in the loop, long after
    // this call has ended.
    auto withRadius = [](double r) {
        return [r](ClearanceMoves& m, CB::NcmClearanceBuilder* b) {
            b->SetPoint(m.p);
            b->SetAxis(m.z);
            b->SetRadius(r);
        };
    };
    // The rows fix the order of the checks: type, then point, then axis, then radius. A cylinder
    // with nothing set answers 3875201 for the point, and once it has a point 3875203 for the
    // axis. The radius must exceed the length tolerance: 0.001 itself fails and 0.0011 passes.
    const Case cases[] = {
        {"type 9", static_cast<ClearanceType>(9), nothing, 3875200},
        {"type -1", static_cast<ClearanceType>(-1), nothing, 3875200},
        {"inherited", CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_inherited, nothing, 0},
        {"none", CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_none, nothing, 0},
        {"automatic plane", CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_automatic_plane, nothing, 0},
        {"automatic box", CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_automatic_block, nothing, 0},
        {"automatic cylinder", CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_automatic_cylinder, nothing, 0},
        {"plane without a plane", CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_plane, nothing, 3875202},
        {"plane", CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_plane,
         [](ClearanceMoves& m, CB::NcmClearanceBuilder* b) { b->SetPlane(m.plane); }, 0},
        {"point without a point", CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_point, nothing, 3875201},
        {"point", CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_point, point, 0},
        {"cylinder without a point", CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_cylinder, nothing, 3875201},
        {"cylinder without an axis", CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_cylinder, point, 3875203},
        {"cylinder of the length tolerance", CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_cylinder,
         withRadius(0.001), 3875204},
        {"cylinder just above it", CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_cylinder, withRadius(0.0011), 0},
        {"sphere without a point", CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_sphere, nothing, 3875201},
        {"sphere of radius 0", CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_sphere, point, 3875204},
        {"sphere", CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_sphere, withRadius(1), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HOST_reset();
        ClearanceMoves m;
        // The default moves have no entry here, so whatever data a check finds was set by the edit
        // of the row.
        CB::NcmClearanceBuilder* b = CB::NcmClearanceBuilderFactory::Create(m.defaults);
        b->SetClearanceType(c.type);
        c.edit(m, b);
        // Only the validation is asked. It is stricter than the commit, which passes over missing
        // data without an error.
        EXPECT_EQ(b->validate_nothrow(), c.code);
    }
}

TEST(NcmClearanceBuilder, ThePlaneTypeCommitsThePlaneItem)
{
    ClearanceMoves m;
    m.clearance(m.defaults, {Cam::ClrgeomPlaneFactory::Create(m.f.part(), So(m.plane))});
    CB::NcmClearanceBuilder* b = CB::NcmClearanceBuilderFactory::Create(m.defaults);
    ASSERT_EQ(b->GetClearanceType(), CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_plane);
    EXPECT_NE(b->GetPlaneBuilder(), nullptr);
    // Reading the plane and committing it unchanged must leave the object alone.
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), Lines{});
    tag_t other = HOST_create_plane({0, 0, 20}, {0, 0, 1});
    b->SetPlane(other);
    EXPECT_EQ(b->GetPlane(), other);
    // The edit comes before the change of object, so this shows that the plane set above is
    // carried over and is written to the new object, not to the one it was set on.
    b->SetParamObject(m.o->ask_ncm(2)); // the plane item follows
    EXPECT_EQ(b->GetParamObject(), m.o->ask_ncm(2));
    Lines commit = Fixture::journal_of([&] { b->CommitTo(); });
    ASSERT_EQ(ClearanceMoves::entries(m.o->ask_ncm(2)).size(), 1u);
    EXPECT_EQ(commit, Lines{Written("O.ncm2", ClearanceMoves::entries(m.o->ask_ncm(2))[0])});
    auto* written = dynamic_cast<Cam::ClrgeomPlane*>(ClearanceMoves::only(m.o->ask_ncm(2)));
    ASSERT_NE(written, nullptr);
    // The entry refers to the very plane that was set, not to a copy of it.
    EXPECT_EQ(written->GetPlane()->ask_tag(), other);
}

TEST(NcmClearanceBuilder, TheExtentsAreThoseOfTheOperationThatOwnsTheObject)
{
    struct Case {
        const char* name;
        std::function<PARAM*(ClearanceMoves&)> object;
        bool box;
    };
    // The owning operation is found from its moves, from the traverse data of the moves, from
    // itself and from an object below it. A group is not owned by an operation, so every query on
    // it has to answer false.
    const Case cases[] = {
        {"non-cutting moves", [](ClearanceMoves& m) { return m.defaults; }, true},
        {"their traverse data", [](ClearanceMoves& m) { return m.initial->GetTraverse(); }, true},
        {"the operation", [](ClearanceMoves& m) { return m.o; }, true},
        {"an object under the operation",
         [](ClearanceMoves& m) { return m.f.make<PARAM>("UNDER", m.o); }, true},
        {"a group", [](ClearanceMoves& m) { return m.g; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HOST_reset();
        ClearanceMoves m;
        PARAM* object = c.object(m);
        // One empty entry is what gives the builder a box without choosing a type. The group gets
        // one too, so its lack of a box is due to the missing operation.
        m.clearance(object, {nullptr});
        // The six numbers are the lowest x, y and z followed by the highest, so the top of the
        // operation is at z 10.
        const double extents[6] = {0, 0, -5, 6, 8, 10};
        HOST_set_operation_extents(m.o, extents);
        CB::NcmClearanceBuilder* b = CB::NcmClearanceBuilderFactory::Create(object);
        double box[6] = {};
        CSYS_s csys{};
        EXPECT_EQ(b->GetMcsBox(box, &csys), c.box);
        // The coordinate system is optional, and leaving it out must not change the answer.
        EXPECT_EQ(b->GetMcsBox(box, nullptr), c.box);
        VORN::Math::Point3 point;
        VORN::Math::Vector3 axis;
        double radius = 0;
        EXPECT_EQ(b->GetAutoCylinder(point, axis, radius, box), c.box);
        // Runs after the cylinder query and reuses its variables, so the point and axis checked
        // below are those of the plane: at the top, z 10, and facing up.
        EXPECT_EQ(b->GetAutoPlane(point, axis), c.box);
        if (c.box) {
            EXPECT_EQ(point.z, 10);
            EXPECT_EQ(axis.z, 1);
        }
        // May be called without a box as well, in which case no reset is counted.
        b->SetRecalculateBox();
        EXPECT_EQ(HOST_extents_box_resets(), c.box ? 1 : 0);
    }
}

TEST(NcmClearanceBuilder, AnUndoneDestroyBringsTheExtentsBack)
{
    ClearanceMoves m;
    m.clearance(m.defaults, {nullptr});
    const double extents[6] = {0, 0, 0, 1, 1, 4};
    HOST_set_operation_extents(m.o, extents);
    const int boxes = HOST_extents_boxes_alive();
    CB::NcmClearanceBuilder* b = CB::NcmClearanceBuilderFactory::Create(m.defaults);
    // The tag is the way back to the builder: it leads nowhere after the destroy and to the same
    // address again after the undo.
    tag_t tag = b->GetObjectTag();
    // The mark has to be set before the destroy, as the undo goes back to it.
    UNDO_PYX_mark_t mark = m.f.mark();
    b->cascade_destroy();
    EXPECT_EQ(TAG_ask_pointer_of_tag(tag), nullptr);
    m.f.undo_to(mark);
    UNDO_PYX_delete_to_mark(mark, nullptr);
    ASSERT_EQ(TAG_ask_pointer_of_tag(tag), b);
    double box[6] = {};
    ASSERT_TRUE(b->GetMcsBox(box, nullptr));
    // The last number is the highest z given to the operation, so the restored builder has working
    // extents and not an empty box.
    EXPECT_EQ(box[5], 4);
    EXPECT_EQ(HOST_extents_boxes_alive(), boxes + 1);

    mark = m.f.mark();
    // This time the destroy is not undone. The box stays alive as long as the mark could still
    // bring the builder back, and is released when the mark is deleted.
    b->cascade_destroy();
    EXPECT_EQ(HOST_extents_boxes_alive(), boxes + 1); // an undo may still bring it back
    UNDO_PYX_delete_to_mark(mark, nullptr);
    EXPECT_EQ(HOST_extents_boxes_alive(), boxes);
}

// A copy has extents of its own: the original's box goes with the original.
TEST(NcmClearanceBuilder, ACopyOutlivesTheOriginalsExtents)
{
    ClearanceMoves m;
    m.clearance(m.defaults, {nullptr});
    // The lowest x of -2 keeps the box from starting at the origin, so a copy that answered zeros
    // would be noticed.
    const double extents[6] = {-2, 0, -5, 6, 8, 10};
    HOST_set_operation_extents(m.o, extents);
    const int boxes = HOST_extents_boxes_alive();
    CB::NcmClearanceBuilder* original = CB::NcmClearanceBuilderFactory::Create(m.defaults);
    original->SetClearanceType(CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_automatic_cylinder);
    original->SetSafeDistance(4);
    // Two arrays are needed because the cylinder query fills a box of its own, and both are
    // compared with the copy's answers later.
    double box[6] = {}, cylinderBox[6] = {};
    ASSERT_TRUE(original->GetMcsBox(box, nullptr));
    VORN::Math::Point3 point;
    VORN::Math::Vector3 axis;
    double radius = 0;
    ASSERT_TRUE(original->GetAutoCylinder(point, axis, radius, cylinderBox));

    // The copy is made after the type and the distance have been set, so these unsaved edits must
    // be in the copy as well.
    auto* copy = static_cast<CB::NcmClearanceBuilder*>(OM_deep_copy_object(original, nullptr));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GetExtentsBox(), original->GetExtentsBox());
    EXPECT_EQ(HOST_extents_boxes_alive(), boxes + 2);
    original->cascade_destroy();
    // The update runs before the boxes are counted again, and by then the original's box must be
    // gone and the copy's must remain.
    UPDATE_do_update();
    EXPECT_EQ(HOST_extents_boxes_alive(), boxes + 1);

    double copied[6] = {};
    ASSERT_TRUE(copy->GetMcsBox(copied, nullptr));
    EXPECT_EQ(std::vector<double>(copied, copied + 6), std::vector<double>(box, box + 6));
    VORN::Math::Point3 copiedPoint;
    VORN::Math::Vector3 copiedAxis;
    double copiedRadius = 0;
    ASSERT_TRUE(copy->GetAutoCylinder(copiedPoint, copiedAxis, copiedRadius, copied));
    // The values are compared exactly, without a tolerance: the copy works from the same extents
    // and settings and has to arrive at the same numbers.
    EXPECT_EQ(std::vector<double>({copiedPoint.x, copiedPoint.y, copiedPoint.z, copiedAxis.x, copiedAxis.y,
                                   copiedAxis.z, copiedRadius}),
              std::vector<double>({point.x, point.y, point.z, axis.x, axis.y, axis.z, radius}));
    EXPECT_EQ(std::vector<double>(copied, copied + 6), std::vector<double>(cylinderBox, cylinderBox + 6));
    // The reset forces the copy to work out its box anew with the original gone. The same numbers
    // come back because the operation's extents have not changed.
    copy->SetRecalculateBox();
    EXPECT_EQ(HOST_extents_box_resets(), 1);
    ASSERT_TRUE(copy->GetMcsBox(copied, nullptr));
    EXPECT_EQ(std::vector<double>(copied, copied + 6), std::vector<double>(box, box + 6));

    // The copy still points to the default moves of the original, and its commit replaces the
    // empty entry there with a cylinder at the distance of 4 set before copying.
    Lines commit = Fixture::journal_of([&] { copy->CommitTo(); });
    Cam::Clrgeom* written = ClearanceMoves::only(m.defaults);
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->GetKind(), Cam::CLRGEOM_AUTO_CYLINDER);
    EXPECT_EQ(written->GetDistance(), 4);
    EXPECT_EQ(commit, Lines{Written("O.ncm0", written->GetObjectTag())});
    copy->cascade_destroy();
    EXPECT_EQ(HOST_extents_boxes_alive(), boxes);
}

TEST(NcmClearanceBuilder, WithoutAnObjectIsNoneAndWritesNothing)
{
    Fixture f;
    const int boxes = HOST_extents_boxes_alive();
    // A builder can be made without an object, and this one serves as the common clearance of the
    // next.
    CB::NcmClearanceBuilder* common = CB::NcmClearanceBuilderFactory::Create(nullptr);
    CB::NcmClearanceBuilder* b = CB::NcmClearanceBuilderFactory::Create(nullptr, common);
    EXPECT_EQ(b->GetCommonClear(), common);
    EXPECT_EQ(b->GetClearanceType(), CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_none);
    // There is no length item to fall back on, so both distances are 0.
    EXPECT_EQ(b->GetSafeDistance(), 0);
    EXPECT_EQ(b->GetBoundingBoxClearance(), 0);
    EXPECT_EQ(b->GetExtentsBox(), nullptr);
    EXPECT_EQ(HOST_extents_boxes_alive(), boxes);
    EXPECT_EQ(b->GetPlane(), NULL_TAG);
    VORN::Math::Point3 point;
    VORN::Math::Vector3 normal;
    EXPECT_FALSE(b->GetAutoPlane(point, normal));
    // A type that needs no further data is chosen, so the commit has something it could write and
    // is held back by the missing object alone.
    b->SetClearanceType(CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_automatic_cylinder);
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), Lines{});
    char* name = b->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.NcmClearanceBuilder");
    SM_free(name);
    b->destroy();
    EXPECT_NE(TAG_ask_pointer_of_tag(common->GetObjectTag()), nullptr); // not the builder's own
}

} // namespace
