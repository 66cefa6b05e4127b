/*
 * Turns a flat sequence of path elements into a tree below a given node: a root region, level
 * regions under it or nested in each other, and contours within them. Compose picks the source, a
 * tool path's sub-operations or a motion path's events. The function for that source translates
 * its elements into KvaroStep values, feeds them in order to one KvaroComposer and ends with
 * Finish. Whenever a run ends, the composer calls back with its index range, and the source
 * function fills a new buffered motion path for that contour.
 */
#include "toolpath/CamBuilder_KvaroTpBuilder.hpp"
#include "corvane/motion_path.hpp"
#include "corvane/path.hpp"
#include "dostrel/memory.hpp"
#include "hambry/cmem.hpp"
#include "toolpath/CamBuilder_KvaroTpContourData.hpp"
#include "toolpath/CamBuilder_ToolPath.hpp"
#include "trevalt/tp_node_factory.hpp"

#include <cstring>
#include <functional>

namespace VORN::CamBuilder {

namespace {

// The core's event types in a CEVENT list.
constexpr int kKvaroLevelEvent = 418;
constexpr int kKvaroMotionEvent = 100;
constexpr int kKvaroNameBytes = 134;

// None stands for a motion whose type could not be read; the classification below does not return
// it.
enum class KvaroMoveClass { None, NonCutting, Cutting };

// A code that is not listed counts as cutting, unknown ones included.
KvaroMoveClass KvaroClassifyMotionType(int motionType)
{
    switch (motionType) {
    case 2:
    case 3:
    case 5:
    case 7:
    case 11:
    case 14: return KvaroMoveClass::NonCutting;
    default: return KvaroMoveClass::Cutting;
    }
}

// What one element of the composed sequence is.
struct KvaroStep {
    enum class What { Level, Motion, Gouge, Other } what = What::Other;
    double height = 0;                       // Level
    void* levelData = nullptr;               // Level: what the first level's region holds
    KvaroMoveClass move = KvaroMoveClass::None; // Motion
};

// The composition, the same over a tool path's sub-operations and a motion path's events: regions by level,
// contours by runs of one kind. makeContour(kind, first, last) gives the contour record of a run (first -1: empty).
class KvaroComposer {
public:
    using ContourMaker = std::function<KvaroTpContourData(int kind, int first, int last)>;

    // The root region is added at once, so the node gets one even when no element follows.
    KvaroComposer(Cam::TPNodeFactory* factory, Cam::ITPNode* node, ContourMaker makeContour)
        : m_factory(factory), m_makeContour(std::move(makeContour))
    {
        m_top = m_factory->MakeRegionRootNode(nullptr, nullptr);
        node->AddChild(m_top);
    }

    // The element that ends a run still belongs to it; the next run starts with the element after.
    // With a level at 0, cutting motions at 1 and 2 and a non-cutting one at 3, the contours are
    // kind -1 over 0..0, kind 0 over 1..1 and kind 2 over 2..3, and Finish(3) adds an empty one of
    // kind 1.
    void Step(int index, const KvaroStep& step)
    {
        if (m_runFirst < 0)
            m_runFirst = index;
        switch (step.what) {
        case KvaroStep::What::Level: {
            Cam::ITPNode* contour = Contour(m_kind, index);
            Cam::ITPNode* region = nullptr;
            // A level higher than the last one opens a region under the root; an equal or lower
            // one nests in the current region. Heights 10, 8, 12 put 10 under the root, 8 inside
            // 10, and 12 under the root again.
            if (!m_levelSeen) {
                m_top->AddChild(contour);
                region = m_factory->MakeRegionRootNode(nullptr, step.levelData);
                m_top->AddChild(region);
                m_kind = 0;
            } else if (step.height > m_lastHeight) {
                Current()->AddChild(contour);
                region = m_factory->MakeRegionRootNode(nullptr, nullptr);
                m_top->AddChild(region);
            } else {
                Current()->AddChild(contour);
                region = m_factory->MakeRegionRootNode(nullptr, nullptr);
                Current()->AddChild(region);
            }
            // Changed only after the contour was added, so the run that the level ends stays in
            // the region before it. From the second level on, the kind carries over into the new
            // region.
            m_current = region;
            m_runFirst = -1;
            m_levelSeen = true;
            m_lastHeight = step.height;
            break;
        }
        case KvaroStep::What::Motion:
            // From kind 0 any motion ends the run, even one of class None, which leaves the kind
            // at 0.
            if (m_kind == 0) {
                Close(index);
                m_kind = step.move == KvaroMoveClass::NonCutting ? 1 : step.move == KvaroMoveClass::Cutting ? 2 : 0;
            } else if (step.move == KvaroMoveClass::NonCutting) {
                // From kind -1 the open run simply takes the motion's kind; only a change between
                // 1 and 2 ends it.
                if (m_kind == 2)
                    Close(index);
                m_kind = 1;
            } else if (step.move == KvaroMoveClass::Cutting) {
                if (m_kind == 1)
                    Close(index);
                m_kind = 2;
            }
            break;
        // Joins the open run, or starts one, without touching the kind.
        case KvaroStep::What::Gouge: break;
        case KvaroStep::What::Other:
            // Once a kind is set, each such element ends a run, so two in a row after a motion
            // give two contours. Before that, it stays in the open run and makes it kind 0.
            if (m_kind != -1)
                Close(index);
            m_kind = 0;
            break;
        }
    }

    // Whatever run is open, possibly empty.
    void Finish(int lastIndex)
    {
        // No run is open when the last element ended one or when there were no elements; the
        // contour is then empty, and for an empty input its kind is -1.
        Cam::ITPNode* contour = m_runFirst < 0 ? Contour(m_kind, -1, -1) : Contour(m_kind, lastIndex);
        Current()->AddChild(contour);
        m_runFirst = -1;
    }

private:
    Cam::ITPNode* Current() const { return m_current ? m_current : m_top; }

    Cam::ITPNode* Contour(int kind, int last) { return Contour(kind, m_runFirst, last); }
    Cam::ITPNode* Contour(int kind, int first, int last)
    {
        KvaroTpContourData data = m_makeContour(kind, first, last);
        Cam::ITPNode* contour = m_factory->MakeContourRootNode(0, &data);
        // A factory whose builder did not take the motion path over leaves it to the record's maker.
        if (Cam::IMotionPath* left = data.GetMotionPath())
            left->Release();
        return contour;
    }

    void Close(int index)
    {
        Current()->AddChild(Contour(m_kind, index));
        m_runFirst = -1;
    }

    Cam::TPNodeFactory* m_factory;
    ContourMaker m_makeContour;
    Cam::ITPNode* m_top = nullptr;
    // Null until the first level; contours go to the root region until then.
    Cam::ITPNode* m_current = nullptr;
    // -1 until an element sets it, then 0 for no classified motion, 1 for non-cutting, 2 for
    // cutting.
    int m_kind = -1;
    int m_runFirst = -1;
    bool m_levelSeen = false;
    double m_lastHeight = 0;
};

void KvaroComposeFromToolPath(const Cam::ITPTopol* topol, Cam::ITPNode* node, ToolPath* toolPath)
{
    Cam::ISubop** subops = nullptr;
    // The core's listing of the container, which the tool path does not override.
    int count = static_cast<Cam::ISubopContainer*>(toolPath)->GetSubops(&subops);
    // Also called from Finish, so the listing may be freed only after that. An empty run gets an
    // unfilled path and no sub-operations.
    KvaroComposer composer(topol->GetFactory(), node, [&](int kind, int first, int last) {
        Cam::IMotionPath* path = Cam::MotionPathFactory::MakeBufferedPath();
        if (first < 0)
            return KvaroTpContourData(kind, nullptr, nullptr, path);
        toolPath->PopulateMotionPath(path, subops[first], subops[last]);
        return KvaroTpContourData(kind, subops[first], subops[last], path);
    });
    char name[kKvaroNameBytes];
    for (int i = 0; i < count; ++i) {
        Cam::ISubop* subop = subops[i];
        // Without this reset, a sub-operation that writes no name would pass for the one before
        // it.
        name[0] = '\0';
        subop->GetSubopName(name);
        auto* event = dynamic_cast<PATH_event*>(subop);
        KvaroStep step;
        // LEVEL and GOUGE must match in full, GOTO and CIRCLE only as prefixes.
        if (std::strcmp(name, "LEVEL") == 0) {
            double plane[4] = {0, 0, 0, 0};
            PATH_get_cut_level_plane(event, plane);
            step.what = KvaroStep::What::Level;
            step.height = plane[3];
            step.levelData = subop;
        } else if (std::strncmp(name, "GOTO", 4) == 0 || std::strncmp(name, "CIRCLE", 6) == 0) {
            step.what = KvaroStep::What::Motion;
            VORN::Math::Point3 end{};
            int motionType = 0;
            if (event && PATH_3x_linear(event, &end, &motionType))
                step.move = KvaroClassifyMotionType(motionType);
        } else if (std::strcmp(name, "GOUGE") == 0) {
            step.what = KvaroStep::What::Gouge;
        }
        composer.Step(i, step);
    }
    composer.Finish(count - 1);
    SM_free(subops);
}

void KvaroComposeFromMotionPath(const Cam::ITPTopol* topol, Cam::ITPNode* node, Cam::IMotionPath* motionPath)
{
    CMEM_pool_t pool = CMEM_private_create_pool(8, "KvaroTpBuilder Path event pool");
    CEVENT_list_t list = CEVENT_create_list_pool(pool);
    Cam::AppendPathToCeventList append(list, pool);
    motionPath->Process(append);
    const int count = CEVENT_list_ask_count(list);
    KvaroComposer composer(topol->GetFactory(), node, [&](int kind, int first, int last) {
        Cam::IMotionPath* path = Cam::MotionPathFactory::MakeBufferedPath();
        // With first at -1 the loop does not run and the path stays empty.
        for (int i = first; first >= 0 && i <= last && i < count; ++i)
            path->AppendData(*CEVENT_list_ask_nth(list, i));
        return KvaroTpContourData(kind, nullptr, nullptr, path);
    });
    for (int i = 0; i < count; ++i) {
        const CEVENT_data& event = *CEVENT_list_ask_nth(list, i);
        // Event types other than the two below stay Other; this source yields neither a Gouge step
        // nor a motion of class None.
        KvaroStep step;
        if (event.type == kKvaroLevelEvent) {
            step.what = KvaroStep::What::Level;
            step.height = event.level[3];
            // The event lives in the pool, which goes below: the region would hold it dangling.
            step.levelData = nullptr;
        } else if (event.type == kKvaroMotionEvent) {
            step.what = KvaroStep::What::Motion;
            step.move = KvaroClassifyMotionType(event.motionType);
        }
        composer.Step(i, step);
    }
    composer.Finish(count - 1);
    // Must follow Finish, which still reads the list's events to fill the last contour.
    CMEM_private_delete_pool(pool);
}

} // namespace

KvaroTpBuilder::Owned::~Owned()
{
    if (OM::Object* object = toolPath != NULL_TAG ? TAG_ask_pointer_of_tag(toolPath) : nullptr)
        OM_delete_object(object);
    if (motionPath)
        motionPath->Release();
}

KvaroTpBuilder::KvaroTpBuilder(ToolPath* toolPath) : m_owned(std::make_shared<Owned>())
{
    m_owned->toolPath = toolPath ? toolPath->GetObjectTag() : NULL_TAG;
}

KvaroTpBuilder::KvaroTpBuilder(Cam::IMotionPath* motionPath) : m_owned(std::make_shared<Owned>())
{
    // No reference is added although Owned releases one, so the caller hands its own over.
    m_owned->motionPath = motionPath;
}

KvaroTpBuilder& KvaroTpBuilder::operator=(const Cam::ITPBuilder& other)
{
    // If no other copy holds the former share, its tool path is deleted and its motion path
    // released here.
    if (const auto* builder = dynamic_cast<const KvaroTpBuilder*>(&other))
        m_owned = builder->m_owned;
    return *this;
}

ToolPath* KvaroTpBuilder::GetToolPath() const
{
    OM::Object* object = m_owned->toolPath != NULL_TAG ? TAG_ask_pointer_of_tag(m_owned->toolPath) : nullptr;
    return object ? dynamic_cast<ToolPath*>(object) : nullptr;
}

Cam::IMotionPath* KvaroTpBuilder::GetMotionPath() const { return m_owned->motionPath; }

// Each call adds another root region, so a node should be composed once. When the tool path has
// been deleted meanwhile, the node is left as it was.
int KvaroTpBuilder::Compose(const Cam::ITPTopol* topol, Cam::ITPNode* node)
{
    if (!topol || !node || !topol->GetFactory())
        return 0;
    if (ToolPath* toolPath = GetToolPath())
        KvaroComposeFromToolPath(topol, node, toolPath);
    else if (Cam::IMotionPath* motionPath = GetMotionPath())
        KvaroComposeFromMotionPath(topol, node, motionPath);
    return 0;
}

} // namespace VORN::CamBuilder
