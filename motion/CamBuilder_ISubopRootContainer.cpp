/*
 * Gives the root interface bodies that raise an error instead of answering, so a root class that
 * lacks an override fails at the call. Each body passes its line, its message and itself to one
 * helper, which does not return; that is why no body has a return statement.
 */
#include "motion/CamBuilder_ISubopRootContainer.hpp"
#include "dostrel/error.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_Glue.hpp"

namespace VORN::CamBuilder {

namespace {

// 580203 naming the object and, for an object of the object manager, its class.
[[noreturn]] void RaiseSubopAbstract(int line, const char* format, const void* self, const void* object)
{
    // The pointer comes as void, so callers must pass the result of a cast to OM::Object, not this
    // itself; a null one leaves the class name empty.
    auto* om = static_cast<const OM::Object*>(object);
    ERROR_raise(MERROW_FILE, line, 580203, format, self, om ? OM_ask_class_name(om->GetClassId()) : "");
}

} // namespace

PATH_entity* ISubopRootContainer::GetPath() const
{
    RaiseSubopAbstract(__LINE__, "Attempt to invoke abstract method ISubopRootContainer::GetPath on &%p of class %s", this,
                       dynamic_cast<const OM::Object*>(this));
}

CUTTER* ISubopRootContainer::GetCutter() const
{
    RaiseSubopAbstract(__LINE__, "Attempt to invoke abstract method ISubopRootContainer::GetCutter on &%p of class %s",
                       this, dynamic_cast<const OM::Object*>(this));
}

Cam::ISubop* ISubopRootContainer::CopySubop(Cam::ISubop*)
{
    RaiseSubopAbstract(__LINE__, "Attempt to invoke abstract method ISubopRootContainer::CopySubop on &%p of class %s",
                       this, dynamic_cast<const OM::Object*>(this));
}

bool ISubopRootContainer::SupportRounding()
{
    RaiseSubopAbstract(__LINE__,
                       "Attempt to invoke abstract method ISubopRootContainer::SupportRounding on &%p of class %s",
                       this, dynamic_cast<const OM::Object*>(this));
}

} // namespace VORN::CamBuilder
