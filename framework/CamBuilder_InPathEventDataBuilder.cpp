/*
 * Sets up, validates and tears down the event builder. InitCreate binds the PARAM, fills in
 * defaults and attaches a new UdeSet, which implement_destroy later detaches and destroys.
 */
#include "framework/CamBuilder_InPathEventDataBuilder.hpp"
#include "framework/CamBuilder_UdeSet.hpp"
#include "corvane/param.hpp"
#include "kelmora/part.hpp"
#include "kelmora/update.hpp"

namespace VORN::CamBuilder {

char* InPathEventDataBuilder::ask_journal_class_name() { return SM_string_copy("CAM.InPathEventDataBuilder"); }

PARAM* InPathEventDataBuilder::GetParamObject() const { return m_paramObject.get(); }
void InPathEventDataBuilder::SetParamObject(PARAM* param) { OM::SetReferencedObject(this, m_paramObjectAttId, param); }
UdeSet* InPathEventDataBuilder::GetUdeSetBuilder() const { return m_udeSetBuilder.get(); }

void InPathEventDataBuilder::InitCreate(PARAM* param)
{
    // Must come first, because the part is looked up from param below.
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "Builder class requires PARAM object.");
    SetParamObject(param);
    init_object(PART_ask_part_of_object_p(param));
    SetPass(0);
    SetMethod(0);
    // A nonzero unit code gives 0.2; zero gives 0.2 * 25.4 = 5.08.
    SetDistance(PART_ask_units(CONTEXT_ask_work_part()) != 0 ? 0.2 : 0.2 * 25.4);
    SetPoint(NULL_TAG);
    OM::SetReferencedObject(this, m_udeSetBuilderAttId, UdeSetFactory::Create(param, 0, 3));
}

int InPathEventDataBuilder::validate_nothrow()
{
    // Either value is enough: method 1 with a null point passes, while the defaults from
    // InitCreate (method 0, null point) return 3777470.
    if (m_method == 0 && m_point == NULL_TAG)
        return 3777470;
    if (m_udeSet == NULL_TAG)
        return 3777471;
    return 0;
}

void InPathEventDataBuilder::CommitToImpl() { SetSkipValidationOnCommit(false); }

void InPathEventDataBuilder::GetData(int* pass, tag_t* point)
{
    if (pass)
        *pass = m_pass;
    if (point)
        *point = m_point;
}

void InPathEventDataBuilder::implement_destroy()
{
    // Take the pointer before the reference is cleared, or there would be nothing left to destroy.
    // Without a set, the update is skipped too.
    UdeSet* set = GetUdeSetBuilder();
    OM::SetReferencedObject(this, m_udeSetBuilderAttId, static_cast<OM::Object*>(nullptr));
    if (!set)
        return;
    // The set goes with its own clean-up, so its events go too.
    set->cascade_destroy();
    UPDATE_do_update();
}

void InPathEventDataBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] { implement_destroy(); });
}

} // namespace VORN::CamBuilder
