/*
 * Loads the cutter compensation settings of an operation into members, lets callers edit them
 * there, and writes them back on commit. InitCreate fills the members from the PARAM items, partly
 * through the ncm helpers, and CommitToImpl packs them into one ncm::CutcomValues for
 * ncm::WriteCutcom. The minimum move stays in its own builder, which is handed to the same helpers
 * for validation and writing.
 */
#include "milling/CamBuilder_Cutcom.hpp"
#include "corvane/operations.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "milling/CamBuilder_NcmCommon.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kCutcomMinimumMove = 232;
} // namespace

InheritableToolDepBuilder* Cutcom::GetMinimumMoveBuilder() const { return m_minimumMoveBuilder.get(); }

char* Cutcom::ask_journal_class_name() { return SM_string_copy("CAM.Cutcom"); }

void Cutcom::InitCreate(PARAM* operation)
{
    if (!operation)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "Cutter Compensation class requires PARAM object.");
    CamCiBaseBuilder::InitCreate(operation);
    ReadCapabilities(operation);
    merrow::glue::StoreValue(this, m_type, ncm::ReadCutcomType(operation));
    // Owned by this object and bound to item 232 of the same operation, so it must be created
    // after the null check above.
    OM::SetReferencedObject(this, m_minimumMoveBuilderAttId,
                            InheritableToolDepBuilderFactory::Create(operation, kCutcomMinimumMove));
    merrow::glue::Store(this, m_minimumAngle, operation->ask_real(231));
    merrow::glue::Store(this, m_outputPlane, operation->ask_int(235) != 0);
    merrow::glue::Store(this, m_suppress, operation->ask_int(386) != 0);
    merrow::glue::Store(this, m_outputContactPoint, operation->ask_int(2401) != 0);
    merrow::glue::Store(this, m_trackingPointType, ncm::ReadTrackingPoint(operation));
}

void Cutcom::ReadCapabilities(PARAM* operation)
{
    // Read once, at creation: nothing to undo.
    m_canOutputContact = m_canSwitchTracking = false;
    // The class test guards the cast. A PMOP that fits neither group below keeps both flags false,
    // and so does an operation that is neither PMOP nor TOPR.
    if (OM::IsSubClass(operation->GetClassId(), PMOP::ClassId)) {
        auto* pmop = static_cast<PMOP*>(operation);
        if (PMOP_is_3d_curve_profile(pmop) || PMOP_is_2d_single_profile(pmop) || PMOP_is_profile_drive_point(pmop))
            m_canOutputContact = m_canSwitchTracking = true;
        else if (PMOP_is_planar_milling(pmop) || PMOP_is_face_milling(pmop) || PMOP_is_cavity_milling(pmop))
            m_canOutputContact = true;
    } else if (OM::IsSubClass(operation->GetClassId(), TOPR::ClassId)) {
        m_canOutputContact = true;
    }
}

int Cutcom::validate_nothrow()
{
    if (int code = JAX_BASE_BUILDER::validate_nothrow())
        return code;
    // The first nonzero code wins, so a bad type or minimum move is reported ahead of a refused
    // tracking point.
    if (int code = ncm::ValidateCutcom(m_type, GetMinimumMoveBuilder()))
        return code;
    return CommitRefusal();
}

int Cutcom::AskCommitRefusal(bool raise)
{
    return ncm::CutcomTrackingPointRefusal(raise, GetParamObject(), m_trackingPointType);
}

void Cutcom::CommitToImpl()
{
    PARAM* operation = GetParamObject();
    if (!operation)
        return;
    // Comes before the first write, and its result stays in scope until WriteCutcom has returned.
    const auto writing = CheckBeforeWriting();
    ncm::CutcomValues values;
    values.type = m_type;
    values.minimumAngle = m_minimumAngle;
    values.outputPlane = m_outputPlane;
    values.suppress = m_suppress;
    values.outputContact = m_outputContactPoint;
    values.trackingPoint = m_trackingPointType;
    ncm::WriteCutcom(operation, values, GetMinimumMoveBuilder());
}

void Cutcom::AskTrackingOptions(int* count, char*** names) { ncm::AskTrackingOptions(GetParamObject(), count, names); }

void Cutcom::FreeTrackingOptions(int* count, char*** names) { ncm::FreeTrackingOptions(count, names); }

} // namespace VORN::CamBuilder
