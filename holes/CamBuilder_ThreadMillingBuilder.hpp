#pragma once
#include "framework/CamBuilder_OperationBuilder.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int ThreadMillingBuilderClassId;
class ThreadMillingStepoverBuilder;

// Thread milling: owns its feeds, its non-cutting moves, an axial and a radial stepover and its cut parameters,
// and the spring passes (item 7233).
class MERROW_API ThreadMillingBuilder : public OperationBuilder {
    MERROW_OM_CLASS(ThreadMillingBuilder);

public:
    int validate_nothrow() override;
    tag_t CommitImpl() override;
    void ResetData() override;
    char* ask_journal_class_name() override;
    // -1 and 1.
    void GetValidMotionOutputTypes(std::vector<int>& types) override;

    ThreadMillingStepoverBuilder* GetAxialStepover() const;
    ThreadMillingStepoverBuilder* GetRadialStepover() const;
    int GetSpringPasses() const { return m_springPasses; }
    void SetSpringPasses(int passes) { merrow::glue::Store(this, m_springPasses, passes); }

protected:
    ThreadMillingBuilder(int a, void* b) : OperationBuilder(a, b) {}
    // A null PARAM raises 3775002. Again on a builder, refreshes what it has.
    void InitCreate(PARAM* param);

private:
#define ThreadMillingBuilder_ATTRIBUTES(A)                                                                            \
    A(merrow::glue::OwnedRef<ThreadMillingStepoverBuilder>, axialStepover,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::ThreadMillingStepoverBuilder"))                                               \
    A(merrow::glue::OwnedRef<ThreadMillingStepoverBuilder>, radialStepover,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::ThreadMillingStepoverBuilder"))                                               \
    A(int, springPasses)
    MERROW_ATTRIBUTES(ThreadMillingBuilder_ATTRIBUTES);
};

class MERROW_API ThreadMillingBuilderFactory {
public:
    static ThreadMillingBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
