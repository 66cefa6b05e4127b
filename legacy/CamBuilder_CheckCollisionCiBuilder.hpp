#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int CheckCollisionCiBuilderClassId;

// The collision-check switch of item 5550. Nothing in the library makes one: the owner of the optimisation
// group that refers to it creates and commits it.
class MERROW_API CheckCollisionCiBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(CheckCollisionCiBuilder);

public:
    // 3775002 without a PARAM.
    int validate_nothrow() override;
    // Validates unless the skip flag is set, then writes item 5550.
    void CommitToImpl() override;
    // Rereads item 5550, dropping an uncommitted change.
    void UpdateData() override;
    char* ask_journal_class_name() override;

    bool IsCheckCollision() const { return m_checkCollision; }
    void SetCheckCollision(bool check) { merrow::glue::Store(this, m_checkCollision, check); }

protected:
    CheckCollisionCiBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
#define CheckCollisionCiBuilder_ATTRIBUTES(A) A(bool, checkCollision)
    MERROW_ATTRIBUTES(CheckCollisionCiBuilder_ATTRIBUTES);
};

class MERROW_API CheckCollisionCiBuilderFactory {
public:
    static CheckCollisionCiBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
