/*
 * Edits the tool-axis interpolation items of a SCOPR operation through a data object that a
 * factory makes from the operation when first needed. Adds, deletes, moves and resets are noted as
 * steps beside the data they changed, and CommitToImpl writes the data to the operation and then
 * forgets the steps. The steps exist for post_copy: a copied builder gets new data from the
 * factory, replays them, and raises an error if the items still differ. The builder owns the data
 * it made and its memory pool, and while an undo is active it keeps them even after the pointer to
 * them is cleared.
 */
#include "contouring/CamBuilder_ToolAxisInterpolate.hpp"
#include "corvane/operations.hpp"
#include "dostrel/error.hpp"
#include "hambry/cmem.hpp"
#include "trevalt/taxis_interpolate.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kTaiNoProcessor = 985605;
constexpr const char* kTaiNoProcessorText = "ToolAxisInterpolate processor could not be created.";

// Whether two data hold the same items, as far as the data tell.
bool TaiSameItems(Cam::IToolAxisInterpolate* a, Cam::IToolAxisInterpolate* b)
{
    // Equal counts are required first, so each index below is valid in both. Numbers are compared
    // exactly, without tolerance.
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
    // Makes no data: without any, UpdateData has nothing to check, and the factory runs at the
    // first call that needs it.
    UpdateData();
}

// After cascade_destroy has released everything, the list is empty and the pool pointer null when
// this runs.
ToolAxisInterpolate::~ToolAxisInterpolate() { ReleaseOwned(); }

char* ToolAxisInterpolate::ask_journal_class_name() { return SM_string_copy("CAM.ToolAxisInterpolate"); }

void ToolAxisInterpolate::SetParentBuilder(CamCiBaseBuilder* builder)
{
    OM::SetReferencedObject(this, m_parentBuilderAttId, builder);
}

Cam::IToolAxisInterpolate* ToolAxisInterpolate::GetIInterpolateData()
{
    Cam::IToolAxisInterpolate* data = InterpolateData();
    // Once a caller holds the raw pointer, it can change items without a step being noted. The
    // mark makes post_copy refuse such data, so code inside this class calls InterpolateData
    // instead, which leaves them unmarked.
    if (const MadeData* made = MadeOf(data))
        made->handedOut = true;
    return data;
}

Cam::IToolAxisInterpolate* ToolAxisInterpolate::HasIInterpolateData() const
{
    // Returns null rather than making data, but what it does return is marked as handed out, just
    // as in GetIInterpolateData.
    if (const MadeData* made = m_iInterpolateData ? MadeOf(m_iInterpolateData) : nullptr)
        made->handedOut = true;
    return m_iInterpolateData;
}

Cam::IToolAxisInterpolate* ToolAxisInterpolate::InterpolateData()
{
    // Data in use are kept until ClearInterpolateData, so edits build up on one object.
    if (m_iInterpolateData)
        return m_iInterpolateData;
    merrow::glue::Store(this, m_isRailMissing, false);
    // The factory reports through this value: 0 refuses the data even if an object came back, -1
    // accepts them but sets the missing-rail flag, and anything else is plain success.
    int status = 1;
    Cam::IToolAxisInterpolate* data = Cam::ToolAxisInterpolateFactory::MakeScoprToolAxisInterpolate(
        dynamic_cast<SCOPR*>(GetParamObject()), nullptr, &status);
    if (!data || status == 0) {
        // Data the factory calls unusable are nobody's once refused.
        if (data)
            data->Destroy(1);
        ERROR_lprintf("Failed to create a usable ToolAxis Interpolation Factory\n");
        ERROR_raise(MERROW_FILE, __LINE__, kTaiNoProcessor, "%s", kTaiNoProcessorText);
    }
    if (status == -1)
        merrow::glue::Store(this, m_isRailMissing, true);
    // Listed as owned with no steps yet, since fresh data match what the factory reads from the
    // operation.
    m_madeData.push_back({data, {}});
    merrow::glue::Store(this, m_iInterpolateData, data);
    return data;
}

void ToolAxisInterpolate::ClearInterpolateData()
{
    if (!m_iInterpolateData)
        return;
    // The pointer goes first, so the next call to InterpolateData makes new data whether or not
    // the old are destroyed now.
    merrow::glue::Store(this, m_iInterpolateData, static_cast<Cam::IToolAxisInterpolate*>(nullptr));
    // While an undo can bring a pointer back, what it points to waits for the builder's end.
    if (OM::UndoActive())
        return;
    // The whole list goes, not just the data last in use: earlier clears made during an undo may
    // have left more than one entry.
    for (const MadeData& made : m_madeData)
        made.data->Destroy(1);
    m_madeData.clear();
}

void ToolAxisInterpolate::post_copy()
{
    CamCiBaseBuilder::post_copy();
    // The lists handed out from the original's pool stay the original's callers'.
    if (m_memoryPool) {
        // The copied pointer still names the original's pool, so the copy gets one of its own. A
        // builder that never had a pool gets none here, and GetMemoryPool makes it later.
        m_ownPool = CMEM_private_create_pool(32, "CamBuilder_ToolAxisInterpolateTool");
        merrow::glue::Store(this, m_memoryPool, m_ownPool);
    }
    Cam::IToolAxisInterpolate* const from = m_iInterpolateData;
    // The original had made no data, so the copy will make its own from the operation at first
    // use.
    if (!from)
        return;
    // The data offer no copy, and an item's entity, u, rail and system flag are the factory's alone: the copy's data
    // come from the operation and take the steps the original's took since, then the values the original's items
    // hold now. A refusal leaves the original's data to the original.
    merrow::glue::Store(this, m_iInterpolateData, static_cast<Cam::IToolAxisInterpolate*>(nullptr));
    const ToolAxisInterpolate* original = merrow::glue::CopiedFrom(this);
    // The step list is used only if the original still holds these very data and made them itself.
    // Otherwise no steps are replayed, and the comparison at the end decides whether the copy can
    // stand.
    if (original && (original->m_iInterpolateData != from || !original->MadeOf(from)))
        original = nullptr;
    // This test comes before the factory call, so a refusal leaves no new data to destroy.
    if (original && original->MadeOf(from)->handedOut) {
        // Whatever a caller did to them, the data cannot say: an item replaced by one that differs only in its
        // entity looks the same, and a copy would write the entity it replayed.
        ERROR_lprintf("ToolAxisInterpolate copy: the items of the data cannot be made again\n");
        ERROR_raise(MERROW_FILE, __LINE__, kTaiNoProcessor, "%s", kTaiNoProcessorText);
    }
    int status = 1;
    Cam::IToolAxisInterpolate* data = Cam::ToolAxisInterpolateFactory::MakeScoprToolAxisInterpolate(
        dynamic_cast<SCOPR*>(GetParamObject()), nullptr, &status);
    if (!data || status == 0) {
        if (data)
            data->Destroy(1);
        ERROR_lprintf("Failed to create a usable ToolAxis Interpolation Factory\n");
        ERROR_raise(MERROW_FILE, __LINE__, kTaiNoProcessor, "%s", kTaiNoProcessorText);
    }
    MadeData made{data, {}};
    // The steps are copied, not moved, because the original needs its own list for its next copy.
    if (original)
        made.steps = original->MadeOf(from)->steps;
    // Type and method are plain settings and not noted as steps, so they are taken over directly,
    // before the replay.
    data->SetInterpolateType(from->AskInterpolateType());
    data->SetInterpolationMethod(from->AskInterpolationMethod());
    // Steps must run in the order noted, because each index refers to the list as it stood then.
    // After Delete 1, MoveUp 2 acts on the item that was at 3 before the deletion; swapped, it
    // would move another one.
    for (const ItemStep& step : made.steps) {
        switch (step.kind) {
        case ItemStep::Delete: data->DeleteItem(step.index); break;
        case ItemStep::MoveUp: data->MoveUpItem(step.index); break;
        case ItemStep::MoveDown: data->MoveDownItem(step.index); break;
        case ItemStep::AddVector: data->AddVector(step.index, step.point, step.vector, step.entity); break;
        case ItemStep::AddAngle: data->AddAngle(step.index, step.point, step.entity, step.lead, step.tilt); break;
        case ItemStep::Reset: data->ResetToDefault(); break;
        case ItemStep::Rebuild: data->RebuildDataList(); break;
        }
    }
    // Edited values are read back; edits keep what only the factory gives.
    const int n = from->AskItemNumber();
    // Runs only while both counts agree; a difference is left for TaiSameItems to refuse.
    for (int i = 0; i < n && data->AskItemNumber() == n; ++i) {
        const tag_t point = from->AskPointsElement(i), vector = from->AskVectorsElementTag(i);
        const double lead = from->AskLeadElement(i), tilt = from->AskTiltElement(i);
        if (data->AskPointsElement(i) != point || data->AskVectorsElementTag(i) != vector)
            data->ModifyVector(i, point, vector);
        // Lead and tilt are compared after ModifyVector, so a side effect of that call on them is
        // corrected here too.
        if (data->AskLeadElement(i) != lead || data->AskTiltElement(i) != tilt)
            data->ModifyAngle(i, point, lead, tilt);
    }
    if (!TaiSameItems(from, data)) {
        // The original's items went where this builder cannot follow (another writer of the operation, or calls
        // straight to the data): a copy would write values nobody gave.
        data->Destroy(1);
        ERROR_lprintf("ToolAxisInterpolate copy: the items of the data cannot be made again\n");
        ERROR_raise(MERROW_FILE, __LINE__, kTaiNoProcessor, "%s", kTaiNoProcessorText);
    }
    // Set last, when the items are final, since replayed steps shift the positions this index
    // counts.
    data->SetCurrentData(from->AskCurrentData());
    // The steps stay with the new data, so the copy can itself be copied before it is committed.
    m_madeData.push_back(std::move(made));
    merrow::glue::Store(this, m_iInterpolateData, data);
}

const ToolAxisInterpolate::MadeData* ToolAxisInterpolate::MadeOf(const Cam::IToolAxisInterpolate* data) const
{
    // The data in use are almost always the last made.
    for (auto it = m_madeData.rbegin(); it != m_madeData.rend(); ++it)
        if (it->data == data)
            return &*it;
    // Null means this builder did not make the data, so it has no steps for them and does not
    // destroy them.
    return nullptr;
}

void ToolAxisInterpolate::NoteStep(Cam::IToolAxisInterpolate* data, const ItemStep& step)
{
    // Data from elsewhere are skipped without an error, as there is no list to add to.
    if (const MadeData* made = MadeOf(data))
        const_cast<MadeData*>(made)->steps.push_back(step);
}

bool ToolAxisInterpolate::AddVectorItem(int index, tag_t point, tag_t vector, tag_t entity)
{
    Cam::IToolAxisInterpolate* data = InterpolateData();
    // A step is noted only after the data accept it; a refused add in the list would be tried
    // again in every copy.
    if (!data->AddVector(index, point, vector, entity))
        return false;
    NoteStep(data, {ItemStep::AddVector, index, point, vector, entity});
    return true;
}

bool ToolAxisInterpolate::AddAngleItem(int index, tag_t point, tag_t entity, double lead, double tilt)
{
    Cam::IToolAxisInterpolate* data = InterpolateData();
    if (!data->AddAngle(index, point, entity, lead, tilt))
        return false;
    // The fields are filled by position: an angle item has no vector, so a null tag holds that
    // place and the entity, lead and tilt land in their own fields.
    NoteStep(data, {ItemStep::AddAngle, index, point, NULL_TAG, entity, lead, tilt});
    return true;
}

CMEM_pool_s* ToolAxisInterpolate::GetMemoryPool()
{
    if (!m_memoryPool) {
        // An existing pool is used again even when m_memoryPool is empty; making a second would
        // lose the only pointer by which ReleaseOwned frees the first.
        if (!m_ownPool)
            m_ownPool = CMEM_private_create_pool(32, "CamBuilder_ToolAxisInterpolateTool");
        merrow::glue::Store(this, m_memoryPool, m_ownPool);
    }
    return m_memoryPool;
}

bool ToolAxisInterpolate::Delete(int index)
{
    Cam::IToolAxisInterpolate* data = InterpolateData();
    // Deleting shifts the later items, so a missing step would make the indexes of those noted
    // after it point at the wrong items in a copy.
    if (!data->DeleteItem(index))
        return false;
    NoteStep(data, {ItemStep::Delete, index});
    return true;
}

// Even this query may make the data, and so can raise 985605 when the factory gives nothing
// usable. The same holds for the other calls that go through InterpolateData.
int ToolAxisInterpolate::GetItemNumber() { return InterpolateData()->AskItemNumber(); }
int ToolAxisInterpolate::SetSystemDefinedItemNumber() { return InterpolateData()->SetSystemDefinedItemNumber(); }

bool ToolAxisInterpolate::GetDataPointElement(int index, Math::Point3* point, Math::Vector3* axis)
{
    return InterpolateData()->AskDataPointElement(index, point, axis);
}

bool ToolAxisInterpolate::GetIsSystemDefined(int index) { return InterpolateData()->IsSystemDefined(index); }
// Not noted as a step, because post_copy carries the current index over directly.
void ToolAxisInterpolate::SetCurrentData(int index) { InterpolateData()->SetCurrentData(index); }
int ToolAxisInterpolate::GetCurrentData() { return InterpolateData()->AskCurrentData(); }
bool ToolAxisInterpolate::MoveUpItem(int index)
{
    Cam::IToolAxisInterpolate* data = InterpolateData();
    if (!data->MoveUpItem(index))
        return false;
    NoteStep(data, {ItemStep::MoveUp, index});
    return true;
}

bool ToolAxisInterpolate::MoveDownItem(int index)
{
    Cam::IToolAxisInterpolate* data = InterpolateData();
    if (!data->MoveDownItem(index))
        return false;
    NoteStep(data, {ItemStep::MoveDown, index});
    return true;
}

bool ToolAxisInterpolate::InterpolationCheckVectorAngle()
{
    return InterpolateData()->InterpolationCheckVectorAngle();
}

bool ToolAxisInterpolate::CheckDriveGeometry() { return InterpolateData()->CheckDriveGeometry(); }

tag_t ToolAxisInterpolate::GetInterpolatePointsElement(int index)
{
    return InterpolateData()->AskPointsElement(index);
}

Math::Vector3 ToolAxisInterpolate::GetVectorsElement(int index) { return InterpolateData()->AskVectorsElement(index); }
tag_t ToolAxisInterpolate::GetVectorsElementTag(int index) { return InterpolateData()->AskVectorsElementTag(index); }
// Changes of a point or vector in place are not noted: post_copy reads the present values back
// from the items instead.
void ToolAxisInterpolate::SetPointsElement(int index, tag_t point) { InterpolateData()->SetElement(index, point); }
void ToolAxisInterpolate::SetVectorsElement(int index, tag_t vector) { InterpolateData()->SetElement(index, vector); }

bool ToolAxisInterpolate::GetRefDirection(int index, Math::Vector3& direction)
{
    return InterpolateData()->AskRefDirection(index, direction);
}

JA_TOOL_AXIS_INTERPOLATE_interpolate_types ToolAxisInterpolate::GetInterpolateType()
{
    const int type = InterpolateData()->AskInterpolateType();
    // Values other than 1 and 2 read as the vector type, and the setter stores them as 0, so 5
    // goes in as 0 and comes back as vector.
    return type == 1 || type == 2 ? static_cast<JA_TOOL_AXIS_INTERPOLATE_interpolate_types>(type)
                                  : JA_TOOL_AXIS_INTERPOLATE_interpolate_types_vector;
}

void ToolAxisInterpolate::SetInterpolateType(JA_TOOL_AXIS_INTERPOLATE_interpolate_types type)
{
    InterpolateData()->SetInterpolateType(type == 1 || type == 2 ? type : 0);
}

JA_TOOL_AXIS_INTERPOLATE_interpolation_method_types ToolAxisInterpolate::GetInterpolationMethod()
{
    const int method = InterpolateData()->AskInterpolationMethod();
    return method == 0 || method == 1 ? static_cast<JA_TOOL_AXIS_INTERPOLATE_interpolation_method_types>(method)
                                      : JA_TOOL_AXIS_INTERPOLATE_interpolation_method_types_2;
}

void ToolAxisInterpolate::SetInterpolationMethod(JA_TOOL_AXIS_INTERPOLATE_interpolation_method_types method)
{
    // Unlike SetInterpolateType, this makes no data, so without any the call has no effect. With
    // data, each value other than 0 or 1 is stored as 2.
    if (m_iInterpolateData)
        m_iInterpolateData->SetInterpolationMethod(method == 0 || method == 1 ? method : 2);
}

bool ToolAxisInterpolate::ResetToDefault()
{
    // Read before any clearing, because the type lives in the data and would be lost with them.
    const JA_TOOL_AXIS_INTERPOLATE_interpolate_types type = GetInterpolateType();
    if (InterpolateData()->HasValidData()) {
        SetInterpolateType(type);
    } else {
        // After the clear, SetInterpolateType makes new data through InterpolateData, which also
        // start with an empty step list. Drive geometry that fails the check ends the reset with
        // the new data left in place.
        ClearInterpolateData();
        SetInterpolateType(type);
        if (!CheckDriveGeometry())
            return false;
    }
    return ResetItems(ItemStep::Reset);
}

bool ToolAxisInterpolate::ResetDatalist()
{
    const JA_TOOL_AXIS_INTERPOLATE_interpolate_types type = GetInterpolateType();
    if (InterpolateData()->HasValidData()) {
        SetInterpolateType(type);
        return ResetItems(ItemStep::Reset);
    }
    // From here it differs from ResetToDefault: the new data have their list rebuilt instead of
    // being reset to defaults.
    ClearInterpolateData();
    SetInterpolateType(type);
    if (!CheckDriveGeometry())
        return false;
    return ResetItems(ItemStep::Rebuild);
}

bool ToolAxisInterpolate::ResetItems(int kind)
{
    Cam::IToolAxisInterpolate* data = InterpolateData();
    // Any kind other than Reset means a rebuild, so a new kind needs its own branch here and in
    // the replay of post_copy.
    const bool done = kind == ItemStep::Reset ? data->ResetToDefault() : data->RebuildDataList();
    // Even a reset that reports failure may have changed the items: the copy takes it too.
    NoteStep(data, {static_cast<ItemStep::Kind>(kind)});
    return done;
}

void ToolAxisInterpolate::UpdateData()
{
    // Only data that no longer hold valid content are dropped, with their uncommitted edits; valid
    // data keep theirs. The next access makes new ones.
    if (m_iInterpolateData && !m_iInterpolateData->HasValidData())
        ClearInterpolateData();
}

void ToolAxisInterpolate::CommitToImpl()
{
    // The base commit runs first, and the items are written after it.
    CamCiBaseBuilder::CommitToImpl();
    SetDataFromDialog();
}

void ToolAxisInterpolate::SetDataFromDialog()
{
    // If nothing asked for the data, there is nothing to write and the operation keeps the items
    // it has.
    if (!m_iInterpolateData)
        return;
    SCOPR* operation = dynamic_cast<SCOPR*>(GetParamObject());
    // Once written, the steps must be forgotten: new data from the factory already contain them. A
    // Delete 0 left in the list would remove a second item when a copy replays it.
    m_iInterpolateData->WriteToOperation(operation);
    // What the factory gives from now on holds the items as they are.
    if (const MadeData* made = operation ? MadeOf(m_iInterpolateData) : nullptr)
        const_cast<MadeData*>(made)->steps.clear();
}

void ToolAxisInterpolate::DeleteInterpolate(TAXDS_intp_s** record) { TAXDS_delete_interpolate(record); }

void ToolAxisInterpolate::ReleaseOwned()
{
    // Lists allocated from the pool end with it, so callers must not use them after this point.
    CMEM_private_delete_pool(m_ownPool);
    m_ownPool = nullptr;
    for (const MadeData& made : m_madeData)
        made.data->Destroy(1);
    m_madeData.clear();
}

void ToolAxisInterpolate::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] {
        // While an undo can bring the builder back, its pool and data wait for its end.
        if (OM::UndoActive())
            return;
        ReleaseOwned();
        // Both pointers name what was just released, so they are cleared along with it.
        m_memoryPool = nullptr;
        m_iInterpolateData = nullptr;
    });
}

} // namespace VORN::CamBuilder
