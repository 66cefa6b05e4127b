/*
 * Moves feature milling settings between a PARAM and this builder. InitCreate loads plain numbers
 * into members and binds a value builder to each inheritable item; callers then edit them,
 * validate_nothrow checks them, and CommitImpl writes everything back. The members hold the
 * numbers as the PARAM stores them, and the typed getters and setters translate to and from the
 * numbering callers use. Value builders come in two groups: three are bound again in place when
 * InitCreate is repeated, the others are replaced and the old ones kept in m_retired.
 */
#include "milling/CamBuilder_FeatureMillingBuilder.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "corvane/machining_data.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/planar.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"
#include "wendal/eq.hpp"

namespace VORN::CamBuilder {

namespace FeatureMillingBuilderLocal {

// Item numbers on the PARAM. InitCreate and CommitImpl must use the same number for a setting, or
// it would be read from one item and written to another.
enum Item : int {
    kFeMinClearance = 42,
    kFeEngretAutoType = 214,
    kFeOverlap = 215,
    kFeAutoRadius = 216,
    kFeActiveRange = 217,
    kFeRampMethod = 218,
    kFeRampAngle = 219,
    kFeMinRampLength = 224,
    kFeHelicalDiameter = 225,
    // The three compensation items are used only for writing; InitCreate gets these values from
    // the PMOP calls instead.
    kFeCutcomType = 230,
    kFeCutcomAngle = 231,
    kFeCutcomDist = 232,
    kFeRetractDistance = 257,
    kFeHorizontalClearance = 258,
    kFeVerticalClearance = 259,
    kFeTransferMethod = 304,
    kFeMaxDepth = 312,
    kFeHoleDiameter = 5214,
    kFePredrillHoleDiameter = 5215,
};

// In the item's numbering, as m_engAutoRampMethod holds it; callers see this method as 2.
constexpr int kFeRampHelical = 3;
constexpr int kFeCutcomOn = 1;
// Slack for the compensation checks, so that a distance of 0 or an angle of 360 is not lost to
// rounding. The other lengths use the length tolerance instead.
constexpr double kFeSmallest = 1e-10;
constexpr double kFeMostAngle = 360.0000000001;

// Null for a null PARAM as well as for one of another class, so callers need a single test.
PMOP* FePmop(PARAM* param)
{
    return param && OM::IsSubClass(param->GetClassId(), PMOP::ClassId) ? static_cast<PMOP*>(param) : nullptr;
}

// A local value below -tolerance; NaN falls below too.
bool FeLocalBelow(InheritableDoubleBuilder* value, double tolerance)
{
    // With a tolerance of 0.001, a local -0.0005 passes and -0.002 does not. Inherited values and
    // missing builders pass.
    return value && !value->IsInherited() && merrow::bounds::Below(value->GetValue(), -tolerance);
}

} // namespace FeatureMillingBuilderLocal

void FeatureMillingBuilder::InitCreate(PARAM* param)
{
    using namespace FeatureMillingBuilderLocal;
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "FeatureMillingBuilder class received no PARAM object.");
    PlanarOperationBuilder::InitCreate(param);
    // These three keep their builder objects over a ResetData, so pointers a caller got earlier go
    // on showing the current values.
    Rebind(GetHoleDiamBuilder(), m_holeDiamBuilderAttId, param, kFeHoleDiameter);
    Rebind(GetPredrillHoleDiamBuilder(), m_predrillHoleDiamBuilderAttId, param, kFePredrillHoleDiameter);
    Rebind(GetMaxDepthBuilder(), m_cutlevMaxDepthBuilderAttId, param, kFeMaxDepth);

    // Makes a fresh builder for an item and hands the one it displaces, if there is one, to
    // m_retired instead of destroying it.
    auto made = [&](const OM::AttributeId& att, int index) {
        m_retired.Replace(this, att, InheritableDoubleBuilderFactory::Create(param, index));
    };
    // Stored as read, without the narrowing that SetEngretAutoType does. An item holding 7
    // therefore stays 7 and validation can refuse it with 3775048.
    merrow::glue::StoreValue(this, m_engretAutoType, param->ask_int(kFeEngretAutoType));
    made(m_engretAutoRadiusBuilderAttId, kFeAutoRadius);
    made(m_engretAutoActiveRangeBuilderAttId, kFeActiveRange);
    made(m_engretAutoOverlapBuilderAttId, kFeOverlap);
    made(m_retAutoDistBuilderAttId, kFeRetractDistance);
    merrow::glue::StoreValue(this, m_transferMethod, param->ask_int(kFeTransferMethod));
    made(m_clrHorizBuilderAttId, kFeHorizontalClearance);
    made(m_clrVertBuilderAttId, kFeVerticalClearance);
    made(m_clrMinBuilderAttId, kFeMinClearance);
    merrow::glue::StoreValue(this, m_engAutoRampMethod, param->ask_int(kFeRampMethod));
    made(m_engAutoRampAngleBuilderAttId, kFeRampAngle);
    made(m_engAutoHelicalDiameterBuilderAttId, kFeHelicalDiameter);
    made(m_engAutoMinRampLengthBuilderAttId, kFeMinRampLength);
    // Compensation can be read only from a PMOP; with another kind of PARAM the three members are
    // left as they are.
    if (PMOP* pmop = FePmop(param)) {
        SetCutcomType(static_cast<JA_FEATURE_MILLING_BUILDER_cutter_compensation_types>(PMOP_ask_cmtype(pmop)));
        SetCutcomDist(PMOP_ask_cmmove(pmop));
        SetCutcomAngle(PMOP_ask_cmangl(pmop));
    }
}

void FeatureMillingBuilder::Rebind(InheritableDoubleBuilder* existing, const OM::AttributeId& att, PARAM* param,
                                   int index)
{
    // An existing builder is pointed at the PARAM again, which drops the need to retire it. Only
    // an empty slot gets a new one.
    if (existing)
        existing->Initialize(param, index);
    else
        OM::SetReferencedObject(this, att, InheritableDoubleBuilderFactory::Create(param, index));
}

// Raises 3775002 when there is no PARAM, because InitCreate is handed the null.
void FeatureMillingBuilder::ResetData() { InitCreate(GetParamObject()); }

JA_FEATURE_MILLING_BUILDER_engret_auto_type_types FeatureMillingBuilder::GetEngretAutoType()
{
    // Reads an out-of-range number as 0, so a caller cannot tell it from a real 0;
    // validate_nothrow looks at the member itself and can.
    return static_cast<JA_FEATURE_MILLING_BUILDER_engret_auto_type_types>(m_engretAutoType == 1 ? 1 : 0);
}

void FeatureMillingBuilder::SetEngretAutoType(JA_FEATURE_MILLING_BUILDER_engret_auto_type_types type)
{
    merrow::glue::StoreValue(this, m_engretAutoType, type == 1 ? 1 : 0);
}

JA_FEATURE_MILLING_BUILDER_transfer_method_types FeatureMillingBuilder::GetTransferMethod()
{
    // The inverse of SetTransferMethod: an item of 2 reads as 1, and setting 1 stores 2 again. An
    // item of 1 falls to the default, together with anything out of range.
    switch (m_transferMethod) {
    case 0: return static_cast<JA_FEATURE_MILLING_BUILDER_transfer_method_types>(3);
    case 2: return static_cast<JA_FEATURE_MILLING_BUILDER_transfer_method_types>(1);
    case 3: return static_cast<JA_FEATURE_MILLING_BUILDER_transfer_method_types>(2);
    default: return static_cast<JA_FEATURE_MILLING_BUILDER_transfer_method_types>(0);
    }
}

void FeatureMillingBuilder::SetTransferMethod(JA_FEATURE_MILLING_BUILDER_transfer_method_types method)
{
    // Starts as the item for method 0, so an unknown method is stored as 1 too. The table must
    // stay the mirror of the one in GetTransferMethod.
    int item = 1;
    switch (method) {
    case 1: item = 2; break;
    case 2: item = 3; break;
    case 3: item = 0; break;
    default: break;
    }
    merrow::glue::StoreValue(this, m_transferMethod, item);
}

JA_FEATURE_MILLING_BUILDER_eng_auto_ramp_method_types FeatureMillingBuilder::GetEngAutoRampMethod()
{
    // An item of 3, the helical ramp, reads as 2; an item of 1 or one out of range reads as 0.
    const int method = m_engAutoRampMethod == 2 ? 1 : m_engAutoRampMethod == 3 ? 2 : 0;
    return static_cast<JA_FEATURE_MILLING_BUILDER_eng_auto_ramp_method_types>(method);
}

void FeatureMillingBuilder::SetEngAutoRampMethod(JA_FEATURE_MILLING_BUILDER_eng_auto_ramp_method_types method)
{
    // Stores 2 for 1, 3 for 2 and 1 for the rest, so what is set here is always within the 1 to 3
    // that validation accepts.
    merrow::glue::StoreValue(this, m_engAutoRampMethod, method == 1 ? 2 : method == 2 ? 3 : 1);
}

JA_FEATURE_MILLING_BUILDER_cutter_compensation_types FeatureMillingBuilder::GetCutcomType()
{
    // No translation: callers and the item share one numbering.
    return static_cast<JA_FEATURE_MILLING_BUILDER_cutter_compensation_types>(m_cutcomType);
}

void FeatureMillingBuilder::SetCutcomType(JA_FEATURE_MILLING_BUILDER_cutter_compensation_types type)
{
    merrow::glue::StoreValue(this, m_cutcomType, type);
}

int FeatureMillingBuilder::validate_nothrow()
{
    using namespace FeatureMillingBuilderLocal;
    // The first failure is returned and later checks do not run, so the order decides which code a
    // caller sees when several values are wrong.
    if (int code = PlanarOperationBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    const double tolerance = EQ_ask_length_tolerance();
    // The setter cannot store such a value; it can only come from the PARAM. The transfer and ramp
    // range checks below serve the same end.
    if (m_engretAutoType != 0 && m_engretAutoType != 1)
        return 3775048;
    if (FeLocalBelow(GetEngretAutoRadiusBuilder(), tolerance))
        return 3775049;
    if (FeLocalBelow(GetEngretAutoOverlapBuilder(), tolerance))
        return 3775050;
    if (FeLocalBelow(GetRetAutoDistBuilder(), tolerance))
        return 3775051;
    if (m_transferMethod < 0 || m_transferMethod > 3)
        return 3775041;
    if (FeLocalBelow(GetClrHorizBuilder(), tolerance))
        return 3775101;
    if (FeLocalBelow(GetClrVertBuilder(), tolerance))
        return 3775102;
    if (FeLocalBelow(GetClrMinBuilder(), tolerance))
        return 3775103;
    if (m_engAutoRampMethod < 1 || m_engAutoRampMethod > 3)
        return 3775047;
    InheritableDoubleBuilder* helical = GetEngAutoHelicalDiameterBuilder();
    InheritableDoubleBuilder* minRamp = GetEngAutoMinRampLengthBuilder();
    // The helical diameter matters only for this ramp method, while the minimum ramp length is
    // checked for all of them.
    const bool helicalRamp = m_engAutoRampMethod == kFeRampHelical;
    if (helicalRamp && FeLocalBelow(helical, tolerance))
        return 3775045;
    if (FeLocalBelow(minRamp, tolerance))
        return 3775044;
    // Compares the two only if at least one is local; a wholly inherited pair is left alone. With
    // a diameter of 5, a minimum length of 8 and a tolerance of 0.001, 5 is below 7.999 and
    // 3775046 is returned.
    if (helicalRamp && helical && minRamp && (!helical->IsInherited() || !minRamp->IsInherited()) &&
        merrow::bounds::Below(helical->GetValue(), minRamp->GetValue() - tolerance))
        return 3775046;
    // Written as "not within the range" so that NaN, which fails both comparisons, is refused. An
    // angle of -360 passes and 370 does not.
    if (m_cutcomType == kFeCutcomOn && !(m_cutcomAngle >= -kFeMostAngle && m_cutcomAngle <= kFeMostAngle))
        return 3775034;
    // NaN is refused in the same way. With compensation types other than 1, neither the angle nor
    // the distance is checked.
    if (m_cutcomType == kFeCutcomOn && !(m_cutcomDist >= -kFeSmallest))
        return 3775035;
    MillingStepoverBuilder* stepover = GetBndStepoverBuilder();
    return stepover ? stepover->validate_nothrow() : 0;
}

tag_t FeatureMillingBuilder::CommitImpl()
{
    using namespace FeatureMillingBuilderLocal;
    // Comes before the first write, so that the values are checked before the PARAM changes.
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    // The feeds are committed ahead of the base class, unlike the value builders below, which
    // follow it.
    CommitIfAny(GetFeedsBuilder());
    PlanarOperationBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return NULL_TAG; // validation reports the missing PARAM unless it is skipped
    CommitIfAny(GetHoleDiamBuilder());
    CommitIfAny(GetPredrillHoleDiamBuilder());
    CommitIfAny(GetMaxDepthBuilder());
    // The stepover gets the same choice on skipping validation as this builder.
    CommitIfAny(GetBndStepoverBuilder(), CanSkipValidationOnCommit());
    // The member already holds the item's own number, so it is written without translation; the
    // same goes for the transfer and ramp methods.
    param->set_int(kFeEngretAutoType, m_engretAutoType);
    CommitIfAny(GetEngretAutoRadiusBuilder());
    CommitIfAny(GetEngretAutoActiveRangeBuilder());
    CommitIfAny(GetEngretAutoOverlapBuilder());
    CommitIfAny(GetRetAutoDistBuilder());
    param->set_int(kFeTransferMethod, m_transferMethod);
    CommitIfAny(GetClrHorizBuilder());
    CommitIfAny(GetClrVertBuilder());
    CommitIfAny(GetClrMinBuilder());
    param->set_int(kFeRampMethod, m_engAutoRampMethod);
    CommitIfAny(GetEngAutoRampAngleBuilder());
    CommitIfAny(GetEngAutoHelicalDiameterBuilder());
    CommitIfAny(GetEngAutoMinRampLengthBuilder());
    // Type, distance and angle are written together, whatever the type.
    param->set_int(kFeCutcomType, m_cutcomType);
    param->set_length(kFeCutcomDist, m_cutcomDist);
    param->set_real(kFeCutcomAngle, m_cutcomAngle);
    return param->ask_tag();
}

void FeatureMillingBuilder::SetMachiningData(PARAM_set_machining_data_s* data)
{
    PlanarOperationBuilder::SetMachiningData(data);
    if (!data)
        return;
    // Changes the builder only; item 312 gets the value when CommitImpl commits it.
    if (InheritableDoubleBuilder* depth = GetMaxDepthBuilder())
        depth->SetValue(data->depthPerCut);
}

void FeatureMillingBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] {
        // The retired builders go before the base class tears down the rest.
        m_retired.DestroyAll();
        PlanarOperationBuilder::cascade_destroy();
    });
}

char* FeatureMillingBuilder::ask_journal_class_name() { return SM_string_copy("CAM.FeatureMillingBuilder"); }

// The pointers handed out by these getters stay owned by this builder and must not be deleted by
// the caller. After a ResetData, fetch them again: all but the first three are then new objects.
InheritableDoubleBuilder* FeatureMillingBuilder::GetHoleDiamBuilder() const { return m_holeDiamBuilder.get(); }
InheritableDoubleBuilder* FeatureMillingBuilder::GetPredrillHoleDiamBuilder() const
{
    return m_predrillHoleDiamBuilder.get();
}
InheritableDoubleBuilder* FeatureMillingBuilder::GetMaxDepthBuilder() const { return m_cutlevMaxDepthBuilder.get(); }
InheritableDoubleBuilder* FeatureMillingBuilder::GetEngretAutoRadiusBuilder() const
{
    return m_engretAutoRadiusBuilder.get();
}
InheritableDoubleBuilder* FeatureMillingBuilder::GetEngretAutoActiveRangeBuilder() const
{
    return m_engretAutoActiveRangeBuilder.get();
}
InheritableDoubleBuilder* FeatureMillingBuilder::GetEngretAutoOverlapBuilder() const
{
    return m_engretAutoOverlapBuilder.get();
}
InheritableDoubleBuilder* FeatureMillingBuilder::GetRetAutoDistBuilder() const { return m_retAutoDistBuilder.get(); }
InheritableDoubleBuilder* FeatureMillingBuilder::GetClrHorizBuilder() const { return m_clrHorizBuilder.get(); }
InheritableDoubleBuilder* FeatureMillingBuilder::GetClrVertBuilder() const { return m_clrVertBuilder.get(); }
InheritableDoubleBuilder* FeatureMillingBuilder::GetClrMinBuilder() const { return m_clrMinBuilder.get(); }
InheritableDoubleBuilder* FeatureMillingBuilder::GetEngAutoRampAngleBuilder() const
{
    return m_engAutoRampAngleBuilder.get();
}
InheritableDoubleBuilder* FeatureMillingBuilder::GetEngAutoHelicalDiameterBuilder() const
{
    return m_engAutoHelicalDiameterBuilder.get();
}
InheritableDoubleBuilder* FeatureMillingBuilder::GetEngAutoMinRampLengthBuilder() const
{
    return m_engAutoMinRampLengthBuilder.get();
}

} // namespace VORN::CamBuilder
