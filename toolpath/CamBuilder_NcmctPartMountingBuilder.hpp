#pragma once
#include "framework/CamBuilder_Glue.hpp"
#include "kelmora/builder.hpp"
#include "framework/CamBuilder_CommitEntry.hpp"

class SELECT_OBJECT_list;
class NCMCT_lib;
class NCMCT;
struct NCMCT_setup_replace_s;

namespace VORN::CamBuilder {

extern MERROW_API int NcmctPartMountingBuilderClassId;

// How the parts of a setup are mounted on the machine tool: which parts, at which mounting coordinate system,
// with which positioning and on which layer. Commit fills the setup-replace record that the caller reads
// (GetSetupReplaceData); the setup itself is not changed.
class MERROW_API NcmctPartMountingBuilder : public merrow::glue::CommitEntry<JAX_BUILDER> {
    MERROW_OM_CLASS(NcmctPartMountingBuilder);

public:
    int validate_nothrow() override { return 0; }
    tag_t CommitImpl() override;
    char* ask_journal_class_name() override;
    void cascade_destroy() override;
    // A copy fills a record of its own.
    void post_copy() override;

    // The previous system is unhighlighted and blanked; the new one is shown, highlighted and gives the
    // record its mounting matrix. A tag that names no coordinate system raises 580106 and changes nothing.
    virtual void SetPartMountJunction(tag_t csys);
    tag_t GetPartMountJunction() const { return m_partMountJunction; }
    int GetPositioning() const { return m_positioning; }
    void SetPositioning(int positioning) { merrow::glue::Store(this, m_positioning, positioning); }
    int GetLayerOption() const { return m_layerOption; }
    void SetLayerOption(int option) { merrow::glue::Store(this, m_layerOption, option); }
    int GetLayer() const { return m_layer; }
    void SetLayer(int layer) { merrow::glue::Store(this, m_layer, layer); }
    SELECT_OBJECT_list* GetSelectionParts() const;
    NCMCT_setup_replace_s* GetSetupReplaceData() const { return m_setupReplaceData; }
    NCMCT_lib* GetNcmctLib() const;
    NCMCT* GetNcmct() const;

protected:
    NcmctPartMountingBuilder(int a, void* b) : CommitEntry(a, b) {}
    ~NcmctPartMountingBuilder() override;
    void InitCreate(const char* name);

private:
#define NcmctPartMountingBuilder_ATTRIBUTES(A)                                                                       \
    A(int, positioning)                                                                                              \
    A(tag_t, partMountJunction)                                                                                      \
    A(int, layerOption)                                                                                              \
    A(int, layer)                                                                                                    \
    A(merrow::glue::OwnedRef<SELECT_OBJECT_list>, selectionParts, MERROW_ALLOWED("VORN::SELECT_OBJECT_list"))        \
    A(NCMCT_setup_replace_s*, setupReplaceData)                                                                      \
    A(OM::Ref<NCMCT_lib>, ncmctLib, MERROW_ALLOWED("VORN::NCMCT_lib"))                                               \
    A(OM::Ref<NCMCT>, ncmct, MERROW_ALLOWED("VORN::NCMCT"))
    MERROW_ATTRIBUTES(NcmctPartMountingBuilder_ATTRIBUTES);
#define NcmctPartMountingBuilder_KEPT(K) K(owned, ownedRecord)
    MERROW_KEPT(NcmctPartMountingBuilder_KEPT);

    // Not an attribute: the record the builder made and frees. A builder destroyed while an undo may bring it
    // back keeps it until it is freed for good.
    NCMCT_setup_replace_s* m_ownedRecord = nullptr;
};

class MERROW_API NcmctPartMountingBuilderFactory {
public:
    static NcmctPartMountingBuilder* Create(const char* name);
};

} // namespace VORN::CamBuilder
