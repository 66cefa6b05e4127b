/*
 * Edits a tool's holder sections as an ordered list of tags and carries that list between a PARAM
 * and the HOLDER objects behind the tags. InitData fills the list from the PARAM, the editing
 * methods change the list or the sections, and CommitToImpl writes the tags back. Lookups by tag
 * go through GetObjectIndex first, so only sections in the list can be read or changed. The offset
 * is left to a separate builder, which InitData replaces on each call and CommitToImpl commits
 * last.
 */
#include "groups_tools/CamBuilder_HolderSectionBuilder.hpp"
#include "corvane/holder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "kelmora/part.hpp"

#include <algorithm>
#include <cstddef>

namespace VORN::CamBuilder {

// Helpers of this file, named apart from those of the files built with it.
namespace holder_sections {
constexpr int kHolderOffset = 1049;
constexpr int kSections = 1062;
// Lets an offset that rounding has pushed just below zero still pass ValidateOffset.
constexpr double kTolerance = 1e-10;
constexpr double kToDegrees = 57.29577951308235;
constexpr double kToRadians = 0.01745329251994328;

HOLDER* HolderOf(tag_t tag)
{
    OM::Object* o = TAG_ask_pointer_of_tag(tag);
    // The class is checked before the cast because a tag may name an object of another kind; such
    // a tag gives null, as does one without an object.
    return o && OM::IsSubClass(o->GetClassId(), HOLDER::ClassId) ? static_cast<HOLDER*>(o) : nullptr;
}

void WriteSection(HOLDER* holder, double first, double second, double angle, double fourth)
{
    holder->set_diameter(first);
    holder->set_length(second);
    // The section keeps radians, so 45 degrees is stored as about 0.7854; GetHolderSection
    // converts back on reading.
    holder->set_taper_angle(angle * kToRadians);
    holder->set_corner_radius(fourth);
}

// An array of count doubles for the caller, or none when it asked for none.
double* NewArray(double** out, int count)
{
    if (!out)
        return nullptr;
    *out = static_cast<double*>(SM_alloc(sizeof(double) * static_cast<std::size_t>(count)));
    return *out;
}
} // namespace holder_sections

char* HolderSectionBuilder::ask_journal_class_name() { return SM_string_copy("CAM.HolderSectionBuilder"); }

void HolderSectionBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "HolderSectionBuilder class received no PARAM object.");
    init_object(PART_ask_part_of_object_p(param));
    CamCiBaseBuilder::InitCreate(param);
    // InitData takes the PARAM from GetParamObject instead of an argument, so the base class must
    // have received it first.
    InitData();
}

void HolderSectionBuilder::InitData()
{
    PARAM* param = GetParamObject();
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "HolderSectionBuilder class received no PARAM object.");
    const int count = param->ask_array_length(holder_sections::kSections);
    // The length is set before the tags: a repeated call thereby drops entries beyond the new
    // count, and each SetSectionTag below then hits an existing element.
    SetArrayLength(count);
    for (int i = 0; i < count; ++i)
        SetSectionTag(i, PARAM_ask_tag_vla_nth(param, holder_sections::kSections, i));
    // A caller may still hold the builder replaced: it stays until this builder goes.
    const tag_t held = m_tlHolderOffsetBuilder.tag();
    // The tag is noted before the slot is overwritten, as implement_destroy later finds the
    // replaced builder through it. The search keeps a tag from being listed twice when an undo has
    // brought an earlier builder back into the slot.
    if (held != NULL_TAG &&
        std::find(m_retiredOffsetBuilders.begin(), m_retiredOffsetBuilders.end(), held) == m_retiredOffsetBuilders.end())
        m_retiredOffsetBuilders.push_back(held);
    SetTlHolderOffsetBuilder(InheritableDoubleBuilderFactory::Create(param, holder_sections::kHolderOffset));
}

tag_t HolderSectionBuilder::Create(int index, double first, double second, double angle, double fourth)
{
    const int count = GetHolderSectionsNumber();
    // An index equal to the count is allowed and means the end of the list.
    if (index < 0 || index > count)
        return NULL_TAG;
    PARAM* param = GetParamObject();
    HOLDER* holder = HOLDERFactory::object(param ? param->ask_object_tag() : NULL_TAG);
    if (!holder)
        return NULL_TAG;
    holder_sections::WriteSection(holder, first, second, angle, fourth);
    const tag_t tag = holder->GetObjectTag();
    // The new tag is appended first and then moved into place. With three sections and index 1, it
    // enters at 3 and moves to 1, and the former entries 1 and 2 become 2 and 3.
    SetSectionTag(count, tag);
    if (index < count)
        OM_reorder_elems(this, m_sectionTagAttId, count, index);
    return tag;
}

bool HolderSectionBuilder::Modify(tag_t tag, double first, double second, double angle, double fourth)
{
    // Membership is tested before the tag is resolved, so a valid section that belongs to another
    // list is left untouched.
    HOLDER* holder = GetObjectIndex(tag) < 0 ? nullptr : holder_sections::HolderOf(tag);
    if (!holder)
        return false;
    holder_sections::WriteSection(holder, first, second, angle, fourth);
    return true;
}

bool HolderSectionBuilder::Delete(tag_t tag)
{
    const int index = GetObjectIndex(tag);
    if (index < 0)
        return false;
    // Only the first entry with this tag goes, since GetObjectIndex stops at the first match.
    OM_remove_elems(this, m_sectionTagAttId, index, 1);
    return true;
}

bool HolderSectionBuilder::MoveUp(int index)
{
    // The first entry has nowhere to go, so index 0 is refused along with indexes outside the
    // list.
    if (index <= 0 || index >= GetHolderSectionsNumber())
        return false;
    OM_reorder_elems(this, m_sectionTagAttId, index, index - 1);
    return true;
}

bool HolderSectionBuilder::MoveDown(int index)
{
    // The last entry cannot move down: with three sections, indexes 0 and 1 are accepted. An empty
    // list gives a limit of -1 and refuses every index.
    if (index < 0 || index >= GetHolderSectionsNumber() - 1)
        return false;
    OM_reorder_elems(this, m_sectionTagAttId, index, index + 1);
    return true;
}

bool HolderSectionBuilder::GetHolderSection(tag_t tag, double* first, double* second, double* angle,
                                            double* fourth) const
{
    const HOLDER* holder = GetObjectIndex(tag) < 0 ? nullptr : holder_sections::HolderOf(tag);
    if (!holder)
        return false;
    if (first)
        *first = holder->ask_diameter();
    if (second)
        *second = holder->ask_length();
    if (angle)
        *angle = holder->ask_taper_angle() * holder_sections::kToDegrees;
    if (fourth)
        *fourth = holder->ask_corner_radius();
    return true;
}

int HolderSectionBuilder::GetAllHolderSection(double** firsts, double** seconds, double** angles, double** fourths)
{
    const int count = GetHolderSectionsNumber();
    // The outputs are cleared before the count is looked at, so a caller who frees them after an
    // empty result does not meet an uninitialized pointer.
    for (double** out : {firsts, seconds, angles, fourths})
        if (out)
            *out = nullptr;
    if (count <= 0)
        return count;
    // Each array is allocated only if its output was asked for; the loop tests the same pointers
    // before it stores a value.
    double* a = holder_sections::NewArray(firsts, count);
    double* b = holder_sections::NewArray(seconds, count);
    double* c = holder_sections::NewArray(angles, count);
    double* d = holder_sections::NewArray(fourths, count);
    for (int i = 0; i < count; ++i) {
        // A section gone reads as zeros.
        double values[4] = {};
        GetHolderSection(m_sectionTag[i], &values[0], &values[1], &values[2], &values[3]);
        if (a)
            a[i] = values[0];
        if (b)
            b[i] = values[1];
        if (c)
            c[i] = values[2];
        if (d)
            d[i] = values[3];
    }
    return count;
}

int HolderSectionBuilder::ValidateHolderSection(double first, double second, double angle, double fourth)
{
    const HOLDER_section_s section{first, second, angle, fourth};
    return GetOutputError(HOLDER_validate_section(&section));
}

// With the tolerance of 1e-10, an offset of -1e-11 passes and -1e-9 gives 3776405.
int HolderSectionBuilder::ValidateOffset(double offset) { return offset >= -holder_sections::kTolerance ? 0 : 3776405; }

int HolderSectionBuilder::GetOutputError(int result)
{
    // Translates the core's answers into this library's error numbers. Any answer not listed
    // becomes 0, which validate_nothrow reads as no error.
    switch (result) {
    case 2: return 3776400;
    case 20: return 3776401;
    case 104: return 3776402;
    case 105: return 3776403;
    case 131: return 3776404;
    default: return 0;
    }
}

int HolderSectionBuilder::validate_nothrow()
{
    // The checks stop at the first error, so the code returned belongs to the earliest failing
    // check.
    if (int code = JAX_BASE_BUILDER::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    if (InheritableDoubleBuilder* offset = GetTlHolderOffsetBuilder())
        if (int code = ValidateOffset(offset->GetValue()))
            return code;
    for (int i = 0; i < GetHolderSectionsNumber(); ++i) {
        double first = 0, second = 0, angle = 0, fourth = 0;
        // An entry that names no section is as bad as an empty one.
        if (m_sectionTag[i] == NULL_TAG || !GetHolderSection(m_sectionTag[i], &first, &second, &angle, &fourth))
            return 3775001;
        if (int code = ValidateHolderSection(first, second, angle, fourth))
            return code;
    }
    return 0;
}

void HolderSectionBuilder::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    const int count = GetHolderSectionsNumber();
    // A stored list that has been emptied here is still written, with length 0 and no data, so the
    // old sections do not come back. When both lists are empty the item is not touched.
    if (param->ask_status(holder_sections::kSections) != PARAM_STATUS_NOT_APPLICABLE &&
        (count > 0 || param->ask_array_length(holder_sections::kSections) > 0))
        param->set_tag_array(holder_sections::kSections, count, count > 0 ? GetSectionTags() : nullptr);
    // The offset is held by its own builder and reaches the PARAM only through this call.
    if (InheritableDoubleBuilder* offset = GetTlHolderOffsetBuilder())
        offset->CommitTo();
}

tag_t HolderSectionBuilder::GetSectionTag(int index) const
{
    // The unsigned comparison covers both ends at once: -1 turns into a very large number and
    // fails like an index past the end.
    if (static_cast<unsigned int>(index) >= static_cast<unsigned int>(m_sectionTag.size()))
        OM::ThrowIndexOutOfRange(index, 0, m_sectionTag.size() - 1);
    return m_sectionTag[index];
}

double HolderSectionBuilder::GetAngleFromUpperDia(double lowerDiameter, double upperDiameter, double length)
{
    return HOLDER::GetAngleFromUpperDia(lowerDiameter, upperDiameter, length);
}

double HolderSectionBuilder::GetUpperDiaFromAngle(double lowerDiameter, double angle, double length)
{
    return HOLDER::GetUpperDiaFromAngle(lowerDiameter, angle, length);
}

void HolderSectionBuilder::SetArrayLength(int length) { merrow::glue::SetLength(this, m_sectionTagAttId, length); }

int HolderSectionBuilder::GetObjectIndex(tag_t tag) const
{
    // A linear search that returns the lowest matching index; Modify, Delete and GetHolderSection
    // use it as their membership test.
    for (int i = 0; i < m_sectionTag.size(); ++i)
        if (m_sectionTag[i] == tag)
            return i;
    return -1;
}

InheritableDoubleBuilder* HolderSectionBuilder::GetTlHolderOffsetBuilder() const
{
    return m_tlHolderOffsetBuilder.get();
}

void HolderSectionBuilder::SetTlHolderOffsetBuilder(InheritableDoubleBuilder* builder)
{
    // The slot is set through its attribute id, by way of the object manager, and not by assigning
    // the member.
    OM::SetReferencedObject(this, m_tlHolderOffsetBuilderAttId, builder);
}

void HolderSectionBuilder::implement_destroy()
{
    // The one an undo put back in the slot goes with the slot; one gone already reads as null.
    for (tag_t retired : m_retiredOffsetBuilders)
        if (retired != m_tlHolderOffsetBuilder.tag())
            if (auto* builder = dynamic_cast<InheritableDoubleBuilder*>(TAG_ask_pointer_of_tag(retired)))
                builder->cascade_destroy();
}

void HolderSectionBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] {
        // The retired builders go before the base class is destroyed, because telling them from
        // the current one needs the slot of this object.
        implement_destroy();
        CamCiBaseBuilder::cascade_destroy();
    });
}

} // namespace VORN::CamBuilder
