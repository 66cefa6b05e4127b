// A builder that commits event sets refuses what a set would refuse halfway: its validation answers it, and its
// commit raises it before anything is written, whatever the skip flag says.
#include "corvane/param.hpp"
#include "corvane/post.hpp"
#include "framework/CamBuilder_OperationBuilder.hpp"
#include "framework/CamBuilder_Ude.hpp"
#include "framework/CamBuilder_UdeParameter.hpp"
#include "framework/CamBuilder_UdeSet.hpp"
#include "groups_tools/CamBuilder_NCGroupBuilder.hpp"
#include "support/event_set_refusals.hpp"
#include "support/events.hpp"
#include "support/fixtures.hpp"

#include <gtest/gtest.h>

namespace {

namespace CB = VORN::CamBuilder;

// Builds one owner for each kind of event set that an operation or a group commits, and gives them
// all to the shared check, CheckEventSetOwnerRefusals. Each case is a function that gets a fixture
// and returns the builder, the set that is to refuse, and the object whose contents must stay as
// they were. Where it can, a case also leaves an earlier change pending in the builder, so that a
// commit which wrote first and refused later would be noticed.
TEST(EventSetOwnerRefusals, ASetThatWouldRefuseStopsTheOwnerBeforeItsFirstWrite)
{
    const std::vector<mtest::EventSetOwnerCase> cases = {
        {"operation, start events",
         [](mtest::Fixture& f) -> mtest::EventSetOwner {
             OPR* op = f.operation("O", f.group("G"));
             CB::OperationBuilder* b = CB::OperationBuilderFactory::Create(op);
             b->SetHoleAxisType(op->ask_int(5217) + 1); // would be written first
             return {b, b->GetStartUdeSet(), op};
         }},
        {"operation, end events",
         [](mtest::Fixture& f) -> mtest::EventSetOwner {
             OPR* op = f.operation("O", f.group("G"));
             CB::OperationBuilder* b = CB::OperationBuilderFactory::Create(op);
             // One more than the stored value, so the builder always holds a real change to the
             // operation.
             b->SetHoleAxisType(op->ask_int(5217) + 1);
             return {b, b->GetEndUdeSet(), op};
         }},
        {"group, start events",
         [](mtest::Fixture& f) -> mtest::EventSetOwner {
             NCGRP* g = f.group("G");
             CB::NCGroupBuilder* b = CB::NCGroupBuilderFactory::Create(g);
             return {b, b->GetStartUdeSet(), g};
         }},
        {"group, end events: the start events would be written first",
         [](mtest::Fixture& f) -> mtest::EventSetOwner {
             NCGRP* g = f.group("G");
             CB::NCGroupBuilder* b = CB::NCGroupBuilderFactory::Create(g);
             CB::UdeSet* start = b->GetStartUdeSet();
             // Gives the start set something to write; with an empty one, there would be no
             // earlier write for the end set's refusal to hold back.
             start->GetUdeJaList()->append(start->CreateUde("any"));
             return {b, b->GetEndUdeSet(), g};
         }},
    };
    mtest::CheckEventSetOwnerRefusals(cases);
}

} // namespace
