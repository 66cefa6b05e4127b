#pragma once
#include "contouring/CamBuilder_Blade.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int BlendFinishClassId;
class BladeFinishGeom;
class BladeStartPoint;
class CutBand;
class CutSides;
class DriveMode;
class Sequence;
class SurfaceContourBuilder;

// The blend finishing drive (code 160): the blade base with the cut sequence, the three choices of blade
// finishing, the drive mode and the cut band.
class MERROW_API BlendFinish : public Blade {
    MERROW_OM_CLASS(BlendFinish);

public:
    char* ask_journal_class_name() override;
    // The blade base's check, then the drive mode's, then the cut band's.
    int validate_nothrow() override;
    // The blade base's commit, then sequence, start point, sides to cut, geometry to finish, drive mode, cut band.
    void CommitToImpl() override;
    void UpdateData() override;

    Sequence* GetSequence() const;
    BladeStartPoint* GetStartPoint() const;
    CutSides* GetCutSides() const;
    BladeFinishGeom* GetFinishGeometry() const;
    DriveMode* GetDriveMode() const;
    CutBand* GetCutBand() const;
    int GetSplitterCount() const { return SplitterCount(); }
    void SetSequence(Sequence* builder);
    void SetStartPoint(BladeStartPoint* builder);

protected:
    BlendFinish(int a, void* b) : Blade(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param, SurfaceContourBuilder* owner);
    void SetCutSides(CutSides* builder);
    void SetFinishGeometry(BladeFinishGeom* builder);
    void SetDriveMode(DriveMode* builder);
    void SetCutBand(CutBand* builder);

private:
    void Initialize() override;

#define BlendFinish_ATTRIBUTES(A)                                                                                    \
    A(merrow::glue::OwnedRef<Sequence>, sequence, MERROW_ALLOWED("VORN::CamBuilder::Sequence"))                      \
    A(merrow::glue::OwnedRef<BladeStartPoint>, startPoint, MERROW_ALLOWED("VORN::CamBuilder::BladeStartPoint"))      \
    A(merrow::glue::OwnedRef<CutSides>, cutSides, MERROW_ALLOWED("VORN::CamBuilder::CutSides"))                      \
    A(merrow::glue::OwnedRef<BladeFinishGeom>, finishGeometry, MERROW_ALLOWED("VORN::CamBuilder::BladeFinishGeom"))  \
    A(merrow::glue::OwnedRef<DriveMode>, driveMode, MERROW_ALLOWED("VORN::CamBuilder::DriveMode"))                   \
    A(merrow::glue::OwnedRef<CutBand>, cutBand, MERROW_ALLOWED("VORN::CamBuilder::CutBand"))
    MERROW_ATTRIBUTES(BlendFinish_ATTRIBUTES);
};

class MERROW_API BlendFinishFactory {
public:
    static BlendFinish* Create(PARAM* param, SurfaceContourBuilder* owner);
};

} // namespace VORN::CamBuilder
