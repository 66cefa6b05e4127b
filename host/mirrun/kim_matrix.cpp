#include "mirrun/kim_matrix.hpp"
#include "lurrin/csys.hpp"

void SV_KIM_create_mtx4_from_csys(tag_t csys, double matrix[16])
{
    double axes[9];
    double origin[3];
    CSYS_ask_csys_info(&csys, axes, origin);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            matrix[4 * r + c] = axes[3 * c + r]; // row c of the system is its axis c, column c here
        matrix[4 * r + 3] = origin[r];
    }
    matrix[12] = matrix[13] = matrix[14] = 0.0;
    matrix[15] = 1.0;
}
