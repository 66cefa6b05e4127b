#pragma once
#include "framework/CamBuilder_ParamBuilder.hpp"

namespace Cam {
class Subop;
}

namespace VORN::CamBuilder {

extern MERROW_API int SubopMoveBuilderClassId;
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
    tag_t commit() override;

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

} // namespace VORN::CamBuilder
