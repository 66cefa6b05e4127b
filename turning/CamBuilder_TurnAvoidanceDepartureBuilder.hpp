#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

// Shown values; their meanings are the CAM core's and the dialog's.
enum JA_TURN_AVOIDANCE_DEPARTURE_BUILDER_departure_path_modes : int {};

namespace VORN::CamBuilder {

extern MERROW_API int TurnAvoidanceDepartureBuilderClassId;
class TurnAvoidancePathPointsBuilder;

// The departure path of a turning operation: its mode (items 2525 and 2511) and its path points (path type 1).
class MERROW_API TurnAvoidanceDepartureBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(TurnAvoidanceDepartureBuilder);

public:
    using departure_path_modes = JA_TURN_AVOIDANCE_DEPARTURE_BUILDER_departure_path_modes;

    char* ask_journal_class_name() override;
    // The base's answer, then the path points': the commit writes them, and refuses what they refuse.
    int validate_nothrow() override;
    void CommitToImpl() override;

    virtual departure_path_modes GetDeparturePathMode()
    {
        return static_cast<departure_path_modes>(m_departurePathMode);
    }
    virtual void SetDeparturePathMode(departure_path_modes mode)
    {
        merrow::glue::StoreValue(this, m_departurePathMode, mode);
    }

    TurnAvoidancePathPointsBuilder* GetDeparturePathPointsBuilder() const;

protected:
    TurnAvoidanceDepartureBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002; the items are read whatever their status.
    void InitCreate(PARAM* param);
    // The path points' refusal: they are committed after this builder's own items.
    int AskCommitRefusal(bool raise) override;

private:
#define TurnAvoidanceDepartureBuilder_ATTRIBUTES(A)                                                                    \
    A(merrow::glue::OwnedRef<TurnAvoidancePathPointsBuilder>, departurePathPointsBuilder,                              \
      MERROW_ALLOWED("VORN::CamBuilder::TurnAvoidancePathPointsBuilder"))                                              \
    A(int, departurePathMode)                                                                                          \
    A(int, originalMode)
    MERROW_ATTRIBUTES(TurnAvoidanceDepartureBuilder_ATTRIBUTES);
};

class MERROW_API TurnAvoidanceDepartureBuilderFactory {
public:
    static TurnAvoidanceDepartureBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
