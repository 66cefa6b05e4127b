#pragma once
#include "framework/CamBuilder_Glue.hpp"
#include "kelmora/builder.hpp"

struct RING_node_s;

namespace VORN::CamBuilder {

class CutLevel;

extern MERROW_API int RangeDefinitionClassId;

// One range of a cut-levels item: the depth of its bottom level below the top level, its depth per cut and the
// geometry object that defines it.
class MERROW_API RangeDefinition : public merrow::glue::Forgets<JAX_BASE_BUILDER> {
    MERROW_OM_CLASS(RangeDefinition);

public:
    CutLevel* GetCutLevel() const;
    double GetRangeDepth() const { return m_rangeDepth; }
    void SetRangeDepth(double depth) { merrow::glue::Store(this, m_rangeDepth, depth); }
    double GetDepthPerCut() const { return m_depthPerCut; }
    void SetDepthPerCut(double depth) { merrow::glue::Store(this, m_depthPerCut, depth); }
    unsigned int GetSelectedObject() const { return m_selectedObject.tag(); }
    // The object must be live (or 0).
    void SetSelectedObject(unsigned int object) { OM::SetReferencedObject(this, m_selectedObjectAttId, object); }
    bool IsNewCreated() const { return m_newCreated; }
    void SetNewCreated(bool created) { merrow::glue::Store(this, m_newCreated, created); }

protected:
    RangeDefinition(int a, void* b) : merrow::glue::Forgets<JAX_BASE_BUILDER>(a, b) {}
    // Nothing for a null level.
    void InitCreate(CutLevel* level, double rangeDepth, double depthPerCut, unsigned int selectedObject);
    // The values of the level's node; a null node as InitDuplicate with no source.
    void InitCreateFromNode(CutLevel* level, RING_node_s* node);
    // The source's values, or zeros for a null source.
    void InitDuplicate(CutLevel* level, RangeDefinition* source);

private:
#define RangeDefinition_ATTRIBUTES(A)                                                                                \
    A(double, rangeDepth)                                                                                            \
    A(double, depthPerCut)                                                                                           \
    A(OM::Ref<CutLevel>, cutLevel, MERROW_ALLOWED("VORN::CamBuilder::CutLevel"))                                     \
    A(OM::Ref<OM::Object>, selectedObject)                                                                           \
    A(bool, newCreated)
    MERROW_ATTRIBUTES(RangeDefinition_ATTRIBUTES);
};

class MERROW_API RangeDefinitionFactory {
public:
    static RangeDefinition* Create(CutLevel* level, double rangeDepth, double depthPerCut,
                                   unsigned int selectedObject);
    static RangeDefinition* CreateFromNode(CutLevel* level, RING_node_s* node);
    static RangeDefinition* Duplicate(CutLevel* level, RangeDefinition* source);
};

} // namespace VORN::CamBuilder
