#pragma once
#include "framework/CamBuilder_ParamBuilder.hpp"

namespace Cam {
class Subop;
}

namespace VORN::CamBuilder {

extern MERROW_API int SubopMoveBuilderClassId;
#if MERROW_OLDER_BUILD

// Places newly made moves into their operation's list, one per commit: with an index after it, each later one
// after the one placed before it; without one at the end.
class MERROW_API SubopMoveBuilder : public ParamBuilder {
    MERROW_OM_CLASS(SubopMoveBuilder);

public:
    // Binds the object of the tag as the builder's PARAM: the next move to place.
    virtual void SetMoveSubop(unsigned int tag);

    char* ask_journal_class_name() override;
    // 3775002 when the bound PARAM is no sub-operation, 3775901 without an owner.
    int validate_nothrow() override;
    // Validates unless told to skip; places the bound move in an owner that is an operation, answers its tag and
    // clears the binding. Without a bound move answers 0.
    tag_t CommitImpl() override;

    PARAM* GetSubopOwner() const;
    Cam::Subop* GetIndex() const;
    OM::MethodicObject* GetProcessor() const;

protected:
    SubopMoveBuilder(int a, void* b) : ParamBuilder(a, b) {}
    void InitCreate(PARAM* move, PARAM* owner, Cam::Subop* index, OM::MethodicObject* processor);

private:
    void SetSubopOwner(PARAM* owner);
    void SetIndex(Cam::Subop* index);
    void SetProcessor(OM::MethodicObject* processor);

#define SubopMoveBuilder_ATTRIBUTES(A)                                                                               \
    A(OM::Ref<PARAM>, subopOwner, MERROW_ALLOWED("VORN::PARAM"))                                                     \
    A(OM::Ref<Cam::Subop>, index, MERROW_ALLOWED("VORN::Cam::Subop"))                                                \
    A(OM::Ref<OM::MethodicObject>, processor, MERROW_ALLOWED("VORN::OM::MethodicObject"))
    MERROW_ATTRIBUTES(SubopMoveBuilder_ATTRIBUTES);
};

class MERROW_API SubopMoveBuilderFactory {
public:
    static SubopMoveBuilder* Create(PARAM* move, PARAM* owner, Cam::Subop* index, OM::MethodicObject* processor);
};

#else
class SubopRootContainer;

// Places newly made sub-operations into a tree, one per commit: the first after the current one (at the end
// without one), each later one after the one placed before it.
class MERROW_API SubopMoveBuilder : public ParamBuilder {
    MERROW_OM_CLASS(SubopMoveBuilder);

public:
    // Binds the object of the tag as the builder's PARAM.
    virtual void SetMoveSubop(unsigned int tag);

    char* ask_journal_class_name() override;
    // 3775901 without a tree.
    int validate_nothrow() override;
    // Validates unless told to skip; places the new sub-operation and answers its tag. Without a new one it
    // places and records nothing and answers 0.
    tag_t CommitImpl() override;

    SubopRootContainer* GetSubopRoot() const;
    Cam::Subop* GetCurrentSubop() const;
    Cam::Subop* GetNewSubop() const;
    void SetNewSubop(Cam::Subop* subop);
    // Element i; the object manager's index errors outside the array (the setter appends at the length).
    Cam::Subop* GetNthCreatedSubops(int index) const;
    void SetNthCreatedSubops(int index, Cam::Subop* subop);
    int GetCreatedSubopsCount() const { return m_createdSubops.size(); }
    void SetCreatedSubopsCount(int count) { merrow::glue::SetLength(this, m_createdSubopsAttId, count); }
    OM::MethodicObject* GetProcessor() const;
    bool IsEdit() const { return m_isEdit; }

protected:
    SubopMoveBuilder(int a, void* b) : ParamBuilder(a, b) {}
    void InitCreate(SubopRootContainer* root, Cam::Subop* current, OM::MethodicObject* processor);
    void InitForEdit(Cam::Subop* subop, SubopRootContainer* root, OM::MethodicObject* processor);

private:
    friend class SubopMoveBuilderFactory;
    void SetSubopRoot(SubopRootContainer* root);
    void SetCurrentSubop(Cam::Subop* subop);
    void SetProcessor(OM::MethodicObject* processor);
    void SetEdit(bool edit) { merrow::glue::StoreValue(this, m_isEdit, edit); }

#define SubopMoveBuilder_ATTRIBUTES(A)                                                                               \
    A(OM::Ref<SubopRootContainer>, subopRoot, MERROW_ALLOWED("VORN::CamBuilder::SubopRootContainer"))                \
    A(OM::Ref<Cam::Subop>, currentSubop, MERROW_ALLOWED("VORN::Cam::Subop"))                                         \
    A(bool, isEdit)                                                                                                  \
    A(OM::Ref<Cam::Subop>, newSubop, MERROW_ALLOWED("VORN::Cam::Subop"))                                             \
    A(OM::RefVla<Cam::Subop>, createdSubops, MERROW_ALLOWED("VORN::Cam::Subop"))                                     \
    A(OM::Ref<OM::MethodicObject>, processor, MERROW_ALLOWED("VORN::OM::MethodicObject"))
    MERROW_ATTRIBUTES(SubopMoveBuilder_ATTRIBUTES);
};

class MERROW_API SubopMoveBuilderFactory {
public:
    static SubopMoveBuilder* Create(SubopRootContainer* root, Cam::Subop* current, OM::MethodicObject* processor);
    static SubopMoveBuilder* ForEdit(Cam::Subop* subop, SubopRootContainer* root, OM::MethodicObject* processor);
};
#endif

} // namespace VORN::CamBuilder
