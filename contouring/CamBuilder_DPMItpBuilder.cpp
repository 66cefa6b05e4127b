/*
 * Edits the flow and cross curves, cut pattern, stepover, extensions, tool position and material
 * side of a drive held in a PARAM. InitCreate loads them, taking the curves from stored lists or
 * from automatic extraction. The display methods first push the settings into the PARAM through
 * SetParameters and process the surface grid when a new one is needed. CommitImpl validates, saves
 * the curve lists and then calls SetParameters too. Geometry for the processors lives in a
 * temporary pool during a call, while the dialog's lists refer to sections that belong to the
 * model.
 */
#include "contouring/CamBuilder_DPMItpBuilder.hpp"
#include "contouring/CamBuilder_DPMItpStepoverBuilder.hpp"
#include "contouring/CamBuilder_ScopCutPatternBuilder.hpp"
#include "corvane/geomstore.hpp"
#include "fendrel/undo.hpp"
#include "ferlow/color.hpp"
#include "kelmora/list.hpp"
#include "ostrane/section.hpp"
#include "pellarn/itp.hpp"
#include "wendal/acom.hpp"

#include <algorithm>
#include <cmath>

namespace VORN::CamBuilder {

namespace {
enum ItpItem : int {
    kItpTolerances = 109,
    kItpMaterialSide = 285,
    kItpCutPattern = 1713,
    kItpExtensionMethod = 1756,
    kItpExtensions = 1757,
    kItpCutDirection = 1758,
    kItpStepMethod = 1759,
    kItpStepIntol = 1761,
    kItpStepOuttol = 1762,
    kItpToolPosition = 1763,
    kItpStepoverDirection = 1765,
    kItpFlowCurves = 3034,
    kItpCrossCurves = 3035,
    kItpManual = 3036,
};
constexpr int kItpGridColor = 146;
constexpr int kItpItemFlag = 1;
constexpr int kItpParentItemCode = 3;
constexpr int kItpUndoKind = 3;
constexpr int kItpUndoVisibility = 2;
// Tool positions 0 to 2 as the item stores them.
constexpr int kItpStoredPosition[] = {1, 3, 5};

// A temporary pool of the dialog's geometry lists, gone with the scope.
class ItpPool {
public:
    ItpPool() : m_pool(CMEM_private_create_pool(8, "ui_dpmitp_pool")) {}
    ~ItpPool() { CMEM_private_delete_pool(m_pool); }
    // A copy would delete the same pool a second time.
    ItpPool(const ItpPool&) = delete;
    ItpPool& operator=(const ItpPool&) = delete;
    CMEM_pool_t get() const { return m_pool; }

    // The list lives in the pool, so it must not be used once this ItpPool has left its scope.
    RING_header_s* NewList() const
    {
        RING_header_s* list = CAMGEOM_create_list_in_pool(m_pool, m_pool);
        CAMGEOM_init_list(list, false, true, 1);
        CAMGEOM_force_app(list);
        return list;
    }

    // A geometry list of the still valid sections of the list, each item marked for the processors; null for an
    // empty list.
    RING_header_s* SectionList(UICOMPJA_list* sections) const
    {
        if (!sections || sections->count() == 0)
            return nullptr;
        RING_header_s* list = NewList();
        for (int i = 0; i < sections->count(); ++i) {
            auto* section = dynamic_cast<SC_section*>(sections->element(i));
            // Invalid sections are left out: three sections with one invalid give two items. If
            // all are invalid the result is an empty list, not null.
            if (!section || !section->IsValid())
                continue;
            RING_node_s* node = CAMGEOM_create_item(list);
            if (!node)
                continue;
            CAMGEOM_init_item(list, node, section->GetObjectTag(), 0.0, CAMGEOM_HOLES_all, MATERIAL_SIDE_none);
            CAMGEOM_set_item_flag(node, kItpItemFlag);
            // Application data is added only where the item has none yet, and comes from the
            // list's own pool so that both go together.
            if (!APP_DATA__ask_app_data(node->app, CUTAPP_KEY))
                RING_put_node_app_data(node, CUTAPP_KEY, CUTAPP_create_data_pool(list->pool));
        }
        return list;
    }

private:
    CMEM_pool_t m_pool;
};
} // namespace

// The pointer must really be an OM::Object, since the static_cast is unchecked. Anything that is
// not a list with a section as its source object is ignored.
void OrderSectionLoops::Notify(void* data)
{
    auto* list = dynamic_cast<UICOMPJA_list*>(static_cast<OM::Object*>(data));
    if (auto* section = list ? dynamic_cast<SC_section*>(list->AskSourceObject()) : nullptr)
        section->OrderLoops();
}

// One static instance serves the flow and cross lists, so no builder has to own or delete the
// observer.
OrderSectionLoops* OrderSectionLoops::Instance()
{
    static OrderSectionLoops instance;
    return &instance;
}

// The tag arrays are released with SM_free, not with delete.
void DPMItpBuilder::SmFree::operator()(unsigned* p) const { SM_free(p); }

DPMItpBuilder::~DPMItpBuilder() = default;

void DPMItpBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "DPMItpBuilder class received no PARAM object.");
    ParamBuilder::InitCreate(param);
    SetUpdated(false);
    SetFromInit(1);

    // Opening the builder already changes the PARAM: the tolerance pair of item 109 overwrites
    // items 1761 and 1762.
    double tolerances[2];
    param->ask_double_pair(kItpTolerances, tolerances);
    param->set_real_value(kItpStepIntol, tolerances[0]);
    param->set_real_value(kItpStepOuttol, tolerances[1]);

    const bool manual = param->ask_int(kItpManual) != 0;
    SetSelectionMethod(manual ? 1 : 0);
    // Both counts start at zero, so they name no tags until an extraction has filled the arrays.
    int noSizes[2] = {0, 0};
    SetAutoFlowCrossListSizes(noSizes);

    // The lists show the model's sections: deleting a list leaves them to the model.
    UICOMPJA_list* flow = UICOMPJA_listFactory::object(ask_owning_part());
    UICOMPJA_list* cross = UICOMPJA_listFactory::object(ask_owning_part());
    for (UICOMPJA_list* list : {flow, cross}) {
        list->SetDeleteListItemsInDestructor(false);
        list->AddObserver(OrderSectionLoops::Instance());
    }
    // Held from here, so that a failure below leaves them to the destroy.
    OM::SetReferencedObject(this, m_flowCurveListAttId, flow);
    OM::SetReferencedObject(this, m_crossCurveListAttId, cross);

    // The dialog lists take the objects behind the entries, not the pool's nodes, so the pool can
    // go at the end of this block.
    if (manual) {
        ItpPool pool;
        RING_header_s* flowGeometry = pool.NewList();
        RING_header_s* crossGeometry = pool.NewList();
        NCGEOM_read_flow_cross_camgeom_list(param, flowGeometry, kItpFlowCurves, false);
        NCGEOM_read_flow_cross_camgeom_list(param, crossGeometry, kItpCrossCurves, false);
        ConvertCAMGeomListToUICompJAList(flowGeometry, &flow);
        ConvertCAMGeomListToUICompJAList(crossGeometry, &cross);
    } else {
        // The result sets the state kept by SetFromInit: 0 fills the lists and leaves it at 1, 1
        // (no geometry) makes it 2, and 2 (geometry without flow chains) makes it 3.
        switch (AutoFlowCrossFromExtractor()) {
        case 0:
            AppendObjects(flow, m_autoFlowList, m_autoFlowCrossListSizes[0]);
            AppendObjects(cross, m_autoCrossList, m_autoFlowCrossListSizes[1]);
            break;
        case 1:
            SetFromInit(2);
            break;
        case 2:
            SetFromInit(3);
            break;
        default:
            break;
        }
    }

    // The reverse of kItpStoredPosition: 1, 3 and 5 become 0, 1 and 2. Any other stored value
    // leaves the tool position as it was.
    switch (param->ask_int(kItpToolPosition)) {
    case 3:
        SetToolPosition(1);
        break;
    case 1:
        SetToolPosition(0);
        break;
    case 5:
        SetToolPosition(2);
        break;
    default:
        break;
    }

    if (CutPatternBuilder* pattern = GetCutPatternBuilder())
        pattern->UpdateData();
    else
        OM::SetReferencedObject(this, m_cutTypeBuilderAttId, ScopCutPatternBuilderFactory::Create(param, kItpCutPattern));
    SetStepMethod(0);
    if (MillingStepoverBuilder* stepover = GetDpmStepoverBuilder())
        stepover->UpdateData();
    else
        OM::SetReferencedObject(this, m_stepoverBuilderAttId, DPMItpStepoverBuilderFactory::Create(param));

    // Entries 0, 1, 4 and 5 of the six are the four percentages; an item that holds fewer reads as zeros.
    double stored[6] = {};
    // The cap at 6 keeps a longer array from running past the buffer. An array of four fills only
    // entries 0 to 3, so the last two percentages come out as 0.
    if (const int n = std::min(param->ask_array_length(kItpExtensions), 6); n > 0)
        param->ask_double_array(kItpExtensions, n, stored);
    // The item holds fractions and the builder holds percentages: 0.05 becomes 5.
    double extensions[4] = {stored[0] * 100, stored[1] * 100, stored[4] * 100, stored[5] * 100};
    SetExtendValues(extensions);

    const int side = param->ask_int(kItpMaterialSide);
    // A stored side above 1 is taken as 0, and SetParameters later writes that 0 back.
    SetMaterialSide(side > 1 ? 0 : side);

    // Ties the cleanup to the latest undo mark, with the PARAM as its data. It comes last, so that
    // an error raised above leaves no callback registered.
    UNDO_PYX_register_misc_cb(kItpUndoKind, UNDO_PYX_ask_latest_mark(), kItpUndoVisibility, DPMITP_undo_cleanup, param);
}

char* DPMItpBuilder::ask_journal_class_name() { return SM_string_copy("CAM.DPMItpBuilder"); }

// A checked downcast: null without a PARAM or when its class is not a DPMITP, so callers must test
// the result.
DPMITP* DPMItpBuilder::Data() const
{
    PARAM* param = GetParamObject();
    return param && OM::IsSubClass(param->GetClassId(), DPMITP::ClassId) ? static_cast<DPMITP*>(param) : nullptr;
}

void DPMItpBuilder::AppendObjects(UICOMPJA_list* list, const unsigned* tags, int count)
{
    // A null array adds nothing, and a tag without an object is skipped, so the list can grow by
    // less than count.
    for (int i = 0; tags && i < count; ++i)
        if (OM::Object* object = TAG_ask_pointer_of_tag(tags[i]))
            list->append(object);
}

// Appends to what the list already holds. False means there was no geometry or no list; true does
// not promise that an object was found for any entry.
bool DPMItpBuilder::ConvertCAMGeomListToUICompJAList(RING_header_s* geometry, UICOMPJA_list** list)
{
    if (!geometry || geometry->count == 0 || !list || !*list)
        return false;
    for (RING_node_s* node = geometry->first; node; node = node->next)
        if (OM::Object* object = TAG_ask_pointer_of_tag(static_cast<CAMGEOM_item_s*>(node->data)->entity))
            (*list)->append(object);
    return true;
}

// Only the pointers are cleared. The arrays stay in m_tagArrays, so a pointer brought back by an
// undo still has its memory.
void DPMItpBuilder::ReleaseAutoLists()
{
    merrow::glue::Store(this, m_autoFlowList, nullptr);
    merrow::glue::Store(this, m_autoCrossList, nullptr);
}

// Returns 0 when flow chains were found, 1 when there is no geometry and 2 when the geometry gives
// no flow; the same number is kept as the flag. The second geometry is used only when the drive
// geometry is missing or empty.
int DPMItpBuilder::AutoFlowCrossFromExtractor()
{
    int noSizes[2] = {0, 0};
    DPMITP* dpm = Data();
    RING_header_s* geometry = dpm ? DPMITP_ask_drive_geometry(dpm) : nullptr;
    if (!geometry || geometry->count == 0)
        geometry = dpm ? DPMITP_ask_second_geometry(dpm) : nullptr;
    if (!geometry || geometry->count == 0) {
        SetAutoFlowCrossListSizes(noSizes);
        SetAutoFlowCrossFlag(1);
        return 1;
    }
    // The global tolerance is kept squared and the extractor gets its root: 0.000001 becomes
    // 0.001.
    Cam::CurveMeshExtractor extractor(geometry, std::sqrt(acom.distanceToleranceSquared));
    DPMITP_chains flow;
    DPMITP_chains cross;
    extractor.GetFlowCross(&flow, &cross);
    ReleaseAutoLists();
    if (flow.empty()) {
        // Sizes beside released arrays would name tags that are gone.
        SetAutoFlowCrossListSizes(noSizes);
        SetAutoFlowCrossFlag(2);
        return 2;
    }
    // m_tagArrays owns the array and m_autoFlowList only points into it.
    m_tagArrays.emplace_back(dpm->ChainsToTags(flow));
    merrow::glue::Store(this, m_autoFlowList, m_tagArrays.back().get());
    // Cross chains are optional: without them the pointer stays null from ReleaseAutoLists and the
    // size is 0. Growing m_tagArrays does not move the arrays themselves, so the flow pointer
    // stored above stays good.
    if (!cross.empty()) {
        m_tagArrays.emplace_back(dpm->ChainsToTags(cross));
        merrow::glue::Store(this, m_autoCrossList, m_tagArrays.back().get());
    }
    int sizes[2] = {static_cast<int>(flow.size()), static_cast<int>(cross.size())};
    SetAutoFlowCrossListSizes(sizes);
    SetAutoFlowCrossFlag(0);
    return 0;
}

// Writes every setting but the curve lists and the two directions. The display methods call it as
// well, so a preview changes the PARAM without a commit.
void DPMItpBuilder::SetParameters()
{
    PARAM* param = GetParamObject();
    if (!param)
        return;
    // Any other selection method leaves the item as it is.
    if (m_selectionMethod == 0 || m_selectionMethod == 1)
        param->set_int(kItpManual, m_selectionMethod);
    // Position 1 is written as 3 and position 2 as 5; everything else goes out as 1.
    param->set_int(kItpToolPosition,
                   m_toolPosition == 1 || m_toolPosition == 2 ? kItpStoredPosition[m_toolPosition] : kItpStoredPosition[0]);
    if (CutPatternBuilder* pattern = GetCutPatternBuilder()) {
        // The nested builders follow this builder's choice, so that a commit without validation is
        // not stopped by one of them.
        pattern->SetSkipValidationOnCommit(CanSkipValidationOnCommit());
        pattern->CommitTo();
    }
    // The step method is always written as 10, and the extension method below as 20, whatever the
    // items held before.
    param->set_int(kItpStepMethod, 10);
    if (MillingStepoverBuilder* stepover = GetDpmStepoverBuilder()) {
        stepover->SetSkipValidationOnCommit(CanSkipValidationOnCommit());
        stepover->CommitTo();
    }
    param->set_int(kItpExtensionMethod, 20);
    const double* e = m_extendTrim;
    // The first two percentages go out twice: 5, 10, 15 and 20 become 0.05, 0.10, 0.05, 0.10, 0.15
    // and 0.20. InitCreate reads entries 0, 1, 4 and 5 back, so this order must match the one
    // there.
    const double extensions[6] = {e[0] * 0.01, e[1] * 0.01, e[0] * 0.01, e[1] * 0.01, e[2] * 0.01, e[3] * 0.01};
    param->set_double_array(kItpExtensions, 6, extensions);
    param->set_int(kItpMaterialSide, m_materialSide);
}

bool DPMItpBuilder::StartDisplayProcess(bool)
{
    // The settings are written even when the present grid is kept and the method returns early.
    SetParameters();
    if (!m_needNewSgrid)
        return true;
    DPMITP* dpm = Data();
    if (!dpm)
        return false;
    // The pool is declared before the lists and must last until Process returns, as both lists
    // live in it. An empty dialog list reaches the processor as null.
    ItpPool pool;
    RING_header_s* flow = pool.SectionList(GetFlowList());
    RING_header_s* cross = pool.SectionList(GetCrossList());
    Cam::ItpDriveSurfaceProcessor processor(dpm);
    dpm->PrepareSurface();
    dpm->PrepareGrid();
    return processor.Process(flow, cross, m_selectionMethod);
}

void DPMItpBuilder::SaveJaListToDatabase(UICOMPJA_list* list, int item)
{
    // An empty list writes nothing, so clearing an item is left to the caller, as CommitImpl does
    // by removing the local values first.
    if (!list || list->count() == 0)
        return;
    ItpPool pool;
    NCGEOM_write_flow_cross_camgeom_list(GetParamObject(), pool.SectionList(list), item);
}

tag_t DPMItpBuilder::CommitImpl()
{
    PARAM* param = GetParamObject();
    if (!param)
        return NULL_TAG;
    // Validation runs before anything is written, so a failure leaves the PARAM's items untouched.
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    ParamBuilder::CommitImpl();

    // The geometry is unlinked before the curve items change, and its tag, remembered here, is
    // deleted only after the new curves are saved. The test is for DPM, a different class from the
    // one Data asks for.
    auto* dpm = OM::IsSubClass(param->GetClassId(), DPM::ClassId) ? static_cast<DPM*>(param) : nullptr;
    const tag_t camGeometry = dpm ? DPM_ask_cam_geom_tag(dpm) : NULL_TAG;
    if (camGeometry)
        DPM_break_cam_geom_link(dpm);
    // Removing the local values first means that a list the user emptied does not leave its old
    // curves behind, since saving an empty list writes nothing.
    if (m_updated) {
        param->remove_local_value(kItpFlowCurves);
        param->remove_local_value(kItpCrossCurves);
    }
    SaveJaListToDatabase(GetFlowList(), kItpFlowCurves);
    SaveJaListToDatabase(GetCrossList(), kItpCrossCurves);
    // The parent hears of a change only after the save, and only for an item that then has a
    // value.
    if (m_updated)
        if (PARAM* parent = param->ask_parent())
            for (int item : {kItpFlowCurves, kItpCrossCurves})
                if (param->has_value(item))
                    parent->notify_item_changed(kItpParentItemCode, item);
    if (camGeometry)
        DPM_delete_cam_geom_tag(camGeometry);
    SetParameters();
    return param->ask_object_tag();
}

int DPMItpBuilder::validate_nothrow()
{
    // The first code that is not zero wins: the base, the PARAM, the tool position, the stepover,
    // then the cut pattern.
    if (int code = ParamBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    if (m_toolPosition < 0 || m_toolPosition > 2)
        return 3775006;
    if (MillingStepoverBuilder* stepover = GetDpmStepoverBuilder())
        if (int code = stepover->validate_nothrow())
            return code;
    if (CutPatternBuilder* pattern = GetCutPatternBuilder())
        if (int code = pattern->validate_nothrow())
            return code;
    return 0;
}

bool DPMItpBuilder::DisplayGridParameterLines()
{
    const bool started = StartDisplayProcess(true);
    if (DPMITP* dpm = Data(); started && dpm)
        dpm->DisplayGridParameterLines(COLOR_ask_closest_color_in_displayed_part(kItpGridColor));
    // The result tells whether the display process succeeded, not whether lines were drawn.
    return started;
}

bool DPMItpBuilder::DisplayDrivePath()
{
    if (!StartDisplayProcess(false))
        return false;
    DPMITP* dpm = Data();
    if (!dpm)
        return false;
    // Generation can raise, so it is caught here and turned into false; the path is displayed only
    // after it was generated.
    try {
        dpm->GenerateDrivePath();
    } catch (ERROR::Exception& e) {
        // The dialog shows no path; the error stays in the log.
        ERROR_note(MERROW_FILE, __LINE__, "DisplayDrivePath: the drive path failed with error %d.", e.Number());
        return false;
    }
    dpm->DisplayDrivePath();
    return true;
}

// Each output may be null. With an empty surface list the corner and percentages are left
// untouched and the result is still true, so callers should set them beforehand.
bool DPMItpBuilder::PrepareForSelectCutDirection(RING_header_s** surfaces, int* corner, double* percentages)
{
    if (!StartDisplayProcess(false))
        return false;
    DPMITP* dpm = Data();
    RING_header_s* list = dpm ? DPMSA_ask_surface_list(dpm) : nullptr;
    if (surfaces)
        *surfaces = list;
    if (list && list->count > 0) {
        if (percentages)
            DPMSA_ask_cut_percentages(dpm, percentages);
        if (corner) {
            // Positions 3 and 5 share corner 3, 2 and 4 keep their number, and the rest give
            // corner 1.
            const int position = DPMSA_ask_tool_position(dpm);
            *corner = position == 2 ? 2 : position == 3 || position == 5 ? 3 : position == 4 ? 4 : 1;
        }
    }
    return true;
}

// The directions go straight into the PARAM and are not held in the builder, so they take effect
// without a commit.
void DPMItpBuilder::SaveCutAndStepoverDirections(CUT_DIRECTION_t cut, CUT_DIRECTION_t stepover)
{
    if (PARAM* param = GetParamObject()) {
        param->set_int(kItpCutDirection, cut);
        param->set_int(kItpStepoverDirection, stepover);
    }
}

void DPMItpBuilder::GetCutAndStepoverDirections(CUT_DIRECTION_t* cut, CUT_DIRECTION_t* stepover)
{
    PARAM* param = GetParamObject();
    // Without a PARAM the outputs keep what the caller put in them.
    if (!param)
        return;
    if (cut)
        *cut = static_cast<CUT_DIRECTION_t>(param->ask_int(kItpCutDirection));
    if (stepover)
        *stepover = static_cast<CUT_DIRECTION_t>(param->ask_int(kItpStepoverDirection));
}

bool DPMItpBuilder::IsFixedToolAxis()
{
    DPMITP* dpm = Data();
    return dpm && dpm->IsFixedToolAxis();
}

// Runs no display process, unlike PrepareForSelectCutDirection, so the list is whatever the drive
// holds at the moment.
RING_header_s* DPMItpBuilder::GetSgridSurface()
{
    DPMITP* dpm = Data();
    return dpm ? DPMSA_ask_surface_list(dpm) : nullptr;
}

// The caller's array needs room for two counts, flow first and cross second.
void DPMItpBuilder::GetAutoFlowCrossListSizes(int* sizes)
{
    if (sizes)
        std::copy(m_autoFlowCrossListSizes, m_autoFlowCrossListSizes + 2, sizes);
}

// Logged like every other store, so that an undo takes them back with the rest.
void DPMItpBuilder::SetAutoFlowCrossListSizes(int* sizes)
{
    if (!sizes)
        return;
    // The object is logged before the copy, so that undo has the old values; the flag avoids
    // logging it again.
    if (!(GetOmFlags() & OM::Object::FlagLogged))
        OM::OM__log(this);
    std::copy(sizes, sizes + 2, m_autoFlowCrossListSizes);
}

void DPMItpBuilder::GetExtendValues(double* values)
{
    if (values)
        std::copy(m_extendTrim, m_extendTrim + 4, values);
}

// Takes four percentages, in the order in which SetParameters turns them into fractions.
void DPMItpBuilder::SetExtendValues(double* values)
{
    if (!values)
        return;
    if (!(GetOmFlags() & OM::Object::FlagLogged))
        OM::OM__log(this);
    std::copy(values, values + 4, m_extendTrim);
}

// The lists go with the last object that holds them; their sections stay with the model.
void DPMItpBuilder::implement_destroy()
{
    // The class id is looked up once and kept for later calls.
    static const int anyObject = OM_ask_class_id("VORN::OM::Object");
    for (const OM::AttributeId* attribute : {&m_flowCurveListAttId, &m_crossCurveListAttId}) {
        auto* list = static_cast<UICOMPJA_list*>(OM_ask_referenced_object(this, *attribute));
        if (!list)
            continue;
        // This builder's own reference is dropped first, so that the count below covers only other
        // holders; counted with it, the list would never reach zero.
        OM::SetReferencedObject(this, *attribute, static_cast<OM::Object*>(nullptr));
        if (OM_count_referencing_top_objects(list, anyObject) == 0)
            list->cascade_destroy();
    }
    ReleaseAutoLists();
}

void DPMItpBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] { implement_destroy(); });
}

UICOMPJA_list* DPMItpBuilder::GetFlowList() const { return m_flowCurveList.get(); }
UICOMPJA_list* DPMItpBuilder::GetCrossList() const { return m_crossCurveList.get(); }
// This and the stepover builder are null until InitCreate has made them, which is why commit and
// validation test the results.
CutPatternBuilder* DPMItpBuilder::GetCutPatternBuilder() const { return m_cutTypeBuilder.get(); }
MillingStepoverBuilder* DPMItpBuilder::GetDpmStepoverBuilder() const { return m_stepoverBuilder.get(); }

} // namespace VORN::CamBuilder
