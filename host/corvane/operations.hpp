#pragma once
// Kinds of operation of the CAM core and the calls the core offers on them.
#include "corvane/param.hpp"

// Planar-type milling operations.
CORVANE_DECLARE_KIND(PMOP, OPR, "VORN::PMOP");

// The depth type of planar milling (item 236) and the top-off switch (item 315); the writes
// go through set_int.
HOST_API int PMOP_ask_cdepty(PMOP* pmop);
HOST_API void PMOP_set_cdepty(PMOP* pmop, int type);
HOST_API void PMOP_set_topoff(PMOP* pmop, int topOff);

// Face milling, a planar-type operation.
CORVANE_DECLARE_KIND(PMOP_fc, PMOP, "VORN::PMOP_fc");

class WEOP;
// A PARAM that is no WEOP raises PARAM_ERROR_BAD_CLASS.
HOST_API int WEOP__ask_rough_passes(PARAM* param);
HOST_API int WEOP__ask_finish_passes(PARAM* param);
// Test surface: a new WEOP has one rough pass and no finish pass.
HOST_API void HOST_set_wire_passes(WEOP* operation, int rough, int finish);

// Wire-EDM operations; they cut in rough passes and then finish passes.
class HOST_API WEOP : public OPR {
public:
    using BaseKind = OPR;
    static constexpr const char* ClassName = "VORN::WEOP";
    static int ClassId;
    WEOP(int a, void* b) : OPR(a, b) {}

private:
    friend int WEOP__ask_rough_passes(PARAM* param);
    friend int WEOP__ask_finish_passes(PARAM* param);
    friend void HOST_set_wire_passes(WEOP* operation, int rough, int finish);
    int m_roughPasses = 1;
    int m_finishPasses = 0;
};

class SCOPR;
// The type of the drive method of a surface-contouring operation; a PARAM of another kind raises
// PARAM_ERROR_BAD_CLASS.
HOST_API int SCOPR_ask_dpm_type(PARAM* param);
// Test surface: a new SCOPR has drive type 0.
HOST_API void HOST_set_dpm_type(SCOPR* operation, int type);

// Surface-contouring operations, with the type of their drive method.
class HOST_API SCOPR : public OPR {
public:
    using BaseKind = OPR;
    static constexpr const char* ClassName = "VORN::SCOPR";
    static int ClassId;
    SCOPR(int a, void* b) : OPR(a, b) {}

private:
    friend int SCOPR_ask_dpm_type(PARAM* param);
    friend void HOST_set_dpm_type(SCOPR* operation, int type);
    int m_dpmType = 0;
};
