/*
 * Loads a tool's two junctions, export switch and cutting geometries from its PARAM, lets them be
 * edited, and writes them back at commit. Updates take effect on screen at once: the old junction
 * is hidden, the new one is coloured and shown, and a new tool tip also moves the WCS. Deletion
 * waits for CommitToImpl, which first writes the new tag and then checks that nothing else holds
 * the old one. The nose radius and first tracking point are not stored here but looked up through
 * the turning tool builder that refers to this object, so without one the tool tip stays where it
 * is.
 */
#include "groups_tools/CamBuilder_ManageToolPartBuilder.hpp"
#include "corvane/cutter.hpp"
#include "corvane/ncmct.hpp"
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "dostrel/om.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/stub.hpp"
#include "ferlow/color.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "groups_tools/CamBuilder_GrooveToolBuilder.hpp"
#include "groups_tools/CamBuilder_ToolBuilder.hpp"
#include "groups_tools/CamBuilder_TrackingBuilder.hpp"
#include "groups_tools/CamBuilder_TurningToolBuilder.hpp"
#include "kelmora/entity_display.hpp"
#include "kelmora/part.hpp"
#include "kelmora/update.hpp"
#include "lurrin/csys.hpp"
#include "lurrin/entity.hpp"
#include "ostrane/smart_object.hpp"
#include "varsk/occurrence.hpp"
#include "vetrix/mtb.hpp"
#include "wendal/mtx3.hpp"
#include "wendal/wcs.hpp"

namespace VORN::CamBuilder {

namespace {
// Items 1197 and 1198 hold tags and 1199 an int; InitCreate reads the same items that CommitToImpl
// writes.
constexpr int kMountingJunction = 1197;
constexpr int kToolTipJunction = 1198;
constexpr int kToolTipCluster = 1199;
// Both colours go through the closest-colour lookup of the displayed part before use, so the index
// written may differ from these.
constexpr int kMountingColor = 77;
constexpr int kToolTipColor = 146;
// A tool-tip junction at no tracking point moves as if it stood at the last one.
constexpr int kDefaultCluster = 9;

// Null for a null PARAM and for one that is no CUTTER; callers test for it before any cutter-only
// step.
CUTTER* ManageToolCutterOf(PARAM* param) { return dynamic_cast<CUTTER*>(param); }

// A stub has a pointer but stands for an object that is not loaded, so a non-null test alone would
// let it through.
bool IsLoadedObject(const OM::Object* object) { return object && object->GetClassId() != OM::StubClassId; }

// A junction stands for a loaded object; an occurrence also for a loaded prototype.
bool IsUsableJunction(tag_t junction)
{
    // NULL_TAG is turned away before the pointer lookup, and the object is tested before it is
    // asked whether it is an occurrence.
    if (junction == NULL_TAG)
        return false;
    const OM::Object* object = TAG_ask_pointer_of_tag(junction);
    if (!IsLoadedObject(object))
        return false;
    return !OCC_is_occurrence_p(object) || IsLoadedObject(OCC_ask_prototype_of_occ_p(object));
}

// The junction a new one replaces is hidden at once; the items still name it until the commit, which deletes it.
void RetireJunction(tag_t old, tag_t replacement)
{
    // Setting the same junction again must not blank it, hence the test against the replacement.
    if (old == NULL_TAG || old == replacement)
        return;
    ES_write_blank_status(old, 1);
}

// Only a coordinate system is a junction the tool owns; an object of another class named there is the caller's.
bool IsOwnedJunction(tag_t junction)
{
    // A tag whose object is gone gives null here and counts as not owned, so it is never logged
    // for deletion.
    const OM::Object* object = TAG_ask_pointer_of_tag(junction);
    return object && OM::IsSubClass(object->GetClassId(), CSYS::ClassId);
}

void ShowJunction(tag_t junction, int color)
{
    if (junction == NULL_TAG || !SO_is_subclass(junction))
        return;
    // A condemned junction is revived first, so that the colour and visibility go to an entity
    // that stays.
    if (RM_ask_condemned_state(junction))
        RM_uncondemn_entity(junction);
    ES_write_color(junction, color);
    SO_set_visibility_option(junction, 1);
}

// The rows of the matrix are the system's axes in absolute coordinates: xx, xy, xz is its X axis.
// The offset computations below depend on this layout.
void OriginAndMatrix(tag_t csys, double origin[3], MTX3_s* matrix)
{
    ES_ask_csys_origin(csys, origin);
    tag_t matrixTag = NULL_TAG;
    ES_ask_matrix_tag_of_entity(csys, &matrixTag);
    ES_ask_mtx3_of_matrix(matrixTag, matrix);
}

// What the commit writes for a junction: one whose object is gone reads as none, as at creation, unless the
// item already names it.
tag_t CommittedJunction(const PARAM* param, int item, tag_t junction)
{
    // Three cases keep the tag: it is already none, its object lives, or the item holds it
    // already. In the last case CommitJunction sees no change and leaves the item alone, even
    // though the object is gone.
    if (junction == NULL_TAG || TAG_ask_pointer_of_tag(junction) || param->ask_tag(item) == junction)
        return junction;
    return NULL_TAG;
}

// Whether nothing but the tool builder that owns this manager (the same dialog, which reads the junction too)
// names the junction any more: another tool's item, another dialog over this tool or a copy would be left naming
// a deleted system.
bool UnheldJunction(tag_t junction, const ManageToolPartBuilder* self)
{
    OM::Object* object = TAG_ask_pointer_of_tag(junction);
    // References from parameter items are checked first; the search over top objects then covers
    // builders that hold the tag in their own attributes.
    if (!object || !RM_ask_item_references(junction).empty())
        return false;
    // True means the referrer blocks the deletion: it is no ToolBuilder, or a ToolBuilder with
    // another manager. The manager arrives as a void pointer and is only compared by address,
    // which is why the const_cast below changes nothing.
    auto other = [](OM::Object* referrer, void* manager) {
        auto* tool = dynamic_cast<ToolBuilder*>(referrer);
        return !tool || tool->GetManageToolPartBuilder() != manager;
    };
    return !OM_find_referencing_top_object(object, merrow::glue::AnyObjectClass(), other,
                                           const_cast<ManageToolPartBuilder*>(self));
}

// A junction logged for deletion at commit when its item takes another one, unless the other item or any other
// store keeps it.
bool CommitJunction(const ManageToolPartBuilder* self, PARAM* param, int item, tag_t junction, tag_t other,
                    tag_t machine)
{
    // The return value tells whether a deletion was logged and an update is due, not whether the
    // item changed. If the mounting and tool-tip items hold A and B and the two are swapped, the
    // first call finds old A equal to other A, the second old B equal to other B, and both
    // survive.
    const tag_t old = param->ask_tag(item);
    if (old == junction)
        return false;
    // The item has to let go of the old junction before UnheldJunction looks for references, or
    // this very item could still count as a holder.
    param->set_tag(item, junction);
    if (old == NULL_TAG || old == other || machine != NULL_TAG || !IsOwnedJunction(old) ||
        !UnheldJunction(old, self))
        return false;
    UPDATE_log_entity_to_delete(old);
    return true;
}
} // namespace

char* ManageToolPartBuilder::ask_journal_class_name() { return SM_string_copy("CAM.ManageToolPartBuilder"); }

void ManageToolPartBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "ManageToolPartBuilder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    // A PARAM that is no cutter still gets its junctions read; it merely ends up with the export
    // switch off and no cutting geometries.
    CUTTER* cutter = ManageToolCutterOf(param);
    if (cutter)
        NCMCT_ManageToolJunctions(cutter, false);
    SetExportToolPartToggleState(cutter && cutter->AskExportToolPartToggleState());
    if (tag_t junction = param->ask_tag(kMountingJunction); IsUsableJunction(junction))
        UpdateMountingJunctionTag(junction);
    // Goes through the full update, so opening the builder already moves the WCS to the stored
    // tool tip and may shift the junction to the tool's first tracking point.
    if (tag_t junction = param->ask_tag(kToolTipJunction); IsUsableJunction(junction))
        UpdateR1ToolTipJunctionTag(junction, param->ask_int(kToolTipCluster));
    tag_t* tags = nullptr;
    const int n = cutter ? cutter->ask_cutting_geometries(&tags) : 0;
    // Frees the list on leaving the function, also when storing the geometries raises.
    struct Release {
        tag_t* tags;
        ~Release() { SM_free(tags); }
    } release{tags};
    SetCuttingGeometries(n, tags);
}

void ManageToolPartBuilder::UpdateMountingJunctionTag(tag_t junction)
{
    // Retiring needs the old tag, so it comes before the store overwrites it.
    RetireJunction(m_mountingJunctionTag, junction);
    merrow::glue::Store(this, m_mountingJunctionTag, junction);
    ShowJunction(junction, COLOR_ask_closest_color_in_displayed_part(kMountingColor));
}

void ManageToolPartBuilder::UpdateR1ToolTipJunctionTag(tag_t junction, int clusterValue)
{
    // The WCS takes the junction's place: a tag that is no coordinate system raises here, before anything changes.
    if (junction != NULL_TAG) {
        // The values are thrown away; the call is made only for the error it can raise.
        double origin[3];
        MTX3_s matrix;
        OriginAndMatrix(junction, origin, &matrix);
    }
    RetireJunction(m_r1ToolTipJunctionTag, junction);
    // The tag and its tracking point are stored before the next steps because the WCS placement
    // and the final adjustment read both from the members. The given clusterValue says where the
    // junction stands now; the last call moves it on to the tool's first tracking point, or leaves
    // it when that is 0.
    merrow::glue::Store(this, m_r1ToolTipJunctionTag, junction);
    SetR1ToolTipClusterValue(clusterValue);
    AdjustWcsToR1ToolTipJunction();
    ShowJunction(junction, COLOR_ask_closest_color_in_displayed_part(kToolTipColor));
    AdjustR1ToolTipJunctionTag(GetClusterValueOfFirstTrackingPoint());
}

void ManageToolPartBuilder::AdjustWcsToR1ToolTipJunction() const
{
    if (m_r1ToolTipJunctionTag == NULL_TAG)
        return;
    double origin[3];
    MTX3_s matrix;
    OriginAndMatrix(m_r1ToolTipJunctionTag, origin, &matrix);
    // A milling tool's junction has its axis along X; the WCS takes it along Z.
    CUTTER* cutter = ManageToolCutterOf(GetParamObject());
    if (!cutter || !CUTTER_is_turning_tool(cutter)) {
        // The rows of the product are minus the old Z, the old Y and the old X. For a junction
        // with identity axes the WCS gets X = (0, 0, -1), Y = (0, 1, 0) and Z = (1, 0, 0). A
        // turning tool's matrix is used unchanged.
        static constexpr MTX3_s kMillToTurn = {0, 0, -1, 0, 1, 0, 1, 0, 0};
        MTX3_multiply(&kMillToTurn, &matrix, &matrix);
    }
    WCS_set_origin_and_orientation(origin, &matrix);
    base_WCS_Origin();
}

void ManageToolPartBuilder::AdjustR1ToolTipJunctionTag(int clusterValue)
{
    tag_t junction = m_r1ToolTipJunctionTag;
    if (clusterValue == 0 || junction == NULL_TAG)
        return;
    // A stored 0 means no tracking point, and the move is then computed from 9. With 0 stored and
    // 3 asked for, the shift runs from 9 to 3 and 3 is stored.
    const int from = m_r1ToolTipClusterValue ? m_r1ToolTipClusterValue : kDefaultCluster;
    double radius = 0;
    double origin[3];
    if (GetCutterRadius(&radius) && ComputeNewCsysOrigin(junction, radius, from, clusterValue, origin)) {
        es4520(&junction, origin);
        // Stored only together with the move, so the number keeps matching the place; without a
        // radius neither changes.
        SetR1ToolTipClusterValue(clusterValue);
    }
}

bool ManageToolPartBuilder::ComputeNewCsysOrigin(tag_t csys, double radius, int fromCluster, int toCluster,
                                                 double* const origin) const
{
    if (fromCluster == 0 || toCluster == 0)
        return false;
    // Both circles share one centre and radius, so the delta comes from the change of tracking
    // point alone.
    const double centre[2] = {0, 0};
    double delta[2] = {0, 0};
    CUTTER__turn_compute_tp_delta_at_circles(centre, centre, radius, radius, fromCluster, toCluster, delta);
    double at[3];
    MTX3_s m;
    OriginAndMatrix(csys, at, &m);
    // The delta lies in the system's XY plane and is turned into absolute coordinates along its X
    // and Y axes. With X axis (0, 1, 0), a delta of (2, 0) adds 2 to the absolute Y.
    origin[0] = at[0] + delta[0] * m.xx + delta[1] * m.yx;
    origin[1] = at[1] + delta[0] * m.xy + delta[1] * m.yy;
    origin[2] = at[2] + delta[0] * m.xz + delta[1] * m.yz;
    return true;
}

bool ManageToolPartBuilder::ComputeCsysDelta(tag_t a, tag_t b, Math::Vector3* delta) const
{
    double originA[3], originB[3];
    MTX3_s m, unused;
    OriginAndMatrix(a, originA, &m);
    OriginAndMatrix(b, originB, &unused);
    // The vector runs from b to a, and each component is its dot product with one axis of a. For d
    // = (10, 5, 0) and a turned 90 degrees about Z, with X = (0, 1, 0) and Y = (-1, 0, 0), the
    // result is (5, -10, 0).
    const double d[3] = {originA[0] - originB[0], originA[1] - originB[1], originA[2] - originB[2]};
    delta->x = m.xx * d[0] + m.xy * d[1] + m.xz * d[2];
    delta->y = m.yx * d[0] + m.yy * d[1] + m.yz * d[2];
    delta->z = m.zx * d[0] + m.zy * d[1] + m.zz * d[2];
    return true;
}

bool ManageToolPartBuilder::ComputeTrackPointOffsetsFromJunctions(double* x, double* y) const
{
    if (m_r1ToolTipJunctionTag == NULL_TAG || m_mountingJunctionTag == NULL_TAG)
        return false;
    Math::Vector3 v;
    // Only x and y are handed out; the z difference is dropped. On a false return above, the
    // outputs are untouched.
    ComputeCsysDelta(m_r1ToolTipJunctionTag, m_mountingJunctionTag, &v);
    *x = v.x;
    *y = v.y;
    return true;
}

OM::Object* ManageToolPartBuilder::GetReferencingBuilderOfClass(int classId) const
{
    OM::Object** objects = nullptr;
    const int n = OM_ask_referencing_top_objects(this, classId, &objects);
    // With several matching builders the first one listed wins. Only the array is freed, not the
    // objects it names.
    OM::Object* first = n > 0 ? objects[0] : nullptr;
    SM_free(objects);
    return first;
}

int ManageToolPartBuilder::GetClusterValueOfFirstTrackingPoint() const
{
    auto* tool = dynamic_cast<TurningToolBuilder*>(GetReferencingBuilderOfClass(TurningToolBuilderClassId));
    TrackingBuilder* points = tool ? tool->GetTrackingBuilder() : nullptr;
    // 0 doubles as the answer for no turning tool and for no points, which
    // AdjustR1ToolTipJunctionTag takes as a request to stay put.
    if (!points || points->GetTrackpointNumber() == 0)
        return 0;
    int number = 0;
    points->GetTrackpoint(points->GetPointTag(0), nullptr, nullptr, &number, nullptr, nullptr, nullptr, nullptr,
                          nullptr, nullptr);
    return number;
}

bool ManageToolPartBuilder::GetCutterRadius(double* radius) const
{
    *radius = 0;
    auto* tool = dynamic_cast<TurningToolBuilder*>(GetReferencingBuilderOfClass(TurningToolBuilderClassId));
    InheritableDoubleBuilder* corner = nullptr;
    // The grooving test comes first, since such a tool also arrives as a turning tool and would
    // otherwise give its nose radius.
    if (auto* groove = dynamic_cast<GrooveToolBuilder*>(tool))
        corner = groove->GetRadiusBuilder();
    else if (tool)
        corner = tool->GetNoseRadiusBuilder();
    if (!corner)
        return false;
    *radius = corner->GetValue();
    return true;
}

void ManageToolPartBuilder::SetCuttingGeometries(int count, const tag_t* tags)
{
    // A negative count empties the list. A null array with count 3 stores three NULL_TAG entries.
    const int n = count > 0 ? count : 0;
    merrow::glue::SetLength(this, m_cuttingGeometriesAttId, n);
    for (int i = 0; i < n; ++i)
        merrow::glue::SetTagElement(this, m_cuttingGeometriesAttId, i, tags ? tags[i] : NULL_TAG);
}

int ManageToolPartBuilder::GetCuttingGeometries(tag_t** tags) const
{
    const int n = GetNumCuttingGeometries();
    *tags = nullptr;
    if (n <= 0)
        return 0;
    auto* filled = static_cast<tag_t*>(SM_alloc(static_cast<std::size_t>(n) * sizeof(tag_t)));
    try {
        for (int i = 0; i < n; ++i) {
            // The count comes from a virtual method that a derived class may override, so each
            // index is checked against the real array.
            if (i >= m_cuttingGeometries.size())
                OM::ThrowIndexOutOfRange(i, 0, m_cuttingGeometries.size());
            filled[i] = m_cuttingGeometries[i];
        }
    } catch (ERROR::Exception& e) {
        // The caller gets none rather than a half-filled list.
        e.AddSourcePosition(MERROW_FILE, __LINE__);
        SM_free(filled);
        return 0;
    }
    *tags = filled;
    return n;
}

void ManageToolPartBuilder::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    // With a machine tool builder the old junctions stay: the machine may still mount them.
    const tag_t machine = SV_MTB_find_in_part(CONTEXT_ask_work_part());
    // Both tags are settled before either item is written, because each CommitJunction call needs
    // to know what the other item will keep.
    const tag_t mountingJunction = CommittedJunction(param, kMountingJunction, m_mountingJunctionTag);
    const tag_t toolTipJunction = CommittedJunction(param, kToolTipJunction, m_r1ToolTipJunctionTag);
    const bool mounting = CommitJunction(this, param, kMountingJunction, mountingJunction, toolTipJunction, machine);
    const bool toolTip = CommitJunction(this, param, kToolTipJunction, toolTipJunction, mountingJunction, machine);
    // One update carries out the deletions logged by both calls; without any, none is run.
    if (mounting || toolTip)
        UPDATE_do_update();
    param->set_int(kToolTipCluster, m_r1ToolTipClusterValue);
    CUTTER* cutter = ManageToolCutterOf(param);
    if (!cutter)
        return;
    cutter->SetExportToolPartToggleState(m_exportToolPartToggleState);
    tag_t* tags = nullptr;
    const int n = GetCuttingGeometries(&tags);
    struct Release {
        tag_t* tags;
        ~Release() { SM_free(tags); }
    } release{tags};
    cutter->set_cutting_geometries(n, tags);
    NCMCT_ManageToolJunctions(cutter, true);
}

} // namespace VORN::CamBuilder
