#pragma once
#include "framework/CamBuilder_InheritableBaseBuilder.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int InheritableTextBuilderClassId;

// A text item; an empty local text gives the item back to inheritance.
class MERROW_API InheritableTextBuilder : public InheritableBaseBuilder {
    MERROW_OM_CLASS(InheritableTextBuilder);

public:
    char* ask_journal_class_name() override;
    void CommitToImpl() override;
    void Initialize(PARAM* param, int index) override;
    void UpdateData() override;
    void CopyAttributeValues(InheritableBaseBuilder* other) override;

    // The inherited text while inherited, else the local one; never null.
    virtual const char* GetValue();
    virtual void SetValue(const char* value);

protected:
    InheritableTextBuilder(int a, void* b) : InheritableBaseBuilder(a, b) {}
    void InitCreate(PARAM* param, int index);

private:
    void ReadText();

#define InheritableTextBuilder_ATTRIBUTES(A)                                                                         \
    A(char*, value)                                                                                                  \
    A(char*, inheritedValue)
    MERROW_ATTRIBUTES(InheritableTextBuilder_ATTRIBUTES);
};

class MERROW_API InheritableTextBuilderFactory {
public:
    static InheritableTextBuilder* Create(PARAM* param, int index);
};

} // namespace VORN::CamBuilder
