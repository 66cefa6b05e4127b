/*
 * Applies one chosen kind of transformation to a list of operations. InitCreate stores the
 * operations and starting values, callers set the inputs of a kind, and CommitImpl validates them
 * and runs Transform. That fills the core's common block through MapToCommonBlockData, selects the
 * operations, runs the core and keeps the resulting PARAM objects for GetCommittedObjects.
 * m_transformType steers validation and mapping alike, so a new kind needs a case in both and an
 * entry in the code table. DeleteTransform takes another path and applies inverse matrices to the
 * operations directly.
 */
#include "toolpath/CamBuilder_OperationTransformBuilder.hpp"
#include "framework/CamBuilder_OwningPart.hpp"
#include "corvane/param.hpp"
#include "corvane/preferences.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "ferlow/select.hpp"
#include "hambry/cmem.hpp"
#include "kelmora/part.hpp"
#include "kelmora/part_services.hpp"
#include "lurrin/csys.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/line.hpp"
#include "lurrin/plane.hpp"
#include "lurrin/point.hpp"
#include "noveth/transf.hpp"

#include <algorithm>
#include <cmath>

namespace VORN::CamBuilder {

namespace {

constexpr int kSequentialCurveSubtype = 460;
constexpr int kTransformPointEntityType = 2;

// The core's code of each kind of transformation; 0 for any other kind.
int TransformCoreCode(int kind)
{
    // Indexed by kind, in an order of its own: kind 3 gives 7 and kind 7 gives 5. The bound of 9
    // below must follow the length of this table.
    static constexpr int kCodes[] = {1, 2, 3, 7, 4, 8, 6, 5, 9};
    return kind >= 0 && kind < 9 ? kCodes[kind] : 0;
}

// Kinds whose copies or instances take their number from the builder.
bool TransformCountsCopies(int kind) { return (kind >= 0 && kind <= 3) || kind == 8; }

double TransformDistance2(const double a[3], const double b[3])
{
    // The distance stays squared to spare the root, so callers compare it with 1e-20 to mean a
    // distance of 1e-10.
    double d = 0;
    for (int k = 0; k < 3; ++k)
        d += (a[k] - b[k]) * (a[k] - b[k]);
    return d;
}

// The coordinates of a point; false for none (a tag that names no point reads as none).
bool TransformPoint(tag_t point, double xyz[3])
{
    // On false xyz is left unset, so callers must test the result before they use the coordinates.
    if (!point || RM_ask_entity_type(point) != kTransformPointEntityType)
        return false;
    ES_ask_coordinates_of_point(point, xyz);
    return true;
}

bool IsSequentialCurve(PARAM* param)
{
    return param && OM::IsSubClass(param->GetClassId(), OPR::ClassId) &&
           static_cast<OPR*>(param)->ask_subtype() == kSequentialCurveSubtype;
}

} // namespace

void OperationTransformBuilder::InitCreate(PARAM** objects, int count)
{
    // The part is taken from the first operation, so an empty list cannot be accepted.
    if (!objects || count <= 0)
        ERROR_raise(MERROW_FILE, __LINE__, 3775001, "OperationTransformBuilder got null param object");
    PART_part* part = OwningPart(objects[0]);
    init_object(part);
    SetParamObjectListLength(count);
    for (int i = 0; i < count; ++i)
        SetParamObject(i, objects[i]);
    OM::SetReferencedObject(this, m_lineSelectionAttId, SELECT_OBJECTFactory::Create(part));
    // These starting values already satisfy the scale, division and copy count checks of
    // validate_nothrow.
    SetScaleFactor(1.0);
    SetAngleValue(90.0);
    SetArrayCircularNumber(2);
    SetArrayCircularRadius(1.0);
    SetArrayCircularStartAngle(45.0);
    SetArrayCircularIncrementAngle(30.0);
    SetDistanceAngleDivision(1);
    SetNumOfCopyInstance(1);
}

// Checks just the inputs that the chosen kind and method use and returns the code of the first one
// that fails, so values left over from another kind do no harm. An unknown kind passes the switch
// but still has to pass the two checks after it.
int OperationTransformBuilder::validate_nothrow()
{
    double a[3], b[3], c[3];
    switch (m_transformType) {
    case 0:
        // Motion type 1 moves from one point to another and needs both; otherwise the three deltas
        // are used, and these are not checked.
        if (m_motionType == 1) {
            if (!m_referencePoint)
                return 3776540;
            if (!m_toPoint)
                return 3776541;
        }
        break;
    case 1:
        // Refuses zero and negative factors as well as very small ones.
        if (m_scaleFactor <= 1e-10)
            return 3776542;
        if (!m_referencePoint)
            return 3776540;
        break;
    case 2:
        if (!m_anglePivotPoint)
            return 3776543;
        if (m_angleMethod == 1) {
            if (!m_angleStartPoint)
                return 3776544;
            if (!m_angleEndPoint)
                return 3776545;
            // The distances are tested only when all three tags name points. A start or end on the
            // pivot leaves an arm without a direction, and a start on the end leaves no angle to
            // measure.
            if (TransformPoint(m_anglePivotPoint, a) && TransformPoint(m_angleStartPoint, b) &&
                TransformPoint(m_angleEndPoint, c) &&
                (TransformDistance2(a, b) < 1e-20 || TransformDistance2(a, c) < 1e-20 || TransformDistance2(b, c) < 1e-20))
                return 3776546;
        }
        break;
    case 3:
    case 4:
        // Kinds 3 and 4 define their line in the same three ways: a selected line, two points, or
        // a point with a vector.
        if (m_lineMethod == 0) {
            const SELECT_OBJECT* selection = GetLineSelection();
            if (!selection || !selection->ask_object())
                return 3776547;
        } else if (m_lineMethod == 1) {
            if (!m_lineStartPoint)
                return 3776548;
            if (!m_lineEndPoint)
                return 3776549;
            // Ends closer than 1e-10 give the line no usable direction.
            if (TransformPoint(m_lineStartPoint, a) && TransformPoint(m_lineEndPoint, b) && TransformDistance2(a, b) < 1e-20)
                return 3776550;
        } else if (m_lineMethod == 2) {
            if (!m_linePoint)
                return 3776548;
            if (!m_lineVector)
                return 3776551;
        }
        break;
    case 5:
        if (!m_plane)
            return 3776552;
        break;
    case 6:
    case 7:
        if (!m_arrayOriginPoint)
            return 3776553;
        if (!m_referencePoint)
            return 3776540;
        break;
    case 8:
        if (!m_repositionFromCSYS)
            return 3776554;
        if (!m_repositionToCSYS)
            return 3776555;
        break;
    default:
        break;
    }
    // The count matters just when m_moveCopyInstance is 1 or 2. With any other value a count of 0
    // passes, because the mapping then sends 0 copies whatever the count is.
    if (TransformCountsCopies(m_transformType) && (m_moveCopyInstance == 1 || m_moveCopyInstance == 2) &&
        m_numOfCopyInstance <= 0)
        return 3776556;
    // Both ends of the range are allowed: 1 and 32767 pass, 0 and 32768 do not.
    if (m_distanceAngleDivision < 1 || m_distanceAngleDivision > 32767)
        return 3776557;
    return 0;
}

tag_t OperationTransformBuilder::CommitImpl()
{
    // Validation has to come first, since the mapping skips a missing input without reporting it.
    JAX_BUILDER::validate();
    Transform();
    // A run can make several operations, so no single tag is returned; GetCommittedObjects lists
    // them.
    return NULL_TAG;
}

// Translates the builder's inputs into the block the core reads. The layout of p depends on the
// kind, and an input that cannot be read leaves its part of p as it was after s8052.
void OperationTransformBuilder::MapToCommonBlockData()
{
    trnsf* block = TRANSF_ask_block();
    s8052(block);
    const int kind = m_transformType;
    block->operand = block->code = TransformCoreCode(kind);
    block->division = m_distanceAngleDivision;
    const int n = TransformCountsCopies(kind) ? m_numOfCopyInstance : 1;
    // The sign carries the mode. With a count of 3, m_moveCopyInstance 1 sends 3, 2 sends -3 and
    // any other value sends 0. For kinds 4 to 7 the builder's count is ignored and n is 1.
    block->copies = m_moveCopyInstance == 1 ? n : m_moveCopyInstance == 2 ? -n : 0;

    double* p = block->p;
    double a[3], b[3], c[3];
    switch (kind) {
    case 0:
        if (m_motionType == 1) {
            // The shift is target minus reference: from (1, 2, 0) to (4, 2, 5) it is (3, 0, 5).
            if (TransformPoint(m_referencePoint, a) && TransformPoint(m_toPoint, b))
                for (int k = 0; k < 3; ++k)
                    p[k] = b[k] - a[k];
        } else {
            // Worked on in a local copy, because the two calls below change the vector in place
            // and the members must keep what the caller set.
            double delta[3] = {m_deltaXC, m_deltaYC, m_deltaZC};
            map10(delta);
            CONTEXT_adjust_vector(delta);
            std::copy(delta, delta + 3, p);
        }
        break;
    case 1:
        // The reference point goes to p[1] to p[3], as p[0] holds the factor.
        if (TransformPoint(m_referencePoint, a))
            std::copy(a, a + 3, p + 1);
        p[0] = m_scaleFactor;
        break;
    case 2: {
        const bool pivot = TransformPoint(m_anglePivotPoint, a);
        if (pivot)
            std::copy(a, a + 3, p + 1);
        // Method 0 takes the angle as entered. Method 1 gets it from s823a, given pivot, start and
        // end in that order, and only once all three points were read.
        if (m_angleMethod == 0)
            p[0] = m_angleValue;
        else if (m_angleMethod == 1 && pivot && TransformPoint(m_angleStartPoint, b) && TransformPoint(m_angleEndPoint, c))
            p[0] = s823a(a, b, c);
        break;
    }
    case 3:
    case 4: {
        // Kind 3 keeps p[0] for its angle, so its line points lie at p[1] to p[3] and p[4] to
        // p[6]. Kind 4 has no angle and starts at p[0], with the second point at p[3].
        double* first = kind == 3 ? p + 1 : p;
        double* second = first + 3;
        // Turns true when both points are known, so a line with one readable point is not copied
        // to the block.
        bool have = false;
        if (m_lineMethod == 0) {
            const SELECT_OBJECT* selection = GetLineSelection();
            if (selection && selection->ask_object()) {
                ES_ask_coordinates_of_line(selection->ask_object(), a, b);
                CONTEXT_adjust_point(a);
                CONTEXT_adjust_point(b);
                // The second point is the end nearer to where the line was picked, as the drawing shows it.
                double pick[3], da[3], db[3];
                selection->ask_pick_point(pick);
                // The ends are mapped as copies because map02 works in place, while a and b must
                // go to the block unmapped. The pick point gets the same mapping, so the distances
                // are measured in one system.
                std::copy(a, a + 3, da);
                std::copy(b, b + 3, db);
                map02(pick);
                map02(da);
                map02(db);
                const double toFirst = (pick[0] - da[0]) * (pick[0] - da[0]) + (pick[1] - da[1]) * (pick[1] - da[1]);
                const double toSecond = (pick[0] - db[0]) * (pick[0] - db[0]) + (pick[1] - db[1]) * (pick[1] - db[1]);
                // With a pick at (1, 0) and ends at (0, 0) and (10, 0) the squares are 1 and 81,
                // so the ends are swapped and (0, 0) becomes the second point. A tie keeps the
                // order. The third coordinate plays no part.
                if (toFirst < toSecond)
                    std::swap(a, b);
                have = true;
            }
        } else if (m_lineMethod == 1) {
            have = TransformPoint(m_lineStartPoint, a) && TransformPoint(m_lineEndPoint, b);
        } else if (m_lineMethod == 2 && TransformPoint(m_linePoint, a) && m_lineVector) {
            double direction[3];
            OM::Object* object = TAG_ask_pointer_of_tag(m_lineVector);
            if (object && OM::IsSubClass(object->GetClassId(), DIRR::ClassId))
                DIRR_ask_direction(m_lineVector, direction);
            else
                AXIS_ask_direction(m_lineVector, direction);
            // The block wants two points, so the second is made by adding the direction to the
            // first: (1, 1, 0) with (0, 0, 1) gives (1, 1, 1).
            for (int k = 0; k < 3; ++k)
                b[k] = a[k] + direction[k];
            have = true;
        }
        if (have) {
            std::copy(a, a + 3, first);
            std::copy(b, b + 3, second);
        }
        if (kind == 3)
            p[0] = m_angleValue;
        break;
    }
    case 5:
        if (m_plane) {
            ES_ask_matrix_values_of_entity(m_plane, p);
            PLANE_ask_point(m_plane, block->origin);
        }
        break;
    case 6:
    case 7:
        // Both array kinds place the reference point in p[0] to p[2] and the array origin in p[3]
        // to p[5]; the meaning of p[6] to p[8] depends on the kind.
        if (TransformPoint(m_referencePoint, a))
            std::copy(a, a + 3, p);
        if (TransformPoint(m_arrayOriginPoint, b))
            std::copy(b, b + 3, p + 3);
        if (kind == 6) {
            p[6] = m_arrayCircularRadius;
            // Lengths are adjusted in place inside the block; the angles next to them are stored
            // as entered.
            CONTEXT_adjust_length(&p[6]);
            p[7] = m_arrayCircularStartAngle;
            p[8] = m_arrayCircularIncrementAngle;
            // Adding 0.5 before the cast rounds a positive count to the nearest whole number: 2.6
            // gives 3, where the cast alone would give 2.
            block->firstCount = static_cast<int>(m_arrayCircularNumber + 0.5);
        } else {
            p[6] = m_arrayOffsetXC;
            CONTEXT_adjust_length(&p[6]);
            p[7] = m_arrayOffsetYc;
            CONTEXT_adjust_length(&p[7]);
            p[8] = m_arrayAngle;
            block->firstCount = static_cast<int>(m_arrayNumberAlongXC + 0.5);
            block->secondCount = static_cast<int>(m_arrayNumberAlongYC + 0.5);
        }
        break;
    case 8:
        // The system to move from fills p and origin, the one to move to fills toMatrix and
        // toOrigin, and both get the same context adjustments.
        if (m_repositionFromCSYS) {
            ES_ask_matrix_values_of_entity(m_repositionFromCSYS, p);
            ES_ask_csys_origin(m_repositionFromCSYS, block->origin);
            CONTEXT_adjust_matrix(p);
            CONTEXT_adjust_point(block->origin);
        }
        if (m_repositionToCSYS) {
            ES_ask_matrix_values_of_entity(m_repositionToCSYS, block->toMatrix);
            ES_ask_csys_origin(m_repositionToCSYS, block->toOrigin);
            CONTEXT_adjust_matrix(block->toMatrix);
            CONTEXT_adjust_point(block->toOrigin);
        }
        break;
    default:
        break;
    }
}

// Runs the core on the selected operations and collects what it made. The result list and the
// transformation live in two private pools, which are deleted at the normal end and in the
// handler, so an error raised before TRANSF_free still gives the memory back.
void OperationTransformBuilder::Transform()
{
    CMEM_pool_t listPool = CMEM_private_create_pool(16, "List for oprerations");
    CMEM_pool_t pool = CMEM_private_create_pool(8, "CamBuilder-Operation transformbuilder-transform for operation");
    auto release = [&] {
        CMEM_private_delete_pool(pool);
        CMEM_private_delete_pool(listPool);
    };
    try {
        SLIST_t list = SLIST_create(listPool);
        // The transform call below is handed just the selection and the result list, so the
        // builder's values must be in the common block by then.
        MapToCommonBlockData();
        TRANSF_t transf = TRANSF_new(pool, 1);
        transf->code = TransformCoreCode(m_transformType);
        transf->collectInstances = CP_ask_if_collect_instances();
        transf->transformToolpath = CP_ask_if_transform_toolpath();
        if (TRANSF_begin_oper_select(transf)) {
            for (int i = 0; i < m_paramList.size(); ++i) {
                PARAM* operation = m_paramList[i];
                if (!operation)
                    continue;
                // One such operation stops the whole run while operations are still being
                // selected, before the core has transformed anything. The handler below frees the
                // pools and raises the same code again.
                if (IsSequentialCurve(operation))
                    ERROR_raise(MERROW_FILE, __LINE__, 3776558, "Cannot transform Sequential Curve operations.");
                TRANSF_select_operation(transf, operation->GetObjectTag());
            }
            TRANSF_end_oper_select(transf);
            TRANSF_transform_block(transf, list);
            TRANSF_free(transf);
        }
        // Tags that name no object, or one that is not a PARAM, are left out, so the new list can
        // be shorter than the core's.
        std::vector<PARAM*> made;
        for (int i = 0; i < SLIST_ask_count(list); ++i) {
            OM::Object* object = TAG_ask_pointer_of_tag(SLIST_ask_nth(list, i));
            if (object && OM::IsSubClass(object->GetClassId(), PARAM::ClassId))
                made.push_back(static_cast<PARAM*>(object));
        }
        if (!made.empty()) {
            SetNewParamObjectListLength(static_cast<int>(made.size()));
            for (std::size_t i = 0; i < made.size(); ++i)
                SetNewParamObject(static_cast<int>(i), made[i]);
        }
    } catch (const ERROR::Exception& e) {
        // The pools go first, because nothing after the raise would be reached.
        release();
        // Errors with a code go on; the transformation's errors without one are dropped.
        if (e.Number())
            ERROR_raise(MERROW_FILE, __LINE__, e.Number(), "%s", e.Message().c_str());
        return;
    }
    release();
}

// The array has one entry for each entry of the list, with NULL_TAG for an empty one, and comes
// from SM_alloc for the caller to release. An empty list gives a null pointer and a count of 0;
// count itself may be null.
tag_t* OperationTransformBuilder::GetCommittedObjects(int* count)
{
    const int n = m_newOperationList.size();
    if (count)
        *count = n;
    if (n == 0)
        return nullptr;
    auto* tags = static_cast<tag_t*>(SM_alloc(sizeof(tag_t) * static_cast<std::size_t>(n)));
    for (int i = 0; i < n; ++i)
        tags[i] = m_newOperationList[i] ? m_newOperationList[i]->GetObjectTag() : NULL_TAG;
    return tags;
}

void OperationTransformBuilder::GetCommittedObjects(std::vector<OM::Object*>& objects)
{
    // Appends to what the vector already holds and, unlike the array form, skips empty entries.
    for (int i = 0; i < m_newOperationList.size(); ++i)
        if (PARAM* made = m_newOperationList[i])
            objects.push_back(made);
}

// True as soon as one OPR in the list has a matrix to ask for; its values are not looked at here.
bool OperationTransformBuilder::CanDeleteTransform()
{
    double matrix[16];
    for (int i = 0; i < m_paramList.size(); ++i)
        if (PARAM* p = m_paramList[i]; p && OM::IsSubClass(p->GetClassId(), OPR::ClassId))
            if (OPR_ask_matrix(static_cast<OPR*>(p), matrix))
                return true;
    return false;
}

void OperationTransformBuilder::DeleteTransform()
{
    if (!CanDeleteTransform())
        return;
    double matrix[16];
    double inverse[16];
    for (int i = 0; i < m_paramList.size(); ++i) {
        PARAM* p = m_paramList[i];
        // Sequential curve operations are passed over quietly here, whereas Transform raises an
        // error for them.
        if (!p || !OM::IsSubClass(p->GetClassId(), OPR::ClassId) || IsSequentialCurve(p))
            continue;
        auto* operation = static_cast<OPR*>(p);
        // The inverse is valid only if both calls succeed, so an operation without a matrix, or
        // with one that cannot be inverted, is left as it is. A stored shift of (5, 0, 0) is
        // undone by applying (-5, 0, 0).
        if (OPR_ask_matrix(operation, matrix) && MTX4_invert(matrix, inverse))
            OPR_transform_by_matrix(operation, inverse, true);
    }
    SetDeleteTransform(true);
}

SELECT_OBJECT* OperationTransformBuilder::GetLineSelection() const { return m_lineSelection.get(); }

PARAM* OperationTransformBuilder::GetParamObject(int i) const
{
    // A bad index raises an error instead of reading outside the list. A valid index can still
    // give null, and Transform skips such entries.
    if (i < 0 || i >= m_paramList.size())
        OM::VariableObject::ThrowIndexOutOfRange(&m_paramList, i);
    return m_paramList[i];
}

PARAM* OperationTransformBuilder::GetNewParamObject(int i) const
{
    if (i < 0 || i >= m_newOperationList.size())
        OM::VariableObject::ThrowIndexOutOfRange(&m_newOperationList, i);
    return m_newOperationList[i];
}

void OperationTransformBuilder::SetParamObject(int i, PARAM* param) { merrow::glue::SetElement(this, m_paramListAttId, i, param); }
void OperationTransformBuilder::SetParamObjectListLength(int length) { merrow::glue::SetLength(this, m_paramListAttId, length); }
void OperationTransformBuilder::SetNewParamObject(int i, PARAM* param)
{
    merrow::glue::SetElement(this, m_newOperationListAttId, i, param);
}
void OperationTransformBuilder::SetNewParamObjectListLength(int length)
{
    merrow::glue::SetLength(this, m_newOperationListAttId, length);
}

char* OperationTransformBuilder::ask_journal_class_name() { return SM_string_copy("CAM.OperationTransformBuilder"); }

} // namespace VORN::CamBuilder
