#include "framework/CamBuilder_InheritableExtendFeed.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(InheritableExtendFeed);
MERROW_ROWS(InheritableExtendFeed, MERROW_ROW(realValue), MERROW_ROW(inheritedRealValue),
            MERROW_ROW(cutBuilder, MERROW_ALLOWED("VORN::CamBuilder::InheritableFeedBuilder")),
            MERROW_ROW(rapidBuilder, MERROW_ALLOWED("VORN::CamBuilder::InheritableExtendFeed")),
            MERROW_ROW(rapidOutputBuilder, MERROW_ALLOWED("VORN::CamBuilder::InheritableFeedModeBuilder")),
            MERROW_ROW(realUnit), MERROW_ROW(inheritedRealUnit));
MERROW_FACTORY(InheritableExtendFeed, (PARAM * param, int index), (param, index));
MERROW_FACTORY(InheritableExtendFeed, (PARAM * param, int index, InheritableFeedBuilder* cut), (param, index, cut));
MERROW_FACTORY(InheritableExtendFeed,
               (PARAM * param, int index, InheritableFeedBuilder* cut, InheritableExtendFeed* rapid,
                InheritableFeedModeBuilder* rapidOutput),
               (param, index, cut, rapid, rapidOutput));
MERROW_CLASS_SCHEMA(InheritableExtendFeed, "VORN::CamBuilder::InheritableFeedBuilder");

} // namespace VORN::CamBuilder
