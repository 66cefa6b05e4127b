#pragma once
// Attribute rows and callbacks for the host's own registered classes.
#include "om.hpp"
#include <new>

namespace VORN::OM {

// A tag row of a host class that links an object to what owns it or to its siblings there (an event to its path and
// its neighbours): no holding, so it does not count among the holders of what it names.
constexpr int FlagLinkOnly = 0x40000000;

inline ClassAttributeStruct HostRow(int* classId, AttributeId* id, const char* name, int offset, int dataType,
                                    int flags, const char* const* allowed = nullptr)
{
    ClassAttributeStruct r{};
    r.classId = classId;
    r.attributeId = id;
    r.name = name;
    r.allowedClasses = allowed;
    r.minusOne0 = r.minusOne1 = -1;
    r.offset = offset;
    r.flags = flags;
    r.dataType = dataType;
    r.extra = dataType == TypeReference ? 65536 : 0;
    return r;
}

template <class T>
void* HostCreate(void* memory, int a, void* b)
{
    return memory ? static_cast<Object*>(new (memory) T(a, b)) : nullptr;
}

template <class T>
int HostSizeOf()
{
    return static_cast<int>(sizeof(T));
}

} // namespace VORN::OM

// Member offsets of registered classes. They are not standard-layout; the build accepts offsetof on them.
#define HOST_OFFSET(Class, member) static_cast<int>(offsetof(Class, member))
