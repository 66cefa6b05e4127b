/*
 * Gathers the mounting choices and translates them into one setup-replace record. InitCreate makes
 * that record and sets the starting options. SetPartMountJunction writes the coordinate system and
 * its matrix into the record at once, while positioning, layer and parts wait for CommitImpl.
 * After creation m_ownedRecord and m_setupReplaceData name the same record, and freeing goes
 * through m_ownedRecord.
 */
#include "toolpath/CamBuilder_NcmctPartMountingBuilder.hpp"
#include "corvane/ncmct.hpp"
#include "dostrel/memory.hpp"
#include "ferlow/color.hpp"
#include "ferlow/select.hpp"
#include "jurrin/display_services.hpp"
#include "kelmora/part.hpp"
#include "lurrin/entity.hpp"
#include "mirrun/kim_matrix.hpp"
#include "ostrane/smart_object.hpp"

#include <algorithm>

namespace VORN::CamBuilder {

namespace {
// The colour name mounting systems are shown in.
constexpr int kMountingColorName = 77;
} // namespace

char* NcmctPartMountingBuilder::ask_journal_class_name() { return SM_string_copy("CAM.NcmctPartMountingBuilder"); }

void NcmctPartMountingBuilder::InitCreate(const char* name)
{
    auto* workPart = static_cast<PART_part*>(TAG_ask_pointer_of_tag(CONTEXT_ask_work_part()));
    init_object(workPart);
    SetPositioning(1);
    SetLayerOption(1);
    SetLayer(1);
    OM::SetReferencedObject(this, m_selectionPartsAttId, SELECT_OBJECT_listFactory::Create(workPart, false));
    m_ownedRecord = NCMCT_setup_replace_create();
    merrow::glue::Store(this, m_setupReplaceData, m_ownedRecord);
    NCMCT* ncmct = nullptr;
    NCMCT_lib* lib = NCMCT_lib_crea_and_rtrv_in_part(ask_owning_part(), name, &ncmct);
    OM::SetReferencedObject(this, m_ncmctLibAttId, lib);
    OM::SetReferencedObject(this, m_ncmctAttId, ncmct);
}

// cascade_destroy clears the pointer when it frees the record, so the same record is not freed
// again here.
NcmctPartMountingBuilder::~NcmctPartMountingBuilder() { NCMCT_setup_replace_free(m_ownedRecord); }

void NcmctPartMountingBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] {
        // The record holds the highlighted system's tag, so this has to come before the record is
        // freed.
        if (m_setupReplaceData && m_setupReplaceData->csys != NULL_TAG)
            DSS_HILT_unhighlight_object(m_setupReplaceData->csys);
        // An undo may bring the builder back with its record: then the record goes when the builder does.
        if (!OM::UndoActive()) {
            NCMCT_setup_replace_free(m_ownedRecord);
            m_ownedRecord = nullptr;
            m_setupReplaceData = nullptr;
        }
    });
}

void NcmctPartMountingBuilder::post_copy()
{
    JAX_BUILDER::post_copy();
    // The copy takes over the values in a new record, and both pointers end on it, so the two
    // builders do not free the same one.
    m_ownedRecord = NCMCT_setup_replace_create();
    if (m_setupReplaceData)
        *m_ownedRecord = *m_setupReplaceData;
    m_setupReplaceData = m_ownedRecord;
}

SELECT_OBJECT_list* NcmctPartMountingBuilder::GetSelectionParts() const { return m_selectionParts.get(); }
NCMCT_lib* NcmctPartMountingBuilder::GetNcmctLib() const { return m_ncmctLib.get(); }
NCMCT* NcmctPartMountingBuilder::GetNcmct() const { return m_ncmct.get(); }

void NcmctPartMountingBuilder::SetPartMountJunction(tag_t csys)
{
    NCMCT_setup_replace_s* record = m_setupReplaceData;
    if (record) {
        // Asked first: a tag that names no coordinate system changes nothing.
        double matrix[16];
        if (csys != NULL_TAG)
            SV_KIM_create_mtx4_from_csys(csys, matrix);
        if (tag_t previous = record->csys; previous != NULL_TAG) {
            DSS_HILT_unhighlight_object(previous);
            DSS_ATTR_blank_objects(1, &previous);
        }
        record->csys = csys;
        if (csys != NULL_TAG) {
            if (SO_is_subclass(csys))
                SO_set_visibility_option(csys, 1);
            ES_write_color(csys, COLOR_ask_closest_color_in_displayed_part(kMountingColorName));
            DSS_REGEN_regen_object(csys);
            DSS_HILT_highlight_object(csys);
            // Copied only for a real tag, because the local matrix is unset otherwise; a null tag
            // leaves the record's earlier matrix in place.
            std::copy(matrix, matrix + 16, record->matrix);
        }
    }
    // The attribute is stored even when there is no record to update.
    merrow::glue::Store(this, m_partMountJunction, csys);
}

tag_t NcmctPartMountingBuilder::CommitImpl()
{
    NCMCT_setup_replace_s* record = m_setupReplaceData;
    if (!record)
        return NULL_TAG;
    // The record's code is one higher than the attribute: 1 becomes 2 and 3 becomes 4. Values
    // outside 1 to 3 give 1.
    switch (m_positioning) {
    case 1: record->positioning = 2; break;
    case 2: record->positioning = 3; break;
    case 3: record->positioning = 4; break;
    default: record->positioning = 1; break;
    }
    // Options 0 to 2 become the fixed codes -1, -2 and 0, and m_layer counts only for other
    // options. The starting option 1 therefore writes -2 whatever the layer is.
    switch (m_layerOption) {
    case 0: record->layer = -1; break;
    case 1: record->layer = -2; break;
    case 2: record->layer = 0; break;
    default: record->layer = m_layer; break;
    }
    // Cleared first, so a repeated commit replaces the parts, and without a selection list the
    // record has none.
    record->parts.clear();
    if (SELECT_OBJECT_list* parts = GetSelectionParts()) {
        int count = 0;
        tag_t* tags = parts->ask_object_tags(&count);
        // The tags are copied into the record, so the array can be freed right after.
        record->parts.assign(tags, tags + count);
        SM_free(tags);
    }
    return NULL_TAG;
}

} // namespace VORN::CamBuilder
