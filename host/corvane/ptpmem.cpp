/*
 * Records the call in the journal while journalling is on.
 */
#include "ptpmem.hpp"
#include "dostrel/journal.hpp"

void ptpmem_reset()
{
    if (HOST_journal_on())
        HOST_journal_record({"ptpmem_reset", "", 0, -1, ""});
}
