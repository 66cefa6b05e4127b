#pragma once
#include "groups_tools/CamBuilder_MethodBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int TurnMethodBuilderClassId;
class FeedsTurnBuilder;
class InheritableDoubleBuilder;

// A turning method group: the method group with its turning feeds, the part, face and radial stocks, the minimum
// engage and retract distance and the collision display toggle.
class MERROW_API TurnMethodBuilder : public MethodBuilder {
    MERROW_OM_CLASS(TurnMethodBuilder);

public:
    char* ask_journal_class_name() override;
    // The method group's checks, then 3775006 for a display toggle outside 0 to 3.
    int validate_nothrow() override;
    // Validates unless the skip flag is set; the feeds, the method group, the toggle where it changed, the stocks.
    tag_t CommitImpl() override;

    InheritableDoubleBuilder* GetStockPartBuilder() const;
    InheritableDoubleBuilder* GetFaceStockBuilder() const;
    InheritableDoubleBuilder* GetRadStockBuilder() const;
    InheritableDoubleBuilder* GetTurnEngRetMinDistBuilder() const;
    FeedsTurnBuilder* GetFeedsBuilder() const;
    int GetTurnDisplCollTog() const { return m_turnDisplCollTog; }
    // Unchecked; validation reports a value outside 0 to 3.
    void SetTurnDisplCollTog(int toggle) { merrow::glue::Store(this, m_turnDisplCollTog, toggle); }

protected:
    TurnMethodBuilder(int a, void* b) : MethodBuilder(a, b) {}
    CamBaseBuilder* GetMethodFeeds() const override;
    // A null PARAM raises 3775002; a PARAM that is no turning one 3775022 (from the feeds).
    void InitCreate(PARAM* param);

private:
#define TurnMethodBuilder_ATTRIBUTES(A)                                                                              \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, stockPartBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, faceStockBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, radStockBuilder,                                             \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, turnEngRetMinDistBuilder,                                    \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<FeedsTurnBuilder>, feedsBuilder, MERROW_ALLOWED("VORN::CamBuilder::FeedsTurnBuilder"))  \
    A(int, turnDisplCollTog)
    MERROW_ATTRIBUTES(TurnMethodBuilder_ATTRIBUTES);
};

class MERROW_API TurnMethodBuilderFactory {
public:
    static TurnMethodBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
