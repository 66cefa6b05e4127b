/*
 * Passes an operation's path display colours on: the builder takes its PARAM from the colours
 * object, keeps a reference to that object, and commits it after its own base commit.
 */
#include "toolpath/CamBuilder_OperationPathDisplayColorsBuilder.hpp"
#include "dostrel/memory.hpp"
#include "toolpath/CamBuilder_PathDisplayColors.hpp"

namespace VORN::CamBuilder {

void OperationPathDisplayColorsBuilder::InitCreate(PathDisplayColors* colors)
{
    // Checked first, because the next call already asks the colours for their PARAM.
    if (!colors)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "OperationPathDisplayColorsBuilder class received no builder object.");
    CamCiBaseBuilder::InitCreate(colors->GetParamObject());
    OM::SetReferencedObject(this, m_pathDisplayColorsBuilderAttId, colors);
}

PathDisplayColors* OperationPathDisplayColorsBuilder::GetPathDisplayColorsBuilder() const
{
    return m_pathDisplayColorsBuilder.get();
}

void OperationPathDisplayColorsBuilder::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    CommitIfAny(GetPathDisplayColorsBuilder());
}

char* OperationPathDisplayColorsBuilder::ask_journal_class_name()
{
    return SM_string_copy("CAM.OperationPathDisplayColorsBuilder");
}

} // namespace VORN::CamBuilder
