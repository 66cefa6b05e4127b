#include "motion/CamBuilder_RoundPointBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/part.hpp"

namespace VORN::CamBuilder {

namespace RoundPointBuilderLocal {

enum Item : int { kRpRounding = 5761, kRpExponent = 5762 };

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

} // namespace RoundPointBuilderLocal

using namespace RoundPointBuilderLocal;

void RoundPointBuilder::InitCreate(PARAM* param)
{
    init_object(PART_ask_part_of_object_p(param));
    OM::SetReferencedObject(this, m_paramObjectAttId, param);
    SetSkipValidationOnCommit(false);
    if (!param) {
        merrow::glue::StoreValue(this, m_rounding, 0);
        merrow::glue::StoreValue(this, m_decimals, kRpDefaultDecimals);
        return;
    }
    merrow::glue::StoreValue(this, m_rounding, param->ask_int(kRpRounding));
    merrow::glue::StoreValue(this, m_decimals, RpDecimalsOf(param->ask_int(kRpExponent)));
}

int RoundPointBuilder::validate_nothrow()
{
    if (m_decimals < 0 || m_decimals > kRpMostDecimals)
        return 3775906;
    return JAX_BASE_BUILDER::validate_nothrow();
}

void RoundPointBuilder::CommitTo()
{
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    PARAM* param = m_paramObject.get();
    if (!param)
        return;
    param->set_int(kRpRounding, m_rounding);
    param->set_int(kRpExponent, RpExponentOf(m_decimals));
}

char* RoundPointBuilder::ask_journal_class_name() { return SM_string_copy("CAM.RoundPointBuilder"); }

} // namespace VORN::CamBuilder
