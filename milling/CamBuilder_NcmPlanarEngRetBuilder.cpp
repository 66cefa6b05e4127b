/*
 * Moves one engage or retract between its stored data and an editable builder. A table with one
 * row per move type drives the work: the row gives the stored code, the values a commit writes and
 * the checks validation makes. InitCreate turns the stored code into a row number and reads the
 * values for all types, while validation, the refusal test and the commit look up the row of the
 * current type. Steps common to engage and retract builders are made by RunChecks, MoveRefusal and
 * CommitMove, and the lambdas passed to them add the planar ones.
 */
#include "milling/CamBuilder_NcmPlanarEngRetBuilder.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "milling/CamBuilder_NcmCommon.hpp"
#include "milling/CamBuilder_NcmEngRetCommon.hpp"
#include "milling/CamBuilder_NcmEngRetPlane.hpp"

#include <iterator>

namespace VORN::CamBuilder {

// Helpers of this file only.
namespace ncm::planar_engret {

constexpr int kMaxWidthItem = 6103;
constexpr int kTrimItem = 6109;
constexpr int kStartAtArcCenterItem = 6110;
constexpr int kUseMaxWidthItem = 6118;
constexpr int kMinClearanceItem = 6119;
constexpr int kMinRampLengthItem = 224;
// A position in kMoveTypes and not an item number: row 9 is code 131, the one row that writes
// points. Inserting or moving rows above it means changing this constant too.
constexpr int kPointsType = 9;
constexpr double kRampLengthTolerance = 1e-10;

// What a commit writes after the move type, in order.
enum class Write {
    // Adding a value here is not enough to have it written. It needs a case in CommitToImpl unless
    // CommitMove already makes that write, since the default branch there passes over it without a
    // word.
    Length,
    Height,
    HeightBlock, // the height, then where it is measured from and its plane for a closed-area engage
    Radius,
    Diameter,
    Vector,
    SwingAngle,
    ArcAngle,
    RampAngle,
    HelicalRampAngle,
    MinClearance,
    StartAtArcCenter,
    Plane,
    Points,
    UseEffectDist,
    EffectDist,
    MinRampLength,
    UseMaxWidth,
    MaxWidth,
    Trim,
};

// What validation checks, in order; each names its failure.
enum class Check {
    // Used by the rows for 610 and 410 and by kUnknown, where it is the only check.
    Fail, // the type cannot be validated
    Length,
    Height,
    Radius,
    Diameter,
    HelicalRampAngle,
    MinClearance,
    MinRampLength,
    MaxWidth,
    EffectDist, // only while it is used
    Points,
    Vector,
    Plane,
    HeightFromPlane, // height measured from a plane without one
    DiameterBelowRampLength,
};

// The type's own value is not stored in the row, because it is the row's position in kMoveTypes.
// New types therefore go at the end.
struct MoveType {
    int code;   // read from item 6100 and written there
    bool reset; // instead of any write, the data goes back to inherited values
    std::vector<Write> writes;
    std::vector<Check> checks;
};

using W = Write;
using C = Check;
// Shared by the rows for 200 and 120. Both lists must stay above kMoveTypes: objects like these
// are initialized in the order they are written, and the table copies them while it is being
// built.
const std::vector<Write> kLinearWrites{W::Length, W::SwingAngle, W::RampAngle, W::Height, W::MinClearance, W::Trim};
const std::vector<Check> kLinearChecks{C::Length, C::Height, C::MinClearance};

// By the value of m_engRetType.
const MoveType kMoveTypes[] = {
    {-1, true, {}, {}},
    {2010, false, {}, {}},
    {2000, false, {}, {}},
    {500,
     false,
     {W::Diameter, W::HelicalRampAngle, W::HeightBlock, W::MinClearance, W::MinRampLength},
     {C::Diameter, C::HelicalRampAngle, C::Height, C::MinClearance, C::MinRampLength, C::HeightFromPlane,
      C::DiameterBelowRampLength}},
    {600,
     false,
     {W::HelicalRampAngle, W::HeightBlock, W::UseMaxWidth, W::MaxWidth, W::MinClearance, W::MinRampLength},
     {C::HelicalRampAngle, C::Height, C::MaxWidth, C::MinClearance, C::MinRampLength, C::HeightFromPlane}},
    {610,
     false,
     {W::RampAngle, W::HeightBlock, W::UseMaxWidth, W::MaxWidth, W::MinClearance, W::MinRampLength},
     {C::Fail}},
    {200, false, kLinearWrites, kLinearChecks},
    {400,
     false,
     {W::Radius, W::ArcAngle, W::Height, W::MinClearance, W::Trim, W::StartAtArcCenter},
     {C::Radius, C::Height, C::MinClearance}},
    {410, true, {}, {C::Fail}},
    {131,
     false,
     {W::Points, W::UseEffectDist, W::Radius, W::EffectDist, W::Height},
     {C::Radius, C::Points, C::EffectDist, C::Height}},
    {111, false, {W::HeightBlock}, {C::Height, C::HeightFromPlane}},
    {110, false, {W::Vector, W::Length, W::Height}, {C::Vector, C::Length, C::Height}},
    {133, false, {W::Plane, W::SwingAngle, W::RampAngle}, {C::Plane}},
    {132, false, {W::Vector, W::Plane}, {C::Vector, C::Plane}},
    {0, false, {}, {}},
    {120, false, kLinearWrites, kLinearChecks},
};
// Has the same code and reset as row 0, the inherited move, but row 0 has no checks, whereas this
// one fails validation.
const MoveType kUnknown{-1, true, {}, {C::Fail}};

// Gives a usable row for any number. With the 16 rows above, 15 gives the row for 120, while 16
// and -1 both give kUnknown. The reference stays valid for the whole run, as the rows are never
// rebuilt.
const MoveType& MoveTypeOf(int type)
{
    return type >= 0 && type < static_cast<int>(std::size(kMoveTypes)) ? kMoveTypes[type] : kUnknown;
}

// The value of a code read from item 6100; 0 for a code no type writes.
int TypeOfCode(int code)
{
    // Row 0 is left out because its -1 marks the inherited move and is no code to look for. Code 0
    // is a real one and gives type 14, so it must not be confused with the result 0 for a code
    // that is not found.
    for (int type = 1; type < static_cast<int>(std::size(kMoveTypes)); ++type)
        if (kMoveTypes[type].code == code)
            return type;
    return 0;
}

// Brings any stored number into the range 0 to 2: 0 and 2 stay, and everything else, such as 7 or
// -1, becomes 1.
int HeightFromOfItem(int value) { return value == 0 || value == 2 ? value : 1; }

} // namespace ncm::planar_engret

char* NcmPlanarEngRetBuilder::ask_journal_class_name() { return SM_string_copy("NcmPlanarEngRetBuilder"); }

// For an object without engage or retract data this stops after the base class part, and no
// component is created. That is why later code has to allow for missing components.
void NcmPlanarEngRetBuilder::InitCreate(PARAM* object, NcmPlanarEngRetContext context)
{
    using namespace ncm::engret;
    using namespace ncm::engret::items;
    using namespace ncm::planar_engret;
    NcmCompBuilder::InitCreate(object);
    PARAM* data = AsEngRetData(object);
    if (!data)
        return;
    SetContext(context);
    std::optional<int> code = ReadMoveCode(data);
    // Both a missing code and an unknown one end up as type 0, the inherited move.
    SetEngRetType(code ? TypeOfCode(*code) : 0);
    SetLengthBuilder(InheritableToolDepBuilderFactory::Create(data, kLengthItem));
    SetEngRetHeightFrom(HeightFromOfItem(data->ask_int(kHeightFromItem)));
    ReadHeightToHelicalRampAngle(data);
    SetMinClearanceBuilder(InheritableToolDepBuilderFactory::Create(data, kMinClearanceItem));
    SetStartAtArcCenter(data->ask_int(kStartAtArcCenterItem) != 0);
    SetPlaneBuilder(NcmEngRetPlaneFactory::Create(data, kPlaneItem));
    // Without a result the point list is not touched. An empty vector does set it, to zero points,
    // and data() may then be null.
    if (std::optional<std::vector<tag_t>> points = ReadPoints(data))
        SetPoints(static_cast<int>(points->size()), points->data());
    SetUseEffectDist(data->ask_int(kUseEffectDistItem) != 0);
    SetEffectDistBuilder(InheritableToolDepBuilderFactory::Create(data, kEffectDistItem));
    SetMinRampLengthBuilder(InheritableToolDepBuilderFactory::Create(data, kMinRampLengthItem));
    SetUseMaxWidth(data->ask_int(kUseMaxWidthItem) != 0);
    SetMaxWidthBuilder(InheritableToolDepBuilderFactory::Create(data, kMaxWidthItem));
    SetTrim(data->ask_int(kTrimItem) != 0);
}

// Decides how much a height block covers. CommitHeightBlock and AskCommitRefusal both ask it, so
// they agree on when the plane is part of the commit.
bool NcmPlanarEngRetBuilder::IsContextClosedEngage() const
{
    return m_context == ClosedAreaEngage || m_context == InitialClosedAreaEngage;
}

tag_t NcmPlanarEngRetBuilder::GetPlane() const { return ncm::engret::PlaneOf(GetPlaneBuilder()); }
void NcmPlanarEngRetBuilder::SetPlane(tag_t plane) { ncm::engret::SetPlaneOf(GetPlaneBuilder(), plane); }

// The base class goes first and its failure ends the validation. After that only the checks in the
// row of the current type run, so a bad value that the type does not use is not reported. The
// lambda returns the failure code, or 0 for a check that passes.
int NcmPlanarEngRetBuilder::ValidateEngage()
{
    using namespace ncm::engret;
    using namespace ncm::engret::items;
    using namespace ncm::planar_engret;
    if (int code = NcmCompBuilder::validate_nothrow())
        return code;
    return RunChecks(*this, MoveTypeOf(m_engRetType).checks, m_points.size(), [this](Check check) {
        switch (check) {
        case C::MinClearance: return CheckPositive(GetMinClearanceBuilder(), 3875141);
        case C::MinRampLength: return CheckPositive(GetMinRampLengthBuilder(), 3875142);
        case C::MaxWidth: return CheckPositive(GetMaxWidthBuilder(), 3875140);
        case C::Plane: return GetPlane() == NULL_TAG ? 3875112 : 0;
        case C::HeightFromPlane:
            return m_heightFrom == JA_NCM_PLANAR_ENG_RET_BUILDER_measure_height_from_plane && GetPlane() == NULL_TAG
                       ? 3875112
                       : 0;
        case C::DiameterBelowRampLength: {
            // Only lengths of one intent compare.
            InheritableToolDepBuilder* diameter = GetDiameterBuilder();
            InheritableToolDepBuilder* ramp = GetMinRampLengthBuilder();
            // A diameter of 4 with a minimum ramp length of 5 fails, while 5 with 5 passes,
            // because the tolerance is taken off the ramp length first. If a component is missing
            // or the intents differ, there is nothing to compare and the check passes.
            return diameter && ramp && diameter->GetIntent() == ramp->GetIntent() &&
                           merrow::bounds::Below(diameter->GetValue(), ramp->GetValue() - kRampLengthTolerance)
                       ? 3875143
                       : 0;
        }
        default: return 0; // made by RunChecks
        }
    });
}

void NcmPlanarEngRetBuilder::CommitHeightBlock(PARAM* data)
{
    using namespace ncm::engret;
    using namespace ncm::engret::items;
    using namespace ncm::planar_engret;
    CommitIfAny(GetHeightBuilder());
    if (!IsContextClosedEngage())
        return;
    data->set_int(kHeightFromItem, m_heightFrom);
    // A plane chosen in the builder is left unwritten while the height is measured from something
    // else.
    if (m_heightFrom == JA_NCM_PLANAR_ENG_RET_BUILDER_measure_height_from_plane)
        CommitIfAny(GetPlaneBuilder());
}

int NcmPlanarEngRetBuilder::AskCommitRefusal(bool raise)
{
    using namespace ncm::planar_engret;
    if (!EngRetData())
        return 0;
    return ncm::engret::MoveRefusal(*this, MoveTypeOf(m_engRetType), raise, [&](Write write) {
        // Has to match what the commit writes: the plane counts when the row names it, or when a
        // height block would write it in CommitHeightBlock. For code 111 in an open area the block
        // is the height alone, so the plane is not asked. If the conditions there change, change
        // them here too.
        const bool plane = write == W::Plane ||
                           (write == W::HeightBlock && IsContextClosedEngage() &&
                            m_heightFrom == JA_NCM_PLANAR_ENG_RET_BUILDER_measure_height_from_plane);
        return plane ? CommitRefusalOf(raise, GetPlaneBuilder()) : 0;
    });
}

void NcmPlanarEngRetBuilder::CommitToImpl()
{
    using namespace ncm::engret;
    using namespace ncm::engret::items;
    using namespace ncm::planar_engret;
    PARAM* data = EngRetData();
    if (!data)
        return;
    // Must stay ahead of CommitMove, so that a refusal comes while the data is still untouched.
    RefuseCommit();
    // The empty lambda means that this builder has nothing to add at that step. The second lambda
    // is called for the writes of the row and makes those that are particular to planar moves.
    CommitMove(
        *this, data, MoveTypeOf(m_engRetType), m_engRetType == kPointsType, m_points, [] {},
        [&](Write write) {
            switch (write) {
            case W::Length: CommitIfAny(GetLengthBuilder()); break;
            case W::HeightBlock: CommitHeightBlock(data); break;
            case W::MinClearance: CommitIfAny(GetMinClearanceBuilder()); break;
            case W::StartAtArcCenter: data->set_int(kStartAtArcCenterItem, m_startAtArcCenter ? 1 : 0); break;
            case W::Plane: CommitIfAny(GetPlaneBuilder()); break;
            case W::MinRampLength: CommitIfAny(GetMinRampLengthBuilder()); break;
            case W::UseMaxWidth: data->set_int(kUseMaxWidthItem, m_useMaxWidth ? 1 : 0); break;
            case W::MaxWidth: CommitIfAny(GetMaxWidthBuilder()); break;
            case W::Trim: data->set_int(kTrimItem, m_trim ? 1 : 0); break;
            default: break; // made by CommitMove
            }
        });
}

MERROW_NCM_ENGRET_DEFINITIONS(NcmPlanarEngRetBuilder);
InheritableToolDepBuilder* NcmPlanarEngRetBuilder::GetMinClearanceBuilder() const
{
    return m_minClearanceBuilder.get();
}
InheritableToolDepBuilder* NcmPlanarEngRetBuilder::GetMinRampLengthBuilder() const
{
    return m_minRampLengthBuilder.get();
}
InheritableToolDepBuilder* NcmPlanarEngRetBuilder::GetMaxWidthBuilder() const { return m_maxWidthBuilder.get(); }
// The new component goes in through m_retired and the attribute id, not by assignment to the
// member. The id has to belong to the same component that the matching getter returns. The two
// setters below work the same way.
void NcmPlanarEngRetBuilder::SetMinClearanceBuilder(InheritableToolDepBuilder* b)
{
    m_retired.Replace(this, m_minClearanceBuilderAttId, b);
}
void NcmPlanarEngRetBuilder::SetMinRampLengthBuilder(InheritableToolDepBuilder* b)
{
    m_retired.Replace(this, m_minRampLengthBuilderAttId, b);
}
void NcmPlanarEngRetBuilder::SetMaxWidthBuilder(InheritableToolDepBuilder* b)
{
    m_retired.Replace(this, m_maxWidthBuilderAttId, b);
}

} // namespace VORN::CamBuilder
