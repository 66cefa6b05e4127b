#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

// Shown values 0 to 5; their meanings are the CAM core's and the dialog's.
enum JA_TURN_AVOIDANCE_START_OF_ENGAGE_BUILDER_start_of_engage_motion_types : int {};

namespace VORN::CamBuilder {

extern MERROW_API int TurnAvoidanceStartOfEngageBuilderClassId;

// The motion of a turning operation to the start of its engage (item 48).
class MERROW_API TurnAvoidanceStartOfEngageBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(TurnAvoidanceStartOfEngageBuilder);

public:
    using start_of_engage_motion_types = JA_TURN_AVOIDANCE_START_OF_ENGAGE_BUILDER_start_of_engage_motion_types;

    char* ask_journal_class_name() override;
    void CommitToImpl() override;

    virtual start_of_engage_motion_types GetStartOfEngageMotionType()
    {
        return static_cast<start_of_engage_motion_types>(m_startOfEngageMotionType);
    }
    virtual void SetStartOfEngageMotionType(start_of_engage_motion_types motion)
    {
        merrow::glue::StoreValue(this, m_startOfEngageMotionType, motion);
    }

protected:
    TurnAvoidanceStartOfEngageBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002; the item is read whatever its status.
    void InitCreate(PARAM* param);

private:
#define TurnAvoidanceStartOfEngageBuilder_ATTRIBUTES(A) A(int, startOfEngageMotionType)
    MERROW_ATTRIBUTES(TurnAvoidanceStartOfEngageBuilder_ATTRIBUTES);
};

class MERROW_API TurnAvoidanceStartOfEngageBuilderFactory {
public:
    static TurnAvoidanceStartOfEngageBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
