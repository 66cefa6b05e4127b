/*
 * Declares a builder for two kinds of settings that travel differently. Each angle limit sits in a
 * child builder that is tied to a PARAM item when the object is created. The method and the two
 * convex-corner flags are plain values held here, with no PARAM item attached by this class.
 * Validation and commit are not overridden, so both come from the base class.
 */
#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

// A declaration is enough here because the angle getters and setters are defined in the .cpp,
// which includes the full type.
class InheritableDoubleBuilder;
extern MERROW_API int ToolAxisChangeClassId;

// The limits of tool-axis change: four angles, shown in degrees and stored in radians, and three choices
// that the owning operation reads and writes. Its commit only validates.
class MERROW_API ToolAxisChange : public CamCiBaseBuilder {
    MERROW_OM_CLASS(ToolAxisChange);

public:
    char* ask_journal_class_name() override;

    // InitCreate sets neither this nor the two flags below, so they keep their initial values
    // until a setter is called. The number is taken as given, without a range check.
    int GetMethod() const { return m_method; }
    void SetMethod(int method) { merrow::glue::Store(this, m_method, method); }
    bool GetExtendAtConvexCorner() const { return m_extendAtConvexCorner; }
    void SetExtendAtConvexCorner(bool extend) { merrow::glue::Store(this, m_extendAtConvexCorner, extend); }
    bool GetLiftAtConvexCorner() const { return m_liftAtConvexCorner; }
    void SetLiftAtConvexCorner(bool lift) { merrow::glue::Store(this, m_liftAtConvexCorner, lift); }

    // Items 284, 298, 299 and 1799.
    InheritableDoubleBuilder* GetMaxToolAxisChange() const;
    void SetMaxToolAxisChange(InheritableDoubleBuilder* builder);
    InheritableDoubleBuilder* GetMaxCornerAngle() const;
    void SetMaxCornerAngle(InheritableDoubleBuilder* builder);
    InheritableDoubleBuilder* GetMinToolAxisChange() const;
    void SetMinToolAxisChange(InheritableDoubleBuilder* builder);
    InheritableDoubleBuilder* GetTiltAngle() const;
    void SetTiltAngle(InheritableDoubleBuilder* builder);

protected:
    // The constructor makes no angle builders; they exist only after InitCreate has run.
    ToolAxisChange(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);

private:
// Each entry's name yields the member and the attribute id that the accessors use: tiltAngle gives
// m_tiltAngle and m_tiltAngleAttId. Renaming an entry means changing its accessors too. The angle
// builders are owned references, limited to the class named in MERROW_ALLOWED.
#define ToolAxisChange_ATTRIBUTES(A)                                                                                 \
    A(int, method)                                                                                                   \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, maxToolAxisChange,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(bool, extendAtConvexCorner)                                                                                    \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, maxCornerAngle,                                              \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(bool, liftAtConvexCorner)                                                                                      \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, minToolAxisChange,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, tiltAngle,                                                   \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))
    MERROW_ATTRIBUTES(ToolAxisChange_ATTRIBUTES);
};

class MERROW_API ToolAxisChangeFactory {
public:
    static ToolAxisChange* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
