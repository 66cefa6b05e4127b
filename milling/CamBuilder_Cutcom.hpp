#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int CutcomClassId;
class InheritableToolDepBuilder;

// Compensation types of the automation layer.
enum JA_CUTCOM_types : int {
    JA_CUTCOM_types_none = 0,
    JA_CUTCOM_types_on_1 = 1,
    JA_CUTCOM_types_on_2 = 2,
};

// The cutter-compensation settings of an operation: type, minimum move and angle, plane and contact-point
// output, suppression, and the tracking point of the tool it follows.
class MERROW_API Cutcom : public CamCiBaseBuilder {
    MERROW_OM_CLASS(Cutcom);

public:
    char* ask_journal_class_name() override;
    // 3875291 for type 1 or 2 with a minimum move below zero, 3875290 for any type but 0, 1 and 2; then what
    // the commit would refuse (a tracking point of the tool that names no object: 580105).
    int validate_nothrow() override;
    // Writes 2401 and the tracking point whatever the type; another type than 1 or 2 writes only 230 = 0 of
    // the compensation items.
    void CommitToImpl() override;
    // "Contact Point" and the names of the tool's tracking points, each in a buffer of 33 bytes; the index of
    // the option picked is the tracking point type.
    virtual void AskTrackingOptions(int* count, char*** names);
    // Releases the options; the count becomes 0 and the list null.
    virtual void FreeTrackingOptions(int* count, char*** names);

    JA_CUTCOM_types GetType() const { return m_type; }
    void SetType(JA_CUTCOM_types type) { merrow::glue::StoreValue(this, m_type, type); }
    InheritableToolDepBuilder* GetMinimumMoveBuilder() const;
    double GetMinimumAngle() const { return m_minimumAngle; }
    void SetMinimumAngle(double angle) { merrow::glue::Store(this, m_minimumAngle, angle); }
    bool GetOutputPlane() const { return m_outputPlane; }
    void SetOutputPlane(bool on) { merrow::glue::Store(this, m_outputPlane, on); }
    bool GetOutputContactPoint() const { return m_outputContactPoint; }
    void SetOutputContactPoint(bool on) { merrow::glue::Store(this, m_outputContactPoint, on); }
    // 0 the contact point, k the k-th tracking point of the operation's tool.
    int GetTrackingPointType() const { return m_trackingPointType; }
    void SetTrackingPointType(int type) { merrow::glue::Store(this, m_trackingPointType, type); }
    bool GetSuppress() const { return m_suppress; }
    void SetSuppress(bool on) { merrow::glue::Store(this, m_suppress, on); }
    bool CanOutputContact() const { return m_canOutputContact; }
    bool CanSwitchTracking() const { return m_canSwitchTracking; }

protected:
    Cutcom(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* operation);
    int AskCommitRefusal(bool raise) override;

private:
    void ReadCapabilities(PARAM* operation);

#define Cutcom_ATTRIBUTES(A)                                                                                          \
    A(bool, canOutputContact)                                                                                         \
    A(bool, canSwitchTracking)                                                                                        \
    A(JA_CUTCOM_types, type)                                                                                          \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, minimumMoveBuilder,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                  \
    A(double, minimumAngle)                                                                                           \
    A(bool, outputPlane)                                                                                              \
    A(bool, outputContactPoint)                                                                                       \
    A(int, trackingPointType)                                                                                         \
    A(bool, suppress)
    MERROW_ATTRIBUTES(Cutcom_ATTRIBUTES);
};

class MERROW_API CutcomFactory {
public:
    static Cutcom* Create(PARAM* operation);
};

} // namespace VORN::CamBuilder
