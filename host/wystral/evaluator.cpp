/*
 * Replays scripted answers to closest-point queries, keyed by curve tag. A script entry makes
 * EVC_initialize hand out an evaluator for the curve; em015c then logs the query and answers from
 * that entry, and EVC_free counts and releases the evaluator. Scripts, log and counters share one
 * state that the host reset replaces, while evaluators are separate blocks from SM_alloc.
 */
#include "wystral/evaluator.hpp"

#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"

#include <unordered_map>

struct EVC_s {
    tag_t curve;
};

namespace {

struct EvaluatorScript {
    int status = 0;
    // The point is in the first three values, the derivative in the last three.
    double result[6] = {0, 0, 0, 0, 0, 0};
    int error = 0;
};

struct EvaluatorState {
    std::unordered_map<tag_t, EvaluatorScript> scripts;
    std::vector<HOST_CurveQuery> queries;
    int made = 0;
    int freed = 0;
};

EvaluatorState& evaluatorState()
{
    // Built on first use, so it is ready even for a caller that runs during static initialisation.
    static EvaluatorState state;
    return state;
}

HOST_RESET_HOOK([] { evaluatorState() = EvaluatorState{}; });

} // namespace

EVC_p_t EVC_initialize(tag_t curve)
{
    EvaluatorState& state = evaluatorState();
    // Looked up with count because operator[] would add an entry and so give the curve an
    // evaluator.
    if (!state.scripts.count(curve))
        return nullptr;
    auto* evaluator = static_cast<EVC_s*>(SM_alloc(sizeof(EVC_s)));
    evaluator->curve = curve;
    ++state.made;
    return evaluator;
}

void EVC_free(EVC_p_t evaluator)
{
    if (!evaluator)
        return;
    ++evaluatorState().freed;
    SM_free(evaluator);
}

void em015c(const double point[3], EVC_p_t evaluator, int* option1, double* option2, int* option3, double* option4,
            double result[6], int* status)
{
    if (!evaluator || !point || !result || !status)
        ERROR_raise("evaluator", __LINE__, 1990102, "em015c received no %s.", evaluator ? "output" : "evaluator");
    EvaluatorState& state = evaluatorState();
    HOST_CurveQuery query;
    query.curve = evaluator->curve;
    for (int k = 0; k < 3; ++k)
        query.point[k] = point[k];
    query.option1 = option1 ? *option1 : 0;
    query.option2 = option2 ? *option2 : 0;
    query.option3 = option3 ? *option3 : 0;
    query.option4 = option4 ? *option4 : 0;
    // Logged before the script is consulted, so a query that raises is in the list too.
    state.queries.push_back(query);
    // If a reset removed the script after the evaluator was made, this adds an empty one: status
    // 0, no error, result untouched.
    const EvaluatorScript& script = state.scripts[evaluator->curve];
    if (script.error != 0)
        ERROR_raise("evaluator", __LINE__, script.error, "The curve cannot be evaluated.");
    *status = script.status;
    if (script.status == 1)
        for (int k = 0; k < 6; ++k)
            result[k] = script.result[k];
}

void HOST_script_curve(tag_t curve, int status, const double point[3], const double derivative[3])
{
    // Replaces status and result only; an error set for the curve stays until
    // HOST_script_curve_error sets 0.
    EvaluatorScript& script = evaluatorState().scripts[curve];
    script.status = status;
    for (int k = 0; k < 3; ++k) {
        script.result[k] = point ? point[k] : 0;
        script.result[3 + k] = derivative ? derivative[k] : 0;
    }
}

// Adds an entry for an unknown curve, which thereby gets an evaluator as well.
void HOST_script_curve_error(tag_t curve, int error) { evaluatorState().scripts[curve].error = error; }

std::vector<HOST_CurveQuery> HOST_curve_queries() { return evaluatorState().queries; }
int HOST_evaluators_made() { return evaluatorState().made; }
int HOST_evaluators_freed() { return evaluatorState().freed; }
