#pragma once
// Non-cutting-move objects of an operation (OPR::ask_ncm): one per kind, each with its engage, retract,
// traverse, approach and departure data. All of them are operation data, PARAMs the operation owns.
#include "corvane/param.hpp"

class OPR_data;
namespace corvane {
// Data and records made apart from the operation: the operation's, in its part.
void AdoptOperationData(OPR_data* data, const OPR* operation);
} // namespace corvane

// A PARAM that an operation owns; et0148 names the operation.
class HOST_API OPR_data : public PARAM {
public:
    using BaseKind = PARAM;
    static constexpr const char* ClassName = "VORN::OPR_data";
    static int ClassId;
    OPR_data(int a, void* b) : PARAM(a, b) {}
    // How many of its operation's records the data serves: 1 unless a test sets another count
    // (HOST_set_opr_data_count, corvane/record_manager.hpp); 0 for data its operation no longer uses.
    virtual int ask_count() const;

private:
    friend class OPR;
    friend void corvane::AdoptOperationData(OPR_data* data, const OPR* operation);
    friend void et0148(int count, const tag_t* data, tag_t* operations);
    tag_t m_operation = NULL_TAG;
};

// The operation of each operation data tag; 0 for a tag that names no operation data.
HOST_API void et0148(int count, const tag_t* data, tag_t* operations);

namespace Cam {

CORVANE_DECLARE_KIND(EngRetData, OPR_data, "VORN::Cam::EngRetData");

// Traverse, approach and departure data inherit their post commands (item 1600) as they do their moves.
class HOST_API TravData : public OPR_data {
public:
    using BaseKind = OPR_data;
    static constexpr const char* ClassName = "VORN::Cam::TravData";
    static int ClassId;
    TravData(int a, void* b) : OPR_data(a, b) {}

protected:
    bool inherits_item(int index) const override;
};

class HOST_API AppDepData : public OPR_data {
public:
    using BaseKind = OPR_data;
    static constexpr const char* ClassName = "VORN::Cam::AppDepData";
    static int ClassId;
    AppDepData(int a, void* b) : OPR_data(a, b) {}

protected:
    bool inherits_item(int index) const override;
};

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

    // A record takes over the data it is given (null: none); the data it held before goes. Undoable.
    void SetEngage(EngRetData* data);
    void SetRetract(EngRetData* data);
    void SetTraverse(TravData* data);
    void SetApproach(AppDepData* data);
    void SetDeparture(AppDepData* data);
    // The object a record made by NcmFactory belongs to (recorded only; 0 until set and for ask_ncm's). Undoable.
    tag_t AskOwner() const { return m_owner; }
    void SetOwner(tag_t owner);

    // Attributes, public for the registration rows: the data above in that order, owned; the owner.
    tag_t m_data[6] = {};
    static VORN::OM::AttributeId m_ownerAttId;
    tag_t m_owner = NULL_TAG;

private:
    void set_data(int slot, OPR_data* data);
};

// Records and data made apart from the operation, in its part, each knowing the operation (et0148). A record is
// the operation's once OPR::set_ncm_records hands it over. A tag that names no operation raises
// PARAM_ERROR_BAD_CLASS.
class HOST_API NcmFactory {
public:
    static Ncm* Create(tag_t operation);
};
class HOST_API EngRetDataFactory {
public:
    static EngRetData* Create(tag_t operation);
};
class HOST_API AppDepDataFactory {
public:
    static AppDepData* Create(tag_t operation);
};
class HOST_API TravDataFactory {
public:
    static TravData* Create(tag_t operation);
};

} // namespace Cam

// Test surface: the operation's ask_ncm answers null for the kind until the host reset (an operation whose core
// keeps no moves of that kind); the objects made before stay.
HOST_API void HOST_set_ncm_missing(OPR* operation, int kind);

// The core's check of an angle of the moves (the helical ramp angle): 0 for an angle above 0 and below 90
// degrees, CAMNCM_ERROR_ANGLE for any other.
inline constexpr int CAMNCM_ERROR_ANGLE = 1660101;
HOST_API int CAMNCM_validate_positive_angle(double angle);
