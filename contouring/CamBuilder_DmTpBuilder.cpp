/*
 * Turns a tool path of a CLSF into drive data. InitializeClsf makes a file current and takes over
 * its path list; UpdateToolPathData then picks a path by name, scans its records for feeds and
 * goes over them again to write the point work file. Both passes use the one shared mtrdat, so
 * each sets the range first and ends with ed03 once its first record has been read. The scan's
 * distinct feeds become the selection that decides which motions reach the file. Record buffers,
 * and a CLSF made when no file is current, live in a pool that lasts as long as the builder.
 */
#include "contouring/CamBuilder_DmTpBuilder.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "corvane/clsf.hpp"
#include "hambry/ring.hpp"
#include "pellarn/scopr.hpp"
#include "trevalt/dpmtp.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace VORN::CamBuilder {

namespace {
constexpr int kToolPathDrive = 50;
constexpr int kTpCapacityStep = 50;
// The scan's feed before it has met a feed or rapid record; no motion is stored until then.
constexpr double kTpStartFeed = -939.0;
// Feeds closer than this share one entry: 250.0005 falls in with 250, while 250.002 gets its own.
constexpr double kTpSameFeed = 0.001;
// Far tighter than kTpSameFeed, since the scan copies the selected values from the feed list, and
// a value taken from GetOkFeed matches its copy exactly.
constexpr double kTpSelectedFeed = 1e-10;
constexpr int kTpRecordRead = 3;
constexpr int kTpEndOfPath = 2;
constexpr int kTpFeedRecord = 6;
constexpr int kTpRapidRecord = 7;
constexpr int kTpTypeOfClsf = 100;
constexpr int kTpCheckMode = 49;

// The name in a file-name buffer; false for a name too long for it.
bool TpFileSpec(const char* name, FSPEC* spec)
{
    if (!name)
        return false;
    const std::size_t length = std::strlen(name);
    // The terminator needs a place too, so the longest name that fits is FSPEC_NAME_BUFSIZE - 1
    // characters.
    if (length >= static_cast<std::size_t>(FSPEC_NAME_BUFSIZE))
        return false;
    spec->length = static_cast<int>(length);
    std::memcpy(spec->name, name, length + 1);
    return true;
}

// Bounds-checked read behind the feed getters; an index equal to the size already raises the
// error.
double TpElement(const OM::Vla<double>& array, int index)
{
    if (index < 0 || index >= array.size())
        OM::VariableObject::ThrowIndexOutOfRange(&array, index);
    return array[index];
}
} // namespace

// Ends everything allocated in the own pool at once, superseded record buffers included, so a
// pointer from GetMotionRecPtr must not outlive the builder.
DmTpBuilder::~DmTpBuilder() { CMEM_private_delete_pool(m_ownPool); }

void DmTpBuilder::InitCreate(PARAM* param, ParamBuilder* owner)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "DmTpBuilder class received no PARAM object.");
    SetParentBuilder(owner);
    SCDriveMethodBuilder::InitCreate(param);
    // A repeated call keeps the pool, as earlier buffers still live in it. It has to be set before
    // UpdateClsf, which may allocate a CLSF from it.
    if (!m_ownPool)
        m_ownPool = CMEM_private_create_pool(8, "tool path drive method");
    SetMemoryPool(m_ownPool);
    UpdateClsf();
    merrow::glue::Store(this, m_numMotion, 0);
    merrow::glue::Store(this, m_numMaxMotion, 0);
    merrow::glue::Store(this, m_numOkFeed, 0);
    merrow::glue::Store(this, m_numMaxOkFeed, 0);
    SetMotionFeedrateLength(0);
    SetOkFeedLength(0);
    SetSelectedFeedLength(0);
    merrow::glue::Store(this, m_motionRecPtr, nullptr);
}

void DmTpBuilder::post_copy()
{
    SCDriveMethodBuilder::post_copy();
    // Taken before SetMemoryPool replaces it: comparing with the original's pool is how the code
    // below tells what has to be copied.
    CMEM_pool_s* const shared = m_memoryPool;
    m_ownPool = CMEM_private_create_pool(8, "tool path drive method");
    SetMemoryPool(m_ownPool);

    // A CLSF made in the shared pool (no file was current) becomes the copy's, its paths with it; one of the
    // host's stays shared, as the host keeps it.
    CLSF_t* const clsf = m_currentCLSF;
    if (shared && clsf && clsf->paths && clsf->paths->pool == shared) {
        CLSF_t* own = CLSF_create_object(m_ownPool);
        // The chosen path is a pointer into the old list, so it is exchanged for its copy when the
        // loop comes to it.
        CLSF_TP_t* chosen = m_scopDptp;
        for (RING_node_s* n = clsf->paths->first; n; n = n->next) {
            auto* path = static_cast<CLSF_TP_t*>(CMEM_private_alloc_in_pool(m_ownPool, sizeof(CLSF_TP_t)));
            if (n->data)
                *path = *static_cast<const CLSF_TP_t*>(n->data);
            RING_append(own->paths, path);
            if (n->data == m_scopDptp)
                chosen = path;
        }
        if (m_toolpathList == clsf->paths)
            SetToolpathList(own->paths);
        SetCurrentClsf(own);
        SetScopDptp(chosen);
    }

    // The scan's record positions are the builder's own: copied, as a new scan may read another file.
    if (m_motionRecPtr) {
        const int motions = m_numMotion > 0 ? m_numMotion : 0;
        // Room for the full capacity, not just the motions: with 60 motions and a capacity of 100,
        // 100 pairs are allocated and 60 copied. The 1 keeps the size above zero.
        const int capacity = std::max({m_numMaxMotion, motions, 1});
        auto* buffer = static_cast<int*>(
            CMEM_private_alloc_in_pool(m_ownPool, sizeof(int) * 2 * static_cast<std::size_t>(capacity)));
        std::memcpy(buffer, m_motionRecPtr, sizeof(int) * 2 * static_cast<std::size_t>(motions));
        merrow::glue::Store(this, m_motionRecPtr, buffer);
    }
}

char* DmTpBuilder::ask_journal_class_name() { return SM_string_copy("CAM.DmTpBuilder"); }

int DmTpBuilder::validate_nothrow()
{
    if (int code = SCDriveMethodBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

void DmTpBuilder::CommitToImpl()
{
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
}

void DmTpBuilder::UpdateClsf()
{
    CLSF_t* clsf = CLSF_ask_current();
    // With no current file, a CLSF from the builder's pool takes its place, so the path list and
    // later lookups have an object to work on.
    if (!clsf)
        clsf = CLSF_create_object(m_memoryPool);
    SetCurrentClsf(clsf);
    SetToolpathList(CLSF_ask_path_list(clsf));
}

DPMTP* DmTpBuilder::ToolPathData()
{
    PARAM* param = GetParamObject();
    // The class test comes before SCOPR_ask_dpm, which is for a SCOPR, just as the DPMTP test
    // below guards the cast.
    if (!param || !OM::IsSubClass(param->GetClassId(), SCOPR::ClassId) || GetDriveMethod() != kToolPathDrive)
        return nullptr;
    DPM* dpm = SCOPR_ask_dpm(param);
    return dpm && OM::IsSubClass(dpm->GetClassId(), DPMTP::ClassId) ? static_cast<DPMTP*>(dpm) : nullptr;
}

int DmTpBuilder::ValidateClsfFile(const char* name)
{
    FSPEC spec;
    if (!TpFileSpec(name, &spec))
        return 3775748;
    int result = 0;
    int type = 0;
    if (fm1810(&spec, &type) == 0 && type == kTpTypeOfClsf)
        result = 3775747;
    // Runs whatever the type was, and its code wins: a file of type 100 that also fails this check
    // gives 3775748, not 3775747.
    if (fm1500(&spec, kTpCheckMode) != 0)
        result = 3775748;
    return result;
}

bool DmTpBuilder::InitializeClsf(const char* name)
{
    FSPEC spec;
    if (!TpFileSpec(name, &spec) || CLSF_initialization(&spec) != 0)
        return false;
    m158(&spec);
    // Has to follow the initialization, as it picks up whichever CLSF is current by then. A path
    // is chosen afterwards with UpdateToolPathData.
    UpdateClsf();
    return true;
}

bool DmTpBuilder::UpdateToolPathData(const char* pathName)
{
    if (!pathName)
        return false;
    CLSF_TP_t* path = CLSF_ask_path(m_currentCLSF, pathName);
    if (!path)
        return false;
    SetScopDptp(path);
    // The scan comes first because it fills the selection GeneratePointFile hands on. Neither
    // result is passed on: true means only that the path was found.
    GetMotionTypes();
    GeneratePointFile();
    return true;
}

void DmTpBuilder::GrowRecordBuffer(int capacity)
{
    auto* buffer = static_cast<int*>(
        CMEM_private_alloc_in_pool(m_memoryPool, sizeof(int) * 2 * static_cast<std::size_t>(capacity)));
    // Copies as many pairs as m_numMotion says, so the count must be up to date before the call
    // and no larger than the new capacity.
    if (m_motionRecPtr)
        std::memcpy(buffer, m_motionRecPtr, sizeof(int) * 2 * static_cast<std::size_t>(m_numMotion));
    // The old buffer stays in the pool: an undo may hand it back.
    merrow::glue::Store(this, m_motionRecPtr, buffer);
}

// Walks the records of the chosen path and stores a feed and a record position for each motion,
// plus a list of the distinct feeds. Arrays and buffer grow in steps of 50, so their lengths are
// capacities; the counts tell how much is filled.
bool DmTpBuilder::GetMotionTypes()
{
    if (!m_scopDptp)
        return false;
    // Drops the results of an earlier scan. With the pointer null, GrowRecordBuffer starts a fresh
    // buffer and copies nothing.
    if (m_numMaxMotion > 0 || m_motionRecPtr) {
        SetMotionFeedrateLength(0);
        SetOkFeedLength(0);
        SetSelectedFeedLength(0);
        merrow::glue::Store(this, m_motionRecPtr, nullptr);
    }
    merrow::glue::Store(this, m_numMotion, 0);
    merrow::glue::Store(this, m_numMaxMotion, kTpCapacityStep);
    SetMotionFeedrateLength(kTpCapacityStep);
    GrowRecordBuffer(kTpCapacityStep);
    merrow::glue::Store(this, m_numOkFeed, 0);
    merrow::glue::Store(this, m_numMaxOkFeed, kTpCapacityStep);
    SetOkFeedLength(kTpCapacityStep);

    mtrdat.range[0] = m_scopDptp->records[0];
    mtrdat.range[1] = m_scopDptp->records[1];
    int status = 0;
    ed02(&status);
    if (status != kTpRecordRead)
        return false;
    int position[2];
    ed15(position);
    ed09(position);

    double feed = kTpStartFeed;
    bool failed = false;
    for (;;) {
        // Asked before ed18 reads on, so that the position stored with a motion is that of its own
        // record.
        ed15(position);
        ed18(&status);
        if (status != kTpRecordRead)
            break;
        int recordClass = ed220();
        if (recordClass == kTpEndOfPath)
            break;
        if (recordClass == kTpFeedRecord) {
            int read = 0;
            ed221(&feed, &recordClass, &read);
            // An unreadable feed record ends the scan but not the method: the reading is still
            // closed and the feeds found so far are selected before false is returned.
            if (read == 0) {
                failed = true;
                break;
            }
            // ed221 may change the class as well; a record that turns out to be rapid counts with
            // feed 0, like a plain rapid record, so rapids share one entry in the feed list.
            if (recordClass == kTpRapidRecord)
                feed = 0.0;
        } else if (recordClass == kTpRapidRecord) {
            feed = 0.0;
        } else {
            continue;
        }

        const int n = m_numMotion;
        merrow::glue::SetRealElement(this, m_motionFeedrateAttId, n, static_cast<float>(feed));
        m_motionRecPtr[2 * n] = position[0];
        m_motionRecPtr[2 * n + 1] = position[1];
        // The count goes up before the growth below, which would otherwise leave the newest
        // position out of the copy.
        merrow::glue::Store(this, m_numMotion, n + 1);
        // Grows as soon as the arrays are full, so the next motion finds room: the 50th goes to
        // index 49, the count reaches 50 and the capacity becomes 100.
        if (m_numMotion == m_numMaxMotion) {
            const int capacity = m_numMaxMotion + kTpCapacityStep;
            SetMotionFeedrateLength(capacity);
            GrowRecordBuffer(capacity);
            merrow::glue::Store(this, m_numMaxMotion, capacity);
        }

        bool known = false;
        // Motions at 0, 250, 250.0004 and 500 leave the list 0, 250, 500.
        for (int k = 0; k < m_numOkFeed && !known; ++k)
            known = std::fabs(m_okFeed[k] - feed) < kTpSameFeed;
        if (known)
            continue;
        merrow::glue::SetRealElement(this, m_okFeedAttId, m_numOkFeed, static_cast<float>(feed));
        merrow::glue::Store(this, m_numOkFeed, m_numOkFeed + 1);
        if (m_numOkFeed == m_numMaxOkFeed) {
            merrow::glue::Store(this, m_numMaxOkFeed, m_numMaxOkFeed + kTpCapacityStep);
            SetOkFeedLength(m_numMaxOkFeed);
        }
    }
    ed03();

    // Every distinct feed starts selected.
    SetSelectedFeedLength(m_numOkFeed + 1);
    // Entry 0 is the count, hence the extra element: feeds 0, 250 and 500 give 3, 0, 250, 500.
    merrow::glue::SetRealElement(this, m_selectedFeedAttId, 0, m_numOkFeed);
    for (int k = 0; k < m_numOkFeed; ++k)
        merrow::glue::SetRealElement(this, m_selectedFeedAttId, k + 1, m_okFeed[k]);
    return !failed;
}

bool DmTpBuilder::IsSelectedItem(double feed)
{
    const int n = static_cast<int>(TpElement(m_selectedFeed, 0));
    // Bounded by the stored count and by the array length, so a count set higher than the array is
    // long does not lead past its end.
    for (int k = 1; k <= n && k < m_selectedFeed.size(); ++k)
        if (std::fabs(m_selectedFeed[k] - feed) < kTpSelectedFeed)
            return true;
    return false;
}

bool DmTpBuilder::GeneratePointFile()
{
    DPMTP* dpm = ToolPathData();
    if (!dpm || !m_scopDptp)
        return false;
    const char* name = DPMTP_ask_vfile_name(dpm);
    // Set again for this pass, as mtrdat is shared and nothing here relies on what an earlier
    // reading left in it.
    mtrdat.range[0] = m_scopDptp->records[0];
    mtrdat.range[1] = m_scopDptp->records[1];
    int status = 0;
    ed02(&status);
    if (status != kTpRecordRead)
        return false;
    int position[2];
    ed15(position);
    ed09(position);
    int unit = 0;
    wf101(name, 0, 0, &unit);
    wf232(unit, 1);
    int written = 0;
    // The selection goes over as a bare pointer; entry 0 is what tells its length, so it must
    // agree with the entries behind it.
    um2012(&mtrdat, unit, GetSelectedFeedReference(), &written);
    wf243(unit);
    wf222(unit, 1, 0);
    wf130(unit);
    // The reading is finished whatever the writing gave: left open, the next scan would find it so.
    ed03();
    return written == 1;
}

int DmTpBuilder::DeleteVfile()
{
    DPMTP* dpm = ToolPathData();
    // Unit 0 counts as no open file. The flag is cleared along with the closing, so that the drive
    // data does not go on reporting an open file.
    if (dpm && wf142(DPMTP_ask_vfile_name(dpm)))
        if (const int unit = DPMTP_ask_points_vfile(dpm)) {
            wf131(unit);
            DPMTP_set_is_file_open(dpm, false);
        }
    return 1;
}

// An index past the motion count but within the capacity raises no error: after 60 motions the
// array has 100 entries. Callers should stop at GetNumMotion.
float DmTpBuilder::GetMotionFeedrate(int index) const { return static_cast<float>(TpElement(m_motionFeedrate, index)); }
void DmTpBuilder::SetMotionFeedrate(int index, float feed)
{
    merrow::glue::SetRealElement(this, m_motionFeedrateAttId, index, feed);
}
float DmTpBuilder::GetOkFeed(int index) const { return static_cast<float>(TpElement(m_okFeed, index)); }
void DmTpBuilder::SetOkFeed(int index, float feed) { merrow::glue::SetRealElement(this, m_okFeedAttId, index, feed); }
double DmTpBuilder::GetSelectedFeed(int index) const { return TpElement(m_selectedFeed, index); }
// Index 0 sets the count, not a feed; whoever adds a feed must lengthen the array and raise entry
// 0 as well.
void DmTpBuilder::SetSelectedFeed(int index, double feed)
{
    merrow::glue::SetRealElement(this, m_selectedFeedAttId, index, feed);
}
void DmTpBuilder::SetMotionFeedrateLength(int length) { merrow::glue::SetLength(this, m_motionFeedrateAttId, length); }
void DmTpBuilder::SetOkFeedLength(int length) { merrow::glue::SetLength(this, m_okFeedAttId, length); }
void DmTpBuilder::SetSelectedFeedLength(int length) { merrow::glue::SetLength(this, m_selectedFeedAttId, length); }

} // namespace VORN::CamBuilder
