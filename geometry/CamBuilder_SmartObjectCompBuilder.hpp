#pragma once
#include "corvane/param.hpp"
#include "framework/CamBuilder_CamBaseBuilder.hpp"

class PART_part;

namespace VORN::CamBuilder {

extern MERROW_API int SmartObjectCompBuilderClassId;

// A point, direction or plane that one tag item of a PARAM holds, or the points of one tag-array item: the
// objects are edited here and written back by the subclass's CommitTo.
class MERROW_API SmartObjectCompBuilder : public CamBaseBuilder {
    MERROW_OM_CLASS(SmartObjectCompBuilder);

public:
    char* ask_journal_class_name() override;
    int validate_nothrow() override { return 0; }

    // Element 0; 0 when the list is empty.
    virtual tag_t GetObjectTag() const;
    // Element 0, making the list one long when it is empty.
    virtual void SetObjectTag(tag_t tag);

    // An index outside the list raises the object manager's index error.
    tag_t GetObjectsElement(int index) const;
    int GetObjectsCount() const { return m_smartObject.size(); }
    // The index may be the length (the list grows by one); beyond it raises the index error.
    void SetObjectsElement(int index, tag_t tag);
    void SetObjectsCount(int count);
    PARAM* GetParamObject() const { return m_paramObject.get(); }
    void SetParamObject(PARAM* param);
    int GetObjectIndex() const { return m_paramIndex; }
    void SetObjectIndex(int index) { merrow::glue::Store(this, m_paramIndex, index); }

protected:
    SmartObjectCompBuilder(int a, void* b) : CamBaseBuilder(a, b) {}
    // Binds the builder to the PARAM (or to the work part without one) and reads the item's object or objects.
    void InitCreate(PARAM* param, int index);
    // As above, reading an item without a local value only when read is set.
    void InitCreate(PARAM* param, int index, bool read);
    // The item's type code: 9 a tag, 15 a tag array.
    virtual int GetIndexType();
    // Called before an element is replaced by another tag or cut off by a shorter list: a subclass gives up
    // an object of its own there.
    virtual void Dropping(int index) { (void)index; }

    // The part of the PARAM, else the work part.
    static PART_part* OwningPart(PARAM* param);
    // The PARAM when the builder has an item to write: a live PARAM and an item index.
    PARAM* ItemParam() const { return m_paramIndex ? GetParamObject() : nullptr; }
    // Whether the builder has an item to write, and the item is of the type.
    bool ItemOfType(int type) const;
    // The item's tag, 0 without an item or for an item that is no tag item.
    tag_t ItemTag() const;
    // Binds without reading: the part, the PARAM and the item index.
    void Bind(PARAM* param, int index);

    // The list's own operations are the subclasses'.
#define SmartObjectCompBuilder_ATTRIBUTES(A)                                                                          \
    A(OM::Ref<PARAM>, paramObject, MERROW_ALLOWED("VORN::PARAM"))                                                     \
    A(OM::Vla<tag_t>, smartObject)                                                                                    \
    A(int, paramIndex)
    MERROW_ATTRIBUTES(SmartObjectCompBuilder_ATTRIBUTES);

private:
    void ReadItem(PARAM* param);
};

} // namespace VORN::CamBuilder
