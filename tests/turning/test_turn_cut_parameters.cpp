// The turning cut-parameter page: every item made on the operation's indices, in the order of creation, corners
// and the cut depth made once, and a page that writes nothing by itself.
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "milling/CamBuilder_StepoverBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "turning/CamBuilder_ChipControl.hpp"
#include "turning/CamBuilder_ContourAngle.hpp"
#include "turning/CamBuilder_CutDwell.hpp"
#include "turning/CamBuilder_FinishTurningStepoverBuilder.hpp"
#include "turning/CamBuilder_InitialProfilePlunge.hpp"
#include "turning/CamBuilder_MinCutDepth.hpp"
#include "turning/CamBuilder_MinCutLength.hpp"
#include "turning/CamBuilder_MultiRamp.hpp"
#include "turning/CamBuilder_ReliefCut.hpp"
#include "turning/CamBuilder_ReliefPlunge.hpp"
#include "turning/CamBuilder_TurnConcaveCornerControl.hpp"
#include "turning/CamBuilder_TurnCornerControlBuilder.hpp"
#include "turning/CamBuilder_TurnCutParameters.hpp"
#include "turning/CamBuilder_TurnCutterClearance.hpp"
#include "turning/CamBuilder_TurnOverlap.hpp"
#include "turning/CamBuilder_TurnRoughFinishCutMethodBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFinishDirectionBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFinishDwellBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFinishMachiningSequenceBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFinishSpringPassesBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFinishStopAtBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFinishTestCut.hpp"
#include "turning/CamBuilder_TurnRoughRampingModeBuilder.hpp"
#include "turning/CamBuilder_TurnStock.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;
using Page = CB::TurnCutParameters;

// Test fixture over one turning operation in one group. GoogleTest builds a new object for each
// test, so a subtype or stored value set by one test does not reach the next through these
// members. Pages are not owned here: a test that opens one destroys it itself.
struct TurnCutPage : ::testing::Test {
    // Stays first: g and op are initialised through f, and members are initialised in the order
    // they are declared, so g must likewise stay ahead of op.
    Fixture f;
    NCGRP* g = f.group("G");
    TROPR* op = f.make_operation<TROPR>("R", g);

    // Makes a new page on each call, over the same operation. The undo test relies on this to hold
    // two pages with separate items at once.
    Page* Open() { return CB::TurnCutParametersFactory::Create(op); }

    // The thirty item builders in the order the page makes them.
    static std::vector<std::pair<const char*, std::function<VORN::OM::TaggedObject*(Page*)>>> Items()
    {
        // The getters return different builder classes, so each is wrapped in a lambda that
        // converts its result to the common TaggedObject pointer. The order of the rows is itself
        // an expectation: the creation-order test walks them and demands rising tags, so a new
        // item belongs at the place where the page makes it, not at the end of the list.
        return {
            {"relief plunge", [](Page* p) { return p->GetReliefPlunge(); }},
            {"relief cut", [](Page* p) { return p->GetReliefCut(); }},
            {"dwell", [](Page* p) { return p->GetCutDwell(); }},
            {"profile strategy", [](Page* p) { return p->GetTrfoperCutMethodBuilder(); }},
            {"direction", [](Page* p) { return p->GetTrfoprDirectionBuilder(); }},
            {"initial profile plunge", [](Page* p) { return p->GetInitialProfilePlunge(); }},
            {"stop position", [](Page* p) { return p->GetTurnRoughFinishStopAtBuilder(); }},
            {"spring passes", [](Page* p) { return p->GetTurnRoughFinishSpringPassesBuilder(); }},
            {"minimum cut depth", [](Page* p) { return p->GetMinCutDepth(); }},
            {"minimum cut length", [](Page* p) { return p->GetMinCutLength(); }},
            {"chip control", [](Page* p) { return p->GetChipControl(); }},
            {"part stock", [](Page* p) { return p->GetTurnPartStock(); }},
            {"profile stock", [](Page* p) { return p->GetTurnProfileStock(); }},
            {"blank stock", [](Page* p) { return p->GetTurnBlankStock(); }},
            {"normal corner", [](Page* p) { return p->GetCornerNormal(); }},
            {"shallow corner", [](Page* p) { return p->GetCornerShallow(); }},
            {"concave corner", [](Page* p) { return p->GetCornerConcave(); }},
            {"face angle", [](Page* p) { return p->GetContourFaceAngle(); }},
            {"diameter angle", [](Page* p) { return p->GetContourDiameterAngle(); }},
            {"steep angle", [](Page* p) { return p->GetContourSteepAngle(); }},
            {"level angle", [](Page* p) { return p->GetContourLevelAngle(); }},
            {"ramping mode", [](Page* p) { return p->GetRampingMode(); }},
            {"multiple ramp", [](Page* p) { return p->GetMultiRamp(); }},
            {"cut depth", [](Page* p) { return p->GetCutDepthBuilder(); }},
            {"overlap", [](Page* p) { return p->GetTurnOverlap(); }},
            {"finish dwell", [](Page* p) { return p->GetTurnRoughFinishDwellBuilder(); }},
            {"machining sequence", [](Page* p) { return p->GetTurnRoughFinishMachiningSequenceBuilder(); }},
            {"cutter clearance", [](Page* p) { return p->GetTurnCutterClearance(); }},
            {"test cut", [](Page* p) { return p->GetTestCut(); }},
            {"secondary test cut", [](Page* p) { return p->GetSecondaryTestCut(); }},
        };
    }
    static std::vector<int> Indices(int count, const std::function<int(int)>& at)
    {
        // Collects at(0) to at(count - 1) so that a whole index list is compared in one
        // expectation. A builder with one index too many or too few then fails by the length of
        // the list, even if the leading values agree; a count of zero gives an empty list.
        std::vector<int> indices;
        for (int i = 0; i < count; ++i)
            indices.push_back(at(i));
        return indices;
    }
};

TEST_F(TurnCutPage, ClassAndNullParam)
{
    // The null check has to raise out of the factory itself. No page comes back from this call, so
    // there is none to destroy.
    const VORN::ERROR::Exception e = mtest::Raised([] { CB::TurnCutParametersFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), -1);
    EXPECT_EQ(e.Message(), "Cutting Parameters Builder class requires PARAM object.");
    EXPECT_EQ(e.File(), "CamBuilder_TurnCutParameters");

    HOST_ClassInfo info{};
    // An assertion, not an expectation, since the checks that follow read fields which are filled
    // in when the class is found.
    ASSERT_TRUE(HOST_class_info(CB::TurnCutParametersClassId, &info));
    EXPECT_EQ(info.parent, "VORN::CamBuilder::CutParameters");
    EXPECT_EQ(info.schema, "VORN::CamBuilder::TurnCutParameters");
    // The number equals the thirty item builders in Items() plus the eight plain settings that the
    // undo test changes: 30 + 8 = 38. A new attribute on the page changes this count and should
    // also be covered in one of those two places.
    EXPECT_EQ(info.attributeCount, 38);
    Page* page = Open();
    EXPECT_EQ(mtest::JournalName(page), "CAM.TurnCutParameters");
    page->destroy();
}

TEST_F(TurnCutPage, EveryItemIsMadeInItsOrderWhateverTheSubtype)
{
    // The subtype is set before the page is opened, so the page is built under it. Both values
    // must give the same set of items in the same order.
    for (int subtype : {510, 540}) {
        HOST_set_subtype(op, subtype);
        Page* page = Open();
        // Starts below any real tag, so the first item is compared like the others. The comparison
        // is strict, which also catches one builder being handed out under two names.
        tag_t previous = NULL_TAG;
        for (const auto& [name, item] : Items()) {
            VORN::OM::TaggedObject* builder = item(page);
            // Stops the test on a missing item, because the next statements dereference the
            // pointer.
            ASSERT_NE(builder, nullptr) << name << ", subtype " << subtype;
            // Tags grow with creation.
            EXPECT_GT(builder->GetObjectTag(), previous) << name << ", subtype " << subtype;
            previous = builder->GetObjectTag();
        }
        // The getter's declared type does not settle which class was made, so the cast checks the
        // concrete one, for both subtypes.
        EXPECT_NE(dynamic_cast<CB::FinishTurningStepoverBuilder*>(page->GetCutDepthBuilder()), nullptr);
        // Both getters give objects that fit the same slot, as the undo test shows by storing one
        // in place of the other. This flag is what tells them apart.
        EXPECT_FALSE(page->GetTestCut()->GetIsSecondaryTestCut());
        EXPECT_TRUE(page->GetSecondaryTestCut()->GetIsSecondaryTestCut());
        page->destroy();
    }
}

TEST_F(TurnCutPage, ItemsAreBoundToTheirIndices)
{
    Page* page = Open();
    // The normal corner has two indices and the shallow one three, and the flag must agree with
    // the list: 2642 to 2644 go with a shallow corner, 2640 and 2641 do not.
    const struct {
        const char* name;
        CB::TurnCornerControlBuilder* corner;
        std::vector<int> indices;
        bool shallow;
    } corners[] = {{"normal", page->GetCornerNormal(), {2640, 2641}, false},
                   {"shallow", page->GetCornerShallow(), {2642, 2643, 2644}, true}};
    for (const auto& c : corners) {
        // The builder's own count drives the list, so the number of indices is checked together
        // with their values.
        EXPECT_EQ(Indices(c.corner->GetParamIndexNum(), [&](int i) { return c.corner->GetParamIndex(i); }), c.indices)
            << c.name;
        EXPECT_EQ(c.corner->IsShallowCorner(), c.shallow) << c.name;
    }
    // Kept out of the table above because its class differs from that of the other two corners.
    CB::TurnConcaveCornerControl* concave = page->GetCornerConcave();
    EXPECT_EQ(Indices(concave->GetParamIndexNum(), [&](int i) { return concave->GetParamIndex(i); }),
              (std::vector<int>{2645, 2646, 2647}));

    // Each stock holds three value builders, listed as constant, face and radial. The part stock's
    // indices are scattered (265, 502, 503), while the other two stocks use consecutive runs, so
    // the part stock's cannot be derived by counting up from the first.
    const struct {
        CB::TurnStock* stock;
        std::vector<int> indices;
    } stocks[] = {{page->GetTurnPartStock(), {265, 502, 503}},
                  {page->GetTurnProfileStock(), {2650, 2651, 2652}},
                  {page->GetTurnBlankStock(), {2656, 2657, 2658}}};
    for (const auto& s : stocks)
        EXPECT_EQ((std::vector<int>{s.stock->GetConstantStock()->GetParamIndex(),
                                    s.stock->GetFaceStock()->GetParamIndex(),
                                    s.stock->GetRadialStock()->GetParamIndex()}),
                  s.indices);

    // Four angles of two indices each, running without a gap from 2740 to 2747. Two getters
    // swapped by mistake would show as a shifted pair.
    const struct {
        CB::ContourAngle* angle;
        std::vector<int> indices;
    } angles[] = {{page->GetContourFaceAngle(), {2740, 2741}},
                  {page->GetContourDiameterAngle(), {2742, 2743}},
                  {page->GetContourSteepAngle(), {2744, 2745}},
                  {page->GetContourLevelAngle(), {2746, 2747}}};
    for (const auto& a : angles)
        EXPECT_EQ((std::vector<int>{a.angle->GetParamIndex(0), a.angle->GetParamIndex(1)}), a.indices);
    page->destroy();
}

TEST_F(TurnCutPage, PageAloneWritesNothingAndGoesWithEveryItem)
{
    // Counted before the page exists, so that the final comparison covers the page, the items it
    // made and whatever the commit created.
    const int objects = HOST_live_object_count();
    Page* page = Open();
    // Two values of the page itself and one inside a nested item are changed first. With something
    // to write at both levels, the empty journal shows that committing the page writes neither its
    // own settings nor those of its items.
    page->SetUndercutTog(1);
    page->SetFillets(static_cast<JA_CUT_PARAMETERS_fillets_types>(1));
    page->GetTurnPartStock()->GetConstantStock()->SetValue(2.5);
    EXPECT_EQ(Fixture::journal_of([&] { page->CommitTo(); }), std::vector<std::string>{});
    page->destroy();
    EXPECT_EQ(HOST_live_object_count(), objects);
}

TEST_F(TurnCutPage, EverySetterIsUndone)
{
    // Two pages over one operation: the second supplies builders of the right classes with tags
    // different from those of the first.
    Page* page = Open();
    Page* other = Open();
    // Flattens the page into one string: the eight settings, then the tag of each item. Items are
    // compared by tag and not by content, so a replaced builder shows even if it holds the same
    // values.
    auto state = [&] {
        std::string s = std::to_string(page->GetUndercutTog()) + std::to_string(page->GetContinuousCutsOnly()) +
                        std::to_string(page->GetCleanupControl()) + std::to_string(page->GetOmitLastPass()) +
                        std::to_string(page->GetProfiling()) + std::to_string(page->GetProfilingOverrideAutodetect()) +
                        std::to_string(page->GetFillets()) + std::to_string(page->GetCutDepthAlternate());
        for (const auto& [name, item] : Items())
            s += "|" + std::to_string(item(page)->GetObjectTag());
        return s;
    };
    // Both pages are open before the mark is set, so the undo takes back the setters and leaves
    // the pages themselves alive.
    const std::string before = state();
    const UNDO_PYX_mark_t mark = f.mark();
    page->SetUndercutTog(1);
    page->SetContinuousCutsOnly(static_cast<JA_CUT_PARAMETERS_cut_connection_types>(1));
    page->SetCleanupControl(static_cast<JA_CUT_PARAMETERS_cleanup_control_types>(2));
    page->SetOmitLastPass(true);
    page->SetProfiling(true);
    page->SetProfilingOverrideAutodetect(static_cast<JA_CUT_PARAMETERS_profile_cut_regions_types>(3));
    page->SetFillets(static_cast<JA_CUT_PARAMETERS_fillets_types>(1));
    page->SetCutDepthAlternate(static_cast<JA_CUT_PARAMETERS_finish_passes_types>(1));
    // Swap two items between the pages, and back at the undo.
    page->SetTestCut(other->GetSecondaryTestCut());
    page->SetTurnOverlap(other->GetTurnOverlap());
    EXPECT_NE(state(), before);
    // The undo has to come before the pages are destroyed. Until then both refer to the same
    // overlap builder, and destroying a page takes its items with it.
    f.undo_to(mark);
    EXPECT_EQ(state(), before);
    page->destroy();
    other->destroy();
}

} // namespace
