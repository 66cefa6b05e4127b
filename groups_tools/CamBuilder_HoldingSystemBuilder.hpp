#pragma once
#include "framework/CamBuilder_Glue.hpp"
#include "kelmora/builder.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int HoldingSystemBuilderClassId;

// One holding system a machine pocket accepts: its name and position in the pocket group's list. It writes
// nothing itself; the pocket group writes the names at its commit.
class MERROW_API HoldingSystemBuilder : public merrow::glue::Forgets<JAX_BASE_BUILDER> {
    MERROW_OM_CLASS(HoldingSystemBuilder);

public:
    virtual char* GetName() const { return m_holdingSystemName; }
    virtual void SetName(const char* name);
    char* ask_journal_class_name() override;
    int validate_nothrow() override { return 0; }

    int GetPosition() const { return m_position; }
    void SetPosition(int position) { merrow::glue::Store(this, m_position, position); }

protected:
    HoldingSystemBuilder(int a, void* b) : merrow::glue::Forgets<JAX_BASE_BUILDER>(a, b) {}
    // Without an owner builder nothing happens; otherwise binds to the owner's part, then stores position and name.
    void InitCreate(OM::MethodicObject* owner, int position, const char* name);

private:
#define HoldingSystemBuilder_ATTRIBUTES(A)                                                                           \
    A(int, position)                                                                                                 \
    A(char*, holdingSystemName)
    MERROW_ATTRIBUTES(HoldingSystemBuilder_ATTRIBUTES);
};

class MERROW_API HoldingSystemBuilderFactory {
public:
    static HoldingSystemBuilder* Create(OM::MethodicObject* owner, int position, const char* name);
};

} // namespace VORN::CamBuilder
