#pragma once
#include "framework/CamBuilder_Glue.hpp"
#include "framework/CamBuilder_UdeTextArray.hpp"
#include "kelmora/builder.hpp"
#include "framework/CamBuilder_CommitEntry.hpp"

class SV_KIM_component;
class UICOMPJA_list;

namespace VORN::CamBuilder {

extern MERROW_API int SimKimComponentBuilderClassId;

// One component of the machine's kinematic model: its name, geometry, classes, channels, holding systems,
// registers and junctions (one junction builder each in its list). The commit makes the component, or replaces it
// by one of the other kind when its classes turn a pocket into an ordinary component or back, and brings its
// junctions into line with the junction builders.
class MERROW_API SimKimComponentBuilder : public merrow::glue::CommitEntry<JAX_BUILDER> {
    MERROW_OM_CLASS(SimKimComponentBuilder);

public:
    // The copied arrays name the original's texts, which go with it.
    void post_copy() override
    {
        JAX_BUILDER::post_copy();
        m_texts.OwnCopies({&m_userClasses, &m_holdingSystems, &m_channelNames});
    }
    enum RegisterType : int {};
    enum WorkPosAngleType : int {};

    // The name, then the model's own check of it, then another component of the name.
    int validate_nothrow() override;
    // Validates (raising), writes the component into the model; its tag.
    tag_t CommitImpl() override;
    char* ask_journal_class_name() override;

    virtual const char* GetStringName() const;
    virtual void SetStringName(const char* name);
    virtual const char* GetDeviceID() const;
    virtual void SetDeviceID(const char* id);
    // The register types and the work-position angle type are stored without undo logging.
    virtual RegisterType GetAdjustRegisterType() const;
    virtual void SetAdjustRegisterType(RegisterType type);
    virtual RegisterType GetCutcomRegisterType() const;
    virtual void SetCutcomRegisterType(RegisterType type);
    virtual WorkPosAngleType GetWorkPosAngle() const;
    virtual void SetWorkPosAngle(WorkPosAngleType type);
    // A new host-heap array of the geometry tags (SM_free it; null when there is none) and their count.
    virtual void GetGeometries(int* count, unsigned int** geometries) const;
    virtual void SetGeometries(int count, const unsigned int* geometries);
    virtual void AddGeometry(unsigned int geometry);
    // The first equal tag goes; 0 is ignored.
    virtual void RemoveGeometry(unsigned int geometry);
    // Lists of names: Add appends a non-null name not yet there, Remove takes out the first equal one, Rename is
    // Remove then Add.
    virtual void AddUserClass(const char* name);
    virtual void RemoveUserClass(const char* name);
    virtual void RenameUserClass(const char* oldName, const char* newName);
    virtual void AddHoldingSystem(const char* name);
    virtual void RemoveHoldingSystem(const char* name);
    virtual void RenameHoldingSystem(const char* oldName, const char* newName);
    virtual void AddChannelName(const char* name);
    virtual void RemoveChannelName(const char* name);
    virtual void RenameChannelName(const char* oldName, const char* newName);
    // The class bits become c (with 128 for 32 and 64, with 4 for 0x4000); Remove clears the bits of c (for 128
    // first 32 when set, else 64). Both store without undo logging.
    virtual void AddSystemClass(int c);
    virtual void RemoveSystemClass(int c);

    int GetHolderID() const { return m_holderID; }
    void SetHolderID(int id) { merrow::glue::Store(this, m_holderID, id); }
    int GetAdjustRegister() const { return m_adjustRegister; }
    void SetAdjustRegister(int value) { merrow::glue::Store(this, m_adjustRegister, value); }
    int GetCutcomRegister() const { return m_cutcomRegister; }
    void SetCutcomRegister(int value) { merrow::glue::Store(this, m_cutcomRegister, value); }
    double GetAngle() const { return m_angle; }
    void SetAngle(double angle) { merrow::glue::Store(this, m_angle, angle); }
    int GetSystemClasses() const { return m_systemClasses; }
    void SetSystemClasses(int classes) { merrow::glue::Store(this, m_systemClasses, classes); }
    // Element getters give "" without an array and raise the index error outside it; element setters append at
    // the length and raise beyond it.
    const char* GetUserClass(int index) const { return UdeTextArray::Get(m_userClasses, index); }
    void SetUserClass(int index, const char* name);
    int GetNumberOfUserClasses() const { return m_userClasses.size(); }
    void SetNumberOfUserClasses(int count);
    const char* GetHoldingSystem(int index) const { return UdeTextArray::Get(m_holdingSystems, index); }
    void SetHoldingSystem(int index, const char* name);
    int GetNumberOfHoldingSystems() const { return m_holdingSystems.size(); }
    void SetNumberOfHoldingSystems(int count);
    const char* GetChannelName(int index) const { return UdeTextArray::Get(m_channelNames, index); }
    void SetChannelName(int index, const char* name);
    int GetNumberOfChannels() const { return m_channelNames.size(); }
    void SetNumberOfChannels(int count);
    unsigned int GetGeometry(int index) const;
    void SetGeometry(int index, unsigned int geometry);
    int GetNumberOfGeometries() const { return m_geometries.size(); }
    void SetNumberOfGeometries(int count);
    bool GetEnableMachineZeroJunction() const { return m_enableMachineZeroJunction; }
    void SetEnableMachineZeroJunction(bool on) { merrow::glue::Store(this, m_enableMachineZeroJunction, on); }
    bool GetEnableToolMountJunction() const { return m_enableToolMountJunction; }
    void SetEnableToolMountJunction(bool on) { merrow::glue::Store(this, m_enableToolMountJunction, on); }
    bool GetEnableToolTipJunction() const { return m_enableToolTipJunction; }
    void SetEnableToolTipJunction(bool on) { merrow::glue::Store(this, m_enableToolTipJunction, on); }
    bool GetEnableLatheWorkPlane() const { return m_enableLatheWorkPlane; }
    void SetEnableLatheWorkPlane(bool on) { merrow::glue::Store(this, m_enableLatheWorkPlane, on); }
    // The junction builders of the component.
    UICOMPJA_list* GetJunctionList() const;
    SV_KIM_component* GetParent() const;
    void SetParent(SV_KIM_component* parent);
    SV_KIM_component* GetComponent() const;
    void SetComponent(SV_KIM_component* component);
    // 0: the work part's model, found when needed.
    unsigned int GetSimKimMain() const { return m_simKimMain; }
    void SetSimKimMain(unsigned int model) { merrow::glue::Store(this, m_simKimMain, model); }

    // Whether a machine tool of the setup refers to the model; false without a model.
    bool IsSetupConfigurator();

protected:
    SimKimComponentBuilder(int a, void* b) : CommitEntry(a, b) {}
    void InitCreate(SV_KIM_component* parent, SV_KIM_component* component);

private:
    // The model's tag: m_simKimMain, else the work part's model; 0 without one.
    tag_t FindModel() const;
    // As FindModel, raising 1 "No SV MTB object." without one.
    tag_t RequireModel() const;
    void AddName(const OM::AttributeId& att, OM::Vla<char*>& array, const char* name);
    void RemoveName(const OM::AttributeId& att, OM::Vla<char*>& array, const char* name);

#define SimKimComponentBuilder_ATTRIBUTES(A)                                                                         \
    A(char*, stringName)                                                                                             \
    A(char*, deviceID)                                                                                               \
    A(int, holderID)                                                                                                 \
    A(RegisterType, adjustRegisterType)                                                                              \
    A(int, adjustRegister)                                                                                           \
    A(RegisterType, cutcomRegisterType)                                                                              \
    A(int, cutcomRegister)                                                                                           \
    A(WorkPosAngleType, workPosAngle)                                                                                \
    A(double, angle)                                                                                                 \
    A(OM::Ref<SV_KIM_component>, parent, MERROW_ALLOWED("VORN::SV_KIM_component"))                                   \
    A(OM::Ref<SV_KIM_component>, component, MERROW_ALLOWED("VORN::SV_KIM_component"))                                \
    A(OM::Vla<tag_t>, geometries)                                                                                    \
    A(int, systemClasses)                                                                                            \
    A(OM::Vla<char*>, userClasses)                                                                                   \
    A(OM::Vla<char*>, holdingSystems)                                                                                \
    A(OM::Vla<char*>, channelNames)                                                                                  \
    A(bool, enableMachineZeroJunction, MERROW_INITIAL(true))                                                         \
    A(bool, enableToolMountJunction, MERROW_INITIAL(true))                                                           \
    A(bool, enableToolTipJunction, MERROW_INITIAL(true))                                                             \
    A(bool, enableLatheWorkPlane)                                                                                    \
    A(merrow::glue::OwnedRef<UICOMPJA_list>, junctionList, MERROW_ALLOWED("VORN::UICOMPJA_list"))                    \
    A(tag_t, simKimMain)
    MERROW_ATTRIBUTES(SimKimComponentBuilder_ATTRIBUTES);
#define SimKimComponentBuilder_KEPT(K) K(owned, texts)
    MERROW_KEPT(SimKimComponentBuilder_KEPT);

    // Not an attribute: the texts of the three name lists.
    UdeTextArray m_texts;
};

class MERROW_API SimKimComponentBuilderFactory {
public:
    static SimKimComponentBuilder* Create(SV_KIM_component* parent, SV_KIM_component* component);
};

} // namespace VORN::CamBuilder
