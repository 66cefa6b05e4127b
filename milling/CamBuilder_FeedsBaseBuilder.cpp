/*
 * Binds a feeds builder to one PARAM, finds the value builder behind an item index, brings an
 * operation's machining time up to date, and keeps replaced sub-builders alive until their owner
 * goes. InitCreate has to run first, since it stores the PARAM that BoundParam and the destroy
 * path read back. The flag stored by SetUnloadOnDestroy is acted on when the builder is destroyed.
 * FeedsRetiredBuilders holds tags instead of pointers, so a sub-builder that has died in the
 * meantime is skipped.
 */
#include "milling/CamBuilder_FeedsBaseBuilder.hpp"
#include "framework/CamBuilder_SharedLoad.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/speeds.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableFeedBuilder.hpp"
#include "kelmora/part.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"

#include <memory>
#include <utility>

namespace VORN::CamBuilder {

namespace {
constexpr const char* kFeedsBaseNoParam = "FeedsBaseBuilder class requires PARAM object.";
constexpr int kFeedsBaseMachiningTime = 124;

struct FeedsBaseSmFree {
    void operator()(void* p) const { SM_free(p); }
};

// The machining-time list goes on every way out: a failing calculation would leave it on the host heap.
class FeedsBaseTimeList {
public:
    FeedsBaseTimeList() : m_list(MF_create_mf_list()) {}
    ~FeedsBaseTimeList()
    {
        if (!m_list)
            return;
        // A destructor is noexcept by default, so an exception leaving it would end the program.
        try {
            MF_delete_mf_list(m_list);
        } catch (...) {
            // The calculation's own error is on its way.
        }
    }
    FeedsBaseTimeList(const FeedsBaseTimeList&) = delete;
    FeedsBaseTimeList& operator=(const FeedsBaseTimeList&) = delete;
    MF_list_s* Get() const { return m_list; }
    // In the core's order; an error from it goes on.
    void Delete() { MF_delete_mf_list(std::exchange(m_list, nullptr)); }

private:
    // Null once Delete has taken it, even if that call throws, so the destructor does not delete
    // the list twice.
    MF_list_s* m_list;
};
} // namespace

void FeedsBaseBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "%s", kFeedsBaseNoParam);
    SetParamObject(param);
    merrow::glue::Store(this, m_availableMotion, PARAM_ask_available_motion(param));
    init_object(PART_ask_part_of_object_p(param));
}

void FeedsBaseBuilder::SetParamObject(PARAM* param) { OM::SetReferencedObject(this, m_paramObjectAttId, param); }

// Callers use the result unchecked; GetParamObject is the form that hands back null.
PARAM* FeedsBaseBuilder::BoundParam() const
{
    PARAM* param = GetParamObject();
    if (!param) [[unlikely]]
        ERROR_raise(MERROW_FILE, __LINE__, -1, "%s", kFeedsBaseNoParam);
    return param;
}

InheritableBaseBuilder* FeedsBaseBuilder::FindFeedBuilder(int index)
{
    OM::AttributeId* attributes = nullptr;
    int count = 0;
    OM_ask_class_attributes(GetClassId(), &count, &attributes);
    // Frees the attribute array on every way out, including the early return inside the loop.
    std::unique_ptr<OM::AttributeId, FeedsBaseSmFree> owned(attributes);
    // The cheap tests first; the declared class is asked only of a builder bound to the item.
    for (int k = 0; k < count; ++k) {
        const OM::AttributeId& att = attributes[k];
        int dimension = 0;
        if (OM_ask_attribute_type(att) != OM::TypeReference || OM_ask_array_description(att, &dimension))
            continue;
        OM::Object* object = OM_ask_referenced_object(this, att);
        if (!object || !OM::IsSubClass(object->GetClassId(), InheritableBaseBuilderClassId))
            continue;
        auto* builder = static_cast<InheritableBaseBuilder*>(object);
        if (builder->GetParamIndex() != index)
            continue;
        // The slot's declared class counts as well as the object's own. -1 means the slot has no
        // single declared class, and such a slot is passed over even when the index matches.
        const int declared = FEEDS_ask_pointer_attribute_class(static_cast<short>(GetClassId()), att);
        if (declared != -1 && (OM::IsSubClass(declared, InheritableFeedBuilderClassId) ||
                               OM::IsSubClass(declared, InheritableDoubleBuilderClassId)))
            return builder;
    }
    return nullptr;
}

// The old tag is taken before the slot is overwritten, because the slot is where the old builder
// is found.
void FeedsRetiredBuilders::Replace(OM::Object* owner, const OM::AttributeId& att, OM::Object* builder)
{
    // A tag met twice (a sub-builder an undo put back and replaced again) reads as null the second time.
    if (const OM::Object* replaced = OM_ask_referenced_object(owner, att))
        m_tags.push_back(replaced->GetObjectTag());
    OM::SetReferencedObject(owner, att, builder);
}

void FeedsRetiredBuilders::Keep(const OM::Object* replaced)
{
    if (replaced)
        m_tags.push_back(replaced->GetObjectTag());
}

void FeedsRetiredBuilders::DestroyAll() const
{
    for (tag_t retired : m_tags)
        if (OM::Object* builder = TAG_ask_pointer_of_tag(retired))
            if (OM::TaggedObject* tagged = builder->AsTaggedObject())
                tagged->cascade_destroy();
}

bool FeedsBaseBuilder::RecalculateMachiningTime(OPR* operation)
{
    const tag_t path = operation->ask_path();
    if (path != NULL_TAG && !PATH_ask_locked(path) && OPR_ask_path_current(operation))
        operation->notify_item_changed(2, 18);
    // Without a local machining time the answer is false, though the notice above may already have
    // gone out.
    if (!operation->has_local_value(kFeedsBaseMachiningTime))
        return false;
    // No list means no calculation, yet the generation status below still decides the answer.
    if (FeedsBaseTimeList list; list.Get()) {
        MF_add_toolpath_time_calculation(list.Get(), operation);
        MF_output_path(operation, list.Get());
        list.Delete();
    }
    int code = 0;
    char text[OPR_STATUS_TEXT_BUFSIZE] = "";
    OPR_ask_generation_status(operation, &code, text);
    return code != 2;
}

void FeedsBaseBuilder::SetUnloadOnDestroy(bool unload)
{
    merrow::glue::Store(this, m_unloadOnDestroy, unload);
    HoldLoad(this, FeedsBaseBuilderClassId, GetParamObject(), unload);
}

// The PARAM stays loaded while another holder needs it, whatever this builder's own flag says.
void FeedsBaseBuilder::implement_destroy()
{
    PARAM* param = GetParamObject();
    if (m_unloadOnDestroy && param && param->is_param_loaded() &&
        !AnotherHoldsTheLoad(this, param, FeedsBaseBuilderClassId))
        param->unload_param();
}

void FeedsBaseBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] { implement_destroy(); });
}

char* FeedsBaseBuilder::ask_journal_class_name() { return SM_string_copy("CAM.FeedsBaseBuilder"); }

} // namespace VORN::CamBuilder
