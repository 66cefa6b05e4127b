#pragma once
#include "framework/CamBuilder_Export.hpp"

namespace Cam {
class IMotionPath;
class ISubop;
} // namespace Cam

namespace VORN::CamBuilder {

// What a composer hands the node factory for one contour: its kind (0 non-motion, 1 non-cutting motion, 2 cutting
// motion, -1 none yet), its first and last sub-operation and its motion path. Transient: the contour builder made
// from it copies the values and takes the motion path over.
class MERROW_API KvaroTpContourData {
public:
    KvaroTpContourData() = default;
    KvaroTpContourData(int kind, Cam::ISubop* first, Cam::ISubop* last, Cam::IMotionPath* motionPath)
        : m_contourKind(kind), m_firstSubop(first), m_lastSubop(last), m_motionPath(motionPath)
    {
    }

    int GetContourKind() const { return m_contourKind; }
    void SetContourKind(int kind) { m_contourKind = kind; }
    Cam::ISubop* GetFirstSubop() const { return m_firstSubop; }
    void SetFirstSubop(Cam::ISubop* subop) { m_firstSubop = subop; }
    Cam::ISubop* GetLastSubop() const { return m_lastSubop; }
    void SetLastSubop(Cam::ISubop* subop) { m_lastSubop = subop; }
    Cam::IMotionPath* GetMotionPath() const { return m_motionPath; }
    void SetMotionPath(Cam::IMotionPath* path) { m_motionPath = path; }

private:
    int m_contourKind = -1;
    Cam::ISubop* m_firstSubop = nullptr;
    Cam::ISubop* m_lastSubop = nullptr;
    Cam::IMotionPath* m_motionPath = nullptr;
};

} // namespace VORN::CamBuilder
