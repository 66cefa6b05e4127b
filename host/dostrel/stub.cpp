/*
 * Registers a class without attribute rows and makes objects of it through the factory.
 * HOST_create_stub asks for the class by StubClassId, so the registration held in g_stubClass must
 * have run first.
 */
#include "dostrel/stub.hpp"
#include "dostrel/om_rows.hpp"

namespace VORN::OM {
int StubClassId = 0;
}

namespace {
class Stub : public VORN::OM::TaggedObject {
public:
    Stub(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
};

VORN::OM::ClassRegistrant* const g_stubClass = new VORN::OM::ClassRegistrant(
    "VORN::OM::Stub", 0, nullptr, &VORN::OM::StubClassId, 0, 4096, 0, nullptr, "VORN::OM::TaggedObject",
    "VORN::OM::Stub", 0, nullptr, 0, VORN::OM::HostCreate<Stub>, VORN::OM::HostSizeOf<Stub>, nullptr, nullptr);
} // namespace

tag_t HOST_create_stub()
{
    return VORN::OM::ObjectFactory::CreateObject(VORN::OM::StubClassId, 1, nullptr)->GetObjectTag();
}
