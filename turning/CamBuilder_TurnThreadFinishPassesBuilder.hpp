#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int TurnThreadFinishPassesBuilderClassId;

// The finish passes of thread turning: rows of (passes, increment) in two parallel arrays, kept in items 3360
// (passes) and 3361 (increments) as exactly GetMaxTurnThreadFinishPassesNumber() entries each, zero-padded.
class MERROW_API TurnThreadFinishPassesBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(TurnThreadFinishPassesBuilder);

public:
    char* ask_journal_class_name() override;
    // 3778613 for more rows than the maximum, before the row checks.
    int validate_nothrow() override;
    // Writes both items without a status test: the rows, then zero entries up to the maximum. More rows than the
    // maximum raise 3778613 before anything is written, even with the checks skipped.
    void CommitToImpl() override;

    // Reads at most the maximum of rows, without the trailing empty ones; none when an item does not apply.
    virtual void InitData();
    // False for a row out of range; fills each output given.
    virtual bool GetTurnThreadFinishPasses(int row, int* passes, double* increment);
    // Two arrays of the row count from SM_alloc_persistent, for the caller to SM_free; the row count. With no
    // rows the outputs stay untouched.
    virtual int GetAllTurnThreadFinishPasses(int** passes, double** increments);
    // Appends a row; no maximum is enforced here (validation and commit refuse the list).
    virtual bool Add(int passes, double increment);
    virtual bool Modify(int row, int passes, double increment);
    virtual bool Delete(int row);
    // The row count: the shorter array's length, after an assertion at checking levels above 0 when they differ.
    virtual int GetItemsNumber();

    int GetNumPassesCount() const { return m_numPasses.size(); }
    int GetIncrementCount() const { return m_increment.size(); }
    // An index out of range raises the object manager's index error.
    int GetNumPassesElement(int index) const;
    double GetIncrementElement(int index) const;
    int GetSelectedTurnThreadFinishPasses() const { return m_selectedTurnThreadFinishPasses; }
    void SetSelectedTurnThreadFinishPasses(int row) { merrow::glue::Store(this, m_selectedTurnThreadFinishPasses, row); }
    int GetMaxTurnThreadFinishPassesNumber() const { return m_maxTurnThreadFinishPassesNumber; }

protected:
    TurnThreadFinishPassesBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises -1 before anything is made.
    void InitCreate(PARAM* param);
    void SetNumPassesElement(int index, int value);
    void SetIncrementElement(int index, double value);
    void SetNumPassesCount(int count) { merrow::glue::SetLength(this, m_numPassesAttId, count); }
    void SetIncrementCount(int count) { merrow::glue::SetLength(this, m_incrementAttId, count); }

private:
    virtual void SetDataFromDialog();
    virtual int SetArraysLength();
    int RowCount() const;

#define TurnThreadFinishPassesBuilder_ATTRIBUTES(A)                                                                  \
    A(OM::Vla<int>, numPasses)                                                                                       \
    A(OM::Vla<double>, increment)                                                                                    \
    A(int, selectedTurnThreadFinishPasses)                                                                           \
    A(int, maxTurnThreadFinishPassesNumber)
    MERROW_ATTRIBUTES(TurnThreadFinishPassesBuilder_ATTRIBUTES);
};

class MERROW_API TurnThreadFinishPassesBuilderFactory {
public:
    static TurnThreadFinishPassesBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
