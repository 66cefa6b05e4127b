/*
 * Holds the on/off status and the area size of small-area avoidance, and keeps a mere starting
 * size from marking the operation as changed. InitCreate sets the process-wide flag from whether
 * the operation has a size, SetSmallAreaStatus turns it on, and CommitToImpl applies it while the
 * size is written. As all instances share the flag, the last of these calls on any of them
 * decides.
 */
#include "milling/CamBuilder_SmallAreaBuilder.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "corvane/param.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kSaStatusItem = 5768;
constexpr int kSaAreaSizeItem = 5769;
constexpr int kSaNoParamLine = 50;            // callers' logs know this error by its line
constexpr double kSaStartingAreaSize = 200.0; // % of the tool

// Whether committing the area size may mark the operation as needing an update.
bool g_smallAreaMayNeedUpdate = true;

// The core's need-update switch set for one write, and restored however the write ends.
class SmallAreaNeedUpdate {
public:
    // The old setting is saved in the initializer, before the body changes the switch.
    explicit SmallAreaNeedUpdate(bool on) : m_saved(PARAM_ask_need_update()) { PARAM_set_need_update(on); }
    ~SmallAreaNeedUpdate() { PARAM_set_need_update(m_saved); }
    // A copy would restore the switch a second time, perhaps after someone else had set it.
    SmallAreaNeedUpdate(const SmallAreaNeedUpdate&) = delete;
    SmallAreaNeedUpdate& operator=(const SmallAreaNeedUpdate&) = delete;

private:
    bool m_saved;
};
} // namespace

void SmallAreaBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, kSaNoParamLine, -1, "SmallAreaBuilder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    // Kept as read; GetSmallAreaStatus turns anything but on into off, so a stored 7 reads as off
    // and is committed as 0.
    merrow::glue::Store(this, m_smallAreaStatus, param->ask_int(kSaStatusItem));
    InheritableToolDepBuilder* areaSize = InheritableToolDepBuilderFactory::Create(param, kSaAreaSizeItem);
    SetAreaSize(areaSize);
    // A size only given here is no change of the operation's.
    g_smallAreaMayNeedUpdate = param->ask_status(kSaAreaSizeItem) != PARAM_STATUS_NO_VALUE;
    // The value and its intent belong together: 200 as a percentage of the tool means 20 for a
    // tool diameter of 10, not a length of 200.
    if (!g_smallAreaMayNeedUpdate) {
        areaSize->SetValue(kSaStartingAreaSize);
        areaSize->SetIntent(JA_CAM_TYPEDEFS_param_value_intent_percent_tool);
    }
}

char* SmallAreaBuilder::ask_journal_class_name() { return SM_string_copy("CAM.SmallAreaAvoidance"); }

void SmallAreaBuilder::ResetNeedUpdateFlag() { g_smallAreaMayNeedUpdate = true; }

JA_SMALL_AREA_AVOIDANCE_status_types SmallAreaBuilder::GetSmallAreaStatus() const
{
    return m_smallAreaStatus == JA_SMALL_AREA_AVOIDANCE_status_types_on ? JA_SMALL_AREA_AVOIDANCE_status_types_on
                                                                        : JA_SMALL_AREA_AVOIDANCE_status_types_off;
}

void SmallAreaBuilder::SetSmallAreaStatus(JA_SMALL_AREA_AVOIDANCE_status_types status)
{
    merrow::glue::Store(this, m_smallAreaStatus,
                        status == JA_SMALL_AREA_AVOIDANCE_status_types_on ? JA_SMALL_AREA_AVOIDANCE_status_types_on
                                                                          : JA_SMALL_AREA_AVOIDANCE_status_types_off);
    // Choosing a status is a real change, even when it is the same as before, so the next commit
    // of the size may mark the operation.
    g_smallAreaMayNeedUpdate = true;
}

InheritableToolDepBuilder* SmallAreaBuilder::GetAreaSize() const { return m_areaSize.get(); }

void SmallAreaBuilder::SetAreaSize(InheritableToolDepBuilder* builder)
{
    OM::SetReferencedObject(this, m_areaSizeAttId, builder);
}

int SmallAreaBuilder::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    InheritableToolDepBuilder* areaSize = GetAreaSize();
    // The size matters only while avoidance is on: a size of 0 passes when it is off and gives
    // 3775059 when it is on. Inherited sizes are checked as well.
    if (GetSmallAreaStatus() == JA_SMALL_AREA_AVOIDANCE_status_types_on && areaSize &&
        merrow::bounds::Below(areaSize->GetValue(), 1e-10))
        return 3775059;
    return 0;
}

void SmallAreaBuilder::CommitToImpl()
{
    PARAM* param = GetParamObject();
    if (!param)
        return;
    // Written outside the guard below, so the flag has no say over this item.
    param->set_int(kSaStatusItem, GetSmallAreaStatus());
    if (InheritableToolDepBuilder* areaSize = GetAreaSize()) {
        // Lives only to the end of this block, so the core's switch is back to its old setting
        // right after the size is committed, also when that commit throws.
        SmallAreaNeedUpdate needUpdate(g_smallAreaMayNeedUpdate);
        areaSize->CommitTo();
    }
}

} // namespace VORN::CamBuilder
