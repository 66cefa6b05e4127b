// Rows of the random program (tests/framework/test_random_program.cpp) for the tool-path, display and simulation
// builders.
#include "support/random_program.hpp"
#include "toolpath/CamBuilder_OperationPathDisplayColorsBuilder.hpp"
#include "toolpath/CamBuilder_PathDisplayColors.hpp"

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;

const bool g_displayColors = mtest::random::Register({
    {"OperationPathDisplayColorsBuilder", &CB::OperationPathDisplayColorsBuilderClassId,
     [](Program& p) -> Object* {
         return CB::OperationPathDisplayColorsBuilderFactory::Create(
             p.Live<CB::PathDisplayColors>(CB::PathDisplayColorsClassId));
     },
     {
         On<CB::OperationPathDisplayColorsBuilder>("GetPathDisplayColorsBuilder",
                                                   [](Program&, CB::OperationPathDisplayColorsBuilder* b) {
                                                       b->GetPathDisplayColorsBuilder();
                                                   }),
     }},
});

} // namespace
