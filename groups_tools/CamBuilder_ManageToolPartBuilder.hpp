#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"
#include "wendal/vector3.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int ManageToolPartBuilderClassId;

// The solid tool part behind a tool: its mounting junction and its R1 tool-tip junction (coordinate systems of
// the part), the tracking point the tool-tip junction stands at, its cutting geometries and whether it is exported
// with the tool. A replaced junction is hidden at once and deleted by the commit that writes its successor; the WCS
// follows the tool-tip junction.
class MERROW_API ManageToolPartBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(ManageToolPartBuilder);

public:
    virtual void UpdateMountingJunctionTag(tag_t junction);
    virtual void UpdateR1ToolTipJunctionTag(tag_t junction, int clusterValue);
    // Moves the tool-tip junction to another tracking point of a turning tool's nose.
    virtual void AdjustR1ToolTipJunctionTag(int clusterValue);
    virtual void SetCuttingGeometries(int count, const tag_t* tags);
    // A host-heap array the caller frees with SM_free (null when none); 0 when it cannot be filled.
    virtual int GetCuttingGeometries(tag_t** tags) const;
    virtual int GetNumCuttingGeometries() const { return m_cuttingGeometries.size(); }

    char* ask_journal_class_name() override;
    int validate_nothrow() override { return JAX_BASE_BUILDER::validate_nothrow(); }
    void CommitToImpl() override;

    // The origin of the junction csys moved from tracking point fromCluster to toCluster of a nose of that radius;
    // false when either is 0.
    bool ComputeNewCsysOrigin(tag_t csys, double radius, int fromCluster, int toCluster, double* const origin) const;
    // The tool tip seen from the mounting junction, in the tool tip's axes; false unless both junctions are set.
    bool ComputeTrackPointOffsetsFromJunctions(double* x, double* y) const;
    // The corner radius of the turning tool that refers to this builder (a grooving tool's own, else the nose
    // radius); false without one.
    bool GetCutterRadius(double* radius) const;

    tag_t GetMountingJunctionTag() const { return m_mountingJunctionTag; }
    // The junction the owning tool wrote over this builder's at its commit, as a fresh builder would read it:
    // nothing is retired, so that the next commit neither writes nor deletes anything for it.
    void FollowMountingJunctionTag(tag_t junction) { merrow::glue::Store(this, m_mountingJunctionTag, junction); }
    tag_t GetR1ToolTipJunctionTag() const { return m_r1ToolTipJunctionTag; }
    int GetR1ToolTipClusterValue() const { return m_r1ToolTipClusterValue; }
    bool GetExportToolPartToggleState() const { return m_exportToolPartToggleState; }
    void SetExportToolPartToggleState(bool exported) { merrow::glue::Store(this, m_exportToolPartToggleState, exported); }

protected:
    ManageToolPartBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002. Junctions that are not usable are left out.
    void InitCreate(PARAM* param);
    void SetR1ToolTipClusterValue(int clusterValue) { merrow::glue::Store(this, m_r1ToolTipClusterValue, clusterValue); }

private:
    // The difference of the origins of a and b in a's axes.
    bool ComputeCsysDelta(tag_t a, tag_t b, Math::Vector3* delta) const;
    void AdjustWcsToR1ToolTipJunction() const;
    int GetClusterValueOfFirstTrackingPoint() const;
    OM::Object* GetReferencingBuilderOfClass(int classId) const;

#define ManageToolPartBuilder_ATTRIBUTES(A)                                                                          \
    A(bool, exportToolPartToggleState)                                                                               \
    A(tag_t, mountingJunctionTag)                                                                                    \
    A(tag_t, r1ToolTipJunctionTag)                                                                                   \
    A(int, r1ToolTipClusterValue)                                                                                    \
    A(OM::Vla<tag_t>, cuttingGeometries)
    MERROW_ATTRIBUTES(ManageToolPartBuilder_ATTRIBUTES);
};

class MERROW_API ManageToolPartBuilderFactory {
public:
    static ManageToolPartBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
