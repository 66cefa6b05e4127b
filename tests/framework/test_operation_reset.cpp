// A reset runs the creation of the operation's own class again: what that class reads is read anew, whichever
// base the class is built on.
#include "corvane/feature_operation.hpp"
#include "corvane/milling.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/udop.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "holes/CamBuilder_CenterlineDrillTurningBuilder.hpp"
#include "holes/CamBuilder_CylinderMillingBuilder.hpp"
#include "holes/CamBuilder_HoleMakingBuilder.hpp"
#include "holes/CamBuilder_ThreadMillingBuilder.hpp"
#include "milling/CamBuilder_CavityMillingBuilder.hpp"
#include "milling/CamBuilder_FloorWallMillingBuilder.hpp"
#include "milling/CamBuilder_MillMachineControlBuilder.hpp"
#include "milling/CamBuilder_MillOperationBuilder.hpp"
#include "milling/CamBuilder_MillUserDefinedBuilder.hpp"
#include "milling/CamBuilder_PlungeMillingBuilder.hpp"
#include "milling/CamBuilder_VazlMillingBuilder.hpp"
#include "milling/CamBuilder_ZLevelMillingBuilder.hpp"
#include "support/fixtures.hpp"

#include <gtest/gtest.h>
#include <functional>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;

// Runs one check over a table of builder classes: after the operation's data change, a reset of an
// existing builder must show the same as a newly created one. A row supplies functions that make
// the operation, create the builder, change the data and read one value back. ResetData is called
// through the base pointer, so it has to reach the creation step of the derived class. Rows
// without a change look at geometry types instead, which a reset adds once more.
struct OperationResetCase {
    const char* name;
    std::function<PARAM*(Fixture&, NCGRP*)> make;
    std::function<CB::OperationBuilder*(PARAM*)> create;
    // Changes what the class's own creation reads; then the reading the builder shows.
    std::function<void(PARAM*)> change;
    // Flags, enum values, counts and lengths are all turned into double so that one comparison
    // serves every row.
    std::function<double(CB::OperationBuilder*)> shown;
};

// The cast is unchecked, so a row must name the class its own create function made, or a base of
// it.
template <class B>
B* OperationResetAs(CB::OperationBuilder* b)
{
    return static_cast<B*>(b);
}

// Returns a maker for operations of type Kind, always named O, so that rows differing only in the
// operation type need no lambda of their own.
template <class Kind>
std::function<PARAM*(Fixture&, NCGRP*)> OperationResetMake()
{
    return [](Fixture& f, NCGRP* g) { return f.make_operation<Kind>("O", g); };
}

TEST(OperationReset, ReadsAgainWhatTheClassOwnCreationReads)
{
    // Shared by the level milling rows, which have no changed item to look at and count geometry
    // types instead.
    auto geometries = [](CB::OperationBuilder* b) { return double(b->GetGeomLength()); };
    const OperationResetCase cases[] = {
        {"milling base", [](Fixture& f, NCGRP* g) { return f.operation("O", g); },
         [](PARAM* p) { return CB::MillOperationBuilderFactory::Create(p); }, [](PARAM* p) { p->set_int(278, 1); },
         [](CB::OperationBuilder* b) { return double(OperationResetAs<CB::MillOperationBuilder>(b)->GetCutWallCleanupStatus()); }},
        {"cylinder milling", OperationResetMake<Cam::CylinderMilling>(),
         [](PARAM* p) { return CB::CylinderMillingBuilderFactory::Create(p); }, [](PARAM* p) { p->set_int(300, 11); },
         [](CB::OperationBuilder* b) { return double(OperationResetAs<CB::CylinderMillingBuilder>(b)->GetCutPatternValue()); }},
        {"thread milling", OperationResetMake<Cam::ThreadMilling>(),
         [](PARAM* p) { return CB::ThreadMillingBuilderFactory::Create(p); }, [](PARAM* p) { p->set_int(7233, 3); },
         [](CB::OperationBuilder* b) { return double(OperationResetAs<CB::ThreadMillingBuilder>(b)->GetSpringPasses()); }},
        {"hole making", [](Fixture& f, NCGRP* g) { return f.operation("O", g); },
         [](PARAM* p) { return CB::HoleMakingBuilderFactory::Create(p); }, [](PARAM* p) { p->set_logical(1822, true); },
         [](CB::OperationBuilder* b) { return double(OperationResetAs<CB::HoleMakingBuilder>(b)->IsAllowOversizeTool()); }},
        {"centerline drilling", OperationResetMake<TCDOPR>(),
         [](PARAM* p) { return CB::CenterlineDrillTurningBuilderFactory::Create(p); },
         [](PARAM* p) { p->set_int(2503, 1); },
         [](CB::OperationBuilder* b) { return double(OperationResetAs<CB::CenterlineDrillTurningBuilder>(b)->GetDwellFlag()); }},
        {"plunge milling", OperationResetMake<PMOP_plunge>(), [](PARAM* p) { return CB::PlungeMillingBuilderFactory::Create(p); },
         [](PARAM* p) { p->set_int(304, 2); },
         [](CB::OperationBuilder* b) { return double(OperationResetAs<CB::PlungeMillingBuilder>(b)->GetTransferMethod()); }},
        {"mill machine control", OperationResetMake<MMCOP>(),
         [](PARAM* p) { return CB::MillMachineControlBuilderFactory::Create(p); },
         [](PARAM* p) { MMCOP_set_tool_flag(static_cast<MMCOP*>(p), 1); },
         [](CB::OperationBuilder* b) { return double(b->GetSelectToolFlag()); }},
        {"mill user defined", [](Fixture& f, NCGRP* g) { return f.udop("O", g); },
         [](PARAM* p) { return CB::MillUserDefinedBuilderFactory::Create(p); },
         [](PARAM* p) { UDOP_set_tool_flag(static_cast<UDOP*>(p), 1); },
         [](CB::OperationBuilder* b) { return double(b->GetSelectToolFlag()); }},
        {"floor and wall milling", OperationResetMake<PMOP_fc>(),
         [](PARAM* p) { return CB::FloorWallMillingBuilderFactory::Create(p); },
         [](PARAM* p) { static_cast<PMOP_fc*>(p)->GetFloorWallData()->set_real(7382, 2.5); },
         [](CB::OperationBuilder* b) {
             // This value sits in the separate floor and wall data, not on the operation, and is
             // shown by a sub-builder; the reset has to refresh that one too.
             return OperationResetAs<CB::FloorWallMillingBuilder>(b)->GetWallBlankThickness()->GetValue();
         }},
        // The level millings add their geometry types with every creation, as the other millings do.
        {"cavity milling", OperationResetMake<PMOP_cv>(), [](PARAM* p) { return CB::CavityMillingBuilderFactory::Create(p); },
         [](PARAM*) {}, geometries},
        {"z-level milling", OperationResetMake<PMOP_zl>(), [](PARAM* p) { return CB::ZLevelMillingBuilderFactory::Create(p); },
         [](PARAM*) {}, geometries},
        {"variable-axis z-level milling", OperationResetMake<PMOP_vazl>(),
         [](PARAM* p) { return CB::VazlMillingBuilderFactory::Create(p); }, [](PARAM*) {}, geometries},
    };
    for (const OperationResetCase& c : cases) {
        // Adds the row's name to a failure message, since the assertions below are the same for
        // all rows.
        SCOPED_TRACE(c.name);
        Fixture f;
        PARAM* p = c.make(f, f.group("G"));
        CB::OperationBuilder* b = c.create(p);
        // Read before the change, as the value that the reset must move away from.
        const double before = c.shown(b);
        c.change(p);
        // What a fresh builder shows now.
        CB::OperationBuilder* fresh = c.create(p);
        // A fresh builder that shows the old value means nothing was changed, as in the level
        // milling rows. There the reset adds the types again to those already present, so the
        // count doubles: 4 before would make 8 expected. In the other rows the fresh builder's
        // value is itself the expected one.
        const double expected = c.shown(fresh) == before ? 2 * before : c.shown(fresh);
        // The fresh builder only supplies the expected value and is gone before the reset of the
        // first one.
        fresh->destroy();
        // Guards the check itself: if both were equal, a reset that did nothing would pass. It
        // also catches a geometry count of 0, which doubling leaves at 0.
        ASSERT_NE(expected, before);
        b->ResetData();
        EXPECT_EQ(c.shown(b), expected);
        b->destroy();
    }
}

} // namespace
