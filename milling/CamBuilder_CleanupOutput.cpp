/*
 * Gives a PARAM's four cleanup distances a child builder each. Creation refuses a null PARAM, lets
 * the base take it, and then creates the children one by one, each bound to its own item number.
 * The getters hand out the attached children, and the setters attach them through the object
 * model.
 */
#include "milling/CamBuilder_CleanupOutput.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kCoValleyOverlapDistanceItem = 367;
constexpr int kCoValleyMergeDistanceItem = 368;
constexpr int kCoSteepOverlapDistanceItem = 369;
constexpr int kCoSteepMergeDistanceItem = 370;
constexpr int kCoNoParamLine = 35; // callers' logs know this error by its line
} // namespace

void CleanupOutput::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, kCoNoParamLine, -1, "cleanup Output class requires PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    // Each item number must go with its own setter: all four children have the same type, so the
    // compiler would accept a swap that made one distance edit another's item.
    SetValleyOverlapDistBuilder(InheritableDoubleBuilderFactory::Create(param, kCoValleyOverlapDistanceItem));
    SetValleyMergeDistBuilder(InheritableDoubleBuilderFactory::Create(param, kCoValleyMergeDistanceItem));
    SetSteepOverlapDistBuilder(InheritableDoubleBuilderFactory::Create(param, kCoSteepOverlapDistanceItem));
    SetSteepMergeDistBuilder(InheritableDoubleBuilderFactory::Create(param, kCoSteepMergeDistanceItem));
}

char* CleanupOutput::ask_journal_class_name() { return SM_string_copy("CAM.CleanupOutput"); }

InheritableDoubleBuilder* CleanupOutput::GetValleyOverlapDistBuilder() const
{
    return m_valleyOverlapDistBuilder.get();
}

void CleanupOutput::SetValleyOverlapDistBuilder(InheritableDoubleBuilder* builder)
{
    // Goes through the object model by attribute id instead of assigning the member; the other
    // three setters do the same.
    OM::SetReferencedObject(this, m_valleyOverlapDistBuilderAttId, builder);
}

InheritableDoubleBuilder* CleanupOutput::GetValleyMergeDistBuilder() const { return m_valleyMergeDistBuilder.get(); }

void CleanupOutput::SetValleyMergeDistBuilder(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_valleyMergeDistBuilderAttId, builder);
}

// Returns the attached child itself, so a change made through the pointer is a change to this
// builder's distance.
InheritableDoubleBuilder* CleanupOutput::GetSteepOverlapDistBuilder() const { return m_steepOverlapDistBuilder.get(); }

void CleanupOutput::SetSteepOverlapDistBuilder(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_steepOverlapDistBuilderAttId, builder);
}

InheritableDoubleBuilder* CleanupOutput::GetSteepMergeDistBuilder() const { return m_steepMergeDistBuilder.get(); }

void CleanupOutput::SetSteepMergeDistBuilder(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_steepMergeDistBuilderAttId, builder);
}

} // namespace VORN::CamBuilder
