/*
 * Edits holes, bosses and their threaded forms as lists of sets, one list per kind, and carries
 * them to and from the feature set in item 7239 of the PARAM. InitCreate makes the lists, reads
 * the common values and turns the supported features into sets. The kind in force then selects the
 * list the other methods work on. A commit does not edit the stored features: it builds a new
 * feature set from that list, compares it with the old one, keeps one of the two and discards the
 * other.
 */
#include "holes/CamBuilder_HoleBossGeom.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "ambrel/customer_defaults.hpp"
#include "corvane/camgeom_display.hpp"
#include "corvane/param.hpp"
#include "corvane/ptp_optim.hpp"
#include "corvane/thread_table.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "ferlow/select.hpp"
#include "framework/CamBuilder_InferredDouble.hpp"
#include "hambry/cmem.hpp"
#include "hambry/ring.hpp"
#include "hestor/standard_features.hpp"
#include "holes/CamBuilder_BossSet.hpp"
#include "holes/CamBuilder_HoleBossSet.hpp"
#include "holes/CamBuilder_HoleSet.hpp"
#include "holes/CamBuilder_ThreadedBossSet.hpp"
#include "holes/CamBuilder_ThreadedHoleSet.hpp"
#include "jurrin/temp_text.hpp"
#include "kelmora/list.hpp"
#include "kelmora/part.hpp"
#include "kelmora/update.hpp"
#include "lurrin/xform.hpp"
#include "varsk/occurrence.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

namespace VORN::CamBuilder {

namespace {
// The library's number of each automation form; any other automation value is the user-defined form.
constexpr int kLibraryForm[] = {0, 5, 8, 1, 2, 9, 4, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
// The kinds are cast to and from the hole-boss type and index both kKindCodes and kFeatureTypes,
// so their values and the order of those tables have to change together.
constexpr int kHoleKind = 0;
constexpr int kBossKind = 1;
constexpr int kThreadedHoleKind = 2;
constexpr int kThreadedBossKind = 3;
constexpr double kTolerance = 1e-10;

// Item 7239 holds the features themselves. Items 7241 to 7244 hold the thread choices of the last
// commit, which fill the builder when there is no feature to read them from.
constexpr int kFeatureSet = 7239;
constexpr int kFormPitch = 7232;
constexpr int kKindCode = 7240;
constexpr int kForm = 7241;
constexpr int kUserForm = 7242;
constexpr int kPitch = 7243;
constexpr int kRotation = 7244;
constexpr int kOptimization = 5501;
constexpr int kMachineCsys = 59;

// The code of each kind in item 7240, and the kind of each code.
constexpr int kKindCodes[] = {3, 5, 0, 2};
int KindOfCode(int code, int kind)
{
    // Several codes share a kind, so reading and writing are not mirror images: codes 0 and 1 both
    // give kind 2, for which a commit writes 0. The codes a commit writes do read back as the kind
    // they came from. A code outside 0 to 5 leaves the kind that was passed in.
    static constexpr int kinds[] = {2, 2, 3, 0, 0, 1};
    return code >= 0 && code < static_cast<int>(std::size(kinds)) ? kinds[code] : kind;
}

// The feature type of a kind: through and blind.
constexpr int kFeatureTypes[][2] = {{3, 4}, {5, 5}, {0, 1}, {2, 2}};

bool Threaded(int kind) { return kind == kThreadedHoleKind || kind == kThreadedBossKind; }

// ---- Feature attributes: the effective value is the override's, else the own value's, else the default's.
template <class Value, class T>
bool Take(Cam::IValue* value, T& out)
{
    // A null value, one of another type and one that is not set all return false and leave the
    // output as it was, so the caller's initial value survives.
    auto* typed = dynamic_cast<Value*>(value);
    if (!typed || !typed->HasValue())
        return false;
    out = typed->GetValue();
    return true;
}

template <class Value, class T>
bool Effective(Cam::IAttribute* attribute, T& out)
{
    if (!attribute)
        return false;
    // An attribute need not support an override or a default, so either cast may give null. The
    // first source with a value wins: an override of 12 over an own value of 10 gives 12, and
    // without the override the result is 10.
    auto* user = dynamic_cast<Cam::IAttributeOverride*>(attribute);
    auto* fallback = dynamic_cast<Cam::IAttributeDefault*>(attribute);
    return (user && Take<Value>(user->GetOverrideValue(), out)) || Take<Value>(attribute->GetValue(), out) ||
           (fallback && Take<Value>(fallback->GetDefaultValue(), out));
}

double EffectiveDouble(Cam::IAttribute* a)
{
    // An attribute that is missing or has no value reads as 0. The three readers below do the same
    // with 0, false and an empty text, so a caller cannot tell an absent value from a real one of
    // that kind.
    double v = 0;
    Effective<Cam::IValueDouble>(a, v);
    return v;
}
int EffectiveInt(Cam::IAttribute* a)
{
    int v = 0;
    Effective<Cam::IValueInteger>(a, v);
    return v;
}
bool EffectiveBool(Cam::IAttribute* a)
{
    bool v = false;
    Effective<Cam::IValueBool>(a, v);
    return v;
}
std::string EffectiveText(Cam::IAttribute* a)
{
    UString v;
    Effective<Cam::IValueUString>(a, v);
    return v.GetText();
}

// An attribute's own value as the inferred part, its override as the user's.
struct Parts {
    bool hasInferred = false, hasUser = false;
    double inferred = 0, user = 0;
    // With an own value of 10 and an override of 12 this is false and Value() gives 12. With the
    // 10 alone it is true and Value() gives 0; the 10 then reaches the set through To.
    bool IsInferred() const { return hasInferred && !hasUser; }
    // What a set's factory takes.
    double Value() const { return hasUser ? user : 0; }
    void To(InferredDouble* value) const
    {
        if (value)
            value->SetAllData(IsInferred(), hasInferred, inferred, hasUser, user);
    }
};
Parts PartsOf(Cam::IAttribute* attribute)
{
    // An attribute's default is not consulted here, unlike in Effective: a value that is neither
    // measured nor set by the user leaves both flags false.
    Parts parts;
    if (!attribute)
        return parts;
    parts.hasInferred = Take<Cam::IValueDouble>(attribute->GetValue(), parts.inferred);
    if (auto* user = dynamic_cast<Cam::IAttributeOverride*>(attribute))
        parts.hasUser = Take<Cam::IValueDouble>(user->GetOverrideValue(), parts.user);
    return parts;
}

// Writes go only to an attribute the feature has, whose value has the type.
template <class Value, class T>
void Put(Cam::IValue* value, const T& v)
{
    if (auto* typed = dynamic_cast<Value*>(value))
        typed->SetValue(v);
}
template <class Value, class T>
void Own(Cam::IAttribute* attribute, const T& v)
{
    if (attribute)
        Put<Value>(attribute->GetValue(), v);
}
template <class Value, class T>
void Override(Cam::IAttribute* attribute, const T& v)
{
    // An attribute that supports no override drops the write without an error.
    if (auto* user = dynamic_cast<Cam::IAttributeOverride*>(attribute))
        Put<Value>(user->GetOverrideValue(), v);
}

// The measured value as the attribute's own value, the user's (while not inferred) as its override.
void WriteParts(Cam::IAttribute* attribute, InferredDouble* value)
{
    if (!attribute || !value)
        return;
    // The two writes are independent. A measured 10 with a user's 12 in force stores 10 as the own
    // value and 12 as the override, and PartsOf reads the same pair back. While the value is
    // inferred no override is written, even if a user's number is still held.
    if (value->HasInferredValue())
        Own<Cam::IValueDouble>(attribute, value->GetInferredValue());
    if (!value->IsInferred() && value->HasUserDefinedValue())
        Override<Cam::IValueDouble>(attribute, value->GetUserDefinedValue());
}

CSYSTEM* SystemOf(tag_t tag)
{
    OM::Object* o = TAG_ask_pointer_of_tag(tag);
    // The class is checked before the static cast, because a tag can lead to an object of another
    // class; such an object gives nullptr, as a missing one does.
    return o && OM::IsSubClass(o->GetClassId(), CSYS::ClassId) ? static_cast<CSYSTEM*>(o) : nullptr;
}

// The origin of a set's tool axis; (0, 0, 0) for a set without one on a transform.
void AxisOrigin(const HoleBossSet* set, double origin[3])
{
    origin[0] = origin[1] = origin[2] = 0;
    if (const tag_t xform = CSYSTEM_xform_parms(SystemOf(set->GetToolAxis())))
        XFORM_ask_point(xform, origin);
}

HoleBossSet* SetOf(OM::Object* o)
{
    return o && OM::IsSubClass(o->GetClassId(), HoleBossSetClassId) ? static_cast<HoleBossSet*>(o) : nullptr;
}

Cam::IFeatureSet* FeatureSetOf(tag_t tag) { return dynamic_cast<Cam::IFeatureSet*>(TAG_ask_pointer_of_tag(tag)); }

// A feature set being built, or a feature made for it: gone with every way out but the one that keeps it.
struct Discard {
    // Null means there is nothing to discard. Keep sets it to null once something else has taken
    // charge of the object.
    OM::Object* object;
    ~Discard()
    {
        if (!object)
            return;
        // A feature set gives up its features and attributes before it is destroyed itself; a
        // single feature goes straight to the destroy.
        if (auto* set = dynamic_cast<Cam::IFeatureSet*>(object)) {
            Cam::FeatureContainerUtils::EraseFeatures(set);
            Cam::FeatureContainerUtils::EraseAttributes(set);
        }
        if (OM::MethodicObject* o = object->AsMethodicObject())
            o->cascade_destroy();
    }
    void Keep() { object = nullptr; }
};
} // namespace

// m_ownPool is the pointer that carries ownership. GetMemoryPool puts the same pool in
// m_memoryPool, which therefore must not be deleted as well.
HoleBossGeom::~HoleBossGeom() { CMEM_private_delete_pool(m_ownPool); }

void HoleBossGeom::post_copy()
{
    CamCiBaseBuilder::post_copy();
    // The pool holds nothing of the geometry's: the copy makes its own on the first request.
    if (m_memoryPool)
        merrow::glue::Store(this, m_memoryPool, static_cast<CMEM_pool_s*>(nullptr));
    // The texts are the original's and go with it.
    m_texts.OwnCopies(
        {&m_threadHoleForm, &m_threadBossForm, &m_threadHoleSize, &m_threadBossSize, &m_threadHoleRadialEngage});
}

char* HoleBossGeom::ask_journal_class_name() { return SM_string_copy("CAM.HoleBossGeom"); }

void HoleBossGeom::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "VORN::CamBuilder::HoleBossGeom class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    SetPitchChanged(false);
    SetRotationChanged(false);
    SetFormChanged(false);
    PART_part* part = PART_ask_cm_part_of_part_p(ask_owning_part());
    // All four lists are made whatever the kind in force, because ReadFeature files a feature by
    // what the feature is, not by the current kind.
    for (const OM::AttributeId* att : {&m_holeJaListAttId, &m_bossJaListAttId, &m_threadHoleJaListAttId,
                                       &m_threadBossJaListAttId}) {
        UICOMPJA_list* list = UICOMPJA_listFactory::object(part);
        OM::SetReferencedObject(this, *att, list);
        // From here on a set that has been appended belongs to its list and goes with it.
        list->SetDeleteListItemsInDestructor(true);
    }
    Cam::IFeatureSet* features = FeatureSetOf(param->ask_tag(kFeatureSet));
    if (param->ask_status(kOptimization) != PARAM_STATUS_NOT_APPLICABLE)
        SetOptimization(static_cast<JA_HOLE_BOSS_GEOM_optimization_types>(param->ask_int(kOptimization)));
    // Called without a feature set too, since the common values then come from the PARAM's own
    // items.
    SetCommonParameters(features);
    if (!features)
        return;
    for (int i = 0; i < features->AskFeatureCount(); ++i)
        if (Cam::IFeature* feature = features->AskFeature(i))
            ReadFeature(feature);
}

// Turns one feature into a set of its kind and appends it to the list of that kind. The coordinate
// system comes first because the factories take its tag. The measured parts come last because the
// factories take just the user's numbers and the rest needs an existing set.
void HoleBossGeom::ReadFeature(Cam::IFeature* feature)
{
    // The interfaces a feature supports tell what it is: a threaded hole answers both the hole
    // cast and the thread cast, a plain boss just the boss cast.
    auto* link = dynamic_cast<Cam::IFeatureLink*>(feature);
    auto* hole = dynamic_cast<Cam::IFeatureHole*>(feature);
    auto* boss = dynamic_cast<Cam::IFeatureBoss*>(feature);
    auto* thread = dynamic_cast<Cam::IFeatureThread*>(feature);
    auto* standard = dynamic_cast<Cam::IFeatureStandard*>(feature);
    // The assertion is raised only with checking switched on; otherwise the feature is passed over
    // silently and reading goes on with the next one.
    if (!link || (!hole && !boss)) {
        if (MACH__checking_level > 0)
            ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s\n%s", "false", "Not supported Feature type");
        return;
    }
    std::vector<tag_t> entities;
    for (int i = 0; i < link->AskEntityCount(); ++i)
        entities.push_back(link->AskEntity(i));
    // Leaving before CreateCSYS means there is no coordinate system to clean up.
    if (entities.empty())
        return;

    // The new system already stands on the machine system if there is one, so a feature whose own
    // system has no transform keeps that placement.
    CSYSTEM* axis = CreateCSYS();
    if (axis)
        CopyCSYS(feature->AskCoordinateSystem(), axis);
    const tag_t toolAxis = axis ? axis->GetObjectTag() : NULL_TAG;

    // For a feature without a thread these stay zero, false and empty, and the plain hole and boss
    // factories take none of them.
    double pitch = 0, major = 0, minor = 0;
    int form = 0;
    bool rotationFlag = false, tapered = false;
    std::string userForm, size, radialEngage, standardName;
    Parts length;
    if (thread) {
        pitch = EffectiveDouble(thread->GetPitch());
        form = EffectiveInt(thread->GetForm());
        userForm = EffectiveText(thread->GetUserDefinedForm());
        rotationFlag = EffectiveBool(thread->GetRotation());
        major = EffectiveDouble(thread->GetMajorDiameter());
        minor = EffectiveDouble(thread->GetMinorDiameter());
        size = EffectiveText(thread->GetSize());
        tapered = EffectiveBool(thread->GetTapered());
        // A threaded boss has no use for these two texts: its factory takes neither.
        if (hole) {
            radialEngage = EffectiveText(thread->GetRadialEngage());
            standardName = EffectiveText(thread->GetStandard());
        }
        length = PartsOf(thread->GetThreadLength());
    }

    HoleBossSet* set = nullptr;
    UICOMPJA_list* list = nullptr;
    if (hole) {
        const Parts depth = PartsOf(hole->GetDepth());
        const Parts diameter = PartsOf(hole->GetDiameter());
        // A hole without the through interface counts as blind: 0 is through and 1 is blind, the
        // same numbers CreateFeature tests.
        const int depthLimit = dynamic_cast<Cam::IFeatureHoleThrough*>(feature) ? 0 : 1;
        if (thread) {
            // The feature's rotation flag is true for rotation 0, so it is negated to give the
            // set's number: true becomes 0 and false becomes 1. UpdateFeature turns it back.
            set = ThreadedHoleSetFactory::Create(this, entities, diameter.Value(), depth.Value(), toolAxis, major, minor,
                                                 length.Value(), size.c_str(), radialEngage.c_str(), pitch,
                                                 !rotationFlag, form, userForm.c_str(), standardName.c_str(),
                                                 depthLimit);
            list = GetThreadHoleJaList();
        } else {
            set = HoleSetFactory::Create(this, entities, diameter.Value(), depth.Value(), toolAxis, depthLimit);
            list = GetHoleJaList();
        }
        if (set) {
            depth.To(set->GetDepthInferred());
            diameter.To(set->GetDiameterInferred());
            if (standard)
                set->SetSense(standard->GetSense());
        }
    } else {
        const Parts height = PartsOf(boss->GetHeight());
        const Parts diameter = PartsOf(boss->GetDiameter());
        if (thread) {
            set = ThreadedBossSetFactory::Create(this, entities, diameter.Value(), height.Value(), toolAxis, major,
                                                 minor, length.Value(), size.c_str(), pitch, !rotationFlag, form,
                                                 userForm.c_str());
            list = GetThreadBossJaList();
        } else {
            set = BossSetFactory::Create(this, entities, diameter.Value(), height.Value(), toolAxis);
            list = GetBossJaList();
        }
        if (set) {
            height.To(set->GetDepthInferred());
            diameter.To(set->GetDiameterInferred());
        }
    }
    if (!set) {
        // Nobody holds the system made for it.
        if (axis)
            axis->cascade_destroy();
        return;
    }
    // The thread length and the taper are common to holes and bosses, so they are set once here,
    // after either branch has made its set.
    if (thread) {
        length.To(set->GetLengthInferred());
        set->SetFormIsTapered(tapered);
    }
    if (list)
        list->append(set);
}

// Fills the values shown for the whole group. The first feature stands for all of them; without a
// feature the items of the last commit serve instead.
bool HoleBossGeom::SetCommonParameters(Cam::IFeatureSet* set)
{
    PARAM* param = GetParamObject();
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "VORN::CamBuilder::HoleBossGeom class received no PARAM object.");
    const int code = param->ask_int(kKindCode);
    // This is a first answer: a hole or boss feature found below replaces the kind, so the code in
    // item 7240 decides only when no such feature is there.
    SetHoleBossType(static_cast<JA_HOLE_BOSS_GEOM_hole_boss_types>(KindOfCode(code, m_holeBossType)));
    SetFormPitch(static_cast<JA_HOLE_BOSS_GEOM_form_pitch_types>(param->ask_int(kFormPitch)));
    Cam::IFeature* first = set && set->AskFeatureCount() > 0 ? set->AskFeature(0) : nullptr;
    if (first) {
        if (auto* thread = dynamic_cast<Cam::IFeatureThread*>(first)) {
            // The setter runs only for a different form, so reading the same form again causes no
            // change.
            if (const int form = EffectiveInt(thread->GetForm()); form != m_formStandard)
                SetFormStandardValue(form);
            SetFormUserDefined(EffectiveText(thread->GetUserDefinedForm()).c_str());
            SetFormIsTapered(EffectiveBool(thread->GetTapered()));
            SetPitch(EffectiveDouble(thread->GetPitch()));
            SetRotation(static_cast<JA_HOLE_BOSS_GEOM_rotation_types>(EffectiveBool(thread->GetRotation()) ? 0 : 1));
        }
        const bool threaded = dynamic_cast<Cam::IFeatureThread*>(first) != nullptr;
        if (dynamic_cast<Cam::IFeatureHole*>(first))
            SetHoleBossType(static_cast<JA_HOLE_BOSS_GEOM_hole_boss_types>(threaded ? kThreadedHoleKind : kHoleKind));
        else if (dynamic_cast<Cam::IFeatureBoss*>(first))
            SetHoleBossType(static_cast<JA_HOLE_BOSS_GEOM_hole_boss_types>(threaded ? kThreadedBossKind : kBossKind));
    } else if (code >= 0 && code <= 2) {
        // Codes 0 to 2 stand for the threaded kinds, 0 and 1 for the hole and 2 for the boss, so
        // only they have a form, a pitch and a rotation to restore.
        if (const int form = param->ask_int(kForm); form != m_formStandard)
            SetFormStandardValue(form);
        char text[PARAM_STRING_BUFSIZE];
        param->ask_string(kUserForm, text);
        SetFormUserDefined(text);
        SetPitch(param->ask_double(kPitch));
        // Item 7244 holds 1 for rotation 0, and anything else reads as rotation 1.
        // UpdateDialogMemory writes it the same way round.
        SetRotation(static_cast<JA_HOLE_BOSS_GEOM_rotation_types>(param->ask_int(kRotation) == 1 ? 0 : 1));
    }
    return true;
}

UICOMPJA_list* HoleBossGeom::GetHoleJaList() const { return m_holeJaList.get(); }
UICOMPJA_list* HoleBossGeom::GetBossJaList() const { return m_bossJaList.get(); }
UICOMPJA_list* HoleBossGeom::GetThreadHoleJaList() const { return m_threadHoleJaList.get(); }
UICOMPJA_list* HoleBossGeom::GetThreadBossJaList() const { return m_threadBossJaList.get(); }
SELECT_OBJECT* HoleBossGeom::GetSelection() const { return m_selection.get(); }
void HoleBossGeom::SetSelection(SELECT_OBJECT* selection) { OM::SetReferencedObject(this, m_selectionAttId, selection); }

UICOMPJA_list* HoleBossGeom::GetJAList()
{
    // A kind outside the four has no list, so callers have to expect null.
    switch (m_holeBossType) {
    case kHoleKind: return GetHoleJaList();
    case kBossKind: return GetBossJaList();
    case kThreadedHoleKind: return GetThreadHoleJaList();
    case kThreadedBossKind: return GetThreadBossJaList();
    default: return nullptr;
    }
}

// Hands out a newly allocated array that the caller has to free; the sets themselves stay with the
// list. Without elements the count is 0 and the array null.
void HoleBossGeom::GetSetBuilder(int* count, HoleBossSet*** sets)
{
    UICOMPJA_list* list = GetJAList();
    const int n = list ? list->count() : 0;
    *count = n;
    *sets = n ? static_cast<HoleBossSet**>(SM_alloc(sizeof(HoleBossSet*) * n)) : nullptr;
    // An element that is not a set keeps its slot as null, so index i here is position i in the
    // list. The uniformity checks skip such slots.
    for (int i = 0; i < n; ++i)
        (*sets)[i] = SetOf(list->element(i));
}

std::vector<HoleBossSet*> HoleBossGeom::Sets()
{
    // Elements that are not sets are left out, so an index into this result can differ from the
    // position in the list.
    std::vector<HoleBossSet*> sets;
    if (UICOMPJA_list* list = GetJAList())
        for (int i = 0; i < list->count(); ++i)
            if (HoleBossSet* set = SetOf(list->element(i)))
                sets.push_back(set);
    return sets;
}

int HoleBossGeom::GetFeatureCount()
{
    UICOMPJA_list* list = GetJAList();
    // Counts the elements of the list, including those that are not sets, so it can be larger than
    // the number Sets() returns.
    return list ? list->count() : 0;
}

namespace {
// Whether every non-null set agrees with the first on the value.
template <class Same>
bool Uniform(HoleBossSet** sets, int count, Same same)
{
    // An array that is empty, holds only nulls or has a single set counts as uniform. Sets are
    // compared with the first one, not with their neighbour, so small differences within a
    // tolerance cannot add up along the list.
    HoleBossSet* first = nullptr;
    for (int i = 0; i < count; ++i) {
        if (!sets[i])
            continue;
        if (!first)
            first = sets[i];
        else if (!same(*first, *sets[i]))
            return false;
    }
    return true;
}
} // namespace

bool HoleBossGeom::IsThreadPitchUniform(HoleBossSet** sets, int count)
{
    return Uniform(sets, count, [](HoleBossSet& a, HoleBossSet& b) {
        return std::fabs(b.GetPitch() - a.GetPitch()) <= kTolerance;
    });
}

bool HoleBossGeom::IsRotationUniform(HoleBossSet** sets, int count)
{
    return Uniform(sets, count, [](HoleBossSet& a, HoleBossSet& b) { return a.GetRotation() == b.GetRotation(); });
}

bool HoleBossGeom::IsFormUniform(HoleBossSet** sets, int count)
{
    // The text is compared only under the user-defined form. Two sets with the same library form
    // agree even if their texts differ.
    return Uniform(sets, count, [](HoleBossSet& a, HoleBossSet& b) {
        return a.GetForm() == b.GetForm() && (a.GetForm() != kUserDefinedLibraryForm ||
                                              std::strcmp(a.GetFormUserDefined(), b.GetFormUserDefined()) == 0);
    });
}

int HoleBossGeom::validate_nothrow()
{
    // The first failing check gives the result, so the order of the checks decides which error is
    // reported when several apply.
    if (const int error = JAX_BASE_BUILDER::validate_nothrow())
        return error;
    if (!GetParamObject())
        return 3775002;
    // The remaining checks concern threads; plain holes and bosses are done after the base check.
    if (!Threaded(m_holeBossType))
        return 0;
    std::vector<HoleBossSet*> sets = Sets();
    HoleBossSet** all = sets.data();
    const int n = static_cast<int>(sets.size());
    // With form pitch 2, UpdateFeature writes neither pitch nor form, so neither has to agree or
    // be positive here.
    const bool pitchAndForm = m_formPitch != 2;
    if (pitchAndForm && (!IsThreadPitchUniform(all, n) || !IsFormUniform(all, n)))
        return 3779401;
    // The depth limit chooses between two feature types for a threaded hole but makes no
    // difference for a threaded boss, so it has to agree only for holes.
    if (!IsRotationUniform(all, n) || (m_holeBossType == kThreadedHoleKind && !IsDepthLimitUniform(all, n)))
        return 3779401;
    auto any = [&](auto bad) { return std::any_of(sets.begin(), sets.end(), bad); };
    // The comparison is negated so that a NaN is caught too: NaN >= 1e-10 is false, which counts
    // as an error, while NaN < 1e-10 would let it pass.
    if (any([](HoleBossSet* s) { return !(s->GetLength() >= kTolerance); }))
        return 3779402;
    if (pitchAndForm && any([](HoleBossSet* s) { return merrow::bounds::Below(s->GetPitch(), kTolerance); }))
        return 3779403;
    if (any([](HoleBossSet* s) { return merrow::bounds::Below(s->GetMinorDiameter(), kTolerance); }))
        return 3779404;
    if (any([](HoleBossSet* s) { return !(s->GetDiameter() >= kTolerance); }))
        return m_holeBossType == kThreadedHoleKind ? 3779406 : 3779405;
    if (m_holeBossType == kThreadedHoleKind) {
        if (any([](HoleBossSet* s) {
                // In a threaded hole the diameter may not exceed the major diameter, and the minor
                // has to stay below the major. Major 10, diameter 8.5 and minor 8.4 pass; a
                // diameter of 10.5 with the same major fails.
                return !(s->GetMajorDiameter() >= s->GetDiameter() - kTolerance &&
                         s->GetMinorDiameter() + kTolerance <= s->GetMajorDiameter());
            }))
            return 3779407;
    } else if (any([](HoleBossSet* s) {
                   // In a threaded boss the diameter limits the minor diameter instead. Diameter
                   // 10, minor 8.4 and major 10 pass; a minor of 10.2 fails, being above the
                   // diameter.
                   return merrow::bounds::Above(s->GetMinorDiameter(), s->GetDiameter() + kTolerance) ||
                          merrow::bounds::Above(s->GetMinorDiameter() + kTolerance, s->GetMajorDiameter());
               })) {
        return 3779408;
    }
    return 0;
}

HoleBossSet* HoleBossGeom::CreateHoleBossSet(const std::vector<tag_t>& entities, double value)
{
    PARAM* param = GetParamObject();
    // Without entities the value plays no part. The set is not appended to a list here, so that is
    // left to the caller.
    return entities.empty() ? HoleBossSetFactory::Create(param) : HoleBossSetFactory::Create(param, entities, value);
}

JA_HOLE_BOSS_GEOM_depth_limit_types HoleBossGeom::GetDepthLimit()
{
    std::vector<HoleBossSet*> sets = Sets();
    if (sets.empty())
        return static_cast<JA_HOLE_BOSS_GEOM_depth_limit_types>(0);
    const int limit = sets.front()->GetDepthLimit();
    // A result of 2 means that the sets differ: limits 0, 0 and 1 give 2, while 1 and 1 give 1. An
    // empty list has already returned 0.
    const bool same =
        std::all_of(sets.begin(), sets.end(), [&](HoleBossSet* s) { return s->GetDepthLimit() == limit; });
    return static_cast<JA_HOLE_BOSS_GEOM_depth_limit_types>(same ? limit : 2);
}

void HoleBossGeom::SetDepthLimit(JA_HOLE_BOSS_GEOM_depth_limit_types limit)
{
    // Since 2 only reports a mixture, setting it back changes nothing and each set keeps its own
    // limit.
    if (limit == 2)
        return;
    for (HoleBossSet* set : Sets())
        set->SetDepthLimit(limit);
}

void HoleBossGeom::Highlight()
{
    const int color = CCD_ask_hole_boss_geo_col();
    UICOMPJA_list* list = GetJAList();
    for (int i = 0; list && i < list->count(); ++i) {
        HoleBossSet* set = SetOf(list->element(i));
        if (!set)
            continue;
        for (int k = 0; k < set->GetEntitiesCount(); ++k) {
            const tag_t entity = set->GetEntitiesElement(k);
            // An entity whose object is gone is not drawn, but the set's number still appears if
            // this was its first entity.
            if (TAG_ask_pointer_of_tag(entity))
                CAMGEOM_display_entity(nullptr, nullptr, entity, color, 2);
            // The number is drawn once per set, with the first entity, however many entities the
            // set has.
            if (k != 0)
                continue;
            if (const tag_t xform = CSYSTEM_xform_parms(SystemOf(set->GetToolAxis()))) {
                double origin[3];
                XFORM_ask_point(xform, origin);
                char number[21];
                // The number is the position in the whole list counted from 1, so the element at
                // index 2 shows 3 even if the one before it is not a set.
                std::snprintf(number, sizeof number, "%d", i + 1);
                DSS_TEMP_display_text(number, origin, 3, 0.125, color);
            }
        }
    }
}

namespace {
// A set in the private ring, with the origin it is measured from.
struct Stop {
    double origin[3];
    HoleBossSet* set;
};
double Travel(const RING_node_s* from, const RING_node_s* to)
{
    const auto* a = static_cast<const Stop*>(from->data);
    const auto* b = static_cast<const Stop*>(to->data);
    // The straight distance between two origins is the cost the optimizer works with: from (0, 0,
    // 0) to (3, 4, 0) it is 5.
    return std::hypot(a->origin[0] - b->origin[0], a->origin[1] - b->origin[1], a->origin[2] - b->origin[2]);
}
} // namespace

// Orders the sets by the travel between their axis origins. The optimizer rearranges a private
// ring of stops, and the list is then brought into the ring's order by swaps, so no set is removed
// or added on the way.
void HoleBossGeom::ReorderList()
{
    UICOMPJA_list* list = GetJAList();
    if (!list)
        return;
    // The places the sets hold; other elements keep theirs.
    std::vector<int> places;
    RING_header_s* ring = RING_create_private();
    for (int i = 0; i < list->count(); ++i)
        if (HoleBossSet* set = SetOf(list->element(i))) {
            // The stops come from the ring's own pool, so they are not freed one by one and must
            // not be used after the ring is deleted.
            auto* stop = static_cast<Stop*>(CMEM_private_alloc_in_pool(ring->pool, sizeof(Stop)));
            stop->set = set;
            // A set made before its inference has no tool axis yet: it is measured from the origin.
            AxisOrigin(set, stop->origin);
            RING_append(ring, stop);
            places.push_back(i);
        }
    try {
        PtpOptim(ring, m_optimization == 1 ? 1 : 0, ring->first, nullptr, Travel);
        std::size_t k = 0;
        // The k-th stop goes to the k-th place a set held. With A, X, B, C, where X is no set, the
        // places are 0, 2 and 3; the order C, A, B first gives C, X, B, A and then C, X, A, B.
        for (RING_node_s* node = ring->first; node && k < places.size(); node = node->next, ++k) {
            HoleBossSet* set = static_cast<Stop*>(node->data)->set;
            // The position is looked up anew each time, because an earlier swap may have moved
            // this set.
            const int at = list->index_of(set);
            if (at >= 0 && at != places[k])
                list->swap(at, places[k]);
        }
    } catch (...) {
        // Nothing else releases the ring, so it is deleted here before the exception travels on,
        // as it is below on the normal way out.
        RING_delete(ring);
        throw;
    }
    RING_delete(ring);
}

CMEM_pool_s* HoleBossGeom::GetMemoryPool()
{
    // The pool is made on the first request and shared after that. m_ownPool is tested separately,
    // so a cleared m_memoryPool gets the pool this object already has, if any, and not a second
    // one.
    if (!m_memoryPool) {
        if (!m_ownPool)
            m_ownPool = CMEM_private_create_pool(8, "HoleBossGeom");
        merrow::glue::Store(this, m_memoryPool, m_ownPool);
    }
    return m_memoryPool;
}

// ---- Write-back

void HoleBossGeom::CommitToImpl()
{
    // Writes the sets back. The new feature set is finished before item 7239 is touched, so an
    // error while building it leaves the old features in place; only the dialog items have been
    // written by then.
    PARAM* param = GetParamObject();
    if (!param)
        return;
    // With an inherited status nothing is written at all, not even the dialog items, so a commit
    // does not turn the parent's features into local ones.
    const int status = param->ask_status(kFeatureSet);
    if (status == PARAM_STATUS_NOT_APPLICABLE || status == PARAM_STATUS_INHERITED)
        return;
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    UpdateDialogMemory(param);
    std::vector<HoleBossSet*> sets = Sets();
    Cam::IFeatureSetMutator* made = nullptr;
    Discard building{nullptr};
    if (!sets.empty()) {
        made = Cam::StandardFeatureSetFactory::MakeFeatureList(param);
        // Without a new set the sets have nowhere to go: nothing is replaced.
        if (!made)
            ERROR_raise(MERROW_FILE, __LINE__, 3775001,
                        "Cam::StandardFeatureSetFactory::MakeFeatureList made no feature set.");
        // From here until Keep, an exception destroys the unfinished set together with the
        // features already added.
        building.object = dynamic_cast<OM::Object*>(made);
        for (HoleBossSet* set : sets) {
            Cam::IFeature* feature = CreateFeature(set);
            if (!feature)
                ERROR_raise(MERROW_FILE, __LINE__, 3775001, "Cam::StandardFeatureFactory::MakeFeature made no feature.");
            // Until AddFeature has taken the feature, nothing else would clean it up if filling it
            // throws. Keep follows directly after, since the feature would otherwise be destroyed
            // while the set holds it.
            Discard pending{dynamic_cast<OM::Object*>(feature)};
            UpdateFeature(feature, set);
            made->AddFeature(feature);
            pending.Keep();
        }
    }
    // Released before the next call, which decides for itself whether the new set stays or is
    // discarded; holding on would destroy it a second time or while the PARAM names it.
    building.Keep();
    UpdateFeatureContainer(param, made);
    if (param->ask_status(kOptimization) != PARAM_STATUS_NOT_APPLICABLE)
        param->set_int(kOptimization, m_optimization);
    // Comes last, after the discarded set has been logged for deletion and the items are written.
    UPDATE_do_update();
}

void HoleBossGeom::UpdateDialogMemory(PARAM* param)
{
    // The test guards the table index. A kind out of range leaves item 7240 as it was, while the
    // other items are still written.
    if (m_holeBossType >= kHoleKind && m_holeBossType <= kThreadedBossKind)
        param->set_int(kKindCode, kKindCodes[m_holeBossType]);
    else if (MACH__checking_level > 0)
        ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s\n%s", "false", "Not supported HoleBossType");
    param->set_int(kFormPitch, m_formPitch);
    param->set_int(kForm, m_formStandard);
    param->set_string(kUserForm, GetFormUserDefined());
    param->set_double(kPitch, m_pitch);
    param->set_int(kRotation, m_rotation == 0 ? 1 : 0);
}

Cam::IFeature* HoleBossGeom::CreateFeature(HoleBossSet* set)
{
    if (m_holeBossType < kHoleKind || m_holeBossType > kThreadedBossKind) {
        if (MACH__checking_level > 0)
            ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s\n%s", "false", "Not supported HoleBossType");
        return nullptr;
    }
    // A depth limit of 0 takes the through column and any other value the blind one: a threaded
    // hole becomes type 0 or 1, a plain hole type 3 or 4. Both columns hold the same type for a
    // boss.
    const int type = kFeatureTypes[m_holeBossType][set->GetDepthLimit() == 0 ? 0 : 1];
    return Cam::StandardFeatureFactory::MakeFeature(type, GetParamObject());
}

// Fills a newly made feature from a set: entities, placement, sizes, then the thread. An attribute
// the feature lacks is passed over by the writing helpers, so one path serves all kinds.
void HoleBossGeom::UpdateFeature(Cam::IFeature* feature, HoleBossSet* set)
{
    if (auto* link = dynamic_cast<Cam::IFeatureLink*>(feature))
        for (int i = 0; i < set->GetEntitiesCount(); ++i) {
            const tag_t entity = set->GetEntitiesElement(i);
            // An entity whose object no longer exists is left out of the feature.
            if (!TAG_ask_pointer_of_tag(entity))
                continue;
            if (OCC_is_lw_occurrence(entity))
                OCC_promote_lwo(entity);
            link->AddEntity(entity);
        }
    // Origin and directions are copied into the feature's own system, so the feature does not
    // share the set's coordinate system.
    CopyCSYS(SystemOf(set->GetToolAxis()), feature->AskCoordinateSystem());

    auto* hole = dynamic_cast<Cam::IFeatureHole*>(feature);
    auto* boss = dynamic_cast<Cam::IFeatureBoss*>(feature);
    // The depth of a hole, the height of a boss.
    Cam::IAttribute* depth = nullptr;
    if (hole) {
        depth = hole->GetDepth();
        WriteParts(depth, set->GetDepthInferred());
        WriteParts(hole->GetDiameter(), set->GetDiameterInferred());
        if (auto* standard = dynamic_cast<Cam::IFeatureStandard*>(feature))
            standard->SetSense(static_cast<Cam::IFeatureStandard::SenseType>(set->GetSense()));
    } else if (boss) {
        depth = boss->GetHeight();
        WriteParts(depth, set->GetDepthInferred());
        WriteParts(boss->GetDiameter(), set->GetDiameterInferred());
    }
    auto* thread = dynamic_cast<Cam::IFeatureThread*>(feature);
    if (!thread)
        return;

    using Double = Cam::IValueDouble;
    using Int = Cam::IValueInteger;
    using Text = Cam::IValueUString;
    using Bool = Cam::IValueBool;
    const bool rotationFlag = set->GetRotation() == 0;
    // Form pitch 3 stores the thread data as the attributes' own values; the other choices store
    // them as overrides, which win over own values when read back.
    if (m_formPitch == 3) {
        Own<Double>(thread->GetPitch(), set->GetPitch());
        Own<Int>(thread->GetForm(), set->GetForm());
        if (set->GetForm() == kUserDefinedLibraryForm)
            Own<Text>(thread->GetUserDefinedForm(), UString(set->GetFormUserDefined()));
        Own<Double>(thread->GetMajorDiameter(), set->GetMajorDiameter());
        Own<Double>(thread->GetMinorDiameter(), set->GetMinorDiameter());
        Own<Bool>(thread->GetRotation(), rotationFlag);
        Own<Text>(thread->GetSize(), UString(set->GetSize()));
        Own<Bool>(thread->GetTapered(), set->GetFormIsTapered());
        Own<Int>(thread->GetStatus(), 1);
    } else {
        // With form pitch 2 the pitch, the form and the taper are not overridden, so the feature
        // keeps the values it already has for them.
        if (m_formPitch != 2) {
            Override<Double>(thread->GetPitch(), set->GetPitch());
            Override<Int>(thread->GetForm(), set->GetForm());
            Cam::IThreadTable* table = GetThreadTable();
            bool tapered = false;
            if (set->GetForm() == kUserDefinedLibraryForm) {
                Override<Text>(thread->GetUserDefinedForm(), UString(set->GetFormUserDefined()));
                // The taper is asked of the thread table by the form's text, or by its number for
                // a library form, and not taken from the set. Without a table it is false.
                tapered = table && table->IsTapered(UString(set->GetFormUserDefined()));
            } else {
                tapered = table && table->IsTapered(set->GetForm());
            }
            Override<Bool>(thread->GetTapered(), tapered);
        }
        Override<Double>(thread->GetMajorDiameter(), set->GetMajorDiameter());
        Override<Double>(thread->GetMinorDiameter(), set->GetMinorDiameter());
        Override<Bool>(thread->GetRotation(), rotationFlag);
        Override<Text>(thread->GetSize(), UString(set->GetSize()));
        Override<Int>(thread->GetStatus(), 1);
        // The cast is needed because these two texts exist only on the threaded hole set, not on
        // the common base.
        if (hole)
            if (auto* threaded = dynamic_cast<ThreadedHoleSet*>(set)) {
                Override<Text>(thread->GetRadialEngage(), UString(threaded->GetRadialEngage()));
                Override<Text>(thread->GetStandard(), UString(threaded->GetThreadTableStandard()));
            }
    }
    Cam::IAttribute* length = thread->GetThreadLength();
    WriteParts(length, set->GetLengthInferred());
    // The depth covers the thread.
    double threadLength = 0, depthValue = 0;
    // Has to follow the writes above, since it compares effective values. A depth of 10 with a
    // thread length of 12 gets an override of 12, and a depth of 15 stays. A depth without a value
    // is set as well; a thread without a length changes nothing.
    if (Effective<Double>(length, threadLength) &&
        (!Effective<Double>(depth, depthValue) || depthValue < threadLength))
        Override<Double>(depth, threadLength);
}

// Decides which feature set item 7239 names in the end. With no new set the local value is removed
// and the old set discarded; with an equal one the new set is discarded and the PARAM left alone;
// with a different one the new set goes in and the old one is discarded.
void HoleBossGeom::UpdateFeatureContainer(PARAM* param, Cam::IFeatureSetMutator* made)
{
    auto* fresh = dynamic_cast<Cam::IFeatureSet*>(made);
    if (made && Threaded(m_holeBossType)) {
        if (!fresh) {
            if (MACH__checking_level > 0)
                ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s", "pFeatureSet");
        } else if (auto* thread = dynamic_cast<Cam::IFeatureThread*>(
                       fresh->AskFeatureCount() > 0 ? fresh->AskFeature(0) : nullptr)) {
            // The thread values common to the group are also attached to the feature set, taken
            // from its first feature. This comes before the comparison below, so that the new set
            // is compared in its finished state.
            for (Cam::IAttribute* attribute : {thread->GetPitch(), thread->GetForm(), thread->GetUserDefinedForm(),
                                               thread->GetTapered(), thread->GetRotation(), thread->GetStatus()})
                if (attribute)
                    made->AddAttribute(attribute);
        }
    }
    // An object of item 7239 that is no feature set is none: it is not ours to discard.
    const tag_t oldTag = param->ask_tag(kFeatureSet);
    // Fetched before the item changes, because afterwards the PARAM no longer leads to the old
    // set.
    Cam::IFeatureSet* old = FeatureSetOf(oldTag);
    Cam::IFeatureSet* discard = nullptr;
    if (!made) {
        if (!old)
            return;
        param->remove_local_value(kFeatureSet);
        discard = old;
    } else if (Cam::FeatureContainerUtils::IsEqual(fresh, old)) {
        discard = fresh;
    } else {
        param->set_tag(kFeatureSet, dynamic_cast<OM::Object*>(made)->GetObjectTag());
        // The change is noted only on this path; an equal set leaves the item unchanged.
        param->note_item_change(3, kFeatureSet);
        discard = old;
    }
    // Null when a first feature set was stored and there was no old one to replace.
    if (!discard)
        return;
    Cam::FeatureContainerUtils::EraseFeatures(discard);
    Cam::FeatureContainerUtils::EraseAttributes(discard);
    auto* object = dynamic_cast<OM::TaggedObject*>(discard);
    // The set is emptied in any case, but the object itself is logged for deletion only if
    // can_delete returns 0. The deletion is left to the update at the end of the commit.
    if (object && object->can_delete() == 0)
        UPDATE_log_object_to_delete(object);
}

CSYSTEM* HoleBossGeom::CreateCSYS()
{
    // Starts with unit axes at the origin, so the system is complete even if there is no PARAM or
    // item 59 leads to no coordinate system.
    const double origin[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
    const tag_t part = CONTEXT_ask_work_part();
    CSYSTEM* made = CSYSTEM_xform_create(part, 2, XFORM_create_doubles(part, 0, origin, x, y, 1.0));
    if (PARAM* param = GetParamObject()) {
        OM::Object* mcs = TAG_ask_pointer_of_tag(param->ask_tag(59));
        if (mcs && OM::IsSubClass(mcs->GetClassId(), CSYS::ClassId))
            CopyCSYS(static_cast<CSYSTEM*>(mcs), made);
    }
    return made;
}

bool HoleBossGeom::CopyCSYS(CSYSTEM* from, CSYSTEM* to)
{
    const tag_t source = CSYSTEM_xform_parms(from);
    // Returns false and leaves the target unchanged if either system has no transform. The source
    // is read completely before the target is written.
    if (source == NULL_TAG)
        return false;
    double origin[3], x[3], y[3];
    XFORM_ask_point(source, origin);
    XFORM_ask_x_direction(source, x);
    XFORM_ask_y_direction(source, y);
    // A system reads its transform: changing the transform changes the system.
    const tag_t target = CSYSTEM_xform_parms(to);
    if (target == NULL_TAG)
        return false;
    XFORM_set_point(target, origin);
    XFORM_set_xy_directions(target, x, y);
    return true;
}

int HoleBossGeom::GetThreadSizeIndex(const char* size)
{
    // Only the threaded kinds have a list of sizes, and each has its own.
    const OM::Vla<char*>* sizes = m_holeBossType == kThreadedHoleKind   ? &m_threadHoleSize
                                  : m_holeBossType == kThreadedBossKind ? &m_threadBossSize
                                                                    : nullptr;
    if (!sizes)
        return 0;
    // A null size is compared as an empty text. The match is exact, including case, and a result
    // of 0 can mean the first entry, no match or no list.
    const char* wanted = size ? size : "";
    for (int i = 0; i < sizes->size(); ++i)
        if (std::strcmp(merrow::glue::Text((*sizes)[i]), wanted) == 0)
            return i;
    return 0;
}

JA_HOLE_BOSS_GEOM_form_types HoleBossGeom::GetFormStandard()
{
    int form = 0;
    // m_formStandard holds the library's number, while callers work with the automation form: a
    // stored 5 is returned as 1.
    MapTlFormToJaForm(m_formStandard, form);
    return static_cast<JA_HOLE_BOSS_GEOM_form_types>(form);
}

void HoleBossGeom::SetFormStandard(JA_HOLE_BOSS_GEOM_form_types form)
{
    // The new form is stored before the sets are asked to update their standard, which happens
    // only for threaded holes with form pitch 1.
    MapJaFormToTlForm(form, m_formStandard);
    if (m_formPitch != 1 || m_holeBossType != kThreadedHoleKind)
        return;
    for (HoleBossSet* set : Sets())
        if (auto* threaded = dynamic_cast<ThreadedHoleSet*>(set))
            threaded->UpdateStandard();
}

Cam::IThreadTable* HoleBossGeom::GetThreadTable()
{
    // Table 1 serves threaded holes and table 0 threaded bosses. The plain kinds have none, so
    // callers have to expect null.
    if (m_holeBossType == kThreadedHoleKind)
        return Cam::ThreadTableFactory::GetThreadTable(1);
    if (m_holeBossType == kThreadedBossKind)
        return Cam::ThreadTableFactory::GetThreadTable(0);
    return nullptr;
}

void HoleBossGeom::MapJaFormToTlForm(int jaForm, int& tlForm)
{
    // The position in the table is the automation form: 1 gives 5 and 3 gives 1, while -1 or 17
    // lies outside the 17 entries and gives the user-defined form.
    tlForm = jaForm >= 0 && jaForm < static_cast<int>(std::size(kLibraryForm)) ? kLibraryForm[jaForm]
                                                                              : kUserDefinedLibraryForm;
}

void HoleBossGeom::MapTlFormToJaForm(int tlForm, int& jaForm)
{
    // The reverse search is unambiguous because no number occurs twice: 9 is found at index 5. A
    // number that is not listed, such as 3, becomes the user-defined form.
    const int* found = std::find(std::begin(kLibraryForm), std::end(kLibraryForm), tlForm);
    jaForm = found == std::end(kLibraryForm) ? kUserDefinedForm : static_cast<int>(found - std::begin(kLibraryForm));
}

} // namespace VORN::CamBuilder
