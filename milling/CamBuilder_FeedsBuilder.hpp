#pragma once
#include "milling/CamBuilder_FeedsBaseBuilder.hpp"

namespace VORN::CamBuilder {

class InheritableFeedBuilder;
extern MERROW_API int FeedsBuilderClassId;

// Feeds and speeds of milling, drilling, hole-making and generic-motion operations and methods.
class MERROW_API FeedsBuilder : public FeedsBaseBuilder {
    MERROW_OM_CLASS(FeedsBuilder);

public:
    // The cut feed is validated by the operation, not here.
    int validate_nothrow() override;
    void CommitTo() override;
    void InitFrom() override;
    char* ask_journal_class_name() override;

    // Item 17.
    virtual InheritableFeedBuilder* GetFeedCutBuilder() const;
    // A cut feed of 0 is accepted only by some kinds of operation.
    virtual bool IsZeroCutFeedrateAllowed();

protected:
    FeedsBuilder(int a, void* b) : FeedsBaseBuilder(a, b) {}
    void InitCreate(PARAM* param);

private:
#define FeedsBuilder_ATTRIBUTES(A)                                                                                   \
    A(merrow::glue::OwnedRef<InheritableFeedBuilder>, feedCutBuilder,                                                \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableFeedBuilder"))
    MERROW_ATTRIBUTES(FeedsBuilder_ATTRIBUTES);
};

class MERROW_API FeedsBuilderFactory {
public:
    static FeedsBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
