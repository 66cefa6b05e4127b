// The template flags of a list of CAM objects, read from the first object and never written back.
#include "feature/CamBuilder_TemplateSettingBuilder.hpp"

#include "corvane/param.hpp"
#include "corvane/template_status.hpp"
#include "dostrel/journal.hpp"
#include "kelmora/part.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CB = VORN::CamBuilder;

namespace {

// Each case hands the factory a list it must refuse, then checks the error's number, text and file
// name, and that no object was left alive.
TEST(TemplateSetting, BadListsRaiseAndLeaveNothingBehind)
{
    mtest::Fixture f;
    PARAM* o = f.operation("O", f.geometry("G"));
    PARAM* list[] = {o};
    PARAM* nullFirst[] = {nullptr, o};
    // Counted once the fixture and its operation exist, so that only what Create makes can shift
    // it.
    const int before = HOST_live_object_count();
    struct Case {
        PARAM** objects;
        int count;
        int number;
        const char* text;
    };
    // A count of 0 or -2 and a null list share one error. A list whose first entry is null gets a
    // different one, numbered -1, although its second entry is a usable operation.
    for (const Case& c : {Case{list, 0, 3775001, "TemplateSettingBuilder got null param object"},
                          Case{list, -2, 3775001, "TemplateSettingBuilder got null param object"},
                          Case{nullptr, 1, 3775001, "TemplateSettingBuilder got null param object"},
                          Case{nullFirst, 2, -1, "TemplateSettingBuilder class received no PARAM object."}}) {
        SCOPED_TRACE(c.count);
        auto e = mtest::Raised([&] { CB::TemplateSettingBuilderFactory::Create(c.objects, c.count); });
        EXPECT_EQ(e.Number(), c.number);
        EXPECT_EQ(e.Message(), c.text);
        EXPECT_EQ(e.File(), "CamBuilder_TemplateSettingBuilder");
        // The half-made builder of a null first object is destroyed before the error goes on.
        EXPECT_EQ(HOST_live_object_count(), before);
    }
}

TEST(TemplateSetting, ReadsOnlyTheFirstObject)
{
    mtest::Fixture f;
    NCGRP* g = f.geometry("G");
    PARAM* a = f.operation("A", g);
    PARAM* b = f.operation("B", g);
    HOST_set_template_status(a, true);
    HOST_set_propagate_template(b, true); // not the first: never read

    tag_t other = HOST_create_part(1);
    // Only the first object is moved to the other part, so the owning part checked below can have
    // come from no object but that one.
    HOST_set_part_of_object(a->GetObjectTag(), other);
    PARAM* objects[] = {a, b};
    mtest::Fixture::start_journal();
    // The trace is on around Create alone, so the journal holds just the reads made while
    // building: two lines, both of A.
    HOST_read_trace_enable(true);
    CB::TemplateSettingBuilder* s = CB::TemplateSettingBuilderFactory::Create(objects, 2);
    HOST_read_trace_enable(false);
    EXPECT_EQ(mtest::Fixture::journal_lines(), (std::vector<std::string>{"is_template(A)", "ask_propagate_template(A)"}));
    EXPECT_EQ(HOST_propagate_template_asked_with(a), 0);
    // -1 stands for an object whose flag was not asked for, as against the argument 0 recorded for
    // the first one.
    EXPECT_EQ(HOST_propagate_template_asked_with(b), -1);

    EXPECT_TRUE(s->GetTemplateStatus());
    EXPECT_FALSE(s->GetPropagateTemplate());
    EXPECT_EQ(s->ask_owning_part(), TAG_ask_pointer_of_tag(other));
    ASSERT_EQ(s->GetParamObjectListLength(), 2);
    EXPECT_EQ(s->GetParamObject(0), a);
    EXPECT_EQ(s->GetParamObject(1), b);
    // With two objects the valid indexes are 0 and 1, so 2 is one past the end and -1 one before
    // the start.
    for (int index : {2, -1})
        EXPECT_EQ(mtest::ErrorNumber([&] { s->GetParamObject(index); }), 580100) << index;

    // The flags are the caller's to apply.
    const std::string before = HOST_param_text(a) + HOST_param_text(b);
    // Both flags are set to the opposite of what was read, so a write to the objects would show in
    // the journal or in the texts compared below.
    EXPECT_TRUE(mtest::Fixture::journal_of([&] {
                    s->SetTemplateStatus(false);
                    s->SetPropagateTemplate(true);
                }).empty());
    EXPECT_FALSE(s->GetTemplateStatus());
    EXPECT_TRUE(s->GetPropagateTemplate());
    EXPECT_TRUE(a->is_template());
    EXPECT_FALSE(a->ask_propagate_template(0));
    EXPECT_EQ(HOST_param_text(a) + HOST_param_text(b), before);
}

TEST(TemplateSetting, SettersUndoToAMark)
{
    mtest::Fixture f;
    PARAM* a = f.operation("A", f.geometry("G"));
    HOST_set_propagate_template(a, true);
    PARAM* objects[] = {a};
    CB::TemplateSettingBuilder* s = CB::TemplateSettingBuilderFactory::Create(objects, 1);
    // The mark comes after Create and before the setters, so undoing to it takes back the two
    // changes but not the builder, which is still read afterwards.
    auto mark = f.mark();
    s->SetTemplateStatus(true);
    s->SetPropagateTemplate(false);
    f.undo_to(mark);
    EXPECT_FALSE(s->GetTemplateStatus());
    EXPECT_TRUE(s->GetPropagateTemplate());
}

} // namespace
