/*
 * Registers Ude's class record and its schema under CamBaseBuilder, with one factory from a
 * PATH_ude and one from a PARAM and marker.
 */
#include "framework/CamBuilder_Ude.hpp"
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "kelmora/list.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(Ude);
MERROW_FACTORY(Ude, (PATH_ude * event), (event));
MERROW_FACTORY(Ude, (PARAM * param, PATH_marker* marker), (param, marker));
MERROW_CLASS_SCHEMA(Ude, "VORN::CamBuilder::CamBaseBuilder");

} // namespace VORN::CamBuilder
