#include "turning/CamBuilder_NcmTurningBuilder.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

void NcmTurningBuilder::InitCreate(PARAM* operation)
{
    NcmSubopBuilder::InitCreate(operation);
    InitFrom();
}

char* NcmTurningBuilder::ask_journal_class_name() { return SM_string_copy("CAM.NcmTurningBuilder"); }

} // namespace VORN::CamBuilder
