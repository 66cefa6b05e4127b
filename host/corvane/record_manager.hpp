#pragma once
// The record manager's index of who refers to an object: a record for each object that refers to it, of a type.
//   RM_RECORD_ITEM:  a PARAM holds the object's tag in a tag or tag-array item of its own;
//   RM_RECORD_OWNER: an operation owns the object, its operation data (OPR_data, corvane/ncm.hpp).
// A query names the types it takes; the records come owners first, then by the referring object's tag.
#include "corvane/ncm.hpp"

#include <vector>

enum RM_record_type_t : int {
    RM_RECORD_ITEM = 1,
    RM_RECORD_OWNER = 2,
};
constexpr int RM__record_type_count = 2;
// Every record type, for queries that take all of them.
HOST_API extern const int RM__record_type_codes[RM__record_type_count];

// How many records of the types refer to the object (0 for a tag that names nothing).
HOST_API int rm503(tag_t object, int typeCount, const int* types);
// The object of the n-th of those records (from 0); 0 when there is none.
HOST_API tag_t rm407(tag_t object, int typeCount, const int* types, int n);

// Test surface; every host reset forgets it.
// The count the data answers (OPR_data::ask_count).
HOST_API void HOST_set_opr_data_count(const OPR_data* data, int count);
// What OPR::OprInsertToUpdateList recorded for the operation, in order (also journalled, as
// "OprInsertToUpdateList(O, 2, 1061, <tag>)").
struct HOST_OprUpdate {
    int kind;
    int item;
    tag_t object;
    bool operator==(const HOST_OprUpdate&) const = default;
};
HOST_API const std::vector<HOST_OprUpdate>& HOST_opr_update_list(const OPR* operation);
