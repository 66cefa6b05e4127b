/*
 * Collects the chains of curve drive data in a section list and copies their entities into a
 * second list, the curve list. The two are not kept in step: a section added later shows in the
 * curve list only after DPMCV_map_section_list_to_curve_list is run again. Both lists live in the
 * data's pool, so pointers to them end with the data. The DPMTP functions at the end share only
 * the null check and the journal helper.
 */
#include "trevalt/dpmcv.hpp"
#include "trevalt/dpmtp.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"

#include <string>

CORVANE_DEFINE_KIND(DPMCV);
CORVANE_DEFINE_KIND(DPMTP);

namespace {

const char* const kDpmcvFile = "dpmcv";

template <class Kind>
Kind* dpmcvChecked(Kind* dpm, const char* call)
{
    if (!dpm)
        ERROR_raise(kDpmcvFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "%s received no drive data.", call);
    return dpm;
}

// The object may be null, as in the map call, which knows only its lists; the name is then empty.
void dpmcvJournal(const char* call, const PARAM* object, std::string value)
{
    if (HOST_journal_on())
        HOST_journal_record({call, object ? corvane::NameOf(object) : "", 0, -1, std::move(value)});
}

// Tags 5 and 7 give "[5, 7]", and no tags give "[]".
std::string tagsText(const std::vector<tag_t>& tags)
{
    std::string text = "[";
    for (std::size_t i = 0; i < tags.size(); ++i)
        text += (i ? ", " : "") + std::to_string(tags[i]);
    return text + "]";
}

// Fits section-list nodes only: the nodes of the curve list hold a bare tag_t, not a
// CAMGEOM_item_s.
tag_t dpmcvEntityOf(const RING_node_s* node) { return static_cast<const CAMGEOM_item_s*>(node->data)->entity; }

} // namespace

DPMCV::~DPMCV() { CMEM_private_delete_pool(m_pool); }

CMEM_pool_t DPMCV::Pool()
{
    // One test covers all three members, so the pool and both lists must be made together here.
    if (!m_pool) {
        m_pool = CMEM_private_create_pool(8, "curve drive data");
        m_sections = CAMGEOM_create_list_in_pool(m_pool, m_pool);
        m_curves = hambry::NewRing(m_pool);
    }
    return m_pool;
}

RING_header_s* DPMCV_ask_section_list(DPMCV* dpm)
{
    dpmcvChecked(dpm, "DPMCV_ask_section_list")->Pool();
    return dpm->m_sections;
}

RING_header_s* DPMCV_ask_curve_list(DPMCV* dpm)
{
    dpmcvChecked(dpm, "DPMCV_ask_curve_list")->Pool();
    return dpm->m_curves;
}

DPMCV_taxds_s* DPMCV_ask_taxds(DPMCV* dpm)
{
    DPMCV_taxds_s& taxds = dpmcvChecked(dpm, "DPMCV_ask_taxds")->m_taxds;
    // The owner is filled in on each ask; code that reads m_taxds directly may find it still
    // unset.
    taxds.owner = dpm->GetObjectTag();
    return &taxds;
}

void DPMCV_map_section_list_to_curve_list(RING_header_s* sections, RING_header_s* curves)
{
    if (!sections || !curves)
        ERROR_raise(kDpmcvFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "DPMCV_map_section_list_to_curve_list received no list.");
    std::vector<tag_t> tags;
    // Emptying first makes a repeated call replace the entries, not add to them. The two lists
    // must differ, or the sections would be gone before the loop reads them.
    RING_delete_all_nodes(curves);
    for (RING_node_s* n = sections->first; n; n = n->next) {
        // Each tag is copied into the curve list's pool, so the curve nodes do not point into the
        // section items.
        auto* tag = static_cast<tag_t*>(CMEM_private_alloc_in_pool(curves->pool, sizeof(tag_t)));
        *tag = dpmcvEntityOf(n);
        hambry::Append(curves, tag);
        tags.push_back(*tag);
    }
    dpmcvJournal("DPMCV_map_section_list_to_curve_list", nullptr, tagsText(tags));
}

// The definition is kept by pointer, not copied, so its memory must last as long as the data use
// it. The pool argument is not used, and a null definition is journalled as 0.
void DPMCV_add_taxds_intp_def(CMEM_pool_t, DPMCV* dpm, DPMCV_intp_def_s* definition)
{
    dpmcvChecked(dpm, "DPMCV_add_taxds_intp_def")->m_taxds.intp = definition;
    dpmcvJournal("DPMCV_add_taxds_intp_def", dpm, std::to_string(definition ? definition->count : 0));
}

CUTAPP_data_s* HOST_dpmcv_add_section(DPMCV* dpm, tag_t section)
{
    RING_header_s* list = DPMCV_ask_section_list(dpm);
    RING_node_s* node = CAMGEOM_create_item(list);
    CAMGEOM_init_item(list, node, section, 0.0, CAMGEOM_HOLES_all, MATERIAL_SIDE_none);
    CUTAPP_data_s* data = CUTAPP_create_data_pool(list->pool);
    RING_put_node_app_data(node, CUTAPP_KEY, data);
    return data;
}

void HOST_dpmcv_set_taxds(DPMCV* dpm, int type, const std::vector<tag_t>& pointEntities)
{
    CMEM_pool_t pool = dpm->Pool();
    dpm->m_taxds.type = type;
    auto* def = static_cast<DPMCV_intp_def_s*>(CMEM_private_alloc_in_pool(pool, sizeof(DPMCV_intp_def_s)));
    def->points = hambry::NewRing(pool);
    for (tag_t entity : pointEntities) {
        auto* point = static_cast<DPMCV_intp_point_s*>(CMEM_private_alloc_in_pool(pool, sizeof(DPMCV_intp_point_s)));
        point->entity = entity;
        hambry::Append(def->points, point);
    }
    // The count is stored beside the list and must agree with it: three entities give three nodes
    // and a count of 3.
    def->count = static_cast<int>(pointEntities.size());
    dpm->m_taxds.intp = def;
}

std::vector<tag_t> HOST_dpmcv_curves(DPMCV* dpm)
{
    std::vector<tag_t> tags;
    for (RING_node_s* n = DPMCV_ask_curve_list(dpm)->first; n; n = n->next)
        tags.push_back(*static_cast<tag_t*>(n->data));
    return tags;
}

std::vector<tag_t> HOST_dpmcv_intp_points(DPMCV* dpm)
{
    std::vector<tag_t> tags;
    // Data without a definition give an empty result.
    if (DPMCV_intp_def_s* def = dpm->m_taxds.intp)
        for (RING_node_s* n = def->points->first; n; n = n->next)
            tags.push_back(static_cast<DPMCV_intp_point_s*>(n->data)->entity);
    return tags;
}

const char* DPMTP_ask_vfile_name(DPMTP* dpm)
{
    // An empty name is made from the data's name on the first ask and then kept, so data named "A"
    // answer "A.vfile" even if they are renamed later. The pointer returned belongs to m_vfile and
    // holds only until that string changes or the data go.
    if (dpmcvChecked(dpm, "DPMTP_ask_vfile_name")->m_vfile.empty())
        dpm->m_vfile = std::string(corvane::NameOf(dpm)) + ".vfile";
    return dpm->m_vfile.c_str();
}

int DPMTP_ask_points_vfile(DPMTP* dpm) { return dpmcvChecked(dpm, "DPMTP_ask_points_vfile")->m_pointsVfile; }

void DPMTP_set_is_file_open(DPMTP* dpm, bool open)
{
    dpmcvChecked(dpm, "DPMTP_set_is_file_open")->m_fileOpen = open;
    dpmcvJournal("DPMTP_set_is_file_open", dpm, open ? "true" : "false");
}

// A null name is stored as empty, which makes the next DPMTP_ask_vfile_name build the name afresh.
void HOST_dpmtp_set_vfile(DPMTP* dpm, const char* name) { dpm->m_vfile = name ? name : ""; }
void HOST_dpmtp_set_points_vfile(DPMTP* dpm, int unit) { dpm->m_pointsVfile = unit; }
