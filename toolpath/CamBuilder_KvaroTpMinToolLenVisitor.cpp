/*
 * Replays each visited contour into a temporary motion path, measures that path and keeps the
 * largest length seen, starting from zero; a null contour leaves it unchanged.
 */
#include "toolpath/CamBuilder_KvaroTpMinToolLenVisitor.hpp"
#include "corvane/motion_path.hpp"
#include "corvane/tool_len.hpp"

namespace VORN::CamBuilder {

int KvaroTpMinToolLenVisitor::Visit(Cam::TPContourRoot* contour)
{
    if (!contour)
        return 0;
    Cam::IMotionPath* path = Cam::MotionPathFactory::MakeBufferedPath();
    contour->Output(path);
    double length = TOOL_LEN_calc_min_length(m_toolLen, path);
    if (length > m_minToolLen)
        m_minToolLen = length;
    path->Release();
    return 0;
}

} // namespace VORN::CamBuilder
