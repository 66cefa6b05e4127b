#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

class LowerLimitPlane;
extern MERROW_API int LowerLimitClassId;

// The lower limit of the cut: its mode (item 226), the action at the limit (item 229) and the plane
// (item 1201). Operations of the older model and operations where item 226 does not apply have no
// plane and write nothing.
class MERROW_API LowerLimit : public CamCiBaseBuilder {
    MERROW_OM_CLASS(LowerLimit);

public:
    // What the plane's commit would refuse, where mode 2 writes it.
    int validate_nothrow() override { return CommitRefusal(); }
    // Mode 2 writes the plane; modes 0 and 1 let item 1201 inherit again.
    void CommitToImpl() override;
    char* ask_journal_class_name() override;

    // 0 without a plane builder.
    virtual tag_t GetPlane() const;
    virtual void SetPlane(tag_t plane);

    // 0: item 226 inherits; 1: it holds 0 or 2; 2: it holds 1, and the plane is written.
    int GetMode() const { return m_mode; }
    void SetMode(int mode) { merrow::glue::Store(this, m_mode, mode); }
    // 0, 1, 2: item 229 holds 1, 2, anything else.
    int GetAction() const { return m_action; }
    void SetAction(int action) { merrow::glue::Store(this, m_action, action); }
    LowerLimitPlane* GetPlaneBuilder() const;

protected:
    LowerLimit(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);
    void SetPlaneBuilder(LowerLimitPlane* builder);
    int AskCommitRefusal(bool raise) override;

private:
    bool HasLowerLimit() const;

#define LowerLimit_ATTRIBUTES(A)                                                                                     \
    A(merrow::glue::OwnedRef<LowerLimitPlane>, planeBuilder, MERROW_ALLOWED("VORN::CamBuilder::LowerLimitPlane"))  \
    A(int, mode)                                                                                                     \
    A(int, action)
    MERROW_ATTRIBUTES(LowerLimit_ATTRIBUTES);
};

class MERROW_API LowerLimitFactory {
public:
    static LowerLimit* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
