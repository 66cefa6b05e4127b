/*
 * Holds the events of one pass and method as plain stored values plus three object references. The
 * factory passes its arguments to InitCreate, and the accessors then read or replace single
 * values. Validation and commit do no work here, so whatever the setters store stays in this
 * object until other code reads it.
 */
#pragma once
#include "framework/CamBuilder_CamBuilder.hpp"

class PARAM;
class UICOMPJA_list;

namespace VORN::CamBuilder {

extern MERROW_API int InPathEventSetDataClassId;
class UdeSet;

// The in-path event record of one pass and method of a wire-EDM operation; its owner writes it.
class MERROW_API InPathEventSetData : public CamBuilder {
    MERROW_OM_CLASS(InPathEventSetData);

public:
    char* ask_journal_class_name() override;
    // Reports 0 for whatever is stored; pass, method and status are not range-checked.
    int validate_nothrow() override { return 0; }
    tag_t CommitImpl() override { return 0; }

    int GetPass() const { return m_pass; }
    void SetPass(int pass) { merrow::glue::Store(this, m_pass, pass); }
    int GetMethod() const { return m_method; }
    void SetMethod(int method) { merrow::glue::Store(this, m_method, method); }
    int GetStatus() const { return m_status; }
    void SetStatus(int status) { merrow::glue::Store(this, m_status, status); }
    // The tag given at creation or by SetUdeSet. It is separate from the object that
    // GetUdeSetBuilder returns, and setting one leaves the other as it was.
    tag_t GetUdeSet() const { return m_udeSet; }
    void SetUdeSet(tag_t entity) { merrow::glue::StoreValue(this, m_udeSet, entity); }
    // Defined in the .cpp, where PARAM is a complete type; this header just forward-declares it.
    PARAM* GetParamObject() const;
    void SetParamObject(PARAM* param);
    UICOMPJA_list* GetInPathEventList() const;
    UdeSet* GetUdeSetBuilder() const;

protected:
    InPathEventSetData(int a, void* b) : CamBuilder(a, b) {}
    void InitCreate(PARAM* param, int pass, int method, tag_t entity, int status);

private:
// Each entry yields a member and, for references, an attribute id: paramObject gives m_paramObject
// and m_paramObjectAttId. The PARAM is merely referred to, while the list and the UdeSet builder
// are owned.
#define InPathEventSetData_ATTRIBUTES(A)                                                                             \
    A(OM::Ref<PARAM>, paramObject, MERROW_ALLOWED("VORN::PARAM"))                                                    \
    A(merrow::glue::OwnedRef<UICOMPJA_list>, inPathEventList, MERROW_ALLOWED("VORN::UICOMPJA_list"))                 \
    A(merrow::glue::OwnedRef<UdeSet>, udeSetBuilder, MERROW_ALLOWED("VORN::CamBuilder::UdeSet"))                     \
    A(int, pass)                                                                                                     \
    A(int, method)                                                                                                   \
    A(tag_t, udeSet)                                                                                                 \
    A(int, status)
    MERROW_ATTRIBUTES(InPathEventSetData_ATTRIBUTES);
};

class MERROW_API InPathEventSetDataFactory {
public:
    static InPathEventSetData* Create(PARAM* param, int pass, int method, tag_t entity, int status);
};

} // namespace VORN::CamBuilder
