#include "vetrix/sim_options.hpp"
#include "hambry/cmem.hpp"
#include "hambry/ring.hpp"

#include <initializer_list>

namespace Sim {

SIM_sim_opt_data_t::SIM_sim_opt_data_t()
    : enableDisplay(0), displayStationary(0), historyBuffer(0), stopOnHistoryBuffer(0), enableCollision(0),
      enableIpw(0), ipwResolution(0), animationAccuracy(0), ipwColor(0), translucency(0), saveAsComponent(0),
      checkHolder(0), stopOnRapidCut(0), maxLengthIncr(0.0), maxAngularIncr(0.0), animateByTime(0), maxTimeIncr(0.0),
      chordalTolerance(0.0), gougeTolerance(0.0), stopOnLimitViolation(0), cacheNcProgram(0),
      interpretContactContour(0), collision(), alwaysOn(0), dialogType(0), hasOperations(0), driverType(0),
      kimValue(0)
{
}

void SIM_coll_opt_data_t::ClearCollData()
{
    // A private ring takes its nodes with its pool; the pair records are blocks of their own. A ring the host reset
    // took already (its pool freed before the objects that held it) is not touched.
    if (pairs && hambry::OwnRingAlive(pairs))
        for (RING_node_s* node = pairs->first; node; node = node->next)
            CMEM_private_delete_object(node->data, __LINE__, __FILE__);
    for (RING_header_s* list : {pairs, components, classes})
        if (list && hambry::OwnRingAlive(list))
            RING_delete(list);
    pairs = components = classes = nullptr;
    rootComponent = nullptr;
}

} // namespace Sim
