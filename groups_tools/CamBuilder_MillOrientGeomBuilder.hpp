#pragma once
#include "groups_tools/CamBuilder_OrientGeomBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int MillOrientGeomBuilderClassId;
class LowerLimitPlane;
class NcmAvoidancePointBuilder;
class NcmClearanceBuilder;

// A milling orientation group: the orientation group with the clearance and the four avoidance points of the
// transfer moves (from, start, return, go home) and a lower limit.
class MERROW_API MillOrientGeomBuilder : public OrientGeomBuilder {
    MERROW_OM_CLASS(MillOrientGeomBuilder);

public:
    char* ask_journal_class_name() override;
    // 3775002 without a PARAM; 3875191 to 3875194 for the first invalid point of from, start, return and go home;
    // then the clearance's own code.
    int validate_nothrow() override;
    // Validates whatever the skip flag says; the orientation, the clearance and its plane items, the points and
    // the lower limit, then the core's update of the group.
    tag_t CommitImpl() override;

    // The plane builder's plane; nothing and none without a plane builder.
    virtual void SetLowerLimitPlane(tag_t plane);
    virtual tag_t GetLowerLimitPlane();

    NcmClearanceBuilder* GetTransferClearanceBuilder() const;
    NcmAvoidancePointBuilder* GetTransferAvoidanceFromBuilder() const;
    NcmAvoidancePointBuilder* GetTransferAvoidanceStartBuilder() const;
    NcmAvoidancePointBuilder* GetTransferAvoidanceReturnBuilder() const;
    NcmAvoidancePointBuilder* GetTransferAvoidanceGohomeBuilder() const;
    LowerLimitPlane* GetPlaneBuilder() const;
    // The group owns the given builder; the one it replaces goes with the group.
    void SetPlaneBuilder(LowerLimitPlane* builder);
    int GetLowerLimitMode() const { return m_lowerLimitMode; }
    void SetLowerLimitMode(int mode) { merrow::glue::Store(this, m_lowerLimitMode, mode); }

protected:
    MillOrientGeomBuilder(int a, void* b) : OrientGeomBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
    // Also what the lower-limit plane, written last, would refuse.
    int AskCommitRefusal(bool raise) override;

private:
#define MillOrientGeomBuilder_ATTRIBUTES(A)                                                                          \
    A(merrow::glue::OwnedRef<NcmClearanceBuilder>, transferClearanceBuilder,                                         \
      MERROW_ALLOWED("VORN::CamBuilder::NcmClearanceBuilder"))                                                       \
    A(merrow::glue::OwnedRef<NcmAvoidancePointBuilder>, transferAvoidanceFromBuilder,                                \
      MERROW_ALLOWED("VORN::CamBuilder::NcmAvoidancePointBuilder"))                                                  \
    A(merrow::glue::OwnedRef<NcmAvoidancePointBuilder>, transferAvoidanceStartBuilder,                               \
      MERROW_ALLOWED("VORN::CamBuilder::NcmAvoidancePointBuilder"))                                                  \
    A(merrow::glue::OwnedRef<NcmAvoidancePointBuilder>, transferAvoidanceReturnBuilder,                              \
      MERROW_ALLOWED("VORN::CamBuilder::NcmAvoidancePointBuilder"))                                                  \
    A(merrow::glue::OwnedRef<NcmAvoidancePointBuilder>, transferAvoidanceGohomeBuilder,                              \
      MERROW_ALLOWED("VORN::CamBuilder::NcmAvoidancePointBuilder"))                                                  \
    A(int, lowerLimitMode)                                                                                           \
    A(merrow::glue::OwnedRef<LowerLimitPlane>, lowerLimitPlane, MERROW_ALLOWED("VORN::CamBuilder::LowerLimitPlane"))
    MERROW_ATTRIBUTES(MillOrientGeomBuilder_ATTRIBUTES);
};

class MERROW_API MillOrientGeomBuilderFactory {
public:
    static MillOrientGeomBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
