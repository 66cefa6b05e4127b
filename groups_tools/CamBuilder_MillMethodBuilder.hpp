#pragma once
#include "groups_tools/CamBuilder_MethodBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int MillMethodBuilderClassId;
class FeedsBuilder;
class InheritableDoubleBuilder;

// A milling method group: the method group with its feeds. Its part stock is edited and committed through the
// cut parameters.
class MERROW_API MillMethodBuilder : public MethodBuilder {
    MERROW_OM_CLASS(MillMethodBuilder);

public:
    char* ask_journal_class_name() override;
    // Validates unless the skip flag is set; the feeds, the part stock, then the method group.
    tag_t CommitImpl() override;

    // None: the class never makes one.
    InheritableDoubleBuilder* GetStockPartBuilder() const;
    FeedsBuilder* GetFeedsBuilder() const;

protected:
    MillMethodBuilder(int a, void* b) : MethodBuilder(a, b) {}
    CamBaseBuilder* GetMethodFeeds() const override;
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
#define MillMethodBuilder_ATTRIBUTES(A)                                                                              \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, stockPartBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<FeedsBuilder>, feedsBuilder, MERROW_ALLOWED("VORN::CamBuilder::FeedsBuilder"))
    MERROW_ATTRIBUTES(MillMethodBuilder_ATTRIBUTES);
};

class MERROW_API MillMethodBuilderFactory {
public:
    static MillMethodBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
