/*
 * Defines the factory functions and class records of the eight classes grouped under the
 * InheritableBuilder schema, and ties each to its parent. A class goes through the same steps in
 * turn: a record, its factory forms if it has them, a place in the layout list, a layout check and
 * an entry naming its parent. The lists repeat the same class names by hand, so a class that is
 * added, removed or renamed has to change in all of them. The local factory macro is undefined at
 * the end so that it stays private to this source.
 */
#include "framework/CamBuilder_Inheritable2dLength.hpp"
#include "framework/CamBuilder_InheritableFeedBuilder.hpp"
#include "framework/CamBuilder_InheritableFeedModeBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "framework/CamBuilder_InheritableTextBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"

namespace VORN::CamBuilder {

// The plain form and the two convert-function forms, for the kinds whose value converts.
#define MERROW_CONVERTING_FACTORIES(C, ConvertFn)                                                                    \
    MERROW_FACTORY(C, (PARAM * param, int index), (param, index));                                                   \
    MERROW_FACTORY(C, (PARAM * param, int index, ConvertFn convertFrom, ConvertFn convertTo),                        \
                   (param, index, convertFrom, convertTo));                                                          \
    MERROW_FACTORY(C, (PARAM * param, int index, ConvertFn convertFrom, ConvertFn convertTo, void* clientData),      \
                   (param, index, convertFrom, convertTo, clientData))

// The base class gets a record, a layout place and an entry like the others, but no factory form:
// it is here as the parent of the concrete builders.
MERROW_CLASS_RECORD(InheritableBaseBuilder);

MERROW_CLASS_RECORD(InheritableDoubleBuilder);
// The three parameter lists match the three Create overloads of InheritableDoubleBuilderFactory
// and the InitCreate overloads of the builder, so a changed signature has to change in all three
// places.
MERROW_CONVERTING_FACTORIES(InheritableDoubleBuilder, InheritableDoubleConvertFn);

MERROW_CLASS_RECORD(InheritableToolDepBuilder);
// Only the plain form exists here, although the entry below names InheritableDoubleBuilder, which
// has the convert-function forms, as the parent.
MERROW_FACTORY(InheritableToolDepBuilder, (PARAM * param, int index), (param, index));

MERROW_CLASS_RECORD(InheritableIntBuilder);
MERROW_CONVERTING_FACTORIES(InheritableIntBuilder, InheritableIntConvertFn);

MERROW_CLASS_RECORD(InheritableFeedBuilder);
MERROW_FACTORY(InheritableFeedBuilder, (PARAM * param, int index), (param, index));

MERROW_CLASS_RECORD(InheritableTextBuilder);
MERROW_FACTORY(InheritableTextBuilder, (PARAM * param, int index), (param, index));

MERROW_CLASS_RECORD(Inheritable2dLength);
// Shares the double convert function type with InheritableDoubleBuilder, yet its entry names
// InheritableBaseBuilder as parent, so it is not a kind of double builder.
MERROW_CONVERTING_FACTORIES(Inheritable2dLength, InheritableDoubleConvertFn);

MERROW_CLASS_RECORD(InheritableFeedModeBuilder);
MERROW_FACTORY(InheritableFeedModeBuilder, (PARAM * param, int index), (param, index));

// Every class of the schema in registration order.
MERROW_LAYOUT(InheritableBuilder, {"InheritableBaseBuilder", 11}, {"InheritableDoubleBuilder", 2},
              {"InheritableToolDepBuilder", 3}, {"InheritableIntBuilder", 2}, {"InheritableFeedBuilder", 5},
              {"InheritableTextBuilder", 2}, {"Inheritable2dLength", 2}, {"InheritableFeedModeBuilder", 3});
// One check per class in the layout list, in the same order.
MERROW_CHECK_LAYOUT(InheritableBuilder, InheritableBaseBuilder);
MERROW_CHECK_LAYOUT(InheritableBuilder, InheritableDoubleBuilder);
MERROW_CHECK_LAYOUT(InheritableBuilder, InheritableToolDepBuilder);
MERROW_CHECK_LAYOUT(InheritableBuilder, InheritableIntBuilder);
MERROW_CHECK_LAYOUT(InheritableBuilder, InheritableFeedBuilder);
MERROW_CHECK_LAYOUT(InheritableBuilder, InheritableTextBuilder);
MERROW_CHECK_LAYOUT(InheritableBuilder, Inheritable2dLength);
MERROW_CHECK_LAYOUT(InheritableBuilder, InheritableFeedModeBuilder);
// Each entry pairs a class with the full name of its direct parent. The order keeps a parent ahead
// of its children: InheritableDoubleBuilder comes before InheritableToolDepBuilder.
MERROW_GROUP_SCHEMA(InheritableBuilder,
                    MERROW_ENTRY(InheritableBaseBuilder, "VORN::CamBuilder::CamBaseBuilder"),
                    MERROW_ENTRY(InheritableDoubleBuilder, "VORN::CamBuilder::InheritableBaseBuilder"),
                    MERROW_ENTRY(InheritableToolDepBuilder, "VORN::CamBuilder::InheritableDoubleBuilder"),
                    MERROW_ENTRY(InheritableIntBuilder, "VORN::CamBuilder::InheritableBaseBuilder"),
                    MERROW_ENTRY(InheritableFeedBuilder, "VORN::CamBuilder::InheritableBaseBuilder"),
                    MERROW_ENTRY(InheritableTextBuilder, "VORN::CamBuilder::InheritableBaseBuilder"),
                    MERROW_ENTRY(Inheritable2dLength, "VORN::CamBuilder::InheritableBaseBuilder"),
                    MERROW_ENTRY(InheritableFeedModeBuilder, "VORN::CamBuilder::InheritableBaseBuilder"));

#undef MERROW_CONVERTING_FACTORIES

} // namespace VORN::CamBuilder
