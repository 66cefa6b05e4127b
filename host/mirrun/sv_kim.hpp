#pragma once
// Simulation services for the kinematic model: its display settings and its collision object.
#include "dostrel/host_export.hpp"
#include "vetrix/sim_options.hpp"

#include <vector>

// The animation settings of a machine model. A new one holds a history buffer of -1, increments and tolerance 0
// and no option on.
struct HOST_API SV_KIM_display_s {
    int historyBuffer = -1;
    double maxLengthIncr = 0.0;
    double maxAngularIncr = 0.0;
    double maxTimeIncr = 0.0;
    double chordalTolerance = 0.0;
    unsigned options = 0; // option n is bit n (0 to 31)

    bool ask_option(int n) const { return n >= 0 && n < 32 && (options >> n & 1u) != 0; }
    void set_option(int n, bool on)
    {
        if (n >= 0 && n < 32)
            options = on ? options | 1u << n : options & ~(1u << n);
    }
};

// The pairs of objects the simulation checks for collisions, each a copy of the record it was given, in order.
class HOST_API SV_KIM_collision_s {
public:
    explicit SV_KIM_collision_s(int number) : m_number(number) {}
    // Copies the record.
    void add_pair(const Sim::SIM_coll_pair_t* pair)
    {
        if (pair)
            m_pairs.push_back(*pair);
    }
    const std::vector<Sim::SIM_coll_pair_t>& ask_pairs() const { return m_pairs; }
    // 1 for the first collision object made since the host reset, 2 for the next, ...
    int ask_number() const { return m_number; }

private:
    int m_number;
    std::vector<Sim::SIM_coll_pair_t> m_pairs;
};

// New settings, the caller's until a model takes them (SIM_KIM_set_display); journal "SV_KIM_display_create()".
HOST_API SV_KIM_display_s* SV_KIM_display_create();
// A new empty collision object, the caller's until a model takes it (SIM_KIM_set_collision); journal
// "SV_KIM_collision_create(<number>)".
HOST_API SV_KIM_collision_s* SV_KIM_collision_create();

// Test surface: collision objects made since the reset.
HOST_API int HOST_kim_collisions_made();
