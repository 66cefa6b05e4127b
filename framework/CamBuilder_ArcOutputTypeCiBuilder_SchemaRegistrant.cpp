#include "framework/CamBuilder_ArcOutputTypeCiBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ArcOutputTypeCiBuilder);
MERROW_ROWS(ArcOutputTypeCiBuilder, MERROW_ROW(nurbsAngleTolerance), MERROW_ROW(nurbsFitTolerance),
            MERROW_ROW(nurbsMinTolerance), MERROW_ROW(nurbsMaxTolerance), MERROW_ROW(splineFitTolerancePercent),
            MERROW_ROW(splineFitToleranceValue), MERROW_ROW(splineMinTolerance), MERROW_ROW(splineMaxTolerance),
            MERROW_ROW(validMotionOutputTypes), MERROW_ROW(motionOutputType), MERROW_ROW(splineFitToleranceType),
            MERROW_ROW(splineLineOutputType), MERROW_ROW(splineArcOutputType),
            MERROW_ROW(defaultMotionOutputType), MERROW_ROW(nurbsJoinSegments));
MERROW_FACTORY(ArcOutputTypeCiBuilder, (PARAM * param, std::vector<int>& validTypes, int defaultType),
               (param, validTypes, defaultType));
MERROW_CLASS_SCHEMA(ArcOutputTypeCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
