#pragma once
#include "dostrel/ustring.hpp"
#include "framework/CamBuilder_Glue.hpp"
#include "kelmora/builder.hpp"

#include <vector>
#include "framework/CamBuilder_CommitEntry.hpp"

class VoskKvaroFbmEngine;

namespace VORN::CamBuilder {

extern MERROW_API int FeatureTeachingClassId;

// Extends the feature knowledge of the feature-based machining engine: feature types and recognition rules,
// a rule taught from faces and tried on their body. Every change is in memory until commit saves it; a builder
// that goes without a commit drops what was taught since the last save. Without an engine (no module root)
// every edit answers its first "not found" number and commit saves nothing.
class MERROW_API FeatureTeaching : public merrow::glue::CommitEntry<JAX_BUILDER> {
    MERROW_OM_CLASS(FeatureTeaching);

public:
    // 0, 3779903 (the name is taken) or 3779901 (no parent of that name).
    virtual int AddNewFeatureType(const UString& name, const UString& parent);
    // Changes nothing.
    virtual int RemoveFeatureType(const UString& name);
    // 0, 3779903 (the new name is taken) or 3779902 (no type of the old name).
    virtual int RenameFeatureType(const UString& oldName, const UString& newName);
    // 0, 3779904 (no such folder), 3779906 (the folder holds that name) or 3779902 (no such type).
    virtual int AddNewRule(const UString& name, const UString& folder, const UString& type);
    // Changes nothing.
    virtual int RemoveRule(const UString& path);
    // 0, 3779905 (no rule at the path) or 3779906 (its folder holds the new name).
    virtual int RenameRule(const UString& path, const UString& newName);
    // Stores the path; a recognition rule there gives its match options.
    virtual void SetRulePath(const UString& path);
    virtual std::vector<tag_t> GetFaces() const;
    virtual void SetFaces(const std::vector<tag_t>& faces);
    // Every face of the first face's body; none without a face.
    virtual std::vector<tag_t> GetAllFaces() const;
    // Teaches the rule at the rule path from the faces with the low four bits of the match options: 0, 3779905
    // (no recognition rule there) or 3779907 (no face).
    virtual int Teach();
    // Appends the features of the rule's type that the engine finds on the body's faces: 0, 3779905 (no
    // recognition rule with a feature type there) or 3779907 (no face).
    virtual int Test(std::vector<tag_t>& features);

    int validate_nothrow() override { return 0; }
    // Saves the knowledge; returns 0. A failed save raises and leaves the builder uncommitted.
    tag_t CommitImpl() override;
    char* ask_journal_class_name() override;
    // Teaching state off; without a commit, unsaved teaching is dropped.
    void cascade_destroy() override;

    // Beyond the faces the getter raises the index error; the setter appends at the length.
    tag_t GetFace(int index) const;
    void SetFace(int index, tag_t face);
    int GetFacesLength() const { return m_faces.size(); }
    void SetFacesLength(int length);
    UString GetRulePath() const { return UString(merrow::glue::Text(m_rulePath)); }
    int GetRuleMatchOptions() const { return m_ruleMatchOptions; }
    void SetRuleMatchOptions(int options) { merrow::glue::Store(this, m_ruleMatchOptions, options); }
    VoskKvaroFbmEngine* GetFbmEngine() const { return m_fbmEngine; }

protected:
    FeatureTeaching(int a, void* b) : CommitEntry(a, b) {}
    // Binds the part's engine and switches teaching on when there is a module root.
    void InitCreate(PART_part* part);

private:
    void SetRulePathImpl(const UString& path);

#define FeatureTeaching_ATTRIBUTES(A)                                                                                  \
    A(bool, modified)                                                                                                  \
    A(bool, committed)                                                                                                 \
    A(int, ruleMatchOptions)                                                                                           \
    A(OM::Vla<tag_t>, faces)                                                                                           \
    A(char*, rulePath)                                                                                                 \
    A(VoskKvaroFbmEngine*, fbmEngine)
    MERROW_ATTRIBUTES(FeatureTeaching_ATTRIBUTES);
#define FeatureTeaching_KEPT(K) K(owned, teachingBegun)
    MERROW_KEPT(FeatureTeaching_KEPT);

    // Not an attribute: whether the creation went through, so that the destruction ends the teaching it began.
    bool m_teachingBegun = false;
};

class MERROW_API FeatureTeachingFactory {
public:
    static FeatureTeaching* Create(PART_part* part);
};

} // namespace VORN::CamBuilder
