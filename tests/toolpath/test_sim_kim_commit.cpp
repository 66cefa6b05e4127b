// A kinematic builder committed again updates what its first commit made: every commit leaves the model (its
// components, junctions and axes, and the marks on their geometry) as one commit would.
#include "dostrel/om_text.hpp"
#include "kelmora/list.hpp"
#include "lurrin/csys.hpp"
#include "lurrin/entity_attributes.hpp"
#include "lurrin/point.hpp"
#include "support/fixtures.hpp"
#include "toolpath/CamBuilder_SimKimAxisBuilder.hpp"
#include "toolpath/CamBuilder_SimKimComponentBuilder.hpp"
#include "toolpath/CamBuilder_SimKimJunctionSeedBuilder.hpp"
#include "vetrix/kim.hpp"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;

// The work part's model with a component and a junction on it.
struct SimKimCommitModel {
    // The fixture member is already constructed when this body runs, so its part can be given a
    // model here. The pointers refer to objects set up for that part.
    SimKimCommitModel()
    {
        HOST_set_kim_model(f.part(), true);
        model = HOST_kim_model(f.part());
        table = SV_KIM_component_create("TABLE");
        SV_KIM_add_component(model, table);
        junction = SV_KIM_junction_create("TABLE_J");
        junction->set_csys(HOST_create_csys({0, 0, 0}));
        table->add_junction(junction);
    }

    // Every component, junction and axis there is, by tag, with its attributes, and the machining mark of the
    // geometry.
    std::string ModelText() const
    {
        // Collects the state as text so that two moments can be compared as a whole: an object
        // added, removed or changed by a second commit shows up as a difference.
        std::string text;
        for (int classId : {SV_KIM_component::ClassId, SV_KIM_junction::ClassId, SV_KIM_degof::ClassId}) {
            // Asks for the live objects of a class instead of walking the model, so an object that
            // was made but hangs on no parent is included too.
            std::vector<VORN::OM::Object*> objects = HOST_live_objects(classId);
            // Sorted by tag so that the order in which the host lists the objects cannot cause a
            // difference.
            std::sort(objects.begin(), objects.end(), [](const VORN::OM::Object* a, const VORN::OM::Object* b) {
                return a->GetObjectTag() < b->GetObjectTag();
            });
            for (const VORN::OM::Object* o : objects) {
                text += "\n" + std::to_string(o->GetObjectTag()) + ":";
                HOST_append_attributes(text, o);
            }
        }
        for (tag_t g : geometry) {
            std::string value;
            text += "\ngeometry " + std::to_string(g) + ":";
            // Geometry without the mark adds just its heading, so a mark that appears or
            // disappears between commits changes the text.
            if (HOST_entity_string_attribute(g, "TESKA_CAM_MACHINING_ATTR", &value))
                text += value;
        }
        return text;
    }

    mtest::Fixture f;
    SV_KIM* model = nullptr;
    SV_KIM_component* table = nullptr;
    SV_KIM_junction* junction = nullptr;
    // Filled by a case that gives its component geometry; empty for the others.
    std::vector<tag_t> geometry;
};

} // namespace

TEST(SimKimCommit, ASecondCommitLeavesTheModelAsTheFirst)
{
    using Commit = std::function<tag_t()>;
    // Each makes a builder and gives back its commit.
    const struct {
        const char* name;
        // Prepares a builder and returns its commit as a function, which lets the test run the
        // same builder twice. The lambdas capture the builder pointer by value because the local
        // variable is gone by then.
        std::function<Commit(SimKimCommitModel&)> make;
    } cases[] = {
        {"new junction",
         [](SimKimCommitModel& t) -> Commit {
             CB::SimKimJunctionSeedBuilder* b = CB::SimKimJunctionSeedBuilderFactory::Create(t.table, nullptr);
             b->SetJunctionCsys(HOST_create_csys({1, 0, 0}));
             b->SetJunctionClassification(2);
             return [b] { return b->commit(); };
         }},
        {"new axis",
         [](SimKimCommitModel& t) -> Commit {
             // After the first commit the default name NEW_NAME is in the model, on the axis just
             // made. The second commit has to treat it as its own name and not fail as a
             // duplicate.
             CB::SimKimAxisBuilder* b = CB::SimKimAxisBuilderFactory::Create(t.model, t.table, t.junction, nullptr);
             return [b] { return b->commit(); };
         }},
        {"new cutting component",
         [](SimKimCommitModel& t) -> Commit {
             CB::SimKimComponentBuilder* b = CB::SimKimComponentBuilderFactory::Create(t.table, nullptr);
             b->SetStringName("BLADE");
             b->SetSystemClasses(2048);
             t.geometry = {HOST_create_point(0, 0, 0)};
             // The point is also kept in the model struct, so its mark is part of the compared
             // text.
             b->AddGeometry(t.geometry[0]);
             return [b] { return b->commit(); };
         }},
        {"new tool",
         [](SimKimCommitModel& t) -> Commit {
             CB::SimKimComponentBuilder* b = CB::SimKimComponentBuilderFactory::Create(t.table, nullptr);
             b->SetStringName("T1");
             b->SetSystemClasses(2);
             return [b] { return b->commit(); };
         }},
        {"new pocket with a new junction",
         [](SimKimCommitModel& t) -> Commit {
             CB::SimKimComponentBuilder* b = CB::SimKimComponentBuilderFactory::Create(t.table, nullptr);
             b->SetStringName("P1");
             b->SetSystemClasses(8);
             CB::SimKimJunctionSeedBuilder* j = CB::SimKimJunctionSeedBuilderFactory::Create(nullptr, nullptr);
             j->SetJunctionName("P1_J");
             j->SetJunctionCsys(HOST_create_csys({2, 0, 0}));
             // The junction builder is handed to the component builder and not committed here, so
             // the component's commit has to deal with it, without making a second junction the
             // next time.
             b->GetJunctionList()->append(j);
             return [b] { return b->commit(); };
         }},
        {"pocket replaced by an ordinary component",
         [](SimKimCommitModel& t) -> Commit {
             SIM_KIM_pocket* pocket = SIM_KIM_pocket_create("P2");
             pocket->set_classes(8);
             t.table->add_child(SV_KIM_component_create("FIRST"));
             // Placed between two siblings, so the component that takes its place has neighbours
             // on both sides.
             t.table->add_child(pocket);
             t.table->add_child(SV_KIM_component_create("LAST"));
             CB::SimKimComponentBuilder* b = CB::SimKimComponentBuilderFactory::Create(t.table, pocket);
             // Takes away the one class that was set. The second commit must keep to the result of
             // the first and not replace the component again.
             b->RemoveSystemClass(8);
             return [b] { return b->commit(); };
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new model for each case, so objects from one case do not show up in the text of the
        // next.
        SimKimCommitModel t;
        Commit commit = c.make(t);
        const tag_t first = commit();
        const std::string once = t.ModelText();
        // The same tag means the second commit updated the first one's object instead of making
        // another.
        EXPECT_EQ(commit(), first);
        EXPECT_EQ(t.ModelText(), once);
        HOST_reset();
    }
}
