/*
 * Sets up the two value builders for cutting in several depths, one for the increment and one for
 * the number of passes, each bound to its own PARAM item. InitCreate must run first, as it makes
 * both builders and stores them through the private setters. The getters then hand out the stored
 * pointers.
 */
#include "milling/CamBuilder_MultiDepthCut.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kMdcIncrItem = 414;
constexpr int kMdcPassesItem = 408;
constexpr int kMdcNoParamLine = 36; // callers' logs know this error by its line
} // namespace

void MultiDepthCut::InitCreate(PARAM* param)
{
    // Tested before the base class and the two factories are given the PARAM.
    if (!param)
        ERROR_raise(MERROW_FILE, kMdcNoParamLine, -1, "%s", ""); // this error has never carried a text
    CamCiBaseBuilder::InitCreate(param);
    SetCutMultiDepthIncrBuilder(InheritableDoubleBuilderFactory::Create(param, kMdcIncrItem));
    SetCutMultiDepthPassesBuilder(InheritableIntBuilderFactory::Create(param, kMdcPassesItem));
}

char* MultiDepthCut::ask_journal_class_name() { return SM_string_copy("CAM.MultiDepthCut"); }

InheritableDoubleBuilder* MultiDepthCut::GetCutMultiDepthIncrBuilder() const
{
    return m_cutMultiDepthIncrBuilder.get();
}

void MultiDepthCut::SetCutMultiDepthIncrBuilder(InheritableDoubleBuilder* builder)
{
    // Set through the attribute id, not by assigning the member directly.
    OM::SetReferencedObject(this, m_cutMultiDepthIncrBuilderAttId, builder);
}

InheritableIntBuilder* MultiDepthCut::GetCutMultiDepthPassesBuilder() const
{
    return m_cutMultiDepthPassesBuilder.get();
}

void MultiDepthCut::SetCutMultiDepthPassesBuilder(InheritableIntBuilder* builder)
{
    OM::SetReferencedObject(this, m_cutMultiDepthPassesBuilderAttId, builder);
}

} // namespace VORN::CamBuilder
