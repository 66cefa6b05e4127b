#pragma once
#include "framework/CamBuilder_CamBaseBuilder.hpp"
#include "milling/CamBuilder_FeedsBaseBuilder.hpp"
#include "wendal/math.hpp"

#include <vector>

class PARAM;
namespace Cam {
class IGeomOffsetEngine;
} // namespace Cam

// Where the tool goes for a target point: 0 the point itself, 1 the nearest of the positions found, 2 the
// farthest.
enum JA_CAM_TOOL_POSITIONING_BUILDER_tool_positioning : int {};

namespace VORN::CamBuilder {

extern MERROW_API int ToolPositioningBuilderClassId;
class SmartVectorCompBuilder;

// The tool's place for a move to a point along a tool axis: the point itself, or one of the positions where the
// tool moved along the axis meets the operation's part geometry offset by the tool. The offset engine is made
// once, from the operation, and goes with the builder. The owner writes it back with CommitTo.
class MERROW_API ToolPositioningBuilder : public CamBaseBuilder {
    MERROW_OM_CLASS(ToolPositioningBuilder);

public:
    // A stored 0, 1 or 2; 0 for anything else.
    virtual JA_CAM_TOOL_POSITIONING_BUILDER_tool_positioning GetToolPositioning();
    // Stores 0, 1 or 2, and 0 for anything else.
    virtual void SetToolPositioning(JA_CAM_TOOL_POSITIONING_BUILDER_tool_positioning positioning);
    // The tool axis builder's object; 0 without the builder.
    virtual tag_t GetToolAxis() const;
    virtual void SetToolAxis(tag_t axis);

    char* ask_journal_class_name() override;
    int validate_nothrow() override { return 0; }
    // Writes item 7356 alone, as stored; the tool axis is the owner's to write.
    void CommitToImpl() override;
    void cascade_destroy() override;
    // The engine is the original's: a copy makes its own from what the original's was made of.
    void post_copy() override;

    // False without a point or an axis, or when a positioning other than 0 finds no position. A single position
    // found leaves positioning 2 stored; of equal distances to the reference the later position counts.
    bool GetToolPosition(const Math::Point3& reference, Math::Point3& position);
    // The positions the engine finds for the point along the axis; false without a point, an axis, an engine
    // or a position.
    bool GetMultiplePositions(std::vector<Math::Point3>& positions) const;
    bool HasMultiplePositions() const;
    // The stored value, not mapped.
    int GetParamToolPositioning() const { return m_eToolPositioning; }

    tag_t GetPoint() const { return m_point; }
    void SetPoint(tag_t point) { merrow::glue::StoreValue(this, m_point, point); }
    PARAM* GetParamObject() const;
    void SetParamObject(PARAM* param);
    SmartVectorCompBuilder* GetToolAxisBuilder() const;
    // The builder owns the one given; the one it replaces goes with the builder.
    void SetToolAxisBuilder(SmartVectorCompBuilder* builder);
    Cam::IGeomOffsetEngine* GetGeomOffsetEngine() const { return m_geomOffsetEngine; }

protected:
    ToolPositioningBuilder(int a, void* b) : CamBaseBuilder(a, b) {}
    ~ToolPositioningBuilder() override;
    // Reads the point and the positioning of a manual move; makes the engine when the operation has part
    // geometry.
    void InitCreate(PARAM* move, PARAM* operation);

private:
    void SetGeomOffsetEngine(Cam::IGeomOffsetEngine* engine) { merrow::glue::Store(this, m_geomOffsetEngine, engine); }
    // The positions query: false unless the engine answers with at least one position.
    bool FindPositions(std::vector<Math::Point3>& positions) const;
    // Makes m_engine and keeps what it is made of.
    void MakeEngine(const std::vector<tag_t>& parts, double tolerance, double toolValue);
    // In a copy's post_copy: the original, when the engine is the one it holds; null otherwise.
    const ToolPositioningBuilder* EngineOwner(const Cam::IGeomOffsetEngine* engine) const;

#define ToolPositioningBuilder_ATTRIBUTES(A)                                                                          \
    A(OM::Ref<PARAM>, paramObject, MERROW_ALLOWED("VORN::PARAM"))                                                    \
    A(int, eToolPositioning)                                                                                         \
    A(tag_t, point)                                                                                                  \
    A(merrow::glue::OwnedRef<SmartVectorCompBuilder>, toolAxisBuilder,                                               \
      MERROW_ALLOWED("VORN::CamBuilder::SmartVectorCompBuilder"))                                                    \
    A(Cam::IGeomOffsetEngine*, geomOffsetEngine)
    MERROW_ATTRIBUTES(ToolPositioningBuilder_ATTRIBUTES);
#define ToolPositioningBuilder_KEPT(K)                                                                               \
    K(owned, engine)                                                                                                 \
    K(owned, engineParts)                                                                                            \
    K(owned, engineTolerance)                                                                                        \
    K(owned, engineToolValue)                                                                                        \
    K(retired, retired)
    MERROW_KEPT(ToolPositioningBuilder_KEPT);

    // Not an attribute: the engine made here, deleted with the object (an undo may bring the builder back after
    // its destruction cleared m_geomOffsetEngine).
    Cam::IGeomOffsetEngine* m_engine = nullptr;
    // Not an attribute: what m_engine was made of.
    std::vector<tag_t> m_engineParts;
    double m_engineTolerance = 0;
    double m_engineToolValue = 0;
    // Not an attribute: the tool axis builders a caller replaced; each goes with this builder.
    FeedsRetiredBuilders m_retired;
};

class MERROW_API ToolPositioningBuilderFactory {
public:
    static ToolPositioningBuilder* Create(PARAM* move, PARAM* operation);
};

} // namespace VORN::CamBuilder
