#pragma once
#include "geometry/CamBuilder_GeometrySeed.hpp"

#include <vector>

namespace VORN::CamBuilder {

extern MERROW_API int CutVolumeClassId;

// One cut volume of a CutVolumeGeom: the features it selects and their floor and wall stock. Its collection
// writes it; the seed itself commits nothing.
class MERROW_API CutVolume : public GeometrySeed {
    MERROW_OM_CLASS(CutVolume);

public:
    int validate_nothrow() override { return 0; }
    tag_t CommitImpl() override { return 0; }
    char* ask_journal_class_name() override;

    void GetFeatures(std::vector<unsigned int>& features) const { GetAllEntities(features); }
    // Adds the features to the selection.
    void SetFeatures(const std::vector<unsigned int>& features);
    double GetFloorStock() const { return m_floorStock; }
    void SetFloorStock(double stock) { merrow::glue::Store(this, m_floorStock, stock); }
    double GetWallStock() const { return m_wallStock; }
    void SetWallStock(double stock) { merrow::glue::Store(this, m_wallStock, stock); }

protected:
    CutVolume(int a, void* b) : GeometrySeed(a, b) {}
    void InitCreate();
    void InitCreate(const std::vector<unsigned int>& features, double floorStock, double wallStock);

private:
#define CutVolume_ATTRIBUTES(A) A(double, floorStock) A(double, wallStock)
    MERROW_ATTRIBUTES(CutVolume_ATTRIBUTES);
};

class MERROW_API CutVolumeFactory {
public:
    static CutVolume* Create();
    static CutVolume* Create(const std::vector<unsigned int>& features, double floorStock, double wallStock);
};

} // namespace VORN::CamBuilder
