/*
 * Runs the core's gouge check over a selection of operations and groups, and clears gouge markers
 * from a path. The list function creates one memory pool for the whole run, skips what an earlier
 * group covers, and sends groups to a recursive walk and single operations straight to the check.
 * The group functions work in the pool they are given and leave it to the caller to free. The
 * variants without limit arguments forward with no stop, limit 0 and hybrid off.
 */
#include "toolpath/tp_gouge.hpp"
#include "corvane/ncgeom.hpp"
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "dostrel/error.hpp"
#include "framework/CamBuilder_Glue.hpp"
#include "hambry/cmem.hpp"

#include <exception>
#include <optional>

namespace {

bool GougeIsGroup(const PARAM* object)
{
    // Classes derived from NCGRP count as groups too; null is not a group.
    return object && VORN::OM::IsSubClass(object->GetClassId(), NCGRP::ClassId);
}

OPR* GougeOperation(PARAM* object)
{
    // Returns null for anything that is not an operation, which lets both callers skip such
    // objects without an error.
    return object && VORN::OM::IsSubClass(object->GetClassId(), OPR::ClassId) ? static_cast<OPR*>(object) : nullptr;
}

// The core's limited check of one operation, under the allow-hybrid value asked for; the operation's own comes
// back afterwards, also when the check raises.
void GougeCheckOperation(OPR* operation, CMEM_pool_s* pool, bool first, bool second, bool stopAtLimit, int limit,
                         bool allowHybrid, int (*callback)(void*))
{
    // The old value is saved first because the setting lives on the operation itself and would
    // outlast the check. Both the normal and the raising path put it back, and the bare throw
    // passes the same exception on.
    const bool before = operation->AskAllowHybrid();
    operation->SetAllowHybrid(allowHybrid);
    try {
        operation->gouge_check_limit(pool, first, second, stopAtLimit, limit, callback);
    } catch (...) {
        operation->SetAllowHybrid(before);
        throw;
    }
    operation->SetAllowHybrid(before);
}

constexpr int kGougeMarkerType = 420;

} // namespace

void TP_GOUGE_tool_path_gouge_checking_limit(PARAM** objects, int count, bool first, bool second, bool stopAtLimit,
                                             int limit, bool allowHybrid, int (*callback)(void*))
{
    CMEM_pool_s* pool = CMEM_private_create_pool(8, "path gouge checking");
    // An error of the core is copied here instead of being rethrown in its handler, so that
    // success and error share the one pool deletion below, and the error goes on only after it.
    std::optional<VORN::ERROR::Exception> held;
    try {
        for (int i = 0; objects && i < count; ++i) {
            PARAM* object = objects[i];
            if (!object || !TP_GOUGE_has_not_been_checked(objects, object, count))
                continue;
            if (GougeIsGroup(object))
                TP_GOUGE_group_gouge_checking_limit(object, pool, first, second, stopAtLimit, limit, allowHybrid,
                                                    callback);
            else if (OPR* operation = GougeOperation(object))
                GougeCheckOperation(operation, pool, first, second, stopAtLimit, limit, allowHybrid,
                                                     callback);
        }
    } catch (VORN::ERROR::Exception& e) {
        e.AddSourcePosition(MERROW_FILE, __LINE__);
        held = e;
    } catch (const std::exception& e) {
        // The pool is freed before the error is raised, with e still alive for its text.
        CMEM_private_delete_pool(pool);
        ERROR_internal(MERROW_FILE, __LINE__, "Gouge checking failed: %s", e.what());
    }
    CMEM_private_delete_pool(pool);
    if (held)
        throw *held;
}

void TP_GOUGE_tool_path_gouge_checking(PARAM** objects, int count, bool first, bool second, int (*callback)(void*))
{
    TP_GOUGE_tool_path_gouge_checking_limit(objects, count, first, second, false, 0, false, callback);
}

void TP_GOUGE_group_gouge_checking_limit(PARAM* group, CMEM_pool_s* pool, bool first, bool second, bool stopAtLimit,
                                         int limit, bool allowHybrid, int (*callback)(void*))
{
    // Nested groups are walked depth first, at the place where they stand among the members.
    // Members that are neither group nor operation are passed over. The same pool and limit
    // settings go down to every level.
    for (PARAM* member : NCGRP_ask_members(group)) {
        if (GougeIsGroup(member))
            TP_GOUGE_group_gouge_checking_limit(member, pool, first, second, stopAtLimit, limit, allowHybrid, callback);
        else if (OPR* operation = GougeOperation(member))
            GougeCheckOperation(operation, pool, first, second, stopAtLimit, limit, allowHybrid,
                                                 callback);
    }
}

void TP_GOUGE_group_gouge_checking(PARAM* group, CMEM_pool_s* pool, bool first, bool second, int (*callback)(void*))
{
    TP_GOUGE_group_gouge_checking_limit(group, pool, first, second, false, 0, false, callback);
}

// Walks the list from the front, and meeting the object itself first means that no group ahead of
// it covers it. For {G, A} with A inside G, entry 0 is a group holding A and the result is false;
// for {A, G}, entry 0 is A itself and the result is true.
bool TP_GOUGE_has_not_been_checked(PARAM** objects, PARAM* object, int count)
{
    for (int i = 0; objects && i < count; ++i) {
        PARAM* entry = objects[i];
        if (!entry || entry == object)
            return true;
        // A group takes the operations of the groups within it too.
        if (GougeIsGroup(entry) && NCGRP_is_member(entry, object))
            return false;
    }
    return true;
}

void TP_GOUGE_remove_gouged_markers(OPR* operation)
{
    if (!operation || !operation->has_path())
        return;
    // The cast yields null when the tag leads to something other than a path, and then nothing is
    // deleted.
    auto* path = dynamic_cast<PATH_entity*>(TAG_ask_pointer_of_tag(operation->ask_path()));
    if (!path)
        return;
    for (PATH_event* event = path->ask_first_event(); event;) {
        // The successor first: the event may go.
        PATH_event* next = path->ask_next_event(event, 1);
        // The same event is given as both ends of the range, so just this one is deleted and its
        // neighbours stay.
        if (event->ask_type() == kGougeMarkerType)
            path->delete_events(event, event);
        event = next;
    }
}
