#pragma once
// The core's custom-data interface of wire geometry: a wire geometry keeps the list of boundary builders that its
// editor made, found by a run-time cast of its PARAM.
#include "operations.hpp"
#include "param.hpp"

class UICOMPJA_list;

namespace Cam {

class HOST_API IBndCustomData {
public:
    virtual ~IBndCustomData() = default;
    // The list given last (null: none); a list deleted since reads as none.
    UICOMPJA_list* GetBndCustomDataList() const;
    // Undoable; journalled "Cam::IBndCustomData::SetBndCustomDataList(<param>, <list tag or 0>)".
    void SetBndCustomDataList(UICOMPJA_list* list);

protected:
    // The PARAM that offers the interface, for the journal and the undo.
    virtual PARAM* BndCustomDataOwner() = 0;

private:
    friend class BndCustomDataUndo;
    tag_t m_list = NULL_TAG;
};

// A wire geometry group that offers the interface ("VORN::Cam::WireGeometryGroup").
class HOST_API WireGeometryGroup : public NCGRP, public IBndCustomData {
public:
    using BaseKind = NCGRP;
    static constexpr const char* ClassName = "VORN::Cam::WireGeometryGroup";
    static int ClassId;
    WireGeometryGroup(int a, void* b) : NCGRP(a, b) {}

protected:
    PARAM* BndCustomDataOwner() override { return this; }
};

// A wire geometry of the wire-operation kind that offers the interface ("VORN::Cam::WireGeometry").
class HOST_API WireGeometry : public WEOP, public IBndCustomData {
public:
    using BaseKind = WEOP;
    static constexpr const char* ClassName = "VORN::Cam::WireGeometry";
    static int ClassId;
    WireGeometry(int a, void* b) : WEOP(a, b) {}

protected:
    PARAM* BndCustomDataOwner() override { return this; }
};

} // namespace Cam
