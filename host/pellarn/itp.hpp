#pragma once
// The surface-contouring processors of the interpolated drive surface: the curve-mesh extraction that proposes
// flow and cross curves from drive geometry, and the processor that builds the surface from them. Both scripted.
#include "trevalt/dpmitp.hpp"

#include <string>
#include <vector>

namespace Cam {

class HOST_API CurveMeshExtractor {
public:
    // Over a CAM geometry list of the drive geometry, within the tolerance; recorded (HOST_curve_mesh_calls).
    CurveMeshExtractor(RING_header_s* geometry, double tolerance);
    // The chains a test scripted (HOST_script_curve_mesh); none by default.
    void GetFlowCross(DPMITP_chains* flow, DPMITP_chains* cross) const;
};

class HOST_API ItpDriveSurfaceProcessor {
public:
    explicit ItpDriveSurfaceProcessor(DPMITP* dpm) : m_dpm(dpm) {}
    // Builds the surface of the flow and cross curves (CAM geometry lists; null for none) by the method: what a
    // test scripted (true by default). Recorded (HOST_itp_process_calls) and journalled as
    // ItpDriveSurfaceProcessor::Process(D, [<flow entities>], [<cross entities>], <method>).
    bool Process(RING_header_s* flow, RING_header_s* cross, int method);

private:
    DPMITP* m_dpm;
};

} // namespace Cam

// Test surface; forgotten at the reset.
struct HOST_CurveMeshCall {
    std::vector<tag_t> entities;
    double tolerance;
};
HOST_API void HOST_script_curve_mesh(const DPMITP_chains& flow, const DPMITP_chains& cross);
HOST_API std::vector<HOST_CurveMeshCall> HOST_curve_mesh_calls();
// One item of a list the processor was given: its entity, flag and whether it carried key-57 data.
struct HOST_ItpItem {
    tag_t entity;
    int flag;
    bool cutapp;
    double tolerance;
    int holeStatus;
    int materialSide;
};
struct HOST_ItpProcessCall {
    std::vector<HOST_ItpItem> flow, cross;
    int method;
};
HOST_API void HOST_script_itp_process(bool result);
HOST_API std::vector<HOST_ItpProcessCall> HOST_itp_process_calls();
