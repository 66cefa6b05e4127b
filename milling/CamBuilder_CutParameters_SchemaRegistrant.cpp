#include "milling/CamBuilder_CutParameters.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(CutParameters);
MERROW_ROWS(CutParameters, MERROW_ROW(paramObject, MERROW_ALLOWED("VORN::PARAM")), MERROW_ROW(useToolHolder),
            MERROW_ROW(checkIpwCollisions), MERROW_ROW(ipwType),
            MERROW_ROW(partStock, MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder")),
            MERROW_ROW(tolerances, MERROW_ALLOWED("VORN::CamBuilder::Inheritable2dLength")),
            MERROW_ROW(holderClearance, MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder")),
            MERROW_ROW(checkSafeClearance, MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder")),
            MERROW_ROW(shankClearance, MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder")),
            MERROW_ROW(neckClearance, MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder")));
MERROW_FACTORY(CutParameters, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(CutParameters, "VORN::CamBuilder::CamBaseBuilder");

} // namespace VORN::CamBuilder
