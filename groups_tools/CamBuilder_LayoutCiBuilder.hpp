#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int LayoutCiBuilderClassId;

// The name of the display layout saved with a group or an operation; proposes a name of its own
// that no layout of the work part has yet.
class MERROW_API LayoutCiBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(LayoutCiBuilder);

public:
    char* ask_journal_class_name() override;
    // 3775002 without a PARAM.
    int validate_nothrow() override;
    // Writes the name where the item applies.
    void CommitToImpl() override;

    // Empty when unset.
    const char* GetLayoutName() const { return merrow::glue::Text(m_layoutName); }
    // Keeps the first 31 characters.
    void SetLayoutName(const char* name);
    int GetLayoutSaveSettings() const { return m_layoutSaveSettings; }
    void SetLayoutSaveSettings(int settings) { merrow::glue::Store(this, m_layoutSaveSettings, settings); }

protected:
    LayoutCiBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
#define LayoutCiBuilder_ATTRIBUTES(A)                                                                                \
    A(int, layoutSaveSettings)                                                                                       \
    A(char*, layoutName)
    MERROW_ATTRIBUTES(LayoutCiBuilder_ATTRIBUTES);
};

class MERROW_API LayoutCiBuilderFactory {
public:
    static LayoutCiBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
