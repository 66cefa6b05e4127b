/*
 * Declares the tracking builder for generic solid tools and its factory; both take the tracking
 * object and an unsigned cutter value, which InitCreate hands on to the solid tracking base.
 */
#pragma once
#include "groups_tools/CamBuilder_SolidTrackingBuilder.hpp"

class CSO;

namespace VORN::CamBuilder {

extern MERROW_API int GenericTrackingBuilderClassId;

// A tracking point of a generic solid tool.
class MERROW_API GenericTrackingBuilder : public SolidTrackingBuilder {
    MERROW_OM_CLASS(GenericTrackingBuilder);

public:
    char* ask_journal_class_name() override;

protected:
    GenericTrackingBuilder(int a, void* b) : SolidTrackingBuilder(a, b) {}
    void InitCreate(CSO* object, unsigned cutter);
};

class MERROW_API GenericTrackingBuilderFactory {
public:
    static GenericTrackingBuilder* Create(CSO* object, unsigned cutter);
};

} // namespace VORN::CamBuilder
