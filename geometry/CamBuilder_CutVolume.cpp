/*
 * Fills a cut volume seed: the base set-up runs first, then the features join the selection and
 * the two stocks are stored. The overload without arguments does the base set-up alone.
 */
#include "geometry/CamBuilder_CutVolume.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

void CutVolume::InitCreate() { GeometrySeed::InitCreate(); }

void CutVolume::InitCreate(const std::vector<unsigned int>& features, double floorStock, double wallStock)
{
    GeometrySeed::InitCreate();
    SetFeatures(features);
    SetFloorStock(floorStock);
    SetWallStock(wallStock);
}

void CutVolume::SetFeatures(const std::vector<unsigned int>& features)
{
    for (unsigned int feature : features)
        AddEntity(feature);
}

char* CutVolume::ask_journal_class_name() { return SM_string_copy("CAM.CutVolume"); }

} // namespace VORN::CamBuilder
