/*
 * Holds the checks that the turning avoidance builders share. One group predicts, per component,
 * what its commit would raise over its parameter item, so that an owner can report it before
 * writing anything. TurnAvoidanceComponentsError applies that to the builders present in a set, so
 * a single builder can pass a set holding just itself. TurnAvoidanceCrossCheck instead compares
 * the modes and motions of different builders and needs nearly the whole set. Apart from the host
 * errors AskKnownItem lets through, results come back as codes, with 0 for no finding.
 */
#include "turning/CamBuilder_TurnAvoidanceCrossChecks.hpp"
#include "corvane/items.hpp"
#include "corvane/operations.hpp"
#include "dostrel/error.hpp"
#include "geometry/CamBuilder_MultipleSmartPointComps.hpp"
#include "geometry/CamBuilder_SmartPointComp.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceApproachBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceClearanceBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidancePathPointsBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceDepartureBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceFromBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceGohomeBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceReturnBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceStartBuilder.hpp"

namespace VORN::CamBuilder {

bool AskKnownItem(int index, param_index_att_s* att)
{
    try {
        PARAM_ask_att_by_index(index, att);
    } catch (const ERROR::Exception& e) {
        // Only the unknown item becomes an answer; any other error is rethrown unchanged. After a
        // false return, *att must not be relied on.
        if (e.Number() != PARAM_ERROR_UNKNOWN_ITEM)
            throw;
        return false;
    }
    return true;
}

int TurnAvoidanceComponentItemError(SmartObjectCompBuilder* component)
{
    // A null component gets index 0, so the test below returns before the component is
    // dereferenced.
    const int index = component ? component->GetObjectIndex() : 0;
    if (index == 0 || !component->GetParamObject())
        return 0;
    param_index_att_s att;
    if (!AskKnownItem(index, &att))
        return PARAM_ERROR_UNKNOWN_ITEM;
    // The component's actual class decides, as the parameter type is the common base: a list of
    // points needs a tag array, any other component a single tag.
    const int kind = dynamic_cast<const MultipleSmartPointComps*>(component) ? PARAM_TYPE_TAG_ARRAY : PARAM_TYPE_TAG;
    if (att.type != kind)
        return PARAM_ERROR_WRONG_TYPE;
    if (const int code = component->KindError())
        return code;
    // What its commit refuses after its owner's writes: an object of another kind already in its item.
    return component->CommitRefusal();
}

int TurnAvoidanceComponentsError(const TurnAvoidanceSet& s)
{
    // The order here settles which error is reported: with a bad from point and a bad radial plane
    // point, the from point's code is returned. An absent builder contributes a null, which counts
    // as no error.
    SmartObjectCompBuilder* components[] = {
        s.from ? s.from->GetFromPointBuilder() : nullptr,
        s.start ? s.start->GetStartPointBuilder() : nullptr,
        s.start ? s.start->GetStartDeltaVectorBuilder() : nullptr,
        s.ret ? s.ret->GetReturnPointBuilder() : nullptr,
        s.ret ? s.ret->GetReturnDeltaVectorBuilder() : nullptr,
        s.gohome ? s.gohome->GetGohomePointBuilder() : nullptr,
        s.clearance ? s.clearance->GetRadialPlanePointBuilder() : nullptr,
        s.clearance ? s.clearance->GetAxialPlanePointBuilder() : nullptr,
    };
    for (SmartObjectCompBuilder* c : components)
        if (const int code = TurnAvoidanceComponentItemError(c))
            return code;
    // The path points are builders with their own validation, so they are asked directly instead
    // of going through the item check above.
    if (const int code = ValidateIfAny(s.approach ? s.approach->GetApproachPathPointsBuilder() : nullptr))
        return code;
    return ValidateIfAny(s.departure ? s.departure->GetDeparturePathPointsBuilder() : nullptr);
}

int TurnAvoidanceCrossCheck(const PARAM& param, const TurnAvoidanceSet& s)
{
    // Clearance is not required, since none of the rules below reads it.
    if (!s.from || !s.start || !s.approach || !s.departure || !s.ret || !s.gohome)
        return 0;
    const int departureMode = s.departure->GetDeparturePathMode();
    const int returnMotion = s.ret->GetReturnPointMotionType();
    const int gohomeMotion = s.gohome->GetGohomePointMotionType();
    // Departure modes 2 and 4 need an approach mode other than 0: departure 2 with approach 0
    // gives 3775330, departure 3 with approach 0 goes on.
    if ((departureMode == 2 || departureMode == 4) && s.approach->GetApproachPathMode() == 0)
        return 3775330;
    // Only these exact operation classes, not their subclasses.
    const int kind = param.GetClassId();
    const bool roughFinishOrTeach = kind == TROPR::ClassId || kind == TFOPR::ClassId || kind == TTMOPR::ClassId;
    // On these classes, return motion 1 is accepted only with departure mode 0; with departure
    // mode 3 it gives 3775341.
    if (returnMotion != 0 && roughFinishOrTeach && returnMotion == 1 && departureMode != 0)
        return 3775341;
    // Gohome mode 1 needs a from point mode other than 0, but a gohome motion of 0 switches the
    // rule off.
    if (gohomeMotion != 0 && s.gohome->GetGohomePointMode() == 1 && s.from->GetFromPointMode() == 0)
        return 3775350;
    // Return mode 4 needs a start motion, except with return motions 0, 7 and 8. Return motion 2
    // with start motion 0 gives 3775340; return motion 7 passes.
    if (s.ret->GetReturnPointMode() == 4 && returnMotion != 0 && returnMotion != 7 && returnMotion != 8 &&
        s.start->GetStartPointMotionType() == 0)
        return 3775340;
    return 0;
}

} // namespace VORN::CamBuilder
