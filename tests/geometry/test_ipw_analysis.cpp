// The fringe-plot analysis of the in-process workpiece and the containment curves that start from its options.
#include "geometry/CamBuilder_IpwAnalysisBuilder.hpp"
#include "geometry/CamBuilder_IpwContainmentCurvesBuilder.hpp"

#include "dostrel/memory.hpp"
#include "dostrel/text.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "yandor/brep.hpp"

#include <gtest/gtest.h>

#include <string>

namespace CB = VORN::CamBuilder;

namespace {

// Members are initialised in the order they are declared, and that order matters: the options take
// the topology tag, so the body comes first, and the memory count comes last so that it already
// includes both. Moving the count up would make the balance checks at the end of the tests fail by
// whatever the options take.
struct Analysis : testing::Test, mtest::Fixture {
    tag_t topology = HOST_create_body();
    Cam::FringePlotOptionsData* data = HOST_create_fringe_plot_options(
        {.colorControlType = 2, .thicknessMode = 1, .specifyDistance = 1.5, .smoothingTolerance = 0.02,
         .featureName = "IPW_CURVES", .topology = topology});
    long memoryBefore = HOST_memory_outstanding();
};

std::string Text(const TEXT_s* t) { return TEXT_ask_utf8(t); }

TEST_F(Analysis, TakesTheColourControlAfterARefreshAndCommitsToItself)
{
    CB::IpwAnalysisBuilder* b = CB::IpwAnalysisBuilderFactory::Create(data);
    EXPECT_EQ(b->GetFringePlotOptionsData(), data);
    EXPECT_EQ(b->GetColorControlType(), 2);
    // One refresh has happened by now, after the creation and two reads. The same count is
    // expected after the commit, so neither setting the colour control nor committing may refresh
    // again.
    EXPECT_EQ(HOST_fringe_plot_refreshes(data), 1);

    // The value 4 differs from the 2 in the options, which lets the checks below tell the
    // builder's own value from the one the options keep.
    b->SetColorControlType(static_cast<JA_IPW_ANALYSIS_BUILDER_color_control>(4));
    EXPECT_EQ(b->commit(), b->GetObjectTag());
    EXPECT_EQ(b->GetColorControlType(), 4);
    // The options stay as the core has them.
    HOST_FringePlotOptions after = HOST_fringe_plot_options(data);
    EXPECT_EQ(after.colorControlType, 2);
    EXPECT_EQ(after.featureName, "IPW_CURVES");
    EXPECT_EQ(HOST_fringe_plot_refreshes(data), 1);
    EXPECT_EQ(b->validate_nothrow(), 0);

    char* name = b->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.IpwAnalysisBuilder");
    // The caller owns the returned name and has to free it before the memory balance is taken.
    SM_free(name);
    b->cascade_destroy();
    EXPECT_EQ(HOST_memory_outstanding(), memoryBefore);
}

TEST_F(Analysis, WithoutOptionsDataTheColourControlStaysZero)
{
    // Null options are a valid input: the creation succeeds, the colour control reads 0 and the
    // commit still answers the builder's own tag.
    CB::IpwAnalysisBuilder* b = CB::IpwAnalysisBuilderFactory::Create(nullptr);
    EXPECT_EQ(b->GetFringePlotOptionsData(), nullptr);
    EXPECT_EQ(b->GetColorControlType(), 0);
    EXPECT_EQ(b->commit(), b->GetObjectTag());
    b->cascade_destroy();
}

TEST_F(Analysis, ContainmentCurvesStartFromTheAnalysisOptions)
{
    CB::IpwAnalysisBuilder* analysis = CB::IpwAnalysisBuilderFactory::Create(data);
    // The position is the second argument, 7. The thickness mode, distance, name, tolerance and
    // topology come from the options that the analysis holds, so each expected value below matches
    // one in the fixture.
    CB::IpwContainmentCurvesBuilder* b = CB::IpwContainmentCurvesBuilderFactory::Create(analysis, 7);
    EXPECT_EQ(b->GetFringePlotOptionsData(), data);
    EXPECT_EQ(b->GetThicknessMode(), 1);
    EXPECT_EQ(b->GetSpecifyDistance(), 1.5);
    EXPECT_EQ(Text(b->GetFeatureName()), "IPW_CURVES");
    EXPECT_EQ(b->GetSmoothingTolerance(), 0.02);
    EXPECT_EQ(b->GetFringePlotTopology(), topology);
    EXPECT_EQ(b->GetPosition(), 7);
    // The point, the distance and the curves have no source in the options and start empty or at
    // zero.
    EXPECT_EQ(b->GetSpecifyPoint(), NULL_TAG);
    EXPECT_EQ(b->GetDistance(), 0.0);
    EXPECT_EQ(b->GetContainmentCurvesLength(), 0);
    EXPECT_EQ(b->validate_nothrow(), 0);
    char* name = b->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.IpwContainmentCurvesBuilder");
    SM_free(name);
    b->cascade_destroy();
    analysis->cascade_destroy();
    EXPECT_EQ(HOST_memory_outstanding(), memoryBefore);
}

TEST_F(Analysis, AnythingButAnAnalysisBuilderLeavesTheCurvesUnbound)
{
    // Two ways to give no usable analysis are tried in the loop, a null pointer and an object of
    // the wrong class. The curves builder serves as that object, since it is a methodic object but
    // no analysis.
    CB::IpwAnalysisBuilder* noOptions = CB::IpwAnalysisBuilderFactory::Create(nullptr);
    CB::IpwContainmentCurvesBuilder* other = CB::IpwContainmentCurvesBuilderFactory::Create(nullptr, 3);
    for (VORN::OM::MethodicObject* analysis : {static_cast<VORN::OM::MethodicObject*>(nullptr),
                                                static_cast<VORN::OM::MethodicObject*>(other)}) {
        CB::IpwContainmentCurvesBuilder* b = CB::IpwContainmentCurvesBuilderFactory::Create(analysis, 5);
        EXPECT_EQ(b->ask_owning_part(), nullptr);
        EXPECT_EQ(b->GetFringePlotOptionsData(), nullptr);
        // The position reads 0 although 5 was passed: an unbound builder drops the argument too.
        // The builder made from an analysis without options, further down, keeps its 5.
        EXPECT_EQ(b->GetPosition(), 0);
        EXPECT_EQ(Text(b->GetFeatureName()), "");
        b->cascade_destroy();
    }
    // An analysis without options: bound, with the position, and nothing from options.
    CB::IpwContainmentCurvesBuilder* b = CB::IpwContainmentCurvesBuilderFactory::Create(noOptions, 5);
    EXPECT_EQ(b->GetPosition(), 5);
    EXPECT_EQ(b->GetThicknessMode(), 0);
    EXPECT_EQ(b->GetFringePlotTopology(), NULL_TAG);
    b->cascade_destroy();
    other->cascade_destroy();
    noOptions->cascade_destroy();
}

TEST_F(Analysis, CurvesAppendAtTheEndOnly)
{
    CB::IpwContainmentCurvesBuilder* b = CB::IpwContainmentCurvesBuilderFactory::Create(nullptr, 0);
    tag_t curve = HOST_create_body();
    // The setter takes an index up to the current length. On an empty list that leaves 0, so 1 is
    // refused. The message gives the range of existing entries, whose upper end is length minus
    // one, here -1.
    VORN::ERROR::Exception e = mtest::Raised([&] { b->SetContainmentCurves(1, curve); });
    EXPECT_EQ(e.Number(), 580100);
    EXPECT_EQ(e.Message(), "Index 1 is out of range (0, -1).");
    EXPECT_EQ(b->GetContainmentCurvesLength(), 0);

    // An index equal to the length appends and a lower one replaces. The first call makes the
    // length 1, the second makes it 2, and the third overwrites the curve at 0, so both entries
    // end up as the topology.
    b->SetContainmentCurves(0, curve);
    b->SetContainmentCurves(1, topology);
    b->SetContainmentCurves(0, topology);
    EXPECT_EQ(b->GetContainmentCurvesLength(), 2);
    EXPECT_EQ(b->GetContainmentCurves(0), topology);
    EXPECT_EQ(b->GetContainmentCurves(1), topology);
    // Reading needs an existing entry, so with two curves the index 2 already fails, while the
    // setter accepted the index equal to the length.
    EXPECT_EQ(mtest::ErrorNumber([&] { b->GetContainmentCurves(2); }), 580100);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->GetContainmentCurves(-1); }), 580100);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->SetContainmentCurves(-1, curve); }), 580100);
    b->SetContainmentCurvesLength(1);
    EXPECT_EQ(b->GetContainmentCurvesLength(), 1);
    b->cascade_destroy();
}

TEST_F(Analysis, EverySetterUndoes)
{
    CB::IpwAnalysisBuilder* analysis = CB::IpwAnalysisBuilderFactory::Create(data);
    CB::IpwContainmentCurvesBuilder* b = CB::IpwContainmentCurvesBuilderFactory::Create(analysis, 7);
    // All attributes of both builders go into one string, so an attribute that undo misses shows
    // up without being named here. A new setter needs a call in the list below to be covered.
    auto snapshot = [&] {
        std::string text;
        for (VORN::OM::Object* o : {static_cast<VORN::OM::Object*>(analysis), static_cast<VORN::OM::Object*>(b)})
            for (const HOST_Attribute& a : HOST_attributes(o))
                text += a.name + "=" + a.value + ";";
        return text;
    };
    const std::string start = snapshot();
    // The objects the setters refer to are made before the mark, so they are outside the span that
    // is undone.
    Cam::FringePlotOptionsData* other = HOST_create_fringe_plot_options({});
    tag_t curve = HOST_create_body();
    UNDO_PYX_mark_t m = mark();
    analysis->SetColorControlType(static_cast<JA_IPW_ANALYSIS_BUILDER_color_control>(9));
    analysis->SetFringePlotOptionsData(other);
    b->SetThicknessMode(static_cast<JA_IPW_CONTAINMENT_CURVES_BUILDER_thickness_mode_value>(3));
    // The local text is initialised and freed by hand around the one call that uses it.
    TEXT_s name;
    TEXT_init_string(&name, "OTHER");
    b->SetFeatureName(&name);
    TEXT_free(&name);
    b->SetSpecifyDistance(9);
    b->SetSmoothingTolerance(9);
    b->SetDistance(9);
    b->SetPosition(9);
    b->SetSpecifyPoint(curve);
    b->SetFringePlotTopology(curve);
    b->SetFringePlotOptionsData(other);
    b->SetContainmentCurves(0, curve);
    // Without this check the test would also pass if the setters changed nothing at all.
    EXPECT_NE(snapshot(), start);
    undo_to(m);
    EXPECT_EQ(snapshot(), start);
    b->cascade_destroy();
    analysis->cascade_destroy();
}

} // namespace
