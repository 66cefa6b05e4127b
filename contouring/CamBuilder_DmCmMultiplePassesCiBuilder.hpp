#pragma once
#include "milling/CamBuilder_MultiplePassesBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int DmCmMultiplePassesCiBuilderClassId;

// Multiple passes of a contour-profile drive: wall passes of its own, floor passes in the operation's
// multi-depth builders, and whether an auxiliary floor takes the place of a missing floor (item 3027).
class MERROW_API DmCmMultiplePassesCiBuilder : public MultiplePassesBaseBuilder {
    MERROW_OM_CLASS(DmCmMultiplePassesCiBuilder);

public:
    char* ask_journal_class_name() override;
    // The base's items, then item 3027.
    void CommitToImpl() override;
    // Reads the items and the floors again.
    void UpdateData() override;
    const char* GetJaNameForDoSidePasses() override { return "wall"; }
    const char* GetJaNameForSideStepMethod() override { return "wall_step_method"; }
    const char* GetJaNameForDoDepthPasses() override { return "floor"; }

    bool GetUseAuxFloor() const { return m_useAuxFloor; }
    void SetUseAuxFloor(bool use) { merrow::glue::Store(this, m_useAuxFloor, use); }
    bool HasFloor() const { return m_hasFloor; }
    void SetHasFloor(bool has) { merrow::glue::Store(this, m_hasFloor, has); }
    bool HasAuxFloor() const { return m_hasAuxFloor; }
    void SetHasAuxFloor(bool has) { merrow::glue::Store(this, m_hasAuxFloor, has); }

protected:
    DmCmMultiplePassesCiBuilder(int a, void* b) : MultiplePassesBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param, InheritableDoubleBuilder* totalDepth, InheritableDoubleBuilder* depthIncrement,
                    InheritableIntBuilder* numDepthPasses, JAX_BASE_BUILDER* depthStepMethodBuilder,
                    const char* jaName);

private:
    void ReadFloors();

#define DmCmMultiplePassesCiBuilder_ATTRIBUTES(A)                                                                    \
    A(bool, useAuxFloor)                                                                                             \
    A(bool, hasFloor)                                                                                                \
    A(bool, hasAuxFloor)
    MERROW_ATTRIBUTES(DmCmMultiplePassesCiBuilder_ATTRIBUTES);
};

class MERROW_API DmCmMultiplePassesCiBuilderFactory {
public:
    static DmCmMultiplePassesCiBuilder* Create(PARAM* param, InheritableDoubleBuilder* totalDepth,
                                               InheritableDoubleBuilder* depthIncrement,
                                               InheritableIntBuilder* numDepthPasses,
                                               JAX_BASE_BUILDER* depthStepMethodBuilder, const char* jaName);
};

} // namespace VORN::CamBuilder
