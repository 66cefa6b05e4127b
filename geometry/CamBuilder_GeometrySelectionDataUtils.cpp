/*
 * Helpers that translate between what the user selected and what the CAM lists and collectors
 * hold. Tags are first sorted into collectors, plain entities and references to something
 * displayed; from there the code expands a selection into a map, builds list items, or prunes a
 * collector's rules. Pruning depends on the map holding displayed entities, because it translates
 * rule entities to that form before looking them up. Failures are mostly answered with null or
 * false, but AskCollectorOfTag raises, so other code here tests the tag first.
 */
#include "geometry/CamBuilder_GeometrySelectionDataUtils.hpp"
#include "corvane/operations.hpp"
#include "corvane/surface.hpp"
#include "corvane/wire_boundary.hpp"
#include "dostrel/environment.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "dostrel/tag_object_map.hpp"
#include "framework/CamBuilder_Glue.hpp"
#include "hambry/cmem.hpp"
#include "kelmora/list.hpp"
#include "kelmora/part_services.hpp"
#include "lurrin/xform.hpp"
#include "ostrane/extract.hpp"
#include "ulmark/interfaces.hpp"
#include "varsk/occurrence.hpp"
#include "wendal/eq.hpp"
#include "yandor/brep.hpp"

#include <cmath>
#include <memory>

namespace VORN::CamBuilder {

namespace {

// Entity types and solid subtypes of the host.
constexpr int kSelectionSolidEntity = 70;
// These values apply only once the entity type is known to be kSelectionSolidEntity.
enum SolidSubtype : int { SubtypeBody = 0, SubtypeFace = 2, SubtypeEdge = 3 };

// Values of the selected-objects map.
enum Selected : int { SelectedItself = 1, SelectedRelated = 2, SelectedBodyOfEdge = 4 };

// A host-heap array returned by the host, freed however the caller leaves.
struct HostArray {
    // Set data and count together. With the initial count of 0 the loops run over nothing. Do not
    // copy the struct: both copies would free the same array.
    tag_t* data = nullptr;
    int count = 0;
    ~HostArray() { SM_free(data); }
    const tag_t* begin() const { return data; }
    const tag_t* end() const { return data + count; }
};

// Working memory of the pruning, from the host's persistent blocks.
struct PersistentDeleter {
    // Must match the allocation in Working; these blocks do not go back through SM_free as the
    // HostArray data does.
    void operator()(void* block) const { CMEM_private_delete_object(block, __LINE__, MERROW_FILE); }
};
// Asks for at least one element, so a count of 0 still gets a block. The memory is raw and no
// constructors run, so it suits plain types whose elements are written before they are read.
template <class T>
std::unique_ptr<T[], PersistentDeleter> Working(int count)
{
    return std::unique_ptr<T[], PersistentDeleter>(static_cast<T*>(CMEM_private_alloc_persistent(
        static_cast<std::size_t>(count > 0 ? count : 1), sizeof(T), __LINE__, MERROW_FILE)));
}

// The entity as it shows in the occurrence of the transform; itself where there is no such occurrence.
tag_t InOccurrence(tag_t xform, tag_t entity)
{
    if (xform == NULL_TAG || entity == NULL_TAG)
        return entity;
    tag_t occurrence = EXTRACT_UTILS_AskOccurrenceFromProtoAndXform(xform, entity);
    return occurrence != NULL_TAG ? occurrence : entity;
}

// Geometry types by PARAM geometry index: the plain type, and those of face milling and of contouring with the
// contour-profile drive (120) where they differ (-1: the same).
struct GeometryTypeRow {
    // The PARAM geometry index that is looked up; the other three columns are ui_geom_type values.
    int index;
    int type;
    int faceMilling;
    int contourProfile;
};
// For example 3002 is type 2, but 9 in face milling; 3008 is 5, but 11 with the contour-profile
// drive.
constexpr GeometryTypeRow kGeometryTypes[] = {
    {3000, 0, 8, -1}, {3001, 3, -1, -1}, {3002, 2, 9, -1},  {3007, 11, -1, -1},
    {3008, 5, -1, 11}, {3017, 7, -1, -1}, {3019, 1, -1, 6}, {3020, 10, -1, -1},
};
constexpr int kContourProfileDrive = 120;

} // namespace

bool GEOMETRY__IsCollectorTag(unsigned int tag)
{
    if (tag == NULL_TAG)
        return false;
    // A tag whose object is gone gives a null pointer here, which counts as no collector.
    OM::Object* object = TAG_ask_pointer_of_tag(tag);
    return object && OM::IsSubClass(object->GetClassId(), SC_collectorClassId);
}

bool GEOMETRY__IsNonCollectorEntity(unsigned int tag)
{
    if (tag == NULL_TAG)
        return false;
    switch (RM_ask_entity_type(tag)) {
    case 46:
    case 111:
    case 134:
    case 139:
    case 205:
        return true;
    default:
        return false;
    }
}

unsigned int GEOMETRY__GetPyxEid(unsigned int tag, unsigned int xform)
{
    // Comes first, so a plain entity is returned unchanged even when a transform is given.
    if (GEOMETRY__IsNonCollectorEntity(tag))
        return tag;
    // Only a tag with an object behind it may go on to the display lookup.
    if (tag == NULL_TAG || !TAG_ask_pointer_of_tag(tag))
        return NULL_TAG;
    return InOccurrence(xform, MOD_UI_disp_entity_of_ref(tag));
}

void GEOMETRY__AddEntityToSelectedObjects(unsigned int entity, OM_tag_int_map* map)
{
    if (entity == NULL_TAG || !map)
        return;
    // The first value recorded wins: an entity entered as related to an earlier selection stays 2
    // when it is later selected itself.
    auto add = [map](tag_t t, int value) {
        if (t != NULL_TAG && !map->contains(t))
            map->insert(t, value);
    };
    int type = 0, subtype = 0;
    RM_ask_entity_type_and_subtype(entity, &type, &subtype);
    // Recorded before its relatives, so the entity is in the map even if the queries below raise.
    add(entity, SelectedItself);
    if (type != kSelectionSolidEntity)
        return;
    try {
        // Inside the try block, so the array is freed when a later query raises.
        HostArray related;
        switch (subtype) {
        case SubtypeFace:
            add(PX_face_ask_body_sm(entity), SelectedRelated);
            related.count = PX_face_ask_edges_sm(entity, &related.data);
            for (tag_t edge : related)
                add(edge, SelectedRelated);
            break;
        case SubtypeBody: {
            related.count = PX_body_ask_faces_sm(entity, &related.data);
            // Faces of no extent in either parameter direction are not offered.
            for (tag_t face : related) {
                double box[4];
                es7010_occ(face, box);
                // Both extents must exceed the limit: a box of 0, 1, 2, 2 has extents 1 and 0, and
                // its face is left out.
                if (box[1] - box[0] > 1e-10 && box[3] - box[2] > 1e-10)
                    add(face, SelectedRelated);
            }
            // A second array, because the first still owns the faces; reusing it would lose them
            // without freeing them.
            HostArray edges;
            edges.count = PX_body_ask_edges_sm(entity, &edges.data);
            for (tag_t edge : edges)
                add(edge, SelectedRelated);
            break;
        }
        case SubtypeEdge:
            related.count = PX_edge_ask_faces_sm(entity, &related.data);
            for (tag_t face : related)
                add(face, SelectedRelated);
            // Has its own value so that a body reached from an edge can be told from one reached
            // from a face.
            add(PX_edge_ask_body_sm(entity), SelectedBodyOfEdge);
            break;
        default:
            break;
        }
    } catch (ERROR::Exception& e) {
        // An index out of range ends the collection: what was recorded stays.
        if (e.Number() != OM::ErrorIndexOutOfRange) {
            e.AddSourcePosition(MERROW_FILE, __LINE__);
            throw;
        }
    }
}

bool GEOMETRY__IsShowSetNumberGwif()
{
    static const System::EnvironmentVariable showSetNumber("TESKA_CAM_UI_SHOW_SET_NUMBER_IN_GWIF");
    return showSetNumber.IsEnabled();
}

CUTAPP_data_s* GEOMETRY__GetItemAppData(RING_node_s* item)
{
    if (!item || !item->data)
        return nullptr;
    auto* data = static_cast<CAMGEOM_item_s*>(item->data);
    // Only a found result is remembered; while the item has no such data, the lookup is repeated
    // at each call.
    if (!data->cutapp)
        data->cutapp = static_cast<CUTAPP_data_s*>(APP_DATA__ask_app_data(item->app, CUTAPP_KEY));
    return data->cutapp;
}

ui_geom_type GEOMETRY__AskGeometryType(PARAM* param, int index)
{
    for (const GeometryTypeRow& row : kGeometryTypes) {
        if (row.index != index)
            continue;
        int classId = param ? param->GetClassId() : 0;
        // Tested before the contour-profile case. A null param skips both and gives the plain
        // type.
        if (row.faceMilling >= 0 && param && OM::IsSubClass(classId, PMOP_fc::ClassId))
            return static_cast<ui_geom_type>(row.faceMilling);
        // The class is checked first, so the drive type is asked only of an operation of that
        // class.
        if (row.contourProfile >= 0 && param && OM::IsSubClass(classId, SCOPR::ClassId) &&
            SCOPR_ask_dpm_type(param) == kContourProfileDrive)
            return static_cast<ui_geom_type>(row.contourProfile);
        return static_cast<ui_geom_type>(row.type);
    }
    // An index outside the table gives 0, the same as index 3000 outside face milling, so the
    // caller cannot tell the two apart.
    return static_cast<ui_geom_type>(0);
}

RING_node_s* GEOMETRY__CreateGeometryItem(RING_header_s* list, unsigned int entity, double tolerance,
                                          CAMGEOM_hole_status_t holeStatus, MATERIAL_SIDE side)
{
    if (entity == NULL_TAG)
        return nullptr;
    // Declared outside the try block so the clean-up below sees them: if initialising raises, rc
    // is still 0 and the half-made item is removed.
    RING_node_s* item = nullptr;
    int rc = 0;
    try {
        // An empty collector is turned away before an item exists, so the list stays unchanged.
        if (GEOMETRY__IsCollectorTag(entity) && static_cast<SC_collector*>(TAG_ask_pointer_of_tag(entity))->is_empty())
            return nullptr;
        item = CAMGEOM_create_item(list);
        if (item)
            rc = CAMGEOM_init_item(list, item, entity, tolerance, holeStatus, side);
    } catch (ERROR::Exception& e) {
        e.AddSourcePosition(MERROW_FILE, __LINE__);
        ERROR_note(MERROW_FILE, __LINE__, "->Object (eid = %u) can not be initialized.\n", entity);
    }
    // The result 1 means the item was initialised; with another result it is taken out of the list
    // again. No item at all is returned as null.
    if (!item || rc == 1)
        return item;
    CAMGEOM_delete_item(list, item);
    return nullptr;
}

SC_collector* GEOMETRY__AskCollectorOfTag(unsigned int tag)
{
    if (tag == NULL_TAG)
        return nullptr;
    // An additional check when checking is switched on; the tests below run in either case.
    if (MACH__checking_level > 0)
        OM_check_tag_class(MERROW_FILE, __LINE__, tag, SC_collectorClassId);
    OM::Object* object = TAG_ask_pointer_of_tag(tag);
    if (!object)
        OM::ThrowDeletedTagError(tag);
    if (!OM::IsSubClass(object->GetClassId(), SC_collectorClassId))
        OM::ThrowBadObjectError(object, SC_collectorClassId);
    return static_cast<SC_collector*>(object);
}

bool GEOMETRY__IsCollectorInGeomList(SC_collector* collector, RING_header_s* list)
{
    if (!collector || !list)
        return false;
    for (RING_node_s* n = list->first; n; n = n->next) {
        tag_t entity = static_cast<CAMGEOM_item_s*>(n->data)->entity;
        // The class is tested first because AskCollectorOfTag raises for a plain entity, and such
        // items may be in the list.
        if (GEOMETRY__IsCollectorTag(entity) && GEOMETRY__AskCollectorOfTag(entity) == collector)
            return true;
    }
    return false;
}

void GEOMETRY__PruneCollector(SC_collector* collector, OM_tag_int_map* drop)
{
    if (!collector || !drop)
        return;
    std::vector<SC_rule_t> rules;
    collector->ask_rules(rules);
    // Sized for the case that every rule loses its entities.
    auto emptied = Working<SC_rule_t>(static_cast<int>(rules.size()));
    int emptiedCount = 0;
    std::vector<tag_t> entities;
    for (const SC_rule_t& rule : rules) {
        SC_ask_rule_entities(rule, entities);
        // A rule that has no entities to begin with is left in place; only rules emptied by the
        // pruning are removed.
        if (entities.empty())
            continue;
        tag_t xform = SC::GetXform(rule);
        // The occurrence is looked up only when the collector works on occurrences and the rule
        // has a transform that XFORM_is_pilo_xform does not report.
        bool inOccurrence = collector->works_on_occurrences() && xform != NULL_TAG && !XFORM_is_pilo_xform(xform);
        auto kept = Working<tag_t>(static_cast<int>(entities.size()));
        int keptCount = 0;
        for (tag_t entity : entities) {
            tag_t shown = MOD_UI_disp_entity_of_ref(entity);
            if (inOccurrence)
                shown = InOccurrence(xform, shown);
            if (!drop->contains(shown))
                kept[keptCount++] = shown;
        }
        // Of five entities, dropping five marks the rule for removal, dropping two sets it to the
        // remaining three, and dropping none leaves its input untouched.
        if (keptCount == 0)
            emptied[emptiedCount++] = rule;
        else if (keptCount < static_cast<int>(entities.size()))
            GEOMETRY__SetRuleEntities(rule, keptCount, kept.get());
    }
    // Removed last, so the walk sees every rule.
    for (int i = 0; i < emptiedCount; ++i)
        collector->remove_rule(emptied[i]);
}

void GEOMETRY__SetRuleEntities(SC_rule_t rule, int count, const unsigned int* entities)
{
    // A count below 1 is refused, so this cannot empty a rule; PruneCollector removes such rules
    // instead.
    if (rule.collector == NULL_TAG || count < 1 || !entities)
        return;
    int kind;
    // The rule's class selects the kind of input to build. A class other than these three leaves
    // the rule as it is.
    switch (SC_ask_rule_type_class(rule)) {
    case 1:
        kind = 13;
        break;
    case 2:
        kind = 0;
        break;
    case 3:
        kind = 28;
        break;
    default:
        return;
    }
    SC_input_data_s input;
    SC_init_input_data(kind, &input);
    input.count = count;
    // Holds the array until the rule has been given its input, and frees it on return or if a call
    // raises.
    std::unique_ptr<tag_t, void (*)(void*)> array(
        static_cast<tag_t*>(SM_alloc(sizeof(tag_t) * static_cast<std::size_t>(count))), SM_free);
    input.entities = array.get();
    // Callers may pass displayed entities, as PruneCollector does, so occurrences are turned back
    // into prototypes here.
    for (int i = 0; i < count; ++i)
        input.entities[i] = OCC_is_occurrence(entities[i]) ? OCC_ask_prototype_of_occ(entities[i]) : entities[i];
    SC_set_rule_input(rule, &input);
}

// Gets a point and a normal by the class of the item's geometry, then accepts them only if the
// normal has length and the material side is 1 or 2. The results are written last, so they are
// unchanged when the answer is false.
bool GEOMETRY__FindMaterialSideVector(RING_header_s* list, RING_node_s* item, const double* toolAxis,
                                      Math::Point3* point, Math::Vector3* normal)
{
    if (!list || !item || !item->data || !toolAxis)
        return false;
    const auto* data = static_cast<const CAMGEOM_item_s*>(item->data);
    double p[3] = {}, n[3] = {};
    switch (data->geomClass) {
    case 3:
    case 5:
    case 6:
    case 8:
    case 9: {
        // Surfaces: evaluated half-way along the first parameter range.
        const CUTAPP_data_s* cutapp = GEOMETRY__GetItemAppData(item);
        srfdat surface;
        // The second call evaluates the surface that the first one fills, so the order matters; 0
        // is success for both. A first range of 2 to 6 is evaluated at 4, with 0 as the second
        // parameter. Without CAM data the draft angle is 0.
        if (cav902(data->entity, cutapp ? cutapp->draftAngle : 0.0, data->materialSide, toolAxis, &surface) != 0 ||
            cav903(&surface, (surface.range[0][0] + surface.range[0][1]) / 2, 0, p, n) != 0)
            return false;
        // The normal is reversed for side 2, in this branch only; the default branch uses its
        // normal as returned.
        if (data->materialSide == MATERIAL_SIDE_2)
            for (double& c : n)
                c = -c;
        break;
    }
    default:
        if (!CAMGEOM_get_point_normal(list, item, p, n))
            return false;
    }
    // A normal no longer than the length tolerance has no usable direction.
    if (std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]) <= EQ_ask_length_tolerance() ||
        (data->materialSide != MATERIAL_SIDE_1 && data->materialSide != MATERIAL_SIDE_2))
        return false;
    // Either output may be null when the caller needs just the other.
    if (point)
        *point = {p[0], p[1], p[2]};
    if (normal)
        *normal = {n[0], n[1], n[2]};
    return true;
}

} // namespace VORN::CamBuilder
