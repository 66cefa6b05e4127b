#pragma once
#include "geometry/CamBuilder_CamPlane.hpp"

namespace VORN::CamBuilder {

class SmartPlaneCompBuilder;
extern MERROW_API int NcmEngRetPlaneClassId;

// The plane of an engage or retract, a tag item of its data. A plane that the data inherits, or none at all,
// is edited through a smart plane.
class MERROW_API NcmEngRetPlane : public CamPlane {
    MERROW_OM_CLASS(NcmEngRetPlane);

public:
    void CommitToImpl() override;
    void SetPlane(tag_t plane) override;
    tag_t GetPlane() override;

    int GetParamIndex() const { return m_paramIndex; }

protected:
    NcmEngRetPlane(int a, void* b) : CamPlane(a, b) {}
    // index: the plane's tag item.
    void InitCreate(PARAM* object, int index);
    tag_t GetInitialPlaneTag() override;
    void CommitPlaneTag(tag_t plane) override;
    // A plane the smart plane carries is the parent's.
    bool OwnsInitialPlane() const override { return !SmartPlane(); }
    // What the smart plane's commit would refuse.
    int AskCommitRefusal(bool raise) override;

private:
    SmartPlaneCompBuilder* SmartPlane() const;

#define NcmEngRetPlane_ATTRIBUTES(A)                                                                                  \
    A(merrow::glue::OwnedRef<SmartPlaneCompBuilder>, smartPlane,                                                      \
      MERROW_ALLOWED("VORN::CamBuilder::SmartPlaneCompBuilder"))                                                      \
    A(int, paramIndex)
    MERROW_ATTRIBUTES(NcmEngRetPlane_ATTRIBUTES);
};

class MERROW_API NcmEngRetPlaneFactory {
public:
    static NcmEngRetPlane* Create(PARAM* object, int index);
};

} // namespace VORN::CamBuilder
