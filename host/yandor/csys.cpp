/*
 * Forwards v6062 to CSYS_ask_csys_info with the arguments in the same order.
 */
#include "csys.hpp"
#include "lurrin/csys.hpp"

void v6062(const tag_t* csys, double matrix[9], double origin[3]) { CSYS_ask_csys_info(csys, matrix, origin); }
