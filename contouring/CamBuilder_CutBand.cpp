/*
 * Keeps a type, two distances and two pass counts in step with items 7137 to 7141 of a PARAM.
 * Creation and UpdateData both load through Initialize, which makes the two distance builders once
 * and refreshes them afterwards. CommitToImpl writes the values back, each distance through its
 * own builder.
 */
#include "contouring/CamBuilder_CutBand.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "corvane/param.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"

namespace VORN::CamBuilder {

namespace {
enum CutBandItem : int { kCbBotDist = 7137, kCbTopDist = 7138, kCbBotNum = 7139, kCbTopNum = 7140, kCbType = 7141 };
// A distance counts as negative only below this limit, so rounding noise such as -1e-12 passes.
constexpr double kCbSmallest = -1e-10;

// A refresh updates the existing builder in place, so pointers to it stay good across UpdateData.
InheritableDoubleBuilder* CbDistance(InheritableDoubleBuilder* existing, PARAM* param, int index)
{
    if (!existing)
        return InheritableDoubleBuilderFactory::Create(param, index);
    existing->UpdateData();
    return existing;
}

bool CbNegative(InheritableDoubleBuilder* distance)
{
    return distance && merrow::bounds::Below(distance->GetValue(), kCbSmallest);
}
} // namespace

void CutBand::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "CutBand class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    Initialize();
}

char* CutBand::ask_journal_class_name() { return SM_string_copy("CAM.CutBand"); }

void CutBand::Initialize()
{
    PARAM* param = GetParamObject();
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "CutBand class received no PARAM object.");
    // Stored raw; GetType does the narrowing to 0 or 1.
    m_type = param->ask_int(kCbType);
    SetRegionBandBotDist(CbDistance(GetRegionBandBotDist(), param, kCbBotDist));
    SetRegionBandTopDist(CbDistance(GetRegionBandTopDist(), param, kCbTopDist));
    SetRegionBandBotNum(param->ask_int(kCbBotNum));
    SetRegionBandTopNum(param->ask_int(kCbTopNum));
}

void CutBand::UpdateData()
{
    CamCiBaseBuilder::UpdateData();
    Initialize();
}

JA_CUT_BAND_types CutBand::GetType() { return JA_CUT_BAND_types{m_type == 1 ? 1 : 0}; }

void CutBand::SetType(JA_CUT_BAND_types type)
{
    if (type == 0 || type == 1)
        m_type = type;
}

int CutBand::validate_nothrow()
{
    // A missing distance builder counts as not negative.
    if (CbNegative(GetRegionBandBotDist()) || CbNegative(GetRegionBandTopDist()))
        return 3776504;
    if (m_regionBandBotNum < 0 || m_regionBandTopNum < 0)
        return 3775801;
    return 0;
}

void CutBand::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    // Without a PARAM the commit ends quietly, whereas Initialize raises.
    if (!param)
        return;
    // The raw value goes out, not GetType's: a stored 4 reads as 0 but is written back as 4 unless
    // SetType changed it.
    param->set_int(kCbType, m_type);
    for (InheritableDoubleBuilder* distance : {GetRegionBandBotDist(), GetRegionBandTopDist()})
        if (distance)
            distance->CommitTo();
    param->set_int(kCbBotNum, m_regionBandBotNum);
    param->set_int(kCbTopNum, m_regionBandTopNum);
}

InheritableDoubleBuilder* CutBand::GetRegionBandBotDist() const { return m_regionBandBotDist.get(); }
InheritableDoubleBuilder* CutBand::GetRegionBandTopDist() const { return m_regionBandTopDist.get(); }

void CutBand::SetRegionBandBotDist(InheritableDoubleBuilder* builder)
{
    // On a refresh Initialize passes in the object already held, and the test then leaves the
    // reference alone.
    if (m_regionBandBotDist.get() != builder)
        OM::SetReferencedObject(this, m_regionBandBotDistAttId, builder);
}

void CutBand::SetRegionBandTopDist(InheritableDoubleBuilder* builder)
{
    if (m_regionBandTopDist.get() != builder)
        OM::SetReferencedObject(this, m_regionBandTopDistAttId, builder);
}

} // namespace VORN::CamBuilder
