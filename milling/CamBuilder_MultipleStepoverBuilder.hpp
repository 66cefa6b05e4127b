#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int MultipleStepoverBuilderClassId;

// Rows of (passes, distance, intent) kept in an int array item and a tool-dependent real array item.
// The items hold a fixed number of rows; empty rows at the end are not shown.
class MERROW_API MultipleStepoverBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(MultipleStepoverBuilder);

public:
    int validate_nothrow() override;
    // Writes every row, padded with empty rows to the maximum count; nothing once the PARAM is gone.
    void CommitToImpl() override;
    char* ask_journal_class_name() override;
    // Reads the rows again, as at creation, so that a commit after a refresh does not write the rows read
    // before it over newer ones; the maximum count an owner set stays. Nothing without a PARAM.
    void UpdateData() override;

    virtual int GetItemsNumber();
    virtual bool ModifyItem(int row, int passes, double distance, int intent);
    // A position outside the rows appends.
    virtual bool AddNewItem(int position, int passes, double distance, int intent);
    virtual bool DeleteItem(int row);
    virtual bool MoveUpItem(int row);
    virtual bool MoveDownItem(int row);
    // Whether the distance item inherits from a group; a PARAM deleted since raises 3775002.
    virtual bool IsDistanceInheritable();
    virtual int GetNumberOfStepovers();
    // The row's values (intent 0 when the list keeps none); false outside the rows.
    virtual bool GetItem(int row, int* passes, double* distance, int* intent);

    int GetNumberOfPassesElement(int row) const;
    double GetDistanceElement(int row) const;
    int GetIntentElement(int row) const;
    int GetMaximumCount() const { return m_maximumCount; }
    void SetMaximumCount(int count) { merrow::glue::Store(this, m_maximumCount, count); }
    int GetMinimumCount() const { return m_minimumCount; }
    void SetMinimumCount(int count) { merrow::glue::Store(this, m_minimumCount, count); }
    int GetSelectedItem() const { return m_selectedItem; }
    void SetSelectedItem(int row) { merrow::glue::Store(this, m_selectedItem, row); }
    bool IsIntentAvailable() const { return m_isIntentAvailable; }

protected:
    MultipleStepoverBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // 580100 for a maximum no array item can hold, which the commit refuses whatever the skip flag says.
    int AskCommitRefusal(bool raise) override;
    // A null PARAM raises 3775002; the first form keeps intents.
    void InitCreate(PARAM* param, int passesIndex, int disIndex);
    void InitCreate(PARAM* param, int passesIndex, int disIndex, bool intentAvailable);
    virtual void InitData();

    int GetPassesIndex() const { return m_passesIndex; }
    void SetPassesIndex(int index) { merrow::glue::Store(this, m_passesIndex, index); }
    int GetDisIndex() const { return m_disIndex; }
    void SetDisIndex(int index) { merrow::glue::Store(this, m_disIndex, index); }
    // An index equal to the length appends one element; beyond it raises.
    void SetNumberOfPassesElement(int row, int passes);
    void SetDistanceElement(int row, double distance);
    void SetIntentElement(int row, int intent);
    int GetNumberOfPassesCount() const { return m_numberOfPasses.size(); }
    void SetNumberOfPassesCount(int count) { merrow::glue::SetLength(this, m_numberOfPassesAttId, count); }
    int GetDistanceCount() const { return m_distance.size(); }
    void SetDistanceCount(int count) { merrow::glue::SetLength(this, m_distanceAttId, count); }
    int GetIntentCount() const { return m_intent.size(); }
    void SetIntentCount(int count) { merrow::glue::SetLength(this, m_intentAttId, count); }

private:
    // Drops the empty rows at the end, keeping the minimum count.
    virtual void PostInitData();
    void SetRow(int row, int passes, double distance, int intent);
    // Moves one row of every array.
    void Reorder(int from, int to);

#define MultipleStepoverBuilder_ATTRIBUTES(A)                                                                        \
    A(OM::Vla<int>, numberOfPasses)                                                                                  \
    A(OM::Vla<double>, distance)                                                                                     \
    A(OM::Vla<int>, intent)                                                                                          \
    A(int, maximumCount)                                                                                             \
    A(int, minimumCount, MERROW_INITIAL(1))                                                                          \
    A(int, selectedItem)                                                                                             \
    A(int, passesIndex)                                                                                              \
    A(int, disIndex)                                                                                                 \
    A(bool, isIntentAvailable)
    MERROW_ATTRIBUTES(MultipleStepoverBuilder_ATTRIBUTES);
};

class MERROW_API MultipleStepoverBuilderFactory {
public:
    static MultipleStepoverBuilder* Create(PARAM* param, int passesIndex, int disIndex);
    static MultipleStepoverBuilder* Create(PARAM* param, int passesIndex, int disIndex, bool intentAvailable);
};

} // namespace VORN::CamBuilder
