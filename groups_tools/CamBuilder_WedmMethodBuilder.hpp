#pragma once
#include "groups_tools/CamBuilder_MethodBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int WedmMethodBuilderClassId;
class FeedsWedmBuilder;

// A wire-EDM method group: the method group with its wire-EDM feeds.
class MERROW_API WedmMethodBuilder : public MethodBuilder {
    MERROW_OM_CLASS(WedmMethodBuilder);

public:
    char* ask_journal_class_name() override;
    // Validates unless the skip flag is set; the feeds, then the method group.
    tag_t CommitImpl() override;

    FeedsWedmBuilder* GetFeedsBuilder() const;

protected:
    WedmMethodBuilder(int a, void* b) : MethodBuilder(a, b) {}
    CamBaseBuilder* GetMethodFeeds() const override;
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
#define WedmMethodBuilder_ATTRIBUTES(A)                                                                              \
    A(merrow::glue::OwnedRef<FeedsWedmBuilder>, feedsBuilder, MERROW_ALLOWED("VORN::CamBuilder::FeedsWedmBuilder"))
    MERROW_ATTRIBUTES(WedmMethodBuilder_ATTRIBUTES);
};

class MERROW_API WedmMethodBuilderFactory {
public:
    static WedmMethodBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
