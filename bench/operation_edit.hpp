#pragma once
// One edit of an operation, through its builder and as the same item traffic straight on the PARAM.
// The benchmark times both; a test checks that the two make the same host calls, so they cannot drift.
#include "corvane/nurbs.hpp"
#include "corvane/param.hpp"
#include "corvane/post.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_OperationBuilder.hpp"
#include "kelmora/update.hpp"

#include <cmath>
#include <cstring>

namespace merrow::bench {

struct OperationEditScene {
    NCGRP* program;
    NCGRP* group;
    OPR* operation;
};

// The operation's own values in the scene, 15 items: scalars, a point, a text and a text array.
inline void GiveOperationItems(OPR* o)
{
    o->set_real(5213, 3);
    o->set_real(5233, 5);
    o->set_int(5217, 1);
    o->set_int(5218, 2);
    const double axis[3] = {0, 0, 1};
    o->set_point(5206, axis);
    o->set_int(5500, 1);
    for (int item : {5501, 5502, 5503})
        o->set_int(item, 1);
    const char* names[] = {"CH1", "CH2", "CH3"};
    o->set_string_array(2034, 3, names);
    o->set_string(2033, "CH1");
    o->set_logical(1786, false);
    o->set_int(55, 1);
    o->set_real(58, 0.1);
    o->set_real(74, 50);
}

// An operation whose every framework item holds a value, some of them inherited.
inline OperationEditScene MakeOperationEditScene()
{
    HOST_reset();
    HOST_set_postprocessor({}); // a session with a machine's postprocessor, as in a dialog
    OperationEditScene s;
    s.program = HOST_create_group("PROGRAM", NCGRP_KIND_PROGRAM, nullptr);
    s.group = HOST_create_group("WORKPIECE", NCGRP_KIND_GEOMETRY, nullptr);
    s.operation = HOST_create<OPR>("O", s.group);
    HOST_set_parent_of_kind(s.operation, NCGRP_KIND_PROGRAM, s.program);
    s.group->set_real(5204, 2);
    s.group->set_real(5211, 1);
    GiveOperationItems(s.operation);
    s.program->set_string(2033, "CH1");
    return s;
}

// Create, five changes, commit, destroy.
inline tag_t EditThroughBuilder(OPR* operation)
{
    namespace CB = VORN::CamBuilder;
    CB::OperationBuilder* b = CB::OperationBuilderFactory::Create(operation);
    b->GetRetDistanceBuilder()->SetValue(2.5);
    b->GetSafeClearanceBuilder()->SetValue(6);
    b->SetOptimMethod(static_cast<JA_PARAM_BUILDER_optimization_types>(2));
    b->SetHoleAxisType(3);
    b->SetChannel(1);
    tag_t committed = b->commit();
    b->destroy();
    return committed;
}

namespace detail {

// An inheritable double item: what the builder reads at creation and writes at commit.
struct InheritableDouble {
    int index = 0;
    bool inheritable = false;
    bool inherited = false;
    double value = 0;
    const char* sourceName = nullptr;

    void read(const PARAM* o, int item)
    {
        index = item;
        PARAM* parent = nullptr;
        o->ask_inherit_parent(index, &parent);
        inheritable = parent && (VORN::OM::IsSubClass(parent->GetClassId(), NCGRP::ClassId) ||
                                 VORN::OM::IsSubClass(parent->GetClassId(), OPR::ClassId));
        inherited = o->can_inherit(index) && !o->has_local_value(index);
        PARAM* source = nullptr;
        o->ask_value_source(index, &source);
        sourceName = source ? source->ask_name() : "Default";
        const double local = o->ask_length(index);
        o->ask_inherited_source(index, &source);
        const double fromSource = source ? source->ask_length(index) : local;
        value = inherited ? fromSource : local;
    }

    void set(double v)
    {
        value = v;
        inherited = false;
    }

    void commit(PARAM* o) const
    {
        if (inherited) {
            if (!(inheritable && !o->has_local_value(index)))
                o->remove_local_value(index);
            return;
        }
        const double stored = o->ask_length_stored(index);
        o->commit_real(index, std::fabs(value - stored) <= 1e-10, value);
    }
};

// The fit tolerances as bounded by the operation's intol and outtol (item 109).
inline void BoundFits(const OPR* o, double& nurbsFit, double& splineFit)
{
    constexpr double kTol = 1e-10;
    double tol[2] = {0, 0};
    o->ask_2d(109, tol);
    const double sum = tol[0] + tol[1];
    if (!(std::fabs(nurbsFit) > kTol))
        nurbsFit = OPR_ask_nurbs_default_fit_tol(tol[0], tol[1]);
    if (splineFit < sum * 0.1 - kTol || splineFit > sum * 2.0 + kTol)
        splineFit = sum * 0.5;
}

} // namespace detail

// The builder's item reads and writes in its order, for this scene: no cycle event, no path events,
// a loaded operation, motion output types the operation allows.
inline void EditDirectly(OPR* o)
{
    using detail::InheritableDouble;

    // Creation.
    const bool loaded = o->is_param_loaded();
    if (!loaded)
        o->load_param();
    int method = o->ask_int(5500);
    if (o->ask_status(5208) != PARAM_STATUS_NOT_APPLICABLE)
        o->ask_tag_value(5208);
    const bool wallApplies = o->ask_status(1786) != PARAM_STATUS_NOT_APPLICABLE;
    const bool wall = wallApplies && o->ask_logical(1786);
    InheritableDouble retract, retractOnAxisChange, maxDepth, clearance;
    retract.read(o, 5204);
    const tag_t start = OPR_ask_start_of_path(o);
    const int startStatus = OPR_ask_status_of_start(o);
    const tag_t end = OPR_ask_end_of_path(o);
    const int endStatus = OPR_ask_status_of_end(o);
    retractOnAxisChange.read(o, 5213);
    int holeAxisType = o->ask_int(5217);
    double axis[3];
    o->ask_point(5206, axis);
    const int depthType = o->ask_int(5218);
    const int optim[3] = {o->ask_int(5501), o->ask_int(5502), o->ask_int(5503)};
    maxDepth.read(o, 5211);

    const int count = o->ask_tag_array_count(2034);
    char current[PARAM_STRING_BUFSIZE];
    o->ask_string(2033, current);
    char** ids = nullptr;
    int channel = 0;
    if (count > 0) {
        ids = static_cast<char**>(SM_alloc(sizeof(char*) * static_cast<std::size_t>(count)));
        int n = count;
        o->ask_string_array(2034, &n, ids);
        for (int i = 0; i < count; ++i)
            if (std::strcmp(ids[i], current) == 0) {
                channel = i;
                break;
            }
    }
    const bool generated = o->IsPathGenerated();
    clearance.read(o, 5233);

    const int outputType = o->ask_int(55);
    const bool join = o->ask_int(56) != 0;
    double angle = o->ask_real(58);
    double nurbsFit = o->ask_length(57);
    const int fitType = o->ask_int(71), lineType = o->ask_int(72), arcType = o->ask_int(73);
    double percent = o->ask_real(74);
    double splineFit = o->ask_length(75);
    detail::BoundFits(o, nurbsFit, splineFit);
    if (angle < 1e-10)
        angle = OPR_ask_nurbs_default_ang_tol();
    if (!(percent >= 9.9999999999 && percent <= 200.0000000001))
        percent = 50.0;

    for (int slot : {114, 115})
        if (o->has_local_value(slot))
            o->ask_tag_value(slot);

    // The five changes.
    retract.set(2.5);
    clearance.set(6);
    method = 2;
    holeAxisType = 3;
    channel = 1;

    // Commit.
    o->set_int(5500, method);
    UPDATE_do_update();
    if (o->ask_status(1786) != PARAM_STATUS_NOT_APPLICABLE)
        o->set_logical(1786, wall);
    retract.commit(o);
    retractOnAxisChange.commit(o);
    o->set_int(5217, holeAxisType);
    o->set_point(5206, axis);
    o->set_int(5218, depthType);
    o->set_int(5501, optim[0]);
    o->set_int(5502, optim[1]);
    o->set_int(5503, optim[2]);
    maxDepth.commit(o);
    OPR_set_start_of_path(o, start, startStatus);
    OPR_ask_start_of_path(o);
    OPR_set_end_of_path(o, end, endStatus);
    OPR_ask_end_of_path(o);
    if (channel < count) {
        o->ask_string(2033, current);
        if (std::strcmp(ids[channel], current) != 0) {
            PARAM* program = o->ask_parent_of_kind(NCGRP_KIND_PROGRAM);
            char inherited[PARAM_STRING_BUFSIZE];
            if (program) {
                program->ask_string(2033, inherited);
                if (std::strcmp(inherited, ids[channel]) == 0)
                    o->remove_local_value(2033);
                else
                    o->set_string(2033, ids[channel]);
            } else {
                o->set_string(2033, ids[channel]);
            }
        }
    }
    o->SetPathGenerated(generated);
    clearance.commit(o);
    detail::BoundFits(o, nurbsFit, splineFit);
    o->set_int(55, outputType);
    o->set_int(56, join ? 1 : 0);
    o->set_real(58, angle);
    o->set_length(57, nurbsFit);
    o->set_int(71, fitType);
    o->set_int(72, lineType);
    o->set_int(73, arcType);
    o->set_real(74, percent);
    o->set_length(75, splineFit);

    // Destruction.
    if (ids) {
        for (int i = 0; i < count; ++i)
            SM_free(ids[i]);
        SM_free(ids);
    }
    if (!loaded && o->is_param_loaded())
        o->unload_param();
}

} // namespace merrow::bench
