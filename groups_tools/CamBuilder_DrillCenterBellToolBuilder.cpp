/*
 * Loads, commits and checks a center drill that carries a bell. The bell's angle and diameter live
 * in two builders, which are read from the PARAM after the drill's own values and committed after
 * them too. Validation takes the values from those builders, runs the check for this kind, and
 * goes on to the tip only if that check answers 0. For the tip, the CUTTER's records are copied
 * first and then partly overwritten with the common entries and the flute count.
 */
#include "groups_tools/CamBuilder_DrillCenterBellToolBuilder.hpp"
#include "corvane/cutter.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"

namespace VORN::CamBuilder {

// Helpers of this file, named apart from those of the files built with it.
namespace center_bell {
constexpr int kBellAngle = 1179;
constexpr int kBellDiameter = 1178;
// Pi / 180.
constexpr double kToRadians = 0.017453292519943285;

} // namespace center_bell

char* DrillCenterBellToolBuilder::ask_journal_class_name() { return SM_string_copy("CAM.DrillCenterBellToolBuilder"); }

void DrillCenterBellToolBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "DrillCenterBellTool class received no PARAM object.");
    DrillToolBuilder::InitCreate(param);
    // The builder holds this angle in degrees, so ToolValidation has to convert it. The diameter
    // is read without the extra true.
    ReadDoubleBuilder(m_tlBellAngBuilderAttId, GetTLBellAngBuilder(), param, center_bell::kBellAngle, true);
    ReadDoubleBuilder(m_tlBellDiameterBuilderAttId, GetTLBellDiameterBuilder(), param, center_bell::kBellDiameter);
    ReadDesignation(param);
}

tag_t DrillCenterBellToolBuilder::CommitImpl()
{
    const tag_t tag = DrillToolBuilder::CommitImpl();
    // Asked for only after the drill's commit: without a PARAM at this point the bell and
    // designation are left out and the drill's tag is the answer.
    PARAM* param = GetParamObject();
    if (!param)
        return tag;
    CommitIfAny(GetTLBellAngBuilder());
    CommitIfAny(GetTLBellDiameterBuilder());
    WriteDesignation(param);
    return param->ask_object_tag();
}

int DrillCenterBellToolBuilder::ToolValidation()
{
    KindValues values = KindValuesOf();
    // KindValuesOf knows nothing of this builder's bell, so both values are filled in here. A
    // builder value of 60 degrees enters the check as about 1.0472.
    values.bellAngle = ValueOf(GetTLBellAngBuilder()) * center_bell::kToRadians;
    values.bellDiameter = ValueOf(GetTLBellDiameterBuilder());
    if (int result = CheckKind(CheckedKind::CenterBell, values))
        return result;
    return CutterValidateTip();
}

void DrillCenterBellToolBuilder::GetCommonToolDate(int* const intRecord, double* const realRecord)
{
    FillDrillToolData(intRecord, realRecord, GetTLZOffsetBuilder());
}

void DrillCenterBellToolBuilder::CutterAskToolData(int* const intRecord, double* const realRecord)
{
    const CutterRecords records = CutterRecordsOf(dynamic_cast<CUTTER*>(GetParamObject()));
    for (int k = 0; k < CutterRecords::kSize; ++k) {
        intRecord[k] = records.ints[k];
        realRecord[k] = records.reals[k];
    }
    // Must follow the copy, which would otherwise overwrite the common entries. Entry 7 is set
    // last for the same reason, and is 0 without a flutes builder.
    GetCommonToolDate(intRecord, realRecord);
    intRecord[7] = GetTLNumFlutesBuilder() ? GetTLNumFlutesBuilder()->GetValue() : 0;
}

int DrillCenterBellToolBuilder::CutterValidateTip()
{
    // Also keeps the same cast in CutterAskToolData from handing a null CUTTER to CutterRecordsOf.
    if (!dynamic_cast<CUTTER*>(GetParamObject()))
        return 1;
    CutterRecords records;
    CutterAskToolData(records.ints, records.reals);
    return CheckTip(records.ints);
}

InheritableDoubleBuilder* DrillCenterBellToolBuilder::GetTLBellAngBuilder() const { return m_tlBellAngBuilder.get(); }
InheritableDoubleBuilder* DrillCenterBellToolBuilder::GetTLBellDiameterBuilder() const
{
    return m_tlBellDiameterBuilder.get();
}

} // namespace VORN::CamBuilder
