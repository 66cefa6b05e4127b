/*
 * Loads and stores the settings for side passes and depth passes. InitCreate copies plain values
 * from the PARAM into attributes, makes or refreshes the three side builders, and takes references
 * to depth builders supplied by the deriving class. CommitToImpl validates and then writes the
 * plain values and side builders back to the same items. The plain items are skipped, in both
 * directions, when their status says they do not apply.
 */
#include "milling/CamBuilder_MultiplePassesBaseBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"

namespace VORN::CamBuilder {

namespace MultiplePassesBaseBuilderLocal {

// The depth increment, total depth and number of depth passes have no item here, because their
// values come in through the shared builders.
enum Item : int {
    kMpbDoSidePasses = 1827,
    kMpbTotalThickness = 1828,
    kMpbSideStepMethod = 1829,
    kMpbSideIncrement = 1830,
    kMpbNumSidePasses = 1831,
    kMpbMultipassOrder = 1832,
    kMpbDoDepthPasses = 1833,
};

bool MpbApplies(const PARAM* param, int index) { return param->ask_status(index) != PARAM_STATUS_NOT_APPLICABLE; }

// A value builder refreshed when there is one, else made on the item.
template <class Builder, class Factory>
void MpbRefreshOrCreate(OM::Object* owner, const OM::AttributeId& att, Builder* builder, PARAM* param, int index)
{
    // Refreshing keeps the existing object, so pointers handed out earlier stay good when
    // InitCreate runs again.
    if (builder)
        builder->UpdateData();
    else
        OM::SetReferencedObject(owner, att, Factory::Create(param, index));
}

} // namespace MultiplePassesBaseBuilderLocal

void MultiplePassesBaseBuilder::InitCreate(PARAM* param, InheritableDoubleBuilder* totalDepth,
                                           InheritableDoubleBuilder* depthIncrement,
                                           InheritableIntBuilder* numDepthPasses,
                                           JAX_BASE_BUILDER* depthStepMethodBuilder, const char* jaName)
{
    using namespace MultiplePassesBaseBuilderLocal;
    // Checked first, because the lines below call straight into the PARAM.
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "MultiplePassesBaseBuilder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    if (MpbApplies(param, kMpbDoSidePasses))
        merrow::glue::StoreValue(this, m_doSidePasses, param->ask_logical(kMpbDoSidePasses));
    // The three side builders are made without asking the item's status, unlike the plain values
    // around them.
    MpbRefreshOrCreate<InheritableDoubleBuilder, InheritableDoubleBuilderFactory>(
        this, m_totalThicknessBuilderAttId, GetTotalThicknessBuilder(), param, kMpbTotalThickness);
    if (MpbApplies(param, kMpbSideStepMethod))
        merrow::glue::StoreValue(this, m_sideStepMethod, param->ask_int(kMpbSideStepMethod));
    MpbRefreshOrCreate<InheritableDoubleBuilder, InheritableDoubleBuilderFactory>(
        this, m_sideIncrementBuilderAttId, GetSideIncrementBuilder(), param, kMpbSideIncrement);
    MpbRefreshOrCreate<InheritableIntBuilder, InheritableIntBuilderFactory>(
        this, m_numSidePassesBuilderAttId, GetNumSidePassesBuilder(), param, kMpbNumSidePasses);
    if (MpbApplies(param, kMpbDoDepthPasses))
        merrow::glue::StoreValue(this, m_doDepthPasses, param->ask_logical(kMpbDoDepthPasses));
    // A virtual call, so an override in a deriving class takes effect while the object is being
    // set up.
    SetSharedBuilders(totalDepth, depthIncrement, numDepthPasses, depthStepMethodBuilder, jaName);
    if (MpbApplies(param, kMpbMultipassOrder))
        merrow::glue::StoreValue(this, m_multipassOrder, param->ask_int(kMpbMultipassOrder));
}

void MultiplePassesBaseBuilder::SetSharedBuilders(InheritableDoubleBuilder* totalDepth,
                                                  InheritableDoubleBuilder* depthIncrement,
                                                  InheritableIntBuilder* numDepthPasses,
                                                  JAX_BASE_BUILDER* depthStepMethodBuilder, const char* jaName)
{
    // Null means no change, not clear: passing only a depth increment leaves the total depth, step
    // method and number of passes as they were.
    if (totalDepth)
        OM::SetReferencedObject(this, m_totalDepthBuilderAttId, totalDepth);
    // Builder and name are stored as a pair, since the name says where to find the value in that
    // builder. A name passed without a builder is ignored.
    if (depthStepMethodBuilder) {
        OM::SetReferencedObject(this, m_depthStepMethodBuilderAttId, depthStepMethodBuilder);
        merrow::glue::StoreText(this, m_jaNameForDepthStepMethod, jaName);
    }
    if (depthIncrement)
        OM::SetReferencedObject(this, m_depthIncrementBuilderAttId, depthIncrement);
    if (numDepthPasses)
        OM::SetReferencedObject(this, m_numDepthPassesBuilderAttId, numDepthPasses);
}

void MultiplePassesBaseBuilder::CommitToImpl()
{
    using namespace MultiplePassesBaseBuilderLocal;
    // Runs before the first write to the PARAM. It is left out when the builder's flag allows
    // validation to be skipped.
    if (!CanSkipValidationOnCommit())
        validate();
    PARAM* param = GetParamObject();
    // Without a PARAM there is nothing to write to, though validation has already run by then.
    if (!param)
        return;
    // The status is asked again at commit and not remembered from InitCreate, so an item that has
    // stopped applying in between is left alone.
    if (MpbApplies(param, kMpbDoSidePasses))
        param->set_logical(kMpbDoSidePasses, m_doSidePasses);
    if (MpbApplies(param, kMpbSideStepMethod))
        param->set_int(kMpbSideStepMethod, m_sideStepMethod);
    // The side builders write their own items. No status is asked here, in line with how
    // InitCreate makes them.
    CommitIfAny(GetTotalThicknessBuilder());
    CommitIfAny(GetSideIncrementBuilder());
    CommitIfAny(GetNumSidePassesBuilder());
    if (MpbApplies(param, kMpbDoDepthPasses))
        param->set_logical(kMpbDoDepthPasses, m_doDepthPasses);
    if (MpbApplies(param, kMpbMultipassOrder))
        param->set_int(kMpbMultipassOrder, m_multipassOrder);
}

InheritableDoubleBuilder* MultiplePassesBaseBuilder::GetTotalThicknessBuilder() const
{
    return m_totalThicknessBuilder.get();
}

void MultiplePassesBaseBuilder::SetTotalThicknessBuilder(InheritableDoubleBuilder* builder)
{
    // Replaces the owned builder. A later InitCreate refreshes the one set here and does not make
    // another.
    OM::SetReferencedObject(this, m_totalThicknessBuilderAttId, builder);
}

InheritableDoubleBuilder* MultiplePassesBaseBuilder::GetSideIncrementBuilder() const
{
    return m_sideIncrementBuilder.get();
}

void MultiplePassesBaseBuilder::SetSideIncrementBuilder(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_sideIncrementBuilderAttId, builder);
}

InheritableIntBuilder* MultiplePassesBaseBuilder::GetNumSidePassesBuilder() const
{
    return m_numSidePassesBuilder.get();
}

void MultiplePassesBaseBuilder::SetNumSidePassesBuilder(InheritableIntBuilder* builder)
{
    OM::SetReferencedObject(this, m_numSidePassesBuilderAttId, builder);
}

// The depth builders are plain references, not owned ones, and this class has no public setters
// for them; they change through SetSharedBuilders.
InheritableDoubleBuilder* MultiplePassesBaseBuilder::GetTotalDepthBuilder() const { return m_totalDepthBuilder.get(); }

InheritableDoubleBuilder* MultiplePassesBaseBuilder::GetDepthIncrementBuilder() const
{
    return m_depthIncrementBuilder.get();
}

InheritableIntBuilder* MultiplePassesBaseBuilder::GetNumDepthPassesBuilder() const
{
    return m_numDepthPassesBuilder.get();
}

JAX_BASE_BUILDER* MultiplePassesBaseBuilder::GetDepthStepMethodBuilder() const
{
    // Read it together with GetJaNameForDepthStepMethod, which gives the name stored along with
    // this builder.
    return m_depthStepMethodBuilder.get();
}

} // namespace VORN::CamBuilder
