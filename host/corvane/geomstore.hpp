#pragma once
// The geometry the CAM core stores for a PARAM: its items by geometry type, each an object of its own
// with the machining attributes written for it, and the floor plane.
#include "corvane/geomlist.hpp"

#include <string>
#include <vector>

class PARAM;

// Called for each item read or written, with the tag of its object in the core.
using NCGEOM_app_data_fn = void (*)(RING_header_s* list, RING_node_s* item, tag_t itemTag, void* data);
// Chooses the items to write; null writes every one.
using NCGEOM_item_filter_fn = bool (*)(RING_header_s* list, RING_node_s* item, void* data);

// Appends the PARAM's stored items of the type to the list, in stored order: entity, tolerance, hole status,
// material side, geometry and item class, item-data and hole lists; no application data.
HOST_API void NCGEOM_read_collector_list_of_type(PARAM* param, RING_header_s* list, int type,
                                                 NCGEOM_app_data_fn readAppData, void* data);
// As NCGEOM_read_collector_list_of_type, without a callback: the items alone.
HOST_API void NCGEOM_read_camgeom_list_wo_app(PARAM* param, RING_header_s* list, int type);
// Replaces the PARAM's stored items of the type by the list's items (a null list stores none); each item
// gets a new object in the core (its tag), then the callback. Journal:
// "NCGEOM_write_camgeom_list_of_type(O, 3000, <items written>)".
HOST_API void NCGEOM_write_camgeom_list_of_type(PARAM* param, RING_header_s* list, int type,
                                                NCGEOM_item_filter_fn filter, NCGEOM_app_data_fn writeAppData,
                                                void* data);
// Multi-blade geometry: as NCGEOM_write_camgeom_list_of_type without filter and callback, journalled as
// "NCGEOM_write_camgeom_list_wo_app(O, 7097, <items written>)".
HOST_API void NCGEOM_write_camgeom_list_wo_app(PARAM* param, RING_header_s* list, int type);
// Takes the PARAM's items of the type out of the core; journalled "NCGEOM_delete_geom_of_type(O, 7097)" only when
// there were some.
HOST_API void NCGEOM_delete_geom_of_type(PARAM* param, int type);
// Whether the PARAM takes the geometry of the type from a parent (HOST_set_inherited_geom_type; false by default).
HOST_API bool NCGEOM_is_inherited_geom_type(PARAM* param, int type);
// Whether the PARAM has stored items of the type of its own.
HOST_API bool NCGEOM_has_geom_of_type(PARAM* param, int type);
// The entities of the PARAM's own stored items of the geometry type (each item's entity, then its item-data
// entities) whose entity type and subtype (RM_ask_entity_type_and_subtype) are those given, in order, each
// once, as a host-heap array (SM_free it; null when none); answers their number.
HOST_API int NCGEOM_ask_entities_of_type(PARAM* param, int geometryType, int type, int subtype, tag_t** entities);
// The floor plane's tag; 0 for none. The two pointers are not used.
HOST_API tag_t NCGEOM_read_floor(PARAM* param, void*, void*);
HOST_API void NCGEOM_write_floor(PARAM* param, tag_t floor); // journal "NCGEOM_write_floor(O, <tag>)"

// Flow and cross curves of interpolated drive data, kept as the tags of a tag-array item (3034, 3035). The read
// appends an item per stored tag that names an object (tolerance 0, every hole, no side); the last argument is not
// used. The write stores the entities of the list's items (none for a null list) with set_tag_array, after the
// journal line NCGEOM_write_flow_cross_camgeom_list(D, 3034, [<tags>]).
HOST_API void NCGEOM_read_flow_cross_camgeom_list(PARAM* param, RING_header_s* list, int item, bool);
HOST_API void NCGEOM_write_flow_cross_camgeom_list(PARAM* param, RING_header_s* list, int item);

// Whether the stored geometry of some PARAM has an item of the entity.
HOST_API bool CAMGEOM_is_item_referenced(tag_t entity);

// Machining attributes of a stored item. A read answers 1 and fills its values when the attribute was
// written, else 0. A write on a tag that is no stored item raises 580106. Writes are journalled with the
// item's name, e.g. "MGAP_write_tolerances(O.3000[0], (0.01, 0.02))".
HOST_API int MGAP_read_tool_position(tag_t item, int* position);
HOST_API int MGAP_read_tolerances(tag_t item, double values[2]);
HOST_API int MGAP_read_cut_stock(tag_t item, double values[3]); // initial stock, stock, safe clearance
HOST_API int MGAP_read_stock(tag_t item, double* stock);
HOST_API int MGAP_read_feedrate(tag_t item, int* unit, double* value);
HOST_API int MGAP_read_offset(tag_t item, double* offset);
HOST_API int MGAP_read_orientation(tag_t item, int* first, int* second);
HOST_API void MGAP_write_tool_position(tag_t item, int position);
HOST_API void MGAP_write_tolerances(tag_t item, const double values[2]);
HOST_API void MGAP_write_cut_stock(tag_t item, const double values[3]);
HOST_API void MGAP_write_stock(tag_t item, double stock);
HOST_API void MGAP_write_feedrate(tag_t item, int unit, double value);
HOST_API void MGAP_write_offset(tag_t item, double offset);
HOST_API void MGAP_write_orientation(tag_t item, int first, int second);

// Test surface.
struct HOST_Hole {
    tag_t loop = NULL_TAG;
    tag_t surfEdge = NULL_TAG;
    int ignored = 0;
};
struct HOST_ItemData {
    tag_t entity = NULL_TAG;
    int materialSide = 0;
    std::vector<HOST_Hole> holes = {};
};
// One stored item as the core keeps it.
struct HOST_GeomItem {
    tag_t tag = NULL_TAG; // filled in by the host
    tag_t entity = NULL_TAG;
    double tolerance = 0;
    int holeStatus = 0;
    int materialSide = 0;
    int geomClass = 0;
    int itemClass = 0;
    bool hasItemData = false;
    std::vector<HOST_ItemData> itemData = {};
    bool hasHoles = false;
    std::vector<HOST_Hole> holes = {};
};
// Stores these items as the PARAM's geometry of the type, without journal; answers their tags.
HOST_API std::vector<tag_t> HOST_store_geometry(PARAM* param, int type, const std::vector<HOST_GeomItem>& items);
HOST_API std::vector<HOST_GeomItem> HOST_stored_geometry(const PARAM* param, int type);
// Appends the tags of every item stored for the PARAM (HOST_param_text lists them among the PARAM's tags).
HOST_API void HOST_stored_geometry_tags(const PARAM* param, std::vector<tag_t>* tags);
// Appends the per-item data of every type stored for the PARAM, in type and stored order, as HOST_param_text shows
// it: " geometry <type>=[" then each item as "(<entity> tol=<tolerance> holes=<status> side=<side> class=<geometry
// class>/<item class>", its item data " data=[<entity> side=<side> holes=[...]...]" and holes " holes=[<loop>/<edge>
// /<ignored>...]" when it has them, the machining attributes written for it (" tolerances=(<in>,<out>)" ...), then
// ")"; doubles in hexadecimal. Nothing when none is stored. The item tags themselves are left out: a write of the
// same items makes new ones.
HOST_API void HOST_append_stored_geometry(std::string& out, const PARAM* param);
// Appends every item stored for the PARAM, all it holds, and the floor as exact state fields (dostrel/om_text.hpp),
// for HOST_param_state.
HOST_API void HOST_stored_geometry_state(const PARAM* param, std::string& out);
// Appends the entities a stored item keeps (its entity, then its item-data entities); nothing for a tag that is no
// stored item.
HOST_API void HOST_stored_item_entities(tag_t item, std::vector<tag_t>* tags);
// The next NCGEOM_ read or write of a geometry type raises error.
HOST_API void HOST_fail_next_geometry_io(int error);
// What NCGEOM_is_inherited_geom_type answers for the PARAM and type; cleared at the reset.
HOST_API void HOST_set_inherited_geom_type(const PARAM* param, int type, bool inherited);

// CAM geometry objects: a list written as an object of the core of its own ("VORN::CAMGEOM"), each item stored
// with its machining attributes as above; deleting the object deletes its items.
// Gives the item tolerances of a read: (intol, outtol) of the stored item.
using CAMGEOM_tolerance_fn = void (*)(tag_t itemTag, double tolerances[2], void* data);
// A new object of the list's items (0 for a null or empty list): each item gets its tag, then the callback. The
// flag and the pointer are not used. Journal "CAMGEOM_write(<items>)".
HOST_API tag_t CAMGEOM_write(RING_header_s* list, bool, void*, NCGEOM_app_data_fn writeAppData, void* data);
// Appends the object's items to the list in order; an item's tolerance is the mean of what the tolerance callback
// gives, then the application-data callback runs. 580106 for a tag that is no such object.
HOST_API void CAMGEOM_read(tag_t geometry, RING_header_s* list, NCGEOM_app_data_fn readAppData,
                           CAMGEOM_tolerance_fn tolerances, void* data);
// Test surface: the items of such an object as stored (none for another tag).
HOST_API std::vector<HOST_GeomItem> HOST_camgeom_items(tag_t geometry);
