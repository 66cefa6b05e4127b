/*
 * Commits a T-cutter through the milling tool's base and checks its values with the core.
 * ToolValidation gathers the builders' values in the cutter's records, then hands the core a
 * separate record with the entries chosen for this check.
 */
#include "groups_tools/CamBuilder_TToolBuilder.hpp"
#include "corvane/cutter.hpp"
#include "corvane/cutter_checks.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"

namespace VORN::CamBuilder {

char* TToolBuilder::ask_journal_class_name() { return SM_string_copy("CAM.TToolBuilder"); }

void TToolBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "TToolBuilder class received no PARAM object.");
    MillingToolBuilder::InitCreate(param);
}

tag_t TToolBuilder::CommitImpl()
{
    // Validation has to come before the base commit, so that a fault raised there stops the commit
    // first.
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    return MillingToolBuilder::CommitImpl();
}

int TToolBuilder::ToolValidation()
{
    CUTTER* cutter = dynamic_cast<CUTTER*>(GetParamObject());
    if (!cutter)
        return 1;
    CutterRecords records = CutterRecordsOf(cutter);
    int* ints = records.ints;
    double* reals = records.reals;
    GetCommonToolDate(ints, reals);
    reals[2] = ValueOf(GetTLLowCorRadBuilder());
    reals[3] = ValueOf(GetTLUpCorRadBuilder());
    reals[4] = ValueOf(GetTLHeightBuilder());
    reals[5] = ValueOf(GetTLFluteLNBuilder());
    reals[7] = ValueOf(GetTLShankDiaBuilder());
    ints[7] = ValueOf(GetTLNumFlutesBuilder());
    double record[13];
    for (double& v : record)
        v = CutterRecords::kUnset;
    // Every entry not named here stays kUnset. Entries 0 and 8 are not assigned in this method:
    // they hold what the cutter's records and GetCommonToolDate supplied.
    for (int k : {0, 2, 3, 4, 5, 7, 8})
        record[k] = reals[k];
    return CUTTER_validate_barrel_or_t(CUTTER_ask_type(cutter), record, ints);
}

} // namespace VORN::CamBuilder
