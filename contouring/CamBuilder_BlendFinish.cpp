/*
 * Runs the blade base together with six items of its own, all made from the same PARAM. Creation
 * and UpdateData first let the base do its part, then Initialize makes or re-reads each item.
 * Validation asks the base, the drive mode and the cut band, and the first nonzero code wins. A
 * commit goes through the base and then the items in a fixed order.
 */
#include "contouring/CamBuilder_BlendFinish.hpp"
#include "contouring/CamBuilder_BladeFinishGeom.hpp"
#include "contouring/CamBuilder_BladeStartPoint.hpp"
#include "contouring/CamBuilder_CutBand.hpp"
#include "contouring/CamBuilder_CutSides.hpp"
#include "contouring/CamBuilder_DriveMode.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "milling/CamBuilder_Sequence.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kBlfSidesWithEdgePoint = 5;

template <class Item, class Factory>
Item* BlfRefreshed(Item* existing, PARAM* param, Factory)
{
    if (!existing)
        return Factory::Create(param);
    // Discards what the item held but had not committed wherever its UpdateData reads the PARAM
    // again, as the start point does.
    existing->UpdateData();
    return existing;
}
} // namespace

void BlendFinish::InitCreate(PARAM* param, SurfaceContourBuilder* owner)
{
    // Checked before the base is set up, so the error names this class.
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "BlendFinish class received no PARAM object.");
    Blade::InitCreate(param);
    SetParentBuilder(owner);
    Initialize();
}

char* BlendFinish::ask_journal_class_name() { return SM_string_copy("CAM.BlendFinish"); }

void BlendFinish::Initialize()
{
    PARAM* param = GetParamObject();
    SetSequence(BlfRefreshed(GetSequence(), param, SequenceFactory{}));
    SetStartPoint(BlfRefreshed(GetStartPoint(), param, BladeStartPointFactory{}));
    SetCutSides(BlfRefreshed(GetCutSides(), param, CutSidesFactory{}));
    // Needs the cut sides stored by the line above and uses them without a null test, so the
    // factory has to deliver an object. Only type 5 passes true; any other type passes false.
    UseTrailingEdgePoint(GetCutSides()->GetType() == kBlfSidesWithEdgePoint);
    SetFinishGeometry(BlfRefreshed(GetFinishGeometry(), param, BladeFinishGeomFactory{}));
    SetDriveMode(BlfRefreshed(GetDriveMode(), param, DriveModeFactory{}));
    SetCutBand(BlfRefreshed(GetCutBand(), param, CutBandFactory{}));
}

void BlendFinish::UpdateData()
{
    Blade::UpdateData();
    Initialize();
}

int BlendFinish::validate_nothrow()
{
    // A nonzero code from the base ends the check, so a fault in the drive mode or cut band shows
    // only once the base passes.
    if (int code = Blade::validate_nothrow())
        return code;
    if (DriveMode* mode = GetDriveMode())
        if (int code = mode->validate_nothrow())
            return code;
    // A missing cut band counts as valid, as does a missing drive mode above. The other four items
    // are not asked here.
    CutBand* band = GetCutBand();
    return band ? band->validate_nothrow() : 0;
}

void BlendFinish::CommitToImpl()
{
    // Comes ahead of the base commit, so that checking precedes the writes made below.
    ValidateOnCommit();
    Blade::CommitToImpl();
    if (!GetParamObject())
        return;
    // The casts give the list one element type, since the six pointers have different classes. The
    // list order is the commit order, and an item that is not set is skipped.
    for (CamCiBaseBuilder* item :
         {static_cast<CamCiBaseBuilder*>(GetSequence()), static_cast<CamCiBaseBuilder*>(GetStartPoint()),
          static_cast<CamCiBaseBuilder*>(GetCutSides()), static_cast<CamCiBaseBuilder*>(GetFinishGeometry()),
          static_cast<CamCiBaseBuilder*>(GetDriveMode()), static_cast<CamCiBaseBuilder*>(GetCutBand())})
        if (item)
            item->CommitTo();
}

Sequence* BlendFinish::GetSequence() const { return m_sequence.get(); }
BladeStartPoint* BlendFinish::GetStartPoint() const { return m_startPoint.get(); }
CutSides* BlendFinish::GetCutSides() const { return m_cutSides.get(); }
BladeFinishGeom* BlendFinish::GetFinishGeometry() const { return m_finishGeometry.get(); }
DriveMode* BlendFinish::GetDriveMode() const { return m_driveMode.get(); }
CutBand* BlendFinish::GetCutBand() const { return m_cutBand.get(); }

namespace {
template <class Builder>
void BlfSet(BlendFinish* self, const OM::AttributeId& att, Builder* current, Builder* builder)
{
    // Initialize passes the current object back after a refresh; the comparison then avoids
    // setting the same reference again. A null builder differs from a set one and so goes through.
    if (current != builder)
        OM::SetReferencedObject(self, att, builder);
}
} // namespace

void BlendFinish::SetSequence(Sequence* builder) { BlfSet(this, m_sequenceAttId, GetSequence(), builder); }
void BlendFinish::SetStartPoint(BladeStartPoint* builder) { BlfSet(this, m_startPointAttId, GetStartPoint(), builder); }
void BlendFinish::SetCutSides(CutSides* builder) { BlfSet(this, m_cutSidesAttId, GetCutSides(), builder); }
void BlendFinish::SetFinishGeometry(BladeFinishGeom* builder)
{
    BlfSet(this, m_finishGeometryAttId, GetFinishGeometry(), builder);
}
void BlendFinish::SetDriveMode(DriveMode* builder) { BlfSet(this, m_driveModeAttId, GetDriveMode(), builder); }
void BlendFinish::SetCutBand(CutBand* builder) { BlfSet(this, m_cutBandAttId, GetCutBand(), builder); }

} // namespace VORN::CamBuilder
