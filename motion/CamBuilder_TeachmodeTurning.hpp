#pragma once
#include "milling/CamBuilder_FeedsBaseBuilder.hpp"
#include "turning/CamBuilder_TurningOperationBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int TeachmodeTurningClassId;
class TeachmodeRoot;

// A teach-mode turning operation: the turning operation with its non-cutting moves and the tree of the items the
// user teaches.
class MERROW_API TeachmodeTurning : public TurningOperationBuilder {
    MERROW_OM_CLASS(TeachmodeTurning);

public:
    // "TeachmodeTurningBuilder", without a prefix.
    char* ask_journal_class_name() override;
    // The turning operation's code; 3775002 without PARAM.
    int validate_nothrow() override;
    // Validates unless told to skip, then commits the turning operation.
    tag_t CommitImpl() override;
    void cascade_destroy() override;
    // Runs this class's InitCreate again: new moves and a new root, the ones they replace kept until this builder
    // goes.
    void ResetData() override;

    TeachmodeRoot* GetTeachmodeRoot() const;

protected:
    TeachmodeTurning(int a, void* b) : TurningOperationBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
    void SetTeachmodeRoot(TeachmodeRoot* root);

#define TeachmodeTurning_ATTRIBUTES(A)                                                                               \
    A(merrow::glue::OwnedRef<TeachmodeRoot>, teachmodeRoot, MERROW_ALLOWED("VORN::CamBuilder::TeachmodeRoot"))
    MERROW_ATTRIBUTES(TeachmodeTurning_ATTRIBUTES);
#define TeachmodeTurning_KEPT(K) K(retired, retired)
    MERROW_KEPT(TeachmodeTurning_KEPT);

    // Not an attribute: the non-cutting moves and roots a later InitCreate replaced. A caller may still hold one;
    // each goes with this builder, once, also when an undo has put it back in its slot.
    FeedsRetiredBuilders m_retired;
};

class MERROW_API TeachmodeTurningFactory {
public:
    static TeachmodeTurning* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
