#include "framework/CamBuilder_OperationBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(OperationBuilder);
MERROW_ROWS(OperationBuilder, MERROW_ROW(holeAxisIjk),
            MERROW_ROW(nonCuttingBuilder, MERROW_ALLOWED("VORN::CamBuilder::NcmSubopBuilder")),
            MERROW_ROW(geometryCiBuilder, MERROW_ALLOWED("VORN::CamBuilder::GeometryCiBuilder")),
            MERROW_ROW(solidGeometry, MERROW_ALLOWED("VORN::CamBuilder::Geometry")),
            MERROW_ROW(retDistanceBuilder, MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder")),
            MERROW_ROW(toolChangeBuilder, MERROW_ALLOWED("VORN::CamBuilder::ToolChangeCiBuilder")),
            MERROW_ROW(udeStartOfPath, MERROW_ALLOWED("VORN::CamBuilder::PostEventsCiBuilder")),
            MERROW_ROW(udeEndOfPath, MERROW_ALLOWED("VORN::CamBuilder::PostEventsCiBuilder")),
            MERROW_ROW(feedsBuilder, MERROW_ALLOWED("VORN::CamBuilder::FeedsBuilder")),
            MERROW_ROW(retDistOnTlaxisChangeBuilder, MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder")),
            MERROW_ROW(maxDepthDistBuilder, MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder")),
            MERROW_ROW(channelIds),
            MERROW_ROW(safeClearanceBuilder, MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder")),
            MERROW_ROW(toolPath, MERROW_ALLOWED("VORN::CamBuilder::ToolPath")),
            MERROW_ROW(displayOptionBuilder, MERROW_ALLOWED("VORN::CamBuilder::OperationDisplayOptionsBuilder")),
            MERROW_ROW(analyzeToolBuilder, MERROW_ALLOWED("VORN::CamBuilder::AnalyzeToolBuilder")),
            MERROW_ROW(startUdeSet, MERROW_ALLOWED("VORN::CamBuilder::UdeSet")),
            MERROW_ROW(endUdeSet, MERROW_ALLOWED("VORN::CamBuilder::UdeSet")),
            MERROW_ROW(arcOutputTypeCiBuilder, MERROW_ALLOWED("VORN::CamBuilder::ArcOutputTypeCiBuilder")),
            MERROW_ROW(holeAxisType), MERROW_ROW(holeDepthType), MERROW_ROW(optimLevel), MERROW_ROW(optimBasedOn),
            MERROW_ROW(optimDist), MERROW_ROW(channel), MERROW_ROW(listCount), MERROW_ROW(pathGenerated),
            MERROW_ROW(unloadOnDestroy), MERROW_ROW(selectToolFlag));
MERROW_FACTORY(OperationBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(OperationBuilder, "VORN::CamBuilder::ParamBuilder");

} // namespace VORN::CamBuilder
