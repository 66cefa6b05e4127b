#pragma once
// Feature operations of the CAM core (cylinder milling, thread milling): operations whose feature-operation data
// know the builder that edits them.
#include "corvane/param.hpp"

namespace Cam {
class FeatureOperation;
}

// Read-back: the tag of the builder the operation's data were last given; 0 for none.
HOST_API tag_t HOST_feature_operation_builder(const Cam::FeatureOperation* operation);

namespace Cam {

// The feature-operation data of one operation.
class HOST_API FeatureOperationData {
public:
    explicit FeatureOperationData(FeatureOperation* operation) : m_operation(operation) {}
    // The builder that edits the operation (null: none); recorded only. Journal SetBuilder(O, <tag>).
    void SetBuilder(VORN::OM::Object* builder);

private:
    FeatureOperation* m_operation;
};

class HOST_API FeatureOperation : public OPR {
public:
    using BaseKind = OPR;
    static constexpr const char* ClassName = "VORN::Cam::FeatureOperation";
    static int ClassId;
    FeatureOperation(int a, void* b) : OPR(a, b) {}

    FeatureOperationData GetFeatureOperationData() { return FeatureOperationData(this); }

private:
    friend class FeatureOperationData;
    friend tag_t(::HOST_feature_operation_builder)(const FeatureOperation* operation);
    tag_t m_builder = NULL_TAG;
};

CORVANE_DECLARE_KIND(CylinderMilling, FeatureOperation, "VORN::Cam::CylinderMilling");
CORVANE_DECLARE_KIND(ThreadMilling, FeatureOperation, "VORN::Cam::ThreadMilling");

} // namespace Cam
