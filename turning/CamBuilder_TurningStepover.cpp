/*
 * Reads, checks and writes the stepover values that the turning stepovers share. The Init helpers
 * come first: they make or refresh builders on items that apply, and bind the item indexes that
 * CommitNumber and CommitAdditionalPasses write to later. The current stepover type decides what
 * CommitOthers leaves out. The multiple list supplies the rows that ValidateRows checks and
 * RowsSum adds up.
 */
#include "turning/CamBuilder_TurningStepover.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "milling/CamBuilder_MultipleStepoverBuilder.hpp"
#include "turning/CamBuilder_TurnItemAccess.hpp"

namespace VORN::CamBuilder {

bool TurningStepover::Applies(int index) { return TurnItem::Applies(*this, index); }

InheritableToolDepBuilder* TurningStepover::ToolDepOn(InheritableToolDepBuilder* existing, int index)
{
    return Applies(index) ? Refreshed(existing, BoundParam(), index) : existing;
}

InheritableDoubleBuilder* TurningStepover::DoubleOn(InheritableDoubleBuilder* existing, int index)
{
    return Applies(index) ? Refreshed(existing, BoundParam(), index) : existing;
}

void TurningStepover::InitMultipleOn(int passesIndex, int distancesIndex, int rowLimit)
{
    if (!Applies(passesIndex))
        return;
    // A list that exists is read again in place, so a repeated init keeps the same object; the row
    // limit is set on both paths.
    MultipleStepoverBuilder* list = GetMultipleBuilder();
    if (list) {
        list->UpdateData();
    } else {
        list = MultipleStepoverBuilderFactory::Create(BoundParam(), passesIndex, distancesIndex);
        SetMultipleBuilder(list);
    }
    list->SetMaximumCount(rowLimit);
}

void TurningStepover::InitNumberOn(int index)
{
    // Bound before the status test: when the item does not apply the number keeps its value, but
    // CommitNumber still has an index to write to.
    SetNumberParamIndex(index);
    if (Applies(index))
        SetNumOfStepovers(BoundParam()->ask_int(index));
}

void TurningStepover::InitAdditionalPassesOn(int index)
{
    SetAddPassesParamIndex(index);
    if (Applies(index))
        SetAdditionalPasses(BoundParam()->ask_int(index));
}

int TurningStepover::AskCommitRefusal(bool raise) { return CommitRefusalOf(raise, GetMultipleBuilder()); }

int TurningStepover::UnwritableType()
{
    // Variable average is the one type whose commit is left to the base, which raises.
    return GetStepoverType() == JA_STEPOVER_BUILDER_stepover_types_variable_average ? 3775001 : 0;
}

void TurningStepover::CommitNumber()
{
    // An index of 0 or less counts as unbound and nothing is written.
    if (PARAM* param = GetParamObject(); param && GetNumberParamIndex() > 0)
        param->set_int(GetNumberParamIndex(), GetNumOfStepovers());
}

void TurningStepover::CommitAdditionalPasses()
{
    if (PARAM* param = GetParamObject(); param && GetAddPassesParamIndex() > 0)
        param->set_int(GetAddPassesParamIndex(), GetAdditionalPasses());
}

namespace {
// Puts the skip flag back however the commits end.
class TurningSkipForced {
public:
    // The owner's setting is saved in the initializer, before the body overwrites it.
    explicit TurningSkipForced(StepoverBuilder* owner) : m_owner(owner), m_saved(owner->CanSkipValidationOnCommit())
    {
        m_owner->SetSkipValidationOnCommit(true);
    }
    ~TurningSkipForced() { m_owner->SetSkipValidationOnCommit(m_saved); }
    TurningSkipForced(const TurningSkipForced&) = delete;
    TurningSkipForced& operator=(const TurningSkipForced&) = delete;

private:
    StepoverBuilder* m_owner;
    bool m_saved;
};
} // namespace

void TurningStepover::CommitOthers(std::initializer_list<int> offered)
{
    TurningSkipForced forced(this);
    for (int type : offered)
        if (type != GetStepoverType())
            CommitSubtype(static_cast<JA_STEPOVER_BUILDER_stepover_types>(type));
}

int TurningStepover::ValidateRows(int negativePasses, int negativeDistance, double distanceBound, bool passedOnly)
{
    MultipleStepoverBuilder* list = GetMultipleBuilder();
    if (!list)
        return 0;
    // The first failing row decides the code, and within a row the count is tested before the
    // distance. With a bound of 0.5 a distance of -0.7 fails, but a row of 0 passes gets through
    // when passedOnly is set.
    for (int row = 0, rows = list->GetItemsNumber(); row < rows; ++row) {
        const int passes = list->GetNumberOfPassesElement(row);
        if (passes < 0)
            return negativePasses;
        if (merrow::bounds::Below(list->GetDistanceElement(row), -distanceBound) && (!passedOnly || passes != 0))
            return negativeDistance;
    }
    return 0;
}

double TurningStepover::RowsSum()
{
    MultipleStepoverBuilder* list = GetMultipleBuilder();
    double sum = 0.0;
    // Without a list the sum is 0. Rows of 2 passes at 1.5 and 3 at 0.5 give 4.5.
    for (int row = 0, rows = list ? list->GetItemsNumber() : 0; row < rows; ++row)
        sum += list->GetNumberOfPassesElement(row) * list->GetDistanceElement(row);
    return sum;
}

} // namespace VORN::CamBuilder
