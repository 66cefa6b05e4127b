#pragma once
// The core's definition of a tool-path trim, as the trim dialog keeps it: what to trim with, the side to keep, how to
// connect the cut ends and through which clearance plane.
#include "dostrel/om.hpp"

struct RING_header_s;
struct CMEM_pool_s;

namespace Cam {

class HOST_API TrimToolPathData : public VORN::OM::TaggedObject {
public:
    // Plane, line, temporary boundary, permanent boundary.
    enum TrimGeom : int {};
    enum KeepSide : int {};
    // 0: through the clearance plane.
    enum ConnectMethod : int {};
    // 0: the operation's clearance plane; 1: a plane object.
    enum ClearancePlaneSource : int {};

    TrimToolPathData(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_trimGeomAttId, m_keepSideAttId, m_connectionMethodAttId,
        m_clearancePlaneSourceAttId, m_hasOprClrPlaneAttId, m_uiParamAttId, m_memPoolAttId, m_permBndAttId,
        m_clearancePlaneAttId, m_tempBndAttId, m_trimPlaneOriginAttId, m_directionAttId, m_trimVectorAttId;

    // Every setter is undoable.
    TrimGeom GetTrimGeom() const { return static_cast<TrimGeom>(m_trimGeom); }
    void SetTrimGeom(TrimGeom geometry);
    KeepSide GetKeepSide() const { return static_cast<KeepSide>(m_keepSide); }
    void SetKeepSide(KeepSide side);
    ConnectMethod GetConnectionMethod() const { return static_cast<ConnectMethod>(m_connectionMethod); }
    void SetConnectionMethod(ConnectMethod method);
    ClearancePlaneSource GetClearancePlaneSource() const
    {
        return static_cast<ClearancePlaneSource>(m_clearancePlaneSource);
    }
    void SetClearancePlaneSource(ClearancePlaneSource source);
    bool HasOperationClrPlane() const { return m_hasOprClrPlane; }
    void SetOperationHasClrPlane(bool has);
    void* GetUiParam() const { return m_uiParam; }
    void SetUiParam(void* data);
    CMEM_pool_s* GetMemPool() const { return static_cast<CMEM_pool_s*>(m_memPool); }
    void SetMemPool(CMEM_pool_s* pool);
    tag_t GetPermBnd() const { return m_permBnd; }
    void SetPermBnd(tag_t boundary);
    tag_t GetClearancePlane() const { return m_clearancePlane; }
    void SetClearancePlane(tag_t plane);
    RING_header_s* GetTempBnd() const { return static_cast<RING_header_s*>(m_tempBnd); }
    void SetTempBnd(RING_header_s* boundary);
    // Writes m_trimPlaneOrigin, m_direction or m_trimVector, named by its id; undoable. Another id raises 580103.
    void SetTriple(const VORN::OM::AttributeId& att, const double values[3]);
    const double* GetTrimPlaneOrigin() const { return m_trimPlaneOrigin; }
    const double* GetDirection() const { return m_direction; }
    const double* GetTrimVector() const { return m_trimVector; }

    // Attributes, public for the registration rows.
    int m_trimGeom;
    int m_keepSide;
    int m_connectionMethod;
    int m_clearancePlaneSource;
    bool m_hasOprClrPlane;
    void* m_uiParam;
    void* m_memPool;
    tag_t m_permBnd;
    tag_t m_clearancePlane;
    void* m_tempBnd;
    double m_trimPlaneOrigin[3];
    double m_direction[3];
    double m_trimVector[3];
};

struct HOST_API TrimToolPathDataFactory {
    // A new definition of zeros in the work part.
    static TrimToolPathData* Create();
};

} // namespace Cam
