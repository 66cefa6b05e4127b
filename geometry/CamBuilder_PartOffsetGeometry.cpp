/*
 * Holds the offsets and direction of a blank grown from the part and passes them to a
 * DerivedBlankDefinition, which makes the bodies and supplies the part's measurements. Both
 * initialisers keep one order: the part, the PARAM, the values, the direction vector and last the
 * definition. The direction is worked out afresh on each request, while the definition is handed
 * its axis in DirectionChanged, so that call has to follow a change of vector or direction type.
 */
#include "geometry/CamBuilder_PartOffsetGeometry.hpp"
#include "corvane/bounding.hpp"
#include "corvane/param.hpp"
#include "corvane/preferences.hpp"
#include "geometry/CamBuilder_DerivedBlankDefinition.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kNoDerivedBody = 3776608;
// Items of the group.
constexpr int kOffsetFromPartItem = 381;
constexpr int kOffsetMinusZItem = 7416;
constexpr int kOffsetPlusZItem = 7417;
constexpr int kOffsetDirectionTypeItem = 7418;
constexpr int kOffsetDirectionItem = 7419;
} // namespace

SmartVectorCompBuilder* PartOffsetGeometry::GetVectorBuilder() const { return m_directionVector.get(); }

DerivedBlankDefinition* PartOffsetGeometry::GetParametricBlank() const { return m_parametricBlank.get(); }

void PartOffsetGeometry::SetParamObject(PARAM* param) { OM::SetReferencedObject(this, m_paramObjectAttId, param); }

void PartOffsetGeometry::SetVectorBuilder(SmartVectorCompBuilder* vector)
{
    OM::SetReferencedObject(this, m_directionVectorAttId, vector);
}

void PartOffsetGeometry::MakeDefinition(PART_part* part, PARAM* param, RING_header_s* list)
{
    // A definition that already exists is kept, so its part, PARAM and list are those of the first
    // call.
    if (!m_parametricBlank)
        OM::SetReferencedObject(this, m_parametricBlankAttId, DerivedBlankDefinitionFactory::Create(part, param, list));
}

void PartOffsetGeometry::InitCreateFromParam(PART_part* part, PARAM* param, RING_header_s* list)
{
    init_object(part);
    SetParamObject(param);
    if (param) {
        // An item without a value leaves its attribute as it was; the four items are tested
        // independently.
        if (param->has_value(kOffsetFromPartItem))
            SetOffsetFromPart(param->ask_real(kOffsetFromPartItem));
        if (param->has_value(kOffsetDirectionTypeItem))
            SetDirectionType(static_cast<JA_CAM_GEOMETRY_GROUP_direction_types>(param->ask_int(kOffsetDirectionTypeItem)));
        if (param->has_value(kOffsetPlusZItem))
            SetOffsetPositiveZ(param->ask_length(kOffsetPlusZItem));
        if (param->has_value(kOffsetMinusZItem))
            SetOffsetNegativeZ(param->ask_length(kOffsetMinusZItem));
    }
    if (!m_directionVector)
        SetVectorBuilder(SmartVectorCompBuilderFactory::Create(param, kOffsetDirectionItem));
    MakeDefinition(part, param, list);
}

void PartOffsetGeometry::InitCreateFromDefault(PART_part* part, PARAM* param, RING_header_s* list)
{
    init_object(part);
    SetParamObject(param);
    SetOffsetFromPart(CP_ask_visualize_part_offset());
    if (!m_directionVector)
        SetVectorBuilder(SmartVectorCompBuilderFactory::Create(param, 0));
    MakeDefinition(part, param, list);
}

Math::Vector3 PartOffsetGeometry::GetDirection()
{
    SmartVectorCompBuilder* vector = GetVectorBuilder();
    // The vector's tag is passed in automatic mode too; without a vector builder it is NULL_TAG.
    return Cam::BoundingGeometry::CalculateDirection(GetParamObject(),
                                                     m_directionType == JA_CAM_GEOMETRY_GROUP_DIRECTION_AUTOMATIC,
                                                     vector ? vector->GetObjectTag() : NULL_TAG);
}

void PartOffsetGeometry::DirectionChanged()
{
    if (DerivedBlankDefinition* definition = GetParametricBlank())
        definition->SetBlankAxis(GetDirection());
}

void PartOffsetGeometry::SetVectorTag(unsigned int tag)
{
    if (SmartVectorCompBuilder* vector = GetVectorBuilder())
        vector->SetObjectTag(tag);
}

int PartOffsetGeometry::CreateDerivedBody(DerivedType kind, int* count, int** bodies)
{
    DerivedBlankDefinition* definition = GetParametricBlank();
    // Kinds outside 1 to 3, DerivedNone included, are refused before count and bodies are touched.
    if (kind < DerivedKind1 || kind > DerivedKind3 || !definition)
        return kNoDerivedBody;
    // The definition counts its blank types from 0, so kind 1 becomes 0 and kind 3 becomes 2.
    auto type = static_cast<Cam::IParametricGeometryData::BlankType>(kind - DerivedKind1);
    return definition->CreateDerivedBody(m_offsetPositiveZ, m_offsetNegativeZ, m_offsetFromPart, type, count, bodies)
               ? 0
               : kNoDerivedBody;
}

bool PartOffsetGeometry::GetTopBottomPoints(Math::Point3& top, Math::Point3& bottom)
{
    // Set before the check, so a caller that ignores the false result still reads the origin and
    // not stale values.
    top = bottom = {0, 0, 0};
    DerivedBlankDefinition* definition = GetParametricBlank();
    if (!definition)
        return false;
    definition->GetTopBottomPoints(top, bottom);
    Math::Vector3 d = GetDirection();
    // Positive offsets move the two points apart. With direction (0, 0, 1), +Z offset 5 and -Z
    // offset 2, a top at z 50 goes to 55 and a bottom at z 0 goes to -2.
    top = {top.x + m_offsetPositiveZ * d.x, top.y + m_offsetPositiveZ * d.y, top.z + m_offsetPositiveZ * d.z};
    bottom = {bottom.x - m_offsetNegativeZ * d.x, bottom.y - m_offsetNegativeZ * d.y,
              bottom.z - m_offsetNegativeZ * d.z};
    return true;
}

Math::Point3 PartOffsetGeometry::GetOffsetPosition(Math::Vector3 v)
{
    Math::Point3 top, bottom;
    // The result can be ignored: without a definition top is the origin, and that is what the next
    // check returns.
    GetTopBottomPoints(top, bottom);
    DerivedBlankDefinition* definition = GetParametricBlank();
    if (!definition)
        return top;
    // The vector v is used at its given length. A side distance of 20 and an offset of 3 move the
    // top by 23 along a unit v, but by 46 if v has length 2.
    double distance = definition->GetSideDistance() + m_offsetFromPart;
    return {top.x + distance * v.x, top.y + distance * v.y, top.z + distance * v.z};
}

} // namespace VORN::CamBuilder
