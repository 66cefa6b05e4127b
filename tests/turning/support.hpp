#pragma once
// What the thread-turning tests share: a thread operation of subtype 540 and the journal of its items' calls.
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "support/fixtures.hpp"
#include "wendal/eq.hpp"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ttest {

struct ThreadOperationTest : ::testing::Test {
    using Lines = std::vector<std::string>;
    using Fixture = mtest::Fixture;

    Fixture f;
    NCGRP* g = f.group("G");
    TTDOPR* op = f.make_operation<TTDOPR>("T", g);

    ThreadOperationTest()
    {
        HOST_set_subtype(op, 540);
        HOST_set_length_tolerance(0.001);
    }
    // The calls on T's items as "call(item)", and every other journal line as it stands, in order.
    static Lines Calls(const Lines& lines)
    {
        Lines out;
        for (const std::string& line : lines) {
            const std::size_t at = line.find("(T, ");
            if (at == std::string::npos)
                out.push_back(line);
            else if (line.rfind("ask_", 0) != 0)
                out.push_back(line.substr(0, at) + "(" + std::to_string(std::atoi(line.c_str() + at + 4)) + ")");
        }
        return out;
    }
    template <class F>
    static Lines CallsOf(F&& call)
    {
        return Calls(Fixture::journal_of(call, Fixture::ShowAccessors{}));
    }
    // Only the calls on these items, in order.
    static Lines OnItems(const Lines& calls, const std::vector<int>& items)
    {
        Lines out;
        for (const std::string& c : calls)
            for (int item : items)
                if (c.size() > 2 && c.find("(" + std::to_string(item) + ")") != std::string::npos)
                    out.push_back(c);
        return out;
    }
};

} // namespace ttest
