/*
 * Holds the section plane sets of a spun outline as an editable list of rows, for one creation
 * method, by angle or by points. InitCreate loads the rows from the geometry builder and keeps a
 * reference to it, which the later queries and the commit go through. GetPlanesList flattens the
 * rows back into plain arrays, and both CommitToImpl and GetSectionPlaneAngles build on it. Rows
 * marked as new are placeholders and stay out of those arrays.
 */
#include "turning/CamBuilder_SpunOutline.hpp"
#include "corvane/operations.hpp"
#include "corvane/turn_tool.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/update.hpp"
#include "ostrane/spun_outline.hpp"
#include "turning/CamBuilder_SpunOutlineSet.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kSpunListByAngle = 2;
constexpr int kSpunListByPoints = 3;

template <class T>
void SpunListAllocate(T** array, std::size_t room)
{
    if (array)
        *array = room ? static_cast<T*>(SM_alloc(sizeof(T) * room)) : nullptr;
}

// Nulling the pointer matters because the callers here free their arrays again afterwards, also
// when the count is 0.
template <class T>
void SpunListRelease(T** array)
{
    if (array) {
        SM_free(*array);
        *array = nullptr;
    }
}
} // namespace

void SpunOutline::InitCreate(SpunOutlineGeom* geom, PARAM_turn_spun_outline_type_t method)
{
    if (!geom)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "SpunOutline class received no builder object.");
    if (method != kSpunListByAngle && method != kSpunListByPoints)
        ERROR_raise(MERROW_FILE, __LINE__, 3775001, "SpunOutline class received wrong option.");
    CamCiBaseBuilder::InitCreate(geom->GetParamObject());
    merrow::glue::Store(this, m_creationMethod, static_cast<int>(method));
    OM::SetReferencedObject(this, m_spunOutlineGeomAttId, geom);

    const int count = geom->GetPlanesListCount(method);
    if (count > 0) {
        const auto n = static_cast<std::size_t>(count);
        // The other method's column stays zero.
        std::vector<double> startAngles(n), increments(n);
        std::vector<unsigned> points(n);
        std::vector<int> numbers(n);
        geom->GetPlanesList(method, startAngles.data(), increments.data(), numbers.data(), points.data());
        for (int i = 0; i < count; ++i)
            AppendSectionPlaneSet(SpunOutlineSetFactory::Create(this, startAngles[i], increments[i], numbers[i],
                                                                points[i]));
        return;
    }
    if (method == kSpunListByAngle) {
        // These zeros stand if there is no geometry builder, since GetDefaultSettings then leaves
        // its outputs untouched.
        double startAngle = 0, increment = 0;
        int number = 0;
        GetDefaultSettings(&startAngle, &increment, &number);
        AppendSectionPlaneSet(SpunOutlineSetFactory::Create(this, startAngle, increment, number, NULL_TAG));
    } else {
        // Points have no default to offer, so the list starts with one empty row marked as new;
        // while the mark stays, a commit passes a count of 0.
        SpunOutlineSet* row = SpunOutlineSetFactory::Create(this, 0, 0, 0, NULL_TAG);
        row->SetNewBuilder(true);
        AppendSectionPlaneSet(row);
    }
}

SpunOutlineSet* SpunOutline::GetPlaneListElement(int index) const
{
    if (index < 0 || index >= m_planeList.size())
        OM::VariableObject::ThrowIndexOutOfRange(&m_planeList, index);
    return m_planeList[index];
}

void SpunOutline::SetPlaneListElement(int index, SpunOutlineSet* set)
{
    merrow::glue::SetElement(this, m_planeListAttId, index, set);
}

// Compares object tags and gives -1 for a null or unlisted set, which the append and delete
// methods rely on.
int SpunOutline::FindItemIndex(const SpunOutlineSet* set) const
{
    if (!set)
        return -1;
    for (int i = 0; i < m_planeList.size(); ++i)
        if (m_planeList.tag(i) == set->GetObjectTag())
            return i;
    return -1;
}

bool SpunOutline::IsSpunOutlineForPart() const
{
    SpunOutlineGeom* geom = GetGeomBuilder();
    return geom && geom->IsSpunOutlineForPart();
}

void SpunOutline::GetDefaultSettings(double* startAngle, double* increment, int* number) const
{
    if (SpunOutlineGeom* geom = GetGeomBuilder())
        geom->GetDefaultSettings(startAngle, increment, number);
}

void SpunOutline::GetCsys(CSYS_s* csys)
{
    if (csys)
        TURN_ask_spindleCS(GetParamObject(), csys);
}

void SpunOutline::GetSolidBoxing(double* box)
{
    // The box is left as it was when the parameter object is not a turning boundary. Without a
    // geometry builder the outline counts as blank, not part.
    if (auto* boundary = dynamic_cast<TURN_bnd*>(GetParamObject()))
        boundary->ask_solid_boxing(!IsSpunOutlineForPart(), box);
}

void SpunOutline::AppendSectionPlaneSet(SpunOutlineSet* set)
{
    // A set already in the list is ignored, so no row appears twice.
    if (!set || FindItemIndex(set) >= 0)
        return;
    SetPlaneListElement(m_planeList.size(), set);
}

void SpunOutline::DeleteSectionPlaneSet(SpunOutlineSet* set)
{
    // The row leaves the list before its object is logged for deletion, so the list does not refer
    // to a deleted object. A set that is not in the list is still deleted.
    if (const int index = FindItemIndex(set); index >= 0) {
        OM_remove_elems(this, m_planeListAttId, index, 1);
    }
    if (set)
        UPDATE_log_object_to_delete(set);
    UPDATE_do_delete_no_update();
}

// Fills whichever arrays are asked for; a null argument skips that column. The caller owns the
// arrays and frees them with SM_free. They have room for every row but are packed: with three rows
// and the middle one new, the third lands at index 1 and the result is 2.
int SpunOutline::GetPlanesList(double** startAngles, double** increments, int** numbers, unsigned** points) const
{
    const auto room = static_cast<std::size_t>(m_planeList.size());
    SpunListAllocate(startAngles, room);
    SpunListAllocate(increments, room);
    SpunListAllocate(numbers, room);
    SpunListAllocate(points, room);
    int count = 0;
    for (int i = 0; i < m_planeList.size(); ++i) {
        const SpunOutlineSet* row = m_planeList[i];
        if (!row || row->IsNewBuilder())
            continue;
        if (startAngles)
            (*startAngles)[count] = row->GetStartAngle();
        if (increments)
            (*increments)[count] = row->GetIncrement();
        if (numbers)
            (*numbers)[count] = row->GetNumber();
        if (points)
            (*points)[count] = row->GetPoint();
        ++count;
    }
    // With no usable row the caller gets null pointers instead of unfilled arrays.
    if (count == 0) {
        SpunListRelease(startAngles);
        SpunListRelease(increments);
        SpunListRelease(numbers);
        SpunListRelease(points);
    }
    return count;
}

void SpunOutline::CommitToImpl()
{
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    SpunOutlineGeom* geom = GetGeomBuilder();
    if (!geom)
        return;
    double* startAngles = nullptr;
    double* increments = nullptr;
    int* numbers = nullptr;
    unsigned* points = nullptr;
    const int count = GetPlanesList(&startAngles, &increments, &numbers, &points);
    const bool byAngle = m_creationMethod == kSpunListByAngle;
    // Only the column of the current method is passed, start angles or points, with null for the
    // other; increments and numbers go along either way.
    geom->SetPlanesList(m_creationMethod, count, byAngle ? startAngles : nullptr, increments, numbers,
                        byAngle ? nullptr : points);
    SM_free(startAngles);
    SM_free(increments);
    SM_free(numbers);
    SM_free(points);
}

std::vector<double> SpunOutline::GetSectionPlaneAngles()
{
    std::vector<double> angles;
    SpunOutlineGeom* geom = GetGeomBuilder();
    double* startAngles = nullptr;
    double* increments = nullptr;
    int* numbers = nullptr;
    unsigned* points = nullptr;
    const int count = GetPlanesList(&startAngles, &increments, &numbers, &points);
    // Without usable rows or a geometry builder the result is an empty vector, and the arrays are
    // still freed below.
    if (count > 0 && geom) {
        SPUNOUTLINE_parms_data_s data{};
        data.blank = !IsSpunOutlineForPart();
        unsigned csys = NULL_TAG;
        PARAM_scs_type_t csysType{};
        geom->GetCsysInfo(&csys, &csysType);
        data.csys = csys;
        data.csysType = csysType;
        data.method = m_creationMethod;
        data.count = count;
        // The structure only borrows these arrays, so they must live until the angle calculation
        // has returned.
        data.startAngles = startAngles;
        data.points = points;
        data.increments = increments;
        data.numbers = numbers;
        SPUNOUTLINE_get_section_plane_angles(&data, angles);
    }
    SM_free(startAngles);
    SM_free(increments);
    SM_free(numbers);
    SM_free(points);
    return angles;
}

} // namespace VORN::CamBuilder
