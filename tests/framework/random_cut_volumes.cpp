// Rows of the random program (tests/framework/test_random_program.cpp) for the cut volumes: the collection over
// item 7362 and its seeds. A PARAM the program hands it may first get a set of the tree's machining features.
#include "corvane/param.hpp"
#include "geometry/CamBuilder_CutVolume.hpp"
#include "geometry/CamBuilder_CutVolumeGeom.hpp"
#include "hestor/feature_set.hpp"
#include "hestor/ncfeat.hpp"
#include "kelmora/list.hpp"
#include "lurrin/direction.hpp"
#include "saltra/feature_record.hpp"
#include "support/random_program.hpp"

#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;

bool RandomCutVolumesIsA(const VORN::OM::Object* o, int classId) { return VORN::OM::IsSubClass(o->GetClassId(), classId); }

tag_t Feature(Program& p)
{
    auto* feature = p.Live<NCFEAT>(NCFEAT::ClassId);
    return feature && p.Chance(80) ? feature->GetObjectTag() : p.Tag();
}

Object* MakeCutVolumeGeom(Program& p)
{
    PARAM* param = p.Param();
    // Only where the item is free: the tree's tag items may hold its event entities.
    if (param && !param->ask_tag_value(7362) && p.Chance(40)) {
        std::vector<Cam::Feature*> features;
        for (int n = p.Pick(3); n > 0; --n)
            if (auto* feature = p.Live<NCFEAT>(NCFEAT::ClassId))
                features.push_back(feature);
        param->set_tag_value(7362, HOST_create_feature_set(features)->GetObjectTag());
    }
    return CB::CutVolumeGeomFactory::Create(param);
}

// What a commit makes for the PARAM: sets, in-process features, volumes and tool-axis directions.
bool MadeByCutVolumes(const VORN::OM::Object* o)
{
    return RandomCutVolumesIsA(o, Cam::FeatureSet::ClassId) || RandomCutVolumesIsA(o, Cam::InProcessFeatureClassId) ||
           RandomCutVolumesIsA(o, FEATURE_RECORD::ClassId) || RandomCutVolumesIsA(o, DIRR::ClassId);
}

const bool g_cut_volumes = mtest::random::Register({
    {"CutVolume", &CB::CutVolumeClassId,
     [](Program& p) -> Object* {
         if (p.Chance(30))
             return CB::CutVolumeFactory::Create();
         return CB::CutVolumeFactory::Create({Feature(p), Feature(p)}, p.Double(), p.Double());
     },
     {
         On<CB::CutVolume>("GetFeatures", [](Program&, CB::CutVolume* b) {
             std::vector<unsigned int> features;
             b->GetFeatures(features);
             b->GetFloorStock(), b->GetWallStock();
         }),
         On<CB::CutVolume>("SetFeatures", [](Program& p, CB::CutVolume* b) { b->SetFeatures({Feature(p)}); }),
         On<CB::CutVolume>("SetFloorStock", [](Program& p, CB::CutVolume* b) { b->SetFloorStock(p.Double()); }),
         On<CB::CutVolume>("SetWallStock", [](Program& p, CB::CutVolume* b) { b->SetWallStock(p.Double()); }),
     }},
    {"CutVolumeGeom", &CB::CutVolumeGeomClassId, MakeCutVolumeGeom,
     {
         On<CB::CutVolumeGeom>("Highlight", [](Program&, CB::CutVolumeGeom* b) { b->Highlight(); }),
         On<CB::CutVolumeGeom>("CreateSeed", [](Program& p, CB::CutVolumeGeom* b) {
             auto* seed = static_cast<CB::CutVolume*>(b->CreateSeed());
             seed->SetFeatures({Feature(p)});
             b->GetGeometry()->append(seed);
         }),
         On<CB::CutVolumeGeom>("IsEnabled", [](Program&, CB::CutVolumeGeom*) { CB::CutVolumeGeom::IsEnabled(); }),
     },
     {},
     MadeByCutVolumes},
});

} // namespace
