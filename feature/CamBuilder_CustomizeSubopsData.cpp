/*
 * Fills a move type's data object and keeps its reference to the parameter builder through the
 * object model, on creation and on copying.
 */
#include "feature/CamBuilder_CustomizeSubopsData.hpp"
#include "dostrel/error.hpp"
#include "feature/CamBuilder_CustomizeSubopParameter.hpp"

namespace VORN::CamBuilder {

void CustomizeSubopsData::InitCreate(CustomizeSubopParameter* builder, int moveType, const UString& name, int itemID)
{
    // With a checking level of 0 a null builder passes unreported and is stored as it is.
    if (!builder && MACH__checking_level > 0)
        ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s", "builder != NULL");
    SetBuilder(builder);
    SetMoveType(moveType);
    SetName(name);
    SetItemID(itemID);
    SetChecked(false);
}

void CustomizeSubopsData::post_copy()
{
    // The base class finishes its part before the builder is replaced.
    OM::MethodicObject::post_copy();
    if (CustomizeSubopParameter* builder = GetBuilder())
        SetBuilder(static_cast<CustomizeSubopParameter*>(OM_deep_copy_object(builder, this)));
}

CustomizeSubopParameter* CustomizeSubopsData::GetBuilder() const { return m_builder.get(); }

void CustomizeSubopsData::SetBuilder(CustomizeSubopParameter* builder)
{
    OM::SetReferencedObject(this, m_builderAttId, builder);
}

} // namespace VORN::CamBuilder
