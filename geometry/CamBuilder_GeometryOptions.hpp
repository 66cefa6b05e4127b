/*
 * Holds what a selection dialog needs to know about one geometry type. The factory creates the
 * object from a type and an operation, InitCreate fills in the values that follow from the type,
 * and the dialog reads them through the getters. Custom and stock options come in separately
 * through their public setters, and the Has... queries are derived from the custom option bits.
 * The attribute list at the end of the class is the source of the fields, so getters, setters and
 * the .cpp depend on its names.
 */
#pragma once
#include "framework/CamBuilder_Glue.hpp"
#include "geometry/CamBuilder_GeometrySelectionDataUtils.hpp"

// Declared only, since pointers to it are all this header needs.
class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int GeometryOptionsClassId;

// The dialog settings of one geometry type: the selection dialog's texts, filter, default selection method and
// rules, which custom data the rows offer, and whether walls may be preselected.
class MERROW_API GeometryOptions : public merrow::glue::MethodicRoot {
    MERROW_OM_CLASS(GeometryOptions);

public:
    // Filter types.
    enum FilterType : int { GeometryFilter = 1, FeatureFilter = 2 };

    const char* GetTitle() const { return merrow::glue::Text(m_title); }
    const char* GetCue() const { return merrow::glue::Text(m_cue); }
    // InitCreate stores no help context for types 4 and 6, whose table rows have none, nor for an
    // unknown type.
    const char* GetHelpContext() const { return merrow::glue::Text(m_helpContext); }
    // A combination of FilterType bits: 1 for geometry alone, 3 for geometry and features, 0 for
    // an unknown type.
    int GetFilterTypes() const { return m_filterTypes; }
    int GetFilterGeometrySubTypes() const { return m_filterGeometrySubTypes; }
    int GetFilterFeatureSubTypes() const { return m_filterFeatureSubTypes; }
    // The default as it stood when the object was created; for types with a fixed default, and for
    // unknown types, it is 6.
    int GetDefaultSelectionType() const { return m_defaultSelectionType; }
    // Filled from the face rule of the type's table row, as the wire frame method is from its
    // curve rule.
    int GetDefaultFaceMethod() const { return m_faceMethod; }
    int GetDefaultWireFrameMethod() const { return m_wireFrameMethod; }
    int GetDefaultBodyMethod() const { return m_bodyMethod; }
    // The bits of ICamGeometry::CustomOption.
    int GetCustomOptions() const { return m_customOptions; }
    // Replaces the whole set of bits. To add one option, combine it with GetCustomOptions() first,
    // or the others are lost.
    void SetCustomOptions(int options) { merrow::glue::Store(this, m_customOptions, options); }
    int GetStockOptions() const { return m_customStockOptions; }
    // Kept apart from the custom options: the Has... queries below do not look at this value.
    void SetStockOptions(int options) { merrow::glue::Store(this, m_customStockOptions, options); }

    // This and the queries like it test option bits at the time of the call, so the answer follows
    // a later SetCustomOptions. They are virtual, so a derived class can decide differently.
    virtual bool HasTypeGroup() const;
    virtual bool HasTopology() const;
    // Custom tolerances, stocks, feed or part offset.
    virtual bool HasCustomDataColumn() const;
    virtual bool HasToolPosition() const;
    virtual bool HasDraftAngle() const;
    virtual bool HasStartNextRow() const;
    virtual bool HasMaterialSide() const;
    // InitCreate writes this flag for wall geometry alone, and there it is off when the operation
    // is a PMOP_pm; for the other types the attribute keeps its initial value.
    virtual bool HasPreselect() const { return m_preselectButton; }
    // The custom options the dialog takes as custom parameters: tolerances, stocks, feed, the further custom
    // parameter and part offset.
    virtual int GetValidCustomParameters();

protected:
    // Protected, so outside code gets its objects from GeometryOptionsFactory, and InitCreate can
    // supply the settings.
    GeometryOptions(int a, void* b) : merrow::glue::MethodicRoot(a, b) {}
    // The settings of the type; a type it does not know gets no texts and no filter. Custom and stock options
    // stay for the geometry to fill in.
    void InitCreate(ui_geom_type type, PARAM* param);

private:
    // The setters of the type-dependent values are private: after creation, code outside the class
    // can change the custom and stock options but not these.
    void SetTitle(const char* text) { merrow::glue::StoreText(this, m_title, text); }
    void SetCue(const char* text) { merrow::glue::StoreText(this, m_cue, text); }
    void SetHelpContext(const char* text) { merrow::glue::StoreText(this, m_helpContext, text); }
    void SetFilterTypes(int types) { merrow::glue::Store(this, m_filterTypes, types); }
    void SetFilterGeometrySubTypes(int types) { merrow::glue::Store(this, m_filterGeometrySubTypes, types); }
    void SetFilterFeatureSubTypes(int types) { merrow::glue::Store(this, m_filterFeatureSubTypes, types); }
    void SetDefaultSelectionType(int type) { merrow::glue::Store(this, m_defaultSelectionType, type); }
    void SetPreselectButton(bool on) { merrow::glue::Store(this, m_preselectButton, on); }
    bool HasPreselectButton() const { return HasPreselect(); }
    bool HasCustomOption(int bits) const;

// One entry gives both the member and its attribute id: faceMethod is read as m_faceMethod here
// and written through m_faceMethodAttId in InitCreate. Renaming an entry therefore means changing
// both uses.
#define GeometryOptions_ATTRIBUTES(A)                                                                                 \
    A(char*, title)                                                                                                   \
    A(char*, cue)                                                                                                     \
    A(char*, helpContext)                                                                                             \
    A(int, filterTypes)                                                                                               \
    A(int, filterGeometrySubTypes)                                                                                    \
    A(int, filterFeatureSubTypes)                                                                                     \
    A(int, defaultSelectionType)                                                                                      \
    A(int, faceMethod)                                                                                                \
    A(int, wireFrameMethod)                                                                                           \
    A(int, bodyMethod)                                                                                                \
    A(int, customOptions)                                                                                             \
    A(int, customStockOptions)                                                                                        \
    A(bool, preselectButton)
    MERROW_ATTRIBUTES(GeometryOptions_ATTRIBUTES);
};

class MERROW_API GeometryOptionsFactory {
public:
    // Takes the same arguments as InitCreate. The operation may be null; it matters for wall
    // geometry alone, where it can turn the preselect button off.
    static GeometryOptions* Create(ui_geom_type type, PARAM* param);
};

} // namespace VORN::CamBuilder
