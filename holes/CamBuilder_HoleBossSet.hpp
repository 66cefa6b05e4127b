#pragma once
#include "corvane/entity_interrogator.hpp"
#include "framework/CamBuilder_CamBaseBuilder.hpp"
#include "framework/CamBuilder_InferredDouble.hpp"
#include "holes/CamBuilder_HoleBossGeom.hpp"
#include "wendal/math.hpp"

#include <memory>
#include <vector>

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int HoleBossSetClassId;

// One hole or boss of a hole and boss geometry: its faces, its tool-axis coordinate system (Z is the hole or boss
// axis), its sizes and its thread. The geometry reads features into sets and writes them back; a set made from
// picked faces measures itself (InferLogic).
class MERROW_API HoleBossSet : public CamBaseBuilder {
    MERROW_OM_CLASS(HoleBossSet);

public:
    char* ask_journal_class_name() override;
    int validate_nothrow() override { return 0; }
    // The geometry writes the sets.
    void CommitToImpl() override {}
    void cascade_destroy() override;

    // Height of a boss: its depth value.
    virtual double GetHeight() { return GetDepth(); }
    virtual void SetHeight(double height) { SetDepth(height); }
    virtual void SetHeightData(bool inferred, double inferredValue, double userValue)
    {
        SetDepthData(inferred, inferredValue, userValue);
    }
    virtual void GetHeightData(bool& inferred, double& inferredValue, double& userValue)
    {
        GetDepthData(inferred, inferredValue, userValue);
    }
    // Thread data chosen from the thread table: the threaded kinds take it.
    virtual void UpdateParametersFromTable(double pitch, double diameter, double majorDiameter, double minorDiameter);
    // Sets the tool axis from the entity, measured in a copy of the operation's coordinate system.
    virtual void InferLogic(tag_t entity);
    // The size name, and its index among the geometry's sizes when there is a geometry.
    virtual void SetSize(const char* size);
    // The form as the automation layer numbers it; 0 without a geometry.
    virtual JA_HOLE_BOSS_GEOM_form_types GetFormStandard();
    // Stores the form in the library's numbering without an undo log; nothing without a geometry.
    virtual void SetFormStandard(JA_HOLE_BOSS_GEOM_form_types form);
    virtual void SetDepthData(bool inferred, double inferredValue, double userValue);
    virtual void GetDepthData(bool& inferred, double& inferredValue, double& userValue);
    virtual double GetDepth();
    virtual void SetDepth(double depth);
    virtual void SetLengthData(bool inferred, double inferredValue, double userValue);
    virtual void GetLengthData(bool& inferred, double& inferredValue, double& userValue);
    virtual double GetLength();
    virtual void SetLength(double length);
    virtual void SetDiameterData(bool inferred, double inferredValue, double userValue);
    virtual void GetDiameterData(bool& inferred, double& inferredValue, double& userValue);
    virtual double GetDiameter();
    virtual void SetDiameter(double diameter);
    virtual int GetSense() { return m_sense; }
    virtual void SetSense(int sense) { merrow::glue::Store(this, m_sense, sense); }
    // Turns the tool axis over: same origin and X, Z reversed. Nothing without a tool axis on a transform.
    virtual void ReverseDirection();
    // Reversals of the kinds, measured from the first entity, which a set without entities lacks (index error).
    virtual void ReverseDirectionForCylinder();
    virtual void ReverseDirectionForCylinderThread();
    // A new system of the work part with that origin, X along x and Y in the plane of x and y.
    virtual CSYSTEM* CreateCSYS(Math::Point3 origin, Math::Vector3 x, Math::Vector3 y);
    // The caller releases it; null for an entity that names no object.
    virtual Cam::IEntityInterrogator* CreateEntityInterrogator(tag_t entity, CSYSTEM* csys);

    int GetEntitiesCount() const { return m_entities.size(); }
    tag_t GetEntitiesElement(int i) const;
    void SetEntitiesCount(int count);
    // An index equal to the count appends.
    void SetEntitiesElement(int i, tag_t entity);
    tag_t GetToolAxis() const { return m_toolAxis; }
    // A system given here is the set's own: a replacement lets go of it unless another store names it.
    void SetToolAxis(tag_t csys);
    const char* GetSize() const { return merrow::glue::Text(m_sizeType); }
    void SetSizeString(const char* size) { merrow::glue::StoreText(this, m_sizeType, size); }
    int GetSizeIndex() const { return m_sizeIndex; }
    void SetSizeIndex(int index) { merrow::glue::Store(this, m_sizeIndex, index); }
    double GetPitch() const { return m_pitch; }
    void SetPitch(double pitch) { merrow::glue::Store(this, m_pitch, pitch); }
    int GetRotation() const { return m_rotation; }
    void SetRotation(int rotation) { merrow::glue::Store(this, m_rotation, rotation); }
    int GetForm() const { return m_form; }
    void SetForm(int form) { merrow::glue::Store(this, m_form, form); }
    const char* GetFormUserDefined() const { return merrow::glue::Text(m_formUserDefined); }
    void SetFormUserDefined(const char* name) { merrow::glue::StoreText(this, m_formUserDefined, name); }
    bool GetFormIsTapered() const { return m_formIsTapered; }
    void SetFormIsTapered(bool tapered) { merrow::glue::Store(this, m_formIsTapered, tapered); }
    double GetMajorDiameter() const { return m_majorDiameter; }
    void SetMajorDiameter(double diameter) { merrow::glue::Store(this, m_majorDiameter, diameter); }
    double GetMinorDiameter() const { return m_minorDiameter; }
    void SetMinorDiameter(double diameter) { merrow::glue::Store(this, m_minorDiameter, diameter); }
    int GetDepthLimit() const { return m_depthLimit; }
    void SetDepthLimit(int limit) { merrow::glue::Store(this, m_depthLimit, limit); }
    double GetTempDepth() const { return m_tempDepth; }
    void SetTempDepth(double depth) { merrow::glue::Store(this, m_tempDepth, depth); }
    int GetSenseValue() const { return m_sense; }
    void SetSenseValue(int sense) { merrow::glue::Store(this, m_sense, sense); }
    InferredDouble* GetDepthInferred() const { return m_depthInferred.get(); }
    InferredDouble* GetLengthInferred() const { return m_lengthInferred.get(); }
    InferredDouble* GetDiameterInferred() const { return m_diameterInferred.get(); }
    PARAM* GetParamObject() const { return m_paramObject.get(); }
    HoleBossGeom* GetHoleBossGeomBuilder() const { return m_holeBossBuilder.get(); }
    void SetHoleBossGeomBuilder(HoleBossGeom* geometry)
    {
        OM::SetReferencedObject(this, m_holeBossBuilderAttId, geometry);
    }

protected:
    HoleBossSet(int a, void* b) : CamBaseBuilder(a, b) {}
    // Binds to the PARAM's part (the work part without one) and makes depth, length and diameter; their
    // creation raises 3775002 for a null PARAM.
    void InitCreate(PARAM* param);
    void InitCreate(PARAM* param, const std::vector<tag_t>& entities, double depth);
    // The common start of the kinds' creation: false, and nothing done, without a geometry or its PARAM.
    bool InitCreate(HoleBossGeom* geometry, const std::vector<tag_t>& entities);

    struct Release {
        void operator()(Cam::IEntityInterrogator* interrogator) const { interrogator->Release(); }
    };
    // An interrogator released on every way out.
    using Interrogation = std::unique_ptr<Cam::IEntityInterrogator, Release>;
    Interrogation Interrogate(tag_t entity, CSYSTEM* csys)
    {
        return Interrogation(CreateEntityInterrogator(entity, csys));
    }

    // The system the tool axis names; null when it names none.
    CSYSTEM* ToolAxisSystem() const;
    // Makes the system the tool axis and logs the one it replaces for deletion.
    void ReplaceToolAxis(CSYSTEM* csys);
    // The thread inference of the threaded kinds, after the base's; true when it goes on to the sense.
    bool InferThread(Cam::IEntityInterrogator& interrogator);
    // The sense an interrogator tells: 1 or 2, 0 when it knows none.
    static int SenseOf(Cam::IEntityInterrogator& interrogator);
    // The threaded kinds' UpdateParametersFromTable.
    void StoreThreadFromTable(double pitch, double diameter, double majorDiameter, double minorDiameter);
    // The sense a reversal measures with: the set's is 2.
    bool SenseFlag() const { return m_sense == 2; }

#define HoleBossSet_ATTRIBUTES(A)                                                                                    \
    A(OM::Ref<PARAM>, paramObject, MERROW_ALLOWED("VORN::PARAM"))                                                    \
    A(OM::Ref<HoleBossGeom>, holeBossBuilder, MERROW_ALLOWED("VORN::CamBuilder::HoleBossGeom"))                     \
    A(merrow::glue::OwnedRef<InferredDouble>, depthInferred, MERROW_ALLOWED("VORN::CamBuilder::InferredDouble"))    \
    A(tag_t, toolAxis)                                                                                               \
    A(OM::Vla<tag_t>, entities)                                                                                      \
    A(merrow::glue::OwnedRef<InferredDouble>, diameterInferred, MERROW_ALLOWED("VORN::CamBuilder::InferredDouble")) \
    A(double, majorDiameter)                                                                                         \
    A(double, minorDiameter)                                                                                         \
    A(merrow::glue::OwnedRef<InferredDouble>, lengthInferred, MERROW_ALLOWED("VORN::CamBuilder::InferredDouble"))   \
    A(char*, sizeType)                                                                                               \
    A(int, sizeIndex)                                                                                                \
    A(double, pitch)                                                                                                 \
    A(int, rotation)                                                                                                 \
    A(int, form)                                                                                                     \
    A(char*, formUserDefined)                                                                                        \
    A(bool, formIsTapered)                                                                                           \
    A(int, depthLimit)                                                                                               \
    A(double, tempDepth)                                                                                             \
    A(int, sense)
    MERROW_ATTRIBUTES(HoleBossSet_ATTRIBUTES);
#define HoleBossSet_KEPT(K) K(made, madeSystems) K(taken, takenSystems)
    MERROW_KEPT(HoleBossSet_KEPT);

    // Not an attribute: the tool-axis systems the set made (inference, reversal); a commit copies the system
    // into the feature, so each goes with the set unless something else names it.
    std::vector<tag_t> m_madeSystems;
    // Not an attribute: the systems given to it as its tool axis, which go as the made ones do.
    std::vector<tag_t> m_takenSystems;

private:
    void implement_destroy();
};

class MERROW_API HoleBossSetFactory {
public:
    static HoleBossSet* Create(PARAM* param);
    static HoleBossSet* Create(PARAM* param, const std::vector<tag_t>& entities, double depth);
};

} // namespace VORN::CamBuilder
