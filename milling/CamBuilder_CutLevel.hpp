#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"
#include "wendal/math.hpp"

class PARAM;
class PMOP;
struct CLV_s;
struct CMEM_pool_s;
struct RING_node_s;
struct MTX3_s;
struct DSS_TEMP_view_spec_s;

namespace VORN::CamBuilder {

class DepthPerCut;
class InheritableToolDepBuilder;
class RangeDefinition;

extern MERROW_API int CutLevelClassId;

// How the ranges come about; the values of the core's range types.
enum JA_CUT_LEVEL_range_types : int {
    JA_CUT_LEVEL_range_types_automatic = 0, // derived by the core; an edit of a level makes them user-defined
    JA_CUT_LEVEL_range_types_user_defined = 1,
    JA_CUT_LEVEL_range_types_single = 2, // one range between top and bottom
};

// How a range is subdivided; stored as the core's subdivision types 0, 2 and 1.
enum JA_CUT_LEVEL_types : int {
    JA_CUT_LEVEL_types_constant = 0,
    JA_CUT_LEVEL_types_optimized = 1, // only where IsOptimizedAllowed()
    JA_CUT_LEVEL_types_flat_levels = 2,
};

// Where a depth is measured from.
enum JA_CUT_LEVEL_measure_types : int {
    JA_CUT_LEVEL_measure_types_top_level = 0,
    JA_CUT_LEVEL_measure_types_previous_range = 1, // the first range: from the top level
    JA_CUT_LEVEL_measure_types_increment = 2,      // added to the range's present depth
    JA_CUT_LEVEL_measure_types_wcs = 3,            // from the WCS origin, along the normal
};

// The cut levels of the planar-type operations that machine in ranges of depth. The item edits a private copy
// of the operation's cut-level set, made at the first full load (UpdateData) in a pool of its own, mirrors each
// range of it in a RangeDefinition and replaces the operation's levels by the copy at commit. Over a PARAM that
// is no planar-type operation it holds nothing and writes nothing.
class MERROW_API CutLevel : public CamCiBaseBuilder {
    MERROW_OM_CLASS(CutLevel);
    friend class RangeDefinition;

public:
    void CommitToImpl() override;
    // Loads the levels, now and at every later refresh.
    void UpdateData() override;
    // Also 580105 where the commit would mirror a level naming an object that is gone (AskCommitRefusal).
    int validate_nothrow() override;
    char* ask_journal_class_name() override;
    void cascade_destroy() override;
    // The set, the view slot and the current level the copy names are the original's, in its pool: the copy
    // takes copies of them in a pool of its own.
    void post_copy() override;

    // Plunge milling: one range only.
    virtual bool IsOneRangeOnly();
    // Z-level and VAZL milling.
    virtual bool IsOptimizedAllowed();
    // Binds the top level to the level of a geometry object; 0 detaches it from its geometry. False when the
    // object gives no level, or for 0 on a top without geometry.
    virtual bool SetTopGeometry(unsigned int tag);
    // Moves the top level to a new shown height; a change within the length tolerance is none.
    virtual void SetTopZc(double zc);
    virtual void SetRangeType(JA_CUT_LEVEL_range_types type);
    virtual void SetCutLevelType(JA_CUT_LEVEL_types type);
    virtual JA_CUT_LEVEL_types GetCutLevelType();
    virtual void SetTopOffFlag(bool topOff);
    // The range operations do nothing (false, -1) for an index outside the list or a range whose level is gone.
    // A single range can be neither deleted nor added to.
    virtual void DeleteRange(int index);
    // A new level `depth` below the point the measure names; the new range's index, or -1.
    virtual int CreateRange(double depth, double depthPerCut, JA_CUT_LEVEL_measure_types measure, int index);
    virtual int CreateRangeWithGeometry(unsigned int tag, double depthPerCut);
    // The range's level moves to the object's level; 0 detaches it from its geometry.
    virtual bool SetRangeGeometry(int index, unsigned int tag);
    // A single range's depth per cut is the global one too.
    virtual void SetRangeDepthPerCut(int index, double depthPerCut);
    virtual void SetRangeDepth(int index, double depth, JA_CUT_LEVEL_measure_types measure);
    // Position in the range list, -1 for null or a range not in it.
    virtual int FindRangeIndex(RangeDefinition* range);
    // False for a null range or a depth that cannot be measured so.
    virtual bool GetRangeData(RangeDefinition* range, JA_CUT_LEVEL_measure_types measure, double* depth,
                              double* depthPerCut);
    // Gives the levels the global depth per cut when it changed; user-defined ranges only when asked.
    virtual void UpdateForGlobalDepth(bool userDefinedToo);
    virtual double GetGlobalDepthPerCut();
    virtual bool IsValidDatamPlane(unsigned int tag);
    // False only for user-defined ranges whose depths per cut differ.
    virtual bool IsLocalCutDepthsSame();
    // Made on first use.
    virtual CMEM_pool_s* GetMemoryPool();
    virtual bool HasUserLevels();
    // Whether the current level is the top, or the level of a range (then given unless `range` is null).
    virtual bool GetCurrentRange(bool* isTop, RangeDefinition** range);
    virtual void SetCurrentRange(bool isTop, RangeDefinition* range);
    // The level symbol at a point: the point moved onto the display origin's line along the normal, and the
    // corners of a square in the set's XY plane sized to the work view. False without a set.
    virtual bool CalculateDisplayData(Math::Point3* point, Math::Point3* origin, Math::Point3 corners[4]);
    // Depth below the top, depth per cut and geometry object of a level; nothing without a set or node.
    virtual void GetRangeDataFromNode(RING_node_s* node, double* depth, double* depthPerCut, unsigned int* face);
    virtual void GetTopPoint(Math::Point3* point);
    virtual bool GetRangePoint(RangeDefinition* range, Math::Point3* point);
    virtual void GetMatrix(MTX3_s* matrix);
    // Whether the level stays with the geometry: a level of the core's or one with a geometry object.
    virtual bool GetAssociativeStatus(bool isTop, RangeDefinition* range);
    // False when the WCS Z axis lies in the level planes.
    virtual bool IsTopZcAvailable();
    // The height at which a level plane at that height along the normal crosses the WCS Z axis.
    virtual double CalculateZcOffset(double height);
    virtual int GetLevelInformation(RangeDefinition* range, int* a, int* b);

    // Raises the object manager's index error at or beyond the length.
    RangeDefinition* GetRange(int index) const;
    int GetListLength() const { return m_rangeList.size(); }
    JA_CUT_LEVEL_range_types GetRangeType() const { return m_rangType; }
    double GetTopZc() const { return m_topZc; }
    int GetTopOffFlag() const { return m_topOffCriticalDepths; }
    unsigned int GetTopLevelObject() const { return m_topObject; }
    double GetTolerance() const { return m_tolerance; }
    double GetLengthTolerance() const { return m_lengthTolerance; }
    CLV_s* GetClv() const { return m_clv; }
    RING_node_s* GetCurrentNode() const { return m_currentNode; }
    DSS_TEMP_view_spec_s* GetViewSpec() const { return m_viewSpec; }
    bool IsDataValid() const { return m_dataValid; }
    DepthPerCut* GetDepthPerCutBuilder() const;
    InheritableToolDepBuilder* GetDistBelow() const;
    void GetDisplayOrigin(Math::Point3& origin) const;
    void GetNormal(Math::Vector3& normal) const;
    void SetDisplayOrigin(Math::Point3 origin);
    void SetViewSpec(DSS_TEMP_view_spec_s* viewSpec) { merrow::glue::Store(this, m_viewSpec, viewSpec); }

protected:
    CutLevel(int a, void* b) : CamCiBaseBuilder(a, b) {}
    ~CutLevel() override;
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
    // A changed depth per cut makes the commit mirror the levels in the ranges again, after its first write:
    // a level below the top naming an object that is gone cannot be mirrored (580105).
    int AskCommitRefusal(bool raise) override;

private:
    void Initialize() override;

    virtual void AlignPointWithDisplayOrigin(Math::Point3* point, Math::Point3* out);
    virtual RING_node_s* AskNodeFromRange(RangeDefinition* range);
    virtual bool GetRangeDepth(RangeDefinition* range, JA_CUT_LEVEL_measure_types measure, double* depth);
    virtual void UpdateRangeFromNode(RangeDefinition* range, RING_node_s* node);
    // The level an object defines: a point's own, a datum plane's origin, else the highest flat level of it.
    virtual bool GetGeometryLevelPoint(unsigned int tag, Math::Point3* point);
    virtual void ProcessRangeChange(RangeDefinition* range, Math::Point3* point);
    virtual void ProcessTopChange(unsigned int tag, Math::Point3* point);
    // Edits the node's level, or adds one, as a level of the user's; the node that holds it after.
    virtual RING_node_s* UpdateCutLevel(RING_node_s* node, unsigned int tag, Math::Point3* point, double depthPerCut,
                                        bool add);
    virtual double UpdateTopZc();
    virtual void UpdateTopLevel();
    virtual void StoreRangeType(JA_CUT_LEVEL_range_types type);
    virtual void BuildList();
    virtual void FullyLoadGeometry();

    void SetNormal(Math::Vector3 normal);
    void SetClv(CLV_s* clv) { merrow::glue::Store(this, m_clv, clv); }
    void SetMemoryPool(CMEM_pool_s* pool) { merrow::glue::Store(this, m_memoryPool, pool); }
    void SetCurrentNode(RING_node_s* node) { merrow::glue::Store(this, m_currentNode, node); }
    void SetDataValid(bool valid) { merrow::glue::Store(this, m_dataValid, valid); }
    void SetModified(bool modified) { merrow::glue::Store(this, m_hasModified, modified); }
    void SetFullyLoad(bool fullyLoad) { merrow::glue::Store(this, m_fullyLoad, fullyLoad); }
    void SetTolerance(double tolerance) { merrow::glue::Store(this, m_tolerance, tolerance); }
    void SetLengthTolerance(double tolerance) { merrow::glue::Store(this, m_lengthTolerance, tolerance); }
    void SetRange(int index, RangeDefinition* range);
    void SetListLength(int length);
    void implement_destroy();
    // A copy of the set in this item's pool.
    CLV_s* CopyOfSet(const CLV_s* set);
    // The PARAM when it is a planar-type operation, else null.
    PMOP* Pmop() const;
    // The range at the index, null outside the list.
    RangeDefinition* RangeAt(int index) const;
    // Whether loading the set turns its levels to the tool axis `axis`.
    static bool TurnsToToolAxis(PMOP* pmop, const CLV_s* set, double axis[3]);
    // The first object gone among those the commit would mirror in the ranges; 0 for none.
    tag_t GoneMirroredObject();
    // Adds a level of the user's at the point, which becomes current; the index of its range, or -1.
    int AddLevel(unsigned int tag, Math::Point3* point, double depthPerCut);

#define CutLevel_ATTRIBUTES(A)                                                                                       \
    A(double, topZc)                                                                                                 \
    A(double[3], displayOrigin)                                                                                      \
    A(double[3], normal)                                                                                             \
    A(double, tolerance)                                                                                             \
    A(double, lengthTolerance)                                                                                       \
    A(merrow::glue::OwnedRef<DepthPerCut>, depthPerCutBuilder, MERROW_ALLOWED("VORN::CamBuilder::DepthPerCut"))      \
    A(merrow::glue::OwnedRefVla<RangeDefinition>, rangeList, MERROW_ALLOWED("VORN::CamBuilder::RangeDefinition"))    \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, distanceBelow,                                              \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(CLV_s*, clv)                                                                                                   \
    A(CMEM_pool_s*, memoryPool)                                                                                      \
    A(RING_node_s*, currentNode)                                                                                     \
    A(DSS_TEMP_view_spec_s*, viewSpec)                                                                               \
    A(JA_CUT_LEVEL_range_types, rangType)                                                                            \
    A(int, cutLevelType)                                                                                             \
    A(int, topOffCriticalDepths)                                                                                     \
    A(tag_t, topObject)                                                                                              \
    A(bool, dataValid)                                                                                               \
    A(bool, hasModified)                                                                                             \
    A(bool, fullyLoad)
    MERROW_ATTRIBUTES(CutLevel_ATTRIBUTES);
#define CutLevel_KEPT(K) K(owned, ownPool)
    MERROW_KEPT(CutLevel_KEPT);

    // Not an attribute: the pool this item made. An undo may take m_memoryPool and m_clv back to what they were
    // while the builder still holds ranges and nodes of the set in it, so the pool goes with the object itself.
    CMEM_pool_s* m_ownPool = nullptr;
};

class MERROW_API CutLevelFactory {
public:
    static CutLevel* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
