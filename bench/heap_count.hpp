#pragma once
// Bytes the C++ heap has given out and not yet taken back, counted by the binary's own operator new
// (heap_count.cpp, linked into the binaries that read it).
namespace merrow::bench {
long CppHeapBytes();
} // namespace merrow::bench
