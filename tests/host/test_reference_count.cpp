// Counting the objects that refer to one: every way of holding a tag counts, and an object whose tag was never
// stored anywhere counts none without a look at the session.
#include "corvane/param.hpp"
#include "kelmora/list.hpp"
#include "lurrin/point.hpp"
#include "support/fixtures.hpp"

#include <gtest/gtest.h>
#include <functional>

namespace {

constexpr const char* kReferenceCountAnyObject = "VORN::OM::Object";

TEST(ReferenceCount, EveryWayOfHoldingATagCounts)
{
    struct Case {
        const char* name;
        std::function<void(mtest::Fixture&, OPR*, tag_t)> hold;
    };
    const Case cases[] = {
        {"a reference array", [](mtest::Fixture&, OPR*, tag_t t) {
             UICOMPJA_listFactory::object(nullptr)->append(TAG_ask_pointer_of_tag(t));
         }},
        {"a tag item", [](mtest::Fixture&, OPR* o, tag_t t) { o->set_tag_value(59, t); }},
        {"a tag array item", [](mtest::Fixture&, OPR* o, tag_t t) { o->set_tag_array(954, 1, &t); }},
        {"a tag appended to an array item", [](mtest::Fixture&, OPR* o, tag_t t) { PARAM_append_tag_to_vla(o, 954, t); }},
        {"the start-of-path events", [](mtest::Fixture&, OPR* o, tag_t t) { OPR_set_start_of_path(o, t, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mtest::Fixture f;
        OPR* o = f.operation("O", f.group("G"));
        const int any = OM_ask_class_id(kReferenceCountAnyObject);
        const tag_t held = HOST_create_point(0, 0, 0);
        const tag_t loose = HOST_create_point(1, 0, 0);
        c.hold(f, o, held);
        EXPECT_EQ(OM_count_referencing_top_objects(TAG_ask_pointer_of_tag(held), any), 1);
        EXPECT_EQ(OM_count_referencing_top_objects(TAG_ask_pointer_of_tag(loose), any), 0);
    }
}

TEST(ReferenceCount, AHolderUndoneOrGoneNoLongerCountsAndAStaleCopyStillDoes)
{
    mtest::Fixture f;
    const int any = OM_ask_class_id(kReferenceCountAnyObject);
    const tag_t point = HOST_create_point(0, 0, 0);
    VORN::OM::Object* object = TAG_ask_pointer_of_tag(point);
    UNDO_PYX_mark_t mark = f.mark();
    UICOMPJA_list* list = UICOMPJA_listFactory::object(nullptr);
    list->append(object);
    EXPECT_EQ(OM_count_referencing_top_objects(object, any), 1);
    f.undo_to(mark);
    EXPECT_EQ(OM_count_referencing_top_objects(object, any), 0);

    // A list kept from before the mark holds it again through the undo's restore.
    UICOMPJA_list* kept = UICOMPJA_listFactory::object(nullptr);
    kept->append(object);
    UNDO_PYX_mark_t second = f.mark();
    kept->erase(0, false);
    EXPECT_EQ(OM_count_referencing_top_objects(object, any), 0);
    f.undo_to(second);
    EXPECT_EQ(OM_count_referencing_top_objects(object, any), 1);
}

} // namespace
