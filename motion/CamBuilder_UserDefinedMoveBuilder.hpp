#pragma once
#include "motion/CamBuilder_MoveBuilder.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int UserDefinedMoveBuilderClassId;

// A move of one of the operation's user-defined move types: nothing but the type's custom parameters.
class MERROW_API UserDefinedMoveBuilder : public MoveBuilder {
    MERROW_OM_CLASS(UserDefinedMoveBuilder);

public:
    char* ask_journal_class_name() override;
    // No checks of its own: what the cycle event would refuse.
    int validate_nothrow() override { return ParamBuilder::validate_nothrow(); }
    // A new move is made with the type's maps; without maps or parameters the base commit raises 3775002.
    tag_t CommitImpl() override;
    void GetCustomItems(std::vector<int>& items) override { GetCustomParameterItems(items); }

protected:
    UserDefinedMoveBuilder(int a, void* b) : MoveBuilder(a, b) {}
    // The kind is 1801 + the position of the type name in the operation's item 7305 (0 when it is not there).
    void InitCreate(PARAM* move, PARAM* operation, char* typeName);
    int GetMoveType() const { return m_moveType; }
    void SetMoveType(int type) { merrow::glue::StoreValue(this, m_moveType, type); }

private:
    PARAM* GetParent() const;
    void SetParent(PARAM* parent);

#define UserDefinedMoveBuilder_ATTRIBUTES(A)                                                                         \
    A(int, moveType)                                                                                                 \
    A(OM::Ref<PARAM>, parent, MERROW_ALLOWED("VORN::PARAM"))
    MERROW_ATTRIBUTES(UserDefinedMoveBuilder_ATTRIBUTES);
};

class MERROW_API UserDefinedMoveBuilderFactory {
public:
    static UserDefinedMoveBuilder* Create(PARAM* move, PARAM* operation, char* typeName);
};

} // namespace VORN::CamBuilder
