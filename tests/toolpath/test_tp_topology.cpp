// The topology of an operation's path: regions by cut level and contours by runs of one kind, composed from the
// tool path's sub-operations or from a motion path's events; the minimum tool length over the contours; and who
// releases the tool path and motion paths the builders own.
#include "corvane/motion_path.hpp"
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "corvane/tool_len.hpp"
#include "hambry/cmem.hpp"
#include "kestrin/tp_topol.hpp"
#include "support/fixtures.hpp"
#include "toolpath/CamBuilder_KvaroTpBuilder.hpp"
#include "toolpath/CamBuilder_KvaroTpContourBuilder.hpp"
#include "toolpath/CamBuilder_KvaroTpContourData.hpp"
#include "toolpath/CamBuilder_KvaroTpMinToolLenVisitor.hpp"
#include "toolpath/CamBuilder_KvaroTpNodeFactory.hpp"
#include "toolpath/CamBuilder_KvaroTpRegionRootBuilder.hpp"
#include "toolpath/CamBuilder_KvaroTpTopolFactory.hpp"
#include "toolpath/CamBuilder_ToolPath.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;

// One event of a test path: its type code, sub-operation name, feed index (the motion type PATH_3x_linear gives)
// and level height.
struct TopologyEvent {
    int type;
    const char* name;
    int motionType = 0;
    double height = 0;
};

TopologyEvent TopoLevel(double height) { return {210, "LEVEL", 0, height}; }
TopologyEvent TopoGoto(int motionType) { return {150, "GOTO/1,0,0", motionType}; }
TopologyEvent TopoCircle() { return {156, "CIRCLE/1,0,0", 4}; }
TopologyEvent TopoOther(const char* name = "COOLANT") { return {210, name}; }

// The tree as text: each node by its name, a contour with the events of its motion path (numbers from 1), a region
// holding an event with "@<number>", children in braces.
class TopologyText {
public:
    explicit TopologyText(std::vector<tag_t> events) : m_events(std::move(events)) {}

    std::string operator()(const Cam::ITPNode* node) const
    {
        std::string text = node->GetName();
        if (auto* contour = dynamic_cast<CB::KvaroTpContourBuilder*>(node->GetBuilder())) {
            Cam::RecordingMotionPath out;
            contour->Output(nullptr, &out);
            text += "[";
            for (std::size_t i = 0; i < out.Data().size(); ++i)
                text += (i ? " " : "") + Number(out.Data()[i].event);
            text += "]";
        }
        if (auto* region = dynamic_cast<CB::KvaroTpRegionRootBuilder*>(node->GetBuilder()); region && region->GetData())
            text += "@" + Number(dynamic_cast<VORN::OM::Object*>(static_cast<Cam::ISubop*>(region->GetData()))
                                     ->GetObjectTag());
        if (node->GetChildCount() == 0)
            return text;
        text += "{";
        for (std::size_t i = 0; i < node->GetChildren().size(); ++i)
            text += (i ? ", " : "") + (*this)(node->GetChildren()[i]);
        return text + "}";
    }

private:
    std::string Number(tag_t tag) const
    {
        for (std::size_t i = 0; i < m_events.size(); ++i)
            if (m_events[i] == tag)
                return std::to_string(i + 1);
        return "?";
    }
    std::vector<tag_t> m_events;
};

class TpTopologyTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        delete m_topol;
        CMEM_private_delete_pool(m_pool);
    }

    // The operation's path of the events, its topology made and composed; the tree below the path root as text.
    std::string Compose(const std::vector<TopologyEvent>& events)
    {
        std::vector<int> types;
        for (const TopologyEvent& e : events)
            types.push_back(e.type);
        PATH_entity* path = HOST_create_tool_path(op, types);
        std::vector<tag_t> tags;
        std::size_t i = 0;
        for (PATH_event* e = path->ask_first_event(); e; e = path->ask_next_event(e, 1), ++i) {
            PATH_event_data& d = HOST_event_data(e);
            d.subopName = events[i].name;
            d.feedIndex = events[i].motionType;
            d.levelPlane[3] = events[i].height;
            tags.push_back(e->GetObjectTag());
        }
        m_topol = CB::KvaroTpTopolFactory::MakeKvaroTpTopol(op, m_pool);
        EXPECT_EQ(m_topol->Compose(), 0);
        return TopologyText(tags)(m_topol->GetRoot());
    }

    mtest::Fixture f;
    CUTTER* tool = f.tool("T1");
    OPR* op = f.operation("O", f.group("G"), {.tool = tool});
    CMEM_pool_t m_pool = CMEM_private_create_pool(8, "topology test");
    Cam::TPTopol* m_topol = nullptr;
};

TEST_F(TpTopologyTest, RegionsFollowTheCutLevels)
{
    // Without levels: one top region holding the contours in order.
    EXPECT_EQ(Compose({TopoGoto(4), TopoGoto(4), TopoGoto(2), TopoGoto(2), TopoGoto(4)}),
              "Path root{Level{Cut contour[1 2 3], Non-cut contour[4 5], Cut contour[]}}");
    delete m_topol;
    m_topol = nullptr;

    // A lower level nests in the level before; a higher one hangs under the top region. The first level's region
    // holds its event.
    EXPECT_EQ(Compose({TopoLevel(10), TopoGoto(4), TopoGoto(4), TopoLevel(5), TopoGoto(4), TopoLevel(10),
                       TopoGoto(4)}),
              "Path root{Level{Unknown contour type[1], Level@1{Non-motion contour[2], Cut contour[3 4], "
              "Level{Cut contour[5 6]}}, Level{Cut contour[7]}}}");
}

TEST_F(TpTopologyTest, RunsCloseByKind)
{
    // Three non-motion events: a contour of the first two, then one of the third alone.
    EXPECT_EQ(Compose({TopoOther(), TopoOther(), TopoOther()}),
              "Path root{Level{Non-motion contour[1 2], Non-motion contour[3], Non-motion contour[]}}");
    delete m_topol;
    m_topol = nullptr;

    // A cutting move opens a run without closing one; the rapid closes it; a gouge stays in its run; a circle
    // (no linear motion first) classifies nothing.
    EXPECT_EQ(Compose({TopoGoto(4), TopoGoto(4), TopoOther("GOUGE"), TopoGoto(2), TopoCircle(), TopoGoto(5),
                       TopoGoto(4), TopoOther()}),
              "Path root{Level{Cut contour[1 2 3 4], Non-cut contour[5 6 7], Cut contour[8], "
              "Non-motion contour[]}}");
}

TEST_F(TpTopologyTest, NonCuttingMotionTypes)
{
    struct Row {
        int motionType;
        const char* contour;
    };
    for (Row row : {Row{1, "Cut contour"}, Row{2, "Non-cut contour"}, Row{3, "Non-cut contour"},
                    Row{4, "Cut contour"}, Row{5, "Non-cut contour"}, Row{6, "Cut contour"},
                    Row{7, "Non-cut contour"}, Row{11, "Non-cut contour"}, Row{13, "Cut contour"},
                    Row{14, "Non-cut contour"}, Row{15, "Cut contour"}}) {
        SCOPED_TRACE(row.motionType);
        EXPECT_EQ(Compose({TopoGoto(row.motionType)}), std::string("Path root{Level{") + row.contour + "[1]}}");
        delete m_topol;
        m_topol = nullptr;
    }
}

TEST_F(TpTopologyTest, AnEmptyPathGivesOneEmptyContour)
{
    EXPECT_EQ(Compose({}), "Path root{Level{Unknown contour type[]}}");
}

TEST_F(TpTopologyTest, ComposedFromAMotionPath)
{
    auto event = [](int type, int motionType, double height) {
        CEVENT_data d;
        d.type = type;
        d.motionType = motionType;
        d.level[3] = height;
        return d;
    };
    // 418 is the level, 100 the motion; any other type, a gouge's too, is a non-motion event.
    std::vector<CEVENT_data> events = {event(418, 0, 10), event(100, 4, 0), event(100, 2, 0), event(418, 0, 5),
                                       event(100, 4, 0), event(7, 0, 0), event(100, 14, 0)};
    for (std::size_t i = 0; i < events.size(); ++i)
        events[i].event = static_cast<tag_t>(1000 + i);
    Cam::IMotionPath* motion = Cam::MotionPathFactory::MakeBufferedPath();
    for (const CEVENT_data& d : events)
        motion->AppendData(d);
    std::vector<tag_t> tags;
    for (const CEVENT_data& d : events)
        tags.push_back(d.event);

    auto* factory = new (m_pool) CB::KvaroTpNodeFactory(m_pool);
    m_topol = new Cam::TPTopol(factory, new Cam::TPPathRoot(new CB::KvaroTpBuilder(motion)),
                               Cam::TPIteratorFactory::MakeDepthFirstTreeIterator());
    EXPECT_EQ(m_topol->Compose(), 0);
    EXPECT_EQ(TopologyText(tags)(m_topol->GetRoot()),
              "Path root{Level{Unknown contour type[1], Level{Non-motion contour[2], Cut contour[3], "
              "Non-cut contour[4], Level{Non-cut contour[5], Cut contour[6], Non-motion contour[7], "
              "Non-cut contour[]}}}}");
    // The events lived in the pool, gone now: the first level's region holds none of them.
    auto* firstLevel = dynamic_cast<CB::KvaroTpRegionRootBuilder*>(
        m_topol->GetRoot()->GetChildren()[0]->GetChildren()[1]->GetBuilder());
    ASSERT_NE(firstLevel, nullptr);
    EXPECT_EQ(firstLevel->GetData(), nullptr);
    EXPECT_EQ(HOST_cmem_pools_made("KvaroTpBuilder Path event pool"), 1);
    EXPECT_EQ(HOST_cmem_pools_alive("KvaroTpBuilder Path event pool"), 0);
}

TEST_F(TpTopologyTest, MinimumToolLengthIsTheLargestOverTheContours)
{
    TOOL_LEN_s toolLen{7};
    Compose({TopoGoto(4), TopoGoto(2), TopoGoto(4), TopoGoto(4), TopoOther()});
    const int alive = HOST_buffered_paths_alive();
    HOST_script_min_tool_lengths({3, 7.5, 2, 1});
    CB::KvaroTpMinToolLenVisitor visitor(m_topol, &toolLen);
    EXPECT_EQ(m_topol->Traverse(&visitor), 0);
    EXPECT_DOUBLE_EQ(visitor.GetMinToolLen(), 7.5);
    EXPECT_EQ(visitor.GetNumberOfPasses(), 1);
    EXPECT_EQ(visitor.GetTPTopol(), m_topol);
    EXPECT_EQ(visitor.GetToolLenObject(), &toolLen);
    // One path per contour, each holding the contour's events, each released.
    std::vector<int> sizes;
    for (const HOST_MinToolLenCall& call : HOST_min_tool_len_calls()) {
        EXPECT_EQ(call.toolLen, &toolLen);
        sizes.push_back(call.events);
    }
    EXPECT_EQ(sizes, (std::vector<int>{2, 1, 2, 0}));
    EXPECT_EQ(HOST_buffered_paths_alive(), alive);

    // No contours: 0.
    Cam::TPTopol bare(nullptr, new Cam::TPPathRoot(nullptr), nullptr);
    CB::KvaroTpMinToolLenVisitor none(&bare, &toolLen);
    HOST_script_min_tool_lengths({9});
    EXPECT_EQ(bare.Traverse(&none), 0);
    EXPECT_EQ(none.GetMinToolLen(), 0);
}

TEST_F(TpTopologyTest, CopiesOfAPathRootBuilderReleaseWhatTheyOwnOnce)
{
    HOST_create_tool_path(op, {150, 150});
    auto* path = static_cast<PATH_entity*>(TAG_ask_pointer_of_tag(op->ask_path()));
    {
        auto builder = std::make_unique<CB::KvaroTpBuilder>(CB::ToolPathFactory::Create(path, op, tool));
        ASSERT_NE(builder->GetToolPath(), nullptr);
        auto copy = std::make_unique<CB::KvaroTpBuilder>(*builder);
        std::unique_ptr<Cam::ITPBuilder> clone(builder->Clone());
        CB::KvaroTpBuilder assigned(static_cast<Cam::IMotionPath*>(nullptr));
        assigned = static_cast<const Cam::ITPBuilder&>(*builder);
        builder.reset();
        copy.reset();
        clone.reset();
        EXPECT_EQ(HOST_live_objects(CB::ToolPathClassId).size(), 1u);
        EXPECT_NE(assigned.GetToolPath(), nullptr);
    }
    EXPECT_TRUE(HOST_live_objects(CB::ToolPathClassId).empty());

    const int alive = HOST_buffered_paths_alive();
    {
        CB::KvaroTpBuilder builder(Cam::MotionPathFactory::MakeBufferedPath());
        CB::KvaroTpBuilder copy(builder);
        std::unique_ptr<Cam::ITPBuilder> clone(copy.Clone());
        CB::KvaroTpBuilder other(Cam::MotionPathFactory::MakeBufferedPath());
        other = static_cast<const Cam::ITPBuilder&>(*clone);
        // The builder assigned to gave up its own path: released then, once.
        EXPECT_EQ(HOST_buffered_paths_alive(), alive + 1);
    }
    EXPECT_EQ(HOST_buffered_paths_alive(), alive);
}

TEST_F(TpTopologyTest, ContourBuildersShareTheirMotionPath)
{
    const int alive = HOST_buffered_paths_alive();
    Cam::IMotionPath* motion = Cam::MotionPathFactory::MakeBufferedPath();
    CEVENT_data d;
    d.event = 42;
    motion->AppendData(d);
    CB::KvaroTpContourData data(2, nullptr, nullptr, motion);
    {
        auto builder = std::make_unique<CB::KvaroTpContourBuilder>(&data);
        EXPECT_EQ(data.GetMotionPath(), nullptr);
        std::unique_ptr<Cam::ITPBuilder> clone(builder->Clone());
        CB::KvaroTpContourBuilder copy(*builder);
        CB::KvaroTpContourBuilder assigned;
        assigned = static_cast<const Cam::ITPBuilder&>(*clone);
        builder.reset();
        clone.reset();
        EXPECT_EQ(HOST_buffered_paths_alive(), alive + 1);
        EXPECT_STREQ(assigned.GetName(), "Cut contour");
        Cam::RecordingMotionPath out;
        EXPECT_EQ(copy.Output(nullptr, &out), 0);
        ASSERT_EQ(out.Data().size(), 1u);
        EXPECT_EQ(out.Data()[0].event, 42u);
        assigned.Display(nullptr);
        EXPECT_EQ(HOST_motion_path_displays().size(), 1u);
    }
    EXPECT_EQ(HOST_buffered_paths_alive(), alive);

    // A builder made without a record: kind -1, no path; its output processes nothing.
    CB::KvaroTpContourBuilder none(nullptr);
    EXPECT_STREQ(none.GetName(), "Unknown contour type");
    EXPECT_EQ(none.GetMotionPath(), nullptr);
    Cam::RecordingMotionPath out;
    EXPECT_EQ(none.Output(nullptr, &out), 0);
    EXPECT_TRUE(out.Data().empty());
}

TEST_F(TpTopologyTest, ContourNames)
{
    struct Row {
        int kind;
        const char* name;
    };
    for (Row row : {Row{0, "Non-motion contour"}, Row{1, "Non-cut contour"}, Row{2, "Cut contour"},
                    Row{-1, "Unknown contour type"}, Row{3, "Unknown contour type"}}) {
        CB::KvaroTpContourData data(row.kind, nullptr, nullptr, nullptr);
        EXPECT_STREQ(CB::KvaroTpContourBuilder(&data).GetName(), row.name);
    }
    EXPECT_STREQ(CB::KvaroTpRegionRootBuilder().GetName(), "Level");
}

TEST_F(TpTopologyTest, TheTopologyOwnsItsToolPath)
{
    HOST_create_tool_path(op, {150, 210});
    m_topol = CB::KvaroTpTopolFactory::MakeKvaroTpTopol(op, m_pool);
    auto* builder = dynamic_cast<CB::KvaroTpBuilder*>(m_topol->GetRoot()->GetBuilder());
    ASSERT_NE(builder, nullptr);
    CB::ToolPath* toolPath = builder->GetToolPath();
    ASSERT_NE(toolPath, nullptr);
    EXPECT_EQ(toolPath->GetOperation(), op);
    EXPECT_EQ(toolPath->GetCutter(), tool);
    EXPECT_EQ(m_topol->GetRoot()->GetKind(), Cam::ITPNode::Kind::PathRoot);
    // Pattern roots get no builder from this factory.
    std::unique_ptr<Cam::ITPNode> pattern(m_topol->GetFactory()->MakePatternRootNode(nullptr));
    EXPECT_EQ(pattern->GetBuilder(), nullptr);
    delete m_topol;
    m_topol = nullptr;
    EXPECT_TRUE(HOST_live_objects(CB::ToolPathClassId).empty());
}

} // namespace
