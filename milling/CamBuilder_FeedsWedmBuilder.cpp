/*
 * Edits the wire EDM feed values of a PARAM through a feed rates option builder, a units toggle
 * and one feed builder for each row of a table macro. InitFrom reads the toggle and makes the
 * builders, callers change them through the accessors, and CommitToImpl writes them back. The
 * toggle is a plain value held here, so it is read and written directly. Builders replaced by a
 * repeated InitFrom stay in m_retired until cascade_destroy.
 */
#include "milling/CamBuilder_FeedsWedmBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableFeedBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kWedmFeedRatesOption = 945;
constexpr int kWedmUnitsToggle = 946;
} // namespace

// One row gives both accessors of a feed; the item column is not used here but in InitFrom.
#define MERROW_FEEDS_WEDM_ACCESSORS(name, Accessor, item)                                                            \
    InheritableFeedBuilder* FeedsWedmBuilder::Get##Accessor() const { return m_##name.get(); }                      \
    void FeedsWedmBuilder::Set##Accessor(InheritableFeedBuilder* builder)                                            \
    {                                                                                                                \
        OM::SetReferencedObject(this, m_##name##AttId, builder);                                                     \
    }
MERROW_FEEDS_WEDM_FEEDS(MERROW_FEEDS_WEDM_ACCESSORS)
#undef MERROW_FEEDS_WEDM_ACCESSORS

InheritableIntBuilder* FeedsWedmBuilder::GetFeedRatesOptionBuilder() const { return m_feedRatesOptionBuilder.get(); }

void FeedsWedmBuilder::SetFeedRatesOptionBuilder(InheritableIntBuilder* builder)
{
    OM::SetReferencedObject(this, m_feedRatesOptionBuilderAttId, builder);
}

void FeedsWedmBuilder::InitCreate(PARAM* param)
{
    FeedsBaseBuilder::InitCreate(param);
    InitFrom();
}

void FeedsWedmBuilder::InitFrom()
{
    FeedsBaseBuilder::InitFrom();
    PARAM* param = BoundParam();
    // Replace keeps the former builder in m_retired instead of destroying it at once.
    m_retired.Replace(this, m_feedRatesOptionBuilderAttId,
                      InheritableIntBuilderFactory::Create(param, kWedmFeedRatesOption));
    // Any nonzero value counts as on, and CommitToImpl writes it back as 1: a stored 5 is read as
    // true and becomes 1.
    SetUnitsToggle(param->ask_int(kWedmUnitsToggle) != 0);
#define MERROW_FEEDS_WEDM_CREATE(name, Accessor, item)                                                               \
    m_retired.Replace(this, m_##name##AttId, InheritableFeedBuilderFactory::Create(param, item));
    MERROW_FEEDS_WEDM_FEEDS(MERROW_FEEDS_WEDM_CREATE)
#undef MERROW_FEEDS_WEDM_CREATE
}

void FeedsWedmBuilder::CommitToImpl()
{
    // A value builder its caller destroyed is passed over; a PARAM deleted since takes nothing.
    if (InheritableIntBuilder* option = GetFeedRatesOptionBuilder())
        option->CommitTo();
    // Only the toggle needs this test, because it is written to the PARAM from here; the value
    // builders do their own writing in CommitTo.
    if (PARAM* param = GetParamObject())
        param->set_int(kWedmUnitsToggle, GetUnitsToggle() ? 1 : 0);
#define MERROW_FEEDS_WEDM_COMMIT(name, Accessor, item)                                                               \
    if (InheritableFeedBuilder* feed = Get##Accessor())                                                              \
        feed->CommitTo();
    MERROW_FEEDS_WEDM_FEEDS(MERROW_FEEDS_WEDM_COMMIT)
#undef MERROW_FEEDS_WEDM_COMMIT
}

InheritableBaseBuilder* FeedsWedmBuilder::GetFeedBuilder(int index) { return FindFeedBuilder(index); }

void FeedsWedmBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] {
        // The replaced builders are destroyed before the base class takes down the rest.
        m_retired.DestroyAll();
        FeedsBaseBuilder::cascade_destroy();
    });
}

char* FeedsWedmBuilder::ask_journal_class_name() { return SM_string_copy("CAM.FeedsWedmBuilder"); }

} // namespace VORN::CamBuilder
