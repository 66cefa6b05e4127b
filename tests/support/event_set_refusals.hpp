#pragma once
// The check of a builder that commits an event set, or a cycle event, which would refuse halfway: an event of the
// set (or the cycle event) gets a parameter whose type names another class than its builder's (3775001). The
// owner's validation answers it, and its commit raises it, with the skip flag off and on, with no write in between
// and its PARAM as before.
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "corvane/post.hpp"
#include "dostrel/om.hpp"
#include "dostrel/om_text.hpp"
#include "framework/CamBuilder_CamBuilder.hpp"
#include "framework/CamBuilder_Ude.hpp"
#include "framework/CamBuilder_UdeParameter.hpp"
#include "framework/CamBuilder_UdeSet.hpp"
#include "kelmora/list.hpp"
#include "support/events.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace mtest {

struct EventSetOwner {
    VORN::CamBuilder::CamBuilder* builder;
    VORN::CamBuilder::UdeSet* set; // the set to spoil
    PARAM* param;                   // what must stay as it was
    VORN::CamBuilder::Ude* event = nullptr; // spoilt in the set's place where given (a cycle event)
};

// Item 5208 of the PARAM names an event entity with one event of one integer parameter: the builders made over it
// afterwards read it as their cycle event.
inline void GiveCycleEvent(Fixture& f, PARAM* param)
{
    PATH_ud_entity* entity = PATH_ud_entityFactory::object(f.part(), 3, false);
    HOST_create_event(entity, EventDef("cycle", {}));
    param->set_tag_value(5208, entity->GetObjectTag());
}

struct EventSetOwnerCase {
    const char* what;
    std::function<EventSetOwner(Fixture&)> make; // with the postprocessor's event "any" offered
};

inline void CheckEventSetOwnerRefusals(const std::vector<EventSetOwnerCase>& cases)
{
    for (const EventSetOwnerCase& c : cases)
        for (bool skip : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (skip ? ", skipping validation" : ""));
            Fixture f;
            HOST_set_postprocessor({EventDef("any", {})});
            const EventSetOwner o = c.make(f);
            VORN::CamBuilder::Ude* event = o.event;
            if (!event) {
                ASSERT_NE(o.set, nullptr);
                event = o.set->CreateUde("any");
                ASSERT_NE(event, nullptr);
                o.set->GetUdeJaList()->append(event);
            }
            event->GetParameter(0)->SetParType('d'); // an integer parameter's builder
            EXPECT_EQ(o.builder->validate_nothrow(), 3775001);

            o.builder->SetSkipValidationOnCommit(skip);
            std::string before;
            if (o.param)
                HOST_param_state(o.param, before);
            const auto lines = Fixture::journal_of(
                [&] { EXPECT_EQ(ErrorNumber([&] { o.builder->commit(); }), 3775001); });
            EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);
            if (o.param) {
                std::string after;
                HOST_param_state(o.param, after);
                EXPECT_EQ(HOST_state_differences(before, after, 3), "");
            }
            o.builder->destroy();
            HOST_reset();
        }
}

} // namespace mtest
