// The drill tools: registration and null PARAMs of the thirteen kinds, every kind's conditions in their order, the
// common drill check of each subtype with its records, the tip check of the center and step drills, the step drill's
// validation order and its lists replaced by a second InitCreate, the tap's and thread mill's stores, and the
// commit's order of writes.
#include "corvane/cutter.hpp"
#include "corvane/cutter_checks.hpp"
#include "corvane/drill_checks.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "groups_tools/CamBuilder_DrillBackSpotfacingToolBuilder.hpp"
#include "groups_tools/CamBuilder_DrillBoreToolBuilder.hpp"
#include "groups_tools/CamBuilder_DrillBurnishingToolBuilder.hpp"
#include "groups_tools/CamBuilder_DrillCenterBellToolBuilder.hpp"
#include "groups_tools/CamBuilder_DrillCounterboreToolBuilder.hpp"
#include "groups_tools/CamBuilder_DrillCtskToolBuilder.hpp"
#include "groups_tools/CamBuilder_DrillReamerToolBuilder.hpp"
#include "groups_tools/CamBuilder_DrillSpotdrillToolBuilder.hpp"
#include "groups_tools/CamBuilder_DrillSpotfaceToolBuilder.hpp"
#include "groups_tools/CamBuilder_DrillStdToolBuilder.hpp"
#include "groups_tools/CamBuilder_DrillStepToolBuilder.hpp"
#include "groups_tools/CamBuilder_DrillTapToolBuilder.hpp"
#include "groups_tools/CamBuilder_DrillThreadMillToolBuilder.hpp"
#include "groups_tools/CamBuilder_StepParamsBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <cmath>
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <set>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using mtest::Fixture;
// The value expected in entries of a check record that were not filled, so a test can tell an
// unset entry from a real zero.
constexpr double kDrillToolsUnset = -939;
constexpr int kUnsetInt = -939;
// DegreesOf searches for its limit value with this factor, and the taper row lies exactly on a
// limit. Changing even the last digit can push that row to the other side.
constexpr double kDrillToolsRad = 0.017453292519943285;
constexpr double kDrillToolsDeg = 57.29577951308235;
constexpr double kPi = 3.141592653589793;

// One entry for each tool class under test. Each needs its row in Kinds(), otherwise InfoOf throws
// for it.
enum class Kind {
    Std,
    Step,
    CenterBell,
    Ctsk,
    Counterbore,
    Spotdrill,
    Spotface,
    Reamer,
    Tap,
    ThreadMill,
    Bore,
    BackSpotfacing,
    Burnishing
};

// What the tests need to treat the kinds alike in a loop: how to create one, the subtype it
// expects, and what its registration should say.
struct KindInfo {
    Kind kind;
    // The bare class name; the expected journal name, registered name and error file are built by
    // putting a prefix before it.
    const char* name;
    // Kept as an address so that the id is read when a test asks for it and not when the table is
    // filled.
    int* classId;
    // Counts what the class registers itself; the twelve attributes of the common drill class are
    // not included.
    int attributes;
    int subtype;
    // Returns the common base so that one loop serves all kinds. Code that needs a kind's own
    // methods casts back, which is sound as long as the row matches the class.
    std::function<CB::DrillToolBuilder*(PARAM*)> create;
};

// Turns a factory into a function of one common type. The factories return different builder
// classes, and the lambda's declared return type converts each pointer to the common base.
template <class Factory>
std::function<CB::DrillToolBuilder*(PARAM*)> Maker()
{
    return [](PARAM* p) -> CB::DrillToolBuilder* { return Factory::Create(p); };
}

// The table is built on the first call and lives until the program ends, so the references InfoOf
// hands out stay valid for as long as a test can use them.
const std::vector<KindInfo>& Kinds()
{
    static const std::vector<KindInfo> kinds = {
        {Kind::Std, "DrillStdToolBuilder", &CB::DrillStdToolBuilderClassId, 0, CUTTER_DRILL_SUBTYPE_STANDARD,
         Maker<CB::DrillStdToolBuilderFactory>()},
        {Kind::Step, "DrillStepToolBuilder", &CB::DrillStepToolBuilderClassId, 2, CUTTER_DRILL_SUBTYPE_STEP,
         Maker<CB::DrillStepToolBuilderFactory>()},
        {Kind::CenterBell, "DrillCenterBellToolBuilder", &CB::DrillCenterBellToolBuilderClassId, 2,
         CUTTER_DRILL_SUBTYPE_CENTER_BELL, Maker<CB::DrillCenterBellToolBuilderFactory>()},
        {Kind::Ctsk, "DrillCtskToolBuilder", &CB::DrillCtskToolBuilderClassId, 0, CUTTER_DRILL_SUBTYPE_COUNTERSINK,
         Maker<CB::DrillCtskToolBuilderFactory>()},
        {Kind::Counterbore, "DrillCounterboreToolBuilder", &CB::DrillCounterboreToolBuilderClassId, 0,
         CUTTER_DRILL_SUBTYPE_COUNTERBORE, Maker<CB::DrillCounterboreToolBuilderFactory>()},
        {Kind::Spotdrill, "DrillSpotdrillToolBuilder", &CB::DrillSpotdrillToolBuilderClassId, 0,
         CUTTER_DRILL_SUBTYPE_SPOT_DRILL, Maker<CB::DrillSpotdrillToolBuilderFactory>()},
        {Kind::Spotface, "DrillSpotfaceToolBuilder", &CB::DrillSpotfaceToolBuilderClassId, 0,
         CUTTER_DRILL_SUBTYPE_SPOT_FACE, Maker<CB::DrillSpotfaceToolBuilderFactory>()},
        {Kind::Reamer, "DrillReamerToolBuilder", &CB::DrillReamerToolBuilderClassId, 0, CUTTER_DRILL_SUBTYPE_REAMER,
         Maker<CB::DrillReamerToolBuilderFactory>()},
        {Kind::Tap, "DrillTapToolBuilder", &CB::DrillTapToolBuilderClassId, 2, CUTTER_DRILL_SUBTYPE_TAP,
         Maker<CB::DrillTapToolBuilderFactory>()},
        {Kind::ThreadMill, "DrillThreadMillToolBuilder", &CB::DrillThreadMillToolBuilderClassId, 2,
         CUTTER_DRILL_SUBTYPE_THREAD_MILL, Maker<CB::DrillThreadMillToolBuilderFactory>()},
        {Kind::Bore, "DrillBoreToolBuilder", &CB::DrillBoreToolBuilderClassId, 0, CUTTER_DRILL_SUBTYPE_BORE,
         Maker<CB::DrillBoreToolBuilderFactory>()},
        {Kind::BackSpotfacing, "DrillBackSpotfacingToolBuilder", &CB::DrillBackSpotfacingToolBuilderClassId, 0,
         CUTTER_DRILL_SUBTYPE_BACK_SPOT_FACING, Maker<CB::DrillBackSpotfacingToolBuilderFactory>()},
        {Kind::Burnishing, "DrillBurnishingToolBuilder", &CB::DrillBurnishingToolBuilderClassId, 0,
         CUTTER_DRILL_SUBTYPE_BURNISHING, Maker<CB::DrillBurnishingToolBuilderFactory>()},
    };
    return kinds;
}

const KindInfo& InfoOf(Kind kind)
{
    for (const KindInfo& k : Kinds())
        if (k.kind == kind)
            return k;
    // Reached only when an enum entry has no row in the table; throwing makes that mistake fail at
    // once instead of testing some other kind.
    throw std::logic_error("no such kind");
}

// A drill that every kind's conditions accept; angles in degrees as the dialog shows them.
struct Geometry {
    // The order of the fields matters: the rows for the unchecked kinds fill a Geometry by
    // position, ten values from diameter to tip, which puts -1 into corner and tip. A field
    // inserted among them would shift those values without a compile error.
    double diameter = 10, length = 40, flute = 20, shank = 8, corner = 0.5;
    double point = 118, included = 90, taper = 0, bell = 0;
    double tip = 2, tipLength = 1, bellDiameter = 0, taperDistance = 0, pitch = 1.5;
    int flutes = 2;
    // The pilot exists twice: the stored pair goes straight into the tool's items, the edited one
    // into the builder. The countersink rows need them apart, because a stored pilot wider than
    // the tip is refused while an edited one is not.
    double storedPilotDiameter = 0, storedPilotLength = 0, editedPilotDiameter = 0;
};

// Puts the geometry into the builder's fields without committing, so validation sees edited values
// that the tool does not hold. The pilot items are the exception and are written to the tool
// directly.
void Apply(CB::DrillToolBuilder* b, PARAM* tool, const Geometry& g)
{
    const std::pair<CB::InheritableDoubleBuilder*, double> values[] = {
        {b->GetTLDiameterBuilder(), g.diameter},     {b->GetTLHeightBuilder(), g.length},
        {b->GetTLFluteLNBuilder(), g.flute},         {b->GetTLShankDiaBuilder(), g.shank},
        {b->GetTLCor1RadBuilder(), g.corner},        {b->GetTLPointAngBuilder(), g.point},
        {b->GetTLIncludedAngBuilder(), g.included},  {b->GetTLTaperAngBuilder(), g.taper},
        {b->GetTLTipDiameterBuilder(), g.tip},       {b->GetTLTipLengthBuilder(), g.tipLength},
        {b->GetTLTaperDiaDistBuilder(), g.taperDistance}, {b->GetTLPitchBuilder(), g.pitch},
        {b->GetTLPilotDiaBuilder(), g.editedPilotDiameter}};
    for (auto [builder, value] : values)
        builder->SetValue(value);
    b->GetTLNumFlutesBuilder()->SetValue(g.flutes);
    // The cast gives null for the other kinds, which have no bell fields to fill.
    if (auto* center = dynamic_cast<CB::DrillCenterBellToolBuilder*>(b)) {
        center->GetTLBellAngBuilder()->SetValue(g.bell);
        center->GetTLBellDiameterBuilder()->SetValue(g.bellDiameter);
    }
    // These come after the builder was created and still count: the countersink rows with a
    // negative stored pilot fail, so its conditions read the items at validation time.
    tool->set_real(1181, g.storedPilotDiameter);
    tool->set_real(1182, g.storedPilotLength);
}

// The degrees whose radians (× kRad) are exactly the given value.
double DegreesOf(double radians)
{
    // The division is rounded, so its result may miss by a few representable steps. The first loop
    // moves up until the product reaches the value, the second back down until it no longer
    // exceeds it, ending on an exact hit or just below.
    double d = radians / kDrillToolsRad;
    while (d * kDrillToolsRad < radians)
        d = std::nextafter(d, 1e9);
    while (d * kDrillToolsRad > radians)
        d = std::nextafter(d, -1e9);
    return d;
}

// Shared ground for the drill tests: a fixture, a tool named T1, and Drill, which turns a tool
// into the wanted kind before building on it.
class DrillToolsTest : public ::testing::Test {
protected:
    Fixture f;
    CUTTER* tool = f.tool("T1");

    // Gives the tool its type and subtype first and creates the builder afterwards. A negative
    // subtype means the kind's own; zero cannot play that part, because subtype 0 is a case of its
    // own that leads to the legacy check. A null tool means T1.
    CB::DrillToolBuilder* Drill(Kind kind, int subtype = -1, CUTTER* t = nullptr)
    {
        t = t ? t : tool;
        const KindInfo& info = InfoOf(kind);
        HOST_set_tool_type(t, CUTTER_TYPE_DRILL, subtype < 0 ? info.subtype : subtype);
        return info.create(t);
    }
};

TEST_F(DrillToolsTest, RegistrationJournalNamesAndNullParams)
{
    HOST_ClassInfo base;
    // The common base is registered as well, under the milling tool, and each kind below must name
    // it as its parent.
    ASSERT_TRUE(HOST_class_info(CB::DrillToolBuilderClassId, &base));
    EXPECT_EQ(base.name, "VORN::CamBuilder::DrillToolBuilder");
    EXPECT_EQ(base.parent, "VORN::CamBuilder::MillingToolBuilder");
    EXPECT_EQ(base.flags, 4097);
    EXPECT_EQ(base.attributeCount, 12);

    for (const KindInfo& k : Kinds()) {
        SCOPED_TRACE(k.name);
        // Taken before the failing call, so the later comparison shows that a refused creation
        // leaves no half-built object behind.
        const int live = HOST_live_object_count();
        auto e = mtest::Raised([&] { k.create(nullptr); });
        EXPECT_EQ(e.Number(), -1);
        // The center drill's message drops "Builder" from the name, while its error file, checked
        // below, keeps the full form.
        const std::string named = k.kind == Kind::CenterBell ? "DrillCenterBellTool" : k.name;
        EXPECT_EQ(e.Message(), named + " class received no PARAM object.");
        EXPECT_EQ(e.File(), std::string("CamBuilder_") + k.name);
        EXPECT_EQ(HOST_live_object_count(), live);

        HOST_ClassInfo info;
        ASSERT_TRUE(HOST_class_info(*k.classId, &info));
        EXPECT_EQ(info.name, std::string("VORN::CamBuilder::") + k.name);
        EXPECT_EQ(info.parent, "VORN::CamBuilder::DrillToolBuilder");
        EXPECT_EQ(info.flags, 4096);
        EXPECT_EQ(info.attributeCount, k.attributes);

        CUTTER* t = f.tool("T");
        // Counted after the tool is made, so the difference at the end is the builder and what
        // belongs to it.
        const int withTool = HOST_live_object_count();
        CB::DrillToolBuilder* b = Drill(k.kind, -1, t);
        // The returned string belongs to the caller and is released with SM_free.
        char* name = b->ask_journal_class_name();
        EXPECT_EQ(std::string(name), std::string("CAM.") + k.name);
        SM_free(name);
        // The qualified call goes past the kind's override and reaches the base's own answer,
        // which the plain call above cannot show.
        name = b->CB::DrillToolBuilder::ask_journal_class_name();
        EXPECT_STREQ(name, "CAM.DrillToolBuilder");
        SM_free(name);
        b->destroy();
        EXPECT_EQ(HOST_live_object_count(), withTool);
    }
}

// Each row spoils a sound drill in one respect and names the condition that must answer. Where a
// row breaks several conditions at once, the expected number shows which is tested first: a tap
// with no pitch, diameter, length or flutes answers 137, and a counterbore with neither diameter
// nor length answers 1.
TEST_F(DrillToolsTest, EveryKindsConditionsInTheirOrder)
{
    // The steepest taper the reamer accepts, in degrees. At this angle the cone is 5 / tan(pi/2 -
    // 1e-10), about 5e-10 high, so the row's taper distance of 3e-10 still fits inside it. The
    // next representable angle above must answer 136.
    const double maxTaper = DegreesOf(1.5707963266948965);
    // Several rows sit close to a computed height. The spot drill's point is 5 / tan(59 degrees),
    // about 3.0043, high, so a length of 3.0 fails and 3.0044 passes. The countersink's cone is
    // (10 - 2) / 2 / tan(45 degrees) = 4 high, so 3.9 is too short. The reamer's cone at 10
    // degrees is 5 / tan(10 degrees), about 28.36, so a distance of 29 answers 131; its flutes are
    // raised to 30 so that 133 does not apply as well.
    struct Row {
        Kind kind;
        const char* what;
        // Changes a fresh default Geometry, so a row needs to name just what differs from the
        // sound drill.
        std::function<void(Geometry&)> change;
        int expected; // 0, or the condition's number
    };
    // Comparisons allow 1e-10. A shank of 10 + 2e-10 is wider than the diameter of 10 and answers
    // 96, while 10 + 0.5e-10 still counts as equal; a corner of -0.5e-10 counts as zero, and a
    // length of 1e-11 as no length. A new row can go anywhere, since each one gets its own tool
    // and builder.
    const Row rows[] = {
        {Kind::Bore, "no diameter", [](Geometry& g) { g.diameter = 0; }, 1},
        {Kind::Bore, "no length", [](Geometry& g) { g.length = 0; }, 3},
        {Kind::Bore, "no shank", [](Geometry& g) { g.shank = 0; }, 99},
        {Kind::Bore, "D below the shank", [](Geometry& g) { g.shank = 10 + 2e-10; }, 96},
        {Kind::Bore, "D at the shank within the tolerance", [](Geometry& g) { g.shank = 10 + 0.5e-10; }, 0},
        {Kind::Counterbore, "no diameter before no length", [](Geometry& g) { g.diameter = -1, g.length = 0; }, 1},
        {Kind::Counterbore, "no length", [](Geometry& g) { g.length = 1e-11; }, 3},
        {Kind::Spotface, "no diameter", [](Geometry& g) { g.diameter = 0; }, 1},
        {Kind::Spotface, "no length", [](Geometry& g) { g.length = 0; }, 3},
        {Kind::Spotface, "negative corner", [](Geometry& g) { g.corner = -2e-10; }, 2},
        {Kind::Spotface, "corner within the tolerance", [](Geometry& g) { g.corner = -0.5e-10; }, 0},
        {Kind::Spotface, "negative flutes", [](Geometry& g) { g.flutes = -1; }, 8},
        {Kind::Spotdrill, "no diameter", [](Geometry& g) { g.diameter = 0; }, 1},
        {Kind::Spotdrill, "no length", [](Geometry& g) { g.length = 0; }, 3},
        {Kind::Spotdrill, "no point angle", [](Geometry& g) { g.point = 0; }, 13},
        {Kind::Spotdrill, "a flat point", [](Geometry& g) { g.point = 180; }, 14},
        {Kind::Spotdrill, "too short for its point", [](Geometry& g) { g.length = 3.0; }, 119},
        {Kind::Spotdrill, "just long enough", [](Geometry& g) { g.length = 3.0044; }, 0},
        {Kind::Spotdrill, "negative flutes", [](Geometry& g) { g.flutes = -1; }, 8},
        {Kind::Ctsk, "negative stored pilot diameter", [](Geometry& g) { g.storedPilotDiameter = -1, g.length = 0; },
         1},
        {Kind::Ctsk, "negative stored pilot length", [](Geometry& g) { g.storedPilotLength = -1; }, 1},
        {Kind::Ctsk, "no diameter", [](Geometry& g) { g.diameter = 0; }, 1},
        {Kind::Ctsk, "no length", [](Geometry& g) { g.length = 0; }, 3},
        {Kind::Ctsk, "negative flutes", [](Geometry& g) { g.flutes = -1; }, 8},
        {Kind::Ctsk, "no included angle", [](Geometry& g) { g.included = 0; }, 37},
        {Kind::Ctsk, "a flat countersink", [](Geometry& g) { g.included = 180; }, 108},
        {Kind::Ctsk, "negative tip", [](Geometry& g) { g.tip = -1; }, 109},
        {Kind::Ctsk, "tip wider than the tool", [](Geometry& g) { g.tip = 10 + 2e-10; }, 110},
        {Kind::Ctsk, "too short for its cone", [](Geometry& g) { g.length = 3.9; }, 111},
        {Kind::Ctsk, "stored pilot wider than the tip", [](Geometry& g) { g.storedPilotDiameter = 2 + 2e-10; }, 112},
        {Kind::Ctsk, "only the edited pilot wider", [](Geometry& g) { g.editedPilotDiameter = 5; }, 0},
        {Kind::Reamer, "no diameter", [](Geometry& g) { g.diameter = 0; }, 1},
        {Kind::Reamer, "no length", [](Geometry& g) { g.length = 0; }, 3},
        {Kind::Reamer, "flutes as long as the tool", [](Geometry& g) { g.flute = g.length; }, 7},
        {Kind::Reamer, "tapered without a distance", [](Geometry& g) { g.taper = 10; }, 132},
        {Kind::Reamer, "taper distance beyond the cone",
         [](Geometry& g) { g.taper = 10, g.taperDistance = 29, g.flute = 30; }, 131},
        {Kind::Reamer, "taper distance beyond the flutes", [](Geometry& g) { g.taperDistance = 21; }, 133},
        {Kind::Reamer, "negative tip length", [](Geometry& g) { g.tipLength = -1; }, 134},
        {Kind::Reamer, "tip past the taper", [](Geometry& g) { g.taper = 10, g.taperDistance = 5, g.tipLength = 5; },
         135},
        {Kind::Reamer, "negative taper", [](Geometry& g) { g.taper = -1, g.taperDistance = 2; }, 4},
        {Kind::Reamer, "taper at pi/2 - 1e-10",
         [=](Geometry& g) { g.taper = maxTaper, g.taperDistance = 3e-10, g.tipLength = 0; }, 0},
        {Kind::Reamer, "taper above it",
         [=](Geometry& g) { g.taper = std::nextafter(maxTaper, 90.0), g.taperDistance = 3e-10, g.tipLength = 0; },
         136},
        {Kind::Reamer, "negative flutes", [](Geometry& g) { g.flutes = -1; }, 8},
        {Kind::Tap, "no pitch before anything else",
         [](Geometry& g) { g.pitch = 0, g.diameter = 0, g.length = 0, g.flute = 0, g.flutes = -1; }, 137},
        {Kind::Tap, "no diameter", [](Geometry& g) { g.diameter = 0; }, 1},
        {Kind::Tap, "no length", [](Geometry& g) { g.length = 0; }, 3},
        {Kind::Tap, "no flutes", [](Geometry& g) { g.flute = 0; }, 6},
        {Kind::Tap, "the reamer's from 7 on", [](Geometry& g) { g.flute = g.length; }, 7},
        {Kind::Tap, "the reamer's tip length", [](Geometry& g) { g.tipLength = -1; }, 134},
        {Kind::ThreadMill, "no pitch", [](Geometry& g) { g.pitch = 0; }, 137},
        {Kind::ThreadMill, "nothing else checked", [](Geometry& g) { g.diameter = 0, g.length = 0; }, 0},
        {Kind::Step, "no tip length", [](Geometry& g) { g.tipLength = 0; }, 3},
        {Kind::BackSpotfacing, "nothing checked", [](Geometry& g) { g = Geometry{0, 0, 0, 0, -1, 0, 0, 0, 0, -1}; },
         0},
        {Kind::Burnishing, "nothing checked", [](Geometry& g) { g = Geometry{0, 0, 0, 0, -1, 0, 0, 0, 0, -1}; }, 0},
        {Kind::CenterBell, "no diameter", [](Geometry& g) { g.diameter = 0; }, 1},
        {Kind::CenterBell, "no length", [](Geometry& g) { g.length = 0; }, 3},
        {Kind::CenterBell, "no included angle", [](Geometry& g) { g.included = 0; }, 37},
        {Kind::CenterBell, "a flat cone", [](Geometry& g) { g.included = 180; }, 108},
        {Kind::CenterBell, "negative tip", [](Geometry& g) { g.tip = -1; }, 109},
        {Kind::CenterBell, "negative tip length", [](Geometry& g) { g.tipLength = -1; }, 113},
        {Kind::CenterBell, "negative bell diameter", [](Geometry& g) { g.bellDiameter = -1; }, 114},
        {Kind::CenterBell, "negative bell angle", [](Geometry& g) { g.bell = -1; }, 115},
        {Kind::CenterBell, "a flat bell", [](Geometry& g) { g.bell = 180; }, 116},
        {Kind::CenterBell, "bell narrower than the cone", [](Geometry& g) { g.bell = 60, g.bellDiameter = 4; }, 117},
        {Kind::CenterBell, "bell narrower than the tip", [](Geometry& g) { g.bell = 120, g.bellDiameter = 1; }, 118},
        {Kind::CenterBell, "bell wider than the tool", [](Geometry& g) { g.bell = 120, g.bellDiameter = 11; }, 119},
        {Kind::CenterBell, "a bell diameter without a bell angle", [](Geometry& g) { g.bellDiameter = 0.5; }, 120},
        {Kind::CenterBell, "tip wider than the tool", [](Geometry& g) { g.tip = 11; }, 110},
        {Kind::CenterBell, "too short for its cone", [](Geometry& g) { g.length = 4.5; }, 121},
        {Kind::CenterBell, "too short for cone and bell", [](Geometry& g) { g.bell = 120, g.bellDiameter = 4, g.length = 5; },
         121},
        {Kind::CenterBell, "long enough for cone and bell",
         [](Geometry& g) { g.bell = 120, g.bellDiameter = 4; }, 0},
        {Kind::CenterBell, "negative flutes", [](Geometry& g) { g.flutes = -1; }, 8},
        {Kind::CenterBell, "a flat point", [](Geometry& g) { g.point = 180; }, 14},
        {Kind::CenterBell, "no point angle", [](Geometry& g) { g.point = 0; }, 13},
    };
    // Remembers which kinds have shown that they accept the unchanged drill. That check runs
    // before a kind's first row; without it, a kind that refused everything for one reason could
    // pass its rows by accident.
    std::set<Kind> seen;
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(InfoOf(row.kind).name) + ": " + row.what);
        // A new tool for each row keeps the pilot items written for one row from reaching the
        // next.
        CUTTER* t = f.tool("T");
        CB::DrillToolBuilder* b = Drill(row.kind, -1, t);
        Geometry g;
        if (seen.insert(row.kind).second) {
            Apply(b, t, g);
            EXPECT_EQ(b->validate_nothrow(), 0) << "the sound drill";
        }
        row.change(g);
        Apply(b, t, g);
        // ToolValidation answers the bare condition number, whereas validate_nothrow adds it to
        // 3776000, so condition 96 comes out as 3776096. Zero stays zero and gets no base added.
        EXPECT_EQ(b->ToolValidation(), row.expected);
        EXPECT_EQ(b->validate_nothrow(), row.expected ? 3776000 + row.expected : 0);
        b->destroy();
    }
}

// The center and step drills pass the answer of um025r on as their own error: 6 becomes 3776006,
// both from validation and as the error a commit raises. A negative answer such as -3 counts as no
// error.
TEST_F(DrillToolsTest, NegativeTipAnswersCountAsZeroAndTheOthersMap)
{
    for (Kind kind : {Kind::CenterBell, Kind::Step}) {
        SCOPED_TRACE(InfoOf(kind).name);
        CUTTER* t = f.tool("T");
        CB::DrillToolBuilder* b = Drill(kind, -1, t);
        Apply(b, t, Geometry{});
        HOST_script_um025r(-3);
        EXPECT_EQ(b->validate_nothrow(), 0);
        HOST_script_um025r(6);
        EXPECT_EQ(b->validate_nothrow(), 3776006);
        EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 3776006);
        // A scripted answer holds for more than one call, as the two checks above both got the 6,
        // so it is set back to zero here.
        HOST_script_um025r(0);
        b->destroy();
    }
}

TEST_F(DrillToolsTest, CommonCheckByTypeAndSubtype)
{
    // No CUTTER: every kind answers 1 from the common check.
    NCGRP* group = f.group("G");
    // A plain group is not a tool, so the common check refuses it with condition 1 before anything
    // else runs. That holds even for the back spotfacing and burnishing kinds, whose own
    // conditions check nothing, and neither of the two core checks is called.
    for (const KindInfo& k : Kinds()) {
        CB::DrillToolBuilder* b = k.create(group);
        EXPECT_EQ(b->validate_nothrow(), 3776001) << k.name;
        b->destroy();
    }
    EXPECT_TRUE(HOST_um025r_calls().empty());
    EXPECT_TRUE(HOST_drill_checks().empty());

    // A non-zero subtype: the core's drill check alone.
    CB::DrillToolBuilder* b = Drill(Kind::Std, CUTTER_DRILL_SUBTYPE_STANDARD);
    // The core's answer is mapped like the tip check's: 4 becomes 3776004, while -2 and 0 both
    // pass.
    for (auto [answer, expected] : {std::pair{4, 3776004}, {-2, 0}, {0, 0}}) {
        HOST_script_drill_check(answer);
        EXPECT_EQ(b->validate_nothrow(), expected) << answer;
    }
    // Three validations leave three entries, each with this tool's tag, so the check ran once per
    // validation.
    EXPECT_EQ(HOST_drill_checks(), (std::vector<tag_t>(3, tool->ask_object_tag())));
    EXPECT_TRUE(HOST_um025r_calls().empty());

    // Type 15: no check at all.
    HOST_set_tool_type(tool, 15, 0);
    // With 5 scripted, a call to the legacy check would show up as an error. The script stays on
    // for the subtype 0 part below, where the same 5 must come through.
    HOST_script_um025r(5);
    EXPECT_EQ(b->validate_nothrow(), 0);
    EXPECT_TRUE(HOST_um025r_calls().empty());

    // Subtype 0: the legacy check of 13 values, the point angle in degrees.
    HOST_set_tool_type(tool, CUTTER_TYPE_DRILL, 0);
    Apply(b, tool, Geometry{});
    EXPECT_EQ(b->validate_nothrow(), 3776005);
    HOST_script_um025r(0);
    // Just one call, because the standard drill has no tip check of its own to add a second.
    ASSERT_EQ(HOST_um025r_calls().size(), 1u);
    const HOST_MillKindCheck& c = HOST_um025r_calls()[0];
    EXPECT_EQ(c.type, CUTTER_TYPE_DRILL);
    // The first five entries are diameter, corner, length, point angle and flute length; the rest
    // stay unset. The angle is kept in radians and turned back for the record, hence 118 times
    // both factors instead of a bare 118.
    const double record[13] = {10, 0.5, 40, 118 * kDrillToolsRad * kDrillToolsDeg, 20, kDrillToolsUnset, kDrillToolsUnset, kDrillToolsUnset,
                               kDrillToolsUnset, kDrillToolsUnset, kDrillToolsUnset, kDrillToolsUnset, kDrillToolsUnset};
    for (int k = 0; k < 13; ++k)
        EXPECT_DOUBLE_EQ(c.reals[static_cast<std::size_t>(k)], record[k]) << k;
    for (int k = 0; k < 15; ++k) {
        // Entries 0 and 1 repeat the tool type, entry 6 is -1 and entry 7 is the flute count of 2.
        const int expected = k == 0 || k == 1 ? CUTTER_TYPE_DRILL : k == 6 ? -1 : k == 7 ? 2 : kUnsetInt;
        EXPECT_EQ(c.ints[static_cast<std::size_t>(k)], expected) << k;
    }
    // Still the three from before: subtype 0 takes the legacy check in place of the core's drill
    // check, not in addition to it.
    EXPECT_EQ(HOST_drill_checks().size(), 3u);
    b->destroy();
}

TEST_F(DrillToolsTest, OnlyTheCenterDrillFillsTheCommonEntries)
{
    // Validates a drill of subtype 0, which leads the common check to um025r, and returns the
    // recorded call. The builder's Z offset is 5 and its YZ offset 9, while the item gets 7, so
    // the number found in the record tells where it came from.
    auto legacyRecord = [&](Kind kind, CUTTER* t, int direction) {
        CB::DrillToolBuilder* b = Drill(kind, 0, t);
        b->GetTLZOffsetBuilder()->SetValue(5);
        b->GetTLYZOffsetBuilder()->SetValue(9);
        b->SetTLDirection(static_cast<CB::JA_MILLING_TOOL_BUILDER_tool_direction_types>(direction));
        // The call is picked by its position from before the validation, because the center and
        // step drills can add a tip check of their own after the common one.
        const std::size_t before = HOST_um025r_calls().size();
        b->validate_nothrow();
        b->destroy();
        return HOST_um025r_calls().at(before); // the common check's, before any kind's own
    };
    // Makes a tool whose items hold the values that might reach the record, each a different
    // number so that none can be mistaken for another.
    auto withValues = [&] {
        CUTTER* t = f.tool("T");
        t->set_real(1034, 7);
        t->set_int(1040, 3);
        t->set_int(1038, 12);
        t->set_int(1041, 4);
        return t;
    };
    for (const KindInfo& k : Kinds()) {
        SCOPED_TRACE(k.name);
        const HOST_MillKindCheck c = legacyRecord(k.kind, withValues(), 2);
        if (k.kind == Kind::CenterBell) {
            // It is 5, the edited Z offset, and neither the 9 of the YZ offset nor the 7 stored in
            // item 1034.
            EXPECT_EQ(c.reals[6], 5) << "the milling tool's Z offset";
            // Entry 2 comes from item 1040, entry 5 from the direction passed in, and entry 11
            // from item 1038.
            EXPECT_EQ(c.ints[2], 3);
            EXPECT_EQ(c.ints[5], 2);
            EXPECT_EQ(c.ints[11], 12);
        } else {
            EXPECT_EQ(c.reals[6], kDrillToolsUnset);
            for (int i : {2, 5, 11})
                EXPECT_EQ(c.ints[static_cast<std::size_t>(i)], kDrillToolsUnset) << i;
        }
        // Holds for the center drill too: although item 1041 is set to 4, the common check does
        // not pass it on.
        EXPECT_EQ(c.ints[3], kDrillToolsUnset);
    }
    // The center drill without values in the items, and without a direction.
    const HOST_MillKindCheck c = legacyRecord(Kind::CenterBell, f.tool("T"), 0);
    // The builder still has a Z offset of 5 here, yet the entry stays unset because the tool has
    // no value in item 1034. The item decides whether the entry is filled, the builder what goes
    // into it.
    EXPECT_EQ(c.reals[6], kDrillToolsUnset);
    for (int i : {2, 3, 5, 11})
        EXPECT_EQ(c.ints[static_cast<std::size_t>(i)], kDrillToolsUnset) << i;
}

// The tip is checked as a small tool of its own, described by the tip's diameter and length
// instead of the drill's. The two kinds build the same record except for the entry taken from item
// 1041.
TEST_F(DrillToolsTest, TipCheckOfCenterAndStepDrills)
{
    for (Kind kind : {Kind::CenterBell, Kind::Step}) {
        for (bool cutcom : {true, false}) {
            SCOPED_TRACE(std::string(InfoOf(kind).name) + (cutcom ? " with 1041" : " without"));
            CUTTER* t = f.tool("T");
            t->set_int(1040, 3);
            t->set_int(1038, 12);
            if (cutcom)
                t->set_int(1041, 4);
            // A non-zero subtype sends the common check to the core's drill check, so the um025r
            // call counted below can only be the tip's.
            CB::DrillToolBuilder* b = Drill(kind, CUTTER_DRILL_SUBTYPE_STANDARD, t);
            Geometry g;
            g.point = 100;
            Apply(b, t, g);
            b->SetTLDirection(CB::JA_MILLING_TOOL_BUILDER_tool_direction_types_clockwise);
            const std::size_t before = HOST_um025r_calls().size();
            EXPECT_EQ(b->validate_nothrow(), 0);
            ASSERT_EQ(HOST_um025r_calls().size(), before + 1) << "the tip check alone";
            const HOST_MillKindCheck& c = HOST_um025r_calls().back();
            EXPECT_EQ(c.type, 1);
            // The record starts with the tip diameter 2, the corner 0.5 and the tip length 1.
            // Entry 4 is the slope of the point measured from flat: with a point angle of 100
            // degrees it is (180 - 100) / 2 = 40.
            const double record[13] = {2, 0.5, 1, 0, (kPi - 100 * kDrillToolsRad) * 0.5 * kDrillToolsDeg, 1, 0,
                                       kDrillToolsUnset, kDrillToolsUnset, kDrillToolsUnset, kDrillToolsUnset, kDrillToolsUnset, kDrillToolsUnset};
            for (int k = 0; k < 13; ++k)
                EXPECT_DOUBLE_EQ(c.reals[static_cast<std::size_t>(k)], record[k]) << k;
            // The step drill alone passes item 1041 on. The center drill leaves the entry unset
            // even when the item has a value.
            const int cutcomEntry = kind == Kind::Step && cutcom ? 4 : kUnsetInt;
            const int u = kUnsetInt;
            // Besides the type, the filled entries are 3 from item 1040, 1 for the clockwise
            // direction, 2 flutes and 12 from item 1038. Entry 6 is 0 here, where the common check
            // sends -1.
            const int ints[15] = {CUTTER_TYPE_DRILL, CUTTER_TYPE_DRILL, 3, cutcomEntry, u, 1, 0, 2, u, u, u, 12, u, u, u};
            for (int k = 0; k < 15; ++k)
                EXPECT_EQ(c.ints[static_cast<std::size_t>(k)], ints[k]) << k;
            b->destroy();
        }
    }
}

// InitCreate once more, as the factory's caller cannot.
struct StepReinit : CB::DrillStepToolBuilder {
    // InitCreate is not public, so its address is taken through a derived class, which may name
    // it. The resulting member pointer belongs to the class that declares the method, so it can be
    // called on an ordinary step drill that is not a StepReinit.
    static void Run(CB::DrillStepToolBuilder* b, PARAM* p) { (b->*(&StepReinit::InitCreate))(p); }
};

class StepDrillTest : public DrillToolsTest {
protected:
    // Two steps in use: diameters 3 and 4 on the drill's tip of 2.
    CB::DrillStepToolBuilder* StepDrill()
    {
        const double d[] = {3, 4}, l[] = {5, 5}, a[] = {0, 0}, r[] = {0, 0};
        // The count in item 1190 has to agree with the length of the four arrays after it.
        tool->set_int(1190, 2);
        tool->set_real_array(1191, 2, d);
        tool->set_real_array(1192, 2, l);
        tool->set_real_array(1193, 2, a);
        tool->set_real_array(1194, 2, r);
        // Stored, so that a second InitCreate reads the same drill.
        const std::pair<int, double> values[] = {{1000, 10}, {1001, 40}, {1002, 20}, {1176, 2}, {1177, 1}};
        for (auto [item, value] : values)
            tool->set_real(item, value);
        // The builder is created last, once the steps and the drill's own values are stored,
        // because InitCreate reads them from the tool.
        return static_cast<CB::DrillStepToolBuilder*>(Drill(Kind::Step));
    }
};

TEST_F(StepDrillTest, ValidationRunsDrillKindStepsThenTip)
{
    CB::DrillStepToolBuilder* b = StepDrill();
    CB::StepParamsBuilder* steps = b->GetStepParamsBuilder();
    ASSERT_NE(steps, nullptr);
    // The list of steps knows its drill as parent, and it is through the drill that it sees the
    // edited tip diameter tested further down.
    EXPECT_EQ(steps->GetParentBuilder(), static_cast<VORN::OM::Object*>(b));
    EXPECT_EQ(b->validate_nothrow(), 0);

    // Each stage stops the later ones: the tip check (um025r) is reached only last.
    HOST_script_um025r(7);
    const std::size_t tips = HOST_um025r_calls().size();
    HOST_script_drill_check(5);
    EXPECT_EQ(b->validate_nothrow(), 3776005);
    HOST_script_drill_check(0);
    // With the core's check passing again, the step drill's own condition is next: a tip length of
    // 0 answers 3.
    b->GetTLTipLengthBuilder()->SetValue(0);
    EXPECT_EQ(b->validate_nothrow(), 3776003);
    b->GetTLTipLengthBuilder()->SetValue(1);
    // Now the drill is sound, and the second step's angle of 200 makes the steps answer 125.
    ASSERT_TRUE(steps->Modify(1, 4, 5, 200, 0));
    EXPECT_EQ(b->validate_nothrow(), 3776125);
    // Three failed validations, and the tip check has not been called once.
    EXPECT_EQ(HOST_um025r_calls().size(), tips);
    // The first step against the drill's edited tip: narrower than it with a positive angle.
    ASSERT_TRUE(steps->Modify(1, 4, 5, 0, 0));
    ASSERT_TRUE(steps->Modify(0, 3, 5, 10, 0));
    // The first step has diameter 3 and an angle of 10. An edited tip of 3.5 is wider than that
    // and answers 128; putting the tip back to 2 lets the steps pass, and the scripted 7 finally
    // appears.
    b->GetTLTipDiameterBuilder()->SetValue(3.5);
    EXPECT_EQ(b->validate_nothrow(), 3776128);
    b->GetTLTipDiameterBuilder()->SetValue(2);
    EXPECT_EQ(b->validate_nothrow(), 3776007);
    EXPECT_EQ(HOST_um025r_calls().size(), tips + 1);
    HOST_script_um025r(0);

    // The commit writes the shoulder distance and the steps after the drill's items, with its skip flag.
    b->GetTlShoulderDistBuilder()->SetValue(12);
    b->SetSkipValidationOnCommit(true);
    const Lines lines = Fixture::journal_of([&] { b->commit(); });
    // Finds the first journal line starting with the prefix, or answers -1 when there is none, so
    // that the order of two writes can be compared by position.
    auto at = [&](const std::string& prefix) {
        for (std::size_t k = 0; k < lines.size(); ++k)
            if (lines[k].rfind(prefix, 0) == 0)
                return static_cast<int>(k);
        return -1;
    };
    // 1185 is the last of the drill's own items, then comes the shoulder distance in 1195, and the
    // step count in 1190 opens the writes of the list.
    EXPECT_LT(at("commit_real(T1, 1185"), at("commit_real(T1, 1195"));
    EXPECT_LT(at("commit_real(T1, 1195"), at("set_int(T1, 1190"));
    // The drill hands its flag on to the list, so that the steps do not validate again when the
    // drill was told to skip it.
    EXPECT_TRUE(steps->CanSkipValidationOnCommit());
    EXPECT_EQ(tool->ask_real(1195), 12);
    b->destroy();
}

TEST_F(StepDrillTest, ListsReplacedByASecondInitCreateLiveUntilTheDrillGoes)
{
    // Taken before the drill exists, so at the end the count must account for the drill and every
    // list it ever had.
    const int live = HOST_live_object_count();
    CB::DrillStepToolBuilder* b = StepDrill();
    CB::StepParamsBuilder* old = b->GetStepParamsBuilder();
    const tag_t oldTag = old->GetObjectTag();
    // Two runs leave two replaced lists, the original and the one made in between. Both must stay
    // alive as long as the drill, since a caller may still hold a pointer to either.
    StepReinit::Run(b, tool);
    StepReinit::Run(b, tool);
    CB::StepParamsBuilder* current = b->GetStepParamsBuilder();
    EXPECT_NE(current, old);

    // The old list still works; only the new one is validated and committed.
    ASSERT_EQ(TAG_ask_pointer_of_tag(oldTag), old);
    // An angle of 200 would answer 125 if the drill still looked at this list, yet validation
    // passes.
    ASSERT_TRUE(old->Modify(0, 3, 5, 200, 0));
    EXPECT_EQ(b->validate_nothrow(), 0);
    b->commit();
    const double angles[2] = {0, 0};
    // Filled with -1, which the steps do not contain, so a read that delivered nothing could not
    // pass for the stored 0.
    double stored[2] = {-1, -1};
    tool->ask_double_array(1193, 2, stored);
    EXPECT_EQ(stored[0], angles[0]);
    EXPECT_EQ(current->GetParentBuilder(), static_cast<VORN::OM::Object*>(b));

    // The drill owns the replaced lists as well as the current one, and destroying it must release
    // them all.
    b->destroy();
    EXPECT_EQ(TAG_ask_pointer_of_tag(oldTag), nullptr);
    EXPECT_EQ(HOST_live_object_count(), live) << "nothing of the drill is left";
}

TEST_F(StepDrillTest, UndoBeforeASecondInitCreatePutsTheOldListBackAndEachGoesOnce)
{
    // One and two calls differ in what the undo has to take back: with two, a list that was both
    // made and replaced after the mark has to disappear as well.
    for (int calls : {1, 2}) {
        SCOPED_TRACE(calls);
        const int live = HOST_live_object_count();
        CB::DrillStepToolBuilder* b = StepDrill();
        // The list is remembered by tag, which identifies it across the undo.
        const tag_t first = b->GetStepParamsBuilder()->GetObjectTag();
        UNDO_PYX_mark_t mark = f.mark();
        for (int k = 0; k < calls; ++k)
            StepReinit::Run(b, tool);
        f.undo_to(mark);
        EXPECT_EQ(b->GetStepParamsBuilder()->GetObjectTag(), first);
        EXPECT_EQ(b->validate_nothrow(), 0);

        // Once more, and the drill destroyed after a mark and brought back by the undo.
        StepReinit::Run(b, tool);
        mark = f.mark();
        b->destroy();
        EXPECT_EQ(HOST_live_object_count(), live);
        f.undo_to(mark);
        ASSERT_NE(TAG_ask_pointer_of_tag(b->GetObjectTag()), nullptr);
        EXPECT_GT(HOST_live_object_count(), live);
        // Destroyed for a second time after the undo, the drill must return the count to exactly
        // where it was; a list released twice or forgotten would show here.
        b->destroy();
        EXPECT_EQ(HOST_live_object_count(), live);
    }
}

TEST_F(DrillToolsTest, ThreadMillFormsAndTapChoicesAreStoredWithoutUndo)
{
    // Form, the number stored for it.
    const int numbers[] = {0, 5, 8, 1, 2, 9, 4, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    auto* mill = static_cast<CB::DrillThreadMillToolBuilder*>(Drill(Kind::ThreadMill));
    mill->SetSkipValidationOnCommit(true);
    // Runs one past the lower end and two past the upper. Forms 0 to 16 map through the table, so
    // form 3 is stored as 1; -1, 17 and 18 are stored as 20 and read back as 17.
    for (int form = -1; form <= 18; ++form) {
        mill->SetTLFormType(static_cast<CB::JA_DRILL_THREAD_MILL_TOOL_BUILDER_tool_form_type_types>(form));
        mill->commit();
        const int stored = form >= 0 && form <= 16 ? numbers[form] : 20;
        EXPECT_EQ(tool->ask_int(1187), stored) << form;
        EXPECT_EQ(mill->GetTLFormType(), form >= 0 && form <= 16 ? form : 17) << form;
    }
    mill->destroy();
    // The other direction, from the stored number to the form. 1 gives form 3 and 19 gives form
    // 16. 3, 6 and 7 are gaps in the table, and like 20, 25 and -4 they read as 17.
    for (int stored : {3, 6, 7, 20, 25, -4, 1, 19}) {
        tool->set_int(1187, stored);
        auto* m = static_cast<CB::DrillThreadMillToolBuilder*>(Drill(Kind::ThreadMill));
        EXPECT_EQ(m->GetTLFormType(), stored == 1 ? 3 : stored == 19 ? 16 : 17) << stored;
        m->destroy();
    }

    auto* tap = static_cast<CB::DrillTapToolBuilder*>(Drill(Kind::Tap));
    // For both choices a stored 1 alone reads as 1. Other numbers, 2 and -1 among them, fall back
    // to 0.
    for (int stored : {0, 1, 2, -1}) {
        tool->set_int(1186, stored);
        tool->set_int(1051, stored);
        auto* t = static_cast<CB::DrillTapToolBuilder*>(Drill(Kind::Tap));
        EXPECT_EQ(t->GetTLThreadFormMethod(), stored == 1 ? 1 : 0) << stored;
        EXPECT_EQ(t->GetTLTapHolderType(), stored == 1 ? 1 : 0) << stored;
        t->destroy();
    }
    // The setter limits its argument in the same way: 5 is not a known method and becomes 0.
    tap->SetTLThreadFormMethod(static_cast<CB::JA_DRILL_TAP_TOOL_BUILDER_tool_thread_form_method_types>(5));
    EXPECT_EQ(tap->GetTLThreadFormMethod(), 0);

    // Not logged: an undo that takes back a logged edit made after them leaves them.
    mill = static_cast<CB::DrillThreadMillToolBuilder*>(Drill(Kind::ThreadMill));
    UNDO_PYX_mark_t m = f.mark();
    mill->SetTLFormType(static_cast<CB::JA_DRILL_THREAD_MILL_TOOL_BUILDER_tool_form_type_types>(16));
    tap->SetTLThreadFormMethod(static_cast<CB::JA_DRILL_TAP_TOOL_BUILDER_tool_thread_form_method_types>(1));
    tap->SetTLTapHolderType(static_cast<CB::JA_DRILL_TAP_TOOL_BUILDER_tool_tap_holder_type_types>(1));
    // The two names are logged edits, so the undo has something to take back. Both return to
    // empty, while the choices set between the mark and these edits keep their values.
    mill->SetFormName("M10");
    tap->SetTLDesignation("D");
    f.undo_to(m);
    EXPECT_EQ(mill->GetTLFormType(), 16);
    EXPECT_STREQ(mill->GetFormName(), "");
    EXPECT_EQ(tap->GetTLThreadFormMethod(), 1);
    EXPECT_EQ(tap->GetTLTapHolderType(), 1);
    EXPECT_STREQ(tap->GetTLDesignation(), "");
    tap->SetSkipValidationOnCommit(true);
    // The kept choices are also what a later commit writes, so the tool follows the builder and
    // not the undone state.
    tap->commit();
    EXPECT_EQ(tool->ask_int(1186), 1);
    EXPECT_EQ(tool->ask_int(1051), 1);
    mill->destroy();
    tap->destroy();
}

// The (call, item) of the journal lines on the tool's items that are listed.
std::vector<std::pair<std::string, int>> ItemLines(const Lines& lines, const std::set<int>& items)
{
    std::vector<std::pair<std::string, int>> out;
    for (const std::string& line : lines) {
        // Lines about other objects do not contain this text and are skipped. The five characters
        // of "(T1, " are stepped over to reach the item number, and atoi stops at whatever follows
        // it: a line beginning "commit_real(T1, 1185," yields commit_real and 1185.
        const auto open = line.find("(T1, ");
        if (open == std::string::npos)
            continue;
        const int item = std::atoi(line.c_str() + open + 5);
        if (items.count(item))
            out.emplace_back(line.substr(0, open), item);
    }
    return out;
}

TEST_F(DrillToolsTest, CommitWritesTheDrillsItemsInOrder)
{
    // The items the common drill part writes. The journal is filtered by them, so the milling
    // tool's other writes do not disturb the comparison.
    const std::set<int> drillItems = {1000, 1016, 1005, 1035, 1034, 1181, 1182, 1177, 1024, 1176, 1180, 1184, 1185};
    HOST_set_library_tool(tool, true);
    tool->set_int(1042, 0);
    // 1180 is left without a value because it holds the designation, a string, and an empty
    // designation is expected to be removed on commit.
    for (int item : drillItems)
        if (item != 1180)
            tool->set_real(item, 1.0);
    // A stored point angle of 2 radians, unlike the 1.0 of the others, so a mix-up between the
    // items would show.
    tool->set_real(1016, 2.0);
    CB::DrillToolBuilder* b = Drill(Kind::Std);
    b->GetTLZOffsetBuilder()->SetValue(5);
    b->GetTLYZOffsetBuilder()->SetValue(7);
    // The trace adds the ask_ calls to the journal, which the check on the library's reads below
    // depends on. It is switched on just for this commit.
    HOST_read_trace_enable(true);
    const Lines lines = Fixture::journal_of([&] { b->commit(); });
    HOST_read_trace_enable(false);
    EXPECT_TRUE(CUTTER_is_library_tool(tool)) << "the library's values unchanged";
    // Item 1034 is written twice in one commit, first with the Z offset of 5 and later with the YZ
    // offset of 7. The later write stands, so swapping the two would change the stored tool.
    EXPECT_EQ(tool->ask_real(1034), 7) << "the drill's offset is written last";
    EXPECT_DOUBLE_EQ(tool->ask_real(1016), 2.0);

    std::vector<std::pair<std::string, int>> writes;
    // The reads brought in by the trace are dropped here, leaving the calls that change the tool.
    for (const auto& line : ItemLines(lines, drillItems))
        if (line.first.rfind("ask_", 0) != 0)
            writes.push_back(line);
    // The order is part of what is tested, including the double 1034 and the remove_local_value
    // that takes the place of a write for the empty designation.
    const std::vector<std::pair<std::string, int>> expected = {
        {"commit_real", 1000}, {"commit_real", 1034}, {"commit_real", 1016}, {"commit_real", 1005},
        {"commit_real", 1035}, {"commit_real", 1034}, {"commit_real", 1181}, {"commit_real", 1182},
        {"commit_real", 1177}, {"commit_real", 1024}, {"commit_real", 1176}, {"remove_local_value", 1180},
        {"commit_real", 1184}, {"commit_real", 1185}};
    EXPECT_EQ(writes, expected);
    // The library check reads 1016 and 1005 right before they are written.
    const auto all = ItemLines(lines, {1016, 1005});
    ASSERT_GE(all.size(), 4u);
    // The comparison with the library needs the old value, so 1016 has to be read before its write
    // replaces it.
    EXPECT_EQ(all[0], (std::pair<std::string, int>{"ask_real", 1016}));
    EXPECT_EQ(all[all.size() - 1].first, "commit_real");
    b->destroy();

    // A moved library value breaks the link.
    b = Drill(Kind::Std);
    // The stored angle is 2 radians; the edit is the same angle in degrees plus one, a real
    // change, and so the tool stops counting as a library tool.
    b->GetTLPointAngBuilder()->SetValue(2.0 * kDrillToolsDeg + 1);
    b->SetSkipValidationOnCommit(true);
    b->commit();
    EXPECT_FALSE(CUTTER_is_library_tool(tool));
    b->destroy();
}

// After the common drill writes, which end with item 1185, a kind adds its own. The center drill,
// tap and thread mill then write the designation in 1180 a second time, while the standard drill
// adds nothing.
TEST_F(DrillToolsTest, KindsWriteTheirOwnItemsAndTheDesignationAgain)
{
    struct Case {
        Kind kind;
        std::function<void(CB::DrillToolBuilder*)> edit;
        std::vector<std::string> tail; // the kind's writes after the drill's 1185
    };
    // The tails are prefixes, so a row can leave out the value where it does not matter. The tap
    // writes its thread method, the designation and its holder type in that order; the empty
    // designation appears as a removal.
    const Case cases[] = {
        {Kind::CenterBell,
         [](CB::DrillToolBuilder* b) {
             b->SetTLDesignation("CD");
             static_cast<CB::DrillCenterBellToolBuilder*>(b)->GetTLBellAngBuilder()->SetValue(120);
             static_cast<CB::DrillCenterBellToolBuilder*>(b)->GetTLBellDiameterBuilder()->SetValue(4);
         },
         {"commit_real(T1, 1179", "commit_real(T1, 1178", "set_string(T1, 1180, \"CD\")"}},
        {Kind::Tap,
         [](CB::DrillToolBuilder* b) {
             static_cast<CB::DrillTapToolBuilder*>(b)->SetTLTapHolderType(
                 static_cast<CB::JA_DRILL_TAP_TOOL_BUILDER_tool_tap_holder_type_types>(1));
         },
         {"set_int(T1, 1186, 0)", "remove_local_value(T1, 1180)", "set_int(T1, 1051, 1)"}},
        {Kind::ThreadMill, [](CB::DrillToolBuilder*) {},
         {"set_int(T1, 1187, 0)", "remove_local_value(T1, 1180)", "set_string(T1, 1126, \"\")"}},
        {Kind::Std, [](CB::DrillToolBuilder*) {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(InfoOf(c.kind).name);
        // The name has to be T1 because the expected lines contain it, and a new tool keeps one
        // case's items away from the next.
        CUTTER* t = f.tool("T1");
        CB::DrillToolBuilder* b = Drill(c.kind, -1, t);
        c.edit(b);
        b->SetSkipValidationOnCommit(true);
        const Lines lines = Fixture::journal_of([&] { b->commit(); });
        std::size_t k = 0;
        // Looks for the last of the common writes; the assertion below stops the case if it is not
        // there, before an empty tail could be taken for a result.
        while (k < lines.size() && lines[k].rfind("commit_real(T1, 1185", 0) != 0)
            ++k;
        ASSERT_LT(k, lines.size());
        Lines tail;
        // Starts one line past 1185 and keeps the writes on T1, leaving out reads and lines about
        // other objects.
        for (++k; k < lines.size(); ++k)
            if (lines[k].find("(T1, ") != std::string::npos && lines[k].rfind("ask_", 0) != 0)
                tail.push_back(lines[k]);
        ASSERT_EQ(tail.size(), c.tail.size());
        for (std::size_t i = 0; i < tail.size(); ++i)
            EXPECT_EQ(tail[i].rfind(c.tail[i], 0), 0u) << tail[i];
        if (c.kind == Kind::CenterBell) {
            // Two equal lines: one from the common drill part and one from the center drill
            // itself.
            EXPECT_EQ(std::count(lines.begin(), lines.end(), "set_string(T1, 1180, \"CD\")"), 2);
            // The bell angle is entered as 120 degrees and stored in radians, about 2.094.
            EXPECT_DOUBLE_EQ(t->ask_real(1179), 120 * 0.01745329251994328);
        }
        b->destroy();
    }
}

} // namespace
