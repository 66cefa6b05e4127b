/*
 * Implements a geometry group that owns eight avoidance builders and has them all work on the
 * PARAM the group itself edits. InitCreate makes the builders, and validation and commit then go
 * through them in attribute order. The commit writes the group first and the builders after it, so
 * what would stop a builder has to be found earlier: by validate_nothrow, or by AskCommitRefusal
 * when validation is skipped. The skip flag of the group is handed on to each builder.
 */
#include "turning/CamBuilder_TurnAvoidanceGeomBuilder.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "turning/CamBuilder_TurnAvoidanceApproachBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceClearanceBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceCrossChecks.hpp"
#include "turning/CamBuilder_TurnAvoidanceDepartureBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceFromBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceGohomeBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceReturnBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceStartBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceStartOfEngageBuilder.hpp"

#include <initializer_list>

namespace VORN::CamBuilder {

char* TurnAvoidanceGeomBuilder::ask_journal_class_name() { return SM_string_copy("CAM.TurnAvoidanceGeomBuilder"); }

void TurnAvoidanceGeomBuilder::InitCreate(PARAM* param)
{
    // Tested before the base class runs, so that a null PARAM raises under this class's name and
    // no builder is made from it.
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "TurnAvoidanceGeomBuilder class received no PARAM object.");
    FeatureGeomBuilder::InitCreate(param);
    // Each factory gets the group's own PARAM, so the builders read their items from the same
    // object the group does. The owned references are set through the object model by attribute
    // id, not by assigning the members.
    OM::SetReferencedObject(this, m_avoidanceFromBuilderAttId, TurnAvoidanceFromBuilderFactory::Create(param));
    OM::SetReferencedObject(this, m_avoidanceStartBuilderAttId, TurnAvoidanceStartBuilderFactory::Create(param));
    OM::SetReferencedObject(this, m_avoidanceApproachBuilderAttId, TurnAvoidanceApproachBuilderFactory::Create(param));
    OM::SetReferencedObject(this, m_avoidanceStartOfEngageBuilderAttId,
                            TurnAvoidanceStartOfEngageBuilderFactory::Create(param));
    OM::SetReferencedObject(this, m_avoidanceDepartureBuilderAttId,
                            TurnAvoidanceDepartureBuilderFactory::Create(param));
    OM::SetReferencedObject(this, m_avoidanceReturnBuilderAttId, TurnAvoidanceReturnBuilderFactory::Create(param));
    OM::SetReferencedObject(this, m_avoidanceGohomeBuilderAttId, TurnAvoidanceGohomeBuilderFactory::Create(param));
    OM::SetReferencedObject(this, m_avoidanceClearanceBuilderAttId,
                            TurnAvoidanceClearanceBuilderFactory::Create(param));
}

// Lends the builder: the group's reference keeps owning it, so a caller must not delete it. The
// other seven getters work the same way.
TurnAvoidanceFromBuilder* TurnAvoidanceGeomBuilder::GetAvoidanceFromBuilder() const
{
    return m_avoidanceFromBuilder.get();
}
TurnAvoidanceStartBuilder* TurnAvoidanceGeomBuilder::GetAvoidanceStartBuilder() const
{
    return m_avoidanceStartBuilder.get();
}
TurnAvoidanceApproachBuilder* TurnAvoidanceGeomBuilder::GetAvoidanceApproachBuilder() const
{
    return m_avoidanceApproachBuilder.get();
}
TurnAvoidanceStartOfEngageBuilder* TurnAvoidanceGeomBuilder::GetAvoidanceStartOfEngageBuilder() const
{
    return m_avoidanceStartOfEngageBuilder.get();
}
TurnAvoidanceDepartureBuilder* TurnAvoidanceGeomBuilder::GetAvoidanceDepartureBuilder() const
{
    return m_avoidanceDepartureBuilder.get();
}
TurnAvoidanceReturnBuilder* TurnAvoidanceGeomBuilder::GetAvoidanceReturnBuilder() const
{
    return m_avoidanceReturnBuilder.get();
}
TurnAvoidanceGohomeBuilder* TurnAvoidanceGeomBuilder::GetAvoidanceGohomeBuilder() const
{
    return m_avoidanceGohomeBuilder.get();
}
TurnAvoidanceClearanceBuilder* TurnAvoidanceGeomBuilder::GetAvoidanceClearanceBuilder() const
{
    return m_avoidanceClearanceBuilder.get();
}

int TurnAvoidanceGeomBuilder::validate_nothrow()
{
    if (int code = FeatureGeomBuilder::validate_nothrow())
        return code;
    PARAM* param = GetParamObject();
    if (!param)
        return 3775002;
    // The set holds seven of the eight builders. Start of engage takes no part in the cross checks
    // or the component checks and is reached only by the loop below.
    const TurnAvoidanceSet all{GetAvoidanceFromBuilder(),   GetAvoidanceStartBuilder(),  GetAvoidanceApproachBuilder(),
                               GetAvoidanceDepartureBuilder(), GetAvoidanceReturnBuilder(), GetAvoidanceGohomeBuilder(),
                               GetAvoidanceClearanceBuilder()};
    // The first code other than 0 ends the validation, so the order of the checks decides which of
    // several errors is reported.
    if (int code = TurnAvoidanceCrossCheck(*param, all))
        return code;
    if (int code = TurnAvoidanceComponentsError(all))
        return code;
    // Each move validates in its commit, after the group's writes.
    for (CamCiBaseBuilder* move : std::initializer_list<CamCiBaseBuilder*>{
             GetAvoidanceFromBuilder(), GetAvoidanceStartBuilder(), GetAvoidanceApproachBuilder(),
             GetAvoidanceStartOfEngageBuilder(), GetAvoidanceDepartureBuilder(), GetAvoidanceReturnBuilder(),
             GetAvoidanceGohomeBuilder(), GetAvoidanceClearanceBuilder()})
        if (int code = ValidateIfAny(move))
            return code;
    // Asked last, so that an error found by a builder's own check is reported in preference to a
    // refusal.
    return CommitRefusal();
}

// Looks for what would stop the commit halfway. With raise set a refusal is raised as an error,
// without it the code is returned; 0 means that nothing was found. The group's own refusals come
// before those of the builders.
int TurnAvoidanceGeomBuilder::AskCommitRefusal(bool raise)
{
    if (int code = FeatureGeomBuilder::AskCommitRefusal(raise))
        return code;
    // The moves commit after the group's writes, under its flag: without it their checks are the group's
    // validation, with it only their components can refuse.
    if (!CanSkipValidationOnCommit())
        return 0;
    // The same seven builders as in validate_nothrow. They are checked again here because a commit
    // with the skip flag set does not go through that method.
    const int code = TurnAvoidanceComponentsError(
        {GetAvoidanceFromBuilder(), GetAvoidanceStartBuilder(), GetAvoidanceApproachBuilder(),
         GetAvoidanceDepartureBuilder(), GetAvoidanceReturnBuilder(), GetAvoidanceGohomeBuilder(),
         GetAvoidanceClearanceBuilder()});
    // Raising leaves the function, so the return below serves only the caller that asked for a
    // code.
    if (code && raise)
        ERROR_raise(MERROW_FILE, __LINE__, code, "An avoidance setting holds an object its item cannot take.");
    if (code)
        return code;
    // Only approach and departure are asked, the two moves that have a path of points.
    return CommitRefusalOf(raise, GetAvoidanceApproachBuilder(), GetAvoidanceDepartureBuilder());
}

tag_t TurnAvoidanceGeomBuilder::CommitImpl()
{
    // The group's commit validates first, or with the flag set refuses first.
    const tag_t base = FeatureGeomBuilder::CommitImpl();
    // Read once and handed to all eight builders, so that they validate or skip validation
    // together with the group.
    const bool skip = CanSkipValidationOnCommit();
    // A builder that raises from here on does so after the group and the builders before it have
    // written, which is why refusals are looked for beforehand.
    CommitIfAny(GetAvoidanceFromBuilder(), skip);
    CommitIfAny(GetAvoidanceStartBuilder(), skip);
    CommitIfAny(GetAvoidanceApproachBuilder(), skip);
    CommitIfAny(GetAvoidanceStartOfEngageBuilder(), skip);
    CommitIfAny(GetAvoidanceDepartureBuilder(), skip);
    CommitIfAny(GetAvoidanceReturnBuilder(), skip);
    CommitIfAny(GetAvoidanceGohomeBuilder(), skip);
    CommitIfAny(GetAvoidanceClearanceBuilder(), skip);
    // The result is the tag of the PARAM; the tag from the group's commit is returned only when
    // there is no PARAM.
    PARAM* param = GetParamObject();
    return param ? param->ask_object_tag() : base;
}

} // namespace VORN::CamBuilder
