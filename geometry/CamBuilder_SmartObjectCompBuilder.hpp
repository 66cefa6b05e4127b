#pragma once
#include "corvane/param.hpp"
#include "framework/CamBuilder_CamBaseBuilder.hpp"

#include <vector>

class PART_part;

namespace VORN::CamBuilder {

extern MERROW_API int SmartObjectCompBuilderClassId;

// A point, direction or plane that one tag item of a PARAM holds, or the points of one tag-array item: the
// objects are edited here and written back by the subclass's CommitTo.
class MERROW_API SmartObjectCompBuilder : public CamBaseBuilder {
    MERROW_OM_CLASS(SmartObjectCompBuilder);

public:
    char* ask_journal_class_name() override;
    // What the commit refuses before it writes: an object of another kind than the component holds.
    int validate_nothrow() override { return KindError(); }

    // The host's wrong-class error (580106) when an object the commit would write into the item is not of the kind
    // the component holds (a group in a point's place, a deleted point); 0 otherwise, and without a tag item. An
    // object the item holds already is not asked: writing it back stores nothing new.
    int KindError() const;
    // Raises KindError's error with the host's text, before the commit writes anything (an owner's too).
    void RaiseOnWrongKind() const;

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
    // The class the objects must be of, 0 for any, and the kind's name in the error's text.
    virtual int KindClassId() const { return 0; }
    virtual const char* KindName() const { return "object"; }
    // An owner that commits the component after its own writes asks this first.
    int AskCommitRefusal(bool raise) override
    {
        if (raise)
            RaiseOnWrongKind();
        return KindError();
    }

    // The list's own operations are the subclasses'.
#define SmartObjectCompBuilder_ATTRIBUTES(A)                                                                          \
    A(OM::Ref<PARAM>, paramObject, MERROW_ALLOWED("VORN::PARAM"))                                                     \
    A(OM::Vla<tag_t>, smartObject)                                                                                    \
    A(int, paramIndex)
    MERROW_ATTRIBUTES(SmartObjectCompBuilder_ATTRIBUTES);

    // Deletes an object the subclass's rule makes its own to give up now (a copy it made that no commit wrote, or
    // that the item gave up since; a direction given to it): taken as the builder's own for the deletion, which
    // the glue makes with the update unless another store names the object. Whether it did.
    bool GiveUp(tag_t object, int expectedClass);

private:
#define SmartObjectCompBuilder_KEPT(K) K(taken, givingUp)
    MERROW_KEPT(SmartObjectCompBuilder_KEPT);
    // Not an attribute: what GiveUp takes while it deletes it; empty between calls, so a copy and an undo find
    // nothing here (the subclasses' copies and flags say what is theirs).
    std::vector<tag_t> m_givingUp;

    void ReadItem(PARAM* param);
    // The first object of a wrong kind that the item does not hold already; 0 for none.
    tag_t WrongKind() const;
};

} // namespace VORN::CamBuilder
