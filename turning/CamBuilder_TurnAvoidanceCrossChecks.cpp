#include "turning/CamBuilder_TurnAvoidanceCrossChecks.hpp"
#include "corvane/operations.hpp"
#include "turning/CamBuilder_TurnAvoidanceApproachBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceDepartureBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceFromBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceGohomeBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceReturnBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceStartBuilder.hpp"

namespace VORN::CamBuilder {

int TurnAvoidanceCrossCheck(const PARAM& param, const TurnAvoidanceSet& s)
{
    if (!s.from || !s.start || !s.approach || !s.departure || !s.ret || !s.gohome)
        return 0;
    const int departureMode = s.departure->GetDeparturePathMode();
    const int returnMotion = s.ret->GetReturnPointMotionType();
    const int gohomeMotion = s.gohome->GetGohomePointMotionType();
    if ((departureMode == 2 || departureMode == 4) && s.approach->GetApproachPathMode() == 0)
        return 3775330;
    // Only these exact operation classes, not their subclasses.
    const int kind = param.GetClassId();
    const bool roughFinishOrTeach = kind == TROPR::ClassId || kind == TFOPR::ClassId || kind == TTMOPR::ClassId;
    if (returnMotion != 0 && roughFinishOrTeach && returnMotion == 1 && departureMode != 0)
        return 3775341;
    if (gohomeMotion != 0 && s.gohome->GetGohomePointMode() == 1 && s.from->GetFromPointMode() == 0)
        return 3775350;
    if (s.ret->GetReturnPointMode() == 4 && returnMotion != 0 && returnMotion != 7 && returnMotion != 8 &&
        s.start->GetStartPointMotionType() == 0)
        return 3775340;
    return 0;
}

} // namespace VORN::CamBuilder
