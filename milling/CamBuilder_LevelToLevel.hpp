#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

class InheritableDoubleBuilder;
extern MERROW_API int LevelToLevelClassId;

// Moves from one cut level to the next: the ramp angle (item 384) and the traverse type, which the
// operation reads and writes (item 350).
class MERROW_API LevelToLevel : public CamCiBaseBuilder {
    MERROW_OM_CLASS(LevelToLevel);

public:
    char* ask_journal_class_name() override;

    InheritableDoubleBuilder* GetRampAngle() const;
    int GetTraverseLevelToLevel() const { return m_traverseLevelToLevel; }
    void SetTraverseLevelToLevel(int value) { merrow::glue::Store(this, m_traverseLevelToLevel, value); }

protected:
    LevelToLevel(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);
    void SetRampAngle(InheritableDoubleBuilder* builder);

private:
#define LevelToLevel_ATTRIBUTES(A)                                                                                   \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, rampAngle,                                                   \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(int, traverseLevelToLevel)
    MERROW_ATTRIBUTES(LevelToLevel_ATTRIBUTES);
};

class MERROW_API LevelToLevelFactory {
public:
    static LevelToLevel* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
