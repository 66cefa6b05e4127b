#pragma once
#include "framework/CamBuilder_Glue.hpp"
#include "kelmora/builder.hpp"
#include "framework/CamBuilder_CommitEntry.hpp"

// The simulation driver: 0 the controller-emulation driver (flag "cse" on), others not.
enum JA_SIM_DEBUG_BUILDER_DriverType : int {};
// Which dump of the simulation library to run; the library's numbering.
enum JA_SIM_DEBUG_BUILDER_DumpType : int {};
// Where dumps go: 3 to a file, other values the library's.
enum JA_SIM_DEBUG_BUILDER_OutputType : int {};
// The kinematic-model type the monitor shows; the library's numbering.
enum JA_SIM_DEBUG_BUILDER_KinematicModelType : int {};

namespace VORN::CamBuilder {

extern MERROW_API int SimDebugBuilderClassId;

// The debug settings of the simulation library, which keeps them process-wide. Each setter changes the library's
// setting at once and then stores its attribute; creating the builder reads every setting (and runs dump 0),
// CommitTo writes them all back. Destroying the builder leaves the settings as they are.
class MERROW_API SimDebugBuilder : public merrow::glue::CommitEntry<JAX_BUILDER> {
    MERROW_OM_CLASS(SimDebugBuilder);

public:
    // Returns the builder's own tag; the settings took effect when they were set.
    tag_t CommitImpl() override;
    char* ask_journal_class_name() override;

    virtual void SetDriver(JA_SIM_DEBUG_BUILDER_DriverType driver);
    virtual void SetDisplayMomEvent(bool on);
    virtual void SetShowPartAndTipJunctions(bool on);
    virtual void SetGenerateSpinningTools(bool on);
    virtual void SetUseHybridGougeChecker(bool on);
    virtual void SetUseMtbOldDialogs(bool on);
    virtual void SetUseFastTicker(bool on);
    virtual void SetPrintOutTags(bool on);
    virtual void SetPrintOutTraceSerialNumbers(bool on);
    virtual void SetPrintOutTimesInPerformanceTrace(bool on);
    virtual void SetTraceButtonDown(bool on);
    virtual void SetTraceVcr(bool on);
    virtual void SetTraceIpw(bool on);
    virtual void SetTracePerformance(bool on);
    virtual void SetTraceCollision(bool on);
    virtual void SetTraceGouge(bool on);
    virtual void SetTraceHighlighting(bool on);
    virtual void SetTraceDetails(bool on);
    virtual void SetTracePisv(bool on);
    virtual void SetTraceSpinning(bool on);
    virtual void SetTraceKinematicModel(bool on);
    virtual void SetTraceEvent(bool on);
    virtual void SetTraceLineServer(bool on);
    // Runs the dump and makes it the library's dump selection.
    virtual void SetDump(JA_SIM_DEBUG_BUILDER_DumpType dump);
    // Output type 3 takes the library's current file name; another type goes to the library without a name,
    // and the builder keeps the name it has.
    virtual void SetDumpOutput(JA_SIM_DEBUG_BUILDER_OutputType output);
    virtual const char* GetDumpToFileName();
    // Output to that file: the library's output type becomes 3.
    virtual void SetDumpToFileName(const char* name);
    virtual void SetKinematicModelType(JA_SIM_DEBUG_BUILDER_KinematicModelType type);
    virtual void ShowKinematicModelState();

    // Writes every setting back into the library; runs no dump.
    void CommitTo() { merrow::glue::CommittingTo(this); }
    // Its own steps; callers commit through CommitTo(), which runs them under the glue's commit mark.
    void CommitToImpl();

    JA_SIM_DEBUG_BUILDER_DriverType GetDriver() const { return m_driver; }
    bool GetDisplayMomEvent() const { return m_displayMomEvent; }
    bool GetShowPartAndTipJunctions() const { return m_showPartAndTipJunctions; }
    bool GetGenerateSpinningTools() const { return m_generateSpinningTools; }
    bool GetUseHybridGougeChecker() const { return m_useHybridGougeChecker; }
    bool GetUseMtbOldDialogs() const { return m_useMtbOldDialogs; }
    bool GetUseFastTicker() const { return m_useFastTicker; }
    bool GetPrintOutTags() const { return m_printOutTags; }
    bool GetPrintOutTraceSerialNumbers() const { return m_printOutTraceSerialNumbers; }
    bool GetPrintOutTimesInPerformanceTrace() const { return m_printOutTimesInPerformanceTrace; }
    bool GetTraceButtonDown() const { return m_traceButtonDown; }
    bool GetTraceVcr() const { return m_traceVcr; }
    bool GetTraceIpw() const { return m_traceIpw; }
    bool GetTracePerformance() const { return m_tracePerformance; }
    bool GetTraceCollision() const { return m_traceCollision; }
    bool GetTraceGouge() const { return m_traceGouge; }
    bool GetTraceHighlighting() const { return m_traceHighlighting; }
    bool GetTraceDetails() const { return m_traceDetails; }
    bool GetTracePisv() const { return m_tracePisv; }
    bool GetTraceSpinning() const { return m_traceSpinning; }
    bool GetTraceKinematicModel() const { return m_traceKinematicModel; }
    bool GetTraceEvent() const { return m_traceEvent; }
    bool GetTraceLineServer() const { return m_traceLineServer; }
    JA_SIM_DEBUG_BUILDER_DumpType GetDump() const { return m_dump; }
    JA_SIM_DEBUG_BUILDER_OutputType GetDumpOutput() const { return m_dumpOutput; }
    JA_SIM_DEBUG_BUILDER_KinematicModelType GetKinematicModelType() const { return m_kinematicModelType; }

protected:
    SimDebugBuilder(int a, void* b) : CommitEntry(a, b) {}
    void InitCreate();

private:
    // One flag or trace category of the library and the attribute that mirrors it.
    struct Switch {
        const char* name;
        bool trace;
        bool SimDebugBuilder::*member;
        OM::AttributeId* att;
        void (SimDebugBuilder::*setter)(bool);
    };
    static const Switch* Switches(int* count);
    void SetSwitch(bool SimDebugBuilder::*member, bool on);

#define SimDebugBuilder_ATTRIBUTES(A)                                                                                \
    A(JA_SIM_DEBUG_BUILDER_DriverType, driver)                                                                       \
    A(bool, displayMomEvent)                                                                                         \
    A(bool, showPartAndTipJunctions)                                                                                 \
    A(bool, generateSpinningTools)                                                                                   \
    A(bool, useHybridGougeChecker)                                                                                   \
    A(bool, useMtbOldDialogs)                                                                                        \
    A(bool, useFastTicker)                                                                                           \
    A(bool, printOutTags)                                                                                            \
    A(bool, printOutTraceSerialNumbers)                                                                              \
    A(bool, printOutTimesInPerformanceTrace)                                                                         \
    A(bool, traceButtonDown)                                                                                         \
    A(bool, traceVcr)                                                                                                \
    A(bool, traceIpw)                                                                                                \
    A(bool, tracePerformance)                                                                                        \
    A(bool, traceCollision)                                                                                          \
    A(bool, traceGouge)                                                                                              \
    A(bool, traceHighlighting)                                                                                       \
    A(bool, traceDetails)                                                                                            \
    A(bool, tracePisv)                                                                                               \
    A(bool, traceSpinning)                                                                                           \
    A(bool, traceKinematicModel)                                                                                     \
    A(bool, traceEvent)                                                                                              \
    A(bool, traceLineServer)                                                                                         \
    A(JA_SIM_DEBUG_BUILDER_DumpType, dump)                                                                           \
    A(JA_SIM_DEBUG_BUILDER_OutputType, dumpOutput)                                                                   \
    A(char*, dumpToFileName)                                                                                         \
    A(JA_SIM_DEBUG_BUILDER_KinematicModelType, kinematicModelType)
    MERROW_ATTRIBUTES(SimDebugBuilder_ATTRIBUTES);
};

class MERROW_API SimDebugBuilderFactory {
public:
    static SimDebugBuilder* Create();
};

} // namespace VORN::CamBuilder
