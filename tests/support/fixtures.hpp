#pragma once
// A small language to build a work part with group trees and operations:
//
//   mtest::Fixture f;                         // work part in millimetres
//   NCGRP* g = f.group("G");                  // a geometry group
//   OPR* o = f.operation("O", g);             // inherits from G
//   g->set_real(5204, 2.0);                   // items through the PARAM itself
//   f.not_applicable(o, {278, 5208});
//
// It makes the core's display templates first (corvane/display.hpp), so that they are there before a test counts.
// Everything it makes belongs to the host and goes with the host reset after the test.
#include "corvane/param.hpp"
#include "fendrel/undo.hpp"
#include "kelmora/part.hpp"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace mtest {

// The other parents of an operation: one per group view, and its tool.
struct Parents {
    NCGRP* program = nullptr;
    NCGRP* method = nullptr;
    NCGRP* machine = nullptr;
    NCGRP* geometry = nullptr;
    CUTTER* tool = nullptr;
};

class Fixture {
public:
    enum Units { Millimetre = 0, Inch = 1 };
    explicit Fixture(Units units = Millimetre);

    tag_t part() const { return m_part; }

    // Groups of each view; parent null makes a root.
    NCGRP* program(const char* name, NCGRP* parent = nullptr);
    NCGRP* method(const char* name, NCGRP* parent = nullptr);
    NCGRP* geometry(const char* name, NCGRP* parent = nullptr);
    NCGRP* machine(const char* name, NCGRP* parent = nullptr);
    NCGRP* group(const char* name, NCGRP* parent = nullptr) { return geometry(name, parent); }

    // An operation inheriting from parent, with its other parents and tool.
    OPR* operation(const char* name, NCGRP* parent, const Parents& others = {});
    UDOP* udop(const char* name, NCGRP* parent, const Parents& others = {});
    CUTTER* tool(const char* name, NCGRP* parent = nullptr);

    // Any registered kind of PARAM, e.g. f.make<PMOP>("P", g).
    template <class Kind>
    Kind* make(const char* name, PARAM* parent = nullptr)
    {
        return static_cast<Kind*>(adopt(HOST_create<Kind>(name, parent)));
    }
    template <class Kind>
    Kind* make_operation(const char* name, NCGRP* parent, const Parents& others = {})
    {
        return static_cast<Kind*>(wire(make<Kind>(name, parent), others));
    }

    // Items that do not apply (status 2) to one object.
    static void not_applicable(PARAM* object, std::initializer_list<int> items);

    // Undo marks of the part.
    UNDO_PYX_mark_t mark(const char* name = "fixture");
    void undo_to(UNDO_PYX_mark_t mark);

    // The journal from here on: start() clears and switches it on, lines() reads and clears.
    static void start_journal();
    static std::vector<std::string> journal_lines();
    // The journal lines one call writes.
    template <class F>
    static std::vector<std::string> journal_of(F&& call)
    {
        start_journal();
        call();
        return journal_lines();
    }
    // The same with the PARAM accessor each entry names in place of its call ("set_double(R, 2740, 0.1)").
    struct ShowAccessors {};
    template <class F>
    static std::vector<std::string> journal_of(F&& call, ShowAccessors)
    {
        start_journal();
        call();
        std::vector<std::string> lines = HOST_journal_accessor_lines();
        HOST_journal_clear();
        return lines;
    }

private:
    PARAM* adopt(PARAM* object);
    OPR* wire(OPR* operation, const Parents& others);
    NCGRP* group_of(int kind, const char* name, NCGRP* parent);
    tag_t m_part = NULL_TAG;
};

// The journal class name a builder answers.
std::string JournalName(VORN::OM::TaggedObject* builder);

// The lines that begin with one of the prefixes, in order.
std::vector<std::string> Only(const std::vector<std::string>& lines, std::initializer_list<std::string_view> prefixes);

} // namespace mtest
