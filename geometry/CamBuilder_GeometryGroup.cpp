/*
 * Turns a group's blank definition into stored parameter items and back. Loading maps method item
 * 380 to a definition type and makes the builders that hold the values of the non-selected kinds.
 * A commit first raises what it would refuse, then clears what the previous method left behind,
 * writes the new method with its values, and last runs the preview, which may swap the rows for
 * the body of a new feature and commit them again. AskCommitRefusal mirrors the branch conditions
 * of the commit and its previews, so a change on one side must be matched on the other.
 */
#include "geometry/CamBuilder_GeometryGroup.hpp"
#include "corvane/geomlist.hpp"
#include "corvane/geomstore.hpp"
#include "corvane/mill_geom.hpp"
#include "corvane/session.hpp"
#include "dostrel/environment.hpp"
#include "geometry/CamBuilder_BlankIpwBuilder.hpp"
#include "geometry/CamBuilder_BoundingBlockGeometry.hpp"
#include "geometry/CamBuilder_PartOffsetGeometry.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "hestor/ipw.hpp"
#include "kelmora/part.hpp"
#include "kelmora/update.hpp"
#include "ostrane/collector.hpp"
#include "saltra/feature_record.hpp"
#include "varsk/occurrence.hpp"

#include <memory>
#include <vector>

namespace VORN::CamBuilder {

namespace {
constexpr int kGroupBlankType = 3;
// Stands both for a part without a usable body and, in CreateDerivedBody, for a builder that does
// not exist.
constexpr int kNoPartBody = 3776608;
constexpr const char* kCutVolumePreview = "TESKA_CAM_CUT_VOLUME_PREVIEW";
// Items of the group.
constexpr int kGroupMethodItem = 380;
constexpr int kGroupPartOffsetItem = 381;
constexpr int kGroupBlockOffsetsItem = 382;
constexpr int kGroupOrientationItem = 7386;
constexpr int kGroupCsysItem = 7387;
constexpr int kGroupMinusZItem = 7416;
constexpr int kGroupPlusZItem = 7417;
constexpr int kGroupDirectionTypeItem = 7418;
constexpr int kGroupFlowItem = 7430;
// Bodies of the part geometry: geometry index, entity type, subtype.
constexpr int kGroupPartGeometry = 3000;
constexpr int kGroupSolidType = 70;
constexpr int kGroupBodySubtype = 0;
// The group's update after its blank became its feature's body.
constexpr int kGroupBlankChanged = 0x40000;

using DefinitionType = JA_CAM_GEOMETRY_GROUP_blank_definition_types;

// The method item 380 stores for each definition type, and back; -1: the value names no type.
int MethodOf(DefinitionType type)
{
    // Indexed by type, with TypeOfMethod as the way back: type 1 is stored as 4, and 4 reads as 1.
    // A new type needs an entry in both tables and wider bounds in both tests.
    constexpr int methods[] = {1, 4, 3, 5, 6, 7, 8};
    return type >= 0 && type < 7 ? methods[type] : -1;
}
int TypeOfMethod(int method)
{
    // Methods 0, 1 and 2 all read as type 0, while MethodOf gives 1 for type 0, so a stored 0 or 2
    // does not come back from a round trip.
    constexpr int types[] = {0, 0, 0, 2, 1, 3, 4, 5, 6};
    return method >= 0 && method <= 8 ? types[method] : -1;
}

// Frees an array handed out by a query on every way out of the scope, early returns included; a
// null pointer is not passed to SM_free.
template <class T>
using HeapArray = std::unique_ptr<T, decltype(&SM_free)>;

// The bodies the body references among the collector members of the list refer to, in list order.
std::vector<tag_t> BlankBodies(RING_header_s* list)
{
    // Bodies are not made unique: two members on the same body give two entries, which
    // PreviewSelected counts as several blanks.
    std::vector<tag_t> bodies;
    for (RING_node_s* n = list ? list->first : nullptr; n; n = n->next) {
        tag_t entity = static_cast<CAMGEOM_item_s*>(n->data)->entity;
        if (!GEOMETRY__IsCollectorTag(entity))
            continue;
        std::vector<tag_t> members;
        static_cast<SC_collector*>(TAG_ask_pointer_of_tag(entity))->ask_members(members);
        for (tag_t member : members)
            if (BREF* bref = BREF_of_tag(member))
                bodies.push_back(BREF_ask_body(bref));
    }
    return bodies;
}

void ReportUnless(bool condition, const char* text)
{
    if (!condition && MACH__checking_level > 0)
        ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s", text);
}
} // namespace

char* GeometryGroup::ask_journal_class_name() { return SM_string_copy("CAM.GeometryGroup"); }

BoundingBlockGeometry* GeometryGroup::GetBoundingBlock() const { return m_boundingBlock.get(); }
PartOffsetGeometry* GeometryGroup::GetDerivedBlank() const { return m_offsetBlank.get(); }
BlankIpwBuilder* GeometryGroup::GetBlankIpwBuilder() const { return m_blankIpwBuilder.get(); }

bool GeometryGroup::IsBlank() { return GetGeometryType() == kGroupBlankType; }

void GeometryGroup::InitializeData()
{
    Geometry::InitializeData();
    PARAM* param = GetParamObject();
    if (!IsBlank() || !param)
        return;
    // A method outside 0 to 8 gives -1 and leaves the current definition type as it is.
    if (int type = TypeOfMethod(param->ask_int(kGroupMethodItem)); type >= 0)
        SetBlankDefinitionType(static_cast<DefinitionType>(type));
    CMEM_pool_s* pool = GetMemoryPool();
    RING_header_s* part = CAMGEOM_create_list_in_pool(pool, pool);
    CAMGEOM_init_list_custom(part, false, 0);
    // The part geometry is read once here because both the bounding block and the part offset
    // builder are created from the same list.
    NCGEOM_read_camgeom_list_wo_app(param, part, kGroupPartGeometry);
    PART_part* owner = ask_owning_part();
    if (!m_boundingBlock)
        OM::SetReferencedObject(this, m_boundingBlockAttId, BoundingBlockGeometryFactory::CreateFromParam(owner, param, part));
    if (!m_offsetBlank)
        OM::SetReferencedObject(this, m_offsetBlankAttId, PartOffsetGeometryFactory::CreateFromParam(owner, param, part));
    if (!m_blankIpwBuilder)
        OM::SetReferencedObject(this, m_blankIpwBuilderAttId, BlankIpwBuilderFactory::Create(param));
}

CSYS_s GeometryGroup::GetCsys()
{
    BoundingBlockGeometry* block = GetBoundingBlock();
    // Without a block, as in a group that is not a blank, the result is a zero origin with
    // identity axes.
    return block ? block->GetCsys() : CSYS_s{{0, 0, 0}, {1, 0, 0, 0, 1, 0, 0, 0, 1}};
}

int GeometryGroup::CreateDerivedBody(int* count, int** bodies)
{
    switch (m_blankDefinitionType) {
    case JA_CAM_GEOMETRY_GROUP_BLANK_BOUNDING_BLOCK:
        return GetBoundingBlock() ? GetBoundingBlock()->CreateDerivedBody(count, bodies) : kNoPartBody;
    case JA_CAM_GEOMETRY_GROUP_BLANK_DERIVED_1:
    case JA_CAM_GEOMETRY_GROUP_BLANK_DERIVED_2:
    case JA_CAM_GEOMETRY_GROUP_BLANK_DERIVED_3: {
        // The derived kinds are numbered 3 below the blank types, so this cast holds only while
        // the three types keep their order and spacing in the enum.
        auto kind = static_cast<PartOffsetGeometry::DerivedType>(m_blankDefinitionType - 3);
        return GetDerivedBlank() ? GetDerivedBlank()->CreateDerivedBody(kind, count, bodies) : kNoPartBody;
    }
    default:
        // The count and bodies arguments are not touched on this path, so a caller that reads them
        // after a 0 must have set them beforehand.
        return 0;
    }
}

bool GeometryGroup::HasSelectedEntities()
{
    return m_blankDefinitionType == JA_CAM_GEOMETRY_GROUP_BLANK_GEOMETRY && Geometry::HasSelectedEntities();
}

bool GeometryGroup::HasGeometry()
{
    switch (m_blankDefinitionType) {
    case JA_CAM_GEOMETRY_GROUP_BLANK_GEOMETRY:
        return Geometry::HasGeometry();
    case JA_CAM_GEOMETRY_GROUP_BLANK_IPW:
        return GetBlankIpwBuilder() && GetBlankIpwBuilder()->HasIpw();
    default:
        return true;
    }
}

int GeometryGroup::validate_nothrow()
{
    BlankIpwBuilder* ipw = GetBlankIpwBuilder();
    if (IsBlank() && m_blankDefinitionType == JA_CAM_GEOMETRY_GROUP_BLANK_IPW && ipw)
        if (int code = ipw->validate_nothrow())
            return code;
    return CommitRefusal();
}

// As the commit goes: the rows count where the blank stays selected geometry, the single body where a preview
// starts from it.
int GeometryGroup::AskCommitRefusal(bool raise)
{
    PARAM* param = GetParamObject();
    if (CAM_ask_run_old_style_geometry_dialogs() || !IsBlank() || !param)
        return 0;
    const DefinitionType type = m_blankDefinitionType;
    const int stored = param->ask_int(kGroupMethodItem);
    // Follows the first branch of CommitToImpl: with a stored method of 0 to 2 and another type
    // now chosen, the rows are removed before they are committed, so their faults no longer count.
    const bool emptied = type != JA_CAM_GEOMETRY_GROUP_BLANK_GEOMETRY && stored >= 0 && stored <= 2;
    // A type without a method falls to the commit's default case, which writes the rows as they
    // are. For type 9, a stored 3 asks RowsRefusal, while a stored 1 skips it because the rows
    // will be emptied.
    if (type == JA_CAM_GEOMETRY_GROUP_BLANK_GEOMETRY || (MethodOf(type) < 0 && !emptied))
        return RowsRefusal(raise);
    const bool block = type == JA_CAM_GEOMETRY_GROUP_BLANK_BOUNDING_BLOCK;
    if (!block && type != JA_CAM_GEOMETRY_GROUP_BLANK_DERIVED_2)
        return 0;
    static const System::EnvironmentVariable preview(kCutVolumePreview);
    MILL_geom* group = MILL_geom_of(param);
    if (!preview.IsEnabled() || !group || MILL_geom_ask_ipw_feature(group))
        return 0;
    std::vector<tag_t> bodies;
    MILL_geom_ask_geometry_entities(group, kGroupPartGeometry, kGroupSolidType, kGroupBodySubtype, bodies);
    // A bounding block needs exactly one body, DERIVED_2 at least one: with two bodies the block
    // is refused, while PreviewDerived goes on with the first.
    if (block ? bodies.size() == 1 : !bodies.empty())
        return 0;
    if (raise)
        ERROR_raise(MERROW_FILE, __LINE__, kNoPartBody, "Cut Volume IPW requires a single solid part body");
    return kNoPartBody;
}

void GeometryGroup::CommitToImpl()
{
    PARAM* param = GetParamObject();
    if (CAM_ask_run_old_style_geometry_dialogs() || !IsBlank() || !param)
        return;
    RefuseCommit();
    DefinitionType type = m_blankDefinitionType;
    // Read before the switch overwrites item 380, because both clean-up branches depend on the
    // method being left.
    int stored = param->ask_int(kGroupMethodItem);
    if (type != JA_CAM_GEOMETRY_GROUP_BLANK_GEOMETRY && stored >= 0 && stored <= 2) {
        // The blank was selected geometry: the stored list empties.
        RemoveAllSets();
        Geometry::CommitToImpl();
    } else if (type != JA_CAM_GEOMETRY_GROUP_BLANK_IPW && stored == 5 && param->has_local_value(kGroupFlowItem) &&
               param->ask_tag_value(kGroupFlowItem) != NULL_TAG) {
        // Only a flow value held locally by this PARAM is cleared, and an item that is already
        // empty gets no write.
        param->set_tag_value(kGroupFlowItem, NULL_TAG);
    }
    switch (type) {
    case JA_CAM_GEOMETRY_GROUP_BLANK_GEOMETRY:
        param->set_int(kGroupMethodItem, MethodOf(type));
        // The rows are committed before the preview, which reads the selection and, once it has
        // made a feature, replaces the rows and commits a second time.
        Geometry::CommitToImpl();
        PreviewSelected(param);
        break;
    case JA_CAM_GEOMETRY_GROUP_BLANK_PART_OFFSET:
        param->set_int(kGroupMethodItem, MethodOf(type));
        if (PartOffsetGeometry* offset = GetDerivedBlank())
            param->set_real(kGroupPartOffsetItem, offset->GetOffsetFromPart());
        break;
    case JA_CAM_GEOMETRY_GROUP_BLANK_BOUNDING_BLOCK:
        param->set_int(kGroupMethodItem, MethodOf(type));
        if (BoundingBlockGeometry* block = GetBoundingBlock()) {
            double offsets[6];
            block->GetOffsets(offsets);
            param->set_real_array(kGroupBlockOffsetsItem, 6, offsets);
            param->set_int(kGroupOrientationItem, block->GetOrientationType());
            param->set_tag_value(kGroupCsysItem, block->GetCsysTag());
        }
        PreviewBoundingBlock(param);
        break;
    case JA_CAM_GEOMETRY_GROUP_BLANK_IPW:
        param->set_int(kGroupMethodItem, MethodOf(type));
        if (BlankIpwBuilder* ipw = GetBlankIpwBuilder())
            ipw->CommitTo();
        break;
    case JA_CAM_GEOMETRY_GROUP_BLANK_DERIVED_1:
    case JA_CAM_GEOMETRY_GROUP_BLANK_DERIVED_3:
        param->set_int(kGroupMethodItem, MethodOf(type));
        WriteDerivedValues(param);
        break;
    case JA_CAM_GEOMETRY_GROUP_BLANK_DERIVED_2:
        param->set_int(kGroupMethodItem, MethodOf(type));
        WriteDerivedValues(param);
        PreviewDerived(param);
        break;
    default:
        // A type that names no method leaves item 380 as stored and commits only the rows.
        Geometry::CommitToImpl();
        break;
    }
}

void GeometryGroup::WriteDerivedValues(PARAM* param)
{
    PartOffsetGeometry* offset = GetDerivedBlank();
    if (!offset)
        return;
    param->set_length(kGroupMinusZItem, offset->GetOffsetNegativeZ());
    param->set_length(kGroupPlusZItem, offset->GetOffsetPositiveZ());
    param->set_int(kGroupDirectionTypeItem, offset->GetDirectionType());
    // The vector builder writes its own value, so it needs a commit of its own beside the items
    // set here.
    if (SmartVectorCompBuilder* vector = offset->GetVectorBuilder())
        vector->CommitTo();
    param->set_real(kGroupPartOffsetItem, offset->GetOffsetFromPart());
}

void GeometryGroup::PreviewSelected(PARAM* param)
{
    static const System::EnvironmentVariable preview(kCutVolumePreview);
    MILL_geom* group = MILL_geom_of(param);
    // A group that already has its feature keeps it: the rows are committed by then, and no second
    // feature is made.
    if (!preview.IsEnabled() || !group || MILL_geom_ask_ipw_feature(group) || !HasSelectedEntities())
        return;
    std::vector<tag_t> bodies = BlankBodies(GetGeomList());
    if (bodies.empty())
        return;
    // Several bodies are reported only at a checking level above 0; at any level the first in list
    // order becomes the blank.
    if (bodies.size() > 1 && MACH__checking_level > 0) {
        ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s", "vecBodies.size() == 1");
        ERROR_note(MERROW_FILE, __LINE__, "Multiple blanks not supported");
    }
    tag_t* occurrences = nullptr;
    int count = OCC_ask_occs_of_entity_in_part(bodies[0], PART_ask_part_of_object(group->GetObjectTag()), &occurrences);
    HeapArray<tag_t> held(occurrences, &SM_free);
    // An occurrence of the body in the group's part is preferred; with a count of 0 the body
    // itself is passed.
    FEATURE_RECORD* feature = Cam::InProcessWorkpieceParms::CreateIPW(group, count > 0 ? occurrences[0] : bodies[0]);
    ReportUnless(feature != nullptr, "pIPW != NULL");
    if (!feature)
        return;
    ReplaceBlank(feature);
    Geometry::CommitToImpl();
}

void GeometryGroup::PreviewBoundingBlock(PARAM* param)
{
    static const System::EnvironmentVariable preview(kCutVolumePreview);
    MILL_geom* group = MILL_geom_of(param);
    if (!preview.IsEnabled() || !group)
        return;
    // An existing feature is kept and the group logged as changed. CommitToImpl has already
    // written the new offsets and coordinate system, so the logged change comes after them.
    if (MILL_geom_ask_ipw_feature(group)) {
        Geometry::CommitToImpl();
        UPDATE_log_object_changed(group, kGroupBlankChanged);
        return;
    }
    std::vector<tag_t> bodies;
    MILL_geom_ask_geometry_entities(group, kGroupPartGeometry, kGroupSolidType, kGroupBodySubtype, bodies);
    // Same rule as in AskCommitRefusal, which has to catch it first: by now the method and the
    // block's values are already in the PARAM.
    if (bodies.size() != 1)
        ERROR_raise(MERROW_FILE, __LINE__, kNoPartBody, "Cut Volume IPW requires a single solid part body");
    BoundingBlockGeometry* block = GetBoundingBlock();
    if (!block)
        return;
    CSYS_s csys = block->GetCsys();
    double offsets[6];
    block->GetOffsets(offsets);
    if (FEATURE_RECORD* feature = Cam::InProcessWorkpieceParms::CreateIPW(group, bodies[0], &csys, offsets)) {
        ReplaceBlank(feature);
        Geometry::CommitToImpl();
    }
}

void GeometryGroup::PreviewDerived(PARAM* param)
{
    static const System::EnvironmentVariable preview(kCutVolumePreview);
    MILL_geom* group = MILL_geom_of(param);
    if (!preview.IsEnabled() || !group)
        return;
    if (MILL_geom_ask_ipw_feature(group)) {
        Geometry::CommitToImpl();
        UPDATE_log_object_changed(group, kGroupBlankChanged);
        return;
    }
    std::vector<tag_t> bodies;
    MILL_geom_ask_geometry_entities(group, kGroupPartGeometry, kGroupSolidType, kGroupBodySubtype, bodies);
    // Two or more bodies are only reported and the first one is used, whereas the block preview
    // raises for the same count.
    ReportUnless(bodies.size() == 1, "vecBodies.size() == 1");
    // Without a body there is nothing to derive the blank from.
    if (bodies.empty())
        ERROR_raise(MERROW_FILE, __LINE__, kNoPartBody, "Cut Volume IPW requires a single solid part body");
    PartOffsetGeometry* offset = GetDerivedBlank();
    if (!offset)
        return;
    if (FEATURE_RECORD* feature = Cam::InProcessWorkpieceParms::CreateIPW(
            group, bodies[0], offset->GetOffsetNegativeZ(), offset->GetOffsetPositiveZ(), offset->GetOffsetFromPart())) {
        ReplaceBlank(feature);
        Geometry::CommitToImpl();
    }
}

void GeometryGroup::ReplaceBlank(FEATURE_RECORD* feature)
{
    BREF** references = nullptr;
    int count = FREC_ask_brefs(feature, &references);
    HeapArray<BREF*> held(references, &SM_free);
    ReportUnless(count == 1, "nBrefs == 1");
    RING_header_s* list = GetGeomList();
    // A feature without a body leaves the blank as committed.
    if (count < 1 || !list)
        return;
    // Sets and list items are both emptied, then the sets are rebuilt from the one new item, so
    // that rows and list agree. Nothing is stored here: the caller must commit the rows
    // afterwards.
    RemoveAllSets();
    CAMGEOM_delete_all_items_in_list(list);
    tag_t collector = CAMGEOM_build_collector(BREF_ask_body(references[0]));
    RING_node_s* item = CAMGEOM_create_item(list);
    if (item)
        CAMGEOM_init_item(list, item, collector, 0, CAMGEOM_HOLES_all, MATERIAL_SIDE_none);
    CreateGeometrySetsFromList();
}

} // namespace VORN::CamBuilder
