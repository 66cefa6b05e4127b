#pragma once
#include "framework/CamBuilder_Glue.hpp"
#include "kelmora/builder.hpp"

class PARAM;
class EASYTL_app;

namespace VORN::CamBuilder {

extern MERROW_API int CustomizeFromBuilderClassId;

// What the dialog that copies a customization from other objects keeps from one opening to the next: the
// objects it was opened for, the expanded and selected nodes of its two trees and its options.
class MERROW_API CustomizeFromBuilder : public merrow::glue::Forgets<JAX_BASE_BUILDER> {
    MERROW_OM_CLASS(CustomizeFromBuilder);

public:
    // Index getters raise the object manager's index error at or beyond the length.
    PARAM* GetParamObject(int i) const;
    int GetParamObjectListLength() const { return m_paramList.size(); }
    unsigned int GetExpandedTargetNode(int i) const;
    int GetExpandedTargetNodeListLength() const { return m_expandedTargetNodes.size(); }
    unsigned int GetSelectedTargetNode(int i) const;
    int GetSelectedTargetNodeListLength() const { return m_selectedTargetNodes.size(); }
    unsigned int GetSelectedSourceNode(int i) const;
    int GetSelectedSourceNodeListLength() const { return m_selectedSourceNodes.size(); }

    int GetSelectedOption() const { return m_selectedOption; }
    void SetSelectedOption(int option) { merrow::glue::Store(this, m_selectedOption, option); }
    int GetPrevSelectedOption() const { return m_prevSelectedOption; }
    void SetPrevSelectedOption(int option) { merrow::glue::Store(this, m_prevSelectedOption, option); }

    // Drops the objects (the list keeps its length) and keeps the trees' state. A missing tree is
    // reported and left alone; the other is still saved.
    void SaveTreeStatus(EASYTL_app* treeTarget, EASYTL_app* treeSource);
    void SaveSelectedSourceNodes(EASYTL_app* treeSource);
    // Shows the kept state again; tags 0 are skipped, a missing tree is reported and left alone.
    void RestoreTreeStatus(EASYTL_app* treeTarget, EASYTL_app* treeSource) const;
    void RestoreSourceTreeStatus(EASYTL_app* treeSource) const;

protected:
    CustomizeFromBuilder(int a, void* b) : merrow::glue::Forgets<JAX_BASE_BUILDER>(a, b) {}
    void InitCreate(PARAM** params, int count);
    // Element setters: an index equal to the length appends, beyond it raises.
    void SetParamObject(int i, PARAM* param);
    void SetParamObjectListLength(int length) { merrow::glue::SetLength(this, m_paramListAttId, length); }
    void SetExpandedTargetNode(int i, unsigned int tag);
    void SetExpandedTargetNodeListLength(int length);
    void SetSelectedTargetNode(int i, unsigned int tag);
    void SetSelectedTargetNodeListLength(int length);
    void SetSelectedSourceNode(int i, unsigned int tag);
    void SetSelectedSourceNodeListLength(int length);

private:
    void SaveExpandedTargetNodes(EASYTL_app* treeTarget);
    void SaveSelectedTargetNodes(EASYTL_app* treeTarget);

#define CustomizeFromBuilder_ATTRIBUTES(A)                                                                           \
    A(OM::RefVla<PARAM>, paramList, MERROW_ALLOWED("VORN::PARAM"))                                                   \
    A(OM::Vla<tag_t>, expandedTargetNodes)                                                                           \
    A(OM::Vla<tag_t>, selectedTargetNodes)                                                                           \
    A(OM::Vla<tag_t>, selectedSourceNodes)                                                                           \
    A(int, selectedOption)                                                                                           \
    A(int, prevSelectedOption)
    MERROW_ATTRIBUTES(CustomizeFromBuilder_ATTRIBUTES);
};

class MERROW_API CustomizeFromBuilderFactory {
public:
    static CustomizeFromBuilder* Create(PARAM** params, int count);
};

} // namespace VORN::CamBuilder
