#pragma once
// What the engage and retract components of planar milling and surface contouring share: their data, the move
// type and the points of an engage/retract, the checks of their values, and what their classes declare, read,
// check and write alike.
#include "dostrel/om.hpp"
#include "framework/CamBuilder_CamBaseBuilder.hpp"
#include "framework/CamBuilder_Export.hpp"
#include "milling/CamBuilder_NcmCommon.hpp"

#include <cstddef>
#include <optional>
#include <vector>

class PARAM;

namespace VORN::CamBuilder {

class InheritableDoubleBuilder;
class InheritableToolDepBuilder;
class NcmEngRetPlane;
class SmartVectorCompBuilder;

namespace ncm::engret {

inline constexpr int kMoveTypeItem = 6100;
inline constexpr int kPointsItem = 6112;
inline constexpr int kPlaneItem = 6117;
inline constexpr int kHeightFromItem = 6129;
// The items both components keep the same values in; a namespace of their own, which the sources of the two
// components use, so that other users of this header keep their own names.
namespace items {
inline constexpr int kLengthItem = 6101;
inline constexpr int kHeightItem = 6102;
inline constexpr int kVectorItem = 6104;
inline constexpr int kSwingAngleItem = 6105;
inline constexpr int kRadiusItem = 6106;
inline constexpr int kArcAngleItem = 6107;
inline constexpr int kDiameterItem = 6108;
inline constexpr int kEffectDistItem = 6111;
inline constexpr int kUseEffectDistItem = 6120;
inline constexpr int kHelicalRampAngleItem = 6125;
inline constexpr int kRampAngleItem = 1341;
} // namespace items
// A retract reports the code of the same failure as an engage, this much higher.
inline constexpr int kRetractOffset = 50;

// The object as engage/retract data; null for another object or none.
PARAM* AsEngRetData(PARAM* object);
// The code of item 6100; none while it is inherited.
std::optional<int> ReadMoveCode(const PARAM* data);
// The points of item 6112 to take: none when the item holds none, the item's own when they are local; nothing to
// take (no value) for inherited points.
std::optional<std::vector<tag_t>> ReadPoints(const PARAM* data);
// Writes the points as item 6112.
void WritePoints(PARAM* data, const OM::Vla<tag_t>& points);
// An item 6112 of the data's own that holds points becomes empty; inherited points stay.
void ClearLocalPoints(PARAM* data);

// The points as a new host-heap buffer (null when tags is null or there are none).
void CopyPoints(const OM::Vla<tag_t>& points, int* count, tag_t** tags);
void StorePoints(OM::Object* owner, const OM::AttributeId& att, int count, const tag_t* tags);

// The object of the component's vector or plane: none without the builder, which a set then leaves alone.
tag_t VectorOf(const SmartVectorCompBuilder* vector);
void SetVectorOf(SmartVectorCompBuilder* vector, tag_t tag);
tag_t PlaneOf(NcmEngRetPlane* plane);
void SetPlaneOf(NcmEngRetPlane* plane, tag_t tag);

// code when the builder's value fails its check of being positive; 0 without a builder.
int CheckPositive(InheritableDoubleBuilder* builder, int code);
// code when the angle is not one the core accepts.
int CheckAngle(InheritableDoubleBuilder* builder, int code);

// The commit both components make of a move type (code, reset, writes): a type that resets takes the data back to
// inherited values; another runs before(), writes its code into item 6100 and then its items in order, those both
// components write alike (their Write enumerations name them the same) here, the others by own(write). Points of
// the data's own go unless the type is the points type. points are the points the component holds. Data is the
// engage/retract data's class, PARAM, known where the components' sources call this.
template <class B, class Type, class Data, class Before, class Own>
void CommitMove(B& b, Data* data, const Type& type, bool pointsType, const OM::Vla<tag_t>& points, Before before,
                Own own)
{
    if (type.reset) {
        data->reset_to_inherited();
    } else {
        before();
        NCM_set_local_int(data, kMoveTypeItem, type.code);
        for (auto write : type.writes) {
            using Write = decltype(write);
            switch (write) {
            case Write::Height: CommitIfAny(b.GetHeightBuilder()); break;
            case Write::Radius: CommitIfAny(b.GetRadiusBuilder()); break;
            case Write::Diameter: CommitIfAny(b.GetDiameterBuilder()); break;
            case Write::Vector: CommitIfAny(b.GetVectorBuilder()); break;
            case Write::SwingAngle: data->set_real(items::kSwingAngleItem, b.GetSwingAngle()); break;
            case Write::ArcAngle: data->set_real(items::kArcAngleItem, b.GetArcAngle()); break;
            case Write::RampAngle: data->set_real(items::kRampAngleItem, b.GetRampAngle()); break;
            case Write::HelicalRampAngle: CommitIfAny(b.GetHelicalRampAngleBuilder()); break;
            case Write::Points: WritePoints(data, points); break;
            case Write::UseEffectDist: data->set_int(items::kUseEffectDistItem, b.GetUseEffectDist() ? 1 : 0); break;
            case Write::EffectDist: CommitIfAny(b.GetEffectDistBuilder()); break;
            default: own(write); break;
            }
        }
    }
    if (!pointsType)
        ClearLocalPoints(data);
}

// What CommitMove would refuse after writing the move type's code: a vector of another kind, or what own(write)
// gives for the component's own writes (its plane). Raised when `raise` is set.
template <class B, class Type, class Own>
int MoveRefusal(B& b, const Type& type, bool raise, Own own)
{
    if (type.reset)
        return 0;
    for (auto write : type.writes)
        if (int code = write == decltype(write)::Vector ? CommitRefusalOf(raise, b.GetVectorBuilder()) : own(write))
            return code;
    return 0;
}

// Runs a move type's checks in order and gives the first failure, or 0. The checks both components make alike
// (their Check enumerations name them the same) are made here; own(check) makes the others. points is the
// number of points the component holds.
template <class B, class Check, class Own>
int RunChecks(const B& b, const std::vector<Check>& checks, std::size_t points, Own own)
{
    for (Check check : checks) {
        int code = 0;
        switch (check) {
        case Check::Fail: code = 3875100; break;
        case Check::Length: code = CheckPositive(b.GetLengthBuilder(), 3875106); break;
        case Check::Height: code = CheckPositive(b.GetHeightBuilder(), 3875107); break;
        case Check::Radius: code = CheckPositive(b.GetRadiusBuilder(), 3875104); break;
        case Check::Diameter: code = CheckPositive(b.GetDiameterBuilder(), 3875105); break;
        case Check::HelicalRampAngle: code = CheckAngle(b.GetHelicalRampAngleBuilder(), 3875102); break;
        case Check::EffectDist:
            code = b.GetUseEffectDist() ? CheckPositive(b.GetEffectDistBuilder(), 3875108) : 0;
            break;
        case Check::Points: code = points == 0 ? 3875111 : 0; break;
        case Check::Vector: code = b.GetVector() == NULL_TAG ? 3875110 : 0; break;
        default: code = own(check); break;
        }
        if (code)
            return code;
    }
    return 0;
}

} // namespace ncm::engret

} // namespace VORN::CamBuilder

// What the two components declare alike, expanded in each class. Their attributes stay in each class's own list,
// as the two lists order them otherwise; their move types, what each writes and what each checks are tables of
// their own, as the two components offer other moves and write other items.

// Public virtual members, in this order after the move type's accessors.
// ValidateEngage: 0, or the first check of the move type that fails. ValidateRetract: as ValidateEngage, a
// failure reported 50 higher. GetPoints: tags, when given, receives null, or for points a new buffer (SM_calloc)
// that the caller frees (SM_free).
#define MERROW_NCM_ENGRET_CHECKS_AND_PICKS                                                                           \
    virtual int ValidateEngage();                                                                                    \
    virtual int ValidateRetract();                                                                                   \
    virtual void GetPoints(int* count, tag_t** tags) const;                                                          \
    virtual void SetPoints(int count, const tag_t* tags);                                                            \
    virtual tag_t GetVector() const;                                                                                 \
    virtual void SetVector(tag_t vector)

// Public accessors of the values and sub-builders both hold. The builder owns a sub-builder given to it; the one
// replaced goes with the builder.
#define MERROW_NCM_ENGRET_ACCESSORS                                                                                  \
    double GetArcAngle() const { return m_arcAngle; }                                                                \
    void SetArcAngle(double angle) { merrow::glue::Store(this, m_arcAngle, angle); }                                 \
    double GetSwingAngle() const { return m_swingAngle; }                                                            \
    void SetSwingAngle(double angle) { merrow::glue::Store(this, m_swingAngle, angle); }                             \
    double GetRampAngle() const { return m_rampAngle; }                                                              \
    void SetRampAngle(double angle) { merrow::glue::Store(this, m_rampAngle, angle); }                               \
    bool GetUseEffectDist() const { return m_useEffectDist; }                                                        \
    void SetUseEffectDist(bool on) { merrow::glue::Store(this, m_useEffectDist, on); }                               \
    InheritableToolDepBuilder* GetLengthBuilder() const;                                                             \
    void SetLengthBuilder(InheritableToolDepBuilder* builder);                                                       \
    InheritableToolDepBuilder* GetHeightBuilder() const;                                                             \
    void SetHeightBuilder(InheritableToolDepBuilder* builder);                                                       \
    InheritableToolDepBuilder* GetRadiusBuilder() const;                                                             \
    void SetRadiusBuilder(InheritableToolDepBuilder* builder);                                                       \
    InheritableToolDepBuilder* GetDiameterBuilder() const;                                                           \
    void SetDiameterBuilder(InheritableToolDepBuilder* builder);                                                     \
    SmartVectorCompBuilder* GetVectorBuilder() const;                                                                \
    void SetVectorBuilder(SmartVectorCompBuilder* builder);                                                          \
    InheritableDoubleBuilder* GetHelicalRampAngleBuilder() const;                                                    \
    void SetHelicalRampAngleBuilder(InheritableDoubleBuilder* builder);                                              \
    InheritableToolDepBuilder* GetEffectDistBuilder() const;                                                         \
    void SetEffectDistBuilder(InheritableToolDepBuilder* builder);                                                   \
    NcmEngRetPlane* GetPlaneBuilder() const

// Private steps: the engage/retract data (null for another object), the values read alike from the height to the
// helical ramp angle, and the clean-up of the replaced sub-builders.
#define MERROW_NCM_ENGRET_STEPS                                                                                      \
    PARAM* EngRetData() const;                                                                                       \
    void ReadHeightToHelicalRampAngle(PARAM* data);                                                                  \
    void implement_destroy()

// The bodies of what the macros above declare (all but ValidateEngage), of SetPlaneBuilder and of cascade_destroy,
// in the class's source, after the headers of the sub-builders' factories.
#define MERROW_NCM_ENGRET_DEFINITIONS(C)                                                                             \
    PARAM* C::EngRetData() const { return ncm::engret::AsEngRetData(GetParamObject()); }                             \
    void C::ReadHeightToHelicalRampAngle(PARAM* data)                                                                \
    {                                                                                                                \
        using namespace ncm::engret::items;                                                                          \
        SetHeightBuilder(InheritableToolDepBuilderFactory::Create(data, kHeightItem));                               \
        SetRadiusBuilder(InheritableToolDepBuilderFactory::Create(data, kRadiusItem));                               \
        SetDiameterBuilder(InheritableToolDepBuilderFactory::Create(data, kDiameterItem));                           \
        SetVectorBuilder(SmartVectorCompBuilderFactory::Create(data, kVectorItem));                                  \
        SetArcAngle(data->ask_real(kArcAngleItem));                                                                  \
        SetSwingAngle(data->ask_real(kSwingAngleItem));                                                              \
        SetRampAngle(data->ask_real(kRampAngleItem));                                                                \
        SetHelicalRampAngleBuilder(InheritableDoubleBuilderFactory::Create(data, kHelicalRampAngleItem));            \
    }                                                                                                                \
    int C::ValidateRetract()                                                                                         \
    {                                                                                                                \
        int code = ValidateEngage();                                                                                 \
        return code ? code + ncm::engret::kRetractOffset : 0;                                                        \
    }                                                                                                                \
    void C::GetPoints(int* count, tag_t** tags) const { ncm::engret::CopyPoints(m_points, count, tags); }            \
    void C::SetPoints(int count, const tag_t* tags) { ncm::engret::StorePoints(this, m_pointsAttId, count, tags); }  \
    tag_t C::GetVector() const { return ncm::engret::VectorOf(GetVectorBuilder()); }                                 \
    void C::SetVector(tag_t vector) { ncm::engret::SetVectorOf(GetVectorBuilder(), vector); }                        \
    InheritableToolDepBuilder* C::GetLengthBuilder() const { return m_lengthBuilder.get(); }                         \
    InheritableToolDepBuilder* C::GetHeightBuilder() const { return m_heightBuilder.get(); }                         \
    InheritableToolDepBuilder* C::GetRadiusBuilder() const { return m_radiusBuilder.get(); }                         \
    InheritableToolDepBuilder* C::GetDiameterBuilder() const { return m_diameterBuilder.get(); }                     \
    SmartVectorCompBuilder* C::GetVectorBuilder() const { return m_vectorBuilder.get(); }                            \
    InheritableDoubleBuilder* C::GetHelicalRampAngleBuilder() const { return m_helicalRampAngle.get(); }             \
    InheritableToolDepBuilder* C::GetEffectDistBuilder() const { return m_effectDistBuilder.get(); }                 \
    NcmEngRetPlane* C::GetPlaneBuilder() const { return m_planeBuilder.get(); }                                      \
    void C::SetLengthBuilder(InheritableToolDepBuilder* b) { m_retired.Replace(this, m_lengthBuilderAttId, b); }     \
    void C::SetHeightBuilder(InheritableToolDepBuilder* b) { m_retired.Replace(this, m_heightBuilderAttId, b); }     \
    void C::SetRadiusBuilder(InheritableToolDepBuilder* b) { m_retired.Replace(this, m_radiusBuilderAttId, b); }     \
    void C::SetDiameterBuilder(InheritableToolDepBuilder* b) { m_retired.Replace(this, m_diameterBuilderAttId, b); } \
    void C::SetVectorBuilder(SmartVectorCompBuilder* b) { m_retired.Replace(this, m_vectorBuilderAttId, b); }        \
    void C::SetHelicalRampAngleBuilder(InheritableDoubleBuilder* b)                                                  \
    {                                                                                                                \
        m_retired.Replace(this, m_helicalRampAngleAttId, b);                                                         \
    }                                                                                                                \
    void C::SetEffectDistBuilder(InheritableToolDepBuilder* b)                                                       \
    {                                                                                                                \
        m_retired.Replace(this, m_effectDistBuilderAttId, b);                                                        \
    }                                                                                                                \
    void C::SetPlaneBuilder(NcmEngRetPlane* b) { m_retired.Replace(this, m_planeBuilderAttId, b); }                  \
    void C::implement_destroy() { m_retired.DestroyAll(); }                                                          \
    void C::cascade_destroy()                                                                                        \
    {                                                                                                                \
        merrow::glue::Destroy(this, [&] { implement_destroy(); });                                                   \
    }                                                                                                                \
    static_assert(true)
