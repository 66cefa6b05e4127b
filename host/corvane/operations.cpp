/*
 * Answers queries about machining operations and turning boundaries, and carries out their
 * setters. Some values are fields or numbered items of the objects themselves; the rest sit in
 * stores keyed by tag, which the reset hooks empty. Setters that can be undone save the old value
 * in an undo entry before they write, and journal the call. The HOST_ setters write straight to a
 * field or store, with neither undo nor journal. Kind queries first look for an answer given for
 * the object and then fall back on its class.
 */
#include "operations.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "ostrane/spun_outline.hpp"
#include "saltra/feature_record.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <string>
#include <unordered_map>

CORVANE_DEFINE_KIND(PMOP);
CORVANE_DEFINE_KIND(WEOP);
CORVANE_DEFINE_KIND(PMOP_pl);
CORVANE_DEFINE_KIND(PMOP_pm);
CORVANE_DEFINE_KIND(PMOP_cv);
CORVANE_DEFINE_KIND(PMOP_fb);
CORVANE_DEFINE_KIND(PMOP_pme);
CORVANE_DEFINE_KIND(PMOP_fc);
CORVANE_DEFINE_KIND(PMOP_fc_data);
CORVANE_DEFINE_KIND(PMOP_zl);
CORVANE_DEFINE_KIND(PMOP_vazl);
CORVANE_DEFINE_KIND(PMOP_plunge);
CORVANE_DEFINE_KIND(OLDOPR);
CORVANE_DEFINE_KIND(SCOPR);
CORVANE_DEFINE_KIND(TOPR);
CORVANE_DEFINE_KIND(TTDOPR);
CORVANE_DEFINE_KIND(TROPR);
CORVANE_DEFINE_KIND(TFOPR);
CORVANE_DEFINE_KIND(TCDOPR);
CORVANE_DEFINE_KIND(TTMOPR);
CORVANE_DEFINE_KIND(TURN_mthd);
CORVANE_DEFINE_KIND(MILL_mthd);
CORVANE_DEFINE_KIND(DRILL_mthd);
CORVANE_DEFINE_KIND(WEDM_mthd);
CORVANE_DEFINE_KIND(TURN_orient);
CORVANE_DEFINE_KIND(LMCOP);
CORVANE_DEFINE_KIND(TTMOPR_item);
CORVANE_DEFINE_KIND(TTMOPR_setting);
CORVANE_DEFINE_KIND(MMCOP);
CORVANE_DEFINE_KIND(TURN_bnd);

// Leaves the boundary as it is: the two numbers go to the journal alone, as "3, 7" for first 3 and
// second 7.
void TURN_bnd::update_boundary(int first, int second)
{
    if (HOST_journal_on())
        HOST_journal_record({"TURN_bnd::update_boundary", corvane::NameOf(this), 0, -1,
                             std::to_string(first) + ", " + std::to_string(second)});
}
namespace {
// The spun-outline parameters of each boundary, blank and part apart; the reset forgets them.
std::map<std::pair<tag_t, bool>, SPUNOUTLINE_parms>& SpunOutlineStore()
{
    // Built on first use and never deleted, so it can still be reached while other static objects
    // are destroyed at exit.
    static auto* store = new std::map<std::pair<tag_t, bool>, SPUNOUTLINE_parms>;
    return *store;
}
HOST_RESET_HOOK([] { SpunOutlineStore().clear(); });
} // namespace

// The pointer leads into the store, not to a copy. Map nodes do not move when others are added, so
// it holds until this entry is erased or the host reset clears the store; a later set for the same
// key changes what it shows.
SPUNOUTLINE_parms* TURN_bnd::ask_spun_outline_parms(bool blank) const
{
    trace_read("TURN_bnd::ask_spun_outline_parms");
    auto it = SpunOutlineStore().find({GetObjectTag(), blank});
    return it == SpunOutlineStore().end() ? nullptr : &it->second;
}

void HOST_set_spun_outline_parms(TURN_bnd* boundary, bool blank, const SPUNOUTLINE_parms& parms)
{
    if (!boundary)
        return;
    // A negative method is the sign to remove: the entry goes, and the next ask returns null
    // instead of parameters with a negative method.
    if (parms.method < 0)
        SpunOutlineStore().erase({boundary->GetObjectTag(), blank});
    else
        SpunOutlineStore()[{boundary->GetObjectTag(), blank}] = parms;
}

namespace {
// What the stand-in keeps of each boundary's outlines, blank and part apart: the feature, the solids, the box.
struct TurnBndOutline {
    tag_t feature = NULL_TAG;
    std::vector<tag_t> solids;
    std::array<double, 6> box{};
};
std::map<std::pair<tag_t, bool>, TurnBndOutline>& TurnBndOutlines()
{
    static auto* store = new std::map<std::pair<tag_t, bool>, TurnBndOutline>;
    return *store;
}
HOST_RESET_HOOK([] { TurnBndOutlines().clear(); });

// Uses find, so asking about an unknown boundary gives null and leaves no empty entry behind. The
// boundary itself must not be null.
const TurnBndOutline* TurnBndOutlineOf(const TURN_bnd* boundary, bool blank)
{
    auto it = TurnBndOutlines().find({boundary->GetObjectTag(), blank});
    return it == TurnBndOutlines().end() ? nullptr : &it->second;
}

// An undo gives the outline its feature back.
class TurnBndFeatureUndo : public VORN::OM::UndoEntry {
public:
    TurnBndFeatureUndo(tag_t boundary, bool blank, tag_t feature) : m_key(boundary, blank), m_feature(feature) {}
    // Looks the entry up again by key, since one held by address could be gone after a reset. A
    // missing entry is made anew, and the solids and box are left as they are.
    void Restore() override { TurnBndOutlines()[m_key].feature = m_feature; }

private:
    std::pair<tag_t, bool> m_key;
    tag_t m_feature;
};

void TurnBndStoreFeature(TURN_bnd* boundary, bool blank, tag_t feature)
{
    TurnBndOutline& outline = TurnBndOutlines()[{boundary->GetObjectTag(), blank}];
    // The entry must be recorded before the assignment, while outline.feature still holds the old
    // tag. Going from 0 to 57 records 0, so an undo brings 0 back; recorded afterwards, it would
    // restore 57.
    if (VORN::OM::UndoActive())
        VORN::OM::UndoRecord(new TurnBndFeatureUndo(boundary->GetObjectTag(), blank, outline.feature));
    outline.feature = feature;
}

// The journal value starts with the blank flag, and more is appended as it stands, so the caller
// supplies the separator: blank true with ", 57" gives "true, 57".
void TurnBndRecord(const TURN_bnd* boundary, const char* call, bool blank, const std::string& more = {})
{
    if (HOST_journal_on())
        HOST_journal_record({call, corvane::NameOf(boundary), 0, -1, std::string(blank ? "true" : "false") + more});
}
} // namespace

FEATURE_RECORD* TURN_bnd::ask_spun_outline_feature(bool blank) const
{
    trace_read("TURN_bnd::ask_spun_outline_feature");
    const TurnBndOutline* outline = TurnBndOutlineOf(this, blank);
    VORN::OM::Object* o = outline ? TAG_ask_pointer_of_tag(outline->feature) : nullptr;
    // The tag is resolved on every call, so the class is checked before the cast; a tag that now
    // names an object of another class counts as no feature.
    return o && VORN::OM::IsSubClass(o->GetClassId(), FEATURE_RECORD::ClassId) ? static_cast<FEATURE_RECORD*>(o)
                                                                                 : nullptr;
}

void TURN_bnd::set_spun_outline_feature(bool blank, tag_t feature)
{
    TurnBndRecord(this, "TURN_bnd::set_spun_outline_feature", blank, ", " + std::to_string(feature));
    TurnBndStoreFeature(this, blank, feature);
}

// Stores the null tag in the entry instead of erasing it, because the same entry also holds the
// solids and the box. The old feature can be undone just as in set_spun_outline_feature.
void TURN_bnd::clear_spun_outline_feature(bool blank)
{
    TurnBndRecord(this, "TURN_bnd::clear_spun_outline_feature", blank);
    TurnBndStoreFeature(this, blank, NULL_TAG);
}

// Touches no stored outline; the call shows in the journal and nowhere else.
void TURN_bnd::finish_spun_outline(bool blank) { TurnBndRecord(this, "TURN_bnd::finish_spun_outline", blank); }

std::vector<tag_t> TURN_bnd::ask_part_solids() const
{
    trace_read("TURN_bnd::ask_part_solids");
    // The part's solids are kept under the key with blank false, those of the blank under true, so
    // each list is set and asked apart. The caller gets a copy.
    const TurnBndOutline* outline = TurnBndOutlineOf(this, false);
    return outline ? outline->solids : std::vector<tag_t>{};
}

std::vector<tag_t> TURN_bnd::ask_blank_solids() const
{
    trace_read("TURN_bnd::ask_blank_solids");
    const TurnBndOutline* outline = TurnBndOutlineOf(this, true);
    return outline ? outline->solids : std::vector<tag_t>{};
}

void TURN_bnd::ask_solid_boxing(bool blank, double* box) const
{
    trace_read("TURN_bnd::ask_solid_boxing");
    const TurnBndOutline* outline = TurnBndOutlineOf(this, blank);
    // The box pointer is tested in the loop condition, so a null one skips the loop. A boundary
    // without an entry gets six zeros, so the caller's array is filled in either case.
    for (std::size_t i = 0; box && i < 6; ++i)
        box[i] = outline ? outline->box[i] : 0.0;
}

void HOST_set_turn_solids(TURN_bnd* boundary, bool blank, const std::vector<tag_t>& solids)
{
    // Makes the entry when there is none, with the feature and box at their defaults; an existing
    // entry keeps both. A null boundary is ignored.
    if (boundary)
        TurnBndOutlines()[{boundary->GetObjectTag(), blank}].solids = solids;
}

void HOST_set_solid_boxing(TURN_bnd* boundary, bool blank, const std::array<double, 6>& box)
{
    if (boundary)
        TurnBndOutlines()[{boundary->GetObjectTag(), blank}].box = box;
}

CORVANE_DEFINE_KIND(MEOP);

void TOPR__derive_spun_outlines(PARAM* operation)
{
    // The null check stands apart from the journal, so a missing operation raises even while the
    // journal is off.
    if (!operation)
        ERROR_raise("operations", __LINE__, PARAM_ERROR_BAD_ARGUMENT, "TOPR__derive_spun_outlines received no PARAM.");
    if (HOST_journal_on())
        HOST_journal_record({"TOPR__derive_spun_outlines", corvane::NameOf(operation), 0, -1, ""});
}

namespace {
const char* const kOperationsFile = "operations";

template <class Kind>
Kind* checkedKind(PARAM* param, const char* call)
{
    // The callers follow the returned pointer without a test of their own, so an object that is
    // null or of another kind has to be stopped here.
    return corvane::Checked<Kind>(param, call);
}
} // namespace

// Reads the item that PMOP_set_cdepty writes; the number 236 must stay the same in both.
int PMOP_ask_cdepty(PMOP* pmop) { return checkedKind<PMOP>(pmop, "PMOP_ask_cdepty")->ask_int(236); }

void PMOP_set_cdepty(PMOP* pmop, int type) { checkedKind<PMOP>(pmop, "PMOP_set_cdepty")->set_int(236, type); }

void PMOP_set_topoff(PMOP* pmop, int topOff) { checkedKind<PMOP>(pmop, "PMOP_set_topoff")->set_int(315, topOff); }

namespace {
// Answers a test gave an object in place of its class's: each kind's query, and pass counts of a PARAM that is no
// WEOP.
struct KindAnswers {
    // Each array is indexed by HOST_pmop_kind_t, with 1 for a given yes and 0 for a given no. The
    // element is signed so that it can hold -1.
    std::unordered_map<tag_t, std::array<signed char, HOST_PMOP_KIND_COUNT>> kinds; // -1 where none was given
    std::unordered_map<tag_t, std::pair<int, int>> wirePasses;                       // rough, finish
};
KindAnswers& kindAnswers()
{
    static auto* a = new KindAnswers; // outlives the objects destroyed at exit
    return *a;
}
HOST_RESET_HOOK([] { kindAnswers() = KindAnswers{}; });

// The answer a test gave, else the class's.
bool answerOr(const PARAM* param, HOST_pmop_kind_t kind, bool byClass)
{
    if (!param)
        return false;
    auto& kinds = kindAnswers().kinds;
    // A negative value falls through to the class. An object given an answer for face milling
    // alone is thus still judged by its class for cavity milling.
    if (auto it = kinds.find(param->GetObjectTag()); it != kinds.end() && it->second[kind] >= 0)
        return it->second[kind] != 0;
    return byClass;
}
bool operationsIsKind(const PARAM* param, HOST_pmop_kind_t kind, int classId)
{
    // The argument is worked out before answerOr is entered, so the null test has to stand here
    // too, ahead of GetClassId.
    return answerOr(param, kind, param && VORN::OM::IsSubClass(param->GetClassId(), classId));
}
bool isProfile(const PARAM* param, HOST_pmop_kind_t kind, PMOP_subtype_t subtype)
{
    // The order of the tests matters: the cast to PMOP is valid only once the class is known to be
    // PMOP or derived from it, and ask_subtype comes last.
    return answerOr(param, kind,
                    param && VORN::OM::IsSubClass(param->GetClassId(), PMOP::ClassId) &&
                        static_cast<const PMOP*>(param)->ask_subtype() == subtype);
}

// The pass counts a test gave a PARAM that is no WEOP; otherwise the WEOP itself (raising for other kinds).
const std::pair<int, int>* givenPasses(PARAM* param)
{
    // Null here means that no counts were given. For a null object or a WEOP the callers then go
    // on to checkedKind, which raises or yields the object whose fields hold the counts.
    if (!param || VORN::OM::IsSubClass(param->GetClassId(), WEOP::ClassId))
        return nullptr;
    auto& passes = kindAnswers().wirePasses;
    auto it = passes.find(param->GetObjectTag());
    return it == passes.end() ? nullptr : &it->second;
}
} // namespace

void HOST_set_pmop_kind(const PARAM* param, HOST_pmop_kind_t kind, bool answer)
{
    // The range check also guards the array index below: valid kinds run from 0 to
    // HOST_PMOP_KIND_COUNT - 1.
    if (!param || kind < 0 || kind >= HOST_PMOP_KIND_COUNT)
        ERROR_raise(kOperationsFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "HOST_set_pmop_kind received %s.",
                    param ? "an unknown kind" : "no PARAM object");
    auto [it, made] = kindAnswers().kinds.try_emplace(param->GetObjectTag());
    // A new array starts out as zeros, which would read as a given no for every kind, so it is
    // filled with -1 first. An array that was there already keeps its earlier answers.
    if (made)
        it->second.fill(-1);
    it->second[kind] = answer ? 1 : 0;
}

bool PMOP_is_face_milling(const PARAM* param) { return operationsIsKind(param, HOST_PMOP_FACE_MILLING, PMOP_fc::ClassId); }
bool PMOP_is_cavity_milling(const PARAM* param) { return operationsIsKind(param, HOST_PMOP_CAVITY_MILLING, PMOP_cv::ClassId); }
bool PMOP_is_3d_curve_profile(const PARAM* param)
{
    return isProfile(param, HOST_PMOP_3D_CURVE_PROFILE, PMOP_SUBTYPE_3D_CURVE_PROFILE);
}
bool PMOP_is_2d_single_profile(const PARAM* param)
{
    return isProfile(param, HOST_PMOP_2D_SINGLE_PROFILE, PMOP_SUBTYPE_2D_SINGLE_PROFILE);
}
bool PMOP_is_profile_drive_point(const PARAM* param)
{
    return isProfile(param, HOST_PMOP_PROFILE_DRIVE_POINT, PMOP_SUBTYPE_PROFILE_DRIVE_POINT);
}

int WEOP__ask_rough_passes(PARAM* param)
{
    // Traced before the lookup, so a read that ends in a raise for a wrong kind shows up as well.
    // A null object is not traced, as it has no name to give.
    if (param && HOST_read_trace_on())
        HOST_trace_read("WEOP__ask_rough_passes", corvane::NameOf(param), 0);
    if (const auto* given = givenPasses(param))
        return given->first;
    return checkedKind<WEOP>(param, "WEOP__ask_rough_passes")->m_roughPasses;
}

int WEOP__ask_finish_passes(PARAM* param)
{
    if (param && HOST_read_trace_on())
        HOST_trace_read("WEOP__ask_finish_passes", corvane::NameOf(param), 0);
    if (const auto* given = givenPasses(param))
        return given->second;
    return checkedKind<WEOP>(param, "WEOP__ask_finish_passes")->m_finishPasses;
}

void HOST_set_wire_passes(PARAM* operation, int rough, int finish)
{
    // The counts have two homes: the fields of a WEOP, and the store for objects of other kinds.
    // This test must agree with the one in givenPasses, or counts would be written where the
    // queries do not look. Null goes on to checkedKind.
    if (operation && !VORN::OM::IsSubClass(operation->GetClassId(), WEOP::ClassId)) {
        kindAnswers().wirePasses[operation->GetObjectTag()] = {rough, finish};
        return;
    }
    WEOP* o = checkedKind<WEOP>(operation, "HOST_set_wire_passes");
    o->m_roughPasses = rough;
    o->m_finishPasses = finish;
}

class WeopPassesUndo : public VORN::OM::UndoEntry {
public:
    // Holds both counts although Set changes one, so a single entry type serves both setters. The
    // operation is kept by tag, not by pointer.
    WeopPassesUndo(tag_t operation, int rough, int finish) : m_operation(operation), m_rough(rough), m_finish(finish) {}
    void Restore() override
    {
        // The cast gives null when the lookup finds nothing or the object is no WEOP, and the undo
        // then does nothing.
        if (auto* o = dynamic_cast<WEOP*>(TAG_ask_pointer_of_tag(m_operation))) {
            o->m_roughPasses = m_rough;
            o->m_finishPasses = m_finish;
        }
    }

    // Sets one of the two counts, undoably and journalled.
    static void Set(PARAM* param, int count, bool rough, const char* call)
    {
        WEOP* o = checkedKind<WEOP>(param, call);
        // Recorded ahead of the assignment, while both fields hold their old values. With rough 1
        // and finish 2, setting rough to 3 records 1 and 2, and the journal gets "3".
        if (VORN::OM::UndoActive())
            VORN::OM::UndoRecord(new WeopPassesUndo(o->GetObjectTag(), o->m_roughPasses, o->m_finishPasses));
        (rough ? o->m_roughPasses : o->m_finishPasses) = count;
        if (HOST_journal_on())
            HOST_journal_record({call, corvane::NameOf(o), 0, -1, std::to_string(count)});
    }

private:
    tag_t m_operation;
    int m_rough, m_finish;
};

// The true picks the rough count in Set and false the finish count. The call name is passed along
// for the journal and for the message of a failed kind check.
void WEOP__set_rough_passes(PARAM* param, int count) { WeopPassesUndo::Set(param, count, true, "WEOP__set_rough_passes"); }
void WEOP__set_finish_passes(PARAM* param, int count)
{
    WeopPassesUndo::Set(param, count, false, "WEOP__set_finish_passes");
}

tag_t PMOP_ask_tool_axis(PMOP* pmop) { return checkedKind<PMOP>(pmop, "PMOP_ask_tool_axis")->ask_tag_value(1202); }

// Writes the item that PMOP_ask_tool_axis reads, 1202 in both.
void PMOP_set_smart_taxis(PMOP* pmop, tag_t direction)
{
    checkedKind<PMOP>(pmop, "PMOP_set_smart_taxis")->set_tag_value(1202, direction);
}

bool PMOP_is_planar_milling(const PARAM* param) { return operationsIsKind(param, HOST_PMOP_PLANAR_MILLING, PMOP_pm::ClassId); }

bool PMOP_is_zlevel_milling(const PARAM* param) { return operationsIsKind(param, HOST_PMOP_ZLEVEL_MILLING, PMOP_zl::ClassId); }

bool PMOP_is_vazl_milling(const PARAM* param) { return operationsIsKind(param, HOST_PMOP_VAZL_MILLING, PMOP_vazl::ClassId); }

bool PMOP_is_plunge_milling(const PARAM* param)
{
    return operationsIsKind(param, HOST_PMOP_PLUNGE_MILLING, PMOP_plunge::ClassId);
}

PARAM* PMOP_fc::GetFloorWallData()
{
    trace_read("GetFloorWallData");
    // The data object is made on the first ask and found by its tag afterwards. If the tag no
    // longer names a PMOP_fc_data, a new one is made and takes its place.
    VORN::OM::Object* made = TAG_ask_pointer_of_tag(m_floorWallData);
    if (made && VORN::OM::IsSubClass(made->GetClassId(), PMOP_fc_data::ClassId))
        return static_cast<PARAM*>(made);
    // The name comes from the operation's own: one called "FLOOR" gets data called
    // "FLOOR.floorwall".
    const std::string name = corvane::NameOf(this) + std::string(".floorwall");
    PARAM* data = HOST_create_param(PMOP_fc_data::ClassId, name.c_str(), nullptr);
    data->SetAssignedPart(GetAssignedPart());
    // Without this store every ask would make another data object.
    m_floorWallData = data->GetObjectTag();
    return data;
}

void PMOP_fc::cascade_destroy()
{
    // The data object is reached through a tag held by this operation, so it is destroyed first,
    // before the base call tears down the operation itself. If floor-wall data was never asked
    // for, there is nothing extra to destroy.
    if (VORN::OM::Object* data = TAG_ask_pointer_of_tag(m_floorWallData))
        if (VORN::OM::TaggedObject* tagged = data->AsTaggedObject())
            tagged->cascade_destroy();
    PMOP::cascade_destroy();
}

std::string HOST_floor_wall_text(const PMOP_fc* operation, std::vector<tag_t>* tags)
{
    // Tests whether the object is there instead of calling GetFloorWallData, which would make one
    // just by describing the operation. With data under tag 81 the text is " floor-wall data=81",
    // and 81 is added to tags if a list was passed.
    if (!TAG_ask_pointer_of_tag(operation->m_floorWallData))
        return "";
    if (tags)
        tags->push_back(operation->m_floorWallData);
    return " floor-wall data=" + std::to_string(operation->m_floorWallData);
}

void HOST_set_processor_type(PMOP_fc* operation, int type)
{
    checkedKind<PMOP_fc>(operation, "HOST_set_processor_type")->m_processorType = type;
}

int SCOPR_ask_dpm_type(PARAM* param) { return checkedKind<SCOPR>(param, "SCOPR_ask_dpm_type")->m_dpmType; }

int SCOPR_ask_stepover_method(PARAM* param)
{
    return checkedKind<SCOPR>(param, "SCOPR_ask_stepover_method")->m_stepoverMethod;
}

// Puts back the stepover method of the operation, found by tag.
class ScoprStepoverMethodUndo : public VORN::OM::UndoEntry {
public:
    ScoprStepoverMethodUndo(tag_t operation, int method) : m_operation(operation), m_method(method) {}
    void Restore() override
    {
        // An operation that is gone by the time of the undo is skipped.
        if (auto* o = dynamic_cast<SCOPR*>(TAG_ask_pointer_of_tag(m_operation)))
            o->m_stepoverMethod = m_method;
    }

private:
    tag_t m_operation;
    int m_method;
};

void SCOPR_set_stepover_method(PARAM* param, int method)
{
    SCOPR* o = checkedKind<SCOPR>(param, "SCOPR_set_stepover_method");
    // The old method is read into the undo entry before the next statement overwrites it.
    if (VORN::OM::UndoActive())
        VORN::OM::UndoRecord(new ScoprStepoverMethodUndo(o->GetObjectTag(), o->m_stepoverMethod));
    o->m_stepoverMethod = method;
    if (HOST_journal_on())
        HOST_journal_record({"SCOPR_set_stepover_method", corvane::NameOf(o), 0, -1, std::to_string(method)});
}

void HOST_set_dpm_type(SCOPR* operation, int type)
{
    checkedKind<SCOPR>(operation, "HOST_set_dpm_type")->m_dpmType = type;
}

void HOST_set_stepover_method(SCOPR* operation, int method)
{
    // Writes the same field as SCOPR_set_stepover_method, but leaves no undo entry and no journal
    // line.
    checkedKind<SCOPR>(operation, "HOST_set_stepover_method")->m_stepoverMethod = method;
}

bool SCOPR_is_fixed_taxis(const PARAM* param)
{
    // Null and objects of other kinds give false here, where the other SCOPR queries raise. The
    // class test has to come before the cast.
    return param && VORN::OM::IsSubClass(param->GetClassId(), SCOPR::ClassId) &&
           static_cast<const SCOPR*>(param)->m_fixedTaxis;
}

void HOST_set_fixed_taxis(SCOPR* operation, bool fixed)
{
    checkedKind<SCOPR>(operation, "HOST_set_fixed_taxis")->m_fixedTaxis = fixed;
}

namespace {
// Answers a test set, by the tag of the object they are about.
struct Answers {
    // An object missing from a map gets the default its query passes: 0 for the motion, false for
    // locked and current, code 0 with an empty text for the status.
    std::unordered_map<tag_t, int> availableMotion;
    std::unordered_map<tag_t, bool> pathLocked;
    std::unordered_map<tag_t, bool> pathCurrent;
    std::unordered_map<tag_t, std::pair<int, std::string>> generationStatus;
    std::unordered_map<tag_t, std::vector<tag_t>> pathStateObjects;
};

Answers& answers()
{
    static Answers* a = new Answers; // outlives the objects destroyed at exit
    return *a;
}
HOST_RESET_HOOK([] { answers() = Answers{}; });

template <class Kind>
Kind* operationsChecked(Kind* object, const char* call)
{
    // Tests for null alone, as the parameter type already fixes the kind. The pointer is handed
    // back so that a setter can check and use it in one expression.
    if (!object)
        ERROR_raise(kOperationsFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "%s received no %s.", call, Kind::ClassName);
    return object;
}

// Queries go to the journal with the reads, while the read trace is on.
void traceQuery(const char* call, const PARAM* object, int index = 0)
{
    if (HOST_read_trace_on())
        HOST_trace_read(call, object ? corvane::NameOf(object) : "", index);
}

// The type of the fallback decides the type returned, and the result is a copy, so later changes
// to the map do not reach the caller. Asking adds no entry.
template <class Map, class Value>
Value operationsFind(const Map& map, tag_t tag, Value otherwise)
{
    auto it = map.find(tag);
    return it == map.end() ? otherwise : it->second;
}
} // namespace

int MEOP_ask_operations(MEOP* meop, PARAM*** operations)
{
    operationsChecked(meop, "MEOP_ask_operations");
    traceQuery("MEOP_ask_operations", meop);
    const int n = static_cast<int>(meop->m_operations.size());
    // Passing null for operations just asks for the count. Otherwise the caller receives an array
    // from SM_alloc with n pointers, or null when there are no operations; nothing here keeps the
    // array, so releasing it is up to the caller.
    if (operations) {
        *operations = nullptr;
        if (n > 0) {
            *operations = static_cast<PARAM**>(SM_alloc(sizeof(PARAM*) * static_cast<std::size_t>(n)));
            // The operations are held as tags and resolved at each call, in the order in which
            // they were set.
            for (int k = 0; k < n; ++k)
                (*operations)[k] = static_cast<PARAM*>(TAG_ask_pointer_of_tag(meop->m_operations[k]));
        }
    }
    return n;
}

int OLDOPR_ask_data_flag(OLDOPR* operation)
{
    operationsChecked(operation, "OLDOPR_ask_data_flag");
    traceQuery("OLDOPR_ask_data_flag", operation);
    // Loading is tested before the field is read, so an unloaded operation raises instead of
    // giving a flag from a record that is not there.
    if (!operation->is_param_loaded())
        ERROR_raise(kOperationsFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "The data record of %s is not loaded.",
                    corvane::NameOf(operation));
    return operation->m_dataFlag;
}

int PARAM_ask_available_motion(const PARAM* param)
{
    operationsChecked(param, "PARAM_ask_available_motion");
    traceQuery("PARAM_ask_available_motion", param);
    return operationsFind(answers().availableMotion, param->GetObjectTag(), 0);
}

bool PATH_ask_locked(tag_t path)
{
    // A path is known here by its tag alone, so the trace gets an empty name and the tag in place
    // of the index.
    if (HOST_read_trace_on())
        HOST_trace_read("PATH_ask_locked", "", static_cast<int>(path));
    return operationsFind(answers().pathLocked, path, false);
}

bool OPR_ask_path_current(OPR* operation)
{
    operationsChecked(operation, "OPR_ask_path_current");
    traceQuery("OPR_ask_path_current", operation);
    return operationsFind(answers().pathCurrent, operation->GetObjectTag(), false);
}

void OPR_ask_generation_status(OPR* operation, int* code, char* text)
{
    operationsChecked(operation, "OPR_ask_generation_status");
    traceQuery("OPR_ask_generation_status", operation);
    auto status = operationsFind(answers().generationStatus, operation->GetObjectTag(), std::pair<int, std::string>{0, ""});
    // Code and text are each optional; a null pointer skips that half.
    if (code)
        *code = status.first;
    if (text) {
        // Leaves room for the closing zero: a longer text is cut to OPR_STATUS_TEXT_BUFSIZE - 1
        // characters. The caller's buffer must hold OPR_STATUS_TEXT_BUFSIZE characters, since its
        // size is not passed.
        std::size_t n = std::min(status.second.size(), static_cast<std::size_t>(OPR_STATUS_TEXT_BUFSIZE - 1));
        std::memcpy(text, status.second.data(), n);
        text[n] = '\0';
    }
}

int OPR_ask_path_state_count(OPR* operation, int state)
{
    operationsChecked(operation, "OPR_ask_path_state_count");
    traceQuery("OPR_ask_path_state_count", operation, state);
    // The list is kept per operation, so the state goes to the trace and does not change the
    // count.
    auto it = answers().pathStateObjects.find(operation->GetObjectTag());
    return it == answers().pathStateObjects.end() ? 0 : static_cast<int>(it->second.size());
}

PARAM* OPR_ask_path_state_object(OPR* operation, int state, int n)
{
    operationsChecked(operation, "OPR_ask_path_state_object");
    traceQuery("OPR_ask_path_state_object", operation, state);
    auto it = answers().pathStateObjects.find(operation->GetObjectTag());
    // n counts from 1: with three objects, 1 to 3 give entries 0 to 2, while 0 and 4 give null.
    // The upper bound is the number that OPR_ask_path_state_count returns.
    if (it == answers().pathStateObjects.end() || n < 1 || n > static_cast<int>(it->second.size()))
        return nullptr;
    return static_cast<PARAM*>(TAG_ask_pointer_of_tag(it->second[static_cast<std::size_t>(n - 1)]));
}

void HOST_set_meop_operations(MEOP* meop, const std::vector<PARAM*>& operations)
{
    operationsChecked(meop, "HOST_set_meop_operations")->m_operations.clear();
    // A null operation is kept as the null tag, so the count and the positions match the list
    // passed in. Repeated operations stay repeated.
    for (PARAM* p : operations)
        meop->m_operations.push_back(p ? p->GetObjectTag() : NULL_TAG);
}

void HOST_set_oldopr_data_flag(OLDOPR* operation, int flag)
{
    operationsChecked(operation, "HOST_set_oldopr_data_flag")->m_dataFlag = flag;
}

void HOST_set_available_motion(PARAM* param, int motion)
{
    answers().availableMotion[operationsChecked(param, "HOST_set_available_motion")->GetObjectTag()] = motion;
}

// Takes a bare tag with no check, so a lock can be set for a tag whether or not it names an
// object.
void HOST_set_path_locked(tag_t path, bool locked) { answers().pathLocked[path] = locked; }

void HOST_set_path_current(OPR* operation, bool current)
{
    answers().pathCurrent[operationsChecked(operation, "HOST_set_path_current")->GetObjectTag()] = current;
}

void HOST_set_generation_status(OPR* operation, int code, const char* text)
{
    answers().generationStatus[operationsChecked(operation, "HOST_set_generation_status")->GetObjectTag()] = {
        // A null text is stored as an empty one, since a std::string cannot be built from a null
        // pointer.
        code, text ? text : ""};
}

void HOST_set_path_state_objects(OPR* operation, const std::vector<PARAM*>& objects)
{
    const tag_t tag = operationsChecked(operation, "HOST_set_path_state_objects")->GetObjectTag();
    std::vector<tag_t>& tags = answers().pathStateObjects[tag];
    // Replaces the earlier list instead of adding to it. An empty list leaves an empty entry,
    // which the queries answer like a missing one: count 0 and null objects.
    tags.clear();
    for (PARAM* p : objects)
        tags.push_back(p ? p->GetObjectTag() : NULL_TAG);
}
