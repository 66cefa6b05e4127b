/*
 * Builds, checks and commits a thread milling operation around a PARAM. InitCreate fills in the
 * owned builders and reads the spring passes, and ResetData runs it again on the same PARAM.
 * CommitImpl writes the owned builders and the spring passes before handing over to the base
 * class.
 */
#include "holes/CamBuilder_ThreadMillingBuilder.hpp"
#include "corvane/feature_operation.hpp"
#include "dostrel/memory.hpp"
#include "holes/CamBuilder_HelicalCommon.hpp"
#include "holes/CamBuilder_NcmHoleMachining.hpp"
#include "holes/CamBuilder_ThreadMillingCutParameters.hpp"
#include "holes/CamBuilder_ThreadMillingStepoverBuilder.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"

namespace VORN::CamBuilder {

namespace ThreadMillingBuilderLocal {
constexpr int kSpringPassesItem = 7233;
// These match ThreadMillingStepoverBuilder, which takes type 0 as axial and any other value as
// radial.
constexpr int kAxial = 0;
constexpr int kRadial = 1;
} // namespace ThreadMillingBuilderLocal

void ThreadMillingBuilder::InitCreate(PARAM* param)
{
    using namespace ThreadMillingBuilderLocal;
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "ThreadMillingBuilder class received no PARAM object.");
    OperationBuilder::InitCreate(param);
    // The test for an existing builder lets ResetData come through here again without replacing
    // the feeds or non-cutting moves already owned.
    if (!GetFeedsBuilder())
        SetFeedsBuilder(FeedsBuilderFactory::Create(param));
    if (!GetNonCuttingBuilder())
        SetNonCuttingBuilder(NcmHoleMachiningFactory::Create(param));
    if (ThreadMillingStepoverBuilder* axial = GetAxialStepover())
        axial->UpdateData();
    else
        OM::SetReferencedObject(this, m_axialStepoverAttId, ThreadMillingStepoverBuilderFactory::Create(param, kAxial));
    if (ThreadMillingStepoverBuilder* radial = GetRadialStepover())
        radial->UpdateData();
    else
        OM::SetReferencedObject(this, m_radialStepoverAttId,
                                ThreadMillingStepoverBuilderFactory::Create(param, kRadial));
    if (!GetCutParameters())
        SetCutParameters(ThreadMillingCutParametersFactory::Create(param));
    // Read on each run, so a reset drops an uncommitted value: with 3 set on the builder and 1 in
    // the item, it goes back to 1.
    SetSpringPasses(param->ask_int(kSpringPassesItem));
    // The static_cast below is valid only for this class or one derived from it, so other PARAM
    // classes skip the link back to this builder.
    if (OM::IsSubClass(param->GetClassId(), Cam::ThreadMilling::ClassId))
        static_cast<Cam::ThreadMilling*>(param)->GetFeatureOperationData().SetBuilder(this);
}

// Appends to the caller's vector without clearing it: {5} becomes {5, -1, 1}.
void ThreadMillingBuilder::GetValidMotionOutputTypes(std::vector<int>& types) { types.insert(types.end(), {-1, 1}); }

int ThreadMillingBuilder::validate_nothrow()
{
    // The first non-zero code ends the checks, so base refusals hide those of the feeds, and an
    // axial refusal hides a radial one.
    if (int code = OperationBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    // The commit hands the feeds this builder's skip flag: they validate there by it, not by their own.
    if (int code = OwnerCheckedRefusalOf(false, CanSkipValidationOnCommit(), GetFeedsBuilder()))
        return code;
    // A stepover that is not there counts as valid.
    for (ThreadMillingStepoverBuilder* stepover : {GetAxialStepover(), GetRadialStepover()})
        if (int code = stepover ? stepover->validate_nothrow() : 0)
            return code;
    return 0;
}

tag_t ThreadMillingBuilder::CommitImpl()
{
    using namespace ThreadMillingBuilderLocal;
    // The feeds and the class's own items go first: what the base would refuse is raised before them.
    const auto writing = CheckBeforeWriting();
    PARAM* param = GetParamObject();
    // Without a PARAM there are no items to write, so only the base commit runs.
    if (!param)
        return OperationBuilder::CommitImpl();
    for (CamBaseBuilder* builder : {static_cast<CamBaseBuilder*>(GetFeedsBuilder()),
                                    static_cast<CamBaseBuilder*>(GetAxialStepover()),
                                    static_cast<CamBaseBuilder*>(GetRadialStepover()),
                                    static_cast<CamBaseBuilder*>(GetCutParameters())})
        helical::CommitOwned(this, builder);
    param->set_int(kSpringPassesItem, m_springPasses);
    OperationBuilder::CommitImpl();
    // The result is the PARAM's tag; the base commit's own return value is dropped.
    return param->ask_object_tag();
}

char* ThreadMillingBuilder::ask_journal_class_name() { return SM_string_copy("CAM.ThreadMillingBuilder"); }

ThreadMillingStepoverBuilder* ThreadMillingBuilder::GetAxialStepover() const { return m_axialStepover.get(); }
ThreadMillingStepoverBuilder* ThreadMillingBuilder::GetRadialStepover() const { return m_radialStepover.get(); }

void ThreadMillingBuilder::ResetData() { InitCreate(GetParamObject()); }

} // namespace VORN::CamBuilder
