#pragma once
// The part a builder is made in, which its InitCreate gives init_object: the part of the object it edits, else
// the work part.
#include "dostrel/error.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_Export.hpp"
#include "kelmora/part.hpp"

namespace VORN::CamBuilder {

// While an owner makes the sub-builders over its object, the object's part is asked of the host once: making
// builders moves no object to another part, and each sub-builder's InitCreate finds the answer here.
class MERROW_API OwningPartScope {
public:
    OwningPartScope(const OM::Object* object, PART_part* part);
    ~OwningPartScope();
    OwningPartScope(const OwningPartScope&) = delete;
    OwningPartScope& operator=(const OwningPartScope&) = delete;

    // PART_ask_part_of_object_p, answered by the innermost scope when it is over the same object.
    static PART_part* PartOf(const OM::Object* object);

private:
    const OM::Object* m_object;
    PART_part* m_part;
    const OwningPartScope* m_outer;
};

// The part of the object, else the work part.
inline PART_part* OwningPart(const OM::Object* object)
{
    return object ? OwningPartScope::PartOf(object) : static_cast<PART_part*>(TAG_ask_pointer_of_tag(CONTEXT_ask_work_part()));
}

// As above; the work part's tag is checked to be a part at checking level 1 and up, an error naming the caller's
// file and line.
inline PART_part* OwningPart(const OM::Object* object, const char* file, int line)
{
    if (object)
        return OwningPartScope::PartOf(object);
    tag_t work = CONTEXT_ask_work_part();
    if (MACH__checking_level > 0)
        work = OM_check_tag_class(file, line, work, PART_part::ClassId);
    return static_cast<PART_part*>(TAG_ask_pointer_of_tag(work));
}

} // namespace VORN::CamBuilder
