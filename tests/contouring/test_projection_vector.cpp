// The projection vector of a contouring operation: the two numberings of its type, which types each drive
// takes, what creation reads from the drive data and makes, and what a commit writes into them.
#include "contouring/CamBuilder_ProjVecCiBuilder.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "contouring/support.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/update.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"
#include "pellarn/scopr.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;
using ProjectionVectorType = CB::JA_PROJ_VEC_CI_BUILDER_dpm_proj_types;
using Option = CB::JA_SURFACE_CONTOUR_BUILDER_drive_method_types;

// Indexed by the caller's type; the value is the code kept in item 1700. The two run in step up to
// type 5 (code 6), then part: type 6 is 8, type 7 is 10, type 8 is 7 and type 9 is 9.
constexpr int kCore[10] = {1, 2, 3, 4, 5, 6, 8, 10, 7, 9};

// Picks the projection writes out of a journal in their order. Searching backwards from position 0
// can match only at the start, so this is a prefix test.
std::vector<std::string> Projections(const std::vector<std::string>& lines)
{
    std::vector<std::string> out;
    for (const std::string& l : lines)
        if (l.rfind("SCOPR_set_proj", 0) == 0)
            out.push_back(l);
    return out;
}

// The array is not initialized and holds a point only once the call has filled it, so the tag must
// belong to a point.
std::array<double, 3> PointAt(tag_t point)
{
    std::array<double, 3> at;
    ES_ask_coordinates_of_point(point, at.data());
    return at;
}

// Gives the components as the direction object holds them. They need not have unit length.
std::array<double, 3> VectorOf(tag_t direction)
{
    std::array<double, 3> v;
    DIRR_ask_direction(direction, v.data());
    return v;
}

// An operation with drive data of the code; surface-area data get tool-axis data of type 12, which takes
// every type but 9.
SCOPR* ProjectionVectorWithData(Fixture& f, int drive, const char* name = "S")
{
    // Starts with drive 0 and then changes it, which is what provides the drive data. Handing the
    // drive straight to ctest::Contouring gives an operation without them, as the bare case
    // further down uses.
    SCOPR* s = ctest::Contouring(f, 0, name);
    SCOPR_change_dpm(s, drive);
    if (drive == 30)
        HOST_set_taxds_type(static_cast<DPMSA*>(SCOPR_ask_dpm(s)), 12);
    return s;
}

CB::ProjVecCiBuilder* Create(PARAM* param, JAX_BASE_BUILDER* owner = nullptr)
{
    return CB::ProjVecCiBuilderFactory::Create(param, owner);
}

TEST(ProjVec, CallerTypesMapToCoreCodes)
{
    Fixture f;
    // A plain operation: no drive restricts the type.
    OPR* o = f.operation("O", f.group("G"));
    for (int type = 0; type < 10; ++type) {
        // Stored before the creation, which translates the code into the caller's type; the commit
        // then has to translate it back.
        o->set_int(1700, kCore[type]);
        CB::ProjVecCiBuilder* b = Create(o);
        EXPECT_EQ(b->GetDpmProjType(), type) << type;
        b->SetDpmProjType(static_cast<ProjectionVectorType>(type));
        b->CommitTo();
        EXPECT_EQ(o->ask_int(1700), kCore[type]) << type;
    }
    // Outside 1 to 9 stores type 0.
    CB::ProjVecCiBuilder* b = Create(o);
    for (int outside : {-1, 10, 1000}) {
        // Type 5 is set first, so that the 0 below must come from the value out of range and not
        // from an earlier state.
        b->SetDpmProjType(static_cast<ProjectionVectorType>(5));
        b->SetDpmProjType(static_cast<ProjectionVectorType>(outside));
        EXPECT_EQ(b->GetDpmProjType(), 0) << outside;
    }
}

TEST(ProjVec, ACodeOutsideTheTableReadsByTheOperationKind)
{
    Fixture f;
    struct Case {
        int subtype;
        int drive;
        int type;
    } cases[] = {{211, 30, 1}, {211, 0, 1}, {211, 70, 0}, {210, 30, 0}, {0, 30, 0}};
    // Code 11 is not in kCore, so the type falls back on the kind of operation. Subtype 211 gives
    // type 1 unless the drive is 70; the other subtypes give type 0.
    for (const Case& c : cases) {
        SCOPR* s = ctest::Contouring(f, c.drive, "C");
        HOST_set_subtype(s, c.subtype);
        s->set_int(1700, 11);
        EXPECT_EQ(Create(s)->GetDpmProjType(), c.type) << c.subtype << " " << c.drive;
    }
    // Only a contouring operation has a drive: another one of subtype 211 reads 1.
    OPR* o = f.operation("O", f.group("G"));
    HOST_set_subtype(o, 211);
    o->set_int(1700, 11);
    EXPECT_EQ(Create(o)->GetDpmProjType(), 1);
}

TEST(ProjVec, DriveMethodOptionsAndTheirCodes)
{
    Fixture f;
    CB::ProjVecCiBuilder* b = Create(ProjectionVectorWithData(f, 30));
    // The columns are the option, the contouring method and the drive code. Option 10 is the one
    // that sets a contouring method, and it leaves the drive code at 0.
    const int table[][3] = {{1, 0, 20},  {2, 0, 70},  {3, 0, 40}, {4, 0, 100}, {5, 0, 30},  {6, 0, 35},
                            {7, 0, 50},  {8, 0, 60},  {9, 0, 120}, {10, 10, 0}, {11, 0, 110}, {12, 0, 90}};
    for (const auto& row : table) {
        b->SetDriveMethodOption(static_cast<Option>(row[0]));
        EXPECT_EQ(b->GetScMethod(), row[1]) << row[0];
        EXPECT_EQ(b->GetDriveMethod(), row[2]) << row[0];
        // The option is worked out from the two codes, as the direct setting of each code further
        // down shows.
        EXPECT_EQ(b->GetDriveMethodOption(), row[0]) << row[0];
    }
    for (int other : {0, 13, 17, -1}) {
        // Begins at option 10 so that there is a contouring method to clear; an unknown option
        // must reset both codes, not leave the former ones.
        b->SetDriveMethodOption(static_cast<Option>(10));
        b->SetDriveMethodOption(static_cast<Option>(other));
        EXPECT_EQ(b->GetScMethod(), 0) << other;
        EXPECT_EQ(b->GetDriveMethod(), 0) << other;
    }
    // A contouring method other than flow cut, and the multi-blade codes, have no option here.
    b->SetScMethod(5);
    EXPECT_EQ(b->GetDriveMethodOption(), 0);
    // Cleared so that the 0 below can be due to drive code 130 alone.
    b->SetScMethod(0);
    b->SetDriveMethod(130);
    EXPECT_EQ(b->GetDriveMethodOption(), 0);
}

TEST(ProjVec, AreaMillingAndFlowCutTakeType1Only)
{
    Fixture f;
    CB::ProjVecCiBuilder* b = Create(ProjectionVectorWithData(f, 100));
    // Option 4 restricts the type through its drive code, option 10 through its contouring method.
    for (int option : {4, 10}) {
        b->SetDriveMethodOption(static_cast<Option>(option));
        for (int type = 0; type < 10; ++type) {
            b->SetDpmProjType(static_cast<ProjectionVectorType>(type));
            EXPECT_EQ(b->validate_nothrow(), type == 1 ? 0 : 3775744) << option << " " << type;
            // A refused type is reported and left in place, so the caller's choice is not silently
            // changed here.
            EXPECT_EQ(b->GetDpmProjType(), type);
        }
    }
}

TEST(ProjVec, SpiralTakesType0AndWithAFixedAxisType1)
{
    Fixture f;
    for (bool fixed : {false, true}) {
        SCOPR* s = ProjectionVectorWithData(f, 70, fixed ? "F" : "V");
        HOST_set_fixed_taxis(s, fixed);
        CB::ProjVecCiBuilder* b = Create(s);
        // Choosing the spiral resets any type it cannot take.
        b->SetDpmProjType(static_cast<ProjectionVectorType>(fixed ? 1 : 3));
        // Choosing the option adjusts the type at once: with a variable axis 3 becomes 0, while
        // with a fixed axis 1 is allowed and stays.
        b->SetDriveMethodOption(static_cast<Option>(2));
        EXPECT_EQ(b->GetDpmProjType(), fixed ? 1 : 0);
        for (int type = 0; type < 10; ++type) {
            b->SetDpmProjType(static_cast<ProjectionVectorType>(type));
            const bool takes = type == 0 || (fixed && type == 1);
            EXPECT_EQ(b->validate_nothrow(), takes ? 0 : 3775744) << fixed << " " << type;
        }
        // Type 4 fits neither kind of axis. With a fixed axis it is also reset to 0, although type
        // 1 would be allowed.
        b->SetDpmProjType(static_cast<ProjectionVectorType>(4));
        b->SetDriveMethodOption(static_cast<Option>(2));
        EXPECT_EQ(b->GetDpmProjType(), 0);
    }
}

TEST(ProjVec, TypesEachDriveTakes)
{
    Fixture f;
    struct Case {
        int drive;
        int axisType; // -1: no tool-axis data
        std::vector<int> rejected;
    } cases[] = {
        {30, 12, {9}},
        {35, 12, {9}},
        {20, -1, {6, 7, 8, 9}},
        {90, -1, {6, 7, 8}},
        {60, -1, {6, 7, 8, 9}},
    };
    for (const Case& c : cases) {
        SCOPR* s = ctest::Contouring(f, 0, "D");
        SCOPR_change_dpm(s, c.drive);
        if (c.axisType >= 0)
            HOST_set_taxds_type(static_cast<DPMSA*>(SCOPR_ask_dpm(s)), c.axisType);
        CB::ProjVecCiBuilder* b = Create(s);
        // Without an owner the builder starts with drive code 0, so the drive has to be set here
        // for its limits to apply.
        b->SetDriveMethod(c.drive);
        for (int type = 0; type < 10; ++type) {
            b->SetDpmProjType(static_cast<ProjectionVectorType>(type));
            const bool rejected = std::find(c.rejected.begin(), c.rejected.end(), type) != c.rejected.end();
            // The result is true when the drive does not take the type, so true means failure.
            EXPECT_EQ(b->CheckProjectVector(), rejected) << c.drive << " " << type;
        }
    }
}

TEST(ProjVec, SurfaceAreaWithoutAxisType12ResetsType8InTheCheck)
{
    Fixture f;
    for (int axisType : {-1, 0, 11}) {
        SCOPR* s = ctest::Contouring(f, 0, "A");
        SCOPR_change_dpm(s, 30);
        if (axisType >= 0)
            HOST_set_taxds_type(static_cast<DPMSA*>(SCOPR_ask_dpm(s)), axisType);
        CB::ProjVecCiBuilder* b = Create(s);
        b->SetDriveMethod(30);
        b->SetDpmProjType(static_cast<ProjectionVectorType>(8));
        // Validation succeeds and changes the builder on the way: type 8 is replaced by 1. Code
        // that needs the final type has to read it after the check.
        EXPECT_EQ(b->validate_nothrow(), 0) << axisType;
        EXPECT_EQ(b->GetDpmProjType(), 1) << axisType;
    }
    // Creation resets a type the drive does not take, by the drive code the owner gives.
    SCOPR* s = ProjectionVectorWithData(f, 70, "R");
    s->set_int(1700, kCore[2]);
    CB::SurfaceContourBuilder* op = CB::SurfaceContourBuilderFactory::Create(s);
    // No owner gives a drive code, so nothing limits the type and the stored 2 is kept, though the
    // drive data are those of drive 70.
    EXPECT_EQ(Create(s)->GetDpmProjType(), 2);
    CB::ProjVecCiBuilder* b = Create(s, op);
    EXPECT_EQ(b->GetDriveMethod(), 70);
    // Drive 70 does not take type 2. Creation falls back to type 1, whereas choosing option 2
    // through the setter falls back to 0.
    EXPECT_EQ(b->GetDpmProjType(), 1);
}

TEST(ProjVec, CreationReadsTheDriveDataAndMakesItsObjects)
{
    Fixture f;
    SCOPR* s = ProjectionVectorWithData(f, 30);
    // The direction deliberately has length 2, so that the comparison below would notice it being
    // unitised.
    const double point[3] = {1, 2, 3}, direction[3] = {0, 2, 0};
    SCOPR_set_proj_point(s, point);
    SCOPR_set_proj_direction(s, direction);

    // Types 4 and 5 take the direction; it starts at the point.
    s->set_int(1700, kCore[4]);
    CB::ProjVecCiBuilder* b = Create(s);
    // These counters are running totals for the fixture, so the checks further down build on the
    // numbers here.
    EXPECT_EQ(HOST_condemned_points_made(), 1);
    EXPECT_EQ(HOST_directions_made(), 1);
    EXPECT_EQ(PointAt(b->GetPoint()), (std::array<double, 3>{1, 2, 3}));
    EXPECT_EQ(VectorOf(b->GetVector()), (std::array<double, 3>{0, 2, 0}));
    // A refresh makes a new point, but no direction while it has one.
    const tag_t vector = b->GetVector();
    b->UpdateData();
    EXPECT_EQ(HOST_condemned_points_made(), 2);
    // The point is remade at each refresh and its tag must not be kept across one, while the
    // direction's tag survives.
    EXPECT_EQ(HOST_directions_made(), 1);
    EXPECT_EQ(b->GetVector(), vector);

    // Type 0 takes the drive data's direction object; other types the default direction.
    const tag_t held = HOST_create_direction({0, 0, 0}, {1, 0, 0});
    SCOPR_set_proj_vec_tag(s, held);
    s->set_int(1700, kCore[0]);
    EXPECT_EQ(Create(s)->GetVector(), held);
    // Still 1: the direction held by the drive data is used itself and not copied.
    EXPECT_EQ(HOST_directions_made(), 1);
    s->set_int(1700, kCore[2]);
    // The drive data still have the direction (0, 2, 0), but type 2 does not take it and gets the
    // default.
    EXPECT_EQ(VectorOf(Create(s)->GetVector()), (std::array<double, 3>{0, 0, -1}));

    // Without drive data: the origin and the default direction.
    CB::ProjVecCiBuilder* bare = Create(ctest::Contouring(f, 30, "B"));
    EXPECT_EQ(PointAt(bare->GetPoint()), (std::array<double, 3>{0, 0, 0}));
    EXPECT_EQ(VectorOf(bare->GetVector()), (std::array<double, 3>{0, 0, -1}));
}

TEST(ProjVec, AnUnusableDirectionGivesNoVector)
{
    Fixture f;
    // Two directions without a usable length and two with a component too large. None of them may
    // raise; the builder is made with no vector.
    const std::array<double, 3> unusable[] = {{0, 0, 0}, {0, 0, 1e-11}, {1e19, 0, 1}, {0, -1e19, 0}};
    for (const auto& d : unusable) {
        SCOPR* s = ProjectionVectorWithData(f, 30, "U");
        SCOPR_set_proj_direction(s, d.data());
        s->set_int(1700, kCore[5]);
        // Counted anew for each case, so that a direction made and then dropped would also be
        // noticed.
        const int before = HOST_directions_made();
        CB::ProjVecCiBuilder* b = Create(s);
        EXPECT_EQ(b->GetVector(), NULL_TAG) << d[0] << " " << d[2];
        EXPECT_EQ(HOST_directions_made(), before);
    }
    // A tiny direction that still has a length is kept as it is, not unitised.
    SCOPR* s = ProjectionVectorWithData(f, 30, "T");
    // Length 1e-9 is accepted where 1e-11 above is not, so the limit lies between the two.
    const double tiny[3] = {0, 0, 1e-9};
    SCOPR_set_proj_direction(s, tiny);
    s->set_int(1700, kCore[4]);
    EXPECT_EQ(VectorOf(Create(s)->GetVector()), (std::array<double, 3>{0, 0, 1e-9}));
}

TEST(ProjVec, CommitWritesWhatTheTypeTakes)
{
    Fixture f;
    SCOPR* s = ProjectionVectorWithData(f, 30);
    CB::ProjVecCiBuilder* b = Create(s);
    // Needed so that the loop can also commit type 9, which this drive refuses in validation.
    b->SetSkipValidationOnCommit(true);
    // Moves the builder's own point in place. The commit must read the coordinates at that moment
    // and not those seen at creation.
    HOST_set_point(b->GetPoint(), 4, 5, 6);
    const tag_t vector = HOST_create_direction({0, 0, 0}, {0, 1, 0});
    b->SetVector(vector);
    const std::string vec = "SCOPR_set_proj_vec_tag(S, " + std::to_string(vector) + ")";
    const std::string point = "SCOPR_set_proj_point(S, (4, 5, 6))";
    const std::string direction = "SCOPR_set_proj_direction(S, (0, 1, 0))";
    // Listed by type: 0 writes the direction object, 2 and 3 the point, 4 and 5 the direction's
    // components and then the point. The others write nothing beyond item 1700.
    const std::vector<std::string> expected[10] = {{vec},  {}, {point}, {point}, {direction, point},
                                                   {direction, point}, {}, {}, {}, {}};
    for (int type = 0; type < 10; ++type) {
        b->SetDpmProjType(static_cast<ProjectionVectorType>(type));
        std::vector<std::string> lines = Fixture::journal_of([&] { b->CommitTo(); });
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), "set_int(S, 1700, " + std::to_string(kCore[type]) + ")") << type;
        EXPECT_EQ(Projections(lines), expected[type]) << type;
    }
    DPM* dpm = SCOPR_ask_dpm(s);
    // Written in the pass for type 0 and still there after the other nine, since none of them
    // replaces the direction object.
    EXPECT_EQ(DPM_ask_proj_vec(dpm), vector);
    double at[3];
    DPM_ask_proj_point(dpm, at);
    EXPECT_EQ(std::vector<double>(at, at + 3), (std::vector<double>{4, 5, 6}));

    // Without objects: the origin and (0, 0, -1). A type the drive does not take is not written.
    b->SetPoint(NULL_TAG);
    b->SetVector(NULL_TAG);
    // Type 4 writes both a direction and a point, so one commit shows both defaults.
    b->SetDpmProjType(static_cast<ProjectionVectorType>(4));
    EXPECT_EQ(Projections(Fixture::journal_of([&] { b->CommitTo(); })),
              (std::vector<std::string>{"SCOPR_set_proj_direction(S, (0, 0, -1))",
                                        "SCOPR_set_proj_point(S, (0, 0, 0))"}));
    b->SetSkipValidationOnCommit(false);
    b->SetDpmProjType(static_cast<ProjectionVectorType>(9));
    EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), 3775744);
}

TEST(ProjVec, ObjectsGoneOrNotApplicableAndOtherOperations)
{
    Fixture f;
    // A point gone since: the commit raises before it writes anything.
    SCOPR* s = ProjectionVectorWithData(f, 30);
    s->set_int(1700, kCore[2]);
    CB::ProjVecCiBuilder* b = Create(s);
    // The tag of a direction stands where a point is expected, so its coordinates cannot be read.
    b->SetPoint(b->GetVector());
    // Changed behind the builder, which still has type 2. Had the commit written the item before
    // failing, code 3 would be found here and not 1.
    s->set_int(1700, kCore[0]);
    EXPECT_NE(mtest::ErrorNumber([&] { b->CommitTo(); }), 0);
    EXPECT_EQ(s->ask_int(1700), kCore[0]);

    // Item 1700 that does not apply is neither read nor written; the drive data still are.
    SCOPR* quiet = ProjectionVectorWithData(f, 30, "Q");
    quiet->set_int(1700, kCore[3]);
    Fixture::not_applicable(quiet, {1700});
    CB::ProjVecCiBuilder* q = Create(quiet);
    // The stored code stands for type 3, but an item that does not apply is not read and the type
    // stays 0.
    EXPECT_EQ(q->GetDpmProjType(), 0);
    q->SetDpmProjType(static_cast<ProjectionVectorType>(2));
    std::vector<std::string> lines = Fixture::journal_of([&] { q->CommitTo(); });
    EXPECT_EQ(lines, (std::vector<std::string>{"SCOPR_set_proj_point(Q, (0, 0, 0))"}));

    // An operation of another kind keeps no projection: only its item is written.
    OPR* o = f.operation("O", f.group("G"));
    CB::ProjVecCiBuilder* plain = Create(o);
    plain->SetDpmProjType(static_cast<ProjectionVectorType>(4));
    EXPECT_EQ(Fixture::journal_of([&] { plain->CommitTo(); }), (std::vector<std::string>{"set_int(O, 1700, 5)"}));
}

TEST(ProjVec, OwnerCopiesAndADestroyedOwnerIsNotFollowed)
{
    Fixture f;
    SCOPR* s = ProjectionVectorWithData(f, 70);
    CB::SurfaceContourBuilder* op = CB::SurfaceContourBuilderFactory::Create(s);
    CB::ProjVecCiBuilder* b = Create(s, op);
    EXPECT_EQ(b->GetParentBuilder(), static_cast<JAX_BASE_BUILDER*>(op));
    EXPECT_EQ(b->GetDriveMethod(), 70);
    EXPECT_EQ(b->GetScMethod(), 0);
    // Another kind of owner lends nothing.
    CB::ProjVecCiBuilder* other = Create(s, b);
    // The owner is itself a projection vector builder with drive code 70, and the code is still
    // not taken over.
    EXPECT_EQ(other->GetDriveMethod(), 0);

    // The owner is a plain pointer; a refresh after the owner is gone neither reads it nor keeps it.
    b->SetDriveMethod(20);
    op->cascade_destroy();
    b->UpdateData();
    EXPECT_EQ(b->GetParentBuilder(), nullptr);
    // The value 20 differs from the 70 of the former owner, so a refresh that still copied from it
    // would be seen.
    EXPECT_EQ(b->GetDriveMethod(), 20);
}

TEST(ProjVec, WhatItMadeGoesWithItUnlessTheDriveDataHoldIt)
{
    Fixture f;
    SCOPR* s = ProjectionVectorWithData(f, 30);
    s->set_int(1700, kCore[0]);
    CB::ProjVecCiBuilder* b = Create(s);
    const tag_t firstPoint = b->GetPoint(), kept = b->GetVector();
    // Type 0 stores the tag of the builder's vector in the drive data, which hold it from now on.
    b->CommitTo();
    // The refresh takes the direction the drive data now hold.
    b->UpdateData();
    EXPECT_EQ(b->GetVector(), kept);
    const tag_t secondPoint = b->GetPoint();
    CB::ProjVecCiBuilder* other = Create(ProjectionVectorWithData(f, 30, "T"));
    // This builder is never committed, so no drive data refer to its vector and it has to go with
    // the builder.
    const tag_t dropped = other->GetVector();

    b->cascade_destroy();
    other->cascade_destroy();
    // The tags are looked up after the update, so that deletions left for it have been carried
    // out.
    UPDATE_do_update();
    for (tag_t gone : {firstPoint, secondPoint, dropped})
        EXPECT_EQ(TAG_ask_pointer_of_tag(gone), nullptr) << gone;
    EXPECT_NE(TAG_ask_pointer_of_tag(kept), nullptr);
    EXPECT_EQ(DPM_ask_proj_vec(SCOPR_ask_dpm(s)), kept);
}

TEST(ProjVec, UndoGivesBackSettersAndTheCommit)
{
    Fixture f;
    SCOPR* s = ProjectionVectorWithData(f, 30);
    CB::SurfaceContourBuilder* op = CB::SurfaceContourBuilderFactory::Create(s);
    CB::ProjVecCiBuilder* b = Create(s, op);
    // The undo has to restore three separate places: the builder's attributes, the drive data and
    // the operation's own items.
    const std::string before = ctest::Attributes(b);
    const std::string data = HOST_param_text(SCOPR_ask_dpm(s)), item = HOST_param_text(s);

    UNDO_PYX_mark_t mark = f.mark();
    b->SetDpmProjType(static_cast<ProjectionVectorType>(5));
    b->SetDriveMethodOption(static_cast<Option>(2));
    b->SetScMethod(10);
    b->SetDriveMethod(120);
    b->SetPoint(HOST_create_point(7, 8, 9));
    b->SetVector(HOST_create_direction({0, 0, 0}, {1, 0, 0}));
    b->SetParentBuilder(nullptr);
    b->SetSkipValidationOnCommit(true);
    // Set again because choosing option 2 has reset the type. Type 4 makes the commit write both
    // the direction and the point.
    b->SetDpmProjType(static_cast<ProjectionVectorType>(4));
    b->CommitTo();
    // Proves that the commit changed the drive data; otherwise the comparison after the undo would
    // show nothing.
    EXPECT_NE(HOST_param_text(SCOPR_ask_dpm(s)), data);
    f.undo_to(mark);

    EXPECT_EQ(ctest::Attributes(b), before);
    EXPECT_EQ(HOST_param_text(SCOPR_ask_dpm(s)), data);
    EXPECT_EQ(HOST_param_text(s), item);
}

TEST(ProjVec, NullParamAndJournalName)
{
    Fixture f;
    auto e = mtest::Raised([] { CB::ProjVecCiBuilderFactory::Create(nullptr, nullptr); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "ProjVecCiBuilder class received no PARAM object.");

    SCOPR* s = ProjectionVectorWithData(f, 30);
    CB::ProjVecCiBuilder* b = Create(s);
    char* name = b->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.ProjVecCiBuilder");
    SM_free(name);
    // Destroys the operation while its builder lives on, so the calls below meet a builder whose
    // PARAM is gone.
    s->cascade_destroy();
    EXPECT_EQ(b->validate_nothrow(), 3775002);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->UpdateData(); }), 3775002);
    b->SetSkipValidationOnCommit(true);
    // With validation skipped the commit neither raises nor writes, whereas UpdateData above
    // raises for the same missing PARAM.
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), std::vector<std::string>{});
}

} // namespace
