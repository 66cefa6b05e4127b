/*
 * Presents the multiple-ramping switch and pattern as one type value, and owns the builder for the
 * maximum ramp length. Creation touches only that builder; switch and pattern are left as they
 * are.
 */
#include "turning/CamBuilder_MultiRamp.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kMrMaxRampLengthItem = 2867;
} // namespace

void MultiRamp::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "Multi ramp class requires PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    // A repeated InitCreate keeps the same builder, so a pointer a caller already holds is not
    // replaced.
    if (InheritableDoubleBuilder* length = GetMaxRampLengthBuilder())
        length->UpdateData();
    else
        SetMaxRampLengthBuilder(InheritableDoubleBuilderFactory::Create(param, kMrMaxRampLengthItem));
}

char* MultiRamp::ask_journal_class_name() { return SM_string_copy("CAM.MultiRamp"); }

JA_MULTI_RAMP_types MultiRamp::GetMultiRampPatternType()
{
    if (m_multiRamp == 0)
        return JA_MULTI_RAMP_types{0};
    // The stored pairs (1, 0) and (1, -1) both give type 1; only (1, 1) gives 2.
    return JA_MULTI_RAMP_types{m_multiRampPattern == 1 ? 2 : 1};
}

void MultiRamp::SetMultiRampPatternType(JA_MULTI_RAMP_types type)
{
    switch (type) {
    case 1: SetMultiRamp(1), SetMultiRampPattern(0); break;
    case 2: SetMultiRamp(1), SetMultiRampPattern(1); break;
    // An unlisted type such as 7 stores (0, -1) and so reads back as 0.
    default: SetMultiRamp(0), SetMultiRampPattern(-1); break;
    }
}

InheritableDoubleBuilder* MultiRamp::GetMaxRampLengthBuilder() const { return m_maxRampLengthBuilder.get(); }

void MultiRamp::SetMaxRampLengthBuilder(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_maxRampLengthBuilderAttId, builder);
}

} // namespace VORN::CamBuilder
