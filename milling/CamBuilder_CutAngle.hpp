#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class DIRR;
class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int CutAngleClassId;

// How the cut angle is given; the PARAM item codes it otherwise.
enum JA_CUT_ANGLE_types : int {
    JA_CUT_ANGLE_types_automatic = 0,
    JA_CUT_ANGLE_types_specify = 1, // the angle itself
    JA_CUT_ANGLE_types_longest_edge = 2,
    JA_CUT_ANGLE_types_vector = 3, // along the direction object, which it needs
    JA_CUT_ANGLE_types_vector_other = 4,
};

// The cut angle: a type, an angle in degrees and a direction object. Loading it from a PARAM is each
// technology's, so the class itself cannot be made.
class MERROW_API CutAngle : public CamCiBaseBuilder {
    MERROW_OM_CLASS(CutAngle);

public:
    int validate_nothrow() override;
    char* ask_journal_class_name() override;

    // The angle setters leave undo logging to their caller.
    virtual void SetCutAngle(double angle);
    virtual bool IsParallelToToolAxis(tag_t tag);
    virtual bool IsPerpendicularToWorkPlane(tag_t tag);
    virtual void SetCutAngleType(JA_CUT_ANGLE_types type);

    double GetCutAngle() const { return m_cutAngle; }
    JA_CUT_ANGLE_types GetCutAngleType() const { return m_cutAngleType; }
    // 0 also once the object is gone.
    tag_t GetDirection() const { return TAG_ask_pointer_of_tag(m_direction.tag()) ? m_direction.tag() : NULL_TAG; }
    // A tag that names no object raises the object manager's reference error.
    void SetDirection(tag_t direction);

protected:
    CutAngle(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
    // Raises 3775001: a technology loads its own items.
    virtual void SetDataFromParam();

    // The direction is read by its tag only: the item may hold an object of another class.
#define CutAngle_ATTRIBUTES(A)                                                                                       \
    A(double, cutAngle)                                                                                              \
    A(JA_CUT_ANGLE_types, cutAngleType)                                                                              \
    A(OM::Ref<DIRR>, direction)
    MERROW_ATTRIBUTES(CutAngle_ATTRIBUTES);
};

class MERROW_API CutAngleFactory {
public:
    static CutAngle* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
