#pragma once
#include "framework/CamBuilder_ParamBuilder.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int CamListBuilderClassId;

// Reads and writes tag-list items of a PARAM directly: every write reaches the PARAM at once.
class MERROW_API CamListBuilder : public ParamBuilder {
    MERROW_OM_CLASS(CamListBuilder);

public:
    char* ask_journal_class_name() override;
    int validate_nothrow() override;
    // Validates and returns the PARAM's tag; the list operations have already written.
    tag_t CommitImpl() override;

    virtual int GetDataObjectCount(int index);
    // A new array of the item's tags that the caller frees with SM_free; null when the item is empty.
    virtual void GetDataObjects(int index, int* count, unsigned** objects);
    // Replaces the item's tags; a count of 0 leaves the item as it is. A tag naming no object that the item does
    // not already hold raises 580105 and leaves the item as it is.
    virtual void SetDataObjects(int index, int count, unsigned* objects);
    virtual unsigned GetFirstDataObject(int index);

protected:
    CamListBuilder(int a, void* b) : ParamBuilder(a, b) {}
    void InitCreate(PARAM* param);
};

class MERROW_API CamListBuilderFactory {
public:
    static CamListBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
