/*
 * Declares the builder that groups four inheritable distances with one plain integer. The
 * distances are child builders held by owning references, which outside code can get but not
 * replace. The integer is a direct value, read and stored through its accessors.
 */
#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

// A forward declaration is enough for the pointers here; the .cpp includes the full type to create
// the children.
class InheritableDoubleBuilder;
extern MERROW_API int CleanupOutputClassId;

// Output of cleanup passes: the overlap and merge distances of valley and steep cleanup (items 367 to
// 370) and the cleanup geometry type, which the operation reads and writes.
class MERROW_API CleanupOutput : public CamCiBaseBuilder {
    MERROW_OM_CLASS(CleanupOutput);

public:
    char* ask_journal_class_name() override;

    InheritableDoubleBuilder* GetValleyOverlapDistBuilder() const;
    InheritableDoubleBuilder* GetValleyMergeDistBuilder() const;
    InheritableDoubleBuilder* GetSteepOverlapDistBuilder() const;
    InheritableDoubleBuilder* GetSteepMergeDistBuilder() const;
    int GetCleanupGeomType() const { return m_cleanupGeomType; }
    // The value is stored as given, with no range check, and InitCreate does not set it.
    void SetCleanupGeomType(int value) { merrow::glue::Store(this, m_cleanupGeomType, value); }

protected:
    CleanupOutput(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);

private:
    // These setters are private because InitCreate pairs each child with its item number, and a
    // child from outside could be bound to another item.
    void SetValleyOverlapDistBuilder(InheritableDoubleBuilder* builder);
    void SetValleyMergeDistBuilder(InheritableDoubleBuilder* builder);
    void SetSteepOverlapDistBuilder(InheritableDoubleBuilder* builder);
    void SetSteepMergeDistBuilder(InheritableDoubleBuilder* builder);

// One list of type and name pairs describes the stored state. Each name also yields the
// identifiers used elsewhere: valleyMergeDistBuilder becomes m_valleyMergeDistBuilder and
// m_valleyMergeDistBuilderAttId, so a rename here must be carried into the accessors.
#define CleanupOutput_ATTRIBUTES(A)                                                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, valleyOverlapDistBuilder,                                    \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, valleyMergeDistBuilder,                                      \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, steepOverlapDistBuilder,                                     \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, steepMergeDistBuilder,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(int, cleanupGeomType)
    MERROW_ATTRIBUTES(CleanupOutput_ATTRIBUTES);
};

// Outside code gets its instance here, since the constructor and InitCreate are protected.
class MERROW_API CleanupOutputFactory {
public:
    static CleanupOutput* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
