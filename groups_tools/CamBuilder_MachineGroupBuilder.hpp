#pragma once
#include "groups_tools/CamBuilder_NCGroupBuilder.hpp"

class PARAM;
struct NCMCT_comp_data_s;

namespace VORN::CamBuilder {

extern MERROW_API int MachineGroupBuilderClassId;
class InheritableDoubleBuilder;
class InheritableFeedBuilder;

// The machine group: tool change time, rapid feed, and data of the machine tool that the builder only holds for
// its caller (component data, transformation, part occurrence).
class MERROW_API MachineGroupBuilder : public NCGroupBuilder {
    MERROW_OM_CLASS(MachineGroupBuilder);

public:
    char* ask_journal_class_name() override;
    // 3775002 without a PARAM.
    int validate_nothrow() override { return ValidateGroup(); }
    // Validates whatever the skip flag says; the event sets, then the tool change and the rapid feed.
    tag_t CommitImpl() override;

    virtual bool IsGenericMachine();
    // Works out the machining time of every operation of the current setup that has one; false only without
    // setup, task root or memory pool. A failure of the core reaches the caller as the host's error.
    virtual bool RecalculateToolPathTime();

    InheritableDoubleBuilder* GetToolChangeBuilder() const;
    InheritableFeedBuilder* GetRapidFeedBuilder() const;

    // Index errors outside the array; SetNcmctCompData appends at index GetNcmctCompDataCount().
    NCMCT_comp_data_s* GetNcmctCompData(int i) const;
    void SetNcmctCompData(int i, NCMCT_comp_data_s* data);
    int GetNcmctCompDataCount() const { return m_ncmctCompData.size(); }
    void SetNcmctCompDataCount(int count) { merrow::glue::SetLength(this, m_ncmctCompDataAttId, count); }
    // 16 values; an index outside 0 to 15 raises the index error.
    double GetMachineTransformation(int i) const;
    void SetMachineTransformation(int i, double value);
    tag_t GetMachinePartOccurrence() const { return m_machinePartOccurrence; }
    void SetMachinePartOccurrence(tag_t occurrence) { merrow::glue::Store(this, m_machinePartOccurrence, occurrence); }

protected:
    MachineGroupBuilder(int a, void* b) : NCGroupBuilder(a, b) {}
    // A null PARAM raises 3775002. A second call refreshes the tool change and rapid feed builders.
    void InitCreate(PARAM* param);

private:
#define MachineGroupBuilder_ATTRIBUTES(A)                                                                            \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, toolChangeBuilder,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableFeedBuilder>, rapidFeedBuilder,                                              \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableFeedBuilder"))                                                    \
    A(OM::Vla<NCMCT_comp_data_s*>, ncmctCompData)                                                                    \
    A(double[16], machineTransformation)                                                                             \
    A(tag_t, machinePartOccurrence)
    MERROW_ATTRIBUTES(MachineGroupBuilder_ATTRIBUTES);
};

class MERROW_API MachineGroupBuilderFactory {
public:
    static MachineGroupBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
