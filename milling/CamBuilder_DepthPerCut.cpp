/*
 * Edits the global cut depth of an operation as either a constant or a scallop height, and turns
 * both into a length. InitAllData builds the value builders for both types, a legacy view and a
 * set of backups, several of them on the same item 342. On commit, the constant branch reconciles
 * the distance builder with the legacy view, while the scallop branch stores the depth computed
 * from the tool shape. GetComputedValue supplies that length to both branches. Backup and restore
 * copy values between builders and leave the PARAM items alone.
 */
#include "milling/CamBuilder_DepthPerCut.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "corvane/cutter.hpp"
#include "corvane/param.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "hambry/cmem.hpp"
#include "wendal/eq.hpp"

#include <cmath>

namespace VORN::CamBuilder {

namespace {
constexpr int kDepthOption = 5403; // 1 scallop, else constant
// Shared by the distance builder, the legacy view and the depth computed from a scallop height, so
// a write through one of them makes the others stale.
constexpr int kDepthGlobalCutDepth = 342;
constexpr int kDepthScallop = 5405;
// Unit code that IsChanged matches with the percent-of-tool intent.
constexpr int kDepthUnitRelativeToTool = 4;

// The pool of one depth computation, deleted however it ends.
class DepthPool {
public:
    DepthPool() : m_pool(CMEM_private_create_pool(8, "Get global cut depth")) {}
    ~DepthPool() { CMEM_private_delete_pool(m_pool); }
    // A copy would hold the same pool and delete it a second time.
    DepthPool(const DepthPool&) = delete;
    DepthPool& operator=(const DepthPool&) = delete;
    CMEM_pool_t get() const { return m_pool; }

private:
    CMEM_pool_t m_pool;
};

// The tool of an operation; other PARAMs have none.
CUTTER* DepthTool(PARAM* param)
{
    // The class test must precede the cast, since the PARAM may be something other than an
    // operation. Callers have to handle a null tool.
    return param && OM::IsSubClass(param->GetClassId(), OPR::ClassId) ? static_cast<OPR*>(param)->ask_cutter()
                                                                       : nullptr;
}
} // namespace

InheritableDoubleBuilder* DepthPerCut::GetCutlevGlobalCutDepthBuilder() const
{
    return m_cutlevGlobalCutDepthBuilder.get();
}

void DepthPerCut::InitStepoverType()
{
    // An index set earlier is kept; 0 means none was chosen yet.
    if (GetStepoverTypeParamIndex() == 0)
        SetStepoverTypeParamIndex(kDepthOption);
    const int index = GetStepoverTypeParamIndex();
    if (AskParamStatus(index) == PARAM_STATUS_NOT_APPLICABLE)
        return;
    // Any stored value but 1 reads as constant, so both 0 and 2 give the constant type.
    SetStepoverType(GetParamObject()->ask_int(index) == 1 ? JA_STEPOVER_BUILDER_stepover_types_scallop
                                                          : JA_STEPOVER_BUILDER_stepover_types_constant);
}

void DepthPerCut::CommitStepoverType()
{
    const int index = GetStepoverTypeParamIndex();
    if (index <= 0 || AskParamStatus(index) == PARAM_STATUS_NOT_APPLICABLE)
        return;
    // Types other than scallop are written as 0, the code for constant.
    GetParamObject()->set_int(index, GetStepoverType() == JA_STEPOVER_BUILDER_stepover_types_scallop ? 1 : 0);
}

void DepthPerCut::InitAllData()
{
    StepoverBuilder::InitAllData();
    // Both are ready whatever the type, so the dialog can switch between them.
    InitSubtype(JA_STEPOVER_BUILDER_stepover_types_constant);
    InitSubtype(JA_STEPOVER_BUILDER_stepover_types_scallop);
    InitLegacyGlobalCutDepth();
    PARAM* param = GetParamObject();
    if (AskParamStatus(kDepthGlobalCutDepth) != PARAM_STATUS_NOT_APPLICABLE) {
        // The backup is a separate builder on the same item as the live one, so edits to the live
        // depth don't reach it. The reference is replaced just when Refreshed returns another
        // object.
        InheritableToolDepBuilder* backup = Refreshed(m_oldGlobalCutDepth.get(), param, kDepthGlobalCutDepth);
        if (backup != m_oldGlobalCutDepth.get())
            OM::SetReferencedObject(this, m_oldGlobalCutDepthAttId, backup);
    }
    if (AskParamStatus(kDepthScallop) != PARAM_STATUS_NOT_APPLICABLE) {
        InheritableDoubleBuilder* backup = Refreshed(m_oldScallop.get(), param, kDepthScallop);
        if (backup != m_oldScallop.get())
            OM::SetReferencedObject(this, m_oldScallopAttId, backup);
    }
    // Recorded last, once the type is loaded, so a restore without an earlier backup goes back to
    // the loaded type.
    merrow::glue::Store(this, m_oldGlobalCutDepthOption, GetStepoverType());
}

void DepthPerCut::InitLegacyGlobalCutDepth()
{
    if (AskParamStatus(kDepthGlobalCutDepth) == PARAM_STATUS_NOT_APPLICABLE)
        return;
    // A second view of item 342, as a plain double without the tool-dependent intent of the
    // distance builder. CommitSubtype decides which of the two prevails.
    InheritableDoubleBuilder* legacy =
        Refreshed(m_cutlevGlobalCutDepthBuilder.get(), GetParamObject(), kDepthGlobalCutDepth);
    if (legacy != m_cutlevGlobalCutDepthBuilder.get())
        OM::SetReferencedObject(this, m_cutlevGlobalCutDepthBuilderAttId, legacy);
}

void DepthPerCut::InitConstant()
{
    if (AskParamStatus(kDepthGlobalCutDepth) != PARAM_STATUS_NOT_APPLICABLE)
        SetDistanceBuilder(Refreshed(GetDistanceBuilder(), GetParamObject(), kDepthGlobalCutDepth));
}

void DepthPerCut::InitScallopHeight()
{
    if (AskParamStatus(kDepthScallop) == PARAM_STATUS_NOT_APPLICABLE)
        return;
    InheritableDoubleBuilder* scallop = Refreshed(GetScallopBuilder(), GetParamObject(), kDepthScallop);
    SetScallopBuilder(scallop);
    // An operation without its own scallop height starts from this one.
    if (AskParamStatus(kDepthScallop) != PARAM_STATUS_LOCAL)
        scallop->SetValue(0.01);
}

// The intent is forced to absolute, so after an earlier percentage a depth of 5 means a length of
// 5 and not 5 percent of the tool. The type switches to constant even if there is no distance
// builder.
void DepthPerCut::SetConstant(double depth)
{
    if (InheritableToolDepBuilder* distance = GetDistanceBuilder()) {
        distance->SetValue(depth);
        distance->SetIntent(JA_CAM_TYPEDEFS_param_value_intent_absolute);
    }
    SetStepoverType(JA_STEPOVER_BUILDER_stepover_types_constant);
}

// The result is written to *depth even on failure, as 0, so callers must test the return value. A
// missing distance builder or a type other than constant and scallop gives 0 with true.
bool DepthPerCut::GetComputedValue(double* depth)
{
    double value = 0.0;
    bool computed = true;
    CUTTER* tool = DepthTool(GetParamObject());
    switch (GetStepoverType()) {
    case JA_STEPOVER_BUILDER_stepover_types_constant:
        if (InheritableToolDepBuilder* distance = GetDistanceBuilder()) {
            if (distance->GetIntent() != JA_CAM_TYPEDEFS_param_value_intent_percent_tool)
                value = distance->GetValue();
            else if (tool)
                value = distance->GetValue() * CUTTER_ask_reference_length(tool) * 0.01;
            else
                computed = false;
        }
        break;
    case JA_STEPOVER_BUILDER_stepover_types_scallop: {
        // Holds the tool shape for this case alone; the destructor frees it on the early break and
        // after an exception too.
        DepthPool pool;
        if (!tool) {
            computed = false;
            break;
        }
        try {
            TOOL_shape_t shape = CUTTER_create_mill_tool_shape(tool, pool.get());
            const double h = GetScallopBuilder() ? GetScallopBuilder()->GetValue() : 0.0;
            const double tol = EQ_ask_length_tolerance();
            // Together the two tests accept just heights above the tolerance. A height of -0.5
            // passes the first and fails the second, and a tiny one fails the first; the depth
            // then stays 0 and still counts as computed.
            if (std::fabs(h) > tol && h >= -tol) {
                // Across a plane tilted 45 degrees about Y.
                const double s = std::sqrt(2.0) / 2.0;
                // The origin followed by three perpendicular unit vectors: with s = 0.7071, s * s
                // + s * s = 1, and the first and third have the product -s * s + s * s = 0.
                const TOOL_csys_s csys{{0.0, 0.0, 0.0}, {s, 0.0, s, 0.0, 1.0, 0.0, -s, 0.0, s}};
                const double direction[3] = {0.0, 0.0, 1.0};
                const double across[2] = {0.0, 1.0};
                value = TOOL_get_stepover_on_plane(shape, direction, &csys, true, across, false, 0.0, h);
            }
        } catch (ERROR::Exception& e) {
            // The error ends here as a note and a false result, so a tool shape the core can't
            // handle does not abort a commit.
            e.AddSourcePosition(MERROW_FILE, __LINE__);
            ERROR_note(MERROW_FILE, __LINE__, "TOOL_get_stepover_on_plane fails\n");
            value = 0.0;
            computed = false;
        }
        break;
    }
    default:
        break;
    }
    if (depth)
        *depth = value;
    return computed;
}

void DepthPerCut::CommitSubtype(JA_STEPOVER_BUILDER_stepover_types type)
{
    PARAM* param = GetParamObject();
    if (!param)
        return;
    const double tol = EQ_ask_length_tolerance();
    double depth = 0.0;
    if (type == JA_STEPOVER_BUILDER_stepover_types_constant) {
        // Must be read before CommitTo overwrites the item, as the old depth is what tells which
        // view was edited.
        const double stored = param->ask_length(kDepthGlobalCutDepth);
        InheritableToolDepBuilder* distance = GetDistanceBuilder();
        if (!distance)
            return;
        distance->CommitTo();
        // A percentage without a tool has no length to compare, so the legacy view is left as it
        // is.
        if (!GetComputedValue(&depth))
            return;
        InheritableDoubleBuilder* legacy = m_cutlevGlobalCutDepthBuilder.get();
        // A NaN stored before is another depth too: the legacy view must not keep a value the item no longer
        // holds, or the next commit would write it.
        if (!(std::fabs(depth - stored) <= tol)) {
            // The item now holds another depth: the legacy view shows it.
            if (legacy)
                legacy->UpdateData();
        } else if (legacy && std::fabs(stored - legacy->GetValue()) > tol) {
            // The distance builder brought no change, so a differing legacy value is the edit to
            // keep. With 2 stored and 2 in the distance builder, a legacy value of 3 is written;
            // had the distance builder held 4, the legacy view would have been reloaded instead.
            CommitLegacyGlobalCutDepth();
        }
    } else if (type == JA_STEPOVER_BUILDER_stepover_types_scallop) {
        StepoverBuilder::CommitSubtype(type);
        // The scallop height is committed by the base first; item 342 then receives the resulting
        // depth as a length. If the computation fails, it keeps its former depth.
        if (GetComputedValue(&depth)) {
            param->set_length(kDepthGlobalCutDepth, depth);
            param->commit_unit(kDepthGlobalCutDepth, param->ask_unit(kDepthGlobalCutDepth) == 0, 0);
        }
    }
}

void DepthPerCut::CommitLegacyGlobalCutDepth()
{
    if (InheritableDoubleBuilder* legacy = m_cutlevGlobalCutDepthBuilder.get())
        if (AskParamStatus(kDepthGlobalCutDepth) != PARAM_STATUS_NOT_APPLICABLE)
            legacy->CommitTo();
}

bool DepthPerCut::IsChanged()
{
    PARAM* param = BoundParam();
    const int stored = param->ask_int(GetStepoverTypeParamIndex());
    const double tol = EQ_ask_length_tolerance();
    switch (GetStepoverType()) {
    case JA_STEPOVER_BUILDER_stepover_types_constant: {
        if (stored != 0)
            return true;
        // A value builder that a refused Initialize left without this PARAM writes nothing here.
        InheritableToolDepBuilder* distance = GetDistanceBuilder();
        if (!distance || distance->GetParamObject() != param)
            return false;
        const int item = distance->GetParamIndex();
        const bool storedRelative = param->ask_unit(item) == kDepthUnitRelativeToTool;
        // Checked ahead of the value, because equal numbers can mean different depths: 50 as a
        // percentage is not 50 as a length.
        if ((distance->GetIntent() == JA_CAM_TYPEDEFS_param_value_intent_percent_tool) != storedRelative)
            return true;
        return std::fabs(distance->GetValue() - param->ask_length(item)) > tol;
    }
    case JA_STEPOVER_BUILDER_stepover_types_scallop: {
        if (stored != 1)
            return true;
        InheritableDoubleBuilder* scallop = GetScallopBuilder();
        // As with the constant, a builder bound to another PARAM does not count as a change.
        return scallop && scallop->GetParamObject() == param && std::fabs(scallop->GetValue() - param->ask_length(scallop->GetParamIndex())) > tol;
    }
    default:
        return false;
    }
}

// Copies the value of the current type alone; the backup of the other type keeps what it held
// before.
void DepthPerCut::BackupGlobalCutDepth()
{
    merrow::glue::Store(this, m_oldGlobalCutDepthOption, GetStepoverType());
    if (GetStepoverType() == JA_STEPOVER_BUILDER_stepover_types_constant) {
        InheritableToolDepBuilder* distance = GetDistanceBuilder();
        InheritableToolDepBuilder* backup = m_oldGlobalCutDepth.get();
        if (distance && backup) {
            backup->SetIntent(distance->GetIntent());
            backup->SetValue(distance->GetValue());
        }
    } else if (GetStepoverType() == JA_STEPOVER_BUILDER_stepover_types_scallop) {
        InheritableDoubleBuilder* scallop = GetScallopBuilder();
        InheritableDoubleBuilder* backup = m_oldScallop.get();
        if (scallop && backup)
            backup->SetValue(scallop->GetValue());
    }
}

void DepthPerCut::RestoreGlobalCutDepth()
{
    // The type goes first, since the branches below read it back to choose which value to restore.
    SetStepoverType(m_oldGlobalCutDepthOption);
    if (GetStepoverType() == JA_STEPOVER_BUILDER_stepover_types_constant) {
        InheritableToolDepBuilder* distance = GetDistanceBuilder();
        InheritableToolDepBuilder* backup = m_oldGlobalCutDepth.get();
        if (distance && backup) {
            distance->SetIntent(backup->GetIntent());
            distance->SetValue(backup->GetValue());
        }
    } else if (GetStepoverType() == JA_STEPOVER_BUILDER_stepover_types_scallop) {
        InheritableDoubleBuilder* scallop = GetScallopBuilder();
        InheritableDoubleBuilder* backup = m_oldScallop.get();
        if (scallop && backup)
            scallop->SetValue(backup->GetValue());
    }
}

int DepthPerCut::validate_nothrow()
{
    // Goes straight to CamCiBaseBuilder, bypassing the StepoverBuilder level; the value check
    // below covers the two types used here.
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    InheritableDoubleBuilder* value = nullptr;
    if (GetStepoverType() == JA_STEPOVER_BUILDER_stepover_types_constant)
        value = GetDistanceBuilder();
    else if (GetStepoverType() == JA_STEPOVER_BUILDER_stepover_types_scallop)
        value = GetScallopBuilder();
    // The limit is minus the length tolerance and not 0, so rounding noise just under zero passes.
    // Only the builder of the current type is checked, and a missing one passes.
    return value && merrow::bounds::Below(value->GetValue(), -EQ_ask_length_tolerance()) ? 3775235 : 0;
}

} // namespace VORN::CamBuilder
