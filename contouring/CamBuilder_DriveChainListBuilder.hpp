#pragma once
#include "framework/CamBuilder_CamBaseBuilder.hpp"

#include <vector>

class PARAM;
class UICOMPJA_list;

namespace VORN::CamBuilder {

extern MERROW_API int DriveChainListBuilderClassId;
class DmCurveBuilder;

// A holder of a curve drive's chain list, for the dialog.
class MERROW_API DriveChainListBuilder : public CamBaseBuilder {
    MERROW_OM_CLASS(DriveChainListBuilder);

public:
    int validate_nothrow() override;
    // Validates unless the skip flag is set; writes nothing.
    void CommitToImpl() override;
    void cascade_destroy() override;

    PARAM* GetParamObject() const;
    UICOMPJA_list* GetJAList() const;
    DmCurveBuilder* GetParentBuilder() const;
    void SetParamObject(PARAM* param);
    // A list it replaces goes with this builder unless something else holds it then.
    void SetJAList(UICOMPJA_list* list);
    void SetParentBuilder(DmCurveBuilder* builder);

protected:
    DriveChainListBuilder(int a, void* b) : CamBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param, UICOMPJA_list* list, DmCurveBuilder* parent);

private:
    void implement_destroy();

#define DriveChainListBuilder_ATTRIBUTES(A)                                                                          \
    A(OM::Ref<PARAM>, paramObject, MERROW_ALLOWED("VORN::PARAM"))                                                    \
    A(OM::Ref<UICOMPJA_list>, jaList, MERROW_ALLOWED("VORN::UICOMPJA_list"))                                         \
    A(OM::Ref<DmCurveBuilder>, parentBuilder, MERROW_ALLOWED("VORN::CamBuilder::DmCurveBuilder"))
    MERROW_ATTRIBUTES(DriveChainListBuilder_ATTRIBUTES);
#define DriveChainListBuilder_KEPT(K) K(retired, replacedLists)
    MERROW_KEPT(DriveChainListBuilder_KEPT);

    // Not an attribute: the lists SetJAList replaced, by tag; the last holder of one may have let it go already.
    std::vector<tag_t> m_replacedLists;
};

class MERROW_API DriveChainListBuilderFactory {
public:
    static DriveChainListBuilder* Create(PARAM* param, UICOMPJA_list* list, DmCurveBuilder* parent);
};

} // namespace VORN::CamBuilder
