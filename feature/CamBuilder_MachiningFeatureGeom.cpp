/*
 * Commits a collection of feature seeds and keeps a growing record of what they made. CommitToImpl
 * works in two passes: the first reads and checks the inputs of the MachiningFeature seeds, the
 * second makes the features and appends one entry per seed through SetFeature. Because entries are
 * only appended, a second commit adds its results behind those of the first, and the index of
 * GetFeature counts across all commits.
 */
#include "feature/CamBuilder_MachiningFeatureGeom.hpp"
#include "dostrel/memory.hpp"
#include "feature/CamBuilder_MachiningFeature.hpp"
#include "hestor/feature_set.hpp"
#include "kelmora/list.hpp"
#include "kelmora/part.hpp"
#include "kelmora/part_services.hpp"

#include <vector>

namespace VORN::CamBuilder {

void MachiningFeatureGeom::InitCreate(PART_part* part)
{
    GeometryCollection::InitCreate(part);
    UICOMPJA_list* list = UICOMPJA_listFactory::object(PART_ask_cm_part_of_part_p(ask_owning_part()));
    OM::SetReferencedObject(this, m_machiningFeaturesAttId, list);
    list->SetDeleteListItemsInDestructor(true);
    list->AddObserver(this);
}

GeometrySeed* MachiningFeatureGeom::CreateSeed() { return MachiningFeatureFactory::Create(); }

char* MachiningFeatureGeom::ask_journal_class_name() { return SM_string_copy("CAM.MachiningFeatureGeom"); }

UICOMPJA_list* MachiningFeatureGeom::GetMachiningFeatures() const { return m_machiningFeatures.get(); }

Cam::IFeature* MachiningFeatureGeom::GetFeature(int index) const
{
    if (index < 0 || index >= m_features.size())
        OM::VariableObject::ThrowIndexOutOfRange(&m_features, index);
    // Held by tag: a feature deleted since, or taken back by an undo, is none.
    return dynamic_cast<Cam::IFeature*>(TAG_ask_pointer_of_tag(m_features.tag(index)));
}

void MachiningFeatureGeom::SetNumberOfFeatures(int count) { merrow::glue::SetLength(this, m_featuresAttId, count); }

void MachiningFeatureGeom::SetFeature(int index, Cam::IFeature* feature)
{
    const int count = m_features.size();
    if (index < 0 || index > count)
        OM::VariableObject::ThrowIndexOutOfRange(&m_features, index);
    // With 3 features recorded, index 3 lengthens the array to 4 before the store, while index 4
    // has already raised above.
    if (index == count)
        SetNumberOfFeatures(count + 1);
    // The array refers to Cam::Feature, so a null pointer or an object of another class is
    // recorded as a null entry.
    merrow::glue::SetElement(this, m_featuresAttId, index, dynamic_cast<Cam::Feature*>(feature));
}

void MachiningFeatureGeom::CommitToImpl()
{
    JAX_BASE_BUILDER::validate();
    // Every seed reads its inputs before any makes its feature: one that refuses leaves nothing made or recorded.
    struct Pending {
        GeometrySeed* seed;
        MachiningFeature* feature; // null for a seed of another kind, which commits as it is
        bool makes;
        tag_t body;
        std::vector<unsigned int> entities;
    };
    std::vector<Pending> pending;
    UICOMPJA_list* seeds = GetGeometry();
    for (int i = 0; seeds && i < seeds->count(); ++i) {
        auto* seed = dynamic_cast<GeometrySeed*>(seeds->element(i));
        // An element that is no geometry seed gets no entry at all, so positions in the record can
        // differ from positions in the list.
        if (!seed)
            continue;
        // The reference holds only until the next emplace_back, which may move the elements; it
        // must not be kept beyond this turn of the loop.
        Pending& p = pending.emplace_back(Pending{seed, dynamic_cast<MachiningFeature*>(seed), false, NULL_TAG, {}});
        // False leaves the seed in the list with nothing to make, so it still gets its null entry
        // below; a raise ends the commit before the second pass.
        if (p.feature)
            p.makes = p.feature->ReadCommitInputs(p.entities, p.body);
    }
    for (const Pending& p : pending) {
        tag_t made = NULL_TAG;
        if (!p.feature)
            made = p.seed->commit();
        else if (p.makes)
            made = p.feature->MakeFeature(p.entities, p.body);
        OM::Object* object = made == NULL_TAG ? nullptr : TAG_ask_pointer_of_tag(made);
        // Appends even when nothing was made, which keeps the entries in seed order: three seeds
        // of which the second makes nothing add a feature, a null and a feature.
        SetFeature(m_features.size(), dynamic_cast<Cam::IFeature*>(object));
    }
}

} // namespace VORN::CamBuilder
