#pragma once
// Tool-axis interpolation of the CAM processors: a list of data points on the drive geometry, each with the tool
// axis there, given as a direction object (interpolate vector) or as lead and tilt angles (to the part or to the
// drive); the processor interpolates the axis between them.
#include "dostrel/om.hpp"
#include "wendal/math.hpp"

#include <vector>

class SCOPR;

// The interpolation record of drive tool-axis data: its first integer 1 for angles, its second not 0 for angles
// to the drive.
struct TAXDS_intp_s {
    int angles;
    int toDrive;
};
// Frees *record (made on the host heap) and sets it to null; null or a null record does nothing.
HOST_API void TAXDS_delete_interpolate(TAXDS_intp_s** record);

namespace Cam {

// Interpolation data. Indices run from 0; an index out of range gives false, 0 or (0, 0, 0) and changes nothing.
class HOST_API IToolAxisInterpolate {
public:
    // The data points.
    virtual int AskItemNumber() = 0;
    virtual bool DeleteItem(int index) = 0;
    virtual bool MoveUpItem(int index) = 0;   // swaps it with the one before
    virtual bool MoveDownItem(int index) = 0; // swaps it with the one after
    // Inserted before index (index = count appends).
    virtual bool AddVector(int index, tag_t point, tag_t vector, tag_t entity) = 0;
    virtual bool ModifyVector(int index, tag_t point, tag_t vector) = 0;
    virtual bool AddAngle(int index, tag_t point, tag_t entity, double lead, double tilt) = 0;
    virtual bool ModifyAngle(int index, tag_t point, double lead, double tilt) = 0;
    virtual tag_t AskPointsElement(int index) = 0;
    virtual tag_t AskVectorsElementTag(int index) = 0;
    virtual VORN::Math::Vector3 AskVectorsElement(int index) = 0; // the direction of the vector object
    // A point object becomes the item's point, a direction object its vector; other tags change nothing.
    virtual void SetElement(int index, tag_t object) = 0;
    virtual double AskLeadElement(int index) = 0;
    virtual double AskTiltElement(int index) = 0;
    virtual double AskUParameter(int index) = 0;
    virtual int AskRail(int index) = 0;
    // The point's coordinates and the axis there ((0, 0, 1) without a vector).
    virtual bool AskDataPointElement(int index, VORN::Math::Point3* point, VORN::Math::Vector3* axis) = 0;
    // The item's vector direction; false without one.
    virtual bool AskRefDirection(int index, VORN::Math::Vector3& direction) = 0;
    // The items the drive geometry gives (the defaults), as against those a user added.
    virtual bool IsSystemDefined(int index) = 0;
    virtual int SetSystemDefinedItemNumber() = 0; // the number of such items
    virtual void SetCurrentData(int index) = 0;
    virtual int AskCurrentData() = 0; // -1 on new data

    // 0 vector, 1 angles to the part, 2 angles to the drive; methods 0, 1, 2. Both 0 on new data.
    virtual int AskInterpolateType() = 0;
    virtual void SetInterpolateType(int type) = 0;
    virtual int AskInterpolationMethod() = 0;
    virtual void SetInterpolationMethod(int method) = 0;
    // False when two neighbouring vectors are more than 90 degrees apart.
    virtual bool InterpolationCheckVectorAngle() = 0;
    virtual void SetTiltClearanceAngle(double angle) = 0;

    // Whether the data hold data: points, and the drive geometry not changed under them since.
    virtual bool HasValidData() = 0;
    // The list becomes the defaults alone; keeping the user's items, the defaults made anew.
    virtual bool ResetToDefault() = 0;
    virtual bool RebuildDataList() = 0;
    // Whether the operation's drive geometry can carry interpolation.
    virtual bool CheckDriveGeometry() = 0;
    // The data become the operation's (null: nothing); journal "IToolAxisInterpolate::WriteToOperation(S)".
    virtual void WriteToOperation(SCOPR* operation) = 0;
    // The deleting operation: with bit 1 of flags set the object frees itself.
    virtual void Destroy(int flags) = 0;

protected:
    virtual ~IToolAxisInterpolate();
};

class HOST_API ToolAxisInterpolateFactory {
public:
    // Data of the operation: what it was last given (WriteToOperation), else none. *status says what came out: 1
    // usable (the caller presets it), 0 not usable, -1 usable without a rail. Null for a null operation.
    static IToolAxisInterpolate* MakeScoprToolAxisInterpolate(SCOPR* operation, void (*message)(const char*),
                                                             int* status);
};

} // namespace Cam

// Test surface; every host reset takes it back.
// What the factory does from here on: the status it reports (1 leaves the caller's), and whether it gives null.
HOST_API void HOST_script_interpolate_factory(int status, bool giveNull = false);
// One data point: of the defaults (the system flag is theirs), or as written.
struct HOST_InterpolateItem {
    tag_t point = NULL_TAG;
    tag_t vector = NULL_TAG;
    tag_t entity = NULL_TAG;
    double lead = 0, tilt = 0, u = 0;
    int rail = 0;
    bool system = false;
};
// The points the drive geometry gives (none unless set), and whether it carries interpolation (true unless set).
HOST_API void HOST_set_interpolate_defaults(std::vector<HOST_InterpolateItem> items);
HOST_API void HOST_set_interpolate_drive_geometry(bool usable);
// Marks the data as no longer valid (the drive geometry changed under them).
HOST_API void HOST_invalidate_interpolate(Cam::IToolAxisInterpolate* data);
// Data objects made and not deleted; the tilt clearance a data object was given (0 before).
HOST_API int HOST_interpolate_data_alive();
HOST_API double HOST_interpolate_tilt_clearance(Cam::IToolAxisInterpolate* data);
// What the operation was given last: the type and items, or none (false).
struct HOST_InterpolateWritten {
    int type = 0;
    int method = 0;
    std::vector<HOST_InterpolateItem> items;
};
HOST_API bool HOST_interpolate_written(const SCOPR* operation, HOST_InterpolateWritten* written);
// A record on the host heap, for TAXDS_delete_interpolate.
HOST_API TAXDS_intp_s* HOST_create_taxds_intp(int angles, int toDrive);
