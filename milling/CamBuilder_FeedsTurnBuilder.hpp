/*
 * Declares the builder for turning feeds and speeds from a table of rows, one for each value
 * builder. A row expands into an attribute with its owned member, an accessor type, a getter and,
 * for P rows, a setter; the source file expands the same table into the definitions and into the
 * data that says which builder to make. Row order is also attribute order, on which the loops and
 * lookups there depend. The virtual getters come from a second list, because their slot order
 * differs from the table's.
 */
#pragma once
#include "milling/CamBuilder_FeedsBaseBuilder.hpp"

// Declared outside the namespace, so that PARAM below means the global class.
class PARAM;

namespace VORN::CamBuilder {

// A variable, not a constant: it can be compared at run time but cannot serve as a case label.
extern MERROW_API int FeedsTurnBuilderClassId;
// Names are enough for the pointers and references declared here. A source file that calls a value
// builder, or converts it to CamBaseBuilder, has to include the full header, since the compiler
// must then see its base class.
class CamBaseBuilder;
class InheritableBaseBuilder;
class InheritableDoubleBuilder;
class InheritableExtendFeed;
class InheritableFeedBuilder;
class InheritableFeedModeBuilder;
class InheritableIntBuilder;
class InheritableTextBuilder;

// The value builders of the turning feeds, in attribute order: X(getter, kind, attribute, accessor, PARAM item).
// Getter: V virtual, N plain, P plain with a public reference setter. Kind: the value builder, and for an
// extended feed the builders it refers to: EXT none, EXT_CUT the cut feed, EXT_RAPID the cut feed and the
// rapid output mode, EXT_MOVE the cut and rapid feeds and the rapid output mode.
#define MERROW_FEEDS_TURN_BUILDERS(X)                                                                                \
    X(V, DOUBLE, surfaceSpeedBuilder, SurfaceSpeedBuilder, 4003)                                                     \
    X(V, DOUBLE, feedPerToothBuilder, FeedPerToothBuilder, 4004)                                                     \
    X(V, DOUBLE, spindleRpmBuilder, SpindleRpmBuilder, 4005)                                                         \
    X(V, DOUBLE, engageSpindleSpeedBuilder, EngageSpindleSpeedBuilder, 4022)                                         \
    X(V, INT, spindleModeBuilder, SpindleModeBuilder, 4008)                                                          \
    X(V, INT, toolDirectionBuilder, ToolDirectionBuilder, 1042)                                                      \
    X(N, INT, spindleDirectionBuilder, SpindleDirectionBuilder, 4101)                                                \
    X(V, TEXT, spindleRangeBuilder, SpindleRangeBuilder, 4009)                                                       \
    X(V, TEXT, spindleTextBuilder, SpindleTextBuilder, 4010)                                                         \
    X(V, DOUBLE, spindleMaximumRpmBuilder, SpindleMaximumRpmBuilder, 4012)                                           \
    X(V, DOUBLE, spindlePresetRpmBuilder, SpindlePresetRpmBuilder, 4011)                                             \
    X(V, DOUBLE, feedMaxApproachLengthBuilder, FeedMaxApproachLengthBuilder, 2709)                                   \
    X(V, DOUBLE, feedMinAccelerateDecelerateLengthBuilder, FeedMinAccelerateDecelerateLengthBuilder, 2716)           \
    X(V, INT, feedMaxApproachLengthFlagBuilder, FeedMaxApproachLengthFlagBuilder, 2708)                              \
    X(V, INT, feedMinAccelerateDecelerateLengthFlagBuilder, FeedMinAccelerateDecelerateLengthFlagBuilder, 2715)      \
    X(V, INT, spindleDirectionAutomaticBuilder, SpindleDirectionAutomaticBuilder, 4100)                              \
    X(V, INT, spindleRpmToggleBuilder, SpindleRpmToggleBuilder, 4013)                                                \
    X(V, INT, engageSpindleSpeedToggleBuilder, EngageSpindleSpeedToggleBuilder, 4021)                                \
    X(V, INT, spindlePresetRpmToggleBuilder, SpindlePresetRpmToggleBuilder, 4014)                                    \
    X(V, EXT_RAPID, feedRapidBuilder, FeedRapidBuilder, 10)                                                          \
    X(V, EXT_MOVE, feedApproachBuilder, FeedApproachBuilder, 13)                                                     \
    X(V, EXT_MOVE, feedEngageBuilder, FeedEngageBuilder, 11)                                                         \
    X(V, EXT_CUT, feedFirstCutBuilder, FeedFirstCutBuilder, 18)                                                      \
    X(V, EXT_CUT, feedStepoverBuilder, FeedStepoverBuilder, 19)                                                      \
    X(V, FEED, feedCutBuilder, FeedCutBuilder, 17)                                                                   \
    X(V, EXT_MOVE, feedTraversalBuilder, FeedTraversalBuilder, 16)                                                   \
    X(V, EXT_MOVE, feedRetractBuilder, FeedRetractBuilder, 12)                                                       \
    X(V, EXT_MOVE, feedDepartureBuilder, FeedDepartureBuilder, 14)                                                   \
    X(V, EXT_MOVE, feedReturnBuilder, FeedReturnBuilder, 15)                                                         \
    X(V, EXT_CUT, feedSideCutBuilder, FeedSideCutBuilder, 9)                                                         \
    X(V, EXT, feedrateClearBuilder, FeedrateClearBuilder, 2660)                                                      \
    X(V, EXT, feedrateAccelerateBuilder, FeedrateAccelerateBuilder, 2672)                                            \
    X(V, FEED, feedrateAccelerateLengthBuilder, FeedrateAccelerateLengthBuilder, 2674)                               \
    X(V, EXT, feedrateDecelerateBuilder, FeedrateDecelerateBuilder, 2675)                                            \
    X(V, FEED, feedrateDecelerateLengthBuilder, FeedrateDecelerateLengthBuilder, 2677)                               \
    X(V, EXT, feedrateRampInBuilder, FeedrateRampInBuilder, 3700)                                                    \
    X(V, EXT, feedrateRampOutBuilder, FeedrateRampOutBuilder, 3702)                                                  \
    X(V, EXT, feedrateRampLevelBuilder, FeedrateRampLevelBuilder, 3704)                                              \
    X(V, EXT, feedrateProfileCutBuilder, FeedrateProfileCutBuilder, 3706)                                            \
    X(V, EXT, feedrateLinearBuilder, FeedrateLinearBuilder, 2662)                                                    \
    X(V, EXT, feedrateFaceBuilder, FeedrateFaceBuilder, 2664)                                                        \
    X(V, EXT, feedrateDiameterBuilder, FeedrateDiameterBuilder, 2666)                                                \
    X(V, EXT, feedrateCircCwBuilder, FeedrateCircCwBuilder, 2668)                                                    \
    X(V, EXT, feedrateCircCcwBuilder, FeedrateCircCcwBuilder, 2670)                                                  \
    X(V, EXT, feedrateCleanupCutBuilder, FeedrateCleanupCutBuilder, 3708)                                            \
    X(V, EXT, feedrateCleanupLinearBuilder, FeedrateCleanupLinearBuilder, 3710)                                      \
    X(V, EXT, feedrateCleanupFaceBuilder, FeedrateCleanupFaceBuilder, 3712)                                          \
    X(V, EXT, feedrateCleanupDiameterBuilder, FeedrateCleanupDiameterBuilder, 3714)                                  \
    X(V, EXT, feedrateCleanupCircCwBuilder, FeedrateCleanupCircCwBuilder, 3716)                                      \
    X(V, EXT, feedrateCleanupCircCcwBuilder, FeedrateCleanupCircCcwBuilder, 3718)                                    \
    X(V, EXT, feedrateFinishRampInBuilder, FeedrateFinishRampInBuilder, 3720)                                        \
    X(V, EXT, feedrateFinishRampOutBuilder, FeedrateFinishRampOutBuilder, 3722)                                      \
    X(V, EXT, feedrateFinishRampLevelBuilder, FeedrateFinishRampLevelBuilder, 3724)                                  \
    X(V, EXT, feedrateFinishAccelerateBuilder, FeedrateFinishAccelerateBuilder, 3726)                                \
    X(V, FEED, feedrateFinishAccelerateLengthBuilder, FeedrateFinishAccelerateLengthBuilder, 3728)                   \
    X(V, EXT, feedrateFinishDecelerateBuilder, FeedrateFinishDecelerateBuilder, 3731)                                \
    X(V, FEED, feedrateFinishDecelerateLengthBuilder, FeedrateFinishDecelerateLengthBuilder, 3733)                   \
    X(V, EXT, feedrateRoughLastCutBuilder, FeedrateRoughLastCutBuilder, 3736)                                        \
    X(V, INT, feeedrateRoughLastCutForEntirePassTogBuilder, FeedrateRoughLastCutForEntirePassTogBuilder, 3738)       \
    X(P, EXT, feeedrateRoundFeedBuilder, RoundFeedBuilder, 3430)                                                     \
    X(P, INT, feeedrateSpecifyMaximumRoundBuilder, SpecifyMaximumRoundBuilder, 3432)                                 \
    X(P, DOUBLE, feeedrateRoundLengthBuilder, RoundLengthBuilder, 3433)                                              \
    X(P, EXT, feeedrateChamferFeedBuilder, ChamferFeedBuilder, 3434)                                                 \
    X(P, INT, feeedrateSpecifyMaximumChamferBuilder, SpecifyMaximumChamferBuilder, 3436)                             \
    X(P, DOUBLE, feeedrateChamferLengthBuilder, ChamferLengthBuilder, 3437)                                          \
    X(P, EXT, feeedrateAccelerateBuilder, AccelerateBuilder, 3438)                                                   \
    X(P, DOUBLE, feeedrateAccelerateLengthBuilder, AccelerateLengthBuilder, 3440)                                    \
    X(P, EXT, feeedrateDecelerateBuilder, DecelerateBuilder, 3441)                                                   \
    X(P, DOUBLE, feeedrateDecelerateLengthBuilder, DecelerateLengthBuilder, 3443)                                    \
    X(P, INT, feeedrateAlsoApplyToStartAndEndOfPassBuilder, AlsoApplyToStartAndEndOfPassBuilder, 3444)               \
    X(P, MODE, feedRapidOutputBuilder, FeedRapidOutputBuilder, 7385)

// The virtual getters, in slot order.
#define MERROW_FEEDS_TURN_VIRTUAL_GETTERS(V)                                                                         \
    V(SurfaceSpeedBuilder) V(FeedPerToothBuilder) V(SpindleRpmBuilder) V(SpindleModeBuilder)                         \
    V(ToolDirectionBuilder) V(SpindleRangeBuilder) V(SpindleTextBuilder) V(SpindleMaximumRpmBuilder)                 \
    V(SpindlePresetRpmBuilder) V(EngageSpindleSpeedBuilder) V(FeedMaxApproachLengthBuilder)                          \
    V(FeedMinAccelerateDecelerateLengthBuilder) V(FeedMaxApproachLengthFlagBuilder)                                  \
    V(FeedMinAccelerateDecelerateLengthFlagBuilder) V(SpindleDirectionAutomaticBuilder) V(SpindleRpmToggleBuilder)   \
    V(EngageSpindleSpeedToggleBuilder) V(SpindlePresetRpmToggleBuilder) V(FeedRapidBuilder) V(FeedApproachBuilder)   \
    V(FeedEngageBuilder) V(FeedFirstCutBuilder) V(FeedStepoverBuilder) V(FeedCutBuilder) V(FeedTraversalBuilder)     \
    V(FeedRetractBuilder) V(FeedDepartureBuilder) V(FeedReturnBuilder) V(FeedSideCutBuilder)                         \
    V(FeedrateClearBuilder) V(FeedrateAccelerateBuilder) V(FeedrateAccelerateLengthBuilder)                          \
    V(FeedrateDecelerateBuilder) V(FeedrateDecelerateLengthBuilder) V(FeedrateRampInBuilder)                         \
    V(FeedrateRampOutBuilder) V(FeedrateRampLevelBuilder) V(FeedrateProfileCutBuilder) V(FeedrateLinearBuilder)      \
    V(FeedrateFaceBuilder) V(FeedrateDiameterBuilder) V(FeedrateCircCwBuilder) V(FeedrateCircCcwBuilder)             \
    V(FeedrateCleanupCutBuilder) V(FeedrateCleanupLinearBuilder) V(FeedrateCleanupFaceBuilder)                       \
    V(FeedrateCleanupDiameterBuilder) V(FeedrateCleanupCircCwBuilder) V(FeedrateCleanupCircCcwBuilder)               \
    V(FeedrateFinishRampInBuilder) V(FeedrateFinishRampOutBuilder) V(FeedrateFinishRampLevelBuilder)                 \
    V(FeedrateFinishAccelerateBuilder) V(FeedrateFinishAccelerateLengthBuilder) V(FeedrateFinishDecelerateBuilder)   \
    V(FeedrateFinishDecelerateLengthBuilder) V(FeedrateRoughLastCutBuilder)                                          \
    V(FeedrateRoughLastCutForEntirePassTogBuilder)

// Maps the kind column to a C++ class by token pasting: DOUBLE in the row of item 4003 gives
// MERROW_FEEDS_TURN_TYPE_DOUBLE and so InheritableDoubleBuilder. A new kind needs an entry here,
// one among the class names below, a value in FeedsTurnKind and a case in MakeSubBuilder.
#define MERROW_FEEDS_TURN_TYPE_DOUBLE InheritableDoubleBuilder
#define MERROW_FEEDS_TURN_TYPE_INT InheritableIntBuilder
#define MERROW_FEEDS_TURN_TYPE_TEXT InheritableTextBuilder
// Besides the cut feed, this kind serves the accelerate and decelerate lengths of items 2674,
// 2677, 3728 and 3733, whereas the lengths of items 3440 and 3443 are DOUBLE. Their accessor types
// differ accordingly.
#define MERROW_FEEDS_TURN_TYPE_FEED InheritableFeedBuilder
// Used by one row, item 7385, whose builder the rapid feed and the EXT_MOVE feeds refer to.
#define MERROW_FEEDS_TURN_TYPE_MODE InheritableFeedModeBuilder
// The four extended kinds give the same class, so their members and getters have one type; which
// builders a feed refers to is settled when MakeSubBuilder calls the factory.
#define MERROW_FEEDS_TURN_TYPE_EXT InheritableExtendFeed
#define MERROW_FEEDS_TURN_TYPE_EXT_CUT InheritableExtendFeed
#define MERROW_FEEDS_TURN_TYPE_EXT_RAPID InheritableExtendFeed
#define MERROW_FEEDS_TURN_TYPE_EXT_MOVE InheritableExtendFeed
// The same classes as text, for MERROW_ALLOWED. The compiler cannot compare a string with the type
// macro of its kind, so the two have to be changed together.
#define MERROW_FEEDS_TURN_CLASS_DOUBLE "VORN::CamBuilder::InheritableDoubleBuilder"
#define MERROW_FEEDS_TURN_CLASS_INT "VORN::CamBuilder::InheritableIntBuilder"
#define MERROW_FEEDS_TURN_CLASS_TEXT "VORN::CamBuilder::InheritableTextBuilder"
#define MERROW_FEEDS_TURN_CLASS_FEED "VORN::CamBuilder::InheritableFeedBuilder"
#define MERROW_FEEDS_TURN_CLASS_MODE "VORN::CamBuilder::InheritableFeedModeBuilder"
#define MERROW_FEEDS_TURN_CLASS_EXT "VORN::CamBuilder::InheritableExtendFeed"
// Goes through the EXT name, so that the text is spelled once; the preprocessor expands the pasted
// result again, which makes the chain work.
#define MERROW_FEEDS_TURN_CLASS_EXT_CUT MERROW_FEEDS_TURN_CLASS_EXT
#define MERROW_FEEDS_TURN_CLASS_EXT_RAPID MERROW_FEEDS_TURN_CLASS_EXT
#define MERROW_FEEDS_TURN_CLASS_EXT_MOVE MERROW_FEEDS_TURN_CLASS_EXT

// Each row as an attribute, for each expansion of the attribute list.
#define MERROW_FEEDS_TURN_MERROW_ATTRIBUTE_INDEX(getter, kind, name, Accessor, item)                                 \
    MERROW_ATTRIBUTE_INDEX(merrow::glue::OwnedRef<MERROW_FEEDS_TURN_TYPE_##kind>, name)
// The member is reached as m_ plus the attribute name, such as m_feedCutBuilder for item 17, and
// read with get().
#define MERROW_FEEDS_TURN_MERROW_MEMBER(getter, kind, name, Accessor, item)                                          \
    MERROW_MEMBER(merrow::glue::OwnedRef<MERROW_FEEDS_TURN_TYPE_##kind>, name)
// Has to use the same OwnedRef type as the index and member forms above, since the three describe
// one attribute.
#define MERROW_FEEDS_TURN_MERROW_ROW(getter, kind, name, Accessor, item)                                             \
    MERROW_ROW(merrow::glue::OwnedRef<MERROW_FEEDS_TURN_TYPE_##kind>, name,                                          \
               MERROW_ALLOWED(MERROW_FEEDS_TURN_CLASS_##kind))
// The accessors of each row: its type, its getter (plain ones here, virtual ones in slot order) and setter.
#define MERROW_FEEDS_TURN_ACCESSOR_TYPE(getter, kind, name, Accessor, item)                                          \
    using Accessor##Type = MERROW_FEEDS_TURN_TYPE_##kind;
// Takes the accessor name alone, and finds the return type through the alias the table declares
// for it. A V row missing from the slot list would leave the source file defining a getter that
// the class does not declare, and the build would stop.
#define MERROW_FEEDS_TURN_VIRTUAL_GETTER(Accessor) virtual Accessor##Type* Get##Accessor() const;
// The getter letter is pasted onto the macro name, so a column of the table chooses between a
// declaration and nothing.
#define MERROW_FEEDS_TURN_PLAIN_GETTER(getter, kind, name, Accessor, item)                                           \
    MERROW_FEEDS_TURN_PLAIN_GETTER_##getter(Accessor)
// Empty because the slot list already declares this getter; a second declaration in the class
// would not compile.
#define MERROW_FEEDS_TURN_PLAIN_GETTER_V(Accessor)
// Applies to one row, item 4101: its getter is not virtual and it has no public setter.
#define MERROW_FEEDS_TURN_PLAIN_GETTER_N(Accessor) Accessor##Type* Get##Accessor() const;
#define MERROW_FEEDS_TURN_PLAIN_GETTER_P(Accessor) Accessor##Type* Get##Accessor() const;
#define MERROW_FEEDS_TURN_SETTER(getter, kind, name, Accessor, item) MERROW_FEEDS_TURN_SETTER_##getter(Accessor)
// V and N rows declare no setter; InitFrom puts their builders in place.
#define MERROW_FEEDS_TURN_SETTER_V(Accessor)
#define MERROW_FEEDS_TURN_SETTER_N(Accessor)
// Defined in the source file by OM::SetReferencedObject on the attribute's id. It does not go
// through m_retired, which InitFrom uses for the builders it replaces.
#define MERROW_FEEDS_TURN_SETTER_P(Accessor) void Set##Accessor(Accessor##Type* builder);

// Feeds and speeds of turning operations, turning methods, lathe machine control and teach-mode moves: the
// spindle items, the eleven feeds of the milling item and the turning feeds.
class MERROW_API FeedsTurnBuilder : public FeedsBaseBuilder {
    MERROW_OM_CLASS(FeedsTurnBuilder);

public:
    // Has to stand before the getters and setters, whose signatures use these aliases. The row of
    // item 17, for example, makes FeedCutBuilderType a name for InheritableFeedBuilder.
    MERROW_FEEDS_TURN_BUILDERS(MERROW_FEEDS_TURN_ACCESSOR_TYPE)

    // The first failing of the turning feeds, in a fixed order; the lengths are not validated.
    int validate_nothrow() override;
    // Validates unless that may be skipped, writes the value builders to the PARAM and clears the
    // modified flag. For a PARAM derived from OPR it may also recalculate the machining time and
    // then set the path status.
    void CommitToImpl() override;
    // Decides the cut operation by the PARAM's class (3775022 for a class that is no turning one), then makes
    // every value builder anew; those it replaces go with the item.
    void InitFrom() override;
    // Gives a copy made by SM_string_copy, not a pointer to the literal.
    char* ask_journal_class_name() override;
    // Also destroys the value builders that a later InitFrom replaced.
    void cascade_destroy() override;

    // Declaration order decides the virtual table slots, so inserting or moving a name shifts the
    // ones after it, including GetFeedBuilder and GetCutOperation, and code using the class has to
    // be rebuilt. The order is not the table's: EngageSpindleSpeedBuilder is the fourth row there
    // but the tenth getter here.
    MERROW_FEEDS_TURN_VIRTUAL_GETTERS(MERROW_FEEDS_TURN_VIRTUAL_GETTER)
    // The feed or double value builder of this item, found through the class's attributes; null when none.
    virtual InheritableBaseBuilder* GetFeedBuilder(int index);
    // By the PARAM's class: 0 rough turning, 1 finish turning, 2 centerline drilling, 3 TTDOPR, 4 teach mode,
    // 6 turning method, 7 lathe machine control; -1 for none.
    virtual int GetCutOperation() const { return m_cutOperation; }

    // These getters take no virtual slot, so a derived class can hide them but not override them.
    MERROW_FEEDS_TURN_BUILDERS(MERROW_FEEDS_TURN_PLAIN_GETTER)
    MERROW_FEEDS_TURN_BUILDERS(MERROW_FEEDS_TURN_SETTER)
    // Of rough and finish turning; -1 for the others.
    int GetCutStrategy() const { return m_cutStrategy; }
    // Changes the builder's attribute alone: CommitToImpl does not write the strategy back to item
    // 2800 or 2900, and the next InitFrom overwrites the value.
    void SetCutStrategy(int strategy) { merrow::glue::Store(this, m_cutStrategy, strategy); }

protected:
    // Passes its arguments on and makes no value builder; that is left to InitCreate.
    FeedsTurnBuilder(int a, void* b) : FeedsBaseBuilder(a, b) {}
    // Runs the base part and then InitFrom, so an unsupported PARAM class raises its error from
    // here too.
    void InitCreate(PARAM* param);

private:
    // The value builder of an attribute of the table, null for another attribute.
    CamBaseBuilder* SubBuilder(int attribute) const;
    // A value builder made for a row of the table on the PARAM.
    OM::Object* MakeSubBuilder(PARAM* param, int attribute);
    // Does nothing when the attribute has no builder or lies outside the table, because SubBuilder
    // gives null for both.
    void CommitSubBuilder(int attribute);

// The argument A is the macro to apply to each attribute. For the table rows its name is pasted
// after MERROW_FEEDS_TURN_, so MERROW_MEMBER becomes MERROW_FEEDS_TURN_MERROW_MEMBER, which turns
// the five columns of a row into the two or three arguments MERROW_MEMBER and its like take. The
// two integers follow the table and must stay there: the index of cutOperation serves as the
// number of rows. Both start at -1, meaning no cut operation and no strategy.
#define FeedsTurnBuilder_ATTRIBUTES(A)                                                                               \
    MERROW_FEEDS_TURN_BUILDERS(MERROW_FEEDS_TURN_##A)                                                                \
    A(int, cutOperation, MERROW_INITIAL(-1))                                                                         \
    A(int, cutStrategy, MERROW_INITIAL(-1))
    MERROW_ATTRIBUTES(FeedsTurnBuilder_ATTRIBUTES);
#define FeedsTurnBuilder_KEPT(K) K(retired, retired)
    MERROW_KEPT(FeedsTurnBuilder_KEPT);

    // Not an attribute: the value builders that a later InitFrom replaced.
    FeedsRetiredBuilders m_retired;
};

// The parameter list of Create has to agree with the one given to MERROW_FACTORY for this class.
class MERROW_API FeedsTurnBuilderFactory {
public:
    // 3775022 for a PARAM of a class that is no turning one.
    static FeedsTurnBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
