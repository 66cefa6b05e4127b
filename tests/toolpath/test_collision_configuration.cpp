// Collision configuration: which pairs of its list a commit keeps, how it writes them into the collision options and
// the model's new collision object, and the pair builders themselves.
#include "dostrel/memory.hpp"
#include "hambry/ring.hpp"
#include "kelmora/list.hpp"
#include "mirrun/sv_kim.hpp"
#include "support/fixtures.hpp"
#include "toolpath/CamBuilder_CollisionConfigurationBuilder.hpp"
#include "toolpath/CamBuilder_CollisionPairBuilder.hpp"
#include "vetrix/kim.hpp"
#include "vetrix/sim_options.hpp"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;

// A stored pair as a test compares it.
struct CollisionPairSeen {
    std::string first;
    int firstFilter;
    std::string second;
    int secondFilter;
    double clearance;
    int enabled;
    bool operator==(const CollisionPairSeen&) const = default;
};

// The names become std::string, so that the defaulted comparison looks at their text and not at
// the addresses of the record's character arrays.
CollisionPairSeen CollisionPairOf(const Sim::SIM_coll_pair_t& pair)
{
    return {pair.firstName, pair.firstFilter, pair.secondName, pair.secondFilter, pair.clearance, pair.enabled};
}

// Lets a failed comparison print the pairs as text, for example (_TOOL/1, _PART/1, 0, 1) for names
// with filters, clearance and enabled flag.
std::ostream& operator<<(std::ostream& out, const CollisionPairSeen& p)
{
    return out << "(" << p.first << "/" << p.firstFilter << ", " << p.second << "/" << p.secondFilter << ", "
               << p.clearance << ", " << p.enabled << ")";
}

class CollisionConfigurationTest : public ::testing::Test {
protected:
    // The order matters: the machine is set before its components are added, and its root is asked
    // for before the configuration is made over the options. The configuration keeps the address
    // of the options member, not a copy, so a test sees in options what a commit writes.
    CollisionConfigurationTest()
    {
        HOST_set_kim_model(f.part(), true);
        model = HOST_kim_model(f.part());
        HOST_set_kim_machine(model, true);
        HOST_add_machine_component(model, "SPINDLE", 2);
        HOST_add_machine_component(model, "TABLE", 32);
        HOST_add_machine_component(model, "HEAD", 4);
        options.rootComponent = SIM_KIM_ask_machine_root_component(model);
        configuration = CB::CollisionConfigurationBuilderFactory::Create(model->GetObjectTag(), &options);
    }
    // A commit leaves its list of pairs in options, and this frees it. The destructor body runs
    // before the members go, so the fixture is still there at that point.
    ~CollisionConfigurationTest() override { options.ClearCollData(); }

    // Appends the new pair to the configuration's list at once, so the order of calls is the order
    // of the list; nothing reaches the options before a commit. The default clearance is 2.5
    // rather than 0, so that a commit which sets a clearance to zero can be seen.
    CB::CollisionPairBuilder* Pair(const char* first, int firstFilter, const char* second, int secondFilter,
                                   double clearance = 2.5, bool enabled = true)
    {
        CB::CollisionPairBuilder* pair = CB::CollisionPairBuilderFactory::Create();
        pair->SetFirstObjectName(first);
        pair->SetFirstObjectFilter(JA_COLLISION_PAIR_BUILDER_filter(firstFilter));
        pair->SetSecondObjectName(second);
        pair->SetSecondObjectFilter(JA_COLLISION_PAIR_BUILDER_filter(secondFilter));
        pair->SetCollisionClearance(clearance);
        pair->SetCollisionEnable(enabled);
        configuration->GetList()->append(pair);
        return pair;
    }
    // The collision options' list of pairs.
    std::vector<CollisionPairSeen> Stored() const
    {
        // Options without a list read as empty here, just like a list with no pairs. A test that
        // must tell the two apart has to look at options.pairs itself.
        std::vector<CollisionPairSeen> pairs;
        for (const RING_node_s* node = options.pairs ? options.pairs->first : nullptr; node; node = node->next)
            pairs.push_back(CollisionPairOf(*static_cast<const Sim::SIM_coll_pair_t*>(node->data)));
        return pairs;
    }
    // The pairs of the model's collision object.
    std::vector<CollisionPairSeen> InCollisionObject() const
    {
        // A model without a collision object gives an empty result too, so an empty vector does
        // not prove that the object was made.
        std::vector<CollisionPairSeen> pairs;
        if (const SV_KIM_collision_s* collision = SIM_KIM_ask_collision(model))
            for (const Sim::SIM_coll_pair_t& pair : collision->ask_pairs())
                pairs.push_back(CollisionPairOf(pair));
        return pairs;
    }

    // Declared first, so it is built before the other members and destroyed after them.
    mtest::Fixture f;
    SIM_KIM_model* model = nullptr;
    Sim::SIM_coll_opt_data_t options;
    CB::CollisionConfigurationBuilder* configuration = nullptr;
};

TEST_F(CollisionConfigurationTest, MadeOverTheModelWithAListOfItsOwn)
{
    EXPECT_EQ(configuration->GetSimKimMain(), model);
    EXPECT_EQ(configuration->GetCollisionOptData(), &options);
    ASSERT_NE(configuration->GetList(), nullptr);
    EXPECT_EQ(configuration->GetList()->count(), 0);
    EXPECT_EQ(mtest::JournalName(configuration), "CAM.CollisionConfigurationBuilder");
    EXPECT_EQ(configuration->validate_nothrow(), 0);
}

TEST_F(CollisionConfigurationTest, PairsOfAToolAndAPartGetNoClearance)
{
    struct Case {
        const char* first;
        int firstFilter;
        const char* second;
        int secondFilter;
        double clearance;
    };
    // _TOOL with filter 1 and SPINDLE count as the tool's side, _PART with filter 1 and TABLE as
    // the part's side; one of each gives 0.0, in either order. Two of one side keep 2.5, as do
    // _TOOL with HEAD and a pair with the unknown NOWHERE. With filter 0, _TOOL and _PART are
    // taken as component names, which this machine does not have.
    const Case cases[] = {
        {"_TOOL", 1, "_PART", 1, 0.0},     {"_PART", 1, "SPINDLE", 0, 0.0}, {"SPINDLE", 0, "TABLE", 0, 0.0},
        {"TABLE", 2, "_TOOL", 1, 0.0},     {"_TOOL", 1, "HEAD", 0, 2.5},    {"SPINDLE", 0, "_TOOL", 1, 2.5},
        {"_TOOL", 0, "_PART", 0, 2.5},     {"NOWHERE", 0, "_PART", 1, 2.5}, {"_PART", 1, "TABLE", 0, 2.5},
    };
    std::vector<CollisionPairSeen> expected;
    for (const Case& c : cases) {
        // Every pair goes in with the default 2.5, so each 0.0 expected below is the work of the
        // commit. Names, filters and order are expected unchanged.
        Pair(c.first, c.firstFilter, c.second, c.secondFilter);
        expected.push_back({c.first, c.firstFilter, c.second, c.secondFilter, c.clearance, 1});
    }
    EXPECT_EQ(configuration->commit(), NULL_TAG);
    EXPECT_EQ(Stored(), expected);
    EXPECT_EQ(InCollisionObject(), expected);
}

TEST_F(CollisionConfigurationTest, RepeatedPairsKeepTheFirst)
{
    // Five pairs leave two. An object is its name together with its filter, and the order within a
    // pair does not count: the second and third repeat the first, the fifth repeats the fourth.
    // The clearances 2.0, 3.0 and 5.0 are dropped with their pairs, not merged.
    Pair("A", 0, "B", 0, 1.0);
    Pair("B", 0, "A", 0, 2.0); // the same objects the other way round
    Pair("A", 0, "B", 0, 3.0);
    Pair("A", 1, "B", 0, 4.0); // another object: the filter differs
    Pair("B", 0, "A", 1, 5.0);
    configuration->commit();
    EXPECT_EQ(Stored(), (std::vector<CollisionPairSeen>{{"A", 0, "B", 0, 1.0, 1}, {"A", 1, "B", 0, 4.0, 1}}));
}

TEST_F(CollisionConfigurationTest, TheToolClassStandsSecond)
{
    // Stored as TABLE/0 and Tool/1: the filter moves with its name, while clearance 1.0 and the
    // disabled state stay with the pair. Unlike _TOOL, the name Tool does not bring the clearance
    // to zero against TABLE.
    Pair("Tool", 1, "TABLE", 0, 1.0, false);
    Pair("HEAD", 0, "Tool", 1, 2.0);
    Pair("Tool", 0, "SPINDLE", 0, 3.0); // a component named so: no class
    Pair("Tool", 1, "HEAD", 0, 4.0);    // the same objects as the second pair
    configuration->commit();
    EXPECT_EQ(Stored(), (std::vector<CollisionPairSeen>{{"TABLE", 0, "Tool", 1, 1.0, 0},
                                                        {"HEAD", 0, "Tool", 1, 2.0, 1},
                                                        {"Tool", 0, "SPINDLE", 0, 3.0, 1}}));
}

TEST_F(CollisionConfigurationTest, IncompletePairsAreSkipped)
{
    // None and the empty name make a pair incomplete on either side, and None does so with filter
    // 0 as well as 1. The last pair is skipped although its filters differ: within one pair equal
    // names are enough, whereas between two pairs the filter tells objects apart.
    Pair("None", 0, "TABLE", 0);
    Pair("TABLE", 0, "None", 1);
    Pair("", 0, "TABLE", 0);
    Pair("TABLE", 0, "", 0);
    Pair("TABLE", 0, "TABLE", 1); // equal names
    // A builder fresh from the factory has empty names, so it is skipped like the pairs with an
    // empty name above.
    CB::CollisionPairBuilder* unset = CB::CollisionPairBuilderFactory::Create();
    configuration->GetList()->append(unset);
    // Taken after the pair builders are made, so that the difference below counts only what the
    // commit allocates.
    const long before = HOST_memory_outstanding();
    configuration->commit();
    EXPECT_TRUE(Stored().empty());
    EXPECT_TRUE(InCollisionObject().empty());
    // Even with no pair to keep, the commit gives the options a list, and its count is 0. Stored()
    // cannot show this, as it reads a null list as empty too.
    ASSERT_NE(options.pairs, nullptr);
    EXPECT_EQ(options.pairs->count, 0);
    // The records of skipped pairs are not kept: only the new list's pool remains.
    EXPECT_EQ(HOST_memory_outstanding(), before + 1);
}

TEST_F(CollisionConfigurationTest, RecordKeepsEachFieldAtItsByte)
{
    Pair("FIXTURE", 7, "CLAMP", 9, 1.5, true);
    configuration->commit();
    ASSERT_NE(options.pairs, nullptr);
    ASSERT_EQ(options.pairs->count, 1);
    // Reads the record as raw bytes, so that a change of the structure's layout fails here even if
    // its field names still work. The first name takes bytes 0 to 31 and its filter 32 to 35, the
    // second name 36 to 67 and its filter 68 to 71; the clearance starts at 72 and the enabled
    // flag at 80.
    const auto* bytes = static_cast<const unsigned char*>(options.pairs->first->data);
    int firstFilter = 0, secondFilter = 0;
    double clearance = 0;
    std::memcpy(&firstFilter, bytes + 32, sizeof firstFilter);
    std::memcpy(&secondFilter, bytes + 68, sizeof secondFilter);
    std::memcpy(&clearance, bytes + 72, sizeof clearance);
    EXPECT_STREQ(reinterpret_cast<const char*>(bytes), "FIXTURE");
    EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 36), "CLAMP");
    EXPECT_EQ(firstFilter, 7);
    EXPECT_EQ(secondFilter, 9);
    EXPECT_EQ(clearance, 1.5);
    EXPECT_EQ(bytes[80], 1);
}

TEST_F(CollisionConfigurationTest, NamesLongerThanTheirFieldAreCutToThirtyOneBytes)
{
    const std::string fortyBytes = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd";
    // The name fields are 32 bytes long, which leaves 31 for text and one for the closing zero.
    // The cut name is the 26 letters and the digits 0 to 4.
    const std::string thirtyOneBytes = fortyBytes.substr(0, 31);
    Pair(fortyBytes.c_str(), 5, (fortyBytes + "X").c_str(), 6);
    // A name of exactly 31 bytes is the longest that fits, and it is stored whole.
    Pair("SPINDLE", 0, thirtyOneBytes.c_str(), 0);
    configuration->commit();
    // Cut to one name, the first two differ no more: skipped as equal.
    EXPECT_EQ(Stored(), (std::vector<CollisionPairSeen>{{"SPINDLE", 0, thirtyOneBytes, 0, 2.5, 1}}));

    // Emptied so that the next commit sees one pair alone, with a long name that does not collide
    // with its partner after the cut.
    configuration->GetList()->clear(true);
    Pair(fortyBytes.c_str(), 5, "TABLE", 6);
    configuration->commit();
    ASSERT_EQ(options.pairs->count, 1);
    const auto* pair = static_cast<const Sim::SIM_coll_pair_t*>(options.pairs->first->data);
    // The string is built up to the first zero byte, so the match also shows that the cut name is
    // closed within its field.
    EXPECT_EQ(std::string(pair->firstName), thirtyOneBytes);
    EXPECT_EQ(pair->firstFilter, 5); // not overrun
    EXPECT_STREQ(pair->secondName, "TABLE");
}

TEST_F(CollisionConfigurationTest, CommittingTwiceGivesTheSameListAndANewCollisionObject)
{
    Pair("_TOOL", 1, "_PART", 1);
    Pair("SPINDLE", 0, "HEAD", 0, 1.0, false);
    configuration->commit();
    const std::vector<CollisionPairSeen> first = Stored();
    ASSERT_EQ(first.size(), 2u);
    ASSERT_NE(SIM_KIM_ask_collision(model), nullptr);
    EXPECT_EQ(SIM_KIM_ask_collision(model)->ask_number(), 1);
    const long afterFirst = HOST_memory_outstanding();

    // A second commit replaces the options' list instead of adding to it, so two pairs stay two.
    // The collision object is made anew: its number goes from 1 to 2.
    configuration->commit();
    EXPECT_EQ(Stored(), first);
    EXPECT_EQ(InCollisionObject(), first);
    EXPECT_EQ(SIM_KIM_ask_collision(model)->ask_number(), 2);
    EXPECT_EQ(HOST_kim_collisions_made(), 2);
    EXPECT_EQ(HOST_memory_outstanding(), afterFirst); // the old list and its records freed
}

TEST_F(CollisionConfigurationTest, WithoutCollisionOptionsTheCollisionObjectStillTakesThePairs)
{
    Pair("_TOOL", 1, "_PART", 1);
    // The options are detached before the commit, so their list stays null and the pairs go to the
    // collision object alone. The clearance still becomes 0.0, since _TOOL and _PART with filter 1
    // are known without a component lookup. The unchanged memory count shows that the working list
    // is freed when nobody takes it.
    configuration->SetCollisionOptData(nullptr);
    const long before = HOST_memory_outstanding();
    configuration->commit();
    EXPECT_EQ(InCollisionObject(), (std::vector<CollisionPairSeen>{{"_TOOL", 1, "_PART", 1, 0.0, 1}}));
    EXPECT_EQ(options.pairs, nullptr);
    EXPECT_EQ(HOST_memory_outstanding(), before);
}

TEST_F(CollisionConfigurationTest, ComponentsOfAMachineTheModelNoLongerHasAreNotFound)
{
    Pair("SPINDLE", 0, "TABLE", 0);
    // With the machine in place this same pair would get 0.0, as SPINDLE and TABLE stand on
    // opposite sides. The commit must not go by the root kept in the options: with the machine
    // gone neither component is found, so the clearance stays 2.5.
    HOST_set_kim_machine(model, false); // the options still name the old root
    configuration->commit();
    EXPECT_EQ(Stored(), (std::vector<CollisionPairSeen>{{"SPINDLE", 0, "TABLE", 0, 2.5, 1}}));
}

TEST_F(CollisionConfigurationTest, PairBuilderAccessorsAndUndo)
{
    CB::CollisionPairBuilder* pair = CB::CollisionPairBuilderFactory::Create();
    EXPECT_EQ(mtest::JournalName(pair), "CAM.CollisionPairBuilder");
    EXPECT_EQ(pair->commit(), NULL_TAG);
    EXPECT_STREQ(pair->GetFirstObjectName(), "");
    // These values are set before the mark, so the undo has to bring back them and not the
    // defaults. The second filter and the options pointer are left alone here; for those two the
    // undo must return to the starting values 0 and null.
    pair->SetFirstObjectName("_TOOL"), pair->SetSecondObjectName("TABLE");
    pair->SetFirstObjectFilter(JA_COLLISION_PAIR_BUILDER_filter(1));
    pair->SetCollisionClearance(1.0), pair->SetCollisionEnable(true), pair->SetPosition(2);
    const UNDO_PYX_mark_t mark = f.mark();
    pair->SetFirstObjectName("None"), pair->SetSecondObjectName("HEAD");
    pair->SetFirstObjectFilter(JA_COLLISION_PAIR_BUILDER_filter(0));
    pair->SetSecondObjectFilter(JA_COLLISION_PAIR_BUILDER_filter(1));
    pair->SetCollisionClearance(3.0), pair->SetCollisionEnable(false), pair->SetPosition(5);
    pair->SetCollisionOptData(&options);
    // Changed after the same mark as the pair, so one undo has to restore two builders.
    configuration->SetCollisionOptData(nullptr);
    f.undo_to(mark);
    EXPECT_STREQ(pair->GetFirstObjectName(), "_TOOL");
    EXPECT_STREQ(pair->GetSecondObjectName(), "TABLE");
    EXPECT_EQ(pair->GetFirstObjectFilter(), 1);
    EXPECT_EQ(pair->GetSecondObjectFilter(), 0);
    EXPECT_EQ(pair->GetCollisionClearance(), 1.0);
    EXPECT_TRUE(pair->GetCollisionEnable());
    EXPECT_EQ(pair->GetPosition(), 2);
    EXPECT_EQ(pair->GetCollisionOptData(), nullptr);
    EXPECT_EQ(configuration->GetCollisionOptData(), &options);
}

} // namespace
