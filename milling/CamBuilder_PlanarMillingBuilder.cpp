/*
 * Moves planar milling settings between an operation's PARAM and builder fields. InitCreate reads
 * the tracking points, profile pass, Z-depth offset and cut levels, and CommitImpl writes the
 * edited values back after validation; CutParamsInit and CutParamsCommit do the same for the cut
 * parameters. The tracking-point names and tags are raw arrays owned by the builder, sharing one
 * count, so replacing, copying, undoing and destroying them must agree on who frees what. The
 * drive point is a position in those arrays, whereas the PARAM stores the point's tag.
 */
#include "milling/CamBuilder_PlanarMillingBuilder.hpp"
#include "corvane/cutter.hpp"
#include "corvane/machining_data.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/planar.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "geometry/CamBuilder_Geometry.hpp"
#include "geometry/CamBuilder_ICamGeometry.hpp"
#include "hambry/cmem.hpp"
#include "milling/CamBuilder_CutLevelPlanar.hpp"
#include "milling/CamBuilder_MillCutParameters.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"
#include "milling/CamBuilder_MultiplePassesBuilder.hpp"
#include "milling/CamBuilder_OutputUncutRegions.hpp"

#include <cstring>
#include <vector>

namespace VORN::CamBuilder {

namespace PlanarMillingBuilderLocal {

// The Z offset, adjust register and cutcom register items each have a partner ending in On;
// StoreDriveTrackingPoint clears both of a pair together.
enum Item : int {
    kPmOverlapDistance = 326,
    kPmSelfIntersectingDrive = 333,
    kPmZdepthOffset = 345,
    kPmZOffset = 1034,
    kPmAdjustRegister = 1040,
    kPmCutcomRegister = 1041,
    kPmDriveTrackingPoint = 1066,
    kPmAdjustRegisterOn = 1107,
    kPmCutcomRegisterOn = 1108,
    kPmZOffsetOn = 1160,
};

// Both 3017 and 3003 are wall types here: the geometry builders use 3017, while a wall change is
// passed on as 3003.
enum GeometryType : int { kPmPart = 3000, kPmCheck = 3002, kPmProfileWall = 3003, kPmWall = 3017 };

// Tools whose first tracking point drives a new operation: type 15, and subtype 5 of type 1.
constexpr int kPmTrackingToolType = 15;
constexpr int kPmMillType = 1;
constexpr int kPmTrackingMillSubtype = 5;
// Reading treats 2 as on and anything else as off, while a commit writes back 2 or 1.
constexpr int kPmProfilePassOn = 2;
constexpr int kPmProfilePassOff = 1;

// Gives null both for a null PARAM and for one of another class, so a caller needs one test before
// using the PMOP functions.
PMOP* PmPmop(PARAM* param)
{
    return param && OM::IsSubClass(param->GetClassId(), PMOP::ClassId) ? static_cast<PMOP*>(param) : nullptr;
}

// The count must be the one the names array was allocated with, since each name is a buffer of its
// own. The names go before the array that holds their pointers.
void PmFreeArrays(char** names, tag_t* tags, int count)
{
    for (int k = 0; names && k < count; ++k)
        CMEM_private_delete_object(names[k], __LINE__, MERROW_FILE);
    CMEM_private_delete_object(names, __LINE__, MERROW_FILE);
    CMEM_private_delete_object(tags, __LINE__, MERROW_FILE);
}

void PmRemoveLocal(PARAM* param, int index)
{
    if (param->has_local_value(index))
        param->remove_local_value(index);
}

// The skip flag is set before CommitTo so that the child follows the parent's choice on
// validation. It stays set on the child afterwards.
void PmCommitAs(CamBaseBuilder* builder, bool skipValidation)
{
    if (!builder)
        return;
    builder->SetSkipValidationOnCommit(skipValidation);
    builder->CommitTo();
}

} // namespace PlanarMillingBuilderLocal

// The tracking-point arrays an InitCreate replaced while an undo could bring them back: the undo gives them
// back (and frees the ones that replaced them), else they go with the entry.
class PlanarMillingTrackingUndo : public OM::UndoEntry {
public:
    // Must be constructed before the builder's fields are overwritten, because it takes the old
    // arrays and count from them. The builder is kept as a tag, not a pointer, as it may be
    // deleted before the undo runs.
    PlanarMillingTrackingUndo(PlanarMillingBuilder* b, char** names, tag_t* tags, int count)
        : m_builder(b->GetObjectTag()), m_oldNames(b->m_trackingPointNames), m_oldTags(b->m_trackingPointTags),
          m_oldCount(b->m_trackingPointNum), m_newNames(names), m_newTags(tags), m_newCount(count)
    {
    }
    ~PlanarMillingTrackingUndo() override
    {
        // Without a restore the builder kept the new arrays, so the old ones belong to this entry
        // alone. After a restore the builder owns the old ones again, and freeing them here would
        // leave it with dangling pointers.
        if (!m_restored)
            PlanarMillingBuilderLocal::PmFreeArrays(m_oldNames, m_oldTags, m_oldCount);
    }
    void Restore() override
    {
        auto* b = dynamic_cast<PlanarMillingBuilder*>(TAG_ask_pointer_of_tag(m_builder));
        if (!b)
            return; // the builder went for good and took the new arrays with it
        b->m_trackingPointNames = m_oldNames;
        b->m_trackingPointTags = m_oldTags;
        b->m_trackingPointNum = m_oldCount;
        // The new arrays are freed after the builder's fields have been pointed back at the old
        // ones, so the builder does not refer to freed memory.
        PlanarMillingBuilderLocal::PmFreeArrays(m_newNames, m_newTags, m_newCount);
        m_restored = true;
    }

private:
    tag_t m_builder;
    char** m_oldNames;
    tag_t* m_oldTags;
    int m_oldCount;
    char** m_newNames;
    tag_t* m_newTags;
    int m_newCount;
    // Decides who owns the old arrays: this entry while false, the builder once true.
    bool m_restored = false;
};

PlanarMillingBuilder::~PlanarMillingBuilder()
{
    using namespace PlanarMillingBuilderLocal;
    PmFreeArrays(m_trackingPointNames, m_trackingPointTags, m_trackingPointNum);
}

void PlanarMillingBuilder::post_copy()
{
    PlanarOperationBuilder::post_copy();
    // A copy arrives with the source's pointers in its fields. Without arrays there is nothing to
    // duplicate, and the null pointers can stay.
    if (!m_trackingPointNames && !m_trackingPointTags)
        return;
    const auto n = static_cast<std::size_t>(m_trackingPointNum);
    auto** names = static_cast<char**>(CMEM_private_alloc_persistent(n, sizeof(char*), __LINE__, MERROW_FILE));
    auto* tags = static_cast<tag_t*>(CMEM_private_alloc_persistent(n, sizeof(tag_t), __LINE__, MERROW_FILE));
    for (std::size_t k = 0; k < n; ++k) {
        tags[k] = m_trackingPointTags ? m_trackingPointTags[k] : NULL_TAG;
        if (m_trackingPointNames && m_trackingPointNames[k]) {
            names[k] = static_cast<char*>(
                CMEM_private_alloc_persistent(CUTTER_TRACKPOINT_NAME_BUFSIZE, 1, __LINE__, MERROW_FILE));
            // The whole fixed-size buffer is copied, not just the text up to its terminator, so
            // the copy has the same size and layout as one filled from the tool.
            std::memcpy(names[k], m_trackingPointNames[k], CUTTER_TRACKPOINT_NAME_BUFSIZE);
        }
    }
    // The previous pointers are overwritten without being freed, because they still belong to the
    // builder this one was copied from.
    m_trackingPointNames = names;
    m_trackingPointTags = tags;
}

void PlanarMillingBuilder::InitCreate(PARAM* param)
{
    using namespace PlanarMillingBuilderLocal;
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "PlanarMillingBuilder class received no PARAM object.");
    PlanarOperationBuilder::InitCreate(param);
    // Comes after the base class has taken the PARAM, and may already write to it: a tool with a
    // default drive point gets item 1066 stored here, before any commit.
    ReadTrackingPoints(param);

    PMOP* pmop = PmPmop(param);
    if (pmop) {
        merrow::glue::StoreValue(this, m_cutProfilePassStatus, PMOP_ask_fnpas(pmop) == kPmProfilePassOn);
        merrow::glue::StoreValue(this, m_stockProfilePass, PMOP_ask_finish_stock(pmop));
    }
    if (AskParamStatus(kPmZdepthOffset) != PARAM_STATUS_NOT_APPLICABLE)
        merrow::glue::StoreValue(this, m_zdepthOffset, param->ask_length(kPmZdepthOffset));
    const bool curveProfile = PMOP_is_3d_curve_profile(param);
    // An existing child is kept, so running this again through ResetData does not replace the
    // multiple passes builder.
    if (curveProfile && !GetMultiplePassesBuilder())
        SetMultiplePassesBuilder(MultiplePassesBuilderFactory::Create(param));
    // On a repeated run the existing cut levels are refreshed in place, which keeps pointers
    // handed out earlier valid; the first run creates them.
    if (CutLevelPlanar* levels = GetCutLevelPlanar())
        levels->UpdateData();
    else
        SetCutLevelPlanar(CutLevelPlanarFactory::Create(param));

    if (!curveProfile)
        return;
    // The three types are appended below without looking for existing ones, so at a raised
    // checking level each is first asserted to be absent.
    if (MACH__checking_level > 0) {
        if (GetGeometry(kPmPart))
            ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s", "this->GetGeometry(PARAM_PART_GEOM_INDEX) == NULL");
        if (GetGeometry(kPmCheck))
            ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s", "this->GetGeometry(PARAM_CHECK_GEOM_INDEX) == NULL");
        if (GetGeometry(kPmWall))
            ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s", "this->GetGeometry(PARAM_WALL_GEOM_INDEX) == NULL");
    }
    const int length = GetGeomLength();
    const int types[] = {kPmPart, kPmCheck, kPmWall};
    // The list grows first and the new slots are then filled behind the existing elements. With 2
    // elements the length becomes 5, and slots 2, 3 and 4 receive types 3000, 3002 and 3017.
    SetGeomLength(length + 3);
    for (int k = 0; k < 3; ++k)
        SetGeomElement(length + k, CreateGeometryBuilder(types[k]));
}

void PlanarMillingBuilder::ReadTrackingPoints(PARAM* param)
{
    using namespace PlanarMillingBuilderLocal;
    // The old points go before the early returns below, so a PARAM that is no operation, or one
    // without a tool, leaves the builder with none.
    if (m_trackingPointNum > 0)
        ReplaceTrackingPoints(nullptr, nullptr, 0);
    if (!OM::IsSubClass(param->GetClassId(), OPR::ClassId))
        return;
    CUTTER* tool = static_cast<OPR*>(param)->ask_cutter();
    if (!tool) {
        // A drive point belongs to a tool, so without one the stored item is dropped from the
        // operation.
        PmRemoveLocal(param, kPmDriveTrackingPoint);
        return;
    }
    const int count = CUTTER_ask_tracking_point_num(tool);
    if (count <= 0)
        return;

    const auto n = static_cast<std::size_t>(count);
    auto** names = static_cast<char**>(CMEM_private_alloc_persistent(n, sizeof(char*), __LINE__, MERROW_FILE));
    auto* tags = static_cast<tag_t*>(CMEM_private_alloc_persistent(n, sizeof(tag_t), __LINE__, MERROW_FILE));
    // From here the builder's fields and the local variables point to the same arrays, so the
    // filling below goes straight into the builder's data. When undo is active, a reread makes two
    // entries, old to empty and empty to new; undone newest first, they lead back to the old
    // arrays.
    ReplaceTrackingPoints(names, tags, count); // held from here on, whatever raises below
    for (std::size_t k = 0; k < n; ++k)
        names[k] = static_cast<char*>(
            CMEM_private_alloc_persistent(CUTTER_TRACKPOINT_NAME_BUFSIZE, 1, __LINE__, MERROW_FILE));
    // The tool query fills these along with the tags and names; the diameters and lengths are not
    // kept.
    std::vector<double> diameters(n), lengths(n);
    CUTTER_ask_mill_trackpoint_data(tool, tags, names, diameters.data(), lengths.data());

    // Position 0 stands when nothing is stored or the stored tag is not among the tool's points.
    int drivePoint = 0;
    if (param->has_local_value(kPmDriveTrackingPoint)) {
        const tag_t stored = param->ask_tag_array_count(kPmDriveTrackingPoint) > 0
                                 ? PARAM_ask_tag_vla_nth(param, kPmDriveTrackingPoint, 0)
                                 : NULL_TAG;
        // Turns the stored tag into a position: with tags 41, 57 and 63 and 57 stored, the drive
        // point becomes 1.
        for (int k = 0; k < count; ++k)
            if (tags[k] == stored) {
                drivePoint = k;
                SetDrivePointFound(true);
                break;
            }
    } else if (const int type = CUTTER_ask_type(tool);
               type == kPmTrackingToolType ||
               (type == kPmMillType && CUTTER_ask_subtype(tool) == kPmTrackingMillSubtype)) {
        // Nothing is stored yet and the tool is of a kind with a default drive point, so its first
        // point is taken and written to the operation at once. Other tools leave the found flag
        // and the item alone.
        SetDrivePointFound(true);
        StoreDriveTrackingPoint(param, tags[0]);
    }
    SetDrivePoint(drivePoint);
}

void PlanarMillingBuilder::ReplaceTrackingPoints(char** names, tag_t* tags, int count)
{
    using namespace PlanarMillingBuilderLocal;
    // The entry takes over the old arrays, so they are freed here only when no undo is active.
    // Either way this must precede the assignments below, which lose the old pointers.
    if (OM::UndoActive())
        OM::UndoRecord(new PlanarMillingTrackingUndo(this, names, tags, count));
    else
        PmFreeArrays(m_trackingPointNames, m_trackingPointTags, m_trackingPointNum);
    m_trackingPointNames = names;
    m_trackingPointTags = tags;
    m_trackingPointNum = count;
}

void PlanarMillingBuilder::StoreDriveTrackingPoint(PARAM* param, tag_t point)
{
    using namespace PlanarMillingBuilderLocal;
    // Returning when the point is already held also protects the register and offset values: an
    // operation that set its own after choosing the point keeps them when it is committed again.
    if (PARAM_find_tag_vla_index(param, kPmDriveTrackingPoint, point) != -1)
        return;
    // A point deleted from the core, whose tag the tool still lists, drives nothing: no tag naming nothing is stored.
    if (point != NULL_TAG && !TAG_ask_pointer_of_tag(point))
        return;
    param->set_tag_array(kPmDriveTrackingPoint, 1, &point);
    OM::Object* object = TAG_ask_pointer_of_tag(point);
    if (!object || !OM::IsSubClass(object->GetClassId(), TRACKPOINT::ClassId))
        return;
    // Each row pairs one of the point's status answers with the two operation items it replaces.
    const auto* trackpoint = static_cast<TRACKPOINT*>(object);
    const struct {
        int answer;
        int items[2];
    } brought[] = {
        {trackpoint->ask_z_offset_status(), {kPmZOffset, kPmZOffsetOn}},
        {trackpoint->ask_adjust_register_status(), {kPmAdjustRegister, kPmAdjustRegisterOn}},
        {trackpoint->ask_cutcom_register_status(), {kPmCutcomRegister, kPmCutcomRegisterOn}},
    };
    // A nonzero answer removes the operation's local values, so they no longer stand in front of
    // what the point brings. If only the Z offset answers nonzero, items 1034 and 1160 are cleared
    // and the four register items stay.
    for (const auto& b : brought)
        if (b.answer != 0)
            for (int item : b.items)
                param->remove_local_value(item);
}

// Edits not yet committed are replaced by the PARAM's values where InitCreate reads them. A
// builder without a PARAM raises as on creation.
void PlanarMillingBuilder::ResetData() { InitCreate(GetParamObject()); }

// Counterpart of CutParamsCommit: an item added to one needs adding to the other, or an edit is
// lost or never shown. The saved-boundary flag exists for a PMOP only, while the overlap distance
// is read from whatever PARAM is held.
void PlanarMillingBuilder::CutParamsInit()
{
    using namespace PlanarMillingBuilderLocal;
    PlanarOperationBuilder::CutParamsInit();
    MillCutParameters* cut = GetMillCutParameters();
    PARAM* param = GetParamObject();
    if (!cut || !param)
        return;
    if (OutputUncutRegions* uncut = cut->GetOutputUncutRegions()) {
        uncut->SetOverlapDistance(param->ask_length(kPmOverlapDistance));
        if (PMOP* pmop = PmPmop(param))
            uncut->SetAutoSaveBoundary(PMOP_ask_output_uncut_bnd(pmop) != 0);
    }
    cut->SetStdSelfIntersect(param->ask_int(kPmSelfIntersectingDrive) != 0);
}

// Writes the items CutParamsInit read, after the base class has written its own. Without cut
// parameters or a PARAM only the base part takes place.
void PlanarMillingBuilder::CutParamsCommit()
{
    using namespace PlanarMillingBuilderLocal;
    PlanarOperationBuilder::CutParamsCommit();
    MillCutParameters* cut = GetMillCutParameters();
    PARAM* param = GetParamObject();
    if (!cut || !param)
        return;
    if (OutputUncutRegions* uncut = cut->GetOutputUncutRegions()) {
        param->set_length(kPmOverlapDistance, uncut->GetOverlapDistance());
        if (PMOP* pmop = PmPmop(param))
            PMOP_set_output_uncut_bnd(pmop, uncut->IsAutoSaveBoundary());
    }
    param->set_int(kPmSelfIntersectingDrive, cut->IsStdSelfIntersect());
}

// The first nonzero code wins, in the order base class, missing PARAM, stepover, cut levels. The
// PARAM is tested before the children, so its absence is reported as 3775002 unless the base class
// already refused.
int PlanarMillingBuilder::validate_nothrow()
{
    if (int code = PlanarOperationBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    if (MillingStepoverBuilder* stepover = GetBndStepoverBuilder())
        if (int code = stepover->validate_nothrow())
            return code;
    if (CutLevelPlanar* levels = GetCutLevelPlanar())
        return levels->validate_nothrow();
    return 0;
}

tag_t PlanarMillingBuilder::CommitImpl()
{
    using namespace PlanarMillingBuilderLocal;
    // Runs before the base class commit so that a refusal comes before this method has written
    // anything.
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    PlanarOperationBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return NULL_TAG; // validation reports the missing PARAM unless it is skipped
    // Both conditions are needed: a drive point was found or set, and the operation is cut along
    // its profile drive point. If either fails, the stored item is removed.
    if (m_drivePointFound && PMOP_is_profile_drive_point(param)) {
        // With 3 tracking points, positions 0 to 2 are written. The test also keeps the array
        // access in bounds, since SetDrivePoint accepts any number.
        if (m_drivePoint >= 0 && m_drivePoint < m_trackingPointNum)
            StoreDriveTrackingPoint(param, m_trackingPointTags[m_drivePoint]);
    } else {
        PmRemoveLocal(param, kPmDriveTrackingPoint);
    }
    if (PMOP* pmop = PmPmop(param)) {
        PMOP_set_fnpas(pmop, m_cutProfilePassStatus ? kPmProfilePassOn : kPmProfilePassOff);
        PMOP_set_finish_stock(pmop, m_stockProfilePass);
    }
    PmCommitAs(GetBndStepoverBuilder(), CanSkipValidationOnCommit());
    // The same applicability test as in InitCreate: where the item does not apply, the field was
    // never read from the PARAM and must not be written to it.
    if (AskParamStatus(kPmZdepthOffset) != PARAM_STATUS_NOT_APPLICABLE)
        param->set_length(kPmZdepthOffset, m_zdepthOffset);
    CommitIfAny(GetMultiplePassesBuilder());
    // Stepover and cut levels receive this builder's skip flag; the children committed through
    // CommitIfAny are not given it here.
    PmCommitAs(GetCutLevelPlanar(), CanSkipValidationOnCommit());
    if (MillCutParameters* cut = GetMillCutParameters())
        CommitIfAny(cut->GetCutAreaExtensionDistance());
    // Covers the whole geometry list, including the part, check and wall elements InitCreate
    // appended for a 3-D curve profile.
    for (int k = 0; k < GetGeomLength(); ++k)
        CommitIfAny(GetGeomElement(k));
    return param->ask_tag();
}

void PlanarMillingBuilder::SetReferenceTool(CUTTER* tool)
{
    PARAM* param = GetParamObject();
    // A PARAM that is no operation is passed over as well, which also makes the cast below valid.
    if (param && OM::IsSubClass(param->GetClassId(), OPR::ClassId) && !PMOP_is_profile_drive_point(param))
        static_cast<OPR*>(param)->set_reference_tool(tool);
}

void PlanarMillingBuilder::NotifyGeometryChange(ICamGeometry* adapter)
{
    using namespace PlanarMillingBuilderLocal;
    // Works on the adapter's PARAM, not the builder's own, and a null adapter ends in the same
    // early return as a PARAM of another class.
    PMOP* pmop = PmPmop(adapter ? adapter->GetParamObject() : nullptr);
    if (!pmop)
        return;
    if (adapter->GetParamIndex() == kPmWall)
        PMOP_notify_geom_change_of_type(pmop, kPmProfileWall);
    // Marks the operation changed for every geometry type; the wall notice above comes in addition
    // to it.
    PMOP_set_feature_changed(pmop);
}

void PlanarMillingBuilder::SetMachiningData(PARAM_set_machining_data_s* data)
{
    // The base class gets the data even when it is null; the null test protects only the depth
    // access below.
    PlanarOperationBuilder::SetMachiningData(data);
    if (!data)
        return;
    if (CutLevelPlanar* levels = GetCutLevelPlanar())
        if (InheritableDoubleBuilder* depth = levels->GetCommonDepth())
            depth->SetValue(data->depthPerCut);
}

char* PlanarMillingBuilder::ask_journal_class_name() { return SM_string_copy("CAM.PlanarMillingBuilder"); }

MultiplePassesBuilder* PlanarMillingBuilder::GetMultiplePassesBuilder() const { return m_multiplePassesBuilder.get(); }
CutLevelPlanar* PlanarMillingBuilder::GetCutLevelPlanar() const { return m_cutLevelPlanar.get(); }

void PlanarMillingBuilder::SetMultiplePassesBuilder(MultiplePassesBuilder* builder)
{
    // Set through the attribute id instead of by assigning the field, so the object framework
    // handles the change of reference.
    OM::SetReferencedObject(this, m_multiplePassesBuilderAttId, builder);
}

void PlanarMillingBuilder::SetCutLevelPlanar(CutLevelPlanar* cutLevel)
{
    OM::SetReferencedObject(this, m_cutLevelPlanarAttId, cutLevel);
}

} // namespace VORN::CamBuilder
