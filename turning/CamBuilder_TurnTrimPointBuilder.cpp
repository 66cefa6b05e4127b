#include "turning/CamBuilder_TurnTrimPointBuilder.hpp"
#include "corvane/turn_tool.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_Utility.hpp"
#include "geometry/CamBuilder_SmartPointComp.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "turning/CamBuilder_TurnItemAccess.hpp"
#include "wendal/eq.hpp"

#include <cmath>

namespace VORN::CamBuilder {

using TurnItem::Kind;

namespace {
constexpr double kTtpToDegrees = 57.29577951308235;
constexpr double kTtpToRadians = 0.01745329251994328;

// Positions of the twelve items.
enum Position {
    kExtensionOn,
    kPoint,
    kExtension,
    kAngleMode,
    kVector,
    kAngle,
    kAngleOffset,
    kModeBits,
    kRampAngleMode,
    kRampVector,
    kRampAngle,
    kRampAngleOffset,
    kPositions
};

// The trim point's PARAM, as its angle builder holds it: client data a caller may have replaced is never read as a
// trim point.
PARAM* TrimPointParamOf(void* valueBuilder)
{
    auto* builder = static_cast<InheritableBaseBuilder*>(valueBuilder);
    return builder ? builder->GetParamObject() : nullptr;
}

MTX3_s SpindleOfTrimPoint(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "TurnTrimPointBuilder class received no PARAM object.");
    MTX3_s m;
    TURN_ask_spindleCS_matrix(param, &m);
    return m;
}
} // namespace

double TurnTrimPointBuilder::AngleFromParam(double radians, void* valueBuilder, void*)
{
    const MTX3_s spindle = SpindleOfTrimPoint(TrimPointParamOf(valueBuilder));
    return TURN_map_angle_s_w(&spindle, radians * kTtpToDegrees);
}

double TurnTrimPointBuilder::AngleToParam(double degrees, void* valueBuilder, void*)
{
    const MTX3_s spindle = SpindleOfTrimPoint(TrimPointParamOf(valueBuilder));
    return TURN_map_angle_w_s(&spindle, degrees) * kTtpToRadians;
}

void TurnTrimPointBuilder::InitCreate(PARAM* param, int* indices, int count)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "TurnTrimPointBuilder class received no PARAM object.");
    if (count != kPositions || !indices)
        ERROR_raise(MERROW_FILE, __LINE__, 3775001, "TurnTrimPointBuilder class did not receive 12 param indices.");
    SetParamIndex(indices);
    CamCiBaseBuilder::InitCreate(param);
    TurnItem::ReadIf<Kind::Int>(*this, *param, indices[kModeBits], [this](int bits) {
        SetTrimPointMode(bits & 1);
        SetTrimPointCheckPartGeometry((bits & 2) != 0);
    });
    if (TurnItem::Applies(*this, indices[kPoint]))
        SetTrimPointPointBuilder(SmartPointCompFactory::Create(param, indices[kPoint]));
    if (TurnItem::Applies(*this, indices[kExtension]) && !GetTrimPointExtendDistanceBuilder())
        OM::SetReferencedObject(this, m_trimPointExtendDistanceBuilderAttId,
                                InheritableDoubleBuilderFactory::Create(param, indices[kExtension]));
    TurnItem::ReadIf<Kind::Int>(*this, *param, indices[kAngleMode], [this](int v) { SetTrimPointAngleMode(v); });
    TurnItem::ReadIf<Kind::Int>(*this, *param, indices[kRampAngleMode],
                                [this](int v) { SetTrimPointRampAngleMode(v); });
    if (TurnItem::Applies(*this, indices[kVector]))
        SetTrimPointVectorBuilder(SmartVectorCompBuilderFactory::Create(param, indices[kVector]));
    if (TurnItem::Applies(*this, indices[kRampVector]))
        SetTrimPointRampAngleVectorBuilder(SmartVectorCompBuilderFactory::Create(param, indices[kRampVector]));

    const struct {
        int position;
        const OM::AttributeId* attribute;
        InheritableDoubleConvertFn from, to;
    } values[] = {{kAngle, &m_trimPointAngleBuilderAttId, &AngleFromParam, &AngleToParam},
                  {kRampAngle, &m_trimPointRampAngleBuilderAttId, &AngleFromParam, &AngleToParam},
                  {kAngleOffset, &m_trimPointAngleOffsetBuilderAttId, &Utility::ToDegrees, &Utility::ToRadians},
                  {kRampAngleOffset, &m_trimPointRampAngleOffsetBuilderAttId, &Utility::ToDegrees,
                   &Utility::ToRadians}};
    for (const auto& value : values) {
        const int index = indices[value.position];
        if (!TurnItem::Applies(*this, index) || OM_ask_referenced_object(this, *value.attribute))
            continue;
        OM::SetReferencedObject(this, *value.attribute,
                                InheritableDoubleBuilderFactory::Create(param, index, value.from, value.to, this));
    }

    // A mode that names a missing vector falls back to the angle.
    if (m_trimPointAngleMode == 1 && !GetTrimPointVector())
        SetTrimPointAngleMode(2);
    if (m_trimPointRampAngleMode == 2 && !GetTrimPointRampAngleVector())
        SetTrimPointRampAngleMode(3);
    // An extension switched off shows no distance.
    InheritableDoubleBuilder* extension = GetTrimPointExtendDistanceBuilder();
    if (extension && TurnItem::Applies(*this, indices[kExtensionOn]) && param->ask_int(indices[kExtensionOn]) == 0)
        extension->SetValue(0.0);
}

char* TurnTrimPointBuilder::ask_journal_class_name() { return SM_string_copy("CAM.TrimPoint"); }

int TurnTrimPointBuilder::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    if (m_trimPointMode == 1) {
        const int first = m_paramIndex[kExtensionOn];
        // Without a point component there is nothing to choose, and so nothing to ask for.
        if (GetTrimPointPointBuilder() && !GetTrimPointPoint())
            return first == 2604 ? 3775380 : first == 2606 ? 3775385 : 3775387;
        if (m_trimPointAngleMode == 1 && GetTrimPointVectorBuilder() && !GetTrimPointVector())
            return first == 2604 ? 3775381 : first == 2606 ? 3775386 : 3775389;
    }
    return CommitRefusal();
}

int TurnTrimPointBuilder::AskCommitRefusal(bool raise)
{
    if (!GetParamObject())
        return 0; // the commit writes nothing
    const auto applying = [this]<class C>(int position, C* component) {
        return TurnItem::Applies(*this, m_paramIndex[position]) ? component : nullptr;
    };
    return CommitRefusalOf(raise, applying(kPoint, GetTrimPointPointBuilder()),
                           applying(kVector, GetTrimPointVectorBuilder()),
                           applying(kRampVector, GetTrimPointRampAngleVectorBuilder()));
}

void TurnTrimPointBuilder::CommitToImpl()
{
    const auto writing = CheckBeforeWriting();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    const int* idx = m_paramIndex;
    TurnItem::WriteIf<Kind::Int>(*this, *param, idx[kModeBits],
                                 (m_trimPointCheckPartGeometry ? 2 : 0) + m_trimPointMode);
    const auto commit = [&](int position, CamBaseBuilder* builder) {
        if (TurnItem::Applies(*this, idx[position]))
            CommitIfAny(builder);
    };
    commit(kPoint, GetTrimPointPointBuilder());
    commit(kExtension, GetTrimPointExtendDistanceBuilder());
    TurnItem::WriteIf<Kind::Int>(*this, *param, idx[kAngleMode], m_trimPointAngleMode);
    TurnItem::WriteIf<Kind::Int>(*this, *param, idx[kRampAngleMode], m_trimPointRampAngleMode);
    commit(kVector, GetTrimPointVectorBuilder());
    commit(kRampVector, GetTrimPointRampAngleVectorBuilder());
    commit(kAngle, GetTrimPointAngleBuilder());
    commit(kRampAngle, GetTrimPointRampAngleBuilder());
    commit(kAngleOffset, GetTrimPointAngleOffsetBuilder());
    commit(kRampAngleOffset, GetTrimPointRampAngleOffsetBuilder());
    // Without an extension builder the switch stays as stored.
    if (InheritableDoubleBuilder* extension = GetTrimPointExtendDistanceBuilder())
        TurnItem::WriteIf<Kind::Int>(*this, *param, idx[kExtensionOn],
                                     std::fabs(extension->GetValue()) > EQ_ask_length_tolerance() ? 1 : 0);
}

void TurnTrimPointBuilder::GetParamIndex(int* indices) const
{
    if (!indices)
        return;
    for (int i = 0; i < kPositions; ++i)
        indices[i] = m_paramIndex[i];
}

void TurnTrimPointBuilder::SetParamIndex(int* indices)
{
    if (!indices)
        return;
    for (int i = 0; i < kPositions; ++i)
        merrow::glue::Store(this, m_paramIndex[i], indices[i]);
}

tag_t TurnTrimPointBuilder::GetTrimPointVector() const
{
    const SmartVectorCompBuilder* builder = GetTrimPointVectorBuilder();
    return builder ? builder->GetObjectTag() : NULL_TAG;
}

void TurnTrimPointBuilder::SetTrimPointVector(tag_t vector)
{
    if (SmartVectorCompBuilder* builder = GetTrimPointVectorBuilder())
        builder->SetObjectTag(vector);
}

tag_t TurnTrimPointBuilder::GetTrimPointRampAngleVector() const
{
    const SmartVectorCompBuilder* builder = GetTrimPointRampAngleVectorBuilder();
    return builder ? builder->GetObjectTag() : NULL_TAG;
}

void TurnTrimPointBuilder::SetTrimPointRampAngleVector(tag_t vector)
{
    if (SmartVectorCompBuilder* builder = GetTrimPointRampAngleVectorBuilder())
        builder->SetObjectTag(vector);
}

tag_t TurnTrimPointBuilder::GetTrimPointPoint() const
{
    const SmartPointComp* builder = GetTrimPointPointBuilder();
    return builder ? builder->GetObjectTag() : NULL_TAG;
}

void TurnTrimPointBuilder::SetTrimPointPoint(tag_t point)
{
    if (SmartPointComp* builder = GetTrimPointPointBuilder())
        builder->SetObjectTag(point);
}

SmartPointComp* TurnTrimPointBuilder::GetTrimPointPointBuilder() const { return m_trimPointPoint.get(); }
InheritableDoubleBuilder* TurnTrimPointBuilder::GetTrimPointExtendDistanceBuilder() const
{
    return m_trimPointExtendDistanceBuilder.get();
}
SmartVectorCompBuilder* TurnTrimPointBuilder::GetTrimPointVectorBuilder() const
{
    return m_trimPointVectorBuilder.get();
}
InheritableDoubleBuilder* TurnTrimPointBuilder::GetTrimPointAngleBuilder() const
{
    return m_trimPointAngleBuilder.get();
}
InheritableDoubleBuilder* TurnTrimPointBuilder::GetTrimPointAngleOffsetBuilder() const
{
    return m_trimPointAngleOffsetBuilder.get();
}
SmartVectorCompBuilder* TurnTrimPointBuilder::GetTrimPointRampAngleVectorBuilder() const
{
    return m_trimPointRampAngleVectorBuilder.get();
}
InheritableDoubleBuilder* TurnTrimPointBuilder::GetTrimPointRampAngleBuilder() const
{
    return m_trimPointRampAngleBuilder.get();
}
InheritableDoubleBuilder* TurnTrimPointBuilder::GetTrimPointRampAngleOffsetBuilder() const
{
    return m_trimPointRampAngleOffsetBuilder.get();
}

void TurnTrimPointBuilder::SetTrimPointVectorBuilder(SmartVectorCompBuilder* builder)
{
    OM::SetReferencedObject(this, m_trimPointVectorBuilderAttId, builder);
}

void TurnTrimPointBuilder::SetTrimPointRampAngleVectorBuilder(SmartVectorCompBuilder* builder)
{
    OM::SetReferencedObject(this, m_trimPointRampAngleVectorBuilderAttId, builder);
}

void TurnTrimPointBuilder::SetTrimPointPointBuilder(SmartPointComp* builder)
{
    OM::SetReferencedObject(this, m_trimPointPointAttId, builder);
}

} // namespace VORN::CamBuilder
