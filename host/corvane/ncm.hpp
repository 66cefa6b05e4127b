#pragma once
// Non-cutting-move objects of an operation (OPR::ask_ncm): one per kind, each with its engage, retract,
// traverse, approach and departure data. All of them are operation data, PARAMs the operation owns.
#include "corvane/param.hpp"

// A PARAM that an operation owns; et0148 names the operation.
class HOST_API OPR_data : public PARAM {
public:
    using BaseKind = PARAM;
    static constexpr const char* ClassName = "VORN::OPR_data";
    static int ClassId;
    OPR_data(int a, void* b) : PARAM(a, b) {}

private:
    friend class OPR;
    friend void et0148(int count, const tag_t* data, tag_t* operations);
    tag_t m_operation = NULL_TAG;
};

// The operation of each operation data tag; 0 for a tag that names no operation data.
HOST_API void et0148(int count, const tag_t* data, tag_t* operations);

namespace Cam {

CORVANE_DECLARE_KIND(EngRetData, OPR_data, "VORN::Cam::EngRetData");
CORVANE_DECLARE_KIND(TravData, OPR_data, "VORN::Cam::TravData");
CORVANE_DECLARE_KIND(AppDepData, OPR_data, "VORN::Cam::AppDepData");

// The moves of one kind. Kinds 1 to 4 inherit their items from kind 0, and each of their data from the same
// data of kind 0 (ask_parent); kind 0 inherits from nothing.
class HOST_API Ncm : public OPR_data {
public:
    using BaseKind = OPR_data;
    static constexpr const char* ClassName = "VORN::Cam::Ncm";
    static int ClassId;
    static VORN::OM::AttributeId m_dataAttId;
    Ncm(int a, void* b) : OPR_data(a, b) {}

    EngRetData* GetEngage() const;
    EngRetData* GetEngageClosed() const;
    EngRetData* GetRetract() const;
    TravData* GetTraverse() const;
    AppDepData* GetApproach() const;
    AppDepData* GetDeparture() const;

    // Attributes, public for the registration rows: the data above in that order, owned.
    tag_t m_data[6] = {};
};

} // namespace Cam
