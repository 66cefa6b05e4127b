/*
 * Fills a loop set and formats its label. InitCreate takes face, loop and ignored flag; the surf
 * edge and the two label numbers come later through their own setters, so SetInformation has to
 * run before the label means anything.
 */
#include "geometry/CamBuilder_CustomLoopSet.hpp"

namespace VORN::CamBuilder {

char* CustomLoopSet::ask_journal_class_name() { return SM_string_copy("CAM.CustomLoopSet"); }

void CustomLoopSet::InitCreate(PART_part* part, unsigned int face, unsigned int loop, bool ignored)
{
    init_object(part);
    SetFaceTag(face);
    SetLoopTag(loop);
    SetIgnored(ignored);
}

void CustomLoopSet::SetLoopTag(unsigned int loop) { OM_set_int(this, m_loopAttId, static_cast<int>(loop)); }

void CustomLoopSet::SetSurfEdgeTag(unsigned int surfEdge)
{
    OM_set_int(this, m_surfEdgeAttId, static_cast<int>(surfEdge));
}

void CustomLoopSet::SetInformation(int faceNumber, int loopNumber)
{
    SetFaceNumber(faceNumber);
    SetLoopNumber(loopNumber);
}

// Face number 2 and loop number 1 give "Face 2, Loop 1".
UString CustomLoopSet::GetInformation() { return UString::format("Face %d, Loop %d", GetFaceNumber(), GetLoopNumber()); }

} // namespace VORN::CamBuilder
