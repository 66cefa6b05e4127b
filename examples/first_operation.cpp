// First program to run: edit one operation through its builder on the stand-in host.
//
// A work part with a program, a method and a geometry group and one operation; the builder reads the
// operation's items (some inherited from the geometry group), a few are changed, validated and committed,
// the writes are listed in order, and an undo to the mark brings the operation back. Then a milling
// operation is opened with its cut parameters, edited and committed the same way.
#include "corvane/param.hpp"
#include "corvane/post.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "fendrel/undo.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_OperationBuilder.hpp"
#include "framework/CamBuilder_Ude.hpp"
#include "framework/CamBuilder_UdeSet.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "kelmora/list.hpp"
#include "kelmora/part.hpp"
#include "milling/CamBuilder_ExtendAtEdges.hpp"
#include "milling/CamBuilder_MillCutParameters.hpp"
#include "milling/CamBuilder_MillOperationBuilder.hpp"

#include <cstdio>
#include <string>

namespace CB = VORN::CamBuilder;

namespace {

void ShowDistance(const char* what, CB::InheritableDoubleBuilder* d)
{
    std::printf("  %-28s %8.3f  %s\n", what, d->GetValue(), d->IsInherited() ? "(inherited)" : "(local)");
}

void ShowOperation(OPR* o)
{
    std::printf("  retract distance (5204)      %8.3f  %s\n", o->ask_real(5204),
                o->has_local_value(5204) ? "(local)" : "(inherited)");
    std::printf("  optimisation method (5500)   %8d\n", o->ask_int(5500));
    std::printf("  start-of-path events (114)   %8s\n", o->ask_tag_value(114) ? "some" : "none");
}

// A milling operation under the geometry group: its cut parameters, edited and committed; its own writes,
// those after the framework items, are listed.
void EditMillingOperation(tag_t part, NCGRP* geometry)
{
    OPR* o = HOST_create<OPR>("CAVITY_MILL", geometry);
    HOST_set_part_of_object(o->GetObjectTag(), part);
    geometry->set_length(265, 0.5); // part stock, inherited
    o->set_int(278, 1);             // cut-wall clean-up: the builder numbers it 2

    CB::MillOperationBuilder* b = CB::MillOperationBuilderFactory::Create(o);
    auto* cut = static_cast<CB::MillCutParameters*>(b->GetCutParameters());
    std::printf("\nRead from %s:\n", o->ask_name());
    ShowDistance("part stock", cut->GetPartStock());
    ShowDistance("minimum cut length", b->GetMinCutLengthBuilder());
    std::printf("  %-28s %8d\n", "cut-wall clean-up status", b->GetCutWallCleanupStatus());

    b->GetMinCutLengthBuilder()->SetValue(1.0);
    cut->GetTextDepth()->SetValue(0.2);
    cut->GetExtendAtEdges()->SetStatus(true);
    cut->GetExtendAtEdges()->GetDistance()->SetValue(50.0);
    cut->GetExtendAtEdges()->GetDistance()->SetIntent(CB::JA_CAM_TYPEDEFS_param_value_intent_percent_tool);
    b->SetCutWallCleanupStatus(3);

    std::printf("\nValidation: %d\n", b->validate_nothrow());
    HOST_journal_enable(true);
    b->commit();
    HOST_journal_enable(false);
    std::printf("Milling items written after the framework items, in order:\n");
    bool own = false;
    for (const std::string& line : HOST_journal_lines()) {
        own = own || line.rfind("set_int(CAVITY_MILL, 278", 0) == 0;
        if (own)
            std::printf("  %s\n", line.c_str());
    }
    HOST_journal_clear();
    b->destroy();
}

} // namespace

int main()
{
    try {
        tag_t part = CONTEXT_ask_work_part();
        NCGRP* program = HOST_create_group("PROGRAM", NCGRP_KIND_PROGRAM, nullptr);
        NCGRP* method = HOST_create_group("MILL_METHOD", NCGRP_KIND_METHOD, nullptr);
        NCGRP* geometry = HOST_create_group("WORKPIECE", NCGRP_KIND_GEOMETRY, nullptr);
        OPR* o = HOST_create<OPR>("PLANAR_MILL", geometry);
        for (PARAM* p : {static_cast<PARAM*>(program), static_cast<PARAM*>(method), static_cast<PARAM*>(geometry),
                         static_cast<PARAM*>(o)})
            HOST_set_part_of_object(p->GetObjectTag(), part);
        HOST_set_parent_of_kind(o, NCGRP_KIND_PROGRAM, program);
        HOST_set_parent_of_kind(o, NCGRP_KIND_METHOD, method);
        // The machine's postprocessor offers one event of its own.
        MOM_POST_event_def coolant;
        coolant.name = "Coolant_On";
        coolant.label = "Coolant On";
        PATH_ude_param pressure;
        pressure.name = "pressure";
        pressure.label = "Pressure";
        pressure.type = 'd';
        pressure.d = 20;
        coolant.params = {pressure};
        HOST_set_postprocessor({coolant});

        geometry->set_real(5204, 2.0);  // the operation inherits its retract distance
        o->set_real(5233, 5.0);         // and holds its own safe clearance

        CB::OperationBuilder* b = CB::OperationBuilderFactory::Create(o);
        std::printf("Read from %s:\n", o->ask_name());
        ShowDistance("retract distance", b->GetRetDistanceBuilder());
        ShowDistance("safe clearance", b->GetSafeClearanceBuilder());
        std::printf("  %-28s %8d\n", "optimisation method", static_cast<int>(b->GetOptimMethod()));

        int status = 0;
        UNDO_PYX_mark_t mark = UNDO_PYX_set_mark(0, "edit operation", &status);

        b->GetRetDistanceBuilder()->SetValue(3.5);
        b->SetOptimMethod(static_cast<JA_PARAM_BUILDER_optimization_types>(2));
        CB::UdeSet* start = b->GetStartUdeSet();
        if (CB::Ude* coolantOn = start->CreateUde("Coolant_On")) {
            start->GetUdeJaList()->append(coolantOn);
            coolantOn->SetDoubleValue(0, 35.0);
        }

        int code = b->validate_nothrow();
        std::printf("\nValidation: %d\n", code);
        HOST_journal_enable(true);
        b->commit();
        HOST_journal_enable(false);
        std::printf("Written, in order:\n");
        for (const std::string& line : HOST_journal_lines())
            std::printf("  %s\n", line.c_str());
        HOST_journal_clear();

        std::printf("\nThe operation now:\n");
        ShowOperation(o);
        UNDO_PYX_undo_to_mark(mark, nullptr);
        std::printf("\nAfter undo to the mark:\n");
        ShowOperation(o);
        b->destroy();

        EditMillingOperation(part, geometry);
    } catch (const VORN::ERROR::Exception& e) {
        std::fprintf(stderr, "error %d: %s\n", e.Number(), e.Message().c_str());
        return 1;
    }
    return 0;
}
