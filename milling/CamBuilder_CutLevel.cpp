/*
 * Edits the cut levels of a milling operation on a private copy and writes them back on commit.
 * The load brings the operation's set up to date, copies it into the item's own memory pool and
 * mirrors each level below the top as a range object; the top is held apart. Edits that move
 * levels change the copy, then BuildList brings the ranges into line, so the node list is the
 * authority. Depths are measured from the top level against the normal, and a range finds its node
 * by height. CommitToImpl replaces the operation's levels only after a modification.
 */
#include "milling/CamBuilder_CutLevel.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "corvane/cut_levels.hpp"
#include "dostrel/error.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "framework/CamBuilder_Utility.hpp"
#include "hambry/cmem.hpp"
#include "jurrin/view.hpp"
#include "kelmora/update.hpp"
#include "lurrin/csys.hpp"
#include "lurrin/entity.hpp"
#include "lurrin/point.hpp"
#include "milling/CamBuilder_CutLevelRecords.hpp"
#include "milling/CamBuilder_DepthPerCut.hpp"
#include "milling/CamBuilder_RangeDefinition.hpp"
#include "wendal/eq.hpp"
#include "wendal/vec3.hpp"
#include "wendal/wcs.hpp"

#include <cmath>
#include <cstring>

namespace VORN::CamBuilder {

namespace Records = CutLevelRecords;

namespace {
constexpr int kDistanceBelow = 5406;
constexpr int kCutLevelPointType = 2;
constexpr int kDatumPlane = 197;
constexpr int kCoreDepthsFlag = 8;
constexpr double kPerpendicularTolerance = 0.00017453292519943283; // 0.01 degree
constexpr const char* kPoolName = "UI_PMOP-act_cut_levels-CLV_interaction";
constexpr std::size_t kViewSpecSize = 8;

double Dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// p + t × v.
Math::Point3 Along(const Math::Point3& p, double t, const double v[3])
{
    return {p.x + t * v[0], p.y + t * v[1], p.z + t * v[2]};
}

// The core's subdivision type of an interface cut-level type, and back.
int SubdivTypeOf(JA_CUT_LEVEL_types type)
{
    // Types other than optimized and flat levels come out as 0, the code GetCutLevelType reads
    // back as constant. m_cutLevelType holds this code, not the interface enum.
    return type == JA_CUT_LEVEL_types_optimized ? 2 : type == JA_CUT_LEVEL_types_flat_levels ? 1 : 0;
}
} // namespace

CutLevel::~CutLevel() { CMEM_private_delete_pool(m_ownPool); }

void CutLevel::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "CutLevel class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    if (!m_viewSpec)
        SetViewSpec(static_cast<DSS_TEMP_view_spec_s*>(CMEM_private_alloc_in_pool(GetMemoryPool(), kViewSpecSize)));
    Initialize();
}

PMOP* CutLevel::Pmop() const
{
    PARAM* param = GetParamObject();
    return param && OM::IsSubClass(param->GetClassId(), PMOP::ClassId) ? static_cast<PMOP*>(param) : nullptr;
}

void CutLevel::Initialize()
{
    PMOP* pmop = Pmop();
    if (!pmop) {
        SetDataValid(false);
        return;
    }
    // Plunge milling gets no depth-per-cut child here, which is why code that asks for it
    // elsewhere tests for null. A child that already exists is refreshed instead of replaced, so
    // pointers to it stay good.
    if (!IsOneRangeOnly()) {
        if (DepthPerCut* depth = GetDepthPerCutBuilder())
            depth->UpdateData();
        else
            OM::SetReferencedObject(this, m_depthPerCutBuilderAttId, DepthPerCutFactory::Create(pmop));
    }
    int subdivType = PMOP_ask_clv_range_subdiv_type(pmop);
    // A stored optimized type (2) on an operation that does not allow it falls back to constant
    // (0). CommitToImpl writes the type even when no level was modified, so the fallback reaches
    // the operation.
    if (subdivType == 2 && !IsOptimizedAllowed()) {
        SetModified(true);
        subdivType = 0;
    }
    merrow::glue::Store(this, m_cutLevelType, subdivType);
    if (InheritableToolDepBuilder* below = GetDistBelow())
        below->UpdateData();
    else
        OM::SetReferencedObject(this, m_distanceBelowAttId,
                                InheritableToolDepBuilderFactory::Create(pmop, kDistanceBelow));
    // Creation reads no geometry; the dialog's first UpdateData does.
    if (!m_fullyLoad)
        return;
    FullyLoadGeometry();
    // Loading is not an edit, so the flag is cleared; otherwise the next commit would rewrite the
    // levels for nothing. After a failed load the flag is left as it was.
    if (m_dataValid)
        SetModified(false);
}

void CutLevel::UpdateData()
{
    SetFullyLoad(true);
    Initialize();
}

void CutLevel::FullyLoadGeometry()
{
    PMOP* pmop = Pmop();
    CLV_s* set = pmop ? PMOP_ask_cut_levels(pmop) : nullptr;
    if (!set) {
        SetDataValid(false);
        return;
    }
    double normal[3], axis[3];
    // The operation's own set is changed here, before the copy is taken: turned when its normal no
    // longer matches the tool axis, otherwise refreshed. The validity test has to come after this
    // step, since it judges the updated set.
    if (TurnsToToolAxis(pmop, set, axis))
        PMOP_change_cut_level_normal(pmop, axis);
    else
        PMOP_update_cut_levels(pmop);
    if (!CLV__is_valid(set)) {
        SetDataValid(false);
        return;
    }
    SetDataValid(true);
    // The previous copy is released only once the new set has proved valid, so a failed load
    // leaves the old copy in place with the data marked invalid.
    if (m_clv)
        CMEM_private_delete_object(m_clv, __LINE__, MERROW_FILE);
    CLV_s* copy = CopyOfSet(set);
    SetClv(copy);
    CLV__ask_normal(copy, normal);
    // Normal and tolerances are stored before UpdateTopLevel and BuildList because these work from
    // them: range depths are projected on m_normal, and the Zc offset is divided only when its
    // cosine exceeds m_lengthTolerance.
    SetNormal({normal[0], normal[1], normal[2]});
    SetTolerance(Records::Tolerance(copy));
    SetLengthTolerance(Records::LengthTolerance(copy));
    merrow::glue::Store(this, m_rangType,
                        IsOneRangeOnly() ? JA_CUT_LEVEL_range_types_single
                                         : static_cast<JA_CUT_LEVEL_range_types>(PMOP_ask_clv_range_type(pmop)));
    merrow::glue::Store(this, m_topOffCriticalDepths, PMOP_ask_clv_top_off_mode(pmop));
    UpdateTopLevel();
    BuildList();
}

// Compares the vectors by the squared length of their difference, so opposite directions count as
// a turn too: (0,0,1) against (0,0,-1) differs by (0,0,2), squared length 4. The axis is filled in
// even when the answer is no.
bool CutLevel::TurnsToToolAxis(PMOP* pmop, const CLV_s* set, double axis[3])
{
    double normal[3];
    int axisKind = 0;
    CLV__ask_normal(set, normal);
    PMOP_ask_tool_axis_data(pmop, axis, &axisKind);
    const double d[3] = {normal[0] - axis[0], normal[1] - axis[1], normal[2] - axis[2]};
    const double tolerance = EQ_ask_number_tolerance();
    return Dot(d, d) > tolerance * tolerance;
}

// Looks ahead for a face tag whose object is gone among the levels that a commit would mirror into
// ranges. An unchanged depth-per-cut builder triggers no such rebuild, so the search ends at once.
// The first dead tag is returned, or NULL_TAG when there is none.
tag_t CutLevel::GoneMirroredObject()
{
    PMOP* pmop = Pmop();
    DepthPerCut* depthPerCut = GetDepthPerCutBuilder();
    if (!pmop || !depthPerCut || !depthPerCut->IsChanged())
        return NULL_TAG;
    auto gone = [](tag_t face) { return face != NULL_TAG && !TAG_ask_pointer_of_tag(face); };
    auto goneInList = [&](const RING_header_s* list) {
        // The first node is the top level, which makes no range, so the walk starts at the second.
        // BuildList and AskNodeFromRange start there for the same reason.
        for (RING_node_s* node = list->first ? list->first->next : nullptr; node; node = node->next)
            if (const tag_t face = CLV__ask_level_face(Records::LevelOf(node)); gone(face))
                return face;
        return NULL_TAG;
    };
    if (m_clv) {
        // The copy's levels, when the new global depth reaches them (UpdateForGlobalDepth).
        if (!m_dataValid || std::fabs(GetGlobalDepthPerCut() - CLV__ask_global_cut_depth(m_clv)) <= m_lengthTolerance)
            return NULL_TAG;
        return goneInList(CLV__ask_list(m_clv));
    }
    // The first load (FullyLoadGeometry): the operation's levels, or the flat levels again where the load
    // derives them (turned to the tool axis, or automatic ranges); a single range keeps its two ends.
    CLV_s* set = PMOP_ask_cut_levels(pmop);
    if (!set || !Records::Valid(set))
        return NULL_TAG;
    double axis[3];
    const bool turns = TurnsToToolAxis(pmop, set, axis);
    if (!turns && Records::RangeType(set) != JA_CUT_LEVEL_range_types_automatic)
        return goneInList(CLV__ask_list(set));
    const FLAT_LEVELS_s* flat = Records::FlatLevels(set);
    if (!flat || flat->count < 2)
        return NULL_TAG;
    // Index 0 is the top, so the search normally starts at 1; for a turned single range just the
    // bottom matters, so only the last level counts. With 6 flat levels that is 1 to 5, or only 5.
    const int first = turns && Records::RangeType(set) == JA_CUT_LEVEL_range_types_single ? flat->count - 1 : 1;
    for (int k = first; k < flat->count; ++k)
        if (const tag_t face = CLV__ask_level_face(&flat->levels[k]); gone(face))
            return face;
    return NULL_TAG;
}

int CutLevel::AskCommitRefusal(bool raise) { return DeadTagRefusal(raise, GoneMirroredObject()); }

// CLV_create sets up a set in this item's pool with the source's settings, and CLV__copy then
// fills it from the source. The pool must be the right one before the call, which matters in
// post_copy.
CLV_s* CutLevel::CopyOfSet(const CLV_s* set)
{
    double normal[3];
    CLV__ask_normal(set, normal);
    CLV_s* copy = CLV_create(GetMemoryPool(), Records::FlatLevels(set), Records::RangeType(set),
                             Records::TopOffMode(set), Records::SubdivType(set), Records::GlobalCutDepth(set), normal);
    CLV__copy(set, copy);
    return copy;
}

void CutLevel::post_copy()
{
    CamCiBaseBuilder::post_copy();
    CLV_s* set = m_clv;
    DSS_TEMP_view_spec_s* viewSpec = m_viewSpec;
    RING_node_s* current = m_currentNode;
    if (!m_memoryPool && !set && !viewSpec && !current)
        return;
    // The copy holds no pool yet (m_ownPool is not copied): this makes its own.
    SetMemoryPool(nullptr);
    CMEM_pool_s* pool = GetMemoryPool();
    if (viewSpec) {
        auto* slot = static_cast<DSS_TEMP_view_spec_s*>(CMEM_private_alloc_in_pool(pool, kViewSpecSize));
        std::memcpy(slot, viewSpec, kViewSpecSize);
        SetViewSpec(slot);
    }
    RING_node_s* copiedCurrent = nullptr;
    if (set) {
        CLV_s* copy = CopyOfSet(set);
        SetClv(copy);
        // The current level is the node at the same place of the copied list.
        for (RING_node_s *from = CLV__ask_list(set)->first, *to = CLV__ask_list(copy)->first; current && from && to;
             from = from->next, to = to->next)
            if (from == current) {
                copiedCurrent = to;
                break;
            }
    }
    SetCurrentNode(copiedCurrent);
}

// Matches ranges to nodes by position: existing ranges are refreshed, missing ones created,
// surplus ones removed. With 3 ranges and 5 nodes, 4 nodes lie below the top, so ranges 0 to 2 are
// refreshed and one is added at index 3. With 5 ranges and 4 nodes, positions 4 and 3 go.
void CutLevel::BuildList()
{
    if (!m_clv)
        return;
    const int ranges = GetListLength();
    RING_header_s* list = CLV__ask_list(m_clv);
    // The ranges made here until they go into the list; should a creation raise, they go with the array.
    struct Added {
        RangeDefinition** ranges = nullptr;
        int count = 0;
        ~Added()
        {
            for (int k = 0; k < count; ++k)
                ranges[k]->cascade_destroy();
            CMEM_private_delete_object(ranges, __LINE__, MERROW_FILE);
        }
    } added;
    if (list->count > 0)
        added.ranges = static_cast<RangeDefinition**>(
            CMEM_private_alloc_persistent(static_cast<std::size_t>(list->count), 8, __LINE__, MERROW_FILE));
    int walked = 0;
    for (RING_node_s* node = list->first ? list->first->next : nullptr; node; node = node->next, ++walked) {
        if (walked < ranges) {
            if (RangeDefinition* range = m_rangeList[walked])
                UpdateRangeFromNode(range, node);
            else
                ERROR_note(MERROW_FILE, __LINE__, "Cut level dialog(BuildList): range object(%d) is null.", walked);
        } else {
            added.ranges[added.count] = RangeDefinitionFactory::CreateFromNode(this, node);
            ++added.count;
        }
    }
    if (added.count > 0) {
        if (MACH__checking_level > 0 && ranges + added.count != walked)
            ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s", "count == (numRanges + addedCount)");
        SetListLength(walked);
        // Each range leaves the array as it joins the list, so that an error leaves none twice.
        for (int k = 0; k < added.count; ++k) {
            RangeDefinition* range = added.ranges[k];
            added.ranges[k] = nullptr;
            SetRange(ranges + k, range);
        }
        // The ranges now belong to the list; a count of 0 keeps the destructor from destroying
        // them and leaves it only the array to free.
        added.count = 0;
    }
    if (walked >= ranges)
        return;
    // Going from the back keeps the lower positions valid while elements are removed. A range
    // leaves the list before it is logged for deletion, and the update after the loop carries the
    // deletions out.
    for (int position = ranges - 1; position >= walked; --position) {
        RangeDefinition* range = m_rangeList[position];
        OM_remove_elems(this, m_rangeListAttId, position, 1);
        if (range)
            UPDATE_log_object_to_delete(range);
    }
    UPDATE_do_update();
}

// Searches by height, not by index: the range's stored depth is turned into a point, and the first
// node within m_tolerance of its height wins. The stored depth must therefore still match the
// node, so callers look the node up before they move anything and let BuildList rewrite the depth
// afterwards.
RING_node_s* CutLevel::AskNodeFromRange(RangeDefinition* range)
{
    if (!range || !m_clv)
        return nullptr;
    Math::Point3 point;
    GetRangePoint(range, &point);
    const int index = FindRangeIndex(range);
    const double p[3] = {point.x, point.y, point.z};
    const double z = CLV__ask_point_z(m_clv, p);
    RING_header_s* list = CLV__ask_list(m_clv);
    int position = 0;
    for (RING_node_s* node = list->first ? list->first->next : nullptr; node; node = node->next, ++position) {
        if (std::fabs(CLV__ask_level_z(m_clv, Records::LevelOf(node)) - z) > m_tolerance)
            continue;
        if (MACH__checking_level > 0) {
            if (index == -1 && !range->IsNewCreated())
                ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s", "range->IsNewCreated()");
            else if (index != -1 && index != position)
                ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s", "index == position");
        }
        return node;
    }
    return nullptr;
}

void CutLevel::GetRangeDataFromNode(RING_node_s* node, double* depth, double* depthPerCut, unsigned int* face)
{
    if (!node || !m_clv)
        return;
    const CLV_cut_level_s* level = Records::LevelOf(node);
    Math::Point3 top;
    GetTopPoint(&top);
    double point[3];
    CLV__ask_level_point(level, point);
    // Vector from the level up to the top, so a level below the top gets a positive depth: normal
    // (0,0,1), top at z 100 and level at z 70 give 30.
    const double up[3] = {top.x - point[0], top.y - point[1], top.z - point[2]};
    if (depthPerCut)
        *depthPerCut = CLV__ask_level_depth_per_cut(level);
    if (depth)
        *depth = Dot(m_normal, up);
    if (face)
        *face = CLV__ask_level_face(level);
}

void CutLevel::UpdateRangeFromNode(RangeDefinition* range, RING_node_s* node)
{
    if (!range || !node || !m_clv)
        return;
    double depth = 0, depthPerCut = 0;
    unsigned int face = 0;
    GetRangeDataFromNode(node, &depth, &depthPerCut, &face);
    range->SetDepthPerCut(depthPerCut);
    range->SetRangeDepth(depth);
    range->SetSelectedObject(face);
}

// Leaves the caller's point untouched when there is no set or no top level.
void CutLevel::GetTopPoint(Math::Point3* point)
{
    if (!point || !m_clv)
        return;
    const CLV_cut_level_s* top = CLV__ask_top_level(m_clv);
    if (!top)
        return;
    double p[3];
    CLV__ask_level_point(top, p);
    *point = {p[0], p[1], p[2]};
}

// The inverse of the depth calculation in GetRangeDataFromNode: from the top, go the depth against
// the normal. The point has the level's height but lies in line with the top point, not where the
// level's geometry was picked.
bool CutLevel::GetRangePoint(RangeDefinition* range, Math::Point3* point)
{
    if (!range || !point)
        return false;
    GetTopPoint(point);
    const double depth = range->GetRangeDepth();
    point->x -= depth * m_normal[0];
    point->y -= depth * m_normal[1];
    point->z -= depth * m_normal[2];
    return true;
}

void CutLevel::GetMatrix(MTX3_s* matrix)
{
    if (m_clv && matrix)
        CLV__ask_matrix(m_clv, matrix);
}

// For a range, a node that cannot be found counts as not associative. A face tag is enough by
// itself, even when the level's type is not geometry.
bool CutLevel::GetAssociativeStatus(bool isTop, RangeDefinition* range)
{
    if (!m_clv)
        return false;
    const CLV_cut_level_s* level = nullptr;
    if (isTop)
        level = CLV__ask_top_level(m_clv);
    else if (RING_node_s* node = AskNodeFromRange(range))
        level = Records::LevelOf(node);
    return level && (Records::Type(level) == CLV_TYPE_GEOMETRY || CLV__ask_level_face(level) != 0);
}

int CutLevel::GetLevelInformation(RangeDefinition* range, int* a, int* b)
{
    int first = -1, second = -1;
    RING_node_s* node = m_clv ? AskNodeFromRange(range) : nullptr;
    const int result = node ? CLV__ask_level_number(m_clv, Records::LevelOf(node), &first, &second) : -1;
    if (a)
        *a = first;
    if (b)
        *b = second;
    return result;
}

void CutLevel::UpdateTopLevel()
{
    if (!m_clv)
        return;
    if (const CLV_cut_level_s* top = CLV__ask_act_top_level(m_clv)) {
        merrow::glue::Store(this, m_topObject, CLV__ask_level_face(top));
        UpdateTopZc();
    }
}

// Zc of the top is its height over the WCS origin along the normal, converted to the WCS z axis by
// CalculateZcOffset. Where the axis is perpendicular to the normal no such value exists, and the
// level's z from the set is stored instead.
double CutLevel::UpdateTopZc()
{
    if (!m_clv)
        return m_topZc;
    const CLV_cut_level_s* top = CLV__ask_top_level(m_clv);
    double z = top ? CLV__ask_level_z(m_clv, top) : 0.0;
    if (IsTopZcAvailable()) {
        Math::Point3 point;
        GetTopPoint(&point);
        double origin[3];
        WCS_ask_origin(origin);
        const double up[3] = {point.x - origin[0], point.y - origin[1], point.z - origin[2]};
        z = CalculateZcOffset(Dot(m_normal, up));
    }
    merrow::glue::Store(this, m_topZc, z);
    return z;
}

bool CutLevel::IsTopZcAvailable()
{
    if (!m_clv)
        return false;
    double axis[3], normal[3];
    WCS_ask_z_axis(axis);
    CLV__ask_normal(m_clv, normal);
    return !VEC3_is_perpendicular(axis, normal, kPerpendicularTolerance);
}

double CutLevel::CalculateZcOffset(double height)
{
    if (!m_clv || !IsTopZcAvailable())
        return height;
    double axis[3], normal[3];
    WCS_ask_z_axis(axis);
    CLV__ask_normal(m_clv, normal);
    // A step along the WCS axis rises by the step times c along the normal, so dividing by c goes
    // back. For c = 0.5 a height of 10 gives a Zc of 20. A cosine near zero would blow the result
    // up, so the height is then returned as it is.
    const double c = Dot(normal, axis);
    return std::fabs(c) > m_lengthTolerance ? height / c : height;
}

// The range type is held both here and in the set; changing both together keeps them equal, since
// some methods test the member and others ask the set.
void CutLevel::StoreRangeType(JA_CUT_LEVEL_range_types type)
{
    merrow::glue::Store(this, m_rangType, type);
    if (m_clv)
        CLV__set_range_type(m_clv, type);
}

void CutLevel::SetRangeType(JA_CUT_LEVEL_range_types type)
{
    if (!m_clv)
        return;
    bool rebuild = false;
    // Choosing the type already in force acts as a reset: the levels are cleared, and the list is
    // rebuilt after the update below.
    if (type == CLV__ask_range_type(m_clv)) {
        CLV__remove_all_levels(m_clv);
        rebuild = true;
    }
    if (type == JA_CUT_LEVEL_range_types_single) {
        CLV__update_for_range_type(m_clv, 2);
        rebuild = true;
    } else if (type == JA_CUT_LEVEL_range_types_user_defined) {
        // Automatic ranges become the user's as they stand.
        if (CLV__ask_range_type(m_clv) == 0) {
            CLV__set_range_type(m_clv, 1);
        } else {
            CLV__update_for_range_type(m_clv, 1);
            rebuild = true;
        }
    } else {
        CLV__update_for_range_type(m_clv, 0);
        rebuild = true;
    }
    StoreRangeType(type);
    if (rebuild) {
        BuildList();
        UpdateTopLevel();
        SetCurrentNode(CLV__ask_bottom_level(m_clv));
    }
    SetModified(true);
}

void CutLevel::SetCutLevelType(JA_CUT_LEVEL_types type)
{
    const int subdivType = SubdivTypeOf(type);
    merrow::glue::Store(this, m_cutLevelType, subdivType);
    if (!m_clv)
        return;
    if (CLV__ask_range_subdiv_type(m_clv) != subdivType)
        CLV__set_range_subdiv_type(m_clv, subdivType);
    SetModified(true);
}

JA_CUT_LEVEL_types CutLevel::GetCutLevelType()
{
    return m_cutLevelType == 1   ? JA_CUT_LEVEL_types_flat_levels
           : m_cutLevelType == 2 ? JA_CUT_LEVEL_types_optimized
                                 : JA_CUT_LEVEL_types_constant;
}

void CutLevel::SetTopOffFlag(bool topOff)
{
    const int mode = topOff ? 1 : 0;
    if (mode == m_topOffCriticalDepths)
        return;
    merrow::glue::Store(this, m_topOffCriticalDepths, mode);
    if (m_clv)
        CLV__update_for_top_off_mode(m_clv, mode);
    SetModified(true);
}

bool CutLevel::IsOneRangeOnly() { return Pmop() && PMOP_is_plunge_milling(GetParamObject()); }

bool CutLevel::IsOptimizedAllowed()
{
    return Pmop() && (PMOP_is_zlevel_milling(GetParamObject()) || PMOP_is_vazl_milling(GetParamObject()));
}

int CutLevel::FindRangeIndex(RangeDefinition* range)
{
    if (!range)
        return -1;
    for (int k = 0; k < m_rangeList.size(); ++k)
        if (m_rangeList.tag(k) == range->GetObjectTag())
            return k;
    return -1;
}

// With ranges at 20, 50 and 90 below the top, the last one reads 40 from the previous range, and
// the first keeps its 20 because nothing lies before it. In that measure a range outside the list
// reads 0.
bool CutLevel::GetRangeDepth(RangeDefinition* range, JA_CUT_LEVEL_measure_types measure, double* depth)
{
    if (!range || measure < 0 || measure > 3)
        return false;
    double value = range->GetRangeDepth();
    if (measure == JA_CUT_LEVEL_measure_types_previous_range) {
        const int index = FindRangeIndex(range);
        if (index < 0)
            value = 0;
        else if (index > 0)
            if (RangeDefinition* previous = m_rangeList[index - 1])
                value -= previous->GetRangeDepth();
    } else if (measure == JA_CUT_LEVEL_measure_types_increment) {
        // An increment is a change from the present depth, which SetRangeDepth adds on, so an
        // unedited range reads 0.
        value = 0;
    } else if (measure == JA_CUT_LEVEL_measure_types_wcs) {
        Math::Point3 top;
        GetTopPoint(&top);
        double origin[3];
        WCS_ask_origin(origin);
        // Gives the depth below the WCS origin: with the top 30 above the origin, a range at depth
        // 50 reads 20, and one at depth 10 reads -20. SetRangeDepth adds the same 30 back.
        const double up[3] = {top.x - origin[0], top.y - origin[1], top.z - origin[2]};
        value -= Dot(m_normal, up);
    }
    *depth = value;
    return true;
}

bool CutLevel::GetRangeData(RangeDefinition* range, JA_CUT_LEVEL_measure_types measure, double* depth,
                            double* depthPerCut)
{
    double value = 0;
    if (!range || !GetRangeDepth(range, measure, &value))
        return false;
    if (depth)
        *depth = value;
    if (depthPerCut)
        *depthPerCut = range->GetDepthPerCut();
    return true;
}

// A single-range operation is not given a depth-per-cut child, so the value comes from the set.
// Elsewhere a builder that is missing or cannot compute gives 0.
double CutLevel::GetGlobalDepthPerCut()
{
    if (IsOneRangeOnly())
        return m_clv ? CLV__ask_global_cut_depth(m_clv) : 0.0;
    double depth = 0;
    DepthPerCut* builder = GetDepthPerCutBuilder();
    return builder && builder->GetComputedValue(&depth) ? depth : 0.0;
}

bool CutLevel::IsLocalCutDepthsSame()
{
    if (m_rangType != JA_CUT_LEVEL_range_types_user_defined)
        return true;
    const RangeDefinition* first = nullptr;
    for (int k = 0; k < m_rangeList.size(); ++k) {
        const RangeDefinition* range = m_rangeList[k];
        if (!range)
            continue;
        // Each range is compared with the first, not with its neighbour, so small steps cannot add
        // up unnoticed. Depths of 5, 5 and 5 count as the same; 5, 5 and 3 do not. CommitToImpl
        // uses the answer to decide whether user-defined ranges follow a new global depth.
        if (!first)
            first = range;
        else if (std::fabs(range->GetDepthPerCut() - first->GetDepthPerCut()) > m_lengthTolerance)
            return false;
    }
    return true;
}

// Pushes a changed global depth into the levels, then through BuildList into the ranges. A
// difference within the length tolerance does nothing and leaves the modified flag alone. A single
// range takes the depth at its bottom level; user-defined ranges keep their own depths unless the
// caller asks otherwise.
void CutLevel::UpdateForGlobalDepth(bool userDefinedToo)
{
    if (!m_clv || !m_dataValid)
        return;
    const double depth = GetGlobalDepthPerCut();
    if (std::fabs(depth - CLV__ask_global_cut_depth(m_clv)) <= m_lengthTolerance)
        return;
    Records::ClearFlag(m_clv, kCoreDepthsFlag);
    Records::SetGlobalCutDepth(m_clv, depth);
    if (m_rangType == JA_CUT_LEVEL_range_types_single) {
        if (RING_node_s* bottom = Records::SingleRangeList(m_clv)->last)
            Records::SetDepthPerCut(Records::LevelOf(bottom), depth);
    } else if (m_rangType == JA_CUT_LEVEL_range_types_automatic || userDefinedToo) {
        RING_header_s* levels = Records::AllRangesList(m_clv);
        for (RING_node_s* node = levels->first ? levels->first->next : nullptr; node; node = node->next)
            Records::SetDepthPerCut(Records::LevelOf(node), depth);
    }
    BuildList();
    SetModified(true);
}

bool CutLevel::IsValidDatamPlane(unsigned int tag)
{
    return tag != 0 && ES_ask_entity_type(tag) == kDatumPlane && m_clv && CLV__is_valid_datum_plane(m_clv, tag);
}

CMEM_pool_s* CutLevel::GetMemoryPool()
{
    // m_memoryPool is the pool in use and can be cleared by a copy or a destroy; m_ownPool is the
    // one the destructor frees. After a clear the same own pool is handed out again, if there is
    // one.
    if (!m_memoryPool) {
        if (!m_ownPool)
            m_ownPool = CMEM_private_create_pool(8, kPoolName);
        SetMemoryPool(m_ownPool);
    }
    return m_memoryPool;
}

bool CutLevel::HasUserLevels() { return m_clv && CLV__has_user_levels(m_clv); }

void CutLevel::SetCurrentRange(bool isTop, RangeDefinition* range)
{
    if (isTop)
        SetCurrentNode(m_clv ? CLV__ask_list(m_clv)->first : nullptr);
    else
        SetCurrentNode(range ? AskNodeFromRange(range) : nullptr);
}

// Editing.

RING_node_s* CutLevel::UpdateCutLevel(RING_node_s* node, unsigned int tag, Math::Point3* point, double depthPerCut,
                                      bool add)
{
    if (!m_clv || !point || (!node && !add))
        return nullptr;
    const double p[3] = {point->x, point->y, point->z};
    if (m_rangType == JA_CUT_LEVEL_range_types_single) {
        // The two levels of a single range are edited in place; one moved past the other takes it along.
        if (!node)
            return nullptr;
        CLV_cut_level_s* level = Records::LevelOf(node);
        if (std::fabs(CLV__ask_point_z(m_clv, p) - CLV__ask_level_z(m_clv, level)) <= EQ_ask_length_tolerance())
            return node;
        RING_header_s* single = Records::SingleRangeList(m_clv);
        const bool isTop = node == single->first;
        Records::SetType(level, CLV_TYPE_USER);
        Records::SetDepthPerCut(level, isTop ? 0.0 : GetGlobalDepthPerCut());
        Records::SetFace(level, tag);
        Records::SetPoint(level, p);
        CLV_cut_level_s* top = Records::LevelOf(single->first);
        CLV_cut_level_s* bottom = Records::LevelOf(single->last);
        // Top and bottom still in order need nothing more. Otherwise the other end is brought to
        // the same point: with the top at 100 and the bottom at 40, a top moved to 30 takes the
        // bottom to 30 too, and the range has no height left.
        if (CLV__ask_level_z(m_clv, top) >= CLV__ask_level_z(m_clv, bottom))
            return node;
        CLV_cut_level_s* other = isTop ? bottom : top;
        Records::SetType(other, CLV_TYPE_USER);
        Records::SetFace(other, 0);
        Records::SetPoint(other, p);
        Records::SetDepthPerCut(level, isTop ? GetGlobalDepthPerCut() : 0.0);
        return node;
    }
    bool changed = false;
    RING_node_s* result = add ? CLV__add_level(m_clv, p, CLV_TYPE_USER, depthPerCut, tag, false, &changed)
                              : CLV__edit_level(m_clv, node, p, CLV_TYPE_USER, depthPerCut, tag, &changed);
    // Only a real change makes the level current and turns automatic ranges into user-defined
    // ones, so a request with no effect keeps them automatic.
    if (changed) {
        SetCurrentNode(result);
        if (m_rangType == JA_CUT_LEVEL_range_types_automatic)
            StoreRangeType(JA_CUT_LEVEL_range_types_user_defined);
    }
    return result;
}

// Range depths are measured from the top, so moving it changes them all; BuildList recomputes
// them. Zc and the top object are left to the callers.
void CutLevel::ProcessTopChange(unsigned int tag, Math::Point3* point)
{
    if (!m_clv)
        return;
    UpdateCutLevel(CLV__ask_list(m_clv)->first, tag, point, 0.0, false);
    BuildList();
}

// The face and the depth per cut are read from the range, so callers set the selected object
// before coming here. The top is refreshed because it can move as well: in a single range a bottom
// raised past the top takes it along.
void CutLevel::ProcessRangeChange(RangeDefinition* range, Math::Point3* point)
{
    RING_node_s* node = AskNodeFromRange(range);
    if (!node)
        return;
    UpdateCutLevel(node, range->GetSelectedObject(), point, range->GetDepthPerCut(), false);
    UpdateTopLevel();
    BuildList();
}

// Each kind of object gives its level point in its own way: a point its coordinates, a datum plane
// its origin, other objects the maximum point the set finds for them. Only a point works without a
// level set.
bool CutLevel::GetGeometryLevelPoint(unsigned int tag, Math::Point3* point)
{
    if (tag == 0 || !point)
        return false;
    double p[3];
    const int type = ES_ask_entity_type(tag);
    if (type == kCutLevelPointType) {
        ES_ask_coordinates_of_point(tag, p);
    } else if (type == kDatumPlane) {
        if (!IsValidDatamPlane(tag))
            return false;
        CSYS_s csys{};
        try {
            if (const int code = ES_ask_csys_of_object(tag, &csys))
                ERROR_exception(code, "Object %u must be planar", tag);
        } catch (ERROR::Exception& e) {
            // A plane without a coordinate system gives no level; the error goes no further.
            e.AddSourcePosition(MERROW_FILE, __LINE__);
            return false;
        }
        p[0] = csys.origin[0], p[1] = csys.origin[1], p[2] = csys.origin[2];
    } else if (!m_clv || !CLV__ask_max_pt_from_tag(m_clv, tag, p)) {
        return false;
    }
    *point = {p[0], p[1], p[2]};
    return true;
}

bool CutLevel::SetTopGeometry(unsigned int tag)
{
    if (!m_clv)
        return false;
    RING_node_s* top = CLV__ask_list(m_clv)->first;
    SetCurrentNode(top);
    CLV_cut_level_s* level = top ? Records::LevelOf(top) : nullptr;
    // Tag 0 on a top tied to a face lets go of the face but keeps the level where it is, so no
    // range needs rebuilding. Tag 0 on a top without a face falls to the other branch, where it
    // finds no point and returns false.
    if (tag == 0 && level && CLV__ask_level_face(level) != 0) {
        Records::SetFace(level, 0);
        if (Records::Type(level) == CLV_TYPE_GEOMETRY)
            Records::SetType(level, CLV_TYPE_USER);
        if (m_rangType == JA_CUT_LEVEL_range_types_automatic)
            StoreRangeType(JA_CUT_LEVEL_range_types_user_defined);
        merrow::glue::Store(this, m_topObject, tag_t{0});
    } else {
        Math::Point3 point;
        if (!GetGeometryLevelPoint(tag, &point))
            return false;
        ProcessTopChange(tag, &point);
        merrow::glue::Store(this, m_topObject, tag_t{tag});
        UpdateTopZc();
    }
    SetModified(true);
    return true;
}

void CutLevel::SetTopZc(double zc)
{
    if (!m_clv)
        return;
    double change = zc - m_topZc;
    if (IsTopZcAvailable()) {
        double axis[3];
        WCS_ask_z_axis(axis);
        // Zc runs along the WCS z axis while the top moves along the normal, so the change is
        // scaled by their cosine: with 0.5, raising Zc by 4 lifts the top by 2.
        change *= Dot(m_normal, axis);
    }
    if (!(std::fabs(change) > m_lengthTolerance))
        return;
    merrow::glue::Store(this, m_topZc, zc);
    if (m_topObject)
        merrow::glue::Store(this, m_topObject, tag_t{0});
    SetCurrentNode(CLV__ask_list(m_clv)->first);
    Math::Point3 top;
    GetTopPoint(&top);
    Math::Point3 point = Along(top, change, m_normal);
    ProcessTopChange(0, &point);
    SetModified(true);
}

RangeDefinition* CutLevel::RangeAt(int index) const
{
    return index >= 0 && index < m_rangeList.size() ? m_rangeList[index] : nullptr;
}

// The new node is made current after BuildList, so that GetCurrentRange can find the range now
// standing for it. The index comes from where the level landed, not from what the caller asked
// for; -1 means that it became the top or has no range.
int CutLevel::AddLevel(unsigned int tag, Math::Point3* point, double depthPerCut)
{
    RING_node_s* node = UpdateCutLevel(nullptr, tag, point, depthPerCut, true);
    UpdateTopLevel();
    BuildList();
    SetCurrentNode(node);
    bool isTop = false;
    RangeDefinition* range = nullptr;
    return GetCurrentRange(&isTop, &range) && !isTop ? FindRangeIndex(range) : -1;
}

int CutLevel::CreateRange(double depth, double depthPerCut, JA_CUT_LEVEL_measure_types measure, int index)
{
    if (!m_clv || (GetListLength() == 1 && m_rangType == JA_CUT_LEVEL_range_types_single))
        return -1;
    SetModified(true);
    Math::Point3 base;
    GetTopPoint(&base);
    // The base is the height the depth counts from: the range before the index, the range at the
    // index, or the WCS origin, with the top as the default. An increment of 10 on a range at 50
    // puts the new level at 60.
    if (measure == JA_CUT_LEVEL_measure_types_previous_range) {
        if (RangeDefinition* previous = RangeAt(index - 1))
            base = Along(base, -previous->GetRangeDepth(), m_normal);
    } else if (measure == JA_CUT_LEVEL_measure_types_increment) {
        if (RangeDefinition* range = RangeAt(index))
            base = Along(base, -range->GetRangeDepth(), m_normal);
    } else if (measure == JA_CUT_LEVEL_measure_types_wcs) {
        double origin[3];
        WCS_ask_origin(origin);
        base = {origin[0], origin[1], origin[2]};
    }
    Math::Point3 point = Along(base, -depth, m_normal);
    if (m_rangType == JA_CUT_LEVEL_range_types_single)
        return -1;
    return AddLevel(0, &point, depthPerCut);
}

int CutLevel::CreateRangeWithGeometry(unsigned int tag, double depthPerCut)
{
    if (!m_clv || (GetListLength() == 1 && m_rangType == JA_CUT_LEVEL_range_types_single))
        return -1;
    SetModified(true);
    Math::Point3 point;
    if (!GetGeometryLevelPoint(tag, &point) || m_rangType == JA_CUT_LEVEL_range_types_single)
        return -1;
    return AddLevel(tag, &point, depthPerCut);
}

void CutLevel::DeleteRange(int index)
{
    if (GetListLength() == 1 && m_rangType == JA_CUT_LEVEL_range_types_single)
        return;
    RangeDefinition* range = RangeAt(index);
    RING_node_s* node = range && m_clv ? AskNodeFromRange(range) : nullptr;
    if (!node)
        return;
    // The node was found first, because the lookup needs the range. The range is taken out at the
    // place its node had, so the remaining ranges still line up: deleting the 50 from 20, 50, 90
    // leaves 20 and 90 against the same two nodes, and BuildList has only to refresh them.
    RING_node_s* current = CLV__remove_level(m_clv, node);
    OM_remove_elems(this, m_rangeListAttId, index, 1);
    UPDATE_log_object_to_delete(range);
    UPDATE_do_update();
    if (m_rangType == JA_CUT_LEVEL_range_types_automatic)
        StoreRangeType(JA_CUT_LEVEL_range_types_user_defined);
    BuildList();
    SetCurrentNode(current);
    SetModified(true);
}

bool CutLevel::SetRangeGeometry(int index, unsigned int tag)
{
    RangeDefinition* range = RangeAt(index);
    if (!range)
        return false;
    RING_node_s* node = tag == 0 ? AskNodeFromRange(range) : nullptr;
    if (CLV_cut_level_s* level = node ? Records::LevelOf(node) : nullptr; level && CLV__ask_level_face(level) != 0) {
        Records::SetFace(level, 0);
        if (Records::Type(level) == CLV_TYPE_GEOMETRY)
            Records::SetType(level, CLV_TYPE_USER);
        if (m_rangType == JA_CUT_LEVEL_range_types_automatic)
            StoreRangeType(JA_CUT_LEVEL_range_types_user_defined);
        range->SetSelectedObject(0);
    } else {
        Math::Point3 point;
        if (!GetGeometryLevelPoint(tag, &point))
            return false;
        range->SetSelectedObject(tag);
        ProcessRangeChange(range, &point);
    }
    SetModified(true);
    return true;
}

// Turns the given depth into one from the top before moving the level. With the previous range at
// 20, a depth of 40 becomes 60; as an increment on a range at 50, 10 becomes 60. The range's own
// depth is left alone, because ProcessRangeChange needs the old value to find the node.
void CutLevel::SetRangeDepth(int index, double depth, JA_CUT_LEVEL_measure_types measure)
{
    RangeDefinition* range = RangeAt(index);
    if (!AskNodeFromRange(range))
        return;
    Math::Point3 top;
    GetTopPoint(&top);
    if (measure == JA_CUT_LEVEL_measure_types_previous_range) {
        if (RangeDefinition* previous = index > 0 ? RangeAt(index - 1) : nullptr)
            depth += previous->GetRangeDepth();
    } else if (measure == JA_CUT_LEVEL_measure_types_increment) {
        depth += range->GetRangeDepth();
    } else if (measure == JA_CUT_LEVEL_measure_types_wcs) {
        double origin[3];
        WCS_ask_origin(origin);
        const double up[3] = {top.x - origin[0], top.y - origin[1], top.z - origin[2]};
        depth += Dot(m_normal, up);
    }
    range->SetSelectedObject(0);
    Math::Point3 point = Along(top, -depth, m_normal);
    ProcessRangeChange(range, &point);
    SetModified(true);
}

void CutLevel::SetRangeDepthPerCut(int index, double depthPerCut)
{
    RangeDefinition* range = RangeAt(index);
    RING_node_s* node = AskNodeFromRange(range);
    if (!node)
        return;
    // Node and range are both written here, because outside a single range no BuildList follows to
    // carry the value across.
    CLV__set_level_depth_per_cut(m_clv, Records::LevelOf(node), depthPerCut);
    range->SetDepthPerCut(depthPerCut);
    if (m_rangType == JA_CUT_LEVEL_range_types_automatic) {
        StoreRangeType(JA_CUT_LEVEL_range_types_user_defined);
    } else if (m_rangType == JA_CUT_LEVEL_range_types_single) {
        // In a single range this depth is the global one, so it goes to the depth-per-cut child
        // too and from there to the levels.
        if (DepthPerCut* global = GetDepthPerCutBuilder()) {
            global->SetConstant(depthPerCut);
            UpdateForGlobalDepth(true);
        }
    }
    SetModified(true);
}

bool CutLevel::GetCurrentRange(bool* isTop, RangeDefinition** range)
{
    if (isTop)
        *isTop = false;
    if (m_clv && CLV__ask_list(m_clv)->first == m_currentNode) {
        if (isTop)
            *isTop = true;
        return true;
    }
    for (int k = 0; k < m_rangeList.size(); ++k) {
        RangeDefinition* candidate = m_rangeList[k];
        RING_node_s* node = candidate ? AskNodeFromRange(candidate) : nullptr;
        if (node && node == m_currentNode) {
            if (range)
                *range = candidate;
            return true;
        }
    }
    if (range)
        *range = nullptr;
    return false;
}

void CutLevel::AlignPointWithDisplayOrigin(Math::Point3* point, Math::Point3* out)
{
    if (!m_clv || !point || !out)
        return;
    double normal[3];
    CLV__ask_normal(m_clv, normal);
    const Math::Point3 origin{m_displayOrigin[0], m_displayOrigin[1], m_displayOrigin[2]};
    // Keeps the height along the normal and drops the sideways offset: with the origin at (0,0,0)
    // and normal (0,0,1), point (7,3,25) becomes (0,0,25).
    const double offset[3] = {point->x - origin.x, point->y - origin.y, point->z - origin.z};
    *out = Along(origin, Dot(normal, offset), normal);
}

bool CutLevel::CalculateDisplayData(Math::Point3* point, Math::Point3* origin, Math::Point3 corners[4])
{
    if (!m_clv || !point)
        return false;
    Math::Point3 p;
    AlignPointWithDisplayOrigin(point, &p);
    MTX3_s matrix;
    CLV__ask_matrix(m_clv, &matrix);
    const double x[3] = {matrix.xx, matrix.xy, matrix.xz};
    const double y[3] = {matrix.yx, matrix.yy, matrix.yz};
    const double size = 3 * DSS_ask_length_in_view(DSS_VIEW_ask_work_vseq(), 0.25);
    if (corners) {
        corners[0] = p;
        corners[1] = Along(p, size, x);
        corners[2] = Along(corners[1], size, y);
        corners[3] = Along(p, size, y);
    }
    if (origin)
        *origin = p;
    return true;
}

void CutLevel::CommitToImpl()
{
    PMOP* pmop = Pmop();
    if (!pmop)
        return;
    const auto writing = CheckBeforeWriting();
    CamCiBaseBuilder::CommitToImpl();
    PMOP_set_clv_range_subdiv_type(pmop, m_cutLevelType);
    DepthPerCut* depthPerCut = GetDepthPerCutBuilder();
    // Read before the child is committed, so the later decision does not depend on what CommitTo
    // does to its changed state.
    const bool depthChanged = depthPerCut && depthPerCut->IsChanged();
    InheritableToolDepBuilder* below = GetDistBelow();
    if (!m_clv) {
        if (!depthChanged) {
            // The levels stay as the operation has them; the distance below is the item's own all the same.
            if (below)
                below->CommitTo();
            return;
        }
        FullyLoadGeometry();
    }
    if (depthPerCut) {
        depthPerCut->SetSkipValidationOnCommit(CanSkipValidationOnCommit());
        depthPerCut->CommitTo();
    }
    if (!m_dataValid) {
        if (below)
            below->CommitTo();
        return;
    }
    // User-defined ranges keep their own depths under a new global depth unless they were all
    // alike. This comes before the m_hasModified test because it can set that flag.
    if (depthChanged)
        UpdateForGlobalDepth(IsLocalCutDepthsSame());
    if (below)
        below->CommitTo();
    if (m_hasModified) {
        CLV__set_range_type(m_clv, m_rangType);
        CLV__set_range_subdiv_type(m_clv, m_cutLevelType);
        CLV__set_top_off_mode(m_clv, m_topOffCriticalDepths);
        if (CLV_s* operationLevels = PMOP_ask_cut_levels(pmop)) {
            CLV__remove_all_levels(operationLevels);
            CLV__copy(m_clv, operationLevels);
        }
        PMOP_write_cut_level_records(pmop);
    }
    SetModified(false);
}

int CutLevel::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    if (DepthPerCut* depthPerCut = GetDepthPerCutBuilder())
        if (int code = depthPerCut->validate_nothrow())
            return code;
    if (!m_dataValid)
        return CommitRefusal();
    if (IsOneRangeOnly() && m_rangType != JA_CUT_LEVEL_range_types_single)
        return 3776535;
    if (!IsOptimizedAllowed() && GetCutLevelType() == JA_CUT_LEVEL_types_optimized)
        return 3775234;
    // The limit is just under zero, so a distance that is negative only by rounding passes.
    if (InheritableToolDepBuilder* below = GetDistBelow())
        if (merrow::bounds::Below(below->GetValue(), -EQ_ask_length_tolerance()))
            return 3776536;
    return CommitRefusal();
}

char* CutLevel::ask_journal_class_name() { return SM_string_copy("CAM.CutLevel"); }

void CutLevel::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] { implement_destroy(); });
}

void CutLevel::implement_destroy()
{
    // The set and the view slot live in the pool, which goes with the object (see m_ownPool): until then an
    // undo may bring the item back whole.
    if (m_memoryPool)
        SetMemoryPool(nullptr);
    SetClv(nullptr);
}

RangeDefinition* CutLevel::GetRange(int index) const
{
    if (index < 0 || index >= m_rangeList.size())
        OM::ThrowIndexOutOfRange(index, 0, m_rangeList.size() - 1);
    return m_rangeList[index];
}

DepthPerCut* CutLevel::GetDepthPerCutBuilder() const { return m_depthPerCutBuilder.get(); }
InheritableToolDepBuilder* CutLevel::GetDistBelow() const { return m_distanceBelow.get(); }

void CutLevel::GetDisplayOrigin(Math::Point3& origin) const
{
    origin = {m_displayOrigin[0], m_displayOrigin[1], m_displayOrigin[2]};
}

void CutLevel::GetNormal(Math::Vector3& normal) const { normal = {m_normal[0], m_normal[1], m_normal[2]}; }

void CutLevel::SetDisplayOrigin(Math::Point3 origin)
{
    // The array is written directly, so the object has to be logged first, while it still holds
    // the old values; an object already logged is not logged twice.
    if (!(GetOmFlags() & OM::Object::FlagLogged))
        OM::OM__log(this);
    m_displayOrigin[0] = origin.x, m_displayOrigin[1] = origin.y, m_displayOrigin[2] = origin.z;
}

void CutLevel::SetNormal(Math::Vector3 normal)
{
    if (!(GetOmFlags() & OM::Object::FlagLogged))
        OM::OM__log(this);
    m_normal[0] = normal.x, m_normal[1] = normal.y, m_normal[2] = normal.z;
}

void CutLevel::SetRange(int index, RangeDefinition* range)
{
    merrow::glue::SetElement(this, m_rangeListAttId, index, range);
}

void CutLevel::SetListLength(int length) { merrow::glue::SetLength(this, m_rangeListAttId, length); }

} // namespace VORN::CamBuilder
