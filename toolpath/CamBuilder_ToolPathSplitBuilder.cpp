/*
 * Carries an operation's path split settings between its numbered parameters and a builder.
 * InitCreate loads the operation if needed and copies the values into members; CommitImpl writes
 * them back and sets the done flag. The transfer height lives in a child builder that commits
 * itself. Builders of this class may share one loaded operation, so destruction checks for another
 * holder before unloading.
 */
#include "toolpath/CamBuilder_ToolPathSplitBuilder.hpp"
#include "framework/CamBuilder_SharedLoad.hpp"
#include "corvane/param.hpp"
#include "dostrel/environment.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "kelmora/part.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kSplitType = 137;
constexpr int kSplitTransferUsingType = 138;
constexpr int kSplitTransferType = 139;
constexpr int kSplitTransferHeight = 140;
constexpr int kSplitDone = 141;

// Looked up on the first creation; the answer holds for the rest of the process.
bool SplitByHolderDefined()
{
    static const System::EnvironmentVariable divideByHolder("TESKA_CAM_DIVIDE_BY_HOLDER",
                                                            System::EnvironmentVariable::Reading::Session);
    // Only being defined counts, not the value: setting the variable to 0 still turns this on.
    return divideByHolder.Value() != nullptr;
}
} // namespace

void ToolPathSplitBuilder::InitCreate(PARAM* operation)
{
    if (!operation)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "ToolPathSplitBuilder class received no PARAM object.");
    init_object(PART_ask_part_of_object_p(operation));
    SetParamObject(operation);
    if (!operation->is_param_loaded())
        operation->load_param();
    // While the variable is undefined, an operation storing 2 shows 0 here, and a commit then
    // writes 1 over the 2.
    SetSplitType(SplitByHolderDefined() ? operation->ask_int(kSplitType) : 0);
    SetTransferUsingType(operation->ask_int(kSplitTransferUsingType));
    SetTransferType(operation->ask_int(kSplitTransferType));
    SetToolPathSplitHeightBuilder(InheritableToolDepBuilderFactory::Create(operation, kSplitTransferHeight));
    // Must follow SetParamObject, because the hold is taken on whatever GetParamObject returns.
    SetUnloadOnDestroy(true);
}

// Overwrites uncommitted changes with the operation's stored values; without an operation it
// raises 3775002.
void ToolPathSplitBuilder::ResetData() { InitCreate(GetParamObject()); }

void ToolPathSplitBuilder::SetToolPathSplitHeightBuilder(InheritableToolDepBuilder* builder)
{
    m_retired.Replace(this, m_transferHeightBuilderAttId, builder);
}

int ToolPathSplitBuilder::validate_nothrow()
{
    // A base class error takes precedence over the missing operation.
    if (int code = CamBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

tag_t ToolPathSplitBuilder::CommitImpl()
{
    if (!CanSkipValidationOnCommit())
        validate();
    // Checked again because a skipped validation lets a null operation get this far.
    PARAM* operation = GetParamObject();
    if (!operation)
        return NULL_TAG;
    // Goes through the setter, so the builder also reads 1 after the commit.
    if (!SplitByHolderDefined())
        SetSplitType(1);
    operation->set_int(kSplitType, m_splitType);
    operation->set_int(kSplitTransferUsingType, m_transferUsingType);
    operation->set_int(kSplitTransferType, m_transferType);
    operation->set_logical(kSplitDone, true);
    if (InheritableToolDepBuilder* height = GetToolPathSplitHeightBuilder())
        height->CommitTo();
    return operation->GetObjectTag();
}

void ToolPathSplitBuilder::SetUnloadOnDestroy(bool unload)
{
    merrow::glue::Store(this, m_unloadOnDestroy, unload);
    HoldLoad(this, ToolPathSplitBuilderClassId, GetParamObject(), unload);
}

void ToolPathSplitBuilder::implement_destroy()
{
    PARAM* operation = GetParamObject();
    if (m_unloadOnDestroy && operation && operation->is_param_loaded() &&
        !AnotherHoldsTheLoad(this, operation, ToolPathSplitBuilderClassId))
        operation->unload_param();
    // Runs even when the operation stays loaded.
    m_retired.DestroyAll();
}

void ToolPathSplitBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] { implement_destroy(); });
}

char* ToolPathSplitBuilder::ask_journal_class_name() { return SM_string_copy("CAM.ToolPathSplitBuilder"); }

} // namespace VORN::CamBuilder
