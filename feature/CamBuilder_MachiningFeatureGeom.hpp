#pragma once
#include "geometry/CamBuilder_GeometryCollection.hpp"

class PART_part;
class UICOMPJA_list;
namespace Cam {
class Feature;
class IFeature;
} // namespace Cam

namespace VORN::CamBuilder {

extern MERROW_API int MachiningFeatureGeomClassId;

// The machining features a user defines by hand on a part, one MachiningFeature seed each. Each commit makes a
// feature of every seed and records it; nothing recorded is taken out.
class MERROW_API MachiningFeatureGeom : public GeometryCollection {
    MERROW_OM_CLASS(MachiningFeatureGeom);

public:
    // A MachiningFeature of the type "Facing".
    GeometrySeed* CreateSeed() override;
    int validate_nothrow() override { return 0; }
    // Commits every seed in order and records its feature, a null entry where none was made. A seed that refuses
    // raises before any seed is committed.
    void CommitToImpl() override;
    char* ask_journal_class_name() override;

    UICOMPJA_list* GetMachiningFeatures() const;
    int GetNumberOfFeatures() const { return m_features.size(); }
    // Beyond the features recorded it raises the index error; a feature deleted since reads as null.
    Cam::IFeature* GetFeature(int index) const;

protected:
    MachiningFeatureGeom(int a, void* b) : GeometryCollection(a, b) {}
    void InitCreate(PART_part* part);

private:
    void SetNumberOfFeatures(int count);
    // At the count it appends; beyond it raises the index error.
    void SetFeature(int index, Cam::IFeature* feature);

#define MachiningFeatureGeom_ATTRIBUTES(A)                                                                             \
    A(merrow::glue::OwnedRef<UICOMPJA_list>, machiningFeatures, MERROW_ALLOWED("VORN::UICOMPJA_list"))                 \
    A(OM::RefVla<Cam::Feature>, features, MERROW_ALLOWED("VORN::Cam::Feature"))
    MERROW_ATTRIBUTES(MachiningFeatureGeom_ATTRIBUTES);
};

class MERROW_API MachiningFeatureGeomFactory {
public:
    static MachiningFeatureGeom* Create(PART_part* part);
};

} // namespace VORN::CamBuilder
