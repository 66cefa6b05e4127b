/*
 * Keeps one contour's kind, sub-operation range and motion path, taken from the record the
 * composition fills, and replays the path for output or display.
 */
#include "toolpath/CamBuilder_KvaroTpContourBuilder.hpp"
#include "corvane/motion_path.hpp"
#include "toolpath/CamBuilder_KvaroTpContourData.hpp"

namespace VORN::CamBuilder {

namespace {

// The last owner of a motion path releases it.
std::shared_ptr<Cam::IMotionPath> KvaroContourOwnedPath(Cam::IMotionPath* path)
{
    // A shared pointer made from null with a deleter would still call it, and so call Release on
    // null.
    if (!path)
        return {};
    return std::shared_ptr<Cam::IMotionPath>(path, [](Cam::IMotionPath* owned) { owned->Release(); });
}

} // namespace

KvaroTpContourBuilder::KvaroTpContourBuilder(KvaroTpContourData* data)
{
    if (!data)
        return;
    m_contourKind = data->GetContourKind();
    m_firstSubop = data->GetFirstSubop();
    m_lastSubop = data->GetLastSubop();
    m_motionPath = KvaroContourOwnedPath(data->GetMotionPath());
    // Marks the path as taken: the composer releases whatever path the record still holds, which
    // would otherwise be a second release.
    data->SetMotionPath(nullptr);
}

KvaroTpContourBuilder& KvaroTpContourBuilder::operator=(const Cam::ITPBuilder& other)
{
    // The cast type selects the defaulted copy assignment; assigning through the base type would
    // call this operator again.
    if (const auto* contour = dynamic_cast<const KvaroTpContourBuilder*>(&other))
        *this = *contour;
    return *this;
}

int KvaroTpContourBuilder::Output(Cam::ITPNode*, Cam::IMotionPath* target)
{
    if (!m_motionPath)
        return 0;
    Cam::KvaroTpSplitVisitorFtor split(target);
    return m_motionPath->Process(split);
}

void KvaroTpContourBuilder::Display(Cam::ITPNode*)
{
    if (m_motionPath)
        m_motionPath->Display();
}

const char* KvaroTpContourBuilder::GetName() const
{
    switch (m_contourKind) {
    case 0: return "Non-motion contour";
    case 1: return "Non-cut contour";
    case 2: return "Cut contour";
    default: return "Unknown contour type";
    }
}

} // namespace VORN::CamBuilder
