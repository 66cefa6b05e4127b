#pragma once
// The checks of a turning operation's avoidance settings against each other, shared by every owner of the
// avoidance builders.
class PARAM;
struct param_index_att_s;

namespace VORN::CamBuilder {

class TurnAvoidanceFromBuilder;
class TurnAvoidanceStartBuilder;
class TurnAvoidanceApproachBuilder;
class TurnAvoidanceDepartureBuilder;
class TurnAvoidanceReturnBuilder;
class TurnAvoidanceGohomeBuilder;
class TurnAvoidanceClearanceBuilder;

struct TurnAvoidanceSet {
    TurnAvoidanceFromBuilder* from = nullptr;
    TurnAvoidanceStartBuilder* start = nullptr;
    TurnAvoidanceApproachBuilder* approach = nullptr;
    TurnAvoidanceDepartureBuilder* departure = nullptr;
    TurnAvoidanceReturnBuilder* ret = nullptr;
    TurnAvoidanceGohomeBuilder* gohome = nullptr;
    TurnAvoidanceClearanceBuilder* clearance = nullptr;
};

class SmartObjectCompBuilder;

// Asks the item's attributes into *att; false, without raising, for an index that names no item (what a commit
// over it would raise as 1630001). Other errors of the host raise. Also the spun outline's check of its item.
bool AskKnownItem(int index, param_index_att_s* att);

// What the commit of the component would raise over its item, before it writes anything: 1630001 for an index
// that names no item, 1630002 for an item that holds no tag (for a list of points, no tag list), 580106 for an
// object of another kind than the component holds (SmartObjectCompBuilder::KindError), then its refusal (an object
// of another kind already in its item); 0 for a component that writes nothing (none, no PARAM, or index 0). Checked first by the avoidance builders that commit one.
int TurnAvoidanceComponentItemError(SmartObjectCompBuilder* component);
// The first such error of the components of the builders the set holds (any may be null), in their commit order,
// the path points' own checks with them; 0 when there is none.
int TurnAvoidanceComponentsError(const TurnAvoidanceSet& set);

// 3775330, 3775341, 3775350 or 3775340, the first that applies; 0 otherwise, and while one of the set is missing.
// The return-after-departure check holds only on the exact rough, finish and teach-mode operation classes.
int TurnAvoidanceCrossCheck(const PARAM& param, const TurnAvoidanceSet& set);

} // namespace VORN::CamBuilder
