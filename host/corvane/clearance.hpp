#pragma once
// Clearance geometry of a non-cutting-move object: a list of clearance objects, each of a kind, kept in item
// 6113 of its PARAM (PARAM::ask_clearance_geometry and the like).
#include "dostrel/om.hpp"

class SO;

namespace Cam {

enum Clrgeom_kind_t : int {
    CLRGEOM_POINT = 10,
    CLRGEOM_PLANE = 20,
    CLRGEOM_SPHERE = 30,
};

class HOST_API Clrgeom : public VORN::OM::TaggedObject {
public:
    Clrgeom(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_kindAttId;
    int GetKind() const { return m_kind; }
    // Of the same kind and the same geometry.
    virtual bool IsEqual(const Clrgeom* other) const;

    // Attributes, public for the registration rows.
    int m_kind;
};

class HOST_API ClrgeomPlane : public Clrgeom {
public:
    ClrgeomPlane(int a, void* b) : Clrgeom(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_planeAttId;
    // The plane; null when it is gone.
    SO* GetPlane() const;
    // Equal for the same plane, or planes whose origins and normals agree within 1e-10 in each coordinate.
    bool IsEqual(const Clrgeom* other) const override;

    tag_t m_plane;
};

class HOST_API ClrgeomPlaneFactory {
public:
    // A new clearance object of kind plane; the part is not used here.
    static ClrgeomPlane* Create(tag_t part, SO* plane);
};

} // namespace Cam

// Test surface: a clearance object of any kind; equal to another of its kind (kinds without a class of their own).
HOST_API Cam::Clrgeom* HOST_create_clearance(int kind);
