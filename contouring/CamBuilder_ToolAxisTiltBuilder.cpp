/*
 * Keeps a tilt setting in memory between a load from a PARAM and a commit back into it. InitCreate
 * reads the items into the builder's attributes, the setters change those, and CommitToImpl writes
 * them back once RefuseCommit has let it through. The type decides which geometry counts: a point
 * for 9 and 10, curves for 13 and 14, none otherwise. Item 5782 holds either kind, so reader,
 * check and writer must agree on that split.
 */
#include "contouring/CamBuilder_ToolAxisTiltBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_Utility.hpp"
#include "kelmora/part.hpp"

#include <cmath>
#include <memory>

namespace VORN::CamBuilder {

namespace ToolAxisTiltLocal {

enum Item : int { kTatType = 280, kTatAngle = 288, kTatMaxWallHeight = 5781, kTatGeometry = 5782 };
// In magnitude, an angle up to this counts as no tilt: 5e-11 gives angle type 0, 1e-9 gives 1.
constexpr double kTatAngleUsed = 1e-10;

bool TatUsesPoint(int type) { return type == 9 || type == 10; }
bool TatUsesCurves(int type) { return type == 13 || type == 14; }

// Lets a unique_ptr own blocks that came from SM_calloc.
struct TatFree {
    void operator()(void* block) const { SM_free(block); }
};

} // namespace ToolAxisTiltLocal

void ToolAxisTiltBuilder::InitCreate(PARAM* param)
{
    using namespace ToolAxisTiltLocal;
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "Tool Axis Tilt parameters Builder class requires PARAM object.");
    SetParamObject(param);
    init_object(PART_ask_part_of_object_p(param));

    int type = param->ask_int(kTatType);
    bool known = type == 0 || TatUsesPoint(type) || TatUsesCurves(type);
    // Types outside the known set load as 7, so a stored 3 becomes 7 and a later commit writes 7.
    SetType(static_cast<JA_TOOL_AXIS_TILT_types>(known ? type : 7));
    SetMaxWallHeight(param->ask_real_value(kTatMaxWallHeight));
    SetAngle(param->ask_double(kTatAngle));
    // The angle type is not stored in the PARAM; it is derived from the angle, so SetAngle has to
    // come first.
    SetTiltAngleType(static_cast<JA_TOOL_AXIS_TILT_tilt_angle_types>(std::fabs(m_angle) > kTatAngleUsed ? 1 : 0));

    // The remaining types carry no geometry, so item 5782 is not read for them.
    if (!TatUsesPoint(type) && !TatUsesCurves(type))
        return;
    int count = param->ask_array_length(kTatGeometry);
    std::unique_ptr<tag_t, TatFree> tags;
    if (count > 0) {
        tags.reset(static_cast<tag_t*>(SM_calloc(static_cast<std::size_t>(count), sizeof(tag_t))));
        param->ask_tag_array(kTatGeometry, count, tags.get());
    }
    if (TatUsesPoint(type)) {
        // A point type uses the first tag alone, and an empty array gives a null point. Clearing
        // the other kind keeps point and curves from being set together.
        SetPoint(count > 0 ? tags.get()[0] : NULL_TAG);
        SetCurves(0, nullptr);
    } else {
        SetCurves(count, tags.get());
        SetPoint(NULL_TAG);
    }
}

int ToolAxisTiltBuilder::AskCommitRefusal(bool raise)
{
    using namespace ToolAxisTiltLocal;
    PARAM* param = GetParamObject();
    if (!param)
        return 0;
    const int type = GetType();
    // Mirrors the writes of CommitToImpl: a dead tag matters just where the type would store it,
    // and the first dead curve decides.
    if (TatUsesPoint(type))
        return DeadTagRefusal(raise, DeadTagToStore(param, kTatGeometry, m_point));
    if (!TatUsesCurves(type))
        return 0;
    for (int i = 0; i < m_curves.size(); ++i)
        if (const tag_t dead = DeadTagToStore(param, kTatGeometry, m_curves[i]))
            return DeadTagRefusal(raise, dead);
    return 0;
}

void ToolAxisTiltBuilder::CommitToImpl()
{
    using namespace ToolAxisTiltLocal;
    PARAM* param = GetParamObject();
    if (!param)
        return;
    // Without validating, as before; only what the item write would refuse halfway.
    RefuseCommit();
    int type = GetType();
    param->set_int(kTatType, type);
    // An angle type of 0 is saved as a zero angle, which InitCreate reads back as 0; m_angle
    // itself stays unchanged.
    param->set_double(kTatAngle, GetTiltAngleType() != 0 ? m_angle : 0.0);
    param->set_real_value(kTatMaxWallHeight, m_maxWallHeight);
    if (TatUsesPoint(type)) {
        tag_t point = m_point;
        param->set_tag_array(kTatGeometry, 1, &point);
    } else if (TatUsesCurves(type)) {
        int count = 0;
        unsigned* tags = nullptr;
        GetCurves(&count, &tags);
        // GetCurves hands over a copy, which this owner frees when the block ends. Without curves
        // the pointer is null and the count 0.
        std::unique_ptr<unsigned, TatFree> owned(tags);
        param->set_tag_array(kTatGeometry, count, owned.get());
    }
}

void ToolAxisTiltBuilder::SetType(JA_TOOL_AXIS_TILT_types type) { OM_set_int(this, m_typeAttId, type); }

void ToolAxisTiltBuilder::SetTiltAngleType(JA_TOOL_AXIS_TILT_tilt_angle_types type)
{
    OM_set_int(this, m_tiltAngleTypeAttId, type);
}

void ToolAxisTiltBuilder::GetCurves(int* count, unsigned** tags) const
{
    int n = m_curves.size();
    if (count)
        *count = n;
    if (!tags)
        return;
    *tags = nullptr;
    if (n <= 0)
        return;
    *tags = static_cast<unsigned*>(SM_calloc(static_cast<std::size_t>(n), sizeof(unsigned)));
    for (int i = 0; i < n; ++i)
        (*tags)[i] = m_curves[i];
}

void ToolAxisTiltBuilder::SetCurves(int count, const unsigned* tags)
{
    int n = count > 0 ? count : 0;
    // The length is set first so that the indices written below exist.
    merrow::glue::SetLength(this, m_curvesAttId, n);
    for (int i = 0; i < n; ++i)
        merrow::glue::SetTagElement(this, m_curvesAttId, i, tags ? tags[i] : NULL_TAG);
}

void ToolAxisTiltBuilder::SetParamObject(PARAM* param) { OM::SetReferencedObject(this, m_paramObjectAttId, param); }

char* ToolAxisTiltBuilder::ask_journal_class_name() { return SM_string_copy("ToolAxisTilt"); }

} // namespace VORN::CamBuilder
