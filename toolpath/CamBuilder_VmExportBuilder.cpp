/*
 * Carries the settings of a Cam::VmExportData into a builder for editing and back again on commit.
 * InitCreate binds the settings object and loads from it, validate_nothrow looks only at the
 * builder's own values, and CommitImpl writes to whichever object is bound at that time. The
 * program list is an array attribute whose texts belong to m_ncProgramTexts.
 */
#include "toolpath/CamBuilder_VmExportBuilder.hpp"
#include "kelmora/part.hpp"
#include "wendal/eq.hpp"

#include <string_view>
#include <unordered_set>
#include <vector>

namespace VORN::CamBuilder {

void VmExportBuilder::InitCreate(Cam::VmExportData* data)
{
    // Runs before the null test, so a builder without settings is initialised with the work part
    // too.
    init_object(static_cast<PART_part*>(TAG_ask_pointer_of_tag(CONTEXT_ask_work_part())));
    SetExportData(data);
    if (!data)
        return;
    SetExportTools(data->GetExportTools());
    SetExportBlank(data->GetExportBlank());
    SetExportPart(data->GetExportPart());
    SetExportFixture(data->GetExportFixture());
    SetExportNcPrograms(data->GetExportNcPrograms());
    SetToolNaming(data->GetToolNaming());
    SetTriangleTolerance(data->GetTriangleTolerance());
    SetDestination(data->GetDestination());
    int count = data->GetNumNcPrograms();
    // The strings are all collected before a pointer is taken from them, and they outlive the
    // Assign call, so the pointers in texts stay valid.
    std::vector<UString> programs;
    std::vector<const char*> texts;
    programs.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        programs.push_back(data->GetNcProgram(i));
    for (const UString& program : programs)
        texts.push_back(program.GetText());
    m_ncProgramTexts.Assign(this, m_ncProgramsAttId, m_ncPrograms, texts.data(), count);
}

UString VmExportBuilder::GetNcProgram(int i) const { return UString(UdeTextArray::Get(m_ncPrograms, i)); }

void VmExportBuilder::SetNcProgram(int i, const UString& program)
{
    m_ncProgramTexts.Set(this, m_ncProgramsAttId, m_ncPrograms, i, program.GetText());
}

int VmExportBuilder::validate_nothrow()
{
    if (int code = CamBuilder::validate_nothrow())
        return code;
    int count = GetNumNcPrograms();
    if (!m_exportTools && !m_exportBlank && !m_exportPart && !m_exportFixture && !m_exportNcPrograms)
        return 1;
    if (m_exportNcPrograms && count == 0)
        return 2;
    // Checked even when program export is off. The comparison is by exact text: for P1, P2, P1 the
    // third insert fails and the result is 3.
    std::unordered_set<std::string_view> seen;
    seen.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        if (!seen.insert(merrow::glue::Text(m_ncPrograms[i])).second)
            return 3;
    // A tolerance equal to the length tolerance still passes.
    if (m_triangleTolerance < EQ_ask_length_tolerance())
        return 4;
    if (*merrow::glue::Text(m_destination) == '\0')
        return 5;
    return 0;
}

tag_t VmExportBuilder::CommitImpl()
{
    Cam::VmExportData* data = m_exportData;
    if (!data)
        return NULL_TAG;
    data->SetExportTools(m_exportTools);
    data->SetExportBlank(m_exportBlank);
    data->SetExportPart(m_exportPart);
    data->SetExportFixture(m_exportFixture);
    data->SetExportNcPrograms(m_exportNcPrograms);
    data->SetToolNaming(m_toolNaming);
    data->SetTriangleTolerance(m_triangleTolerance);
    data->SetDestination(GetDestination());
    int count = GetNumNcPrograms();
    // The count goes ahead of the entries, which are then set by index from 0 to count - 1.
    data->SetNumNcPrograms(count);
    for (int i = 0; i < count; ++i)
        data->SetNcProgram(i, GetNcProgram(i));
    return NULL_TAG;
}

} // namespace VORN::CamBuilder
