// What a builder made (kept members of the made kind): a copy owns copies of its own, an undo gives back what
// the member held, a destroy deletes them with the update, another holder keeps one alive, and a builder deletes
// nothing else.
#include "corvane/param.hpp"
#include "dostrel/om.hpp"
#include "fendrel/undo.hpp"
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"
#include "kelmora/update.hpp"
#include "lurrin/point.hpp"
#include "support/fixtures.hpp"

#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace VORN::CamBuilder {

extern int MadeProbeClassId;

// A builder that makes points: one held alone, the others in a list; a tag attribute and a logged member name
// the latest, and a reference attribute names the single one.
class MadeProbe : public CamCiBaseBuilder {
    MERROW_OM_CLASS(MadeProbe);

public:
    tag_t MakeOne(double x)
    {
        const tag_t point = HOST_create_point(x, 0, 0);
        merrow::glue::KeepMade(this, &MadeProbe::m_one, point);
        Name(point);
        OM::SetReferencedObject(this, m_oneRefAttId, point);
        return point;
    }
    tag_t MakeMore(double x)
    {
        const tag_t point = HOST_create_point(x, 0, 0);
        merrow::glue::KeepMade(this, &MadeProbe::m_more, point);
        Name(point);
        return point;
    }
    void HandOver(tag_t point) { merrow::glue::HandOverMade(this, &MadeProbe::m_more, point); }
    void Refer(tag_t point) { OM::SetReferencedObject(this, m_oneRefAttId, point); }
    void Take(tag_t point) { merrow::glue::KeepMade(this, &MadeProbe::m_one, point); }
    bool Delete(tag_t object) { return merrow::glue::DeleteOwn(this, object, merrow::glue::AnyObjectClass()); }
    tag_t One() const { return m_one; }
    tag_t OneRef() const { return m_oneRef.tag(); }
    const std::vector<tag_t>& More() const { return m_more; }
    tag_t Latest() const { return m_latest; }
    tag_t LatestKept() const { return m_latestKept; }

private:
    void Name(tag_t point)
    {
        merrow::glue::Store(this, m_latest, point);
        merrow::glue::StoreKept(this, &MadeProbe::m_latestKept, point);
    }

#define MadeProbe_ATTRIBUTES(A) A(tag_t, latest) A(OM::Ref<OM::Object>, oneRef)
    MERROW_ATTRIBUTES(MadeProbe_ATTRIBUTES);
#define MadeProbe_KEPT(K) K(made, one) K(made, more) K(logged, latestKept)
    MERROW_KEPT(MadeProbe_KEPT);
    tag_t m_one = NULL_TAG;        // the point MakeOne made last
    std::vector<tag_t> m_more;     // every point MakeMore made
    tag_t m_latestKept = NULL_TAG; // the point made last

protected:
    MadeProbe(int a, void* b) : CamCiBaseBuilder(a, b) {}
    void InitCreate(PARAM* param) { CamCiBaseBuilder::InitCreate(param); }
};

class MadeProbeFactory {
public:
    static MadeProbe* Create(PARAM* param);
};

MERROW_CLASS_RECORD(MadeProbe);
MERROW_FACTORY(MadeProbe, (PARAM* param), (param));
MERROW_CLASS_SCHEMA(MadeProbe, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;

bool MadeAlive(tag_t t) { return t != NULL_TAG && TAG_ask_pointer_of_tag(t) != nullptr; }

double MadeX(tag_t point)
{
    double at[3] = {0, 0, 0};
    ES_ask_coordinates_of_point(point, at);
    return at[0];
}

CB::MadeProbe* MadeCopy(CB::MadeProbe* b) { return static_cast<CB::MadeProbe*>(OM_deep_copy_object(b, nullptr)); }

TEST(MadeObjects, ACopyOwnsCopiesOfItsOwnAndOutlivesTheOriginal)
{
    mtest::Fixture f;
    OPR* op = f.operation("O", f.group("G"));
    CB::MadeProbe* original = CB::MadeProbeFactory::Create(op);
    const tag_t one = original->MakeOne(1);
    const tag_t more = original->MakeMore(2);
    CB::MadeProbe* copy = MadeCopy(original);
    ASSERT_NE(copy->One(), one);
    ASSERT_EQ(copy->More().size(), 1u);
    ASSERT_NE(copy->More()[0], more);
    EXPECT_EQ(MadeX(copy->One()), 1);
    EXPECT_EQ(MadeX(copy->More()[0]), 2);
    // What named the original's names the copy's: a tag attribute, a logged member, a reference.
    EXPECT_EQ(copy->Latest(), copy->More()[0]);
    EXPECT_EQ(copy->LatestKept(), copy->More()[0]);
    EXPECT_EQ(copy->OneRef(), copy->One());
    EXPECT_EQ(merrow::glue::KeptOutOfPlace(copy, original), "");
    // One copy session copies an object once: a copy of the copy owns others again.
    CB::MadeProbe* second = MadeCopy(copy);
    EXPECT_NE(second->One(), copy->One());
    original->cascade_destroy();
    UPDATE_do_update();
    EXPECT_FALSE(MadeAlive(one));
    EXPECT_FALSE(MadeAlive(more));
    EXPECT_TRUE(MadeAlive(copy->One()));
    EXPECT_TRUE(MadeAlive(copy->More()[0]));
    const tag_t own = copy->One();
    copy->cascade_destroy();
    UPDATE_do_update();
    EXPECT_FALSE(MadeAlive(own));
    EXPECT_TRUE(MadeAlive(second->One()));
    second->cascade_destroy();
}

TEST(MadeObjects, AnUndoGivesBackWhatTheBuilderHeld)
{
    mtest::Fixture f;
    OPR* op = f.operation("O", f.group("G"));
    CB::MadeProbe* b = CB::MadeProbeFactory::Create(op);
    const tag_t first = b->MakeMore(1);
    const tag_t one = b->MakeOne(5);
    const UNDO_PYX_mark_t mark = f.mark();
    const tag_t second = b->MakeMore(2);
    // The single form lets go of what it held: logged for deletion, and back with the undo.
    const tag_t replaced = b->MakeOne(6);
    b->HandOver(first);
    ASSERT_EQ(b->More(), std::vector<tag_t>{second});
    UPDATE_do_update();
    EXPECT_FALSE(MadeAlive(one));
    f.undo_to(mark);
    EXPECT_EQ(b->More(), std::vector<tag_t>{first});
    EXPECT_EQ(b->One(), one);
    EXPECT_TRUE(MadeAlive(one));
    EXPECT_FALSE(MadeAlive(second));
    EXPECT_FALSE(MadeAlive(replaced));
    // A destroy and its update undone: the builder and what it made are back.
    const UNDO_PYX_mark_t before = f.mark();
    b->cascade_destroy();
    UPDATE_do_update();
    EXPECT_FALSE(MadeAlive(first));
    f.undo_to(before);
    ASSERT_TRUE(MadeAlive(b->GetObjectTag()));
    EXPECT_TRUE(MadeAlive(first));
    EXPECT_EQ(b->More(), std::vector<tag_t>{first});
    b->cascade_destroy();
    UPDATE_do_update();
    EXPECT_FALSE(MadeAlive(first));
}

TEST(MadeObjects, AnotherHolderKeepsWhatTheMakerLetsGo)
{
    for (std::string_view holder : {"PARAM item", "another builder's reference", "handed over", "none"}) {
        SCOPED_TRACE(holder);
        HOST_reset();
        mtest::Fixture f;
        OPR* op = f.operation("O", f.group("G"));
        CB::MadeProbe* maker = CB::MadeProbeFactory::Create(op);
        const tag_t point = maker->MakeOne(3);
        const tag_t listed = maker->MakeMore(4);
        CB::MadeProbe* other = CB::MadeProbeFactory::Create(op);
        if (holder == "PARAM item") {
            op->set_tag_value(1201, point);
            op->set_tag_value(1202, listed);
        } else if (holder == "another builder's reference") {
            other->Refer(point);
            other->Take(listed); // a made member of another builder does not hold it
        } else if (holder == "handed over") {
            maker->HandOver(listed);
        }
        maker->cascade_destroy();
        UPDATE_do_update();
        EXPECT_EQ(MadeAlive(point), holder == "PARAM item" || holder == "another builder's reference");
        EXPECT_EQ(MadeAlive(listed), holder == "PARAM item" || holder == "handed over");
        other->cascade_destroy();
        UPDATE_do_update();
    }
}

// A builder deletes only what a made member of its own holds: never an object it was only shown, another builder's,
// or one it handed over, even named by nothing else or by its own attribute.
TEST(MadeObjects, ABuilderDeletesOnlyWhatItMadeOrTook)
{
    for (std::string_view object : {"its own", "shown, named by nothing", "named by its attribute",
                                    "another builder's", "handed over"}) {
        SCOPED_TRACE(object);
        HOST_reset();
        mtest::Fixture f;
        OPR* op = f.operation("O", f.group("G"));
        CB::MadeProbe* b = CB::MadeProbeFactory::Create(op);
        CB::MadeProbe* other = CB::MadeProbeFactory::Create(op);
        tag_t point = NULL_TAG;
        if (object == "its own") {
            point = b->MakeMore(1);
        } else if (object == "shown, named by nothing") {
            point = HOST_create_point(1, 0, 0);
        } else if (object == "named by its attribute") {
            point = HOST_create_point(1, 0, 0);
            b->Refer(point);
        } else if (object == "another builder's") {
            point = other->MakeMore(1);
        } else {
            point = b->MakeMore(1);
            b->HandOver(point);
        }
        const bool own = object == "its own";
        EXPECT_EQ(b->Delete(point), own);
        UPDATE_do_update();
        EXPECT_EQ(MadeAlive(point), !own);
        b->cascade_destroy();
        other->cascade_destroy();
        UPDATE_do_update();
    }
}

} // namespace
