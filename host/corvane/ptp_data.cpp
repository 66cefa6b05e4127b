/*
 * Keeps point-to-point records, member lists and member status codes in two tables keyed by object
 * tag, both emptied by the host reset. The HOST_ setters create an operation's Records; the
 * OLDOPR_ask_ functions look them up without creating any. OLDOPR_ask_ptp_data returns a pointer
 * into the stored Records for writing in place, so it saves a copy for the undo before handing the
 * pointer out.
 */
#include "ptp_data.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/om.hpp"

#include <memory>
#include <string>
#include <unordered_map>

namespace {
const char* const kPtpDataFile = "ptp_data";

struct Records {
    // Its params pointer may refer to the params field of this same object, so a Records must stay
    // at its address.
    PTP_data_s data{};
    PTP_params_s params{};
    // Tells an operation with data from one that was given members only.
    bool hasData = false;
    std::vector<tag_t> members;
};

std::unordered_map<tag_t, std::unique_ptr<Records>> g_records;
std::unordered_map<tag_t, int> g_status;

HOST_RESET_HOOK([] {
    g_records.clear();
    g_status.clear();
});

OLDOPR* ptpDataChecked(OLDOPR* operation, const char* call)
{
    if (!operation)
        ERROR_raise(kPtpDataFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "%s received no PARAM object.", call);
    return operation;
}

Records* recordsOf(OLDOPR* operation)
{
    auto at = g_records.find(operation->GetObjectTag());
    return at == g_records.end() ? nullptr : at->second.get();
}

Records& makeRecords(OLDOPR* operation)
{
    auto& slot = g_records[operation->GetObjectTag()];
    if (!slot)
        slot = std::make_unique<Records>();
    return *slot;
}

// The records are handed out for writing in place, so each hand-out under an undo mark saves them as they were.
class PtpRecordsUndo : public VORN::OM::UndoEntry {
public:
    // Copies the data, parameters and flag; the member list is not part of the undo.
    PtpRecordsUndo(tag_t operation, const Records& before)
        : m_operation(operation), m_data(before.data), m_params(before.params), m_hasData(before.hasData)
    {
    }
    void Restore() override
    {
        // Looked up again by tag, because a reset may have dropped the records since they were
        // saved.
        auto at = g_records.find(m_operation);
        if (at == g_records.end())
            return;
        Records& records = *at->second;
        // Written back into the same object, so pointers handed out earlier see the restored
        // values.
        records.params = m_params;
        records.data = m_data;
        records.hasData = m_hasData;
    }

private:
    tag_t m_operation;
    PTP_data_s m_data;
    PTP_params_s m_params;
    bool m_hasData;
};
} // namespace

PTP_data_s* OLDOPR_ask_ptp_data(OLDOPR* operation)
{
    Records* records = recordsOf(ptpDataChecked(operation, "OLDOPR_ask_ptp_data"));
    if (!records || !records->hasData)
        return nullptr;
    // Later writes through the pointer go unnoticed here, so the copy has to be taken now, even if
    // the caller only reads.
    if (VORN::OM::UndoActive())
        VORN::OM::UndoRecord(new PtpRecordsUndo(operation->GetObjectTag(), *records));
    return &records->data;
}

int OLDOPR_ask_member_count(OLDOPR* operation)
{
    Records* records = recordsOf(ptpDataChecked(operation, "OLDOPR_ask_member_count"));
    return records ? static_cast<int>(records->members.size()) : 0;
}

PARAM* OLDOPR_ask_member(OLDOPR* operation, int n)
{
    Records* records = recordsOf(ptpDataChecked(operation, "OLDOPR_ask_member"));
    // Numbers start at 1: with three members, 3 gives the last entry, while 0 and 4 give null.
    if (!records || n < 1 || n > static_cast<int>(records->members.size()))
        return nullptr;
    const tag_t member = records->members[static_cast<std::size_t>(n - 1)];
    // A zero tag marks a number without an operation.
    return member ? static_cast<PARAM*>(TAG_ask_pointer_of_tag(member)) : nullptr;
}

void OLDOPR_set_member_status(PARAM* member, int code)
{
    if (!member)
        ERROR_raise(kPtpDataFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "OLDOPR_set_member_status received no PARAM object.");
    // A later code replaces the earlier one.
    g_status[member->GetObjectTag()] = code;
    if (HOST_journal_on())
        HOST_journal_record({"OLDOPR_set_member_status", corvane::NameOf(member), 0, -1, std::to_string(code)});
}

PTP_data_s* HOST_set_ptp_data(OLDOPR* operation, bool params)
{
    Records& records = makeRecords(ptpDataChecked(operation, "HOST_set_ptp_data"));
    records.params = PTP_params_s{};
    // With params false the pointer is null, though the parameter record has been zeroed all the
    // same.
    records.data = PTP_data_s{params ? &records.params : nullptr, NULL_TAG};
    records.hasData = true;
    return &records.data;
}

void HOST_set_oldopr_members(OLDOPR* operation, const std::vector<PARAM*>& members)
{
    Records& records = makeRecords(ptpDataChecked(operation, "HOST_set_oldopr_members"));
    // Replaces the earlier list and leaves hasData alone, so members by themselves do not make
    // OLDOPR_ask_ptp_data answer.
    records.members.clear();
    for (PARAM* member : members)
        records.members.push_back(member ? member->GetObjectTag() : NULL_TAG);
}

int HOST_member_status(const PARAM* member)
{
    // A null member and one without a code both end up at end(), hence -1.
    auto at = member ? g_status.find(member->GetObjectTag()) : g_status.end();
    return at == g_status.end() ? -1 : at->second;
}
