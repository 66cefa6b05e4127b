#pragma once
// Free functions the geometry classes share: tests on selected tags, the expansion of a selection into what it
// stands for, geometry items and their CAM data, the pruning of smart collectors and material-side vectors.
#include "corvane/geomlist.hpp"
#include "framework/CamBuilder_Export.hpp"
#include "ostrane/collector.hpp"
#include "wendal/math.hpp"

class PARAM;
class OM_tag_int_map;

namespace VORN::CamBuilder {

// Exported.

// True when the tag names a live smart collector.
MERROW_API bool GEOMETRY__IsCollectorTag(unsigned int tag);
// True for a plain selectable entity (entity types 46, 111, 134, 139 and 205).
MERROW_API bool GEOMETRY__IsNonCollectorEntity(unsigned int tag);
// The entity a selected tag shows, in the occurrence of the transform when both are given; the tag itself for a
// plain entity, 0 for a tag that names no object.
MERROW_API unsigned int GEOMETRY__GetPyxEid(unsigned int tag, unsigned int xform);
// Records the entity as selected (1) and, for a solid entity, the faces, edges and bodies related to it (2; 4 for
// the body of an edge). Entries already in the map keep their value.
MERROW_API void GEOMETRY__AddEntityToSelectedObjects(unsigned int entity, OM_tag_int_map* map);
// Whether geometry lists show set numbers (TESKA_CAM_UI_SHOW_SET_NUMBER_IN_GWIF); read once per process.
MERROW_API bool GEOMETRY__IsShowSetNumberGwif();

// For the library's geometry classes; exported for the tests as well.

// Geometry type of a PARAM geometry index, as the dialogs show it.
enum ui_geom_type : int {};

// The item's CAM data (application data 57), cached in the item; null for a null item.
MERROW_API CUTAPP_data_s* GEOMETRY__GetItemAppData(RING_node_s* item);
MERROW_API ui_geom_type GEOMETRY__AskGeometryType(PARAM* param, int index);
// A new item of the list for the entity, or null (an entity that cannot be initialised is noted, not raised).
MERROW_API RING_node_s* GEOMETRY__CreateGeometryItem(RING_header_s* list, unsigned int entity, double tolerance,
                                                     CAMGEOM_hole_status_t holeStatus, MATERIAL_SIDE side);
// The collector a tag names; null for 0. A deleted tag or an object of another class raises.
MERROW_API SC_collector* GEOMETRY__AskCollectorOfTag(unsigned int tag);
MERROW_API bool GEOMETRY__IsCollectorInGeomList(SC_collector* collector, RING_header_s* list);
// Takes the entities of the map out of the collector's rules; rules left without entities go.
MERROW_API void GEOMETRY__PruneCollector(SC_collector* collector, OM_tag_int_map* drop);
// The rule takes these entities (occurrences as their prototypes) as its new input.
MERROW_API void GEOMETRY__SetRuleEntities(SC_rule_t rule, int count, const unsigned int* entities);
// A point of the item's entity and the normal on its material side; false when there is none.
MERROW_API bool GEOMETRY__FindMaterialSideVector(RING_header_s* list, RING_node_s* item, const double* toolAxis,
                                                 Math::Point3* point, Math::Vector3* normal);

} // namespace VORN::CamBuilder
