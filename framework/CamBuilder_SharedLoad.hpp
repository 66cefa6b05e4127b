#pragma once
// A copy of a builder holds the load its original took: the PARAM is unloaded only with the last builder that
// holds it, so neither side unloads what the other still edits.
#include "corvane/param.hpp"
#include "dostrel/om.hpp"

namespace VORN::CamBuilder {

// The first live object of the class but self that refers to the object and passes `test`; null when none.
// Stops at the first found, so asking costs the same however many builders edit the object.
// A template, not a std::function: a type-erased callable would name its lambda's type among the exports.
template <class Test>
OM::Object* FirstOtherReferrer(const OM::Object* self, const OM::Object* object, int classId, const Test& test)
{
    struct Asked {
        const OM::Object* self;
        const Test* test;
    } asked{self, &test};
    return OM_find_referencing_top_object(object, classId, [](OM::Object* o, void* data) {
        const auto* a = static_cast<const Asked*>(data);
        return o != a->self && (*a->test)(o);
    }, &asked);
}

// Whether another live object of the class refers to the PARAM and, by `holds`, still holds its load.
template <class Holds>
bool AnotherHoldsTheLoad(const OM::Object* self, const PARAM* param, int classId, const Holds& holds)
{
    return FirstOtherReferrer(self, param, classId, holds) != nullptr;
}

} // namespace VORN::CamBuilder
