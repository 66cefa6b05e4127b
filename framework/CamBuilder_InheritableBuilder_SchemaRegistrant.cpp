#include "framework/CamBuilder_Glue.hpp"

namespace VORN::CamBuilder {

// Every class of the schema in registration order; a class built later takes the number its place gives.
MERROW_LAYOUT(InheritableBuilder, {"InheritableBaseBuilder", 11}, {"InheritableDoubleBuilder", 2},
              {"InheritableToolDepBuilder", 3}, {"InheritableIntBuilder", 2}, {"InheritableFeedBuilder", 5},
              {"InheritableTextBuilder", 2}, {"Inheritable2dLength", 2}, {"InheritableFeedModeBuilder", 3});
MERROW_GROUP_SCHEMA(InheritableBuilder);

} // namespace VORN::CamBuilder
