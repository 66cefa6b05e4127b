#pragma once
#include "contouring/CamBuilder_MultiBladeBaseGeometry.hpp"

class UICOMPJA_list;
struct CMEM_pool_s;

namespace VORN::CamBuilder {

extern MERROW_API int MultiBladeSplittersGeometryClassId;
class Splitter;

// The splitter blades of a PARAM, up to five, each with wall faces (types 7119 to 7123) and blend faces (7124 to
// 7128); it refers to the hub geometry. A commit stores the splitters in list order from the first type up.
class MERROW_API MultiBladeSplittersGeometry : public CamCiBaseBuilder {
    MERROW_OM_CLASS(MultiBladeSplittersGeometry);

public:
    char* ask_journal_class_name() override;
    // 3775002 without a PARAM.
    int validate_nothrow() override;
    void CommitToImpl() override;

    // The list of Splitter builders; null before InitCreate.
    UICOMPJA_list* GetSplitterList() const;
    int GetSplitterCount() const;
    MultiBladeBaseGeometry* GetHubBuilder() const { return m_hubBuilder.get(); }
    void SetHubBuilder(MultiBladeBaseGeometry* hub) { OM::SetReferencedObject(this, m_hubBuilderAttId, hub); }
    int GetArraysLength() const { return m_arraysLengh; }
    int GetMaxSplittersNumber() const { return m_maxSplittersNumber; }

protected:
    MultiBladeSplittersGeometry(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
    void SetArraysLength(int length) { merrow::glue::Store(this, m_arraysLengh, length); }
    void SetMaxSplittersNumber(int number) { merrow::glue::Store(this, m_maxSplittersNumber, number); }

private:
    // A splitter binds the PARAM of its owner.
    friend class Splitter;

    // A splitter per stored type pair with wall faces, in type order.
    virtual void ReadFromDatabase();
    virtual void WriteToDatabase(int type, CMEM_pool_s* pool, int count, const tag_t* faces);

#define MultiBladeSplittersGeometry_ATTRIBUTES(A)                                                                     \
    A(merrow::glue::OwnedRef<UICOMPJA_list>, splitterList, MERROW_ALLOWED("VORN::UICOMPJA_list"))                     \
    A(OM::Ref<MultiBladeBaseGeometry>, hubBuilder, MERROW_ALLOWED("VORN::CamBuilder::MultiBladeBaseGeometry"))       \
    A(int, arraysLengh)                                                                                              \
    A(int, maxSplittersNumber)
    MERROW_ATTRIBUTES(MultiBladeSplittersGeometry_ATTRIBUTES);
};

class MERROW_API MultiBladeSplittersGeometryFactory {
public:
    static MultiBladeSplittersGeometry* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
