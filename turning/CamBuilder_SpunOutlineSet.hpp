/*
 * Holds the values of one row of section planes for a spun outline. The factory's Create takes the
 * same arguments as InitCreate, which copies them in along with the owner's creation method. After
 * that the row is a plain value holder: its setters go through merrow::glue::Store, and it checks
 * nothing itself.
 */
#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int SpunOutlineSetClassId;
class SpunOutline;

// One row of section planes: a start angle or a point, the increment and the number of planes.
class MERROW_API SpunOutlineSet : public CamCiBaseBuilder {
    MERROW_OM_CLASS(SpunOutlineSet);

public:
    // Returns 0 whatever the row holds, so a caller learns nothing about the angles or the number
    // from it.
    int validate_nothrow() override { return 0; }

    double GetStartAngle() const { return m_startAngle; }
    void SetStartAngle(double angle) { merrow::glue::Store(this, m_startAngle, angle); }
    double GetIncrement() const { return m_incrementAngle; }
    void SetIncrement(double increment) { merrow::glue::Store(this, m_incrementAngle, increment); }
    int GetNumber() const { return m_number; }
    // Stores the number as given; the change of 0 to 1 belongs to InitCreate.
    void SetNumber(int number) { merrow::glue::Store(this, m_number, number); }
    tag_t GetPoint() const { return m_point; }
    void SetPoint(tag_t point) { merrow::glue::Store(this, m_point, point); }
    int GetCreationMethod() const { return m_creationMethod; }
    // A blank row the dialog has not filled in yet.
    bool IsNewBuilder() const { return m_isNew; }
    void SetNewBuilder(bool isNew) { merrow::glue::Store(this, m_isNew, isNew); }

protected:
    SpunOutlineSet(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // Nothing for a null owner; a number of 0 is kept as 1.
    void InitCreate(SpunOutline* owner, double startAngle, double increment, int number, unsigned point);

private:
    // Private, because the method comes from the owner in InitCreate; callers can only read it.
    void SetCreationMethod(int method) { merrow::glue::Store(this, m_creationMethod, method); }

// Each entry gives a type and a name, which the code above uses with the prefix m_, as in
// m_startAngle.
#define SpunOutlineSet_ATTRIBUTES(A)                                                                                  \
    A(double, startAngle)                                                                                             \
    A(double, incrementAngle)                                                                                         \
    A(int, creationMethod)                                                                                            \
    A(int, number)                                                                                                    \
    A(tag_t, point)                                                                                                   \
    A(bool, isNew)
    MERROW_ATTRIBUTES(SpunOutlineSet_ATTRIBUTES);
};

class MERROW_API SpunOutlineSetFactory {
public:
    static SpunOutlineSet* Create(SpunOutline* owner, double startAngle, double increment, int number,
                                  unsigned point);
};

} // namespace VORN::CamBuilder
