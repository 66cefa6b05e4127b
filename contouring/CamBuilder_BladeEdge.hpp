#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int BladeEdgeClassId;
class InheritableDoubleBuilder;
class InheritableToolDepBuilder;

// Item 7091: 0 or 1.
enum JA_BLADE_EDGE_edge_point_type : int {};
// Item 7107: 0 or 1.
enum JA_BLADE_EDGE_edge_definition_type : int {};

// One edge of the blade, over the edge object the contouring operation keeps for it: how the edge is taken
// (its edge point, or for the trailing edge its definition), the back-off distance and angle (shown in
// degrees) and the tangential and radial extensions.
class MERROW_API BladeEdge : public CamCiBaseBuilder {
    MERROW_OM_CLASS(BladeEdge);

public:
    enum BladeEdgeContext : int { Leading = 0, Trailing = 1 };

    char* ask_journal_class_name() override;
    // The edge's check by its context; 0 for another context.
    int validate_nothrow() override;
    // The leading edge, or a trailing edge whose edge point is used, writes item 7091. Any other trailing edge
    // writes its definition (7107): definition 0 then takes 7107 back to inherited and ends there; definition
    // 1 drops the local 7091 and goes on. Then the four values. Nothing where 7091 does not apply.
    void CommitToImpl() override;
    // Reads the items again; an edge object deleted since raises 3775002.
    void UpdateData() override;

    // 1 when stored 1, else 0.
    virtual JA_BLADE_EDGE_edge_point_type GetBladeEdgePoint();
    // 0 or 1; other values are ignored.
    virtual void SetBladeEdgePoint(JA_BLADE_EDGE_edge_point_type point);
    virtual JA_BLADE_EDGE_edge_definition_type GetEdgeDefinition();
    virtual void SetEdgeDefinition(JA_BLADE_EDGE_edge_definition_type definition);
    // 3779220 to 3779223 for the first value out of range, else 0.
    virtual int ValidateLeadingEdge();
    virtual int ValidateTrailingEdge();

    int GetContext() const { return m_context; }
    InheritableToolDepBuilder* GetBackoffDistance() const;
    InheritableDoubleBuilder* GetBackoffAngle() const;
    InheritableToolDepBuilder* GetExtendTangentialDistance() const;
    InheritableToolDepBuilder* GetExtendRadialDistance() const;
    bool IsEdgePointUsed() const { return m_isEdgePointUsed; }
    void SetEdgePointUsed(bool used) { merrow::glue::Store(this, m_isEdgePointUsed, used); }
    // Unchecked.
    void SetBladeEdgePoint(int point) { merrow::glue::Store(this, m_bladeEdgePoint, point); }

protected:
    BladeEdge(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null edge object raises 3775002.
    void InitCreate(PARAM* edge, BladeEdgeContext context);

private:
    void Initialize() override;
    int ValidateBladeEdge() const;
    void SetContext(int context) { merrow::glue::Store(this, m_context, context); }
    void SetEdgeDefinition(int definition) { merrow::glue::Store(this, m_edgeDefinition, definition); }
    void SetBackoffDistance(InheritableToolDepBuilder* builder);
    void SetBackoffAngle(InheritableDoubleBuilder* builder);
    void SetExtendTangentialDistance(InheritableToolDepBuilder* builder);
    void SetExtendRadialDistance(InheritableToolDepBuilder* builder);

#define BladeEdge_ATTRIBUTES(A)                                                                                      \
    A(int, context)                                                                                                  \
    A(int, bladeEdgePoint)                                                                                           \
    A(int, edgeDefinition)                                                                                           \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, backoffDistance,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, backoffAngle,                                                \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, extendTangentialDistance,                                   \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, extendRadialDistance,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(bool, isEdgePointUsed)
    MERROW_ATTRIBUTES(BladeEdge_ATTRIBUTES);
};

class MERROW_API BladeEdgeFactory {
public:
    static BladeEdge* Create(PARAM* edge, BladeEdge::BladeEdgeContext context);
};

} // namespace VORN::CamBuilder
