// Each of kinds_a.cpp's file-local names once more, a use of its macro's name, and a using-directive at
// namespace scope; an external function and an alias of its own are no clash.
#include <string>

namespace {
using namespace std::string_literals;
int twice(double v) { return static_cast<int>(2 * v); }
const double kRadian = 0.0174533;
struct Row {
    double value;
};
enum class Kind { kLeft };
int kRight = 1;
} // namespace

int CHECKED = 0;
using Alias = int;
int KindsB() { return twice(Row{1.0}.value) + kRight + CHECKED + static_cast<int>(kRadian) + static_cast<int>(Kind::kLeft); }
