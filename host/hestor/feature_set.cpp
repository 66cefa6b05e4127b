/*
 * Implements machining features, in-process features and feature sets as classes of the object
 * model, together with the factories that create them. Tables of rows tie each member to an
 * attribute id, and registrants pass these tables to the object model; creation and the attribute
 * setters depend on that registration. An in-process feature refers to the feature it wraps, takes
 * over its volume and axis, and may have stocks and axis replaced by a script. Mutators and
 * factories write a journal entry when the journal is on, while the HOST_ functions at the end
 * prepare objects and scripts without one.
 */
#include "feature_set.hpp"
#include "corvane/param.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/om_rows.hpp"
#include "saltra/feature_record.hpp"

#include <cstdio>
#include <optional>
#include <string>
#include <unordered_map>

namespace OM = VORN::OM;

namespace Cam {

int Feature::ClassId = 0;
OM::AttributeId Feature::m_volumeAttId, Feature::m_axisPointAttId, Feature::m_axisVectorAttId;
int InProcessFeatureClassId = 0;
// A reference to the variable above, so the id registered through InProcessFeatureClassId is the
// same one make reads as InProcessFeature::ClassId.
int& InProcessFeature::ClassId = InProcessFeatureClassId;
OM::AttributeId InProcessFeature::m_featureAttId, InProcessFeature::m_operationAttId,
    InProcessFeature::m_floorStockAttId, InProcessFeature::m_wallStockAttId;
int FeatureSet::ClassId = 0;
OM::AttributeId FeatureSet::m_featuresAttId, FeatureSet::m_attributesAttId;

namespace {
// What new in-process features take in place of stocks 0 and the wrapped feature's axis: for any feature, and
// for one (by its tag).
struct Scripts {
    std::optional<HOST_InProcessFeatureScript> any;
    std::unordered_map<tag_t, HOST_InProcessFeatureScript> byFeature;
};
Scripts& scripts()
{
    // Allocated on first use and not deleted; the reset hook empties it by assigning a fresh
    // value.
    static auto* s = new Scripts;
    return *s;
}
HOST_RESET_HOOK([] { scripts() = Scripts{}; });

// A script for this very feature wins over the general one. Null means neither exists, and
// CreateFeature then keeps the values taken from the wrapped feature. The wrapped pointer must not
// be null.
const HOST_InProcessFeatureScript* scriptFor(const Feature* wrapped)
{
    if (auto it = scripts().byFeature.find(wrapped->GetObjectTag()); it != scripts().byFeature.end())
        return &it->second;
    return scripts().any ? &*scripts().any : nullptr;
}

// Class names handed to the reference rows below; each list ends with a null pointer, which has to
// stay last.
const char* const kRecords[] = {"VORN::FEATURE_RECORD", nullptr};
const char* const kFeatures[] = {"VORN::Cam::Feature", nullptr};
const char* const kOperations[] = {"VORN::OPR", nullptr};
const char* const kFeatureSetAttributes[] = {"VORN::Cam::FeatureAttribute", nullptr};
constexpr int kPoint = OM::FixedArrayType(3, OM::TypeDouble);

// The registrant gets the number of rows separately, 3 for this table, so adding or removing a row
// means changing that number too.
OM::ClassAttributeStruct g_featureRows[] = {
    OM::HostRow(&Feature::ClassId, &Feature::m_volumeAttId, "m_volume", HOST_OFFSET(Feature, m_volume),
                OM::TypeReference, 0x4001, kRecords),
    OM::HostRow(&Feature::ClassId, &Feature::m_axisPointAttId, "m_axisPoint", HOST_OFFSET(Feature, m_axisPoint),
                kPoint, OM::FlagPlain),
    OM::HostRow(&Feature::ClassId, &Feature::m_axisVectorAttId, "m_axisVector", HOST_OFFSET(Feature, m_axisVector),
                kPoint, OM::FlagPlain),
};
// Holds just what an in-process feature adds. Volume and axis come from the rows of its base
// class, VORN::Cam::Feature.
OM::ClassAttributeStruct g_inProcessRows[] = {
    OM::HostRow(&InProcessFeatureClassId, &InProcessFeature::m_featureAttId, "m_feature",
                HOST_OFFSET(InProcessFeature, m_feature), OM::TypeReference, 0x4001, kFeatures),
    OM::HostRow(&InProcessFeatureClassId, &InProcessFeature::m_operationAttId, "m_operation",
                HOST_OFFSET(InProcessFeature, m_operation), OM::TypeReference, 0x4001, kOperations),
    OM::HostRow(&InProcessFeatureClassId, &InProcessFeature::m_floorStockAttId, "m_floorStock",
                HOST_OFFSET(InProcessFeature, m_floorStock), OM::TypeDouble, OM::FlagPlain),
    OM::HostRow(&InProcessFeatureClassId, &InProcessFeature::m_wallStockAttId, "m_wallStock",
                HOST_OFFSET(InProcessFeature, m_wallStock), OM::TypeDouble, OM::FlagPlain),
};
// The attributes row carries FlagOwned and the features row does not: the set owns its attributes,
// which AddAttribute copies for it, but merely refers to its features.
OM::ClassAttributeStruct g_setRows[] = {
    OM::HostRow(&FeatureSet::ClassId, &FeatureSet::m_featuresAttId, "m_features", HOST_OFFSET(FeatureSet, m_features),
                OM::VarArrayType(OM::TypeReference), OM::FlagTextOrArray, kFeatures),
    OM::HostRow(&FeatureSet::ClassId, &FeatureSet::m_attributesAttId, "m_attributes",
                HOST_OFFSET(FeatureSet, m_attributes), OM::VarArrayType(OM::TypeReference),
                OM::FlagTextOrArray | OM::FlagOwned, kFeatureSetAttributes),
};

OM::ClassRegistrant* const g_feature =
    new OM::ClassRegistrant("VORN::Cam::Feature", 0, nullptr, &Feature::ClassId, 0, 4096, 3, g_featureRows,
                            "VORN::OM::TaggedObject", "VORN::HESTOR", 0, nullptr, 0, OM::HostCreate<Feature>,
                            OM::HostSizeOf<Feature>, nullptr, nullptr);
// Names VORN::Cam::Feature as its base class. Registrants in one source file are built in order of
// definition, so the one for the base comes first.
OM::ClassRegistrant* const g_inProcess =
    new OM::ClassRegistrant("VORN::Cam::InProcessFeature", 0, nullptr, &InProcessFeatureClassId, 0, 4096, 4,
                            g_inProcessRows, "VORN::Cam::Feature", "VORN::HESTOR", 0, nullptr, 0,
                            OM::HostCreate<InProcessFeature>, OM::HostSizeOf<InProcessFeature>, nullptr, nullptr);
OM::ClassRegistrant* const g_set =
    new OM::ClassRegistrant("VORN::Cam::FeatureSet", 0, nullptr, &FeatureSet::ClassId, 0, 4096, 2, g_setRows,
                            "VORN::OM::TaggedObject", "VORN::HESTOR", 0, nullptr, 0, OM::HostCreate<FeatureSet>,
                            OM::HostSizeOf<FeatureSet>, nullptr, nullptr);

std::string featureSetTagText(const OM::Object* o) { return std::to_string(o ? o->GetObjectTag() : NULL_TAG); }

// Ten significant digits keep journal text short and steady: 0.5 stays "0.5" and a third becomes
// "0.3333333333". The longest such text, with sign and exponent, fits well within 32 characters.
std::string number(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", v);
    return text;
}

void featureSetRecord(const char* call, const char* object, std::string value)
{
    // With the journal off nothing is stored, though callers have already built the value text. A
    // null object name is written as empty text.
    if (HOST_journal_on())
        HOST_journal_record({call, object ? object : "", 0, -1, std::move(value)});
}

template <class T>
T* make()
{
    // Looks the class up by its id, so T must be registered before this runs. The cast relies on
    // that id belonging to T.
    return static_cast<T*>(OM::ObjectFactory::CreateObject(T::ClassId, 1, nullptr));
}

Feature* asFeature(const IFeature* feature)
{
    // Gives null for a null interface and for an implementation that is not a Feature, so callers
    // have to handle null. The const is cast away because the object model's setters take mutable
    // objects.
    return dynamic_cast<Feature*>(const_cast<IFeature*>(feature));
}
} // namespace

FEATURE_RECORD* Feature::GetVolume() const { return m_volume.get(); }

// Goes through the attribute id instead of assigning m_volume, leaving the object model to handle
// the change of reference.
void Feature::SetVolume(FEATURE_RECORD* volume) { OM::SetReferencedObject(this, m_volumeAttId, volume); }

IFeature* InProcessFeature::GetMachiningFeature() const { return m_feature.get(); }

OPR* InProcessFeature::AskOperation() const { return m_operation.get(); }

void InProcessFeature::SetFloorStock(double stock)
{
    featureSetRecord("IInProcessFeature::SetFloorStock", nullptr, featureSetTagText(this) + ", " + number(stock));
    OM_set_real(this, m_floorStockAttId, stock);
}

void InProcessFeature::SetWallStock(double stock)
{
    featureSetRecord("IInProcessFeature::SetWallStock", nullptr, featureSetTagText(this) + ", " + number(stock));
    OM_set_real(this, m_wallStockAttId, stock);
}

void InProcessFeature::Attach(OPR* operation)
{
    featureSetRecord("IInProcessFeature::Attach", operation ? corvane::NameOf(operation) : "", featureSetTagText(this));
    // A null operation detaches: the reference is set to NULL_TAG and the journal entry has an
    // empty object name.
    OM::SetReferencedObject(this, m_operationAttId, operation ? operation->GetObjectTag() : NULL_TAG);
}

void InProcessFeature::AskAxisVector(double vector[3]) const
{
    // Reads the feature's own copy of the axis, which CreateFeature filled; moving the wrapped
    // feature's axis later does not change it.
    for (int k = 0; k < 3; ++k)
        vector[k] = m_axisVector[k];
}

void InProcessFeature::AskAxisPoint(double point[3]) const
{
    for (int k = 0; k < 3; ++k)
        point[k] = m_axisPoint[k];
}

IFeature* FeatureSet::AskFeature(int index) const
{
    // Valid indices run from 0 to size - 1: with two features, 1 is accepted and 2 throws. An
    // empty set throws for every index.
    if (index < 0 || index >= m_features.size())
        OM::ThrowIndexOutOfRange(index, 0, m_features.size());
    return m_features[index];
}

void FeatureSet::AddFeature(IFeature* feature)
{
    Feature* f = asFeature(feature);
    featureSetRecord("IFeatureSetMutator::AddFeature", nullptr, featureSetTagText(this) + ", " + featureSetTagText(f));
    // The old length is the index of the new slot: with 2 features the array grows to 3 and slot 2
    // is filled. The array must grow first, since the slot has to exist before it is set.
    // Duplicates are not checked.
    int n = m_features.size();
    OM_set_array_length(this, m_featuresAttId, n + 1);
    OM::PointerVla::SetOneWayPointerValue(this, m_featuresAttId, n, f);
}

void FeatureSet::RemoveFeature(IFeature* feature)
{
    Feature* f = asFeature(feature);
    featureSetRecord("IFeatureSetMutator::RemoveFeature", nullptr, featureSetTagText(this) + ", " + featureSetTagText(f));
    // Compares tags, and a null f skips the loop. A feature that is not in the set changes
    // nothing, yet the call has been journaled.
    for (int i = 0; f && i < m_features.size(); ++i)
        if (m_features.tag(i) == f->GetObjectTag()) {
            // Removal shifts later elements down, so the loop must stop here. Of features 5, 7, 9,
            // removing 7 takes out index 1 and leaves 5, 9. If a feature was added twice, the
            // first entry goes and the second stays.
            OM_remove_elems(this, m_featuresAttId, i, 1);
            return;
        }
}

void FeatureSet::AddAttribute(IAttribute* attribute)
{
    auto* given = dynamic_cast<FeatureAttribute*>(attribute);
    // The set stores a copy, so the caller keeps its own attribute. Copying comes before the
    // journal entry because the entry shows the copy's tag, or NULL_TAG when there is none.
    FeatureAttribute* copy = given ? given->Copy() : nullptr;
    featureSetRecord("IFeatureSetMutator::AddAttribute", nullptr, featureSetTagText(this) + ", " + featureSetTagText(copy));
    if (!copy)
        return;
    int n = m_attributes.size();
    OM_set_array_length(this, m_attributesAttId, n + 1);
    OM::PointerVla::SetOneWayPointerValue(this, m_attributesAttId, n, copy);
}

IFeatureSetMutator* InProcessFeatureSetFactory::Create(OM::TaggedObject* owner)
{
    // A scripted failure yields null, which is journaled as NULL_TAG. The owner appears in the
    // journal entry but is not linked to the new set.
    FeatureSet* set = saltra::FeatureCallFails("Cam::InProcessFeatureSetFactory::Create") ? nullptr
                                                                                          : make<FeatureSet>();
    featureSetRecord("Cam::InProcessFeatureSetFactory::Create", nullptr, featureSetTagText(owner) + ", " + featureSetTagText(set));
    return set;
}

// Wraps a feature for machining. The operation serves here to name the journal entry; the
// reference that AskOperation returns is set by Attach. A null result is journaled like a success,
// with NULL_TAG for the new feature.
IInProcessFeature* InProcessFeatureSetFactory::CreateFeature(IFeature* feature, OPR* operation)
{
    Feature* base = asFeature(feature);
    InProcessFeature* made = nullptr;
    // The base is tested first, so the failure script is not consulted when there is no usable
    // feature.
    if (base && !saltra::FeatureCallFails("Cam::InProcessFeatureSetFactory::CreateFeature")) {
        made = make<InProcessFeature>();
        OM::SetReferencedObject(made, InProcessFeature::m_featureAttId, base);
        // The volume is shared by reference with the wrapped feature, while the axis below is
        // copied by value.
        made->SetVolume(base->GetVolume());
        for (int k = 0; k < 3; ++k) {
            made->m_axisPoint[k] = base->m_axisPoint[k];
            made->m_axisVector[k] = base->m_axisVector[k];
        }
        // Runs after the copy so that the script has the last word. It replaces both stocks and
        // the whole axis together, so a script meant to change one stock must also give the axis
        // it wants kept.
        if (const HOST_InProcessFeatureScript* script = scriptFor(base)) {
            made->m_floorStock = script->floorStock;
            made->m_wallStock = script->wallStock;
            for (int k = 0; k < 3; ++k) {
                made->m_axisPoint[k] = script->axisPoint[k];
                made->m_axisVector[k] = script->axisVector[k];
            }
        }
    }
    featureSetRecord("Cam::InProcessFeatureSetFactory::CreateFeature", operation ? corvane::NameOf(operation) : "",
           featureSetTagText(base) + ", " + featureSetTagText(made));
    return made;
}

FEATURE_RECORD* MachiningFeature::Create(const IFeature* feature, PARAM*)
{
    // The new volume is not derived from the given feature, which appears just in the journal, and
    // the PARAM argument is unused.
    FEATURE_RECORD* volume =
        saltra::FeatureCallFails("Cam::MachiningFeature::Create") ? nullptr : saltra::CreateFeature(0, nullptr, nullptr);
    featureSetRecord("Cam::MachiningFeature::Create", nullptr, featureSetTagText(asFeature(feature)) + ", " + featureSetTagText(volume));
    return volume;
}

} // namespace Cam

Cam::FeatureSet* HOST_create_feature_set(const std::vector<Cam::Feature*>& features)
{
    auto* set = static_cast<Cam::FeatureSet*>(OM::ObjectFactory::CreateObject(Cam::FeatureSet::ClassId, 1, nullptr));
    // Sized once for the whole list, then filled slot by slot. Going around AddFeature keeps this
    // preparation out of the journal.
    OM_set_array_length(set, Cam::FeatureSet::m_featuresAttId, static_cast<int>(features.size()));
    for (size_t i = 0; i < features.size(); ++i)
        OM::PointerVla::SetOneWayPointerValue(set, Cam::FeatureSet::m_featuresAttId, static_cast<int>(i), features[i]);
    return set;
}

void HOST_set_feature_axis(Cam::Feature* feature, std::array<double, 3> point, std::array<double, 3> vector)
{
    // The writes below go straight to the members and bypass the attribute setters, so the object
    // has to be logged before it changes.
    OM::OM__log(feature);
    for (int k = 0; k < 3; ++k) {
        feature->m_axisPoint[k] = point[k];
        feature->m_axisVector[k] = vector[k];
    }
}

void HOST_script_in_process_features(const HOST_InProcessFeatureScript& script, const Cam::Feature* wrapped)
{
    // Stored by tag, so a second script for the same feature replaces the first. Scripts are read
    // when an in-process feature is created; those that already exist keep their values.
    if (wrapped)
        Cam::scripts().byFeature[wrapped->GetObjectTag()] = script;
    else
        Cam::scripts().any = script;
}
