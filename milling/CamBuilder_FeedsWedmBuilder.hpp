#pragma once
#include "milling/CamBuilder_FeedsBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int FeedsWedmBuilderClassId;
class InheritableBaseBuilder;
class InheritableFeedBuilder;
class InheritableIntBuilder;

// The eleven plain feed rates of the wire-EDM feeds, in attribute, read and write order:
// X(attribute, accessor, PARAM item).
#define MERROW_FEEDS_WEDM_FEEDS(X)                                                                                   \
    X(feedRapidBuilder, FeedRapidBuilder, 10)                                                                        \
    X(feedApproachBuilder, FeedApproachBuilder, 13)                                                                  \
    X(feedEngageBuilder, FeedEngageBuilder, 11)                                                                      \
    X(feedFirstCutBuilder, FeedFirstCutBuilder, 18)                                                                  \
    X(feedStepoverBuilder, FeedStepoverBuilder, 19)                                                                  \
    X(feedCutBuilder, FeedCutBuilder, 17)                                                                            \
    X(feedTraversalBuilder, FeedTraversalBuilder, 16)                                                                \
    X(feedRetractBuilder, FeedRetractBuilder, 12)                                                                    \
    X(feedDepartureBuilder, FeedDepartureBuilder, 14)                                                                \
    X(feedReturnBuilder, FeedReturnBuilder, 15)                                                                      \
    X(feedSideCutBuilder, FeedSideCutBuilder, 9)

// Each feed as an attribute, for each expansion of the attribute list.
#define MERROW_FEEDS_WEDM_MERROW_ATTRIBUTE_INDEX(name, Accessor, item)                                               \
    MERROW_ATTRIBUTE_INDEX(merrow::glue::OwnedRef<InheritableFeedBuilder>, name)
#define MERROW_FEEDS_WEDM_MERROW_MEMBER(name, Accessor, item)                                                        \
    MERROW_MEMBER(merrow::glue::OwnedRef<InheritableFeedBuilder>, name)
#define MERROW_FEEDS_WEDM_MERROW_ROW(name, Accessor, item)                                                           \
    MERROW_ROW(merrow::glue::OwnedRef<InheritableFeedBuilder>, name,                                                 \
               MERROW_ALLOWED("VORN::CamBuilder::InheritableFeedBuilder"))
#define MERROW_FEEDS_WEDM_GETTER(name, Accessor, item) InheritableFeedBuilder* Get##Accessor() const;
#define MERROW_FEEDS_WEDM_SETTER(name, Accessor, item) void Set##Accessor(InheritableFeedBuilder* builder);

// Feeds of wire-EDM operations, geometry groups and method groups: a feed-rates option, a units switch and
// eleven plain feed rates.
class MERROW_API FeedsWedmBuilder : public FeedsBaseBuilder {
    MERROW_OM_CLASS(FeedsWedmBuilder);

public:
    // Always valid.
    int validate_nothrow() override { return 0; }
    // Writes the option, the units switch (1 or 0) and the feeds, without validating.
    void CommitToImpl() override;
    // Every value builder made anew; those it replaces go with the item.
    void InitFrom() override;
    char* ask_journal_class_name() override;
    // Also destroys the value builders that a later InitFrom replaced.
    void cascade_destroy() override;

    // The feed value builder of this item, found through the class's attributes; null when none.
    virtual InheritableBaseBuilder* GetFeedBuilder(int index);

    InheritableIntBuilder* GetFeedRatesOptionBuilder() const;
    MERROW_FEEDS_WEDM_FEEDS(MERROW_FEEDS_WEDM_GETTER)
    bool GetUnitsToggle() const { return m_unitsToggle; }
    void SetUnitsToggle(bool on) { merrow::glue::Store(this, m_unitsToggle, on); }

protected:
    FeedsWedmBuilder(int a, void* b) : FeedsBaseBuilder(a, b) {}
    void InitCreate(PARAM* param);

private:
    void SetFeedRatesOptionBuilder(InheritableIntBuilder* builder);
    MERROW_FEEDS_WEDM_FEEDS(MERROW_FEEDS_WEDM_SETTER)

#define FeedsWedmBuilder_ATTRIBUTES(A)                                                                               \
    A(merrow::glue::OwnedRef<InheritableIntBuilder>, feedRatesOptionBuilder,                                         \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableIntBuilder"))                                                     \
    MERROW_FEEDS_WEDM_FEEDS(MERROW_FEEDS_WEDM_##A)                                                                   \
    A(bool, unitsToggle)
    MERROW_ATTRIBUTES(FeedsWedmBuilder_ATTRIBUTES);
#define FeedsWedmBuilder_KEPT(K) K(retired, retired)
    MERROW_KEPT(FeedsWedmBuilder_KEPT);

    // Not an attribute: the value builders that a later InitFrom replaced.
    FeedsRetiredBuilders m_retired;
};

class MERROW_API FeedsWedmBuilderFactory {
public:
    static FeedsWedmBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
