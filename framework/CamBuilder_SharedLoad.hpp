#pragma once
// A copy of a builder holds the load its original took: the PARAM is unloaded only with the last builder that
// holds it, so neither side unloads what the other still edits.
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"

namespace VORN::CamBuilder {

// Whether another live object of the class refers to the PARAM and, by `holds`, still holds its load.
// A template, not a std::function: a type-erased callable would name its lambda's type among the exports.
template <class Holds>
bool AnotherHoldsTheLoad(const OM::Object* self, const PARAM* param, int classId, const Holds& holds)
{
    OM::Object** referrers = nullptr;
    const int n = OM_ask_referencing_top_objects(param, classId, &referrers);
    bool held = false;
    for (int i = 0; i < n && !held; ++i)
        held = referrers[i] != self && holds(referrers[i]);
    SM_free(referrers);
    return held;
}

} // namespace VORN::CamBuilder
