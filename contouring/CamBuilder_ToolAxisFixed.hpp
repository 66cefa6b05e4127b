#pragma once
#include "contouring/CamBuilder_ToolAxisBase.hpp"
#include "wendal/vector3.hpp"

#include <vector>

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int ToolAxisFixedClassId;

enum JA_TOOL_AXIS_FIXED_types : int {
    JA_TOOL_AXIS_FIXED_types_default = 0,
    JA_TOOL_AXIS_FIXED_types_specified = 1, // the direction object
    JA_TOOL_AXIS_FIXED_types_normal_to_floor = 2,
    JA_TOOL_AXIS_FIXED_types_normal_to_first_face = 3,
    JA_TOOL_AXIS_FIXED_types_specified_once = 4, // committed as specified
};

// The fixed tool axis of a planar-type operation (items 280 and 1202) or of a surface-contouring operation (its
// tool-axis record). A direction the planar operation inherits is edited as a copy.
class MERROW_API ToolAxisFixed : public ToolAxisBase {
    MERROW_OM_CLASS(ToolAxisFixed);

public:
    // A specified direction committed as such becomes type 1. An unchanged copy of the inherited direction is
    // dropped and the item stays inherited. Of a surface-contouring operation only the fixed-axis subtype is written.
    void CommitToImpl() override;
    // 580106 when the planar commit would store or compare a direction that is no direction.
    int validate_nothrow() override;
    // Reads the type and the direction again.
    void UpdateData() override;
    char* ask_journal_class_name() override;

    // Types 1 to 4 as stored, any other as 0.
    virtual JA_TOOL_AXIS_FIXED_types GetToolAxisType();
    virtual void SetToolAxisType(JA_TOOL_AXIS_FIXED_types type);
    // The axis into axis when given, from (0, 0, 1), with components within the length tolerance of 0 made 0;
    // returns the object that gives it (direction or face), 0 for none.
    virtual tag_t GetToolAxis(Math::Vector3* axis);

    bool GetNormalToFloorOpt() const { return m_normalToFloor; }
    bool GetNormalToFirstFaceOpt() const { return m_normalToFirstFace; }

protected:
    ToolAxisFixed(int a, void* b) : ToolAxisBase(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);

    void SetNormalToFloorOpt(bool offered) { merrow::glue::Store(this, m_normalToFloor, offered); }
    void SetNormalToFirstFaceOpt(bool offered) { merrow::glue::Store(this, m_normalToFirstFace, offered); }

private:
    void Initialize() override;
    void InitializePlanar(PARAM* param);
    void InitializeContour(PARAM* param);
    void CommitPlanar(PARAM* param);
    // The tag the planar commit would read as a direction and that is none, else 0.
    tag_t NoDirection();
    void CommitContour(PARAM* param);
    // A copy of the inherited direction, owned by this builder until committed.
    tag_t LocalCopy(tag_t inherited);

#define ToolAxisFixed_ATTRIBUTES(A) A(bool, normalToFloor) A(bool, normalToFirstFace)
    MERROW_ATTRIBUTES(ToolAxisFixed_ATTRIBUTES);
#define ToolAxisFixed_KEPT(K) K(made, madeDirections) K(taken, takenDirections)
    MERROW_KEPT(ToolAxisFixed_KEPT);

    // Not an attribute: the direction objects this builder made, deleted with it unless item 1202 holds them.
    std::vector<tag_t> m_madeDirections;
    // Not an attribute: directions it was given and a commit left unwritten (the same as the inherited one),
    // deleted with it unless another holder names them.
    std::vector<tag_t> m_takenDirections;
};

class MERROW_API ToolAxisFixedFactory {
public:
    static ToolAxisFixed* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
