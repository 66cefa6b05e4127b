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
    CLRGEOM_CYLINDER = 40,
    CLRGEOM_AUTO_PLANE = 50,
    CLRGEOM_AUTO_BOX = 60,
    CLRGEOM_AUTO_CYLINDER = 70,
};

class HOST_API Clrgeom : public VORN::OM::TaggedObject {
public:
    Clrgeom(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_kindAttId, m_distanceAttId;
    int GetKind() const { return m_kind; }
    // The radius of a sphere or cylinder, the safe distance of an automatic plane or cylinder, the first
    // clearance of an automatic box; 0 for the others.
    double GetDistance() const { return m_distance; }
    // Of the same class and kind, distances within 1e-10, and the same geometry.
    virtual bool IsEqual(const Clrgeom* other) const;

    // Attributes, public for the registration rows.
    int m_kind;
    double m_distance;
};

// A point, sphere or cylinder: its point, and a cylinder's axis (a direction).
class HOST_API ClrgeomPoint : public Clrgeom {
public:
    ClrgeomPoint(int a, void* b) : Clrgeom(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_pointAttId;
    // The point; null when it is gone.
    SO* GetPoint() const;
    // Equal points: the same point or points whose coordinates agree within 1e-10.
    bool IsEqual(const Clrgeom* other) const override;

    tag_t m_point;
};

class HOST_API ClrgeomSphere : public ClrgeomPoint {
public:
    ClrgeomSphere(int a, void* b) : ClrgeomPoint(a, b) {}
    static int ClassId;
};

class HOST_API ClrgeomCylinder : public ClrgeomPoint {
public:
    ClrgeomCylinder(int a, void* b) : ClrgeomPoint(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_axisAttId;
    // The axis direction; null when it is gone.
    SO* GetAxisVector() const;
    // Also the same axis or axes whose vectors agree within 1e-10.
    bool IsEqual(const Clrgeom* other) const override;

    tag_t m_axis;
};

// An automatic box: the clearance on each of its six sides.
class HOST_API ClrgeomAutoBox : public Clrgeom {
public:
    ClrgeomAutoBox(int a, void* b) : Clrgeom(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_valuesAttId;
    const double* GetValues() const { return m_values; }
    bool IsEqual(const Clrgeom* other) const override;

    double m_values[6];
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

// Each factory makes a new clearance object of its kind; the part is not used here.
class HOST_API ClrgeomPlaneFactory {
public:
    static ClrgeomPlane* Create(tag_t part, SO* plane);
};
class HOST_API ClrgeomPointFactory {
public:
    static ClrgeomPoint* Create(tag_t part, SO* point);
};
class HOST_API ClrgeomSphereFactory {
public:
    static ClrgeomSphere* Create(tag_t part, SO* point, double radius);
};
class HOST_API ClrgeomCylinderFactory {
public:
    static ClrgeomCylinder* Create(tag_t part, SO* point, SO* axis, double radius);
};
class HOST_API ClrgeomAutoPlaneFactory {
public:
    static Clrgeom* Create(tag_t part, double safeDistance);
};
class HOST_API ClrgeomAutoCylinderFactory {
public:
    static Clrgeom* Create(tag_t part, double safeDistance);
};
class HOST_API ClrgeomAutoBoxFactory {
public:
    // values: the clearances of the six sides.
    static ClrgeomAutoBox* Create(tag_t part, const double* values);
};

} // namespace Cam

// Test surface: a clearance object of any kind with a distance and no geometry; equal to another of its kind and
// distance.
HOST_API Cam::Clrgeom* HOST_create_clearance(int kind, double distance = 0);
