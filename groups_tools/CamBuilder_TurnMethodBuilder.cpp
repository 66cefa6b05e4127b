/*
 * Loads and commits the turning part of a method group. InitCreate reads the display toggle and
 * hangs one child builder on the PARAM for each stock item, the distance item and the feeds. Edits
 * then stay in those children and in the toggle member until CommitImpl writes them out around the
 * base class's own commit. The base reaches the feeds through GetMethodFeeds.
 */
#include "groups_tools/CamBuilder_TurnMethodBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "milling/CamBuilder_FeedsTurnBuilder.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kTurnMethodDisplayToggle = 2504;
constexpr int kTurnMethodStockPart = 265;
constexpr int kTurnMethodFaceStock = 502;
constexpr int kTurnMethodRadialStock = 503;
constexpr int kTurnMethodEngRetMinDistance = 2505;
} // namespace

char* TurnMethodBuilder::ask_journal_class_name() { return SM_string_copy("CAM.TurnMethodBuilder"); }

void TurnMethodBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "TurnMethodBuilder class received no PARAM object.");
    // The base goes first; the toggle and the children are then read from the same PARAM.
    MethodBuilder::InitCreate(param);
    SetTurnDisplCollTog(param->ask_int(kTurnMethodDisplayToggle));
    // Pairs each owned reference with the item its builder edits. A further inheritable double
    // needs a row here and a CommitIfAny call in CommitImpl, or its edits never reach the PARAM.
    const struct {
        const OM::AttributeId& attribute;
        int item;
    } stocks[] = {{m_stockPartBuilderAttId, kTurnMethodStockPart},
                  {m_faceStockBuilderAttId, kTurnMethodFaceStock},
                  {m_radStockBuilderAttId, kTurnMethodRadialStock},
                  {m_turnEngRetMinDistBuilderAttId, kTurnMethodEngRetMinDistance}};
    for (const auto& stock : stocks)
        OM::SetReferencedObject(this, stock.attribute, InheritableDoubleBuilderFactory::Create(param, stock.item));
    OM::SetReferencedObject(this, m_feedsBuilderAttId, FeedsTurnBuilderFactory::Create(param));
}

InheritableDoubleBuilder* TurnMethodBuilder::GetStockPartBuilder() const { return m_stockPartBuilder.get(); }
InheritableDoubleBuilder* TurnMethodBuilder::GetFaceStockBuilder() const { return m_faceStockBuilder.get(); }
InheritableDoubleBuilder* TurnMethodBuilder::GetRadStockBuilder() const { return m_radStockBuilder.get(); }
InheritableDoubleBuilder* TurnMethodBuilder::GetTurnEngRetMinDistBuilder() const
{
    return m_turnEngRetMinDistBuilder.get();
}
FeedsTurnBuilder* TurnMethodBuilder::GetFeedsBuilder() const { return m_feedsBuilder.get(); }

int TurnMethodBuilder::validate_nothrow()
{
    if (int code = MethodBuilder::validate_nothrow())
        return code;
    // Reached only when the base reports 0, so a base error hides a bad toggle. -1 and 4 both give
    // 3775006.
    return m_turnDisplCollTog < 0 || m_turnDisplCollTog > 3 ? 3775006 : 0;
}

CamBaseBuilder* TurnMethodBuilder::GetMethodFeeds() const { return GetFeedsBuilder(); }

tag_t TurnMethodBuilder::CommitImpl()
{
    // Read once, so that the feeds and the four value builders commit under the same flag.
    const bool skip = CanSkipValidationOnCommit();
    // The feeds go first: what validation or a refusal answers is raised before them.
    const auto writing = CheckBeforeWriting();
    CommitIfAny(GetFeedsBuilder(), skip);
    const tag_t tag = MethodBuilder::CommitImpl();
    // The toggle is compared with the stored value first, so an unchanged one causes no write to
    // the PARAM.
    if (PARAM* param = GetParamObject(); param && param->ask_int(kTurnMethodDisplayToggle) != m_turnDisplCollTog)
        param->set_int(kTurnMethodDisplayToggle, m_turnDisplCollTog);
    CommitIfAny(GetStockPartBuilder(), skip);
    CommitIfAny(GetFaceStockBuilder(), skip);
    CommitIfAny(GetRadStockBuilder(), skip);
    CommitIfAny(GetTurnEngRetMinDistBuilder(), skip);
    return tag;
}

} // namespace VORN::CamBuilder
