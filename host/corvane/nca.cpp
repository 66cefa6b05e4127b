/*
 * Answers NCA calls from a queue of scripts and keeps a record of each call for the tests to read.
 * NCA_perform records its input, takes the front script or builds a default one, and turns it into
 * a heap result that enters the live set. NCA_free_results and the reset hook take results out of
 * that set, which decides whether a pointer may still be freed.
 */
#include "corvane/nca.hpp"
#include "jurrin/display_services.hpp"

#include <deque>
#include <set>
#include <utility>

namespace {
struct NcaState {
    std::deque<HOST_NcaScript> scripts;
    std::vector<HOST_NcaPerform> performs;
    std::vector<HOST_NcaInfo> infos;
    std::set<NCA_results_s*> live;
};
NcaState& ncaState()
{
    static NcaState* s = new NcaState; // outlives the objects destroyed at exit
    return *s;
}

void ncaFree(NCA_results_s* results)
{
    delete[] results->faces;
    delete[] results->groups;
    delete results;
}

HOST_RESET_HOOK([] {
    // The set holds bare pointers, so the results have to be freed before the state is replaced;
    // afterwards nothing would lead to them.
    for (NCA_results_s* results : ncaState().live)
        ncaFree(results);
    ncaState() = NcaState{};
});
} // namespace

int NCA_perform(const tag_t* faces, int count, NCA_data_s* data, NCA_results_s** results)
{
    NcaState& s = ncaState();
    // The record is copied as it stands now, and its address is kept beside the copy. Null data
    // gives a zeroed copy.
    HOST_NcaPerform perform{{}, data ? *data : NCA_data_s{}, data, HOST_special_function_depth() > 0};
    for (int i = 0; i < count && faces; ++i)
        perform.faces.push_back(faces[i]);
    // Stored before a script is chosen, so a call that fails or gives no result is recorded too.
    s.performs.push_back(perform);

    HOST_NcaScript script;
    if (!s.scripts.empty()) {
        script = std::move(s.scripts.front());
        s.scripts.pop_front();
    } else {
        script.faces = perform.faces;
        // Each face closes its own group: three faces give the last indexes 0, 1 and 2.
        for (int i = 0; i < count; ++i)
            script.groupLasts.push_back(i);
    }
    *results = nullptr;
    // Result and status are independent: a script may give a result together with a nonzero
    // status, and the caller still has to free it.
    if (script.results) {
        auto* r = new NCA_results_s{static_cast<int>(script.faces.size()), nullptr,
                                    static_cast<int>(script.groupLasts.size()), nullptr};
        r->faces = new NCA_face_results_s[script.faces.size()];
        for (std::size_t i = 0; i < script.faces.size(); ++i)
            r->faces[i] = {script.faces[i], 0.0};
        r->groups = new NCA_group_results_s[script.groupLasts.size()];
        for (std::size_t i = 0; i < script.groupLasts.size(); ++i)
            r->groups[i] = {script.groupLasts[i], 0.0};
        s.live.insert(r);
        *results = r;
    }
    return script.status;
}

void NCA_info(int type, double tolerance, double angleTolerance, double rangeMin, double rangeMax, int nGroups,
              const NCA_group_results_s* groups)
{
    HOST_NcaInfo info{type, tolerance, angleTolerance, rangeMin, rangeMax, {}};
    for (int i = 0; i < nGroups && groups; ++i)
        info.groupLasts.push_back(groups[i].last_face);
    ncaState().infos.push_back(std::move(info));
}

void NCA_free_results(NCA_results_s* results)
{
    if (!results)
        return;
    // A result that is not alive is left alone: the host reset frees every result before the builders that
    // held them go. A freeing twice shows as a live count too low.
    if (ncaState().live.erase(results) != 0)
        ncaFree(results);
}

int NCA_get_new_color_index(int index) { return 100 + index; }

void HOST_script_nca(HOST_NcaScript script) { ncaState().scripts.push_back(std::move(script)); }
const std::vector<HOST_NcaPerform>& HOST_nca_performs() { return ncaState().performs; }
const std::vector<HOST_NcaInfo>& HOST_nca_infos() { return ncaState().infos; }
int HOST_nca_live_results() { return static_cast<int>(ncaState().live.size()); }
