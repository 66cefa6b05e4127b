#pragma once
#include "dostrel/ustring.hpp"
#include "geometry/CamBuilder_GeometrySeed.hpp"

#include <vector>

class SC_collector;
namespace Cam {
class IFeature;
}

namespace VORN::CamBuilder {

extern MERROW_API int MachiningFeatureClassId;

// One hand-made machining feature: its type and the entities of the seed's selection. Its commit makes the
// feature; a floor feature gets a coordinate system at its first face.
class MERROW_API MachiningFeature : public GeometrySeed {
    MERROW_OM_CLASS(MachiningFeature);

public:
    // 1 without an entity or a type; 580105 when an entity is gone, which the commit raises; else 0.
    int validate_nothrow() override;
    // The new feature's tag; 0 when none was made, and for a seed without an entity or a type.
    tag_t CommitImpl() override;
    char* ask_journal_class_name() override;

    UString GetFeatureType() const { return UString(merrow::glue::Text(m_enumFeatureType)); }
    void SetFeatureType(const UString& type) { merrow::glue::StoreText(this, m_enumFeatureType, type.c_str()); }
    SC_collector* GetFaces() const;
    // The seed takes the collector over: it goes with the next update after the seed unless a store names it.
    void SetFaces(SC_collector* faces);
    tag_t GetCoordinateSystem() const { return m_coordinateSystem; }
    void SetCoordinateSystem(tag_t csys) { merrow::glue::Store(this, m_coordinateSystem, csys); }

protected:
    MachiningFeature(int a, void* b) : GeometrySeed(a, b) {}
    // Typed "Facing".
    void InitCreate();
    // Untyped; the feature is not read.
    void InitCreate(Cam::IFeature* feature);

private:
    friend class MachiningFeatureGeom;
    // Reads what the commit makes the feature of and refuses what it cannot make one of, writing nothing: false
    // for a seed without an entity or a type; raises 580105 for an entity that is gone, and the host's error for a
    // first entity without a body.
    bool ReadCommitInputs(std::vector<unsigned int>& entities, tag_t& body) const;
    // The feature made of inputs read above; 0 when none was made.
    tag_t MakeFeature(const std::vector<unsigned int>& entities, tag_t body);

#define MachiningFeature_ATTRIBUTES(A)                                                                                 \
    A(char*, enumFeatureType)                                                                                          \
    A(OM::Ref<SC_collector>, faces, MERROW_ALLOWED("VORN::SC_collector"))                                              \
    A(tag_t, coordinateSystem)
    MERROW_ATTRIBUTES(MachiningFeature_ATTRIBUTES);
#define MachiningFeature_KEPT(K) K(taken, takenFaces)
    MERROW_KEPT(MachiningFeature_KEPT);
    // Not an attribute: every face collector given to the seed; a copy owns copies of its own.
    std::vector<tag_t> m_takenFaces;
};

class MERROW_API MachiningFeatureFactory {
public:
    static MachiningFeature* Create();
    static MachiningFeature* Create(Cam::IFeature* feature);
};

} // namespace VORN::CamBuilder
