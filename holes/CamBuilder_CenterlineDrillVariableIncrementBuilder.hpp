#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int CenterlineDrillVariableIncrementBuilderClassId;

// The variable removal increments of centerline drilling: rows of (passes, increment) in two parallel arrays,
// kept in items 534 (passes) and 533 (increments), which hold six rows. Zero rows at the end are not shown; rows
// past the sixth live only here.
class MERROW_API CenterlineDrillVariableIncrementBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(CenterlineDrillVariableIncrementBuilder);

public:
    char* ask_journal_class_name() override;
    int validate_nothrow() override;
    // Writes six rows to each item that applies, padded with zero rows; nothing once the PARAM is gone.
    void CommitToImpl() override;

    // The length of the increments; a missing passes entry reads as 0.
    virtual int GetListLength();
    // False outside the rows; true only when both outputs were given.
    virtual bool GetListData(int row, int* passes, double* increment);
    // Appends a row.
    virtual bool SetListData(int passes, double increment);
    virtual bool UpdateListData(int row, int passes, double increment);
    virtual bool DeleteListData(int row);
    // Every row into the caller's arrays (a null one is left out); the number of rows.
    virtual int GetAllVariableIncrementData(int* passes, double* increments);
    // Reads the rows from the PARAM; no row there leaves the list as it is.
    virtual void InitData();

    int GetNumberPassesCount() const { return m_numberPasses.size(); }
    void SetNumberPassesCount(int count) { merrow::glue::SetLength(this, m_numberPassesAttId, count); }
    int GetNumberPassesElement(int index) const;
    // Index = length appends; beyond raises.
    void SetNumberPassesElement(int index, int value);
    int GetVariableIncrementCount() const { return m_variableIncrement.size(); }
    void SetVariableIncrementCount(int count) { merrow::glue::SetLength(this, m_variableIncrementAttId, count); }
    double GetVariableIncrementElement(int index) const;
    void SetVariableIncrementElement(int index, double value);
    int GetSelectedVariableIncrementItem() const { return m_selectedVariableIncrementItem; }
    void SetSelectedVariableIncrementItem(int row) { merrow::glue::Store(this, m_selectedVariableIncrementItem, row); }

protected:
    CenterlineDrillVariableIncrementBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
    virtual void SetArraysLength(int length);
    int PassesAt(int row) const { return row < m_numberPasses.size() ? m_numberPasses[row] : 0; }

#define CenterlineDrillVariableIncrementBuilder_ATTRIBUTES(A)                                                        \
    A(OM::Vla<int>, numberPasses)                                                                                    \
    A(OM::Vla<double>, variableIncrement)                                                                            \
    A(int, selectedVariableIncrementItem)
    MERROW_ATTRIBUTES(CenterlineDrillVariableIncrementBuilder_ATTRIBUTES);
};

class MERROW_API CenterlineDrillVariableIncrementBuilderFactory {
public:
    static CenterlineDrillVariableIncrementBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
