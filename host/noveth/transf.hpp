#pragma once
// Transformations of operations by the CAM utilities: the common transformation block `trnsf` a caller fills, a
// transformation made in a pool, the selection of the operations, and the transformation itself, which the
// stand-in scripts (the operations it creates) and records (the block and the selection as they were).
#include "dostrel/om.hpp"
#include "hambry/cmem.hpp"

#include <cstddef>
#include <vector>

// The common transformation block, a real byte layout.
struct trnsf {
    unsigned char head[0xC0];
    double p[9];           // 0xC0: parameters of the kind
    double origin[3];      // 0x108
    double toMatrix[9];    // 0x120
    double toOrigin[3];    // 0x168
    unsigned char middle[0x240 - 0x180];
    int operand;           // 0x240
    int firstCount;        // 0x244
    int secondCount;       // 0x248
    int copies;            // 0x24C: 0 move, +n copies, -n instances
    int division;          // 0x250
    int code;              // 0x254
};
static_assert(offsetof(trnsf, p) == 0xC0);
static_assert(offsetof(trnsf, origin) == 0x108);
static_assert(offsetof(trnsf, toMatrix) == 0x120);
static_assert(offsetof(trnsf, toOrigin) == 0x168);
static_assert(offsetof(trnsf, operand) == 0x240);
static_assert(offsetof(trnsf, firstCount) == 0x244);
static_assert(offsetof(trnsf, secondCount) == 0x248);
static_assert(offsetof(trnsf, copies) == 0x24C);
static_assert(offsetof(trnsf, division) == 0x250);
static_assert(offsetof(trnsf, code) == 0x254);

// The session's block.
HOST_API trnsf* TRANSF_ask_block();
// Resets the block: every double to HOST_TRANSF_RESET_VALUE, every int to 0, the other bytes to 0.
HOST_API void s8052(trnsf* block);
constexpr double HOST_TRANSF_RESET_VALUE = -1.0e30;

// A selection list of a pool: the operations a transformation made, in order.
struct SLIST_s;
using SLIST_t = SLIST_s*;
HOST_API SLIST_t SLIST_create(CMEM_pool_t pool);
HOST_API int SLIST_ask_count(SLIST_t list);
// The object at n (from 0); 0 outside the list.
HOST_API tag_t SLIST_ask_nth(SLIST_t list, int n);

// A transformation made in a pool (kind count 1 here); the caller sets what it carries.
struct TRANSF_s {
    int code = 0;                    // the core's code of the kind
    bool collectInstances = false;   // the CAM preference of that name
    bool transformToolpath = false;  // the CAM preference of that name
};
using TRANSF_t = TRANSF_s*;
HOST_API TRANSF_t TRANSF_new(CMEM_pool_t pool, int count);
// False when the core refuses to select (HOST_refuse_oper_select).
HOST_API bool TRANSF_begin_oper_select(TRANSF_t transf);
HOST_API void TRANSF_select_operation(TRANSF_t transf, tag_t operation);
HOST_API void TRANSF_end_oper_select(TRANSF_t transf);
// Transforms the selected operations by the block; what it creates (scripted) goes into the list. Raises when a
// test asks it to. Records the transformation (HOST_transformations).
HOST_API void TRANSF_transform_block(TRANSF_t transf, SLIST_t list);
HOST_API void TRANSF_free(TRANSF_t transf);

// Coordinates: map10 turns a vector of work-coordinate-system components into absolute ones; map02 turns an
// absolute point into drawing coordinates (the same here). s823a is the angle in degrees at the pivot from the
// start to the end point (counter-clockwise about Z, 0 to 360).
HOST_API void map10(double vector[3]);
HOST_API void map02(double point[3]);
HOST_API double s823a(const double pivot[3], const double start[3], const double end[3]);

// Unit and context adjustment of values handed to the core: identity here, recorded (HOST_context_adjustments).
HOST_API void CONTEXT_adjust_point(double point[3]);
HOST_API void CONTEXT_adjust_vector(double vector[3]);
HOST_API void CONTEXT_adjust_length(double* length);
HOST_API void CONTEXT_adjust_matrix(double matrix[9]);

// 4 by 4 matrices, row by row: false (and out untouched) for a singular one.
HOST_API bool MTX4_invert(const double in[16], double out[16]);

class OPR;
// The transformation stored on an operation: true and its matrix when it has one.
HOST_API bool OPR_ask_matrix(OPR* operation, double matrix[16]);
// Transforms the operation by the matrix (recorded: HOST_operation_matrix_transforms) and, with clear, forgets its
// stored transformation. Undoable; journal "OPR_transform_by_matrix(O, true)".
HOST_API void OPR_transform_by_matrix(OPR* operation, const double matrix[16], bool clear);

// Test surface; the host reset forgets all of it.
struct HOST_Transformation {
    int code;
    bool collectInstances, transformToolpath;
    std::vector<tag_t> selected;
    trnsf block; // as it was when transformed
};
HOST_API const std::vector<HOST_Transformation>& HOST_transformations();
HOST_API void HOST_refuse_oper_select(bool refuse);
// The operations the next transformations create (each transformation makes them all).
HOST_API void HOST_script_transform_creates(std::vector<tag_t> operations);
// The next transformation raises: with this number (0: an error without a code).
HOST_API void HOST_fail_next_transform(int number);
// One line per adjustment, "point", "vector", "length" or "matrix".
HOST_API const std::vector<const char*>& HOST_context_adjustments();
HOST_API void HOST_set_operation_matrix(OPR* operation, const double matrix[16]); // a stored transformation
struct HOST_MatrixTransform {
    tag_t operation;
    double matrix[16];
};
HOST_API const std::vector<HOST_MatrixTransform>& HOST_operation_matrix_transforms();
