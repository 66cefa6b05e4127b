/*
 * Holds the steps the typed parameters share: binding to a part first, then, once the value is
 * stored, the common fields.
 */
#include "framework/CamBuilder_UdeParameter.hpp"
#include "framework/CamBuilder_Ude.hpp"
#include "corvane/param.hpp"
#include "kelmora/part.hpp"

namespace VORN::CamBuilder {

char* UdeParameter::ask_journal_class_name() { return SM_string_copy("CAM.UdeParameter"); }

void UdeParameter::BindTo(Ude* owner)
{
    // A null owner has no part to give, so a null object is looked up instead.
    init_object(owner ? owner->ask_owning_part() : PART_ask_part_of_object_p(nullptr));
}

void UdeParameter::BindTo(PARAM* param) { init_object(PART_ask_part_of_object_p(param)); }

void UdeParameter::StoreFields(const char* name, const UString& label, bool optional, bool active)
{
    SetParameterName(name);
    SetParameterLabel(label);
    SetParameterOptional(optional);
    SetActive(active);
}

} // namespace VORN::CamBuilder
