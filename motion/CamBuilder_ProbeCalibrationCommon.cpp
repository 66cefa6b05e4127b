#include "motion/CamBuilder_ProbeCalibrationCommon.hpp"
#include "kelmora/part.hpp"
#include "motion/CamBuilder_MoveBuilder.hpp"

#include <iterator>

namespace VORN::CamBuilder::probecal {

namespace {
#if !MERROW_OLDER_BUILD
constexpr int kCalibrationCustomItems[] = {4293, 4297};
#endif
constexpr int kInchUnits = 1;
} // namespace

#if !MERROW_OLDER_BUILD
void CustomItems(MoveBuilder* builder, std::vector<int>& items)
{
    items.insert(items.end(), std::begin(kCalibrationCustomItems), std::end(kCalibrationCustomItems));
    builder->GetCustomParameterItems(items);
}
#endif

double NewDiameter() { return PART_ask_units(CONTEXT_ask_work_part()) == kInchUnits ? 0.5 : 15; }

int GeometryTypeOf(int item) { return item == 0 ? 1 : 0; }

} // namespace VORN::CamBuilder::probecal
