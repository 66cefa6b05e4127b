/*
 * Holds the faces of one geometry type in a tag array between the PARAM and the user. Creation
 * loads the stored faces, edits change only the array, and commit writes it back if the modified
 * flag is set. Commit also flags the matching part of the operation's blade feature as changed.
 */
#include "contouring/CamBuilder_MultiBladeBaseGeometry.hpp"
#include "contouring/CamBuilder_MultiBladeFaces.hpp"
#include "corvane/geomstore.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "pellarn/blade_feature.hpp"

namespace VORN::CamBuilder {

namespace Mbf = MultiBladeFaces;

void MultiBladeBaseGeometry::InitCreate(PARAM* param, int type)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "MultiBladeBaseGeometry class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    // Stored before the early return, because commit and the feature update read the type from
    // here even when it does not apply.
    merrow::glue::StoreValue(this, m_paramIndex, type);
    if (AskParamStatus(type) == PARAM_STATUS_NOT_APPLICABLE)
        return;
    Mbf::Pool pool = Mbf::NewPool("Blade Pool");
    const std::vector<tag_t> faces = Mbf::Read(param, type, pool.get());
    // No faces over none, the usual case, writes nothing: two array stores spared.
    if (!faces.empty() || m_selectionTag.size() != 0)
        Mbf::Assign(this, m_selectionTagAttId, faces.data(), static_cast<int>(faces.size()));
}

char* MultiBladeBaseGeometry::ask_journal_class_name() { return SM_string_copy("CAM.MultiBladeBaseGeometry"); }

int MultiBladeBaseGeometry::validate_nothrow()
{
    // A code from the base class wins over the missing PARAM.
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

tag_t MultiBladeBaseGeometry::GetSelectionTagElement(int index) const
{
    if (index < 0 || index >= m_selectionTag.size())
        OM::VariableObject::ThrowIndexOutOfRange(&m_selectionTag, index);
    return m_selectionTag[index];
}

void MultiBladeBaseGeometry::SetSelectionTagElement(int index, tag_t face)
{
    merrow::glue::SetTagElement(this, m_selectionTagAttId, index, face);
}

// The modified flag is not touched here, so a removal reaches the PARAM only after
// SetModified(true).
int MultiBladeBaseGeometry::RemoveFace(tag_t face)
{
    Mbf::RemoveFirst(this, m_selectionTagAttId, m_selectionTag, face);
    return -1;
}

void MultiBladeBaseGeometry::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    // Each early return below leaves the modified flag as it was, so a geometry that is inherited
    // now can still be written by a later commit.
    const int type = m_paramIndex;
    // The flag first: an unmodified geometry, the usual one, costs no item traffic.
    if (!m_isModified || !param || AskParamStatus(type) == PARAM_STATUS_NOT_APPLICABLE ||
        NCGEOM_is_inherited_geom_type(param, type))
        return;
    UpdateRuntimeGeom();
    // An empty array has no element 0 to point at, and means that the stored geometry is to be
    // deleted.
    if (m_selectionTag.size() > 0) {
        Mbf::Pool pool = Mbf::NewPool("Blade Pool");
        Mbf::Write(param, type, pool.get(), m_selectionTag.size(), &m_selectionTag[0]);
    } else {
        NCGEOM_delete_geom_of_type(param, type);
    }
    // Cleared last, so a repeated commit without new changes does nothing.
    SetModified(false);
}

void MultiBladeBaseGeometry::UpdateRuntimeGeom()
{
    PARAM* param = GetParamObject();
    // Only a PARAM of the SCOPR class is asked for a blade feature.
    if (!param || !OM::IsSubClass(param->GetClassId(), SCOPR::ClassId))
        return;
    Cam::BladeFeature* feature = SCOPR_ask_blade_feature_ptr(param);
    if (!feature)
        return;
    // A type of 7099, for example, sets bladeChanged alone; a type not listed sets no flag.
    switch (m_paramIndex) {
    case 7097: feature->hubChanged = true; break;
    case 7099: feature->bladeChanged = true; break;
    case 7100: feature->bladeBlendChanged = true; break;
    case 7098: feature->shroudChanged = true; break;
    default: break;
    }
}

} // namespace VORN::CamBuilder
