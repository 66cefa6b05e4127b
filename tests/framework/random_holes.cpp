// Rows of the random program (tests/framework/test_random_program.cpp) for the hole-machining builders.
#include "merrow_carries.hpp"
#include "corvane/feature_operation.hpp"
#include "corvane/entity_interrogator.hpp"
#include "corvane/ncm.hpp"
#include "corvane/operations.hpp"
#include "corvane/ptp_data.hpp"
#include "corvane/thread_table.hpp"
#include "dostrel/memory.hpp"
#include "ferlow/select.hpp"
#include "hestor/standard_features.hpp"
#include "kelmora/list.hpp"
#if MERROW_CARRIES(AxialCMStepover)
#include "holes/CamBuilder_AxialCMStepover.hpp"
#endif
#if MERROW_CARRIES(CylinderMillingBuilder)
#include "holes/CamBuilder_CylinderMillingBuilder.hpp"
#endif
#if MERROW_CARRIES(CylinderMillingCutParameters)
#include "holes/CamBuilder_CylinderMillingCutParameters.hpp"
#endif
#if MERROW_CARRIES(CylinderMillingStepover)
#include "holes/CamBuilder_CylinderMillingStepover.hpp"
#endif
#if MERROW_CARRIES(NcmCylinderMachining)
#include "holes/CamBuilder_NcmCylinderMachining.hpp"
#endif
#include "holes/CamBuilder_NcmHoleMachiningEngRet.hpp"
#include "holes/CamBuilder_BossSet.hpp"
#if MERROW_CARRIES(CenterlineDrillTurningBuilder)
#include "holes/CamBuilder_CenterlineDrillTurningBuilder.hpp"
#endif
#if MERROW_CARRIES(CenterlineDrillVariableIncrementBuilder)
#include "holes/CamBuilder_CenterlineDrillVariableIncrementBuilder.hpp"
#endif
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "holes/CamBuilder_HoleBossGeom.hpp"
#if MERROW_CARRIES(HoleBossGeometry)
#include "holes/CamBuilder_HoleBossGeometry.hpp"
#endif
#if MERROW_CARRIES(HoleMakingBuilder)
#include "holes/CamBuilder_HoleMakingBuilder.hpp"
#endif
#if MERROW_CARRIES(PointToPointBuilder)
#include "holes/CamBuilder_PointToPointBuilder.hpp"
#endif
#include "holes/CamBuilder_HoleBossSet.hpp"
#include "holes/CamBuilder_HoleSet.hpp"
#include "holes/CamBuilder_ThreadedBossSet.hpp"
#include "holes/CamBuilder_ThreadedHoleSet.hpp"
#if MERROW_CARRIES(RadialCMStepover)
#include "holes/CamBuilder_RadialCMStepover.hpp"
#endif
#if MERROW_CARRIES(ThreadMillingBuilder)
#include "holes/CamBuilder_ThreadMillingBuilder.hpp"
#endif
#if MERROW_CARRIES(ThreadMillingCutParameters)
#include "holes/CamBuilder_ThreadMillingCutParameters.hpp"
#endif
#if MERROW_CARRIES(ThreadMillingStepoverBuilder)
#include "holes/CamBuilder_ThreadMillingStepoverBuilder.hpp"
#endif
#if MERROW_CARRIES(VerticalPosition)
#include "holes/CamBuilder_VerticalPosition.hpp"
#endif
#include "kelmora/part.hpp"
#include "lurrin/csys.hpp"
#include "support/random_program.hpp"

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::Call;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;

// The calls both helical cut-parameter classes have.
template <class Cut>
std::vector<Call> HelicalCutCalls()
{
    using RandomHolesDirection = decltype(std::declval<Cut>().GetCutDirection());
    // The alias takes the enumeration from the return type of GetCutDirection, so one template
    // serves both classes though each may have a direction type of its own.
    return {
        On<Cut>("SetCutDirection", [](Program& p, Cut* b) {
            // Mostly 0 or 1, else any int cast to the enumeration, so the setter also meets values
            // outside its range.
            b->SetCutDirection(static_cast<RandomHolesDirection>(p.Chance(80) ? p.Pick(2) : p.Int()));
        }),
        On<Cut>("SetContinuousCut", [](Program& p, Cut* b) { b->SetContinuousCut(p.Bool()); }),
        On<Cut>("Getters", [](Program&, Cut* b) {
            // The offsets have no setter in this list; they are asked for to run their getters in
            // the state the other calls left.
            b->GetCutDirection(), b->GetContinuousCut(), b->GetTopOffset(), b->GetBottomOffset();
        }),
    };
}

#if MERROW_CARRIES(CylinderMillingStepover) || MERROW_CARRIES(ThreadMillingStepoverBuilder)
// The mappings of the helical stepovers, both ways.
std::vector<Call> HelicalStepoverCalls()
{
    // Both stepover rows take their calls from here, which is why the condition around the
    // function holds when either one is carried.
    return {
        On<CB::HelicalStepover>("GetParamStepoverType", [](Program& p, CB::HelicalStepover* b) {
            // The two mappings take different input: an enumeration drawn with 17 here, and in the
            // next call a plain int, mostly 0 to 9. Neither result is fed into the other.
            b->GetParamStepoverType(p.Enum<CB::JA_STEPOVER_BUILDER_stepover_types>(17));
        }),
        On<CB::HelicalStepover>("GetJAStepoverType", [](Program& p, CB::HelicalStepover* b) {
            b->GetJAStepoverType(p.Chance(80) ? p.Pick(10) : p.Int());
        }),
    };
}
#endif

#if MERROW_CARRIES(ThreadMillingStepoverBuilder)
// A direction for the thread milling stepover's factory, its one user, hence the same condition.
// It is mostly 0 or 1, else any int.
int RandomHolesDirection(Program& p) { return p.Chance(80) ? p.Pick(2) : p.Int(); }
#endif

// A value of an enumeration of count values most of the time, else any int.
template <class E>
E RandomHolesValue(Program& p, int count)
{
    // With a count of 4 the usual values are 0 to 3. The count is not derived from the
    // enumeration, so a caller has to change it when the enumeration grows.
    return static_cast<E>(p.Chance(85) ? p.Pick(count) : p.Int());
}

// An operation of that feature kind most of the time: the tree has none, so now and then one is made, the
// program's to delete at the end.
template <class Kind>
PARAM* FeatureOperation(Program& p)
{
    // Param takes the wanted class but may still hand out another one or null, as the check below
    // allows for.
    PARAM* param = p.Param(Kind::ClassId);
    // An operation of the right kind is returned at once. Otherwise Chance(60) decides: if it
    // fails, the wrong kind or the null goes to the caller on purpose, so callers must check the
    // class before they cast.
    if ((param && VORN::OM::IsSubClass(param->GetClassId(), Kind::ClassId)) || !p.Chance(60))
        return param;
    PARAM* parent = p.Param(NCGRP::ClassId);
    // A parent of another class is dropped, not used; the operation is then made without a group.
    if (parent && !VORN::OM::IsSubClass(parent->GetClassId(), NCGRP::ClassId))
        parent = nullptr;
    auto* made = HOST_create<Kind>("H1", parent);
    // The new operation is put into the work part before it is handed out or given to the program
    // to delete.
    HOST_set_part_of_object(made->GetObjectTag(), CONTEXT_ask_work_part());
    p.TakeOver(made);
    return made;
}

#if MERROW_CARRIES(PointToPointBuilder)
// An older-model operation most of the time, made now and then as the feature kinds are, whose point-to-point
// records are given afresh, or left as they are, or missing.
PARAM* OldOperation(Program& p)
{
    // This can still be null or of another class, since FeatureOperation does not promise the
    // kind.
    PARAM* param = FeatureOperation<OLDOPR>(p);
    // The class test must come before the cast below. The draw at its end leaves a proper
    // operation with the records it already has.
    if (!param || !VORN::OM::IsSubClass(param->GetClassId(), OLDOPR::ClassId) || p.Chance(30))
        return param;
    auto* operation = static_cast<OLDOPR*>(param);
    if (p.Chance(10))
        return param;
    // The second argument is mostly true. The records may come back without params, so the pointer
    // is tested before anything is filled in.
    PTP_data_s* data = HOST_set_ptp_data(operation, !p.Chance(10));
    if (PTP_params_s* params = data->params) {
        // The usual values are 0 to 6, the same range from which the builder's SetCycleType is
        // drawn further down.
        params->cycleType = p.Chance(70) ? p.Pick(7) : p.Int();
        params->minClearance = p.Double();
        params->depthOffsetThruHole = p.Double();
        params->depthOffsetBlindHole = p.Double();
        // Projection type and material side are mostly 0 to 3, in line with the count of 4 in the
        // builder's SetTypes call.
        params->projectionType = p.Chance(70) ? p.Pick(4) : p.Int();
        params->materialSide = p.Chance(70) ? p.Pick(4) : p.Int();
        // The flag takes 0, 1 or 2, so it is not limited to off and on.
        params->cycle.oversizeFlag = p.Pick(3);
        params->cycle.oversizeValue = p.Double();
        // The + 1 lets the count reach PTP_MAX_CYCLE_ENTRIES itself as well as 0. Any int is
        // possible too, so the count says nothing certain about the entries.
        params->cycle.entryCount = p.Chance(80) ? p.Pick(PTP_MAX_CYCLE_ENTRIES + 1) : p.Int();
        // Every entry is filled whatever the count above says, so no entry keeps an earlier value.
        for (int& entry : params->cycle.entries)
            entry = p.Chance(70) ? p.Pick(3) : p.Int();
    }
    // Up to three members are given, and some are null. The list is set even when empty, which
    // covers an operation without members.
    std::vector<PARAM*> members;
    for (int n = p.Pick(4); n > 0; --n)
        members.push_back(p.Chance(80) ? p.Param(OPR::ClassId) : nullptr);
    HOST_set_oldopr_members(operation, members);
    return param;
}
#endif

// Coordinate systems (with their transforms) that the hole and boss builders make for their sets.
bool MadeSystem(const VORN::OM::Object* o)
{
    // The rows of the sets name this as their last field, and MadeFeatures below builds on it. The
    // object must not be null, as its class is read at once.
    return VORN::OM::IsSubClass(o->GetClassId(), CSYS::ClassId) ||
           VORN::OM::IsSubClass(o->GetClassId(), XFORM::ClassId);
}

// Gives zero, one or two tags. They are drawn one by one, so the same entity can come twice.
std::vector<tag_t> RandomHolesEntities(Program& p)
{
    std::vector<tag_t> entities(static_cast<std::size_t>(p.Pick(3)));
    for (tag_t& e : entities)
        e = p.Tag();
    return entities;
}

// What the model tells of an entity, now and then: any answers, a thread, a pair, a failing query.
void ScriptEntity(Program& p)
{
    // Each field is filled on a draw of its own. A field left out stays unset in the script, which
    // is not the same as an answer of zero.
    HOST_EntityScript s;
    if (p.Bool())
        s.origin = VORN::Math::Point3{p.Double(), p.Double(), p.Double()};
    if (p.Bool())
        s.depth = p.Double();
    if (p.Bool())
        s.diameter = p.Double();
    if (p.Bool())
        s.firstDirection = VORN::Math::Vector3{p.Double(), p.Double(), p.Double()};
    // Only the third component is drawn, so this direction lies along z, either way, or is the
    // zero vector when the draw is 0.
    if (p.Bool())
        s.secondDirection = VORN::Math::Vector3{0, 0, p.Double()};
    // Mostly 0 to 2, else any int, so the code that reads the status also meets unknown ones.
    if (p.Bool())
        s.directionStatus = p.Chance(80) ? p.Pick(3) : p.Int();
    if (p.Chance(30))
        s.pair = std::pair<tag_t, tag_t>{p.Tag(), p.Tag()};
    // The outer draw decides whether there is an answer, the inner one what it is: no sense, false
    // and true are three different cases.
    if (p.Bool())
        s.sense = p.Bool();
    // A thread is answered as a whole: once drawn, all of its fields are filled, with sizes that
    // need not fit each other.
    if (p.Bool()) {
        Cam::ThreadAnswer t;
        t.majorDiameter = p.Double(), t.minorDiameter = p.Double(), t.pitch = p.Double(), t.diameter = p.Double();
        t.length = p.Double(), t.rotation = p.Bool(), t.tapered = p.Bool();
        t.size = p.NonNullText();
        // Half the threads name UNC, a form that the thread table set at the end of this function
        // holds. The others carry a random text, which is the way to a form the table lacks.
        t.form = p.Bool() ? "UNC" : p.NonNullText();
        s.thread = t;
    }
    // Now and then one query is told to fail with the number set here. The queries are named by
    // plain strings, so the compiler will not notice if one of them is renamed.
    if (p.Chance(10)) {
        static const char* const queries[] = {"AskOrigin", "AskDepth", "AskThread", "AskPair", "AskSense"};
        s.failNumber = 4711;
        s.failOn = queries[p.Pick(5)];
    }
    // The script goes to a random tag, so the call that follows may well ask about an entity
    // without one.
    HOST_script_entity(p.Tag(), s);
    // The table is set anew on every call, scripted fields or not, so its UNC flag can change
    // between two calls. The first argument is 0 or 1.
    HOST_set_thread_table(p.Pick(2), {{"UNC", 9, p.Bool(), {"ISO", "DIN"}}, {"Mine", -1, false, {"Shop"}}});
}

// Null when no such geometry is live. The makers of the sets pass it on unchecked, so a set may be
// created without a geometry.
CB::HoleBossGeom* RandomHolesGeometry(Program& p) { return p.Live<CB::HoleBossGeom>(CB::HoleBossGeomClassId); }

// Any value in a slot (own, override, default) of each attribute now and then.
void FillAttribute(Program& p, Cam::FeatureAttribute* a)
{
    // The three slots are drawn apart, so an attribute may end with any mix of them filled; a slot
    // passed over keeps what it had.
    for (int slot = 0; slot < 3; ++slot) {
        if (!p.Chance(40))
            continue;
        // The type decides which store fits. Text goes to UString attributes, a double to Double
        // ones, and all other types get a whole number, mostly 0 to 20.
        if (a->Type() == Cam::FeatureValueType::UString)
            a->StoreText(slot, p.Text());
        else
            a->StoreNumber(slot, a->Type() == Cam::FeatureValueType::Double ? p.Double() : p.Chance(80) ? p.Pick(21) : p.Int());
    }
}

// A feature set of standard features (a linked one that is neither hole nor boss now and then) with random
// entities and values.
Cam::IFeatureSet* FeatureSet(Program& p)
{
    // The features are built and filled one at a time and added to this list, which is then
    // returned through its other interface.
    Cam::IFeatureSetMutator* made = Cam::StandardFeatureSetFactory::MakeFeatureList(nullptr);
    // Zero to three features, so an empty set is one of the cases.
    for (int n = p.Pick(4); n > 0; --n) {
        // Kinds 0 to 5 come from the factory, the rest is a linked feature. Both must be
        // StandardFeature objects, since the entities and attributes below are reached through
        // that class.
        Cam::IFeature* feature =
            p.Chance(90) ? Cam::StandardFeatureFactory::MakeFeature(p.Pick(6), nullptr) : HOST_create_linked_feature();
        auto* standard = dynamic_cast<Cam::StandardFeature*>(feature);
        // Adds up to two entities, possibly the same tag twice, and none at all in a third of the
        // draws.
        for (int k = p.Pick(3); k > 0; --k)
            standard->AddEntity(p.Tag());
        for (int i = 0; i < standard->AskAttributeCount(); ++i)
            FillAttribute(p, standard->AskAttribute(i));
        // The cast is also the test: a feature that lacks this interface has no sense to set and
        // goes on as it is.
        if (auto* hole = dynamic_cast<Cam::IFeatureStandard*>(feature))
            hole->SetSense(static_cast<Cam::IFeatureStandard::SenseType>(p.Pick(3)));
        // The feature joins the set only after its entities, attributes and sense are in place.
        made->AddFeature(feature);
    }
    // The same object is asked for its reading interface. Mutator and set are reached through a
    // dynamic_cast because one pointer type does not lead to the other by itself.
    return dynamic_cast<Cam::IFeatureSet*>(made);
}

// A feature operation that holds a feature set of its own now and then; else any PARAM.
PARAM* HoleOperation(Program& p)
{
    // The operation comes from the template above, which may return another kind or null.
    PARAM* param = FeatureOperation<Cam::FeatureOperation>(p);
    // The class is checked again here because the feature set is stored on the operation itself;
    // any other PARAM is returned untouched.
    if (param && VORN::OM::IsSubClass(param->GetClassId(), Cam::FeatureOperation::ClassId) && p.Chance(70)) {
        // The operation refers to its feature set by tag, so the interface pointer is first cast
        // to the object that has one.
        param->set_tag(7239, dynamic_cast<VORN::OM::Object*>(FeatureSet(p))->GetObjectTag());
        param->set_int(7240, p.Chance(80) ? p.Pick(6) : p.Int());
        // The 1 + shifts the usual values to 1 to 3, unlike the line above, where they start at 0
        // and end at 5.
        param->set_int(7232, p.Chance(80) ? 1 + p.Pick(3) : p.Int());
    }
    return param;
}

// What a commit makes: feature sets, features, their attributes and systems.
bool MadeFeatures(const VORN::OM::Object* o)
{
    // Starts from MadeSystem, so a row that names this test does not have to name the other one
    // for the coordinate systems.
    return MadeSystem(o) || VORN::OM::IsSubClass(o->GetClassId(), Cam::FeatureSet::ClassId) ||
           VORN::OM::IsSubClass(o->GetClassId(), Cam::Feature::ClassId) ||
           VORN::OM::IsSubClass(o->GetClassId(), Cam::FeatureAttribute::ClassId);
}

CSYSTEM* System(Program& p)
{
    // A random tag seldom stands for a coordinate system. The class is checked before the
    // static_cast, and anything else becomes null, so callers hand on null often.
    VORN::OM::Object* o = TAG_ask_pointer_of_tag(p.Tag());
    return o && VORN::OM::IsSubClass(o->GetClassId(), CSYS::ClassId) ? static_cast<CSYSTEM*>(o) : nullptr;
}

// Draws as RandomHolesValue does: with a count of 3 mostly 0 to 2, else any int. The geometry and
// set rows below use it, and the count has to follow the enumeration.
template <class E>
E Any(Program& p, int count)
{
    return static_cast<E>(p.Chance(85) ? p.Pick(count) : p.Int());
}

// After the calls a row can name members whose changes are not logged for undo, and then a test
// for the objects its builder makes. A row that needs only the test puts an empty {} in the place
// of the names.
const bool g_holes = mtest::random::Register({
    // The cut direction is not logged for undo.
#if MERROW_CARRIES(CylinderMillingCutParameters)
    {"CylinderMillingCutParameters", &CB::CylinderMillingCutParametersClassId,
     [](Program& p) -> Object* { return CB::CylinderMillingCutParametersFactory::Create(p.Param(OPR::ClassId)); },
     HelicalCutCalls<CB::CylinderMillingCutParameters>(),
     {"m_cutDirection"}},
#endif
#if MERROW_CARRIES(ThreadMillingCutParameters)
    {"ThreadMillingCutParameters", &CB::ThreadMillingCutParametersClassId,
     [](Program& p) -> Object* { return CB::ThreadMillingCutParametersFactory::Create(p.Param(OPR::ClassId)); },
     HelicalCutCalls<CB::ThreadMillingCutParameters>(),
     {"m_cutDirection"}},
#endif
    // The option is not logged for undo.
#if MERROW_CARRIES(VerticalPosition)
    {"VerticalPosition", &CB::VerticalPositionClassId,
     [](Program& p) -> Object* {
         // Drawn once so that option and value come from the same pair: 7221 with 7222 for the
         // top, 7223 with 7224 otherwise. Each may still be swapped for another item on its own,
         // which gives mixed pairs.
         const bool top = p.Bool();
         const int option = p.Chance(80) ? (top ? 7221 : 7223) : p.Item();
         const int value = p.Chance(80) ? (top ? 7222 : 7224) : p.Item();
         return CB::VerticalPositionFactory::Create(p.Param(OPR::ClassId), option, value);
     },
     {
         On<CB::VerticalPosition>("SetOffsetOption", [](Program& p, CB::VerticalPosition* b) {
             // Three offset types are usual, 0 to 2. This is the setter behind the member named at
             // the end of the row, whose change is not undone.
             b->SetOffsetOption(static_cast<CB::JA_VERTICAL_POSITION_offset_types>(p.Chance(80) ? p.Pick(3) : p.Int()));
         }),
         On<CB::VerticalPosition>("SetValues", [](Program& p, CB::VerticalPosition* b) {
             // Both values are set whatever the offset option is, so a value the option does not
             // use is stored as well.
             b->SetTeethNumber(p.Double());
             b->SetDistance(p.Double());
         }),
         On<CB::VerticalPosition>("Getters", [](Program&, CB::VerticalPosition* b) {
             b->GetOffsetOption(), b->IsTopOffset(), b->GetTeethNumber(), b->GetDistance();
         }),
     },
     {"m_offsetOption"}},
#endif
    // The factory only raises (3775001, or 3775002 without a PARAM); the calls reach its subclasses.
#if MERROW_CARRIES(CylinderMillingStepover)
    {"CylinderMillingStepover", &CB::CylinderMillingStepoverClassId,
     [](Program& p) -> Object* { return CB::CylinderMillingStepoverFactory::Create(p.Param(OPR::ClassId)); },
     HelicalStepoverCalls()},
#endif
#if MERROW_CARRIES(AxialCMStepover)
    {"AxialCMStepover", &CB::AxialCMStepoverClassId,
     [](Program& p) -> Object* { return CB::AxialCMStepoverFactory::Create(p.Param(OPR::ClassId)); }, {}},
#endif
#if MERROW_CARRIES(RadialCMStepover)
    {"RadialCMStepover", &CB::RadialCMStepoverClassId,
     [](Program& p) -> Object* { return CB::RadialCMStepoverFactory::Create(p.Param(OPR::ClassId)); }, {}},
#endif
#if MERROW_CARRIES(ThreadMillingStepoverBuilder)
    {"ThreadMillingStepoverBuilder", &CB::ThreadMillingStepoverBuilderClassId,
     [](Program& p) -> Object* {
         // The only stepover factory of this group that also takes a direction; the value comes
         // from the helper above and can lie outside 0 and 1.
         return CB::ThreadMillingStepoverBuilderFactory::Create(p.Param(OPR::ClassId), RandomHolesDirection(p));
     },
     HelicalStepoverCalls()},
#endif
    {"NcmHoleMachiningEngRet", &CB::NcmHoleMachiningEngRetClassId,
     [](Program& p) -> Object* {
         // This builder works on engage and retract data, not on an operation, so it asks for a
         // PARAM of another class than its neighbours.
         return CB::NcmHoleMachiningEngRetFactory::Create(p.Param(Cam::EngRetData::ClassId));
     },
     {
         On<CB::NcmHoleMachiningEngRet>("SetEngRetType", [](Program& p, CB::NcmHoleMachiningEngRet* b) {
             // With a count of 7 the usual types are 0 to 6.
             b->SetEngRetType(RandomHolesValue<CB::JA_NCM_HOLE_MACHINING_ENG_RET_eng_ret_types>(p, 7));
         }),
         On<CB::NcmHoleMachiningEngRet>("SetSwitches", [](Program& p, CB::NcmHoleMachiningEngRet* b) {
             // The switches are drawn apart and do not look at the current type, so a type can
             // stay set after its availability is switched off.
             b->SetStartFromCenter(p.Bool());
             b->SetCircularAvailable(p.Bool());
             b->SetNoneAvailable(p.Bool());
         }),
         On<CB::NcmHoleMachiningEngRet>("Validate", [](Program&, CB::NcmHoleMachiningEngRet* b) {
             // Both checks run in one call, on the type and switches that earlier calls left. What
             // they report is not used.
             b->ValidateEngage(), b->ValidateRetract();
         }),
         On<CB::NcmHoleMachiningEngRet>("Getters", [](Program&, CB::NcmHoleMachiningEngRet* b) {
             b->GetEngRetType(), b->GetHeight(), b->GetMinClearance(), b->IsStartFromCenter();
             b->IsCircularAvailable(), b->IsNoneAvailable();
         }),
     }},
#if MERROW_CARRIES(NcmHoleMachining)
    {"NcmHoleMachining", &CB::NcmHoleMachiningClassId,
     [](Program& p) -> Object* { return CB::NcmHoleMachiningFactory::Create(p.Param(OPR::ClassId)); },
     {
         On<CB::NcmHoleMachining>("SetTypes", [](Program& p, CB::NcmHoleMachining* b) {
             // One type changes per call, so the others keep their values and the combinations
             // build up over a sequence of calls.
             switch (p.Pick(5)) {
             case 0: b->SetCutcomType(RandomHolesValue<CB::JA_NCM_HOLE_MACHINING_cutcom_types>(p, 4)); break;
             case 1: b->SetOverlapType(RandomHolesValue<CB::JA_NCM_HOLE_MACHINING_overlap_types>(p, 4)); break;
             case 2: b->SetInitialType(RandomHolesValue<CB::JA_NCM_HOLE_MACHINING_initial_types>(p, 5)); break;
             case 3: b->SetFinalType(RandomHolesValue<CB::JA_NCM_HOLE_MACHINING_final_types>(p, 5)); break;
             // Sets the overlap as a plain int, where case 1 goes through the enumeration, so both
             // ways to the overlap are tried.
             default: b->SetOverlapTypeValue(p.Chance(80) ? p.Pick(4) : p.Int()); break;
             }
         }),
         On<CB::NcmHoleMachining>("SetValues", [](Program& p, CB::NcmHoleMachining* b) {
             // The five values are set together and from any double, negative ones and zero
             // included if drawn, whatever types are in force.
             b->SetNumberOfThreads(p.Double());
             b->SetOverlapDistance(p.Double());
             b->SetOverlapAngle(p.Double());
             b->SetStartAngle(p.Double());
             b->SetCutcomMinimumAngle(p.Double());
         }),
         On<CB::NcmHoleMachining>("SetSwitches", [](Program& p, CB::NcmHoleMachining* b) {
             // The contact point and output plane switches are set even when the cutter
             // compensation is suppressed by the draw above them.
             b->SetStartFromCenter(p.Bool());
             b->SetSuppressCutcom(p.Bool());
             b->SetCutcomOutputPlane(p.Bool());
             b->SetCutcomOutputContactPoint(p.Bool());
         }),
         On<CB::NcmHoleMachining>("Getters", [](Program&, CB::NcmHoleMachining* b) {
             // Among plain values this also asks for the transfer and the two safe distances,
             // which no setter of this row touches.
             b->GetCutcomType(), b->GetOverlapType(), b->GetInitialType(), b->GetFinalType();
             b->GetTransferInitialFinal(), b->GetInitialSafeDistance(), b->GetFinalSafeDistance();
             b->GetNumberOfThreads(), b->GetOverlapDistance(), b->GetOverlapAngle(), b->GetStartAngle();
         }),
     }},
#endif
    // Its calls are those of thread milling's moves.
#if MERROW_CARRIES(NcmCylinderMachining)
    {"NcmCylinderMachining", &CB::NcmCylinderMachiningClassId,
     [](Program& p) -> Object* { return CB::NcmCylinderMachiningFactory::Create(p.Param(OPR::ClassId)); }, {}},
#endif
    // The opposite direction is not logged for undo.
#if MERROW_CARRIES(CylinderMillingBuilder)
    {"CylinderMillingBuilder", &CB::CylinderMillingBuilderClassId,
     [](Program& p) -> Object* {
         // The helper makes a cylinder milling operation now and then because the tree has none;
         // otherwise the factory gets another PARAM or null.
         return CB::CylinderMillingBuilderFactory::Create(FeatureOperation<Cam::CylinderMilling>(p));
     },
     {
         On<CB::CylinderMillingBuilder>("SetChoices", [](Program& p, CB::CylinderMillingBuilder* b) {
             // One choice per call, so the cut pattern, the diameters and the depth setting meet
             // in changing combinations.
             switch (p.Pick(6)) {
             case 0: b->SetCutPattern(RandomHolesValue<CB::JA_CYLINDER_MILLING_BUILDER_cut_pattern_types>(p, 4)); break;
             // As a plain value the cut pattern is mostly 10 to 15, while the enumeration in case
             // 0 is drawn from 0 to 3. The two setters do not share a numbering.
             case 1: b->SetCutPatternValue(p.Chance(80) ? 10 + p.Pick(6) : p.Int()); break;
             case 2: b->SetBlankDiameter(RandomHolesValue<CB::JA_CYLINDER_MILLING_BUILDER_blank_diameter_types>(p, 3)); break;
             case 3:
                 b->SetDiameterForHelix(RandomHolesValue<CB::JA_CYLINDER_MILLING_BUILDER_diameter_for_helix_types>(p, 3));
                 break;
             case 4:
                 b->SetDepthPerRevolution(RandomHolesValue<CB::JA_CYLINDER_MILLING_BUILDER_depth_per_revolution_types>(p, 3));
                 break;
             // This changes the member named at the end of the row, which an undo does not bring
             // back.
             default: b->SetOppositeDirection(p.Bool()); break;
             }
         }),
         On<CB::CylinderMillingBuilder>("SetCleanupPasses", [](Program& p, CB::CylinderMillingBuilder* b) {
             // A call of its own, so it is drawn as often as the whole group of choices above.
             b->SetCleanupPasses(p.Bool());
         }),
         On<CB::CylinderMillingBuilder>("Getters", [](Program&, CB::CylinderMillingBuilder* b) {
             // Besides the values set above this asks for the stepovers, distances and diameters,
             // to which the row has no setter.
             b->GetCutPattern(), b->GetOppositeDirection(), b->GetCutPatternValue(), b->GetBlankDiameter();
             b->GetDiameterForHelix(), b->GetDepthPerRevolution(), b->HasCleanupPasses(), b->GetAxialStepover();
             b->GetRadialStepover(), b->GetStartDiameter(), b->GetBlankDistance(), b->GetAxialDistance();
             b->GetRampAngle(), b->GetSpiralThickness(), b->GetHelixDiameter(), b->GetMinimumHelixDiameter();
         }),
     },
     {"m_oppositeDirection"}},
#endif
#if MERROW_CARRIES(ThreadMillingBuilder)
    {"ThreadMillingBuilder", &CB::ThreadMillingBuilderClassId,
     [](Program& p) -> Object* {
         // As with cylinder milling, the operation is made when the tree offers none, so the
         // builder sees its own kind often enough.
         return CB::ThreadMillingBuilderFactory::Create(FeatureOperation<Cam::ThreadMilling>(p));
     },
     {
         On<CB::ThreadMillingBuilder>("SetSpringPasses",
                                      [](Program& p, CB::ThreadMillingBuilder* b) { b->SetSpringPasses(p.Int()); }),
         On<CB::ThreadMillingBuilder>("Getters", [](Program&, CB::ThreadMillingBuilder* b) {
             // The spring passes may hold any int, negative ones included, when they are read
             // here; the stepovers are only asked for.
             b->GetSpringPasses(), b->GetAxialStepover(), b->GetRadialStepover();
         }),
     }},
#endif
    // The form standard is stored without an undo log.
    {"HoleBossGeom", &CB::HoleBossGeomClassId,
     [](Program& p) -> Object* { return CB::HoleBossGeomFactory::Create(p.Chance(60) ? HoleOperation(p) : p.Param()); },
     {
         On<CB::HoleBossGeom>("SetChoices", [](Program& p, CB::HoleBossGeom* b) {
             // One group per call. Cases 1 and 2 set two flags each, so four of these flags are
             // covered in two cases.
             switch (p.Pick(4)) {
             case 0: b->SetOptimization(Any<CB::JA_HOLE_BOSS_GEOM_optimization_types>(p, 2)); break;
             case 1: b->SetIsChanged(p.Bool()), b->SetPitchChanged(p.Bool()); break;
             case 2: b->SetRotationChanged(p.Bool()), b->SetFormChanged(p.Bool()); break;
             default: b->SetDepthLimit(Any<CB::JA_HOLE_BOSS_GEOM_depth_limit_types>(p, 3)); break;
             }
         }),
         On<CB::HoleBossGeom>("SetSelection", [](Program& p, CB::HoleBossGeom* b) {
             // Passes on what Live returns, so a null selection is set when no such object is
             // live.
             b->SetSelection(p.Live<SELECT_OBJECT>(SELECT_OBJECT::ClassId));
         }),
         On<CB::HoleBossGeom>("CreateHoleBossSet", [](Program& p, CB::HoleBossGeom* b) {
             // The set gets up to two entities, so it may be created empty.
             CB::HoleBossSet* set = b->CreateHoleBossSet(RandomHolesEntities(p), p.Double());
             // A set is put into the list only in half the draws. The rest stay outside it, which
             // also tries sets the list does not know. The list itself may be null.
             if (UICOMPJA_list* list = b->GetJAList(); list && p.Bool())
                 list->append(set);
         }),
         On<CB::HoleBossGeom>("Highlight", [](Program&, CB::HoleBossGeom* b) { b->Highlight(); }),
         On<CB::HoleBossGeom>("ReorderList", [](Program&, CB::HoleBossGeom* b) { b->ReorderList(); }),
         On<CB::HoleBossGeom>("SetCommonParameters", [](Program& p, CB::HoleBossGeom* b) {
             // In the first case the object of a random tag is cast, and the result is null unless
             // it is a feature set. The second case makes a new set, so both a null and a proper
             // set reach the call.
             b->SetCommonParameters(p.Chance(50) ? dynamic_cast<Cam::IFeatureSet*>(TAG_ask_pointer_of_tag(p.Tag()))
                                                 : FeatureSet(p));
         }),
         On<CB::HoleBossGeom>("Sets", [](Program&, CB::HoleBossGeom* b) {
             // Count and array start as zero and null, so the uniformity checks below have defined
             // arguments even if nothing is filled in.
             int count = 0;
             CB::HoleBossSet** sets = nullptr;
             b->GetSetBuilder(&count, &sets);
             // The checks take the array just filled, so they have to stand before it is freed.
             b->IsThreadPitchUniform(sets, count), b->IsRotationUniform(sets, count), b->IsFormUniform(sets, count);
             b->IsDepthLimitUniform(sets, count);
             // Frees the array of pointers only; the sets it points to stay alive.
             SM_free(sets);
             b->GetFeatureCount(), b->GetDepthLimit(), b->GetJAList(), b->GetHoleJaList(), b->GetBossJaList();
             b->GetThreadHoleJaList(), b->GetThreadBossJaList(), b->GetSelection(), b->GetOptimization();
             b->GetIsChanged(), b->IsPitchChanged(), b->IsRotationChanged(), b->IsFormChanged();
         }),
         On<CB::HoleBossGeom>("SetKinds", [](Program& p, CB::HoleBossGeom* b) {
             // Type and pitch are drawn from four values and the rotation from two, each on its
             // own, so the three need not fit together.
             b->SetHoleBossType(Any<CB::JA_HOLE_BOSS_GEOM_hole_boss_types>(p, 4));
             b->SetFormPitch(Any<CB::JA_HOLE_BOSS_GEOM_form_pitch_types>(p, 4));
             b->SetRotation(Any<CB::JA_HOLE_BOSS_GEOM_rotation_types>(p, 2));
         }),
         On<CB::HoleBossGeom>("SetForm", [](Program& p, CB::HoleBossGeom* b) {
             // The standard can be set by enumeration, mostly 0 to 17, or by value, mostly 0 to
             // 20. Both ways are tried, but just one in each call.
             if (p.Bool())
                 b->SetFormStandard(Any<CB::JA_HOLE_BOSS_GEOM_form_types>(p, 18));
             else
                 b->SetFormStandardValue(p.Chance(80) ? p.Pick(21) : p.Int());
             // These are set for every standard, so a user-defined name can be stored although the
             // form is a standard one.
             b->SetFormUserDefined(p.Text());
             b->SetFormIsTapered(p.Bool());
             b->SetPitch(p.Double());
         }),
         On<CB::HoleBossGeom>("SetTexts", [](Program& p, CB::HoleBossGeom* b) {
             switch (p.Pick(5)) {
             // Each index is drawn from the count of its own array, asked for at this moment,
             // since SetCounts may have resized the array a call earlier.
             case 0: b->SetNthHoleForm(p.Index(b->GetNumHoleForm()), p.Text()); break;
             case 1: b->SetNthBossForm(p.Index(b->GetNumBossForm()), p.Text()); break;
             case 2: b->SetNthHoleSize(p.Index(b->GetNumHoleSize()), p.Text()); break;
             case 3: b->SetNthBossSize(p.Index(b->GetNumBossSize()), p.Text()); break;
             default: b->SetNthHoleRadialEngage(p.Index(b->GetNumHoleRadialEngage()), p.Text()); break;
             }
         }),
         On<CB::HoleBossGeom>("SetCounts", [](Program& p, CB::HoleBossGeom* b) {
             // Resizes one of the five arrays. The others keep their length, so the arrays need
             // not match afterwards.
             switch (p.Pick(5)) {
             case 0: b->SetNumHoleForm(p.Length()); break;
             case 1: b->SetNumBossForm(p.Length()); break;
             case 2: b->SetNumHoleSize(p.Length()); break;
             case 3: b->SetNumBossSize(p.Length()); break;
             default: b->SetNumHoleRadialEngage(p.Length()); break;
             }
         }),
         On<CB::HoleBossGeom>("Systems", [](Program& p, CB::HoleBossGeom* b) {
             // Either a new system is made or one is copied onto another. For the copy both
             // arguments may be null, or the same system twice.
             if (p.Bool())
                 b->CreateCSYS();
             else
                 b->CopyCSYS(System(p), System(p));
         }),
         On<CB::HoleBossGeom>("Getters", [](Program& p, CB::HoleBossGeom* b) {
             // Serves as the output of both mappings. The second does not take the first one's
             // result as input; each maps an int drawn afresh.
             int form = 0;
             b->MapJaFormToTlForm(p.Int(), form);
             b->MapTlFormToJaForm(p.Int(), form);
             b->GetThreadSizeIndex(p.Text()), b->GetFormStandard(), b->GetThreadTable();
             // As in SetTexts, the counts are asked for here and now, because the arrays may have
             // changed length.
             b->GetNthHoleSize(p.Index(b->GetNumHoleSize())), b->GetNthBossForm(p.Index(b->GetNumBossForm()));
         }),
     },
     {"m_formStandard"},
     MadeFeatures},
#if MERROW_CARRIES(HoleBossGeometry)
    {"HoleBossGeometry", &CB::HoleBossGeometryClassId,
     [](Program& p) -> Object* { return CB::HoleBossGeometryFactory::Create(p.Param(NCGRP::ClassId)); },
     {On<CB::HoleBossGeometry>("GetHoleBossGeomBuilder",
                               [](Program&, CB::HoleBossGeometry* b) { b->GetHoleBossGeomBuilder(); })},
     {},
     MadeFeatures},
#endif
    // The form is stored without an undo log.
    {"HoleBossSet", &CB::HoleBossSetClassId,
     [](Program& p) -> Object* {
         // Tries both overloads: the bare one, which leaves the set without entities, and the one
         // with up to two entities and a number.
         if (p.Bool())
             return CB::HoleBossSetFactory::Create(p.Param());
         return CB::HoleBossSetFactory::Create(p.Param(), RandomHolesEntities(p), p.Double());
     },
     {
         On<CB::HoleBossSet>("SetValues", [](Program& p, CB::HoleBossSet* b) {
             // One value per call. The cases with Data also draw the flag, so a value can be
             // stored as inferred or not.
             switch (p.Pick(8)) {
             case 0: b->SetDepth(p.Double()); break;
             case 1: b->SetHeightData(p.Bool(), p.Double(), p.Double()); break;
             case 2: b->SetLength(p.Double()); break;
             case 3: b->SetLengthData(p.Bool(), p.Double(), p.Double()); break;
             case 4: b->SetDiameter(p.Double()); break;
             case 5: b->SetDiameterData(p.Bool(), p.Double(), p.Double()); break;
             case 6: b->SetTempDepth(p.Double()); break;
             // Passes four unrelated numbers at once, as a row of a table would, but without any
             // table behind them.
             default: b->UpdateParametersFromTable(p.Double(), p.Double(), p.Double(), p.Double()); break;
             }
         }),
         On<CB::HoleBossSet>("SetThread", [](Program& p, CB::HoleBossSet* b) {
             // The parts of a thread are set in groups, so form, size and pitch can disagree after
             // a few calls.
             switch (p.Pick(7)) {
             case 0: b->SetSize(p.Text()); break;
             case 1: b->SetSizeString(p.Text()), b->SetSizeIndex(p.Int()); break;
             case 2: b->SetPitch(p.Double()), b->SetRotation(p.Int()); break;
             // This goes through the enumeration of the geometry builder, which the set shares
             // with it, with 18 usual values.
             case 3: b->SetFormStandard(Any<CB::JA_HOLE_BOSS_GEOM_form_types>(p, 18)); break;
             // The form is a plain int here, with no usual range. It is the member named at the
             // end of the row, so an undo does not restore it.
             case 4: b->SetForm(p.Int()), b->SetFormUserDefined(p.Text()), b->SetFormIsTapered(p.Bool()); break;
             case 5: b->SetMajorDiameter(p.Double()), b->SetMinorDiameter(p.Double()); break;
             // The depth limit is a plain int, unlike the enumeration the geometry builder takes,
             // while the sense is mostly 0 to 2.
             default: b->SetDepthLimit(p.Int()), b->SetSense(p.Chance(80) ? p.Pick(3) : p.Int()); break;
             }
         }),
         On<CB::HoleBossSet>("SetEntities", [](Program& p, CB::HoleBossSet* b) {
             // Either one element is replaced, at an index drawn from the current count, or the
             // count itself changes, which moves the range for the next draw.
             if (p.Bool())
                 b->SetEntitiesElement(p.Index(b->GetEntitiesCount()), p.Tag());
             else
                 b->SetEntitiesCount(p.Length());
         }),
         On<CB::HoleBossSet>("SetOwners", [](Program& p, CB::HoleBossSet* b) {
             // Gives the set any tag as tool axis, or another geometry as its owner, null included
             // when none is live.
             if (p.Bool())
                 b->SetToolAxis(p.Tag());
             else
                 b->SetHoleBossGeomBuilder(RandomHolesGeometry(p));
         }),
         On<CB::HoleBossSet>("InferLogic", [](Program& p, CB::HoleBossSet* b) {
             // The script has to be in place before InferLogic asks about the entity. It goes to a
             // random tag, so it counts only if the tag inferred below is the same one.
             if (p.Chance(60))
                 ScriptEntity(p);
             // Half the time the set's own first entity is used, but only if there is one; an
             // empty set always gets a random tag.
             b->InferLogic(p.Chance(50) && b->GetEntitiesCount() > 0 ? b->GetEntitiesElement(0) : p.Tag());
         }),
         On<CB::HoleBossSet>("Reverse", [](Program& p, CB::HoleBossSet* b) {
             // As with InferLogic the answers are set up first, because the reversal may ask the
             // model for them.
             if (p.Chance(50))
                 ScriptEntity(p);
             // The three reversals run on any set, not just on one whose entity is a cylinder or
             // carries a thread.
             switch (p.Pick(3)) {
             case 0: b->ReverseDirection(); break;
             case 1: b->ReverseDirectionForCylinder(); break;
             default: b->ReverseDirectionForCylinderThread(); break;
             }
         }),
         On<CB::HoleBossSet>("Systems", [](Program& p, CB::HoleBossSet* b) {
             if (p.Bool()) {
                 // The two axes lie along x and y with a random length, so they are at right
                 // angles but not of unit length, and either can be zero.
                 b->CreateCSYS({p.Double(), p.Double(), p.Double()}, {p.Double(), 0, 0}, {0, p.Double(), 0});
             } else if (Cam::IEntityInterrogator* i = b->CreateEntityInterrogator(p.Tag(), System(p))) {
                 // An interrogator that was created is given back through Release right away; when
                 // none is created there is nothing to release.
                 i->Release();
             }
         }),
         On<CB::HoleBossSet>("Getters", [](Program& p, CB::HoleBossSet* b) {
             // The three locals are only places for the answers. Each query writes over what the
             // one before it left.
             bool inferred = false;
             double v = 0, u = 0;
             b->GetDepthData(inferred, v, u), b->GetLengthData(inferred, v, u), b->GetDiameterData(inferred, v, u);
             b->GetHeightData(inferred, v, u), b->GetHeight(), b->GetLength(), b->GetDiameter(), b->GetSense();
             b->GetFormStandard(), b->GetSize(), b->GetFormUserDefined(), b->GetSenseValue(), b->GetToolAxis();
             // Pick needs a count above zero, so an empty set is passed over here.
             if (int n = b->GetEntitiesCount(); n > 0)
                 b->GetEntitiesElement(p.Pick(n));
         }),
     },
     {"m_form"},
     MadeSystem},
    {"HoleSet", &CB::HoleSetClassId,
     [](Program& p) -> Object* {
         // The geometry may be null and the entities may be empty. The last int has no usual
         // range.
         return CB::HoleSetFactory::Create(RandomHolesGeometry(p), RandomHolesEntities(p), p.Double(), p.Double(), p.Tag(), p.Int());
     },
     {}, {}, MadeSystem},
    {"BossSet", &CB::BossSetClassId,
     [](Program& p) -> Object* {
         // Takes the arguments of the hole set but for the last int.
         return CB::BossSetFactory::Create(RandomHolesGeometry(p), RandomHolesEntities(p), p.Double(), p.Double(), p.Tag());
     },
     {}, {}, MadeSystem},
    {"ThreadedHoleSet", &CB::ThreadedHoleSetClassId,
     [](Program& p) -> Object* {
         // The first five arguments are those of the boss set; the thread data follows. They are
         // drawn apart from each other, so diameters, texts and pitch need not describe a real
         // thread.
         return CB::ThreadedHoleSetFactory::Create(RandomHolesGeometry(p), RandomHolesEntities(p), p.Double(), p.Double(), p.Tag(),
                                                   p.Double(), p.Double(), p.Double(), p.Text(), p.Text(),
                                                   p.Double(), p.Int(), p.Int(), p.Text(), p.Text(), p.Int());
     },
     {
         On<CB::ThreadedHoleSet>("SetTexts", [](Program& p, CB::ThreadedHoleSet* b) {
             // The three texts are set together, with no table entry needed for the standard that
             // is named.
             b->SetRadialEngage(p.Text()), b->SetTempRadialEngage(p.Text()), b->SetThreadTableStandard(p.Text());
         }),
         On<CB::ThreadedHoleSet>("TapDrill", [](Program& p, CB::ThreadedHoleSet* b) {
             bool inferred = false;
             double v = 0, u = 0;
             // The size is set twice, first with its flag and second number and then alone, and
             // the getters come after both, so they read a state in which the two setters have
             // met.
             b->SetTapDrillSizeData(p.Bool(), p.Double(), p.Double());
             b->SetTapDrillSize(p.Double());
             b->GetTapDrillSizeData(inferred, v, u), b->GetTapDrillSize();
         }),
         On<CB::ThreadedHoleSet>("UpdateStandard", [](Program&, CB::ThreadedHoleSet* b) { b->UpdateStandard(); }),
     },
     {}, MadeSystem},
    {"ThreadedBossSet", &CB::ThreadedBossSetClassId,
     [](Program& p) -> Object* {
         // Shares its first nine arguments with the threaded hole set; then the boss needs fewer
         // texts and ints, so the two lists cannot be swapped.
         return CB::ThreadedBossSetFactory::Create(RandomHolesGeometry(p), RandomHolesEntities(p), p.Double(), p.Double(), p.Tag(),
                                                   p.Double(), p.Double(), p.Double(), p.Text(), p.Double(),
                                                   p.Int(), p.Int(), p.Text());
     },
     {}, {}, MadeSystem},
#if MERROW_CARRIES(HoleMakingBuilder)
    {"HoleMakingBuilder", &CB::HoleMakingBuilderClassId,
     [](Program& p) -> Object* { return CB::HoleMakingBuilderFactory::Create(p.Param(OPR::ClassId)); },
     {
         On<CB::HoleMakingBuilder>("SetTypes", [](Program& p, CB::HoleMakingBuilder* b) {
             // Changes one type per call. The first two go through an enumeration, the last two
             // are plain ints.
             switch (p.Pick(4)) {
             case 0: b->SetControlPointType(RandomHolesValue<CB::JA_HOLE_MAKING_BUILDER_control_point_types>(p, 3)); break;
             case 1: b->SetModelDepthType(RandomHolesValue<CB::JA_HOLE_MAKING_BUILDER_model_depth_types>(p, 3)); break;
             // Mostly 0 to 3, else any int. The vector is set by a call of its own, so the type
             // can ask for a vector that was not given.
             case 2: b->SetToolAxisType(p.Chance(80) ? p.Pick(4) : p.Int()); break;
             default: b->SetRaptoOffsetToggle(p.Chance(80) ? p.Pick(2) : p.Int()); break;
             }
         }),
         On<CB::HoleMakingBuilder>("SetFeeds", [](Program& p, CB::HoleMakingBuilder* b) {
             // The two feeds take any double, as the setters are plain numbers and not builders.
             b->SetEngageFeed(p.Double());
             b->SetRapidFeed(p.Double());
         }),
         On<CB::HoleMakingBuilder>("SetSwitches", [](Program& p, CB::HoleMakingBuilder* b) {
             // All five switches are drawn anew in each call, so every one of the 32 combinations
             // can come up.
             b->SetAllowOversizeTool(p.Bool());
             b->SetUseUserDefinedToolPath(p.Bool());
             b->SetCheckFluteLength(p.Bool());
             b->SetCheckToolLength(p.Bool());
             b->SetUseQuery(p.Bool());
         }),
         On<CB::HoleMakingBuilder>("SetToolAxisVector",
                                   [](Program& p, CB::HoleMakingBuilder* b) { b->SetToolAxisVector(p.Tag()); }),
         On<CB::HoleMakingBuilder>("Getters", [](Program&, CB::HoleMakingBuilder* b) {
             // Asks for the plain values first and then for the builders, seven of them, whose
             // results are dropped like the rest.
             b->GetControlPointType(), b->GetModelDepthType(), b->GetToolAxisVector(), b->GetEngageFeed();
             b->GetRapidFeed(), b->IsAllowOversizeTool(), b->IsUseUserDefinedToolPath(), b->IsCheckFluteLength();
             b->IsCheckToolLength(), b->IsUseQuery(), b->GetRaptoOffsetToggle(), b->GetToolAxisType();
             b->GetClrVertBuilder(), b->GetClrDistBuilder(), b->GetOversizeToolPercBuilder();
             b->GetRaptoOffsetBuilder(), b->GetBlindHoleStockBuilder(), b->GetThruClearBuilder();
             b->GetToolAxisVectorBuilder();
         }),
     }},
#endif
    // Creation reads the projection vector, its type and the material side without an undo log.
#if MERROW_CARRIES(PointToPointBuilder)
    {"PointToPointBuilder", &CB::PointToPointBuilderClassId,
     [](Program& p) -> Object* { return CB::PointToPointBuilderFactory::Create(OldOperation(p)); },
     {
         On<CB::PointToPointBuilder>("SetTypes", [](Program& p, CB::PointToPointBuilder* b) {
             // One type changes per call. The usual ranges are those that OldOperation writes into
             // the records, so values from creation and from the setters overlap.
             switch (p.Pick(4)) {
             case 0: b->SetProjectVectorType(RandomHolesValue<CB::JA_POINT_TO_POINT_BUILDER_project_vector_types>(p, 4)); break;
             case 1: b->SetMaterialSide(RandomHolesValue<CB::JA_POINT_TO_POINT_BUILDER_material_side_types>(p, 4)); break;
             case 2: b->SetCycleType(p.Chance(80) ? p.Pick(7) : p.Int()); break;
             default: b->SetToolAxisType(p.Chance(80) ? p.Pick(4) : p.Int()); break;
             }
         }),
         On<CB::PointToPointBuilder>("SetValues", [](Program& p, CB::PointToPointBuilder* b) {
             // The oversize value is set here and its switch in the next call, so the value may be
             // stored while oversize tools are not allowed.
             b->SetMinClearance(p.Double());
             b->SetOversizeToolVal(p.Double());
             b->SetDepthOffsetThruHole(p.Double());
             b->SetDepthOffsetBlindHole(p.Double());
         }),
         On<CB::PointToPointBuilder>("SetSwitches", [](Program& p, CB::PointToPointBuilder* b) {
             b->SetOversizeToolAllow(p.Bool());
             // Set without asking CanUseArcAxis first, so the setter also runs where the arc axis
             // cannot be used.
             b->SetUseArcAxis(p.Bool());
         }),
         On<CB::PointToPointBuilder>("SetProjectionVector",
                                     [](Program& p, CB::PointToPointBuilder* b) { b->SetProjectionVector(p.Tag()); }),
         On<CB::PointToPointBuilder>("Getters", [](Program&, CB::PointToPointBuilder* b) {
             // Reads the values from the records, or from the setters once these have run, and
             // then asks for the two surface builders.
             b->GetProjectVectorType(), b->GetMaterialSide(), b->GetCycleType(), b->GetMinClearance();
             b->IsOversizeToolAllow(), b->GetOversizeToolVal(), b->GetDepthOffsetThruHole();
             b->GetDepthOffsetBlindHole(), b->GetToolAxisType(), b->CanUseArcAxis(), b->GetProjectionVector();
             b->GetTopSurfaceBuilder(), b->GetBottomSurfaceBuilder();
         }),
     },
     {"m_projectionVector", "m_projectVectorType", "m_materialSide"}},
#endif
});

#if MERROW_CARRIES(CenterlineDrillTurningBuilder) || MERROW_CARRIES(CenterlineDrillVariableIncrementBuilder)
// Centerline drilling on a lathe and its variable increments.
#if MERROW_CARRIES(CenterlineDrillTurningBuilder)
using CenterlineDrill = CB::CenterlineDrillTurningBuilder;
#endif
#if MERROW_CARRIES(CenterlineDrillVariableIncrementBuilder)
using CenterlineIncrements = CB::CenterlineDrillVariableIncrementBuilder;
#endif

#if MERROW_CARRIES(CenterlineDrillTurningBuilder)
// Any live double builder of the tree, or null. It may already serve another slot or another
// operation, so SetValueBuilders can give one builder to several places.
CB::InheritableDoubleBuilder* LiveDouble(Program& p)
{
    return p.Live<CB::InheritableDoubleBuilder>(CB::InheritableDoubleBuilderClassId);
}
#endif

#endif
// A second registration, apart from the one above. It stands outside the condition before it, so
// it is compiled in any configuration and passes an empty list when neither row is carried.
const bool g_centerline = mtest::random::Register({
#if MERROW_CARRIES(CenterlineDrillTurningBuilder)
    {"CenterlineDrillTurningBuilder", &CB::CenterlineDrillTurningBuilderClassId,
     [](Program& p) -> Object* { return CB::CenterlineDrillTurningBuilderFactory::Create(p.Param(TCDOPR::ClassId)); },
     {
         On<CenterlineDrill>("SetDwell", [](Program& p, CenterlineDrill* b) {
             // The mode has a usual range of 0 to 3; flag and unit are any int. Only one of them
             // changes, so they need not agree.
             switch (p.Pick(3)) {
             case 0: b->SetDwellModes(p.Chance(80) ? p.Pick(4) : p.Int()); break;
             case 1: b->SetDwellFlag(p.Int()); break;
             default: b->SetDwellUnit(p.Int()); break;
             }
         }),
         On<CenterlineDrill>("SetTypes", [](Program& p, CenterlineDrill* b) {
             // One of eight types per call. Depth and cycle are drawn from six values, the others
             // from two, and any int now and then.
             switch (p.Pick(8)) {
             case 0: b->SetSpindleStop(RandomHolesValue<JA_CENTERLINE_DRILL_TURNING_BUILDER_spindle_stop_types>(p, 2)); break;
             case 1:
                 b->SetAutoStartPosition(RandomHolesValue<JA_CENTERLINE_DRILL_TURNING_BUILDER_start_position_types>(p, 2));
                 break;
             case 2: b->SetDepthType(RandomHolesValue<JA_CENTERLINE_DRILL_TURNING_BUILDER_depth_types>(p, 6)); break;
             case 3:
                 b->SetOffCenterTog(RandomHolesValue<JA_CENTERLINE_DRILL_TURNING_BUILDER_drilling_location_types>(p, 2));
                 break;
             case 4:
                 b->SetRemovalIncrementType(RandomHolesValue<JA_CENTERLINE_DRILL_TURNING_BUILDER_removal_increment_types>(p, 2));
                 break;
             case 5:
                 b->SetFinalRetractType(RandomHolesValue<JA_CENTERLINE_DRILL_TURNING_BUILDER_final_retract_types>(p, 2));
                 break;
             case 6: b->SetCycle(RandomHolesValue<JA_CENTERLINE_DRILL_TURNING_BUILDER_cycle_types>(p, 6)); break;
             default: b->SetOutputOption(RandomHolesValue<JA_CENTERLINE_DRILL_TURNING_BUILDER_output_option_types>(p, 2)); break;
             }
         }),
         On<CenterlineDrill>("SetSwitchesAndTags", [](Program& p, CenterlineDrill* b) {
             // The three tags can stand for any object, so points and circles are often given
             // something of another kind.
             switch (p.Pick(5)) {
             case 0: b->SetBreakthroughMethod(p.Bool()); break;
             case 1: b->SetReverseDirection(p.Bool()); break;
             case 2: b->SetAutoStartPoint(p.Tag()); break;
             case 3: b->SetEndPoint(p.Tag()); break;
             default: b->SetCrossHoleCircle(p.Tag()); break;
             }
         }),
         On<CenterlineDrill>("SetValueBuilders", [](Program& p, CenterlineDrill* b) {
             // Pick(19) gives 0 to 18. Cases 0 to 16 put a double builder into one slot, and the
             // default takes both 17 and 18, so the variable increments get two of the nineteen
             // draws.
             switch (p.Pick(19)) {
             case 0: b->SetEntranceDiamBuilder(LiveDouble(p)); break;
             case 1: b->SetDwellBuilder(LiveDouble(p)); break;
             case 2: b->SetDepthBuilder(LiveDouble(p)); break;
             case 3: b->SetCrossHoleDistanceBuilder(LiveDouble(p)); break;
             case 4: b->SetCrossHoleDiameterBuilder(LiveDouble(p)); break;
             case 5: b->SetCrossHoleAngleBuilder(LiveDouble(p)); break;
             case 6: b->SetBreakthroughDistanceBuilder(LiveDouble(p)); break;
             case 7: b->SetOffCenterDistBuilder(LiveDouble(p)); break;
             case 8: b->SetConstantIncrementBuilder(LiveDouble(p)); break;
             case 9: b->SetDistanceBuilder(LiveDouble(p)); break;
             case 10: b->SetFinalRetractDistanceBuilder(LiveDouble(p)); break;
             case 11: b->SetRepositionDistanceBuilder(LiveDouble(p)); break;
             case 12: b->SetStepBuilder(LiveDouble(p)); break;
             case 13: b->SetStepModifier1Builder(LiveDouble(p)); break;
             case 14: b->SetStepModifier2Builder(LiveDouble(p)); break;
             case 15: b->SetMinClearanceBuilder(LiveDouble(p)); break;
             case 16: b->SetEngageDistanceBuilder(LiveDouble(p)); break;
             default:
                 // This slot needs the increments builder and not a double builder, so it looks
                 // for another class and passes null when none is live.
                 b->SetVariableIncrementBuilder(
                     p.Live<CenterlineIncrements>(CB::CenterlineDrillVariableIncrementBuilderClassId));
                 break;
             }
         }),
         On<CenterlineDrill>("Getters", [](Program&, CenterlineDrill* b) {
             // Asks for every value and builder that the setters above can change. A slot may hold
             // null or a shared builder by now, and the results are not used further.
             b->GetDwellModes(), b->GetDwellFlag(), b->GetDwellUnit(), b->GetSpindleStop();
             b->GetAutoStartPosition(), b->GetAutoStartPoint(), b->GetDepthType(), b->GetEndPoint();
             b->GetCrossHoleCircle(), b->GetBreakthroughMethod(), b->GetOffCenterTog(), b->GetReverseDirection();
             b->GetRemovalIncrementType(), b->GetFinalRetractType(), b->GetCycle(), b->GetOutputOption();
             b->GetEntranceDiamBuilder(), b->GetDwellBuilder(), b->GetDepthBuilder(), b->GetCrossHoleDistanceBuilder();
             b->GetCrossHoleDiameterBuilder(), b->GetCrossHoleAngleBuilder(), b->GetBreakthroughDistanceBuilder();
             b->GetOffCenterDistBuilder(), b->GetConstantIncrementBuilder(), b->GetDistanceBuilder();
             b->GetFinalRetractDistanceBuilder(), b->GetRepositionDistanceBuilder(), b->GetVariableIncrementBuilder();
             b->GetStepBuilder(), b->GetStepModifier1Builder(), b->GetStepModifier2Builder();
             b->GetMinClearanceBuilder(), b->GetEngageDistanceBuilder();
         }),
     }},
#endif
#if MERROW_CARRIES(CenterlineDrillVariableIncrementBuilder)
    {"CenterlineDrillVariableIncrementBuilder", &CB::CenterlineDrillVariableIncrementBuilderClassId,
     [](Program& p) -> Object* {
         return CB::CenterlineDrillVariableIncrementBuilderFactory::Create(p.Param(TCDOPR::ClassId));
     },
     {
         On<CenterlineIncrements>("ListData", [](Program& p, CenterlineIncrements* b) {
             // Read once before the edit: the indices and the array sizes below all depend on the
             // length the list has at this point.
             const int rows = b->GetListLength();
             int passes = 0;
             double increment = 0;
             switch (p.Pick(5)) {
             // The number of passes is mostly 0 to 4, so an entry without passes is among the
             // usual cases.
             case 0: b->SetListData(p.Chance(80) ? p.Pick(5) : p.Int(), p.Double()); break;
             case 1: b->UpdateListData(p.Index(rows), p.Int(), p.Double()); break;
             case 2: b->DeleteListData(p.Index(rows)); break;
             // Each output may be null on its own, which covers a caller that wants both numbers,
             // one of them or neither.
             case 3: b->GetListData(p.Index(rows), p.Bool() ? &passes : nullptr, p.Bool() ? &increment : nullptr); break;
             default: {
                 // The call gets two bare pointers and no size, so both arrays must have room for
                 // every row beforehand. With three rows each holds three elements.
                 std::vector<int> allPasses(static_cast<std::size_t>(rows));
                 std::vector<double> allIncrements(static_cast<std::size_t>(rows));
                 b->GetAllVariableIncrementData(allPasses.data(), allIncrements.data());
                 break;
             }
             }
         }),
         On<CenterlineIncrements>("Arrays", [](Program& p, CenterlineIncrements* b) {
             // Passes and increments are resized and written apart from each other here, so the
             // two arrays can differ in length afterwards, unlike the paired edits of ListData.
             switch (p.Pick(4)) {
             case 0: b->SetNumberPassesCount(p.Length()); break;
             case 1: b->SetVariableIncrementCount(p.Length()); break;
             // The index is drawn from the count of the same array, asked for at this moment,
             // since the two counts may differ.
             case 2: b->SetNumberPassesElement(p.Index(b->GetNumberPassesCount()), p.Int()); break;
             default: b->SetVariableIncrementElement(p.Index(b->GetVariableIncrementCount()), p.Double()); break;
             }
         }),
         On<CenterlineIncrements>("InitData", [](Program&, CenterlineIncrements* b) { b->InitData(); }),
         On<CenterlineIncrements>("Getters", [](Program& p, CenterlineIncrements* b) {
             b->GetSelectedVariableIncrementItem();
             // Each element is looked up by the count of its own array, for the same reason as in
             // the setters above.
             b->GetNumberPassesElement(p.Index(b->GetNumberPassesCount()));
             b->GetVariableIncrementElement(p.Index(b->GetVariableIncrementCount()));
         }),
         On<CenterlineIncrements>("SetSelectedVariableIncrementItem", [](Program& p, CenterlineIncrements* b) {
             // Takes any int without looking at the list length, so the selected item may lie
             // outside the list.
             b->SetSelectedVariableIncrementItem(p.Int());
         }),
     }},
#endif
});

} // namespace
