#pragma once
#include "contouring/CamBuilder_Blade.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int BladeFinishClassId;
class BladeFinishGeom;
class BladeStartPoint;
class CutSides;
class SurfaceContourBuilder;

// The blade finishing drive (code 150): the blade base with the start point, the sides to cut and the geometry
// to finish. Sides to cut 5 makes the trailing edge commit its edge point; the choice takes effect when the drive
// is made or refreshed.
class MERROW_API BladeFinish : public Blade {
    MERROW_OM_CLASS(BladeFinish);

public:
    char* ask_journal_class_name() override;
    // The blade base's commit, then start point, sides to cut and geometry to finish.
    void CommitToImpl() override;
    void UpdateData() override;

    BladeStartPoint* GetStartPoint() const;
    CutSides* GetCutSides() const;
    BladeFinishGeom* GetFinishGeometry() const;
    int GetSplitterCount() const { return SplitterCount(); }

protected:
    BladeFinish(int a, void* b) : Blade(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param, SurfaceContourBuilder* owner);
    void SetStartPoint(BladeStartPoint* builder);
    void SetCutSides(CutSides* builder);
    void SetFinishGeometry(BladeFinishGeom* builder);

private:
    void Initialize() override;

#define BladeFinish_ATTRIBUTES(A)                                                                                    \
    A(merrow::glue::OwnedRef<BladeStartPoint>, startPoint, MERROW_ALLOWED("VORN::CamBuilder::BladeStartPoint"))      \
    A(merrow::glue::OwnedRef<CutSides>, cutSides, MERROW_ALLOWED("VORN::CamBuilder::CutSides"))                      \
    A(merrow::glue::OwnedRef<BladeFinishGeom>, finishGeometry, MERROW_ALLOWED("VORN::CamBuilder::BladeFinishGeom"))
    MERROW_ATTRIBUTES(BladeFinish_ATTRIBUTES);
};

class MERROW_API BladeFinishFactory {
public:
    static BladeFinish* Create(PARAM* param, SurfaceContourBuilder* owner);
};

} // namespace VORN::CamBuilder
