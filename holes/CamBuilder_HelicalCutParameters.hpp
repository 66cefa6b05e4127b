#pragma once
#include "corvane/param.hpp"
#include "framework/CamBuilder_Inheritable2dLength.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "holes/CamBuilder_VerticalPosition.hpp"
#include "milling/CamBuilder_CutParameters.hpp"

namespace VORN::CamBuilder {

// The cut parameters cylinder and thread milling share: the cut direction of item 405, an offset at the
// top (7221, 7222) and at the bottom (7223, 7224) of the feature, and continuous cutting (7234). Not
// registered itself: each of the two classes registers these attributes as its own, so each needs its
// own instance of this base; Direction is its cut-direction enumeration.
template <class Direction>
class MERROW_API HelicalCutParameters : public CutParameters {
public:
    // 1 when item 405 holds 2, else 0.
    virtual Direction GetCutDirection() const { return static_cast<Direction>(m_cutDirection == 2 ? 1 : 0); }
    // Not logged for undo: the choice stays through an undo of the step.
    virtual void SetCutDirection(Direction direction) { m_cutDirection = direction == 1 ? 2 : 1; }

    // Writes the items without a validation of its own; nothing once the PARAM is gone.
    void CommitToImpl() override
    {
        PARAM* param = GetParamObject();
        if (!param)
            return;
        param->set_int(405, m_cutDirection);
        CommitOwned(GetTopOffset());
        CommitOwned(GetBottomOffset());
        CommitOwned(GetPartStock());
        CommitOwned(GetTolerances());
        param->set_int(7234, m_continuousCut ? 1 : 0);
    }

    VerticalPosition* GetTopOffset() const { return m_topOffset.get(); }
    VerticalPosition* GetBottomOffset() const { return m_bottomOffset.get(); }
    bool GetContinuousCut() const { return m_continuousCut; }
    void SetContinuousCut(bool continuous) { merrow::glue::StoreValue(this, m_continuousCut, continuous); }

protected:
    HelicalCutParameters(int a, void* b) : CutParameters(a, b) {}

    // A null PARAM raises -1 as the common cut parameters do. Run again, it reads the items into the
    // offsets it made before.
    void InitCreate(PARAM* param)
    {
        CutParameters::InitCreate(param);
        const int direction = param->ask_int(405);
        merrow::glue::Store(this, m_cutDirection, direction == 0 ? 1 : direction);
        InitOffset(GetTopOffset(), m_topOffsetAttId, param, 7221, 7222);
        InitOffset(GetBottomOffset(), m_bottomOffsetAttId, param, 7223, 7224);
        SetContinuousCut(param->ask_int(7234) != 0);
    }

#define HelicalCutParameters_ATTRIBUTES(A)                                                                           \
    A(int, cutDirection)                                                                                             \
    A(merrow::glue::OwnedRef<VerticalPosition>, topOffset, MERROW_ALLOWED("VORN::CamBuilder::VerticalPosition"))     \
    A(merrow::glue::OwnedRef<VerticalPosition>, bottomOffset, MERROW_ALLOWED("VORN::CamBuilder::VerticalPosition"))  \
    A(bool, continuousCut)
    MERROW_ATTRIBUTES(HelicalCutParameters_ATTRIBUTES);

private:
    void InitOffset(VerticalPosition* existing, const OM::AttributeId& att, PARAM* param, int optionIndex,
                    int valueIndex)
    {
        if (existing)
            existing->UpdateData();
        else
            OM::SetReferencedObject(this, att, VerticalPositionFactory::Create(param, optionIndex, valueIndex));
    }
    // An owned builder commits with the owner's skip flag.
    void CommitOwned(CamBaseBuilder* builder)
    {
        if (!builder)
            return;
        builder->SetSkipValidationOnCommit(CanSkipValidationOnCommit());
        builder->CommitTo();
    }
};

} // namespace VORN::CamBuilder
