// The same aliases as overload_a.cpp, which is no clash, and a helper of the same name, which is.
#include <string>
#include <vector>

namespace {
namespace CB = std;
using Lines = std::vector<std::string>;

bool Has(const std::string& text, char c) { return text.find(c) != std::string::npos; }
} // namespace

bool OverloadB(const std::string& text) { return Has(text, 'b'); }
