#pragma once
// The library builds with hidden visibility: only what is marked here is exported. Every class is
// exported whole (members, vtable, type info) with its factory class and its class id, as are the
// free functions callers use; the rest (glue statics, unnamed-namespace helpers, what only the
// object manager calls) stays inside the library and costs nothing at load.
#define MERROW_API __attribute__((visibility("default")))
// A member of an exported class that only the object manager calls.
#define MERROW_HIDDEN __attribute__((visibility("hidden")))
