#pragma once
#include "motion/CamBuilder_MoveBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int ProbeClearanceMoveBuilderClassId;
class NcmClearanceBuilder;

// The clearance geometry of a probing sequence, kept on a manual move of its own (kind 956). It has no probe
// parameter groups and no probe cycle event.
class MERROW_API ProbeClearanceMoveBuilder : public MoveBuilder {
    MERROW_OM_CLASS(ProbeClearanceMoveBuilder);

public:
    char* ask_journal_class_name() override;
    int validate_nothrow() override { return MoveBuilder::validate_nothrow(); }
    // Makes the move when there is none and binds the clearance item to it; the clearance is written last.
    tag_t CommitImpl() override;
#if !MERROW_OLDER_BUILD
    void GetCustomItems(std::vector<int>& items) override;
#endif

    NcmClearanceBuilder* GetClearanceBuilder() const;

protected:
    ProbeClearanceMoveBuilder(int a, void* b) : MoveBuilder(a, b) {}
    // The clearance item starts planar.
    void InitCreate(PARAM* move, PARAM* operation);

private:
    void SetClearanceBuilder(NcmClearanceBuilder* builder);

#define ProbeClearanceMoveBuilder_ATTRIBUTES(A)                                                                      \
    A(merrow::glue::OwnedRef<NcmClearanceBuilder>, clearanceBuilder,                                                 \
      MERROW_ALLOWED("VORN::CamBuilder::NcmClearanceBuilder"))
    MERROW_ATTRIBUTES(ProbeClearanceMoveBuilder_ATTRIBUTES);
};

class MERROW_API ProbeClearanceMoveBuilderFactory {
public:
    static ProbeClearanceMoveBuilder* Create(PARAM* move, PARAM* operation);
};

} // namespace VORN::CamBuilder
