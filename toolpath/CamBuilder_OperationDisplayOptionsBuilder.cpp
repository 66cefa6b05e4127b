/*
 * Loads an operation's display settings from its PARAM into a builder and writes them back on
 * commit. InitCreate makes the items, stores the operation type and only then reads the records,
 * because that type steers how the tool type and the process items are read. On commit the values
 * of the tool, path, paint and silhouette items are gathered here and stored with the builder's
 * own values. The record holds the path normal in absolute components, while the builder offers it
 * as a direction in work coordinates, so reading and committing rotate it in opposite ways.
 */
#include "toolpath/CamBuilder_OperationDisplayOptionsBuilder.hpp"
#include "corvane/display.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "kelmora/part_services.hpp"
#include "lurrin/csys.hpp"
#include "lurrin/direction.hpp"
#include "toolpath/CamBuilder_DisplayPaint.hpp"
#include "toolpath/CamBuilder_DisplayPath.hpp"
#include "toolpath/CamBuilder_DisplayRecordWriter.hpp"
#include "toolpath/CamBuilder_DisplaySilhouette.hpp"
#include "toolpath/CamBuilder_DisplayTool.hpp"
#include "toolpath/CamBuilder_OperationPathDisplayColorsBuilder.hpp"
#include "toolpath/CamBuilder_PathDisplayColors.hpp"
#include "wendal/wcs.hpp"

#include <algorithm>
#include <cstring>

namespace VORN::CamBuilder {

namespace {

constexpr int kDisplayMachineCsysItem = 59;
constexpr int kDisplayDirectionEntityType = 217;
constexpr int kDisplayCutRegionsItem = 307;
constexpr int kPauseAfterDisplayItem = 308;
constexpr int kRefreshBeforeDisplayItem = 309;
constexpr int kDisplayUncutRegionsItem = 325;

// For these types the tool display type is reduced to 0 or 1, both when the record is read and
// when it is written.
bool IsDisplayLatheType(int type)
{
    static constexpr int kLatheTypes[] = {310, 320, 330, 340, 350, 360, 461, 1200, 1400};
    return std::find(std::begin(kLatheTypes), std::end(kLatheTypes), type) != std::end(kLatheTypes);
}

// Types with the pause and refresh items (308 and 309). 210 and 211 are listed here but not in
// DisplayWritesCutRegions, so they have those two items without item 307.
bool HasDisplayProcessItems(int type)
{
    static constexpr int kTypes[] = {110, 210, 211, 260, 261, 262, 263, 265, 266};
    return std::find(std::begin(kTypes), std::end(kTypes), type) != std::end(kTypes);
}

// The types whose process display includes the cut regions (item 307).
bool DisplayWritesCutRegions(int type)
{
    static constexpr int kTypes[] = {110, 260, 261, 262, 263, 265, 266};
    return std::find(std::begin(kTypes), std::end(kTypes), type) != std::end(kTypes);
}

// The class is tested before the cast, so a PARAM that is not an OPR gives 0. No type list here
// contains 0, so such an object counts as neither lathe nor process type. The pointer itself must
// not be null.
int DisplaySubtypeOf(PARAM* param)
{
    return OM::IsSubClass(param->GetClassId(), OPR::ClassId) ? static_cast<OPR*>(param)->ask_subtype() : 0;
}

// The Z axis of the coordinate system item 59 names; (0, 0, 1) when it names none.
void DisplayMachineZAxis(PARAM* param, double axis[3])
{
    axis[0] = axis[1] = 0.0;
    axis[2] = 1.0;
    tag_t csys = param->ask_tag_value(kDisplayMachineCsysItem);
    OM::Object* object = csys ? TAG_ask_pointer_of_tag(csys) : nullptr;
    // A tag that is set may still name no object, or one of another class; the default axis then
    // stands.
    if (!object || !OM::IsSubClass(object->GetClassId(), CSYS::ClassId))
        return;
    double matrix[9];
    double origin[3];
    CSYS_ask_csys_info(&csys, matrix, origin);
    // Elements 6 to 8 are the third row of the 3 by 3 matrix, which is the Z axis.
    std::copy(matrix + 6, matrix + 9, axis);
}

} // namespace

void OperationDisplayOptionsBuilder::InitCreate(PARAM* param)
{
    // Checked before anything else, since the base class, the item factories and the record
    // reading all take this pointer.
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "OperationDisplayOptionsBuilder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    // The items must exist before ReadRecords runs: it stores the tool display type in the tool
    // item and skips that step when there is none.
    if (!GetDisplayToolBuilder())
        OM::SetReferencedObject(this, m_displayToolBuilderAttId, DisplayToolFactory::Create(param));
    if (!GetDisplayPathBuilder())
        OM::SetReferencedObject(this, m_displayPathBuilderAttId, DisplayPathFactory::Create(param));
    if (!GetDisplayPaintBuilder())
        OM::SetReferencedObject(this, m_displayPaintBuilderAttId, DisplayPaintFactory::Create(param));
    if (!GetDisplaySilhouetteBuilder())
        OM::SetReferencedObject(this, m_displaySilhouetteBuilderAttId, DisplaySilhouetteFactory::Create(param));
    // Must come before ReadRecords, which picks its lathe handling from m_operationType; the
    // process block below tests the same member.
    SetOperationType(DisplaySubtypeOf(param));
    ReadRecords(param);

    const bool process = HasDisplayProcessItems(m_operationType);
    // CommitProcessDisplay tests this flag, so a type without process items gets none written
    // unless a caller turns the flag on.
    SetIncludeProcessDisplay(process);
    if (process) {
        // Inside this branch the test leaves out just the two types that DisplayWritesCutRegions
        // lacks, so reading and writing of item 307 agree: 260 does both and 210 does neither.
        if (m_operationType != 210 && m_operationType != 211)
            SetDisplayCutRegions(param->ask_int(kDisplayCutRegionsItem) != 0);
        SetPauseAfterDisplay(param->ask_int(kPauseAfterDisplayItem) != 0);
        SetRefreshBeforeDisplay(param->ask_int(kRefreshBeforeDisplayItem) != 0);
        if (m_operationType == 110)
            SetDisplayUncutRegions(param->ask_int(kDisplayUncutRegionsItem) != 0);
    }
    SetSuppressPathDisplay(OPR_ask_suppress_path_display(param));

    if (!GetPathDisplayColorsBuilder())
        OM::SetReferencedObject(this, m_pathDisplayColorsBuilderAttId, PathDisplayColorsFactory::Create(param));
    // Comes after the PathDisplayColors item is made, because the new builder refers to that same
    // object and raises 3775002 when handed null.
    if (!GetOperationPathDisplayColorsBuilder())
        OM::SetReferencedObject(this, m_operationPathDisplayColorsBuilderAttId,
                                OperationPathDisplayColorsBuilderFactory::Create(GetPathDisplayColorsBuilder()));
}

// Fills the builder from the three display records. A record may be absent; its values then become
// 0, false or an empty text, so the builder still ends up with a full set. Each run makes a new
// direction object for the path vector.
void OperationDisplayOptionsBuilder::ReadRecords(PARAM* param)
{
    const auto* tool = display_record::Shown<CPARAM_disp_tool>(param, PARAM_DISP_TOOL_ITEM);
    const auto* path = display_record::Shown<CPARAM_disp_path>(param, PARAM_DISP_PATH_ITEM);
    const auto* pattern = display_record::Shown<CPARAM_disp_pattern>(param, PARAM_DISP_PATTERN_ITEM);

    // On a lathe type a nonzero tool type becomes 1, so a stored 3 is shown as 1; on other types
    // it stays 3. CommitToImpl applies the same rule to the value it writes.
    const int toolType = tool ? tool->ask_type() : 0;
    const bool lathe = IsDisplayLatheType(m_operationType);
    if (DisplayTool* display = GetDisplayToolBuilder())
        display->SetToolDisplayType(static_cast<JA_DISPLAY_TOOL_tool_display_types>(lathe ? (toolType != 0) : toolType));
    SetLathFlag(lathe ? 1 : 0);

    double normal[3] = {0, 0, 0};
    if (path)
        path->ask_normal(normal);
    SetPathNormalType(static_cast<JA_OPERATION_DISPLAY_OPTIONS_BUILDER_path_normal_types>(path && path->ask_normal_type() != 0));

    // The normal in work-coordinate-system components: the WCS matrix's rows are its axes.
    double wcs[9];
    WCS_ask_matrix(wcs);
    double w[3];
    // Each component is the dot product of one WCS axis with the normal. With the WCS turned 90
    // degrees about Z the rows are (0, 1, 0), (-1, 0, 0) and (0, 0, 1), so the normal (1, 0, 0)
    // becomes (0, -1, 0).
    for (int r = 0; r < 3; ++r)
        w[r] = wcs[3 * r] * normal[0] + wcs[3 * r + 1] * normal[1] + wcs[3 * r + 2] * normal[2];
    SetPathI(w[0]);
    SetPathJ(w[1]);
    SetPathK(w[2]);
    // The test is on the squared length, so a normal no longer than 1e-10 counts as none. The
    // direction made below then gets the axis from item 59 or its default, while the I, J and K
    // values stored just above keep the original components.
    if (w[0] * w[0] + w[1] * w[1] + w[2] * w[2] <= 1e-20)
        DisplayMachineZAxis(param, w);
    const double origin[3] = {0, 0, 0};
    const tag_t vector = DIRR_create_doubles(param->GetObjectTag(), 0, origin, w);
    if (m_firstMadeDirection == NULL_TAG)
        merrow::glue::KeepMade(this, &OperationDisplayOptionsBuilder::m_firstMadeDirection, vector);
    else
        merrow::glue::KeepMade(this, &OperationDisplayOptionsBuilder::m_madeDirections, vector);
    SetPathVector(vector);

    SetLineNumberDisplay(path && path->ask_line_numbers());
    // A negative frequency in the record is raised to 0, because validate_nothrow refuses negative
    // values and a builder nobody had changed would otherwise fail.
    const int frequency = pattern ? pattern->ask_frequency() : 0;
    SetPatternDisplayFrequency(frequency < 0 ? 0 : frequency);
    SetPatternDisplayType(static_cast<JA_OPERATION_DISPLAY_OPTIONS_BUILDER_pattern_display_types>(pattern ? pattern->ask_type() : 0));
    double offsets[3] = {0, 0, 0};
    if (pattern)
        pattern->ask_offsets(offsets);
    SetPatternXOffset(offsets[0]);
    SetPatternYOffset(offsets[1]);
    SetPatternZOffset(offsets[2]);
    SetPatternFileName(pattern ? pattern->ask_file() : "");
}

int OperationDisplayOptionsBuilder::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    // The setter stores whatever number it is given, so a negative one is caught here.
    if (m_patternDisplayFrequency < 0)
        return 3779102;
    if (int code = CommitRefusal())
        return code;
    if (int code = ValidateIfAny(GetDisplayToolBuilder()))
        return code;
    if (int code = ValidateIfAny(GetDisplayPathBuilder()))
        return code;
    return ValidateIfAny(GetDisplaySilhouetteBuilder());
}

// With raise set the error is raised with the tag in its text, otherwise just its code is
// returned. A null path vector is no reason to refuse, since CommitPathRecord then writes a zero
// normal. Neither is a lost PARAM, because nothing would be written.
int OperationDisplayOptionsBuilder::AskCommitRefusal(bool raise)
{
    // A path vector given by another builder that took it with it: the record would get no normal.
    if (m_pathVector == NULL_TAG || TAG_ask_pointer_of_tag(m_pathVector) || !GetParamObject())
        return 0;
    if (raise)
        ERROR_raise(MERROW_FILE, __LINE__, OM::ErrorBadReference, "Tag %u names no object.", m_pathVector);
    return OM::ErrorBadReference;
}

void OperationDisplayOptionsBuilder::CommitToImpl()
{
    // Comes before the base commit and the first record, so a dead path vector stops the commit
    // while the records are still unchanged. CommitPathRecord depends on this, as it uses the
    // vector's object without a null test.
    RefuseCommit();
    CamCiBaseBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return;

    if (const DisplayTool* display = GetDisplayToolBuilder()) {
        const int type = display->GetToolDisplayType();
        const short written = static_cast<short>(IsDisplayLatheType(m_operationType) ? (type != 0) : type);
        const int frequency = display->GetToolDisplayFrequency();
        // The first function tells whether the record already holds these values and the second
        // stores them. Both must cover the same fields: one missing from the first would not count
        // as a difference, and its change could go unsaved.
        display_record::Write<CPARAM_disp_tool>(
            param, PARAM_DISP_TOOL_ITEM,
            [&](const CPARAM_disp_tool& r) { return r.ask_type() == written && r.ask_frequency() == frequency; },
            [&](CPARAM_disp_tool& r) {
                r.set_type(written);
                r.set_frequency(frequency);
            });
    }

    CommitPathRecord(param);

    const char* file = GetPatternFile();
    const double offsets[3] = {m_patternXOffset, m_patternYOffset, m_patternZOffset};
    const short type = static_cast<short>(m_patternDisplayType);
    const int frequency = m_patternDisplayFrequency;
    display_record::Write<CPARAM_disp_pattern>(
        param, PARAM_DISP_PATTERN_ITEM,
        [&](const CPARAM_disp_pattern& r) {
            // The offsets are compared through SameLength and the file name by its characters, not
            // by its pointer.
            double held[3];
            r.ask_offsets(held);
            return std::strcmp(r.ask_file(), file) == 0 && display_record::SameLength(held[0], offsets[0]) &&
                   display_record::SameLength(held[1], offsets[1]) &&
                   display_record::SameLength(held[2], offsets[2]) && r.ask_type() == type &&
                   r.ask_frequency() == frequency;
        },
        [&](CPARAM_disp_pattern& r) {
            r.set_file(file);
            r.set_offsets(offsets);
            r.set_type(type);
            r.set_frequency(frequency);
        });

    CommitProcessDisplay(param);
    OPR_set_suppress_path_display(param, m_suppressPathDisplay);
    // The colours are committed directly. The OperationPathDisplayColorsBuilder refers to the same
    // object, so committing that one as well would commit the colours twice.
    CommitIfAny(GetPathDisplayColorsBuilder());
}

// Gathers the path record from the paint, path and silhouette items and from the builder itself.
// An absent item gives false or 0 for its fields.
void OperationDisplayOptionsBuilder::CommitPathRecord(PARAM* param)
{
    // The path vector in work-coordinate-system components, turned into absolute ones.
    double w[3] = {0, 0, 0};
    // Directions and axes can share this entity type, so the object's class decides which call
    // reads the vector. A null tag or another entity type leaves w, and with it the normal, at
    // zero.
    if (m_pathVector && RM_ask_entity_type(m_pathVector) == kDisplayDirectionEntityType) {
        OM::Object* object = TAG_ask_pointer_of_tag(m_pathVector);
        if (OM::IsSubClass(object->GetClassId(), DIRR::ClassId))
            DIRR_ask_direction(m_pathVector, w);
        else
            AXIS_ask_direction(m_pathVector, w);
    }
    double wcs[9];
    WCS_ask_matrix(wcs);
    double normal[3];
    // Multiplies by the transposed matrix, which undoes the rotation in ReadRecords because the
    // rows are perpendicular unit axes. With the WCS turned 90 degrees about Z, (0, -1, 0) goes
    // back to (1, 0, 0).
    for (int c = 0; c < 3; ++c)
        normal[c] = wcs[c] * w[0] + wcs[3 + c] * w[1] + wcs[6 + c] * w[2];

    const DisplayPaint* paint = GetDisplayPaintBuilder();
    const DisplayPath* path = GetDisplayPathBuilder();
    const DisplaySilhouette* silhouette = GetDisplaySilhouetteBuilder();
    const bool arrow = paint && paint->GetArrowDisplay();
    const bool feed = paint && paint->GetFeedDisplay();
    const short type = static_cast<short>(path ? path->GetDisplayType() : 0);
    const short speed = static_cast<short>(path ? path->GetDisplaySpeed() : 0);
    const double percent = silhouette ? silhouette->GetPercentTool() : 0.0;
    const short normalType = static_cast<short>(m_pathNormalType);
    const bool lineNumbers = m_lineNumberDisplay;
    // Set to true just inside the storing function, so the code after the call can tell whether
    // the record was changed.
    bool written = false;
    display_record::Write<CPARAM_disp_path>(
        param, PARAM_DISP_PATH_ITEM,
        [&](const CPARAM_disp_path& r) {
            double held[3];
            r.ask_normal(held);
            return r.ask_arrow_display() == arrow && r.ask_feed_display() == feed && r.ask_type() == type &&
                   r.ask_speed() == speed && display_record::SameLength(r.ask_silhouette(), percent) &&
                   display_record::SameLength(held[0], normal[0]) && display_record::SameLength(held[1], normal[1]) &&
                   display_record::SameLength(held[2], normal[2]) && r.ask_normal_type() == normalType &&
                   r.ask_line_numbers() == lineNumbers;
        },
        [&](CPARAM_disp_path& r) {
            r.set_arrow_display(arrow);
            r.set_feed_display(feed);
            r.set_type(type);
            r.set_speed(speed);
            r.set_silhouette(percent);
            r.set_normal(normal);
            r.set_normal_type(normalType);
            r.set_line_numbers(lineNumbers);
            written = true;
        });
    if (written) {
        SetPathI(normal[0]);
        SetPathJ(normal[1]);
        SetPathK(normal[2]);
    }
}

// Follows the same type tests as the reading in InitCreate: type 110 writes 307, 308, 309 and 325,
// type 260 the first three, and type 210 just 308 and 309.
void OperationDisplayOptionsBuilder::CommitProcessDisplay(PARAM* param)
{
    if (!m_includeProcessDisplay)
        return;
    if (DisplayWritesCutRegions(m_operationType))
        param->set_int(kDisplayCutRegionsItem, m_displayCutRegions ? 1 : 0);
    param->set_int(kPauseAfterDisplayItem, m_pauseAfterDisplay ? 1 : 0);
    param->set_int(kRefreshBeforeDisplayItem, m_refreshBeforeDisplay ? 1 : 0);
    if (m_operationType == 110)
        param->set_int(kDisplayUncutRegionsItem, m_displayUncutRegions ? 1 : 0);
}

// These getters return null until InitCreate has made the item. The builder keeps the ownership,
// so callers must not delete what they get.
DisplayTool* OperationDisplayOptionsBuilder::GetDisplayToolBuilder() const { return m_displayToolBuilder.get(); }
DisplayPath* OperationDisplayOptionsBuilder::GetDisplayPathBuilder() const { return m_displayPathBuilder.get(); }
DisplayPaint* OperationDisplayOptionsBuilder::GetDisplayPaintBuilder() const { return m_displayPaintBuilder.get(); }
DisplaySilhouette* OperationDisplayOptionsBuilder::GetDisplaySilhouetteBuilder() const
{
    return m_displaySilhouetteBuilder.get();
}
PathDisplayColors* OperationDisplayOptionsBuilder::GetPathDisplayColorsBuilder() const
{
    return m_pathDisplayColorsBuilder.get();
}
OperationPathDisplayColorsBuilder* OperationDisplayOptionsBuilder::GetOperationPathDisplayColorsBuilder() const
{
    return m_operationPathDisplayColorsBuilder.get();
}

char* OperationDisplayOptionsBuilder::ask_journal_class_name()
{
    // The return type is a plain char pointer, so the caller gets a copy and not the literal.
    return SM_string_copy("CAM.OperationDisplayOptionsBuilder");
}

} // namespace VORN::CamBuilder
