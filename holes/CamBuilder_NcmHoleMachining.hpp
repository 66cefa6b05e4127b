#pragma once
#include "milling/CamBuilder_FeedsBaseBuilder.hpp"
#include "milling/CamBuilder_NcmSubopBuilder.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int NcmHoleMachiningClassId;
class InheritableToolDepBuilder;
class NcmAvoidancePointBuilder;
class NcmClearanceBuilder;
class NcmHoleMachiningEngRet;
class NcmTransferBuilder;

// Item 230: 0 none, 1 and 2 the two kinds of compensation.
enum JA_NCM_HOLE_MACHINING_cutcom_types : int {};
// Item 6100 of the initial traverse: 0 inherited (written as 710), 1: 111, 2: 0, 3: 750.
enum JA_NCM_HOLE_MACHINING_initial_types : int {};
// Item 6100 of the final traverse: 0 inherited (written as 710), 1: 111, 2: 0.
enum JA_NCM_HOLE_MACHINING_final_types : int {};
// What item 7230 holds: 0 the number of threads, 1 the overlap distance, 2 the overlap angle.
enum JA_NCM_HOLE_MACHINING_overlap_types : int {};

// The non-cutting moves of thread milling over the operation's records 0 (the moves), 1 (initial), 2 (final) and
// 4, which it makes when the operation has none: engage and retract, the initial and final ones, the transfer's
// clearance, the initial and final traverse with their safe distances, the avoidance points, overlap and start
// angle, and cutter compensation.
class MERROW_API NcmHoleMachining : public NcmSubopBuilder {
    MERROW_OM_CLASS(NcmHoleMachining);

public:
    char* ask_journal_class_name() override;
    // Checks only the components there are: 0 for a builder over no operation.
    int validate_nothrow() override;
    // Writes nothing for a PARAM that is no operation; refuses before its first write what an avoidance point would
    // refuse after it.
    void CommitToImpl() override;
    void cascade_destroy() override;

    // Reads nothing and makes no component for a PARAM that is no operation.
    void InitFrom() override;
    virtual JA_NCM_HOLE_MACHINING_cutcom_types GetCutcomType() const { return m_cutcomType; }
    virtual void SetCutcomType(JA_NCM_HOLE_MACHINING_cutcom_types type)
    {
        merrow::glue::StoreValue(this, m_cutcomType, type);
    }
    // 1 and 2 as stored, else 0.
    virtual JA_NCM_HOLE_MACHINING_overlap_types GetOverlapType() const;
    // Stores 1 and 2, any other value as 0.
    virtual void SetOverlapType(JA_NCM_HOLE_MACHINING_overlap_types type);
    virtual JA_NCM_HOLE_MACHINING_initial_types GetInitialType() const { return m_initialType; }
    virtual void SetInitialType(JA_NCM_HOLE_MACHINING_initial_types type)
    {
        merrow::glue::StoreValue(this, m_initialType, type);
    }
    virtual JA_NCM_HOLE_MACHINING_final_types GetFinalType() const { return m_finalType; }
    virtual void SetFinalType(JA_NCM_HOLE_MACHINING_final_types type)
    {
        merrow::glue::StoreValue(this, m_finalType, type);
    }

    NcmHoleMachiningEngRet* GetEngage() const;
    NcmHoleMachiningEngRet* GetInitialEngage() const;
    NcmHoleMachiningEngRet* GetRetract() const;
    NcmHoleMachiningEngRet* GetFinalRetract() const;
    NcmClearanceBuilder* GetTransferClearance() const;
    // Made, and never committed here.
    NcmTransferBuilder* GetTransferInitialFinal() const;
    NcmAvoidancePointBuilder* GetTransferAvoidanceFrom() const;
    NcmAvoidancePointBuilder* GetTransferAvoidanceStart() const;
    NcmAvoidancePointBuilder* GetTransferAvoidanceReturn() const;
    NcmAvoidancePointBuilder* GetTransferAvoidanceGohome() const;
    InheritableToolDepBuilder* GetInitialSafeDistance() const;
    InheritableToolDepBuilder* GetFinalSafeDistance() const;
    InheritableToolDepBuilder* GetCutcomMinimumMove() const;

    // The three overlap values share item 7230; the overlap type picks the one written.
    double GetNumberOfThreads() const { return m_numberOfThreads; }
    void SetNumberOfThreads(double threads) { merrow::glue::Store(this, m_numberOfThreads, threads); }
    double GetOverlapDistance() const { return m_overlapDistance; }
    void SetOverlapDistance(double distance) { merrow::glue::Store(this, m_overlapDistance, distance); }
    double GetOverlapAngle() const { return m_overlapAngle; }
    void SetOverlapAngle(double angle) { merrow::glue::Store(this, m_overlapAngle, angle); }
    double GetStartAngle() const { return m_startAngle; }
    void SetStartAngle(double angle) { merrow::glue::Store(this, m_startAngle, angle); }
    double GetCutcomMinimumAngle() const { return m_cutcomMinimumAngle; }
    void SetCutcomMinimumAngle(double angle) { merrow::glue::Store(this, m_cutcomMinimumAngle, angle); }
    bool IsStartFromCenter() const { return m_startFromCenter; }
    void SetStartFromCenter(bool on) { merrow::glue::Store(this, m_startFromCenter, on); }
    bool GetSuppressCutcom() const { return m_suppressCutcom; }
    void SetSuppressCutcom(bool on) { merrow::glue::Store(this, m_suppressCutcom, on); }
    bool GetCutcomOutputPlane() const { return m_cutcomOutputPlane; }
    void SetCutcomOutputPlane(bool on) { merrow::glue::Store(this, m_cutcomOutputPlane, on); }
    bool GetCutcomOutputContactPoint() const { return m_cutcomOutputContactPoint; }
    void SetCutcomOutputContactPoint(bool on) { merrow::glue::Store(this, m_cutcomOutputContactPoint, on); }
    // The overlap type as stored.
    int GetOverlapTypeValue() const { return m_overlapType; }
    void SetOverlapTypeValue(int type) { merrow::glue::StoreValue(this, m_overlapType, type); }

protected:
    NcmHoleMachining(int a, void* b) : NcmSubopBuilder(a, b) {}
    // A null operation raises -1.
    void InitCreate(PARAM* operation);
    int AskCommitRefusal(bool raise) override;

private:
    NcmAvoidancePointBuilder* AvoidancePoint(int k) const;
    void implement_destroy();

#define NcmHoleMachining_ATTRIBUTES(A)                                                                                \
    A(merrow::glue::OwnedRef<NcmHoleMachiningEngRet>, engage,                                                         \
      MERROW_ALLOWED("VORN::CamBuilder::NcmHoleMachiningEngRet"))                                                     \
    A(merrow::glue::OwnedRef<NcmHoleMachiningEngRet>, initialEngage,                                                  \
      MERROW_ALLOWED("VORN::CamBuilder::NcmHoleMachiningEngRet"))                                                     \
    A(merrow::glue::OwnedRef<NcmHoleMachiningEngRet>, retract,                                                        \
      MERROW_ALLOWED("VORN::CamBuilder::NcmHoleMachiningEngRet"))                                                     \
    A(merrow::glue::OwnedRef<NcmHoleMachiningEngRet>, finalRetract,                                                   \
      MERROW_ALLOWED("VORN::CamBuilder::NcmHoleMachiningEngRet"))                                                     \
    A(merrow::glue::OwnedRef<NcmClearanceBuilder>, transferClearance,                                                 \
      MERROW_ALLOWED("VORN::CamBuilder::NcmClearanceBuilder"))                                                        \
    A(merrow::glue::OwnedRef<NcmAvoidancePointBuilder>, transferAvoidanceFrom,                                        \
      MERROW_ALLOWED("VORN::CamBuilder::NcmAvoidancePointBuilder"))                                                   \
    A(merrow::glue::OwnedRef<NcmAvoidancePointBuilder>, transferAvoidanceStart,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::NcmAvoidancePointBuilder"))                                                   \
    A(merrow::glue::OwnedRef<NcmAvoidancePointBuilder>, transferAvoidanceReturn,                                      \
      MERROW_ALLOWED("VORN::CamBuilder::NcmAvoidancePointBuilder"))                                                   \
    A(merrow::glue::OwnedRef<NcmAvoidancePointBuilder>, transferAvoidanceGohome,                                      \
      MERROW_ALLOWED("VORN::CamBuilder::NcmAvoidancePointBuilder"))                                                   \
    A(JA_NCM_HOLE_MACHINING_cutcom_types, cutcomType)                                                                 \
    A(merrow::glue::OwnedRef<NcmTransferBuilder>, transferInitialFinal,                                               \
      MERROW_ALLOWED("VORN::CamBuilder::NcmTransferBuilder"))                                                         \
    A(JA_NCM_HOLE_MACHINING_initial_types, initialType)                                                               \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, initialSafeDistance,                                         \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                  \
    A(JA_NCM_HOLE_MACHINING_final_types, finalType)                                                                   \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, finalSafeDistance,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                  \
    A(int, overlapType)                                                                                               \
    A(double, numberOfThreads)                                                                                        \
    A(double, overlapDistance)                                                                                        \
    A(double, overlapAngle)                                                                                           \
    A(double, startAngle)                                                                                             \
    A(bool, startFromCenter)                                                                                          \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, cutcomMinimumMove,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                  \
    A(double, cutcomMinimumAngle)                                                                                     \
    A(bool, suppressCutcom)                                                                                           \
    A(bool, cutcomOutputPlane)                                                                                        \
    A(bool, cutcomOutputContactPoint)
    MERROW_ATTRIBUTES(NcmHoleMachining_ATTRIBUTES);
#define NcmHoleMachining_KEPT(K) K(retired, retired)
    MERROW_KEPT(NcmHoleMachining_KEPT);

    // Not an attribute: the components a later InitFrom replaced; each goes with this builder.
    FeedsRetiredBuilders m_retired;
};

class MERROW_API NcmHoleMachiningFactory {
public:
    static NcmHoleMachining* Create(PARAM* operation);
};

} // namespace VORN::CamBuilder
