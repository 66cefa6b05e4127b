#pragma once
#include "corvane/param.hpp"
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int GeometryCiBuilderClassId;
class CutVolumeGeom;
class HoleBossGeom;
class MultiBladeBaseGeometry;
class MultiBladeSplittersGeometry;
class SpunOutlineGeom;

// The geometry page of an operation or group: the geometry items outside its Geometry objects. It creates
// the sub-builders its PARAM calls for and commits them with itself.
class MERROW_API GeometryCiBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(GeometryCiBuilder);

public:
    // 3775002 without a PARAM; else what the commit would refuse after its first write.
    int validate_nothrow() override;
    // What a geometry would refuse is raised before the first write, whatever the skip flag says.
    void CommitToImpl() override;
    // The commit for an owner that asked the page's refusal and validation as its own, with the page's skip flag.
    void CommitChecked();
    // Its validation less the refusal, for an owner whose refusal asks the page's: 3775002 without a PARAM.
    int ValidateParam() const { return GetParamObject() ? 0 : 3775002; }
    char* ask_journal_class_name() override;
    // Appends the observer to the page's observers.
    virtual void AddToObserverList(IGenericObserver* observer);

    MultiBladeBaseGeometry* GetHubGeometry() const;
    MultiBladeBaseGeometry* GetShroudGeometry() const;
    MultiBladeBaseGeometry* GetBladeGeometry() const;
    MultiBladeBaseGeometry* GetBladeBlendGeometry() const;
    MultiBladeSplittersGeometry* GetSplittersGeometry() const;
    HoleBossGeom* GetHoleBossGeomBuilder() const;
    SpunOutlineGeom* GetSpunOutlineGeomPart() const;
    SpunOutlineGeom* GetSpunOutlineGeomBlank() const;
    CutVolumeGeom* GetCutVolumeGeometry() const;
    // A plane object, 0 for none.
    tag_t GetFloorPlane() const { return m_floorPlane; }
    // Item 1786; false where the item does not apply.
    bool IsAutoWallSel() const { return m_autoWallSelection; }

    void SetHubGeometry(MultiBladeBaseGeometry* geometry);
    void SetShroudGeometry(MultiBladeBaseGeometry* geometry);
    void SetBladeGeometry(MultiBladeBaseGeometry* geometry);
    void SetBladeBlendGeometry(MultiBladeBaseGeometry* geometry);
    void SetSplittersGeometry(MultiBladeSplittersGeometry* geometry);
    void SetHoleBossGeomBuilder(HoleBossGeom* geometry);
    void SetFloorPlane(unsigned int plane) { OM_set_tag(this, m_floorPlaneAttId, plane); }
    void SetAutoWallSel(bool on) { merrow::glue::StoreValue(this, m_autoWallSelection, on); }

protected:
    GeometryCiBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // The geometries': each commits under its own skip flag, the hole geometry under the page's.
    int AskCommitRefusal(bool raise) override;
    // A null PARAM raises 3775002. Again on the same page, only the sub-builders still missing are made.
    void InitCreate(PARAM* param);

private:
    void InitFloor(PARAM* param);
    // A floor stored as an XForm is written only when the floor changed, or its plane was modified in place.
    void CommitFloor(PARAM* param);
    // Notes, undoably, that the made plane was given up.
    void GiveUpMadeFloorPlane();
    friend class GeometryCiBuilderGivenUpUndo;

#define GeometryCiBuilder_ATTRIBUTES(A)                                                                               \
    A(merrow::glue::OwnedRef<MultiBladeBaseGeometry>, hubGeometry,                                                    \
      MERROW_ALLOWED("VORN::CamBuilder::MultiBladeBaseGeometry"))                                                    \
    A(merrow::glue::OwnedRef<MultiBladeBaseGeometry>, shroudGeometry,                                                 \
      MERROW_ALLOWED("VORN::CamBuilder::MultiBladeBaseGeometry"))                                                    \
    A(merrow::glue::OwnedRef<MultiBladeBaseGeometry>, bladeGeometry,                                                  \
      MERROW_ALLOWED("VORN::CamBuilder::MultiBladeBaseGeometry"))                                                    \
    A(merrow::glue::OwnedRef<MultiBladeBaseGeometry>, bladeBlendGeometry,                                             \
      MERROW_ALLOWED("VORN::CamBuilder::MultiBladeBaseGeometry"))                                                    \
    A(merrow::glue::OwnedRef<MultiBladeSplittersGeometry>, splittersGeometry,                                         \
      MERROW_ALLOWED("VORN::CamBuilder::MultiBladeSplittersGeometry"))                                               \
    A(merrow::glue::OwnedRef<HoleBossGeom>, holeBossGeomBuilder, MERROW_ALLOWED("VORN::CamBuilder::HoleBossGeom"))    \
    A(merrow::glue::OwnedRef<SpunOutlineGeom>, spunOutlinePart, MERROW_ALLOWED("VORN::CamBuilder::SpunOutlineGeom")) \
    A(merrow::glue::OwnedRef<SpunOutlineGeom>, spunOutlineBlank, MERROW_ALLOWED("VORN::CamBuilder::SpunOutlineGeom"))\
    A(merrow::glue::OwnedRef<CutVolumeGeom>, cutVolumeGeom, MERROW_ALLOWED("VORN::CamBuilder::CutVolumeGeom"))        \
    A(tag_t, floorPlane)                                                                                              \
    A(bool, autoWallSelection)
    MERROW_ATTRIBUTES(GeometryCiBuilder_ATTRIBUTES);
#define GeometryCiBuilder_KEPT(K) K(made, madeFloorPlane) K(logged, madeFloorPlaneGivenUp)
    MERROW_KEPT(GeometryCiBuilder_KEPT);

    // Not an attribute: the plane InitCreate made from a stored XForm floor, 0 for none or once given up; the
    // page's until a commit writes it.
    tag_t m_madeFloorPlane = NULL_TAG;
    // Not an attribute: that plane was given up once a commit wrote another floor; an undo entry of its own puts
    // it back.
    bool m_madeFloorPlaneGivenUp = false;
};

class MERROW_API GeometryCiBuilderFactory {
public:
    static GeometryCiBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
