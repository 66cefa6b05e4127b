#include "contouring/CamBuilder_ToolAxisInterpolate.hpp"
#include "corvane/operations.hpp"
#include "dostrel/error.hpp"
#include "hambry/cmem.hpp"
#include "trevalt/taxis_interpolate.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kTaiNoProcessor = 985605;

// Whether two data hold the same items, as far as the data tell.
bool TaiSameItems(Cam::IToolAxisInterpolate* a, Cam::IToolAxisInterpolate* b)
{
    const int n = a->AskItemNumber();
    if (b->AskItemNumber() != n)
        return false;
    for (int i = 0; i < n; ++i)
        if (a->AskPointsElement(i) != b->AskPointsElement(i) || a->AskVectorsElementTag(i) != b->AskVectorsElementTag(i) ||
            a->AskLeadElement(i) != b->AskLeadElement(i) || a->AskTiltElement(i) != b->AskTiltElement(i) ||
            a->AskUParameter(i) != b->AskUParameter(i) || a->AskRail(i) != b->AskRail(i) ||
            a->IsSystemDefined(i) != b->IsSystemDefined(i))
            return false;
    return true;
}
} // namespace

void ToolAxisInterpolate::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "ToolAxisInterpolate class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    UpdateData();
}

ToolAxisInterpolate::~ToolAxisInterpolate() { ReleaseOwned(); }

char* ToolAxisInterpolate::ask_journal_class_name() { return SM_string_copy("CAM.ToolAxisInterpolate"); }

void ToolAxisInterpolate::SetParentBuilder(CamCiBaseBuilder* builder)
{
    OM::SetReferencedObject(this, m_parentBuilderAttId, builder);
}

Cam::IToolAxisInterpolate* ToolAxisInterpolate::GetIInterpolateData()
{
    if (m_iInterpolateData)
        return m_iInterpolateData;
    merrow::glue::Store(this, m_isRailMissing, false);
    int status = 1;
    Cam::IToolAxisInterpolate* data = Cam::ToolAxisInterpolateFactory::MakeScoprToolAxisInterpolate(
        dynamic_cast<SCOPR*>(GetParamObject()), nullptr, &status);
    if (!data || status == 0) {
        // Data the factory calls unusable are nobody's once refused.
        if (data)
            data->Destroy(1);
        ERROR_lprintf("Failed to create a usable ToolAxis Interpolation Factory\n");
        ERROR_raise(MERROW_FILE, __LINE__, kTaiNoProcessor, "ToolAxisInterpolate processor could not be created.");
    }
    if (status == -1)
        merrow::glue::Store(this, m_isRailMissing, true);
    m_madeData.push_back(data);
    merrow::glue::Store(this, m_iInterpolateData, data);
    return data;
}

void ToolAxisInterpolate::ClearInterpolateData()
{
    if (!m_iInterpolateData)
        return;
    merrow::glue::Store(this, m_iInterpolateData, static_cast<Cam::IToolAxisInterpolate*>(nullptr));
    // While an undo can bring a pointer back, what it points to waits for the builder's end.
    if (OM::UndoActive())
        return;
    for (Cam::IToolAxisInterpolate* data : m_madeData)
        data->Destroy(1);
    m_madeData.clear();
}

void ToolAxisInterpolate::post_copy()
{
    CamCiBaseBuilder::post_copy();
    // The lists handed out from the original's pool stay the original's callers'.
    if (m_memoryPool) {
        m_ownPool = CMEM_private_create_pool(32, "CamBuilder_ToolAxisInterpolateTool");
        merrow::glue::Store(this, m_memoryPool, m_ownPool);
    }
    Cam::IToolAxisInterpolate* const from = m_iInterpolateData;
    if (!from)
        return;
    // The data offer no copy: the copy's come from the operation, then take the original's settings and items.
    // Data the factory will not give are made again on the copy's first use, as for a new builder.
    int status = 1;
    Cam::IToolAxisInterpolate* data = Cam::ToolAxisInterpolateFactory::MakeScoprToolAxisInterpolate(
        dynamic_cast<SCOPR*>(GetParamObject()), nullptr, &status);
    if (data && status == 0) {
        data->Destroy(1);
        data = nullptr;
    }
    if (data) {
        m_madeData.push_back(data);
        data->SetInterpolateType(from->AskInterpolateType());
        data->SetInterpolationMethod(from->AskInterpolationMethod());
        if (!TaiSameItems(from, data)) {
            // Items the original was given since: what the data tell of them.
            for (int i = data->AskItemNumber() - 1; i >= 0; --i)
                data->DeleteItem(i);
            for (int i = 0, n = from->AskItemNumber(); i < n; ++i) {
                const tag_t point = from->AskPointsElement(i);
                data->AddVector(i, point, from->AskVectorsElementTag(i), NULL_TAG);
                data->ModifyAngle(i, point, from->AskLeadElement(i), from->AskTiltElement(i));
            }
        }
        data->SetCurrentData(from->AskCurrentData());
    }
    merrow::glue::Store(this, m_iInterpolateData, data);
}

CMEM_pool_s* ToolAxisInterpolate::GetMemoryPool()
{
    if (!m_memoryPool) {
        if (!m_ownPool)
            m_ownPool = CMEM_private_create_pool(32, "CamBuilder_ToolAxisInterpolateTool");
        merrow::glue::Store(this, m_memoryPool, m_ownPool);
    }
    return m_memoryPool;
}

bool ToolAxisInterpolate::Delete(int index) { return GetIInterpolateData()->DeleteItem(index); }
int ToolAxisInterpolate::GetItemNumber() { return GetIInterpolateData()->AskItemNumber(); }
int ToolAxisInterpolate::SetSystemDefinedItemNumber() { return GetIInterpolateData()->SetSystemDefinedItemNumber(); }

bool ToolAxisInterpolate::GetDataPointElement(int index, Math::Point3* point, Math::Vector3* axis)
{
    return GetIInterpolateData()->AskDataPointElement(index, point, axis);
}

bool ToolAxisInterpolate::GetIsSystemDefined(int index) { return GetIInterpolateData()->IsSystemDefined(index); }
void ToolAxisInterpolate::SetCurrentData(int index) { GetIInterpolateData()->SetCurrentData(index); }
int ToolAxisInterpolate::GetCurrentData() { return GetIInterpolateData()->AskCurrentData(); }
bool ToolAxisInterpolate::MoveUpItem(int index) { return GetIInterpolateData()->MoveUpItem(index); }
bool ToolAxisInterpolate::MoveDownItem(int index) { return GetIInterpolateData()->MoveDownItem(index); }

bool ToolAxisInterpolate::InterpolationCheckVectorAngle()
{
    return GetIInterpolateData()->InterpolationCheckVectorAngle();
}

bool ToolAxisInterpolate::CheckDriveGeometry() { return GetIInterpolateData()->CheckDriveGeometry(); }

tag_t ToolAxisInterpolate::GetInterpolatePointsElement(int index)
{
    return GetIInterpolateData()->AskPointsElement(index);
}

Math::Vector3 ToolAxisInterpolate::GetVectorsElement(int index) { return GetIInterpolateData()->AskVectorsElement(index); }
tag_t ToolAxisInterpolate::GetVectorsElementTag(int index) { return GetIInterpolateData()->AskVectorsElementTag(index); }
void ToolAxisInterpolate::SetPointsElement(int index, tag_t point) { GetIInterpolateData()->SetElement(index, point); }
void ToolAxisInterpolate::SetVectorsElement(int index, tag_t vector) { GetIInterpolateData()->SetElement(index, vector); }

bool ToolAxisInterpolate::GetRefDirection(int index, Math::Vector3& direction)
{
    return GetIInterpolateData()->AskRefDirection(index, direction);
}

JA_TOOL_AXIS_INTERPOLATE_interpolate_types ToolAxisInterpolate::GetInterpolateType()
{
    const int type = GetIInterpolateData()->AskInterpolateType();
    return type == 1 || type == 2 ? static_cast<JA_TOOL_AXIS_INTERPOLATE_interpolate_types>(type)
                                  : JA_TOOL_AXIS_INTERPOLATE_interpolate_types_vector;
}

void ToolAxisInterpolate::SetInterpolateType(JA_TOOL_AXIS_INTERPOLATE_interpolate_types type)
{
    GetIInterpolateData()->SetInterpolateType(type == 1 || type == 2 ? type : 0);
}

JA_TOOL_AXIS_INTERPOLATE_interpolation_method_types ToolAxisInterpolate::GetInterpolationMethod()
{
    const int method = GetIInterpolateData()->AskInterpolationMethod();
    return method == 0 || method == 1 ? static_cast<JA_TOOL_AXIS_INTERPOLATE_interpolation_method_types>(method)
                                      : JA_TOOL_AXIS_INTERPOLATE_interpolation_method_types_2;
}

void ToolAxisInterpolate::SetInterpolationMethod(JA_TOOL_AXIS_INTERPOLATE_interpolation_method_types method)
{
    if (m_iInterpolateData)
        m_iInterpolateData->SetInterpolationMethod(method == 0 || method == 1 ? method : 2);
}

bool ToolAxisInterpolate::ResetToDefault()
{
    const JA_TOOL_AXIS_INTERPOLATE_interpolate_types type = GetInterpolateType();
    if (GetIInterpolateData()->HasValidData()) {
        SetInterpolateType(type);
    } else {
        ClearInterpolateData();
        SetInterpolateType(type);
        if (!CheckDriveGeometry())
            return false;
    }
    return GetIInterpolateData()->ResetToDefault();
}

bool ToolAxisInterpolate::ResetDatalist()
{
    const JA_TOOL_AXIS_INTERPOLATE_interpolate_types type = GetInterpolateType();
    if (GetIInterpolateData()->HasValidData()) {
        SetInterpolateType(type);
        return GetIInterpolateData()->ResetToDefault();
    }
    ClearInterpolateData();
    SetInterpolateType(type);
    if (!CheckDriveGeometry())
        return false;
    return GetIInterpolateData()->RebuildDataList();
}

void ToolAxisInterpolate::UpdateData()
{
    if (m_iInterpolateData && !m_iInterpolateData->HasValidData())
        ClearInterpolateData();
}

void ToolAxisInterpolate::CommitTo()
{
    CamCiBaseBuilder::CommitTo();
    SetDataFromDialog();
}

void ToolAxisInterpolate::SetDataFromDialog()
{
    if (m_iInterpolateData)
        m_iInterpolateData->WriteToOperation(dynamic_cast<SCOPR*>(GetParamObject()));
}

void ToolAxisInterpolate::DeleteInterpolate(TAXDS_intp_s** record) { TAXDS_delete_interpolate(record); }

void ToolAxisInterpolate::ReleaseOwned()
{
    CMEM_private_delete_pool(m_ownPool);
    m_ownPool = nullptr;
    for (Cam::IToolAxisInterpolate* data : m_madeData)
        data->Destroy(1);
    m_madeData.clear();
}

void ToolAxisInterpolate::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] {
        // While an undo can bring the builder back, its pool and data wait for its end.
        if (OM::UndoActive())
            return;
        ReleaseOwned();
        m_memoryPool = nullptr;
        m_iInterpolateData = nullptr;
    });
}

} // namespace VORN::CamBuilder
