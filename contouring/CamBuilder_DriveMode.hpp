#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int DriveModeClassId;
class InheritableDoubleBuilder;

// 1: the blend is driven by a reference tool larger than the cutter; 0: by the cutter.
enum JA_DRIVE_MODE_type : int {};

// How blend finishing drives the blend (item 418, stored 2 or 3): in mode 1 with a reference tool (its diameter in
// the operation's item 1000) and overlaps on floor and wall (items 7142, 7143; negative ones read as 0).
class MERROW_API DriveMode : public CamCiBaseBuilder {
    MERROW_OM_CLASS(DriveMode);

public:
    char* ask_journal_class_name() override;
    // Mode 1 only: 3775706 for a reference tool not larger than the cutter, 3775728 for a negative overlap.
    int validate_nothrow() override;
    void CommitToImpl() override;
    // The items again, and the reference diameter from them and the operation's cutter as it is now.
    void UpdateData() override;

    // 1 when stored 2, else 0.
    virtual JA_DRIVE_MODE_type GetType();
    // 1 stores 2, anything else 3.
    virtual void SetType(JA_DRIVE_MODE_type type);

    double GetRefToolDiameter() const { return m_refToolDiameter; }
    void SetRefToolDiameter(double diameter) { merrow::glue::Store(this, m_refToolDiameter, diameter); }
    InheritableDoubleBuilder* GetFloorOverlap() const;
    InheritableDoubleBuilder* GetWallOverlap() const;

protected:
    DriveMode(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
    void SetFloorOverlap(InheritableDoubleBuilder* builder);
    void SetWallOverlap(InheritableDoubleBuilder* builder);

private:
    void Initialize() override;

#define DriveMode_ATTRIBUTES(A)                                                                                      \
    A(int, type)                                                                                                     \
    A(double, refToolDiameter)                                                                                       \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, floorOverlap,                                                \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, wallOverlap,                                                 \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))
    MERROW_ATTRIBUTES(DriveMode_ATTRIBUTES);
};

class MERROW_API DriveModeFactory {
public:
    static DriveMode* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
