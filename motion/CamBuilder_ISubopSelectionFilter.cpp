/*
 * Gives the selection filter bodies that raise an error naming the method and the object, so a
 * filter class without its own override fails at the call.
 */
#include "motion/CamBuilder_ISubopSelectionFilter.hpp"
#include "dostrel/error.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_Glue.hpp"

namespace VORN::CamBuilder {

namespace {

// 580203 naming the object and, for an object of the object manager, its class.
[[noreturn]] void RaiseFilterAbstract(int line, const char* format, const void* self, const void* object)
{
    // Casting back from void is valid only for a pointer that was an OM::Object before, which the
    // dynamic_cast in each caller ensures; null gives an empty class name.
    auto* om = static_cast<const OM::Object*>(object);
    ERROR_raise(MERROW_FILE, line, 580203, format, self, om ? OM_ask_class_name(om->GetClassId()) : "");
}

} // namespace

bool ISubopSelectionFilter::ValidateSubop(Cam::ISubop*) const
{
    RaiseFilterAbstract(__LINE__,
                       "Attempt to invoke abstract method ISubopSelectionFilter::ValidateSubop on &%p of class %s",
                       this, dynamic_cast<const OM::Object*>(this));
}

void ISubopSelectionFilter::SetSubopFilterType(int)
{
    RaiseFilterAbstract(__LINE__,
                       "Attempt to invoke abstract method ISubopSelectionFilter::SetSubopFilterType on &%p of class %s",
                       this, dynamic_cast<const OM::Object*>(this));
}

} // namespace VORN::CamBuilder
