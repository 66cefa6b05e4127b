#pragma once
// What the tests of the milling and planar operation bases share, in both libraries (their older forms' tests in
// tests/older/ as well): the journal lines of operation O's items, every attribute as text, and a planar
// operation whose values pass the checks of either form.
#include "corvane/param.hpp"
#include "corvane/planar.hpp"
#include "dostrel/om.hpp"
#include "support/fixtures.hpp"

#include <cstddef>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace milltest {

using Lines = std::vector<std::string>;

// The lines that hold the needle, in order.
inline Lines Containing(const Lines& lines, const std::string& needle)
{
    Lines found;
    for (const std::string& line : lines)
        if (line.find(needle) != std::string::npos)
            found.push_back(line);
    return found;
}

// The item of a journal line of the operation ("set_int(O, 278, 1)" gives 278), -1 for other lines.
inline int ItemOf(const std::string& line)
{
    const std::size_t at = line.find("(O, ");
    if (at == std::string::npos)
        return -1;
    try {
        return std::stoi(line.substr(at + 4));
    } catch (...) {
        return -1;
    }
}

// The lines that write one of the items, in order.
inline Lines WritesOf(const Lines& lines, std::initializer_list<int> items)
{
    Lines found;
    for (const std::string& line : lines)
        for (int item : items)
            if (ItemOf(line) == item)
                found.push_back(line);
    return found;
}

// Each item shows, its first line after the first line of the item before it.
inline void ExpectItemsInOrder(const Lines& lines, const std::vector<int>& items)
{
    std::size_t previous = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::size_t k = 0;
        while (k < lines.size() && ItemOf(lines[k]) != items[i])
            ++k;
        EXPECT_LT(k, lines.size()) << "item " << items[i] << " not in the journal";
        if (i > 0) {
            EXPECT_LT(previous, k) << "item " << items[i - 1] << " comes after item " << items[i];
        }
        previous = k;
    }
}

// Every attribute of the object as text.
inline std::string Snapshot(const VORN::OM::Object* object)
{
    std::string text;
    for (const HOST_Attribute& a : HOST_attributes(object))
        text += a.name + "=" + a.value + "\n";
    return text;
}

// A planar operation O under a group G whose tolerances pass, with a tool T1 of diameter 10.
struct PlanarOperationParts {
    NCGRP* group = nullptr;
    CUTTER* tool = nullptr;
    PMOP* op = nullptr;
};
inline PlanarOperationParts MakePlanarOperation(mtest::Fixture& f)
{
    PlanarOperationParts parts;
    parts.group = f.group("G");
    parts.tool = f.tool("T1");
    const double tolerances[2] = {0.03, 0.03};
    parts.group->set_2d(109, tolerances);
    parts.group->set_int(319, 1);
    parts.tool->set_length(1000, 10.0);
    parts.op = f.make_operation<PMOP>("O", parts.group, {.tool = parts.tool});
    return parts;
}

// Values of the operation's own that let the checks of either form pass: the trochoidal widths and stepover
// limit, the corner angles.
inline void GivePassingPlanarValues(PMOP* op)
{
    op->set_length(391, 5.0);
    op->set_length(455, 2.0);
    op->set_real(453, 100.0);
    op->set_length(451, 4.0);
    op->set_real(205, 170.0);
    op->set_real(206, 10.0);
}

// The planar operation above, with passing values of its own.
struct PlanarOperationTest : ::testing::Test {
    mtest::Fixture f;
    PlanarOperationParts parts = MakePlanarOperation(f);
    NCGRP* g = parts.group;
    CUTTER* tool = parts.tool;
    PMOP* op = parts.op;

    PlanarOperationTest() { GivePassingPlanarValues(op); }
};

} // namespace milltest
