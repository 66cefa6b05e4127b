#pragma once
#include "corvane/param.hpp"
#include "framework/CamBuilder_CamBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int FeedsBaseBuilderClassId;

// Base of the feeds-and-speeds items of one PARAM.
class MERROW_API FeedsBaseBuilder : public CamBaseBuilder {
    MERROW_OM_CLASS(FeedsBaseBuilder);

public:
    int validate_nothrow() override { return 0; }
    // Reads the PARAM's settings into the builder; owners run it again to re-read.
    virtual void InitFrom() {}
    char* ask_journal_class_name() override;
    // Unloads the PARAM first when asked to and it is loaded.
    void cascade_destroy() override;

    PARAM* GetParamObject() const { return m_paramObject.get(); }
    void SetParamObject(PARAM* param);
    int GetAvailableMotion() const { return m_availableMotion; }
    void SetAvailableMotion(int motion) { merrow::glue::Store(this, m_availableMotion, motion); }
    bool GetUnloadOnDestroy() const { return m_unloadOnDestroy; }
    void SetUnloadOnDestroy(bool unload) { merrow::glue::Store(this, m_unloadOnDestroy, unload); }
    // Kept for the dialog only.
    bool GetRebuildDialog() const { return m_rebuildDialog; }
    void SetRebuildDialog(bool rebuild) { merrow::glue::Store(this, m_rebuildDialog, rebuild); }
    bool GetFromUI() const { return m_fromUI; }
    void SetFromUI(bool fromUI) { merrow::glue::Store(this, m_fromUI, fromUI); }
    bool GetModified() const { return m_modified; }
    void SetModified(bool modified) { merrow::glue::Store(this, m_modified, modified); }

protected:
    FeedsBaseBuilder(int a, void* b) : CamBaseBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);
    // The PARAM for a read of its items; one deleted since raises as a null one does.
    PARAM* BoundParam() const;

private:
    void implement_destroy();

#define FeedsBaseBuilder_ATTRIBUTES(A)                                                                               \
    A(OM::Ref<PARAM>, paramObject, MERROW_ALLOWED("VORN::PARAM"))                                                    \
    A(int, availableMotion)                                                                                          \
    A(bool, unloadOnDestroy)                                                                                         \
    A(bool, rebuildDialog)                                                                                           \
    A(bool, fromUI)                                                                                                  \
    A(bool, modified)
    MERROW_ATTRIBUTES(FeedsBaseBuilder_ATTRIBUTES);
};

} // namespace VORN::CamBuilder
