// The NC assistant: the analysis record it hands to the core, how it colours the groups of faces the core finds
// and puts the earlier colours back, and what it frees.
#include "ambrel/customer_defaults.hpp"
#include "corvane/nca.hpp"
#include "dostrel/memory.hpp"
#include "ferlow/color.hpp"
#include "ferlow/select.hpp"
#include "jurrin/display_services.hpp"
#include "kelmora/entity_display.hpp"
#include "kelmora/part.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/plane.hpp"
#include "lurrin/point.hpp"
#include "support/fixtures.hpp"
#include "toolpath/CamBuilder_NCAssistantBuilder.hpp"

#include <gtest/gtest.h>
#include <array>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;

// The cast lets a test hand over plain numbers, including 7 and 9, which the tests use as types
// that leave tolerance and range untouched.
JA_NCASSISTANT_BUILDER_analysis_types NcaType(int type) { return static_cast<JA_NCASSISTANT_BUILDER_analysis_types>(type); }

// The constructor body runs once f is built and before a test can call Make. That order matters
// because a new builder takes its save setting from the customer default when it is created, so a
// test that wants the other value has to set it before Make.
class NcAssistantTest : public ::testing::Test {
protected:
    // Analysis colours are only shown unless a test has them saved too.
    NcAssistantTest() { HOST_set_CCD_nca_save_face_colors(0); }

    // Each call gives a new builder on the same part, so a test that loops over rows calls it once
    // a round to keep ranges, types and results of one row out of the next.
    CB::NCAssistantBuilder* Make()
    {
        return CB::NCAssistantBuilderFactory::Create(static_cast<PART_part*>(TAG_ask_pointer_of_tag(f.part())));
    }
    // n faces of the part, face i inheriting colour 10 + i.
    std::vector<tag_t> Faces(int n)
    {
        // Points at (i, 0, 0) serve as the faces, since the tests need only distinct tags that
        // carry a colour. The inherited colours start at 10 and the group colours at 101, so a
        // shown colour tells at once whether a face is coloured or restored.
        std::vector<tag_t> faces;
        for (int i = 0; i < n; ++i) {
            faces.push_back(HOST_create_point(i, 0, 0));
            HOST_set_inherited_color(faces.back(), 10 + i);
        }
        return faces;
    }
    // The vector is taken by value so that data() gives a writable array and the caller's list
    // stays as it is. The copy is gone when this returns, yet tests read the selection afterwards,
    // so the builder cannot depend on the array it was given.
    static void Select(CB::NCAssistantBuilder* b, std::vector<tag_t> faces)
    {
        b->SetFaces(static_cast<int>(faces.size()), faces.data());
    }
    // Reads what is displayed, in the order of the faces passed in. That is not the same as the
    // colour stored on the face, which HOST_entity_display gives.
    static std::vector<int> Shown(const std::vector<tag_t>& faces)
    {
        std::vector<int> colors;
        for (tag_t face : faces)
            colors.push_back(HOST_shown_color(face));
        return colors;
    }
    // Distinct values for every range and tolerance.
    static void SetRanges(CB::NCAssistantBuilder* b)
    {
        // Type 0 reads the level pair, types 1 and 2 the radius pair and type 3 the angle pair.
        // Because no two values are equal, a type that picked up another type's range or tolerance
        // fails its row.
        b->SetMinimumLevel(-5), b->SetMaximumLevel(5);
        b->SetMinimumRadius(1), b->SetMaximumRadius(9);
        b->SetMinimumAngle(10), b->SetMaximumAngle(80);
        b->SetDistanceTolerance(0.2), b->SetAngleTolerance(0.3), b->SetRadiusTolerance(0.4);
    }

    mtest::Fixture f;
};

TEST_F(NcAssistantTest, StartsWithAnEmptySelectionAndTheCustomerDefault)
{
    // Replaces the 0 set by the constructor, and has to come before Make because the builder reads
    // the default on creation.
    HOST_set_CCD_nca_save_face_colors(1);
    CB::NCAssistantBuilder* b = Make();
    EXPECT_EQ(mtest::JournalName(b), "CAM.NCAssistantBuilder");
    EXPECT_TRUE(b->GetSaveFaceColorsOnExit());
    EXPECT_FALSE(b->GetIsColorChanged());
    ASSERT_NE(b->GetFacesToAnalyze(), nullptr);
    EXPECT_EQ(b->GetFacesToAnalyze()->count(), 0);

    std::vector<tag_t> faces = Faces(2);
    Select(b, faces);
    tag_t* got = nullptr;
    ASSERT_EQ(b->GetFaces(&got), 2);
    EXPECT_EQ(std::vector<tag_t>(got, got + 2), faces);
    // GetFaces hands out an array that the caller owns and must free with SM_free.
    SM_free(got);
    b->SetFaces(0, nullptr);
    // got still holds the freed pointer here, so finding it null afterwards shows that GetFaces
    // writes its output even for an empty selection.
    EXPECT_EQ(b->GetFaces(&got), 0);
    EXPECT_EQ(got, nullptr);
    EXPECT_EQ(b->commit(), NULL_TAG);
}

TEST_F(NcAssistantTest, EachTypePassesItsToleranceAndRange)
{
    // One row per type: the four values expected in the record after the update. Types 1 and 2
    // take the radius tolerance 0.4, types 0 and 3 the distance tolerance 0.2, and those four
    // types share the angle tolerance 0.3.
    struct Row {
        int type;
        double tolerance, angleTolerance, low, high;
    };
    // 42 to 45: what the caller's record held, left alone for a type the assistant does not know.
    const Row rows[] = {
        {0, 0.2, 0.3, -5, 5}, {1, 0.4, 0.3, 1, 9}, {2, 0.4, 0.3, 1, 9}, {3, 0.2, 0.3, 10, 80}, {7, 42, 43, 44, 45},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        CB::NCAssistantBuilder* b = Make();
        SetRanges(b);
        b->SetAnalysisType(NcaType(row.type));
        NCA_data_s record{};
        // Filled in before the update so that an untouched field can be told from a written one.
        // For type 7 the 42 to 45 must survive while analysis_type still becomes 7.
        record.tolerance = 42, record.angle_tolerance = 43, record.range_min = 44, record.range_max = 45;
        b->UpdateNcaData(&record);
        EXPECT_EQ(record.analysis_type, row.type);
        EXPECT_EQ(record.tolerance, row.tolerance);
        EXPECT_EQ(record.angle_tolerance, row.angleTolerance);
        EXPECT_EQ(record.range_min, row.low);
        EXPECT_EQ(record.range_max, row.high);
        // A null record must be accepted; the call only has to return.
        b->UpdateNcaData(nullptr);
    }
}

TEST_F(NcAssistantTest, AnalysesWithTheDefaultRecordOrTheCallersAndItsReferences)
{
    CB::NCAssistantBuilder* b = Make();
    Select(b, Faces(1));
    b->SetAnalysisType(NcaType(9)); // leaves tolerance and range as the default record has them
    b->AnalyzeGeometry();
    // An ASSERT, because the next line indexes the list.
    ASSERT_EQ(HOST_nca_performs().size(), 1u);
    const HOST_NcaPerform& first = HOST_nca_performs()[0];
    // The analysis has to run between entering and leaving the special function, and the depth of
    // 0 afterwards shows that the two calls balance.
    EXPECT_TRUE(first.inSpecialFunction);
    EXPECT_EQ(HOST_special_function_depth(), 0);
    const NCA_data_s& d = first.data;
    EXPECT_EQ(d.analysis_type, 9);
    // With no reference vector or plane set, the default record supplies Z for the vector and the
    // normal, and (0, 0, 1) for the plane origin.
    EXPECT_EQ((std::array<double, 3>{d.ref_vector[0], d.ref_vector[1], d.ref_vector[2]}), (std::array<double, 3>{0, 0, 1}));
    EXPECT_EQ((std::array<double, 3>{d.plane_origin[0], d.plane_origin[1], d.plane_origin[2]}),
              (std::array<double, 3>{0, 0, 1}));
    EXPECT_EQ((std::array<double, 3>{d.plane_normal[0], d.plane_normal[1], d.plane_normal[2]}),
              (std::array<double, 3>{0, 0, 1}));
    EXPECT_EQ(d.tolerance, 0.01);
    EXPECT_EQ(d.angle_tolerance, 0.01);
    EXPECT_EQ(d.range_min, -100);
    EXPECT_EQ(d.range_max, 100);
    EXPECT_FALSE(d.save_face_colors);

    // The builder works on this very record and not on a copy, as the pointer comparison below
    // shows, so it has to live until the last analysis that uses it.
    NCA_data_s mine{};
    b->SetNcaData(&mine);
    b->SetSaveFaceColorsOnExit(true);
    b->SetReferenceVector(HOST_create_direction({0, 0, 0}, {1, 0, 0}));
    b->SetReferencePlane(HOST_create_plane({1, 2, 3}, {0, 1, 0}));
    b->AnalyzeGeometry();
    ASSERT_EQ(HOST_nca_performs().size(), 2u);
    EXPECT_EQ(HOST_nca_performs()[1].record, &mine);
    EXPECT_EQ((std::array<double, 3>{mine.ref_vector[0], mine.ref_vector[1], mine.ref_vector[2]}),
              (std::array<double, 3>{1, 0, 0}));
    EXPECT_EQ((std::array<double, 3>{mine.plane_origin[0], mine.plane_origin[1], mine.plane_origin[2]}),
              (std::array<double, 3>{1, 2, 3}));
    EXPECT_EQ((std::array<double, 3>{mine.plane_normal[0], mine.plane_normal[1], mine.plane_normal[2]}),
              (std::array<double, 3>{0, 1, 0}));
    EXPECT_TRUE(mine.save_face_colors);
}

TEST_F(NcAssistantTest, FifteenGroupsCycleThroughFourteenColours)
{
    for (bool save : {false, true}) {
        SCOPED_TRACE(save);
        HOST_set_CCD_nca_save_face_colors(save ? 1 : 0);
        CB::NCAssistantBuilder* b = Make();
        std::vector<tag_t> faces = Faces(16);
        // The script gives each group by the index of its last face. The list ends in 13, 15, so
        // group 14 is face 13 alone and group 15 is faces 14 and 15.
        Select(b, faces);
        // Groups 1 to 14 of one face each, the fifteenth of two.
        HOST_script_nca({faces, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15}, 0});
        EXPECT_EQ(b->AnalyzeGeometry(), 0);
        // Group g gets 101 + (g - 1) % 14. Group 14 gets 114 and group 15 starts over at 101,
        // which is pushed twice for its two faces.
        std::vector<int> colours;
        for (int i = 1; i <= 14; ++i)
            colours.push_back(100 + i);
        colours.push_back(101);
        colours.push_back(101);
        EXPECT_EQ(Shown(faces), colours);
        EXPECT_TRUE(b->GetIsColorChanged());
        EXPECT_TRUE(b->GetDisplayRegeneration());
        // The colour stored on the face itself. Without saving it stays 0 although the shown
        // colour has changed; with saving both agree.
        std::vector<int> own;
        for (tag_t face : faces)
            own.push_back(HOST_entity_display(face).color);
        EXPECT_EQ(own, save ? colours : std::vector<int>(16, 0));

        // A change of type puts the colours the faces had before back at once.
        b->SetAnalysisType(NcaType(1));
        std::vector<int> before;
        for (int i = 0; i < 16; ++i)
            before.push_back(10 + i);
        EXPECT_EQ(Shown(faces), before);
        EXPECT_FALSE(b->GetIsColorChanged());
        b->cascade_destroy();
    }
}

TEST_F(NcAssistantTest, ASecondAnalysisRestoresTheFirstOnesColoursFirst)
{
    CB::NCAssistantBuilder* b = Make();
    std::vector<tag_t> faces = Faces(2);
    Select(b, faces);
    // Nothing is scripted here, and each face comes back as a group of its own, hence 101 and 102.
    b->AnalyzeGeometry();
    NCA_results_s* first = b->GetResultData();
    const std::string f0 = std::to_string(faces[0]), f1 = std::to_string(faces[1]);
    // The order is the point: the new analysis runs first, then the old colours 10 and 11 go back,
    // and only then are the new ones set. Restoring after the analysis is what allows a failed one
    // to leave the display alone.
    EXPECT_EQ(mtest::Fixture::journal_of([&] { b->AnalyzeGeometry(); }),
              (std::vector<std::string>{"DSS_ATTN_enter_special_function()", "DSS_ATTN_exit_special_function()",
                                        "BASE_OBJECT_set_color(" + f0 + ", 10)", "BASE_OBJECT_set_color(" + f1 + ", 11)",
                                        "BASE_OBJECT_set_color(" + f0 + ", 101)",
                                        "BASE_OBJECT_set_color(" + f1 + ", 102)"}));
    EXPECT_NE(b->GetResultData(), first);
    // No undo mark lies between the two analyses, so the replaced result is freed at once and one
    // remains.
    EXPECT_EQ(HOST_nca_live_results(), 1);
}

TEST_F(NcAssistantTest, AFailedAnalysisKeepsTheColoursAndTakesItsResults)
{
    CB::NCAssistantBuilder* b = Make();
    std::vector<tag_t> faces = Faces(2);
    Select(b, faces);
    b->AnalyzeGeometry();
    HOST_set_inherited_color(faces[0], 50);

    // A failing run that still delivers a result with one face. Had its group been coloured,
    // faces[1] would show 101 and not 102.
    HOST_script_nca({{faces[1]}, {0}, 3});
    // The failure is not passed on through the return value, which is 0 as on success.
    EXPECT_EQ(b->AnalyzeGeometry(), 0);
    EXPECT_EQ(Shown(faces), (std::vector<int>{101, 102}));
    ASSERT_NE(b->GetResultData(), nullptr);
    EXPECT_EQ(b->GetResultData()->n_faces, 1);
    EXPECT_EQ(HOST_nca_live_results(), 1);

    // Without a result the last one stays.
    NCA_results_s* kept = b->GetResultData();
    // The false makes this run fail without delivering a result, so there is nothing to replace
    // the kept one with.
    HOST_script_nca({{}, {}, 4, false});
    b->AnalyzeGeometry();
    EXPECT_EQ(b->GetResultData(), kept);
    EXPECT_EQ(HOST_nca_live_results(), 1);
    EXPECT_TRUE(b->GetIsColorChanged());
}

TEST_F(NcAssistantTest, NoFacesNoAnalysisAndNoReport)
{
    CB::NCAssistantBuilder* b = Make();
    // An empty selection ends both calls early with 0: the host sees neither an analysis nor a
    // report, and no regeneration is asked for.
    EXPECT_EQ(b->AnalyzeGeometry(), 0);
    EXPECT_EQ(b->Information(), 0);
    EXPECT_TRUE(HOST_nca_performs().empty());
    EXPECT_TRUE(HOST_nca_infos().empty());
    EXPECT_EQ(b->GetResultData(), nullptr);
    EXPECT_FALSE(b->GetDisplayRegeneration());
}

TEST_F(NcAssistantTest, InformationAnalysesFirstAndReportsTheTypesRange)
{
    struct Row {
        int type;
        double low, high;
    };
    // Type 4 has no range of its own and reports 0 to 0, whereas a record passed to UpdateNcaData
    // keeps its old range for a type that is not known.
    const Row rows[] = {{0, -5, 5}, {1, 1, 9}, {2, 1, 9}, {3, 10, 80}, {4, 0, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        // The host's lists grow from row to row, so each round compares against the sizes it
        // started with.
        const std::size_t performs = HOST_nca_performs().size(), infos = HOST_nca_infos().size();
        CB::NCAssistantBuilder* b = Make();
        SetRanges(b);
        b->SetAnalysisType(NcaType(row.type));
        std::vector<tag_t> faces = Faces(3);
        Select(b, faces);
        // Two groups over three faces: faces 0 and 1, then face 2.
        HOST_script_nca({faces, {1, 2}, 0});
        EXPECT_EQ(b->Information(), 0);
        ASSERT_EQ(HOST_nca_performs().size(), performs + 1);
        ASSERT_EQ(HOST_nca_infos().size(), infos + 1);
        const HOST_NcaInfo& info = HOST_nca_infos().back();
        EXPECT_EQ(info.type, row.type);
        // The report gets the distance tolerance for each type, also for 1 and 2, where the
        // analysis record gets the radius tolerance 0.4.
        EXPECT_EQ(info.tolerance, 0.2);
        EXPECT_EQ(info.angleTolerance, 0.3);
        EXPECT_EQ(info.rangeMin, row.low);
        EXPECT_EQ(info.rangeMax, row.high);
        EXPECT_EQ(info.groupLasts, (std::vector<int>{1, 2}));
        // With a result it only reports.
        b->Information();
        EXPECT_EQ(HOST_nca_performs().size(), performs + 1);
        EXPECT_EQ(HOST_nca_infos().size(), infos + 2);
    }
}

TEST_F(NcAssistantTest, TheTypeIsNotUndoneAndEveryOtherSetterIs)
{
    CB::NCAssistantBuilder* b = Make();
    std::vector<tag_t> faces = Faces(1);
    Select(b, faces);
    // Set after the selection, so an undo to this mark keeps the one face.
    UNDO_PYX_mark_t m = f.mark();
    b->SetAnalysisType(NcaType(2));
    f.undo_to(m);
    EXPECT_EQ(b->GetAnalysisType(), 2);

    NCA_data_s record{};
    m = f.mark();
    SetRanges(b);
    // A face tag will do for both references, because no analysis runs here that would have to
    // read a direction or a plane from it.
    b->SetReferenceVector(faces[0]), b->SetReferencePlane(faces[0]);
    b->SetSaveFaceColorsOnExit(true), b->SetDisplayRegeneration(true), b->SetIsColorChanged(true);
    b->SetNcaData(&record);
    b->SetFaces(0, nullptr);
    f.undo_to(m);
    EXPECT_EQ(b->GetMinimumLevel(), 0);
    EXPECT_EQ(b->GetMaximumLevel(), 0);
    EXPECT_EQ(b->GetMinimumRadius(), 0);
    EXPECT_EQ(b->GetMaximumRadius(), 0);
    EXPECT_EQ(b->GetMinimumAngle(), 0);
    EXPECT_EQ(b->GetMaximumAngle(), 0);
    EXPECT_EQ(b->GetDistanceTolerance(), 0);
    EXPECT_EQ(b->GetAngleTolerance(), 0);
    EXPECT_EQ(b->GetRadiusTolerance(), 0);
    EXPECT_EQ(b->GetReferenceVector(), NULL_TAG);
    EXPECT_EQ(b->GetReferencePlane(), NULL_TAG);
    EXPECT_FALSE(b->GetSaveFaceColorsOnExit());
    EXPECT_FALSE(b->GetDisplayRegeneration());
    EXPECT_FALSE(b->GetIsColorChanged());
    EXPECT_EQ(b->GetNcaData(), nullptr);
    // The emptied selection is undone too: the face chosen before the mark is back.
    EXPECT_EQ(b->GetFacesToAnalyze()->count(), 1);
}

TEST_F(NcAssistantTest, DestructionFreesTheResultsAndLeavesTheColours)
{
    CB::NCAssistantBuilder* b = Make();
    std::vector<tag_t> faces = Faces(2);
    Select(b, faces);
    b->AnalyzeGeometry();
    ASSERT_EQ(HOST_nca_live_results(), 1);
    // No undo mark is set in this test, so the results can go at once. Unlike a change of type,
    // destruction does not put the earlier colours back.
    b->cascade_destroy();
    EXPECT_EQ(HOST_nca_live_results(), 0);
    EXPECT_EQ(Shown(faces), (std::vector<int>{101, 102}));
}

TEST_F(NcAssistantTest, ResultsOutliveEveryUndoThatCanBringThemBack)
{
    CB::NCAssistantBuilder* b = Make();
    Select(b, Faces(2));
    b->AnalyzeGeometry();
    NCA_results_s* first = b->GetResultData();

    // An undo past a second analysis brings the first result back: it must still be there.
    UNDO_PYX_mark_t m = f.mark();
    // Replaces the first result while a mark is set, so the builder may not free it yet as it does
    // when there is no mark.
    b->AnalyzeGeometry();
    f.undo_to(m);
    EXPECT_EQ(b->GetResultData(), first);
    EXPECT_EQ(b->Information(), 0);
    // Reading the groups goes through the restored result, so this checks its contents and not
    // only the pointer: two faces, each the last of its own group.
    EXPECT_EQ(HOST_nca_infos().back().groupLasts, (std::vector<int>{0, 1}));

    // Destroyed under a mark and brought back, the builder still has its result.
    m = f.mark();
    // Taken while the builder is alive, since it cannot be asked for its tag once destroyed.
    tag_t tag = b->GetObjectTag();
    b->cascade_destroy();
    f.undo_to(m);
    // Confirms that the undo revived the builder at the same address before b is used again.
    ASSERT_EQ(TAG_ask_pointer_of_tag(tag), b);
    EXPECT_EQ(b->GetResultData(), first);
    EXPECT_EQ(b->Information(), 0);
    UNDO_PYX_delete_to_mark(m, nullptr);
}

} // namespace
