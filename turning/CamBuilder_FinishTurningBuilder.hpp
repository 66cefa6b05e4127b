#pragma once
#include "milling/CamBuilder_FeedsBaseBuilder.hpp"
#include "turning/CamBuilder_RoughFinishTurningBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int FinishTurningBuilderClassId;

// A finish turning operation: the rough and finish base with its own non-cutting moves and the omit-reversals
// switch on item 2922.
class MERROW_API FinishTurningBuilder : public RoughFinishTurningBuilder {
    MERROW_OM_CLASS(FinishTurningBuilder);

public:
    char* ask_journal_class_name() override;
    int validate_nothrow() override;
    // The moves are committed by the operation base and once more here, writing the same items.
    tag_t CommitImpl() override;
    void cascade_destroy() override;
    virtual bool HasPart();

protected:
    FinishTurningBuilder(int a, void* b) : RoughFinishTurningBuilder(a, b) {}
    // A null PARAM raises 3775002. Makes new non-cutting moves every time; the ones they replace stay usable
    // until this builder goes.
    void InitCreate(PARAM* param);

private:
#define FinishTurningBuilder_KEPT(K) K(retired, retired)
    MERROW_KEPT(FinishTurningBuilder_KEPT);
    // Not an attribute: the non-cutting moves a later InitCreate replaced. A caller may still hold one; each goes
    // with this builder, once, also when an undo has put it back in its slot.
    FeedsRetiredBuilders m_retired;
};

class MERROW_API FinishTurningBuilderFactory {
public:
    static FinishTurningBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
