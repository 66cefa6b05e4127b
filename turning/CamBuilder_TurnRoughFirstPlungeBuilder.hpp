#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

class InheritableDoubleBuilder;
extern MERROW_API int TurnRoughFirstPlungeBuilderClassId;

// Where rough turning first plunges.
enum JA_FIRST_PLUNGE_positions : int {
    JA_FIRST_PLUNGE_positions_off = 0,
    JA_FIRST_PLUNGE_positions_axial_radial = 1, // by the axial and radial values
    JA_FIRST_PLUNGE_positions_point = 2,        // by a point, which it needs
};

// The first plunge of rough turning: on or off (2840), a point (2843), and axial and radial values (2841, 2842)
// that a point sets at commit from its place in the operation's spindle frame. An item that does not apply has no
// value builder.
class MERROW_API TurnRoughFirstPlungeBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(TurnRoughFirstPlungeBuilder);

public:
    char* ask_journal_class_name() override;
    // 3778325 for a point mode without a point.
    int validate_nothrow() override;
    // A point mode without a point (skip flag set) is written as off and the mode becomes off.
    void CommitToImpl() override;

    InheritableDoubleBuilder* GetAxialBuilder() const;
    InheritableDoubleBuilder* GetRadialBuilder() const;
    JA_FIRST_PLUNGE_positions GetFirstPlungeMode() const { return m_firstPlungeMode; }
    void SetFirstPlungeMode(JA_FIRST_PLUNGE_positions mode) { merrow::glue::Store(this, m_firstPlungeMode, mode); }
    tag_t GetFirstPlungePoint() const { return m_firstPlungePoint; }
    void SetFirstPlungePoint(tag_t point) { merrow::glue::Store(this, m_firstPlungePoint, point); }

protected:
    TurnRoughFirstPlungeBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
#define TurnRoughFirstPlungeBuilder_ATTRIBUTES(A)                                                                   \
    A(JA_FIRST_PLUNGE_positions, firstPlungeMode)                                                                    \
    A(tag_t, firstPlungePoint)                                                                                       \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, firstPlungeAxial,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, firstPlungeRadial,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))
    MERROW_ATTRIBUTES(TurnRoughFirstPlungeBuilder_ATTRIBUTES);
};

class MERROW_API TurnRoughFirstPlungeBuilderFactory {
public:
    static TurnRoughFirstPlungeBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
