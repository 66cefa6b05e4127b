#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int TurnRoughFinishDirectionBuilderClassId;

// The cut direction on the one item its owner names.
class MERROW_API TurnRoughFinishDirectionBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(TurnRoughFinishDirectionBuilder);

public:
    char* ask_journal_class_name() override;
    // Writes the item whatever its status has become since creation.
    void CommitToImpl() override;

    int GetDirection() const { return m_direction; }
    void SetDirection(int direction) { merrow::glue::Store(this, m_direction, direction); }

protected:
    TurnRoughFinishDirectionBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002; an item that does not apply raises 3775001.
    void InitCreate(PARAM* param, int index);

private:
#define TurnRoughFinishDirectionBuilder_ATTRIBUTES(A)                                                                \
    A(int, paramIndex)                                                                                               \
    A(int, direction)
    MERROW_ATTRIBUTES(TurnRoughFinishDirectionBuilder_ATTRIBUTES);
};

class MERROW_API TurnRoughFinishDirectionBuilderFactory {
public:
    static TurnRoughFinishDirectionBuilder* Create(PARAM* param, int index);
};

} // namespace VORN::CamBuilder
