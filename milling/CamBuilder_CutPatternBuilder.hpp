#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int CutPatternBuilderClassId;

// The patterns as the automation layer numbers them; the PARAM item codes them otherwise.
enum JA_CUT_PATTERN_BUILDER_types : int {
    JA_CUT_PATTERN_BUILDER_types_follow_part = 1,
    JA_CUT_PATTERN_BUILDER_types_follow_periphery = 2,
    JA_CUT_PATTERN_BUILDER_types_helical = 3,
    JA_CUT_PATTERN_BUILDER_types_spiral = 4,
    JA_CUT_PATTERN_BUILDER_types_mixed = 6,
    JA_CUT_PATTERN_BUILDER_types_profile = 7,
    JA_CUT_PATTERN_BUILDER_types_standard_drive = 8,
    JA_CUT_PATTERN_BUILDER_types_trochoidal = 9,
    JA_CUT_PATTERN_BUILDER_types_zig = 10,
    JA_CUT_PATTERN_BUILDER_types_zig_zag = 11,
    JA_CUT_PATTERN_BUILDER_types_zig_with_contour = 15,
};

// The cut pattern of one PARAM item; which patterns an operation takes, and its default, depend on the
// operation's class. A stored pattern the operation does not take reads as the default.
class MERROW_API CutPatternBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(CutPatternBuilder);

public:
    // 3775061 for a pattern the operation does not take; then what writing the item would raise (an index naming
    // no int item).
    int validate_nothrow() override;
    void CommitToImpl() override;
    void UpdateData() override;
    char* ask_journal_class_name() override;

    virtual void GetDataFromParam();
    virtual bool IsValidOption(JA_CUT_PATTERN_BUILDER_types option);
    // The item's code of the pattern; 0 for a value that names none.
    virtual int GetCutPattern();
    // False, changing nothing, for a code that names no pattern.
    virtual bool SetCutPattern(int paramValue);

    JA_CUT_PATTERN_BUILDER_types GetJaCutPattern() const { return m_option; }
    // Not checked: validation tells.
    void SetJaCutPattern(JA_CUT_PATTERN_BUILDER_types option) { merrow::glue::Store(this, m_option, option); }
    JA_CUT_PATTERN_BUILDER_types GetPreviousCutPattern() const { return m_optionPrevious; }
    void SetPreviousCutPattern(JA_CUT_PATTERN_BUILDER_types option)
    {
        merrow::glue::Store(this, m_optionPrevious, option);
    }
    int GetParamIndex() const { return m_paramIndex; }
    void SetParamIndex(int index) { merrow::glue::Store(this, m_paramIndex, index); }

protected:
    CutPatternBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param, int paramIndex);
    int AskCommitRefusal(bool raise) override;

private:
    virtual JA_CUT_PATTERN_BUILDER_types GetDefaultOption();

#define CutPatternBuilder_ATTRIBUTES(A)                                                                              \
    A(JA_CUT_PATTERN_BUILDER_types, option)                                                                          \
    A(int, paramIndex)                                                                                               \
    A(JA_CUT_PATTERN_BUILDER_types, optionPrevious)
    MERROW_ATTRIBUTES(CutPatternBuilder_ATTRIBUTES);
};

class MERROW_API CutPatternBuilderFactory {
public:
    static CutPatternBuilder* Create(PARAM* param, int paramIndex);
};

} // namespace VORN::CamBuilder
