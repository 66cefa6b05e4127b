#pragma once
#include "framework/CamBuilder_CamBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "milling/CamBuilder_FeedsBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int ToolPathSplitBuilderClassId;

// How the host splits an operation's path for a tool holder or a transfer. The split type is the operation's
// own only while TESKA_CAM_DIVIDE_BY_HOLDER is defined; otherwise it reads 0 and is written as 1.
class MERROW_API ToolPathSplitBuilder : public CamBuilder {
    MERROW_OM_CLASS(ToolPathSplitBuilder);

public:
    // 3775002 without an operation, else 0.
    int validate_nothrow() override;
    // Validates (raising) unless skipped, writes the split items and returns the operation's tag.
    tag_t CommitImpl() override;
    char* ask_journal_class_name() override;
    // Unloads the operation when asked to and it is loaded; the height builders made here go too.
    void cascade_destroy() override;
    // Reads the operation again, with a new transfer height builder.
    virtual void ResetData();

    int GetSplitType() const { return m_splitType; }
    void SetSplitType(int type) { merrow::glue::Store(this, m_splitType, type); }
    int GetTransferUsingType() const { return m_transferUsingType; }
    void SetTransferUsingType(int type) { merrow::glue::Store(this, m_transferUsingType, type); }
    int GetTransferType() const { return m_transferType; }
    void SetTransferType(int type) { merrow::glue::Store(this, m_transferType, type); }
    InheritableToolDepBuilder* GetToolPathSplitHeightBuilder() const { return m_transferHeightBuilder.get(); }
    PARAM* GetParamObject() const { return m_paramObject.get(); }
    void SetParamObject(PARAM* param) { OM::SetReferencedObject(this, m_paramObjectAttId, param); }
    bool GetUnloadOnDestroy() const { return m_unloadOnDestroy; }
    void SetUnloadOnDestroy(bool unload);

protected:
    ToolPathSplitBuilder(int a, void* b) : CamBuilder(a, b) {}
    // A null operation raises 3775002.
    void InitCreate(PARAM* operation);

private:
    // The builder replaced stays valid for whoever took it, and goes with this builder.
    void SetToolPathSplitHeightBuilder(InheritableToolDepBuilder* builder);
    void implement_destroy();

#define ToolPathSplitBuilder_ATTRIBUTES(A)                                                                           \
    A(OM::Ref<PARAM>, paramObject, MERROW_ALLOWED("VORN::PARAM"))                                                    \
    A(bool, unloadOnDestroy)                                                                                         \
    A(int, splitType)                                                                                                \
    A(int, transferUsingType)                                                                                        \
    A(int, transferType)                                                                                             \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, transferHeightBuilder,                                      \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))
    MERROW_ATTRIBUTES(ToolPathSplitBuilder_ATTRIBUTES);
#define ToolPathSplitBuilder_KEPT(K) K(retired, retired)
    MERROW_KEPT(ToolPathSplitBuilder_KEPT);

    // Not an attribute: the height builders a later ResetData replaced.
    FeedsRetiredBuilders m_retired;
};

class MERROW_API ToolPathSplitBuilderFactory {
public:
    static ToolPathSplitBuilder* Create(PARAM* operation);
};

} // namespace VORN::CamBuilder
