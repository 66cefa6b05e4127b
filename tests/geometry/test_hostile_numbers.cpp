// Hostile numbers: a NaN tolerance or angle never passes the check of its range.
#include "dostrel/error.hpp"
#include "ferlow/select.hpp"
#include "framework/CamBuilder_ParamBuilder.hpp"
#include "geometry/CamBuilder_Geometry.hpp"
#include "geometry/CamBuilder_GeometrySet.hpp"
#include "geometry/CamBuilder_SurfaceRegions.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;

// Every ordered comparison with NaN is false, so a check written as "reject when below the limit"
// would let it through. The cases below hold the validators to refusing it.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(HostileGeometry, NaNAndInfinitiesFailTheirOwnCheck)
{
    // A geometry row selecting a point, with the given tolerances; its check and its commit agree.
    auto row = [](double intol, double outtol) {
        // The closure copies both tolerances, because row() has returned by the time the case runs
        // and a reference to its parameters would dangle.
        return [=](mtest::Fixture& f) {
            OPR* o = f.operation("O", f.group("G"));
            CB::Geometry* g = CB::GeometryFactory::Create(CB::ParamBuilderFactory::Create(o), 3000);
            CB::GeometrySet* set = g->GetSet(0);
            tag_t point = HOST_create_point(0, 0, 0);
            set->ReplaceSelectionWithEntity(0);
            set->GetSelection()->add_object_tags(1, &point);
            set->SetIntol(intol);
            set->SetOuttol(outtol);
            set->NotifyCustomDataChanged();
            // The code is read without raising first. The commit must then raise the same number,
            // or nothing where the code is 0, as in the finite row.
            const int code = set->validate_nothrow();
            EXPECT_EQ(mtest::ErrorNumber([&] { g->CommitTo(); }), code);
            return code;
        };
    };
    // A seed region with tangent edge angles of the given tolerance.
    auto seed = [](double angle) {
        return [=](mtest::Fixture&) {
            CB::SurfaceRegions* b = CB::SurfaceRegionsFactory::Create(NULL_TAG);
            b->SetFeatureType(JA_SURFACE_REGIONS_FEATURE_TYPE_SEED);
            b->SetUseTangentEdgeAngles(true);
            b->SetAngleTolerance(angle);
            b->SetDirection(HOST_create_direction({0, 0, 0}, {0, 0, 1}));
            const int code = b->validate_nothrow();
            // Destroyed before returning, so the code is kept in a local first.
            b->cascade_destroy();
            return code;
        };
    };
    // Infinity plus minus infinity is NaN, so the row with that pair also covers a range check
    // done on a sum. Negating NaN changes its sign bit and leaves it NaN.
    struct Case {
        const char* what;
        std::function<int(mtest::Fixture&)> run;
        int code;
    } cases[] = {
        {"row intol NaN", row(kNaN, 0.01), 3775005},
        {"row outtol NaN", row(0.01, kNaN), 3775005},
        {"row tolerances +inf and -inf", row(kInf, -kInf), 3775005},
        {"row tolerances finite", row(0.01, 0.01), 0},
        {"seed angle NaN", seed(kNaN), 3779502},
        {"seed angle -NaN", seed(-kNaN), 3779502},
        {"seed angle 1", seed(1), 0},
    };
    // Each case gets a fixture of its own. The reset runs while that fixture is still alive, as it
    // is destroyed at the end of the loop body.
    for (const Case& c : cases) {
        mtest::Fixture f;
        EXPECT_EQ(c.run(f), c.code) << c.what;
        HOST_reset();
    }
}

} // namespace
