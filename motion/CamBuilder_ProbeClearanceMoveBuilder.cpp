#include "motion/CamBuilder_ProbeClearanceMoveBuilder.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "milling/CamBuilder_NcmClearanceBuilder.hpp"
#include "motion/CamBuilder_ManualMoveCommon.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kProbeClearanceMoveKind = 956;
constexpr int kProbeClearanceCustomItem = 4293;
} // namespace

void ProbeClearanceMoveBuilder::InitCreate(PARAM* move, PARAM* operation)
{
    InitCreateWithCustomization(move, operation, kProbeClearanceMoveKind);
    NcmClearanceBuilder* clearance = NcmClearanceBuilderFactory::Create(move);
    SetClearanceBuilder(clearance);
    clearance->SetPlanar(true);
}

NcmClearanceBuilder* ProbeClearanceMoveBuilder::GetClearanceBuilder() const { return m_clearanceBuilder.get(); }

void ProbeClearanceMoveBuilder::SetClearanceBuilder(NcmClearanceBuilder* builder)
{
    OM::SetReferencedObject(this, m_clearanceBuilderAttId, builder);
}

char* ProbeClearanceMoveBuilder::ask_journal_class_name() { return SM_string_copy("CAM.ProbeClearanceMoveBuilder"); }

void ProbeClearanceMoveBuilder::GetCustomItems(std::vector<int>& items)
{
    items.push_back(kProbeClearanceCustomItem);
    GetCustomParameterItems(items);
}

tag_t ProbeClearanceMoveBuilder::commit()
{
    NcmClearanceBuilder* clearance = GetClearanceBuilder();
    if (!CanSkipValidationOnCommit())
        validate();
    if (!GetParamObject())
        if (Cam::ManualMove* made =
                manualmove::MakeMove(kProbeClearanceMoveKind, GetParameterMaps(), GetNumParameters())) {
            SetParamObject(made);
            if (clearance)
                clearance->SetParamObject(made);
        }
    const tag_t tag = MoveBuilder::commit();
    if (clearance)
        clearance->CommitTo();
    return tag;
}

} // namespace VORN::CamBuilder
