#include "operations.hpp"
#include "dostrel/error.hpp"

CORVANE_DEFINE_KIND(PMOP);
CORVANE_DEFINE_KIND(WEOP);
CORVANE_DEFINE_KIND(PMOP_fc);
CORVANE_DEFINE_KIND(SCOPR);

namespace {
const char* const kFile = "operations";

template <class Kind>
Kind* checkedKind(PARAM* param, const char* call)
{
    if (!param)
        ERROR_raise(kFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "%s received no PARAM object.", call);
    if (!VORN::OM::IsSubClass(param->GetClassId(), Kind::ClassId))
        ERROR_raise(kFile, __LINE__, PARAM_ERROR_BAD_CLASS, "%s needs a %s, not %s %s.", call, Kind::ClassName,
                    OM_ask_class_name(param->GetClassId()), corvane::NameOf(param));
    return static_cast<Kind*>(param);
}
} // namespace

int PMOP_ask_cdepty(PMOP* pmop) { return checkedKind<PMOP>(pmop, "PMOP_ask_cdepty")->ask_int(236); }

void PMOP_set_cdepty(PMOP* pmop, int type) { checkedKind<PMOP>(pmop, "PMOP_set_cdepty")->set_int(236, type); }

void PMOP_set_topoff(PMOP* pmop, int topOff) { checkedKind<PMOP>(pmop, "PMOP_set_topoff")->set_int(315, topOff); }

int WEOP__ask_rough_passes(PARAM* param) { return checkedKind<WEOP>(param, "WEOP__ask_rough_passes")->m_roughPasses; }

int WEOP__ask_finish_passes(PARAM* param)
{
    return checkedKind<WEOP>(param, "WEOP__ask_finish_passes")->m_finishPasses;
}

void HOST_set_wire_passes(WEOP* operation, int rough, int finish)
{
    WEOP* o = checkedKind<WEOP>(operation, "HOST_set_wire_passes");
    o->m_roughPasses = rough;
    o->m_finishPasses = finish;
}

int SCOPR_ask_dpm_type(PARAM* param) { return checkedKind<SCOPR>(param, "SCOPR_ask_dpm_type")->m_dpmType; }

void HOST_set_dpm_type(SCOPR* operation, int type)
{
    checkedKind<SCOPR>(operation, "HOST_set_dpm_type")->m_dpmType = type;
}
