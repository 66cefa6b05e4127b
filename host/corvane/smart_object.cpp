/*
 * Leaves the copying to ostrane::CopySmartObject and journals the source tag even when no copy
 * results.
 */
#include "smart_object.hpp"
#include "dostrel/journal.hpp"
#include "ostrane/smart_object.hpp"

#include <string>

void PARAM_copy_smart_object(tag_t object, tag_t* copy)
{
    tag_t made = ostrane::CopySmartObject(object);
    if (HOST_journal_on())
        HOST_journal_record({"PARAM_copy_smart_object", "", 0, -1, std::to_string(object)});
    if (copy)
        *copy = made;
}
