#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int TurnRoughFinishSpringPassesBuilderClassId;

// The spring passes of finishing: their number (item 2911) and the alternate setting, kept one lower in item
// 2912 and read as 0 while there are no spring passes.
class MERROW_API TurnRoughFinishSpringPassesBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(TurnRoughFinishSpringPassesBuilder);

public:
    char* ask_journal_class_name() override;
    // 3778410 for a negative number of passes.
    int validate_nothrow() override;
    // Validates unless the skip flag is set, then writes the items that apply.
    void CommitToImpl() override;

    int GetSpringPasses() const { return m_springPasses; }
    void SetSpringPasses(int passes) { merrow::glue::Store(this, m_springPasses, passes); }
    int GetAlternateSpringPasses() const { return m_alternateSpringPasses; }
    void SetAlternateSpringPasses(int alternate) { merrow::glue::Store(this, m_alternateSpringPasses, alternate); }

protected:
    TurnRoughFinishSpringPassesBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
#define TurnRoughFinishSpringPassesBuilder_ATTRIBUTES(A)                                                             \
    A(int, springPasses)                                                                                             \
    A(int, alternateSpringPasses)
    MERROW_ATTRIBUTES(TurnRoughFinishSpringPassesBuilder_ATTRIBUTES);
};

class MERROW_API TurnRoughFinishSpringPassesBuilderFactory {
public:
    static TurnRoughFinishSpringPassesBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
