#pragma once
#include "groups_tools/CamBuilder_ToolBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int SolidToolBuilderClassId;

// A tool whose shape is a solid model: it adds the model's mounting junction and has no holder strings.
class MERROW_API SolidToolBuilder : public ToolBuilder {
    MERROW_OM_CLASS(SolidToolBuilder);

public:
    char* ask_journal_class_name() override;
    // 3775002 without a PARAM; 580105 for a junction that names no object, unless item 1197 holds it already.
    int validate_nothrow() override { return ValidateGroup(); }
    // The tool-part manager writes item 1197 from its junction first; this builder's junction, when edited since
    // it was read, is written last and stays. An unedited one, or one the manager's commit deleted, leaves the
    // manager's.
    tag_t CommitImpl() override;

    tag_t GetTLMountingJunction() const { return m_tlMountingJunction; }
    void SetTLMountingJunction(unsigned junction) { merrow::glue::StoreValue(this, m_tlMountingJunction, junction); }

protected:
    SolidToolBuilder(int a, void* b) : ToolBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);
    int AskCommitRefusal(bool raise) override;

private:
#define SolidToolBuilder_KEPT(K) K(read, tlMountingJunctionRead, ReadTLMountingJunction)
    MERROW_KEPT(SolidToolBuilder_KEPT);
    // Not an attribute: item 1197 as read at creation and after each commit, so that only an edit since then is
    // written over the manager's.
    tag_t m_tlMountingJunctionRead = NULL_TAG;
    tag_t ReadTLMountingJunction() const;

#define SolidToolBuilder_ATTRIBUTES(A) A(tag_t, tlMountingJunction)
    MERROW_ATTRIBUTES(SolidToolBuilder_ATTRIBUTES);
};

} // namespace VORN::CamBuilder
