#pragma once
#include "framework/CamBuilder_CamBaseBuilder.hpp"

class PARAM;

// Approach and return of a protected probe move, 0 or 1; whether it checks collisions, 0 or 1.
enum JA_CAM_PROBE_PROTECTED_PARAMETERS_BUILDER_app_method_types : int {};
enum JA_CAM_PROBE_PROTECTED_PARAMETERS_BUILDER_dep_method_types : int {};
enum JA_CAM_PROBE_PROTECTED_PARAMETERS_BUILDER_collision_flag_types : int {};

namespace VORN::CamBuilder {

extern MERROW_API int ProbeProtectedParametersBuilderClassId;

// How a probe move approaches and leaves: standoff and clearance distances, approach, return and collision flags.
class MERROW_API ProbeProtectedParametersBuilder : public CamBaseBuilder {
    MERROW_OM_CLASS(ProbeProtectedParametersBuilder);

public:
    // Each getter answers the stored value when it is 0 or 1, else 0; each setter stores 0 or 1 without undo
    // logging and ignores other values.
    virtual JA_CAM_PROBE_PROTECTED_PARAMETERS_BUILDER_collision_flag_types GetCollisionFlag();
    virtual void SetCollisionFlag(JA_CAM_PROBE_PROTECTED_PARAMETERS_BUILDER_collision_flag_types flag);
    virtual JA_CAM_PROBE_PROTECTED_PARAMETERS_BUILDER_app_method_types GetApproachFlag();
    virtual void SetApproachFlag(JA_CAM_PROBE_PROTECTED_PARAMETERS_BUILDER_app_method_types flag);
    virtual JA_CAM_PROBE_PROTECTED_PARAMETERS_BUILDER_dep_method_types GetReturnFlag();
    virtual void SetReturnFlag(JA_CAM_PROBE_PROTECTED_PARAMETERS_BUILDER_dep_method_types flag);

    char* ask_journal_class_name() override;
    // 3775923 standoff, 3775926 clearance below zero; then the base's.
    int validate_nothrow() override;
    // Validates unless told to skip; writes the items into the move's data (twice each) or the operation.
    void CommitToImpl() override;

    PARAM* GetParamObject() const;
    void SetParamObject(PARAM* param);
    double GetStandoffDistance() const { return m_standoffDistance; }
    void SetStandoffDistance(double distance) { merrow::glue::StoreValue(this, m_standoffDistance, distance); }
    double GetClearanceDistance() const { return m_clearanceDistance; }
    void SetClearanceDistance(double distance) { merrow::glue::StoreValue(this, m_clearanceDistance, distance); }

protected:
    ProbeProtectedParametersBuilder(int a, void* b) : CamBaseBuilder(a, b) {}
    // The target's items, or for a new move (null target) the operation's live group.
    void InitCreate(PARAM* target, PARAM* operation);

private:
#define ProbeProtectedParametersBuilder_ATTRIBUTES(A)                                                                \
    A(OM::Ref<PARAM>, paramObject, MERROW_ALLOWED("VORN::PARAM"))                                                    \
    A(double, standoffDistance)                                                                                      \
    A(double, clearanceDistance)                                                                                     \
    A(JA_CAM_PROBE_PROTECTED_PARAMETERS_BUILDER_app_method_types, approachFlag)                                      \
    A(JA_CAM_PROBE_PROTECTED_PARAMETERS_BUILDER_dep_method_types, returnFlag)                                        \
    A(JA_CAM_PROBE_PROTECTED_PARAMETERS_BUILDER_collision_flag_types, collisionFlag)
    MERROW_ATTRIBUTES(ProbeProtectedParametersBuilder_ATTRIBUTES);
};

class MERROW_API ProbeProtectedParametersBuilderFactory {
public:
    static ProbeProtectedParametersBuilder* Create(PARAM* target, PARAM* operation);
};

} // namespace VORN::CamBuilder
