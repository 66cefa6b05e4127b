/*
 * Holds the pass table of a wire cut to the limits of its wire. InitData loads the rows and the
 * wire diameter, PostInitData trims empty rows from the end, and validation checks the row count
 * and each distance against the stored diameter.
 */
#include "wedm/CamBuilder_WedmMultipleStepoverBuilder.hpp"
#include "corvane/param.hpp"
#include "framework/CamBuilder_Bounds.hpp"

#include <algorithm>

namespace VORN::CamBuilder {

namespace {
constexpr int kWedmListWireItem = 1000;
constexpr int kWedmListMostRows = 29;
constexpr double kWedmListTolerance = 1e-10;
constexpr double kWedmListMostPercent = 100.0000000001;
} // namespace

void WedmMultipleStepoverBuilder::InitData()
{
    MultipleStepoverBuilder::InitData();
    SetToolDiameter(GetParamObject()->ask_double(kWedmListWireItem));
    SetMaximumCount(kWedmListMostRows);
}

void WedmMultipleStepoverBuilder::PostInitData()
{
    // The smaller count keeps each row index valid in both lists: with 5 pass counts and 4
    // distances the scan starts at row 3.
    const int rows = std::min(GetNumberOfPassesCount(), GetDistanceCount());
    // Scanning from the end keeps the lower indices valid after a delete. Passes of 2, 0, 1, 0
    // with a minimum count of 1 lose only the last row, because row 2 ends the scan and the inner
    // 0 stays.
    for (int row = rows - 1; row >= GetMinimumCount(); --row) {
        if (GetNumberOfPassesElement(row) != 0)
            break;
        DeleteItem(row);
    }
}

int WedmMultipleStepoverBuilder::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    const int rows = GetItemsNumber();
    if (GetMaximumCount() < rows)
        return 3776501;
    for (int row = 0; row < rows; ++row) {
        int passes = 0, intent = 0;
        double distance = 0.0;
        GetItem(row, &passes, &distance, &intent);
        // Intent 1 takes the distance as a percent: 100 passes, 101 gives 3777458. Otherwise it is
        // a length: with a diameter of 0.25, 0.25 passes and 0.3 gives 3777457.
        if (intent == 1) {
            if (merrow::bounds::Outside(distance, -kWedmListTolerance, kWedmListMostPercent))
                return 3777458;
        } else if (merrow::bounds::Outside(distance, -kWedmListTolerance, GetToolDiameter() + kWedmListTolerance)) {
            return 3777457;
        }
    }
    return 0;
}

} // namespace VORN::CamBuilder
