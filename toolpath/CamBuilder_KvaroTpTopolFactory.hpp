#pragma once
#include "framework/CamBuilder_Export.hpp"

class OPR;
struct CMEM_pool_s;

namespace Cam {
class TPTopol;
} // namespace Cam

namespace VORN::CamBuilder {

class MERROW_API KvaroTpTopolFactory {
public:
    // A topology of the operation's path, its node factory in the pool; the caller owns it (delete), composes and
    // traverses it.
    static Cam::TPTopol* MakeKvaroTpTopol(OPR* operation, CMEM_pool_s* pool);
};

} // namespace VORN::CamBuilder
