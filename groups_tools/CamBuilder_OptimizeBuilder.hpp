#pragma once
#include "framework/CamBuilder_Glue.hpp"
#include "kelmora/builder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int OptimizeBuilderClassId;

// The options of one optimisation run over operations and groups, held for the caller; it writes nothing.
class MERROW_API OptimizeBuilder : public merrow::glue::Forgets<JAX_BASE_BUILDER> {
    MERROW_OM_CLASS(OptimizeBuilder);

public:
    // Object i; an index outside the list raises the object manager's index error.
    PARAM* GetParamObject(int i) const;
    int GetParamObjectListLength() const { return m_paramList.size(); }
    bool GetConsolidateTools() const { return m_consolidateTools; }
    void SetConsolidateTools(bool on) { merrow::glue::Store(this, m_consolidateTools, on); }
    bool GetMinimizeToolChanges() const { return m_minimizeToolChanges; }
    void SetMinimizeToolChanges(bool on) { merrow::glue::Store(this, m_minimizeToolChanges, on); }
    bool GetCreateOptimizationGroup() const { return m_createOptimizationGroup; }
    void SetCreateOptimizationGroup(bool on) { merrow::glue::Store(this, m_createOptimizationGroup, on); }

protected:
    OptimizeBuilder(int a, void* b) : merrow::glue::Forgets<JAX_BASE_BUILDER>(a, b) {}
    // No list or a count below 1 raises 3775001. The part is the first object's, else the work part.
    void InitCreate(PARAM** list, int count);
    // Index equal to the length appends; beyond it raises.
    void SetParamObject(int i, PARAM* param);
    void SetParamObjectListLength(int length) { merrow::glue::SetLength(this, m_paramListAttId, length); }

private:
#define OptimizeBuilder_ATTRIBUTES(A)                                                                                \
    A(OM::RefVla<PARAM>, paramList, MERROW_ALLOWED("VORN::PARAM"))                                                   \
    A(bool, consolidateTools)                                                                                        \
    A(bool, minimizeToolChanges)                                                                                     \
    A(bool, createOptimizationGroup)
    MERROW_ATTRIBUTES(OptimizeBuilder_ATTRIBUTES);
};

class MERROW_API OptimizeBuilderFactory {
public:
    static OptimizeBuilder* Create(PARAM** list, int count);
};

} // namespace VORN::CamBuilder
