/*
 * Creates and edits the probe move of kind 950. InitCreate takes point and tool offset from an
 * existing move or sets defaults, and CommitImpl hands CommitProbeMove a callback that writes both
 * into the move data.
 */
#include "motion/CamBuilder_ProbeCalibrateLengthMoveBuilder.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "motion/CamBuilder_ManualMoveCommon.hpp"
#include "motion/CamBuilder_ProbeCalibrationCommon.hpp"
#include "motion/CamBuilder_ProbeParametersCommon.hpp"
#include "motion/CamBuilder_ProbeProtectedParametersBuilder.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kCalibrateLengthKind = 950;
// InitCreate reads the same keys that the commit writes, so a changed number would lose the values
// of moves already stored.
constexpr int kCalibrateLengthPoint = 7009;
constexpr int kCalibrateLengthToolOffset = 7043;

// The move's own items, written into its data by the probe-move commit.
std::function<void(PARAM*)> CalibrateLengthItems(const ProbeCalibrateLengthMoveBuilder* b)
{
    // Captures the bare builder pointer and reads the values when called, so the builder must
    // outlive the function.
    return [b](PARAM* data) {
        data->set_tag_value(kCalibrateLengthPoint, b->GetPoint());
        data->set_int(kCalibrateLengthToolOffset, b->GetToolOffset());
    };
}
} // namespace

char* ProbeCalibrateLengthMoveBuilder::ask_journal_class_name()
{
    return SM_string_copy("CAM.ProbeCalibrateLengthMoveBuilder");
}

void ProbeCalibrateLengthMoveBuilder::InitCreate(PARAM* move, PARAM* operation)
{
#if MERROW_OLDER_BUILD
    // The older release's moves are not customized; the probe moves read the event set of an existing move.
    ProbeMoveBuilder::InitCreate(move);
#else
    InitCreateWithCustomization(move, operation, kCalibrateLengthKind);
#endif
    SetProbeProtectedParametersBuilder(ProbeProtectedParametersBuilderFactory::Create(move, operation));
    // An existing move without data takes neither branch and keeps the values set at construction.
    if (!move) {
        SetPoint(NULL_TAG);
        SetToolOffset(probe::OperationAdjustRegister(operation));
    } else if (PARAM* data = manualmove::DataOf(move)) {
        SetPoint(data->ask_tag_value(kCalibrateLengthPoint));
        SetToolOffset(data->ask_int(kCalibrateLengthToolOffset));
    }
}

int ProbeCalibrateLengthMoveBuilder::validate_nothrow()
{
    // The move's own checks precede the base's, so a missing point is reported first. A tool
    // offset of 0 passes.
    if (m_point == NULL_TAG)
        return 3775903;
    if (m_toolOffset < 0)
        return 3775919;
    return ProbeMoveBuilder::validate_nothrow();
}

ProbeMoveBuilder::StoredTags ProbeCalibrateLengthMoveBuilder::TagsToStore()
{
    StoredTags stored;
    // The tool offset is a number, not a tag, and so has no entry.
    stored.Add(kCalibrateLengthPoint, m_point);
    return stored;
}

tag_t ProbeCalibrateLengthMoveBuilder::CommitImpl()
{
    return CommitProbeMove(kCalibrateLengthKind, nullptr, CalibrateLengthItems(this));
}

#if !MERROW_OLDER_BUILD
void ProbeCalibrateLengthMoveBuilder::GetCustomItems(std::vector<int>& items) { probecal::CustomItems(this, items); }
#endif

} // namespace VORN::CamBuilder
