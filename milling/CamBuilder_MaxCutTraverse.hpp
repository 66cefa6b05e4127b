/*
 * Keeps a distance in an owned sub-builder, which InitCreate ties to its PARAM item, next to two
 * plain values that pass through inline accessors.
 */
#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

class InheritableToolDepBuilder;
extern MERROW_API int MaxCutTraverseClassId;

// The longest traverse kept in cut: the distance (item 398), and the type and the feed on short moves,
// which the operation reads and writes.
class MERROW_API MaxCutTraverse : public CamCiBaseBuilder {
    MERROW_OM_CLASS(MaxCutTraverse);

public:
    char* ask_journal_class_name() override;

    InheritableToolDepBuilder* GetDistance() const;
    void SetDistance(InheritableToolDepBuilder* builder);
    int GetType() const { return m_type; }
    // No range test is made here, so the caller's number goes to Store as given.
    void SetType(int value) { merrow::glue::Store(this, m_type, value); }
    bool GetFeedOnShortMoves() const { return m_feedOnShortMoves; }
    void SetFeedOnShortMoves(bool value) { merrow::glue::Store(this, m_feedOnShortMoves, value); }

protected:
    MaxCutTraverse(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);

private:
// The attribute names reappear in the accessors as m_distance, m_type and m_feedOnShortMoves, and
// SetDistance also uses m_distanceAttId. Renaming an entry means changing those uses too.
#define MaxCutTraverse_ATTRIBUTES(A)                                                                                 \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, distance,                                                   \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(int, type)                                                                                                     \
    A(bool, feedOnShortMoves)
    MERROW_ATTRIBUTES(MaxCutTraverse_ATTRIBUTES);
};

class MERROW_API MaxCutTraverseFactory {
public:
    static MaxCutTraverse* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
