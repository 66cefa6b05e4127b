#pragma once
#include "corvane/bounding.hpp"
#include "corvane/geomlist.hpp"
#include "framework/CamBuilder_Glue.hpp"
#include "wendal/math.hpp"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class PARAM;
class PART_part;
struct RING_header_s;

namespace VORN::CamBuilder {

extern MERROW_API int DerivedBlankDefinitionClassId;

// The CAM core's parametric data of a group's part geometry, which grows the part into derived blank bodies.
class MERROW_API DerivedBlankDefinition : public merrow::glue::Forgets<OM::TaggedObject> {
    MERROW_OM_CLASS(DerivedBlankDefinition);

public:
    void cascade_destroy() override;
    // The core's data object cannot be copied: a copy makes its own from what the original's was made of and
    // the original's axis.
    void post_copy() override;

    // The bodies of the blank type with the offsets given: false when none can be made; else *bodies is a new
    // SM_alloc array of *count body tags for the caller to free.
    virtual bool CreateDerivedBody(double plusZ, double minusZ, double partOffset,
                                   Cam::IParametricGeometryData::BlankType type, int* count, int** bodies);
    virtual void SetBlankAxis(Math::Vector3 axis);
    virtual void GetTopBottomPoints(Math::Point3& top, Math::Point3& bottom);
    virtual double GetSideDistance();

protected:
    DerivedBlankDefinition(int a, void* b) : merrow::glue::Forgets<OM::TaggedObject>(a, b) {}
    ~DerivedBlankDefinition() override;
    void InitCreate(PART_part* part, PARAM* param, RING_header_s* list);

private:
    using Axis = std::optional<std::array<double, 3>>;
    struct MadeData {
        std::unique_ptr<Cam::IParametricGeometryData> data;
        Axis axis; // the axis it was given last
    };

    Cam::IParametricGeometryData* GetParametricGeomData() const { return m_parametricGeometryData; }
    void SetParametricGeomData(Cam::IParametricGeometryData* data);
    // The data object, given the definition's axis first where it holds another: an undo may have taken the axis
    // back, and one given no axis takes the place of one given an axis since.
    Cam::IParametricGeometryData* Data();
    // A new data object from m_group and m_items (m_hasList), the axis given.
    Cam::IParametricGeometryData* MakeData() const;
    void implement_destroy();

#define DerivedBlankDefinition_ATTRIBUTES(A) A(Cam::IParametricGeometryData*, parametricGeometryData)
    MERROW_ATTRIBUTES(DerivedBlankDefinition_ATTRIBUTES);
#define DerivedBlankDefinition_KEPT(K)                                                                               \
    K(owned, made)                                                                                                   \
    K(owned, group)                                                                                                  \
    K(owned, hasList)                                                                                                \
    K(owned, customList)                                                                                             \
    K(owned, listFlag)                                                                                               \
    K(owned, items)                                                                                                  \
    K(logged, axis)
    MERROW_KEPT(DerivedBlankDefinition_KEPT);
    // Not an attribute: the data objects this definition made, with what each was given. The attribute names
    // one; it lets it go at destroy, but an undo may bring it back, so they go with the definition. A copy
    // makes its own.
    std::vector<MadeData> m_made;
    // Not attributes: what the data object was made of (the geometry list's items as values, without what
    // they hold in the list's pool), fixed at creation and taken by a copy.
    tag_t m_group = NULL_TAG;
    bool m_hasList = false;
    bool m_customList = false;
    int m_listFlag = 0;
    std::vector<CAMGEOM_item_s> m_items;
    // Not an attribute: the axis SetBlankAxis gave the definition, none before. A copy takes the original's; an
    // undo gives back the one it replaced.
    Axis m_axis;
};

class MERROW_API DerivedBlankDefinitionFactory {
public:
    static DerivedBlankDefinition* Create(PART_part* part, PARAM* param, RING_header_s* list);
};

} // namespace VORN::CamBuilder
