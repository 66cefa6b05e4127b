#pragma once
// The factories of the library a test is built against: a source the configure step writes from the library's
// headers (cmake/MerrowDocs.cmake) defines Factories(), a row per factory class.
#include "corvane/param.hpp"
#include "dostrel/om.hpp"

#include <vector>

namespace mtest::noparam {

using Create = VORN::OM::MethodicObject* (*)(PARAM*);

struct Factory {
    const char* name;
    Create create; // null: the factory takes no single PARAM
};

// The factory's Create called with one PARAM, where it has one.
template <class F>
constexpr Create CreateOf()
{
    if constexpr (requires(PARAM* p) { F::Create(p); })
        return [](PARAM* p) -> VORN::OM::MethodicObject* { return F::Create(p); };
    else
        return nullptr;
}

// Every factory class, by class name.
const std::vector<Factory>& Factories();

} // namespace mtest::noparam
