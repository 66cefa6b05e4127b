/*
 * Declares the builder that gathers the non-cutting moves of one surface-contouring operation, and
 * its factory. Most of the state sits in component builders, which callers fetch through the
 * getters and edit in place; a few switches and the tool-axis limit are held directly. InitFrom
 * fills both from the operation, validate_nothrow checks them and CommitToImpl writes them back.
 * The component getters have no setters beside them, so the set of components is the builder's own
 * affair.
 */
#pragma once
#include "milling/CamBuilder_NcmSubopBuilder.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int NcmScBuilderClassId;
// Declared instead of included, since this header names them only through pointers and OwnedRef.
// Code that calls into a component has to include that component's own header.
class InheritableToolDepBuilder;
class NcmAvoidancePointBuilder;
class NcmClearanceBuilder;
class NcmScEngRetBuilder;
class NcmTransferBuilder;

// Smoothing of the transfers; item 6121 of the default traverse data holds 1 for option 0 and 0 for option 1.
enum JA_NCM_SC_BUILDER_smoothing_options : int {
    // On is 0, so a bool must not be cast to this type: true would become off. Written through the
    // commit, on gives 1 in item 6121 and off gives 0.
    JA_NCM_SC_BUILDER_smoothing_options_on = 0,
    JA_NCM_SC_BUILDER_smoothing_options_off = 1,
};

// All non-cutting moves of one surface-contouring operation: engage and retract in open areas, against check
// geometry, at the start and at the end; the transfers, which share one clearance; smoothing, the maximum
// tool-axis change, the avoidance points, collision checking and the output of contact data.
class MERROW_API NcmScBuilder : public NcmSubopBuilder {
    MERROW_OM_CLASS(NcmScBuilder);

public:
    char* ask_journal_class_name() override;
    // Checks only the components there are: 0 for a builder that made none.
    int validate_nothrow() override;
    // Commits each component there is; writes nothing for an operation that is no surface-contouring one. Refuses
    // before its first write what a component would refuse after it.
    void CommitToImpl() override;
    // Makes no component for an operation that is no surface-contouring one or that lacks moves of kind 0 to 4.
    void InitFrom() override;

    virtual JA_NCM_SC_BUILDER_smoothing_options GetSmoothingOption() const { return m_smoothingOption; }
    // Stores the value unchecked. One that is neither on nor off fails validation with 3875251,
    // and the commit would write it the way it writes off.
    virtual void SetSmoothingOption(JA_NCM_SC_BUILDER_smoothing_options option)
    {
        merrow::glue::StoreValue(this, m_smoothingOption, option);
    }

    // The operation's tool axis is not fixed.
    bool GetAllowToolAxis() const { return m_allowToolAxis; }
    // Changes the flag of this builder alone. InitFrom hands the value to the transfers when it
    // makes them, and CommitToImpl does not write it, so a later call neither reaches those
    // transfers nor the operation.
    void SetAllowToolAxis(bool allow) { merrow::glue::Store(this, m_allowToolAxis, allow); }
    // Read from the within-regions moves, written to the default ones.
    double GetMaxToolAxisChange() const { return m_maxToolAxisChange; }
    // The new value stays in the builder until the commit puts it into item 6115.
    void SetMaxToolAxisChange(double change) { merrow::glue::Store(this, m_maxToolAxisChange, change); }
    bool GetOutputContactData() const { return m_outputContactData; }
    // Held as a bool, but item 2401 of the operation is an int: the commit writes 2 for true and 0
    // for false.
    void SetOutputContactData(bool on) { merrow::glue::Store(this, m_outputContactData, on); }

    // The component getters return null when InitFrom made nothing, so callers have to test before
    // use. The pointers stay owned by this builder and must not be deleted.
    NcmScEngRetBuilder* GetEngageOpenAreaBuilder() const;
    NcmScEngRetBuilder* GetEngageAgainstCheckBuilder() const;
    NcmScEngRetBuilder* GetEngageInitialBuilder() const;
    NcmScEngRetBuilder* GetRetractOpenAreaBuilder() const;
    NcmScEngRetBuilder* GetRetractAgainstCheckBuilder() const;
    NcmScEngRetBuilder* GetRetractFinalBuilder() const;
    // Checked for being positive by this builder, not by the transfers.
    InheritableToolDepBuilder* GetTransferRegionDistanceBuilder() const;
    // The same object is handed to all three transfers below, so an edit here concerns each of
    // them.
    NcmClearanceBuilder* GetTransferCommonClearanceBuilder() const;
    NcmTransferBuilder* GetTransferWithinRegionsBuilder() const;
    NcmTransferBuilder* GetTransferBetweenRegionsBuilder() const;
    // Works over two sets of moves at once, the initial and the final ones.
    NcmTransferBuilder* GetTransferInitialFinalBuilder() const;
    // Has to be positive while smoothing is on; with smoothing off validation leaves it alone.
    InheritableToolDepBuilder* GetSmoothingRadiusBuilder() const;
    NcmAvoidancePointBuilder* GetTransferAvoidanceFromBuilder() const;
    NcmAvoidancePointBuilder* GetTransferAvoidanceStartBuilder() const;
    NcmAvoidancePointBuilder* GetTransferAvoidanceReturnBuilder() const;
    NcmAvoidancePointBuilder* GetTransferAvoidanceGohomeBuilder() const;

protected:
    NcmScBuilder(int a, void* b) : NcmSubopBuilder(a, b) {}
    // Runs the base initialisation and then InitFrom, in that order, because InitFrom reads the
    // operation back from the base.
    void InitCreate(PARAM* operation);
    // Returns 0 when no component refuses, and also for an operation that is no surface-contouring
    // one. Validation ends with this question and the commit starts with it.
    int AskCommitRefusal(bool raise) override;

private:
    // Lets validation and commit walk the four points by index, 0 to 3, in the order from, start,
    // return, go-home.
    NcmAvoidancePointBuilder* AvoidancePoint(int k) const;

// An entry such as smoothingOption yields the member m_smoothingOption, and a component entry also
// the id m_smoothingRadiusBuilderAttId by which InitFrom sets the reference. A new component needs
// an entry here, a line in InitFrom and one in the commit. Keep // comments out of the list: the
// joined lines would turn the rest of it into a comment.
#define NcmScBuilder_ATTRIBUTES(A)                                                                                   \
    A(bool, allowToolAxis)                                                                                           \
    A(merrow::glue::OwnedRef<NcmScEngRetBuilder>, engageOpenAreaBuilder,                                             \
      MERROW_ALLOWED("VORN::CamBuilder::NcmScEngRetBuilder"))                                                        \
    A(merrow::glue::OwnedRef<NcmScEngRetBuilder>, engageAgainstCheckBuilder,                                         \
      MERROW_ALLOWED("VORN::CamBuilder::NcmScEngRetBuilder"))                                                        \
    A(merrow::glue::OwnedRef<NcmScEngRetBuilder>, engageInitialBuilder,                                              \
      MERROW_ALLOWED("VORN::CamBuilder::NcmScEngRetBuilder"))                                                        \
    A(merrow::glue::OwnedRef<NcmScEngRetBuilder>, retractOpenAreaBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::NcmScEngRetBuilder"))                                                        \
    A(merrow::glue::OwnedRef<NcmScEngRetBuilder>, retractAgainstCheckBuilder,                                        \
      MERROW_ALLOWED("VORN::CamBuilder::NcmScEngRetBuilder"))                                                        \
    A(merrow::glue::OwnedRef<NcmScEngRetBuilder>, retractFinalBuilder,                                               \
      MERROW_ALLOWED("VORN::CamBuilder::NcmScEngRetBuilder"))                                                        \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, transferRegionDistanceBuilder,                              \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<NcmClearanceBuilder>, transferCommonClearanceBuilder,                                   \
      MERROW_ALLOWED("VORN::CamBuilder::NcmClearanceBuilder"))                                                       \
    A(merrow::glue::OwnedRef<NcmTransferBuilder>, transferWithinRegionsBuilder,                                      \
      MERROW_ALLOWED("VORN::CamBuilder::NcmTransferBuilder"))                                                        \
    A(merrow::glue::OwnedRef<NcmTransferBuilder>, transferBetweenRegionsBuilder,                                     \
      MERROW_ALLOWED("VORN::CamBuilder::NcmTransferBuilder"))                                                        \
    A(merrow::glue::OwnedRef<NcmTransferBuilder>, transferInitialFinalBuilder,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::NcmTransferBuilder"))                                                        \
    A(double, maxToolAxisChange)                                                                                     \
    A(JA_NCM_SC_BUILDER_smoothing_options, smoothingOption)                                                          \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, smoothingRadiusBuilder,                                     \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<NcmAvoidancePointBuilder>, transferAvoidanceFromBuilder,                                \
      MERROW_ALLOWED("VORN::CamBuilder::NcmAvoidancePointBuilder"))                                                  \
    A(merrow::glue::OwnedRef<NcmAvoidancePointBuilder>, transferAvoidanceStartBuilder,                               \
      MERROW_ALLOWED("VORN::CamBuilder::NcmAvoidancePointBuilder"))                                                  \
    A(merrow::glue::OwnedRef<NcmAvoidancePointBuilder>, transferAvoidanceReturnBuilder,                              \
      MERROW_ALLOWED("VORN::CamBuilder::NcmAvoidancePointBuilder"))                                                  \
    A(merrow::glue::OwnedRef<NcmAvoidancePointBuilder>, transferAvoidanceGohomeBuilder,                              \
      MERROW_ALLOWED("VORN::CamBuilder::NcmAvoidancePointBuilder"))                                                  \
    A(bool, outputContactData)
    MERROW_ATTRIBUTES(NcmScBuilder_ATTRIBUTES);
};

// The builder's constructor and InitCreate are protected, which leaves this as the way in for
// other code.
class MERROW_API NcmScBuilderFactory {
public:
    static NcmScBuilder* Create(PARAM* operation);
};

} // namespace VORN::CamBuilder
