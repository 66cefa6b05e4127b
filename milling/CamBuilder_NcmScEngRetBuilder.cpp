/*
 * Reads, checks and writes one engage or retract of surface contouring, driven by a table of move
 * types. InitCreate turns the code in item 6100 into a position in that table; from then on the
 * entry at m_engRetType says which values are checked and which are written, and in what order.
 * Shared helpers handle the steps common to engage/retract builders, and the lambdas here add the
 * linear extension and the choice between part and plane. Adding a move type is therefore mainly a
 * matter of adding an entry.
 */
#include "milling/CamBuilder_NcmScEngRetBuilder.hpp"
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
namespace ncm::sc_engret {

constexpr int kLinearExtensionItem = 6122;
// The value written for a plane; moves measured from the part write 0.
constexpr int kHeightFromPlane = 2; // item 6129 for moves measured from a plane
constexpr int kSameAsEngageCode = 2000;
// Positions in kMoveTypes, as is kPointsType: both have to be moved along when an entry is put in
// before them.
constexpr int kPlungeType = 11;
constexpr int kPointsType = 13;

// What a commit writes after the move type, in order.
enum class Write {
    // Used by the linear types and by type 3, where the length gives way to the plane.
    MeasureFromBlock,    // item 6129, then the plane when measured from one, else the length
    // Used by the helical types and the plunge, which write a height of their own and no length.
    MeasureFromIfPlane,  // item 6129, then the plane only when measured from one
    Height,
    Radius,
    Diameter,
    Vector,
    SwingAngle,
    ArcAngle,
    RampAngle,
    HelicalRampAngle,
    LinearExtension,
    Points,
    UseEffectDist,
    EffectDist,
};

// What validation checks, in order; each names its failure.
enum class Check {
    // Only kUnknown holds this, so a type number outside the table cannot pass validation.
    Fail, // the type cannot be validated
    Length,
    Height,
    Radius,
    Diameter,
    HelicalRampAngle,
    LinearExtension,
    EffectDist, // only while it is used
    Points,
    Vector,
    MeasureFromPlane, // measured from a plane without one
};

struct MoveType {
    // For type 0 this is -1, a mark and not a code to be written, since that entry resets the
    // data.
    int code;   // read from item 6100 and written there
    bool reset; // instead of any write, the data goes back to inherited values
    std::vector<Write> writes;
    std::vector<Check> checks;
};

using W = Write;
using C = Check;
// These lists stand above the table because its entries copy them when they are initialised, and
// initialisation in one file runs from top to bottom.
const std::vector<Write> kLinearWrites{W::SwingAngle, W::RampAngle, W::MeasureFromBlock};
const std::vector<Check> kLinearChecks{C::Length, C::MeasureFromPlane};
// Shared by the four arc types, 5 to 8. They differ in the angles they write, which have no check
// here.
const std::vector<Check> kArcChecks{C::Radius, C::LinearExtension};
const std::vector<Write> kHelicalWrites{W::Height, W::Diameter, W::HelicalRampAngle, W::MeasureFromIfPlane};
const std::vector<Check> kHelicalChecks{C::Height, C::Diameter, C::HelicalRampAngle, C::MeasureFromPlane};

// By the value of m_engRetType.
const MoveType kMoveTypes[] = {
    {-1, true, {}, {}},
    {kSameAsEngageCode, false, {}, {}},
    {100, false, kLinearWrites, kLinearChecks},
    {110, false, {W::Vector, W::MeasureFromBlock}, {C::Length, C::Vector, C::MeasureFromPlane}},
    {121, false, kLinearWrites, kLinearChecks},
    {430, false, {W::SwingAngle, W::Radius, W::ArcAngle, W::LinearExtension}, kArcChecks},
    {440, false, {W::RampAngle, W::Radius, W::ArcAngle, W::LinearExtension}, kArcChecks},
    {450, false, {W::Radius, W::LinearExtension}, kArcChecks},
    {421, false, {W::SwingAngle, W::RampAngle, W::Radius, W::ArcAngle, W::LinearExtension}, kArcChecks},
    {510, false, kHelicalWrites, kHelicalChecks},
    {520, false, kHelicalWrites, kHelicalChecks},
    {111, false, {W::Height, W::MeasureFromIfPlane}, {C::Height, C::MeasureFromPlane}},
    {0, false, {}, {}},
    {131, false, {W::Points, W::UseEffectDist, W::EffectDist}, {C::Points, C::EffectDist}},
};
// Written as a plunge.
const MoveType kUnknown{111, false, kMoveTypes[kPlungeType].writes, {C::Fail}};

// Types 0 to 13 have an entry; -1 or 14 gives kUnknown, which fails validation and would be
// committed with code 111.
const MoveType& MoveTypeOf(int type)
{
    return type >= 0 && type < static_cast<int>(std::size(kMoveTypes)) ? kMoveTypes[type] : kUnknown;
}

// The value of a code read from item 6100; a code no other type writes is a plunge.
int TypeOfCode(int code)
{
    // Starts at 1 because entry 0 has no real code. For example 450 gives type 7, while 999
    // matches nothing and gives 11.
    for (int type = 1; type < static_cast<int>(std::size(kMoveTypes)); ++type)
        if (kMoveTypes[type].code == code)
            return type;
    return kPlungeType;
}

} // namespace ncm::sc_engret

char* NcmScEngRetBuilder::ask_journal_class_name() { return SM_string_copy("NcmScEngRetBuilder"); }

void NcmScEngRetBuilder::InitCreate(PARAM* object)
{
    using namespace ncm::engret;
    using namespace ncm::engret::items;
    using namespace ncm::sc_engret;
    NcmCompBuilder::InitCreate(object);
    PARAM* data = AsEngRetData(object);
    if (!data)
        return;
    // The optional keeps a missing code apart from the code 0: no code means type 0, inherited,
    // while code 0 is found in the table as type 12.
    std::optional<int> code = ReadMoveCode(data);
    SetEngRetType(code ? TypeOfCode(*code) : 0);
    // The sub-builders are made whatever the move type is, so the type can be changed later and
    // its values are already there.
    SetLengthBuilder(InheritableToolDepBuilderFactory::Create(data, kLengthItem));
    ReadHeightToHelicalRampAngle(data);
    SetLinearExtensionBuilder(InheritableToolDepBuilderFactory::Create(data, kLinearExtensionItem));
    if (std::optional<std::vector<tag_t>> points = ReadPoints(data))
        SetPoints(static_cast<int>(points->size()), points->data());
    SetUseEffectDist(data->ask_int(kUseEffectDistItem) != 0);
    SetEffectDistBuilder(InheritableToolDepBuilderFactory::Create(data, kEffectDistItem));
    // Only 2 counts as a plane; any other value, such as 1, reads as measured from the part.
    SetMeasureFrom(data->ask_int(kHeightFromItem) == kHeightFromPlane
                       ? JA_NCM_SC_ENG_RET_BUILDER_measure_from_types_plane
                       : JA_NCM_SC_ENG_RET_BUILDER_measure_from_types_part);
    SetPlaneBuilder(NcmEngRetPlaneFactory::Create(data, kPlaneItem));
}

// The plane is kept in the plane builder and not in this object, so both accessors go through it.
tag_t NcmScEngRetBuilder::GetMeasureFromPlane() const { return ncm::engret::PlaneOf(GetPlaneBuilder()); }
void NcmScEngRetBuilder::SetMeasureFromPlane(tag_t plane) { ncm::engret::SetPlaneOf(GetPlaneBuilder(), plane); }

int NcmScEngRetBuilder::ValidateEngage()
{
    using namespace ncm::engret;
    using namespace ncm::engret::items;
    using namespace ncm::sc_engret;
    if (int code = NcmCompBuilder::validate_nothrow())
        return code;
    // RunChecks walks the list of the move type and makes the common checks itself; the lambda
    // answers for the two that need members of this class. Type 7, for instance, has its radius
    // checked there and its linear extension here.
    return RunChecks(*this, MoveTypeOf(m_engRetType).checks, m_points.size(), [this](Check check) {
        switch (check) {
        case C::LinearExtension: {
            InheritableToolDepBuilder* extension = GetLinearExtensionBuilder();
            // A missing builder passes, and any failure of the extension is reported under this
            // one code.
            return extension && extension->validate_nothrow() != 0 ? 3875109 : 0;
        }
        case C::MeasureFromPlane:
            // Both conditions are needed: an empty plane is no fault while the move is measured
            // from the part. The arc types do not list this check, so they never get here.
            return m_mearureFrom == JA_NCM_SC_ENG_RET_BUILDER_measure_from_types_plane &&
                           GetMeasureFromPlane() == NULL_TAG
                       ? 3875112
                       : 0;
        default: return 0; // made by RunChecks
        }
    });
}

// Writes the source and then the one value that goes with it. For a linear move from the part that
// is 0 and the length, from a plane 2 and the plane. A plunge from the part writes just the 0, as
// lengthOtherwise is false for it.
void NcmScEngRetBuilder::CommitMeasureFrom(PARAM* data, bool lengthOtherwise)
{
    using namespace ncm::engret;
    using namespace ncm::engret::items;
    using namespace ncm::sc_engret;
    const bool fromPlane = m_mearureFrom == JA_NCM_SC_ENG_RET_BUILDER_measure_from_types_plane;
    data->set_int(kHeightFromItem, fromPlane ? kHeightFromPlane : 0);
    // Any other value was written as measured from the part: the builder answers so from now on.
    SetMeasureFrom(fromPlane ? JA_NCM_SC_ENG_RET_BUILDER_measure_from_types_plane
                             : JA_NCM_SC_ENG_RET_BUILDER_measure_from_types_part);
    if (fromPlane)
        CommitIfAny(GetPlaneBuilder());
    else if (lengthOtherwise)
        CommitIfAny(GetLengthBuilder());
}

int NcmScEngRetBuilder::AskCommitRefusal(bool raise)
{
    using namespace ncm::sc_engret;
    // The commit writes nothing without engage/retract data, so there is nothing to refuse either.
    if (!EngRetData())
        return 0;
    return ncm::engret::MoveRefusal(*this, MoveTypeOf(m_engRetType), raise, [&](Write write) {
        // The plane builder is asked only if this move type would commit it; otherwise a plane
        // left over from another choice could block a commit that does not touch it.
        const bool plane = (write == W::MeasureFromBlock || write == W::MeasureFromIfPlane) &&
                           m_mearureFrom == JA_NCM_SC_ENG_RET_BUILDER_measure_from_types_plane;
        return plane ? CommitRefusalOf(raise, GetPlaneBuilder()) : 0;
    });
}

void NcmScEngRetBuilder::CommitToImpl()
{
    using namespace ncm::engret;
    using namespace ncm::engret::items;
    using namespace ncm::sc_engret;
    PARAM* data = EngRetData();
    if (!data)
        return;
    // Has to precede the reset and the writes below, so that a refusal leaves the data as it was.
    RefuseCommit();
    const MoveType& type = MoveTypeOf(m_engRetType);
    // Another move type than this one goes back to inherited values before it becomes this one.
    const auto resetAnotherType = [&] {
        // Compares with the code still in the data, so it has to run before the new one is
        // written. Data at 450 is reset when the type becomes 1; data already at 2000 is left
        // alone.
        if (type.code == kSameAsEngageCode && data->ask_int(kMoveTypeItem) != kSameAsEngageCode)
            data->reset_to_inherited();
    };
    // CommitMove follows the write list of the entry and passes each step to the lambda, which
    // makes the three that are particular to this class. The points flag is true for type 13
    // alone.
    CommitMove(*this, data, type, m_engRetType == kPointsType, m_points, resetAnotherType, [&](Write write) {
        switch (write) {
        case W::MeasureFromBlock: CommitMeasureFrom(data, true); break;
        case W::MeasureFromIfPlane: CommitMeasureFrom(data, false); break;
        case W::LinearExtension: CommitIfAny(GetLinearExtensionBuilder()); break;
        default: break; // made by CommitMove
        }
    });
}

MERROW_NCM_ENGRET_DEFINITIONS(NcmScEngRetBuilder);
InheritableToolDepBuilder* NcmScEngRetBuilder::GetLinearExtensionBuilder() const
{
    return m_linearExtensionBuilder.get();
}
// The exchange goes through m_retired and not through a plain reference change, so that the
// builder being replaced is taken care of. InitCreate uses this setter as well.
void NcmScEngRetBuilder::SetLinearExtensionBuilder(InheritableToolDepBuilder* b)
{
    m_retired.Replace(this, m_linearExtensionBuilderAttId, b);
}

} // namespace VORN::CamBuilder
