#pragma once
#include "geometry/CamBuilder_GeometryCollection.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int CutVolumeGeomClassId;

// The cut volumes of an operation or geometry group (item 7362, a feature set), one CutVolume seed per
// feature. An operation's set holds in-process features that wrap the group's machining features and carry
// their stocks; creating the builder over an inherited set gives the operation a set of its own.
class MERROW_API CutVolumeGeom : public GeometryCollection {
    MERROW_OM_CLASS(CutVolumeGeom);

public:
    // TESKA_CAM_CUT_VOLUME_PREVIEW, read once.
    static bool IsEnabled();

    GeometrySeed* CreateSeed() override;
    int validate_nothrow() override { return 0; }
    // Writes the set: stocks of the features kept, features no seed names removed, new ones added, then the
    // update. Nothing where item 7362 is inherited or does not apply.
    void CommitToImpl() override;
    char* ask_journal_class_name() override;
    // Highlights the volumes of the operation's in-process features, or of the group's.
    virtual void Highlight();

protected:
    CutVolumeGeom(int a, void* b) : GeometryCollection(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
};

class MERROW_API CutVolumeGeomFactory {
public:
    static CutVolumeGeom* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
