/*
 * Stands in for the spun-outline calls of the modelling library and keeps a record of them for
 * tests. Each SPUNOUTLINE_ call goes through SpunRecordCall first, which logs the arguments and
 * answers the code a test set for that call, 0 by default. Only on 0 does the call go on to its
 * own work, such as making a feature, refilling its parameters or computing plane angles. The log,
 * the codes and the fixed angles share one state object, which the host reset replaces whole.
 */
#include "spun_outline.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/om_rows.hpp"
#include "kelmora/part.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace OM = VORN::OM;

int SPUNOUTLINE_feature_parms::ClassId = 0;
OM::AttributeId SPUNOUTLINE_feature_parms::m_methodAttId, SPUNOUTLINE_feature_parms::m_startAnglesAttId,
    SPUNOUTLINE_feature_parms::m_pointsAttId, SPUNOUTLINE_feature_parms::m_incrementsAttId,
    SPUNOUTLINE_feature_parms::m_numbersAttId;

namespace {
using SpunParms = SPUNOUTLINE_feature_parms;

OM::ClassAttributeStruct g_spunParmsRows[] = {
    OM::HostRow(&SpunParms::ClassId, &SpunParms::m_methodAttId, "m_method", HOST_OFFSET(SpunParms, m_method),
                OM::TypeInt, OM::FlagPlain),
    OM::HostRow(&SpunParms::ClassId, &SpunParms::m_startAnglesAttId, "m_startAngles",
                HOST_OFFSET(SpunParms, m_startAngles), OM::VarArrayType(OM::TypeDouble), OM::FlagTextOrArray),
    OM::HostRow(&SpunParms::ClassId, &SpunParms::m_pointsAttId, "m_points", HOST_OFFSET(SpunParms, m_points),
                OM::VarArrayType(OM::TypeTag), OM::FlagTextOrArray),
    OM::HostRow(&SpunParms::ClassId, &SpunParms::m_incrementsAttId, "m_increments",
                HOST_OFFSET(SpunParms, m_increments), OM::VarArrayType(OM::TypeDouble), OM::FlagTextOrArray),
    OM::HostRow(&SpunParms::ClassId, &SpunParms::m_numbersAttId, "m_numbers", HOST_OFFSET(SpunParms, m_numbers),
                OM::VarArrayType(OM::TypeInt), OM::FlagTextOrArray),
};
// The 5 passed here matches the five rows of the table above; a new attribute needs both changed.
OM::ClassRegistrant* const g_spunParmsClass =
    new OM::ClassRegistrant("VORN::SPUNOUTLINE_feature_parms", 0, nullptr, &SpunParms::ClassId, 0, 4096, 5,
                            g_spunParmsRows, "VORN::FEATURE_PARMS", "VORN::OSTRANE", 0, nullptr, 0,
                            OM::HostCreate<SpunParms>, OM::HostSizeOf<SpunParms>, nullptr, nullptr);

struct SpunOutlineHostState {
    std::vector<HOST_SpunOutlineCall> calls;
    std::map<std::string, int> results;
    // Kept apart from the angles, so that a test can also fix an empty answer.
    bool anglesGiven = false;
    std::vector<double> angles;
};
SpunOutlineHostState& spunOutlineHost()
{
    static auto* s = new SpunOutlineHostState;
    return *s;
}
HOST_RESET_HOOK([] { spunOutlineHost() = SpunOutlineHostState{}; });

template <class T>
std::vector<T> SpunRows(const T* rows, int count)
{
    // A null array or a count of 0 or less gives no rows, so the pointer is read only when there
    // is something to copy.
    return rows && count > 0 ? std::vector<T>(rows, rows + count) : std::vector<T>{};
}

// Records the call with the record's rows and answers its code.
int SpunRecordCall(const char* call, const SPUNOUTLINE_parms_data_s* data, HOST_SpunOutlineCall entry)
{
    entry.call = call;
    if (data) {
        entry.hasRecord = true;
        entry.blank = data->blank;
        entry.csys = data->csys;
        entry.csysType = data->csysType;
        entry.method = data->method;
        entry.count = data->count;
        // The rows are copied, because the arrays belong to the caller and may be gone when a test
        // reads the log.
        entry.startAngles = SpunRows(data->startAngles, data->count);
        entry.points = SpunRows(data->points, data->count);
        entry.increments = SpunRows(data->increments, data->count);
        entry.numbers = SpunRows(data->numbers, data->count);
    }
    if (HOST_journal_on())
        HOST_journal_record({call, "", 0, -1,
                             data ? std::to_string(data->method) + ", " + std::to_string(data->count) : ""});
    SpunOutlineHostState& s = spunOutlineHost();
    // Logged before the code is looked up, so a call that is made to fail still appears in the
    // log.
    s.calls.push_back(std::move(entry));
    auto it = s.results.find(call);
    return it == s.results.end() ? 0 : it->second;
}

void SpunStoreElement(SpunParms* p, const OM::AttributeId& att, int i, double v) { OM_set_array_real(p, att, i, v); }
void SpunStoreElement(SpunParms* p, const OM::AttributeId& att, int i, int v) { OM_set_array_int(p, att, i, v); }
// The overloads let SpunStoreRows pick the setter by element type; tags go through the one-way tag
// setter instead of a plain number setter.
void SpunStoreElement(SpunParms* p, const OM::AttributeId& att, int i, tag_t v)
{
    OM::TagVla::SetOneWayTagValue(p, att, i, v);
}

template <class T>
void SpunStoreRows(SpunParms* p, const OM::AttributeId& att, const T* rows, int count)
{
    // A null array is stored with length 0, so an update also clears the rows an earlier record
    // left there.
    const int n = rows ? count : 0;
    OM_set_array_length(p, att, n);
    for (int i = 0; i < n; ++i)
        SpunStoreElement(p, att, i, rows[i]);
}

void SpunFill(SpunParms* p, const SPUNOUTLINE_parms_data_s* data)
{
    // Only the method and the four arrays are kept with the feature; blank, csys and csysType go
    // no further than the call log.
    OM_set_int(p, SpunParms::m_methodAttId, data->method);
    SpunStoreRows(p, SpunParms::m_startAnglesAttId, data->startAngles, data->count);
    SpunStoreRows(p, SpunParms::m_pointsAttId, data->points, data->count);
    SpunStoreRows(p, SpunParms::m_incrementsAttId, data->increments, data->count);
    SpunStoreRows(p, SpunParms::m_numbersAttId, data->numbers, data->count);
}
} // namespace

SPUNOUTLINE_parms SPUNOUTLINE_feature_parms::ask_parms() const
{
    // The arrays are copied one by one with their own lengths, as they can differ: an array that
    // was null in the record is empty here while the others have rows. The result stays as it is
    // when the feature is updated later.
    SPUNOUTLINE_parms parms;
    parms.method = m_method;
    for (int i = 0; i < m_startAngles.size(); ++i)
        parms.startAngles.push_back(m_startAngles[i]);
    for (int i = 0; i < m_points.size(); ++i)
        parms.points.push_back(m_points[i]);
    for (int i = 0; i < m_increments.size(); ++i)
        parms.increments.push_back(m_increments[i]);
    for (int i = 0; i < m_numbers.size(); ++i)
        parms.numbers.push_back(m_numbers[i]);
    return parms;
}

int SPUNOUTLINE_create_frec(const std::vector<tag_t>& solids, const SPUNOUTLINE_parms_data_s* data,
                            FEATURE_RECORD** feature)
{
    HOST_SpunOutlineCall entry;
    entry.solids = solids;
    const int code = SpunRecordCall("SPUNOUTLINE_create_frec", data, std::move(entry));
    // Cleared before the early return, so the caller never keeps an old pointer when no feature is
    // made.
    if (feature)
        *feature = nullptr;
    if (code != 0 || !data || !feature)
        return code;
    auto* parms = static_cast<SpunParms*>(OM::ObjectFactory::CreateObject(SpunParms::ClassId, 1, nullptr));
    SpunFill(parms, data);
    // The first solid decides the part of the feature; without solids it is NULL_TAG.
    const tag_t part = solids.empty() ? NULL_TAG : PART_ask_part_of_object(solids.front());
    *feature = saltra::CreateFeature(part, parms, nullptr);
    // Has to follow CreateFeature, as the set is made for the feature just stored in *feature.
    saltra::CreateFeatureSet(*feature);
    return 0;
}

int SPUNOUTLINE_update_frec(FEATURE_RECORD* feature, const SPUNOUTLINE_parms_data_s* data)
{
    HOST_SpunOutlineCall entry;
    entry.feature = feature ? feature->GetObjectTag() : NULL_TAG;
    const int code = SpunRecordCall("SPUNOUTLINE_update_frec", data, std::move(entry));
    if (code != 0 || !data)
        return code;
    // The cast keeps parameters of another feature kind untouched; matching ones are refilled in
    // place, so the feature keeps the same parameters object.
    if (auto* parms = dynamic_cast<SpunParms*>(FREC_ask_parms_of_frec(feature)))
        SpunFill(parms, data);
    return 0;
}

int SPUNOUTLINE_create_mirror_feature(FEATURE_RECORD* feature, int* status)
{
    HOST_SpunOutlineCall entry;
    entry.feature = feature ? feature->GetObjectTag() : NULL_TAG;
    // Passes no record, so the log entry has hasRecord false and carries just the feature's tag.
    // No mirror object is made here.
    const int code = SpunRecordCall("SPUNOUTLINE_create_mirror_feature", nullptr, std::move(entry));
    if (status)
        *status = code;
    return code;
}

int SPUNOUTLINE_get_section_plane_angles(const SPUNOUTLINE_parms_data_s* data, std::vector<double>& angles)
{
    const int code = SpunRecordCall("SPUNOUTLINE_get_section_plane_angles", data, {});
    if (code != 0)
        return code;
    const SpunOutlineHostState& s = spunOutlineHost();
    // Fixed angles win over the record, which may then even be null. They are appended after
    // whatever the caller's vector already holds.
    if (s.anglesGiven) {
        angles.insert(angles.end(), s.angles.begin(), s.angles.end());
        return 0;
    }
    // Only method 2 with all three arrays present yields planes; otherwise nothing is appended and
    // the answer is still 0.
    if (data && data->method == 2 && data->startAngles && data->increments && data->numbers)
        for (int i = 0; i < data->count; ++i) {
            // A row's planes repeat after a full turn: a stored number beyond it has no new planes to give, and
            // no answer is longer than an array may be.
            const double step = std::fabs(data->increments[i]);
            // An increment of 30 gives 12 planes to a turn and one of 50 gives 8, as 7.2 is
            // rounded up. The sign does not matter, and an increment of 0 allows a single plane
            // because all would coincide.
            const double turn = step > 0 ? std::max(std::ceil(360.0 / step), 1.0) : 1.0;
            // Taken anew for each row, as the vector grows with the rows before it and also counts
            // what the caller had in it.
            const int room = OM::MaxArrayLength - static_cast<int>(std::min<std::size_t>(
                                                             angles.size(), OM::MaxArrayLength));
            // Compared as doubles, since 360 over a tiny step can exceed the int range; the
            // smallest value is converted only afterwards. Start 10, increment 30 and number 20
            // give 12 planes, from 10 to 340; number 3 gives 10, 40 and 70. A number of 0 or less
            // gives none.
            const int planes = static_cast<int>(std::min({static_cast<double>(data->numbers[i]), turn,
                                                          static_cast<double>(room)}));
            for (int k = 0; k < planes; ++k)
                angles.push_back(data->startAngles[i] + k * data->increments[i]);
        }
    return 0;
}

const std::vector<HOST_SpunOutlineCall>& HOST_spun_outline_calls() { return spunOutlineHost().calls; }

// Empties the log only; the codes and fixed angles set by a test stay in force.
void HOST_clear_spun_outline_calls() { spunOutlineHost().calls.clear(); }

void HOST_set_spun_outline_result(const char* call, int code) { spunOutlineHost().results[call] = code; }

void HOST_set_section_plane_angles(const std::vector<double>& angles)
{
    spunOutlineHost().anglesGiven = true;
    spunOutlineHost().angles = angles;
}
