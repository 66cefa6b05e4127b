/*
 * Plays the transformation core from one process-wide state: the parameter block, lists and
 * selections keyed by address, scripted outcomes and records of what was asked. A caller fills the
 * block, makes a TRANSF_s in a pool and selects operations; TRANSF_transform_block then records
 * copies of the block and selection before it raises or appends the scripted tags to the list.
 * Matrices stored on operations are kept separately by tag, and clearing one can be undone. The
 * angle and matrix inversion helpers use none of this state.
 */
#include "transf.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "wendal/wcs.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <unordered_map>
#include <utility>

namespace OM = VORN::OM;

namespace {

constexpr const char* kTransfFile = "transf";

struct TransfState {
    trnsf block{};
    std::unordered_map<const void*, std::vector<tag_t>> lists;    // by SLIST_s
    std::unordered_map<const void*, std::vector<tag_t>> selected; // by TRANSF_s
    std::vector<HOST_Transformation> done;
    bool refuse = false;
    std::vector<tag_t> creates;
    bool fail = false;
    int failNumber = 0;
    std::vector<const char*> adjustments;
    std::unordered_map<tag_t, std::vector<double>> matrices;      // stored transformations by operation
    std::vector<HOST_MatrixTransform> matrixTransforms;
};
TransfState& transfState()
{
    static auto* s = new TransfState; // outlives the objects destroyed at exit
    return *s;
}
// Assigns into the same object, so a pointer from TRANSF_ask_block stays valid across a reset. The
// block is then all zeros, not HOST_TRANSF_RESET_VALUE, until s8052 runs on it.
HOST_RESET_HOOK([] { transfState() = TransfState{}; });

// Holds the matrix an operation had before a change. An empty vector stands for "had none", so
// Restore then erases the entry and does not store an empty matrix that OPR_ask_matrix would
// report as present.
class TransfMatrixUndo : public OM::UndoEntry {
public:
    TransfMatrixUndo(tag_t operation, std::vector<double> matrix) : m_operation(operation), m_matrix(std::move(matrix)) {}
    void Restore() override
    {
        if (m_matrix.empty())
            transfState().matrices.erase(m_operation);
        else
            transfState().matrices[m_operation] = m_matrix;
    }

private:
    tag_t m_operation;
    std::vector<double> m_matrix;
};

void transfJournal(const char* call, const char* object, std::string value)
{
    if (HOST_journal_on())
        HOST_journal_record({call, object ? object : "", 0, -1, std::move(value)});
}

} // namespace

trnsf* TRANSF_ask_block() { return &transfState().block; }

void s8052(trnsf* block)
{
    // Must come before the fills, as it zeroes the doubles along with the integers and the unnamed
    // bytes.
    std::memset(block, 0, sizeof *block);
    std::fill(std::begin(block->p), std::end(block->p), HOST_TRANSF_RESET_VALUE);
    std::fill(std::begin(block->origin), std::end(block->origin), HOST_TRANSF_RESET_VALUE);
    std::fill(std::begin(block->toMatrix), std::end(block->toMatrix), HOST_TRANSF_RESET_VALUE);
    std::fill(std::begin(block->toOrigin), std::end(block->toOrigin), HOST_TRANSF_RESET_VALUE);
}

SLIST_t SLIST_create(CMEM_pool_t pool)
{
    // The 16 bytes are not read or written here; their address is the key under which the state
    // holds the list's tags.
    auto* list = static_cast<SLIST_t>(CMEM_private_alloc_in_pool(pool, 16));
    transfState().lists[list].clear(); // an address a deleted pool gave up starts empty
    return list;
}

int SLIST_ask_count(SLIST_t list)
{
    auto it = transfState().lists.find(list);
    return it == transfState().lists.end() ? 0 : static_cast<int>(it->second.size());
}

tag_t SLIST_ask_nth(SLIST_t list, int n)
{
    auto it = transfState().lists.find(list);
    if (it == transfState().lists.end() || n < 0 || n >= static_cast<int>(it->second.size()))
        return NULL_TAG;
    return it->second[static_cast<std::size_t>(n)];
}

TRANSF_t TRANSF_new(CMEM_pool_t pool, int)
{
    void* memory = CMEM_private_alloc_in_pool(pool, sizeof(TRANSF_s));
    auto* transf = new (memory) TRANSF_s;
    // Pool memory can come back at an address used before, so a selection left under that address
    // is emptied.
    transfState().selected[transf].clear();
    return transf;
}

bool TRANSF_begin_oper_select(TRANSF_t) { return !transfState().refuse; }

void TRANSF_select_operation(TRANSF_t transf, tag_t operation) { transfState().selected[transf].push_back(operation); }

void TRANSF_end_oper_select(TRANSF_t) {}

void TRANSF_transform_block(TRANSF_t transf, SLIST_t list)
{
    TransfState& s = transfState();
    // Recorded before the failure check, so a transformation that raises still shows in
    // HOST_transformations. Block and selection are stored by value, and later changes to either
    // do not alter the record.
    s.done.push_back({transf->code, transf->collectInstances, transf->transformToolpath, s.selected[transf], s.block});
    transfJournal("TRANSF_transform_block", nullptr, std::to_string(transf->code));
    if (s.fail) {
        // Cleared before the raise leaves the function, so one request fails one transformation. A
        // zero failNumber takes the ERROR_exception path below.
        s.fail = false;
        if (s.failNumber)
            ERROR_raise(kTransfFile, __LINE__, s.failNumber, "The transformation failed.");
        ERROR_exception(0, "The transformation failed.");
    }
    // Appends without clearing the list or using up the script: with creates {7, 8}, two
    // transformations into one empty list leave 7, 8, 7, 8.
    std::vector<tag_t>& entries = s.lists[list];
    entries.insert(entries.end(), s.creates.begin(), s.creates.end());
}

// Drops the selection only; the memory of the TRANSF_s stays with its pool.
void TRANSF_free(TRANSF_t transf) { transfState().selected.erase(transf); }

// Sums the rows of the WCS matrix, each weighted by one component: (1, 0, 0) becomes the first
// row. No origin is added, so this suits directions and not points. The result is built in a
// separate array because each output component needs all three inputs.
void map10(double vector[3])
{
    double wcs[9];
    WCS_ask_matrix(wcs);
    double out[3];
    for (int c = 0; c < 3; ++c)
        out[c] = wcs[c] * vector[0] + wcs[3 + c] * vector[1] + wcs[6 + c] * vector[2];
    std::copy(out, out + 3, vector);
}

void map02(double[3]) {}

double s823a(const double pivot[3], const double start[3], const double end[3])
{
    const double a = std::atan2(start[1] - pivot[1], start[0] - pivot[0]);
    const double b = std::atan2(end[1] - pivot[1], end[0] - pivot[0]);
    // Each atan2 lies within -180 to 180 degrees, so the difference can be negative: from 170 to
    // -170 it is -340, which the first loop turns into 20. Z is ignored.
    double degrees = (b - a) * 180.0 / 3.14159265358979323846;
    while (degrees < 0)
        degrees += 360.0;
    // Adding 360 to a tiny negative difference can round to exactly 360, which has to come back as
    // 0.
    while (degrees >= 360.0)
        degrees -= 360.0;
    return degrees;
}

void CONTEXT_adjust_point(double[3]) { transfState().adjustments.push_back("point"); }
void CONTEXT_adjust_vector(double[3]) { transfState().adjustments.push_back("vector"); }
void CONTEXT_adjust_length(double*) { transfState().adjustments.push_back("length"); }
void CONTEXT_adjust_matrix(double[9]) { transfState().adjustments.push_back("matrix"); }

bool MTX4_invert(const double in[16], double out[16])
{
    // Gauss-Jordan elimination with partial pivoting.
    double a[4][8];
    // The left half starts as the input and the right half as the identity. Working on this copy
    // keeps out untouched on failure and lets in and out be the same array.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 8; ++c)
            a[r][c] = c < 4 ? in[4 * r + c] : (c - 4 == r ? 1.0 : 0.0);
    for (int c = 0; c < 4; ++c) {
        // Takes the row with the largest entry in this column, at or below the diagonal, which
        // avoids dividing by zero and limits rounding error.
        int pivot = c;
        for (int r = c + 1; r < 4; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c]))
                pivot = r;
        if (std::fabs(a[pivot][c]) < 1e-300)
            return false;
        std::swap(a[c], a[pivot]);
        // Copied first because the loop divides a[c][c] itself, which would change the divisor for
        // the rest of the row.
        const double d = a[c][c];
        for (double& v : a[c])
            v /= d;
        for (int r = 0; r < 4; ++r)
            if (r != c) {
                // Also a copy: the step at k == c sets a[r][c] to about zero while later columns
                // still need the factor.
                const double f = a[r][c];
                for (int k = 0; k < 8; ++k)
                    a[r][k] -= f * a[c][k];
            }
    }
    // The left half has been reduced to the identity, so the right half now holds the inverse.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out[4 * r + c] = a[r][c + 4];
    return true;
}

// Copies the stored matrix out; when there is none, the caller's array is left as it was.
bool OPR_ask_matrix(OPR* operation, double matrix[16])
{
    if (!operation)
        ERROR_raise(kTransfFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "OPR_ask_matrix received no operation.");
    auto it = transfState().matrices.find(operation->GetObjectTag());
    if (it == transfState().matrices.end())
        return false;
    std::copy(it->second.begin(), it->second.end(), matrix);
    return true;
}

// Records the matrix but does not combine it with the stored one: with clear false the stored
// matrix stays as it is, with clear true it is removed. The call is journalled in both cases.
void OPR_transform_by_matrix(OPR* operation, const double matrix[16], bool clear)
{
    if (!operation)
        ERROR_raise(kTransfFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "OPR_transform_by_matrix received no operation.");
    TransfState& s = transfState();
    HOST_MatrixTransform t{operation->GetObjectTag(), {}};
    std::copy(matrix, matrix + 16, t.matrix);
    s.matrixTransforms.push_back(t);
    if (clear) {
        auto it = s.matrices.find(operation->GetObjectTag());
        if (it != s.matrices.end()) {
            // The undo entry copies the old matrix through the iterator, so it has to be made
            // before the erase.
            if (OM::UndoActive())
                OM::UndoRecord(new TransfMatrixUndo(operation->GetObjectTag(), it->second));
            s.matrices.erase(it);
        }
    }
    transfJournal("OPR_transform_by_matrix", corvane::NameOf(operation), clear ? "true" : "false");
}

const std::vector<HOST_Transformation>& HOST_transformations() { return transfState().done; }
void HOST_refuse_oper_select(bool refuse) { transfState().refuse = refuse; }
void HOST_script_transform_creates(std::vector<tag_t> operations) { transfState().creates = std::move(operations); }
// The failure stays pending until the next TRANSF_transform_block or a host reset; a second call
// before then replaces the number.
void HOST_fail_next_transform(int number)
{
    transfState().fail = true;
    transfState().failNumber = number;
}
const std::vector<const char*>& HOST_context_adjustments() { return transfState().adjustments; }
// Replaces a matrix already stored and records no undo entry, unlike the clearing in
// OPR_transform_by_matrix.
void HOST_set_operation_matrix(OPR* operation, const double matrix[16])
{
    transfState().matrices[operation->GetObjectTag()] = std::vector<double>(matrix, matrix + 16);
}
const std::vector<HOST_MatrixTransform>& HOST_operation_matrix_transforms() { return transfState().matrixTransforms; }
