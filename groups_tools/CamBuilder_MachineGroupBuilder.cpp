/*
 * Builds and commits a machine group, and recalculates tool path times for the operations of the
 * current setup. InitCreate attaches one builder for the tool change and one for the rapid feed,
 * and CommitImpl commits both after the group itself. RecalculateToolPathTime refreshes the
 * machine data and these two builders first, then runs each suitable operation through its own
 * machine-function list. The setup's members are collected in a private memory pool that lasts for
 * that one call.
 */
#include "groups_tools/CamBuilder_MachineGroupBuilder.hpp"
#include "corvane/machine_time.hpp"
#include "corvane/ncmct.hpp"
#include "corvane/param.hpp"
#include "corvane/session.hpp"
#include "corvane/speeds.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableFeedBuilder.hpp"
#include "hambry/cmem.hpp"
#include "hambry/ring.hpp"
#include "kelmora/part.hpp"

#include <exception>

namespace VORN::CamBuilder {

namespace {
constexpr int kMachineGroupToolChange = 2120;
constexpr int kMachineGroupRapidFeed = 2121;
constexpr int kMachineGroupMachiningTime = 124;
constexpr int kMachineGroupTransformationSize = 16;
// Default rapid feeds, used by InitCreate when the PARAM has no value of its own to offer.
constexpr double kMachineGroupRapidInch = 400;
constexpr double kMachineGroupRapidMetric = 10000;
constexpr int kMachineGroupRapidUnit = 1;
constexpr int kMachineGroupStatusNotApplicable = 2;

// One operation's time through a machine-function list, which goes again whatever happens.
void CalculateOperationTime(OPR* operation)
{
    MF_list_s* list = MF_create_mf_list();
    if (!list)
        return;
    bool deleted = false;
    try {
        // The calculation is put in the list before the path is output, because the output is run
        // with that list.
        MF_add_toolpath_time_calculation(list, operation);
        MF_output_path(operation, list);
        MF_delete_mf_list(list);
        deleted = true;
    } catch (...) {
        if (!deleted) {
            try {
                MF_delete_mf_list(list);
            } catch (...) {
                // The error that came first is the one to report.
            }
        }
        throw;
    }
}
} // namespace

char* MachineGroupBuilder::ask_journal_class_name() { return SM_string_copy("CAM.MachineGroupBuilder"); }

void MachineGroupBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "MachineGroupBuilder class received no PARAM object.");
    NCGroupBuilder::InitCreate(param);

    // A repeated call refreshes the existing builder instead of making a second one, so pointers
    // handed out earlier keep their object.
    if (InheritableDoubleBuilder* toolChange = GetToolChangeBuilder())
        toolChange->UpdateData();
    else
        OM::SetReferencedObject(this, m_toolChangeBuilderAttId, InheritableDoubleBuilderFactory::Create(param, kMachineGroupToolChange));

    // This branch leaves the method, so the tool change has to be dealt with above it.
    if (InheritableFeedBuilder* rapid = GetRapidFeedBuilder()) {
        rapid->UpdateData();
        return;
    }
    const PART_part* part = PART_ask_part_of_object_p(param);
    // Units of 1 select 400; other units, or a PARAM without a part, select 10000.
    const double rapidValue = part && PART_ask_units(part->GetObjectTag()) == 1 ? kMachineGroupRapidInch : kMachineGroupRapidMetric;
    // The default is written only where no value exists. The feed object goes in first, since the
    // value and unit set next belong to it, and the builder is created once all three are in
    // place.
    if (!param->has_value(kMachineGroupRapidFeed)) {
        param->set_feed_value(kMachineGroupRapidFeed, CPARAM_feed_valueFactory::object());
        set_value(param, kMachineGroupRapidFeed, rapidValue);
        set_unit(param, kMachineGroupRapidFeed, kMachineGroupRapidUnit);
    }
    OM::SetReferencedObject(this, m_rapidFeedBuilderAttId, InheritableFeedBuilderFactory::Create(param, kMachineGroupRapidFeed));
}

InheritableDoubleBuilder* MachineGroupBuilder::GetToolChangeBuilder() const { return m_toolChangeBuilder.get(); }
InheritableFeedBuilder* MachineGroupBuilder::GetRapidFeedBuilder() const { return m_rapidFeedBuilder.get(); }

NCMCT_comp_data_s* MachineGroupBuilder::GetNcmctCompData(int i) const
{
    if (i < 0 || i >= m_ncmctCompData.size())
        OM::VariableObject::ThrowIndexOutOfRange(&m_ncmctCompData, i);
    return m_ncmctCompData[i];
}

void MachineGroupBuilder::SetNcmctCompData(int i, NCMCT_comp_data_s* data)
{
    const int n = OM_ask_array_length(this, m_ncmctCompDataAttId);
    // An index equal to the length is valid and appends, growing the array by one; with two
    // entries, 2 appends and 3 raises. The unsigned comparison also rejects negative indexes.
    if (static_cast<unsigned>(i) > static_cast<unsigned>(n))
        OM::ThrowIndexOutOfRange(i, 0, -1);
    if (i == n)
        OM_set_array_length(this, m_ncmctCompDataAttId, n + 1);
    else if (!(GetOmFlags() & OM::Object::FlagLogged))
        OM::OM__log(this);
    // The pointer itself is stored, not a copy of the data, so the data must outlive its use here.
    static_cast<NCMCT_comp_data_s**>(m_ncmctCompData.data)[i] = data;
}

double MachineGroupBuilder::GetMachineTransformation(int i) const
{
    // Valid indexes run from 0 to 15.
    if (i < 0 || i >= kMachineGroupTransformationSize)
        OM::ThrowIndexOutOfRange(i, 0, kMachineGroupTransformationSize);
    return m_machineTransformation[i];
}

void MachineGroupBuilder::SetMachineTransformation(int i, double value)
{
    if (i < 0 || i >= kMachineGroupTransformationSize)
        OM::ThrowIndexOutOfRange(i, 0, kMachineGroupTransformationSize);
    merrow::glue::Store(this, m_machineTransformation[i], value);
}

bool MachineGroupBuilder::IsGenericMachine() { return NCMCT_is_generic_machine(GetParamObject()); }

tag_t MachineGroupBuilder::CommitImpl()
{
    // Validation comes before the first write, so an error it raises leaves the group and both
    // builders uncommitted.
    JAX_BASE_BUILDER::validate();
    const tag_t tag = NCGroupBuilder::CommitImpl();
    if (InheritableDoubleBuilder* toolChange = GetToolChangeBuilder())
        toolChange->CommitTo();
    if (InheritableFeedBuilder* rapid = GetRapidFeedBuilder())
        rapid->CommitTo();
    return tag;
}

bool MachineGroupBuilder::RecalculateToolPathTime()
{
    SETUP* setup = SETUP_ask_current_setup();
    PARAM* root = setup ? SETUP_ask_task_root(setup) : nullptr;
    // False means that there was no setup, task root or pool to work with. A setup without
    // operations still gives true.
    if (!root)
        return false;
    CMEM_pool_t pool = CMEM_private_create_pool(8, "Recalculate tool path time");
    if (!pool)
        return false;
    // The pool goes on every way out; so does a machine-function list an error interrupts.
    try {
        RING_header_s* list = SETUP_ask_members(setup, root, pool);
        // Suppressed members are removed before the count is read, so a list of nothing else skips
        // the machine data update as well.
        SETUP_remove_suppressed(setup, list, 1);
        if (list && list->count > 0) {
            PARAM* param = GetParamObject();
            if (!param)
                ERROR_raise(MERROW_FILE, __LINE__, 3775002, "MachineGroupBuilder class received no PARAM object.");
            // The machine data is updated before the builders read again, so that they show the
            // new values and not those from before the update.
            PARAM_update_machine_data(param);
            if (InheritableDoubleBuilder* toolChange = GetToolChangeBuilder())
                toolChange->UpdateData();
            if (InheritableFeedBuilder* rapid = GetRapidFeedBuilder())
                rapid->UpdateData();
            for (RING_node_s* node = list->first; node; node = node->next) {
                auto* object = static_cast<PARAM*>(node->data);
                // The class is checked before the cast to OPR below, as the members may include
                // objects that are not operations. Operations without a value for item 124 are
                // passed over.
                if (!object || !OM::IsSubClass(object->GetClassId(), OPR::ClassId) || !object->has_value(kMachineGroupMachiningTime))
                    continue;
                auto* operation = static_cast<OPR*>(object);
                CalculateOperationTime(operation);
                int status = 0;
                ERROR_severe_s severe;
                // The status is asked after the calculation; the time flag is set unless that
                // status is 2.
                OPR_ask_time_status(operation, &status, &severe);
                if (status != kMachineGroupStatusNotApplicable)
                    OPR_set_time_flag(operation, 1);
            }
        }
    } catch (ERROR::Exception& e) {
        // A library error keeps its identity: it gains this source position and is thrown on. The
        // handlers below turn other exceptions into an internal error.
        CMEM_private_delete_pool(pool);
        e.AddSourcePosition(MERROW_FILE, __LINE__);
        throw;
    } catch (const std::exception& e) {
        // The pool is deleted before the error is raised, as control does not come back to the
        // deletion at the end.
        CMEM_private_delete_pool(pool);
        ERROR_internal(MERROW_FILE, __LINE__, "Recalculating the tool path time failed: %s", e.what());
    } catch (...) {
        CMEM_private_delete_pool(pool);
        ERROR_internal(MERROW_FILE, __LINE__, "Recalculating the tool path time failed.");
    }
    CMEM_private_delete_pool(pool);
    return true;
}

} // namespace VORN::CamBuilder
