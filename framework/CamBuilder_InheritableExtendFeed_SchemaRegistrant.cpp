/*
 * Makes InheritableExtendFeed known to the object layer with a class record, three factories that
 * differ in how many related builders the caller passes beside the item, and a schema entry that
 * names InheritableFeedBuilder.
 */
#include "framework/CamBuilder_InheritableExtendFeed.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(InheritableExtendFeed);
MERROW_FACTORY(InheritableExtendFeed, (PARAM * param, int index), (param, index));
MERROW_FACTORY(InheritableExtendFeed, (PARAM * param, int index, InheritableFeedBuilder* cut), (param, index, cut));
MERROW_FACTORY(InheritableExtendFeed,
               (PARAM * param, int index, InheritableFeedBuilder* cut, InheritableExtendFeed* rapid,
                InheritableFeedModeBuilder* rapidOutput),
               (param, index, cut, rapid, rapidOutput));
MERROW_CLASS_SCHEMA(InheritableExtendFeed, "VORN::CamBuilder::InheritableFeedBuilder");

} // namespace VORN::CamBuilder
