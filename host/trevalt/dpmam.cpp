/*
 * Gives area-milling data a section list, and reads and writes the plain values of area-milling
 * and boundary data. The pool and the list are made together on first use, so the list is reached
 * through DPMAM_ask_section_list; m_sections itself is null until then. Pointers to the list or
 * its items end with the data.
 */
#include "trevalt/dpmam.hpp"
#include "dostrel/error.hpp"

#include <algorithm>

CORVANE_DEFINE_KIND(DPMAM);
CORVANE_DEFINE_KIND(DPMBD);

namespace {

const char* const kDpmamFile = "dpmam";

// Callers dereference the result at once, so they rely on ERROR_raise not coming back for null.
template <class Kind>
Kind* dpmamChecked(Kind* dpm, const char* call)
{
    if (!dpm)
        ERROR_raise(kDpmamFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "%s received no drive data.", call);
    return dpm;
}

} // namespace

// This m_pool is the class's own and hides the base's member of the same name.
DPMAM::~DPMAM() { CMEM_private_delete_pool(m_pool); }

CMEM_pool_t DPMAM::Pool()
{
    if (!m_pool) {
        m_pool = CMEM_private_create_pool(8, "area milling drive data");
        m_sections = CAMGEOM_create_list_in_pool(m_pool, m_pool);
    }
    return m_pool;
}

RING_header_s* DPMAM_ask_section_list(DPMAM* dpm)
{
    // Pool() is called for its effect: it fills m_sections, which the next line reads.
    dpmamChecked(dpm, "DPMAM_ask_section_list")->Pool();
    return dpm->m_sections;
}

bool DPMAM_ask_finish_pass(DPMAM* dpm) { return dpmamChecked(dpm, "DPMAM_ask_finish_pass")->m_finishPass; }

void DPMBD_ask_region_tols(DPMBD* dpm, double tolerances[2])
{
    const double* t = dpmamChecked(dpm, "DPMBD_ask_region_tols")->m_regionTols;
    std::copy(t, t + 2, tolerances);
}

double DPMBD_ask_side_stock(DPMBD* dpm) { return dpmamChecked(dpm, "DPMBD_ask_side_stock")->m_sideStock; }

int DPMBD_ask_scallop_removal(DPMBD* dpm) { return dpmamChecked(dpm, "DPMBD_ask_scallop_removal")->m_scallopRemoval; }

void HOST_dpmam_add_section(DPMAM* dpm, tag_t section)
{
    RING_header_s* list = DPMAM_ask_section_list(dpm);
    RING_node_s* node = CAMGEOM_create_item(list);
    CAMGEOM_init_item(list, node, section, 0.0, CAMGEOM_HOLES_all, MATERIAL_SIDE_none);
    // The key data come from the list's own pool, so they last as long as the item that holds
    // them.
    RING_put_node_app_data(node, CUTAPP_KEY, CUTAPP_create_data_pool(list->pool));
}

void HOST_dpmbd_set_region_tols(DPMBD* dpm, double first, double second)
{
    dpmamChecked(dpm, "HOST_dpmbd_set_region_tols")->m_regionTols[0] = first;
    dpm->m_regionTols[1] = second;
}

void HOST_dpmbd_set_side_stock(DPMBD* dpm, double stock)
{
    dpmamChecked(dpm, "HOST_dpmbd_set_side_stock")->m_sideStock = stock;
}

void HOST_dpmbd_set_scallop_removal(DPMBD* dpm, int removal)
{
    dpmamChecked(dpm, "HOST_dpmbd_set_scallop_removal")->m_scallopRemoval = removal;
}
