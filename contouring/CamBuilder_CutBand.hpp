#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int CutBandClassId;
class InheritableDoubleBuilder;

// 0 or 1 (item 7141).
enum JA_CUT_BAND_types : int {};

// The band blend finishing cuts in: distances below and above (items 7137, 7138) and numbers of passes below and
// above (7139, 7140). Every item is read and written whatever its status.
class MERROW_API CutBand : public CamCiBaseBuilder {
    MERROW_OM_CLASS(CutBand);

public:
    char* ask_journal_class_name() override;
    // Whatever the type: 3776504 for a negative distance, then 3775801 for a negative count.
    int validate_nothrow() override;
    void CommitToImpl() override;
    void UpdateData() override;

    // 1 when stored 1, else 0.
    virtual JA_CUT_BAND_types GetType();
    // 0 or 1, not logged for undo; other values are ignored.
    virtual void SetType(JA_CUT_BAND_types type);

    InheritableDoubleBuilder* GetRegionBandBotDist() const;
    InheritableDoubleBuilder* GetRegionBandTopDist() const;
    int GetRegionBandBotNum() const { return m_regionBandBotNum; }
    void SetRegionBandBotNum(int count) { merrow::glue::Store(this, m_regionBandBotNum, count); }
    int GetRegionBandTopNum() const { return m_regionBandTopNum; }
    void SetRegionBandTopNum(int count) { merrow::glue::Store(this, m_regionBandTopNum, count); }

protected:
    CutBand(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
    void SetRegionBandBotDist(InheritableDoubleBuilder* builder);
    void SetRegionBandTopDist(InheritableDoubleBuilder* builder);

private:
    void Initialize() override;

#define CutBand_ATTRIBUTES(A)                                                                                        \
    A(int, type)                                                                                                     \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, regionBandBotDist,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, regionBandTopDist,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(int, regionBandBotNum)                                                                                         \
    A(int, regionBandTopNum)
    MERROW_ATTRIBUTES(CutBand_ATTRIBUTES);
};

class MERROW_API CutBandFactory {
public:
    static CutBand* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
