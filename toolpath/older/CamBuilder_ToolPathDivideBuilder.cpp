/*
 * Loads the divide settings of an operation into a builder, checks them, and unloads the
 * operation's PARAM when the builder is destroyed. InitCreate must come first: it binds the PARAM,
 * which validation, ResetData and destruction all fetch again through GetParamObject. ResetData
 * goes through the same steps as the first load.
 */
#include "toolpath/CamBuilder_ToolPathDivideBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_PostEventsCiBuilder.hpp"
#include "kelmora/part.hpp"
#include "kelmora/part_services.hpp"
#include "wendal/eq.hpp"

#include <cmath>

// The older release divides by time or length only: no divide events, no tool path, and the clearance plane is
// the item's tag as it stands.

namespace VORN::CamBuilder {

namespace {
constexpr int kOlderDivideTimeLimit = 128;
constexpr int kOlderDivideDistanceLimit = 129;
constexpr int kOlderDivideType = 130;
constexpr int kOlderDivideTolerance = 131;
constexpr int kOlderDivideStartEvents = 132;
constexpr int kOlderDivideEndEvents = 133;
constexpr int kOlderDivideClearancePlane = 134;
} // namespace

void ToolPathDivideBuilder::InitCreate(PARAM* operation)
{
    if (!operation)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "ToolPathDivideBuilder class received no PARAM object.");
    init_object(PART_ask_part_of_object_p(operation));
    SetParamObject(operation);
    // The items below are read from a loaded PARAM; one that is loaded already is not loaded
    // again.
    if (!operation->is_param_loaded())
        operation->load_param();

    SetDivideType(operation->ask_int(kOlderDivideType));
    SetTimeLimit(operation->ask_real(kOlderDivideTimeLimit));
    SetDistanceLimit(operation->ask_real(kOlderDivideDistanceLimit));
    double tolerance = operation->ask_real(kOlderDivideTolerance);
    // A stored percentage of zero, within the number tolerance on either side, counts as not set:
    // 0.0 becomes 2.0, while 5.0 is kept. Only the builder's value changes, not the item.
    if (std::abs(tolerance) <= EQ_ask_number_tolerance())
        tolerance = 2.0;
    SetTolerancePercent(tolerance);
    SetClearancePlane(operation->ask_tag_value(kOlderDivideClearancePlane));

    // The event builders are made only when missing, so a later ResetData keeps the same objects
    // and the pointers callers got from the getters.
    if (!m_udeStartOfPath)
        OM::SetReferencedObject(this, m_udeStartOfPathAttId,
                                PostEventsCiBuilderFactory::Create(operation, kOlderDivideStartEvents));
    if (!m_udeEndOfPath)
        OM::SetReferencedObject(this, m_udeEndOfPathAttId,
                                PostEventsCiBuilderFactory::Create(operation, kOlderDivideEndEvents));

    SetUnloadOnDestroy(true);
}

// Overwrites edited values with those of the bound PARAM; without one it raises 3775002, as
// InitCreate does.
void ToolPathDivideBuilder::ResetData() { InitCreate(GetParamObject()); }

int ToolPathDivideBuilder::validate_nothrow()
{
    if (int code = CamBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    // Only the limit that the divide type uses is checked: type 0 needs a time above the number
    // tolerance, type 1 a distance above the length tolerance. With type 0 a distance of 0.0 is
    // therefore no error.
    if (m_divideType == 0 && m_timeLimit <= EQ_ask_number_tolerance())
        return 3776483;
    if (m_divideType == 1 && m_distanceLimit <= EQ_ask_length_tolerance())
        return 3776483;
    return 0;
}

tag_t ToolPathDivideBuilder::commit()
{
    if (!CanSkipValidationOnCommit())
        validate();
    return NULL_TAG;
}

PostEventsCiBuilder* ToolPathDivideBuilder::GetStartOfPathBuilder() const { return m_udeStartOfPath.get(); }
PostEventsCiBuilder* ToolPathDivideBuilder::GetEndOfPathBuilder() const { return m_udeEndOfPath.get(); }

void ToolPathDivideBuilder::implement_destroy()
{
    PARAM* operation = GetParamObject();
    // The loaded state is asked again here because the PARAM may have been unloaded since
    // InitCreate.
    if (m_unloadOnDestroy && operation && operation->is_param_loaded())
        operation->unload_param();
}

void ToolPathDivideBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] { implement_destroy(); });
}

char* ToolPathDivideBuilder::ask_journal_class_name() { return SM_string_copy("CAM.ToolPathDivideBuilder"); }

} // namespace VORN::CamBuilder
