/*
 * Collects the values of a transformation together with the list of operations it applies to, then
 * lets one commit carry it out. Values for the different kinds sit side by side as attributes, and
 * the selectors for transform, motion, angle and line say which of them count. A caller gets a
 * builder from the factory, sets values through the setters, and commits; validation runs first,
 * then the common block is filled from the values, and the operations are handed over. Two lists
 * frame the work: one holds the operations given at creation, the other those the transformation
 * creates, and the latter has meaning after a commit.
 */
#pragma once
#include "framework/CamBuilder_Glue.hpp"
#include "kelmora/builder.hpp"

#include <vector>
#include "framework/CamBuilder_CommitEntry.hpp"

// Pointers and template arguments are the uses made of these two classes here, so forward
// declarations are enough. Code that works with their members needs the full definitions.
class PARAM;
class SELECT_OBJECT;

// Kinds of transformation: 0 translation, 1 scale, 2 rotation about a point, 3 rotation about a line, 4 mirror
// through a line, 5 mirror through a plane, 6 circular array, 7 rectangular array, 8 coordinate system to
// coordinate system.
enum JA_OPERATION_TRANSFORM_BUILDER_transform : int {};
// Translation: 0 by delta, 1 from the reference point to the target point.
enum JA_OPERATION_TRANSFORM_BUILDER_motion : int {};
// Rotation angle: 0 the value, 1 from start and end points.
enum JA_OPERATION_TRANSFORM_BUILDER_angle : int {};
// Line: 0 a selected line, 1 two points, 2 a point and a vector.
enum JA_OPERATION_TRANSFORM_BUILDER_line : int {};
// 0 move, 1 copy, 2 instance.
enum JA_OPERATION_TRANSFORM_BUILDER_result : int {};

namespace VORN::CamBuilder {

// A plain extern int and not a constant, so it cannot serve as a case label or a template
// argument. Read it when it is needed; copying it during static initialisation of another source
// file would depend on initialisation order.
extern MERROW_API int OperationTransformBuilderClassId;

// Moves, copies or instances a list of operations by a transformation that the CAM utilities carry out: the
// builder checks the dialog's values, fills the common transformation block and hands the operations over; the
// operations the transformation creates are its committed objects. It also takes back stored transformations.
class MERROW_API OperationTransformBuilder : public merrow::glue::CommitEntry<JAX_BUILDER> {
    MERROW_OM_CLASS(OperationTransformBuilder);

public:
    // The first of 3776540 to 3776557 the values break, by kind; 0 when they pass.
    int validate_nothrow() override;
    // Validates (raising), transforms the listed operations and returns 0.
    tag_t CommitImpl() override;
    // The tags of the operations the last transformation created, in a host-heap array the caller frees with
    // SM_free (null when none).
    virtual tag_t* GetCommittedObjects(int* count);
    // The answer does not depend on the values: even a run that creates one operation or none
    // reports true. Since CommitImpl returns 0 and no tag, callers have to fetch the results
    // through GetCommittedObjects.
    bool CanHaveMultipleCommittedObjects() override { return true; }
    // True when an operation of the list holds a stored transformation.
    virtual bool CanDeleteTransform();
    // Takes the stored transformation back from every operation that holds one (sequential-curve ones aside).
    virtual void DeleteTransform();
    char* ask_journal_class_name() override;
    // The operations the last transformation created, as the framework lists committed objects.
    void GetCommittedObjects(std::vector<OM::Object*>& objects) override;

    // The selector enums name no enumerators, and their fixed int base makes every int a valid
    // value for the type. Rotation about a point, for instance, is written as a static_cast of 2,
    // and the compiler would accept 9 just as readily, so the range of kinds has to be checked at
    // run time.
    JA_OPERATION_TRANSFORM_BUILDER_transform GetTransformType() const { return m_transformType; }
    // Like the other setters, this passes the builder itself along with the member to Store, where
    // a bare assignment would leave the framework out of the change. Keep that form when adding an
    // attribute.
    void SetTransformType(JA_OPERATION_TRANSFORM_BUILDER_transform value) { merrow::glue::Store(this, m_transformType, value); }
    // Matters for transform type 0. Value 0 takes the three deltas, and value 1 takes
    // referencePoint and toPoint. The setter names this one member, so the values of the way not
    // chosen stay stored beside the others.
    JA_OPERATION_TRANSFORM_BUILDER_motion GetMotionType() const { return m_motionType; }
    void SetMotionType(JA_OPERATION_TRANSFORM_BUILDER_motion value) { merrow::glue::Store(this, m_motionType, value); }
    double GetDeltaXC() const { return m_deltaXC; }
    void SetDeltaXC(double value) { merrow::glue::Store(this, m_deltaXC, value); }
    double GetDeltaYC() const { return m_deltaYC; }
    void SetDeltaYC(double value) { merrow::glue::Store(this, m_deltaYC, value); }
    double GetDeltaZC() const { return m_deltaZC; }
    void SetDeltaZC(double value) { merrow::glue::Store(this, m_deltaZC, value); }
    // A tag identifies an object and is not a coordinate. Both points are needed for motion 1, and
    // their order gives the direction: exchanging the two reverses the translation.
    tag_t GetReferencePoint() const { return m_referencePoint; }
    void SetReferencePoint(tag_t value) { merrow::glue::Store(this, m_referencePoint, value); }
    tag_t GetToPoint() const { return m_toPoint; }
    void SetToPoint(tag_t value) { merrow::glue::Store(this, m_toPoint, value); }
    // Belongs to transform type 1. The setter has no range test of its own, because values are
    // judged by kind in validate_nothrow, once the kind is settled.
    double GetScaleFactor() const { return m_scaleFactor; }
    void SetScaleFactor(double value) { merrow::glue::Store(this, m_scaleFactor, value); }
    // The centre for transform type 2. Rotation about a line, type 3, takes its axis from the line
    // values instead.
    tag_t GetAnglePivotPoint() const { return m_anglePivotPoint; }
    void SetAnglePivotPoint(tag_t value) { merrow::glue::Store(this, m_anglePivotPoint, value); }
    // Chooses the source of the rotation angle: with 0 angleValue counts, with 1 angleStartPoint
    // and angleEndPoint do. Setting angleValue does not switch this back to 0, so set both when
    // changing the source.
    JA_OPERATION_TRANSFORM_BUILDER_angle GetAngleMethod() const { return m_angleMethod; }
    void SetAngleMethod(JA_OPERATION_TRANSFORM_BUILDER_angle value) { merrow::glue::Store(this, m_angleMethod, value); }
    double GetAngleValue() const { return m_angleValue; }
    void SetAngleValue(double value) { merrow::glue::Store(this, m_angleValue, value); }
    tag_t GetAngleStartPoint() const { return m_angleStartPoint; }
    void SetAngleStartPoint(tag_t value) { merrow::glue::Store(this, m_angleStartPoint, value); }
    tag_t GetAngleEndPoint() const { return m_angleEndPoint; }
    void SetAngleEndPoint(tag_t value) { merrow::glue::Store(this, m_angleEndPoint, value); }
    // One set of line values serves two kinds, rotation about a line (3) and mirror through a line
    // (4). Method 0 reads lineSelection, 1 reads lineStartPoint and lineEndPoint, and 2 reads
    // linePoint and lineVector. With type 4 and method 2, for example, the mirror line comes from
    // the point and the vector, whatever the selection holds.
    JA_OPERATION_TRANSFORM_BUILDER_line GetLineMethod() const { return m_lineMethod; }
    void SetLineMethod(JA_OPERATION_TRANSFORM_BUILDER_line value) { merrow::glue::Store(this, m_lineMethod, value); }
    tag_t GetLineStartPoint() const { return m_lineStartPoint; }
    void SetLineStartPoint(tag_t value) { merrow::glue::Store(this, m_lineStartPoint, value); }
    tag_t GetLineEndPoint() const { return m_lineEndPoint; }
    void SetLineEndPoint(tag_t value) { merrow::glue::Store(this, m_lineEndPoint, value); }
    tag_t GetLinePoint() const { return m_linePoint; }
    void SetLinePoint(tag_t value) { merrow::glue::Store(this, m_linePoint, value); }
    tag_t GetLineVector() const { return m_lineVector; }
    void SetLineVector(tag_t value) { merrow::glue::Store(this, m_lineVector, value); }
    // Used by transform type 5. A mirror through a line, type 4, uses the line values and not this
    // tag.
    tag_t GetPlane() const { return m_plane; }
    void SetPlane(tag_t value) { merrow::glue::Store(this, m_plane, value); }
    tag_t GetArrayOriginPoint() const { return m_arrayOriginPoint; }
    void SetArrayOriginPoint(tag_t value) { merrow::glue::Store(this, m_arrayOriginPoint, value); }
    // The array counts are whole numbers while the offsets are doubles. A floating argument is
    // converted silently by dropping its fraction, so passing 2.7 stores 2; round before calling
    // if that matters.
    int GetArrayNumberAlongXC() const { return m_arrayNumberAlongXC; }
    void SetArrayNumberAlongXC(int value) { merrow::glue::Store(this, m_arrayNumberAlongXC, value); }
    int GetArrayNumberAlongYC() const { return m_arrayNumberAlongYC; }
    void SetArrayNumberAlongYC(int value) { merrow::glue::Store(this, m_arrayNumberAlongYC, value); }
    double GetArrayOffsetXC() const { return m_arrayOffsetXC; }
    void SetArrayOffsetXC(double value) { merrow::glue::Store(this, m_arrayOffsetXC, value); }
    // The last letter is lower case here, unlike in GetArrayOffsetXC. The same spelling runs
    // through the setter, the member and the attribute list, so a change to one must be made in
    // all of them.
    double GetArrayOffsetYc() const { return m_arrayOffsetYc; }
    void SetArrayOffsetYc(double value) { merrow::glue::Store(this, m_arrayOffsetYc, value); }
    double GetArrayAngle() const { return m_arrayAngle; }
    void SetArrayAngle(double value) { merrow::glue::Store(this, m_arrayAngle, value); }
    // The circular array, type 6, has its own number, radius and angles. They are separate from
    // angleMethod and angleValue, so setting a rotation angle leaves them alone.
    int GetArrayCircularNumber() const { return m_arrayCircularNumber; }
    void SetArrayCircularNumber(int value) { merrow::glue::Store(this, m_arrayCircularNumber, value); }
    double GetArrayCircularRadius() const { return m_arrayCircularRadius; }
    void SetArrayCircularRadius(double value) { merrow::glue::Store(this, m_arrayCircularRadius, value); }
    double GetArrayCircularStartAngle() const { return m_arrayCircularStartAngle; }
    void SetArrayCircularStartAngle(double value) { merrow::glue::Store(this, m_arrayCircularStartAngle, value); }
    double GetArrayCircularIncrementAngle() const { return m_arrayCircularIncrementAngle; }
    void SetArrayCircularIncrementAngle(double value) { merrow::glue::Store(this, m_arrayCircularIncrementAngle, value); }
    // Read as a pair for transform type 8. The operations go from the first system to the second,
    // so exchanging the tags gives the opposite movement.
    tag_t GetRepositionFromCSYS() const { return m_repositionFromCSYS; }
    void SetRepositionFromCSYS(tag_t value) { merrow::glue::Store(this, m_repositionFromCSYS, value); }
    tag_t GetRepositionToCSYS() const { return m_repositionToCSYS; }
    void SetRepositionToCSYS(tag_t value) { merrow::glue::Store(this, m_repositionToCSYS, value); }
    // Independent of the transform type: the 9 kinds and 3 results give 27 combinations. A change
    // to one kind therefore has to be considered for moving, copying and instancing.
    JA_OPERATION_TRANSFORM_BUILDER_result GetMoveCopyInstance() const { return m_moveCopyInstance; }
    void SetMoveCopyInstance(JA_OPERATION_TRANSFORM_BUILDER_result value) { merrow::glue::Store(this, m_moveCopyInstance, value); }
    int GetDistanceAngleDivision() const { return m_distanceAngleDivision; }
    void SetDistanceAngleDivision(int value) { merrow::glue::Store(this, m_distanceAngleDivision, value); }
    int GetNumOfCopyInstance() const { return m_numOfCopyInstance; }
    void SetNumOfCopyInstance(int value) { merrow::glue::Store(this, m_numOfCopyInstance, value); }
    // Returns the stored flag and works nothing out, although its name resembles that of
    // CanDeleteTransform, which examines the operations in the list.
    bool CanDeleteBuilder() const { return m_deleteBuilder; }
    void SetDeleteBuilder(bool value) { merrow::glue::Store(this, m_deleteBuilder, value); }
    // The flag and the action are separate. SetDeleteTransform(true) records a choice, whereas
    // DeleteTransform is the call that takes stored transformations back, and CanDeleteTransform
    // tells whether there are any.
    bool HasDeleteTransform() const { return m_deleteTransform; }
    void SetDeleteTransform(bool value) { merrow::glue::Store(this, m_deleteTransform, value); }
    // The builder keeps the selection in an OwnedRef and offers no setter for it. Callers change
    // the line by editing the returned object, and must not delete it.
    SELECT_OBJECT* GetLineSelection() const;
    PARAM* GetParamObject(int i) const;
    int GetParamObjectListLength() const { return m_paramList.size(); }
    // Despite the name, this creates nothing: it reads an entry of newOperationList, the
    // operations the transformation made. GetParamObject reads the input list, so the same index
    // in both need not mean related operations.
    PARAM* GetNewParamObject(int i) const;
    // Take this length, and not that of paramList, as the bound for GetNewParamObject; the two
    // lists are sized separately.
    int GetNewParamObjectListLength() const { return m_newOperationList.size(); }

protected:
    // Protected, so client code goes through the factory. The operation list is not a constructor
    // argument; it arrives afterwards in InitCreate, and a builder is not ready for use before
    // that.
    OperationTransformBuilder(int a, void* b) : CommitEntry(a, b) {}
    // A missing list or a count of 0 or less raises 3775001.
    void InitCreate(PARAM** objects, int count);
    // The list setters are protected: outside callers can read both lists but cannot change which
    // operations they hold.
    void SetParamObject(int i, PARAM* param);
    void SetParamObjectListLength(int length);
    void SetNewParamObject(int i, PARAM* param);
    void SetNewParamObjectListLength(int length);

private:
    // Fills the common transformation block from the values.
    virtual void MapToCommonBlockData();
    // Hands the listed operations to the transformation and keeps what it creates.
    virtual void Transform();

// Each row gives a type and a name without the m_ prefix that the accessors use; the three rows
// that refer to objects also name the allowed class. To add an attribute, add a row here and write
// its accessors by hand. Every line but the last must end in a backslash, and a line comment
// inside the list would swallow the rows after it.
#define OperationTransformBuilder_ATTRIBUTES(A)                                                                       \
    A(JA_OPERATION_TRANSFORM_BUILDER_transform, transformType)                                                        \
    A(JA_OPERATION_TRANSFORM_BUILDER_motion, motionType)                                                              \
    A(double, deltaXC)                                                                                                \
    A(double, deltaYC)                                                                                                \
    A(double, deltaZC)                                                                                                \
    A(tag_t, referencePoint)                                                                                          \
    A(tag_t, toPoint)                                                                                                 \
    A(double, scaleFactor)                                                                                            \
    A(tag_t, anglePivotPoint)                                                                                         \
    A(JA_OPERATION_TRANSFORM_BUILDER_angle, angleMethod)                                                              \
    A(double, angleValue)                                                                                             \
    A(tag_t, angleStartPoint)                                                                                         \
    A(tag_t, angleEndPoint)                                                                                           \
    A(JA_OPERATION_TRANSFORM_BUILDER_line, lineMethod)                                                                \
    A(merrow::glue::OwnedRef<SELECT_OBJECT>, lineSelection, MERROW_ALLOWED("VORN::SELECT_OBJECT"))                    \
    A(tag_t, lineStartPoint)                                                                                          \
    A(tag_t, lineEndPoint)                                                                                            \
    A(tag_t, linePoint)                                                                                               \
    A(tag_t, lineVector)                                                                                              \
    A(tag_t, plane)                                                                                                   \
    A(tag_t, arrayOriginPoint)                                                                                        \
    A(int, arrayNumberAlongXC)                                                                                        \
    A(int, arrayNumberAlongYC)                                                                                        \
    A(double, arrayOffsetXC)                                                                                          \
    A(double, arrayOffsetYc)                                                                                          \
    A(double, arrayAngle)                                                                                             \
    A(int, arrayCircularNumber)                                                                                       \
    A(double, arrayCircularRadius)                                                                                    \
    A(double, arrayCircularStartAngle)                                                                                \
    A(double, arrayCircularIncrementAngle)                                                                            \
    A(tag_t, repositionFromCSYS)                                                                                      \
    A(tag_t, repositionToCSYS)                                                                                        \
    A(JA_OPERATION_TRANSFORM_BUILDER_result, moveCopyInstance)                                                        \
    A(int, distanceAngleDivision)                                                                                     \
    A(int, numOfCopyInstance)                                                                                         \
    A(OM::RefVla<PARAM>, paramList, MERROW_ALLOWED("VORN::PARAM"))                                                    \
    A(OM::RefVla<PARAM>, newOperationList, MERROW_ALLOWED("VORN::PARAM"))                                             \
    A(bool, deleteBuilder)                                                                                            \
    A(bool, deleteTransform)
    // Expands the rows into the private members. The inline accessors above may use them before
    // this point because member function bodies are compiled as if the class were already
    // complete.
    MERROW_ATTRIBUTES(OperationTransformBuilder_ATTRIBUTES);
};

class MERROW_API OperationTransformBuilderFactory {
public:
    // Takes the same pair as InitCreate, so the rule about a missing list or a count of 0 or less
    // applies. The array carries no length of its own, and count must not exceed its entries.
    static OperationTransformBuilder* Create(PARAM** objects, int count);
};

} // namespace VORN::CamBuilder
