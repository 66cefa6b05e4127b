/*
 * Appends each reported outcome to a process-wide list, in call order, and journals it when the
 * journal is on; the host reset clears the list.
 */
#include "machining_data.hpp"
#include "corvane/param.hpp"
#include "dostrel/journal.hpp"

#include <string>

namespace {
std::vector<HOST_MachDataReport>& reports()
{
    static auto* r = new std::vector<HOST_MachDataReport>;
    return *r;
}
HOST_RESET_HOOK([] { reports().clear(); });
} // namespace

void OPR_report_set_mach_data_error(OPR* operation, int code)
{
    if (HOST_journal_on())
        HOST_journal_record({"OPR_report_set_mach_data_error", operation ? corvane::NameOf(operation) : "", 0, -1,
                             std::to_string(code)});
    // A null operation is listed too, under NULL_TAG.
    reports().push_back({operation ? operation->GetObjectTag() : NULL_TAG, code});
}

const std::vector<HOST_MachDataReport>& HOST_mach_data_reports() { return reports(); }
