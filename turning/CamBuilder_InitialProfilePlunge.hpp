#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

class InheritableDoubleBuilder;
extern MERROW_API int InitialProfilePlungeClassId;

// How the profile pass first plunges; the values other than these are the core's.
enum JA_INITIAL_PROFILE_PLUNGE_modes : int {
    JA_INITIAL_PROFILE_PLUNGE_modes_point = 3, // at a point, which it needs
};

// The initial plunge of the profile pass: a mode (2937), a point (2940), axial and radial values (2938, 2939),
// an extension and a stop distance (2941, 2942). An item that does not apply has no value builder.
class MERROW_API InitialProfilePlunge : public CamCiBaseBuilder {
    MERROW_OM_CLASS(InitialProfilePlunge);

public:
    char* ask_journal_class_name() override;
    // 3778405 for the point mode without a point, then 3778406 and 3778407 for a negative extension or stop
    // distance; a distance without its builder is not checked.
    int validate_nothrow() override;
    // Writes the items that apply, then commits the value builders.
    void CommitToImpl() override;

    InheritableDoubleBuilder* GetAxialBuilder() const;
    InheritableDoubleBuilder* GetRadialBuilder() const;
    InheritableDoubleBuilder* GetExtendDistanceBuilder() const;
    InheritableDoubleBuilder* GetStopDistanceBuilder() const;
    JA_INITIAL_PROFILE_PLUNGE_modes GetInitialProfilePlungeMode() const { return m_initialProfilePlungeMode; }
    void SetInitialProfilePlungeMode(JA_INITIAL_PROFILE_PLUNGE_modes mode)
    {
        merrow::glue::Store(this, m_initialProfilePlungeMode, mode);
    }
    tag_t GetInitialProfilePlungePoint() const { return m_initialProfilePlungePoint; }
    void SetInitialProfilePlungePoint(tag_t point) { merrow::glue::Store(this, m_initialProfilePlungePoint, point); }

protected:
    InitialProfilePlunge(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
    // 580105 for a plunge point naming no object that item 2940 does not hold.
    int AskCommitRefusal(bool raise) override;

private:
#define InitialProfilePlunge_ATTRIBUTES(A)                                                                           \
    A(JA_INITIAL_PROFILE_PLUNGE_modes, initialProfilePlungeMode)                                                     \
    A(tag_t, initialProfilePlungePoint)                                                                              \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, initialProfilePlungeAxial,                                   \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, initialProfilePlungeRadial,                                  \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, extendDistance,                                              \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, stopDistance,                                                \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))
    MERROW_ATTRIBUTES(InitialProfilePlunge_ATTRIBUTES);
};

class MERROW_API InitialProfilePlungeFactory {
public:
    static InitialProfilePlunge* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
