// What a geometry page commits and would refuse after its first write (a geometry that lost its object, the page
// itself without a PARAM) is answered by the validation of the page and of what commits it, and stops their
// commits before anything is written.
#include "contouring/CamBuilder_MultiBladeBaseGeometry.hpp"
#include "contouring/CamBuilder_MultiBladeBladeBlendGeometry.hpp"
#include "contouring/CamBuilder_MultiBladeGeomBuilder.hpp"
#include "contouring/CamBuilder_MultiBladeSplittersGeometry.hpp"
#include "corvane/param.hpp"
#include "dostrel/om.hpp"
#include "dostrel/om_text.hpp"
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "framework/CamBuilder_OperationBuilder.hpp"
#include "geometry/CamBuilder_GeometryCiBuilder.hpp"
#include "groups_tools/CamBuilder_FeatureGeomBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <functional>
#include <string>

namespace {

namespace CB = VORN::CamBuilder;

// A builder that commits a geometry page, with a write it would make before the page's.
struct RefusingPageOwner {
    // The test validates and destroys through this base pointer; committing differs by owner
    // (CommitTo for the page, commit for the others), so that call is kept as a closure.
    JAX_BASE_BUILDER* owner;
    std::function<void()> commit;
    // Sets the skip-validation flag on the same builder that `commit` commits, not on the page it
    // holds.
    std::function<void(bool)> skip;
    // What the spoiling functions damage. For the page case it is the same object as `owner`.
    CB::GeometryCiBuilder* page;
    // The object whose state is compared before and after the refused commit, so it has to outlive
    // the spoiling.
    PARAM* param;
};

RefusingPageOwner RefusingPageItself(mtest::Fixture& f)
{
    NCGRP* g = f.geometry("G");
    CB::GeometryCiBuilder* page = CB::GeometryCiBuilderFactory::Create(g);
    // The value set is the opposite of what the group holds in 1786, so the commit has a change
    // pending. Without one, an empty journal would prove little.
    page->SetAutoWallSel(!g->ask_logical(1786));
    return {page, [page] { page->CommitTo(); }, [page](bool s) { page->SetSkipValidationOnCommit(s); }, page, g};
}

// A template because the group builders are used through their concrete types: each offers the
// same method names, and the closures capture the typed pointer.
template <class Group>
RefusingPageOwner RefusingAGroup(Group* b, NCGRP* g)
{
    // The pending write: a part offset of 0.25. A builder that returns no offset builder is
    // accepted and goes on without this change.
    if (CB::InheritableDoubleBuilder* offset = b->GetPartOffsetBuilder())
        offset->SetValue(0.25);
    return {b, [b] { b->commit(); }, [b](bool s) { b->SetSkipValidationOnCommit(s); }, b->GetGeometryCiBuilder(), g};
}

RefusingPageOwner RefusingGeometryGroup(mtest::Fixture& f)
{
    NCGRP* g = f.geometry("G");
    return RefusingAGroup(CB::FeatureGeomBuilderFactory::Create(g), g);
}

RefusingPageOwner RefusingMultiBladeGroup(mtest::Fixture& f)
{
    NCGRP* g = f.geometry("G");
    CB::MultiBladeGeomBuilder* b = CB::MultiBladeGeomBuilderFactory::Create(g);
    b->SetAxisOfRotation(static_cast<JA_MULTI_BLADE_GEOM_BUILDER_part_axis_of_rotation_types>(0));
    // A null blade-count builder is tolerated in the same way as the part offset in
    // RefusingAGroup, which adds its own pending change afterwards.
    if (CB::InheritableIntBuilder* blades = b->GetNumberOfBlades())
        blades->SetValue(5);
    return RefusingAGroup(b, g);
}

RefusingPageOwner RefusingOperation(mtest::Fixture& f)
{
    OPR* op = f.operation("O", f.geometry("G"));
    CB::OperationBuilder* b = CB::OperationBuilderFactory::Create(op);
    // One more than the stored value, so it differs whatever the operation starts with: a stored 0
    // becomes 1.
    b->SetHoleAxisType(op->ask_int(5217) + 1);
    return {b, [b] { b->commit(); }, [b](bool s) { b->SetSkipValidationOnCommit(s); }, b->GetGeometryCiBuilder(), op};
}

// The page gets a geometry made over another group, which is then deleted.
void RefusingBladeLost(mtest::Fixture& f, CB::GeometryCiBuilder* page)
{
    NCGRP* other = f.geometry("Other");
    page->SetBladeGeometry(CB::MultiBladeBaseGeometryFactory::Create(other, 7099));
    // Deleted only after the page has taken the geometry, so the setter sees a live one and the
    // loss is left for validation to find.
    OM_delete_object(other);
}

void RefusingSplittersLost(mtest::Fixture& f, CB::GeometryCiBuilder* page)
{
    NCGRP* other = f.geometry("Other");
    page->SetSplittersGeometry(CB::MultiBladeSplittersGeometryFactory::Create(other));
    OM_delete_object(other);
}

void RefusingBladeBlendLost(mtest::Fixture& f, CB::GeometryCiBuilder* page)
{
    NCGRP* other = f.geometry("Other");
    // The blend is made with the page's own blade and hub geometries, so the group deleted below
    // is the only thing taken away.
    page->SetBladeBlendGeometry(
        CB::MultiBladeBladeBlendGeometryFactory::Create(other, page->GetBladeGeometry(), page->GetHubGeometry()));
    OM_delete_object(other);
}

// The page loses its PARAM, as a deleted one would; the commits validate it only with their skip flag off.
void RefusingPageLost(mtest::Fixture&, CB::GeometryCiBuilder* page)
{
    // Clears the reference itself, finding the attribute by name in the base builder's class. The
    // group or operation stays alive, so the test can still read its state after the commit is
    // refused.
    VORN::OM::SetReferencedObject(page, *HOST_attribute_row(CB::CamCiBaseBuilderClassId, "m_paramObject")->attributeId,
                                  static_cast<VORN::OM::Object*>(nullptr));
}

TEST(GeometryPageRefusals, WhatThePageWouldRefuseStopsItsOwnersBeforeTheirFirstWrite)
{
    using Owner = RefusingPageOwner (*)(mtest::Fixture&);
    using Part = void (*)(mtest::Fixture&, CB::GeometryCiBuilder*);
    // Four owners, four parts and two flag values give 32 rounds. The page without its PARAM is
    // left out for both flag values, so 30 run, and 28 of those also try the commit.
    const std::pair<const char*, Owner> owners[] = {
        {"page", RefusingPageItself},
        {"geometry group", RefusingGeometryGroup},
        {"multi-blade group", RefusingMultiBladeGroup},
        {"operation", RefusingOperation}};
    const struct {
        const char* what;
        Part spoil;
        // True when the commit has to refuse even with validation skipped; false when only the
        // validation finds the loss.
        bool refusedWhenSkipping;
    } parts[] = {
        {"blade geometry lost its object", RefusingBladeLost, true},
        {"splitters lost their object", RefusingSplittersLost, true},
        {"blade blend lost its object", RefusingBladeBlendLost, true},
        {"page lost its PARAM", RefusingPageLost, false},
    };
    for (const auto& [ownerName, make] : owners)
        for (const auto& part : parts)
            for (bool skip : {false, true}) {
                // The name is turned into a std::string because comparing two char pointers would
                // compare addresses, not text.
                if (part.spoil == RefusingPageLost && std::string(ownerName) == "page")
                    continue; // a page without a PARAM writes nothing
                SCOPED_TRACE(std::string(ownerName) + ", " + part.what + (skip ? ", skipping validation" : ""));
                mtest::Fixture f;
                const RefusingPageOwner o = make(f);
                ASSERT_NE(o.page, nullptr);
                part.spoil(f, o.page);
                // Asked before the skip flag is touched, so every round that runs checks the
                // validation answer, including those that try no commit.
                EXPECT_EQ(o.owner->validate_nothrow(), 3775002);
                o.skip(skip);
                // The multi-blade group validates whatever its skip flag says.
                if (!skip || part.refusedWhenSkipping || std::string(ownerName) == "multi-blade group") {
                    std::string before, after;
                    HOST_param_state(o.param, before);
                    // ErrorNumber runs inside the recorded call, so the raised error is turned
                    // into a number there and the lines journalled up to the refusal are still
                    // returned.
                    const auto lines = mtest::Fixture::journal_of(
                        [&] { EXPECT_EQ(mtest::ErrorNumber(o.commit), 3775002); });
                    EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);
                    HOST_param_state(o.param, after);
                    // Backs up the journal check: a change that left no journal line would still
                    // show as a difference between the two states.
                    EXPECT_EQ(HOST_state_differences(before, after, 3), "");
                }
                // The refused builder is still there after its commit, so it is destroyed before
                // the reset that ends the round.
                o.owner->destroy();
                HOST_reset();
            }
}

} // namespace
