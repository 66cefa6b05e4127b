/*
 * Declares a builder whose settings live in object manager attributes, listed once in the macro
 * near the end of the class. The getters read the attribute's field or ask the object manager for
 * it, while the setters hand the builder itself to the object manager or the glue helpers instead
 * of assigning the field. InitCreate fills the starting values, and outside callers get a builder
 * through the factory.
 */
#pragma once
#include "corvane/fringe_plot.hpp"
#include "dostrel/text.hpp"
#include "framework/CamBuilder_Glue.hpp"
#include "kelmora/builder.hpp"

// How the thickness of the remaining material is measured for the containment curves.
enum JA_IPW_CONTAINMENT_CURVES_BUILDER_thickness_mode_value : int {};

namespace VORN::CamBuilder {

extern MERROW_API int IpwContainmentCurvesBuilderClassId;

// The containment curves derived from the in-process workpiece's fringe plot: settings that start from the
// options of an IpwAnalysisBuilder, and the curves made. Nothing is written back into the options.
class MERROW_API IpwContainmentCurvesBuilder : public merrow::glue::Forgets<JAX_BASE_BUILDER> {
    MERROW_OM_CLASS(IpwContainmentCurvesBuilder);

public:
    // Always 0, so none of the settings is checked here.
    int validate_nothrow() override { return 0; }
    char* ask_journal_class_name() override;

    // Thickness mode and feature name are virtual and read by attribute id; the getters further
    // down return the field directly.
    virtual JA_IPW_CONTAINMENT_CURVES_BUILDER_thickness_mode_value GetThicknessMode();
    virtual void SetThicknessMode(JA_IPW_CONTAINMENT_CURVES_BUILDER_thickness_mode_value mode);
    virtual const TEXT_s* GetFeatureName() const;
    virtual void SetFeatureName(const TEXT_s* name);

    double GetSpecifyDistance() const { return m_specifyDistance; }
    // The builder goes along with the field, so the change passes through the glue layer. No range
    // is checked here: a negative distance is handed on as given.
    void SetSpecifyDistance(double d) { merrow::glue::Store(this, m_specifyDistance, d); }
    double GetSmoothingTolerance() const { return m_smoothingTolerance; }
    void SetSmoothingTolerance(double t) { merrow::glue::Store(this, m_smoothingTolerance, t); }
    // Unlike the specify distance, this one is not seeded from the options by InitCreate.
    double GetDistance() const { return m_distance; }
    void SetDistance(double d) { merrow::glue::Store(this, m_distance, d); }
    int GetPosition() const { return m_position; }
    void SetPosition(int position) { merrow::glue::Store(this, m_position, position); }
    tag_t GetSpecifyPoint() const { return m_specifyPoint; }
    // InitCreate passes NULL_TAG, so a new builder starts without a point even when there are
    // options.
    void SetSpecifyPoint(tag_t point) { OM_set_tag(this, m_specifyPointAttId, point); }
    tag_t GetFringePlotTopology() const { return m_fpTopology; }
    void SetFringePlotTopology(tag_t topology) { OM_set_tag(this, m_fpTopologyAttId, topology); }
    Cam::FringePlotOptionsData* GetFringePlotOptionsData() const { return m_fringePlotOptionsData.get(); }
    void SetFringePlotOptionsData(Cam::FringePlotOptionsData* data)
    {
        // Replaces the reference only. Settings that InitCreate copied from the earlier data keep
        // their values, so they can differ from the new data until they are set again.
        OM::SetReferencedObject(this, m_fringePlotOptionsDataAttId, data);
    }

    // Index n (the length) appends; beyond it raises the object manager's index error.
    tag_t GetContainmentCurves(int index) const;
    int GetContainmentCurvesLength() const { return m_containmentCurves.size(); }
    void SetContainmentCurves(int index, tag_t curve);
    void SetContainmentCurvesLength(int length) { merrow::glue::SetLength(this, m_containmentCurvesAttId, length); }

protected:
    // Protected, so that creation goes through the factory; the starting values come from
    // InitCreate and not from here.
    IpwContainmentCurvesBuilder(int a, void* b) : merrow::glue::Forgets<JAX_BASE_BUILDER>(a, b) {}
    // analysis: an IpwAnalysisBuilder; null or an object of another class leaves the builder unbound.
    void InitCreate(OM::MethodicObject* analysis, int position);

private:
// Each row gives a type and a name, and the methods use the matching field and id, such as
// m_position for position and m_specifyPointAttId for specifyPoint. Renaming a row therefore means
// changing its accessors too. The options data row also names the class it accepts.
#define IpwContainmentCurvesBuilder_ATTRIBUTES(A)                                                                    \
    A(double, specifyDistance)                                                                                       \
    A(double, smoothingTolerance)                                                                                    \
    A(double, distance)                                                                                              \
    A(merrow::glue::WideText, featureName)                                                                           \
    A(OM::Vla<tag_t>, containmentCurves)                                                                             \
    A(OM::Ref<Cam::FringePlotOptionsData>, fringePlotOptionsData, MERROW_ALLOWED("VORN::Cam::FringePlotOptionsData")) \
    A(JA_IPW_CONTAINMENT_CURVES_BUILDER_thickness_mode_value, thicknessMode)                                         \
    A(tag_t, specifyPoint)                                                                                           \
    A(int, position)                                                                                                 \
    A(tag_t, fpTopology)
    MERROW_ATTRIBUTES(IpwContainmentCurvesBuilder_ATTRIBUTES);
};

class MERROW_API IpwContainmentCurvesBuilderFactory {
public:
    // The position reaches the builder only if analysis passes the class check in InitCreate,
    // because that check returns before anything is set.
    static IpwContainmentCurvesBuilder* Create(OM::MethodicObject* analysis, int position);
};

} // namespace VORN::CamBuilder
