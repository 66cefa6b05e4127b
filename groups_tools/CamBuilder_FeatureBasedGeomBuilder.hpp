#pragma once
#include "groups_tools/CamBuilder_FeatureGeomBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int FeatureBasedGeomBuilderClassId;

// A geometry group of feature-based machining: the geometry group with the name of its geometry parent (item
// 5225) and the number of its feature types (item 5226, read only).
class MERROW_API FeatureBasedGeomBuilder : public FeatureGeomBuilder {
    MERROW_OM_CLASS(FeatureBasedGeomBuilder);

public:
    char* ask_journal_class_name() override;
    // Validates whatever the skip flag says, commits the group and writes the geometry parent (empty when unset).
    tag_t CommitImpl() override;

    // Empty when unset.
    const char* GetGeomParentStringValue() const { return merrow::glue::Text(m_geomParentStringValue); }
    void SetGeomParentStringValue(const char* value) { merrow::glue::StoreText(this, m_geomParentStringValue, value); }
    int GetFeatureTypesStringArrayCount() const { return m_featureTypesStringArrayCount; }
    void SetFeatureTypesStringArrayCount(int count)
    {
        merrow::glue::Store(this, m_featureTypesStringArrayCount, count);
    }

protected:
    FeatureBasedGeomBuilder(int a, void* b) : FeatureGeomBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
#define FeatureBasedGeomBuilder_ATTRIBUTES(A)                                                                        \
    A(char*, geomParentStringValue)                                                                                  \
    A(int, featureTypesStringArrayCount)
    MERROW_ATTRIBUTES(FeatureBasedGeomBuilder_ATTRIBUTES);
};

class MERROW_API FeatureBasedGeomBuilderFactory {
public:
    static FeatureBasedGeomBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
