#pragma once
#include "framework/CamBuilder_Glue.hpp"
#include "dostrel/ustring.hpp"
#include "kelmora/builder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int UdeParameterClassId;
class Ude;

// One parameter of a user-defined event; the typed subclasses hold the value.
class MERROW_API UdeParameter : public merrow::glue::Forgets<JAX_BASE_BUILDER> {
    MERROW_OM_CLASS(UdeParameter);

public:
    char* ask_journal_class_name() override;

    const char* GetParameterName() const { return merrow::glue::Text(m_parameterName); }
    void SetParameterName(const char* name) { merrow::glue::StoreText(this, m_parameterName, name); }
    UString GetParameterLabel() const { return UString(m_parameterLabel); }
    void SetParameterLabel(const UString& label) { merrow::glue::StoreText(this, m_parameterLabel, label.GetText()); }
    char GetParType() const { return static_cast<char>(m_parType); }
    void SetParType(char type) { merrow::glue::Store(this, m_parType, static_cast<int>(type)); }
    bool IsParameterOptional() const { return m_optionalParameter; }
    void SetParameterOptional(bool optional) { merrow::glue::Store(this, m_optionalParameter, optional); }
    bool IsActive() const { return m_active; }
    void SetActive(bool active) { merrow::glue::Store(this, m_active, active); }

protected:
    UdeParameter(int a, void* b) : merrow::glue::Forgets<JAX_BASE_BUILDER>(a, b) {}
    // Binds to the part of the owning event (or of the PARAM): the first step of every InitCreate.
    void BindTo(Ude* owner);
    void BindTo(PARAM* param);
    // The steps after the value, in their order.
    void StoreFields(const char* name, const UString& label, bool optional, bool active);
    // Every typed InitCreate: bind, store the value, then the common fields, in that order.
    template <class Owner, class StoreValue>
    void InitTyped(Owner* owner, StoreValue storeValue, const char* name, const UString& label, bool optional,
                   bool active)
    {
        BindTo(owner);
        storeValue();
        StoreFields(name, label, optional, active);
    }

private:
#define UdeParameter_ATTRIBUTES(A)                                                                                   \
    A(char*, parameterName)                                                                                          \
    A(char*, parameterLabel)                                                                                         \
    /* The type character, held as an int so that undo snapshots cover exactly the member. */                        \
    A(int, parType)                                                                                                  \
    A(bool, optionalParameter)                                                                                       \
    A(bool, active)
    MERROW_ATTRIBUTES(UdeParameter_ATTRIBUTES);
};

} // namespace VORN::CamBuilder

// In a registrant: both factories of a parameter that holds one value, on an event and on a PARAM.
#define MERROW_UDE_VALUE_FACTORIES(C, ValueType)                                                                     \
    MERROW_FACTORY(C,                                                                                                \
                   (Ude * owner, const char* name, const UString& label, bool optional, bool active, ValueType value), \
                   (owner, name, label, optional, active, value));                                                   \
    C* C##Factory::CreateFromParam(PARAM* param, const char* name, const UString& label, bool optional, bool active, \
                                   ValueType value)                                                                  \
    {                                                                                                                \
        return ::merrow::glue::Build<C>(                                                                             \
            [&](C* object) { object->InitCreateFromParam(param, name, label, optional, active, value); });          \
    }
