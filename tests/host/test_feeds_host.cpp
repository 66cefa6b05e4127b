// Host pieces of feeds and speeds: class reflection, operation kinds and queries, speed and feed
// formulas, machining-time lists, feed-rate optimisation settings.
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/speeds.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "dostrel/om_rows.hpp"
#include "kelmora/builder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "trevalt/fro.hpp"

#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>

namespace OM = VORN::OM;
using mtest::ErrorNumber;
using mtest::Fixture;

namespace {

// A builder class with a reference that names two classes and one not registered, an array of
// references and an int.
int ProbeClassId = 0;
// The class system finds the members by their offsets, so an attribute takes three matching
// entries: the member, its static id and a row in g_probeRows. The count of 3 given to the
// registrant must follow the number of rows.
class Probe : public JAX_BUILDER {
public:
    Probe(int a, void* b) : JAX_BUILDER(a, b) {}
    static OM::AttributeId m_paramAttId, m_listAttId, m_countAttId;
    OM::Ref<PARAM> m_param;
    OM::RefVla<PARAM> m_list;
    int m_count;
};
OM::AttributeId Probe::m_paramAttId, Probe::m_listAttId, Probe::m_countAttId;

// The list ends at the null. The middle name is there to be left out: asking for the classes of
// m_param gives two ids for these three names.
const char* const kProbeClasses[] = {"VORN::PARAM", "VORN::Test::NotRegistered", "VORN::OPR", nullptr};
const char* const kListClasses[] = {"VORN::PARAM", nullptr};
// The rows are in the order in which the attributes are expected back. m_list is a variable array
// of references, so its type still reads as a reference and only the array description sets it
// apart.
OM::ClassAttributeStruct g_probeRows[] = {
    OM::HostRow(&ProbeClassId, &Probe::m_paramAttId, "m_param", HOST_OFFSET(Probe, m_param), OM::TypeReference,
                0x4001, kProbeClasses),
    OM::HostRow(&ProbeClassId, &Probe::m_listAttId, "m_list", HOST_OFFSET(Probe, m_list),
                OM::VarArrayType(OM::TypeReference), OM::FlagTextOrArray, kListClasses),
    OM::HostRow(&ProbeClassId, &Probe::m_countAttId, "m_count", HOST_OFFSET(Probe, m_count), OM::TypeInt,
                OM::FlagPlain),
};
// Built during static initialisation, so the class is known before a test runs. It must stay below
// the rows and ids it points at, because objects in one file are initialised in the order of their
// definition.
OM::ClassRegistrant* const g_probe =
    new OM::ClassRegistrant("VORN::Test::FeedsProbe", 0, nullptr, &ProbeClassId, 0, 4096, 3, g_probeRows,
                            "VORN::JAX_BUILDER", "VORN::Test", 0, nullptr, 0, OM::HostCreate<Probe>,
                            OM::HostSizeOf<Probe>, nullptr, nullptr);

// The count starts at -1, so an answer the call failed to write would show. The ids are copied out
// and the host's array is freed here, which keeps the memory checks of the callers balanced.
std::vector<int> AttributeIndices(int classId)
{
    OM::AttributeId* ids = nullptr;
    int count = -1;
    EXPECT_EQ(OM_ask_class_attributes(classId, &count, &ids), count);
    std::vector<int> indices;
    for (int k = 0; k < count; ++k)
        indices.push_back(ids[k].index);
    SM_free(ids);
    return indices;
}

// Works as AttributeIndices does, for the class ids a reference may name. An attribute that is no
// reference gives a count of 0 and so an empty vector.
std::vector<int> PointerClasses(int classId, const OM::AttributeId& att)
{
    int* ids = nullptr;
    int count = -1;
    EXPECT_EQ(OM_ask_pointer_classes(classId, att, &count, &ids), count);
    std::vector<int> classes(ids, ids + count);
    SM_free(ids);
    return classes;
}

} // namespace

TEST(ClassReflection, AttributesOfAClassComeAfterThoseOfItsAncestors)
{
    long memory = HOST_memory_outstanding();
    const std::vector<int> expected = {JAX_BASE_BUILDER::m_owningPartAttId.index,
                                       JAX_BASE_BUILDER::m_observerListAttId.index,
                                       JAX_BASE_BUILDER::m_parentHasObserversAttId.index, Probe::m_paramAttId.index,
                                       Probe::m_listAttId.index, Probe::m_countAttId.index};
    EXPECT_EQ(AttributeIndices(ProbeClassId), expected);
    // JAX_BUILDER adds no attribute of its own, so its answer is the three that come from
    // JAX_BASE_BUILDER.
    EXPECT_EQ(AttributeIndices(JAX_BUILDER::ClassId), std::vector<int>(expected.begin(), expected.begin() + 3));

    int count = -1;
    // A pointer that cannot be valid, so the null read back below must have been written by the
    // call.
    OM::AttributeId* ids = reinterpret_cast<OM::AttributeId*>(1);
    EXPECT_EQ(OM_ask_class_attributes(OM_ask_class_id("VORN::OM::TaggedObject"), &count, &ids), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(ids, nullptr);
    // The outputs are null here, so the class must be refused before anything is written to them.
    EXPECT_EQ(ErrorNumber([] { OM_ask_class_attributes(987654, nullptr, nullptr); }), OM::ErrorUnknownClass);
    EXPECT_EQ(HOST_memory_outstanding(), memory);
}

TEST(ClassReflection, TypesArraysAndTheClassesAReferenceMayName)
{
    long memory = HOST_memory_outstanding();
    EXPECT_EQ(OM_ask_attribute_type(Probe::m_paramAttId), OM::TypeReference);
    EXPECT_EQ(OM_ask_attribute_type(Probe::m_listAttId), OM::TypeReference);
    EXPECT_EQ(OM_ask_attribute_type(Probe::m_countAttId), OM::TypeInt);

    int dimension = 7;
    EXPECT_EQ(OM_ask_array_description(Probe::m_paramAttId, &dimension), 0);
    EXPECT_EQ(dimension, 0);
    // A variable array answers 1 with dimension -1, and a single value answers 0 with dimension 0.
    // The 7 at the start shows that the 0 is really written.
    EXPECT_EQ(OM_ask_array_description(Probe::m_listAttId, &dimension), 1);
    EXPECT_EQ(dimension, -1);

    // Names not registered are left out; the attribute of an ancestor is asked through the subclass.
    EXPECT_EQ(PointerClasses(ProbeClassId, Probe::m_paramAttId), (std::vector<int>{PARAM::ClassId, OPR::ClassId}));
    EXPECT_EQ(PointerClasses(ProbeClassId, Probe::m_listAttId), std::vector<int>{PARAM::ClassId});
    EXPECT_EQ(PointerClasses(ProbeClassId, JAX_BASE_BUILDER::m_owningPartAttId),
              std::vector<int>{PART_part::ClassId});
    EXPECT_TRUE(PointerClasses(ProbeClassId, Probe::m_countAttId).empty());
    // Attributes are inherited downwards only: an attribute of Probe asked through its base class
    // is an error, not an empty list.
    EXPECT_EQ(ErrorNumber([] { OM_ask_pointer_classes(JAX_BUILDER::ClassId, Probe::m_paramAttId, nullptr, nullptr); }),
              OM::ErrorBadAttribute);
    EXPECT_EQ(ErrorNumber([] { OM_ask_attribute_type(OM::AttributeId{}); }), OM::ErrorBadAttribute);
    EXPECT_EQ(HOST_memory_outstanding(), memory);
}

TEST(ClassReflection, AReferenceReadsAsItsObjectWhileItLives)
{
    Fixture f;
    auto* probe = static_cast<Probe*>(OM::ObjectFactory::CreateObject(ProbeClassId, 1, nullptr));
    EXPECT_EQ(OM_ask_referenced_object(probe, Probe::m_paramAttId), nullptr);
    OPR* o = f.operation("O", f.group("G"));
    OM::SetReferencedObject(probe, Probe::m_paramAttId, o);
    EXPECT_EQ(OM_ask_referenced_object(probe, Probe::m_paramAttId), o);
    // The probe still refers to the operation when it is deleted. The reference must then read as
    // null and not as a pointer to the dead object.
    OM_delete_object(o);
    EXPECT_EQ(OM_ask_referenced_object(probe, Probe::m_paramAttId), nullptr);
    // Asking an int attribute for an object raises, so a null answer is left to mean that the
    // reference has no live object.
    EXPECT_EQ(ErrorNumber([&] { OM_ask_referenced_object(probe, Probe::m_countAttId); }), OM::ErrorWrongType);
}

TEST(OperationKinds, TreeAndData)
{
    Fixture f;
    NCGRP* g = f.group("G");
    EXPECT_TRUE(OM::IsSubClass(TTDOPR::ClassId, TOPR::ClassId));
    EXPECT_TRUE(OM::IsSubClass(TOPR::ClassId, OPR::ClassId));
    EXPECT_TRUE(OM::IsSubClass(MMCOP::ClassId, OPR::ClassId));
    EXPECT_FALSE(OM::IsSubClass(MMCOP::ClassId, UDOP::ClassId));
    EXPECT_TRUE(OM::IsSubClass(OLDOPR::ClassId, OPR::ClassId));
    EXPECT_TRUE(OM::IsSubClass(MEOP::ClassId, OPR::ClassId));

    // A MEOP's operations: a host-heap copy, in order.
    auto* meop = f.make_operation<MEOP>("M", g);
    PARAM** list = reinterpret_cast<PARAM**>(1);
    EXPECT_EQ(MEOP_ask_operations(meop, &list), 0);
    EXPECT_EQ(list, nullptr);
    OPR* a = f.operation("A", g);
    OPR* b = f.operation("B", g);
    // The order is the reverse of the order of making, so the answer below shows the list as it
    // was set and not as the operations were made.
    HOST_set_meop_operations(meop, {b, a});
    // Taken after the operations are set, so the balance below covers just the copy handed out,
    // which the caller frees.
    long memory = HOST_memory_outstanding();
    ASSERT_EQ(MEOP_ask_operations(meop, &list), 2);
    EXPECT_EQ(list[0], b);
    EXPECT_EQ(list[1], a);
    SM_free(list);
    EXPECT_EQ(HOST_memory_outstanding(), memory);

    // The legacy record is there only while the operation is loaded.
    auto* old = f.make_operation<OLDOPR>("L", g);
    EXPECT_EQ(OLDOPR_ask_data_flag(old), 0);
    HOST_set_oldopr_data_flag(old, 3);
    EXPECT_EQ(OLDOPR_ask_data_flag(old), 3);
    old->unload_param();
    // Unloading must turn the ask into an error; an answer of 0 would look like the flag of a
    // loaded operation that was never set.
    EXPECT_EQ(ErrorNumber([&] { OLDOPR_ask_data_flag(old); }), PARAM_ERROR_BAD_ARGUMENT);
}

// Runs the queries three times: for their defaults, with values set through the host, and after
// HOST_reset, when the defaults must be back. The path number 77 needs no object behind it.
TEST(OperationQueries, AnswerWhatATestSetUntilTheReset)
{
    Fixture f;
    NCGRP* g = f.group("G");
    OPR* o = f.operation("O", g);
    OPR* member = f.operation("M", g);
    EXPECT_EQ(PARAM_ask_available_motion(o), 0);
    EXPECT_FALSE(PATH_ask_locked(77));
    EXPECT_FALSE(OPR_ask_path_current(o));
    int code = -1;
    char text[OPR_STATUS_TEXT_BUFSIZE] = "x";
    OPR_ask_generation_status(o, &code, text);
    EXPECT_EQ(code, 0);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(OPR_ask_path_state_count(o, 1), 0);

    HOST_set_available_motion(o, 5);
    HOST_set_path_locked(77, true);
    HOST_set_path_current(o, true);
    // Longer than the caller's buffer, so the text must be cut to OPR_STATUS_TEXT_BUFSIZE - 1
    // characters to leave room for the closing null.
    HOST_set_generation_status(o, 2, std::string(200, 'w').c_str());
    HOST_set_path_state_objects(o, {member, nullptr});
    EXPECT_EQ(PARAM_ask_available_motion(o), 5);
    EXPECT_TRUE(PATH_ask_locked(77));
    EXPECT_FALSE(PATH_ask_locked(78));
    EXPECT_TRUE(OPR_ask_path_current(o));
    OPR_ask_generation_status(o, &code, text);
    EXPECT_EQ(code, 2);
    EXPECT_EQ(std::string(text), std::string(OPR_STATUS_TEXT_BUFSIZE - 1, 'w'));
    EXPECT_EQ(OPR_ask_path_state_count(o, 2), 2);
    EXPECT_EQ(OPR_ask_path_state_object(o, 2, 1), member);
    // Positions count from 1. Position 2 holds a stored null and position 3 lies past the end;
    // both answer null, so only the count of 2 tells them apart.
    EXPECT_EQ(OPR_ask_path_state_object(o, 2, 2), nullptr);
    EXPECT_EQ(OPR_ask_path_state_object(o, 2, 3), nullptr);

    // The queries go to the journal with the reads.
    Fixture::start_journal();
    // The read trace is on for these two queries alone, so the lines compared below hold nothing
    // else.
    HOST_read_trace_enable(true);
    OPR_ask_path_current(o);
    PATH_ask_locked(77);
    HOST_read_trace_enable(false);
    EXPECT_EQ(Fixture::journal_lines(), (std::vector<std::string>{"OPR_ask_path_current(O)", "PATH_ask_locked(77)"}));

    HOST_reset();
    // Objects made under the first fixture are not used after the reset. A new fixture makes an
    // operation of the same name, which must start from the defaults.
    Fixture again;
    OPR* fresh = again.operation("O", again.group("G"));
    EXPECT_FALSE(PATH_ask_locked(77));
    EXPECT_EQ(PARAM_ask_available_motion(fresh), 0);
}

TEST(SpeedsAndFeeds, FormulasByTheWorkPartsUnits)
{
    Fixture inch(Fixture::Inch);
    // 100 at a diameter of 0.5 in an inch part gives 100 * 12 / (pi * 0.5), about 763.9; the
    // factor 12 turns feet into inches.
    EXPECT_NEAR(PARAM_compute_spindle_speed(100, 0.5), 100 * 12 / (M_PI * 0.5), 1e-9);
    // A diameter of 0 answers 0, so the division is never carried out with it.
    EXPECT_EQ(PARAM_compute_spindle_speed(100, 0), 0);
    // The formula takes no part and goes by the work part, so making this fixture switches the
    // units although the inch fixture still lives. The same 100 at diameter 10 then gives 100 *
    // 1000 / (pi * 10), about 3183.1.
    Fixture mm;
    EXPECT_NEAR(PARAM_compute_spindle_speed(100, 10), 100 * 1000 / (M_PI * 10), 1e-9);
    // Mode 1 multiplies the first three numbers, 0.1 * 4 * 1000 = 400. Mode 2 leaves out the
    // third, 0.1 * 4 = 0.4.
    EXPECT_DOUBLE_EQ(PARAM_compute_cut_feed_rate(0.1, 4, 1000, 1), 400);
    EXPECT_DOUBLE_EQ(PARAM_compute_cut_feed_rate(0.1, 4, 1000, 2), 0.4);
}

TEST(MachiningTime, ListsAreRecordedAndFreed)
{
    Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    long memory = HOST_memory_outstanding();
    auto lines = Fixture::journal_of([&] {
        MF_list_s* list = MF_create_mf_list();
        // A failed ASSERT leaves just the lambda and not the test; the comparison of the lines
        // below would then fail as well.
        ASSERT_NE(list, nullptr);
        MF_add_toolpath_time_calculation(list, o);
        MF_output_path(o, list);
        MF_delete_mf_list(list);
    });
    EXPECT_EQ(lines, (std::vector<std::string>{"MF_create_mf_list()", "MF_add_toolpath_time_calculation(O)",
                                               "MF_output_path(O)", "MF_delete_mf_list()"}));
    EXPECT_EQ(HOST_memory_outstanding(), memory);
    EXPECT_EQ(ErrorNumber([&] { MF_output_path(o, nullptr); }), PARAM_ERROR_BAD_ARGUMENT);

    // The failure is used up by one call, which answers null without an error, so callers must
    // test the list they get. The failed call adds nothing to the lists alive.
    HOST_fail_next_mf_list();
    EXPECT_EQ(MF_create_mf_list(), nullptr);
    MF_list_s* list = MF_create_mf_list();
    EXPECT_NE(list, nullptr);
    EXPECT_EQ(HOST_mf_lists_alive(), 1);
    MF_delete_mf_list(list);
    // The host keeps track of the lists that are alive, so a second delete of the same one is
    // refused as a null list is.
    EXPECT_EQ(ErrorNumber([&] { MF_delete_mf_list(list); }), PARAM_ERROR_BAD_ARGUMENT);
}

TEST(FeedRateOptimisation, SettingsPerOperationJournalledAndUndone)
{
    Fixture f;
    NCGRP* g = f.group("G");
    OPR* o = f.operation("O", g);
    OPR* other = f.operation("P", g);
    // The defaults are not uniform: optimising on generate starts at 2, the others read here at 0.
    // The undo below must therefore come back to 2.
    EXPECT_EQ(FRO_getOptimizeOnGenerate(o), 2);
    EXPECT_EQ(FRO_getRangeType(o), 0);
    EXPECT_EQ(FRO_getUpperLimitPercent(o), 0);

    UNDO_PYX_mark_t mark = f.mark();
    auto lines = Fixture::journal_of([&] {
        FRO_setOptimizeOnGenerate(o, 1);
        FRO_setRangeType(o, 1);
        FRO_setNominalStepover(o, 0.5);
        FRO_setNominalDepthPerCut(o, 0.25);
        FRO_setLowerLimitPercent(o, 50);
        FRO_setUpperLimitPercent(o, 200);
        FRO_setLowerLimitConstant(o, 10);
        FRO_setUpperLimitConstant(o, 1000);
        FRO_setIntervalLength(o, 10);
    });
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "FRO_setOptimizeOnGenerate(O, 1)", "FRO_setRangeType(O, 1)", "FRO_setNominalStepover(O, 0.5)",
                         "FRO_setNominalDepthPerCut(O, 0.25)", "FRO_setLowerLimitPercent(O, 50)",
                         "FRO_setUpperLimitPercent(O, 200)", "FRO_setLowerLimitConstant(O, 10)",
                         "FRO_setUpperLimitConstant(O, 1000)", "FRO_setIntervalLength(O, 10)"}));
    EXPECT_EQ(FRO_getOptimizeOnGenerate(o), 1);
    EXPECT_EQ(FRO_getRangeType(o), 1);
    EXPECT_EQ(FRO_getNominalStepover(o), 0.5);
    EXPECT_EQ(FRO_getNominalDepthPerCut(o), 0.25);
    EXPECT_EQ(FRO_getLowerLimitPercent(o), 50);
    EXPECT_EQ(FRO_getUpperLimitPercent(o), 200);
    EXPECT_EQ(FRO_getLowerLimitConstant(o), 10);
    EXPECT_EQ(FRO_getUpperLimitConstant(o), 1000);
    EXPECT_EQ(FRO_getIntervalLength(o), 10);
    // P sits in the same group as O and was given nothing, so the settings belong to one operation
    // and are not shared through the group.
    EXPECT_EQ(FRO_getNominalStepover(other), 0);
    // The mark was set before the first of the nine setters, so one undo takes them all back.
    f.undo_to(mark);
    EXPECT_EQ(FRO_getOptimizeOnGenerate(o), 2);
    EXPECT_EQ(FRO_getNominalStepover(o), 0);
    EXPECT_EQ(FRO_getIntervalLength(o), 0);

    // The cut feed is the actual value of item 17, 0 without one.
    EXPECT_EQ(FRO_getCutFeedrateFromOpr(o), 0);
    // The feed is set on the group and read through the operation below it, so the operation gets
    // item 17 by inheritance.
    g->set_feed_value(17, CPARAM_feed_valueFactory::create(250, 1, 1, 250));
    EXPECT_EQ(FRO_getCutFeedrateFromOpr(o), 250);
    EXPECT_EQ(Fixture::journal_of([&] { FRO_OptimizeFeedrate(o); }),
              std::vector<std::string>{"FRO_OptimizeFeedrate(O)"});
    EXPECT_EQ(ErrorNumber([] { FRO_getRangeType(nullptr); }), PARAM_ERROR_BAD_ARGUMENT);
}
