#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int VerticalPositionClassId;

enum JA_VERTICAL_POSITION_offset_types : int {
    JA_VERTICAL_POSITION_offset_types_distance = 0,
    JA_VERTICAL_POSITION_offset_types_number_of_teeth = 1,
};

// An offset at the top or the bottom of a feature: an option item and a value item, the value a
// distance or a number of teeth. The option item keeps its raw value: 2 is teeth, any other distance.
class MERROW_API VerticalPosition : public CamCiBaseBuilder {
    MERROW_OM_CLASS(VerticalPosition);

public:
    virtual JA_VERTICAL_POSITION_offset_types GetOffsetOption() const;
    // Not logged for undo: the choice stays through an undo of the step.
    virtual void SetOffsetOption(JA_VERTICAL_POSITION_offset_types option);
    virtual bool IsTopOffset() const;

    // Reads both items again; the value not in force reads 0. A PARAM deleted since raises 3775002.
    void UpdateData() override;
    // Validates, then writes the option and the value in force; nothing once the PARAM is gone.
    void CommitToImpl() override;
    int validate_nothrow() override;
    char* ask_journal_class_name() override;

    double GetTeethNumber() const { return m_teethNumber; }
    void SetTeethNumber(double teeth) { merrow::glue::Store(this, m_teethNumber, teeth); }
    double GetDistance() const { return m_distance; }
    void SetDistance(double distance) { merrow::glue::Store(this, m_distance, distance); }

protected:
    VerticalPosition(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param, int optionIndex, int valueIndex);

private:
#define VerticalPosition_ATTRIBUTES(A)                                                                               \
    A(int, offsetOption)                                                                                             \
    A(double, teethNumber)                                                                                           \
    A(double, distance)                                                                                              \
    A(int, offsetOptionIndex)                                                                                        \
    A(int, valueIndex)
    MERROW_ATTRIBUTES(VerticalPosition_ATTRIBUTES);
};

class MERROW_API VerticalPositionFactory {
public:
    static VerticalPosition* Create(PARAM* param, int optionIndex, int valueIndex);
};

} // namespace VORN::CamBuilder
