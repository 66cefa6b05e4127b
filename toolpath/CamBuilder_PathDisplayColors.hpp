#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int PathDisplayColorsClassId;
class OperationPathDisplayColorsBuilder;

// The colours of each kind of motion of a method's or an operation's path, each the colour of the feed record
// of its item (rapid 10, approach 13, engage 11, first cut 18, stepover 19, cut 17, traversal 16, retract 12,
// departure 14, return 15, side cut 9), and a common colour to spread over them.
class MERROW_API PathDisplayColors : public CamCiBaseBuilder {
    MERROW_OM_CLASS(PathDisplayColors);

public:
    // The base's code, then 3775002 without a PARAM.
    int validate_nothrow() override;
    // Sets every colour into its feed record: a missing record is made for a colour other than 0, a shared one of
    // another colour copied first. Nothing once the PARAM is gone.
    void CommitToImpl() override;
    char* ask_journal_class_name() override;
    // The colours that fit the kind of PARAM take the common colour; the records wait for CommitTo. Returns 0.
    virtual int SetAllToCommonColor();

    int GetColorRapid() const { return m_colorRapid; }
    void SetColorRapid(int color) { merrow::glue::Store(this, m_colorRapid, color); }
    int GetColorApproach() const { return m_colorApproach; }
    void SetColorApproach(int color) { merrow::glue::Store(this, m_colorApproach, color); }
    int GetColorEngage() const { return m_colorEngage; }
    void SetColorEngage(int color) { merrow::glue::Store(this, m_colorEngage, color); }
    int GetColorFirstCut() const { return m_colorFirstCut; }
    void SetColorFirstCut(int color) { merrow::glue::Store(this, m_colorFirstCut, color); }
    int GetColorStepover() const { return m_colorStepover; }
    void SetColorStepover(int color) { merrow::glue::Store(this, m_colorStepover, color); }
    int GetColorCut() const { return m_colorCut; }
    void SetColorCut(int color) { merrow::glue::Store(this, m_colorCut, color); }
    int GetColorTraversal() const { return m_colorTraversal; }
    void SetColorTraversal(int color) { merrow::glue::Store(this, m_colorTraversal, color); }
    int GetColorRetract() const { return m_colorRetract; }
    void SetColorRetract(int color) { merrow::glue::Store(this, m_colorRetract, color); }
    int GetColorDeparture() const { return m_colorDeparture; }
    void SetColorDeparture(int color) { merrow::glue::Store(this, m_colorDeparture, color); }
    int GetColorReturn() const { return m_colorReturn; }
    void SetColorReturn(int color) { merrow::glue::Store(this, m_colorReturn, color); }
    int GetColorSideCut() const { return m_colorSideCut; }
    void SetColorSideCut(int color) { merrow::glue::Store(this, m_colorSideCut, color); }
    int GetColorCommon() const { return m_colorCommon; }
    void SetColorCommon(int color) { merrow::glue::Store(this, m_colorCommon, color); }

protected:
    PathDisplayColors(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002; reads each colour (0 for an item without a feed record); common colour 1.
    void InitCreate(PARAM* param);

private:
    friend class OperationPathDisplayColorsBuilder; // binds to the PARAM of the colours it wraps
    // One motion kind: its colour attribute and the item whose feed record holds the colour.
    struct Kind {
        int PathDisplayColors::*color;
        int item;
    };
    static constexpr int kKindCount = 11;
    // The kinds in the order the records are written.
    static const Kind* MotionKinds();

#define PathDisplayColors_ATTRIBUTES(A)                                                                               \
    A(int, colorRapid)                                                                                                \
    A(int, colorApproach)                                                                                             \
    A(int, colorEngage)                                                                                               \
    A(int, colorFirstCut)                                                                                             \
    A(int, colorStepover)                                                                                             \
    A(int, colorCut)                                                                                                  \
    A(int, colorTraversal)                                                                                            \
    A(int, colorRetract)                                                                                              \
    A(int, colorDeparture)                                                                                            \
    A(int, colorReturn)                                                                                               \
    A(int, colorSideCut)                                                                                              \
    A(int, colorCommon)
    MERROW_ATTRIBUTES(PathDisplayColors_ATTRIBUTES);
};

class MERROW_API PathDisplayColorsFactory {
public:
    static PathDisplayColors* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
