/*
 * Edits the curve drive of a surface contour operation: the start and end percentages, the step
 * settings and the list of drive chains. Initialize reads the values into child builders, and
 * CreateJaList turns the operation's section items into chain builders in a list. Commit goes the
 * other way, writing the values first and then rebuilding the section items from the list. After
 * that it checks whether the points of an interpolated tool axis still lie on the sections. Lists
 * that get replaced are remembered by tag and released when the builder is destroyed.
 */
#include "contouring/CamBuilder_DmCurveBuilder.hpp"
#include "contouring/CamBuilder_DriveChainItemBuilder.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "corvane/geomlist.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableFeedBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "kelmora/list.hpp"
#include "ostrane/section.hpp"
#include "pellarn/scopr.hpp"
#include "trevalt/dpmcv.hpp"

#include <algorithm>
#include <memory>
#include <tuple>

namespace VORN::CamBuilder {

namespace {
// Item numbers in the PARAM. The child builders are created with them, so reading and committing
// go to the same item.
enum CurveItem : int {
    kCurveNumSegs = 1740,
    kCurveStepType = 1741,
    kCurveStartPerc = 1742,
    kCurveEndPerc = 1743,
    kCurveStepTol = 1744,
};
// kCurveDrive and kCurveByTolerance are both 20 but are not interchangeable: the first is compared
// with the drive method, the second is a value of item 1741.
constexpr int kCurveDrive = 20;
constexpr int kCurveBySegments = 10;
constexpr int kCurveByTolerance = 20;
constexpr int kCurveInterpolatedAxis = 60;

struct CurveSmFree {
    void operator()(void* p) const { SM_free(p); }
};

// Orders the loops of the section of every chain the list reports.
class OrderChainLoops : public IGenericObserver {
public:
    void Notify(void* data) override
    {
        // The void pointer has to be turned back into OM::Object first; only then can dynamic_cast
        // find out whether it is a list.
        auto* list = dynamic_cast<UICOMPJA_list*>(static_cast<OM::Object*>(data));
        if (!list)
            return;
        if (auto* chain = dynamic_cast<DriveChainItemBuilder*>(list->AskSourceObject()))
            if (SC_section* section = chain->GetScSection())
                section->OrderLoops();
    }
};
// One stateless observer serves the lists of all builders. Its static storage lets lists keep its
// address after the builder that registered it is gone.
OrderChainLoops g_orderChainLoops;

// The key-57 data of a section item, cached in the item; made in the list's pool when create is set.
CUTAPP_data_s* ChainData(RING_header_s* sections, RING_node_s* node, bool create)
{
    // Looks in the item's cache, then in the node's application data, and creates only as a last
    // resort. Without create the result can be null.
    auto* item = static_cast<CAMGEOM_item_s*>(node->data);
    if (!item->cutapp)
        item->cutapp = static_cast<CUTAPP_data_s*>(APP_DATA__ask_app_data(node->app, CUTAPP_KEY));
    if (!item->cutapp && create) {
        item->cutapp = CUTAPP_create_data_pool(sections->pool);
        RING_put_node_app_data(node, CUTAPP_KEY, item->cutapp);
    }
    return item->cutapp;
}

bool SectionHolds(SC_section* section, tag_t entity)
{
    tag_t* tags = nullptr;
    const int n = section->AskMemberTags(&tags);
    // Takes over the array so that it is freed on return. With no members the search range is
    // empty and the result is false.
    std::unique_ptr<tag_t, CurveSmFree> owned(tags);
    return std::find(tags, tags + n, entity) != tags + n;
}

} // namespace

void DmCurveBuilder::InitCreate(PARAM* param, SurfaceContourBuilder* owner)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "DmCurveBuilder class received no PARAM object.");
    // The base call comes first because Initialize and CreateJaList both fetch the PARAM through
    // GetParamObject.
    SCDriveMethodBuilder::InitCreate(param);
    SetParentBuilder(owner);
    Initialize();
    CreateJaList();
}

char* DmCurveBuilder::ask_journal_class_name() { return SM_string_copy("CAM.DmCurveBuilder"); }

// Null unless the operation is a SCOPR, its drive method is the curve drive and its drive data
// really is a DPMCV. The other methods treat null as having no curve data; the class checks are
// what make the static_cast valid.
DPMCV* DmCurveBuilder::CurveData()
{
    PARAM* param = GetParamObject();
    if (!param || !OM::IsSubClass(param->GetClassId(), SCOPR::ClassId) || GetDriveMethod() != kCurveDrive)
        return nullptr;
    DPM* dpm = SCOPR_ask_dpm(param);
    return dpm && OM::IsSubClass(dpm->GetClassId(), DPMCV::ClassId) ? static_cast<DPMCV*>(dpm) : nullptr;
}

void DmCurveBuilder::UpdateData()
{
    // Refreshes the values only. The chain list is not rebuilt here, so edits to the chains
    // remain.
    SCDriveMethodBuilder::UpdateData();
    Initialize();
}

void DmCurveBuilder::Initialize()
{
    PARAM* param = GetParamObject();
    const bool data = CurveData() != nullptr;

    // Handles both percentages alike, creating a builder on the first call and updating it later.
    // Without drive data the value is reset to 0 or 100 every time, even in an existing builder,
    // unlike the step values below.
    for (auto [member, attribute, index, initial] :
         {std::tuple{&m_dpmcvStartPercBuilder, &m_dpmcvStartPercBuilderAttId, kCurveStartPerc, 0.0},
          std::tuple{&m_dpmcvEndPercBuilder, &m_dpmcvEndPercBuilderAttId, kCurveEndPerc, 100.0}}) {
        InheritableDoubleBuilder* builder = member->get();
        if (builder)
            builder->UpdateData();
        else
            OM::SetReferencedObject(this, *attribute, builder = InheritableDoubleBuilderFactory::Create(param, index));
        if (!data)
            builder->SetValue(initial);
    }

    // Where the item does not apply, the step type held so far is kept.
    if (AskParamStatus(kCurveStepType) != PARAM_STATUS_NOT_APPLICABLE)
        merrow::glue::Store(this, m_dpmcvStepType, param->ask_int(kCurveStepType));

    // The step values are read from drive data only; without them a new builder starts from the defaults.
    if (InheritableIntBuilder* segments = GetDpmcvNumSegsBuilder()) {
        if (data)
            segments->UpdateData();
    } else {
        segments = InheritableIntBuilderFactory::Create(param, kCurveNumSegs);
        OM::SetReferencedObject(this, m_dpmcvNumSegsBuilderAttId, segments);
        if (!data)
            segments->SetValue(10);
    }
    if (InheritableDoubleBuilder* tolerance = GetDpmcvStepTolBuilder()) {
        if (data)
            tolerance->UpdateData();
    } else {
        tolerance = InheritableDoubleBuilderFactory::Create(param, kCurveStepTol);
        OM::SetReferencedObject(this, m_dpmcvStepTolBuilderAttId, tolerance);
        if (!data)
            tolerance->SetValue(0.005);
    }
}

JA_DM_CURVE_BUILDER_dpmcv_step_types DmCurveBuilder::GetDpmcvStepType()
{
    // Any stored value other than 10 reads as tolerance, including one that neither constant
    // covers.
    return m_dpmcvStepType == kCurveBySegments ? JA_DM_CURVE_BUILDER_dpmcv_step_types_segments
                                               : JA_DM_CURVE_BUILDER_dpmcv_step_types_tolerance;
}

void DmCurveBuilder::SetDpmcvStepType(JA_DM_CURVE_BUILDER_dpmcv_step_types type)
{
    // An unknown type leaves the stored value unchanged.
    if (type == JA_DM_CURVE_BUILDER_dpmcv_step_types_tolerance)
        merrow::glue::Store(this, m_dpmcvStepType, kCurveByTolerance);
    else if (type == JA_DM_CURVE_BUILDER_dpmcv_step_types_segments)
        merrow::glue::Store(this, m_dpmcvStepType, kCurveBySegments);
}

void DmCurveBuilder::CreateJaList()
{
    DPMCV* dpm = CurveData();
    RING_header_s* sections = dpm ? DPMCV_ask_section_list(dpm) : nullptr;
    UICOMPJA_list* list = UICOMPJA_listFactory::object(ask_owning_part());
    list->AddObserver(&g_orderChainLoops);
    // The result is ignored because an operation without sections simply gets an empty list.
    MapSectionListToUICompJaList(sections, &list);
    // The former list is noted before SetCurveJaList, since afterwards GetCurveJaList would return
    // the new one. It is not destroyed here because something else, such as an undo, may still
    // bring it back.
    if (const UICOMPJA_list* replaced = GetCurveJaList())
        m_replacedLists.push_back(replaced->GetObjectTag());
    SetCurveJaList(list);
}

bool DmCurveBuilder::MapSectionListToUICompJaList(RING_header_s* sections, UICOMPJA_list** listOut)
{
    // Returns before the clear, so with no sections a list passed in keeps its contents.
    if (!sections || sections->count == 0 || !listOut || !*listOut)
        return false;
    UICOMPJA_list* list = *listOut;
    list->clear(true);
    PARAM* param = GetParamObject();
    int i = 0;
    for (RING_node_s* node = sections->first; node && i < sections->count; node = node->next, ++i) {
        const tag_t entity = static_cast<CAMGEOM_item_s*>(node->data)->entity;
        auto* section = dynamic_cast<SC_section*>(TAG_ask_pointer_of_tag(entity));
        DriveChainItemBuilder* chain = DriveChainItemBuilderFactory::Create(param, section);
        // Passing false keeps reading free of side effects: a section without data gets none
        // attached, and its chain keeps the settings it was created with.
        if (const CUTAPP_data_s* data = ChainData(sections, node, false)) {
            chain->SetFeedRateFlag(data->customFeed);
            chain->SetChangeDir(data->changeDir);
            chain->SetCutDir(data->cutDir);
            if (InheritableFeedBuilder* feed = chain->GetFeedCutBuilder()) {
                feed->SetValue(data->feedValue);
                feed->SetUnit(static_cast<JA_CAM_TYPEDEFS_feed_rate_unit>(data->feedUnit));
            }
        }
        list->append(chain);
    }
    return true;
}

void DmCurveBuilder::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    CommitIfAny(GetDpmcvStartPercBuilder());
    CommitIfAny(GetDpmcvEndPercBuilder());
    // The same test as in Initialize, so a step type that could not be read is not written either.
    if (AskParamStatus(kCurveStepType) != PARAM_STATUS_NOT_APPLICABLE)
        param->set_int(kCurveStepType, m_dpmcvStepType);
    CommitIfAny(GetDpmcvNumSegsBuilder());
    CommitIfAny(GetDpmcvStepTolBuilder());
    if (DPMCV* dpm = CurveData()) {
        // The sections must be rebuilt before the interpolation check, which compares the axis
        // points with the new list.
        MapJaListToDpmcvSectionList(GetCurveJaList(), DPMCV_ask_section_list(dpm));
        CheckAndUpdateIntp();
    }
}

void DmCurveBuilder::MapJaListToDpmcvSectionList(UICOMPJA_list* list, RING_header_s* sections)
{
    if (!list || !sections)
        return;
    // The old items go completely, along with their order and feed data. Whatever has to survive
    // must therefore be held in the chain builders, from which the loop below fills the new items.
    if (sections->count > 0)
        CAMGEOM_delete_all_items_in_list(sections);
    for (int i = 0; i < list->count(); ++i) {
        auto* chain = dynamic_cast<DriveChainItemBuilder*>(list->element(i));
        SC_section* section = chain ? chain->GetScSection() : nullptr;
        // Chains without a live section are skipped, so the result can have fewer items than the
        // list.
        if (!section || !section->IsValid())
            continue;
        RING_node_s* node = CAMGEOM_create_item(sections);
        if (!node)
            continue;
        // An item the core cannot make of the section would reach the processor empty.
        if (!CAMGEOM_init_item(sections, node, section->GetObjectTag(), 0.0, CAMGEOM_HOLES_all, MATERIAL_SIDE_none)) {
            CAMGEOM_delete_item(sections, node);
            continue;
        }
        // The new item has no data yet, so it is created here. A chain without a feed builder is
        // written with feed 0.0 and unit 0.
        CUTAPP_data_s* data = ChainData(sections, node, true);
        InheritableFeedBuilder* feed = chain->GetFeedCutBuilder();
        data->feedValue = feed ? feed->GetValue() : 0.0;
        data->feedUnit = feed ? feed->GetUnit() : 0;
        data->customFeed = chain->GetFeedRateFlag();
        data->changeDir = chain->GetChangeDir();
        data->cutDir = chain->GetCutDir();
    }
}

void DmCurveBuilder::CheckAndUpdateIntp()
{
    DPMCV* dpm = CurveData();
    if (!dpm)
        return;
    DPMCV_taxds_s* taxds = DPMCV_ask_taxds(dpm);
    // Only an interpolated axis with a point list has anything to compare; in other cases the
    // interpolation status is not touched.
    if (!taxds || taxds->type != kCurveInterpolatedAxis || !taxds->intp || !taxds->intp->points)
        return;
    DPMCV_intp_def_s* definition = taxds->intp;
    RING_header_s* sections = DPMCV_ask_section_list(dpm);

    // Each point's entity must be a member of at least one section. If the points lie on A and B
    // but the sections hold only A, the point on B ends the search with allFound false. With no
    // points at all it stays true.
    bool allFound = true;
    int i = 0;
    for (RING_node_s* p = definition->points->first; p && i < definition->count && allFound; p = p->next, ++i) {
        const tag_t entity = static_cast<DPMCV_intp_point_s*>(p->data)->entity;
        bool found = false;
        int j = 0;
        for (RING_node_s* s = sections->first; s && j < sections->count && !found; s = s->next, ++j)
            if (auto* section = dynamic_cast<SC_section*>(
                    TAG_ask_pointer_of_tag(static_cast<CAMGEOM_item_s*>(s->data)->entity)))
                found = SectionHolds(section, entity);
        allFound = found;
    }
    if (allFound) {
        SetInterpolationStatus(false);
        return;
    }
    // One missing entity discards the whole definition, not just its point. The curve list is
    // brought in line with the sections first, then the points are deleted and the count set to 0
    // to match, and only then is the emptied definition handed back to the drive data.
    SetInterpolationStatus(true);
    DPMCV_map_section_list_to_curve_list(sections, DPMCV_ask_curve_list(dpm));
    RING_delete_all_nodes(definition->points);
    definition->count = 0;
    DPMCV_add_taxds_intp_def(SCOPR_ask_op_pool(GetParamObject()), dpm, definition);
}

int DmCurveBuilder::validate_nothrow()
{
    // The base's code takes precedence; the PARAM is tested only when the base finds nothing.
    if (int code = SCDriveMethodBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

// The list goes with the last object that holds it; the sections of its chains stay with the model.
void DmCurveBuilder::ReleaseList(UICOMPJA_list* list)
{
    static const int anyObject = OM_ask_class_id("VORN::OM::Object");
    // Another top object still refers to the list, so it is left whole, chains included.
    if (OM_count_referencing_top_objects(list, anyObject) != 0)
        return;
    for (int i = 0; i < list->count(); ++i)
        if (auto* chain = dynamic_cast<DriveChainItemBuilder*>(list->element(i)))
            if (SC_section* section = chain->GetScSection(); section && section->IsValid())
                chain->SetScSection(nullptr);
    list->cascade_destroy();
}

void DmCurveBuilder::implement_destroy()
{
    if (UICOMPJA_list* list = GetCurveJaList()) {
        // Drop this builder's own reference first; otherwise ReleaseList could count it as a
        // holder and keep the list.
        SetCurveJaList(nullptr);
        ReleaseList(list);
    }
    // A tag met twice (a list an undo put back and replaced again) reads as null the second time.
    for (tag_t replaced : m_replacedLists)
        if (auto* list = dynamic_cast<UICOMPJA_list*>(TAG_ask_pointer_of_tag(replaced)))
            ReleaseList(list);
}

void DmCurveBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] { implement_destroy(); });
}

// These return null until Initialize has set the references, which is how it tells a first call
// from a refresh.
InheritableDoubleBuilder* DmCurveBuilder::GetDpmcvStartPercBuilder() const { return m_dpmcvStartPercBuilder.get(); }
InheritableDoubleBuilder* DmCurveBuilder::GetDpmcvEndPercBuilder() const { return m_dpmcvEndPercBuilder.get(); }
InheritableIntBuilder* DmCurveBuilder::GetDpmcvNumSegsBuilder() const { return m_dpmcvNumSegsBuilder.get(); }
InheritableDoubleBuilder* DmCurveBuilder::GetDpmcvStepTolBuilder() const { return m_dpmcvStepTolBuilder.get(); }
UICOMPJA_list* DmCurveBuilder::GetCurveJaList() const { return m_curveJaList.get(); }
// Callers must take care of the former list themselves: CreateJaList notes its tag, and
// implement_destroy releases it.
void DmCurveBuilder::SetCurveJaList(UICOMPJA_list* list) { OM::SetReferencedObject(this, m_curveJaListAttId, list); }

} // namespace VORN::CamBuilder
