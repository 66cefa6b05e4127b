/*
 * Declares the feed builder that adds rapid and percent of cut to a plain feed, along with its
 * factory. Callers work with the shown pair inherited from InheritableFeedBuilder, while the class
 * keeps a second, actual pair that a commit of a feed-value item fills. Percentages and rapid
 * moves are resolved through the three linked builders, which should be set before the item is
 * read or committed.
 */
#pragma once
#include "framework/CamBuilder_InheritableFeedBuilder.hpp"
#include "framework/CamBuilder_InheritableFeedModeBuilder.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int InheritableExtendFeedClassId;

// A feed that may also be rapid or a percentage of the cut feed, resolved into an actual feed at commit.
class MERROW_API InheritableExtendFeed : public InheritableFeedBuilder {
    MERROW_OM_CLASS(InheritableExtendFeed);

public:
    int validate_nothrow() override;
    void CommitToImpl() override;
    void SetValue(double value) override;

    // Turns an actual pair into the shown one, letting the object's mode override it. A null
    // object is allowed; the actual pair is then used, with the defaults for zero.
    virtual void InitializeFeedValueUnit(CPARAM_feed_value* object, double* value, int* unit, double realValue,
                                         int realUnit);
    // The actual pair of a feed-value item from the mode and the cut and rapid feeds; reads the PARAM.
    virtual void ComputeRealFeedValueUnit();
    // Changes the pair only for length and double items that have a feed rate type and a value
    // near zero.
    virtual void ResetTurnFeedValueUnit(double* value, int* unit);
    virtual void InitializeRapidOutputMode();
    // Feed items 11 to 16.
    virtual bool IsRapidMoveType(int index);
    // Feed items 9, 18 and 19.
    virtual bool IsCutFeedType(int index);
    // False while the item is still in its unset state; reads the PARAM.
    virtual bool IsModified();

    // This and the next two getters give null while no builder is linked, a normal case after the
    // two-argument Create, so callers test the result.
    InheritableFeedBuilder* GetCutBuilder() const { return m_cutBuilder.get(); }
    InheritableExtendFeed* GetRapidBuilder() const { return m_rapidBuilder.get(); }
    InheritableFeedModeBuilder* GetRapidOutputBuilder() const { return m_rapidOutputBuilder.get(); }
    void SetCutBuilder(InheritableFeedBuilder* builder);
    void SetRapidBuilder(InheritableExtendFeed* builder);
    void SetRapidOutputBuilder(InheritableFeedModeBuilder* builder);

protected:
    InheritableExtendFeed(int a, void* b) : InheritableFeedBuilder(a, b) {}
    void InitCreate(PARAM* param, int index);
    void InitCreate(PARAM* param, int index, InheritableFeedBuilder* cut);
    // Links all three builders before the item is read, which a rapid move needs in order to
    // follow both the rapid feed and the output mode.
    void InitCreate(PARAM* param, int index, InheritableFeedBuilder* cut, InheritableExtendFeed* rapid,
                    InheritableFeedModeBuilder* rapidOutput);

private:
    void InitParameters() override;
    // These two tell IsModified whether a feed this item depends on differs from what the PARAM
    // stores; they answer true if the linked builder is absent.
    virtual bool IsCutFeedChanged();
    virtual bool IsRapidFeedChanged();
    virtual int GetRapidG0ModeUnit();
    void StoreReal(double value, int unit);

// The real pair is what the item stores as value and unit, apart from the local pair that is
// shown. The inherited real pair keeps its earlier contents when an item with its own value has no
// source to read.
#define InheritableExtendFeed_ATTRIBUTES(A)                                                                          \
    A(double, realValue)                                                                                             \
    A(double, inheritedRealValue)                                                                                    \
    A(OM::Ref<InheritableFeedBuilder>, cutBuilder, MERROW_ALLOWED("VORN::CamBuilder::InheritableFeedBuilder"))       \
    A(OM::Ref<InheritableExtendFeed>, rapidBuilder, MERROW_ALLOWED("VORN::CamBuilder::InheritableExtendFeed"))       \
    A(OM::Ref<InheritableFeedModeBuilder>, rapidOutputBuilder,                                                       \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableFeedModeBuilder"))                                                \
    A(int, realUnit)                                                                                                 \
    A(int, inheritedRealUnit)
    MERROW_ATTRIBUTES(InheritableExtendFeed_ATTRIBUTES);
};

class MERROW_API InheritableExtendFeedFactory {
public:
    static InheritableExtendFeed* Create(PARAM* param, int index);
    static InheritableExtendFeed* Create(PARAM* param, int index, InheritableFeedBuilder* cut);
    // The linked builders should edit the same PARAM: a rapid builder on another one is not asked
    // for the g0 unit.
    static InheritableExtendFeed* Create(PARAM* param, int index, InheritableFeedBuilder* cut,
                                         InheritableExtendFeed* rapid, InheritableFeedModeBuilder* rapidOutput);
};

} // namespace VORN::CamBuilder
