#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

// How the lathe's XC and YC axes map onto the MCS.
enum JA_TURN_ORIENT_WCS_xc_mapping_types : int {};
enum JA_TURN_ORIENT_WCS_yc_mapping_types : int {};

namespace VORN::CamBuilder {

extern MERROW_API int TurnOrientWcsClassId;

// The work coordinate system of a lathe setup: how its XC and YC axes map onto the MCS, and its offset.
class MERROW_API TurnOrientWcs : public CamCiBaseBuilder {
    MERROW_OM_CLASS(TurnOrientWcs);

public:
    char* ask_journal_class_name() override;
    // The base's code, then 3775002 without a PARAM.
    int validate_nothrow() override;
    // Validates unless the skip flag is set. A mapping of 0 goes in through 4711, so that the core always sees it
    // change.
    void CommitToImpl() override;

    double GetWcsOffset() const { return m_wcsOffset; }
    void SetWcsOffset(double offset) { merrow::glue::Store(this, m_wcsOffset, offset); }
    JA_TURN_ORIENT_WCS_xc_mapping_types GetXcMapping() const { return m_xcMapping; }
    void SetXcMapping(JA_TURN_ORIENT_WCS_xc_mapping_types mapping) { merrow::glue::Store(this, m_xcMapping, mapping); }
    JA_TURN_ORIENT_WCS_yc_mapping_types GetYcMapping() const { return m_ycMapping; }
    void SetYcMapping(JA_TURN_ORIENT_WCS_yc_mapping_types mapping) { merrow::glue::Store(this, m_ycMapping, mapping); }

protected:
    TurnOrientWcs(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
#define TurnOrientWcs_ATTRIBUTES(A)                                                                                  \
    A(double, wcsOffset)                                                                                             \
    A(JA_TURN_ORIENT_WCS_xc_mapping_types, xcMapping)                                                                \
    A(JA_TURN_ORIENT_WCS_yc_mapping_types, ycMapping)
    MERROW_ATTRIBUTES(TurnOrientWcs_ATTRIBUTES);
};

class MERROW_API TurnOrientWcsFactory {
public:
    static TurnOrientWcs* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
