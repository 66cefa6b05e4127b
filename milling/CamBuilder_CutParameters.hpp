/*
 * Declares the group of cut settings that operations share: switches, tolerances, part stock and
 * clearances. InitCreate() loads it from a PARAM, and callers then change the plain values through
 * setters and the rest through the sub-builders. Committing the group does nothing, so an owner
 * has to carry changed values to the PARAM.
 */
#pragma once
#include "framework/CamBuilder_CamBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

// Forward declarations are enough here because the header handles these types only through
// pointers and references; code that calls into them needs their own headers.
class InheritableDoubleBuilder;
class InheritableToolDepBuilder;
class Inheritable2dLength;

extern MERROW_API int CutParametersClassId;

// The cut parameters every technology shares. The owning operation reads and writes their items;
// this group never writes to the PARAM itself.
class MERROW_API CutParameters : public CamBaseBuilder {
    MERROW_OM_CLASS(CutParameters);

public:
    // Empty on purpose: the sub-builders are not committed from here either.
    void CommitToImpl() override {}
    // A result of 0.0 can mean a zero tolerance or no tolerance builder at all; GetTolerances()
    // tells the two apart.
    virtual double GetPartInTol() const;
    // Without a tolerance builder the value is dropped silently, and the getter goes on returning
    // 0.0.
    virtual void SetPartInTol(double value);
    virtual double GetPartOutTol() const;
    virtual void SetPartOutTol(double value);
    // Appends to the builder's observer list, even an observer already listed.
    virtual void AddToObserverList(IGenericObserver* observer);

    char* ask_journal_class_name() override;

    PARAM* GetParamObject() const;
    // Does not reload anything. After a change of PARAM the switches and sub-builders still hold
    // what was read from the earlier one.
    void SetParamObject(PARAM* param);
    bool GetUseToolHolder() const { return m_useToolHolder; }
    void SetUseToolHolder(bool use) { merrow::glue::StoreValue(this, m_useToolHolder, use); }
    bool IsCheckIpwCollisions() const { return m_checkIpwCollisions; }
    void SetCheckIpwCollisions(bool check) { merrow::glue::StoreValue(this, m_checkIpwCollisions, check); }
    // InitCreate() does not read this value from the PARAM, so whoever needs it must set it with
    // SetIpwType().
    int GetIpwType() const { return m_ipwType; }
    void SetIpwType(int type) { merrow::glue::StoreValue(this, m_ipwType, type); }
    // Part stock and tolerances can be read by callers but replaced only inside the class, unlike
    // the clearances below, which have public setters.
    InheritableDoubleBuilder* GetPartStock() const;
    Inheritable2dLength* GetTolerances() const;
    InheritableToolDepBuilder* GetHolderClearance() const;
    void SetHolderClearance(InheritableToolDepBuilder* builder);
    InheritableToolDepBuilder* GetCheckSafeClearance() const;
    void SetCheckSafeClearance(InheritableToolDepBuilder* builder);
    InheritableToolDepBuilder* GetShankClearance() const;
    void SetShankClearance(InheritableToolDepBuilder* builder);
    InheritableToolDepBuilder* GetNeckClearance() const;
    void SetNeckClearance(InheritableToolDepBuilder* builder);

protected:
    CutParameters(int a, void* b) : CamBaseBuilder(a, b) {}
    // Raises an error for a null PARAM. It must run before the group is used, since the
    // constructor only forwards to the base class.
    void InitCreate(PARAM* param);

private:
    void SetPartStock(InheritableDoubleBuilder* builder);
    void SetTolerances(Inheritable2dLength* builder);
    // Rebinds an existing tool-dependent clearance to the PARAM, else creates it.
    InheritableToolDepBuilder* Rebound(InheritableToolDepBuilder* existing, PARAM* param, int index);

// One entry per stored attribute, giving its type and base name: partStock stands for m_partStock
// and m_partStockAttId in the .cpp. The PARAM is held by a plain OM::Ref, whereas the sub-builders
// use OwnedRef, because the group owns them but not the PARAM.
#define CutParameters_ATTRIBUTES(A)                                                                                  \
    A(OM::Ref<PARAM>, paramObject, MERROW_ALLOWED("VORN::PARAM"))                                                    \
    A(bool, useToolHolder)                                                                                           \
    A(bool, checkIpwCollisions)                                                                                      \
    A(int, ipwType)                                                                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, partStock,                                                   \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<Inheritable2dLength>, tolerances,                                                       \
      MERROW_ALLOWED("VORN::CamBuilder::Inheritable2dLength"))                                                       \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, holderClearance,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, checkSafeClearance,                                         \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, shankClearance,                                             \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, neckClearance,                                              \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))
    MERROW_ATTRIBUTES(CutParameters_ATTRIBUTES);
};

class MERROW_API CutParametersFactory {
public:
    // Needs a PARAM that is not null, from which the new group is loaded.
    static CutParameters* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
