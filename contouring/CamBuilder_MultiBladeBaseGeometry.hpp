#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int MultiBladeBaseGeometryClassId;

// The faces of one multi-blade geometry type of a PARAM: hub 7097, shroud 7098, blade 7099. They reach the PARAM
// only when the user marked them modified.
class MERROW_API MultiBladeBaseGeometry : public CamCiBaseBuilder {
    MERROW_OM_CLASS(MultiBladeBaseGeometry);

public:
    char* ask_journal_class_name() override;
    // 3775002 without a PARAM.
    int validate_nothrow() override;
    void CommitToImpl() override;

    // Takes out the first face equal to the tag; nothing when there is none. Answers -1.
    virtual int RemoveFace(tag_t face);

    int GetSelectionTagCount() const { return m_selectionTag.size(); }
    void SetSelectionTagCount(int count) { merrow::glue::SetLength(this, m_selectionTagAttId, count); }
    // An index outside the faces raises the object manager's index error; the count appends.
    tag_t GetSelectionTagElement(int index) const;
    void SetSelectionTagElement(int index, tag_t face);
    int GetParamIndex() const { return m_paramIndex; }
    bool IsModified() const { return m_isModified; }
    void SetModified(bool modified) { merrow::glue::Store(this, m_isModified, modified); }

protected:
    MultiBladeBaseGeometry(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param, int type);

private:
    // Tells the operation's blade feature that this part of it changed.
    virtual void UpdateRuntimeGeom();

#define MultiBladeBaseGeometry_ATTRIBUTES(A)                                                                         \
    A(OM::Vla<tag_t>, selectionTag)                                                                                  \
    A(int, paramIndex)                                                                                               \
    A(bool, isModified)
    MERROW_ATTRIBUTES(MultiBladeBaseGeometry_ATTRIBUTES);
};

class MERROW_API MultiBladeBaseGeometryFactory {
public:
    static MultiBladeBaseGeometry* Create(PARAM* param, int type);
};

} // namespace VORN::CamBuilder
