#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

class InheritableToolDepBuilder;
extern MERROW_API int FinishPassesBuilderClassId;

// Finish passes of milling: their number (item 931) and stepover (item 5767, 5 % of the tool where the
// operation has none).
class MERROW_API FinishPassesBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(FinishPassesBuilder);

public:
    // 3775057 for fewer than 0 passes, 3775058 for passes over a negative stepover.
    int validate_nothrow() override;
    void CommitToImpl() override;
    char* ask_journal_class_name() override;

    int GetNumberOfFinishPasses() const { return m_numberOfFinishPasses; }
    void SetNumberOfFinishPasses(int passes) { merrow::glue::Store(this, m_numberOfFinishPasses, passes); }
    InheritableToolDepBuilder* GetFinishStepoverBuilder() const;
    void SetFinishStepoverBuilder(InheritableToolDepBuilder* builder);

protected:
    FinishPassesBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);

private:
#define FinishPassesBuilder_ATTRIBUTES(A)                                                                            \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, finishStepover,                                             \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(int, numberOfFinishPasses)
    MERROW_ATTRIBUTES(FinishPassesBuilder_ATTRIBUTES);
};

class MERROW_API FinishPassesBuilderFactory {
public:
    static FinishPassesBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
