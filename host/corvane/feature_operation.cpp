/*
 * Defines the feature operation kinds and records which builder was last given to an operation.
 * FeatureOperationData writes the tag into the operation itself, so separate data objects for one
 * operation share it.
 */
#include "feature_operation.hpp"
#include "dostrel/journal.hpp"

#include <string>

namespace Cam {
CORVANE_DEFINE_KIND(FeatureOperation);
CORVANE_DEFINE_KIND(CylinderMilling);
CORVANE_DEFINE_KIND(ThreadMilling);
} // namespace Cam

void Cam::FeatureOperationData::SetBuilder(VORN::OM::Object* builder)
{
    m_operation->m_builder = builder ? builder->GetObjectTag() : NULL_TAG;
    if (HOST_journal_on())
        HOST_journal_record(
            {"SetBuilder", corvane::NameOf(m_operation), 0, -1, std::to_string(m_operation->m_builder)});
}

tag_t HOST_feature_operation_builder(const Cam::FeatureOperation* operation)
{
    return operation ? operation->m_builder : NULL_TAG;
}
