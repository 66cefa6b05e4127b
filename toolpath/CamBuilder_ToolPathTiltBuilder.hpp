#pragma once
#include "framework/CamBuilder_CamBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "milling/CamBuilder_FeedsBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int ToolPathTiltBuilderClassId;

// How the host tilts an operation's tool axis away from obstacles: the fan distance, the largest tilt and tool
// axis change (in degrees here, radians in the operation) and the clearances of holder, shank and neck.
class MERROW_API ToolPathTiltBuilder : public CamBuilder {
    MERROW_OM_CLASS(ToolPathTiltBuilder);

public:
    // The first of 3775002, 3779601 to 3779603, 3776406, 3776408 and 3776409 the values break; 0 when they pass.
    int validate_nothrow() override;
    // Validates (raising) unless skipped, writes the items that apply and returns 0.
    tag_t CommitImpl() override;
    char* ask_journal_class_name() override;
    // Unloads the operation when asked to and it is loaded.
    void cascade_destroy() override;
    // Reads the operation again; the value builders stay.
    virtual void ResetData();

    double GetMaxTiltAngle() const { return m_maxTiltAngle; }
    void SetMaxTiltAngle(double degrees) { merrow::glue::Store(this, m_maxTiltAngle, degrees); }
    double GetMaxToolAxisChange() const { return m_maxToolAxisChange; }
    void SetMaxToolAxisChange(double degrees) { merrow::glue::Store(this, m_maxToolAxisChange, degrees); }
    // A value builder replaced by its setter stays valid for whoever took it, and goes with this builder.
    InheritableToolDepBuilder* GetFanDis() const { return m_fanDis.get(); }
    void SetFanDis(InheritableToolDepBuilder* builder);
    InheritableToolDepBuilder* GetMinHolderClearance() const { return m_minHolderClearance.get(); }
    void SetMinHolderClearance(InheritableToolDepBuilder* builder);
    InheritableToolDepBuilder* GetMinShankClearance() const { return m_minShankClearance.get(); }
    void SetMinShankClearance(InheritableToolDepBuilder* builder);
    InheritableToolDepBuilder* GetMinNeckClearance() const { return m_minNeckClearance.get(); }
    void SetMinNeckClearance(InheritableToolDepBuilder* builder);
    PARAM* GetParamObject() const { return m_paramObject.get(); }
    void SetParamObject(PARAM* param) { OM::SetReferencedObject(this, m_paramObjectAttId, param); }
    bool GetUnloadOnDestroy() const { return m_unloadOnDestroy; }
    void SetUnloadOnDestroy(bool unload);

protected:
    ToolPathTiltBuilder(int a, void* b) : CamBuilder(a, b) {}
    // A null operation raises 3775002. The operation is not loaded here.
    void InitCreate(PARAM* operation);

private:
    void implement_destroy();

#define ToolPathTiltBuilder_ATTRIBUTES(A)                                                                            \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, fanDis,                                                     \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(double, maxTiltAngle)                                                                                          \
    A(double, maxToolAxisChange)                                                                                     \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, minHolderClearance,                                         \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(OM::Ref<PARAM>, paramObject, MERROW_ALLOWED("VORN::PARAM"))                                                    \
    A(bool, unloadOnDestroy)                                                                                         \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, minShankClearance,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, minNeckClearance,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))
    MERROW_ATTRIBUTES(ToolPathTiltBuilder_ATTRIBUTES);
#define ToolPathTiltBuilder_KEPT(K) K(retired, retired)
    MERROW_KEPT(ToolPathTiltBuilder_KEPT);

    // Not an attribute: the value builders a setter replaced.
    FeedsRetiredBuilders m_retired;
};

class MERROW_API ToolPathTiltBuilderFactory {
public:
    static ToolPathTiltBuilder* Create(PARAM* operation);
};

} // namespace VORN::CamBuilder
