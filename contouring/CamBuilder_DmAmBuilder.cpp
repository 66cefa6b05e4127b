/*
 * Loads the settings of the area-milling drive from a surface-contouring operation and writes them
 * back. Initialize fills the fields and sub-builders, CreateJaList shows the drive's sections in a
 * UI list, and CommitToImpl stores both again. DriveData and AreaData are asked afresh in each of
 * these steps and decide how much applies, since the operation may carry another drive; Applies
 * then tests the single items. The sections belong to the model throughout, so lists can be
 * replaced and destroyed without touching them.
 */
#include "contouring/CamBuilder_DmAmBuilder.hpp"
#include "contouring/CamBuilder_AmStepoverCiBuilder.hpp"
#include "contouring/CamBuilder_DPMItpBuilder.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "framework/CamBuilder_Utility.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "kelmora/list.hpp"
#if MERROW_OLDER_BUILD
#include "legacy/CamBuilder_ScopAmStepoverCiBuilder.hpp"
#endif
#include "kelmora/part.hpp"
#include "kelmora/part_services.hpp"
#include "lurrin/point.hpp"
#include "milling/CamBuilder_CutPatternBuilder.hpp"
#include "milling/CamBuilder_MillingCutAngle.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"
#include "ostrane/section.hpp"
#include "pellarn/scopr.hpp"
#include "trevalt/dpmam.hpp"

namespace VORN::CamBuilder {

namespace {
enum AreaItem : int {
    kAreaPatternDirection = 277,
    kAreaSteepAngle = 609,
    kAreaStepoverNumber = 1712,
    kAreaRegionConnect = 1724,
    kAreaCustomStart = 1730,
    kAreaPatternCenter = 1736,
    kAreaAutoPatternCenter = 1737,
    kAreaSteepOption = 1780,
    kAreaOffsetDirection = 3038,
};
constexpr int kAreaDrive = 100;
constexpr int kAreaOtherDirection = 2;
constexpr int kAreaItemFlag = 1;
constexpr int kAreaPointEntityType = 2;

// The null test comes first, so the type is only asked of a real tag; an entity of another type
// does not count as a point.
bool AreaPointLives(tag_t point) { return point != NULL_TAG && RM_ask_entity_type(point) == kAreaPointEntityType; }
} // namespace

void DmAmBuilder::InitCreate(PARAM* param, SurfaceContourBuilder* owner)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "DmAmBuilder class received no PARAM object.");
    // The base class receives the PARAM first, because Initialize and CreateJaList both work from
    // GetParamObject.
    SCDriveMethodBuilder::InitCreate(param);
    SetParentBuilder(owner);
    Initialize();
    CreateJaList();
}

char* DmAmBuilder::ask_journal_class_name() { return SM_string_copy("CAM.DmAmBuilder"); }

DPM* DmAmBuilder::DriveData()
{
    PARAM* param = GetParamObject();
    // The class test guards the call: a PARAM that is not a SCOPR gives null instead of being
    // asked for drive data.
    return param && OM::IsSubClass(param->GetClassId(), SCOPR::ClassId) ? SCOPR_ask_dpm(param) : nullptr;
}

DPMAM* DmAmBuilder::AreaData()
{
    DPM* dpm = DriveData();
    // The class test is what makes the static_cast valid. Data of class DPMAM still give null
    // while the drive code is not 100.
    return dpm && GetDriveMethod() == kAreaDrive && OM::IsSubClass(dpm->GetClassId(), DPMAM::ClassId)
               ? static_cast<DPMAM*>(dpm)
               : nullptr;
}

void DmAmBuilder::UpdateData()
{
    SCDriveMethodBuilder::UpdateData();
    Initialize();
}

void DmAmBuilder::Initialize()
{
    PARAM* param = GetParamObject();
    DPM* drive = DriveData();
    DPMAM* area = AreaData();

    // Sub-builders are created on the first pass and refreshed on later ones, so the same objects
    // stay in place across UpdateData.
    if (MillingCutAngle* angle = GetCutAngleBuilder())
        angle->UpdateData();
    else
        OM::SetReferencedObject(this, m_cutAngleBuilderAttId, MillingCutAngleFactory::Create(param));
#if MERROW_OLDER_BUILD
    // The legacy item is the drive's stepover: it reads and writes the stepover items itself.
    if (AmStepoverCiBuilder* stepover = GetStepoverCiBuilder())
        stepover->UpdateData();
    else
        OM::SetReferencedObject(this, m_stepoverCiBuilderAttId, ScopAmStepoverCiBuilderFactory::Create(param, this));
#else
    // Comes before the stepover item is created, since that item is handed the builder
    // GetDpmStepoverBuilder returns.
    InitStepover();
    if (!GetStepoverCiBuilder())
        OM::SetReferencedObject(this, m_stepoverCiBuilderAttId,
                                AmStepoverCiBuilderFactory::Create(param, GetDpmStepoverBuilder()));
#endif

    // The fallback 2 is the other direction, which GetAmPocketDir reports as 0.
    SetCutFollowProgression(area && Applies(kAreaPatternDirection) ? area->ask_int(kAreaPatternDirection)
                                                                    : kAreaOtherDirection);
    SetDpmStepovernum(drive && Applies(kAreaStepoverNumber) ? drive->ask_int(kAreaStepoverNumber) : 0);
    SetCustomStart(Applies(kAreaCustomStart) && param->ask_logical(kAreaCustomStart));
    merrow::glue::Store(this, m_steepOpt, area && Applies(kAreaSteepOption) ? param->ask_int(kAreaSteepOption) : 0);
    if (InheritableDoubleBuilder* steep = GetSteepAngleBuilder())
        steep->UpdateData();
    else
        OM::SetReferencedObject(this, m_steepAngleBuilderAttId,
                                InheritableDoubleBuilderFactory::Create(param, kAreaSteepAngle));
    SetAutoPatternCenter(area && Applies(kAreaAutoPatternCenter) ? param->ask_logical(kAreaAutoPatternCenter) : true);

    if (area && Applies(kAreaPatternCenter)) {
        double center[3];
        param->ask_point(kAreaPatternCenter, center);
        // A point is made only when the current tag has none, so repeated updates reuse it instead
        // of adding a point to the work part each time.
        if (!AreaPointLives(m_patternCenterPoint)) {
            SetPatternCenterPoint(ES_create_point_in_part_condemn(CONTEXT_ask_work_part(), center));
            merrow::glue::KeepMade(this, &DmAmBuilder::m_madePoints, m_patternCenterPoint);
        }
    }
    // The status is asked of the drive data, not through Applies, because this item is read from
    // and written to them directly.
    SetOffsetDirType(area && area->ask_status(kAreaOffsetDirection) != PARAM_STATUS_NOT_APPLICABLE
                         ? area->ask_int(kAreaOffsetDirection)
                         : 0);
    SetFinishPass(area && DPMAM_ask_finish_pass(area));
    // There is no fallback here: when the item does not apply, the field keeps its earlier value.
    if (Applies(kAreaRegionConnect))
        SetRegionConnect(param->ask_logical(kAreaRegionConnect));
}

JA_DM_AM_BUILDER_am_pocket_dir_types DmAmBuilder::GetAmPocketDir()
{
    // A stored 2 is shown as 0, and SetAmPocketDir turns 0 back into 2, so a round trip keeps the
    // stored value.
    return m_cutFollowProgression == 1 ? JA_DM_AM_BUILDER_am_pocket_dir_types_1
                                       : JA_DM_AM_BUILDER_am_pocket_dir_types_0;
}

void DmAmBuilder::SetAmPocketDir(JA_DM_AM_BUILDER_am_pocket_dir_types direction)
{
    SetCutFollowProgression(direction == JA_DM_AM_BUILDER_am_pocket_dir_types_1 ? 1 : kAreaOtherDirection);
}

JA_DM_AM_BUILDER_steep_opt_types DmAmBuilder::GetSteepOpt()
{
    // The field itself is left alone: a loaded 7 reads as 0 here but stays 7 in m_steepOpt until
    // SetSteepOpt replaces it.
    return m_steepOpt == 1 || m_steepOpt == 2 ? static_cast<JA_DM_AM_BUILDER_steep_opt_types>(m_steepOpt)
                                              : JA_DM_AM_BUILDER_steep_opt_types_0;
}

void DmAmBuilder::SetSteepOpt(JA_DM_AM_BUILDER_steep_opt_types option)
{
    merrow::glue::Store(this, m_steepOpt, option == 1 || option == 2 ? static_cast<int>(option) : 0);
}

void DmAmBuilder::CreateJaList()
{
    DPMAM* area = AreaData();
    RING_header_s* sections = area ? DPMAM_ask_section_list(area) : nullptr;
    // The list shows the model's sections: deleting it leaves them to the model.
    UICOMPJA_list* list = UICOMPJA_listFactory::object(ask_owning_part());
    list->SetDeleteListItemsInDestructor(false);
    // Attached before the mapping, so the observer is already in place when the sections are
    // appended.
    list->AddObserver(OrderSectionLoops::Instance());
    // Without area-milling data sections is null and the mapping does nothing; the builder still
    // gets a list, an empty one.
    MapSectionListToUICompJaList(sections, &list);
    // The old tag is noted before the reference changes, because GetFromCurveList returns the new
    // list afterwards.
    if (const UICOMPJA_list* replaced = GetFromCurveList())
        m_replacedLists.push_back(replaced->GetObjectTag());
    OM::SetReferencedObject(this, m_fromCurveListAttId, list);
}

// The list goes with the last object that holds it; its sections stay with the model.
void DmAmBuilder::ReleaseList(UICOMPJA_list* list)
{
    static const int anyObject = OM_ask_class_id("VORN::OM::Object");
    // A count of 0 means no top object refers to the list any more. The caller must have dropped
    // its own reference first, or the list would be kept.
    if (OM_count_referencing_top_objects(list, anyObject) == 0)
        list->cascade_destroy();
}

bool DmAmBuilder::MapSectionListToUICompJaList(RING_header_s* sections, UICOMPJA_list** listOut)
{
    if (!sections || sections->count == 0 || !listOut || !*listOut)
        return false;
    UICOMPJA_list* list = *listOut;
    int i = 0;
    // The walk ends at a null node or after count nodes, whichever comes first. Items whose tag
    // yields no object are skipped, so the list may end up shorter than the ring.
    for (RING_node_s* node = sections->first; node && i < sections->count; node = node->next, ++i)
        if (OM::Object* section = TAG_ask_pointer_of_tag(static_cast<CAMGEOM_item_s*>(node->data)->entity))
            list->append(section);
    return true;
}

int DmAmBuilder::AskCommitRefusal(bool raise)
{
    // A vanished centre point matters only under the conditions in which CommitToImpl would write
    // the centre; otherwise the answer is 0.
    const bool writes = GetParamObject() && AreaData() && Applies(kAreaPatternCenter);
    return writes ? DeadTagRefusal(raise, GoneTag(m_patternCenterPoint)) : 0;
}

void DmAmBuilder::CommitToImpl()
{
    // Held in a variable so that the returned object lives until the function ends, across all the
    // writes below.
    const auto writing = CheckBeforeWriting();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    const bool skip = CanSkipValidationOnCommit();
    DPM* drive = DriveData();
    DPMAM* area = AreaData();

#if MERROW_OLDER_BUILD
    CommitDpmCutPattern();
#else
    CommitIfAny(GetDpmCutPatternBuilder(), skip);
#endif
    if (area) {
        CommitIfAny(GetCutAngleBuilder(), skip);
        if (Applies(kAreaPatternDirection))
            param->set_int(kAreaPatternDirection, m_cutFollowProgression);
    }
    // This gate is wider than the one above: drive data that are not area-milling data are enough
    // for these items.
    if (drive) {
        if (Applies(kAreaStepoverNumber))
            SCOPR_set_stepover_number(param, m_dpmStepovernum);
        if (Applies(kAreaCustomStart))
            param->set_logical(kAreaCustomStart, m_customStart);
        if (Applies(kAreaSteepOption))
            param->set_int(kAreaSteepOption, m_steepOpt);
        CommitIfAny(GetSteepAngleBuilder());
    }
#if MERROW_OLDER_BUILD
    CommitIfAny(GetStepoverCiBuilder(), skip);
#else
    CommitIfAny(GetDpmStepoverBuilder(), skip);
#endif
    if (area) {
        if (Applies(kAreaAutoPatternCenter))
            param->set_logical(kAreaAutoPatternCenter, m_autoPatCenter);
        // Without a living point the stored centre stays as it is.
        if (Applies(kAreaPatternCenter) && AreaPointLives(m_patternCenterPoint)) {
            double center[3];
            ES_ask_coordinates_of_point(m_patternCenterPoint, center);
            param->set_point(kAreaPatternCenter, center);
        }
        SCOPR_set_finish_pass(param, m_finishPass);
    }
    if (Applies(kAreaRegionConnect))
        param->set_logical(kAreaRegionConnect, m_regionConnect);
    if (area) {
        // The drive's own section list is changed in place, so nothing has to be set back
        // afterwards.
        MapJaListToDpmamSectionList(GetFromCurveList(), DPMAM_ask_section_list(area));
        if (area->ask_status(kAreaOffsetDirection) != PARAM_STATUS_NOT_APPLICABLE)
            area->set_int(kAreaOffsetDirection, m_offsetDirType);
    }
}

void DmAmBuilder::MapJaListToDpmamSectionList(UICOMPJA_list* list, RING_header_s* sections)
{
    if (!list || !sections)
        return;
    // The items are replaced as a whole: 3 old items and a list with 2 valid sections leave 2. An
    // empty list therefore clears the sections, while a null one returned above and left them
    // alone.
    if (sections->count > 0)
        CAMGEOM_delete_all_items_in_list(sections);
    for (int i = 0; i < list->count(); ++i) {
        auto* section = dynamic_cast<SC_section*>(list->element(i));
        if (!section || !section->IsValid())
            continue;
        RING_node_s* node = CAMGEOM_create_item(sections);
        // A failed creation drops this one section; the loop goes on with the rest.
        if (!node)
            continue;
        // An item the core cannot make of the section would reach the processor empty.
        if (!CAMGEOM_init_item(sections, node, section->GetObjectTag(), 0.0, CAMGEOM_HOLES_all, MATERIAL_SIDE_none)) {
            CAMGEOM_delete_item(sections, node);
            continue;
        }
        CAMGEOM_set_item_flag(node, kAreaItemFlag);
        auto* item = static_cast<CAMGEOM_item_s*>(node->data);
        // The cut data are looked for on the item, then among the node's application data, and
        // created only if both lack them. New data come from the ring's own pool and are stored
        // under CUTAPP_KEY, where the same lookup finds them.
        if (!item->cutapp)
            item->cutapp = static_cast<CUTAPP_data_s*>(APP_DATA__ask_app_data(node->app, CUTAPP_KEY));
        if (!item->cutapp) {
            item->cutapp = CUTAPP_create_data_pool(sections->pool);
            RING_put_node_app_data(node, CUTAPP_KEY, item->cutapp);
        }
    }
}

int DmAmBuilder::validate_nothrow()
{
    // The checks run in a fixed order and the first nonzero code is returned, so later problems
    // show only once earlier ones are solved.
    if (int code = SCDriveMethodBuilder::validate_nothrow())
        return code;
    // A parent that is not a SurfaceContourBuilder gives the same code as a missing PARAM.
    if (!GetParamObject() || !dynamic_cast<SurfaceContourBuilder*>(GetParentBuilder()))
        return 3775002;
    // Zero stepovers pass; -1 gives 3775731.
    if (m_dpmStepovernum < 0)
        return 3775731;
#if MERROW_OLDER_BUILD
    if (AmStepoverCiBuilder* stepover = GetStepoverCiBuilder())
        if (int code = stepover->validate_nothrow())
            return code;
#else
    if (MillingStepoverBuilder* stepover = GetDpmStepoverBuilder())
        if (int code = stepover->validate_nothrow())
            return code;
    if (CutPatternBuilder* pattern = GetDpmCutPatternBuilder())
        if (int code = pattern->validate_nothrow())
            return code;
#endif
    if (MillingCutAngle* angle = GetCutAngleBuilder())
        if (int code = angle->validate_nothrow())
            return code;
    // Asked last, so that whatever would refuse the commit is already reported by validation.
    return CommitRefusal();
}

// The lists, the current one and those it replaced.
void DmAmBuilder::implement_destroy()
{
    if (UICOMPJA_list* list = GetFromCurveList()) {
        // Cleared before ReleaseList counts the references, or this builder's own could keep the
        // list alive.
        OM::SetReferencedObject(this, m_fromCurveListAttId, static_cast<OM::Object*>(nullptr));
        ReleaseList(list);
    }
    // A tag met twice (a list an undo put back and replaced again) reads as null the second time.
    for (tag_t replaced : m_replacedLists)
        if (auto* list = dynamic_cast<UICOMPJA_list*>(TAG_ask_pointer_of_tag(replaced)))
            ReleaseList(list);
    // The lists stay: an undo that brings the builder back brings back what it replaced.
}

void DmAmBuilder::cascade_destroy()
{
    // The cleanup is passed as a callback, which leaves it to merrow::glue::Destroy when it runs.
    merrow::glue::Destroy(this, [&] { implement_destroy(); });
}

// These getters lend raw pointers and the builder keeps its references. They give null until
// Initialize or CreateJaList has set the reference, and Initialize relies on that to choose
// between creating and updating.
MillingCutAngle* DmAmBuilder::GetCutAngleBuilder() const { return m_cutAngleBuilder.get(); }
InheritableDoubleBuilder* DmAmBuilder::GetSteepAngleBuilder() const { return m_steepAngleBuilder.get(); }
AmStepoverCiBuilder* DmAmBuilder::GetStepoverCiBuilder() const { return m_stepoverCiBuilder.get(); }
UICOMPJA_list* DmAmBuilder::GetFromCurveList() const { return m_fromCurveList.get(); }

} // namespace VORN::CamBuilder
