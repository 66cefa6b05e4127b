/*
 * Keeps the work and machine systems in the one record globat and translates between its column
 * storage and the row layout of the WCS functions. HOST_set_wcs turns the matrix on the way in and
 * WCS_ask_matrix turns it back; the other readers of the orientation here go through
 * WCS_ask_matrix. WCS_set_origin_and_orientation saves the record for undo, stores the new system
 * and then journals it, in that order.
 */
#include "wcs.hpp"
#include "dostrel/om.hpp"
#include "wendal/globat.hpp"
#include "dostrel/journal.hpp"
#include "wendal/mtx3.hpp"
#include "lurrin/csys.hpp"

#include <algorithm>
#include <cstdio>

// The WCS and the MCS live in the global record alone, their axes as columns there.
globat_s globat = {{0, 0, 0}, {1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 0}, {1, 0, 0, 0, 1, 0, 0, 0, 1}};

namespace {
// These values repeat the initialiser of globat and have to stay equal to it, so that a reset
// gives the starting state.
HOST_RESET_HOOK([] {
    globat = globat_s{{0, 0, 0}, {1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 0}, {1, 0, 0, 0, 1, 0, 0, 0, 1}};
});
} // namespace

void HOST_set_mcs(const double origin[3], const double matrix[9])
{
    // Copied without turning, unlike in HOST_set_wcs: the matrix has to arrive in the record's own
    // layout.
    std::copy(origin, origin + 3, globat.mcsOrigin);
    std::copy(matrix, matrix + 9, globat.mcsMatrix);
}

void WCS_ask_matrix(double matrix[9])
{
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            matrix[row * 3 + column] = globat.wcsMatrix[column * 3 + row];
}

void map11(double vector[3])
{
    double matrix[9];
    WCS_ask_matrix(matrix);
    // The input is copied because the loop overwrites vector while later rows still need all three
    // old components.
    const double v[3] = {vector[0], vector[1], vector[2]};
    for (int row = 0; row < 3; ++row)
        vector[row] = matrix[row * 3] * v[0] + matrix[row * 3 + 1] * v[1] + matrix[row * 3 + 2] * v[2];
}

void WCS_ask_origin(double origin[3]) { std::copy(globat.wcsOrigin, globat.wcsOrigin + 3, origin); }

void WCS_ask_z_axis(double axis[3])
{
    double matrix[9];
    WCS_ask_matrix(matrix);
    std::copy(matrix + 6, matrix + 9, axis);
}

void HOST_set_wcs(const double origin[3], const double matrix[9])
{
    std::copy(origin, origin + 3, globat.wcsOrigin);
    // Rows become columns: matrix[1], the y component of the X axis, goes to wcsMatrix[3].
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            globat.wcsMatrix[column * 3 + row] = matrix[row * 3 + column];
}

namespace {
// Holds the whole record, so Restore also puts the MCS back to what it was when the entry was
// made.
class WcsUndo : public VORN::OM::UndoEntry {
public:
    explicit WcsUndo(const globat_s& before) : m_before(before) {}
    void Restore() override { globat = m_before; }

private:
    globat_s m_before;
};
} // namespace

void WCS_set_origin_and_orientation(const double origin[3], const MTX3_s* orientation)
{
    // The copy has to be taken before HOST_set_wcs overwrites the record.
    if (VORN::OM::UndoActive())
        VORN::OM::UndoRecord(new WcsUndo(globat));
    // Reads the struct as an array from xx on, which relies on its nine doubles lying in row
    // order.
    HOST_set_wcs(origin, &orientation->xx);
    if (HOST_journal_on()) {
        const double* m = &orientation->xx;
        char text[320];
        // A number takes at most 17 characters in this format, so the twelve with their
        // punctuation need about 230 of the 320.
        std::snprintf(text, sizeof text, "(%.10g, %.10g, %.10g), (%.10g, %.10g, %.10g, %.10g, %.10g, %.10g, %.10g, %.10g, %.10g)",
                      origin[0], origin[1], origin[2], m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8]);
        HOST_journal_record({"WCS_set_origin_and_orientation", "", 0, -1, text});
    }
}

void base_WCS_Origin()
{
    if (HOST_journal_on())
        HOST_journal_record({"base_WCS_Origin", "", 0, -1, ""});
}

// ---- The WCS as a coordinate-system record.

void WCS_ask_coordinate_system(CSYS_s* csys)
{
    WCS_ask_origin(csys->origin);
    WCS_ask_matrix(csys->matrix);
}
