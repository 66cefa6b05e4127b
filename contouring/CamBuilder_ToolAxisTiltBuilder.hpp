#pragma once
#include "corvane/param.hpp"
#include "framework/CamBuilder_CamBaseBuilder.hpp"

// Tool-axis tilt type of item 280: 0, 7, 9, 10, 13 or 14.
enum JA_TOOL_AXIS_TILT_types : int {};
// 1 when a tilt angle is used, else 0.
enum JA_TOOL_AXIS_TILT_tilt_angle_types : int {};

namespace VORN::CamBuilder {

extern MERROW_API int ToolAxisTiltBuilderClassId;

// How the tool axis tilts against walls: the type (item 280), the tilt angle (item 288), the maximum wall
// height (item 5781), and a point or curves (item 5782).
class MERROW_API ToolAxisTiltBuilder : public CamBaseBuilder {
    MERROW_OM_CLASS(ToolAxisTiltBuilder);

public:
    // 580105 for a point or curve the commit would write that names no object item 5782 does not hold already.
    int validate_nothrow() override { return CommitRefusal(); }
    // Writes without validating; nothing without a PARAM. What it would refuse is raised before its first write.
    void CommitToImpl() override;
    virtual JA_TOOL_AXIS_TILT_types GetType() { return m_type; }
    virtual void SetType(JA_TOOL_AXIS_TILT_types type);
    virtual JA_TOOL_AXIS_TILT_tilt_angle_types GetTiltAngleType() { return m_tiltAngleType; }
    virtual void SetTiltAngleType(JA_TOOL_AXIS_TILT_tilt_angle_types type);
    // The curves in a host-heap copy (SM_calloc) the caller frees with SM_free; null for none.
    virtual void GetCurves(int* count, unsigned** tags) const;
    // A count of 0 or below empties the list; null tags with a count store null tags.
    virtual void SetCurves(int count, const unsigned* tags);

    char* ask_journal_class_name() override;

    PARAM* GetParamObject() const { return m_paramObject.get(); }
    tag_t GetPoint() const { return m_point; }
    void SetPoint(tag_t point) { merrow::glue::Store(this, m_point, point); }
    double GetAngle() const { return m_angle; }
    void SetAngle(double angle) { merrow::glue::Store(this, m_angle, angle); }
    double GetMaxWallHeight() const { return m_maxWallHeight; }
    void SetMaxWallHeight(double height) { merrow::glue::Store(this, m_maxWallHeight, height); }

protected:
    ToolAxisTiltBuilder(int a, void* b) : CamBaseBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);
    void SetParamObject(PARAM* param);
    int AskCommitRefusal(bool raise) override;

private:
#define ToolAxisTiltBuilder_ATTRIBUTES(A)                                                                            \
    A(OM::Ref<PARAM>, paramObject, MERROW_ALLOWED("VORN::PARAM"))                                                    \
    A(JA_TOOL_AXIS_TILT_types, type)                                                                                 \
    A(JA_TOOL_AXIS_TILT_tilt_angle_types, tiltAngleType)                                                             \
    A(double, maxWallHeight)                                                                                         \
    A(tag_t, point)                                                                                                  \
    A(OM::Vla<tag_t>, curves)                                                                                        \
    A(double, angle)
    MERROW_ATTRIBUTES(ToolAxisTiltBuilder_ATTRIBUTES);
};

class MERROW_API ToolAxisTiltBuilderFactory {
public:
    static ToolAxisTiltBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
