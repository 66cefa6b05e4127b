/*
 * Couples one section of a drive chain with a cut feed builder of its own for item 69. Creation
 * makes that feed builder and commit passes on to it. The tags of the made builder and of those
 * given later are kept beside the reference, so that destruction can deal with builders the
 * attribute no longer names.
 */
#include "contouring/CamBuilder_DriveChainItemBuilder.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_InheritableFeedBuilder.hpp"
#include "kelmora/part.hpp"
#include "kelmora/update.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"
#include "ostrane/section.hpp"

#include <memory>

namespace VORN::CamBuilder {

namespace {
constexpr int kChainCutFeed = 69;

struct ChainSmFree {
    void operator()(void* p) const { SM_free(p); }
};
} // namespace

void DriveChainItemBuilder::InitCreate(PARAM* param, SC_section* section)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "DriveChainItemBuilder class received no PARAM object.");
    SetParamObject(param);
    init_object(PART_ask_part_of_object_p(param));
    SetScSection(section);
    InheritableFeedBuilder* feed = InheritableFeedBuilderFactory::Create(param, kChainCutFeed);
    // The tag is noted apart from the reference, which SetFeedCutBuilder may later point at
    // another builder.
    merrow::glue::KeepMade(this, &DriveChainItemBuilder::m_madeFeed, feed->GetObjectTag());
    OM::SetReferencedObject(this, m_feedCutBuilderAttId, feed);
}

char* DriveChainItemBuilder::ask_journal_class_name() { return SM_string_copy("CAM.DriveChainItemBuilder"); }

int DriveChainItemBuilder::validate_nothrow()
{
    if (int code = CamBaseBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

void DriveChainItemBuilder::CommitToImpl()
{
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    CommitIfAny(GetFeedCutBuilder());
}

// Searches the class's attributes instead of naming the feed attribute, so a further single
// reference declared as a feed builder is found without a change here.
InheritableFeedBuilder* DriveChainItemBuilder::GetFeedBuilder(int itemIndex)
{
    OM::AttributeId* attributes = nullptr;
    int count = 0;
    OM_ask_class_attributes(GetClassId(), &count, &attributes);
    // Frees the attribute array on each way out, the early return included.
    std::unique_ptr<OM::AttributeId, ChainSmFree> owned(attributes);
    for (int k = 0; k < count; ++k) {
        const OM::AttributeId& att = attributes[k];
        int dimension = 0;
        if (OM_ask_attribute_type(att) != OM::TypeReference || OM_ask_array_description(att, &dimension))
            continue;
        OM::Object* object = OM_ask_referenced_object(this, att);
        if (!object || !OM::IsSubClass(object->GetClassId(), InheritableFeedBuilderClassId))
            continue;
        auto* builder = static_cast<InheritableFeedBuilder*>(object);
        if (builder->GetParamIndex() != itemIndex)
            continue;
        // The declared class must fit too, not just the object held: an attribute declared with a
        // wider class does not count, even if it holds a feed builder with the right item.
        const int declared = FEEDS_ask_pointer_attribute_class(static_cast<short>(GetClassId()), att);
        if (declared != -1 && OM::IsSubClass(declared, InheritableFeedBuilderClassId))
            return builder;
    }
    return nullptr;
}

// The feed builders it made or was given are not owned: the glue logs them for deletion with the next update, so
// that a caller that still holds one can finish; one another builder holds too stays with it. A copy owns its own.
void DriveChainItemBuilder::implement_destroy()
{
    // Only lets go of the references; the setters accept null for this.
    SetParamObject(nullptr);
    SetScSection(nullptr);
    SetFeedCutBuilder(nullptr);
}

void DriveChainItemBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] { implement_destroy(); });
}

SC_section* DriveChainItemBuilder::GetScSection() const { return m_scSection.get(); }
InheritableFeedBuilder* DriveChainItemBuilder::GetFeedCutBuilder() const { return m_feedCutBuilder.get(); }
PARAM* DriveChainItemBuilder::GetParamObject() const { return m_paramObject.get(); }

void DriveChainItemBuilder::SetScSection(SC_section* section)
{
    OM::SetReferencedObject(this, m_scSectionAttId, section);
}

void DriveChainItemBuilder::SetFeedCutBuilder(InheritableFeedBuilder* builder)
{
    // The made builder is left out because m_madeFeed already has its tag, so setting it again
    // adds nothing to the taken ones.
    if (builder && builder->GetObjectTag() != m_madeFeed)
        merrow::glue::KeepTaken(this, &DriveChainItemBuilder::m_takenFeeds, builder->GetObjectTag());
    OM::SetReferencedObject(this, m_feedCutBuilderAttId, builder);
}

void DriveChainItemBuilder::SetParamObject(PARAM* param) { OM::SetReferencedObject(this, m_paramObjectAttId, param); }

} // namespace VORN::CamBuilder
