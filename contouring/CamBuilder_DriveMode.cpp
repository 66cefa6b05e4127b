/*
 * Loads, checks and stores how a blend is driven: by the cutter or by a larger reference tool with
 * overlaps on floor and wall. Initialize fills the builder from the PARAM at creation and again on
 * UpdateData, and CommitToImpl writes the held values back. In between, validate_nothrow judges
 * the held values, not the stored ones, against the shape of the operation's cutter.
 */
#include "contouring/CamBuilder_DriveMode.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "corvane/cutter.hpp"
#include "corvane/operations.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "hambry/cmem.hpp"

#include <cmath>

namespace VORN::CamBuilder {

namespace {
enum DriveModeItem : int { kDmMode = 418, kDmDiameter = 1000, kDmFloorOverlap = 7142, kDmWallOverlap = 7143 };
constexpr int kDmStoredReferenceTool = 2, kDmStoredCutter = 3;
constexpr double kDmTolerance = 1e-10;

// The pool of one shape, deleted however the check ends.
class DmPool {
public:
    DmPool() : m_pool(CMEM_private_create_pool(8, "reference tool diameter")) {}
    ~DmPool() { CMEM_private_delete_pool(m_pool); }
    DmPool(const DmPool&) = delete;
    DmPool& operator=(const DmPool&) = delete;
    CMEM_pool_t get() const { return m_pool; }

private:
    CMEM_pool_t m_pool;
};

bool DmIsContouring(PARAM* param) { return OM::IsSubClass(param->GetClassId(), SCOPR::ClassId); }

CUTTER* DmCutter(PARAM* param)
{
    // The null test must come first, because DmIsContouring dereferences the PARAM.
    return param && DmIsContouring(param) ? static_cast<OPR*>(param)->ask_cutter() : nullptr;
}

double DmApplying(PARAM* param, int index)
{
    // An item that does not apply reads as 0, so the comparisons in Initialize treat it as absent.
    return param->ask_status(index) != PARAM_STATUS_NOT_APPLICABLE ? param->ask_real_value(index) : 0.0;
}

InheritableDoubleBuilder* DmOverlap(InheritableDoubleBuilder* existing, PARAM* param, int index)
{
    // A builder already held is refreshed and handed back rather than replaced, so the setter
    // called with it afterwards has nothing to change.
    InheritableDoubleBuilder* overlap = existing;
    if (overlap)
        overlap->UpdateData();
    else
        overlap = InheritableDoubleBuilderFactory::Create(param, index);
    if (overlap->GetValue() < 0)
        overlap->SetValue(0.0);
    return overlap;
}

bool DmNegative(InheritableDoubleBuilder* overlap)
{
    // The tolerance lets rounding noise pass: -1e-11 is not negative here, -0.01 is. A missing
    // builder counts as not negative.
    return overlap && merrow::bounds::Below(overlap->GetValue(), -kDmTolerance);
}
} // namespace

void DriveMode::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "DriveMode class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    Initialize();
}

char* DriveMode::ask_journal_class_name() { return SM_string_copy("CAM.DriveMode"); }

void DriveMode::Initialize()
{
    // Checked again although InitCreate did so, because UpdateData comes here without passing
    // InitCreate.
    PARAM* param = GetParamObject();
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "DriveMode class received no PARAM object.");
    const int stored = param->ask_int(kDmMode);
    // Any stored value other than 2 or 3, such as 0, is taken as 3, the cutter.
    merrow::glue::Store(this, m_type,
                        stored == kDmStoredReferenceTool || stored == kDmStoredCutter ? stored : kDmStoredCutter);

    // The stored reference tool while it is larger than the cutter; else half as large again as the cutter.
    double diameter = 1.0;
    // With a cutter of 10, a stored 12 stays 12, while a stored 8 or 10 gives 15. With neither a
    // cutter nor a stored diameter, or for a PARAM that is no SCOPR, the result is 1.
    if (DmIsContouring(param)) {
        CUTTER* cutter = DmCutter(param);
        const double tool = cutter ? DmApplying(cutter, kDmDiameter) : 0.0;
        const double stored = DmApplying(param, kDmDiameter);
        if (stored > tool)
            diameter = stored;
        else if (std::fabs(tool) > kDmTolerance)
            diameter = 1.5 * tool;
    }
    SetRefToolDiameter(diameter);

    SetFloorOverlap(DmOverlap(GetFloorOverlap(), param, kDmFloorOverlap));
    SetWallOverlap(DmOverlap(GetWallOverlap(), param, kDmWallOverlap));
}

void DriveMode::UpdateData()
{
    CamCiBaseBuilder::UpdateData();
    Initialize();
}

JA_DRIVE_MODE_type DriveMode::GetType() { return JA_DRIVE_MODE_type{m_type == kDmStoredReferenceTool ? 1 : 0}; }

void DriveMode::SetType(JA_DRIVE_MODE_type type)
{
    merrow::glue::Store(this, m_type, type == 1 ? kDmStoredReferenceTool : kDmStoredCutter);
}

int DriveMode::validate_nothrow()
{
    // The reference tool and the overlaps matter in mode 1 alone, so values left over from it do
    // not block mode 0.
    if (GetType() != 1)
        return 0;
    double cutterDiameter = 0.0;
    if (CUTTER* cutter = DmCutter(GetParamObject())) {
        // The pool lives only in this block; the diameter is copied out of the shape before the
        // pool is deleted, and a throw deletes it too.
        DmPool pool;
        try {
            const TOOL_shape_t shape = CUTTER_create_mill_tool_shape(cutter, pool.get());
            if (shape && shape->count > 0)
                cutterDiameter = shape->values[0];
        } catch (ERROR::Exception& e) {
            // Without the cutter's shape the reference tool cannot be checked: the check fails with the host's error.
            return e.Number();
        }
    }
    // With a cutter of 10, a reference of 10 fails and 10.1 passes. Without a cutter the limit is
    // just the tolerance.
    if (!(m_refToolDiameter >= cutterDiameter + kDmTolerance)) // a NaN diameter fails too
        return 3775706;
    if (DmNegative(GetFloorOverlap()) || DmNegative(GetWallOverlap()))
        return 3775728;
    return 0;
}

void DriveMode::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    param->set_int(kDmMode, m_type);
    // The diameter is written in either mode, provided the item applies to the operation.
    if (DmIsContouring(param) && AskParamStatus(kDmDiameter) != PARAM_STATUS_NOT_APPLICABLE)
        param->set_real_value(kDmDiameter, m_refToolDiameter);
    for (InheritableDoubleBuilder* overlap : {GetFloorOverlap(), GetWallOverlap()})
        if (overlap)
            overlap->CommitTo();
}

InheritableDoubleBuilder* DriveMode::GetFloorOverlap() const { return m_floorOverlap.get(); }
InheritableDoubleBuilder* DriveMode::GetWallOverlap() const { return m_wallOverlap.get(); }

void DriveMode::SetFloorOverlap(InheritableDoubleBuilder* builder)
{
    if (m_floorOverlap.get() != builder)
        OM::SetReferencedObject(this, m_floorOverlapAttId, builder);
}

void DriveMode::SetWallOverlap(InheritableDoubleBuilder* builder)
{
    if (m_wallOverlap.get() != builder)
        OM::SetReferencedObject(this, m_wallOverlapAttId, builder);
}

} // namespace VORN::CamBuilder
