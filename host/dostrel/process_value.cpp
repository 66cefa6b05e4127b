#include "process_value.hpp"
#include "om.hpp"

namespace {
// 0 is never current: a value made before any reset starts from its initial value all the same.
unsigned g_processValueGeneration = 1;
HOST_RESET_HOOK([] { ++g_processValueGeneration; });
} // namespace

namespace VORN::System {

void ProcessInt::Refresh() const
{
    if (m_generation != g_processValueGeneration) {
        m_generation = g_processValueGeneration;
        m_value = m_initial;
    }
}

int ProcessInt::Get() const
{
    Refresh();
    return m_value;
}

void ProcessInt::Set(int value)
{
    m_generation = g_processValueGeneration;
    m_value = value;
}

void ProcessDouble::Refresh() const
{
    if (m_generation != g_processValueGeneration) {
        m_generation = g_processValueGeneration;
        m_value = m_initial;
    }
}

double ProcessDouble::Get() const
{
    Refresh();
    return m_value;
}

void ProcessDouble::Set(double value)
{
    m_generation = g_processValueGeneration;
    m_value = value;
}

} // namespace VORN::System
