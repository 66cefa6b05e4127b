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

constexpr int kLengthItem = 6101;
constexpr int kHeightItem = 6102;
constexpr int kVectorItem = 6104;
constexpr int kSwingAngleItem = 6105;
constexpr int kRadiusItem = 6106;
constexpr int kArcAngleItem = 6107;
constexpr int kDiameterItem = 6108;
constexpr int kEffectDistItem = 6111;
constexpr int kUseEffectDistItem = 6120;
constexpr int kLinearExtensionItem = 6122;
constexpr int kHelicalRampAngleItem = 6125;
constexpr int kRampAngleItem = 1341;
constexpr int kHeightFromPlane = 2; // item 6129 for moves measured from a plane
constexpr int kSameAsEngageCode = 2000;
constexpr int kPlungeType = 11;
constexpr int kPointsType = 13;

// What a commit writes after the move type, in order.
enum class Write {
    MeasureFromBlock,    // item 6129, then the plane when measured from one, else the length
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
    int code;   // read from item 6100 and written there
    bool reset; // instead of any write, the data goes back to inherited values
    std::vector<Write> writes;
    std::vector<Check> checks;
};

using W = Write;
using C = Check;
const std::vector<Write> kLinearWrites{W::SwingAngle, W::RampAngle, W::MeasureFromBlock};
const std::vector<Check> kLinearChecks{C::Length, C::MeasureFromPlane};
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

const MoveType& MoveTypeOf(int type)
{
    return type >= 0 && type < static_cast<int>(std::size(kMoveTypes)) ? kMoveTypes[type] : kUnknown;
}

// The value of a code read from item 6100; a code no other type writes is a plunge.
int TypeOfCode(int code)
{
    for (int type = 1; type < static_cast<int>(std::size(kMoveTypes)); ++type)
        if (kMoveTypes[type].code == code)
            return type;
    return kPlungeType;
}

} // namespace ncm::sc_engret

char* NcmScEngRetBuilder::ask_journal_class_name() { return SM_string_copy("NcmScEngRetBuilder"); }

PARAM* NcmScEngRetBuilder::EngRetData() const { return ncm::engret::AsEngRetData(GetParamObject()); }

void NcmScEngRetBuilder::InitCreate(PARAM* object)
{
    using namespace ncm::engret;
    using namespace ncm::sc_engret;
    NcmCompBuilder::InitCreate(object);
    PARAM* data = AsEngRetData(object);
    if (!data)
        return;
    std::optional<int> code = ReadMoveCode(data);
    SetEngRetType(code ? TypeOfCode(*code) : 0);
    SetLengthBuilder(InheritableToolDepBuilderFactory::Create(data, kLengthItem));
    SetHeightBuilder(InheritableToolDepBuilderFactory::Create(data, kHeightItem));
    SetRadiusBuilder(InheritableToolDepBuilderFactory::Create(data, kRadiusItem));
    SetDiameterBuilder(InheritableToolDepBuilderFactory::Create(data, kDiameterItem));
    SetVectorBuilder(SmartVectorCompBuilderFactory::Create(data, kVectorItem));
    SetArcAngle(data->ask_real(kArcAngleItem));
    SetSwingAngle(data->ask_real(kSwingAngleItem));
    SetRampAngle(data->ask_real(kRampAngleItem));
    SetHelicalRampAngleBuilder(InheritableDoubleBuilderFactory::Create(data, kHelicalRampAngleItem));
    SetLinearExtensionBuilder(InheritableToolDepBuilderFactory::Create(data, kLinearExtensionItem));
    if (std::optional<std::vector<tag_t>> points = ReadPoints(data))
        SetPoints(static_cast<int>(points->size()), points->data());
    SetUseEffectDist(data->ask_int(kUseEffectDistItem) != 0);
    SetEffectDistBuilder(InheritableToolDepBuilderFactory::Create(data, kEffectDistItem));
    SetMeasureFrom(data->ask_int(kHeightFromItem) == kHeightFromPlane
                       ? JA_NCM_SC_ENG_RET_BUILDER_measure_from_types_plane
                       : JA_NCM_SC_ENG_RET_BUILDER_measure_from_types_part);
    SetPlaneBuilder(NcmEngRetPlaneFactory::Create(data, kPlaneItem));
}

void NcmScEngRetBuilder::GetPoints(int* count, tag_t** tags) const { ncm::engret::CopyPoints(m_points, count, tags); }
void NcmScEngRetBuilder::SetPoints(int count, const tag_t* tags)
{
    ncm::engret::StorePoints(this, m_pointsAttId, count, tags);
}

tag_t NcmScEngRetBuilder::GetVector() const { return ncm::engret::VectorOf(GetVectorBuilder()); }
void NcmScEngRetBuilder::SetVector(tag_t vector) { ncm::engret::SetVectorOf(GetVectorBuilder(), vector); }
tag_t NcmScEngRetBuilder::GetMeasureFromPlane() const { return ncm::engret::PlaneOf(GetPlaneBuilder()); }
void NcmScEngRetBuilder::SetMeasureFromPlane(tag_t plane) { ncm::engret::SetPlaneOf(GetPlaneBuilder(), plane); }

int NcmScEngRetBuilder::ValidateEngage()
{
    using namespace ncm::engret;
    using namespace ncm::sc_engret;
    if (int code = NcmCompBuilder::validate_nothrow())
        return code;
    for (Check check : MoveTypeOf(m_engRetType).checks) {
        int code = 0;
        switch (check) {
        case C::Fail: code = 3875100; break;
        case C::Length: code = CheckPositive(GetLengthBuilder(), 3875106); break;
        case C::Height: code = CheckPositive(GetHeightBuilder(), 3875107); break;
        case C::Radius: code = CheckPositive(GetRadiusBuilder(), 3875104); break;
        case C::Diameter: code = CheckPositive(GetDiameterBuilder(), 3875105); break;
        case C::HelicalRampAngle: code = CheckAngle(GetHelicalRampAngleBuilder(), 3875102); break;
        case C::LinearExtension: {
            InheritableToolDepBuilder* extension = GetLinearExtensionBuilder();
            code = extension && extension->validate_nothrow() != 0 ? 3875109 : 0;
            break;
        }
        case C::EffectDist: code = m_useEffectDist ? CheckPositive(GetEffectDistBuilder(), 3875108) : 0; break;
        case C::Points: code = m_points.size() == 0 ? 3875111 : 0; break;
        case C::Vector: code = GetVector() == NULL_TAG ? 3875110 : 0; break;
        case C::MeasureFromPlane:
            code = m_mearureFrom == JA_NCM_SC_ENG_RET_BUILDER_measure_from_types_plane &&
                           GetMeasureFromPlane() == NULL_TAG
                       ? 3875112
                       : 0;
            break;
        }
        if (code)
            return code;
    }
    return 0;
}

int NcmScEngRetBuilder::ValidateRetract()
{
    using namespace ncm::engret;
    using namespace ncm::sc_engret;
    int code = ValidateEngage();
    return code ? code + kRetractOffset : 0;
}

void NcmScEngRetBuilder::CommitMeasureFrom(PARAM* data, bool lengthOtherwise)
{
    using namespace ncm::engret;
    using namespace ncm::sc_engret;
    const bool fromPlane = m_mearureFrom == JA_NCM_SC_ENG_RET_BUILDER_measure_from_types_plane;
    data->set_int(kHeightFromItem, fromPlane ? kHeightFromPlane : 0);
    if (fromPlane)
        CommitIfAny(GetPlaneBuilder());
    else if (lengthOtherwise)
        CommitIfAny(GetLengthBuilder());
}

void NcmScEngRetBuilder::CommitTo()
{
    using namespace ncm::engret;
    using namespace ncm::sc_engret;
    PARAM* data = EngRetData();
    if (!data)
        return;
    const MoveType& type = MoveTypeOf(m_engRetType);
    if (type.reset) {
        data->reset_to_inherited();
    } else {
        // Another move type than this one goes back to inherited values before it becomes this one.
        if (type.code == kSameAsEngageCode && data->ask_int(kMoveTypeItem) != kSameAsEngageCode)
            data->reset_to_inherited();
        NCM_set_local_int(data, kMoveTypeItem, type.code);
        for (Write write : type.writes) {
            switch (write) {
            case W::MeasureFromBlock: CommitMeasureFrom(data, true); break;
            case W::MeasureFromIfPlane: CommitMeasureFrom(data, false); break;
            case W::Height: CommitIfAny(GetHeightBuilder()); break;
            case W::Radius: CommitIfAny(GetRadiusBuilder()); break;
            case W::Diameter: CommitIfAny(GetDiameterBuilder()); break;
            case W::Vector: CommitIfAny(GetVectorBuilder()); break;
            case W::SwingAngle: data->set_real(kSwingAngleItem, m_swingAngle); break;
            case W::ArcAngle: data->set_real(kArcAngleItem, m_arcAngle); break;
            case W::RampAngle: data->set_real(kRampAngleItem, m_rampAngle); break;
            case W::HelicalRampAngle: CommitIfAny(GetHelicalRampAngleBuilder()); break;
            case W::LinearExtension: CommitIfAny(GetLinearExtensionBuilder()); break;
            case W::Points: WritePoints(data, m_points); break;
            case W::UseEffectDist: data->set_int(kUseEffectDistItem, m_useEffectDist ? 1 : 0); break;
            case W::EffectDist: CommitIfAny(GetEffectDistBuilder()); break;
            }
        }
    }
    if (m_engRetType != kPointsType)
        ClearLocalPoints(data);
}

InheritableToolDepBuilder* NcmScEngRetBuilder::GetLengthBuilder() const { return m_lengthBuilder.get(); }
InheritableToolDepBuilder* NcmScEngRetBuilder::GetHeightBuilder() const { return m_heightBuilder.get(); }
InheritableToolDepBuilder* NcmScEngRetBuilder::GetRadiusBuilder() const { return m_radiusBuilder.get(); }
InheritableToolDepBuilder* NcmScEngRetBuilder::GetDiameterBuilder() const { return m_diameterBuilder.get(); }
SmartVectorCompBuilder* NcmScEngRetBuilder::GetVectorBuilder() const { return m_vectorBuilder.get(); }
InheritableDoubleBuilder* NcmScEngRetBuilder::GetHelicalRampAngleBuilder() const { return m_helicalRampAngle.get(); }
InheritableToolDepBuilder* NcmScEngRetBuilder::GetLinearExtensionBuilder() const
{
    return m_linearExtensionBuilder.get();
}
InheritableToolDepBuilder* NcmScEngRetBuilder::GetEffectDistBuilder() const { return m_effectDistBuilder.get(); }
NcmEngRetPlane* NcmScEngRetBuilder::GetPlaneBuilder() const { return m_planeBuilder.get(); }

void NcmScEngRetBuilder::SetLengthBuilder(InheritableToolDepBuilder* b)
{
    m_retired.Replace(this, m_lengthBuilderAttId, b);
}
void NcmScEngRetBuilder::SetHeightBuilder(InheritableToolDepBuilder* b)
{
    m_retired.Replace(this, m_heightBuilderAttId, b);
}
void NcmScEngRetBuilder::SetRadiusBuilder(InheritableToolDepBuilder* b)
{
    m_retired.Replace(this, m_radiusBuilderAttId, b);
}
void NcmScEngRetBuilder::SetDiameterBuilder(InheritableToolDepBuilder* b)
{
    m_retired.Replace(this, m_diameterBuilderAttId, b);
}
void NcmScEngRetBuilder::SetVectorBuilder(SmartVectorCompBuilder* b)
{
    m_retired.Replace(this, m_vectorBuilderAttId, b);
}
void NcmScEngRetBuilder::SetHelicalRampAngleBuilder(InheritableDoubleBuilder* b)
{
    m_retired.Replace(this, m_helicalRampAngleAttId, b);
}
void NcmScEngRetBuilder::SetLinearExtensionBuilder(InheritableToolDepBuilder* b)
{
    m_retired.Replace(this, m_linearExtensionBuilderAttId, b);
}
void NcmScEngRetBuilder::SetEffectDistBuilder(InheritableToolDepBuilder* b)
{
    m_retired.Replace(this, m_effectDistBuilderAttId, b);
}
void NcmScEngRetBuilder::SetPlaneBuilder(NcmEngRetPlane* b) { m_retired.Replace(this, m_planeBuilderAttId, b); }

void NcmScEngRetBuilder::implement_destroy() { m_retired.DestroyAll(); }

void NcmScEngRetBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] { implement_destroy(); });
}

} // namespace VORN::CamBuilder
