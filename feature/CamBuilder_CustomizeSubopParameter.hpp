#pragma once
#include "dostrel/ustring.hpp"
#include "framework/CamBuilder_Glue.hpp"
#include "kelmora/builder.hpp"
#include "zarric/name.hpp"

#include <memory>
#include <vector>
#include "framework/CamBuilder_CommitEntry.hpp"

class PARAM;
namespace Cam {
class CustomParameterData;
class GmcOp;
} // namespace Cam

namespace VORN::CamBuilder {

extern MERROW_API int CustomizeSubopParameterClassId;

// An ordered list of custom parameter entries of a move type.
using CustomParameterList = std::vector<Cam::CustomParameterData*>;

// Entry types of a move type's custom parameters.
enum CustomSubopParameterType : int {
    CUSTOM_SUBOP_PARAM_INTEGER = 0,
    CUSTOM_SUBOP_PARAM_DOUBLE = 1,
    CUSTOM_SUBOP_PARAM_STRING = 2,
    CUSTOM_SUBOP_PARAM_BOOLEAN = 3,
    CUSTOM_SUBOP_PARAM_ENUMERATION = 4,
    CUSTOM_SUBOP_PARAM_POINT = 5,
    CUSTOM_SUBOP_PARAM_VECTOR = 6,
    CUSTOM_SUBOP_PARAM_GROUP_OPEN = 7,
    CUSTOM_SUBOP_PARAM_GROUP_CLOSED = 8,
    CUSTOM_SUBOP_PARAM_GROUP_END = 9,
    CUSTOM_SUBOP_PARAM_STANDARD = 10,
    CUSTOM_SUBOP_PARAM_NONE = 11, // what an index that names no entry reads as
};

// The custom parameters of one move type of a generic-motion operation: typed parameters, the groups that
// hold them and the place of the move's standard parameters. Entries the operation lists are its own, so
// edits of their fields act on them at once; any other entry changes as a copy. The list itself (which entries, in which order) reaches
// the operation only through CommitTo. Every list edit makes a new list, so that an undo brings back the one
// before.
class MERROW_API CustomizeSubopParameter : public merrow::glue::Forgets<JAX_BASE_BUILDER> {
    MERROW_OM_CLASS(CustomizeSubopParameter);

public:
    // Indices are 0-based; one outside the list names no entry, and queries then answer their empty value.
    int GetNumberOfItems() const;
    int GetItemType(int index) const;
    // The entry's type prefix and label, or "Standard Parameters" for the entries that hold no parameter.
    void GetItemString(int index, UString* text) const;
    bool IsNameUnique(UString& name) const;
    CAM_name_result_t IsNameValid(int type, UString& name) const;
    bool AreAllNamesUnique() const;
    // The list becomes one standard-parameters entry.
    void ResetToDefault();
    // The list becomes new copies of the entries as they were at creation.
    void ResetToInitial();

    // Hands the operation the list as it stands; the entries the builder made become the operation's.
    void CommitTo() { merrow::glue::CommittingTo(this); }
    // Its own steps; callers commit through CommitTo(), which runs them under the glue's commit mark.
    virtual void CommitToImpl();
    // New texts (SM_free), empty for an index that names no entry.
    virtual const char* GetLabel(int index) const;
    virtual const char* GetDefaultValue(int index) const;
    // Each option as a new text (SM_free), in the option set's order.
    virtual std::vector<const char*> GetEnumerationOptions(int index);
    virtual bool IsGroupingItem(int index) const;
    virtual bool IsEndGroupingItem(int index) const;
    virtual bool IsStandardParameter(int index) const;
    virtual bool CanBeDeleted(int index) const;
    // The first entry named exactly so; -1 for none, a null or an empty name.
    virtual int GetItemIndexByName(const char* name) const;
    // Inserts after the entry at the index (as the last member when it starts a group), or appends for -1.
    // A group start brings its end entry, named name + "-End", which name then holds. Answers the index, the
    // count after the append, or -1 for any other index.
    virtual int AddItem(int index, int type, UString& name);
    virtual void ModifyName(int index, UString& name);
    virtual void ModifyGroupState(int index, bool open);
    virtual void ModifyDefaultValue(int index, UString& value);
    virtual void ModifyEnumerationOptions(int index, std::vector<const char*>& options);
    // Each selected entry, or group with its members, changes places with the entry before (after) it.
    // MoveUp answers the first index, MoveDown the first index + 1 (the largest selected comes first).
    virtual int MoveUp(std::vector<int>& indices);
    virtual int MoveDown(std::vector<int>& indices);
    // Drops the entries from the list, a group start with its end; the group's members stay.
    virtual void Delete(std::vector<int>& indices);

    // The lists and the entries the operation does not list are the original's: a copy makes its own.
    void post_copy() override;

protected:
    CustomizeSubopParameter(int a, void* b) : merrow::glue::Forgets<JAX_BASE_BUILDER>(a, b) {}
    ~CustomizeSubopParameter() override;
    void InitCreate(Cam::GmcOp* operation, int moveType);

private:
    bool IsIndexValid(int index) const;
    void SetGmcObject(Cam::GmcOp* operation);
    void SetItemVector(CustomParameterList* list) { merrow::glue::Store(this, m_items, list); }
    void SetInitialItemVector(CustomParameterList* list) { merrow::glue::Store(this, m_initialItems, list); }
    Cam::GmcOp* GetGmcObject() const;
    PARAM* GetParamObject() const;

    const CustomParameterList& Items() const;
    Cam::CustomParameterData* Item(int index) const;
    // Whether the operation lists the entry now for the move type.
    bool IsOperationsEntry(const Cam::CustomParameterData* entry) const;
    // The entry at the index to change: the operation's own as it is, any other as a copy in a new list of the
    // builder's; null for no entry.
    Cam::CustomParameterData* ItemToChange(int index);
    // A new list of the builder's, as long as the builder lives.
    CustomParameterList* NewList(const CustomParameterList& from);
    // A new entry of the builder's, until CommitTo hands it over.
    Cam::CustomParameterData* NewEntry(int type, const char* name);
    // The same, a copy of the entry in every field.
    Cam::CustomParameterData* NewEntry(const Cam::CustomParameterData& from);

#define CustomizeSubopParameter_ATTRIBUTES(A)                                                                        \
    A(OM::Ref<Cam::GmcOp>, gmcObject, MERROW_ALLOWED("VORN::Cam::GmcOp"))                                            \
    A(int, moveType)                                                                                                 \
    A(CustomParameterList*, items)                                                                                   \
    A(CustomParameterList*, initialItems)
    MERROW_ATTRIBUTES(CustomizeSubopParameter_ATTRIBUTES);
#define CustomizeSubopParameter_KEPT(K) K(owned, ownLists) K(owned, ownEntries)
    MERROW_KEPT(CustomizeSubopParameter_KEPT);

    // Not an attribute: every list the builder made, freed with it, as an undo may bring back any of them. A copy
    // makes its own (post_copy); an undo leaves it.
    std::vector<std::unique_ptr<CustomParameterList>> m_ownLists;
    // Not an attribute: the entries the builder made and has not handed to the operation, deleted with it. A copy
    // makes its own (post_copy); an undo leaves it, as the operation keeps what a commit handed it.
    std::vector<Cam::CustomParameterData*> m_ownEntries;
};

class MERROW_API CustomizeSubopParameterFactory {
public:
    static CustomizeSubopParameter* Create(Cam::GmcOp* operation, int moveType);
};

} // namespace VORN::CamBuilder
