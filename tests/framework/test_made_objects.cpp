// What a builder made (merrow::glue::Made): a copy owns copies of its own, an undo gives them back with the
// builder, a destroy deletes them with the update, and another holder keeps one alive.
#include "corvane/param.hpp"
#include "dostrel/om.hpp"
#include "fendrel/undo.hpp"
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"
#include "kelmora/update.hpp"
#include "lurrin/point.hpp"
#include "support/fixtures.hpp"

#include <gtest/gtest.h>
#include <string_view>

namespace VORN::CamBuilder {

extern int MadeProbeClassId;

// A builder that makes points: one held alone, the others in an array, and a tag attribute naming the latest.
class MadeProbe : public CamCiBaseBuilder {
    MERROW_OM_CLASS(MadeProbe);

public:
    tag_t MakeOne(double x)
    {
        const tag_t point = HOST_create_point(x, 0, 0);
        merrow::glue::KeepMade(this, m_oneAttId, point);
        merrow::glue::Store(this, m_latest, point);
        return point;
    }
    tag_t MakeMore(double x)
    {
        const tag_t point = HOST_create_point(x, 0, 0);
        merrow::glue::KeepMade(this, m_moreAttId, point);
        merrow::glue::Store(this, m_latest, point);
        return point;
    }
    tag_t One() const { return m_one.tag(); }
    tag_t More(int i) const { return m_more.tag(i); }
    int MoreCount() const { return m_more.size(); }
    tag_t Latest() const { return m_latest; }

#define MadeProbe_ATTRIBUTES(A) A(merrow::glue::Made<>, one) A(merrow::glue::MadeVla<>, more) A(tag_t, latest)
    MERROW_ATTRIBUTES(MadeProbe_ATTRIBUTES);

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

TEST(MadeObjects, ACopyOwnsCopiesOfItsOwnAndOutlivesTheOriginal)
{
    mtest::Fixture f;
    OPR* op = f.operation("O", f.group("G"));
    CB::MadeProbe* original = CB::MadeProbeFactory::Create(op);
    const tag_t one = original->MakeOne(1);
    const tag_t more = original->MakeMore(2);
    auto* copy = static_cast<CB::MadeProbe*>(OM_deep_copy_object(original, nullptr));
    ASSERT_NE(copy->One(), one);
    ASSERT_NE(copy->More(0), more);
    EXPECT_EQ(MadeX(copy->One()), 1);
    EXPECT_EQ(MadeX(copy->More(0)), 2);
    // The tag attribute that named what the original made names the copy's own.
    EXPECT_EQ(copy->Latest(), copy->More(0));
    original->cascade_destroy();
    UPDATE_do_update();
    EXPECT_FALSE(MadeAlive(one));
    EXPECT_FALSE(MadeAlive(more));
    EXPECT_TRUE(MadeAlive(copy->One()));
    EXPECT_TRUE(MadeAlive(copy->More(0)));
    const tag_t own = copy->One();
    copy->cascade_destroy();
    UPDATE_do_update();
    EXPECT_FALSE(MadeAlive(own));
}

TEST(MadeObjects, AnUndoGivesBackWhatTheBuilderMadeWithIt)
{
    mtest::Fixture f;
    OPR* op = f.operation("O", f.group("G"));
    CB::MadeProbe* b = CB::MadeProbeFactory::Create(op);
    const tag_t first = b->MakeMore(1);
    const UNDO_PYX_mark_t mark = f.mark();
    const tag_t second = b->MakeMore(2);
    ASSERT_EQ(b->MoreCount(), 2);
    f.undo_to(mark);
    EXPECT_EQ(b->MoreCount(), 1);
    EXPECT_FALSE(MadeAlive(second));
    // A destroy and its update undone: the builder and what it made are back.
    const UNDO_PYX_mark_t before = f.mark();
    b->cascade_destroy();
    UPDATE_do_update();
    EXPECT_FALSE(MadeAlive(first));
    f.undo_to(before);
    ASSERT_TRUE(MadeAlive(b->GetObjectTag()));
    EXPECT_TRUE(MadeAlive(first));
    EXPECT_EQ(b->More(0), first);
    b->cascade_destroy();
    UPDATE_do_update();
    EXPECT_FALSE(MadeAlive(first));
}

TEST(MadeObjects, AnotherHolderKeepsWhatTheMakerLetsGo)
{
    for (const char* holder : {"PARAM item", "another builder", "none"}) {
        SCOPED_TRACE(holder);
        HOST_reset();
        mtest::Fixture f;
        OPR* op = f.operation("O", f.group("G"));
        CB::MadeProbe* maker = CB::MadeProbeFactory::Create(op);
        const tag_t point = maker->MakeOne(3);
        CB::MadeProbe* other = CB::MadeProbeFactory::Create(op);
        if (holder == std::string_view("PARAM item"))
            op->set_tag_value(1201, point);
        else if (holder == std::string_view("another builder"))
            merrow::glue::KeepMade(other, CB::MadeProbe::m_oneAttId, point);
        maker->cascade_destroy();
        UPDATE_do_update();
        EXPECT_EQ(MadeAlive(point), holder != std::string_view("none"));
        other->cascade_destroy();
        UPDATE_do_update();
    }
}

} // namespace
