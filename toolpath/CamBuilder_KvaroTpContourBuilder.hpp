#pragma once
#include "framework/CamBuilder_Export.hpp"
#include "kestrin/tp_topol.hpp"

#include <memory>

namespace Cam {
class ISubop;
} // namespace Cam

namespace VORN::CamBuilder {

class KvaroTpContourData;

// Builder of a contour node: the contour's kind, first and last sub-operation, and its motion path, which it owns.
// Copies share the motion path; the last of them releases it.
class MERROW_API KvaroTpContourBuilder : public Cam::TPBuilder {
public:
    // Kind -1, nothing else.
    KvaroTpContourBuilder() = default;
    // The record's values; the builder takes its motion path over (the record is left without one).
    explicit KvaroTpContourBuilder(KvaroTpContourData* data);
    KvaroTpContourBuilder(const KvaroTpContourBuilder& other) = default;
    KvaroTpContourBuilder& operator=(const KvaroTpContourBuilder& other) = default;
    ~KvaroTpContourBuilder() override = default;

    // Another contour builder's values; any other builder changes nothing.
    KvaroTpContourBuilder& operator=(const Cam::ITPBuilder& other) override;
    Cam::ITPBuilder* Clone() const override { return new KvaroTpContourBuilder(*this); }
    // The motion path's events through a split functor into the target; what that processing answers (0 without a
    // motion path).
    int Output(Cam::ITPNode* node, Cam::IMotionPath* target) override;
    void Display(Cam::ITPNode* node) override;
    // "Non-motion contour", "Non-cut contour", "Cut contour", else "Unknown contour type".
    const char* GetName() const override;

    int GetContourKind() const { return m_contourKind; }
    Cam::ISubop* GetFirstSubop() const { return m_firstSubop; }
    Cam::ISubop* GetLastSubop() const { return m_lastSubop; }
    Cam::IMotionPath* GetMotionPath() const { return m_motionPath.get(); }

private:
    int m_contourKind = -1;
    Cam::ISubop* m_firstSubop = nullptr;
    Cam::ISubop* m_lastSubop = nullptr;
    std::shared_ptr<Cam::IMotionPath> m_motionPath;
};

} // namespace VORN::CamBuilder
