#pragma once
#include "corvane/param.hpp"
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int GeometryCiBuilderClassId;

// The geometry page of an operation or group: the geometry items outside its Geometry objects.
class MERROW_API GeometryCiBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(GeometryCiBuilder);

public:
    // 3775002 without a PARAM.
    int validate_nothrow() override;
    void CommitTo() override;
    char* ask_journal_class_name() override;

    // Item 1786; false where the item does not apply.
    bool IsAutoWallSel() const { return m_autoWallSelection; }
    void SetAutoWallSel(bool on) { merrow::glue::StoreValue(this, m_autoWallSelection, on); }

protected:
    GeometryCiBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
#define GeometryCiBuilder_ATTRIBUTES(A) A(bool, autoWallSelection)
    MERROW_ATTRIBUTES(GeometryCiBuilder_ATTRIBUTES);
};

class MERROW_API GeometryCiBuilderFactory {
public:
    static GeometryCiBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
