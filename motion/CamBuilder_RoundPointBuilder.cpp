#include "motion/CamBuilder_RoundPointBuilder.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/part.hpp"

namespace VORN::CamBuilder {

namespace {

enum RoundPointItem : int { kRpRounding = 5761, kRpExponent = 5762 };

constexpr int kRpMostDecimals = 11;
constexpr int kRpDefaultDecimals = 6;
// Decimals d from 1 to 11 are the exponent 4 - d; 0 decimals are written as the smallest exponent.
constexpr int kRpExponentOfOne = 4;
constexpr int kRpSmallestExponent = kRpExponentOfOne - kRpMostDecimals;

// An exponent outside 3 to -7 reads as 0 decimals.
int RpDecimalsOf(int exponent)
{
    // Compared as the exponent, so that any int read from the item is safe.
    return exponent <= kRpExponentOfOne - 1 && exponent >= kRpSmallestExponent ? kRpExponentOfOne - exponent : 0;
}

int RpExponentOf(int decimals)
{
    return decimals >= 1 && decimals <= kRpMostDecimals ? kRpExponentOfOne - decimals : kRpSmallestExponent;
}

// Where the items live: a manual move's data (none when it has no data), any other PARAM itself.
PARAM* RpItemSource(PARAM* param)
{
    if (auto* move = dynamic_cast<Cam::ManualMove*>(param))
        return move->GetManualMoveData();
    return param;
}

} // namespace

void RoundPointBuilder::InitCreate(PARAM* param)
{
    init_object(PART_ask_part_of_object_p(param));
    SetParamObject(param);
    SetSkipValidationOnCommit(false);
    if (!param) {
        SetRounding(0);
        SetDecimals(static_cast<JA_CAM_ROUND_POINT_BUILDER_output>(kRpDefaultDecimals));
        return;
    }
    PARAM* source = RpItemSource(param);
    if (!source)
        return;
    SetRounding(source->ask_int(kRpRounding));
    SetDecimals(static_cast<JA_CAM_ROUND_POINT_BUILDER_output>(RpDecimalsOf(source->ask_int(kRpExponent))));
}

JA_CAM_ROUND_POINT_BUILDER_output RoundPointBuilder::GetDecimals()
{
    int decimals = m_decimals;
    return static_cast<JA_CAM_ROUND_POINT_BUILDER_output>(decimals >= 1 && decimals <= kRpMostDecimals ? decimals : 0);
}

void RoundPointBuilder::SetDecimals(JA_CAM_ROUND_POINT_BUILDER_output decimals)
{
    int value = decimals >= 1 && decimals <= kRpMostDecimals ? decimals : 0;
    merrow::glue::StoreValue(this, m_decimals, value);
}

PARAM* RoundPointBuilder::GetParamObject() const { return m_paramObject.get(); }

void RoundPointBuilder::SetParamObject(PARAM* param) { OM::SetReferencedObject(this, m_paramObjectAttId, param); }

int RoundPointBuilder::validate_nothrow()
{
    if (m_decimals < 0 || m_decimals > kRpMostDecimals)
        return 3775906;
    return JAX_BASE_BUILDER::validate_nothrow();
}

void RoundPointBuilder::CommitToImpl()
{
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    PARAM* target = RpItemSource(GetParamObject());
    if (!target)
        return;
    target->set_int(kRpRounding, m_rounding);
    target->set_int(kRpExponent, RpExponentOf(GetDecimals()));
}

char* RoundPointBuilder::ask_journal_class_name() { return SM_string_copy("CAM.RoundPointBuilder"); }

} // namespace VORN::CamBuilder
