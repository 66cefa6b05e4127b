/*
 * Keeps the creation method and section-plane rows of one turning outline, for part or blank, and
 * turns them into a feature held by the boundary. UpdateData fills the builder from the boundary's
 * recorded parameters or from the PARAM items. GenerateSpunOutline packs method and rows into one
 * record, and DoGenerate creates a feature or updates the existing one when the record differs.
 * CommitToImpl runs that generation, stores or clears the feature and writes the items last. Three
 * flags carry state between these steps: commit pending, generation failed, feature to be deleted
 * with the builder. A blank's builder can borrow method and rows from the linked part builder.
 */
#include "turning/CamBuilder_SpunOutlineGeom.hpp"
#include "corvane/items.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/update.hpp"
#include "ostrane/spun_outline.hpp"
#include "saltra/feature_record.hpp"
#include "turning/CamBuilder_TurnAvoidanceCrossChecks.hpp"
#include "wendal/eq.hpp"

#include <algorithm>
#include <cmath>

namespace VORN::CamBuilder {

namespace {
// These values are written to the method item and passed in the generation record, so they must
// not be renumbered. The dialog's order differs and is translated in GetUiOption and SetUiOption.
constexpr int kSpunNone = 0;
constexpr int kSpunWithoutPlanes = 1;
constexpr int kSpunByAngle = 2;
constexpr int kSpunByPoints = 3;
constexpr int kSpunAsPart = 4;

// Items of the rows, part then blank: increments, numbers of planes, start angles, points.
struct SpunRowItems {
    int increments, numbers, startAngles, points;
};
// The initializers are positional and not in ascending order: increments come first, so for the
// part 3454 holds the increments and 3452 the start angles.
constexpr SpunRowItems kSpunPartRows{3454, 3455, 3452, 3453};
constexpr SpunRowItems kSpunBlankRows{3458, 3459, 3456, 3457};

// The machine coordinate system, the lathe work plane and its type.
constexpr int kSpunMachineCsys = 59;
constexpr int kSpunWorkPlane = 63;
constexpr int kSpunWorkPlaneType = 64;
constexpr int kSpunPartGeometry = 3003;
constexpr int kSpunBlankGeometry = 3004;

// What writing an int into the item would raise, as an error number; 0 when it would write or skip the item.
int SpunOptionItemError(PARAM* param, int index)
{
    // Without a PARAM, WriteItems writes nothing, so there is nothing that could raise.
    if (!param)
        return 0;
    param_index_att_s att;
    if (!AskKnownItem(index, &att))
        return PARAM_ERROR_UNKNOWN_ITEM;
    // WriteItems skips an item that does not apply, so a wrong type matters only while the item
    // applies.
    if (att.type != PARAM_TYPE_INT && param->ask_status(index) != PARAM_STATUS_NOT_APPLICABLE)
        return PARAM_ERROR_WRONG_TYPE;
    return 0;
}

// Copies at most the array's own length, because the three arrays of a method can be resized
// separately. With 3 start angles and 2 increments, the third increment in the caller's buffer
// keeps its earlier value.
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
    // The index must be stored before UpdateData, which uses it to tell part from blank and to
    // read the method item.
    merrow::glue::StoreValue(this, m_paramIndex, paramIndex);
    UpdateData();
}

char* SpunOutlineGeom::ask_journal_class_name() { return SM_string_copy("CAM.SpunOutlineGeom"); }

void SpunOutlineGeom::UpdateData()
{
    PARAM* param = GetParamObject();
    // Off a turning boundary, or with a null PARAM, the cast gives null and the builder keeps its
    // current method and rows.
    auto* boundary = dynamic_cast<TURN_bnd*>(param);
    if (!boundary)
        return;
    const bool blank = !IsSpunOutlineForPart();
    auto applies = [this](int item) { return AskParamStatus(item) != PARAM_STATUS_NOT_APPLICABLE; };

    int option = kSpunWithoutPlanes;
    if (applies(m_paramIndex))
        option = param->ask_int(m_paramIndex);
    const SPUNOUTLINE_parms* parms = boundary->ask_spun_outline_parms(blank);
    // A blank that follows the part is generated with the part's own method, so its record may say
    // 2 where the item says 4. The item therefore wins for method 4; otherwise the link to the
    // part would be lost on reading.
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
        // An item that does not apply counts as length 0, so it is never read and its array stays
        // empty.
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
    // The start angles or points set the number of rows. With 3 start angles, 4 increments and 4
    // numbers, the first three of each are taken; with only 2 increments no row is taken and the
    // rows already in the builder stay.
    if (option == kSpunByAngle && complete(startAngles.size()))
        SetPlanesList(kSpunByAngle, static_cast<int>(startAngles.size()), startAngles.data(), increments.data(),
                      numbers.data(), nullptr);
    else if (option == kSpunByPoints && complete(points.size()))
        SetPlanesList(kSpunByPoints, static_cast<int>(points.size()), nullptr, increments.data(), numbers.data(),
                      points.data());
}

// The start angles or points alone decide the row count; the lengths of the increments and numbers
// are not looked at. Methods 0, 1 and 4 have no rows of their own and give 0.
int SpunOutlineGeom::GetPlanesListCount(int method) const
{
    if (method == kSpunByAngle)
        return m_startAngle.size();
    if (method == kSpunByPoints)
        return m_points.size();
    return 0;
}

// Resizes the three parallel arrays of one method together, so that they keep one entry per row.
// False means the method has no rows, and nothing is changed.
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
    // The count is returned whichever pointers are null, and each array given must have room for
    // that many entries.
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
    // The lengths are set first, so every index written below lies within its array. Angle rows
    // and point rows live in separate arrays, so filling one method's rows leaves the other's in
    // place.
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
    // The boundary's part or blank geometry: a tag, null for none.
    return param->ask_tag(IsSpunOutlineForPart() ? kSpunPartGeometry : kSpunBlankGeometry) != NULL_TAG;
}

int SpunOutlineGeom::GetPartSpunOutlineOption()
{
    if (IsSpunOutlineForPart())
        return m_spunOutlineOption;
    if (SpunOutlineGeom* part = GetPartSpunOutline())
        return part->GetSpunOutlineOption();
    // A missing part builder is only noted, and the blank's own option is returned in its place.
    ERROR_note(MERROW_FILE, __LINE__,
               "The blank spun outline geometry builder didn't get the part spun outline geometry builder.");
    return m_spunOutlineOption;
}

// HasValidDefinition counts rows under the part's current option, so a part without section planes
// gives false even if it still holds rows of another method.
bool SpunOutlineGeom::HasPartPlaneDefinition() const
{
    SpunOutlineGeom* part = GetPartSpunOutline();
    return part && part->HasValidDefinition();
}

void SpunOutlineGeom::GetDefaultSettings(double* startAngle, double* increment, int* number) const
{
    if (startAngle)
        *startAngle = 0.0;
    // With 180 planes, an increment of 2 makes the default row span 180 times 2 = 360.
    if (increment)
        *increment = 2.0;
    if (number)
        *number = 180;
}

void SpunOutlineGeom::GetCsysInfo(unsigned* tag, PARAM_scs_type_t* type)
{
    unsigned csys = NULL_TAG;
    // Off a turning boundary the caller gets this type 2 unchanged, together with a null tag.
    int csysType = 2;
    PARAM* param = GetParamObject();
    if (dynamic_cast<TURN_bnd*>(param)) {
        csys = param->ask_tag(kSpunMachineCsys);
        // On a boundary, type 2 is never passed on: it is replaced by the tag of item 63 with type
        // 0. A type of 1, for example, is passed on as 1 with the tag of item 59.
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

// Translates the method to its dialog position: by angle (2) becomes 1, as part (4) becomes 3 and
// none (0) becomes 4. Method 1 and any unknown value show as 0.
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
    // Indexed by dialog position, so position 3 gives method 4 and position 4 gives method 0. It
    // must stay the inverse of the switch in GetUiOption, or the dialog would show another method
    // than the one chosen.
    static constexpr int kOptionOfDialog[] = {kSpunWithoutPlanes, kSpunByAngle, kSpunByPoints, kSpunAsPart,
                                              kSpunNone};
    const int shown = static_cast<int>(option);
    if (shown >= 0 && shown <= 4)
        SetSpunOutlineOption(static_cast<PARAM_turn_spun_outline_type_t>(kOptionOfDialog[shown]));
    SetDoCommit(true);
}

FEATURE_RECORD* SpunOutlineGeom::GetFeature() const { return m_feature.get(); }

void SpunOutlineGeom::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] { DeleteMadeFeature(); });
}

// A feature this builder made and a commit gave up goes with the builder, through its feature set.
void SpunOutlineGeom::DeleteMadeFeature()
{
    FEATURE_RECORD* feature = GetFeature();
    // ClearSpunOutline sets the flag and StoreFeature resets it, so a feature that was handed to
    // the boundary outlives the builder.
    if (!feature || !m_delFeatureOnDestroy)
        return;
    // The set is only logged for deletion here; the update that follows carries the deletion out.
    if (FSET_group* set = FSET_frec_ask_group_of_member(feature))
        UPDATE_log_object_to_delete(set);
    UPDATE_do_update();
}

std::vector<tag_t> SpunOutlineGeom::GetSolidGeometry()
{
    auto* boundary = dynamic_cast<TURN_bnd*>(GetParamObject());
    if (!boundary)
        return {};
    return IsSpunOutlineForPart() ? boundary->ask_part_solids() : boundary->ask_blank_solids();
}

// The result is also kept, inverted, as the failure flag, which CommitToImpl reads to avoid a
// second attempt. Off a turning boundary there is nothing to generate: it returns true and leaves
// the flag alone.
bool SpunOutlineGeom::GenerateSpunOutline(int method)
{
    if (!dynamic_cast<TURN_bnd*>(GetParamObject()))
        return true;
    // Only method and rows may come from the part's builder; the part-or-blank side and the
    // coordinate system are always taken from this one.
    const SpunOutlineGeom* rowsOf = this;
    bool generate = true;
    bool result = false;
    switch (method) {
    case kSpunNone:
        // Method 0 needs no generation and clears an earlier failure; removing the boundary's
        // feature is left to the commit.
        SetGeneratedFailure(false);
        return true;
    case kSpunWithoutPlanes:
    case kSpunByPoints: break;
    case kSpunByAngle:
        // By angle always has a row: the default one when none is given, and it stays.
        if (GetPlanesListCount(kSpunByAngle) == 0) {
            double startAngle = 0, increment = 0;
            int number = 0;
            GetDefaultSettings(&startAngle, &increment, &number);
            SetPlanesList(kSpunByAngle, 1, &startAngle, &increment, &number, nullptr);
        }
        break;
    case kSpunAsPart:
        // A blank as the part fails without a part builder and succeeds without generating when
        // the part has method 0. Otherwise the part's method replaces 4: a part by angle with 3
        // rows generates the blank by angle from the same 3 rows.
        if (SpunOutlineGeom* part = GetPartSpunOutline(); !part) {
            generate = false;
        } else if (part->GetSpunOutlineOption() == kSpunNone) {
            generate = false;
            result = true;
        } else {
            rowsOf = part;
            method = part->GetSpunOutlineOption();
        }
        break;
    default: generate = false; break;
    }
    if (generate) {
        // Marked before the result is known, so that a failed generation also gets past the early
        // return in CommitToImpl, which then clears the outline.
        SetDoCommit(true);
        const int count = rowsOf->GetPlanesListCount(method);
        const auto n = static_cast<std::size_t>(count);
        // The vectors start zeroed, so an entry missing from a shorter row array is passed as 0
        // rather than as garbage.
        std::vector<double> startAngles(n), increments(n);
        std::vector<tag_t> points(n);
        std::vector<int> numbers(n);
        rowsOf->GetPlanesList(method, startAngles.data(), increments.data(), numbers.data(), points.data());
        SPUNOUTLINE_parms_data_s data{};
        data.blank = !IsSpunOutlineForPart();
        unsigned csys = NULL_TAG;
        PARAM_scs_type_t csysType{};
        GetCsysInfo(&csys, &csysType);
        data.csys = csys;
        data.csysType = csysType;
        data.method = method;
        data.count = count;
        // Without rows the pointers stay null from the initialization. With rows they point into
        // the local vectors and are valid only until this method returns.
        if (count > 0) {
            data.startAngles = startAngles.data();
            data.points = points.data();
            data.increments = increments.data();
            data.numbers = numbers.data();
        }
        result = DoGenerate(data);
    }
    SetGeneratedFailure(!result);
    return result;
}

bool SpunOutlineGeom::GetSpunOutlineParms(SPUNOUTLINE_parms& parms)
{
    if (auto* made = dynamic_cast<SPUNOUTLINE_feature_parms*>(FREC_ask_parms_of_frec(GetFeature()))) {
        parms = made->ask_parms();
        return true;
    }
    auto* boundary = dynamic_cast<TURN_bnd*>(GetParamObject());
    const SPUNOUTLINE_parms* kept = boundary ? boundary->ask_spun_outline_parms(!IsSpunOutlineForPart()) : nullptr;
    if (!kept)
        return false;
    parms = *kept;
    return true;
}

FEATURE_RECORD* SpunOutlineGeom::GetSpunOutlineFeature()
{
    if (FEATURE_RECORD* made = GetFeature())
        return made;
    auto* boundary = dynamic_cast<TURN_bnd*>(GetParamObject());
    return boundary ? boundary->ask_spun_outline_feature(!IsSpunOutlineForPart()) : nullptr;
}

// Compares method and rows with the record from GetSpunOutlineParms; DoGenerate does no work when
// this is false. Having no record at all counts as a change, so a first generation goes ahead.
bool SpunOutlineGeom::HasParmsChanged(const SPUNOUTLINE_parms_data_s* data)
{
    if (!data)
        return false;
    SPUNOUTLINE_parms parms;
    if (!GetSpunOutlineParms(parms))
        return true;
    if (parms.ask_method() != data->method)
        return true;
    // The other methods have no rows in the record, so an equal method is enough.
    if (data->method != kSpunByAngle && data->method != kSpunByPoints)
        return false;
    const bool byAngle = data->method == kSpunByAngle;
    const std::size_t rows = byAngle ? parms.ask_start_angles().size() : parms.ask_points().size();
    // A negative count becomes 0 before the conversion, since -1 would otherwise turn into a huge
    // unsigned number.
    const auto count = static_cast<std::size_t>(std::max(data->count, 0));
    if (rows != count || parms.ask_increments().size() != count || parms.ask_numbers().size() != count)
        return true;
    // The one length tolerance serves start angles and increments alike, limit included: if it
    // were 0.01, 30.0 and 30.005 would count as equal. Points and plane numbers must match
    // exactly, and a null array counts as a change when there are rows.
    const double tolerance = EQ_ask_length_tolerance();
    auto near = [tolerance](double a, double b) { return std::fabs(a - b) <= tolerance; };
    for (std::size_t i = 0; i < count; ++i) {
        const bool sameStart = byAngle ? (data->startAngles && near(parms.ask_start_angles()[i], data->startAngles[i]))
                                       : (data->points && parms.ask_points()[i] == data->points[i]);
        if (!sameStart || !data->increments || !near(parms.ask_increments()[i], data->increments[i]) ||
            !data->numbers || parms.ask_numbers()[i] != data->numbers[i])
            return true;
    }
    return false;
}

// True means that nothing failed, not that a feature was made: unchanged parameters, or no solids
// and no feature yet, also give true.
bool SpunOutlineGeom::DoGenerate(const SPUNOUTLINE_parms_data_s& data)
{
    if (!dynamic_cast<TURN_bnd*>(GetParamObject()))
        return true;
    const std::vector<tag_t> solids = GetSolidGeometry();
    if (!HasParmsChanged(&data))
        return true;
    // An existing feature is updated in place, so repeated generation does not pile up features;
    // this path does not need the solids.
    if (FEATURE_RECORD* feature = GetSpunOutlineFeature())
        return SPUNOUTLINE_update_frec(feature, &data) == 0;
    if (solids.empty())
        return true;
    FEATURE_RECORD* made = nullptr;
    int code = SPUNOUTLINE_create_frec(solids, &data, &made);
    if (code == 0 && made) {
        // The reference is stored before the mirror step. If that step fails, the builder still
        // knows the feature, and the clearing at commit marks it for deletion.
        OM::SetReferencedObject(this, m_featureAttId, made);
        int status = 0;
        code = SPUNOUTLINE_create_mirror_feature(made, &status);
    }
    return code == 0;
}

void SpunOutlineGeom::StoreFeature()
{
    auto* boundary = dynamic_cast<TURN_bnd*>(GetParamObject());
    if (!boundary)
        return;
    const bool blank = !IsSpunOutlineForPart();
    // A feature made here is handed over by its tag, and the builder gives up deleting it. Without
    // one, any feature involved is already the boundary's own, so there is no new tag to set.
    if (FEATURE_RECORD* feature = GetFeature()) {
        boundary->set_spun_outline_feature(blank, feature->GetObjectTag());
        SetDelFeatureOnDestroy(false);
    } else {
        boundary->finish_spun_outline(blank);
    }
}

// Detaches the outline from the boundary and leaves a feature made here to be deleted when the
// builder is destroyed. Without a made feature the flag has no effect.
void SpunOutlineGeom::ClearSpunOutline()
{
    if (auto* boundary = dynamic_cast<TURN_bnd*>(GetParamObject()))
        boundary->clear_spun_outline_feature(!IsSpunOutlineForPart());
    SetDelFeatureOnDestroy(true);
}

int SpunOutlineGeom::validate_nothrow()
{
    // An error of the base class takes precedence; the item is checked only when the base reports
    // 0.
    if (const int number = CamCiBaseBuilder::validate_nothrow())
        return number;
    return SpunOptionItemError(GetParamObject(), m_paramIndex);
}

void SpunOutlineGeom::CommitToImpl()
{
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    // Returns before any change unless SetUiOption, GenerateSpunOutline or a direct SetDoCommit
    // marked the builder; validation has already run by then if it was not skipped.
    if (!m_doCommit)
        return;
    // The generation and the clearing change the builder and the boundary: an item the method cannot be written
    // into must stop the commit before them.
    if (const int number = SpunOptionItemError(GetParamObject(), m_paramIndex))
        ERROR_raise(MERROW_FILE, __LINE__, number, "Builder validation failed with error %d.", number);
    const int option = m_spunOutlineOption;
    bool clear = false;
    if (option == kSpunNone) {
        clear = true;
    } else if (option >= kSpunWithoutPlanes && option <= kSpunAsPart) {
        // A blank as the part whose part has method 0 must be caught here: GenerateSpunOutline
        // reports success for it, and the blank's old outline would be stored instead of cleared.
        SpunOutlineGeom* part = GetPartSpunOutline();
        if (option == kSpunAsPart && part && part->GetSpunOutlineOption() == kSpunNone)
            clear = true;
        else
            // A failed generation is not retried here: only a new GenerateSpunOutline clears the failure.
            clear = m_generatedFailure || !GenerateSpunOutline(option);
    }
    if (clear)
        ClearSpunOutline();
    else
        StoreFeature();
    WriteItems();
    // Reset last, so an error raised earlier leaves the commit pending, while a second commit
    // without new changes does nothing.
    SetDoCommit(false);
}

void SpunOutlineGeom::WriteItems()
{
    PARAM* param = GetParamObject();
    if (!param)
        return;
    auto applies = [this](int item) { return AskParamStatus(item) != PARAM_STATUS_NOT_APPLICABLE; };
    const int option = m_spunOutlineOption;
    if (applies(m_paramIndex))
        param->set_int(m_paramIndex, option);
    // Uses the builder's own option, not the part's. For methods 0, 1 and 4 the count is 0, so
    // only the method is written and the row items keep their old contents.
    const int count = GetPlanesListCount(option);
    if (count <= 0)
        return;
    const auto n = static_cast<std::size_t>(count);
    std::vector<double> startAngles(n), increments(n);
    std::vector<tag_t> points(n);
    std::vector<int> numbers(n);
    GetPlanesList(option, startAngles.data(), increments.data(), numbers.data(), points.data());
    const SpunRowItems& items = IsSpunOutlineForPart() ? kSpunPartRows : kSpunBlankRows;
    if (applies(items.increments))
        param->set_double_array(items.increments, count, increments.data());
    if (applies(items.numbers))
        param->set_int_array(items.numbers, count, numbers.data());
    // A positive count leaves only methods 2 and 3 here, so the other branch is always by points.
    if (option == kSpunByAngle) {
        if (applies(items.startAngles))
            param->set_double_array(items.startAngles, count, startAngles.data());
    } else if (applies(items.points)) {
        param->set_tag_array(items.points, count, points.data());
    }
}

namespace {
// Reading is stricter than writing: with 3 rows, reading index 3 raises the index error, while a
// setter given index 3 appends a fourth entry.
template <class T>
const T& SpunElement(const OM::Vla<T>& rows, int index)
{
    if (index < 0 || index >= rows.size())
        OM::VariableObject::ThrowIndexOutOfRange(&rows, index);
    return rows[index];
}
} // namespace

double SpunOutlineGeom::GetStartAngle(int index) const { return SpunElement(m_startAngle, index); }
// Changes one array only. Appending here raises the count of angle rows, so the increment and the
// number of planes must be appended too to keep the row complete. It does not call SetDoCommit
// itself.
void SpunOutlineGeom::SetStartAngle(int index, double value)
{
    merrow::glue::SetRealElement(this, m_startAngleAttId, index, value);
}
double SpunOutlineGeom::GetAngleIncrement(int index) const { return SpunElement(m_incrementForAngle, index); }
void SpunOutlineGeom::SetAngleIncrement(int index, double value)
{
    merrow::glue::SetRealElement(this, m_incrementForAngleAttId, index, value);
}
int SpunOutlineGeom::GetAngleNumberPlanes(int index) const { return SpunElement(m_numOfPlanesForAngle, index); }
void SpunOutlineGeom::SetAngleNumberPlanes(int index, int value)
{
    merrow::glue::SetIntElement(this, m_numOfPlanesForAngleAttId, index, value);
}
tag_t SpunOutlineGeom::GetPoints(int index) const { return SpunElement(m_points, index); }
// Appending a point raises the count of point rows in the same way. GetPlanesList then leaves the
// caller's increment and number for that row untouched until SetPointIncrement and
// SetPointNumberPlanes have supplied them.
void SpunOutlineGeom::SetPoints(int index, tag_t value) { merrow::glue::SetTagElement(this, m_pointsAttId, index, value); }
double SpunOutlineGeom::GetPointIncrement(int index) const { return SpunElement(m_incrementForPoint, index); }
void SpunOutlineGeom::SetPointIncrement(int index, double value)
{
    merrow::glue::SetRealElement(this, m_incrementForPointAttId, index, value);
}
int SpunOutlineGeom::GetPointNumberPlanes(int index) const { return SpunElement(m_numOfPlanesForPoint, index); }
// Appending here alone adds no row, since the points determine how many rows there are by points.
void SpunOutlineGeom::SetPointNumberPlanes(int index, int value)
{
    merrow::glue::SetIntElement(this, m_numOfPlanesForPointAttId, index, value);
}

} // namespace VORN::CamBuilder
