/*
 * Makes hole and boss features with their attributes, and compares and empties feature sets.
 * MakeFeature picks the class by type number, makeFeature gives the object a coordinate system,
 * and addAttributes appends the attributes for its kind. IsEqual walks two sets in step through
 * sameFeature and sameSystem. The erase functions detach the members from the set first and
 * destroy them afterwards. The factory calls, the erase calls and AddEntity write to the journal
 * through standardFeaturesRecord.
 */
#include "standard_features.hpp"
#include "corvane/param.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/om_rows.hpp"
#include "kelmora/part.hpp"
#include "lurrin/csys.hpp"
#include "saltra/feature_record.hpp"

#include <string>

namespace OM = VORN::OM;

namespace Cam {

int StandardFeature::ClassId = 0;
OM::AttributeId StandardFeature::m_csysAttId, StandardFeature::m_entitiesAttId, StandardFeature::m_attributesAttId,
    StandardFeature::m_senseAttId;
int HoleFeature::ClassId = 0;
int BossFeature::ClassId = 0;
int ThroughHoleFeature::ClassId = 0;
int ThreadedHoleFeature::ClassId = 0;
int ThroughThreadedHoleFeature::ClassId = 0;
int ThreadedBossFeature::ClassId = 0;

namespace {
const char* const kSystems[] = {"VORN::CSYS", nullptr};
const char* const kStandardFeaturesAttributes[] = {"VORN::Cam::FeatureAttribute", nullptr};

// The coordinate system and the attributes are flagged as owned by the feature, while the entities
// are bare tags of objects that belong elsewhere.
OM::ClassAttributeStruct g_standardFeaturesRows[] = {
    OM::HostRow(&StandardFeature::ClassId, &StandardFeature::m_csysAttId, "m_csys",
                HOST_OFFSET(StandardFeature, m_csys), OM::TypeReference, OM::FlagOwnedReference, kSystems),
    OM::HostRow(&StandardFeature::ClassId, &StandardFeature::m_entitiesAttId, "m_entities",
                HOST_OFFSET(StandardFeature, m_entities), OM::VarArrayType(OM::TypeTag), OM::FlagTextOrArray),
    OM::HostRow(&StandardFeature::ClassId, &StandardFeature::m_attributesAttId, "m_attributes",
                HOST_OFFSET(StandardFeature, m_attributes), OM::VarArrayType(OM::TypeReference),
                OM::FlagTextOrArray | OM::FlagOwned, kStandardFeaturesAttributes),
    OM::HostRow(&StandardFeature::ClassId, &StandardFeature::m_senseAttId, "m_sense",
                HOST_OFFSET(StandardFeature, m_sense), OM::TypeInt, OM::FlagPlain),
};

// T supplies the class id, the creator and the size, so only the names vary by hand. A kind
// without rows adds no attributes of its own to those of its parent.
template <class T>
OM::ClassRegistrant* Kind(const char* name, const char* parent, int rows = 0, OM::ClassAttributeStruct* table = nullptr)
{
    return new OM::ClassRegistrant(name, 0, nullptr, &T::ClassId, 0, 4096, rows, table, parent, "VORN::HESTOR", 0,
                                   nullptr, 0, OM::HostCreate<T>, OM::HostSizeOf<T>, nullptr, nullptr);
}
// Each parent stands before its children. The 4 has to match the number of rows in
// g_standardFeaturesRows.
OM::ClassRegistrant* const g_kinds[] = {
    Kind<StandardFeature>("VORN::Cam::StandardFeature", "VORN::Cam::Feature", 4, g_standardFeaturesRows),
    Kind<HoleFeature>("VORN::Cam::HoleFeature", "VORN::Cam::StandardFeature"),
    Kind<BossFeature>("VORN::Cam::BossFeature", "VORN::Cam::StandardFeature"),
    Kind<ThroughHoleFeature>("VORN::Cam::ThroughHoleFeature", "VORN::Cam::HoleFeature"),
    Kind<ThreadedHoleFeature>("VORN::Cam::ThreadedHoleFeature", "VORN::Cam::HoleFeature"),
    Kind<ThroughThreadedHoleFeature>("VORN::Cam::ThroughThreadedHoleFeature", "VORN::Cam::ThreadedHoleFeature"),
    Kind<ThreadedBossFeature>("VORN::Cam::ThreadedBossFeature", "VORN::Cam::BossFeature"),
};

// A null object is written as NULL_TAG, so a failed call still leaves a complete journal line.
std::string standardFeaturesTagText(const OM::Object* o) { return std::to_string(o ? o->GetObjectTag() : NULL_TAG); }

void standardFeaturesRecord(const char* call, std::string value)
{
    if (HOST_journal_on())
        HOST_journal_record({call, "", 0, -1, std::move(value)});
}

using Name = FeatureAttributeName;
// The order of these lists becomes the order of the attributes in a new feature, and sameFeature
// compares attributes by position.
constexpr Name kHole[] = {Name::Depth, Name::Diameter};
constexpr Name kBoss[] = {Name::Height, Name::Diameter};
constexpr Name kThread[] = {Name::Pitch,   Name::Form,           Name::ThreadLength, Name::MajorDiameter,
                            Name::MinorDiameter, Name::Rotation, Name::Tapered,      Name::Status,
                            Name::UserDefinedForm, Name::Size,   Name::Standard,     Name::RadialEngage};

// The size before growing is the index of the new slot. The attribute belongs to the feature from
// here on, through the owned flag of the row.
void addAttribute(StandardFeature* feature, FeatureAttribute* attribute)
{
    int n = feature->m_attributes.size();
    OM_set_array_length(feature, StandardFeature::m_attributesAttId, n + 1);
    OM::PointerVla::SetOneWayPointerValue(feature, StandardFeature::m_attributesAttId, n, attribute);
}

template <std::size_t N>
void addAttributes(StandardFeature* feature, const Name (&names)[N])
{
    for (Name name : names)
        addAttribute(feature, FeatureAttribute::Make(name, FeatureValueTypeOf(name)));
}

// T has to derive from StandardFeature for the cast to hold. The coordinate system is made in the
// work part, at the origin with x and y along the unit axes, and every feature gets one of its
// own.
template <class T>
StandardFeature* makeFeature()
{
    auto* feature = static_cast<StandardFeature*>(OM::ObjectFactory::CreateObject(T::ClassId, 1, nullptr));
    const tag_t part = CONTEXT_ask_work_part();
    const double origin[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
    OM::SetReferencedObject(feature, StandardFeature::m_csysAttId,
                            CSYSTEM_xform_create(part, 2, XFORM_create_doubles(part, 0, origin, x, y, 1.0)));
    return feature;
}

// A cast across from the interface: null for a null pointer and for a feature of another class,
// such as a plain NCFEAT.
StandardFeature* standardOf(IFeature* feature) { return dynamic_cast<StandardFeature*>(feature); }

// Compares values and not identity, since each feature made here has its own system object. The
// numbers must match exactly, with no tolerance. Two missing systems are equal; one missing is
// not.
bool sameSystem(const CSYSTEM* a, const CSYSTEM* b)
{
    if (!a || !b)
        return a == b;
    double ma[9], oa[3], mb[9], ob[3];
    const tag_t ta = a->GetObjectTag(), tb = b->GetObjectTag();
    CSYS_ask_csys_info(&ta, ma, oa);
    CSYS_ask_csys_info(&tb, mb, ob);
    // One loop covers both arrays: all nine matrix values, and the origin while k is below 3,
    // which keeps the index within its three values.
    for (int k = 0; k < 9; ++k)
        if (ma[k] != mb[k] || (k < 3 && oa[k] != ob[k]))
            return false;
    return true;
}

// The same pointer is equal to itself, and so are two nulls. Beyond that only two StandardFeatures
// of the same class can be equal, so two different NCFEAT objects are not. The counts are compared
// before the loops, so an index valid for one feature is valid for the other.
bool sameFeature(IFeature* a, IFeature* b)
{
    if (a == b)
        return true;
    StandardFeature* sa = standardOf(a);
    StandardFeature* sb = standardOf(b);
    if (!sa || !sb || sa->GetClassId() != sb->GetClassId() || sa->m_sense != sb->m_sense ||
        sa->AskEntityCount() != sb->AskEntityCount() || sa->AskAttributeCount() != sb->AskAttributeCount() ||
        !sameSystem(sa->AskCoordinateSystem(), sb->AskCoordinateSystem()))
        return false;
    for (int i = 0; i < sa->AskEntityCount(); ++i)
        if (sa->AskEntity(i) != sb->AskEntity(i))
            return false;
    for (int i = 0; i < sa->AskAttributeCount(); ++i) {
        FeatureAttribute* x = sa->AskAttribute(i);
        FeatureAttribute* y = sb->AskAttribute(i);
        // If either attribute is missing, the pair matches only when both are; SameAs is reached
        // only with two live ones.
        if (!x || !y ? x != y : !x->SameAs(*y))
            return false;
    }
    return true;
}
} // namespace

// Gives null when there is no system, and also when the object referred to is not a CSYS, so the
// cast is made only on a matching class.
CSYSTEM* StandardFeature::AskCoordinateSystem() const
{
    OM::Object* csys = m_csys.get();
    return csys && OM::IsSubClass(csys->GetClassId(), CSYS::ClassId) ? static_cast<CSYSTEM*>(csys) : nullptr;
}

tag_t StandardFeature::AskEntity(int index) const
{
    if (index < 0 || index >= m_entities.size())
        OM::ThrowIndexOutOfRange(index, 0, m_entities.size());
    return m_entities[index];
}

// There is no check for duplicates: an entity given twice is stored twice and counts twice in
// AskEntityCount.
void StandardFeature::AddEntity(tag_t entity)
{
    standardFeaturesRecord("IFeatureLink::AddEntity", standardFeaturesTagText(this) + ", " + std::to_string(entity));
    int n = m_entities.size();
    OM_set_array_length(this, m_entitiesAttId, n + 1);
    // The data pointer is read after the array has grown, in case growing moved the storage.
    static_cast<tag_t*>(m_entities.data)[n] = entity;
    OM::NoteStoredReference(this, entity); // written past the setters: the holder count must see it
}

// Returns the first attribute with the name, passing over members that are gone; null when none
// has it.
FeatureAttribute* StandardFeature::Attribute(FeatureAttributeName name) const
{
    for (int i = 0; i < m_attributes.size(); ++i)
        if (FeatureAttribute* a = m_attributes[i]; a && a->Name() == name)
            return a;
    return nullptr;
}

void HoleFeature::SetSense(SenseType sense) { OM_set_int(this, m_senseAttId, sense); }

// Types 0 to 5 choose the class; any other number gives null without asking the failure switch.
// The call is journalled either way. Type 2, a threaded boss, gets Height and Diameter and then
// the twelve thread attributes, 14 in all; type 4, a plain hole, gets only Depth and Diameter.
IFeature* StandardFeatureFactory::MakeFeature(int type, PARAM*)
{
    StandardFeature* made = nullptr;
    if (type >= 0 && type <= 5 && !saltra::FeatureCallFails("Cam::StandardFeatureFactory::MakeFeature")) {
        switch (type) {
        case 0: made = makeFeature<ThroughThreadedHoleFeature>(); break;
        case 1: made = makeFeature<ThreadedHoleFeature>(); break;
        case 2: made = makeFeature<ThreadedBossFeature>(); break;
        case 3: made = makeFeature<ThroughHoleFeature>(); break;
        case 4: made = makeFeature<HoleFeature>(); break;
        default: made = makeFeature<BossFeature>(); break;
        }
        // Types 2 and 5 are the bosses, which have a Height where holes have a Depth; types 0 to 2
        // are the threaded kinds.
        addAttributes(made, type == 2 || type == 5 ? kBoss : kHole);
        if (type <= 2)
            addAttributes(made, kThread);
    }
    standardFeaturesRecord("Cam::StandardFeatureFactory::MakeFeature", std::to_string(type) + ", " + standardFeaturesTagText(made));
    return made;
}

// The parameter object only lends its name to the journal line; the new set is empty and keeps no
// link to it.
IFeatureSetMutator* StandardFeatureSetFactory::MakeFeatureList(PARAM* param)
{
    FeatureSet* set = saltra::FeatureCallFails("Cam::StandardFeatureSetFactory::MakeFeatureList")
                          ? nullptr
                          : static_cast<FeatureSet*>(OM::ObjectFactory::CreateObject(FeatureSet::ClassId, 1, nullptr));
    standardFeaturesRecord("Cam::StandardFeatureSetFactory::MakeFeatureList",
           std::string(param ? corvane::NameOf(param) : "") + ", " + standardFeaturesTagText(set));
    return set;
}

// Order matters: sets holding the same features in a different order are not equal. Two null sets
// are equal, a null and an empty one are not.
bool FeatureContainerUtils::IsEqual(IFeatureSet* first, IFeatureSet* second)
{
    if (!first || !second)
        return first == second;
    if (first->AskFeatureCount() != second->AskFeatureCount())
        return false;
    for (int i = 0; i < first->AskFeatureCount(); ++i)
        if (!sameFeature(first->AskFeature(i), second->AskFeature(i)))
            return false;
    auto* a = dynamic_cast<FeatureSet*>(first);
    auto* b = dynamic_cast<FeatureSet*>(second);
    // A set that is not a FeatureSet counts as having no attributes. Once the counts agree, a
    // count above 0 means both casts succeeded, so the loop can use a and b without a null test.
    const int count = a ? a->AskAttributeCount() : 0;
    if (count != (b ? b->AskAttributeCount() : 0))
        return false;
    for (int i = 0; i < count; ++i) {
        FeatureAttribute* x = a->AskAttribute(i);
        FeatureAttribute* y = b->AskAttribute(i);
        if (!x || !y ? x != y : !x->SameAs(*y))
            return false;
    }
    return true;
}

// Empties the set, then destroys those former members that are StandardFeatures and are held by no
// other FeatureSet. A feature shared with a second set survives, and so does one of another class.
void FeatureContainerUtils::EraseFeatures(IFeatureSet* set)
{
    auto* features = dynamic_cast<FeatureSet*>(set);
    standardFeaturesRecord("Cam::FeatureContainerUtils::EraseFeatures", standardFeaturesTagText(features));
    if (!features)
        return;
    // The tags are copied out because cutting the array to length 0 loses them.
    std::vector<tag_t> held(static_cast<const tag_t*>(features->m_features.data),
                            static_cast<const tag_t*>(features->m_features.data) + features->m_features.size());
    OM_set_array_length(features, FeatureSet::m_featuresAttId, 0);
    // The holders are counted after the cut, otherwise this set's own reference would keep the
    // count above 0. The lookup by tag also covers a feature listed twice: once destroyed, it is
    // not found again.
    for (tag_t t : held)
        if (OM::Object* o = TAG_ask_pointer_of_tag(t);
            o && OM::IsSubClass(o->GetClassId(), StandardFeature::ClassId) &&
            OM_count_referencing_top_objects(o, FeatureSet::ClassId) == 0)
            o->AsMethodicObject()->cascade_destroy();
}

// No holders are counted here, unlike in EraseFeatures, because the set owns its attributes and
// they go with it.
void FeatureContainerUtils::EraseAttributes(IFeatureSet* set)
{
    auto* features = dynamic_cast<FeatureSet*>(set);
    standardFeaturesRecord("Cam::FeatureContainerUtils::EraseAttributes", standardFeaturesTagText(features));
    if (!features)
        return;
    std::vector<tag_t> held(static_cast<const tag_t*>(features->m_attributes.data),
                            static_cast<const tag_t*>(features->m_attributes.data) + features->m_attributes.size());
    OM_set_array_length(features, FeatureSet::m_attributesAttId, 0);
    for (tag_t t : held)
        if (OM::Object* o = TAG_ask_pointer_of_tag(t))
            o->AsMethodicObject()->cascade_destroy();
}

} // namespace Cam

// Makes a bare StandardFeature: unlike MakeFeature it adds no coordinate system and no attributes,
// and it journals nothing.
Cam::StandardFeature* HOST_create_linked_feature()
{
    return static_cast<Cam::StandardFeature*>(
        OM::ObjectFactory::CreateObject(Cam::StandardFeature::ClassId, 1, nullptr));
}

// Removes only the first attribute with the name and does nothing when there is none. The feature
// must not be null.
void HOST_drop_feature_attribute(Cam::StandardFeature* feature, Cam::FeatureAttributeName name)
{
    for (int i = 0; i < feature->m_attributes.size(); ++i)
        if (Cam::FeatureAttribute* a = feature->m_attributes[i]; a && a->Name() == name) {
            // Taken out of the array before it is destroyed, so the feature does not refer to a
            // destroyed attribute. The loop ends here because the removal shifts the later
            // indexes.
            OM_remove_elems(feature, Cam::StandardFeature::m_attributesAttId, i, 1);
            a->cascade_destroy();
            return;
        }
}

// The new attribute goes to the end and not to the old place: retyping Depth in a hole with Depth,
// Diameter gives Diameter, Depth. Because attributes are compared by position, the feature then
// differs from an untouched one in order as well as in type. When no attribute had the name, one
// is simply added.
Cam::FeatureAttribute* HOST_retype_feature_attribute(Cam::StandardFeature* feature, Cam::FeatureAttributeName name,
                                                     Cam::FeatureValueType type)
{
    HOST_drop_feature_attribute(feature, name);
    Cam::FeatureAttribute* made = Cam::FeatureAttribute::Make(name, type);
    int n = feature->m_attributes.size();
    OM_set_array_length(feature, Cam::StandardFeature::m_attributesAttId, n + 1);
    OM::PointerVla::SetOneWayPointerValue(feature, Cam::StandardFeature::m_attributesAttId, n, made);
    return made;
}
