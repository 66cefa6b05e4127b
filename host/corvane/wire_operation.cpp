// The settings a wire operation or group keeps behind the core's accessors.
#include "operations.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"

#include <array>
#include <string>
#include <unordered_map>

namespace OM = VORN::OM;

namespace {
constexpr const char* kWireOperationFile = "wire_operation";

using Fields = std::array<int, HOST_WIRE_FIELD_COUNT>;

std::unordered_map<tag_t, Fields>& wireOperationStore()
{
    static auto* s = new std::unordered_map<tag_t, Fields>; // outlives the objects destroyed at exit
    return *s;
}
HOST_RESET_HOOK([] { wireOperationStore().clear(); });

class WireFieldUndo : public OM::UndoEntry {
public:
    WireFieldUndo(tag_t param, HOST_wire_field_t field, int value) : m_param(param), m_field(field), m_value(value) {}
    void Restore() override { wireOperationStore()[m_param][m_field] = m_value; }

private:
    tag_t m_param;
    HOST_wire_field_t m_field;
    int m_value;
};

PARAM* wireOperationChecked(PARAM* param, const char* call)
{
    if (!param)
        ERROR_raise(kWireOperationFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "%s received no PARAM object.", call);
    return param;
}

int wireOperationAsk(PARAM* param, HOST_wire_field_t field, const char* call)
{
    wireOperationChecked(param, call);
    if (HOST_read_trace_on())
        HOST_trace_read(call, corvane::NameOf(param), 0);
    auto it = wireOperationStore().find(param->GetObjectTag());
    return it == wireOperationStore().end() ? 0 : it->second[field];
}

void wireOperationSet(PARAM* param, HOST_wire_field_t field, int value, const char* call, std::string text)
{
    wireOperationChecked(param, call);
    Fields& fields = wireOperationStore()[param->GetObjectTag()];
    if (OM::UndoActive())
        OM::UndoRecord(new WireFieldUndo(param->GetObjectTag(), field, fields[field]));
    fields[field] = value;
    if (HOST_journal_on())
        HOST_journal_record({call, corvane::NameOf(param), 0, -1, std::move(text)});
}

void checkField(PARAM* param, HOST_wire_field_t field, const char* call)
{
    if (!param || field < 0 || field >= HOST_WIRE_FIELD_COUNT)
        ERROR_raise(kWireOperationFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "%s received %s.", call,
                    param ? "an unknown field" : "no PARAM object");
}
} // namespace

#define WIRE_INT_FIELD(FIELD, name)                                                                                  \
    int WEOP__ask_##name(PARAM* param) { return wireOperationAsk(param, FIELD, "WEOP__ask_" #name); }                            \
    void WEOP__set_##name(PARAM* param, int value)                                                                   \
    {                                                                                                                \
        wireOperationSet(param, FIELD, value, "WEOP__set_" #name, std::to_string(value));                                         \
    }

WIRE_INT_FIELD(HOST_WIRE_LEADIN_TYPE, leadin_type)
WIRE_INT_FIELD(HOST_WIRE_LEADOUT_TYPE, leadout_type)
WIRE_INT_FIELD(HOST_WIRE_LEADOUT_SAMEAS_LEADIN, leadout_sameas_leadin)
WIRE_INT_FIELD(HOST_WIRE_CUTCOM_ON_POS, cutcom_on_pos)
WIRE_INT_FIELD(HOST_WIRE_CUTCOM_OFF, cutcom_off)
WIRE_INT_FIELD(HOST_WIRE_CUTCOM_OFF_POS, cutcom_off_pos)
WIRE_INT_FIELD(HOST_WIRE_STOP_FLAG, stop_flag)
WIRE_INT_FIELD(HOST_WIRE_STOP_TYPE, stop_type)
WIRE_INT_FIELD(HOST_WIRE_WIRE_POS, wire_pos)
WIRE_INT_FIELD(HOST_WIRE_CUT_DIRECTION, cut_direction)
#undef WIRE_INT_FIELD

bool WEOP__ask_non_tilt_leadin(PARAM* param)
{
    return wireOperationAsk(param, HOST_WIRE_NON_TILT_LEADIN, "WEOP__ask_non_tilt_leadin") != 0;
}

void WEOP__set_non_tilt_leadin(PARAM* param, bool on)
{
    wireOperationSet(param, HOST_WIRE_NON_TILT_LEADIN, on ? 1 : 0, "WEOP__set_non_tilt_leadin", on ? "true" : "false");
}

int WEOP__ask_axis_type(PARAM* param) { return wireOperationAsk(param, HOST_WIRE_AXIS_TYPE, "WEOP__ask_axis_type"); }

void HOST_set_wire_field(PARAM* param, HOST_wire_field_t field, int value)
{
    checkField(param, field, "HOST_set_wire_field");
    wireOperationStore()[param->GetObjectTag()][field] = value;
}

int HOST_wire_field(PARAM* param, HOST_wire_field_t field)
{
    checkField(param, field, "HOST_wire_field");
    auto it = wireOperationStore().find(param->GetObjectTag());
    return it == wireOperationStore().end() ? 0 : it->second[field];
}
