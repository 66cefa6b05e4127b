/*
 * Declares the threaded hole variant of HoleBossSet, adding three texts to the inherited thread
 * data. The tap drill size is another name for the base diameter, so its accessors forward there
 * and the two cannot drift apart. Table updates and direction reversal go to helpers shared with
 * the threaded boss.
 */
#pragma once
#include "holes/CamBuilder_HoleBossSet.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int ThreadedHoleSetClassId;

// A threaded hole: its diameter is the tap drill size; it carries its radial engagement and thread-table standard.
class MERROW_API ThreadedHoleSet : public HoleBossSet {
    MERROW_OM_CLASS(ThreadedHoleSet);

public:
    char* ask_journal_class_name() override;
    // The diameter passed here is the hole's tap drill size, since both share one value.
    void UpdateParametersFromTable(double pitch, double diameter, double majorDiameter, double minorDiameter) override
    {
        StoreThreadFromTable(pitch, diameter, majorDiameter, minorDiameter);
    }
    // The axis, then the thread as the geometry's form-and-pitch source asks, then the sense.
    void InferLogic(tag_t entity) override;
    void ReverseDirection() override { ReverseDirectionForCylinderThread(); }

    // Passes on the inferred flag and both values together, so the inferred and user values stay
    // apart in the base.
    virtual void SetTapDrillSizeData(bool inferred, double inferredValue, double userValue)
    {
        SetDiameterData(inferred, inferredValue, userValue);
    }
    // Results come back through the three references, in the order the setter takes them.
    virtual void GetTapDrillSizeData(bool& inferred, double& inferredValue, double& userValue)
    {
        GetDiameterData(inferred, inferredValue, userValue);
    }
    virtual double GetTapDrillSize() { return GetDiameter(); }
    // Changes the diameter as well: after setting 8.5, GetDiameter works on that same stored
    // value.
    virtual void SetTapDrillSize(double size) { SetDiameter(size); }
    // Keeps the standard when the thread table lists it for the geometry's form, else takes the first listed;
    // nothing when it lists none.
    virtual void UpdateStandard();

    const char* GetRadialEngage() const { return merrow::glue::Text(m_radialEngage); }
    // The text setters go through StoreText with this object; assigning the char pointer directly
    // would bypass that step.
    void SetRadialEngage(const char* text) { merrow::glue::StoreText(this, m_radialEngage, text); }
    const char* GetTempRadialEngage() const { return merrow::glue::Text(m_tempRadialEngage); }
    // Held apart from the radial engagement: storing one leaves the other as it was, and
    // InitCreate fills only the lasting one.
    void SetTempRadialEngage(const char* text) { merrow::glue::StoreText(this, m_tempRadialEngage, text); }
    const char* GetThreadTableStandard() const { return merrow::glue::Text(m_threadTableStandard); }
    void SetThreadTableStandard(const char* text) { merrow::glue::StoreText(this, m_threadTableStandard, text); }

protected:
    ThreadedHoleSet(int a, void* b) : HoleBossSet(a, b) {}
    // Nothing without a geometry or its PARAM.
    void InitCreate(HoleBossGeom* geometry, const std::vector<tag_t>& entities, double tapDrillSize, double depth,
                    tag_t toolAxis, double majorDiameter, double minorDiameter, double length, const char* size,
                    const char* radialEngage, double pitch, int rotation, int form, const char* formUserDefined,
                    const char* threadTableStandard, int depthLimit);

private:
// Each entry gives a type and a name, and the name becomes a member with the m_ prefix:
// radialEngage is reached as m_radialEngage. A new attribute belongs in this list, not in a plain
// member declaration.
#define ThreadedHoleSet_ATTRIBUTES(A)                                                                                \
    A(char*, radialEngage)                                                                                           \
    A(char*, tempRadialEngage)                                                                                       \
    A(char*, threadTableStandard)
    MERROW_ATTRIBUTES(ThreadedHoleSet_ATTRIBUTES);
};

class MERROW_API ThreadedHoleSetFactory {
public:
    // Size and radial engagement are neighbouring texts, as are the user-defined form and the
    // table standard, so a swapped pair would compile. The order has to match InitCreate.
    static ThreadedHoleSet* Create(HoleBossGeom* geometry, const std::vector<tag_t>& entities, double tapDrillSize,
                                   double depth, tag_t toolAxis, double majorDiameter, double minorDiameter,
                                   double length, const char* size, const char* radialEngage, double pitch,
                                   int rotation, int form, const char* formUserDefined,
                                   const char* threadTableStandard, int depthLimit);
};

} // namespace VORN::CamBuilder
