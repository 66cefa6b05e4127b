#pragma once
// Conversion of one wire-EDM boundary builder's custom data into the records the CAM core takes.
#include "dostrel/om.hpp"
#include "hambry/cmem.hpp"

#include <cstddef>

namespace VORN::CamBuilder {

// The boundary points record of the machine data: each count with its array of records in the pool of the call.
struct WedmBoundaryPointsRecord {
    int avoidanceCount;
    char* avoidance; // 24-byte avoidance point records
    int tabCount;
    char* tabs; // 40-byte tab records
    int eventCount;
    char* events; // 40-byte in-path event records
};
// The CAM core reads the record at these offsets: each count and pointer in a pointer-sized slot.
static_assert(sizeof(WedmBoundaryPointsRecord) == 6 * sizeof(void*) && offsetof(WedmBoundaryPointsRecord, avoidanceCount) == 0);
static_assert(offsetof(WedmBoundaryPointsRecord, tabCount) == 2 * sizeof(void*) &&
              offsetof(WedmBoundaryPointsRecord, eventCount) == 4 * sizeof(void*));
#if HOST_POINTER_64
static_assert(sizeof(WedmBoundaryPointsRecord) == 48 && offsetof(WedmBoundaryPointsRecord, avoidanceCount) == 0);
static_assert(offsetof(WedmBoundaryPointsRecord, avoidance) == 8 && offsetof(WedmBoundaryPointsRecord, tabCount) == 16);
static_assert(offsetof(WedmBoundaryPointsRecord, tabs) == 24 && offsetof(WedmBoundaryPointsRecord, eventCount) == 32);
static_assert(offsetof(WedmBoundaryPointsRecord, events) == 40);
#endif

// Fills the outputs from the boundary builder of the tag: four avoidance points, then the valid tabs and the valid
// in-path events packed in list order, each count the number of records written; the records live in the pool.
// An event placed by its method loses its point on the builder. Nothing for a tag of no boundary builder.
void WEDM_CUSTOM_BOUNDARY_DATA_to_lists(unsigned int boundaryBuilderTag, CMEM_pool_s* pool, int* pointCount,
                                        char** pointRecords, int* tabCount, char** tabRecords, int* eventCount,
                                        char** eventRecords);

} // namespace VORN::CamBuilder
