/*
 * Answers the curve-mesh extraction and the drive-surface processing from scripted values,
 * computing no geometry and recording what each call received. Both classes and the HOST_
 * functions share the one state itpG, so a script applies to whichever extractor or processor asks
 * next, until the reset hook puts the defaults back. Inputs are copied into plain values during
 * the call, so the records do not depend on the lists afterwards.
 */
#include "pellarn/itp.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/om.hpp"

namespace {
struct ItpState {
    DPMITP_chains flow, cross;
    std::vector<HOST_CurveMeshCall> meshCalls;
    bool processResult = true;
    std::vector<HOST_ItpProcessCall> processCalls;
};
ItpState itpG;
HOST_RESET_HOOK([] { itpG = ItpState{}; });

std::vector<HOST_ItpItem> itemsOf(RING_header_s* list)
{
    std::vector<HOST_ItpItem> items;
    if (list)
        for (RING_node_s* n = list->first; n; n = n->next) {
            // The node data are cast without a check, so the list must hold CAMGEOM_item_s items.
            const auto* item = static_cast<const CAMGEOM_item_s*>(n->data);
            bool cutapp = false;
            // The application data hang on the list node, not on the item; one entry with
            // CUTAPP_KEY anywhere in the chain is enough.
            for (const APP_DATA_s* a = n->app; a; a = a->next)
                cutapp = cutapp || a->key == CUTAPP_KEY;
            items.push_back({item->entity, item->flag, cutapp,
                             item->tolerance, item->holeStatus, item->materialSide});
        }
    return items;
}

std::string entitiesText(const std::vector<HOST_ItpItem>& items)
{
    // Entities 12 and 15 give "[12, 15]"; an empty list gives "[]".
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i ? ", " : "") + std::to_string(items[i].entity);
    return text + "]";
}
} // namespace

Cam::CurveMeshExtractor::CurveMeshExtractor(RING_header_s* geometry, double tolerance)
{
    HOST_CurveMeshCall call{{}, tolerance};
    if (geometry)
        for (RING_node_s* n = geometry->first; n; n = n->next)
            call.entities.push_back(static_cast<const CAMGEOM_item_s*>(n->data)->entity);
    itpG.meshCalls.push_back(std::move(call));
}

void Cam::CurveMeshExtractor::GetFlowCross(DPMITP_chains* flow, DPMITP_chains* cross) const
{
    if (flow)
        *flow = itpG.flow;
    if (cross)
        *cross = itpG.cross;
}

bool Cam::ItpDriveSurfaceProcessor::Process(RING_header_s* flow, RING_header_s* cross, int method)
{
    HOST_ItpProcessCall call{itemsOf(flow), itemsOf(cross), method};
    if (HOST_journal_on())
        HOST_journal_record({"ItpDriveSurfaceProcessor::Process", corvane::NameOf(m_dpm), 0, -1,
                             entitiesText(call.flow) + ", " + entitiesText(call.cross) + ", " + std::to_string(method)});
    // Moved only after the journal line, which still reads the lists in call.
    itpG.processCalls.push_back(std::move(call));
    return itpG.processResult;
}

void HOST_script_curve_mesh(const DPMITP_chains& flow, const DPMITP_chains& cross)
{
    itpG.flow = flow;
    itpG.cross = cross;
}
std::vector<HOST_CurveMeshCall> HOST_curve_mesh_calls() { return itpG.meshCalls; }
void HOST_script_itp_process(bool result) { itpG.processResult = result; }
std::vector<HOST_ItpProcessCall> HOST_itp_process_calls() { return itpG.processCalls; }
