#pragma once
#include "framework/CamBuilder_Glue.hpp"
#include "kelmora/builder.hpp"
#include "framework/CamBuilder_CommitEntry.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int FeedsOptimizeBuilderClassId;
class FeedsOptimizationData;

// The feed-rate optimisation command of one operation: writes its settings and optimises its feed rates.
class MERROW_API FeedsOptimizeBuilder : public merrow::glue::CommitEntry<JAX_BUILDER> {
    MERROW_OM_CLASS(FeedsOptimizeBuilder);

public:
    // Without an operation returns 0 and does nothing; the settings validate as their data says.
    tag_t CommitImpl() override;
    char* ask_journal_class_name() override;

    FeedsOptimizationData* GetFeedsOptimizationData() const;
    void SetFeedsOptimizationData(FeedsOptimizationData* data);

protected:
    FeedsOptimizeBuilder(int a, void* b) : CommitEntry(a, b) {}
    void InitCreate(PARAM* param);

private:
#define FeedsOptimizeBuilder_ATTRIBUTES(A)                                                                           \
    A(merrow::glue::OwnedRef<FeedsOptimizationData>, feedsOptimizationData,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::FeedsOptimizationData"))
    MERROW_ATTRIBUTES(FeedsOptimizeBuilder_ATTRIBUTES);
};

class MERROW_API FeedsOptimizeBuilderFactory {
public:
    static FeedsOptimizeBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
