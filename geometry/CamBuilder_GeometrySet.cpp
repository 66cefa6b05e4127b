/*
 * Keeps one row of a geometry: a selection, the custom values that go with it, the material sides
 * of single entities and the loops to ignore. InitCreate fills a row first from the geometry's
 * defaults and then, when there is a list item, from that item through ReadItemData. When the
 * lists are built, SetMemberDataToItemDataList and SetIgnoreLoopsToItemDataList carry sides and
 * loops back into them. Changes to the selection and loops arrive in Notify, which
 * m_ignoredNotification mutes, and are passed on to the owning geometry.
 * m_deleteCollectorInDestroy records that the row owns its collector, which decides what
 * replacing, deleting and copying do with it.
 */
#include "geometry/CamBuilder_GeometrySet.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "corvane/collector_members.hpp"
#include "dostrel/memory.hpp"
#include "ferlow/select.hpp"
#include "framework/CamBuilder_MemberDataList.hpp"
#include "framework/CamBuilder_SingleMemberData.hpp"
#include "geometry/CamBuilder_CustomLoopSet.hpp"
#include "geometry/CamBuilder_Geometry.hpp"
#include "geometry/CamBuilder_GeometryOptions.hpp"
#include "geometry/CamBuilder_ICamGeometry.hpp"
#include "kelmora/part.hpp"
#include "kelmora/part_services.hpp"
#include "kelmora/update.hpp"
#include "ostrane/collector.hpp"
#include "ulmark/interfaces.hpp"
#include "wendal/eq.hpp"
#include "yandor/brep.hpp"

#include <cmath>
#include <vector>

namespace VORN::CamBuilder {

namespace {
constexpr int kDriveGeometryType = 1;
// 180 divided by pi. Draft angles are radians in the adapter and in the item data but degrees in
// the row, so both places that read them multiply by this.
constexpr double kSetDegreesPerRadian = 57.29577951308235;
constexpr int kNoLoopListedError = 3776600;
constexpr int kNoSetTolerance = 3775005;
// Custom option and stock option bits of the dialog settings.
constexpr int kStockCustomOption = 8;
// Bits that can be combined: a value of 5 stands for initial and check stock together.
enum SetStockBit : int { InitialStockBit = 1, FinalStockBit = 2, CheckStockBit = 4, DriveStockBit = 8, ClearanceBit = 16 };
// Entity kind of es0017 and entity types of RM_ask_entity_type.
constexpr int kFaceKind = 2;
constexpr int kCurveRuleClass = 3;
enum FilterEntityType : int { FilterPlane = 46, FilterFace = 139 };
// These are bits, unlike the entity types above, which are compared one at a time.
enum FilterSubType : int { SubTypeFaces = 16, SubTypeMixed = 32, SubTypePlanes = 128 };

// Any number other than 1 or 2 becomes no side, so a stray 7 from stored data or a caller is never
// passed on as a side.
MATERIAL_SIDE RowSide(int side) { return side == 1 || side == 2 ? static_cast<MATERIAL_SIDE>(side) : MATERIAL_SIDE_none; }

// A host-heap array, freed however the caller leaves.
struct SetTags {
    // With the defaults, begin and end are equal and a range loop does nothing. Callers fill data
    // and count from one call, so the two always belong together.
    unsigned int* data = nullptr;
    int count = 0;
    // The struct is the sole owner of the array. Use it as a local and do not copy it: both copies
    // would hold the same pointer and free it.
    ~SetTags() { SM_free(data); }
    const unsigned int* begin() const { return data; }
    const unsigned int* end() const { return data + count; }
};

// Sets a flag for the scope and gives the previous value back at its end.
class QuietSet {
public:
    // The earlier value is remembered before the flag is raised, so scopes can nest: if the flag
    // was already true, the inner scope leaves it true when it ends.
    QuietSet(OM::Object* self, bool& flag) : m_self(self), m_flag(flag), m_before(flag)
    {
        merrow::glue::Store(self, flag, true);
    }
    ~QuietSet() { merrow::glue::Store(m_self, m_flag, m_before); }
    QuietSet(const QuietSet&) = delete;
    QuietSet& operator=(const QuietSet&) = delete;

private:
    OM::Object* m_self;
    bool& m_flag;
    bool m_before;
};

// A null collector gives an empty list, which lets callers pass the result of GetSc without
// testing it.
std::vector<tag_t> CollectorMembers(const SC_collector* collector)
{
    std::vector<tag_t> members;
    if (collector)
        CAMGEOM_GetPyxEidOfCollector(collector->GetObjectTag(), members);
    return members;
}
} // namespace

char* GeometrySet::ask_journal_class_name() { return SM_string_copy("CAM.GeometrySet"); }

// The order matters. The geometry is set before InitCustomData, which reads its type and adapter,
// and the selection and loops exist before ObserveOwnParts, which skips a missing one. The
// defaults come before ReadItemData, because that replaces many values only when the item marks
// them as custom.
void GeometrySet::InitCreate(Geometry* geometry, RING_node_s* item)
{
    if (!geometry)
        return;
    // Without a PARAM, the work part.
    PART_part* part = PART_ask_part_of_object_p(geometry->GetParamObject());
    init_object(part);
    SetGeometryBuilder(geometry);
    SetSelection(SELECT_OBJECT_listFactory::Create(part, false));
    OM::SetReferencedObject(this, m_customLoopsAttId, CustomLoopsFactory::Create(part));
    ObserveOwnParts();
    InitCustomData();
    if (item) {
        // The entity is selected before the item's data is read, because ReadItemData asks the
        // selected collector whether it holds faces and ties the member data to it. An item
        // without data passes NULL_TAG here, and ReadItemData then returns at once, leaving the
        // defaults.
        ReplaceSelectionWithEntity(item->data ? static_cast<const CAMGEOM_item_s*>(item->data)->entity : NULL_TAG);
        if (RING_header_s* list = geometry->GetGeomList()) {
            const auto* listData = static_cast<const CAMGEOM_list_data_s*>(list->data);
            // The loops are read only when the list itself is marked custom; without list data
            // they are not.
            ReadItemData(GEOMETRY__GetItemAppData(item), item, listData && listData->custom);
        }
        return;
    }
    // An empty row: a collector of its own for the user to fill, which no modelling object owns.
    auto* collectors =
        static_cast<IScCollectorCollection*>(ZELTA::ClassInitializer::GetUnjournalledInterface("ScCollectorCollection"));
    if (!collectors)
        return;
    tag_t collector = collectors->CreateCollector(CONTEXT_ask_work_part());
    if (collector == NULL_TAG)
        return;
    GEOMETRY__AskCollectorOfTag(collector)->SetNonModelingOwner(true);
    ReplaceSelectionWithEntity(collector);
    // This must come after ReplaceSelectionWithEntity, which ends by writing the same flag and
    // would clear it for a collector that was handed in ready made.
    SetDeleteCollectorInDestroy(true);
}

// Connects the selection and the loops to Notify. Code that later puts another selection or loops
// object in the row has to add the observer again, as StartBare and TakeOwnCopies do.
void GeometrySet::ObserveOwnParts()
{
    if (SELECT_OBJECT_list* selection = GetSelection())
        selection->AddObserver(this);
    if (CustomLoops* loops = GetCustomLoops())
        loops->AddObserver(this);
}

void GeometrySet::InitCustomData()
{
    Geometry* geometry = GetGeometryBuilder();
    // Without a geometry the type counts as 0, here and in ReadItemData.
    const int type = geometry ? static_cast<int>(geometry->GetGeometryType()) : 0;
    SetToolPos(type == kDriveGeometryType ? 0 : 1);
    for (int i = 0; i < 4; ++i) {
        // The four orientations start as 0, 1, 2, 3 and the four boundary values as 0, 0, 1, 1.
        merrow::glue::Store(this, m_driveOrient[i], i);
        merrow::glue::Store(this, m_driveBndData[i], i < 2 ? 0.0 : 1.0);
    }
    if (type == kDriveGeometryType) {
        SetDriveRow(1);
        SetDriveColumn(1);
    }
    ICamGeometry* adapter = geometry ? geometry->GetCamGeomBuilder() : nullptr;
    double intol = 0.001, outtol = 0.001;
    if (adapter) {
        double in = 0, out = 0;
        adapter->GetTolerances(&in, &out);
        // The pair is taken or refused as a whole. An adapter that answers 0 and 0 leaves 0.001 in
        // both, while one zero is accepted as long as the sum exceeds the length tolerance.
        if (in + out > EQ_ask_length_tolerance()) {
            intol = in;
            outtol = out;
        }
    }
    SetIntol(intol);
    SetOuttol(outtol);
    GeometryOptions* settings = GetDialogSettings();
    // The stocks are preset only when the dialog offers custom stock, and then only those whose
    // bit is set. A stock without its bit is not written here.
    if (settings && (settings->GetCustomOptions() & kStockCustomOption) && adapter) {
        const int stocks = settings->GetStockOptions();
        if (stocks & InitialStockBit)
            SetInitialStock(adapter->GetCustomStock(ICamGeometry::InitialStock));
        if (stocks & FinalStockBit)
            SetFinalStock(adapter->GetCustomStock(ICamGeometry::FinalStock));
        if (stocks & CheckStockBit)
            SetCheckStock(adapter->GetCustomStock(ICamGeometry::CheckStock));
        if (stocks & DriveStockBit)
            SetDriveStock(adapter->GetCustomStock(ICamGeometry::DriveStock));
        if (stocks & ClearanceBit)
            SetSafeClearance(adapter->GetCustomStock(ICamGeometry::SafeClearance));
    }
    // Without an adapter the tolerances set above still hold, but scallop, feed and draft angle
    // are left as they were.
    if (!adapter)
        return;
    SetScallop(adapter->GetScallop());
    FEED_content_s feed{};
    adapter->GetFeedRate(&feed);
    SetFeedValue(feed.value);
    SetFeedUnit(static_cast<int>(feed.unit));
    // An adapter angle of 0.5236 radians is stored as about 30 degrees.
    SetDraftAngle(adapter->GetDraftAngle() * kSetDegreesPerRadian);
}

// Overwrites the row's defaults with what the item holds. A value that has a custom flag is copied
// only when its flag is set; otherwise the flag is stored as off and the default from
// InitCustomData remains visible.
void GeometrySet::ReadItemData(CUTAPP_data_s* data, RING_node_s* item, bool readLoops)
{
    if (!item || !item->data)
        return;
    const auto* geomItem = static_cast<const CAMGEOM_item_s*>(item->data);
    const bool faces = HasSurface();
    RING_header_s* itemData = CAMGEOM_ask_itemdatalist(item);
    if (CustomLoops* loops = GetCustomLoops()) {
        // The item's hole status counts only when the first collected entity is a face. For any
        // other row the status is reset to none, whatever the item says.
        loops->SetIgnoreLoopsStatus(faces ? static_cast<JA_CAM_GEOMETRY_SET_loops_ignore_types>(geomItem->holeStatus)
                                          : JA_CAM_GEOMETRY_SET_LOOPS_IGNORE_NONE);
        if (readLoops && faces && itemData)
            loops->CreateLoopSetsFromItemDataList(itemData);
    }
    SetMaterialSide(geomItem->materialSide);
    // The sides are read before the test for data, so an item without custom data still gives the
    // row its own side and those of its entities. They belong to the item, not to the custom data.
    UpdateMemberDataFromDataList(itemData);
    if (!data)
        return;
    SetToolPos(data->toolPosition ? 1 : 0);
    SetCustomTolerance(data->customTolerance);
    if (data->customTolerance) {
        SetIntol(data->intol);
        SetOuttol(data->outtol);
    }
    SetCustomScallop(data->customScallop);
    if (data->customScallop)
        SetScallop(data->scallop);
    SetCustomPartOffset(data->customOffset);
    if (data->customOffset)
        SetPartOffset(data->offset);
    SetCustomStock(data->customStock);
    Geometry* geometry = GetGeometryBuilder();
    const int type = geometry ? static_cast<int>(geometry->GetGeometryType()) : 0;
    if (data->customStock) {
        // The item has one stock field whose meaning depends on the geometry type. Types 0, 3, 5
        // and 8 read it as final stock and take the initial stock beside it. A stock of 0.5
        // becomes drive stock for type 1 and check stock for type 2. The safe clearance is taken
        // for every type.
        switch (type) {
        case 0:
        case 3:
        case 5:
        case 8:
            SetInitialStock(data->initialStock);
            SetFinalStock(data->stock);
            break;
        case kDriveGeometryType:
            SetDriveStock(data->stock);
            break;
        default:
            SetCheckStock(data->stock);
        }
        SetSafeClearance(data->safeClearance);
    }
    SetDraftAngle(data->draftAngle * kSetDegreesPerRadian);
    SetCustomFeed(data->customFeed);
    if (data->customFeed) {
        SetFeedValue(data->feedValue);
        SetFeedUnit(data->feedUnit);
    }
    // What follows is read for drive geometry only; other rows keep the orientations and boundary
    // values from InitCustomData.
    if (type != kDriveGeometryType)
        return;
    SetDriveRow(data->orientation[0]);
    SetDriveColumn(data->orientation[1]);
    for (int i = 0; i < 4; ++i)
        merrow::glue::Store(this, m_driveOrient[i], data->driveOrient[i]);
    // The boundary values hang on the item's application data under a key of their own and may be
    // missing, in which case the row keeps 0, 0, 1, 1. When present, the block must hold four
    // doubles.
    if (const auto* bounds = static_cast<const double*>(APP_DATA__ask_app_data(item->app, CUTAPP_DRIVE_BND_KEY)))
        for (int i = 0; i < 4; ++i)
            merrow::glue::Store(this, m_driveBndData[i], bounds[i]);
}

// Custom data.

void GeometrySet::SetCustomPartOffset(bool on) { OM_set_logical(this, m_customPartOffsetAttId, on); }
// The setters in this group write by attribute id, while those in the class body store straight
// into the member. A caller that wants the geometry to hear of a change calls
// NotifyCustomDataChanged afterwards.
void GeometrySet::SetPartOffset(double value) { OM_set_real(this, m_partOffsetAttId, value); }
void GeometrySet::SetCustomTolerance(bool on) { OM_set_logical(this, m_customToleranceAttId, on); }
void GeometrySet::SetIntol(double value) { OM_set_real(this, m_intolAttId, value); }
void GeometrySet::SetOuttol(double value) { OM_set_real(this, m_outtolAttId, value); }
void GeometrySet::SetCustomStock(bool on) { OM_set_logical(this, m_customStockAttId, on); }
void GeometrySet::SetInitialStock(double value) { OM_set_real(this, m_initialStockAttId, value); }
void GeometrySet::SetFinalStock(double value) { OM_set_real(this, m_finalStockAttId, value); }
void GeometrySet::SetCheckStock(double value) { OM_set_real(this, m_checkStockAttId, value); }
void GeometrySet::SetDriveStock(double value) { OM_set_real(this, m_driveStockAttId, value); }
void GeometrySet::SetSafeClearance(double value) { OM_set_real(this, m_safeClearanceAttId, value); }
void GeometrySet::SetCustomFeed(bool on) { OM_set_logical(this, m_customFeedAttId, on); }
void GeometrySet::SetFeedValue(double value) { OM_set_real(this, m_feedValueAttId, value); }
void GeometrySet::SetFeedUnit(int unit) { OM_set_int(this, m_feedUnitAttId, unit); }

int GeometrySet::GetValidCustomParameters() const
{
    GeometryOptions* settings = GetDialogSettings();
    return settings ? settings->GetValidCustomParameters() : 0;
}

int GeometrySet::GetValidStockOptions() const
{
    GeometryOptions* settings = GetDialogSettings();
    return settings ? settings->GetStockOptions() : 0;
}

// Accessors.

Geometry* GeometrySet::GetGeometryBuilder() const { return m_geometryBuilder.get(); }

void GeometrySet::SetGeometryBuilder(Geometry* geometry)
{
    OM::SetReferencedObject(this, m_geometryBuilderAttId, geometry);
}

SELECT_OBJECT_list* GeometrySet::GetSelection() const { return m_selection.get(); }

void GeometrySet::SetSelection(SELECT_OBJECT_list* selection)
{
    OM::SetReferencedObject(this, m_selectionAttId, selection);
}

CustomLoops* GeometrySet::GetCustomLoops() const { return m_customLoops.get(); }

GeometryOptions* GeometrySet::GetDialogSettings() const
{
    Geometry* geometry = GetGeometryBuilder();
    return geometry ? geometry->GetDialogSettings() : nullptr;
}

double GeometrySet::GetDriveBndData(int index) const
{
    if (index < 0 || index >= 4)
        OM::ThrowIndexOutOfRange(index, 0, 4);
    return m_driveBndData[index];
}

void GeometrySet::SetDriveBndData(int index, double value)
{
    if (index < 0 || index >= 4)
        OM::ThrowIndexOutOfRange(index, 0, 4);
    merrow::glue::Store(this, m_driveBndData[index], value);
}

int GeometrySet::GetDriveOrient(int index) const
{
    if (index < 0 || index >= 4)
        OM::ThrowIndexOutOfRange(index, 0, 4);
    return m_driveOrient[index];
}

void GeometrySet::SetDriveOrient(int index, int orientation)
{
    if (index < 0 || index >= 4)
        OM::ThrowIndexOutOfRange(index, 0, 4);
    merrow::glue::Store(this, m_driveOrient[index], orientation);
}

PARAM* GeometrySet::GetParamObject()
{
    Geometry* geometry = GetGeometryBuilder();
    return geometry ? geometry->GetParamObject() : nullptr;
}

// Selection.

SC_collector* GeometrySet::GetSc() const
{
    SELECT_OBJECT_list* selection = GetSelection();
    // The null test is part of the loop condition, so a row without a selection falls through to
    // null. Plain tags ahead of the collector are skipped. With two collectors only the first is
    // returned, so HasSurface, HasCurve and the member data look at that one, while GetAllEntities
    // expands both.
    for (int i = 0; selection && i < selection->count(); ++i)
        if (GEOMETRY__IsCollectorTag(selection->m_objects[i]))
            return static_cast<SC_collector*>(TAG_ask_pointer_of_tag(selection->m_objects[i]));
    return nullptr;
}

// The count is optional, but a caller that leaves it out cannot know the array's length.
unsigned int* GeometrySet::GetSelectionArrayTags(int* count) const
{
    SELECT_OBJECT_list* selection = GetSelection();
    if (!selection) {
        if (count)
            *count = 0;
        return nullptr;
    }
    int n = 0;
    unsigned int* tags = selection->ask_object_tags(&n);
    if (count)
        *count = n;
    return tags;
}

// Two passes over the selection put collector members ahead of plain tags. If plain tag 11 is
// selected before collector 20, which holds 31 and 32, the result is 31, 32, 11. Null tags are
// dropped, but an entity selected both directly and through a collector appears twice.
unsigned int* GeometrySet::GetAllEntities(int* count) const
{
    SetTags selected;
    selected.data = GetSelectionArrayTags(&selected.count);
    std::vector<tag_t> entities;
    std::vector<tag_t> members;
    for (unsigned int tag : selected)
        if (GEOMETRY__IsCollectorTag(tag)) {
            CAMGEOM_GetPyxEidOfCollector(tag, members);
            for (tag_t member : members)
                if (member != NULL_TAG)
                    entities.push_back(member);
        }
    for (unsigned int tag : selected)
        if (tag != NULL_TAG && !GEOMETRY__IsCollectorTag(tag))
            entities.push_back(tag);
    // The count is written before the return for an empty result, so null always comes with a
    // count of 0.
    if (count)
        *count = static_cast<int>(entities.size());
    if (entities.empty())
        return nullptr;
    auto* out = static_cast<unsigned int*>(SM_alloc(sizeof(unsigned int) * entities.size()));
    std::copy(entities.begin(), entities.end(), out);
    return out;
}

void GeometrySet::ReplaceSelectionWithEntity(unsigned int tag)
{
    // Clearing and refilling the selection would otherwise reach Notify and report half-finished
    // states to the geometry. The row stays quiet until this method returns, so a caller that
    // wants the geometry told does it itself.
    QuietSet quiet(this, m_ignoredNotification);
    SELECT_OBJECT_list* selection = GetSelection();
    if (!selection)
        return;
    // A collector this row owns goes when the row stops selecting it.
    SC_collector* own = m_deleteCollectorInDestroy ? GetSc() : nullptr;
    // The tag has to be taken before the clear below, because GetSc finds the collector through
    // the selection.
    const tag_t ownTag = own ? own->GetObjectTag() : NULL_TAG;
    selection->clear();
    tag_t selected = tag;
    bool built = false;
    // A plain entity is selected as it is. For other tags a collector is asked for: if tag 40
    // yields collector 55, then 55 is selected and counts as built here; if 55 yields 55 it was
    // there before and does not. When no collector comes back, the tag itself is selected.
    if (!GEOMETRY__IsNonCollectorEntity(tag))
        if (tag_t collector = CAMGEOM_build_collector(tag); collector != NULL_TAG) {
            built = collector != tag;
            selected = collector;
        }
    if (selected != NULL_TAG)
        selection->add_object_tags(1, &selected);
    // The old collector is logged for deletion only when the row no longer selects it. Selecting
    // the row's own collector again therefore keeps both the collector and the ownership flag.
    if (ownTag != NULL_TAG && selected != ownTag)
        UPDATE_log_entity_to_delete(ownTag);
    // A collector made here for the row is the row's to delete.
    SetDeleteCollectorInDestroy(built || (ownTag != NULL_TAG && selected == ownTag));
}

// Counts expanded entities, not selected tags, so a row that holds only a collector without
// members is empty. The new row from InitCreate starts in that state.
bool GeometrySet::IsEmptySelection()
{
    int count = 0;
    SM_free(GetAllEntities(&count));
    return count == 0;
}

// Only a collector is looked at: a face selected directly, without one, gives false. An empty
// collector gives false too.
bool GeometrySet::HasSurface()
{
    std::vector<tag_t> members = CollectorMembers(GetSc());
    return !members.empty() && es0017(members.front()) == kFaceKind;
}

// Asks the rules and not the members, so a curve rule that collects nothing at the moment still
// counts.
bool GeometrySet::HasCurve()
{
    SC_collector* collector = GetSc();
    if (!collector)
        return false;
    std::vector<SC_rule_t> rules;
    collector->ask_rules(rules);
    for (const SC_rule_t& rule : rules)
        if (SC_ask_rule_type_class(rule) == kCurveRuleClass)
            return true;
    return false;
}

bool GeometrySet::HasMaterialSide()
{
    GeometryOptions* settings = GetDialogSettings();
    return settings && settings->HasMaterialSide() && m_materialSide != MATERIAL_SIDE_none;
}

bool GeometrySet::IsEntitySelectable(unsigned int tag)
{
    if (tag == NULL_TAG)
        return false;
    Geometry* geometry = GetGeometryBuilder();
    // Without a geometry there is no filter to ask, and any tag but the null one is accepted.
    return !geometry || geometry->IsEntitySelectable(tag);
}

// Narrows the geometry's filter to what fits the selection; the first tag that is not an empty
// collector decides. With a start of 176 (16 + 32 + 128), an empty row gives 176, a filled
// collector 32, a face 48 and a plane 160. A face gives 0 when the start lacks 16, and any other
// entity type gives 0.
int GeometrySet::GetGeometryFilterSubTypes()
{
    Geometry* geometry = GetGeometryBuilder();
    const int start = geometry ? geometry->GetGeometryFilterSubTypes() : 0;
    if (IsEmptySelection())
        return start;
    SetTags selected;
    selected.data = GetSelectionArrayTags(&selected.count);
    for (unsigned int tag : selected) {
        if (GEOMETRY__IsCollectorTag(tag)) {
            if (static_cast<SC_collector*>(TAG_ask_pointer_of_tag(tag))->is_empty())
                continue;
            // Only the face and plane bits are removed, so other bits of the start survive here.
            // The entity cases below keep at most the mixed bit besides their own.
            return start & ~(SubTypeFaces | SubTypePlanes);
        }
        switch (RM_ask_entity_type(tag)) {
        case FilterFace:
            return start & SubTypeFaces ? SubTypeFaces | (start & SubTypeMixed) : 0;
        case FilterPlane:
            return start & SubTypePlanes ? SubTypePlanes | (start & SubTypeMixed) : 0;
        default:
            return 0;
        }
    }
    return start;
}

// Asks for a rebuild on each call before handing out the list. The list remains the geometry's;
// callers here read it or pass it on but do not free it.
RING_header_s* GeometrySet::GetGeometryList(bool decomposed)
{
    Geometry* geometry = GetGeometryBuilder();
    if (!geometry)
        return nullptr;
    if (decomposed) {
        geometry->RebuildDecomposedGeomList();
        return geometry->GetDecomposedGeomList();
    }
    geometry->RebuildGeomList();
    return geometry->GetGeomList();
}

// Material side.

JA_CAM_GEOMETRY_SET_material_side_types GeometrySet::GetJaMaterialSide()
{
    // The cast relies on both enumerations using 1 and 2 for the two sides.
    return static_cast<JA_CAM_GEOMETRY_SET_material_side_types>(RowSide(m_materialSide));
}

void GeometrySet::SetJaMaterialSide(JA_CAM_GEOMETRY_SET_material_side_types side)
{
    const MATERIAL_SIDE mapped = RowSide(side);
    // Leaving early matters beyond saving work: going on with an unchanged side would still swap
    // the sides of the single entities below.
    if (mapped == m_materialSide)
        return;
    SetMaterialSide(mapped);
    if (MemberDataList* members = m_memberData.get()) {
        int count = 0;
        SingleMemberData** entries = members->AskMemberDataArray(&count);
        for (int i = 0; i < count; ++i) {
            int own = 0;
            // Swaps 1 and 2 and keeps anything else. With the row at 1 and an entity at 2, setting
            // the row to 2 turns the entity to 1, so it still differs from its row. A change from
            // no side to 1 or 2 swaps them as well.
            if (entries[i] && entries[i]->AskMaterialSide(&own))
                entries[i]->SetMaterialSide(own == 1 ? 2 : own == 2 ? 1 : own);
        }
        SM_free(entries);
    }
    // The geometry is told last, when the row and its entities already have their new sides.
    if (Geometry* geometry = GetGeometryBuilder())
        geometry->OnMaterialSideChanged(this);
}

// Reads the member data directly and not through GetMemberData, so asking for a side never creates
// the list. An entry without a side falls back to the row's, but an entry that stores 0 answers
// none and does not.
MATERIAL_SIDE GeometrySet::GetEntityMaterialSide(unsigned int entity)
{
    if (entity != NULL_TAG)
        if (MemberDataList* members = m_memberData.get())
            if (SingleMemberData* entry = members->FindMemberData(entity)) {
                int side = 0;
                if (entry->AskMaterialSide(&side))
                    return RowSide(side);
            }
    return RowSide(m_materialSide);
}

void GeometrySet::InsertEntityMaterialSide(unsigned int entity, MATERIAL_SIDE side)
{
    // Creates the list and the entry when they are missing; a second call for the same entity
    // overwrites its side.
    if (SingleMemberData* entry = GetMemberData()->GetOrCreateMemberData(entity))
        entry->SetMaterialSide(side);
}

// The list is tied to the collector selected at the time of the first call, or to NULL_TAG when
// there is none. The selection should therefore be in place before a side is inserted.
MemberDataList* GeometrySet::GetMemberData()
{
    if (MemberDataList* members = m_memberData.get())
        return members;
    SC_collector* collector = GetSc();
    MemberDataList* members = MemberDataListFactory::Create(collector ? collector->GetObjectTag() : NULL_TAG);
    OM::SetReferencedObject(this, m_memberDataAttId, members);
    return members;
}

void GeometrySet::UpdateFromMemberData(SingleMemberData* entry)
{
    int side = 0;
    if (entry && entry->AskMaterialSide(&side))
        SetMaterialSide(static_cast<MATERIAL_SIDE>(side));
}

// An entry that is null or has no side of its own does not count as different.
bool GeometrySet::IsSingleMemberDataDifferent(SingleMemberData* entry)
{
    int side = 0;
    return entry && entry->AskMaterialSide(&side) && side != m_materialSide;
}

// Only looks the entity up, so the source row is not changed. When the source keeps no side for
// the entity, this row keeps its own.
void GeometrySet::UpdateCustomDataFromMemberData(GeometrySet* source, unsigned int entity)
{
    if (!source || !source->HasMemberData())
        return;
    if (SingleMemberData* entry = source->m_memberData.get()->FindMemberData(entity))
        UpdateFromMemberData(entry);
}

// Nodes without data or with a null entity are passed over. Since GetMemberData is reached only
// through an insertion, an empty or null list creates no member data.
void GeometrySet::UpdateMemberDataFromDataList(RING_header_s* itemData)
{
    for (RING_node_s* node = itemData ? itemData->first : nullptr; node; node = node->next)
        if (const auto* data = static_cast<const CAMGEOM_itemdata_s*>(node->data); data && data->entity != NULL_TAG)
            InsertEntityMaterialSide(data->entity, data->materialSide);
}

void GeometrySet::SetMemberDataToItemDataList(RING_header_s* list, RING_node_s* item)
{
    MemberDataList* members = m_memberData.get();
    if (!members)
        return;
    SC_collector* collector = GetSc();
    // The members are evaluated against the collector selected now, before the array is read,
    // because the selection may have changed since the list was made.
    members->EvaluateMemberList(collector ? collector->GetObjectTag() : NULL_TAG);
    int count = 0;
    SingleMemberData** entries = members->AskMemberDataArray(&count);
    for (int i = 0; i < count; ++i) {
        SingleMemberData* entry = entries[i];
        // Only deviating sides are written. In a row with side 1 and entities at 1 and 2, just the
        // second gets its item data changed. The test also turns away null entries, so the lines
        // below can use the entry without checking it.
        if (!IsSingleMemberDataDifferent(entry))
            continue;
        RING_node_s* node = CAMGEOM__GetItemData(item, entry->GetAssociatedEntity(), list);
        if (!node || !node->data)
            continue;
        int side = 0;
        static_cast<CAMGEOM_itemdata_s*>(node->data)->materialSide =
            entry->AskMaterialSide(&side) ? RowSide(side) : RowSide(m_materialSide);
    }
    SM_free(entries);
}

// The arrays are allocated at the first hit and sized for all entities. If two of five entities
// have a vector, both arrays have room for five, the first two places are filled and the count is
// 2. Without a hit the two pointers are left untouched, so a caller must go by the result or the
// count before reading or freeing them.
bool GeometrySet::GetMaterialSideVectors(int* count, Math::Point3** points, Math::Vector3** normals)
{
    SetTags entities;
    entities.data = GetAllEntities(&entities.count);
    int found = 0;
    for (unsigned int entity : entities) {
        Math::Point3 point{};
        Math::Vector3 normal{};
        if (!FindMaterialSideVector(entity, &point, &normal))
            continue;
        if (found == 0) {
            const auto n = static_cast<std::size_t>(entities.count);
            if (points)
                *points = static_cast<Math::Point3*>(SM_alloc(sizeof(Math::Point3) * n));
            if (normals)
                *normals = static_cast<Math::Vector3*>(SM_alloc(sizeof(Math::Vector3) * n));
        }
        if (points)
            (*points)[found] = point;
        if (normals)
            (*normals)[found] = normal;
        ++found;
    }
    if (count)
        *count = found;
    return found > 0;
}

// Looks the entity up in the decomposed list, and an entity missing from it has no vector. The
// tool axis starts as 0, 0, 1 before the geometry is asked for its own.
bool GeometrySet::FindMaterialSideVector(unsigned int entity, Math::Point3* point, Math::Vector3* normal)
{
    RING_header_s* list = GetGeometryList(true);
    RING_node_s* item = list ? CAMGEOM_is_item_in_geom_list(list, entity) : nullptr;
    if (!item)
        return false;
    Math::Vector3 axis{0, 0, 1};
    if (Geometry* geometry = GetGeometryBuilder())
        geometry->GetToolAxis(&axis);
    const double toolAxis[3] = {axis.x, axis.y, axis.z};
    return GEOMETRY__FindMaterialSideVector(list, item, toolAxis, point, normal);
}

// Loops to ignore.

JA_CAM_GEOMETRY_SET_loops_ignore_types GeometrySet::GetIgnoreLoopsStatus()
{
    CustomLoops* loops = GetCustomLoops();
    return loops ? loops->GetIgnoreLoopsStatus() : JA_CAM_GEOMETRY_SET_LOOPS_IGNORE_NONE;
}

bool GeometrySet::SetIgnoreLoopsStatus(JA_CAM_GEOMETRY_SET_loops_ignore_types status)
{
    CustomLoops* loops = GetCustomLoops();
    if (!loops)
        return true;
    const JA_CAM_GEOMETRY_SET_loops_ignore_types before = loops->GetIgnoreLoopsStatus();
    // Asking for the status already in force succeeds without updating the loop sets, even when it
    // is the listed one.
    if (before == status)
        return true;
    // The loop sets are brought up to date before the new status is written, so a refusal can
    // leave the row as it was. Other statuses need no loop sets and are accepted directly.
    if (status == JA_CAM_GEOMETRY_SET_LOOPS_IGNORE_LISTED) {
        SetTags entities;
        entities.data = GetAllEntities(&entities.count);
        loops->UpdateLoopSets(entities.data, entities.count, GetGeometryList(true));
        if (!loops->HasLoopSet()) {
            // The update drops a status it finds no loop for; the row keeps the one it had.
            if (loops->GetIgnoreLoopsStatus() != before)
                loops->SetIgnoreLoopsStatus(before);
            return false;
        }
    }
    loops->SetIgnoreLoopsStatus(status);
    return true;
}

// A listed status without any loop set counts as nothing to ignore.
bool GeometrySet::HasIgnoreLoops()
{
    CustomLoops* loops = GetCustomLoops();
    if (!loops)
        return false;
    switch (loops->GetIgnoreLoopsStatus()) {
    case JA_CAM_GEOMETRY_SET_LOOPS_IGNORE_ALL:
        return true;
    case JA_CAM_GEOMETRY_SET_LOOPS_IGNORE_LISTED:
        return loops->HasLoopSet();
    default:
        return false;
    }
}

void GeometrySet::OnGeometryChanged()
{
    if (GetIgnoreLoopsStatus() != JA_CAM_GEOMETRY_SET_LOOPS_IGNORE_LISTED)
        return;
    SetTags entities;
    entities.data = GetAllEntities(&entities.count);
    // The loops need no null test here: GetIgnoreLoopsStatus answers none when they are missing,
    // so a listed status proves they exist. validate_nothrow relies on the same.
    GetCustomLoops()->UpdateLoopSets(entities.data, entities.count, GetGeometryList(true));
}

void GeometrySet::SetIgnoreLoopsToItemDataList(RING_header_s* list, RING_node_s* item)
{
    if (CustomLoops* loops = GetCustomLoops())
        loops->StoreLoopSetsToItemDataList(list, item);
}

void GeometrySet::ReadIgnoreLoops(RING_header_s* holes)
{
    if (CustomLoops* loops = GetCustomLoops())
        loops->MapToHoleList(holes);
}

// Notification.

void GeometrySet::NotifyCustomDataChanged() const
{
    if (Geometry* geometry = GetGeometryBuilder())
        geometry->OnCustomDataChanged(this);
}

void GeometrySet::NotifySelectionChanged()
{
    if (Geometry* geometry = GetGeometryBuilder())
        geometry->OnSelectionChanged(this);
}

void GeometrySet::Notify(void* data)
{
    // A muted row also keeps the message from the base class, not just from the geometry.
    if (IsIgnoredNotification())
        return;
    // Notifiers of this host pass themselves as OM objects.
    if (const auto* notifier = static_cast<const OM::Object*>(data)) {
        // A loop set counts as custom data. The selection is recognised by its address, a
        // collector by its class alone, whether or not this row selects it. Other notifiers go to
        // the base class only.
        const int classId = notifier->GetClassId();
        if (OM::IsSubClass(classId, CustomLoopSetClassId))
            NotifyCustomDataChanged();
        else if (notifier == GetSelection() || OM::IsSubClass(classId, SC_collectorClassId))
            NotifySelectionChanged();
    }
    JAX_BASE_BUILDER::Notify(data);
}

// Validation.

int GeometrySet::validate_nothrow()
{
    // An empty row is valid whatever its tolerances and loops are, so these are checked only once
    // something is selected.
    if (IsEmptySelection())
        return 0;
    if (GetIgnoreLoopsStatus() == JA_CAM_GEOMETRY_SET_LOOPS_IGNORE_LISTED && !GetCustomLoops()->HasLoopSet())
        return kNoLoopListedError;
    // The mean, as the list rebuild takes it: a row that passes here never stops the rebuild.
    if (merrow::bounds::NotOver(std::fabs((m_intol + m_outtol) / 2), EQ_ask_length_tolerance()))
        return kNoSetTolerance;
    return 0;
}

// Deletion and copy.

bool GeometrySet::on_logged_to_delete()
{
    if (m_deleteCollectorInDestroy)
        if (SC_collector* collector = GetSc()) {
            // The flag stays on, since the row is going away and its geometry need not hear that
            // the selection lost its collector.
            SetIgnoredNotification(true);
            // Once the collector is out of the selection, GetSc in cascade_destroy no longer finds
            // it, so it is not logged a second time there.
            GetSelection()->remove_object_tag(collector->GetObjectTag());
            UPDATE_log_object_to_delete(collector);
        }
    return true;
}

void GeometrySet::cascade_destroy()
{
    // Covers a row that is destroyed without on_logged_to_delete having run: the collector is then
    // still selected and is logged from here.
    merrow::glue::Destroy(this, [&] {
        if (m_deleteCollectorInDestroy)
            if (SC_collector* collector = GetSc())
                UPDATE_log_entity_to_delete(collector->GetObjectTag());
    });
}

void GeometrySet::post_copy()
{
    JAX_BASE_BUILDER::post_copy();
    const GeometrySet* source = merrow::glue::CopiedFrom(this);
    // The choice is read from the source, because BareCopy raises the flag there. A copy whose
    // source is not known is treated as a full copy.
    if (source && source->m_bareCopySource)
        StartBare();
    else
        TakeOwnCopies(source);
}

GeometrySet* GeometrySet::BareCopy()
{
    // post_copy runs on the new object inside the deep copy and takes no argument, so the request
    // travels as a flag on the source. The scope lowers it again even when the copy throws;
    // otherwise the next ordinary copy would come out bare.
    struct Scope {
        bool& flag;
        explicit Scope(bool& f) : flag(f) { flag = true; }
        ~Scope() { flag = false; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    } scope(m_bareCopySource);
    return static_cast<GeometrySet*>(OM_deep_copy_object(this, this));
}

void GeometrySet::StartBare()
{
    PART_part* part = ask_owning_part();
    SELECT_OBJECT_list* own = SELECT_OBJECT_listFactory::Create(part, false);
    SetSelection(own);
    // The new selection and loops do not know this row yet, so the observer is added to each by
    // hand.
    own->AddObserver(this);
    CustomLoops* loops = CustomLoopsFactory::Create(part);
    OM::SetReferencedObject(this, m_customLoopsAttId, loops);
    loops->AddObserver(this);
    OM::SetReferencedObject(this, m_memberDataAttId, static_cast<OM::Object*>(nullptr));
    // The flag came over from the source. Left on, it would make the copy delete a collector that
    // it selects later but does not own.
    SetDeleteCollectorInDestroy(false);
}

// Replaces the selection and the member data where the copy still refers to the source's objects.
// The selection goes first, because the member data must be tied to the collector that the copy
// ends up selecting.
void GeometrySet::TakeOwnCopies(const GeometrySet* source)
{
    // While the copy's hooks run, its parts are still the source's.
    auto shared = [&](const OM::Object* part, const OM::Object* sourcePart) {
        // With a known source, sharing means having the same object. Without one, a part is shared
        // when more than one row refers to it. A missing part is never shared, so its block is
        // skipped.
        return part && (source ? part == sourcePart : OM_count_referencing_top_objects(part, GeometrySetClassId) > 1);
    };
    tag_t collectorFrom = NULL_TAG, collectorTo = NULL_TAG;
    if (SELECT_OBJECT_list* selection = GetSelection();
        shared(selection, source ? source->GetSelection() : nullptr)) {
        SELECT_OBJECT_list* own = SELECT_OBJECT_listFactory::Create(ask_owning_part(), false);
        int count = 0;
        tag_t* tags = selection->ask_object_tags(&count);
        // A collector the source deletes with itself cannot be shared: the copy selects a collector of its own
        // with the same rules and members, which it deletes with itself in turn.
        if (SC_collector* collector = m_deleteCollectorInDestroy ? GetSc() : nullptr) {
            // GetSc still reads the shared selection at this point, so it finds the source's
            // collector. The replacement is made in the local tag array, which leaves the source's
            // selection alone and keeps the order: tags 20, 11 become 90, 11 when collector 20 is
            // copied to 90. A collector the source does not own stays selected by both rows.
            collectorFrom = collector->GetObjectTag();
            collectorTo = OM_deep_copy_object(collector, this)->GetObjectTag();
            for (int i = 0; i < count; ++i)
                if (tags[i] == collectorFrom)
                    tags[i] = collectorTo;
        }
        if (count > 0)
            own->add_object_tags(count, tags);
        SM_free(tags);
        SetSelection(own);
        // The observer is added after the tags, so filling the new selection does not notify the
        // copy.
        own->AddObserver(this);
    }
    // The sides the entities keep of their own, for the collector the copy selects.
    if (MemberDataList* members = m_memberData.get(); shared(members, source ? source->m_memberData.get() : nullptr)) {
        const tag_t associated = members->GetAssociatedSc();
        // If the member data was tied to collector 20 and the copy now selects 90, the new list is
        // tied to 90; in other cases it keeps its association. The null test keeps two missing
        // collectors from passing for a match.
        const bool moved = associated != NULL_TAG && associated == collectorFrom;
        MemberDataList* own = MemberDataListFactory::Create(moved ? collectorTo : associated);
        int count = 0;
        SingleMemberData** entries = members->AskMemberDataArray(&count);
        for (int i = 0; i < count; ++i)
            if (SingleMemberData* entry = entries[i])
                if (SingleMemberData* mine = own->GetOrCreateMemberData(entry->GetAssociatedEntity())) {
                    int side = 0;
                    // An entry without a side gets a counterpart without one, so that entity keeps
                    // following the row's side in the copy too.
                    if (entry->AskMaterialSide(&side))
                        mine->SetMaterialSide(side);
                }
        SM_free(entries);
        // The new list is put in place only when it is complete; until then the row still refers
        // to the source's list, which is read but not changed.
        OM::SetReferencedObject(this, m_memberDataAttId, own);
    }
}

} // namespace VORN::CamBuilder
