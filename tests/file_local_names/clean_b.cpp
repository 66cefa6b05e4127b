// Names of its own only, and the same external declarations as clean_a.cpp, which are no clash.
int CleanA();
namespace {
int cleanBTwice(int v) { return 2 * v + CleanA(); }
} // namespace

int CleanB() { return cleanBTwice(1); }
