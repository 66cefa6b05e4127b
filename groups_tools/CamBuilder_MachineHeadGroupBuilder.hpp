/*
 * Carries a head's position and direction as six plain doubles between a PARAM and the caller.
 * InitCreate fills them from the two vector items, the setters change the builder's own copy, and
 * CommitImpl writes both vectors back, so an edit reaches the group at the commit. The commit also
 * puts the scaled direction back into the builder, so the direction getters can then answer other
 * numbers than were set.
 */
#pragma once
#include "groups_tools/CamBuilder_NCGroupBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int MachineHeadGroupBuilderClassId;

// A machining head: its position (item 5350) and its direction (item 5351, written as a unit vector).
class MERROW_API MachineHeadGroupBuilder : public NCGroupBuilder {
    MERROW_OM_CLASS(MachineHeadGroupBuilder);

public:
    char* ask_journal_class_name() override;
    // 3775002 without a PARAM.
    int validate_nothrow() override { return ValidateGroup(); }
    // Validates whatever the skip flag says; the event sets, then the position and the unit direction.
    tag_t CommitImpl() override;

    // The three coordinates are set one by one but written together as one vector at the commit.
    double GetXDistanceBuilder() const { return m_xDistanceBuilder; }
    void SetXDistanceBuilder(double value) { merrow::glue::Store(this, m_xDistanceBuilder, value); }
    double GetYDistanceBuilder() const { return m_yDistanceBuilder; }
    void SetYDistanceBuilder(double value) { merrow::glue::Store(this, m_yDistanceBuilder, value); }
    double GetZDistanceBuilder() const { return m_zDistanceBuilder; }
    void SetZDistanceBuilder(double value) { merrow::glue::Store(this, m_zDistanceBuilder, value); }
    // Components of any length can be set. With a PARAM, a direction of 0, 3, 4 has length 5 and
    // reads back as 0, 0.6, 0.8 after the commit.
    double GetIDirectionBuilder() const { return m_iDirectionBuilder; }
    void SetIDirectionBuilder(double value) { merrow::glue::Store(this, m_iDirectionBuilder, value); }
    double GetJDirectionBuilder() const { return m_jDirectionBuilder; }
    void SetJDirectionBuilder(double value) { merrow::glue::Store(this, m_jDirectionBuilder, value); }
    double GetKDirectionBuilder() const { return m_kDirectionBuilder; }
    void SetKDirectionBuilder(double value) { merrow::glue::Store(this, m_kDirectionBuilder, value); }

protected:
    MachineHeadGroupBuilder(int a, void* b) : NCGroupBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
// Despite their names these are plain numbers, not builder objects, so there is nothing to refresh
// or commit on them one by one.
#define MachineHeadGroupBuilder_ATTRIBUTES(A)                                                                        \
    A(double, xDistanceBuilder)                                                                                      \
    A(double, yDistanceBuilder)                                                                                      \
    A(double, zDistanceBuilder)                                                                                      \
    A(double, iDirectionBuilder)                                                                                     \
    A(double, jDirectionBuilder)                                                                                     \
    A(double, kDirectionBuilder)
    MERROW_ATTRIBUTES(MachineHeadGroupBuilder_ATTRIBUTES);
};

class MERROW_API MachineHeadGroupBuilderFactory {
public:
    static MachineHeadGroupBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
