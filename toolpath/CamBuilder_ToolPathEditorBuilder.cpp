/*
 * Edits the path of one operation: moving, extending, reversing and trimming events, checking for
 * gouges and stepping through those found. The builder holds the settings and the selection, and
 * hands each edit to a Cam::ToolPathEdit, which works with an action created in the builder's
 * memory pool. An edit method turns the selection into a ring of path events, calls the edit
 * object and, if something changed, runs ApplyEdits, which also marks the path as edited. The pool
 * and the selection lists belong to the builder, so a copy needs its own.
 */
#include "toolpath/CamBuilder_ToolPathEditorBuilder.hpp"
#include "corvane/clearance.hpp"
#include "corvane/gm_boundary.hpp"
#include "corvane/operation_clearance.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "corvane/subop_selection.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "hambry/cmem.hpp"
#include "hambry/ring.hpp"
#include "kelmora/part.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/plane.hpp"
#include "lurrin/point.hpp"
#include "ostrane/smart_object.hpp"
#include "ulmark/interfaces.hpp"
#include "wendal/mtx3.hpp"
#include "wendal/wcs.hpp"
#include "zarric/geometry_type.hpp"

#include <algorithm>
#include <memory>

namespace VORN::CamBuilder {

namespace {
// Compared with the operation's subtype in GetOperClearancePlane; the constant after it is an item
// number on the operation.
constexpr int kEditorPlanarSubtype = 110;
constexpr int kEditorClearancePlaneItem = 1200;

// Deletes a selected-events list once the edit it was made for is done, however it ends.
struct EditorRingDelete {
    // A null list never gets here, since unique_ptr skips the deleter for null; GetSelectedEvents
    // returns null when no event is selected.
    void operator()(RING_header_s* list) const { RING_delete(list); }
};
using EditorRing = std::unique_ptr<RING_header_s, EditorRingDelete>;

// The path event a selected sub-operation stands for: itself, or the event a move was made from.
PATH_event* EditorEventOf(Cam::ISubop* subop)
{
    if (!subop)
        return nullptr;
    if (auto* event = dynamic_cast<PATH_event*>(subop))
        return event;
    // Goes back one step only: a source that is not itself a path event gives null, and
    // GetSelectedEvents then leaves the entry out.
    Cam::ISubop* source = subop->GetSourceSubop();
    return source ? dynamic_cast<PATH_event*>(source) : nullptr;
}

// Shares no type with EditorIsHelical: 161 is circular and 162 helical, so Trim may test them in
// either order.
bool EditorIsCircular(int type)
{
    return (type >= 156 && type <= 161) || (type >= 177 && type <= 179) || (type >= 183 && type <= 185);
}

bool EditorIsHelical(int type) { return type >= 162 && type <= 167; }

void EditorCopy(const double* from, double* to)
{
    for (int k = 0; k < 3; ++k)
        to[k] = from[k];
}

// Finds a journalled interface by name and casts it to the type asked for. A missing interface and
// one of another type are reported the same way, through ERROR_internal.
template <class I>
I* EditorInterface(const char* name)
{
    auto* i = dynamic_cast<I*>(ZELTA::ClassInitializer::GetJournalledInterface(name));
    if (!i)
        ERROR_internal(MERROW_FILE, __LINE__, "No journalled interface %s.", name);
    return i;
}
} // namespace

// Releases each list still held, including replaced ones that were kept for undo. The edit's
// action was created in the pool, so it must not be used once the pool is deleted.
ToolPathEditorBuilder::~ToolPathEditorBuilder()
{
    for (Cam::SubopList* list : m_madeLists)
        list->Release();
    CMEM_private_delete_pool(m_pool);
}

// A null operation and a PARAM that is not an OPR both raise 3775002, which is what makes the
// static_cast below valid. The pool has to exist before the action and the edit, since both are
// made with it.
void ToolPathEditorBuilder::InitCreate(PARAM* operation)
{
    if (!operation || !OM::IsSubClass(operation->GetClassId(), OPR::ClassId))
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "ToolPathEditorBuilder class received no PARAM object.");
    init_object(PART_ask_part_of_object_p(operation));
    m_pool = CMEM_private_create_pool(16, "Tool Path Editor Pool");
    GEDACTION_s* action = GEDACTION_create(m_pool);
    action->pool = m_pool;
    OM::SetReferencedObject(
        this, m_toolPathEditAttId,
        Cam::ToolPathEditFactory::Create(static_cast<OPR*>(operation), action, m_pool));
}

void ToolPathEditorBuilder::post_copy()
{
    CamBuilder::post_copy();
    Cam::ToolPathEdit* shared = GetToolPathEdit();
    // The original's lists tell whether the selection is alive.
    const ToolPathEditorBuilder* original = merrow::glue::CopiedFrom(this);

    // The copied pointer names a list the original owns and will release. The copy takes a new
    // list with the same sub-operations, or no selection when the original no longer holds that
    // list; the pointer is compared first and followed only on a match.
    Cam::SubopList* selected = m_selectedEvents;
    m_selectedEvents = nullptr;
    if (selected && original &&
        std::find(original->m_madeLists.begin(), original->m_madeLists.end(), selected) != original->m_madeLists.end()) {
        Cam::SubopList* own = Cam::SubopListFactory::CreateSubopList();
        m_madeLists.push_back(own);
        for (int i = 0; i < selected->Count(); ++i)
            own->Append(selected->At(i));
        m_selectedEvents = own;
    }

    if (!shared)
        return;
    // Sharing the original's action would leave the copy with freed memory once the original
    // deletes its pool. Of the old action only the state is carried over.
    m_pool = CMEM_private_create_pool(16, "Tool Path Editor Pool");
    GEDACTION_s* action = GEDACTION_create(m_pool);
    if (const GEDACTION_s* from = shared->GetAction())
        action->state = from->state;
    action->pool = m_pool;
    // The copy's destruction takes the edit once it is held here. A raise after this post_copy (in the glue's
    // cascade_post_copy) is not covered: the host then deletes the copy alone, and the edit is left.
    auto* edit = static_cast<Cam::ToolPathEdit*>(OM_deep_copy_object(shared, this));
    OM::SetReferencedObject(this, m_toolPathEditAttId, edit);
    // The copied edit is pointed at the copy's own action and pool, and the gouge results are
    // carried over by hand.
    edit->m_action = action;
    edit->m_pool = m_pool;
    edit->m_hasGougeList = shared->m_hasGougeList;
    edit->m_gouges = shared->m_gouges;
}

char* ToolPathEditorBuilder::ask_journal_class_name() { return SM_string_copy("CAM.ToolPathEditorBuilder"); }

void ToolPathEditorBuilder::StoreTriple(double (&member)[3], double x, double y, double z)
{
    merrow::glue::Store(this, member[0], x);
    member[1] = y;
    member[2] = z;
}

// The two origins lie one after the other in a flat array of six numbers, so index 1 reads
// elements 3 to 5. Any other index gives a default point here and is ignored by SetExtendOrigin.
Math::Point3 ToolPathEditorBuilder::GetExtendOrigin(int index) const
{
    if (index != 0 && index != 1)
        return {};
    const double* o = m_extendOrigins + 3 * index;
    return {o[0], o[1], o[2]};
}

void ToolPathEditorBuilder::SetExtendOrigin(int index, Math::Point3 origin)
{
    if (index != 0 && index != 1)
        return;
    merrow::glue::Store(this, m_extendOrigins[3 * index], origin.x);
    m_extendOrigins[3 * index + 1] = origin.y;
    m_extendOrigins[3 * index + 2] = origin.z;
}

OPR* ToolPathEditorBuilder::Operation() const
{
    Cam::ToolPathEdit* edit = GetToolPathEdit();
    return edit ? edit->GetOperation() : nullptr;
}

// Null when there is no edit, no operation, or the operation's path tag does not lead to a
// PATH_entity; callers have to allow for it.
PATH_entity* ToolPathEditorBuilder::OperationPath() const
{
    OPR* operation = Operation();
    OM::Object* o = operation ? TAG_ask_pointer_of_tag(operation->ask_path()) : nullptr;
    return o && OM::IsSubClass(o->GetClassId(), PATH_entity::ClassId) ? static_cast<PATH_entity*>(o) : nullptr;
}

// Copies the entries into a list of the builder's own, leaving out nulls, so the caller's list is
// not kept. A null list clears the selection.
void ToolPathEditorBuilder::SetSelectedEvents(Cam::SubopList* list)
{
    Cam::SubopList* made = nullptr;
    if (list) {
        made = Cam::SubopListFactory::CreateSubopList();
        m_madeLists.push_back(made);
        for (int i = 0; i < list->Count(); ++i)
            if (Cam::ISubop* subop = list->At(i))
                made->Append(subop);
    }
    merrow::glue::Store(this, m_selectedEvents, made);
    // Without a mark no undo brings back a list replaced before; with one they wait for the builder's end.
    if (!OM::UndoActive()) {
        // Moves the current list to the front and releases the rest: with A and B held and C just
        // made, C stays and A and B go. After a null selection nothing matches, so all of them go.
        auto stale = std::stable_partition(m_madeLists.begin(), m_madeLists.end(),
                                           [&](Cam::SubopList* l) { return l == m_selectedEvents; });
        for (auto it = stale; it != m_madeLists.end(); ++it)
            (*it)->Release();
        m_madeLists.erase(stale, m_madeLists.end());
    }
}

// Returns a new ring that the caller must delete, or null when no event is found. The selection is
// followed only if m_madeLists still holds it. Only neighbouring repeats are dropped, as when
// several moves come from one event: A, A, B, A gives A, B, A.
RING_header_s* ToolPathEditorBuilder::GetSelectedEvents()
{
    Cam::SubopList* selected = m_selectedEvents;
    if (!selected || std::find(m_madeLists.begin(), m_madeLists.end(), selected) == m_madeLists.end())
        return nullptr;
    RING_header_s* events = nullptr;
    PATH_event* previous = nullptr;
    for (int i = 0; i < selected->Count(); ++i) {
        PATH_event* event = EditorEventOf(selected->At(i));
        if (!event || event == previous)
            continue;
        if (!events)
            events = RING_create_private();
        RING_append(events, event);
        previous = event;
    }
    return events;
}

bool ToolPathEditorBuilder::Move()
{
    Cam::ToolPathEdit* edit = GetToolPathEdit();
    if (!edit)
        return false;
    double vector[3] = {0, 0, 0};
    // Method 0 takes the deltas along the axes of the work coordinate system, one matrix row per
    // axis. With that system turned 90 degrees about Z, the rows start 0,1,0 and -1,0,0, so deltas
    // of 5 and 2 give the vector -2, 5, 0. Any other method moves by the difference from the
    // reference point to the target point.
    if (m_motionMethod == 0) {
        double wcs[9];
        WCS_ask_matrix(wcs);
        const double delta[3] = {m_deltaXC, m_deltaYC, m_deltaZC};
        for (int axis = 0; axis < 3; ++axis)
            for (int k = 0; k < 3; ++k)
                vector[k] += delta[axis] * wcs[axis * 3 + k];
    } else {
        auto* points = EditorInterface<IPoint>("Point");
        double to[3], from[3];
        points->AskCoordinates(m_toPoint, to);
        points->AskCoordinates(m_refPoint, from);
        for (int k = 0; k < 3; ++k)
            vector[k] = to[k] - from[k];
    }
    EditorRing events(GetSelectedEvents());
    const bool changed = edit->Move(vector, events.get(), m_moveStartPoint, m_transformCircles);
    events.reset();
    // A move that changed nothing applies nothing and leaves the path unmarked; Extend and Reverse
    // follow the same rule.
    if (changed)
        ApplyEdits();
    return changed;
}

bool ToolPathEditorBuilder::Extend()
{
    Cam::ToolPathEdit* edit = GetToolPathEdit();
    if (!edit)
        return false;
    Cam::ToolPathEditExtendData data{};
    // Fills only the values the chosen method uses; the others stay 0 from the initialisation.
    // Method 1, for instance, passes the arc's angle and radius and leaves both distances 0,
    // whatever the builder holds.
    switch (m_extendMethod) {
    case 0:
        data.firstLinearDistance = m_firstLinearDistance;
        break;
    case 1:
        data.arcAngle = m_arcAngle;
        data.arcRadius = m_arcRadius;
        break;
    case 2:
        data.firstLinearDistance = m_firstLinearDistance;
        data.arcAngle = m_arcAngle;
        data.arcRadius = m_arcRadius;
        break;
    case 3:
        data.arcAngle = m_arcAngle;
        data.arcRadius = m_arcRadius;
        data.secondLinearDistance = m_secondLinearDistance;
        break;
    default:
        data.firstLinearDistance = m_firstLinearDistance;
        data.arcAngle = m_arcAngle;
        data.arcRadius = m_arcRadius;
        data.secondLinearDistance = m_secondLinearDistance;
        break;
    }
    data.always = true;
    data.directionNeeded = m_extendDirectionNeeded;
    // Only 0 and 1 name an origin; any other index is read as 0 rather than outside the two.
    const int end = m_currentIndex == 1 ? 1 : 0;
    // Points from the other origin to the chosen one, without scaling to unit length. With origins
    // 0,0,0 and 10,0,0, index 1 gives 10,0,0 and index 0 gives -10,0,0.
    for (int k = 0; k < 3; ++k)
        data.direction[k] = m_extendOrigins[3 * end + k] - m_extendOrigins[3 * (1 - end) + k];
    EditorRing events(GetSelectedEvents());
    // The request only borrows the ring, so it is freed after Extend has returned and not before.
    data.events = events.get();
    const bool changed = edit->Extend(&data);
    events.reset();
    if (changed)
        ApplyEdits();
    return changed;
}

bool ToolPathEditorBuilder::Reverse()
{
    Cam::ToolPathEdit* edit = GetToolPathEdit();
    if (!edit)
        return false;
    EditorRing events(GetSelectedEvents());
    const bool changed = edit->Reverse(events.get());
    events.reset();
    if (changed)
        ApplyEdits();
    return changed;
}

// Returns 0 on success and also when there is nothing to trim with, otherwise the number of the
// error caught. The request is filled in three parts: how the cut ends are connected, what kind of
// trim it is, and the geometry for that kind.
int ToolPathEditorBuilder::Trim()
{
    Cam::ToolPathEdit* edit = GetToolPathEdit();
    if (!edit)
        return 0;
    const int geometry = m_trimGeom;
    if (geometry == 2 && (!m_tempBnd || m_tempBnd->count == 0))
        return 0;

    apply_trim_data_s request{};
    request.edit = edit;
    // Starting values are a plane at Z 10 facing up; they stay in the request when the connection
    // method is not 0.
    request.clearanceOrigin[2] = 10;
    request.clearanceNormal[2] = 1;
    if (m_connMethod == 0) {
        // Type 1 uses the plane GetOperClearancePlane stored from the operation; otherwise the
        // plane chosen in the builder is read and the source is set to 1.
        if (m_clearancePlaneType == 1) {
            EditorCopy(m_oprClrPlaneOrigin, request.clearanceOrigin);
            EditorCopy(m_oprClrPlaneNormal, request.clearanceNormal);
        } else {
            CAM_GEOMETRY_TYPE_ask_point(m_clearancePlane, request.clearanceOrigin);
            CAM_GEOMETRY_TYPE_ask_direction(m_clearancePlane, request.clearanceNormal);
            request.clearanceSource = 1;
        }
    } else {
        request.connection = 1;
    }
    request.always = true;
    // Geometry 0 becomes trim kind 2, both boundary choices (2 and 3) become kind 1, and any other
    // value becomes kind 3.
    if (geometry == 0 || geometry == 2 || geometry == 3) {
        request.trimKind = geometry == 0 ? 2 : 1;
    } else {
        request.trimKind = 3;
    }
    if (geometry == 3) {
        request.permBoundary = m_permBnd;
        request.keep = m_keep != 0 ? 1 : 0;
    } else if (geometry == 2) {
        // Takes the first valid boundary item of kind 2 and stops there. Keep is set to 1 here,
        // whereas a permanent boundary takes it from m_keep.
        for (RING_node_s* item = m_tempBnd->first; item; item = item->next)
            if (GM_has_boundary(item) && GM_item_is_valid(item) && static_cast<GM_item_s*>(item->data)->kind == 2) {
                request.tempBoundary = RING_ask_node_subring(item);
                request.keep = 1;
                break;
            }
    } else {
        EditorCopy(m_trimPlaneOrigin, request.point);
        double axis[3];
        EditorInterface<IAxis>("Axis")->AskDirection(m_direction, axis);
        // Only kind 3 needs a full orientation: X against the trim line, Y along the view normal
        // and Z along the axis. The copy relies on the nine matrix numbers lying one after another
        // from xx.
        if (request.trimKind == 3) {
            const double x[3] = {-m_dirOfTrimLine[0], -m_dirOfTrimLine[1], -m_dirOfTrimLine[2]};
            MTX3_s matrix;
            MTX3_init_x_y_z(x, m_viewNormal, axis, &matrix);
            std::copy(&matrix.xx, &matrix.xx + 9, request.matrix);
        }
        // The trim direction runs against the chosen axis: an axis of 0,0,1 is passed as 0,0,-1.
        for (int k = 0; k < 3; ++k)
            request.direction[k] = -axis[k];
    }

    PATH_entity* path = OperationPath();
    // Covers the path from its first event to its last. The edit object holds it only while
    // GEDIT_PerformTrim runs.
    PTHDSP_index_s* index =
        PTHDSP_create_index(path, path ? path->ask_first_event() : nullptr, path ? path->ask_last_event() : nullptr);
    edit->SetPthdsp(index);
    int result = 0;
    try {
        GEDIT_PerformTrim(&request);
    } catch (ERROR::Exception& e) {
        // The error ends here and becomes the return value; the action is cancelled, so ApplyEdits
        // must not follow.
        e.AddSourcePosition(MERROW_FILE, __LINE__);
        edit->CancelAction();
        result = e.Number();
    }
    // Deleted here only, whichever way the trim ended, and no longer the edit object's.
    PTHDSP_delete_index(index);
    edit->SetPthdsp(nullptr);
    if (result == 0)
        ApplyEdits();

    if (path) {
        const Math::Point3 origin{0, 0, 0};
        PATH_event* first = path->ask_first_event();
        // Runs the path's adjustment over its circular and helical moves, asking for no extension.
        // An adjustment may put a new event in place of the old one, and the walk has to go on
        // from that one, since the next motion is looked up from e.
        for (PATH_event* e = first ? path->ask_motion_event(first, 0) : nullptr; e; e = path->ask_motion_event(e, 1)) {
            PATH_event* replaced = nullptr;
            if (EditorIsCircular(e->ask_type()))
                path->AdjustCircularEvent(e, false, origin, &replaced);
            else if (EditorIsHelical(e->ask_type()))
                path->AdjustHelicalEvent(e, false, origin, &replaced);
            if (replaced)
                e = replaced;
        }
    }
    return result;
}

// Goes without ApplyEdits, so a check by itself does not mark the path as edited.
bool ToolPathEditorBuilder::GougeCheck()
{
    Cam::ToolPathEdit* edit = GetToolPathEdit();
    if (!edit)
        return false;
    EditorRing events(GetSelectedEvents());
    return edit->GougeCheck(events.get(), m_holderCheck);
}

// Also 0 when no check has left a list. A count above 0 therefore proves that the edit object
// exists, and the three selection methods below rely on that when they use it without a test.
int ToolPathEditorBuilder::GetNumberOfGouges()
{
    Cam::ToolPathEdit* edit = GetToolPathEdit();
    return edit && edit->HasGougeList() ? edit->GetGougeCount() : 0;
}

bool ToolPathEditorBuilder::SelectAllGouges()
{
    if (GetNumberOfGouges() == 0)
        return false;
    GetToolPathEdit()->SetCurrentGouge(-1);
    return true;
}

bool ToolPathEditorBuilder::SelectNextGouge()
{
    const int count = GetNumberOfGouges();
    if (count == 0)
        return false;
    Cam::ToolPathEdit* edit = GetToolPathEdit();
    const int current = edit->GetCurrentGouge();
    // Wraps round and treats a negative index as a fresh start: with 3 gouges, -1 goes to 0, 0 to
    // 1 and 2 back to 0.
    edit->SetCurrentGouge(current < 0 || current >= count - 1 ? 0 : current + 1);
    return true;
}

bool ToolPathEditorBuilder::SelectPreviousGouge()
{
    const int count = GetNumberOfGouges();
    if (count == 0)
        return false;
    Cam::ToolPathEdit* edit = GetToolPathEdit();
    const int current = edit->GetCurrentGouge();
    // The mirror case, where an index out of range starts from the end: with 3 gouges, 2 goes to
    // 1, while 0, -1 and 7 all go to 2.
    edit->SetCurrentGouge(current <= 0 || current >= count ? count - 1 : current - 1);
    return true;
}

bool ToolPathEditorBuilder::MoveGougesToClerancePlane()
{
    Cam::ToolPathEdit* edit = GetToolPathEdit();
    if (!edit)
        return false;
    double origin[3], normal[3];
    if (m_gchkClearanceMethod == 1) {
        EditorCopy(m_oprClrPlaneOrigin, origin);
        EditorCopy(m_oprClrPlaneNormal, normal);
    } else {
        CAM_GEOMETRY_TYPE_ask_point(m_gchkClearancePlane, origin);
        CAM_GEOMETRY_TYPE_ask_direction(m_gchkClearancePlane, normal);
    }
    // The plane has to be on the edit object before the move, which takes no arguments.
    // MarkAsEdited is then called directly instead of through ApplyEdits.
    edit->SetTriple(Cam::ToolPathEdit::m_clrPlaneOriginAttId, origin);
    edit->SetTriple(Cam::ToolPathEdit::m_clrPlaneNormalAttId, normal);
    edit->MoveGougesToClearancePlane();
    MarkAsEdited();
    return true;
}

// Looks for a clearance plane on the operation and stores its origin and normal for Trim and the
// gouge move. When none is found, the flag and the stored plane stay as they were.
void ToolPathEditorBuilder::GetOperClearancePlane()
{
    OPR* operation = Operation();
    if (!operation)
        return;
    double origin[3], normal[3];
    bool found = false;
    if (operation->ask_subtype() == kEditorPlanarSubtype) {
        if (OM::IsSubClass(operation->GetClassId(), PMOP::ClassId)) {
            auto* pmop = static_cast<PMOP*>(operation);
            // Both conditions are needed: the state has to be 1 and the plane item has to hold a
            // tag.
            if (PMOP_ask_clrst(pmop) == 1 && operation->ask_tag(kEditorClearancePlaneItem) != NULL_TAG) {
                PMOP_ask_clrpt(pmop, origin);
                PMOP_ask_clrnr(pmop, normal);
                found = true;
            }
        }
    } else {
        Cam::Clrgeom** list = nullptr;
        const int count = operation->ask_clearance_geometry(&list);
        // The search does not stop at the first plane, so with several of them the last one is
        // stored.
        for (int i = 0; i < count; ++i) {
            Cam::Clrgeom* o = list[i];
            if (!o || !OM::IsSubClass(o->GetClassId(), Cam::ClrgeomPlane::ClassId))
                continue;
            auto* clearance = static_cast<Cam::ClrgeomPlane*>(o);
            SO* plane = clearance->GetKind() == Cam::CLRGEOM_PLANE ? clearance->GetPlane() : nullptr;
            if (!plane)
                continue;
            PLANE_ask_point(plane->GetObjectTag(), origin);
            PLANE_ask_direction(plane->GetObjectTag(), normal);
            found = true;
        }
        // Frees the array only; the clearance objects it names are not deleted here.
        SM_free(list);
    }
    if (!found)
        return;
    SetOperationHasClrPlane(true);
    StoreTriple(m_oprClrPlaneOrigin, origin[0], origin[1], origin[2]);
    StoreTriple(m_oprClrPlaneNormal, normal[0], normal[1], normal[2]);
}

// Applies the action before finishing it, then marks the path even if there is no edit object.
void ToolPathEditorBuilder::ApplyEdits()
{
    if (Cam::ToolPathEdit* edit = GetToolPathEdit()) {
        edit->ApplyAction();
        edit->FinishAction();
    }
    MarkAsEdited();
}

void ToolPathEditorBuilder::MarkAsEdited()
{
    PATH_entity* path = OperationPath();
    if (!path)
        return;
    PATH_set_save_flag(path->GetObjectTag(), false);
    if (OPR* operation = Operation())
        OPR_mark_path_changed(operation);
    // Only state 2 is set back, to 1; a path in another state keeps it.
    if (path->ask_state() == 2)
        path->set_state(1);
}

} // namespace VORN::CamBuilder
