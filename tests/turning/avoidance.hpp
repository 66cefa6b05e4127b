#pragma once
// The avoidance settings against each other, as every owner of the avoidance builders checks them (the geometry
// group and the non-cutting moves run one check): a setting, how to give it to an owner, and the rows of the
// check in its order.
#include "corvane/operations.hpp"
#include "support/fixtures.hpp"
#include "turning/CamBuilder_TurnAvoidanceApproachBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceDepartureBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceFromBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceGohomeBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceReturnBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceStartBuilder.hpp"

#include <vector>

namespace ttest {

// The modes the cross checks look at; the defaults pass every check. A start point mode below 0 is left as it is.
struct AvoidanceSetting {
    int fromMode = 1, startMotion = 1, startMode = -1, approachMode = 1, departureMode = 0, returnMotion = 0,
        returnMode = 0, gohomeMotion = 0, gohomeMode = 0;
};

// Gives the setting to a builder that owns the avoidance builders.
template <class Owner>
void ApplyAvoidance(Owner* b, const AvoidanceSetting& s)
{
    namespace CB = VORN::CamBuilder;
    b->GetAvoidanceFromBuilder()->SetFromPointMode(static_cast<CB::TurnAvoidanceFromBuilder::from_point_modes>(s.fromMode));
    CB::TurnAvoidanceStartBuilder* start = b->GetAvoidanceStartBuilder();
    start->SetStartPointMotionType(static_cast<CB::TurnAvoidanceStartBuilder::start_point_motion_types>(s.startMotion));
    if (s.startMode >= 0)
        start->SetStartPointMode(static_cast<CB::TurnAvoidanceStartBuilder::start_point_modes>(s.startMode));
    b->GetAvoidanceApproachBuilder()->SetApproachPathMode(
        static_cast<CB::TurnAvoidanceApproachBuilder::approach_path_modes>(s.approachMode));
    b->GetAvoidanceDepartureBuilder()->SetDeparturePathMode(
        static_cast<CB::TurnAvoidanceDepartureBuilder::departure_path_modes>(s.departureMode));
    b->GetAvoidanceReturnBuilder()->SetReturnPointMotionType(
        static_cast<CB::TurnAvoidanceReturnBuilder::return_point_motion_types>(s.returnMotion));
    b->GetAvoidanceReturnBuilder()->SetReturnPointMode(
        static_cast<CB::TurnAvoidanceReturnBuilder::return_point_modes>(s.returnMode));
    b->GetAvoidanceGohomeBuilder()->SetGohomePointMotionType(
        static_cast<CB::TurnAvoidanceGohomeBuilder::gohome_point_motion_types>(s.gohomeMotion));
    b->GetAvoidanceGohomeBuilder()->SetGohomePointMode(
        static_cast<CB::TurnAvoidanceGohomeBuilder::gohome_point_modes>(s.gohomeMode));
}

struct AvoidanceCrossCheckRow {
    const char* what;
    AvoidanceSetting s;
    int code;
};

// Each code where it applies and where it does not; where two apply, the earlier one. Only rows that pass the
// avoidance builders' own checks, which the non-cutting moves run first.
inline const std::vector<AvoidanceCrossCheckRow>& AvoidanceCrossChecks()
{
    static const std::vector<AvoidanceCrossCheckRow> rows = {
        {"nothing", {}, 0},
        {"departure 2 without approach", {.approachMode = 0, .departureMode = 2}, 3775330},
        {"departure 4 without approach", {.approachMode = 0, .departureMode = 4}, 3775330},
        {"departure 1 without approach", {.approachMode = 0, .departureMode = 1}, 0},
        {"departure 3 without approach", {.approachMode = 0, .departureMode = 3}, 0},
        {"return 1 with departure", {.departureMode = 1, .returnMotion = 1, .returnMode = 1}, 3775341},
        {"return 2 with departure", {.departureMode = 1, .returnMotion = 2, .returnMode = 1}, 0},
        {"return 1 without departure", {.returnMotion = 1, .returnMode = 1}, 0},
        {"go-home mode 1 without from", {.fromMode = 0, .gohomeMotion = 1, .gohomeMode = 1}, 3775350},
        {"go-home mode 1 with from", {.fromMode = 1, .gohomeMotion = 1, .gohomeMode = 1}, 0},
        {"go-home off", {.fromMode = 0, .gohomeMotion = 0, .gohomeMode = 1}, 0},
        {"return mode 4 without start", {.startMotion = 0, .returnMotion = 2, .returnMode = 4}, 3775340},
        {"return mode 4 motion 7", {.startMotion = 0, .returnMotion = 7, .returnMode = 4}, 0},
        {"return mode 4 motion 8", {.startMotion = 0, .returnMotion = 8, .returnMode = 4}, 0},
        {"return mode 4 with start", {.startMotion = 1, .returnMotion = 2, .returnMode = 4}, 0},
        {"the earlier code wins",
         {.fromMode = 0, .approachMode = 0, .departureMode = 2, .gohomeMotion = 1, .gohomeMode = 1}, 3775330},
        {"3775350 before 3775340",
         {.fromMode = 0, .startMotion = 0, .returnMotion = 2, .returnMode = 4, .gohomeMotion = 1, .gohomeMode = 1},
         3775350},
    };
    return rows;
}

struct AvoidanceClassRow {
    const char* what;
    PARAM* param;
    int code;
};

// The return after a departure (3775341) is checked on the exact rough, finish and teach-mode operation classes
// only: not on centerline drilling, nor on a kind derived from the rough class (RoughKind, each test's own).
template <class RoughKind>
std::vector<AvoidanceClassRow> AvoidanceClassRows(mtest::Fixture& f, NCGRP* g, TROPR* rough)
{
    return {
        {"TROPR", rough, 3775341},
        {"TFOPR", f.make_operation<TFOPR>("F", g), 3775341},
        {"TTMOPR", f.make_operation<TTMOPR>("T", g), 3775341},
        {"TCDOPR", f.make_operation<TCDOPR>("C", g), 0},
        {"a kind of TROPR", f.make_operation<RoughKind>("S", g), 0},
    };
}

} // namespace ttest
