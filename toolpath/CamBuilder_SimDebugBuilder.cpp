/*
 * Keeps the debug settings of the simulation library and the attributes of a builder in step. A
 * static table ties the name of a flag or trace category to its member, attribute id and setter:
 * creation walks it through the setters, a single setter finds its row by member pointer, and
 * commit walks it to write the members back. Driver, dump, output and kinematic model lie outside
 * the table and have code of their own. The setters act on the library at once, so creation
 * already writes to it.
 */
#include "toolpath/CamBuilder_SimDebugBuilder.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/part.hpp"
#include "mirrun/sim_debug.hpp"

namespace VORN::CamBuilder {

namespace {
// The flag that is on exactly when the driver is 0.
constexpr const char* kSimDebugDriverFlag = "cse";
// The one output type that goes with a file name; SetDumpOutput branches on it and
// SetDumpToFileName selects it.
constexpr int kSimDebugFileOutput = 3;
} // namespace

const SimDebugBuilder::Switch* SimDebugBuilder::Switches(int* count)
{
    using B = SimDebugBuilder;
    // The parts of a row must belong to one setting: the member is the search key of SetSwitch,
    // the id says where the value is stored, and the setter is what InitCreate calls with the
    // value read. The bool picks the trace options (true) or the environment flags (false) as the
    // home of the name. Ids are held by address, so their values are read only when a switch is
    // set.
    static const Switch kSwitches[] = {
        {"displaymom", false, &B::m_displayMomEvent, &B::m_displayMomEventAttId, &B::SetDisplayMomEvent},
        {"showPartTipJunction", false, &B::m_showPartAndTipJunctions, &B::m_showPartAndTipJunctionsAttId, &B::SetShowPartAndTipJunctions},
        {"generateSpinningTools", false, &B::m_generateSpinningTools, &B::m_generateSpinningToolsAttId, &B::SetGenerateSpinningTools},
        {"useHybridGougeChecker", false, &B::m_useHybridGougeChecker, &B::m_useHybridGougeCheckerAttId, &B::SetUseHybridGougeChecker},
        {"useMtbOldDialogs", false, &B::m_useMtbOldDialogs, &B::m_useMtbOldDialogsAttId, &B::SetUseMtbOldDialogs},
        {"useFastTicker", false, &B::m_useFastTicker, &B::m_useFastTickerAttId, &B::SetUseFastTicker},
        {"printOutTags", false, &B::m_printOutTags, &B::m_printOutTagsAttId, &B::SetPrintOutTags},
        {"printOutTraceSerialNumbers", false, &B::m_printOutTraceSerialNumbers, &B::m_printOutTraceSerialNumbersAttId, &B::SetPrintOutTraceSerialNumbers},
        {"printOutTimesPerformance", false, &B::m_printOutTimesInPerformanceTrace,
         &B::m_printOutTimesInPerformanceTraceAttId, &B::SetPrintOutTimesInPerformanceTrace},
        {"button", true, &B::m_traceButtonDown, &B::m_traceButtonDownAttId, &B::SetTraceButtonDown},
        {"vcr", true, &B::m_traceVcr, &B::m_traceVcrAttId, &B::SetTraceVcr},
        {"ipw", true, &B::m_traceIpw, &B::m_traceIpwAttId, &B::SetTraceIpw},
        {"performance", true, &B::m_tracePerformance, &B::m_tracePerformanceAttId, &B::SetTracePerformance},
        {"collision", true, &B::m_traceCollision, &B::m_traceCollisionAttId, &B::SetTraceCollision},
        {"gouge", true, &B::m_traceGouge, &B::m_traceGougeAttId, &B::SetTraceGouge},
        {"highlight", true, &B::m_traceHighlighting, &B::m_traceHighlightingAttId, &B::SetTraceHighlighting},
        {"details", true, &B::m_traceDetails, &B::m_traceDetailsAttId, &B::SetTraceDetails},
        {"pisv", true, &B::m_tracePisv, &B::m_tracePisvAttId, &B::SetTracePisv},
        {"spinning", true, &B::m_traceSpinning, &B::m_traceSpinningAttId, &B::SetTraceSpinning},
        {"kim", true, &B::m_traceKinematicModel, &B::m_traceKinematicModelAttId, &B::SetTraceKinematicModel},
        {"event", true, &B::m_traceEvent, &B::m_traceEventAttId, &B::SetTraceEvent},
        {"lineserver", true, &B::m_traceLineServer, &B::m_traceLineServerAttId, &B::SetTraceLineServer},
    };
    *count = static_cast<int>(sizeof kSwitches / sizeof kSwitches[0]);
    return kSwitches;
}

void SimDebugBuilder::InitCreate()
{
    init_object(static_cast<PART_part*>(TAG_ask_pointer_of_tag(CONTEXT_ask_work_part())));
    Sim::SimDebug* debug = GetDebugData();
    // The inverse of SetDriver: flag on reads as driver 0, flag off as 1, and setting that driver
    // writes the same flag state back.
    SetDriver(static_cast<JA_SIM_DEBUG_BUILDER_DriverType>(debug->GetEnvDebug()->GetFlag(kSimDebugDriverFlag) ? 0 : 1));
    int count = 0;
    const Switch* switches = Switches(&count);
    for (int i = 0; i < count; ++i) {
        // Going through the setter stores the attribute and writes the value just read back to the
        // library. The setters are virtual, so a derived class's override is called here too.
        const Switch& s = switches[i];
        (this->*s.setter)(s.trace ? debug->GetTraceOptions()->GetTraceOn(s.name) : debug->GetEnvDebug()->GetFlag(s.name));
    }
    // The dump is not read from the library: creating a builder resets the library's dump
    // selection to 0.
    SetDump(static_cast<JA_SIM_DEBUG_BUILDER_DumpType>(0));
    // When the library's type is 3, this also brings its current file name into the builder; for
    // another type the name attribute is not set here.
    SetDumpOutput(static_cast<JA_SIM_DEBUG_BUILDER_OutputType>(debug->GetOutputType()));
    SetKinematicModelType(
        static_cast<JA_SIM_DEBUG_BUILDER_KinematicModelType>(debug->GetKimMonitor()->GetActiveKimType()));
}

void SimDebugBuilder::SetSwitch(bool SimDebugBuilder::*member, bool on)
{
    int count = 0;
    const Switch* switches = Switches(&count);
    const Switch* s = switches;
    // Compares member pointers, not names: m_traceIpw, for example, stops at index 11, after nine
    // flags and two trace categories. The search ends on the last row without testing it, so a
    // member passed here must have a row in the table, or the line server trace would be switched
    // in its place.
    while (s + 1 < switches + count && s->member != member)
        ++s;
    Sim::SimDebug* debug = GetDebugData();
    if (s->trace)
        debug->GetTraceOptions()->SetTraceOn(s->name, on);
    else
        debug->GetEnvDebug()->SetFlag(s->name, on);
    OM_set_logical(this, *s->att, on);
}

void SimDebugBuilder::SetDriver(JA_SIM_DEBUG_BUILDER_DriverType driver)
{
    // Only 0 turns the flag on. Drivers 1 and 2 would both turn it off, while the attribute keeps
    // the exact value.
    GetDebugData()->GetEnvDebug()->SetFlag(kSimDebugDriverFlag, driver == 0);
    OM_set_int(this, m_driverAttId, driver);
}

// The switch setters differ only in the member that selects their row; a new one needs its row in
// Switches() as well, which also brings it into creation and commit.
void SimDebugBuilder::SetDisplayMomEvent(bool on) { SetSwitch(&SimDebugBuilder::m_displayMomEvent, on); }
void SimDebugBuilder::SetShowPartAndTipJunctions(bool on) { SetSwitch(&SimDebugBuilder::m_showPartAndTipJunctions, on); }
void SimDebugBuilder::SetGenerateSpinningTools(bool on) { SetSwitch(&SimDebugBuilder::m_generateSpinningTools, on); }
void SimDebugBuilder::SetUseHybridGougeChecker(bool on) { SetSwitch(&SimDebugBuilder::m_useHybridGougeChecker, on); }
void SimDebugBuilder::SetUseMtbOldDialogs(bool on) { SetSwitch(&SimDebugBuilder::m_useMtbOldDialogs, on); }
void SimDebugBuilder::SetUseFastTicker(bool on) { SetSwitch(&SimDebugBuilder::m_useFastTicker, on); }
void SimDebugBuilder::SetPrintOutTags(bool on) { SetSwitch(&SimDebugBuilder::m_printOutTags, on); }
void SimDebugBuilder::SetPrintOutTraceSerialNumbers(bool on) { SetSwitch(&SimDebugBuilder::m_printOutTraceSerialNumbers, on); }
void SimDebugBuilder::SetPrintOutTimesInPerformanceTrace(bool on) { SetSwitch(&SimDebugBuilder::m_printOutTimesInPerformanceTrace, on); }
// From here on the rows are trace categories, so SetSwitch goes to the trace options and not to
// the environment flags.
void SimDebugBuilder::SetTraceButtonDown(bool on) { SetSwitch(&SimDebugBuilder::m_traceButtonDown, on); }
void SimDebugBuilder::SetTraceVcr(bool on) { SetSwitch(&SimDebugBuilder::m_traceVcr, on); }
void SimDebugBuilder::SetTraceIpw(bool on) { SetSwitch(&SimDebugBuilder::m_traceIpw, on); }
void SimDebugBuilder::SetTracePerformance(bool on) { SetSwitch(&SimDebugBuilder::m_tracePerformance, on); }
void SimDebugBuilder::SetTraceCollision(bool on) { SetSwitch(&SimDebugBuilder::m_traceCollision, on); }
void SimDebugBuilder::SetTraceGouge(bool on) { SetSwitch(&SimDebugBuilder::m_traceGouge, on); }
void SimDebugBuilder::SetTraceHighlighting(bool on) { SetSwitch(&SimDebugBuilder::m_traceHighlighting, on); }
void SimDebugBuilder::SetTraceDetails(bool on) { SetSwitch(&SimDebugBuilder::m_traceDetails, on); }
void SimDebugBuilder::SetTracePisv(bool on) { SetSwitch(&SimDebugBuilder::m_tracePisv, on); }
void SimDebugBuilder::SetTraceSpinning(bool on) { SetSwitch(&SimDebugBuilder::m_traceSpinning, on); }
void SimDebugBuilder::SetTraceKinematicModel(bool on) { SetSwitch(&SimDebugBuilder::m_traceKinematicModel, on); }
void SimDebugBuilder::SetTraceEvent(bool on) { SetSwitch(&SimDebugBuilder::m_traceEvent, on); }
void SimDebugBuilder::SetTraceLineServer(bool on) { SetSwitch(&SimDebugBuilder::m_traceLineServer, on); }

void SimDebugBuilder::SetDump(JA_SIM_DEBUG_BUILDER_DumpType dump)
{
    Sim::SimDebug* debug = GetDebugData();
    // Runs on each call, even when the value is unchanged; CommitToImpl writes only the selection,
    // so that a commit does not repeat the dump.
    debug->GetDumpers()->Dump(dump);
    debug->SetDumpSelection(dump);
    OM_set_int(this, m_dumpAttId, dump);
}

void SimDebugBuilder::SetDumpOutput(JA_SIM_DEBUG_BUILDER_OutputType output)
{
    OM_set_int(this, m_dumpOutputAttId, output);
    Sim::SimDebug* debug = GetDebugData();
    // Type 3 reaches the library through SetDumpToFileName, which passes type and name together
    // and stores the name in the builder.
    if (output == kSimDebugFileOutput) {
        // Copied first: the library's name is what the setter stores and hands back.
        const std::string name = debug->GetOutputFileName();
        SetDumpToFileName(name.c_str());
    } else {
        debug->SetOutputType(output, nullptr);
    }
}

const char* SimDebugBuilder::GetDumpToFileName() { return merrow::glue::Text(m_dumpToFileName); }

void SimDebugBuilder::SetDumpToFileName(const char* name)
{
    // Stored before the library is told, because the next line reads the name back from the
    // attribute; the other way round the library would get the previous name.
    OM_set_string(this, m_dumpToFileNameAttId, name);
    GetDebugData()->SetOutputType(kSimDebugFileOutput, merrow::glue::Text(m_dumpToFileName));
}

void SimDebugBuilder::SetKinematicModelType(JA_SIM_DEBUG_BUILDER_KinematicModelType type)
{
    GetDebugData()->GetKimMonitor()->SetActiveKimType(type);
    OM_set_int(this, m_kinematicModelTypeAttId, type);
}

// Changes no attribute, so it leaves nothing for a commit to write.
void SimDebugBuilder::ShowKinematicModelState() { GetDebugData()->GetKimMonitor()->UpdateGraphics(); }

// Writes the attributes straight to the library and not through the setters: SetDump would run the
// dump again, and SetDumpOutput with type 3 would replace the builder's file name with the
// library's. As the settings are shared by the process, the builder's values overwrite what was
// set elsewhere since.
void SimDebugBuilder::CommitToImpl()
{
    Sim::SimDebug* debug = GetDebugData();
    // The same rule as in SetDriver; the driver flag has no row in the table, so the loop below
    // does not cover it.
    debug->GetEnvDebug()->SetFlag(kSimDebugDriverFlag, m_driver == 0);
    int count = 0;
    const Switch* switches = Switches(&count);
    for (int i = 0; i < count; ++i) {
        const Switch& s = switches[i];
        if (s.trace)
            debug->GetTraceOptions()->SetTraceOn(s.name, this->*s.member);
        else
            debug->GetEnvDebug()->SetFlag(s.name, this->*s.member);
    }
    debug->SetDumpSelection(m_dump);
    // Passes the stored name with whatever type is set, unlike SetDumpOutput, which gives null for
    // types other than 3.
    debug->SetOutputType(m_dumpOutput, merrow::glue::Text(m_dumpToFileName));
    debug->GetKimMonitor()->SetActiveKimType(m_kinematicModelType);
}

tag_t SimDebugBuilder::CommitImpl() { return GetObjectTag(); }

char* SimDebugBuilder::ask_journal_class_name() { return SM_string_copy("SIM.SimDebugBuilder"); }

} // namespace VORN::CamBuilder
