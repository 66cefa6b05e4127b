#pragma once
#include "milling/CamBuilder_NcmCompBuilder.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int NcmHoleMachiningEngRetClassId;
class InheritableToolDepBuilder;

// Move types; item 6100 holds: 0 inherited (or a code not listed), 1: 2000, 2: 500, 3: 200, 4: 400, 5: 0.
enum JA_NCM_HOLE_MACHINING_ENG_RET_eng_ret_types : int {};

// One engage or retract of cylinder and thread milling over its engage/retract data: the move type, and the
// height, minimum clearance and start from centre that some types use. The owner validates it (ValidateEngage
// or ValidateRetract) and then commits it.
class MERROW_API NcmHoleMachiningEngRet : public NcmCompBuilder {
    MERROW_OM_CLASS(NcmHoleMachiningEngRet);

public:
    char* ask_journal_class_name() override;
    // Writes nothing without engage/retract data.
    void CommitToImpl() override;

    virtual JA_NCM_HOLE_MACHINING_ENG_RET_eng_ret_types GetEngRetType() const { return m_engRetType; }
    virtual void SetEngRetType(JA_NCM_HOLE_MACHINING_ENG_RET_eng_ret_types type)
    {
        merrow::glue::StoreValue(this, m_engRetType, type);
    }
    // 0, or the first check of the move type that fails.
    virtual int ValidateEngage();
    // As ValidateEngage, a failure reported 50 higher.
    virtual int ValidateRetract();

    // Null for a builder over no engage/retract data.
    InheritableToolDepBuilder* GetHeight() const;
    InheritableToolDepBuilder* GetMinClearance() const;
    bool IsStartFromCenter() const { return m_startFromCenter; }
    void SetStartFromCenter(bool on) { merrow::glue::Store(this, m_startFromCenter, on); }
    bool IsCircularAvailable() const { return m_isCircularAvailable; }
    void SetCircularAvailable(bool on) { merrow::glue::Store(this, m_isCircularAvailable, on); }
    bool IsNoneAvailable() const { return m_isNoneAvailable; }
    void SetNoneAvailable(bool on) { merrow::glue::Store(this, m_isNoneAvailable, on); }

protected:
    NcmHoleMachiningEngRet(int a, void* b) : NcmCompBuilder(a, b) {}
    // Reads nothing and makes no sub-builders for an object that is no engage/retract data.
    void InitCreate(PARAM* object);

private:
#define NcmHoleMachiningEngRet_ATTRIBUTES(A)                                                                          \
    A(JA_NCM_HOLE_MACHINING_ENG_RET_eng_ret_types, engRetType)                                                        \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, height,                                                      \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, minClearance,                                                \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                  \
    A(bool, startFromCenter)                                                                                          \
    A(bool, isCircularAvailable)                                                                                      \
    A(bool, isNoneAvailable)
    MERROW_ATTRIBUTES(NcmHoleMachiningEngRet_ATTRIBUTES);
};

class MERROW_API NcmHoleMachiningEngRetFactory {
public:
    static NcmHoleMachiningEngRet* Create(PARAM* object);
};

} // namespace VORN::CamBuilder
