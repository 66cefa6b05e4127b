#pragma once
#include "dostrel/ustring.hpp"
#include "framework/CamBuilder_Glue.hpp"
#include "kelmora/builder.hpp"

#include <vector>
#include "framework/CamBuilder_CommitEntry.hpp"

class VoskKvaroFbmEngine;

namespace VORN::CamBuilder {

extern MERROW_API int OperationTeachingClassId;

// Teaches the machining of one feature: the operations that machine it become inference rules of a rule
// library of the feature-based machining engine. Saved at commit, dropped by a destruction without one; without
// an engine (no module root) Teach answers 3779951 and commit saves nothing.
class MERROW_API OperationTeaching : public merrow::glue::CommitEntry<JAX_BUILDER> {
    MERROW_OM_CLASS(OperationTeaching);

public:
    virtual std::vector<tag_t> GetOperations() const;
    virtual void SetOperations(const std::vector<tag_t>& operations);
    // Appends the names of the inference rules made: 0, 3779951 (no library at the path), 3779952 (no feature)
    // or 3779953 (no operation).
    virtual int Teach(std::vector<UString>& rules);

    int validate_nothrow() override { return 0; }
    // Saves the knowledge; returns 0. A failed save raises and leaves the builder uncommitted.
    tag_t CommitImpl() override;
    char* ask_journal_class_name() override;
    // Teaching state off; without a commit, unsaved teaching is dropped.
    void cascade_destroy() override;

    tag_t GetFeature() const { return m_feature; }
    void SetFeature(tag_t feature) { merrow::glue::Store(this, m_feature, feature); }
    // Beyond the operations the getter raises the index error; the setter appends at the length.
    tag_t GetOperation(int index) const;
    void SetOperation(int index, tag_t operation);
    int GetOperationsLength() const { return m_operations.size(); }
    void SetOperationsLength(int length);
    UString GetLibraryPath() const { return UString(merrow::glue::Text(m_libraryPath)); }
    void SetLibraryPath(const UString& path) { merrow::glue::StoreText(this, m_libraryPath, path.c_str()); }
    VoskKvaroFbmEngine* GetFbmEngine() const { return m_fbmEngine; }

protected:
    OperationTeaching(int a, void* b) : CommitEntry(a, b) {}
    // Binds the part's engine and switches teaching on when there is a module root.
    void InitCreate(PART_part* part);

private:
#define OperationTeaching_ATTRIBUTES(A)                                                                                \
    A(bool, modified)                                                                                                  \
    A(bool, committed)                                                                                                 \
    A(tag_t, feature)                                                                                                  \
    A(OM::Vla<tag_t>, operations)                                                                                      \
    A(char*, libraryPath)                                                                                              \
    A(VoskKvaroFbmEngine*, fbmEngine)
    MERROW_ATTRIBUTES(OperationTeaching_ATTRIBUTES);
#define OperationTeaching_KEPT(K) K(owned, teachingBegun)
    MERROW_KEPT(OperationTeaching_KEPT);

    // Not an attribute: whether the creation went through, so that the destruction ends the teaching it began.
    bool m_teachingBegun = false;
};

class MERROW_API OperationTeachingFactory {
public:
    static OperationTeaching* Create(PART_part* part);
};

} // namespace VORN::CamBuilder
