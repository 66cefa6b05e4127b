// Deep copies of every concrete class the library registers, each made over a random program's tree by its row
// (or by its owner), found through the glue's tables of owned references (the ones the copies use): a copy owns
// copies of its own, so the original may go, and the update with it, and the copy still works; then the copy goes
// and leaves nothing behind. A copy undone leaves nothing. Either side, the other destroyed uncommitted, commits
// what the same builder commits where no copy was made.
#include "corvane/feed.hpp"
#include "corvane/geomstore.hpp"
#include "corvane/items.hpp"
#include "corvane/operations.hpp"
#include "corvane/udop.hpp"
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "corvane/post.hpp"
#include "corvane/session.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "dostrel/om_text.hpp"
#include "ferlow/select.hpp"
#include "framework/CamBuilder_CamBaseBuilder.hpp"
#include "framework/CamBuilder_Glue.hpp"
#include "framework/deep_copy_edits.hpp"
#include "geometry/CamBuilder_GeometryCollection.hpp"
#include "groups_tools/CamBuilder_FeatureGeomBuilder.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "geometry/CamBuilder_GeometrySeed.hpp"
#include "kelmora/builder.hpp"
#include "kelmora/list.hpp"
#include "kelmora/part.hpp"
#include "kelmora/update.hpp"
#include "lurrin/point.hpp"
#include "ostrane/collector.hpp"
#include "support/fixtures.hpp"
#include "support/library_classes.hpp"
#include "support/random_program.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

// A seed list's owner, and seeds whose copies succeed or raise.
namespace VORN::CamBuilder {
class DeepCopiesCollectionProbe : public GeometryCollection {
    MERROW_OM_CLASS(DeepCopiesCollectionProbe);

protected:
    DeepCopiesCollectionProbe(int a, void* b) : GeometryCollection(a, b) {}
    void InitCreate(PART_part* part) { GeometryCollection::InitCreate(part); }
};
class DeepCopiesCollectionProbeFactory {
public:
    static DeepCopiesCollectionProbe* Create(PART_part* part);
};
class DeepCopiesSeedProbe : public GeometrySeed {
    MERROW_OM_CLASS(DeepCopiesSeedProbe);

protected:
    DeepCopiesSeedProbe(int a, void* b) : GeometrySeed(a, b) {}
    void InitCreate() { GeometrySeed::InitCreate(); }
};
class DeepCopiesSeedProbeFactory {
public:
    static DeepCopiesSeedProbe* Create();
};
class DeepCopiesFailingSeedProbe : public GeometrySeed {
    MERROW_OM_CLASS(DeepCopiesFailingSeedProbe);

public:
    void post_copy() override { ERROR_raise(__FILE__, __LINE__, 1630001, "no copy"); }

protected:
    DeepCopiesFailingSeedProbe(int a, void* b) : GeometrySeed(a, b) {}
    void InitCreate() { GeometrySeed::InitCreate(); }
};
class DeepCopiesFailingSeedProbeFactory {
public:
    static DeepCopiesFailingSeedProbe* Create();
};
// Keeps a value read at creation; Drop() stands for a copy that lost it.
class DeepCopiesKeptProbe : public GeometrySeed {
    MERROW_OM_CLASS(DeepCopiesKeptProbe);

public:
    void Drop() { m_readAtCreation = 0; }

protected:
    DeepCopiesKeptProbe(int a, void* b) : GeometrySeed(a, b) {}
    void InitCreate()
    {
        GeometrySeed::InitCreate();
        m_readAtCreation = 7;
    }

private:
#define DeepCopiesKeptProbe_KEPT(K) K(fixed, readAtCreation)
    MERROW_KEPT(DeepCopiesKeptProbe_KEPT);
    int m_readAtCreation = 0;
};
class DeepCopiesKeptProbeFactory {
public:
    static DeepCopiesKeptProbe* Create();
};
MERROW_CLASS_RECORD(DeepCopiesCollectionProbe);
MERROW_FACTORY(DeepCopiesCollectionProbe, (PART_part * part), (part));
MERROW_CLASS_SCHEMA(DeepCopiesCollectionProbe, "VORN::CamBuilder::GeometryCollection");
MERROW_CLASS_RECORD(DeepCopiesSeedProbe);
MERROW_FACTORY(DeepCopiesSeedProbe, (), ());
MERROW_CLASS_SCHEMA(DeepCopiesSeedProbe, "VORN::CamBuilder::GeometrySeed");
MERROW_CLASS_RECORD(DeepCopiesFailingSeedProbe);
MERROW_FACTORY(DeepCopiesFailingSeedProbe, (), ());
MERROW_CLASS_SCHEMA(DeepCopiesFailingSeedProbe, "VORN::CamBuilder::GeometrySeed");
MERROW_CLASS_RECORD(DeepCopiesKeptProbe);
MERROW_FACTORY(DeepCopiesKeptProbe, (), ());
MERROW_CLASS_SCHEMA(DeepCopiesKeptProbe, "VORN::CamBuilder::GeometrySeed");
} // namespace VORN::CamBuilder

namespace {

namespace DeepCopiesOM = VORN::OM;
using DeepCopiesObject = VORN::OM::Object;

std::vector<tag_t> DeepCopiesSelected(const SELECT_OBJECT_list* list)
{
    int count = 0;
    tag_t* tags = list->ask_object_tags(&count);
    std::vector<tag_t> out(tags, tags + count);
    SM_free(tags);
    return out;
}

// The tags an object holds through one owned attribute.
std::vector<tag_t> DeepCopiesTargets(const DeepCopiesObject* o, const merrow::glue::OwnedAttribute& a)
{
    const char* at = reinterpret_cast<const char*>(o) + a.offset;
    if (!a.array)
        return {*reinterpret_cast<const tag_t*>(at)};
    const auto* v = reinterpret_cast<const DeepCopiesOM::VlaStorage*>(at);
    const auto* data = static_cast<const tag_t*>(v->data);
    return std::vector<tag_t>(data, data + v->length);
}

bool DeepCopiesIsA(const DeepCopiesObject* o, int classId) { return o && DeepCopiesOM::IsSubClass(o->GetClassId(), classId); }

// What the object owns, at any depth: through owned references, and the items of host lists that own theirs.
void DeepCopiesOwned(const DeepCopiesObject* o, std::set<tag_t>& owned)
{
    std::vector<tag_t> next;
    for (const merrow::glue::OwnedAttribute& a : merrow::glue::OwnedAttributes(o->GetClassId()))
        for (tag_t t : DeepCopiesTargets(o, a))
            next.push_back(t);
    if (DeepCopiesIsA(o, UICOMPJA_list::ClassId) && !static_cast<const UICOMPJA_list*>(o)->m_keepItems)
        for (int i = 0, n = static_cast<const UICOMPJA_list*>(o)->count(); i < n; ++i)
            if (const DeepCopiesObject* item = static_cast<const UICOMPJA_list*>(o)->element(i))
                next.push_back(item->GetObjectTag());
    for (tag_t t : next)
        if (const DeepCopiesObject* target = TAG_ask_pointer_of_tag(t); target && owned.insert(t).second)
            DeepCopiesOwned(target, owned);
}

// What the object and those it owns keep beyond their attributes (merrow::glue::KeptText), by class, in order:
// a copy's must be its original's.
std::multiset<std::string> DeepCopiesKeptValues(const DeepCopiesObject* root, const std::set<tag_t>& owned)
{
    std::multiset<std::string> kept;
    auto add = [&](const DeepCopiesObject* o) {
        if (std::string text = merrow::glue::KeptText(o); !text.empty())
            kept.insert(std::string(OM_ask_class_name(o->GetClassId())) + ": " + text);
    };
    add(root);
    for (tag_t t : owned)
        add(TAG_ask_pointer_of_tag(t));
    return kept;
}

// Members kept out of place (merrow::glue::KeptOutOfPlace) in the object and those it owns, with their classes.
std::string DeepCopiesKeptOutOfPlace(const DeepCopiesObject* root, const std::set<tag_t>& owned)
{
    std::string out;
    auto add = [&](const DeepCopiesObject* o) {
        if (std::string names = merrow::glue::KeptOutOfPlace(o); !names.empty())
            out += std::string("\n    ") + OM_ask_class_name(o->GetClassId()) + ": " + names;
    };
    add(root);
    for (tag_t t : owned)
        add(TAG_ask_pointer_of_tag(t));
    return out;
}

bool DeepCopiesAllowsList(int classId, const DeepCopiesOM::AttributeId& att)
{
    int count = 0;
    int* ids = nullptr;
    OM_ask_pointer_classes(classId, att, &count, &ids);
    const bool allows = std::find(ids, ids + count, SELECT_OBJECT_list::ClassId) != ids + count;
    SM_free(ids);
    return allows;
}

// Every selection list the object owns (one made where an owned one may be a list and is null) gets two points.
void DeepCopiesFill(DeepCopiesObject* o, PART_part* part, int& filled, int depth)
{
    if (depth > 3)
        return;
    for (const merrow::glue::OwnedAttribute& a : merrow::glue::OwnedAttributes(o->GetClassId())) {
        if (!a.array && !OM_ask_referenced_object(o, a.id) && DeepCopiesAllowsList(o->GetClassId(), a.id))
            DeepCopiesOM::SetReferencedObject(o, a.id, SELECT_OBJECT_listFactory::Create(part, false));
        for (tag_t t : DeepCopiesTargets(o, a)) {
            DeepCopiesObject* target = TAG_ask_pointer_of_tag(t);
            if (DeepCopiesIsA(target, SELECT_OBJECT_list::ClassId)) {
                auto* list = static_cast<SELECT_OBJECT_list*>(target);
                const tag_t points[] = {HOST_create_point(depth, 1, 0), HOST_create_point(depth, 2, 0)};
                list->add_object_tags(2, points);
                ++filled;
            } else if (target) {
                DeepCopiesFill(target, part, filled, depth + 1);
            }
        }
    }
}

// The selections of the selection lists among the objects.
std::map<tag_t, std::vector<tag_t>> DeepCopiesSelections(const std::set<tag_t>& objects)
{
    std::map<tag_t, std::vector<tag_t>> out;
    for (tag_t t : objects)
        if (const DeepCopiesObject* o = TAG_ask_pointer_of_tag(t); DeepCopiesIsA(o, SELECT_OBJECT_list::ClassId))
            out[t] = DeepCopiesSelected(static_cast<const SELECT_OBJECT_list*>(o));
    return out;
}

// Uses what the copy owns: its lists' selections (as they were when copied; then one more object, which tells
// their observers) and its lists' items.
void DeepCopiesUse(const std::set<tag_t>& owned, const std::map<tag_t, std::vector<tag_t>>& copied,
                   const std::string& name)
{
    for (tag_t t : owned) {
        DeepCopiesObject* o = TAG_ask_pointer_of_tag(t);
        ASSERT_NE(o, nullptr) << name;
        if (DeepCopiesIsA(o, SELECT_OBJECT_list::ClassId)) {
            auto* list = static_cast<SELECT_OBJECT_list*>(o);
            EXPECT_EQ(DeepCopiesSelected(list), copied.at(t)) << name << ": a selection went with the original";
            const tag_t more = HOST_create_point(9, 9, 9);
            list->add_object_tags(1, &more);
        } else if (DeepCopiesIsA(o, UICOMPJA_list::ClassId)) {
            auto* list = static_cast<UICOMPJA_list*>(o);
            for (int i = 0; i < list->count(); ++i)
                EXPECT_NE(list->element(i), nullptr) << name << ": item " << i << " of a copied list is gone";
        }
    }
}

// The texts of the object's text arrays, ancestors' included, in row order.
std::vector<std::vector<std::string>> DeepCopiesTexts(const DeepCopiesObject* o)
{
    std::vector<std::vector<std::string>> out;
    HOST_ClassInfo info;
    for (int c = o->GetClassId(); c && HOST_class_info(c, &info); c = OM_ask_class_id(info.parent.c_str()))
        for (const DeepCopiesOM::ClassAttributeStruct* row : HOST_class_rows(c)) {
            if ((row->dataType & 0xffff) != DeepCopiesOM::TypeText || ((row->dataType >> 16) & 0xffff) != 0xffff)
                continue;
            const char* at = reinterpret_cast<const char*>(o) + row->offset;
            const auto* v = reinterpret_cast<const DeepCopiesOM::VlaStorage*>(at);
            const auto* texts = static_cast<char* const*>(v->data);
            out.emplace_back();
            for (int i = 0; i < v->length; ++i)
                out.back().push_back(texts[i] ? texts[i] : "(null)");
        }
    return out;
}

// The objects of the library's classes that the object reaches through any attribute, at any depth, each with the
// attributes it was first reached through: owned or not, a copy must not lose them with its original.
// The host's objects (points, planes, collectors, parameter sets, ...) those objects name are reached too, not
// followed further.
void DeepCopiesReached(const DeepCopiesObject* o, const std::set<int>& library, std::map<tag_t, std::string>& reached,
                       const std::string& path = "")
{
    for (const HOST_Attribute& a : HOST_attributes(o))
        for (tag_t t : a.tags)
            if (const DeepCopiesObject* target = TAG_ask_pointer_of_tag(t); target && !reached.count(t)) {
                reached[t] = path + (path.empty() ? "" : ".") + a.name;
                if (library.count(target->GetClassId()))
                    DeepCopiesReached(target, library, reached, reached[t]);
            }
}

std::set<tag_t> DeepCopiesLive()
{
    std::vector<tag_t> live = HOST_live_tags();
    return {live.begin(), live.end()};
}

// ---- Making each class.

// Every concrete class the library registers (the tests' own classes aside), in registration order.
std::vector<int> DeepCopiesConcreteClasses()
{
    std::vector<int> out;
    for (int id : merrow::glue::RegisteredClasses()) {
        HOST_ClassInfo info;
        if (mtest::IsLibraryClass(id) && HOST_class_info(id, &info) && info.hasSizeOf)
            out.push_back(id);
    }
    return out;
}

std::string DeepCopiesShortName(int classId)
{
    const std::string name = OM_ask_class_name(classId);
    return name.substr(name.rfind(':') + 1);
}

// The row of the class itself (the one that may make it), null when none has a create function.
const mtest::random::Kind* DeepCopiesKindOf(int classId)
{
    for (const mtest::random::Kind& kind : mtest::random::Registered())
        if (*kind.classId == classId && kind.create)
            return &kind;
    return nullptr;
}

// The edits of a class: the calls of its rows and its ancestors' rows, but for the commits (the copy comes before
// any) and the calls that destroy.
std::vector<const mtest::random::Call*> DeepCopiesEdits(int classId)
{
    std::vector<const mtest::random::Call*> out;
    for (const mtest::random::Kind& kind : mtest::random::Registered()) {
        if (!*kind.classId || !DeepCopiesOM::IsSubClass(classId, *kind.classId))
            continue;
        for (const mtest::random::Call& call : kind.calls) {
            const std::string name = call.name;
            if (name == "commit" || name == "CommitTo" || name.find("estroy") != std::string::npos ||
                name.find("Delete") != std::string::npos)
                continue;
            out.push_back(&call);
        }
    }
    return out;
}

constexpr int kDeepCopiesEdits = 4;
constexpr std::uint64_t kDeepCopiesSeeds = 12;

// The tree the builders are made over: the random program's groups, tools and operations (each kind the rows
// look for), without its random items, which cost most of its time and tell a copy nothing.
void DeepCopiesTree()
{
    mtest::Fixture f;
    NCGRP* program = f.program("PROGRAM");
    NCGRP* sub = f.program("SUB", program);
    NCGRP* method = f.method("METHOD");
    NCGRP* machine = f.machine("MACHINE");
    NCGRP* workpiece = f.geometry("WORKPIECE");
    NCGRP* part = f.geometry("PART", workpiece);
    CUTTER* t1 = f.tool("T1", machine);
    CUTTER* t2 = f.tool("T2");
    f.operation("O1", part, {.program = sub, .method = method, .machine = machine, .tool = t1});
    f.operation("O2", workpiece, {.program = program});
    f.udop("U1", part, {.program = sub, .method = method, .tool = t2});
    f.make_operation<PMOP>("P1", part, {.program = sub, .method = method, .tool = t1});
    f.make_operation<WEOP>("W1", workpiece, {.program = program, .tool = t2});
    f.make_operation<TROPR>("R1", part, {.program = sub, .method = method, .tool = t2});
    f.make_operation<TFOPR>("F1", part, {.program = sub, .tool = t2});
    f.make_operation<TTDOPR>("D1", part, {.program = sub, .tool = t2});
    f.make_operation<TCDOPR>("C1", workpiece, {.program = program});
    f.make_operation<LMCOP>("L1", workpiece, {.program = program});
    f.make_operation<MMCOP>("M1", part, {.program = sub, .tool = t1});
    // What the validation of methods and operations asks for: tolerances, a cut feed, a stepover limit within its
    // range, an extra profile pass, a concavity angle, blades, a wire rough pass and a stepover percentage; on the
    // groups too, for the operations the builders make under them.
    std::vector<DeepCopiesObject*> params = HOST_live_objects(OPR::ClassId);
    for (NCGRP* group : {program, sub, method, machine, workpiece, part})
        params.push_back(group);
    for (DeepCopiesObject* o : params) {
        auto* param = static_cast<PARAM*>(o);
        const double tolerances[2] = {0.03, 0.03};
        param->set_2d(109, tolerances);
        param->set_feed_value(17, CPARAM_feed_valueFactory::create(250, 1, 1, 250));
        param->set_real(453, 150);
        param->set_int(319, 1);
        param->set_real(416, 120);
        param->set_int(7102, 3);
        param->set_int(930, 1);
        param->set_double(273, 50);
        // A value the turning moves read at creation and keep (their shared safe distance): a copy that lost it
        // would keep 0, which the walk could not tell from the default.
        param->set_real(2636, 2.5);
    }
    // A session with a setup database, which an empty template file of the preferences asks for.
    HOST_set_setup_dbc(true);
    // Tools with the dimensions the drill checks ask for.
    for (CUTTER* tool : {t1, t2}) {
        for (const auto& [item, value] : {std::pair{1000, 10.0}, {1001, 50.0}, {1002, 30.0}, {1012, 8.0}, {1176, 2.0},
                                          {1177, 1.0}, {1181, 1.5}, {1182, 5.0}, {1184, 1.0}, {1185, 1.0}})
            tool->set_length(item, value);
        tool->set_real(1016, 2.0);
        tool->set_real(1024, 1.5);
        tool->set_int(1017, 2);
    }
    tag_t a = HOST_create_point(1, 2, 3), b = HOST_create_point(-1, 0, 0.5);
    HOST_create_collector({a, b});
    HOST_create_collector({});
    // A path event with a parameter of each kind a Ude makes one for.
    MOM_POST_event_def def;
    def.name = "event";
    def.label = "Event";
    def.help = "help";
    def.helpLabel = "help label";
    for (const char* type : {"b", "d", "i", "s", "o", "p"}) {
        PATH_ude_param param;
        param.name = std::string("p") + type;
        param.label = std::string("P") + type;
        param.type = type[0];
        def.params.push_back(param);
    }
    HOST_create_event(PATH_ud_entityFactory::object(CONTEXT_ask_work_part(), 1, false), def);
}

// Classes whose rows make them over builders of other kinds, found live: those kinds, made first by their rows.
const std::map<std::string, std::vector<std::string>>& DeepCopiesNeeds()
{
    static const std::map<std::string, std::vector<std::string>> needs = {
        {"AmStepoverCiBuilder", {"MillingStepoverBuilder"}},
        {"BndStepoverCiBuilder", {"MillingStepoverBuilder"}},
        {"DmSurfStepoverCiBuilder", {"MillingStepoverBuilder"}},
        {"DmSurfSelectCutDirCiBuilder", {"DmSurfBuilder"}},
        {"ScopAmStepoverCiBuilder", {"DmAmBuilder"}},
        {"BndCutAngleCiBuilder", {"MillingCutAngle"}},
        {"BladeCutLevels", {"SurfaceContourBuilder"}},
        {"FlowCutSteepContainment", {"FlowBuilder"}},
        {"GeometryGroup", {"OperationBuilder"}},
        {"Geometry", {"ParamBuilder"}},
        {"DmAmBuilder", {"SurfaceContourBuilder"}},
        {"Splitter", {"MultiBladeGeomBuilder"}},
        {"OperationPathDisplayColorsBuilder", {"PathDisplayColors"}},
        {"Page", {"ToolPath"}},
        {"TpeRangeSelectionBuilder", {"ToolPath"}},
        {"SpunOutline", {"SpunOutlineGeom"}},
        {"SubopMoveBuilder", {"SubopRootContainer"}},
    };
    return needs;
}

const mtest::random::Kind* DeepCopiesKindNamed(const std::string& name)
{
    for (const mtest::random::Kind& kind : mtest::random::Registered())
        if (kind.name == name && kind.create && *kind.classId)
            return &kind;
    return nullptr;
}

// One program, over its tree, with one builder of the class made and edited: all that the seed decides, so the
// same seed makes the same builder again in a fresh host.
struct DeepCopiesScene {
    std::unique_ptr<mtest::random::Program> program;
    std::set<tag_t> tree;
    DeepCopiesObject* builder = nullptr;
    std::string why;  // why no builder was made
    std::string edit; // the named edit's outcome: "" for none, "done", or the error it raised
};

// Makes the builder over the tree; false when the seed does not give one of exactly that class.
bool DeepCopiesStage(DeepCopiesScene& scene, const mtest::random::Kind& kind, std::uint64_t seed, bool edit)
{
    HOST_reset();
    scene.program = std::make_unique<mtest::random::Program>(seed);
    mtest::random::Program& p = *scene.program;
    DeepCopiesTree();
    HOST_journal_enable(false);
    HOST_read_trace_enable(false);
    scene.builder = nullptr;
    scene.why = "its create gave nothing";
    try {
        if (auto need = DeepCopiesNeeds().find(kind.name); need != DeepCopiesNeeds().end())
            for (const std::string& name : need->second)
                if (const mtest::random::Kind* other = DeepCopiesKindNamed(name))
                    for (int tries = 0; tries < 4 && !p.Live(*other->classId); ++tries)
                        try {
                            other->create(p);
                        } catch (const VORN::ERROR::Exception&) {
                        }
        scene.tree = DeepCopiesLive();
        scene.builder = kind.create(p);
    } catch (const VORN::ERROR::Exception& e) {
        scene.why = "its create raised " + std::to_string(e.Number()) + ": " + e.Message();
        return false;
    }
    if (!scene.builder || scene.builder->GetClassId() != *kind.classId) {
        if (scene.builder)
            scene.why = std::string("its create made a ") + OM_ask_class_name(scene.builder->GetClassId());
        return false;
    }
    const tag_t tag = scene.builder->GetObjectTag();
    if (edit) {
        const std::vector<const mtest::random::Call*> edits = DeepCopiesEdits(*kind.classId);
        for (int i = 0; i < kDeepCopiesEdits && !edits.empty(); ++i) {
            const mtest::random::Call* call = edits[static_cast<std::size_t>(p.Pick(static_cast<int>(edits.size())))];
            try {
                call->run(p, static_cast<mtest::random::Object*>(scene.builder));
            } catch (const VORN::ERROR::Exception&) {
            }
            if (TAG_ask_pointer_of_tag(tag) != scene.builder) {
                scene.why = std::string("its call ") + call->name + " took it away";
                return false;
            }
        }
        scene.edit = mtest::deep_copy_edits::Apply(kind.name, p, scene.builder);
    }
    UPDATE_do_update();
    return TAG_ask_pointer_of_tag(tag) == scene.builder;
}

// The first seed whose tree makes a builder of the kind (edited or not), 0 when none does; why the last failed.
std::uint64_t DeepCopiesSeed(const mtest::random::Kind& kind, bool edit, std::string* why = nullptr)
{
    for (std::uint64_t seed = 1; seed <= kDeepCopiesSeeds; ++seed) {
        DeepCopiesScene scene;
        if (DeepCopiesStage(scene, kind, seed, edit))
            return seed;
        if (why)
            *why = scene.why;
    }
    return 0;
}

// ---- What a commit writes.

// Tags as the comparison reads them: those of the tree as they are, the others by the order in which the
// outcome first names them; each with its class, or "gone".
class DeepCopiesTagNames {
public:
    explicit DeepCopiesTagNames(const std::set<tag_t>& tree) : m_tree(tree) {}
    std::string Name(tag_t tag)
    {
        if (tag == NULL_TAG)
            return "0";
        const DeepCopiesObject* o = TAG_ask_pointer_of_tag(tag);
        std::string name;
        if (m_tree.count(tag)) {
            name = "t" + std::to_string(tag);
        } else {
            auto [it, added] = m_new.try_emplace(tag, m_new.size());
            name = "n" + std::to_string(it->second);
        }
        return name + (o ? "<" + DeepCopiesShortName(o->GetClassId()) + ">" : "<gone>");
    }
    bool Tree(tag_t tag) const { return m_tree.count(tag) != 0; }

private:
    const std::set<tag_t>& m_tree;
    std::map<tag_t, std::size_t> m_new;
};

// The text with each whole number that is one of the tags, and no tag of the tree, replaced by its name.
// The texts are long and read three times a class: the runs between names are copied whole.
std::string DeepCopiesNormalise(const std::string& text, const std::set<tag_t>& tags, DeepCopiesTagNames& names)
{
    auto alnum = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    std::string out;
    out.reserve(text.size() + 64);
    const std::size_t n = text.size();
    std::size_t copied = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const bool inWord = i > 0 && (alnum(text[i - 1]) || text[i - 1] == '.' || text[i - 1] == '_');
        if (text[i] < '0' || text[i] > '9' || inWord)
            continue;
        std::size_t j = i;
        bool digits = true;
        tag_t tag = 0;
        for (; j < n && (alnum(text[j]) || text[j] == '.'); ++j) {
            digits = digits && text[j] >= '0' && text[j] <= '9';
            if (digits && j - i < 9)
                tag = tag * 10 + static_cast<tag_t>(text[j] - '0');
        }
        if (digits && j - i < 10 && tag && tags.count(tag) && !names.Tree(tag)) {
            out.append(text, copied, i - copied);
            out += names.Name(tag);
            copied = j;
        }
        i = j - 1;
    }
    out.append(text, copied, n - copied);
    return out;
}

// An error text without the addresses some name objects by, which differ from run to run.
std::string DeepCopiesWithoutAddresses(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, 2, "0x") == 0 && (i == 0 || !std::isalnum(static_cast<unsigned char>(text[i - 1])))) {
            std::size_t j = i + 2;
            while (j < text.size() && std::isxdigit(static_cast<unsigned char>(text[j])))
                ++j;
            if (j > i + 2 && (j == text.size() || !std::isalnum(static_cast<unsigned char>(text[j])))) {
                out += "0x(address)";
                i = j;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

// Host entities are named from a counter ("E31"), which a copy moves on: each such name is read by the order in
// which the outcome first names it.
class DeepCopiesEntityNames {
public:
    std::string Normalise(const std::string& text)
    {
        auto alnum = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
        std::string out;
        out.reserve(text.size() + 16);
        std::size_t copied = 0;
        for (std::size_t i = text.find('E'); i != std::string::npos; i = text.find('E', i + 1)) {
            std::size_t j = i + 1;
            while (j < text.size() && text[j] >= '0' && text[j] <= '9')
                ++j;
            if (j == i + 1 || (i > 0 && alnum(text[i - 1])) || (j < text.size() && alnum(text[j])))
                continue;
            auto [it, added] = m_seen.try_emplace(text.substr(i, j - i), m_seen.size());
            out.append(text, copied, i - copied);
            out += "E#" + std::to_string(it->second);
            copied = j;
            i = j - 1;
        }
        out.append(text, copied, text.size() - copied);
        return out;
    }

private:
    std::map<std::string, std::size_t> m_seen;
};

struct DeepCopiesOutcome {
    std::string commit;               // "done", or the error it raised
    std::vector<std::string> journal; // what the commit and the update after it did, in order
    std::vector<std::string> params;  // every live PARAM afterwards
    std::vector<std::string> gone;    // the items that name an object no longer there, and what they name
    bool namesBuilder = false;        // an item names a builder (a random call stored its tag)
};

std::set<int> DeepCopiesTagItems()
{
    std::set<int> out;
    for (int slot = 0, n = corvane::ItemSlotCount(); slot < n; ++slot)
        if (const param_index_att_s& att = corvane::ItemAtSlot(slot);
            att.type == PARAM_TYPE_TAG || att.type == PARAM_TYPE_TAG_ARRAY)
            out.insert(att.index);
    return out;
}

std::set<tag_t> DeepCopiesNumbers(const std::string& text)
{
    std::set<tag_t> out;
    std::string digits;
    for (char c : text + " ") {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits += c;
        } else {
            if (!digits.empty() && digits.size() < 10)
                out.insert(static_cast<tag_t>(std::stoul(digits)));
            digits.clear();
        }
    }
    return out;
}

// Commits the builder as its caller would (a builder of its own through commit(), a sub-builder through
// CommitTo()), updates, and reads back what that wrote (a commit that raised only when asked: the seed search
// passes over such commits, and the reading costs most of a commit's time).
DeepCopiesOutcome DeepCopiesCommit(DeepCopiesObject* builder, const std::set<tag_t>& tree, bool readIfRaised = true)
{
    DeepCopiesOutcome out;
    HOST_journal_clear();
    HOST_journal_enable(true);
    std::set<tag_t> known = DeepCopiesLive();
    try {
        if (auto* b = dynamic_cast<JAX_BUILDER*>(builder))
            b->commit();
        else if (auto* c = dynamic_cast<VORN::CamBuilder::CamBaseBuilder*>(builder))
            c->CommitTo();
        mtest::deep_copy_edits::Commit(builder);
        out.commit = "done";
    } catch (const VORN::ERROR::Exception& e) {
        out.commit = "error " + std::to_string(e.Number()) + ": " + DeepCopiesWithoutAddresses(e.Message());
    }
    UPDATE_do_update();
    HOST_journal_enable(false);
    if (out.commit != "done" && !readIfRaised)
        return out;
    for (tag_t t : HOST_live_tags())
        known.insert(t);
    DeepCopiesTagNames names(tree);
    const std::set<int> tagItems = DeepCopiesTagItems();
    DeepCopiesEntityNames entities;
    std::vector<HOST_JournalEntry> entries = HOST_journal();
    HOST_journal_clear();
    // A tag item's value is read as tags whatever they name; in a host call's, a number is a tag only where it was
    // one while the commit ran.
    for (HOST_JournalEntry& e : entries) {
        // A host record written through its own call (a display record's) is named by its tag in the index.
        if (e.object.empty() && e.index && known.count(static_cast<tag_t>(e.index))) {
            e.object = names.Name(static_cast<tag_t>(e.index));
            e.index = 0;
        }
        // An item's value is data unless the item holds tags: a number there that happens to be a live tag is none.
        e.value = DeepCopiesNormalise(e.value,
                                      !e.index                ? known
                                      : tagItems.count(e.index) ? DeepCopiesNumbers(e.value)
                                                                : std::set<tag_t>{},
                                      names);
        out.journal.push_back(entities.Normalise(e.Line()));
    }
    std::vector<DeepCopiesObject*> params = HOST_live_objects(PARAM::ClassId);
    std::sort(params.begin(), params.end(), [](const DeepCopiesObject* a, const DeepCopiesObject* b) {
        return a->GetObjectTag() < b->GetObjectTag();
    });
    for (const DeepCopiesObject* o : params) {
        std::vector<tag_t> tags;
        const std::string text = HOST_param_text(static_cast<const PARAM*>(o), &tags);
        std::set<tag_t> named(tags.begin(), tags.end());
        // The entities of its stored geometry, which the text names.
        std::vector<tag_t> stored;
        for (tag_t t : tags)
            HOST_stored_item_entities(t, &stored);
        named.insert(stored.begin(), stored.end());
        out.params.push_back(entities.Normalise(names.Name(o->GetObjectTag()) + " " +
                                                DeepCopiesNormalise(text, named, names)));
        for (tag_t t : tags) {
            const DeepCopiesObject* named = t ? TAG_ask_pointer_of_tag(t) : nullptr;
            if (t && !named)
                out.gone.push_back(names.Name(o->GetObjectTag()) + " names " + names.Name(t));
            if (named && mtest::IsLibraryClass(named->GetClassId()))
                out.namesBuilder = true;
        }
    }
    std::sort(out.params.begin(), out.params.end());
    return out;
}

// The lines that differ, each from a little before where it first differs, for a readable failure.
std::string DeepCopiesDiff(const std::vector<std::string>& plain, const std::vector<std::string>& after)
{
    std::string out;
    for (std::size_t i = 0, shown = 0; i < std::max(plain.size(), after.size()) && shown < 4; ++i) {
        const std::string x = i < plain.size() ? plain[i] : "(none)", y = i < after.size() ? after[i] : "(none)";
        if (x == y)
            continue;
        std::size_t at = 0;
        while (at < x.size() && at < y.size() && x[at] == y[at])
            ++at;
        const std::size_t from = at > 80 ? at - 80 : 0;
        const std::string lead = from ? x.substr(0, x.find(' ')) + " ..." : "";
        out += "\n    #" + std::to_string(i) + " with no copy: " + lead + x.substr(from, 300) + "\n    #" +
               std::to_string(i) + " after copy:   " + lead + y.substr(from, 300);
        ++shown;
    }
    return out;
}

enum class DeepCopiesKept { Copy, Original };

// The builder made and edited from the seed, copied, one side destroyed without a commit, the other committed.
DeepCopiesOutcome DeepCopiesAfterCopy(const mtest::random::Kind& kind, std::uint64_t seed, DeepCopiesKept kept)
{
    DeepCopiesScene scene;
    if (!DeepCopiesStage(scene, kind, seed, true))
        return {"not made again", {}, {}, {}};
    auto* original = static_cast<DeepCopiesOM::MethodicObject*>(scene.builder);
    DeepCopiesOM::MethodicObject* copy = nullptr;
    try {
        copy = static_cast<DeepCopiesOM::MethodicObject*>(OM_deep_copy_object(original, nullptr));
    } catch (const VORN::ERROR::Exception& e) {
        return {"copy raised " + std::to_string(e.Number()) + ": " + e.Message(), {}, {}, {}};
    }
    (kept == DeepCopiesKept::Copy ? original : copy)->cascade_destroy();
    UPDATE_do_update();
    return DeepCopiesCommit(kept == DeepCopiesKept::Copy ? copy : original, scene.tree);
}

// ---- The tests.

// Registered classes that are never made by design: bases whose own creation raises, as their hooks are left to
// subclasses (the walk checks that it does, with that number), and a base with no factory, whose subclasses are
// made instead.
struct DeepCopiesNeverMade {
    const char* name;
    int raises; // 0: no factory; a subclass of it is made
};
constexpr DeepCopiesNeverMade kDeepCopiesNeverMade[] = {
    {"CutAngle", 3775001},
    {"StepoverBuilder", 3775001},
    {"CylinderMillingStepover", 3775001},
    {"UdeParameter", 0},
};

const DeepCopiesNeverMade* DeepCopiesNeverMadeOf(int classId)
{
    for (const DeepCopiesNeverMade& c : kDeepCopiesNeverMade)
        if (DeepCopiesShortName(classId) == c.name)
            return &c;
    return nullptr;
}

// A class with a row of its own that makes it is made by that row over the tree; any other is made by its owner:
// some builder made owns one. A class never made by design fails as it should: its creation raises the number
// given, or (no factory) an object of a subclass is made.
TEST(DeepCopies, EveryConcreteClassIsMade)
{
    std::set<int> owned;
    std::vector<int> withoutRow;
    const std::vector<int> concrete = DeepCopiesConcreteClasses();
    for (int id : concrete) {
        const mtest::random::Kind* kind = DeepCopiesKindOf(id);
        if (const DeepCopiesNeverMade* never = DeepCopiesNeverMadeOf(id); never && never->raises) {
            ASSERT_NE(kind, nullptr) << never->name << " has no row to show that its creation raises";
            std::string why;
            EXPECT_EQ(DeepCopiesSeed(*kind, false, &why), 0u) << never->name << " was made";
            EXPECT_EQ(why.rfind("its create raised " + std::to_string(never->raises) + ":", 0), 0u)
                << never->name << ": " << why;
            continue;
        }
        if (!kind) {
            withoutRow.push_back(id);
            continue;
        }
        std::string why;
        const std::uint64_t seed = DeepCopiesSeed(*kind, false, &why);
        EXPECT_NE(seed, 0u) << DeepCopiesShortName(id) << " is made by none of the seeds: " << why;
        if (seed) {
            DeepCopiesScene scene;
            DeepCopiesStage(scene, *kind, seed, false);
            std::set<tag_t> reached;
            DeepCopiesOwned(scene.builder, reached);
            for (tag_t t : reached)
                owned.insert(TAG_ask_pointer_of_tag(t)->GetClassId());
        }
    }
    for (int id : withoutRow) {
        if (const DeepCopiesNeverMade* never = DeepCopiesNeverMadeOf(id)) {
            EXPECT_TRUE(std::any_of(owned.begin(), owned.end(),
                                    [&](int made) { return made != id && DeepCopiesOM::IsSubClass(made, id); }))
                << never->name << ": no object of a subclass was made";
            continue;
        }
        EXPECT_TRUE(owned.count(id)) << DeepCopiesShortName(id)
                                     << " has no row that makes it, and no builder made owns one";
    }
#if MERROW_OLDER_BUILD
    EXPECT_GT(concrete.size(), 15u);
#else
    EXPECT_GT(concrete.size(), 30u);
#endif
    HOST_reset();
}

// Classes whose commit cannot succeed, and why: the commit is then compared as the error it raises. Every other
// class is given what its validation asks by the tree and its named edit (deep_copy_edits.cpp), whatever program a
// seed makes. A class that starts or stops raising fails by name.
struct DeepCopiesRaising {
    const char* name;
    int error;
    const char* why;
};
constexpr DeepCopiesRaising kDeepCopiesCommitRaises[] = {
    {"BoundingBlockGeometry", 580203, "its owner commits it: its own commit is the abstract one (580203)"},
    {"ParametricBlank", 580203, "its owner commits it: its own commit is the abstract one (580203)"},
    {"PartOffsetGeometry", 580203, "its owner commits it: its own commit is the abstract one (580203)"},
};

// Named edits that raise (deep_copy_edits.cpp), none today: what the walk compares then is the builder as the edit
// left it, so an edit that starts or stops raising fails by name.
constexpr std::array<DeepCopiesRaising, 0> kDeepCopiesEditRaises{};

template <class Table>
const DeepCopiesRaising* DeepCopiesFind(const Table& table, const std::string& name)
{
    for (const DeepCopiesRaising& r : table)
        if (name == r.name)
            return &r;
    return nullptr;
}

int DeepCopiesErrorOf(const std::string& outcome)
{
    return outcome.rfind("error ", 0) == 0 ? std::atoi(outcome.c_str() + 6) : 0;
}

// The comparison runs in slices of the classes, one CTest test each (tests/CMakeLists.txt).
constexpr int kDeepCopiesSlices = MERROW_DEEP_COPY_SLICES;

class DeepCopiesSlice : public ::testing::TestWithParam<int> {};

// A copy, and the original, each stands alone: with the other destroyed uncommitted, the one kept commits what
// the same builder commits where no copy was made, and no item names what went with the other. The builder is the
// first seed's whose commit succeeds; a class whose commit raises with every seed is in kDeepCopiesCommitRaises.
// MERROW_DEEP_COPY_CLASS=<class> runs one class (in whichever slice holds it); a name that is no class made by a
// row fails.
TEST_P(DeepCopiesSlice, EitherSideKeptCommitsAsIfNoCopyWasMade)
{
    const char* only = std::getenv("MERROW_DEEP_COPY_CLASS");
    const std::vector<int> concrete = DeepCopiesConcreteClasses();
    if (only && *only) {
        ASSERT_TRUE(std::any_of(concrete.begin(), concrete.end(),
                                [&](int id) { return DeepCopiesShortName(id) == only && DeepCopiesKindOf(id); }))
            << "MERROW_DEEP_COPY_CLASS=" << only << " names no class that a row of the random program makes";
    }
    for (std::size_t i = static_cast<std::size_t>(GetParam()); i < concrete.size(); i += kDeepCopiesSlices) {
        const int id = concrete[i];
        const mtest::random::Kind* kind = DeepCopiesKindOf(id);
        const std::string name = DeepCopiesShortName(id);
        if (!kind || (only && *only && name != only))
            continue;
        const DeepCopiesRaising* raises = DeepCopiesFind(kDeepCopiesCommitRaises, name);
        // The first seed that makes and edits the builder and commits it gives the commit with no copy made; a class
        // listed as raising is compared at its first seed, which must raise as listed. A seed whose random calls
        // stored a builder's tag in an item is passed over where another commits: the original's sub-builder it may
        // name goes with the original.
        std::uint64_t seed = 0;
        DeepCopiesOutcome plain;
        std::string edit;
        for (std::uint64_t s = 1; s <= kDeepCopiesSeeds; ++s) {
            DeepCopiesScene scene;
            if (!DeepCopiesStage(scene, *kind, s, true))
                continue;
            DeepCopiesOutcome outcome = DeepCopiesCommit(scene.builder, scene.tree, raises != nullptr);
            auto rank = [](const DeepCopiesOutcome& o) {
                return (o.commit == "done" ? 2 : 0) + (o.namesBuilder ? 0 : 1);
            };
            if (!seed || rank(outcome) > rank(plain)) {
                seed = s;
                plain = std::move(outcome);
                edit = scene.edit;
            }
            if (rank(plain) == 3 || raises)
                break;
        }
        if (!seed)
            continue; // EveryConcreteClassIsMade names it
        if (!raises && plain.commit != "done") {
            // No seed commits, and the class is not listed: its first seed's commit, read back, is compared.
            DeepCopiesScene scene;
            DeepCopiesStage(scene, *kind, seed, true);
            plain = DeepCopiesCommit(scene.builder, scene.tree);
        }
        if (raises)
            EXPECT_EQ(DeepCopiesErrorOf(plain.commit), raises->error)
                << name << " (listed as raising " << raises->error << ": " << raises->why << "), seed " << seed
                << ": its commit " << (plain.commit == "done" ? "succeeds now" : plain.commit);
        else
            EXPECT_EQ(plain.commit, "done") << name << ": its commit raises with every seed: " << plain.commit;
        const DeepCopiesRaising* editRaises = DeepCopiesFind(kDeepCopiesEditRaises, name);
        if (editRaises)
            EXPECT_EQ(DeepCopiesErrorOf(edit), editRaises->error)
                << name << "'s named edit (listed as raising " << editRaises->error << "): " << edit;
        else
            EXPECT_TRUE(edit.empty() || edit == "done") << name << "'s named edit raised: " << edit;
        std::string differs;
        for (DeepCopiesKept kept : {DeepCopiesKept::Copy, DeepCopiesKept::Original}) {
            const std::string what = "\n" + name + ", seed " + std::to_string(seed) +
                                     (kept == DeepCopiesKept::Copy ? ", original destroyed, copy committed"
                                                                   : ", copy destroyed, original committed");
            const DeepCopiesOutcome after = DeepCopiesAfterCopy(*kind, seed, kept);
            if (after.commit != plain.commit)
                differs += what + ": the commit gave " + after.commit + " where it gave " + plain.commit;
            if (after.journal != plain.journal)
                differs += what + ": the commit wrote otherwise" + DeepCopiesDiff(plain.journal, after.journal);
            if (after.params != plain.params)
                differs += what + ": the PARAMs differ" + DeepCopiesDiff(plain.params, after.params);
            for (const std::string& g : after.gone)
                if (std::find(plain.gone.begin(), plain.gone.end(), g) == plain.gone.end())
                    differs += what + ": " + g;
        }
        EXPECT_TRUE(differs.empty()) << differs;
    }
    HOST_reset();
}

INSTANTIATE_TEST_SUITE_P(Slice, DeepCopiesSlice, ::testing::Range(0, kDeepCopiesSlices));

TEST(DeepCopies, EveryCopyOwnsItsOwnAndOutlivesTheOriginal)
{
    const std::vector<int> concrete = DeepCopiesConcreteClasses();
    const std::set<int> library(concrete.begin(), concrete.end());
    std::set<std::string> made, filled, copiedSelection, withTexts, withKept;
    for (int id : concrete) {
        const mtest::random::Kind* found = DeepCopiesKindOf(id);
        if (!found)
            continue;
        const mtest::random::Kind& kind = *found;
        const std::uint64_t seed = DeepCopiesSeed(kind, false);
        if (!seed)
            continue; // EveryConcreteClassIsMade names it
        DeepCopiesScene scene;
        DeepCopiesStage(scene, kind, seed, false);
        DeepCopiesObject* original = scene.builder;
        const std::string name = kind.name;
        made.insert(name);
        auto* part = PART_ask_part_of_object_p(nullptr);
        int lists = 0;
        DeepCopiesFill(original, part, lists, 0);
        if (lists)
            filled.insert(name);
        UPDATE_do_update();
        std::set<tag_t> originalOwned;
        DeepCopiesOwned(original, originalOwned);

        // Undone, a copy leaves nothing; the original keeps what it owns.
        const std::set<tag_t> before = DeepCopiesLive();
        const int mark = DeepCopiesOM::UndoSetMark();
        OM_deep_copy_object(original, nullptr);
        DeepCopiesOM::UndoToMark(mark);
        DeepCopiesOM::UndoDeleteToMark(mark);
        EXPECT_EQ(DeepCopiesLive(), before) << name << ": an undone copy left objects";

        auto* copy = static_cast<DeepCopiesOM::MethodicObject*>(OM_deep_copy_object(original, nullptr));
        ASSERT_NE(copy, nullptr) << name;
        std::set<tag_t> copyOwned;
        DeepCopiesOwned(copy, copyOwned);
        const std::map<tag_t, std::vector<tag_t>> copied = DeepCopiesSelections(copyOwned);
        if (std::any_of(copied.begin(), copied.end(), [](const auto& c) { return !c.second.empty(); }))
            copiedSelection.insert(name);
        for (tag_t t : copyOwned)
            EXPECT_FALSE(originalOwned.count(t))
                << name << " shares " << OM_ask_class_name(TAG_ask_pointer_of_tag(t)->GetClassId());
        // Beyond the attributes (merrow::glue::kept): each fixed and logged member as the original's, none of the
        // original's retired sub-builders, every transient member at rest, in the copy and the original between calls.
        const std::multiset<std::string> kept = DeepCopiesKeptValues(original, originalOwned);
        if (!kept.empty())
            withKept.insert(name);
        EXPECT_EQ(DeepCopiesKeptValues(copy, copyOwned), kept) << name << ": the copy keeps other values";
        EXPECT_EQ(merrow::glue::KeptOutOfPlace(copy, original), "") << name << "'s copy shares a retired sub-builder";
        EXPECT_EQ(DeepCopiesKeptOutOfPlace(copy, copyOwned), "") << name << "'s copy:";
        EXPECT_EQ(DeepCopiesKeptOutOfPlace(original, originalOwned), "") << name << ":";

        const std::vector<std::vector<std::string>> texts = DeepCopiesTexts(original);
        if (std::any_of(texts.begin(), texts.end(), [](const auto& t) { return !t.empty(); }))
            withTexts.insert(name);
        std::map<tag_t, std::string> reached;
        DeepCopiesReached(copy, library, reached);
        for (auto& [t, path] : reached)
            path = DeepCopiesShortName(TAG_ask_pointer_of_tag(t)->GetClassId()) + " (" + path + ")";
        static_cast<DeepCopiesOM::MethodicObject*>(original)->cascade_destroy();
        UPDATE_do_update();
        // What the copy holds, owned through the glue's tables or through a plain reference, stays with it.
        std::string went;
        for (const auto& [t, what] : reached)
            if (!TAG_ask_pointer_of_tag(t))
                went += "\n    " + what;
        EXPECT_TRUE(went.empty()) << name << "'s copy held objects that went with the original:" << went;
        EXPECT_EQ(DeepCopiesTexts(copy), texts) << name << ": the copy's texts went with the original";
        DeepCopiesUse(copyOwned, copied, name);
        UPDATE_do_update();

        copy->cascade_destroy();
        UPDATE_do_update();
        for (tag_t t : copyOwned)
            EXPECT_EQ(TAG_ask_pointer_of_tag(t), nullptr) << name << ": the copy's objects outlive it";
        for (tag_t t : HOST_live_tags())
            EXPECT_FALSE(!scene.tree.count(t) && library.count(TAG_ask_pointer_of_tag(t)->GetClassId()))
                << name << " left a " << OM_ask_class_name(TAG_ask_pointer_of_tag(t)->GetClassId());
    }
    HOST_reset();
    // The classes found sharing their selection own a non-empty one in the walk, where the library carries them.
    for (const char* named : {"SurfaceRegions", "FeatureRecognitionBuilder", "GeneralPropertiesBuilder", "CutVolume",
                              "MachiningFeature"}) {
        const std::string full = std::string("VORN::CamBuilder::") + named;
        if (OM_ask_class_id(full.c_str()) == 0)
            continue;
        EXPECT_TRUE(made.count(named)) << named << " was not made";
        EXPECT_TRUE(filled.count(named)) << named << " owns no selection to copy";
        EXPECT_TRUE(copiedSelection.count(named)) << named << "'s copy selects nothing";
    }
    EXPECT_GT(made.size(), 15u);
    EXPECT_FALSE(withTexts.empty()) << "no copy had texts to keep";
    EXPECT_FALSE(withKept.empty()) << "no builder kept a fixed or logged member";
}

// The walk's comparison of what a copy keeps names a copy that lost a value read at creation.
TEST(DeepCopies, TheWalkNamesAKeptValueACopyLost)
{
    namespace CB = VORN::CamBuilder;
    HOST_reset();
    CB::DeepCopiesKeptProbe* original = CB::DeepCopiesKeptProbeFactory::Create();
    auto* copy = static_cast<CB::DeepCopiesKeptProbe*>(OM_deep_copy_object(original, nullptr));
    const std::multiset<std::string> kept = DeepCopiesKeptValues(original, {});
    EXPECT_EQ(DeepCopiesKeptValues(copy, {}), kept);
    copy->Drop();
    EXPECT_NE(DeepCopiesKeptValues(copy, {}), kept);
    EXPECT_EQ(*kept.begin(), "VORN::CamBuilder::DeepCopiesKeptProbe: m_readAtCreation=7 ");
    copy->cascade_destroy();
    original->cascade_destroy();
    HOST_reset();
}

// A copy that raises partway through a list it copies takes back each copy it made, once, and leaves the
// original's list whole.
TEST(DeepCopies, ACopyThatFailsInAListLeavesTheOriginalWhole)
{
    namespace CB = VORN::CamBuilder;
    HOST_reset();
    auto* owner = CB::DeepCopiesCollectionProbeFactory::Create(PART_ask_part_of_object_p(nullptr));
    UICOMPJA_list* list = owner->GetGeometry();
    ASSERT_NE(list, nullptr);
    DeepCopiesObject* items[] = {CB::DeepCopiesSeedProbeFactory::Create(), CB::DeepCopiesSeedProbeFactory::Create(),
                                 CB::DeepCopiesFailingSeedProbeFactory::Create()};
    for (DeepCopiesObject* item : items)
        list->append(item);
    const std::set<tag_t> before = DeepCopiesLive();

    EXPECT_THROW(OM_deep_copy_object(owner, nullptr), VORN::ERROR::Exception);
    UPDATE_do_update();
    EXPECT_EQ(DeepCopiesLive(), before) << "a copy was left, or an original item went";
    ASSERT_EQ(list->count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list->element(i), items[i]);

    owner->cascade_destroy();
    UPDATE_do_update();
    HOST_reset();
}

// A tag a builder keeps that names something copied with it names the copy's own: the original's goes with the
// original, and the copy commits what the original would have.
TEST(DeepCopies, ATagNamingWhatWasCopiedWithItNamesTheCopysOwn)
{
    namespace CB = VORN::CamBuilder;
    mtest::Fixture f;
    NCGRP* g = f.geometry("G");
    CB::FeatureGeomBuilder* original = CB::FeatureGeomBuilderFactory::Create(g);
    CB::InheritableDoubleBuilder* offset = original->GetPartOffsetBuilder();
    ASSERT_NE(offset, nullptr);
    original->SetPartMaterialBuilder(offset->GetObjectTag());
    auto* copy = static_cast<CB::FeatureGeomBuilder*>(OM_deep_copy_object(original, nullptr));
    ASSERT_NE(copy->GetPartOffsetBuilder(), offset);
    EXPECT_EQ(copy->GetPartMaterialBuilder(), copy->GetPartOffsetBuilder()->GetObjectTag());
    original->cascade_destroy();
    UPDATE_do_update();
    EXPECT_EQ(copy->validate_nothrow(), 0);
    copy->commit();
    EXPECT_EQ(g->ask_tag(4000), copy->GetPartOffsetBuilder()->GetObjectTag());
    copy->cascade_destroy();
}

} // namespace
