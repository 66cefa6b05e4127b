// The older library's parameter items, registered here until the older group registrant takes them.
#include "contouring/CamBuilder_BndCutAngleCiBuilder.hpp"
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"
#include "legacy/CamBuilder_PmopCutMethodCiBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(CamCiBaseBuilder);
MERROW_FACTORY(CamCiBaseBuilder, (PARAM * param), (param));
MERROW_CLASS_RECORD(BndCutAngleCiBuilder);
MERROW_FACTORY(BndCutAngleCiBuilder, (PARAM * param), (param));
MERROW_CLASS_RECORD(PmopCutMethodCiBuilder);
MERROW_FACTORY(PmopCutMethodCiBuilder, (PARAM * param), (param));

// Each count covers only what the class adds itself: a BndCutAngleCiBuilder has 1 + 3 = 4
// attributes with those of its base.
MERROW_LAYOUT(ParamItemsBuilder, {"CamCiBaseBuilder", 1}, {"BndCutAngleCiBuilder", 3}, {"PmopCutMethodCiBuilder", 5});
MERROW_CHECK_LAYOUT(ParamItemsBuilder, CamCiBaseBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, BndCutAngleCiBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, PmopCutMethodCiBuilder);
// Parents are given as qualified names in strings, so the compiler does not notice a misspelt or
// renamed one. CamCiBaseBuilder goes first because the other two name it; its own parent has no
// entry in this group.
MERROW_GROUP_SCHEMA(ParamItemsBuilder, MERROW_ENTRY(CamCiBaseBuilder, "VORN::CamBuilder::CamBaseBuilder"),
                    MERROW_ENTRY(BndCutAngleCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(PmopCutMethodCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder"));

} // namespace VORN::CamBuilder
