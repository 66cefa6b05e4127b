#pragma once
#include "motion/CamBuilder_ProbeMoveBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int ProbeCalibrateLengthMoveBuilderClassId;

// Calibrates the probe's length against a point (move kind 950).
class MERROW_API ProbeCalibrateLengthMoveBuilder : public ProbeMoveBuilder {
    MERROW_OM_CLASS(ProbeCalibrateLengthMoveBuilder);

public:
    char* ask_journal_class_name() override;
    // 3775903 without a point, 3775919 for a tool offset below 0.
    int validate_nothrow() override;
    tag_t CommitImpl() override;
#if !MERROW_OLDER_BUILD
    void GetCustomItems(std::vector<int>& items) override;
#endif

    tag_t GetPoint() const { return m_point; }
    void SetPoint(tag_t point) { merrow::glue::StoreValue(this, m_point, point); }
    int GetToolOffset() const { return m_toolOffset; }
    void SetToolOffset(int offset) { merrow::glue::Store(this, m_toolOffset, offset); }

protected:
    ProbeCalibrateLengthMoveBuilder(int a, void* b) : ProbeMoveBuilder(a, b) {}
    // A new move takes its tool offset from the operation's adjust register.
    void InitCreate(PARAM* move, PARAM* operation);
    // The point.
    StoredTags TagsToStore() override;

private:
#define ProbeCalibrateLengthMoveBuilder_ATTRIBUTES(A) A(tag_t, point) A(int, toolOffset)
    MERROW_ATTRIBUTES(ProbeCalibrateLengthMoveBuilder_ATTRIBUTES);
};

class MERROW_API ProbeCalibrateLengthMoveBuilderFactory {
public:
    static ProbeCalibrateLengthMoveBuilder* Create(PARAM* move, PARAM* operation);
};

} // namespace VORN::CamBuilder
