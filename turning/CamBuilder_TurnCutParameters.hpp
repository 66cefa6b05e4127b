/*
 * Declares the turning cut-parameter page from a single row list that is expanded several times.
 * Each row names a kind, a type, an attribute and an accessor, and the kind picks the helper
 * macros that turn it into storage, schema options and accessors. Item builders are held as owned
 * references with accessors defined in the source file, while plain values are held directly with
 * inline accessors. To add an attribute, add a row; a new builder also has to be created in
 * InitCreate, or its getter returns null unless something else sets it.
 */
#pragma once
#include "milling/CamBuilder_CutParameters.hpp"

class PARAM;

// Values the owning operation reads and writes, stored as they are.
enum JA_CUT_PARAMETERS_cut_connection_types : int {};
// With int as fixed underlying type, an enum without enumerators can still hold every int, so a
// number passes through the page unchanged once it is cast to the enum.
enum JA_CUT_PARAMETERS_cleanup_control_types : int {};
enum JA_CUT_PARAMETERS_profile_cut_regions_types : int {};
enum JA_CUT_PARAMETERS_fillets_types : int {};
enum JA_CUT_PARAMETERS_finish_passes_types : int {};

namespace VORN::CamBuilder {

// Forward declarations are enough for the accessors, which only pass pointers. The source file
// includes the full types, because it creates the builders there.
class ChipControl;
class ContourAngle;
class CutDwell;
class InitialProfilePlunge;
class MinCutDepth;
class MinCutLength;
class MultiRamp;
class ReliefCut;
class ReliefPlunge;
class StepoverBuilder;
class TurnConcaveCornerControl;
class TurnCornerControlBuilder;
class TurnCutterClearance;
class TurnOverlap;
class TurnRoughFinishCutMethodBuilder;
class TurnRoughFinishDirectionBuilder;
class TurnRoughFinishDwellBuilder;
class TurnRoughFinishMachiningSequenceBuilder;
class TurnRoughFinishSpringPassesBuilder;
class TurnRoughFinishStopAtBuilder;
class TurnRoughFinishTestCut;
class TurnRoughRampingModeBuilder;
class TurnStock;

extern MERROW_API int TurnCutParametersClassId;

// The attributes in schema order: X(kind, type, attribute, accessor). Kind: SUB an owned item builder, VALUE a
// plain value the owning operation fills and writes. Accessors are Get<accessor> and Set<accessor>.
#define MERROW_TURN_CUT_PARAMETERS(X)                                                                                \
    X(SUB, ReliefPlunge, reliefPlunge, ReliefPlunge)                                                                 \
    X(SUB, ReliefCut, reliefCut, ReliefCut)                                                                          \
    X(SUB, CutDwell, cutDwell, CutDwell)                                                                             \
    X(VALUE, int, undercutTog, UndercutTog)                                                                          \
    X(VALUE, JA_CUT_PARAMETERS_cut_connection_types, continuousCutsOnly, ContinuousCutsOnly)                         \
    X(VALUE, JA_CUT_PARAMETERS_cleanup_control_types, cleanupControl, CleanupControl)                                \
    X(SUB, MinCutDepth, minCutDepth, MinCutDepth)                                                                    \
    X(SUB, MinCutLength, minCutLength, MinCutLength)                                                                 \
    X(SUB, ChipControl, chipControl, ChipControl)                                                                    \
    X(SUB, TurnStock, turnPartStock, TurnPartStock)                                                                  \
    X(SUB, TurnStock, turnProfileStock, TurnProfileStock)                                                            \
    X(SUB, TurnStock, turnBlankStock, TurnBlankStock)                                                                \
    X(SUB, TurnCornerControlBuilder, cornerNormal, CornerNormal)                                                     \
    X(SUB, TurnCornerControlBuilder, cornerShallow, CornerShallow)                                                   \
    X(SUB, TurnConcaveCornerControl, cornerConcave, CornerConcave)                                                   \
    X(SUB, ContourAngle, contourFaceAngle, ContourFaceAngle)                                                         \
    X(SUB, ContourAngle, contourDiameterAngle, ContourDiameterAngle)                                                 \
    X(SUB, ContourAngle, contourSteepAngle, ContourSteepAngle)                                                       \
    X(SUB, ContourAngle, contourLevelAngle, ContourLevelAngle)                                                       \
    X(SUB, TurnRoughFinishTestCut, testCut, TestCut)                                                                 \
    X(SUB, TurnRoughFinishTestCut, secondaryTestCut, SecondaryTestCut)                                               \
    X(SUB, TurnRoughRampingModeBuilder, rampingMode, RampingMode)                                                    \
    X(SUB, MultiRamp, multiRamp, MultiRamp)                                                                          \
    X(VALUE, bool, omitLastPass, OmitLastPass)                                                                       \
    X(VALUE, bool, profiling, Profiling)                                                                             \
    X(VALUE, JA_CUT_PARAMETERS_profile_cut_regions_types, profilingOverrideAutodetect, ProfilingOverrideAutodetect)  \
    X(SUB, TurnRoughFinishCutMethodBuilder, trfoperCutMethodBuilder, TrfoperCutMethodBuilder)                        \
    X(SUB, TurnRoughFinishDirectionBuilder, trfoprDirectionBuilder, TrfoprDirectionBuilder)                          \
    X(SUB, InitialProfilePlunge, initialProfilePlunge, InitialProfilePlunge)                                         \
    X(VALUE, JA_CUT_PARAMETERS_fillets_types, fillets, Fillets)                                                      \
    X(SUB, TurnRoughFinishStopAtBuilder, stopAtBuilder, TurnRoughFinishStopAtBuilder)                                \
    X(SUB, StepoverBuilder, cutDepthBuilder, CutDepthBuilder)                                                        \
    X(VALUE, JA_CUT_PARAMETERS_finish_passes_types, cutDepthAlternate, CutDepthAlternate)                            \
    X(SUB, TurnRoughFinishSpringPassesBuilder, trfoprSpringPassesCiBuilder, TurnRoughFinishSpringPassesBuilder)      \
    X(SUB, TurnOverlap, turnOverlap, TurnOverlap)                                                                    \
    X(SUB, TurnRoughFinishDwellBuilder, finishDwellBuilder, TurnRoughFinishDwellBuilder)                             \
    X(SUB, TurnRoughFinishMachiningSequenceBuilder, machiningSequenceBuilder,                                        \
      TurnRoughFinishMachiningSequenceBuilder)                                                                       \
    X(SUB, TurnCutterClearance, turnCutterClearance, TurnCutterClearance)

// Each row as an attribute, for each expansion of the attribute list.
#define MERROW_TURN_CUT_TYPE_SUB(Type) merrow::glue::OwnedRef<Type>
// A plain value is stored as its own type: the undercutTog row yields int, whereas the
// reliefPlunge row yields merrow::glue::OwnedRef<ReliefPlunge>.
#define MERROW_TURN_CUT_TYPE_VALUE(Type) Type
// The leading comma belongs to the option, so it adds a further argument after the attribute name.
// For ReliefPlunge the text becomes "VORN::CamBuilder::ReliefPlunge", which ties the row's type to
// a class name in this namespace.
#define MERROW_TURN_CUT_OPTIONS_SUB(Type) , MERROW_ALLOWED("VORN::CamBuilder::" #Type)
// Expands to nothing, comma included, so a value row passes just its type and name.
#define MERROW_TURN_CUT_OPTIONS_VALUE(Type)
// The doubled MERROW in this name is needed. The attribute list pastes MERROW_TURN_CUT_ onto the
// macro name it receives, so MERROW_ATTRIBUTE_INDEX ends up here; renaming this macro breaks that
// lookup.
#define MERROW_TURN_CUT_MERROW_ATTRIBUTE_INDEX(kind, Type, name, Accessor)                                           \
    MERROW_ATTRIBUTE_INDEX(MERROW_TURN_CUT_TYPE_##kind(Type), name)
// Reached by the same pasting when the list is expanded with MERROW_MEMBER; undercutTog then gives
// MERROW_MEMBER(int, undercutTog).
#define MERROW_TURN_CUT_MERROW_MEMBER(kind, Type, name, Accessor) MERROW_MEMBER(MERROW_TURN_CUT_TYPE_##kind(Type), name)
// There is no comma between name and the options macro, because the options bring their own. A
// reliefPlunge row thus ends as three arguments (type, name, allowed class) and an undercutTog row
// as two.
#define MERROW_TURN_CUT_MERROW_ROW(kind, Type, name, Accessor)                                                       \
    MERROW_TURN_CUT_ROW(MERROW_TURN_CUT_TYPE_##kind(Type), name MERROW_TURN_CUT_OPTIONS_##kind(Type))
// Expands the options into arguments of their own before the row takes them.
#define MERROW_TURN_CUT_ROW(...) MERROW_ROW(__VA_ARGS__)

// The accessors of each row: an item builder's getter and its reference setter, a value's getter and its
// undo-logged setter.
#define MERROW_TURN_CUT_ACCESSORS(kind, Type, name, Accessor) MERROW_TURN_CUT_ACCESSORS_##kind(Type, name, Accessor)
// Declares only; the macro of the same shape in the source file supplies the bodies, so a changed
// signature has to be changed in both places.
#define MERROW_TURN_CUT_ACCESSORS_SUB(Type, name, Accessor)                                                          \
    Type* Get##Accessor() const;                                                                                     \
    void Set##Accessor(Type* builder);
// For the undercutTog row this gives int GetUndercutTog() const and void SetUndercutTog(int
// value), both working on m_undercutTog.
#define MERROW_TURN_CUT_ACCESSORS_VALUE(Type, name, Accessor)                                                        \
    Type Get##Accessor() const { return m_##name; }                                                                  \
    void Set##Accessor(Type value) { merrow::glue::Store(this, m_##name, value); }

// The cut-parameter page of rough and finish turning: thirty item builders on the operation's PARAM and the
// plain values its operation reads and writes. The page itself writes nothing.
class MERROW_API TurnCutParameters : public CutParameters {
    // The class name given here has to match the one used in the class record, factory and schema
    // macros of the registrant source.
    MERROW_OM_CLASS(TurnCutParameters);

public:
    // Returns a fresh string copy, not a pointer to the literal.
    char* ask_journal_class_name() override;
    // Writes nothing: the owning operation commits the items.
    void CommitToImpl() override {}

    // Accessor names come from the fourth column and may differ from the attribute: stopAtBuilder
    // is reached through GetTurnRoughFinishStopAtBuilder and trfoprSpringPassesCiBuilder through
    // GetTurnRoughFinishSpringPassesBuilder.
    MERROW_TURN_CUT_PARAMETERS(MERROW_TURN_CUT_ACCESSORS)

protected:
    // Construction alone leaves the page without its item builders; InitCreate creates them and
    // needs the PARAM.
    TurnCutParameters(int a, void* b) : CutParameters(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);

private:
// A is a macro name supplied by MERROW_ATTRIBUTES. It is pasted unexpanded, so A = MERROW_ROW
// selects MERROW_TURN_CUT_MERROW_ROW, which then runs over every row.
#define TurnCutParameters_ATTRIBUTES(A) MERROW_TURN_CUT_PARAMETERS(MERROW_TURN_CUT_##A)
    // Rows expand in list order, so moving a row also moves its attribute in the schema.
    MERROW_ATTRIBUTES(TurnCutParameters_ATTRIBUTES);
};

// The parameter list of Create is repeated in MERROW_FACTORY in the registrant source; the two
// have to agree.
class MERROW_API TurnCutParametersFactory {
public:
    static TurnCutParameters* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
