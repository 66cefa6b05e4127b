#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"
#include "turning/CamBuilder_SpunOutlineGeom.hpp"

#include <vector>

struct CSYS_s;

namespace VORN::CamBuilder {

extern MERROW_API int SpunOutlineClassId;
class SpunOutlineSet;

// The dialog's list of section-plane rows of one spun outline, by angle (2) or by points (3); its commit writes
// the rows back into the spun outline, which is committed on its own.
class MERROW_API SpunOutline : public CamCiBaseBuilder {
    MERROW_OM_CLASS(SpunOutline);

public:
    // The PARAM its rows belong to, for the dialog's row builders.
    using CamCiBaseBuilder::GetParamObject;
    int validate_nothrow() override { return 0; }
    void CommitToImpl() override;

    virtual bool IsSpunOutlineForPart() const;
    // The angles of the section planes the rows describe; empty without rows.
    virtual std::vector<double> GetSectionPlaneAngles();
    virtual void GetSolidBoxing(double* box);
    // Takes the row out of the list (the rows after it move up) and deletes it at once, without an update.
    virtual void DeleteSectionPlaneSet(SpunOutlineSet* set);
    // Appends a row not yet in the list.
    virtual void AppendSectionPlaneSet(SpunOutlineSet* set);
    virtual void GetDefaultSettings(double* startAngle, double* increment, int* number) const;
    virtual void GetCsys(CSYS_s* csys);
    // The filled rows into new host-heap arrays the caller frees with SM_free (each pointer given may be null);
    // returns their number, and null arrays when there are none.
    virtual int GetPlanesList(double** startAngles, double** increments, int** numbers, unsigned** points) const;

    SpunOutlineGeom* GetGeomBuilder() const { return m_spunOutlineGeom.get(); }
    int GetCreationMethod() const { return m_creationMethod; }
    SpunOutlineSet* GetPlaneListElement(int index) const;
    int GetPlaneListLength() const { return m_planeList.size(); }

protected:
    SpunOutline(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null builder raises 3775002, a method other than 2 or 3 3775001.
    void InitCreate(SpunOutlineGeom* geom, PARAM_turn_spun_outline_type_t method);

private:
    int FindItemIndex(const SpunOutlineSet* set) const;
    void SetPlaneListElement(int index, SpunOutlineSet* set);
    void SetPlaneListLength(int length) { merrow::glue::SetLength(this, m_planeListAttId, length); }

#define SpunOutline_ATTRIBUTES(A)                                                                                     \
    A(OM::Ref<SpunOutlineGeom>, spunOutlineGeom, MERROW_ALLOWED("VORN::CamBuilder::SpunOutlineGeom"))                 \
    A(merrow::glue::OwnedRefVla<SpunOutlineSet>, planeList, MERROW_ALLOWED("VORN::CamBuilder::SpunOutlineSet"))       \
    A(int, creationMethod)
    MERROW_ATTRIBUTES(SpunOutline_ATTRIBUTES);
};

class MERROW_API SpunOutlineFactory {
public:
    static SpunOutline* Create(SpunOutlineGeom* geom, PARAM_turn_spun_outline_type_t method);
};

} // namespace VORN::CamBuilder
