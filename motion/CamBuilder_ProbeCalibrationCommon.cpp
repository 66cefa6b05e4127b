/*
 * Reads and writes the calibration items that several probe moves share. ReadCylinderItems gathers
 * a move's data into one struct and lets the derivation from the face replace the stored point and
 * diameter. WriteDerivedCylinder runs the same derivation at commit, only for its effect on the
 * data. Both derive only for geometry type 0 with a face set.
 */
#include "motion/CamBuilder_ProbeCalibrationCommon.hpp"
#include "corvane/param.hpp"
#include "kelmora/part.hpp"
#include "motion/CamBuilder_MoveBuilder.hpp"
#include "motion/CamBuilder_ProbeMoveBuilder.hpp"

#include <iterator>

namespace VORN::CamBuilder::probecal {

namespace {
#if !MERROW_OLDER_BUILD
constexpr int kCalibrationCustomItems[] = {4293, 4297};
#endif
constexpr int kInchUnits = 1;
enum CylinderItem : int {
    kCylinderFace = 6117,
    kCylinderPoint = 7009,
    kCylinderDiameter = 6108,
    kCylinderGeometry = 7071,
    kCylinderDepthType = 7074,
    kCylinderDepth = 6101,
};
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

CylinderItems ReadCylinderItems(PARAM* data)
{
    CylinderItems read;
    read.geometryType = GeometryTypeOf(data->ask_int(kCylinderGeometry));
    read.cylinder = data->ask_tag_value(kCylinderFace);
    read.point = data->ask_tag_value(kCylinderPoint);
    read.diameter = data->ask_real(kCylinderDiameter);
    // A stored 1 becomes depth type 0 and anything else becomes 1, so a stored 0 gives 1.
    read.depthType = data->ask_int(kCylinderDepthType) == 1 ? 0 : 1;
    read.depth = data->ask_real(kCylinderDepth);
    // The stored point and diameter are read before this, so they stand when no derivation is
    // made.
    if (read.geometryType == 0 && read.cylinder != NULL_TAG)
        read.derived = ProbeMoveBuilder::DeriveCylinder(read.cylinder, data, read.depthType, &read.point, &read.axis,
                                                        &read.diameter, nullptr);
    return read;
}

void WriteDerivedCylinder(PARAM* data, int geometryType, tag_t cylinder, int depthType)
{
    if (geometryType == 0 && cylinder != NULL_TAG)
        ProbeMoveBuilder::DeriveCylinder(cylinder, data, depthType, nullptr, nullptr, nullptr, nullptr);
}

} // namespace VORN::CamBuilder::probecal
