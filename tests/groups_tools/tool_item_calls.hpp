#pragma once
// The journal of a lathe tool's item calls, as the tool tests read it.
#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace mtest {

// The calls on the items of tool T1 in order: (call, item).
inline std::vector<std::pair<std::string, int>> ToolItemCalls(const std::vector<std::string>& lines)
{
    std::vector<std::pair<std::string, int>> calls;
    for (const std::string& line : lines) {
        const auto open = line.find("(T1, ");
        if (open != std::string::npos && std::isdigit(static_cast<unsigned char>(line[open + 5])))
            calls.emplace_back(line.substr(0, open), std::atoi(line.c_str() + open + 5));
    }
    return calls;
}

inline bool IsItemWrite(const std::string& call) { return call.rfind("set_", 0) == 0 || call == "commit_real"; }

} // namespace mtest
