/*
 * Extends face milling with the extend-walls switch, blank geometry and the tracking of edits that
 * outdate a preview. InitCreate loads the values and then registers this builder as observer of
 * its geometry page, depth per cut and cut parameters. Their changes arrive in Notify, which
 * compares the notifier and its change reason and sets the two marks. Validation runs the base
 * checks along with its own, and CommitImpl writes extend walls after the base commit. What
 * belongs to the floor-wall data is touched only when the PARAM is a PMOP_fc.
 */
#include "milling/CamBuilder_FloorMillingBuilder.hpp"
#include "corvane/facets.hpp"
#include "corvane/geomlist.hpp"
#include "corvane/geomstore.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "geometry/CamBuilder_Geometry.hpp"
#include "geometry/CamBuilder_GeometryCiBuilder.hpp"
#include "hambry/cmem.hpp"
#include "hambry/ring.hpp"
#include "milling/CamBuilder_CornerControlBuilder.hpp"
#include "milling/CamBuilder_MillCutParameters.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"
#include "noveth/topology.hpp"

#include <initializer_list>

namespace VORN::CamBuilder {

namespace FloorMillingBuilderLocal {

// The numbers serve in two ways: as items read from or written to parameter data, and as the
// change reasons that Notify compares.
enum Item : int {
    kFlCornerControl = 24,
    kFlIpwType = 351,
    kFlUseToolHolder = 375,
    kFlBlankDefinition = 380,
    kFlExtendToPart = 385,
    kFlUndercutting = 329,
    kFlCutVolumeFeatureSet = 7362,
    kFlAutoWallSelection = 1786,
    kFlSimplifyShapes = 5766,
    kFlExtendWalls = 7381,
};

// Geometry types of the operation and its floor-wall data.
enum GeometryType : int { kFlPart = 3000, kFlBlank = 3001, kFlCheck = 3002, kFlFloor = 3006, kFlCutArea = 3008, kFlWalls = 3017 };

// Reasons the builder itself reports that are no items: a new preview, the IPW and undercutting.
enum Reason : int { kFlPreview = 1, kFlIpw = 2, kFlUndercut = 3 };

constexpr int kFlIpwNone = 0;
constexpr int kFlIpw3d = 1;
constexpr int kFlBlankFromIpw = 4;
// The limit itself still counts as light: 20000 facets are not heavy, 20001 are.
constexpr int kFlMostFacets = 20000;
constexpr int kFlStepoverByNumber = 5;

bool FlIsOneOf(int value, std::initializer_list<int> values)
{
    for (int v : values)
        if (v == value)
            return true;
    return false;
}

// The class check is what makes the cast valid; callers take null as having no floor-wall data and
// skip that part.
PMOP_fc* FlFaceMilling(PARAM* param)
{
    return param && OM::IsSubClass(param->GetClassId(), PMOP_fc::ClassId) ? static_cast<PMOP_fc*>(param) : nullptr;
}

bool FlIsFacetBody(tag_t tag)
{
    const OM::Object* object = TAG_ask_pointer_of_tag(tag);
    return object && OM::IsSubClass(object->GetClassId(), FACET_body::ClassId);
}

// The entity itself when it is a facet body, else the first facet body made from it; 0 for none.
tag_t FlFacetedBody(tag_t entity)
{
    if (FlIsFacetBody(entity))
        return entity;
    tag_t* bodies = nullptr;
    const int count = FACET_ask_loaded_dep_topols(entity, &bodies);
    // The first tag is copied out before the array that holds it is freed.
    const tag_t body = count > 0 ? bodies[0] : NULL_TAG;
    SM_free(bodies);
    return body;
}

// A pool that goes when the scope ends, also by an error.
class FlPool {
public:
    FlPool() : m_pool(CMEM_private_create_pool(8, "Blank facets of floor milling")) {}
    ~FlPool() { CMEM_private_delete_pool(m_pool); }
    // A copy would delete the same pool a second time.
    FlPool(const FlPool&) = delete;
    FlPool& operator=(const FlPool&) = delete;
    CMEM_pool_t get() const { return m_pool; }

private:
    CMEM_pool_t m_pool;
};

} // namespace FloorMillingBuilderLocal

void FloorMillingBuilder::InitCreate(PARAM* param)
{
    using namespace FloorMillingBuilderLocal;
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "FloorMillingBuilder class received no PARAM object.");
    FaceMillingBuilder::InitCreate(param);
    if (PMOP_fc* face = FlFaceMilling(param)) {
        merrow::glue::StoreValue(this, m_extendWalls, face->GetFloorWallData()->ask_logical(kFlExtendWalls));
        // The blank is appended behind the geometry the base set up. With 3 elements the length
        // becomes 4 and the blank goes to index 3, so the list must grow before the element is
        // set.
        const int length = GetGeomLength();
        SetGeomLength(length + 1);
        SetGeomElement(length, CreateGeometryBuilder(kFlBlank));
    }
    // Comes last, so that the builders set up above exist when they are observed.
    AddObserverForPreviewRecalculation();
}

// Runs this class's own InitCreate, so a missing PARAM raises 3775002 here too. A derived class
// with more to load needs its own override, as FloorWallMillingBuilder has.
void FloorMillingBuilder::ResetData() { InitCreate(GetParamObject()); }

void FloorMillingBuilder::AddObserverForPreviewRecalculation()
{
    if (GeometryCiBuilder* page = GetGeometryCiBuilder())
        page->AddToObserverList(this);
    if (InheritableDoubleBuilder* depth = GetCutlevDepthPerCutBuilder())
        depth->AddObserver(this);
    MillCutParameters* cut = GetMillCutParameters();
    if (!cut)
        return;
    cut->AddToObserverList(this);
    // Notify recognises these items by identity. An item added here also needs a branch or list
    // entry there, or its notices set no mark.
    for (JAX_BASE_BUILDER* item : {static_cast<JAX_BASE_BUILDER*>(cut->GetPartStock()),
                                   static_cast<JAX_BASE_BUILDER*>(cut->GetWallStock()),
                                   static_cast<JAX_BASE_BUILDER*>(cut->GetFloorStock()),
                                   static_cast<JAX_BASE_BUILDER*>(cut->GetBlankStock()),
                                   static_cast<JAX_BASE_BUILDER*>(cut->GetCheckStock()),
                                   static_cast<JAX_BASE_BUILDER*>(cut->GetHolderClearance()),
                                   static_cast<JAX_BASE_BUILDER*>(cut->GetMergeDistanceBuilder()),
                                   static_cast<JAX_BASE_BUILDER*>(cut->GetBlankOverhang()),
                                   static_cast<JAX_BASE_BUILDER*>(cut->GetCornerControlBuilder()),
                                   static_cast<JAX_BASE_BUILDER*>(cut->GetBlankDistance())})
        if (item)
            item->AddObserver(this);
}

void FloorMillingBuilder::Notify(void* notifier)
{
    using namespace FloorMillingBuilderLocal;
    JAX_BASE_BUILDER::Notify(notifier);
    // Notifiers of this host pass themselves as OM objects.
    const auto* source = static_cast<OM::Object*>(notifier);
    if (!source)
        return;
    MillCutParameters* cut = GetMillCutParameters();
    GeometryCiBuilder* page = GetGeometryCiBuilder();
    bool changed = false;
    // For the builder's own notices, a new preview counts without condition, the IPW reason only
    // while the type is 3D, and the undercut reason only while undercutting is allowed. With
    // reason 3 and undercutting off, nothing is marked unless the parameter reason matches as
    // well.
    if (source == this) {
        const int reason = GetNonParamIndexReason();
        changed = FlIsOneOf(GetParamIndexReason(), {kFlExtendWalls, kFlPart, kFlCheck, kFlCutArea, kFlWalls, kFlBlank,
                                                    kFlFloor}) ||
                  reason == kFlPreview || (reason == kFlIpw && cut && cut->GetIpwType() == kFlIpw3d) ||
                  (reason == kFlUndercut && cut && cut->IsAllowUndercutting());
    } else if (page && source == page) {
        changed = FlIsOneOf(page->GetParamIndexReason(), {kFlAutoWallSelection, kFlCutVolumeFeatureSet});
    } else if (source == GetCutlevDepthPerCutBuilder()) {
        changed = true;
    } else if (cut) {
        CornerControlBuilder* corner = cut->GetCornerControlBuilder();
        if (corner && source == corner) {
            // Corner control is kept apart from the plain items below because just one of its
            // reasons counts.
            changed = corner->GetParamIndexReason() == kFlCornerControl;
        } else if (source == cut) {
            const int reason = cut->GetParamIndexReason();
            changed = FlIsOneOf(reason, {kFlExtendToPart, kFlSimplifyShapes, kFlUndercutting, kFlIpwType,
                                         kFlUseToolHolder});
            // A change of IPW type can also be a performance hit: on going to none while the
            // PARAM's blank definition is 4, or on going to 3D with a heavy blank. The type is
            // compared first, so the geometry is read and its facets counted only for 3D.
            if (reason == kFlIpwType) {
                PARAM* param = GetParamObject();
                if (cut->GetIpwType() == kFlIpwNone && param && param->ask_int(kFlBlankDefinition) == kFlBlankFromIpw)
                    SetPerformanceHit(true);
                else if (cut->GetIpwType() == kFlIpw3d && IsBlankHeavy(param))
                    SetPerformanceHit(true);
            }
        } else {
            // For these items the identity alone decides; their change reason is not asked.
            for (const OM::Object* item : {static_cast<OM::Object*>(cut->GetPartStock()),
                                           static_cast<OM::Object*>(cut->GetWallStock()),
                                           static_cast<OM::Object*>(cut->GetFloorStock()),
                                           static_cast<OM::Object*>(cut->GetBlankStock()),
                                           static_cast<OM::Object*>(cut->GetCheckStock()),
                                           static_cast<OM::Object*>(cut->GetHolderClearance()),
                                           static_cast<OM::Object*>(cut->GetMergeDistanceBuilder()),
                                           static_cast<OM::Object*>(cut->GetBlankOverhang()),
                                           static_cast<OM::Object*>(cut->GetBlankDistance())})
                changed = changed || (item && source == item);
        }
    }
    if (changed)
        SetParameterChanged(true);
}

// Adds up the facets of the blank geometry and stops as soon as the sum passes the limit. Bodies
// of 12000, 7000 and 1500 facets give 12000, 19000 and 20500, so the third one ends the count with
// true. Entities without a facet body add nothing, and a PARAM other than a PMOP_fc is never
// heavy.
bool FloorMillingBuilder::IsBlankHeavy(PARAM* param) const
{
    using namespace FloorMillingBuilderLocal;
    if (!FlFaceMilling(param))
        return false;
    // The list is created in this pool, so the pool has to outlive both loops; its destructor also
    // covers the early returns.
    const FlPool pool;
    RING_header_s* list = CAMGEOM_create_list_in_pool(pool.get(), pool.get());
    CAMGEOM_init_list_custom(list, false, 0);
    NCGEOM_read_camgeom_list_wo_app(param, list, kFlBlank);
    long facets = 0;
    auto add = [&facets](tag_t entity) {
        if (const tag_t body = FlFacetedBody(entity))
            facets += FACET_ask_number_of_facets(body);
        return facets > kFlMostFacets;
    };
    for (const RING_node_s* node = list->first; node; node = node->next) {
        const auto* item = static_cast<const CAMGEOM_item_s*>(node->data);
        // An item without member data counts by its own entity; otherwise its members are counted
        // in its place.
        if (!item->itemData) {
            if (add(item->entity))
                return true;
            continue;
        }
        for (const RING_node_s* member = item->itemData->first; member; member = member->next)
            if (add(static_cast<const CAMGEOM_itemdata_s*>(member->data)->entity))
                return true;
    }
    return false;
}

bool FloorMillingBuilder::IsUsingZigTopology(JA_CUT_PATTERN_BUILDER_types pattern)
{
    // The environment is asked only for the two zig patterns; every other pattern is false at
    // once.
    return (pattern == JA_CUT_PATTERN_BUILDER_types_zig || pattern == JA_CUT_PATTERN_BUILDER_types_zig_zag) &&
           CAM_env_run_zig_topology();
}

void FloorMillingBuilder::CutParamsInit()
{
    using namespace FloorMillingBuilderLocal;
    FaceMillingBuilder::CutParamsInit();
    MillCutParameters* cut = GetMillCutParameters();
    const PARAM* param = GetParamObject();
    if (!cut || !param)
        return;
    // The status is asked first, so the value is read only where the item applies; elsewhere the
    // cut parameters get 0.
    cut->SetExtendToPart(param->ask_status(kFlExtendToPart) != PARAM_STATUS_NOT_APPLICABLE
                             ? param->ask_int(kFlExtendToPart)
                             : 0);
}

void FloorMillingBuilder::ExtendToPartCommit()
{
    using namespace FloorMillingBuilderLocal;
    const MillCutParameters* cut = GetMillCutParameters();
    if (PARAM* param = GetParamObject(); cut && param)
        param->set_int(kFlExtendToPart, cut->GetExtendToPart());
}

int FloorMillingBuilder::CutParamsValidateNoThrow()
{
    // Runs before the base checks, so 3779751 wins over their codes. An inherited distance is not
    // checked, as its value is not set here.
    if (const MillCutParameters* cut = GetMillCutParameters())
        if (InheritableDoubleBuilder* distance = cut->GetBlankDistance();
            distance && !distance->IsInherited() && distance->ValidatePositive() != 0)
            return 3779751;
    return FaceMillingBuilder::CutParamsValidateNoThrow();
}

int FloorMillingBuilder::validate_nothrow()
{
    using namespace FloorMillingBuilderLocal;
    if (int code = FaceMillingBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    // The count matters for type 5 alone: type 5 with 0 stepovers gives 3775714, while another
    // type passes with the same count.
    if (const MillingStepoverBuilder* stepover = GetBndStepoverBuilder();
        stepover && stepover->GetStepoverType() == kFlStepoverByNumber && stepover->GetNumOfStepovers() <= 0)
        return 3775714;
    return 0;
}

tag_t FloorMillingBuilder::CommitImpl()
{
    using namespace FloorMillingBuilderLocal;
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    FaceMillingBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return NULL_TAG; // validation reports the missing PARAM unless it is skipped
    // Until this point a changed switch lives only in the builder; the floor-wall data receives it
    // after the base commit.
    if (PMOP_fc* face = FlFaceMilling(param))
        face->GetFloorWallData()->set_logical(kFlExtendWalls, m_extendWalls);
    return param->ask_tag();
}

char* FloorMillingBuilder::ask_journal_class_name() { return SM_string_copy("CAM.FloorMillingBuilder"); }

} // namespace VORN::CamBuilder
