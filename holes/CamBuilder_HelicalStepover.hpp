#pragma once
#include "milling/CamBuilder_StepoverBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

class InheritableDoubleBuilder;

// What the stepovers of cylinder and thread milling share: the type item read and written through a
// mapping, the number of stepovers (item 7235 by default), the percent-of-remaining pair of item 323, and
// their checks. Not registered itself and without attributes: the object manager sees its subclasses as
// stepovers.
class MERROW_API HelicalStepover : public StepoverBuilder {
public:
    // Percent of remaining writes its percent and the pair (minimum, maximum) of item 323; any other
    // type as the base.
    void CommitSubtype(JA_STEPOVER_BUILDER_stepover_types type) override;
    void CommitStepoverType() override;
    void CommitMultiple() override;
    void InitNumber() override;
    void CommitNumber() override;

    // The type item's value of a type, and the type of a value: 1 both ways unless a subclass maps them.
    virtual int GetParamStepoverType(JA_STEPOVER_BUILDER_stepover_types type);
    virtual JA_STEPOVER_BUILDER_stepover_types GetJAStepoverType(int value);

protected:
    HelicalStepover(int a, void* b) : StepoverBuilder(a, b) {}

    // Binds the type to its item and reads it through the mapping when the item applies.
    void InitStepoverTypeFrom(int index);
    // The value builder's item read again, or a builder made on it; unchanged when the item does not apply.
    template <class Builder>
    Builder* RefreshedIfApplies(Builder* existing, int index)
    {
        return AskParamStatus(index) == PARAM_STATUS_NOT_APPLICABLE ? existing
                                                                     : Refreshed(existing, GetParamObject(), index);
    }
    // The list over the two items, made once and refreshed after; none when the passes do not apply.
    void InitMultipleFrom(int passesIndex, int distancesIndex, bool intentAvailable);
    // The checks of the type in force; constant is the builder of the constant stepover.
    int ValidateHelical(InheritableDoubleBuilder* constant);
};

} // namespace VORN::CamBuilder
