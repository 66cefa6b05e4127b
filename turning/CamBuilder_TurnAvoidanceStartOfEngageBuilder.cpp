#include "turning/CamBuilder_TurnAvoidanceStartOfEngageBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kTaeMotionItem = 48;

// 0, 2, 3, 4 and 5 are kept; anything else is motion 1, both ways.
int TaeKnown(int motion) { return motion == 0 || (motion >= 2 && motion <= 5) ? motion : 1; }
} // namespace

char* TurnAvoidanceStartOfEngageBuilder::ask_journal_class_name()
{
    return SM_string_copy("CAM.TurnAvoidanceStartOfEngageBuilder");
}

void TurnAvoidanceStartOfEngageBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002,
                    "TurnAvoidanceStartOfEngageBuilder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    merrow::glue::Store(this, m_startOfEngageMotionType, TaeKnown(param->ask_int(kTaeMotionItem)));
}

void TurnAvoidanceStartOfEngageBuilder::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    param->set_int(kTaeMotionItem, TaeKnown(m_startOfEngageMotionType));
    // A motion the item does not know went in as motion 1: answer what is stored.
    if (const int stored = TaeKnown(param->ask_int(kTaeMotionItem)); stored != m_startOfEngageMotionType)
        merrow::glue::Store(this, m_startOfEngageMotionType, stored);
}

} // namespace VORN::CamBuilder
