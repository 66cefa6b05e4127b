#pragma once
// A copy of a builder holds the load its original took: the PARAM is unloaded only with the last builder that
// holds it, so neither side unloads what the other still edits.
#include "corvane/param.hpp"
#include "dostrel/om.hpp"

namespace VORN::CamBuilder {

// The builder takes or gives up the PARAM's load among the builders of the kind (a class id). The host keeps who
// holds it: an undo gives back the hold with the builder's flag, a copy holds what its original does, a builder
// destroyed holds nothing. Asking then costs the same however many other builders edit the PARAM.
inline void HoldLoad(OM::Object* self, int kind, const PARAM* param, bool holds)
{
    OM_set_hold(self, kind, holds ? param : nullptr);
}

// Whether another builder of the kind holds the PARAM's load.
inline bool AnotherHoldsTheLoad(const OM::Object* self, const PARAM* param, int kind)
{
    return OM_ask_other_holder(param, kind, self) != nullptr;
}

} // namespace VORN::CamBuilder
