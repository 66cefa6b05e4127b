#include "framework/CamBuilder_UdeSet.hpp"
#include "corvane/param.hpp"
#include "corvane/post.hpp"
#include "kelmora/list.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(UdeSet);
MERROW_FACTORY(UdeSet, (PARAM * param, int slot, int kind, int mode), (param, slot, kind, mode));

UdeSet* UdeSetFactory::Create(PARAM* param, int slot, int kind)
{
    // The operation a PARAM belongs to: itself, else up the single-parent chain.
    int mode = 0;
    constexpr int kMaxDepth = 1000;
    int depth = 0;
    for (PARAM* p = param; p && depth < kMaxDepth; p = p->ask_parent(), ++depth)
        if (OM::IsSubClass(p->GetClassId(), OPR::ClassId)) {
            mode = OPR_ask_machining_mode(static_cast<OPR*>(p));
            break;
        }
    return Create(param, slot, kind, mode);
}

#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(UdeSet, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
