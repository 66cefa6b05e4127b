/*
 * Holds one cut sequence in the numbering of item 421 and turns it into the dialog's numbering
 * only in GetType and SetType. Initialize reads the item, on creation and on each UpdateData, and
 * CommitToImpl writes it back.
 */
#include "milling/CamBuilder_Sequence.hpp"
#include "corvane/param.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kSequenceItem = 421;
constexpr int kSequenceDefault = 4; // as stored

// Item 421's number of each dialog type, and the dialog type of each number 1 to 6.
constexpr int kSequenceStoredOfType[] = {3, 2, 1, 4, 6, 5};
// The inverse of the table above, so the two must change together: type 0 is stored as 3, and
// index 3 - 1 = 2 here gives type 0 again.
constexpr JA_SEQUENCE_types kSequenceTypeOfStored[] = {JA_SEQUENCE_types_2, JA_SEQUENCE_types_1, JA_SEQUENCE_types_0,
                                                       JA_SEQUENCE_types_3, JA_SEQUENCE_types_5, JA_SEQUENCE_types_4};
} // namespace

void Sequence::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "Sequence class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    Initialize();
}

char* Sequence::ask_journal_class_name() { return SM_string_copy("CAM.Sequence"); }

void Sequence::Initialize()
{
    PARAM* param = GetParamObject();
    if (!param)
        return;
    const int stored = param->ask_int(kSequenceItem);
    // An item outside the range is replaced in the field, so a stored 0 becomes 4 and the next
    // commit writes 4.
    m_type = stored >= 1 && stored <= 6 ? stored : kSequenceDefault;
}

void Sequence::UpdateData() { Initialize(); }

JA_SEQUENCE_types Sequence::GetType() const
{
    // Checked once more because the field serves as an array index.
    return kSequenceTypeOfStored[(m_type >= 1 && m_type <= 6 ? m_type : kSequenceDefault) - 1];
}

void Sequence::SetType(JA_SEQUENCE_types type)
{
    m_type = type >= 0 && type <= 5 ? kSequenceStoredOfType[type] : kSequenceDefault;
}

void Sequence::CommitToImpl()
{
    if (!CanSkipValidationOnCommit())
        validate();
    CamCiBaseBuilder::CommitToImpl();
    if (PARAM* param = GetParamObject())
        param->set_int(kSequenceItem, m_type);
}

} // namespace VORN::CamBuilder
