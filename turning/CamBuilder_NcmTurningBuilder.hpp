#pragma once
#include "milling/CamBuilder_NcmSubopBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int NcmTurningBuilderClassId;
class Cutcom;
class TurnAvoidanceApproachBuilder;
class TurnAvoidanceClearanceBuilder;
class TurnAvoidanceDepartureBuilder;
class TurnAvoidanceFromBuilder;
class TurnAvoidanceGohomeBuilder;
class TurnAvoidanceReturnBuilder;
class TurnAvoidanceStartBuilder;
class TurnAvoidanceStartOfEngageBuilder;

// The non-cutting moves every lathe operation has: the avoidance moves, cutter compensation and the three
// direct-motion preferences. The rough, finish and thread kinds add their own moves.
class MERROW_API NcmTurningBuilder : public NcmSubopBuilder {
    MERROW_OM_CLASS(NcmTurningBuilder);

public:
    char* ask_journal_class_name() override;
    // The avoidance builders' own codes, then their checks against each other, then cutter compensation.
    // 3775002 without a PARAM.
    int validate_nothrow() override;
    // Validates unless skipped, then writes; each sub-builder gets this builder's skip flag first. Nothing
    // without a PARAM.
    void CommitToImpl() override;
    // Makes only the sub-builders still missing and reads the value items again. Nothing without a PARAM.
    void InitFrom() override;

    TurnAvoidanceFromBuilder* GetAvoidanceFromBuilder() const;
    TurnAvoidanceStartBuilder* GetAvoidanceStartBuilder() const;
    TurnAvoidanceStartOfEngageBuilder* GetAvoidanceStartOfEngageBuilder() const;
    TurnAvoidanceDepartureBuilder* GetAvoidanceDepartureBuilder() const;
    TurnAvoidanceReturnBuilder* GetAvoidanceReturnBuilder() const;
    TurnAvoidanceGohomeBuilder* GetAvoidanceGohomeBuilder() const;
    TurnAvoidanceApproachBuilder* GetAvoidanceApproachBuilder() const;
    TurnAvoidanceClearanceBuilder* GetAvoidanceClearanceBuilder() const;
    Cutcom* GetCutcomBuilder() const;

    int GetAvoidancePreferDirectMotionToFirstEngageTog() const { return m_avoidancePreferDirectMotionToFirstEngageTog; }
    void SetAvoidancePreferDirectMotionToFirstEngageTog(int on)
    {
        merrow::glue::Store(this, m_avoidancePreferDirectMotionToFirstEngageTog, on);
    }
    int GetAvoidancePreferDirectMotionBetweenRegionsTog() const
    {
        return m_avoidancePreferDirectMotionBetweenRegionsTog;
    }
    void SetAvoidancePreferDirectMotionBetweenRegionsTog(int on)
    {
        merrow::glue::Store(this, m_avoidancePreferDirectMotionBetweenRegionsTog, on);
    }
    int GetAvoidancePreferDirectMotionAfterLastRetractTog() const
    {
        return m_avoidancePreferDirectMotionAfterLastRetractTog;
    }
    void SetAvoidancePreferDirectMotionAfterLastRetractTog(int on)
    {
        merrow::glue::Store(this, m_avoidancePreferDirectMotionAfterLastRetractTog, on);
    }

protected:
    NcmTurningBuilder(int a, void* b) : NcmSubopBuilder(a, b) {}
    // The one body of all four kinds: a null operation raises -1, then the kind's InitFrom.
    void InitCreate(PARAM* operation);
    // A sub-builder is made only while its slot is empty, so that edits in an existing one survive a new
    // InitFrom.
    template <class Make>
    void MakeIfMissing(const OM::Object* existing, const OM::AttributeId& att, Make&& make)
    {
        if (!existing)
            OM::SetReferencedObject(this, att, make());
    }

private:
#define NcmTurningBuilder_ATTRIBUTES(A)                                                                               \
    A(merrow::glue::OwnedRef<TurnAvoidanceFromBuilder>, avoidanceFromBuilder,                                         \
      MERROW_ALLOWED("VORN::CamBuilder::TurnAvoidanceFromBuilder"))                                                   \
    A(merrow::glue::OwnedRef<TurnAvoidanceStartBuilder>, avoidanceStartBuilder,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::TurnAvoidanceStartBuilder"))                                                  \
    A(merrow::glue::OwnedRef<TurnAvoidanceStartOfEngageBuilder>, avoidanceStartOfEngageBuilder,                       \
      MERROW_ALLOWED("VORN::CamBuilder::TurnAvoidanceStartOfEngageBuilder"))                                          \
    A(merrow::glue::OwnedRef<TurnAvoidanceDepartureBuilder>, avoidanceDepartureBuilder,                               \
      MERROW_ALLOWED("VORN::CamBuilder::TurnAvoidanceDepartureBuilder"))                                              \
    A(merrow::glue::OwnedRef<TurnAvoidanceReturnBuilder>, avoidanceReturnBuilder,                                     \
      MERROW_ALLOWED("VORN::CamBuilder::TurnAvoidanceReturnBuilder"))                                                 \
    A(merrow::glue::OwnedRef<TurnAvoidanceGohomeBuilder>, avoidanceGohomeBuilder,                                     \
      MERROW_ALLOWED("VORN::CamBuilder::TurnAvoidanceGohomeBuilder"))                                                 \
    A(merrow::glue::OwnedRef<TurnAvoidanceApproachBuilder>, avoidanceApproachBuilder,                                 \
      MERROW_ALLOWED("VORN::CamBuilder::TurnAvoidanceApproachBuilder"))                                               \
    A(merrow::glue::OwnedRef<TurnAvoidanceClearanceBuilder>, avoidanceClearanceBuilder,                               \
      MERROW_ALLOWED("VORN::CamBuilder::TurnAvoidanceClearanceBuilder"))                                              \
    A(merrow::glue::OwnedRef<Cutcom>, cutcomBuilder, MERROW_ALLOWED("VORN::CamBuilder::Cutcom"))                      \
    A(int, avoidancePreferDirectMotionToFirstEngageTog)                                                               \
    A(int, avoidancePreferDirectMotionBetweenRegionsTog)                                                              \
    A(int, avoidancePreferDirectMotionAfterLastRetractTog)
    MERROW_ATTRIBUTES(NcmTurningBuilder_ATTRIBUTES);
};

class MERROW_API NcmTurningBuilderFactory {
public:
    static NcmTurningBuilder* Create(PARAM* operation);
};

} // namespace VORN::CamBuilder
