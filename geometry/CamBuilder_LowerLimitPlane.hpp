#pragma once
#include "geometry/CamBuilder_CamPlane.hpp"

namespace VORN::CamBuilder {

class SmartPlaneCompBuilder;
extern MERROW_API int LowerLimitPlaneClassId;

// The lower-limit plane, item 1201. A plane that belongs to the parent is edited through a smart plane.
class MERROW_API LowerLimitPlane : public CamPlane {
    MERROW_OM_CLASS(LowerLimitPlane);

public:
    // What the smart plane's commit would refuse.
    int validate_nothrow() override { return CommitRefusal(); }
    void CommitToImpl() override;
    void SetPlane(tag_t plane) override;
    tag_t GetPlane() override;

protected:
    LowerLimitPlane(int a, void* b) : CamPlane(a, b) {}
    void InitCreate(PARAM* param);
    tag_t GetInitialPlaneTag() override;
    void CommitPlaneTag(tag_t plane) override;
    // A plane the smart plane carries is the parent's.
    bool OwnsInitialPlane() const override { return !SmartPlane(); }
    int AskCommitRefusal(bool raise) override;

private:
    SmartPlaneCompBuilder* SmartPlane() const;

#define LowerLimitPlane_ATTRIBUTES(A)                                                                                 \
    A(merrow::glue::OwnedRef<SmartPlaneCompBuilder>, smartPlane, MERROW_ALLOWED("VORN::CamBuilder::SmartPlaneCompBuilder"))
    MERROW_ATTRIBUTES(LowerLimitPlane_ATTRIBUTES);
};

class MERROW_API LowerLimitPlaneFactory {
public:
    static LowerLimitPlane* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
