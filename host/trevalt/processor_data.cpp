/*
 * Keeps a table of answers per operation tag and copies an operation's entry into each
 * ProcessorData as it is constructed. The setters fill the table and the constructor only reads
 * it, so a setter has to run before the object is made; a later setter or a reset does not change
 * objects that already exist. The live count sits beside the table, raised by the constructor and
 * lowered by the destructor.
 */
#include "processor_data.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"

#include <unordered_map>
#include <utility>

namespace {
const char* const kProcessorDataFile = "processor_data";

struct ProcessorDataAnswers {
    std::vector<tag_t> parts;
    double intol = 0;
    double outtol = 0;
    bool hasTool = false;
    Cam::ToolRecord tool;
};

struct ProcessorDataState {
    std::unordered_map<tag_t, ProcessorDataAnswers> answers;
    int live = 0;
};

ProcessorDataState& processorDataState()
{
    static auto* state = new ProcessorDataState; // outlives the objects destroyed at exit
    return *state;
}

// The live count stays: what lives past the reset still counts itself out.
HOST_RESET_HOOK([] { processorDataState().answers.clear(); });

ProcessorDataAnswers& processorDataAnswers(OPR* operation)
{
    if (!operation)
        ERROR_raise(kProcessorDataFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "The processor data need an operation.");
    // Makes the entry on first use, so an operation given only tolerances still answers an empty
    // part list and no tool.
    return processorDataState().answers[operation->GetObjectTag()];
}

} // namespace

Cam::ProcessorData::ProcessorData(OPR* operation, CUTTER* tool, bool full)
{
    // The name is copied because the destructor journals it and must not depend on the operation
    // still existing.
    m_operation = operation ? corvane::NameOf(operation) : "";
    // Counted before the early returns below, since the destructor counts down for a null or
    // unknown operation too.
    ++processorDataState().live;
    if (HOST_journal_on()) {
        tag_t toolTag = tool ? tool->GetObjectTag() : NULL_TAG;
        HOST_journal_record({"ProcessorData", m_operation, 0, -1,
                             std::to_string(toolTag) + (full ? ", true" : ", false")});
    }
    if (!operation)
        return;
    // A lookup with find adds no entry for an operation that was given nothing; the members then
    // keep their defaults.
    auto found = processorDataState().answers.find(operation->GetObjectTag());
    if (found == processorDataState().answers.end())
        return;
    const ProcessorDataAnswers& answers = found->second;
    m_partList = answers.parts;
    m_intol = answers.intol;
    m_outtol = answers.outtol;
    m_hasTool = answers.hasTool;
    m_tool = answers.tool;
}

Cam::ProcessorData::~ProcessorData()
{
    --processorDataState().live;
    if (HOST_journal_on())
        HOST_journal_record({"~ProcessorData", m_operation, 0, -1, ""});
}

void HOST_set_processor_part_list(OPR* operation, std::vector<tag_t> parts)
{
    processorDataAnswers(operation).parts = std::move(parts);
}

void HOST_set_processor_tolerances(OPR* operation, double intol, double outtol)
{
    ProcessorDataAnswers& answers = processorDataAnswers(operation);
    answers.intol = intol;
    answers.outtol = outtol;
}

void HOST_set_processor_tool(OPR* operation, double diameter, double offset)
{
    ProcessorDataAnswers& answers = processorDataAnswers(operation);
    answers.hasTool = true;
    answers.tool = {diameter, offset};
}

void HOST_clear_processor_tool(OPR* operation)
{
    ProcessorDataAnswers& answers = processorDataAnswers(operation);
    // GetTool() goes by this flag, so a tool of diameter 0 still counts as a tool until it is
    // cleared here.
    answers.hasTool = false;
    answers.tool = {};
}

int HOST_live_processor_data() { return processorDataState().live; }
