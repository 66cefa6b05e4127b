/*
 * Declares the builder that groups one inheritable angle with five plain settings. The angle is a
 * child builder held by an owning reference, which outside code can get but not replace. The
 * settings are direct values, read and stored through their own accessors.
 */
#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

// A forward declaration is enough for the pointers here; the .cpp includes the full type to create
// the child.
class InheritableDoubleBuilder;
extern MERROW_API int CleanupSettingsClassId;

// Cleanup settings: the angle between valley and steep (item 366) and the switches that the operation
// reads and writes.
class MERROW_API CleanupSettings : public CamCiBaseBuilder {
    MERROW_OM_CLASS(CleanupSettings);

public:
    char* ask_journal_class_name() override;

    InheritableDoubleBuilder* GetValleySteepAngleBuilder() const;
    int GetCleanupDiredSteep() const { return m_cleanupDiredSteep; }
    // An int, unlike the four switches after it, and stored without a range check. InitCreate sets
    // none of these five values.
    void SetCleanupDiredSteep(int value) { merrow::glue::Store(this, m_cleanupDiredSteep, value); }
    bool GetCleanupAutoSave() const { return m_cleanupAutoSave; }
    void SetCleanupAutoSave(bool value) { merrow::glue::Store(this, m_cleanupAutoSave, value); }
    bool GetCleanupDoubleContacts() const { return m_cleanupDoubleContacts; }
    void SetCleanupDoubleContacts(bool value) { merrow::glue::Store(this, m_cleanupDoubleContacts, value); }
    bool GetCleanupSteepAreas() const { return m_cleanupSteepAreas; }
    void SetCleanupSteepAreas(bool value) { merrow::glue::Store(this, m_cleanupSteepAreas, value); }
    bool GetExtraCrossMethod() const { return m_extraCrossMethod; }
    void SetExtraCrossMethod(bool value) { merrow::glue::Store(this, m_extraCrossMethod, value); }

protected:
    CleanupSettings(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);

private:
    // Private because InitCreate binds the child to item 366, and a child from outside could be
    // bound to another item.
    void SetValleySteepAngleBuilder(InheritableDoubleBuilder* builder);

// One list of type and name pairs describes the stored state. A name such as cleanupAutoSave
// becomes the member m_cleanupAutoSave, so a rename here must be carried into the accessors.
#define CleanupSettings_ATTRIBUTES(A)                                                                                \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, valleySteepAngleBuilder,                                     \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(int, cleanupDiredSteep)                                                                                        \
    A(bool, cleanupAutoSave)                                                                                         \
    A(bool, cleanupDoubleContacts)                                                                                   \
    A(bool, cleanupSteepAreas)                                                                                       \
    A(bool, extraCrossMethod)
    MERROW_ATTRIBUTES(CleanupSettings_ATTRIBUTES);
};

// Outside code gets its instance here, since the constructor and InitCreate are protected.
class MERROW_API CleanupSettingsFactory {
public:
    static CleanupSettings* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
