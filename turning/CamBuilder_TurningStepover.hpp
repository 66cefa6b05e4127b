#pragma once
#include "milling/CamBuilder_StepoverBuilder.hpp"

#include <initializer_list>

class PARAM;

namespace VORN::CamBuilder {

class InheritableDoubleBuilder;
class InheritableToolDepBuilder;

// What the rough, finish and thread turning stepovers share: value builders made only on items that
// apply, the multiple list with its row limit, the number and additional passes written without a
// status test, and the commit of the offered types besides the current one. Not registered itself and
// without attributes: the object manager sees its subclasses as stepovers.
class MERROW_API TurningStepover : public StepoverBuilder {
public:
    // Writes the number when its index is set; the item's status is not asked.
    void CommitNumber() override;
    void CommitAdditionalPasses() override;
    // 3775001 when the current type has no items of this stepover, so that its commit raises after writing
    // the type item; 0 when the type can be written. Owners ask it even where they skip the stepover's checks.
    virtual int UnwritableType();

protected:
    TurningStepover(int a, void* b) : StepoverBuilder(a, b) {}
    // The list's refusal: it reaches the PARAM whatever the type, with the other offered types.
    int AskCommitRefusal(bool raise) override;

    bool Applies(int index);
    // The item's builder read again, or one made on it; unchanged when the item does not apply.
    InheritableToolDepBuilder* ToolDepOn(InheritableToolDepBuilder* existing, int index);
    InheritableDoubleBuilder* DoubleOn(InheritableDoubleBuilder* existing, int index);
    // The list over the two items, made once and refreshed after, with its row limit; none when the
    // passes item does not apply.
    void InitMultipleOn(int passesIndex, int distancesIndex, int rowLimit);
    // Binds the index and reads the int when the item applies.
    void InitNumberOn(int index);
    void InitAdditionalPassesOn(int index);
    // Every offered type but the current one reaches the PARAM, without its checks: the flag is forced
    // on and put back.
    void CommitOthers(std::initializer_list<int> offered);
    // The list's rows against the row checks; codes for a negative count and a distance below
    // -distanceBound (only for rows with passes when passedOnly), 0 when all pass.
    int ValidateRows(int negativePasses, int negativeDistance, double distanceBound, bool passedOnly);
    // Passes times distance over all rows.
    double RowsSum();
};

} // namespace VORN::CamBuilder
