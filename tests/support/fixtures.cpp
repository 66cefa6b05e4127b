/*
 * Puts the objects a test creates into the host's work part, links operations to their parents,
 * and reads back undo marks and journal lines. Groups, tools and operations pass through adopt;
 * operations then go through wire, which adds the parents beyond the one given at creation. The
 * journal belongs to the host, not to a Fixture, so its helpers are static and clear it around
 * each reading.
 */
#include "support/fixtures.hpp"
#include "corvane/display.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"

#include <gtest/gtest.h>

namespace mtest {

Fixture::Fixture(Units units) : m_part(CONTEXT_ask_work_part())
{
    HOST_set_part_units(m_part, units);
    // The core's display templates are made on first use; made here, builders that read them leave nothing
    // behind that a test's counts would see.
    for (int item : {PARAM_DISP_PATH_ITEM, PARAM_DISP_TOOL_ITEM, PARAM_DISP_PATTERN_ITEM})
        HOST_display_template(item);
}

// Returns the object it was given, so that callers can cast it back to the kind they have just
// created.
PARAM* Fixture::adopt(PARAM* object)
{
    HOST_set_part_of_object(object->GetObjectTag(), m_part);
    return object;
}

NCGRP* Fixture::group_of(int kind, const char* name, NCGRP* parent)
{
    return static_cast<NCGRP*>(adopt(HOST_create_group(name, kind, parent)));
}

NCGRP* Fixture::program(const char* name, NCGRP* parent) { return group_of(NCGRP_KIND_PROGRAM, name, parent); }
NCGRP* Fixture::method(const char* name, NCGRP* parent) { return group_of(NCGRP_KIND_METHOD, name, parent); }
NCGRP* Fixture::geometry(const char* name, NCGRP* parent) { return group_of(NCGRP_KIND_GEOMETRY, name, parent); }
NCGRP* Fixture::machine(const char* name, NCGRP* parent) { return group_of(NCGRP_KIND_MACHINE, name, parent); }

// A null parent is skipped, not cleared: with only a program and a tool given, the method, machine
// and geometry links stay as creation left them.
OPR* Fixture::wire(OPR* operation, const Parents& others)
{
    if (others.program)
        HOST_set_parent_of_kind(operation, NCGRP_KIND_PROGRAM, others.program);
    if (others.method)
        HOST_set_parent_of_kind(operation, NCGRP_KIND_METHOD, others.method);
    if (others.machine)
        HOST_set_parent_of_kind(operation, NCGRP_KIND_MACHINE, others.machine);
    if (others.geometry)
        HOST_set_parent_of_kind(operation, NCGRP_KIND_GEOMETRY, others.geometry);
    if (others.tool)
        HOST_set_cutter(operation, others.tool);
    return operation;
}

OPR* Fixture::operation(const char* name, NCGRP* parent, const Parents& others)
{
    return make_operation<OPR>(name, parent, others);
}

UDOP* Fixture::udop(const char* name, NCGRP* parent, const Parents& others)
{
    return make_operation<UDOP>(name, parent, others);
}

CUTTER* Fixture::tool(const char* name, NCGRP* parent) { return make<CUTTER>(name, parent); }

void Fixture::not_applicable(PARAM* object, std::initializer_list<int> items)
{
    for (int index : items)
        HOST_set_item_status(object, index, PARAM_STATUS_NOT_APPLICABLE);
}

UNDO_PYX_mark_t Fixture::mark(const char* name)
{
    int status = 0;
    // A failed mark is recorded without stopping the test, and the mark is returned all the same.
    UNDO_PYX_mark_t m = UNDO_PYX_set_mark(0, name, &status);
    EXPECT_EQ(status, 0) << "undo mark " << name;
    return m;
}

void Fixture::undo_to(UNDO_PYX_mark_t mark) { EXPECT_EQ(UNDO_PYX_undo_to_mark(mark, nullptr), 0); }

void Fixture::start_journal()
{
    HOST_journal_clear();
    HOST_journal_enable(true);
}

// The lines are copied before the journal is cleared. Recording stays on, so later calls are
// journalled until it is switched off.
std::vector<std::string> Fixture::journal_lines()
{
    std::vector<std::string> lines = HOST_journal_lines();
    HOST_journal_clear();
    return lines;
}

std::string JournalName(VORN::OM::TaggedObject* builder)
{
    char* name = builder->ask_journal_class_name();
    std::string text = name;
    // The name is a host allocation the caller must free, hence the copy into a string first.
    SM_free(name);
    return text;
}

// Each line is tested at its very start only; an empty prefix list keeps nothing.
std::vector<std::string> Only(const std::vector<std::string>& lines, std::initializer_list<std::string_view> prefixes)
{
    std::vector<std::string> kept;
    for (const std::string& line : lines)
        for (std::string_view prefix : prefixes)
            if (line.rfind(prefix, 0) == 0) {
                kept.push_back(line);
                // Stops at the first match, so a line that fits two prefixes is kept once.
                break;
            }
    return kept;
}

} // namespace mtest
