#pragma once
#include "framework/CamBuilder_ParamBuilder.hpp"
#include "framework/CamBuilder_UdeSet.hpp"

#include <vector>

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int NCGroupBuilderClassId;

// The base of every group and tool builder: the group's PARAM and its start and end events.
class MERROW_API NCGroupBuilder : public ParamBuilder {
    MERROW_OM_CLASS(NCGroupBuilder);

public:
    char* ask_journal_class_name() override;
    // What the commit would refuse halfway: its event sets' refusal.
    int validate_nothrow() override { return CommitRefusal(); }
    // Commits the event sets and returns the group's tag; 0 and nothing written without a PARAM. Neither
    // validates nor writes the items of ParamBuilder; what a set (or a part of a group built on this one) would
    // refuse halfway is raised before anything is written.
    tag_t CommitImpl() override;
    void cascade_destroy() override;

    UdeSet* GetStartUdeSet() const { return m_startUdeSet.get(); }
    UdeSet* GetEndUdeSet() const { return m_endUdeSet.get(); }

protected:
    NCGroupBuilder(int a, void* b) : ParamBuilder(a, b) {}
    // None without a PARAM: the commit then writes nothing.
    int AskCommitRefusal(bool raise) override
    {
        return GetParamObject() ? CommitRefusalOf(raise, GetStartUdeSet(), GetEndUdeSet()) : 0;
    }
    // A null PARAM raises 3775002; makes both event sets anew on every call.
    void InitCreate(PARAM* param);
    // The validation of the groups built on this one: 3775002 without a PARAM.
    int ValidateGroup();

private:
    void implement_destroy();

#define NCGroupBuilder_ATTRIBUTES(A)                                                                                 \
    A(merrow::glue::OwnedRef<UdeSet>, startUdeSet, MERROW_ALLOWED("VORN::CamBuilder::UdeSet"))                       \
    A(merrow::glue::OwnedRef<UdeSet>, endUdeSet, MERROW_ALLOWED("VORN::CamBuilder::UdeSet"))
    MERROW_ATTRIBUTES(NCGroupBuilder_ATTRIBUTES);
#define NCGroupBuilder_KEPT(K) K(retired, retiredUdeSets)
    MERROW_KEPT(NCGroupBuilder_KEPT);

    // Not an attribute: the event sets a later InitCreate replaced, by tag. A caller may still hold one;
    // each goes with the builder unless an undo has put it back in its slot.
    std::vector<tag_t> m_retiredUdeSets;
};

class MERROW_API NCGroupBuilderFactory {
public:
    static NCGroupBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
