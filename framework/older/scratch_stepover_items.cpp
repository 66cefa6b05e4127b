// The older library's stepover items, registered here until the older group registrant takes them.
#include "contouring/CamBuilder_AmStepoverCiBuilder.hpp"
#include "contouring/CamBuilder_BndStepoverCiBuilder.hpp"
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"
#include "legacy/CamBuilder_PmopAmStepoverCiBuilder.hpp"
#include "legacy/CamBuilder_ScopBndStepoverCiBuilder.hpp"
#include "legacy/CamBuilder_StepoverCiBuilder.hpp"

namespace VORN::CamBuilder {

// CamCiBaseBuilder comes first because the five classes after it derive from it, directly or
// through one another. The records and factories keep that order, base before derived.
MERROW_CLASS_RECORD(CamCiBaseBuilder);
MERROW_FACTORY(CamCiBaseBuilder, (PARAM * param), (param));

// The factory of each class here takes the PARAM as its one argument.
MERROW_CLASS_RECORD(StepoverCiBuilder);
MERROW_FACTORY(StepoverCiBuilder, (PARAM * param), (param));
MERROW_CLASS_RECORD(AmStepoverCiBuilder);
MERROW_FACTORY(AmStepoverCiBuilder, (PARAM * param), (param));
MERROW_CLASS_RECORD(BndStepoverCiBuilder);
MERROW_FACTORY(BndStepoverCiBuilder, (PARAM * param), (param));
MERROW_CLASS_RECORD(PmopAmStepoverCiBuilder);
MERROW_FACTORY(PmopAmStepoverCiBuilder, (PARAM * param), (param));
MERROW_CLASS_RECORD(ScopBndStepoverCiBuilder);
MERROW_FACTORY(ScopBndStepoverCiBuilder, (PARAM * param), (param));

// The layout names its classes by string, so a renamed class has to be changed here as well as in
// the checks and in the group schema.
MERROW_LAYOUT(ParamItemsBuilder, {"CamCiBaseBuilder", 1}, {"StepoverCiBuilder", 5}, {"AmStepoverCiBuilder", 9},
              {"BndStepoverCiBuilder", 9}, {"PmopAmStepoverCiBuilder", 0}, {"ScopBndStepoverCiBuilder", 2});
// One check for each name in the layout above, in the same order; a class added to the group needs
// a line in both.
MERROW_CHECK_LAYOUT(ParamItemsBuilder, CamCiBaseBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, StepoverCiBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, AmStepoverCiBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, BndStepoverCiBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, PmopAmStepoverCiBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, ScopBndStepoverCiBuilder);
// The string in an entry is the full name of the direct base class. That gives two branches:
// PmopAmStepoverCiBuilder goes through AmStepoverCiBuilder and StepoverCiBuilder to
// CamCiBaseBuilder, while ScopBndStepoverCiBuilder goes through BndStepoverCiBuilder, which skips
// StepoverCiBuilder.
MERROW_GROUP_SCHEMA(ParamItemsBuilder, MERROW_ENTRY(CamCiBaseBuilder, "VORN::CamBuilder::CamBaseBuilder"),
                    MERROW_ENTRY(StepoverCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(AmStepoverCiBuilder, "VORN::CamBuilder::StepoverCiBuilder"),
                    MERROW_ENTRY(BndStepoverCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(PmopAmStepoverCiBuilder, "VORN::CamBuilder::AmStepoverCiBuilder"),
                    MERROW_ENTRY(ScopBndStepoverCiBuilder, "VORN::CamBuilder::BndStepoverCiBuilder"));

} // namespace VORN::CamBuilder
