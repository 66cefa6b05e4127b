#pragma once
// One edit of an operation, through its builder and as the same item traffic straight on the PARAM.
// The benchmark times both; a test checks that the two make the same host calls, so they cannot drift.
#include "bench/commit_mark.hpp"
#include "corvane/dead_tags.hpp"
#include "corvane/display.hpp"
#include "corvane/geomstore.hpp"
#include "corvane/nurbs.hpp"
#include "corvane/param.hpp"
#include "corvane/post.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_OperationBuilder.hpp"
#include "framework/CamBuilder_Utility.hpp"
#include "hambry/cmem.hpp"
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
    HOST_fail_dead_tag_writes(false); // the library's cost, not the check's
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

// What every inheritable value builder reads first: whether the item inherits, and from whom.
struct InheritableItem {
    int index = 0;
    bool inheritable = false;
    bool inherited = false;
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
    }

    // Whether the commit is done: an inherited value is only ever unset.
    bool commitInherited(PARAM* o) const
    {
        if (!inherited)
            return false;
        if (!(inheritable && !o->has_local_value(index)))
            o->remove_local_value(index);
        return true;
    }
};

// An inheritable double item (a length, or a plain double shown in degrees when angle is set): what the
// builder reads at creation and writes at commit.
struct InheritableDouble : InheritableItem {
    bool length = true;
    bool angle = false;
    double value = 0;

    double readItem(const PARAM* o) const { return length ? o->ask_length(index) : o->ask_real(index); }
    double shown(double stored) const { return angle ? VORN::CamBuilder::Utility::ToDegrees(stored, nullptr, nullptr) : stored; }

    void read(const PARAM* o, int item, bool isAngle = false)
    {
        param_index_att_s att;
        PARAM_ask_att_by_index(item, &att);
        length = att.type == PARAM_TYPE_LENGTH;
        angle = isAngle;
        InheritableItem::read(o, item);
        const double local = readItem(o);
        PARAM* source = nullptr;
        o->ask_inherited_source(index, &source);
        const double fromSource = source ? readItem(source) : local;
        value = shown(inherited ? fromSource : local);
    }

    void set(double v)
    {
        value = v;
        inherited = false;
    }

    void commit(PARAM* o) const
    {
        if (commitInherited(o))
            return;
        const double v = angle ? VORN::CamBuilder::Utility::ToRadians(value, nullptr, nullptr) : value;
        const double stored = length ? o->ask_length_stored(index) : o->ask_real_stored(index);
        o->commit_real(index, std::fabs(v - stored) <= 1e-10, v);
    }
};

// An inheritable int item.
struct InheritableInt : InheritableItem {
    int value = 0;
    int inheritedValue = 0;

    void read(const PARAM* o, int item)
    {
        InheritableItem::read(o, item);
        value = o->ask_int(index);
        if (inherited) {
            inheritedValue = value;
            return;
        }
        PARAM* source = nullptr;
        o->ask_inherited_source(index, &source);
        if (source)
            inheritedValue = source->ask_int(index);
    }

    void commit(PARAM* o) const
    {
        if (!commitInherited(o))
            o->commit_int(index, value == o->ask_int_stored(index), value);
    }
};

// The tool-change page: an entry is on by its switch item's own value, else by a value item of its own
// that is not 0; its value builders; the entries the machining mode has at commit.
struct ToolChange {
    enum Kind { Int, Real, Text };
    bool numberOn = false, manual = false, textOn = false, xOn = false, yOn = false, adjustOn = false;
    bool angleOn = false, radiusOn = false, cutcomOn = false, holderOn = false, zOn = false;
    InheritableInt number, adjust, cutcom, holder;
    InheritableDouble x, y, z, angle, radius;
    char text[PARAM_STRING_BUFSIZE] = "";
    int head = 0;

    static bool readToggle(const PARAM* o, int toggle, int value, Kind kind)
    {
        if (o->is_set(toggle))
            return o->ask_int(toggle) != 0;
        bool notZero = false;
        if (kind == Text) {
            char buffer[PARAM_STRING_BUFSIZE];
            o->ask_string(value, buffer);
            notZero = buffer[0] != '\0';
        } else {
            notZero = kind == Real ? o->ask_real(value) != 0.0 : o->ask_int(value) != 0;
        }
        return notZero && o->is_set(value);
    }

    static void commitToggle(PARAM* o, int toggle, int value, bool on)
    {
        if (on) {
            if (o->ask_status(toggle) != PARAM_STATUS_NOT_APPLICABLE)
                o->set_int(toggle, 1);
        } else if (o->is_set(toggle)) {
            o->set_int(toggle, 0);
        } else if (o->is_set(value)) {
            o->set_int_inheritable(toggle, o->ask_int(toggle) == 0, 0);
        } else {
            o->set_int(toggle, 0);
        }
    }

    void read(const PARAM* o)
    {
        numberOn = readToggle(o, 1159, 1038, Int);
        number.read(o, 1038);
        manual = o->is_set(1155) && o->ask_logical(1155);
        textOn = readToggle(o, 1162, 1158, Text);
        text[0] = '\0';
        if (o->is_set(1158))
            o->ask_string(1158, text);
        xOn = readToggle(o, 1104, 1035, Real);
        x.read(o, 1035);
        yOn = readToggle(o, 1105, 1036, Real);
        y.read(o, 1036);
        adjustOn = readToggle(o, 1107, 1040, Int);
        adjust.read(o, 1040);
        angleOn = readToggle(o, 2765, 2764, Real);
        angle.read(o, 2764, true);
        radiusOn = readToggle(o, 2767, 2766, Real);
        radius.read(o, 2766);
        head = o->is_set(1157) ? o->ask_int(1157) : 0;
        cutcomOn = readToggle(o, 1108, 1041, Int);
        cutcom.read(o, 1041);
        holderOn = readToggle(o, 1161, 1156, Int);
        holder.read(o, 1156);
        zOn = readToggle(o, 1160, 1034, Real);
        z.read(o, 1034);
    }

    void commit(PARAM* o) const
    {
        commitToggle(o, 1159, 1038, numberOn);
        number.commit(o);
        if (o->ask_status(1155) != PARAM_STATUS_NOT_APPLICABLE)
            o->set_logical(1155, manual);
        commitToggle(o, 1162, 1158, textOn);
        o->set_string(1158, text);
        const int mode = o->ask_machining_mode();
        if (mode == 2) {
            commitToggle(o, 1104, 1035, xOn);
            x.commit(o);
            commitToggle(o, 1105, 1036, yOn);
            y.commit(o);
            commitToggle(o, 1107, 1040, adjustOn);
            adjust.commit(o);
        } else if (mode != 5) {
            commitToggle(o, 1107, 1040, adjustOn);
            adjust.commit(o);
            commitToggle(o, 1108, 1041, cutcomOn);
            cutcom.commit(o);
            commitToggle(o, 1160, 1034, zOn);
            z.commit(o);
            commitToggle(o, 1161, 1156, holderOn);
            holder.commit(o);
            return;
        }
        commitToggle(o, 2765, 2764, angleOn);
        angle.commit(o);
        commitToggle(o, 2767, 2766, radiusOn);
        radius.commit(o);
        o->set_int(1157, head);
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

// The multi-blade faces of the geometry page: hub, shroud, blade and blend where they apply, then the walls and
// blends of the five splitters.
inline void ReadFacesOfType(OPR* o, int type, CMEM_pool_t pool)
{
    RING_header_s* list = CAMGEOM_create_list_in_pool(pool, pool);
    CAMGEOM_init_list(list, false, true, 0);
    CAMGEOM_force_app(list);
    NCGEOM_read_camgeom_list_wo_app(o, list, type);
}

inline void ReadMultiBladeFaces(OPR* o)
{
    for (int type : {7097, 7098, 7099, 7100})
        if (o->ask_status(type) != PARAM_STATUS_NOT_APPLICABLE) {
            CMEM_pool_t pool = CMEM_private_create_pool(8, "Blade Pool");
            ReadFacesOfType(o, type, pool);
            CMEM_private_delete_pool(pool);
        }
    CMEM_pool_t pool = CMEM_private_create_pool(8, "Splitter Pool");
    for (int i = 0; i < 5; ++i) {
        ReadFacesOfType(o, 7119 + i, pool);
        ReadFacesOfType(o, 7124 + i, pool);
    }
    CMEM_private_delete_pool(pool);
}

// The unmodified faces write nothing; the splitter types are cleared, for the scene has no splitters.
inline void CommitMultiBladeFaces(OPR* o)
{
    if (o->ask_status(7119) == PARAM_STATUS_NOT_APPLICABLE || NCGEOM_is_inherited_geom_type(o, 7119))
        return;
    for (int i = 0; i < 5; ++i) {
        NCGEOM_delete_geom_of_type(o, 7119 + i);
        NCGEOM_delete_geom_of_type(o, 7124 + i);
    }
}

// The display options: the records their items read and the colour of each motion kind's feed record, in the
// order the colours are written. The scene's records are the core's templates, which the commit finds equal.
struct DisplayOptions {
    static constexpr int kColorItems[11] = {10, 13, 11, 18, 19, 17, 16, 12, 14, 15, 9};
    short colors[11] = {};

    void read(OPR* o)
    {
        for (int item : {PARAM_DISP_TOOL_ITEM, PARAM_DISP_PATH_ITEM, PARAM_DISP_PATH_ITEM, PARAM_DISP_PATH_ITEM})
            PARAM_ask_display_record(o, item);
        o->ask_subtype();
        for (int item : {PARAM_DISP_TOOL_ITEM, PARAM_DISP_PATH_ITEM, PARAM_DISP_PATTERN_ITEM})
            PARAM_ask_display_record(o, item);
        for (int k = 0; k < 11; ++k) {
            const CPARAM_feed_value* record = o->ask_feed_value(kColorItems[k]);
            colors[k] = record ? record->ask_color() : 0;
        }
    }

    void commit(OPR* o) const
    {
        for (int item : {PARAM_DISP_TOOL_ITEM, PARAM_DISP_PATH_ITEM, PARAM_DISP_PATTERN_ITEM})
            PARAM_ask_display_record(o, item);
        for (int k = 0; k < 11; ++k) {
            const int item = kColorItems[k];
            CPARAM_feed_value* record = o->ask_feed_value(item);
            if (!record) {
                if (colors[k] == 0)
                    continue;
                o->set_feed_value(item, CPARAM_feed_valueFactory::object());
                record = o->ask_feed_value(item);
            } else if (o->is_inherited(item) && record->ask_color() != colors[k]) {
                o->set_feed_value(item, CPARAM_feed_valueFactory::dup(record));
                record = o->ask_feed_value(item);
            }
            record->set_color(o, item, colors[k]);
        }
    }
};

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
    detail::ReadMultiBladeFaces(o);
    const tag_t floor = NCGEOM_read_floor(o, nullptr, nullptr); // the scene's floor is no XForm
    InheritableDouble retract, retractOnAxisChange, maxDepth, clearance;
    retract.read(o, 5204);
    const tag_t start = OPR_ask_start_of_path(o);
    const int startStatus = OPR_ask_status_of_start(o);
    const tag_t end = OPR_ask_end_of_path(o);
    const int endStatus = OPR_ask_status_of_end(o);
    detail::ToolChange toolChange;
    toolChange.read(o);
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
    detail::DisplayOptions display;
    display.read(o);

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

    // Commit, under a mark of its own as the builder's: the refusal of the motion output reads the tolerances its fit
    // bounds follow.
    WriteUnderMark([&] {
        double tolerances[2];
        o->ask_2d(109, tolerances);
        o->set_int(5500, method);
        UPDATE_do_update();
        if (o->ask_status(1786) != PARAM_STATUS_NOT_APPLICABLE)
            o->set_logical(1786, wall);
        detail::CommitMultiBladeFaces(o);
        NCGEOM_write_floor(o, floor);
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
        toolChange.commit(o);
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
        display.commit(o);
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
    });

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
