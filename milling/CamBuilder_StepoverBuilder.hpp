/*
 * Declares the common base of stepover builders: a current type, a set of owned sub-builders and
 * some plain numbers with the indexes of their items. A subclass overrides the hooks for the types
 * it offers; in them it picks the items, makes or refreshes the sub-builders and stores them
 * through the protected setters. Callers choose a type, have InitSubtype load its values, edit
 * them through the getters and commit. Validation and commit both follow the stored type, so the
 * type has to be set before either runs.
 */
#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

class InheritableDoubleBuilder;
class InheritableToolDepBuilder;
class MultipleStepoverBuilder;
class StockPerPassBuilder;

extern MERROW_API int StepoverBuilderClassId;

// The numbers double as positions in InitSubtype's table, type minus one. A new or renumbered type
// needs its table entry moved with it, and a case in CommitSubtype and validate_nothrow if it has
// values to write or check.
enum JA_STEPOVER_BUILDER_stepover_types : int {
    // Read by InitConstant; a distance of 0 is turned down.
    JA_STEPOVER_BUILDER_stepover_types_constant = 1,
    // The one type whose lower bound lets 0 through.
    JA_STEPOVER_BUILDER_stepover_types_scallop = 2,
    JA_STEPOVER_BUILDER_stepover_types_tool_flat_percent = 3,
    // Its values live in a list builder that validates and commits itself.
    JA_STEPOVER_BUILDER_stepover_types_multiple = 4,
    // Read and written by the InitNumber and CommitNumber hooks, with no bound checked in this
    // class.
    JA_STEPOVER_BUILDER_stepover_types_number = 5,
    JA_STEPOVER_BUILDER_stepover_types_maximum = 6,
    // Stored as a plain double and written straight to its item.
    JA_STEPOVER_BUILDER_stepover_types_angular = 7,
    // Written by a hook, unlike the variable maximum below, whose two builders are committed
    // directly.
    JA_STEPOVER_BUILDER_stepover_types_variable_average = 8,
    JA_STEPOVER_BUILDER_stepover_types_variable_maximum = 9,
    JA_STEPOVER_BUILDER_stepover_types_no_values = 10, // a subclass's type without values of its own
    JA_STEPOVER_BUILDER_stepover_types_percent_of_remaining = 11,
    // Covers three builders: the percentage itself and its upper and lower limits.
    JA_STEPOVER_BUILDER_stepover_types_percent_wire = 12,
    JA_STEPOVER_BUILDER_stepover_types_stock_per_pass = 13,
    // Like the flute length below, this is checked by its own value builder and not against the
    // shared minimum.
    JA_STEPOVER_BUILDER_stepover_types_percent_thread_length = 14,
    JA_STEPOVER_BUILDER_stepover_types_constant_distance_only = 15,
    JA_STEPOVER_BUILDER_stepover_types_percent_flute_length = 16,
};

// The applied option; its values belong to the subclasses that use it.
enum JA_STEPOVER_BUILDER_apply_types : int {};

// The stepover of every technology: one type and the values of each type. Subclasses choose the
// items by overriding the hooks; a hook a subclass leaves to this class raises 3775001.
class MERROW_API StepoverBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(StepoverBuilder);

public:
    // Gives 3775244 for a value under the bound of the current type, or the code of the base or of
    // the sub-builder that failed.
    int validate_nothrow() override;
    // Writes the type, then only the current type's values; nothing once the PARAM is gone.
    void CommitToImpl() override;
    // Reads everything again; a PARAM deleted since raises 3775002.
    void UpdateData() override;
    char* ask_journal_class_name() override;

    // The hooks, in this order.
    virtual void InitAllData();
    // The values of one type; types without a hook read nothing.
    virtual void InitSubtype(JA_STEPOVER_BUILDER_stepover_types type);
    // Takes the type as an argument, so a subclass can extend it for its own types and pass the
    // others on to this class.
    virtual void CommitSubtype(JA_STEPOVER_BUILDER_stepover_types type);
    // The first hook to run on creation and on refresh. An override is expected to read the type
    // from its item and store it; if the values are wanted at once, it also calls InitSubtype.
    virtual void InitStepoverType();
    // Runs on every commit before any value is written, whatever the type, so a subclass that can
    // be committed needs an override.
    virtual void CommitStepoverType();
    // Serves types 1 and 15, so an override that treats them differently has to look at the
    // current type.
    virtual void InitConstant();
    virtual void InitScallopHeight();
    // InitSubtype reaches neither limit hook. An override of InitScallopHeight has to call them if
    // its scallop has limits.
    virtual void InitHorizontalLimit();
    virtual void InitVerticalLimit();
    virtual void InitToolFlatPercent();
    virtual void InitMultiple();
    virtual void CommitMultiple();
    virtual void InitAppliedOption();
    virtual void InitAdditionalPasses();
    virtual void CommitAdditionalPasses();
    virtual void InitNumber();
    // Called for type 5 without any check first, so it has to cope with a count that was never
    // set.
    virtual void CommitNumber();
    virtual void InitMaximum();
    virtual void InitAngular();
    virtual void InitVariableAverage();
    // Not in InitSubtype's table: only a subclass that wants a maximum without a minimum calls it.
    virtual void InitVariableAverageOnlyMax();
    // Chooses what is written for type 8: the plain averages, the builders or the maximum alone.
    virtual void CommitVariableAverage();
    virtual void InitVariableMaximum();
    virtual void InitVariableMaximumOnlyMax();
    virtual void InitPercentOfRemaining();
    virtual void InitPercentWire();
    virtual void InitStockPerPass();
    // Called only once a stock-per-pass builder exists.
    virtual void CommitStockPerPass();
    virtual void InitPercentThreadLength();
    virtual void InitExact();
    virtual void InitPercentFluteLength();

    // These getters lend out builders that this object owns. Each returns null until a hook has
    // set its builder, so callers must test the result, above all for types the subclass does not
    // offer.
    InheritableToolDepBuilder* GetDistanceBuilder() const;
    // The other form of the constant distance. Type 1 checks and writes both forms, type 15 writes
    // only the tool-dependent one.
    InheritableDoubleBuilder* GetInheritableDistance() const;
    InheritableToolDepBuilder* GetDistanceMaximumBuilder() const;
    InheritableToolDepBuilder* GetDistanceMinimumBuilder() const;
    InheritableDoubleBuilder* GetScallopBuilder() const;
    // Checked with the same bound as the plain scallop.
    InheritableToolDepBuilder* GetToolDependentScallop() const;
    InheritableToolDepBuilder* GetVerticalLimitBuilder() const;
    InheritableToolDepBuilder* GetHorizontalLimitBuilder() const;
    // Kept in m_toolFlatPercentBuilder; the accessor and the member put the words in a different
    // order.
    InheritableDoubleBuilder* GetPercentToolFlatBuilder() const;
    MultipleStepoverBuilder* GetMultipleBuilder() const;
    InheritableToolDepBuilder* GetMaximumBuilder() const;
    InheritableToolDepBuilder* GetMaximumAverageBuilder() const;
    InheritableToolDepBuilder* GetMinimumAverageBuilder() const;
    // For the case with no minimum beside it, and kept apart from the maximum of the pair above.
    InheritableToolDepBuilder* GetMaxAverageOnlyBuilder() const;
    InheritableToolDepBuilder* GetMaximumVariableBuilder() const;
    InheritableToolDepBuilder* GetMinimumVariableBuilder() const;
    InheritableToolDepBuilder* GetMaxVariableOnlyBuilder() const;
    InheritableDoubleBuilder* GetPercentOfRemainingBuilder() const;
    // This one and the minimum below are kept in m_maximumDistance and m_minimumDistance, which
    // hold builders for the limits of the percent-of-remaining type and not for a constant
    // distance.
    InheritableDoubleBuilder* GetMaxPercentOfRemainingBuilder() const;
    InheritableDoubleBuilder* GetMinPercentOfRemainingBuilder() const;
    InheritableDoubleBuilder* GetWireBuilder() const;
    StockPerPassBuilder* GetStockPerPassBuilder() const;
    InheritableDoubleBuilder* GetPercentThreadLength() const;
    InheritableDoubleBuilder* GetPercentFluteLength() const;
    // Checked and written only while the type is angular, though it can be read or set at any
    // time.
    double GetAngular() const { return m_angular; }
    // A plain number held apart from the builder of nearly the same name; changing one does not
    // change the other.
    double GetMaximumAverage() const { return m_maximumAverage; }
    double GetMinimumAverage() const { return m_minimumAverage; }
    JA_STEPOVER_BUILDER_stepover_types GetStepoverType() const { return m_stepoverType; }
    // Index of the item that holds the type. The plain values below carry such indexes beside them
    // because they have no value builder to remember the item.
    int GetStepoverTypeParamIndex() const { return m_stepoverTypeParamIndex; }
    int GetAdditionalPasses() const { return m_additionalPasses; }
    int GetAddPassesParamIndex() const { return m_addPassesParamIndex; }
    int GetNumOfStepovers() const { return m_numOfStepovers; }
    int GetNumberParamIndex() const { return m_numberParamIndex; }
    // The two direction counts have no item index of their own, so the hooks that use them must
    // know where they are stored.
    int GetFirstDirNum() const { return m_numAtFirstDir; }
    int GetSecondDirNum() const { return m_numAtSecondDir; }
    int GetAngularParamIndex() const { return m_angularParamIndex; }
    int GetMaximumAverageParamIndex() const { return m_maximumAverageParamIndex; }
    int GetMinimumAverageParamIndex() const { return m_minimumAverageParamIndex; }
    // The enum names no values here, so the result only means something to the subclass that set
    // it.
    JA_STEPOVER_BUILDER_apply_types GetAppliedOption() const { return m_appliedOption; }
    int GetAppliedParamIndex() const { return m_appliedOptionParamIndex; }

    // Store the value only: a new type's values are read by InitSubtype.
    void SetStepoverType(JA_STEPOVER_BUILDER_stepover_types type) { merrow::glue::Store(this, m_stepoverType, type); }
    // Public, while the other index setters are protected, so code outside the hierarchy can
    // choose the item of the type.
    void SetStepoverTypeParamIndex(int index) { merrow::glue::Store(this, m_stepoverTypeParamIndex, index); }
    // Takes any number: an angle of 0 is stored without complaint and only fails validation, and
    // only while the angular type is current.
    void SetAngular(double value) { merrow::glue::Store(this, m_angular, value); }
    void SetMaximumAverage(double value) { merrow::glue::Store(this, m_maximumAverage, value); }
    void SetMinimumAverage(double value) { merrow::glue::Store(this, m_minimumAverage, value); }
    // Changes the number in this object; it reaches the PARAM when a commit hook of the subclass
    // writes it.
    void SetAdditionalPasses(int passes) { merrow::glue::Store(this, m_additionalPasses, passes); }
    void SetNumOfStepovers(int number) { merrow::glue::Store(this, m_numOfStepovers, number); }
    void SetFirstDirNum(int number) { merrow::glue::Store(this, m_numAtFirstDir, number); }
    void SetSecondDirNum(int number) { merrow::glue::Store(this, m_numAtSecondDir, number); }
    void SetAppliedOption(JA_STEPOVER_BUILDER_apply_types option) { merrow::glue::Store(this, m_appliedOption, option); }

protected:
    // Reads nothing yet. The hooks are virtual and a constructor could not reach a subclass's
    // overrides, so the reading waits for InitCreate.
    StepoverBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002; then the hooks read the items.
    void InitCreate(PARAM* param);
    // Runs with the core's need-update switch off.
    virtual void StoreUserInput() {}
    // The PARAM for a read of the items: one deleted under the builder reads as null, and the read
    // raises 3775002 as InitCreate does.
    PARAM* BoundParam() const;

    void SetAddPassesParamIndex(int index) { merrow::glue::Store(this, m_addPassesParamIndex, index); }
    // Must be given a positive index for the angle to be written: with 0 or less, a commit in the
    // angular type succeeds but leaves the item as it was.
    void SetAngularParamIndex(int index) { merrow::glue::Store(this, m_angularParamIndex, index); }
    void SetAppliedParamIndex(int index) { merrow::glue::Store(this, m_appliedOptionParamIndex, index); }
    void SetMaximumAverageParamIndex(int index) { merrow::glue::Store(this, m_maximumAverageParamIndex, index); }
    void SetMinimumAverageParamIndex(int index) { merrow::glue::Store(this, m_minimumAverageParamIndex, index); }
    void SetNumberParamIndex(int index) { merrow::glue::Store(this, m_numberParamIndex, index); }

    // Protected, so callers can edit a sub-builder but not swap it for one bound to another item.
    // Setting the builder already held does nothing, which lets the init hooks run again on
    // refresh without recording a change.
    void SetDistanceBuilder(InheritableToolDepBuilder* builder);
    void SetInheritableDistance(InheritableDoubleBuilder* builder);
    void SetDistanceMaximumBuilder(InheritableToolDepBuilder* builder);
    void SetDistanceMinimumBuilder(InheritableToolDepBuilder* builder);
    void SetScallopBuilder(InheritableDoubleBuilder* builder);
    void SetToolDependentScallop(InheritableToolDepBuilder* builder);
    void SetVerticalLimitBuilder(InheritableToolDepBuilder* builder);
    void SetHorizontalLimitBuilder(InheritableToolDepBuilder* builder);
    void SetPercentToolFlatBuilder(InheritableDoubleBuilder* builder);
    void SetMultipleBuilder(MultipleStepoverBuilder* builder);
    void SetMaximumBuilder(InheritableToolDepBuilder* builder);
    void SetMaximumAverageBuilder(InheritableToolDepBuilder* builder);
    void SetMinimumAverageBuilder(InheritableToolDepBuilder* builder);
    void SetMaxAverageOnlyBuilder(InheritableToolDepBuilder* builder);
    void SetMaximumVariableBuilder(InheritableToolDepBuilder* builder);
    void SetMinimumVariableBuilder(InheritableToolDepBuilder* builder);
    void SetMaxVariableOnlyBuilder(InheritableToolDepBuilder* builder);
    void SetPercentOfRemainingBuilder(InheritableDoubleBuilder* builder);
    void SetMaxPercentOfRemainingBuilder(InheritableDoubleBuilder* builder);
    void SetMinPercentOfRemainingBuilder(InheritableDoubleBuilder* builder);
    void SetWireBuilder(InheritableDoubleBuilder* builder);
    void SetStockPerPassBuilder(StockPerPassBuilder* builder);
    void SetPercentThreadLength(InheritableDoubleBuilder* builder);
    void SetPercentFluteLength(InheritableDoubleBuilder* builder);

    // The item's value builder read again, or made on it when there is none yet.
    static InheritableDoubleBuilder* Refreshed(InheritableDoubleBuilder* existing, PARAM* param, int index);
    // A hook typically passes the current getter's result and gives what comes back to the
    // matching setter. On the first run that makes a builder on the item; on later runs the same
    // pointer returns with fresh values and the setter ignores it.
    static InheritableToolDepBuilder* Refreshed(InheritableToolDepBuilder* existing, PARAM* param, int index);

private:
// Each entry becomes a member with an m_ prefix. The reference accessors in the source file are
// built from these names and their AttId partners, so renaming an entry means changing its line
// there too. The allowed class named in a reference entry has to match its pointer type.
#define StepoverBuilder_ATTRIBUTES(A)                                                                                \
    A(double, angular)                                                                                               \
    A(double, maximumAverage)                                                                                        \
    A(double, minimumAverage)                                                                                        \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, distanceBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, inheritableDistance,                                         \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, distanceMaximumBuilder,                                     \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, distanceMinimumBuilder,                                     \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, scallopBuilder,                                              \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, toolDependentScallop,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, verticalLimitBuilder,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, horizontalLimitBuilder,                                     \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, toolFlatPercentBuilder,                                      \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<MultipleStepoverBuilder>, multipleBuilder,                                              \
      MERROW_ALLOWED("VORN::CamBuilder::MultipleStepoverBuilder"))                                                   \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, maximumBuilder,                                             \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, maximumAverageBuilder,                                      \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, minimumAverageBuilder,                                      \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, maximumAverageOnlyBuilder,                                  \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, maximumVariableBuilder,                                     \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, minimumVariableBuilder,                                     \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, maximumVariableOnlyBuilder,                                 \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, percentOfRemaining,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, maximumDistance,                                             \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, minimumDistance,                                             \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, percentWireBuilder,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<StockPerPassBuilder>, stockPerPassBuilder,                                              \
      MERROW_ALLOWED("VORN::CamBuilder::StockPerPassBuilder"))                                                       \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, percentThreadLength,                                         \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, percentFluteLength,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(JA_STEPOVER_BUILDER_stepover_types, stepoverType)                                                              \
    A(int, stepoverTypeParamIndex)                                                                                   \
    A(int, additionalPasses)                                                                                         \
    A(int, addPassesParamIndex)                                                                                      \
    A(int, numOfStepovers)                                                                                           \
    A(int, numberParamIndex)                                                                                         \
    A(int, numAtFirstDir)                                                                                            \
    A(int, numAtSecondDir)                                                                                           \
    A(int, angularParamIndex)                                                                                        \
    A(int, maximumAverageParamIndex)                                                                                 \
    A(int, minimumAverageParamIndex)                                                                                 \
    A(JA_STEPOVER_BUILDER_apply_types, appliedOption)                                                                \
    A(int, appliedOptionParamIndex)
    // A new value needs more than an entry in the list: also its accessors, a hook that reads it,
    // and a place in CommitSubtype and validate_nothrow, or it will be held here without being
    // written or checked.
    MERROW_ATTRIBUTES(StepoverBuilder_ATTRIBUTES);
};

class MERROW_API StepoverBuilderFactory {
public:
    // The base's own type hook raises: every stepover comes from a subclass's factory.
    static StepoverBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
