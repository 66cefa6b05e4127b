#pragma once
// Environment variables of the host process, as the system's switches read them.
#include "host_export.hpp"

#include <string>

namespace VORN::System {

// One variable. The answer is read from the process environment on the first query and kept, so a
// function-static variable reads the environment once per process; a host reset makes every variable
// read it again at its next query.
class HOST_API EnvironmentVariable {
public:
    // Session: the answer read on the first query holds until the host reset, whatever the environment does
    // meanwhile (HOST_set_environment_variable included), for settings that last the whole process.
    enum class Reading { Current, Session };
    explicit EnvironmentVariable(const char* name, Reading reading = Reading::Current);
    // Set to a value other than "", "0", "false", "no" or "off" (letter case aside).
    bool IsEnabled() const;
    // The value, or null when the variable is not defined (an empty value is defined).
    const char* Value() const;

private:
    void Refresh() const;
    std::string m_name;
    Reading m_reading;
    mutable unsigned m_generation; // of the host reset (or re-read) the answer was read after
    mutable bool m_enabled = false;
    mutable bool m_defined = false;
    mutable std::string m_value;
};

} // namespace VORN::System

// The value of the variable in the process environment now, or null when it is not defined (an empty value is
// defined). Read at every call.
HOST_API const char* ENV_translate_variable(const char* name);

// Test surface. Every variable reads the environment again at its next query, without a host reset.
HOST_API void HOST_reread_environment();
// Sets the variable in the process environment (null value: unsets it) and makes every variable read it again.
// The host reset puts back the value it had before the first such call. A null or empty name, or one holding
// '=', does nothing.
HOST_API void HOST_set_environment_variable(const char* name, const char* value);
