/*
 * Keeps the wall and blend faces of one splitter as two tag arrays that work alike. Edits go
 * through the attribute ids, while reads use the arrays directly. The owner supplies the PARAM at
 * creation and the hub faces from which blend faces are proposed, so an object created without an
 * owner is left as it was.
 */
#include "contouring/CamBuilder_Splitter.hpp"
#include "contouring/CamBuilder_MultiBladeFaces.hpp"
#include "contouring/CamBuilder_MultiBladeSplittersGeometry.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

namespace Mbf = MultiBladeFaces;

void Splitter::InitCreate(MultiBladeSplittersGeometry* owner, tag_t* walls, int wallCount, tag_t* blends,
                          int blendCount)
{
    if (!owner)
        return;
    SetSplittersGeometryBuilder(owner);
    CamCiBaseBuilder::InitCreate(owner->GetParamObject());
    // A null array counts as no faces whatever count comes with it.
    Mbf::Assign(this, m_wallFacesAttId, walls, walls ? wallCount : 0);
    Mbf::Assign(this, m_blendFacesAttId, blends, blends ? blendCount : 0);
}

char* Splitter::ask_journal_class_name() { return SM_string_copy("CAM.Splitter"); }

int Splitter::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

MultiBladeSplittersGeometry* Splitter::GetSplittersGeometryBuilder() const { return m_splittersGeometryBuilder.get(); }

void Splitter::SetSplittersGeometryBuilder(MultiBladeSplittersGeometry* owner)
{
    OM::SetReferencedObject(this, m_splittersGeometryBuilderAttId, owner);
}

tag_t Splitter::GetWallFacesElement(int index) const
{
    // Reading stops at the last face, so the count itself is refused here although the matching
    // setter appends there.
    if (index < 0 || index >= m_wallFaces.size())
        OM::VariableObject::ThrowIndexOutOfRange(&m_wallFaces, index);
    return m_wallFaces[index];
}

void Splitter::SetWallFacesElement(int index, tag_t face) { merrow::glue::SetTagElement(this, m_wallFacesAttId, index, face); }

tag_t Splitter::GetBlendFacesElement(int index) const
{
    if (index < 0 || index >= m_blendFaces.size())
        OM::VariableObject::ThrowIndexOutOfRange(&m_blendFaces, index);
    return m_blendFaces[index];
}

void Splitter::SetBlendFacesElement(int index, tag_t face)
{
    merrow::glue::SetTagElement(this, m_blendFacesAttId, index, face);
}

int Splitter::RemoveWallFace(tag_t face)
{
    Mbf::RemoveFirst(this, m_wallFacesAttId, m_wallFaces, face);
    // The answer is the same whether a face was found or not, so a caller cannot tell from it.
    return -1;
}

int Splitter::RemoveBlendFace(tag_t face)
{
    Mbf::RemoveFirst(this, m_blendFacesAttId, m_blendFaces, face);
    return -1;
}

bool Splitter::PreselectBlends(int* count, tag_t** faces)
{
    MultiBladeSplittersGeometry* owner = GetSplittersGeometryBuilder();
    MultiBladeBaseGeometry* hub = owner ? owner->GetHubBuilder() : nullptr;
    // The proposal lies between hub and wall, so both sides must exist before the core is asked.
    if (!hub || m_wallFaces.size() == 0)
        return false;
    return Mbf::Preselect(GetParamObject(), "Splitter Blend Preselect", Mbf::FacesOf(hub), Mbf::Copy(m_wallFaces),
                          count, faces);
}

} // namespace VORN::CamBuilder
