/*
 * Turns the feature set in item 7362 of an operation or group into editable seeds and writes the
 * edited seeds back. InitCreate makes one seed per feature and, for an operation that inherits its
 * set, stores a set of in-process features on it at once. CommitToImpl first reconciles the
 * members already in the set with the seeds, then adds what is new, and on a group finally gives
 * member operations sets of their own. Seeds and set members are matched by the tag of the
 * machining feature, never by that of the in-process feature wrapping it.
 */
#include "geometry/CamBuilder_CutVolumeGeom.hpp"
#include "corvane/param.hpp"
#include "dostrel/environment.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "geometry/CamBuilder_CutVolume.hpp"
#include "hestor/feature_set.hpp"
#include "kelmora/list.hpp"
#include "kelmora/part.hpp"
#include "kelmora/part_services.hpp"
#include "kelmora/update.hpp"
#include "lurrin/direction.hpp"
#include "saltra/feature_record.hpp"
#include "ulmark/interfaces.hpp"
#include "wendal/eq.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace VORN::CamBuilder {

namespace CutVolumeGeomLocal {
constexpr int kFeatureSet = 7362;
constexpr int kToolAxis = 1202;
constexpr int kToolAxisType = 280;

// Null for a group as well as for a null param; the callers below take a null result to mean that
// they work on a group.
OPR* AsOperation(PARAM* param)
{
    return param && OM::IsSubClass(param->GetClassId(), OPR::ClassId) ? static_cast<OPR*>(param) : nullptr;
}

OM::Object* ObjectOf(tag_t tag) { return tag == NULL_TAG ? nullptr : TAG_ask_pointer_of_tag(tag); }

tag_t TagOf(const OM::Object* object) { return object ? object->GetObjectTag() : NULL_TAG; }

// The interface is cross-cast to its tagged object. A null feature passes through the cast as null
// and gives NULL_TAG, so callers need no check of their own.
tag_t TagOf(const Cam::IFeature* feature)
{
    auto* object = dynamic_cast<const OM::TaggedObject*>(feature);
    return object ? object->GetTag() : NULL_TAG;
}

// The set item 7362 holds, null for none.
OM::Object* SetObject(PARAM* param) { return ObjectOf(param->ask_tag_value(kFeatureSet)); }

// The array is copied and freed here, so callers own nothing and can change the members while they
// walk the copy.
std::vector<PARAM*> ObjectsBelow(PARAM* group)
{
    PARAM** objects = nullptr;
    int n = group->ask_objects_below(&objects);
    std::vector<PARAM*> below(objects, objects + n);
    SM_free(objects);
    return below;
}

IFeaturesFeature* FeaturesInterface()
{
    return dynamic_cast<IFeaturesFeature*>(ZELTA::ClassInitializer::GetJournalledInterface("Features.Feature"));
}

void HighlightVolume(IFeaturesFeature* features, const Cam::Feature* feature)
{
    if (feature)
        if (FEATURE_RECORD* volume = feature->GetVolume())
            features->Highlight(TagOf(volume), 0);
}

// Finds the volumes through the in-process features that refer to the operation, not through item
// 7362. The static_cast relies on the class id given to the query.
void HighlightOperation(IFeaturesFeature* features, OPR* operation)
{
    OM::Object** referring = nullptr;
    int n = OM_ask_referencing_top_objects(operation, Cam::InProcessFeatureClassId, &referring);
    for (int i = 0; i < n; ++i)
        HighlightVolume(features, static_cast<Cam::InProcessFeature*>(referring[i]));
    SM_free(referring);
}
} // namespace CutVolumeGeomLocal
namespace Cvg = CutVolumeGeomLocal;

bool CutVolumeGeom::IsEnabled()
{
    static const System::EnvironmentVariable preview("TESKA_CAM_CUT_VOLUME_PREVIEW");
    return preview.IsEnabled();
}

GeometrySeed* CutVolumeGeom::CreateSeed() { return CutVolumeFactory::Create(); }

void CutVolumeGeom::InitCreate(PARAM* param)
{
    // Has to come first, as the part of the collection is asked from param on the next step.
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "CutVolumeGeom class received no PARAM object.");
    GeometryCollection::InitCreate(PART_ask_part_of_object_p(param));
    SetParamObject(param);

    auto* current = dynamic_cast<Cam::IFeatureSet*>(Cvg::SetObject(param));
    if (!current)
        return;
    OPR* operation = Cvg::AsOperation(param);
    // Only an operation stores an in-process set: a group keeps inheriting its parent's.
    Cam::IFeatureSetMutator* made = nullptr;
    if (operation && param->ask_status(Cvg::kFeatureSet) == PARAM_STATUS_INHERITED)
        made = Cam::InProcessFeatureSetFactory::Create(param);

    // Seeds carry -1.0 for both stocks until an in-process feature made in the loop supplies real
    // ones; the seeds of a group therefore all start with -1.0.
    double floor = -1.0, wall = -1.0;
    UICOMPJA_list* seeds = GetGeometry();
    for (int i = 0, n = current->AskFeatureCount(); i < n; ++i) {
        Cam::IFeature* feature = current->AskFeature(i);
        if (!feature)
            continue;
        // In-process members get no seed. An operation whose own set holds only such members
        // starts with an empty collection, and a commit without seeds leaves that set as it is.
        if (operation) {
            if (dynamic_cast<Cam::IInProcessFeature*>(feature))
                continue;
            if (made)
                if (Cam::IInProcessFeature* own = Cam::InProcessFeatureSetFactory::CreateFeature(feature, operation)) {
                    floor = own->GetFloorStock();
                    wall = own->GetWallStock();
                    own->Attach(operation);
                    made->AddFeature(dynamic_cast<Cam::IFeature*>(own));
                }
        }
        // The seed names the machining feature even when a wrapper was just made for it, because
        // CommitToImpl compares seeds with what GetMachiningFeature returns.
        CutVolume* seed = CutVolumeFactory::Create({Cvg::TagOf(feature)}, floor, wall);
        if (MACH__checking_level > 0)
            OM_check_ptr_class(MERROW_FILE, __LINE__, seed, CutVolumeClassId);
        seeds->append(seed);
    }

    // Stored once the set is filled, and already at creation: the operation keeps its own set even
    // if this builder is never committed.
    if (made) {
        param->set_tag_value(Cvg::kFeatureSet, Cvg::TagOf(dynamic_cast<OM::Object*>(made)));
        param->notify_item_changed(3, Cvg::kFeatureSet);
    }
}

void CutVolumeGeom::CommitToImpl()
{
    PARAM* param = GetParamObject();
    if (!param)
        return;
    const int status = param->ask_status(Cvg::kFeatureSet);
    if (status == PARAM_STATUS_INHERITED || status == PARAM_STATUS_NOT_APPLICABLE)
        return;
    JAX_BASE_BUILDER::validate();

    std::vector<CutVolume*> seeds;
    if (UICOMPJA_list* list = GetGeometry())
        for (int i = 0; i < list->count(); ++i)
            if (auto* seed = dynamic_cast<CutVolume*>(list->element(i)))
                seeds.push_back(seed);
    // An empty collection does not empty the set; only the pending update runs.
    if (seeds.empty()) {
        UPDATE_do_update();
        return;
    }
    // Runs parallel to seeds: entry s holds the feature tags of seeds[s], and both passes below
    // rely on the shared index.
    std::vector<std::vector<unsigned int>> seedFeatures(seeds.size());
    for (size_t s = 0; s < seeds.size(); ++s)
        seeds[s]->GetFeatures(seedFeatures[s]);

    OPR* operation = Cvg::AsOperation(param);
    OM::Object* setObject = Cvg::SetObject(param);
    auto* set = dynamic_cast<Cam::IFeatureSetMutator*>(setObject);
    // Machining feature tags already dealt with; the adding pass skips them, so a kept member is
    // not wrapped or added twice.
    std::vector<tag_t> known;
    if (auto* members = dynamic_cast<Cam::IFeatureSet*>(setObject); members && set) {
        // Removing below moves the members behind: walk the set as it was.
        std::vector<Cam::IFeature*> features;
        for (int i = 0, n = members->AskFeatureCount(); i < n; ++i)
            if (Cam::IFeature* feature = members->AskFeature(i))
                features.push_back(feature);
        const double tolerance = EQ_ask_length_tolerance();
        for (Cam::IFeature* feature : features) {
            // An operation's member is looked up by the feature it wraps, a group's member by
            // itself.
            auto* inProcess = operation ? dynamic_cast<Cam::IInProcessFeature*>(feature) : nullptr;
            Cam::IFeature* base = inProcess ? inProcess->GetMachiningFeature() : feature;
            const tag_t baseTag = Cvg::TagOf(base);
            // Finds the first seed that names the feature. With seeds {10} and {20, 30}, tag 30
            // stops at s = 1, while tag 40 runs to s = 2, the seed count, and its member is
            // removed.
            size_t s = 0;
            while (s < seeds.size() && std::find(seedFeatures[s].begin(), seedFeatures[s].end(), baseTag) ==
                                           seedFeatures[s].end())
                ++s;
            if (s == seeds.size() || !base) {
                set->RemoveFeature(feature);
                if (base)
                    UPDATE_log_object_to_delete(dynamic_cast<OM::Object*>(base));
                // The operation's own wrapper is held by nothing once out of its set.
                if (inProcess)
                    UPDATE_log_object_to_delete(dynamic_cast<OM::Object*>(feature));
            } else if (inProcess) {
                const double floor = seeds[s]->GetFloorStock(), wall = seeds[s]->GetWallStock();
                // Stocks within the length tolerance count as unchanged, which spares the feature
                // an update. When either one differs both are written, with a single update
                // logged.
                if (std::fabs(inProcess->GetFloorStock() - floor) > tolerance ||
                    std::fabs(inProcess->GetWallStock() - wall) > tolerance) {
                    inProcess->SetFloorStock(floor);
                    inProcess->SetWallStock(wall);
                    UPDATE_log_object_to_update(inProcess->GetObjectToUpdate());
                }
            }
            known.push_back(baseTag);
        }
    } else if (setObject) {
        return; // the item holds something else than a set: not this builder's to replace
    } else {
        // The item is empty, so the set starts without members and every seed feature goes through
        // the adding pass.
        set = Cam::InProcessFeatureSetFactory::Create(param);
        if (!set) {
            if (MACH__checking_level > 0)
                ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s", "pFeatureSetMutator != NULL");
            return; // nothing to hold the features
        }
    }

    for (size_t s = 0; s < seeds.size(); ++s) {
        const std::vector<unsigned int>& tags = seedFeatures[s];
        for (size_t k = 0; k < tags.size(); ++k) {
            if (std::find(known.begin(), known.end(), tags[k]) != known.end())
                continue;
            auto* feature = dynamic_cast<Cam::IFeature*>(Cvg::ObjectOf(tags[k]));
            if (!feature)
                continue;
            // A feature named again, by this seed or a later one, is in the set already.
            known.push_back(tags[k]);
            // An operation gets its own wrapper, which carries the stocks of the seed; a group
            // takes the machining feature itself and stores no stocks.
            if (operation) {
                Cam::IInProcessFeature* own = Cam::InProcessFeatureSetFactory::CreateFeature(feature, operation);
                if (!own)
                    continue;
                own->SetFloorStock(seeds[s]->GetFloorStock());
                own->SetWallStock(seeds[s]->GetWallStock());
                own->Attach(operation);
                set->AddFeature(dynamic_cast<Cam::IFeature*>(own));
                // Only a newly added feature that stands first in its seed sets the tool axis. If
                // two seeds both bring a new first feature, the axis of the second one remains.
                if (k == 0) {
                    double point[3], vector[3];
                    own->AskAxisPoint(point);
                    own->AskAxisVector(vector);
                    param->set_tag_value(Cvg::kToolAxis, DIRR_create_doubles(operation->GetObjectTag(), 0, point, vector));
                    param->set_int(Cvg::kToolAxisType, 1);
                }
            } else {
                set->AddFeature(feature);
                auto* model = dynamic_cast<Cam::Feature*>(feature);
                // A volume is created only where the feature has none, so an existing one is kept,
                // and a new one is registered with the features interface if that is available.
                if (model && !model->GetVolume())
                    if (FEATURE_RECORD* volume = Cam::MachiningFeature::Create(feature, nullptr)) {
                        model->SetVolume(volume);
                        if (IFeaturesFeature* features = Cvg::FeaturesInterface())
                            features->Register(Cvg::TagOf(volume));
                    }
            }
        }
    }

    // Must precede the member loop: the builder created for each member reads the set it inherits
    // through this item.
    param->set_tag_value(Cvg::kFeatureSet, Cvg::TagOf(dynamic_cast<OM::Object*>(set)));
    param->notify_item_changed(3, Cvg::kFeatureSet);

    if (!operation)
        for (PARAM* member : Cvg::ObjectsBelow(param))
            if (Cvg::AsOperation(member)) {
                // Its creation gives a member that inherits the set one of its own.
                OM::Object* made = CutVolumeGeomFactory::Create(member);
                // The builder was wanted only for what its creation does, so it is deleted without
                // a commit.
                UPDATE_delete_objects_immediately(&made, 1);
            }
    UPDATE_do_update();
}

// Nothing is highlighted for an empty collection, not even for an operation that has in-process
// features.
void CutVolumeGeom::Highlight()
{
    if (GetCollectionSize() == 0)
        return;
    PARAM* param = GetParamObject();
    IFeaturesFeature* features = Cvg::FeaturesInterface();
    if (!param || !features)
        return;
    if (OPR* operation = Cvg::AsOperation(param)) {
        Cvg::HighlightOperation(features, operation);
        return;
    }
    // A group with objects below it shows the volumes of its operations only; its own seeds are
    // used when there is nothing below.
    std::vector<PARAM*> below = Cvg::ObjectsBelow(param);
    if (!below.empty()) {
        for (PARAM* member : below)
            if (OPR* operation = Cvg::AsOperation(member))
                Cvg::HighlightOperation(features, operation);
        return;
    }
    UICOMPJA_list* seeds = GetGeometry();
    for (int i = 0; i < seeds->count(); ++i)
        if (auto* seed = dynamic_cast<CutVolume*>(seeds->element(i))) {
            std::vector<unsigned int> tags;
            seed->GetFeatures(tags);
            // A tag that leads to no feature casts to null, which HighlightVolume ignores, as it
            // does a feature without a volume.
            for (unsigned int tag : tags)
                Cvg::HighlightVolume(features, dynamic_cast<Cam::Feature*>(Cvg::ObjectOf(tag)));
        }
}

char* CutVolumeGeom::ask_journal_class_name() { return SM_string_copy("CAM.CutVolumeGeom"); }

} // namespace VORN::CamBuilder
