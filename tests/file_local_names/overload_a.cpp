// Two sources whose helpers differ only in their parameters: compiled as one unit they would overload.
#include <string>
#include <vector>

namespace {
namespace CB = std;
using Lines = std::vector<std::string>;

bool Has(const Lines& lines, const std::string& line)
{
    for (const std::string& l : lines)
        if (l == line)
            return true;
    return false;
}
} // namespace

bool OverloadA(const Lines& lines) { return Has(lines, "a"); }
