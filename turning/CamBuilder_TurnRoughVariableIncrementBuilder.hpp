#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int TurnRoughVariableIncrementBuilderClassId;

// The chip-control increments of rough turning: rows of (passes, increment) in two parallel arrays, kept in
// items 2857 (passes) and 2858 (increments) padded with zero rows to the maximum.
class MERROW_API TurnRoughVariableIncrementBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(TurnRoughVariableIncrementBuilder);

public:
    char* ask_journal_class_name() override;
    void post_copy() override;
    int validate_nothrow() override;
    // Writes every row, padded with zero rows to the maximum; nothing while the stored rows were not read.
    void CommitToImpl() override;
    // Reads the rows again, as at creation, so that a commit after a refresh does not write the rows read
    // before it over newer ones. Nothing without a PARAM.
    void UpdateData() override;

    // Raises 3775001 when the two arrays differ in length.
    virtual int GetItemsNumber();
    virtual bool ModifySelectedItem(int row, int passes, double increment);
    // Raises 3775001 at the maximum; false for a position outside 0 to the row count, or while unread.
    virtual bool AddNewItem(int row, int passes, double increment);
    // False for an empty list or a negative row; a row past the end removes nothing.
    virtual bool DeleteSelectedItem(int row);
    virtual bool MoveUpSelectedItem(int row);
    virtual bool MoveDownSelectedItem(int row);
    // Every row into the caller's arrays, sized by GetItemsNumber.
    virtual void GetAllData(int* passes, double* increments);

    int GetNumberOfPassesCount() const { return m_numberOfPasses.size(); }
    int GetIncrementCount() const { return m_increment.size(); }
    int GetNumberOfPassesElement(int index) const;
    double GetIncrementElement(int index) const;
    int GetMaxItemsNum() const { return m_maxItemsNum; }
    void SetMaxItemsNum(int count) { merrow::glue::Store(this, m_maxItemsNum, count); }
    int GetSelectedItem() const { return m_selectedItem; }
    void SetSelectedItem(int row) { merrow::glue::Store(this, m_selectedItem, row); }
    bool GetHasOneDefaultItem() const { return m_hasOneDefaultItem; }
    void SetHasOneDefaultItem(bool has) { merrow::glue::Store(this, m_hasOneDefaultItem, has); }

protected:
    TurnRoughVariableIncrementBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
    void SetNumberOfPassesElement(int index, int value);
    void SetIncrementElement(int index, double value);
    void SetNumberOfPassesCount(int count) { merrow::glue::SetLength(this, m_numberOfPassesAttId, count); }
    void SetIncrementCount(int count) { merrow::glue::SetLength(this, m_incrementAttId, count); }
    void SwapRows(int a, int b);
    bool ItemsApply();
    // The used rows of the items into the list (which is empty on entry), or none and unread.
    void ReadRows(PARAM& param);
    void SetUnread(bool unread) { merrow::glue::StoreKept(this, &TurnRoughVariableIncrementBuilder::m_unread, unread); }

#define TurnRoughVariableIncrementBuilder_ATTRIBUTES(A)                                                              \
    A(OM::Vla<int>, numberOfPasses)                                                                                  \
    A(OM::Vla<double>, increment)                                                                                    \
    A(int, maxItemsNum)                                                                                              \
    A(bool, hasOneDefaultItem)                                                                                       \
    A(int, selectedItem)
    MERROW_ATTRIBUTES(TurnRoughVariableIncrementBuilder_ATTRIBUTES);
#define TurnRoughVariableIncrementBuilder_KEPT(K) K(logged, unread)
    MERROW_KEPT(TurnRoughVariableIncrementBuilder_KEPT);

    // Not an attribute: the PARAM held rows in arrays of different lengths, so none were read; the list
    // neither grows nor writes back, so those rows stay as stored. Set at creation and by a refresh; a copy
    // takes the original's, an undo gives back the value a refresh replaced.
    bool m_unread = false;
};

class MERROW_API TurnRoughVariableIncrementBuilderFactory {
public:
    static TurnRoughVariableIncrementBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
