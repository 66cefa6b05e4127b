/*
 * Puts a builder over an existing generic motion operation and raises when the object is missing,
 * of another class or has an unsupported move type. InitCreate can run again through ResetData, so
 * the feeds and probe builders are made only when absent, while the root, where the build has one,
 * is renewed each time. A commit writes those two sub-builders before the base's items.
 */
#include "motion/CamBuilder_GmcOpBuilder.hpp"
#include "corvane/gmc_op.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"
#if !MERROW_OLDER_BUILD
#include "motion/CamBuilder_GmcRoot.hpp"
#endif
#include "motion/CamBuilder_ProbeParamsBuilder.hpp"

namespace VORN::CamBuilder {

namespace {

constexpr int kGmcOpUnsupportedMove = 3775999;
constexpr const char* kGmcOpUnsupportedText =
    " Generic Motion Operation has a Move Type not supported in this KVARO Version ";

} // namespace

void GmcOpBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "GmcOpBuilder class received no PARAM object.");
    auto* operation = dynamic_cast<Cam::GmcOp*>(param);
    if (!operation)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "GmcOpBuilder class,PARAM object can't cast to GmcOp.");
    // The refusals all come before the base's InitCreate, so a refused object has changed nothing
    // in the builder.
    if (!operation->IsMoveTypeSupported(0))
        ERROR_raise(MERROW_FILE, __LINE__, kGmcOpUnsupportedMove, "%s", kGmcOpUnsupportedText);
    OperationBuilder::InitCreate(param);
    if (!GetFeedsBuilder())
        SetFeedsBuilder(FeedsBuilderFactory::Create(param));
    if (!GetProbeParamsBuilder())
        SetProbeParamsBuilder(ProbeParamsBuilderFactory::Create(param));
#if MERROW_OLDER_BUILD
    // The older data has no SetBuilder: its builder attribute is set directly.
    if (Cam::GmcOpData* data = operation->GetGmcOpData())
        OM_set_tag(data, Cam::GmcOpData::m_builderAttId, GetObjectTag());
#else
    Cam::GmcOpData::SetBuilder(operation->GetGmcOpData(), this);
    // A new root every time; the one it replaces lives as long as this builder.
    SetGmcRoot(GmcRootFactory::Create(operation->GetPathEntity(), operation, operation->ask_cutter()));
#endif
}

void GmcOpBuilder::ResetData() { InitCreate(GetParamObject()); }

char* GmcOpBuilder::ask_journal_class_name() { return SM_string_copy("CAM.GmcOpBuilder"); }

int GmcOpBuilder::validate_nothrow()
{
    // A code from the base takes precedence; the move type is looked at only when the base finds
    // nothing.
    if (int code = OperationBuilder::validate_nothrow())
        return code;
    PARAM* param = GetParamObject();
    if (!param)
        return 3775002;
    auto* operation = dynamic_cast<Cam::GmcOp*>(param);
    if (operation && !operation->IsMoveTypeSupported(0))
        return kGmcOpUnsupportedMove;
    return 0;
}

tag_t GmcOpBuilder::CommitImpl()
{
    // The feeds and the class's own items go first: what the base would refuse is raised before them.
    const auto writing = CheckBeforeWriting();
    CommitIfAny(GetFeedsBuilder());
    CommitIfAny(GetProbeParamsBuilder());
    OperationBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    return param ? param->ask_tag() : NULL_TAG;
}

#if !MERROW_OLDER_BUILD
void GmcOpBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] {
        // Roots replaced by earlier resets are held only in this list, so they are destroyed here,
        // before the base's teardown.
        m_retired.DestroyAll();
        OperationBuilder::cascade_destroy();
    });
}

GmcRoot* GmcOpBuilder::GetGmcRoot() const { return m_gmcRoot.get(); }

void GmcOpBuilder::SetGmcRoot(GmcRoot* root) { m_retired.Replace(this, m_gmcRootAttId, root); }
#endif

ProbeParamsBuilder* GmcOpBuilder::GetProbeParamsBuilder() const { return m_probeParamsBuilder.get(); }

void GmcOpBuilder::SetProbeParamsBuilder(ProbeParamsBuilder* builder)
{
    // A plain reference: unlike a replaced root, a replaced probe builder is not put on the
    // retired list. InitCreate calls this only when there is none yet.
    OM::SetReferencedObject(this, m_probeParamsBuilderAttId, builder);
}

} // namespace VORN::CamBuilder
