#pragma once
#include "groups_tools/CamBuilder_MethodBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int DrillMethodBuilderClassId;
class FeedsBuilder;

// A drilling method group: the method group with its feeds.
class MERROW_API DrillMethodBuilder : public MethodBuilder {
    MERROW_OM_CLASS(DrillMethodBuilder);

public:
    char* ask_journal_class_name() override;
    // Validates unless the skip flag is set; the feeds, then the method group.
    tag_t CommitImpl() override;

    FeedsBuilder* GetFeedsBuilder() const;

protected:
    DrillMethodBuilder(int a, void* b) : MethodBuilder(a, b) {}
    CamBaseBuilder* GetMethodFeeds() const override;
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
#define DrillMethodBuilder_ATTRIBUTES(A)                                                                             \
    A(merrow::glue::OwnedRef<FeedsBuilder>, feedsBuilder, MERROW_ALLOWED("VORN::CamBuilder::FeedsBuilder"))
    MERROW_ATTRIBUTES(DrillMethodBuilder_ATTRIBUTES);
};

class MERROW_API DrillMethodBuilderFactory {
public:
    static DrillMethodBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
