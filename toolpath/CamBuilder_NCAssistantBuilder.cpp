/*
 * Analyses the selected faces and paints each group found, remembering the earlier colours so that
 * they can be put back. AnalyzeGeometry fills a record from the attributes, stores the result
 * through SetResultData and then calls ModifyColors, which reads that stored result. The tag and
 * colour arrays run in parallel, one entry per painted face. Information reuses a stored result
 * and analyses only when there is none.
 */
#include "toolpath/CamBuilder_NCAssistantBuilder.hpp"
#include "ambrel/customer_defaults.hpp"
#include "corvane/nca.hpp"
#include "dostrel/memory.hpp"
#include "ferlow/color.hpp"
#include "ferlow/select.hpp"
#include "jurrin/display_services.hpp"
#include "kelmora/entity_display.hpp"
#include "lurrin/csys.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/entity.hpp"
#include "lurrin/plane.hpp"

#include <algorithm>

namespace VORN::CamBuilder {

namespace {

// The record analysed when the caller gives none.
NCA_data_s NcaDefaultRecord()
{
    // The reference vector and plane set here stay in force when the builder has no reference
    // tags; for types 0 to 3 UpdateNcaData replaces the tolerances and the range.
    NCA_data_s record{};
    record.analysis_type = 0;
    record.ref_vector[2] = 1.0;
    record.plane_origin[2] = 1.0;
    record.plane_normal[2] = 1.0;
    record.tolerance = 0.01;
    record.angle_tolerance = 0.01;
    record.range_min = -100.0;
    record.range_max = 100.0;
    record.save_face_colors = false;
    return record;
}

// Inside the display's special function for as long as it lives, also when the analysis raises.
class NcaSpecialFunction {
public:
    NcaSpecialFunction() { DSS_ATTN_enter_special_function(); }
    ~NcaSpecialFunction() { DSS_ATTN_exit_special_function(); }
    NcaSpecialFunction(const NcaSpecialFunction&) = delete;
    NcaSpecialFunction& operator=(const NcaSpecialFunction&) = delete;
};

// Group colours run from 1 to 14 and then start again.
constexpr int kNcaColorCount = 14;

} // namespace

char* NCAssistantBuilder::ask_journal_class_name() { return SM_string_copy("CAM.NCAssistantBuilder"); }

void NCAssistantBuilder::InitCreate(PART_part* part)
{
    init_object(part);
    OM::SetReferencedObject(this, m_facesToAnalyzeAttId, SELECT_OBJECT_listFactory::Create(part, false));
    // The customer default is only the starting value; SetSaveFaceColorsOnExit can change it
    // before an analysis.
    SetSaveFaceColorsOnExit(CCD_ask_nca_save_face_colors() != 0);
    SetIsColorChanged(false);
}

// Finds the list empty if cascade_destroy has already freed the results, so nothing is freed
// twice.
NCAssistantBuilder::~NCAssistantBuilder() { FreeHeldResults(true); }

void NCAssistantBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] {
        // An undo may bring the builder back with its result: then the result goes when the builder does.
        if (!OM::UndoActive())
            FreeHeldResults(true);
    });
}

void NCAssistantBuilder::post_copy()
{
    JAX_BUILDER::post_copy();
    // Leaves the copy without a result, so its Information runs an analysis of its own.
    m_resultData = nullptr;
}

void NCAssistantBuilder::FreeHeldResults(bool all)
{
    // The predicate frees each result as it is tested, and the erase below drops the dangling
    // pointers. With A, B and C held and B current, a call with false frees A and C and keeps B.
    auto kept = std::remove_if(m_heldResults.begin(), m_heldResults.end(), [&](NCA_results_s* results) {
        if (!all && results == m_resultData)
            return false;
        NCA_free_results(results);
        return true;
    });
    m_heldResults.erase(kept, m_heldResults.end());
    // The current result has been freed with the others, so its pointer must go too.
    if (all)
        m_resultData = nullptr;
}

void NCAssistantBuilder::SetResultData(NCA_results_s* results)
{
    // Stored before the clean-up below, which spares whatever m_resultData names at that moment.
    merrow::glue::Store(this, m_resultData, results);
    // A result set twice is listed once; a second entry would free it twice.
    if (results && std::find(m_heldResults.begin(), m_heldResults.end(), results) == m_heldResults.end())
        m_heldResults.push_back(results);
    if (!OM::UndoActive())
        FreeHeldResults(false);
}

SELECT_OBJECT_list* NCAssistantBuilder::GetFacesToAnalyze() const { return m_facesToAnalyze.get(); }

tag_t NCAssistantBuilder::GetElementTag(int i) const
{
    if (i < 0 || i >= m_originalTags.size())
        OM::VariableObject::ThrowIndexOutOfRange(&m_originalTags, i);
    return m_originalTags[i];
}

int NCAssistantBuilder::GetElementColor(int i) const
{
    if (i < 0 || i >= m_originalColors.size())
        OM::VariableObject::ThrowIndexOutOfRange(&m_originalColors, i);
    return m_originalColors[i];
}

int NCAssistantBuilder::GetFaces(tag_t** faces)
{
    *faces = nullptr;
    SELECT_OBJECT_list* list = GetFacesToAnalyze();
    if (!list)
        return 0;
    int count = 0;
    *faces = list->ask_object_tags(&count);
    return count;
}

void NCAssistantBuilder::SetFaces(int count, tag_t* faces)
{
    SELECT_OBJECT_list* list = GetFacesToAnalyze();
    if (!list)
        return;
    // The old selection goes first, so a zero count or a null array empties the list.
    list->clear();
    if (count > 0 && faces)
        list->add_object_tags(count, faces);
}

void NCAssistantBuilder::UpdateNcaData(NCA_data_s* record)
{
    if (!record)
        return;
    record->analysis_type = m_analysisType;
    if (m_referenceVector != NULL_TAG)
        DIRR_ask_direction(m_referenceVector, record->ref_vector);
    // A plane entity gives its own origin, and any other entity is read as a coordinate system.
    // The normal is the last three of the nine matrix values in both cases.
    if (m_referencePlane != NULL_TAG) {
        double matrix[9];
        ES_ask_matrix_values_of_entity(m_referencePlane, matrix);
        if (auto* plane = dynamic_cast<PLANE*>(TAG_ask_pointer_of_tag(m_referencePlane)))
            std::copy(plane->m_origin, plane->m_origin + 3, record->plane_origin);
        else
            ES_ask_csys_origin(m_referencePlane, record->plane_origin);
        std::copy(matrix + 6, matrix + 9, record->plane_normal);
    }
    record->save_face_colors = m_saveFaceColorsOnExit;
    switch (m_analysisType) {
    case 0:
        record->tolerance = m_distanceTolerance;
        record->range_min = m_minimumLevel;
        record->range_max = m_maximumLevel;
        break;
    case 1:
    case 2:
        record->tolerance = m_radiusTolerance;
        record->range_min = m_minimumRadius;
        record->range_max = m_maximumRadius;
        break;
    case 3:
        // Angles have their own range but share the distance tolerance with levels.
        record->tolerance = m_distanceTolerance;
        record->range_min = m_minimumAngle;
        record->range_max = m_maximumAngle;
        break;
    default:
        // For an unknown type the tolerances and the range stay as they came in, though the
        // references, the type and the save flag are already written.
        return;
    }
    record->angle_tolerance = m_angleTolerance;
}

int NCAssistantBuilder::AnalyzeGeometry()
{
    NCA_data_s defaultRecord = NcaDefaultRecord();
    // A caller's record is updated in place; the default one lives on the stack for this call
    // only.
    NCA_data_s* record = m_ncaData ? m_ncaData : &defaultRecord;
    UpdateNcaData(record);

    tag_t* faces = nullptr;
    int count = GetFaces(&faces);
    if (count <= 0) {
        SM_free(faces);
        return 0;
    }
    NCA_results_s* results = nullptr;
    int status = 0;
    try {
        // Its scope ends with the try block, so the special function is left before any face is
        // recoloured.
        NcaSpecialFunction busy;
        status = NCA_perform(faces, count, record, &results);
    } catch (...) {
        SM_free(faces);
        throw;
    }
    SM_free(faces);
    // A result is taken over even when the status reports a failure, so that it is still freed
    // later; only the colouring is skipped.
    if (results)
        SetResultData(results);
    if (status != 0)
        return 0;
    ModifyColors();
    SetDisplayRegeneration(true);
    return 0;
}

void NCAssistantBuilder::ModifyColors()
{
    const NCA_results_s* results = m_resultData;
    if (!results || results->n_faces <= 0)
        return;
    // The earlier colours go back first, otherwise the last analysis colours would be recorded
    // below as the originals.
    if (m_isColorChanged) {
        RestoreOriginalColors();
        SetIsColorChanged(false);
    }
    SetNumberOfTagElements(results->n_faces);
    SetNumberOfColorElements(results->n_faces);
    int color = 1;
    int group = 0;
    for (int i = 0; i < results->n_faces; ++i) {
        tag_t face = results->faces[i].face;
        SetElementTag(i, face);
        // Must be read before the face is recoloured, since this is the value
        // RestoreOriginalColors puts back.
        SetElementColor(i, ES_ask_color_with_inheritance(face));
        int shown = NCA_get_new_color_index(color);
        if (m_saveFaceColorsOnExit)
            ES_write_color(face, shown);
        BASE_OBJECT_set_color(face, shown);
        // last_face is an index into the faces array, and the colour moves on after that face.
        // With last faces 2 and 5, faces 0 to 2 get colour 1 and faces 3 to 5 get colour 2.
        if (group < results->n_groups && i == results->groups[group].last_face) {
            ++group;
            color = color == kNcaColorCount ? 1 : color + 1;
        }
    }
    SetIsColorChanged(true);
}

void NCAssistantBuilder::RestoreOriginalColors()
{
    // The smaller count keeps the loop inside both arrays should their lengths differ.
    int count = std::min(GetNumberOfTagElements(), GetNumberOfColorElements());
    for (int i = 0; i < count; ++i)
        BASE_OBJECT_set_color(m_originalTags[i], m_originalColors[i]);
    // With both arrays emptied, a second call recolours nothing.
    SetNumberOfTagElements(0);
    SetNumberOfColorElements(0);
}

void NCAssistantBuilder::SetAnalysisType(JA_NCASSISTANT_BUILDER_analysis_types type)
{
    m_analysisType = type;
    // The colours on show belong to the previous type, so they are removed at once, without
    // waiting for a new analysis.
    if (m_isColorChanged) {
        RestoreOriginalColors();
        SetIsColorChanged(false);
    }
}

int NCAssistantBuilder::Information()
{
    if (!m_resultData)
        AnalyzeGeometry();
    // Read again after the analysis, which can end without a result, for instance when no faces
    // are selected.
    const NCA_results_s* results = m_resultData;
    if (!results || results->n_groups <= 0)
        return 0;
    double low = 0.0, high = 0.0;
    switch (m_analysisType) {
    case 0: low = m_minimumLevel, high = m_maximumLevel; break;
    case 1:
    case 2: low = m_minimumRadius, high = m_maximumRadius; break;
    case 3: low = m_minimumAngle, high = m_maximumAngle; break;
    default: break;
    }
    NCA_info(m_analysisType, m_distanceTolerance, m_angleTolerance, low, high, results->n_groups, results->groups);
    return 0;
}

} // namespace VORN::CamBuilder
