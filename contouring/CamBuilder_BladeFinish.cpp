/*
 * Builds, refreshes and commits the three items that blade finishing adds to its blade base: start
 * point, sides to cut and finish geometry. Creation and UpdateData both run the base first and
 * then Initialize, which makes missing items from the shared PARAM and re-reads those already
 * there. The type of the sides to cut also sets a trailing-edge choice in the base. A commit lets
 * the base write before the items.
 */
#include "contouring/CamBuilder_BladeFinish.hpp"
#include "contouring/CamBuilder_BladeFinishGeom.hpp"
#include "contouring/CamBuilder_BladeStartPoint.hpp"
#include "contouring/CamBuilder_CutSides.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kBfSidesWithEdgePoint = 5;

// The item's builder refreshed, or made.
template <class Item, class Factory>
Item* BfRefreshed(Item* existing, PARAM* param, Factory)
{
    if (!existing)
        return Factory::Create(param);
    // The same object comes back after the refresh, so the setter that receives it sees no change
    // and leaves the reference alone.
    existing->UpdateData();
    return existing;
}
} // namespace

void BladeFinish::InitCreate(PARAM* param, SurfaceContourBuilder* owner)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "BladeFinish class received no PARAM object.");
    Blade::InitCreate(param);
    SetParentBuilder(owner);
    Initialize();
}

char* BladeFinish::ask_journal_class_name() { return SM_string_copy("CAM.BladeFinish"); }

void BladeFinish::Initialize()
{
    PARAM* param = GetParamObject();
    SetStartPoint(BfRefreshed(GetStartPoint(), param, BladeStartPointFactory{}));
    SetCutSides(BfRefreshed(GetCutSides(), param, CutSidesFactory{}));
    // Has to follow SetCutSides, because it reads the item just stored. Type 5 passes true and
    // type 4 passes false; as this runs on each refresh, an earlier true is replaced too.
    UseTrailingEdgePoint(GetCutSides()->GetType() == kBfSidesWithEdgePoint);
    SetFinishGeometry(BfRefreshed(GetFinishGeometry(), param, BladeFinishGeomFactory{}));
}

void BladeFinish::UpdateData()
{
    Blade::UpdateData();
    Initialize();
}

void BladeFinish::CommitToImpl()
{
    ValidateOnCommit();
    Blade::CommitToImpl();
    // The base commit has already run here; without a PARAM only the three items are left out.
    if (!GetParamObject())
        return;
    for (CamCiBaseBuilder* item : {static_cast<CamCiBaseBuilder*>(GetStartPoint()),
                                   static_cast<CamCiBaseBuilder*>(GetCutSides()),
                                   static_cast<CamCiBaseBuilder*>(GetFinishGeometry())})
        if (item)
            item->CommitTo();
}

BladeStartPoint* BladeFinish::GetStartPoint() const { return m_startPoint.get(); }
CutSides* BladeFinish::GetCutSides() const { return m_cutSides.get(); }
BladeFinishGeom* BladeFinish::GetFinishGeometry() const { return m_finishGeometry.get(); }

void BladeFinish::SetStartPoint(BladeStartPoint* builder)
{
    if (m_startPoint.get() != builder)
        OM::SetReferencedObject(this, m_startPointAttId, builder);
}

void BladeFinish::SetCutSides(CutSides* builder)
{
    if (m_cutSides.get() != builder)
        OM::SetReferencedObject(this, m_cutSidesAttId, builder);
}

void BladeFinish::SetFinishGeometry(BladeFinishGeom* builder)
{
    if (m_finishGeometry.get() != builder)
        OM::SetReferencedObject(this, m_finishGeometryAttId, builder);
}

} // namespace VORN::CamBuilder
