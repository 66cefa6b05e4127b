#pragma once
#include "framework/CamBuilder_ObjectsBuilder.hpp"

#include <vector>

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int ObjectsFeedsBuilderClassId;
class FeedsBuilder;
class FeedsTurnBuilder;

// The feeds and speeds of several operations at once: one feeds item over the first operation, whose values
// a commit copies to the others.
class MERROW_API ObjectsFeedsBuilder : public ObjectsBuilder {
    MERROW_OM_CLASS(ObjectsFeedsBuilder);

public:
    char* ask_journal_class_name() override;
    // The first operation's feeds item, then what a further operation's item would refuse in the commit; 0
    // without one.
    int validate_nothrow() override;
    // Writes the feeds item to the first operation, then copies its values to the others, each once (the first
    // not again), through a
    // feeds item of its own made for the copy; a zero rapid feed output as G0 keeps each one's own unit, and
    // an operation without a parent takes what the first inherits as its own. 0, or
    // 1304002 when an entry is no operation: the first is written then, and no other.
    tag_t CommitImpl() override;
    // 0 one operation (or none) that is no turning one; 1 one turning operation; 2 operations not all of the
    // first one's class; 3 operations of the class of the first, which is no turning one; 4 the same, turning.
    virtual int GetSelectedOprsType();

    FeedsBuilder* GetFeedsBuilder() const;
    FeedsTurnBuilder* GetFeedsTurnBuilder() const;

protected:
    ObjectsFeedsBuilder(int a, void* b) : ObjectsBuilder(a, b) {}
    // A null array, a count below 1 or a null first entry raises 3775001; a later null entry stays a null
    // element.
    void InitCreate(PARAM** params, int count);
    void SetFeedsBuilder(FeedsBuilder* builder);
    void SetFeedsTurnBuilder(FeedsTurnBuilder* builder);
    int AskCommitRefusal(bool raise) override;

private:
    // Two operations or more, each of the first one's class.
    virtual bool IsAllSameOprs();
    // The first operation is a turning or lathe machine-control operation.
    virtual bool IsTurnOpr();
    // Every entry is an operation: the commit copies to the further ones only then.
    bool AllOperations();
    // The entries after the first, in order, each once and the first not again: an entry the commit has written
    // already would take the same values again, over a PARAM no longer as validation saw it.
    std::vector<PARAM*> FurtherOperations();

#define ObjectsFeedsBuilder_ATTRIBUTES(A)                                                                            \
    A(merrow::glue::OwnedRef<FeedsBuilder>, feedsBuilder, MERROW_ALLOWED("VORN::CamBuilder::FeedsBuilder"))          \
    A(merrow::glue::OwnedRef<FeedsTurnBuilder>, feedsTurnBuilder, MERROW_ALLOWED("VORN::CamBuilder::FeedsTurnBuilder"))
    MERROW_ATTRIBUTES(ObjectsFeedsBuilder_ATTRIBUTES);
};

class MERROW_API ObjectsFeedsBuilderFactory {
public:
    static ObjectsFeedsBuilder* Create(PARAM** params, int count);
};

} // namespace VORN::CamBuilder
