// File-local without an unnamed namespace: a static function, a namespace-scope constant, a type, an
// enumerator, and a macro left defined.
static int twice(int v) { return 2 * v; }
constexpr double kRadian = 0.017453292519943295;
struct Row {
    int item;
};
enum Side { kLeft, kRight };
#define CHECKED(x) (x)

int KindsA() { return CHECKED(twice(Row{kLeft}.item)) + static_cast<int>(kRadian); }
