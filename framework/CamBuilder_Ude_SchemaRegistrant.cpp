#include "framework/CamBuilder_Ude.hpp"
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "kelmora/list.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(Ude);
MERROW_ROWS(Ude, MERROW_ROW(parameters, MERROW_ALLOWED("VORN::UICOMPJA_list")),
            MERROW_ROW(pathUde, MERROW_ALLOWED("VORN::PATH_ude", "VORN::PATH_marker")), MERROW_ROW(udeName),
            MERROW_ROW(udeLabel), MERROW_ROW(udeHelpLabel), MERROW_ROW(udeHelp),
            MERROW_ROW(paramObj, MERROW_ALLOWED("VORN::PARAM")), MERROW_ROW(outputLoadTool));
MERROW_FACTORY(Ude, (PATH_ude * event), (event));
MERROW_FACTORY(Ude, (PARAM * param, PATH_marker* marker), (param, marker));
MERROW_CLASS_SCHEMA(Ude, "VORN::CamBuilder::CamBaseBuilder");

} // namespace VORN::CamBuilder
