// Names of its own only; the macro it defines it takes back.
namespace {
#define CLEAN_TWICE(x) (2 * (x))
int cleanATwice(int v) { return CLEAN_TWICE(v); }
#undef CLEAN_TWICE
} // namespace

int CleanA() { return cleanATwice(1); }
