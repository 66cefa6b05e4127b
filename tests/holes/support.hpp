#pragma once
// What the hole-making and point-to-point tests share: finding calls in a journal and checking their order.
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace htest {

using Lines = std::vector<std::string>;

// The position of the first line with that call to the object and item; -1 for none.
inline int WriteOf(const Lines& lines, const std::string& object, int item)
{
    const std::string key = "(" + object + ", " + std::to_string(item);
    auto at = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.find(key + ",") != l.npos || l.find(key + ")") != l.npos;
    });
    return at == lines.end() ? -1 : static_cast<int>(at - lines.begin());
}

inline int LineOf(const Lines& lines, const std::string& line)
{
    auto at = std::find(lines.begin(), lines.end(), line);
    return at == lines.end() ? -1 : static_cast<int>(at - lines.begin());
}

// Each position is there and after the one before.
inline void ExpectAscending(const std::vector<int>& positions)
{
    for (std::size_t i = 0; i < positions.size(); ++i) {
        EXPECT_GE(positions[i], 0) << "position " << i;
        if (i > 0) {
            EXPECT_GT(positions[i], positions[i - 1]) << "position " << i;
        }
    }
}

} // namespace htest
