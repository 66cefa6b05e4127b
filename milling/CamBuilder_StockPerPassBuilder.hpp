#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int StockPerPassBuilderClassId;

// The stock left after each pass of a wire-EDM cut, cumulative; the items hold one increment per pass.
class MERROW_API StockPerPassBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(StockPerPassBuilder);

public:
    int validate_nothrow() override;
    // Writes the increments, padded to the maximum count with half the tool diameter; nothing once the
    // PARAM is gone.
    void CommitToImpl() override;
    char* ask_journal_class_name() override;
    // Reads the entries again, as at creation, so that a commit after a refresh does not write the entries read
    // before it over newer ones. Nothing without a PARAM.
    void UpdateData() override;

    virtual bool ModifyItem(int entry, double value);
    // Makes the list as long as passes a + b - 1 need; new entries step by half the tool diameter.
    virtual void UpdateList(int a, int b);

    int GetStockCount() const { return m_stock.size(); }
    // An entry outside the list raises the object manager's index error.
    double GetStockElement(int entry) const;
    double GetToolDiameter() const { return m_toolDiameter; }
    void SetToolDiameter(double diameter) { merrow::glue::Store(this, m_toolDiameter, diameter); }
    int GetMaximumCount() const { return m_maximumCount; }
    void SetMaximumCount(int count) { merrow::glue::Store(this, m_maximumCount, count); }
    int GetMinimumCount() const { return m_minimumCount; }
    void SetMinimumCount(int count) { merrow::glue::Store(this, m_minimumCount, count); }

protected:
    StockPerPassBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param, int passesIndex, int disIndex);

    int GetPassesIndex() const { return m_passesIndex; }
    void SetPassesIndex(int index) { merrow::glue::Store(this, m_passesIndex, index); }
    int GetDisIndex() const { return m_disIndex; }
    void SetDisIndex(int index) { merrow::glue::Store(this, m_disIndex, index); }
    void SetStockCount(int count) { merrow::glue::SetLength(this, m_stockAttId, count); }
    // An index equal to the length appends one element; beyond it raises.
    void SetStockElement(int entry, double value);

private:
    virtual void InitData();
    virtual bool AddNewItem(int after, double value);
    virtual bool DeleteItem(int entry);

#define StockPerPassBuilder_ATTRIBUTES(A)                                                                            \
    A(double, toolDiameter)                                                                                          \
    A(OM::Vla<double>, stock)                                                                                        \
    A(int, maximumCount)                                                                                             \
    A(int, minimumCount)                                                                                             \
    A(int, passesIndex)                                                                                              \
    A(int, disIndex)
    MERROW_ATTRIBUTES(StockPerPassBuilder_ATTRIBUTES);
};

class MERROW_API StockPerPassBuilderFactory {
public:
    static StockPerPassBuilder* Create(PARAM* param, int passesIndex, int disIndex);
};

} // namespace VORN::CamBuilder
