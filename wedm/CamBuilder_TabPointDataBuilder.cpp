/*
 * Holds the methods, points and width of one wire tab. Creation binds the PARAM and sets a default
 * method and width; the points are left for the setters to supply before validation can succeed.
 */
#include "wedm/CamBuilder_TabPointDataBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/part.hpp"

#include <cmath>

namespace VORN::CamBuilder {

char* TabPointDataBuilder::ask_journal_class_name() { return SM_string_copy("CAM.TabPointDataBuilder"); }

PARAM* TabPointDataBuilder::GetParamObject() const { return m_paramObject.get(); }
void TabPointDataBuilder::SetParamObject(PARAM* param) { OM::SetReferencedObject(this, m_paramObjectAttId, param); }

void TabPointDataBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "TabPointBuilder class received no PARAM  object.");
    init_object(PART_ask_part_of_object_p(param));
    SetParamObject(param);
    // Method 1 is the one validated by its width, so the default width goes with it: 0.2 inch
    // times 25.4 is 5.08 mm.
    SetTabMethod(1);
    // 0.2 inch, or its millimetres.
    SetTabWidth(PART_ask_units(CONTEXT_ask_work_part()) != 0 ? 0.2 : 5.08);
}

int TabPointDataBuilder::validate_nothrow()
{
    // The sign of the width does not count, so -5.08 passes; a NaN fails the comparison and gives
    // 3777466.
    int rc = 0;
    if (m_startPoint == NULL_TAG)
        rc = 3777464;
    else if (m_tabMethod != 1)
        rc = m_endPoint == NULL_TAG ? 3777465 : 0;
    else
        rc = std::fabs(m_tabWidth) > 1e-10 ? 0 : 3777466;
    if (m_tabThreadMethod == 1 && m_tabThreadPoint == NULL_TAG)
        rc = 3777469;
    return rc;
}

void TabPointDataBuilder::CommitToImpl()
{
    if (!CanSkipValidationOnCommit())
        validate();
}

bool TabPointDataBuilder::IsValidPointDefined()
{
    return m_startPoint != NULL_TAG && (m_tabMethod != 0 || m_endPoint != NULL_TAG) &&
           (m_tabThreadMethod != 1 || m_tabThreadPoint != NULL_TAG);
}

} // namespace VORN::CamBuilder
