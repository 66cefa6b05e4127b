#pragma once
#include "dostrel/text.hpp"
#include "framework/CamBuilder_Glue.hpp"
#include "kelmora/builder.hpp"
#include "framework/CamBuilder_CommitEntry.hpp"

class SELECT_OBJECT_list;

namespace VORN::CamBuilder {

extern MERROW_API int GeneralPropertiesBuilderClassId;

// Renames a selected CAM object (operation, group, tool or method) and lists information about it.
class MERROW_API GeneralPropertiesBuilder : public merrow::glue::CommitEntry<JAX_BUILDER> {
    MERROW_OM_CLASS(GeneralPropertiesBuilder);

public:
    // The new name; empty until the caller sets it.
    virtual const TEXT_s* GetName();
    virtual void SetName(const TEXT_s* name);
    // Lists the first selected object; 0.
    virtual int Information();

    // Renames the first selected object when its name is not fixed, differs and is valid; always 0.
    tag_t CommitImpl() override;
    int validate_nothrow() override { return 0; }
    char* ask_journal_class_name() override { return SM_string_copy("Cam.CamGeneralPropertiesBuilder"); }

    SELECT_OBJECT_list* GetSelectedObjects() const;

protected:
    GeneralPropertiesBuilder(int a, void* b) : CommitEntry(a, b) {}
    void InitCreate(PART_part* part, int count, const unsigned int* tags);

private:
    void SetSelectedObjects(SELECT_OBJECT_list* list);
    // The first selected object's tag, 0 when nothing is selected.
    tag_t GetCamObject() const;

    // Owned: the list was made for this builder and goes with it.
#define GeneralPropertiesBuilder_ATTRIBUTES(A)                                                                       \
    A(merrow::glue::OwnedRef<SELECT_OBJECT_list>, selectedObjects, MERROW_ALLOWED("VORN::SELECT_OBJECT_list"))       \
    A(merrow::glue::WideText, name)
    MERROW_ATTRIBUTES(GeneralPropertiesBuilder_ATTRIBUTES);
};

class MERROW_API GeneralPropertiesBuilderFactory {
public:
    static GeneralPropertiesBuilder* Create(PART_part* part, int count, const unsigned int* tags);
};

} // namespace VORN::CamBuilder
