#pragma once
// The option record a simulation run is made with, and the collision options embedded in it.
#include "dostrel/host_export.hpp"

#include <cstddef>

struct RING_header_s;
class SIM_KIM_component;

namespace Sim {

// One pair of objects checked for collisions: 96 bytes as the collision object and the collision options keep it.
struct SIM_coll_pair_t {
    char firstName[32];  // NUL-terminated
    int firstFilter;     // 1: a class name; else a component name
    char secondName[32]; // NUL-terminated
    int secondFilter;
    double clearance;
    unsigned char enabled;
    unsigned char unused[15];
};
static_assert(sizeof(SIM_coll_pair_t) == 96);
static_assert(offsetof(SIM_coll_pair_t, firstName) == 0 && offsetof(SIM_coll_pair_t, firstFilter) == 32);
static_assert(offsetof(SIM_coll_pair_t, secondName) == 36 && offsetof(SIM_coll_pair_t, secondFilter) == 68);
static_assert(offsetof(SIM_coll_pair_t, clearance) == 72 && offsetof(SIM_coll_pair_t, enabled) == 80);

// The collision part of the option record.
struct HOST_API SIM_coll_opt_data_t {
    int stopOnCollision = 0;
    double defaultClearance = 0.0;
    int dialogFlag = 0; // set for the dialog that edits collision pairs only
    // Private rings (RING_create_private): the pairs (persistent SIM_coll_pair_t blocks, the list's own), the
    // machine's components (SIM_KIM_component*), its classes (int*).
    RING_header_s* pairs = nullptr;
    RING_header_s* components = nullptr;
    RING_header_s* classes = nullptr;
    SIM_KIM_component* rootComponent = nullptr;

    // Deletes the three lists, the pair records with theirs, and forgets the root component.
    void ClearCollData();
};

// The option record of a simulation run. A new record holds 0 everywhere.
struct HOST_API SIM_sim_opt_data_t {
    SIM_sim_opt_data_t();

    int enableDisplay;
    int displayStationary;
    int historyBuffer;
    int stopOnHistoryBuffer;
    int enableCollision;
    int enableIpw;
    int ipwResolution; // 1 normal, 2 fine, 3 none, other fast
    int animationAccuracy;
    int ipwColor;
    int translucency;
    int saveAsComponent;
    int checkHolder;
    int stopOnRapidCut;
    double maxLengthIncr;
    double maxAngularIncr;
    int animateByTime;
    double maxTimeIncr;
    double chordalTolerance;
    double gougeTolerance;
    int stopOnLimitViolation;
    int cacheNcProgram;
    int interpretContactContour;
    SIM_coll_opt_data_t collision;
    int alwaysOn;
    int dialogType;
    int hasOperations; // operations are simulated, not an NC program file
    int driverType;    // the visualisation type
    int kimValue;      // SIM_KIM_ask_value of the model
};

} // namespace Sim
