/*
 * Answers queries about environment variables from a cached reading and lets tests change the
 * environment and have it restored. Each variable remembers the generation its answer was read
 * under and reads again once the matching counter has moved on. A test's change moves one counter;
 * the host reset moves both and puts the saved values back.
 */
#include "environment.hpp"
#include "om.hpp"

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <strings.h>

namespace {
// 0 is never current: a variable made before any reset still reads the environment once.
unsigned g_environmentGeneration = 1;
// Counts host resets only: what session variables follow.
unsigned g_environmentSessionGeneration = 1;
// The values variables had before a test first set them, put back at the reset.
std::map<std::string, std::optional<std::string>>& before()
{
    static auto* values = new std::map<std::string, std::optional<std::string>>;
    return *values;
}
HOST_RESET_HOOK([] {
    for (const auto& [name, value] : before())
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    before().clear();
    ++g_environmentGeneration;
    ++g_environmentSessionGeneration;
});
} // namespace

namespace VORN::System {

EnvironmentVariable::EnvironmentVariable(const char* name, Reading reading)
    : m_name(name ? name : ""), m_reading(reading), m_generation(0)
{
}

namespace {
unsigned environmentGenerationFor(EnvironmentVariable::Reading reading)
{
    return reading == EnvironmentVariable::Reading::Session ? g_environmentSessionGeneration : g_environmentGeneration;
}
} // namespace

bool EnvironmentVariable::IsEnabled() const
{
    if (m_generation != environmentGenerationFor(m_reading))
        Refresh();
    return m_enabled;
}

const char* EnvironmentVariable::Value() const
{
    // The pointer returned below points into m_value, so a later refresh can invalidate it.
    if (m_generation != environmentGenerationFor(m_reading))
        Refresh();
    return m_defined ? m_value.c_str() : nullptr;
}

void EnvironmentVariable::Refresh() const
{
    m_generation = environmentGenerationFor(m_reading);
    const char* value = std::getenv(m_name.c_str());
    m_defined = value != nullptr;
    m_value = value ? value : "";
    // Undefined or empty gives false, which also keeps a null value away from strcasecmp below.
    // Then "OFF" turns it off, while "2" stays on.
    m_enabled = value && *value;
    for (const char* off : {"0", "false", "no", "off"})
        if (m_enabled && strcasecmp(value, off) == 0)
            m_enabled = false;
}

} // namespace VORN::System

const char* ENV_translate_variable(const char* name) { return name ? std::getenv(name) : nullptr; }

// Leaves the session counter alone, so Session variables keep their answer.
void HOST_reread_environment() { ++g_environmentGeneration; }

void HOST_set_environment_variable(const char* name, const char* value)
{
    // Rejected before anything is saved, so the reset never has to restore such a name.
    if (!name || !*name || std::string(name).find('=') != std::string::npos)
        return;
    // Only the first change saves the old value: from 1, setting 2 and then 3 still restores 1. A
    // variable that was undefined is saved as nullopt and unset again.
    if (!before().count(name)) {
        const char* old = std::getenv(name);
        before().emplace(name, old ? std::optional<std::string>(old) : std::nullopt);
    }
    if (value)
        ::setenv(name, value, 1);
    else
        ::unsetenv(name);
    HOST_reread_environment();
}
