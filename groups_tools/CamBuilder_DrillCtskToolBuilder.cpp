/*
 * Makes a countersink out of the drill builder, adding a check of the pilot stored in the PARAM.
 * That check comes first in validation and also supplies the stored pilot values that the shared
 * Countersink check receives.
 */
#include "groups_tools/CamBuilder_DrillCtskToolBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

char* DrillCtskToolBuilder::ask_journal_class_name() { return SM_string_copy("CAM.DrillCtskToolBuilder"); }

void DrillCtskToolBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "DrillCtskToolBuilder class received no PARAM object.");
    DrillToolBuilder::InitCreate(param);
}

int DrillCtskToolBuilder::CutterValidatePilot(double* pilotDiameter, double* pilotLength) const
{
    constexpr int kPilotDiameter = 1181;
    constexpr int kPilotLength = 1182;
    constexpr double kTol = 1e-10;
    const PARAM* param = GetParamObject();
    *pilotDiameter = param ? param->ask_real_value(kPilotDiameter) : 0.0;
    *pilotLength = param ? param->ask_real_value(kPilotLength) : 0.0;
    // The tolerance lets rounding noise through: -5e-11 passes, -0.001 answers 1. Without a PARAM
    // both values are 0 and pass.
    return *pilotDiameter >= -kTol && *pilotLength >= -kTol ? 0 : 1;
}

int DrillCtskToolBuilder::ToolValidation()
{
    KindValues values = KindValuesOf();
    // Writes straight into values, so this call has to come before CheckKind even where the pilot
    // is known to be good.
    if (int result = CutterValidatePilot(&values.storedPilotDiameter, &values.storedPilotLength))
        return result;
    return CheckKind(CheckedKind::Countersink, values);
}

} // namespace VORN::CamBuilder
