#pragma once
// Values the system keeps for the rest of the process, such as the choices a dialog offers again next time.
#include "host_export.hpp"

namespace VORN::System {

// An int kept for the process: its initial value until set. A host reset puts every one back to its initial
// value at its next use (as it makes environment variables read the environment again), so that each test starts
// as a new process would.
class HOST_API ProcessInt {
public:
    explicit ProcessInt(int initial) : m_initial(initial), m_value(initial) {}
    int Get() const;
    void Set(int value);

private:
    void Refresh() const;
    int m_initial;
    mutable int m_value;
    mutable unsigned m_generation = 0; // of the host reset the value belongs to
};

// A double kept for the process, as ProcessInt.
class HOST_API ProcessDouble {
public:
    explicit ProcessDouble(double initial) : m_initial(initial), m_value(initial) {}
    double Get() const;
    void Set(double value);

private:
    void Refresh() const;
    double m_initial;
    mutable double m_value;
    mutable unsigned m_generation = 0;
};

} // namespace VORN::System
