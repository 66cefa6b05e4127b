// Coordinate systems made by the entity services.
#include "dostrel/journal.hpp"
#include "kelmora/part.hpp"
#include "lurrin/csys.hpp"
#include "wendal/mtx3.hpp"

#include <string>

void ES_create_csys(const double origin[3], const MTX3_s* matrix, tag_t* csys)
{
    auto* c = static_cast<CSYS*>(VORN::OM::ObjectFactory::CreateObject(CSYS::ClassId, 1, nullptr));
    // The new object takes the work part as it is at the time of the call.
    HOST_set_part_of_object(c->GetObjectTag(), CONTEXT_ask_work_part());
    // The fields go in row by row, so element 3 * row + column holds the value: yx, first in the Y
    // row, lands at index 3.
    const double rows[9] = {matrix->xx, matrix->xy, matrix->xz, matrix->yx, matrix->yy,
                            matrix->yz, matrix->zx, matrix->zy, matrix->zz};
    for (int k = 0; k < 3; ++k)
        c->m_origin[k] = origin[k];
    for (int k = 0; k < 9; ++k)
        c->m_matrix[k] = rows[k];
    *csys = c->GetObjectTag();
    // Recorded after *csys is set, because the entry's text is the new tag.
    if (HOST_journal_on())
        HOST_journal_record({"ES_create_csys", std::to_string(*csys), 0, -1, ""});
}
