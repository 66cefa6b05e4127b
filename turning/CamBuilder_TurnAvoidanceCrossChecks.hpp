#pragma once
// The checks of a turning operation's avoidance settings against each other, shared by every owner of the
// avoidance builders.
class PARAM;

namespace VORN::CamBuilder {

class TurnAvoidanceFromBuilder;
class TurnAvoidanceStartBuilder;
class TurnAvoidanceApproachBuilder;
class TurnAvoidanceDepartureBuilder;
class TurnAvoidanceReturnBuilder;
class TurnAvoidanceGohomeBuilder;

struct TurnAvoidanceSet {
    TurnAvoidanceFromBuilder* from;
    TurnAvoidanceStartBuilder* start;
    TurnAvoidanceApproachBuilder* approach;
    TurnAvoidanceDepartureBuilder* departure;
    TurnAvoidanceReturnBuilder* ret;
    TurnAvoidanceGohomeBuilder* gohome;
};

// 3775330, 3775341, 3775350 or 3775340, the first that applies; 0 otherwise, and while one of the set is missing.
// The return-after-departure check holds only on the exact rough, finish and teach-mode operation classes.
int TurnAvoidanceCrossCheck(const PARAM& param, const TurnAvoidanceSet& set);

} // namespace VORN::CamBuilder
