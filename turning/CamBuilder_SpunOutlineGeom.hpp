#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int SpunOutlineGeomClassId;

// The spun outline of a turning boundary, for the part (item 3450) or the blank (3451).
class MERROW_API SpunOutlineGeom : public CamCiBaseBuilder {
    MERROW_OM_CLASS(SpunOutlineGeom);

public:
    char* ask_journal_class_name() override;

    int GetParamIndex() const { return m_paramIndex; }
    // On the blank's builder: the part's one.
    SpunOutlineGeom* GetPartSpunOutline() const { return m_partSpunOutline.get(); }
    void SetPartSpunOutline(SpunOutlineGeom* part) { OM::SetReferencedObject(this, m_partSpunOutlineAttId, part); }

protected:
    SpunOutlineGeom(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param, int paramIndex);

private:
#define SpunOutlineGeom_ATTRIBUTES(A)                                                                                 \
    A(OM::Ref<SpunOutlineGeom>, partSpunOutline, MERROW_ALLOWED("VORN::CamBuilder::SpunOutlineGeom"))                 \
    A(int, paramIndex)
    MERROW_ATTRIBUTES(SpunOutlineGeom_ATTRIBUTES);
};

class MERROW_API SpunOutlineGeomFactory {
public:
    static SpunOutlineGeom* Create(PARAM* param, int paramIndex);
};

} // namespace VORN::CamBuilder
