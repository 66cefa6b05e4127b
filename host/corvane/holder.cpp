/*
 * Keeps the four numbers of a holder section as one object-model array and creates such objects
 * for the tag of a cutter. The setters share a single logged write. The test surface shares one
 * state: its refuse flag steers the factory, while its result and its list of records serve the
 * section check, which judges nothing itself.
 */
#include "holder.hpp"
#include "corvane/param.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/om_rows.hpp"

#include <cmath>
#include <string>

namespace OM = VORN::OM;

int HOLDER::ClassId = 0;
OM::AttributeId HOLDER::m_valuesAttId;

namespace {
OM::ClassAttributeStruct g_holderRows[] = {
    OM::HostRow(&HOLDER::ClassId, &HOLDER::m_valuesAttId, "m_values", HOST_OFFSET(HOLDER, m_values),
                OM::FixedArrayType(4, OM::TypeDouble), OM::FlagPlain),
};
OM::ClassRegistrant* const g_holderClass =
    new OM::ClassRegistrant("VORN::HOLDER", 0, nullptr, &HOLDER::ClassId, 0, 4096, 1, g_holderRows, "VORN::OM::TaggedObject",
                            "VORN::CORVANE", 0, nullptr, 0, OM::HostCreate<HOLDER>, OM::HostSizeOf<HOLDER>, nullptr,
                            nullptr);

struct HolderState {
    bool refuse = false;
    int checkResult = 0;
    std::vector<HOLDER_section_s> checks;
};

HolderState& holderState()
{
    static HolderState* s = new HolderState; // outlives the objects destroyed at exit
    return *s;
}
HOST_RESET_HOOK([] { holderState() = HolderState{}; });
} // namespace

void HOLDER::set(int k, double value)
{
    // The object is logged before the change, so that undo has the old value to go back to.
    OM::OM__log(this);
    m_values[k] = value;
}

double HOLDER::GetAngleFromUpperDia(double lowerDiameter, double upperDiameter, double length)
{
    // Half the difference is the radial rise: 20 and 40 over length 10 give atan2(10, 10), about
    // 0.785.
    return std::atan2((upperDiameter - lowerDiameter) * 0.5, length);
}

double HOLDER::GetUpperDiaFromAngle(double lowerDiameter, double angle, double length)
{
    // Inverse of the function above: 20 + 2 * 10 * tan(0.785) is 40 again.
    return lowerDiameter + 2.0 * length * std::tan(angle);
}

HOLDER* HOLDERFactory::object(tag_t tool)
{
    OM::Object* o = TAG_ask_pointer_of_tag(tool);
    // Each refusal returns before anything is created or journaled.
    if (holderState().refuse || !o || !OM::IsSubClass(o->GetClassId(), CUTTER::ClassId))
        return nullptr;
    auto* holder = static_cast<HOLDER*>(OM::ObjectFactory::CreateObject(HOLDER::ClassId, 1, nullptr));
    holder->SetAssignedPart(o->GetAssignedPart());
    if (HOST_journal_on())
        HOST_journal_record({"HOLDERFactory::object", corvane::NameOf(static_cast<PARAM*>(o)), 0, -1,
                             std::to_string(holder->GetObjectTag())});
    return holder;
}

int HOLDER_validate_section(const HOLDER_section_s* section)
{
    HolderState& s = holderState();
    s.checks.push_back(*section);
    return s.checkResult;
}

void HOST_refuse_holders(bool refuse) { holderState().refuse = refuse; }
void HOST_script_holder_section_check(int result) { holderState().checkResult = result; }
const std::vector<HOLDER_section_s>& HOST_holder_section_checks() { return holderState().checks; }
