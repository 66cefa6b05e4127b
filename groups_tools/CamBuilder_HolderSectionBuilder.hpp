#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

#include <vector>

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int HolderSectionBuilderClassId;
class InheritableDoubleBuilder;

// The sections of a milling tool's holder, bottom up (item 1062), and the holder offset (item 1049). A section is
// the core's object and is made and changed at once; the list's order and membership wait for CommitTo. Angles are
// shown in degrees; the sections keep radians.
class MERROW_API HolderSectionBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(HolderSectionBuilder);

public:
    virtual int GetHolderSectionsNumber() const { return m_sectionTag.size(); }
    // False for a section not in the list or gone.
    virtual bool Modify(tag_t tag, double first, double second, double angle, double fourth);
    // A new section at index (0 to the count); 0, and nothing made, for another index or when the core makes none.
    virtual tag_t Create(int index, double first, double second, double angle, double fourth);
    // Takes the section out of the list; the section itself stays. False when it is not in the list.
    virtual bool Delete(tag_t tag);
    virtual bool MoveUp(int index);
    virtual bool MoveDown(int index);
    // The count; above 0, arrays of the values in list order that the caller frees with SM_free (null ones are
    // passed over), else null arrays.
    virtual int GetAllHolderSection(double** firsts, double** seconds, double** angles, double** fourths);
    // Reads the list again and makes a new holder-offset builder; the one it replaces stays valid while this lives.
    virtual void InitData();
    // False for a section not in the list or gone; null outputs are passed over.
    virtual bool GetHolderSection(tag_t tag, double* first, double* second, double* angle, double* fourth) const;
    // The core's section check, its answer as the library's error number.
    virtual int ValidateHolderSection(double first, double second, double angle, double fourth);
    // 3776405 for a negative offset.
    virtual int ValidateOffset(double offset);
    virtual double GetAngleFromUpperDia(double lowerDiameter, double upperDiameter, double length);
    virtual double GetUpperDiaFromAngle(double lowerDiameter, double angle, double length);

    char* ask_journal_class_name() override;
    // 3775002 without PARAM; the offset, then each section in list order.
    int validate_nothrow() override;
    // Writes the list when it applies and either it or the stored one is not empty; then the offset.
    void CommitToImpl() override;
    void cascade_destroy() override;

    // An index outside the list raises the object manager's index error.
    tag_t GetSectionTag(int index) const;
    InheritableDoubleBuilder* GetTlHolderOffsetBuilder() const;
    int GetSelectedHolderSection() const { return m_selectedHolderSection; }
    void SetSelectedHolderSection(int index) { merrow::glue::Store(this, m_selectedHolderSection, index); }

protected:
    HolderSectionBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
    // Index equal to the count appends; beyond it raises.
    void SetSectionTag(int index, tag_t tag) { merrow::glue::SetTagElement(this, m_sectionTagAttId, index, tag); }
    int GetSectionTagArrayLength() const { return m_sectionTag.size(); }

private:
    virtual void SetArrayLength(int length);
    virtual int GetOutputError(int result);
    // -1 when absent.
    virtual int GetObjectIndex(tag_t tag) const;
    const tag_t* GetSectionTags() const { return static_cast<const tag_t*>(m_sectionTag.data); }
    void SetTlHolderOffsetBuilder(InheritableDoubleBuilder* builder);
    void implement_destroy();

#define HolderSectionBuilder_ATTRIBUTES(A)                                                                           \
    A(OM::Vla<tag_t>, sectionTag)                                                                                    \
    A(int, selectedHolderSection)                                                                                    \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, tlHolderOffsetBuilder,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))
    MERROW_ATTRIBUTES(HolderSectionBuilder_ATTRIBUTES);
#define HolderSectionBuilder_KEPT(K) K(retired, retiredOffsetBuilders)
    MERROW_KEPT(HolderSectionBuilder_KEPT);

    // Not an attribute: holder-offset builders InitData replaced, by tag; they go with this builder.
    std::vector<tag_t> m_retiredOffsetBuilders;
};

class MERROW_API HolderSectionBuilderFactory {
public:
    static HolderSectionBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
