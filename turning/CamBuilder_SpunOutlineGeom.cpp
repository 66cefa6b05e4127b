#include "turning/CamBuilder_SpunOutlineGeom.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "ostrane/spun_outline.hpp"

#include <algorithm>

namespace VORN::CamBuilder {

namespace {
constexpr int kSpunNone = 0;
constexpr int kSpunWithoutPlanes = 1;
constexpr int kSpunByAngle = 2;
constexpr int kSpunByPoints = 3;
constexpr int kSpunAsPart = 4;

// Items of the rows, part then blank: increments, numbers of planes, start angles, points.
struct SpunRowItems {
    int increments, numbers, startAngles, points;
};
constexpr SpunRowItems kSpunPartRows{3454, 3455, 3452, 3453};
constexpr SpunRowItems kSpunBlankRows{3458, 3459, 3456, 3457};

// The machine coordinate system, the lathe work plane and its type.
constexpr int kSpunMachineCsys = 59;
constexpr int kSpunWorkPlane = 63;
constexpr int kSpunWorkPlaneType = 64;
constexpr int kSpunPartGeometry = 3003;
constexpr int kSpunBlankGeometry = 3004;

template <class T>
void SpunCopyRows(const OM::Vla<T>& from, int count, T* to)
{
    if (!to)
        return;
    const int n = std::min(count, from.size());
    for (int i = 0; i < n; ++i)
        to[i] = from[i];
}
} // namespace

void SpunOutlineGeom::InitCreate(PARAM* param, int paramIndex)
{
    CamCiBaseBuilder::InitCreate(param);
    merrow::glue::StoreValue(this, m_paramIndex, paramIndex);
    UpdateData();
}

char* SpunOutlineGeom::ask_journal_class_name() { return SM_string_copy("CAM.SpunOutlineGeom"); }

void SpunOutlineGeom::UpdateData()
{
    PARAM* param = GetParamObject();
    auto* boundary = dynamic_cast<TURN_bnd*>(param);
    if (!boundary)
        return;
    const bool blank = !IsSpunOutlineForPart();
    auto applies = [this](int item) { return AskParamStatus(item) != PARAM_STATUS_NOT_APPLICABLE; };

    int option = kSpunWithoutPlanes;
    if (applies(m_paramIndex))
        option = param->ask_int(m_paramIndex);
    const SPUNOUTLINE_parms* parms = boundary->ask_spun_outline_parms(blank);
    const bool fromParms = parms && option != kSpunAsPart;
    if (fromParms)
        option = parms->ask_method();
    SetSpunOutlineOption(static_cast<PARAM_turn_spun_outline_type_t>(option));

    std::vector<double> startAngles, increments;
    std::vector<tag_t> points;
    std::vector<int> numbers;
    if (fromParms && option != kSpunWithoutPlanes) {
        increments = parms->ask_increments();
        numbers = parms->ask_numbers();
        if (option == kSpunByAngle)
            startAngles = parms->ask_start_angles();
        else if (option == kSpunByPoints)
            points = parms->ask_points();
    } else {
        const SpunRowItems& items = blank ? kSpunBlankRows : kSpunPartRows;
        auto length = [&](int item) { return applies(item) ? param->ask_array_length(item) : 0; };
        if (const int n = length(items.increments); n > 0) {
            increments.resize(static_cast<std::size_t>(n));
            param->ask_double_array(items.increments, n, increments.data());
        }
        if (const int n = length(items.numbers); n > 0) {
            numbers.resize(static_cast<std::size_t>(n));
            param->ask_int_array(items.numbers, n, numbers.data());
        }
        if (const int n = length(items.startAngles); n > 0) {
            startAngles.resize(static_cast<std::size_t>(n));
            param->ask_double_array(items.startAngles, n, startAngles.data());
        }
        if (const int n = length(items.points); n > 0) {
            points.resize(static_cast<std::size_t>(n));
            param->ask_tag_array(items.points, n, points.data());
        }
    }

    // Rows are taken only when every array has one entry per row.
    auto complete = [&](std::size_t n) { return n > 0 && increments.size() >= n && numbers.size() >= n; };
    if (option == kSpunByAngle && complete(startAngles.size()))
        SetPlanesList(kSpunByAngle, static_cast<int>(startAngles.size()), startAngles.data(), increments.data(),
                      numbers.data(), nullptr);
    else if (option == kSpunByPoints && complete(points.size()))
        SetPlanesList(kSpunByPoints, static_cast<int>(points.size()), nullptr, increments.data(), numbers.data(),
                      points.data());
}

int SpunOutlineGeom::GetPlanesListCount(int method) const
{
    if (method == kSpunByAngle)
        return m_startAngle.size();
    if (method == kSpunByPoints)
        return m_points.size();
    return 0;
}

bool SpunOutlineGeom::SetPlanesListCount(int method, int count)
{
    if (method == kSpunByAngle) {
        merrow::glue::SetLength(this, m_startAngleAttId, count);
        merrow::glue::SetLength(this, m_incrementForAngleAttId, count);
        merrow::glue::SetLength(this, m_numOfPlanesForAngleAttId, count);
        return true;
    }
    if (method == kSpunByPoints) {
        merrow::glue::SetLength(this, m_pointsAttId, count);
        merrow::glue::SetLength(this, m_incrementForPointAttId, count);
        merrow::glue::SetLength(this, m_numOfPlanesForPointAttId, count);
        return true;
    }
    return false;
}

int SpunOutlineGeom::GetPlanesList(int method, double* startAngles, double* increments, int* numbers,
                                   unsigned* points) const
{
    const int count = GetPlanesListCount(method);
    if (method == kSpunByAngle) {
        SpunCopyRows(m_startAngle, count, startAngles);
        SpunCopyRows(m_incrementForAngle, count, increments);
        SpunCopyRows(m_numOfPlanesForAngle, count, numbers);
    } else if (method == kSpunByPoints) {
        SpunCopyRows(m_points, count, points);
        SpunCopyRows(m_incrementForPoint, count, increments);
        SpunCopyRows(m_numOfPlanesForPoint, count, numbers);
    }
    return count;
}

void SpunOutlineGeom::SetPlanesList(int method, int count, const double* startAngles, const double* increments,
                                    const int* numbers, const unsigned* points)
{
    if (!SetPlanesListCount(method, count))
        return;
    const bool angle = method == kSpunByAngle;
    for (int i = 0; i < count; ++i) {
        if (angle && startAngles)
            merrow::glue::SetRealElement(this, m_startAngleAttId, i, startAngles[i]);
        if (!angle && points)
            merrow::glue::SetTagElement(this, m_pointsAttId, i, points[i]);
        if (increments)
            merrow::glue::SetRealElement(this, angle ? m_incrementForAngleAttId : m_incrementForPointAttId, i,
                                         increments[i]);
        if (numbers)
            merrow::glue::SetIntElement(this, angle ? m_numOfPlanesForAngleAttId : m_numOfPlanesForPointAttId, i,
                                        numbers[i]);
    }
}

bool SpunOutlineGeom::HasBoundary()
{
    PARAM* param = GetParamObject();
    if (!dynamic_cast<TURN_bnd*>(param))
        return false;
    // The host keeps whether the boundary's part or blank geometry is given as a number, 0 for none.
    return param->ask_int(IsSpunOutlineForPart() ? kSpunPartGeometry : kSpunBlankGeometry) != 0;
}

int SpunOutlineGeom::GetPartSpunOutlineOption()
{
    if (IsSpunOutlineForPart())
        return m_spunOutlineOption;
    if (SpunOutlineGeom* part = GetPartSpunOutline())
        return part->GetSpunOutlineOption();
    ERROR_note(MERROW_FILE, __LINE__,
               "The blank spun outline geometry builder didn't get the part spun outline geometry builder.");
    return m_spunOutlineOption;
}

bool SpunOutlineGeom::HasPartPlaneDefinition() const
{
    SpunOutlineGeom* part = GetPartSpunOutline();
    return part && part->HasValidDefinition();
}

void SpunOutlineGeom::GetDefaultSettings(double* startAngle, double* increment, int* number) const
{
    if (startAngle)
        *startAngle = 0.0;
    if (increment)
        *increment = 2.0;
    if (number)
        *number = 180;
}

void SpunOutlineGeom::GetCsysInfo(unsigned* tag, PARAM_scs_type_t* type)
{
    unsigned csys = NULL_TAG;
    int csysType = 2;
    PARAM* param = GetParamObject();
    if (dynamic_cast<TURN_bnd*>(param)) {
        csys = param->ask_tag(kSpunMachineCsys);
        csysType = param->ask_int(kSpunWorkPlaneType);
        // Type 2 stands for the lathe work plane.
        if (csysType == 2) {
            csys = param->ask_tag(kSpunWorkPlane);
            csysType = 0;
        }
    }
    if (tag)
        *tag = csys;
    if (type)
        *type = static_cast<PARAM_scs_type_t>(csysType);
}

JA_CAM_SPUN_OUTLINE_GEOM_creation_types SpunOutlineGeom::GetUiOption() const
{
    int shown = 0;
    switch (static_cast<int>(m_spunOutlineOption)) {
    case kSpunByAngle: shown = 1; break;
    case kSpunByPoints: shown = 2; break;
    case kSpunAsPart: shown = 3; break;
    case kSpunNone: shown = 4; break;
    default: shown = 0; break;
    }
    return static_cast<JA_CAM_SPUN_OUTLINE_GEOM_creation_types>(shown);
}

void SpunOutlineGeom::SetUiOption(JA_CAM_SPUN_OUTLINE_GEOM_creation_types option)
{
    static constexpr int kOptionOfDialog[] = {kSpunWithoutPlanes, kSpunByAngle, kSpunByPoints, kSpunAsPart,
                                              kSpunNone};
    const int shown = static_cast<int>(option);
    if (shown >= 0 && shown <= 4)
        SetSpunOutlineOption(static_cast<PARAM_turn_spun_outline_type_t>(kOptionOfDialog[shown]));
    SetDoCommit(true);
}

} // namespace VORN::CamBuilder
