#pragma once
#include "dostrel/om.hpp"
#include "framework/CamBuilder_Export.hpp"
#include "kestrin/tp_topol.hpp"

#include <memory>

namespace VORN::CamBuilder {

class ToolPath;

// Builder of a path-root node: composes the node's regions and contours from a tool path or from a motion path,
// which it owns. Copies share them; the last copy deletes the tool path and releases the motion path, once.
class MERROW_API KvaroTpBuilder : public Cam::TPBuilder {
public:
    explicit KvaroTpBuilder(ToolPath* toolPath);
    explicit KvaroTpBuilder(Cam::IMotionPath* motionPath);
    KvaroTpBuilder(const KvaroTpBuilder& other) = default;
    KvaroTpBuilder& operator=(const KvaroTpBuilder& other) = default;
    ~KvaroTpBuilder() override = default;

    // Another path-root builder's tool path and motion path; any other builder changes nothing.
    KvaroTpBuilder& operator=(const Cam::ITPBuilder& other) override;
    Cam::ITPBuilder* Clone() const override { return new KvaroTpBuilder(*this); }
    // Builds the node's regions and contours; 0.
    int Compose(const Cam::ITPTopol* topol, Cam::ITPNode* node) override;

    // Null once the tool path is gone.
    ToolPath* GetToolPath() const;
    Cam::IMotionPath* GetMotionPath() const;

private:
    // What the copies share: the tool path by tag (one deleted meanwhile is not deleted again) and the motion path.
    struct Owned {
        tag_t toolPath = NULL_TAG;
        Cam::IMotionPath* motionPath = nullptr;
        Owned() = default;
        Owned(const Owned&) = delete;
        Owned& operator=(const Owned&) = delete;
        ~Owned();
    };

    std::shared_ptr<Owned> m_owned;
};

} // namespace VORN::CamBuilder
