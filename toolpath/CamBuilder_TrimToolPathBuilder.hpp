#pragma once
#include "corvane/trim_data.hpp"
#include "framework/CamBuilder_CamBuilder.hpp"
#include "wendal/math.hpp"
#include "wendal/vector3.hpp"

#include <vector>

struct CMEM_pool_s;
struct RING_header_s;

namespace VORN::CamBuilder {

extern MERROW_API int TrimToolPathBuilderClassId;

// A trim definition of the tool-path edit dialog. Its commit writes it into the core's trim data object, making
// one when the builder has none yet, and returns that object's tag.
class MERROW_API TrimToolPathBuilder : public CamBuilder {
    MERROW_OM_CLASS(TrimToolPathBuilder);

public:
    tag_t CommitImpl() override;
    int validate_nothrow() override { return 0; }
    char* ask_journal_class_name() override;
    // The trim line goes at the next update.

    Cam::TrimToolPathData::TrimGeom GetTrimGeom() const { return m_trimGeom; }
    void SetTrimGeom(Cam::TrimToolPathData::TrimGeom geometry) { Store(m_trimGeom, geometry); }
    Cam::TrimToolPathData::KeepSide GetKeep() const { return m_keep; }
    void SetKeep(Cam::TrimToolPathData::KeepSide side) { Store(m_keep, side); }
    Cam::TrimToolPathData::ConnectMethod GetConnMethod() const { return m_connMethod; }
    void SetConnMethod(Cam::TrimToolPathData::ConnectMethod method) { Store(m_connMethod, method); }
    Cam::TrimToolPathData::ClearancePlaneSource GetClearancePlaneSource() const { return m_clearancePlaneType; }
    void SetClearancePlaneSource(Cam::TrimToolPathData::ClearancePlaneSource source)
    {
        Store(m_clearancePlaneType, source);
    }
    Math::Point3 GetTrimPlaneOrigin() const { return {m_trimPlaneOrigin[0], m_trimPlaneOrigin[1], m_trimPlaneOrigin[2]}; }
    void SetTrimPlaneOrigin(const Math::Point3& origin) { StoreTriple(m_trimPlaneOrigin, origin.x, origin.y, origin.z); }
    Math::Vector3 GetTrimLineDir() const { return {m_dirOfTrimLine[0], m_dirOfTrimLine[1], m_dirOfTrimLine[2]}; }
    void SetTrimLineDir(const Math::Vector3& direction)
    {
        StoreTriple(m_dirOfTrimLine, direction.x, direction.y, direction.z);
    }
    Math::Vector3 GetDirection() const { return {m_direction[0], m_direction[1], m_direction[2]}; }
    void SetDirection(const Math::Vector3& direction) { StoreTriple(m_direction, direction.x, direction.y, direction.z); }
    void* GetUiParam() const { return m_uiParam; }
    void SetUiParam(void* data) { Store(m_uiParam, data); }
    RING_header_s* GetTempBnd() const { return m_tempBnd; }
    void SetTempBnd(RING_header_s* boundary) { Store(m_tempBnd, boundary); }
    CMEM_pool_s* GetMemPool() const { return m_pool; }
    void SetMemPool(CMEM_pool_s* pool) { Store(m_pool, pool); }
    tag_t GetPermBnd() const { return m_permBnd; }
    void SetPermBnd(tag_t boundary) { Store(m_permBnd, boundary); }
    tag_t GetTrimPlane() const { return m_trimPlane; }
    void SetTrimPlane(tag_t plane) { Store(m_trimPlane, plane); }
    tag_t GetTrimLine() const { return m_trimLine; }
    // A line given here is the builder's own: it goes with the builder unless a store still names it.
    void SetTrimLine(tag_t line);
    tag_t GetClearancePlane() const { return m_clearancePlane; }
    void SetClearancePlane(tag_t plane) { Store(m_clearancePlane, plane); }
    bool HasOperationClrPlane() const { return m_hasOprClrPlane; }
    void SetOperationHasClrPlane(bool has) { Store(m_hasOprClrPlane, has); }

protected:
    TrimToolPathBuilder(int a, void* b) : CamBuilder(a, b) {}
    // The data object (a Cam::TrimToolPathData) becomes the builder's object; null starts without one.
    void InitCreate(OM::MethodicObject* data);

private:
    // The settings of the data object, but not its points and directions.
    virtual void InitFromData(OM::MethodicObject* data);

    template <class T, class V>
    void Store(T& member, V value)
    {
        merrow::glue::StoreValue(this, member, value);
    }
    void StoreTriple(double (&member)[3], double x, double y, double z);

#define TrimToolPathBuilder_ATTRIBUTES(A)                                                                            \
    A(Cam::TrimToolPathData::TrimGeom, trimGeom)                                                                     \
    A(tag_t, permBnd)                                                                                                \
    A(Cam::TrimToolPathData::KeepSide, keep)                                                                         \
    A(double[3], trimPlaneOrigin)                                                                                    \
    A(tag_t, trimPlane)                                                                                              \
    A(tag_t, trimLine)                                                                                               \
    A(double[3], dirOfTrimLine)                                                                                      \
    A(double[3], direction)                                                                                          \
    A(Cam::TrimToolPathData::ConnectMethod, connMethod)                                                              \
    A(Cam::TrimToolPathData::ClearancePlaneSource, clearancePlaneType)                                               \
    A(tag_t, clearancePlane)                                                                                         \
    A(bool, hasOprClrPlane)                                                                                          \
    A(void*, uiParam)                                                                                                \
    A(RING_header_s*, tempBnd)                                                                                       \
    A(CMEM_pool_s*, pool)
    MERROW_ATTRIBUTES(TrimToolPathBuilder_ATTRIBUTES);
#define TrimToolPathBuilder_KEPT(K) K(taken, takenLines)
    MERROW_KEPT(TrimToolPathBuilder_KEPT);
    // Not an attribute: every line given as the trim line; kept until the builder goes, so that a line given
    // again is never one already logged for deletion.
    std::vector<tag_t> m_takenLines;
};

class MERROW_API TrimToolPathBuilderFactory {
public:
    static TrimToolPathBuilder* Create(OM::MethodicObject* data);
};

} // namespace VORN::CamBuilder
