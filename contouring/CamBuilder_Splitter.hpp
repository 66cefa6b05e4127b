#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int SplitterClassId;
class MultiBladeSplittersGeometry;

// One splitter blade: its wall and blend faces. Its owner writes them.
class MERROW_API Splitter : public CamCiBaseBuilder {
    MERROW_OM_CLASS(Splitter);

public:
    char* ask_journal_class_name() override;
    // 3775002 without a PARAM.
    int validate_nothrow() override;

    // Take out the first face equal to the tag; nothing when there is none. Answer -1.
    virtual int RemoveWallFace(tag_t face);
    virtual int RemoveBlendFace(tag_t face);
    // The blend faces the core proposes between the owner's hub faces and the wall faces: false, outputs untouched,
    // without wall or hub faces, part geometry or proposed faces; else faces receives an array the caller frees with
    // SM_free.
    virtual bool PreselectBlends(int* count, tag_t** faces);

    MultiBladeSplittersGeometry* GetSplittersGeometryBuilder() const;
    void SetSplittersGeometryBuilder(MultiBladeSplittersGeometry* owner);
    const OM::Vla<tag_t>& GetWallFaces() const { return m_wallFaces; }
    int GetWallFacesCount() const { return m_wallFaces.size(); }
    void SetWallFacesCount(int count) { merrow::glue::SetLength(this, m_wallFacesAttId, count); }
    // An index outside the faces raises the object manager's index error; the count appends.
    tag_t GetWallFacesElement(int index) const;
    void SetWallFacesElement(int index, tag_t face);
    const OM::Vla<tag_t>& GetBlendFaces() const { return m_blendFaces; }
    int GetBlendFacesCount() const { return m_blendFaces.size(); }
    void SetBlendFacesCount(int count) { merrow::glue::SetLength(this, m_blendFacesAttId, count); }
    tag_t GetBlendFacesElement(int index) const;
    void SetBlendFacesElement(int index, tag_t face);
    bool IsNewCreated() const { return m_newCreated; }
    void SetNewCreated(bool created) { merrow::glue::Store(this, m_newCreated, created); }

protected:
    Splitter(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // Nothing without an owner; else bound to the owner's PARAM, with copies of the faces.
    void InitCreate(MultiBladeSplittersGeometry* owner, tag_t* walls, int wallCount, tag_t* blends, int blendCount);

private:
#define Splitter_ATTRIBUTES(A)                                                                                       \
    A(OM::Ref<MultiBladeSplittersGeometry>, splittersGeometryBuilder,                                                \
      MERROW_ALLOWED("VORN::CamBuilder::MultiBladeSplittersGeometry"))                                               \
    A(OM::Vla<tag_t>, wallFaces)                                                                                     \
    A(OM::Vla<tag_t>, blendFaces)                                                                                    \
    A(bool, newCreated)
    MERROW_ATTRIBUTES(Splitter_ATTRIBUTES);
};

class MERROW_API SplitterFactory {
public:
    static Splitter* Create(MultiBladeSplittersGeometry* owner, tag_t* walls, int wallCount, tag_t* blends,
                            int blendCount);
};

} // namespace VORN::CamBuilder
