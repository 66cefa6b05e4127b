// Rows of the random program (tests/framework/test_random_program.cpp) for the tool-axis items of contouring
// operations: the fixed axis over a contouring operation, the tool-axis page, the variable and multi-blade axes and
// the interpolation builders. The
// fixed axis over any PARAM and the planar page have their rows in random_cut_items.cpp and random_planar.cpp.
#include "contouring/CamBuilder_InterpolateAngle.hpp"
#include "contouring/CamBuilder_InterpolateVector.hpp"
#include "contouring/CamBuilder_ToolAxisCiBuilder.hpp"
#include "contouring/CamBuilder_ToolAxisFixed.hpp"
#include "contouring/CamBuilder_ToolAxisInterpolate.hpp"
#include "contouring/CamBuilder_ToolAxisAdvanced.hpp"
#include "contouring/CamBuilder_ToolAxisVariable.hpp"
#include "framework/CamBuilder_ParamBuilder.hpp"
#include "pellarn/scopr.hpp"
#include "pellarn/taxps.hpp"
#include "trevalt/dpm.hpp"
#include "trevalt/dpmcv.hpp"
#include "support/random_program.hpp"
#include "trevalt/taxis_interpolate.hpp"

namespace {

namespace CB = VORN::CamBuilder;
namespace OM = VORN::OM;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;
using mtest::random::TreeWrites;

// A contouring operation of the program most of the time; else a new one, of the fixed-axis subtype or not, its
// record of either kind (the knobs are no edits an undo takes back: only a new operation gets them); else any PARAM.
PARAM* RandomToolAxisContouring(Program& p)
{
    // Of 100 calls about 15 take any PARAM. If the program has an SCOPR, three quarters of the
    // other 85, about 64, reuse it and about 21 make a new one; if it has none, all 85 make a new
    // one.
    if (p.Chance(15))
        return p.Param();
    if (PARAM* s = p.Live<PARAM>(SCOPR::ClassId); s && p.Chance(75))
        return s;
    // The cast has no check of its own; it rests on the class id asked for in the same call. The
    // new operation goes to the program before its subtype and record type are set, so it has an
    // owner from the start.
    auto* s = static_cast<SCOPR*>(HOST_create_param(SCOPR::ClassId, "TA", nullptr));
    p.TakeOver(s);
    // Pick(2) is 0 or 1, so the usual subtype is 200 or 210; one draw in five takes a free integer
    // instead. The next line does the same for the record type with 0 or 2, and the two draws are
    // independent, so each subtype meets each record type.
    HOST_set_subtype(s, p.Chance(80) ? 200 + 10 * p.Pick(2) : p.Int());
    HOST_set_taxps_type(s, p.Chance(80) ? 2 * p.Pick(2) : p.Int());
    return s;
}

// Now and then the processor refuses or lacks a rail for what the call makes; it behaves again afterwards.
template <class F>
auto Scripted(Program& p, F&& make)
{
    // Pick(3) - 1 gives -1, 0 or 1 for the first argument, while the second is true in 30 of 100
    // scripted calls. The 1 is also the value the destructor below puts back, so a scripted call
    // may still run with the usual first argument.
    if (p.Chance(15))
        HOST_script_interpolate_factory(p.Pick(3) - 1, p.Chance(30));
    // The destructor puts the host back when the function is left, whether make returns or throws,
    // so a scripted refusal cannot reach the next call. It also runs when nothing was scripted,
    // where it sets the usual value again.
    struct Restore {
        ~Restore() { HOST_script_interpolate_factory(1); }
    } restore;
    // The result is built before restore is destroyed, so all of make runs under the script.
    // Returning the call itself lets the same template serve lambdas that return a builder and
    // lambdas that return nothing.
    return make();
}

// For the variable and multi-blade axes: now and then a new contouring operation whose record has a type they read
// and hostile values, with drive data of a drive they read and tool-axis data of any type.
PARAM* AxisContouring(Program& p)
{
    if (p.Chance(60))
        return RandomToolAxisContouring(p);
    // Lives until the function returns, so each write to the new operation below falls within its
    // scope. The early return above comes before it, so RandomToolAxisContouring runs outside that
    // scope.
    const TreeWrites tree;
    auto* s = static_cast<SCOPR*>(HOST_create_param(SCOPR::ClassId, "TV", nullptr));
    p.TakeOver(s);
    // Type 0 stands in the table three times and so comes three times as often as any other entry.
    // The 17 in the Pick below must follow the length of this table: a larger number would read
    // past its end, a smaller one would leave the last entries undrawn.
    static const int kRecords[] = {0, 0, 0, 11, 20, 21, 22, 41, 50, 51, 52, 53, 60, 80, 81, 82, 83};
    TAXPS_s record;
    record.type = p.Chance(90) ? kRecords[p.Pick(17)] : p.Int();
    // Writes through pointers into the record: one component each of the point and the vectors,
    // and the plain numbers. The components not named here keep what the record was created with,
    // and the record is handed to the operation only after the loop.
    for (double* v : {&record.point[0], &record.direction[2], &record.vector[1], &record.zigDirection[0],
                      &record.zagDirection[1], &record.lead, &record.tilt, &record.maxLead, &record.zigAngle})
        *v = p.Double();
    HOST_set_taxps(s, record);
    static const int kDrives[] = {20, 30, 35, 50, 70, 90};
    SCOPR_change_dpm(s, kDrives[p.Pick(6)]);
    // Asked for after SCOPR_change_dpm, so that the tool-axis data below goes to the drive just
    // chosen and not to the one the operation had before.
    DPM* dpm = SCOPR_ask_dpm(s);
    // Only a DPM of the two classes tested here gets tool-axis data, and only four times in five.
    // One of another class, or none at all, leaves the operation with its TAXPS record and the new
    // drive alone.
    if (dpm && p.Chance(80) && (OM::IsSubClass(dpm->GetClassId(), DPMSA::ClassId) ||
                                OM::IsSubClass(dpm->GetClassId(), DPMCV::ClassId))) {
        static const int kData[] = {7, 11, 12, 20, 21, 22, 60, 100};
        TAXDS_s axis;
        axis.type = kData[p.Pick(8)];
        axis.lead = p.Double(), axis.maxLead = p.Double(), axis.zigDirection[2] = p.Double();
        axis.heelClearance = p.Double(), axis.smoothing = p.Bool();
        // Both fields are 0 or 1, which makes four combinations. In the other half of the draws
        // the member keeps the state it was created with, so the axis builders meet data with and
        // without this record.
        if (p.Chance(50))
            axis.interpolate = TAXDS_intp_s{p.Pick(2), p.Pick(2)};
        HOST_set_taxds(dpm, axis);
    }
    if (p.Chance(30))
        s->set_tag_value(59, p.Tag());
    return s;
}

// Gives a value of 0 to count - 1 in 85 of 100 draws, so a count of 4 gives 0 to 3, and otherwise
// a free integer. The cast has no range check: the setters must expect numbers that are no member
// of their type.
template <class T>
T AnyOf(Program& p, int count)
{
    return static_cast<T>(p.Chance(85) ? p.Pick(count) : p.Int());
}

// Same mixture for the interpolate types, but with the usual draw left to Enum. It serves the
// setter of ToolAxisInterpolate and the factory of InterpolateAngle, so both receive numbers
// outside the three types now and then.
CB::JA_TOOL_AXIS_INTERPOLATE_interpolate_types Type(Program& p)
{
    return p.Chance(80) ? p.Enum<CB::JA_TOOL_AXIS_INTERPOLATE_interpolate_types>(3)
                        : static_cast<CB::JA_TOOL_AXIS_INTERPOLATE_interpolate_types>(p.Int());
}

// The first row has a null maker, so its four accessor calls need a ToolAxisBase that came about
// in another way. The later rows each create their builder over an operation drawn for that
// creation.
const bool g_toolAxis = mtest::random::Register({
    {"ToolAxisBase (accessors)", &CB::ToolAxisBaseClassId, nullptr,
     {
         On<CB::ToolAxisBase>("SetTlaxisType", [](Program& p, CB::ToolAxisBase* b) { b->SetTlaxisType(p.Int()); }),
         On<CB::ToolAxisBase>("SetPoint", [](Program& p, CB::ToolAxisBase* b) { b->SetPoint(p.Tag()); }),
         On<CB::ToolAxisBase>("SetVector", [](Program& p, CB::ToolAxisBase* b) { b->SetVector(p.Tag()); }),
         On<CB::ToolAxisBase>("GetTlaxisType", [](Program&, CB::ToolAxisBase* b) { b->GetTlaxisType(), b->GetPoint(); }),
     }},
    {"ToolAxisFixed (contouring)", &CB::ToolAxisFixedClassId,
     [](Program& p) -> Object* { return CB::ToolAxisFixedFactory::Create(RandomToolAxisContouring(p)); },
     {
         On<CB::ToolAxisFixed>("SetToolAxisType", [](Program& p, CB::ToolAxisFixed* b) {
             b->SetToolAxisType(p.Chance(80) ? p.Enum<CB::JA_TOOL_AXIS_FIXED_types>(5)
                                             : static_cast<CB::JA_TOOL_AXIS_FIXED_types>(p.Int()));
             b->GetToolAxisType();
         }),
         On<CB::ToolAxisFixed>("UpdateData", [](Program&, CB::ToolAxisFixed* b) { b->UpdateData(); }),
     }},
    {"ToolAxisCiBuilder", &CB::ToolAxisCiBuilderClassId,
     [](Program& p) -> Object* {
         // Both sub-builders are taken from the live objects and belong to whatever operation they
         // were made for, so the page may join a fixed and a variable axis of other operations
         // than its own.
         return CB::ToolAxisCiBuilderFactory::Create(RandomToolAxisContouring(p), p.Live<CB::ToolAxisFixed>(CB::ToolAxisFixedClassId),
                                                     p.Live<CB::ToolAxisVariable>(CB::ToolAxisVariableClassId));
     },
     {
         On<CB::ToolAxisCiBuilder>("SetToolAxisType", [](Program& p, CB::ToolAxisCiBuilder* b) {
             b->SetToolAxisType(p.Chance(80) ? p.Pick(25) : p.Int());
         }),
         On<CB::ToolAxisCiBuilder>("Getters", [](Program&, CB::ToolAxisCiBuilder* b) {
             b->GetToolAxisType(), b->GetToolAxisFixed(), b->GetToolAxisVariable();
         }),
     }},
    {"ToolAxisVariable", &CB::ToolAxisVariableClassId,
     [](Program& p) -> Object* {
         // Drawn before Scripted is entered. The operation is therefore made while the processor
         // behaves as usual, and only the factory that reads it runs under a refusal or a missing
         // rail.
         PARAM* param = AxisContouring(p);
         return Scripted(p, [&] { return CB::ToolAxisVariableFactory::Create(param); });
     },
     {
         On<CB::ToolAxisVariable>("SetToolAxisType", [](Program& p, CB::ToolAxisVariable* b) {
             // The new type is drawn inside the lambda, while the getter on the next line runs
             // after the host was put back. It reads what the setter left, even when the processor
             // refused the data during the set.
             Scripted(p, [&] { b->SetToolAxisType(AnyOf<CB::JA_TOOL_AXIS_VARIABLE_types>(p, 25)); });
             b->GetToolAxisType();
         }),
         On<CB::ToolAxisVariable>("UpdateToolAxisType", [](Program& p, CB::ToolAxisVariable* b) {
             Scripted(p, [&] { b->UpdateToolAxisType(AnyOf<CB::JA_TOOL_AXIS_VARIABLE_types>(p, 25)); });
         }),
         On<CB::ToolAxisVariable>("GetInterpolateType", [](Program&, CB::ToolAxisVariable* b) {
             b->GetInterpolateType();
             b->GetInterpolateVectorBuilder(), b->GetInterpolateAnglePartBuilder(), b->GetInterpolateAngleDriveBuilder();
         }),
         On<CB::ToolAxisVariable>("UpdateData", [](Program& p, CB::ToolAxisVariable* b) {
             Scripted(p, [&] { b->UpdateData(); });
         }),
         On<CB::ToolAxisVariable>("Angles", [](Program& p, CB::ToolAxisVariable* b) {
             // The minimum, maximum and nominal angles are independent draws, so a minimum may lie
             // above its maximum. The setters run from left to right, as the comma operator orders
             // them, and the getters then read the builder with all nine values in place.
             b->SetLeadAngle(p.Double()), b->SetMinimumLeadAngle(p.Double()), b->SetMaximumLeadAngle(p.Double());
             b->SetTiltAngle(p.Double()), b->SetMinimumTiltAngle(p.Double()), b->SetMaximumTiltAngle(p.Double());
             b->SetMinimumHeelClearanceDistance(p.Double()), b->SetNominalLeadAngle(p.Double());
             b->SetSwarfTiltAngle(p.Double());
             b->GetLeadAngle(), b->GetMinimumLeadAngle(), b->GetMaximumLeadAngle(), b->GetTiltAngle();
             b->GetMinimumTiltAngle(), b->GetMaximumTiltAngle(), b->GetMinimumHeelClearanceDistance();
             b->GetNominalLeadAngle(), b->GetSwarfTiltAngle();
         }),
         On<CB::ToolAxisVariable>("Flags", [](Program& p, CB::ToolAxisVariable* b) {
             b->SetMaximumLeadAngleType(p.Chance(80) ? p.Pick(2) : p.Int());
             b->SetNominalLeadAngleType(p.Chance(80) ? p.Pick(2) : p.Int());
             // The flag that stops a commit is set in one call of five; the other four clear it
             // again, so a builder does not stay in that state for long.
             b->SetApplySmoothing(p.Bool()), b->SetRulingType(p.Int()), b->SetDisableCommit(p.Chance(20));
             b->GetMaximumLeadAngleType(), b->GetNominalLeadAngleType(), b->GetApplySmoothing(), b->GetRulingType();
             b->GetDisableCommit();
         }),
         On<CB::ToolAxisVariable>("ZigZag", [](Program& p, CB::ToolAxisVariable* b) {
             b->SetZigAngle(p.Double()), b->SetZigVector(p.Tag()), b->SetZigLead(p.Double()), b->SetZigTilt(p.Double());
             b->SetZagAngle(p.Double()), b->SetZagVector(p.Tag()), b->SetZagLead(p.Double()), b->SetZagTilt(p.Double());
             b->GetZigAngle(), b->GetZigVector(), b->GetZigLead(), b->GetZigTilt();
             b->GetZagAngle(), b->GetZagVector(), b->GetZagLead(), b->GetZagTilt();
         }),
     }},
    {"ToolAxisAdvanced", &CB::ToolAxisAdvancedClassId,
     [](Program& p) -> Object* {
         // Operation and owner are both drawn ahead of the scripted part, as for ToolAxisVariable.
         // The owner is any live ParamBuilder, so it need not be a builder of the same operation.
         PARAM* param = AxisContouring(p);
         CB::ParamBuilder* owner = p.Live<CB::ParamBuilder>(CB::ParamBuilderClassId);
         return Scripted(p, [&] { return CB::ToolAxisAdvancedFactory::Create(param, owner); });
     },
     {
         On<CB::ToolAxisAdvanced>("SetToolAxisType", [](Program& p, CB::ToolAxisAdvanced* b) {
             Scripted(p, [&] { b->SetToolAxisType(AnyOf<CB::JA_TOOL_AXIS_ADVANCED_type>(p, 4)); });
             b->GetToolAxisType(), b->GetTlaxisType();
         }),
         On<CB::ToolAxisAdvanced>("CreateInterpolateBuilder", [](Program& p, CB::ToolAxisAdvanced* b) {
             Scripted(p, [&] { b->CreateInterpolateBuilder(); });
             b->GetInterpolateVectorBuilder();
         }),
         On<CB::ToolAxisAdvanced>("UpdateData", [](Program& p, CB::ToolAxisAdvanced* b) {
             Scripted(p, [&] { b->UpdateData(); });
         }),
         On<CB::ToolAxisAdvanced>("Values", [](Program& p, CB::ToolAxisAdvanced* b) {
             b->SetTiltAngle(p.Double()), b->SetLeadingAngle(p.Double()), b->SetSplitterAngle(p.Double());
             b->SetTrailingAngle(p.Double()), b->SetTlaxisType(p.Int());
             b->SetRotateAbout(static_cast<CB::JA_TOOL_AXIS_ADVANCED_rotate_about_type>(p.Int()));
             b->SetParentBuilder(p.Live<CB::ParamBuilder>(CB::ParamBuilderClassId));
             b->GetTiltAngle(), b->GetLeadingAngle(), b->GetSplitterAngle(), b->GetTrailingAngle();
             b->GetRotateAbout(), b->GetParentBuilder();
         }),
     }},
    {"ToolAxisInterpolate", &CB::ToolAxisInterpolateClassId,
     [](Program& p) -> Object* { return CB::ToolAxisInterpolateFactory::Create(RandomToolAxisContouring(p)); },
     {
         On<CB::ToolAxisInterpolate>("Data", [](Program& p, CB::ToolAxisInterpolate* b) {
             // Fetching the data is what may fail under the script. The two questions on the next
             // line run after the host was put back, so they show what the attempt left behind.
             Scripted(p, [&] { return b->GetIInterpolateData(); });
             b->HasIInterpolateData(), b->GetIsRailMissing();
         }),
         On<CB::ToolAxisInterpolate>("ClearInterpolateData", [](Program&, CB::ToolAxisInterpolate* b) {
             b->ClearInterpolateData();
         }),
         On<CB::ToolAxisInterpolate>("Items", [](Program& p, CB::ToolAxisInterpolate* b) {
             // Pick(4) - 1 gives -1, 0, 1 or 2: one index before the list and the first three
             // places, of which a short list lacks some. One draw in five takes a free integer, so
             // every case below must deal with an index outside the list.
             const int i = p.Chance(80) ? p.Pick(4) - 1 : p.Int();
             switch (p.Pick(6)) {
             case 0: b->Delete(i); break;
             case 1: b->MoveUpItem(i); break;
             case 2: b->MoveDownItem(i); break;
             case 3: b->SetPointsElement(i, p.Tag()); break;
             case 4: b->SetVectorsElement(i, p.Tag()); break;
             default: b->SetCurrentData(i); break;
             }
         }),
         On<CB::ToolAxisInterpolate>("Queries", [](Program& p, CB::ToolAxisInterpolate* b) {
             const int i = p.Chance(80) ? p.Pick(4) - 1 : p.Int();
             VORN::Math::Point3 point;
             VORN::Math::Vector3 axis;
             b->GetItemNumber(), b->GetCurrentData(), b->GetIsSystemDefined(i), b->SetSystemDefinedItemNumber();
             // Each output address is null in one call of ten, independently, so the call meets
             // one, both or neither. The axis variable is used again for GetRefDirection below,
             // with whatever this call wrote or left in it.
             b->GetDataPointElement(i, p.Chance(90) ? &point : nullptr, p.Chance(90) ? &axis : nullptr);
             b->GetInterpolatePointsElement(i), b->GetVectorsElement(i), b->GetVectorsElementTag(i);
             b->GetRefDirection(i, axis), b->InterpolationCheckVectorAngle(), b->CheckDriveGeometry();
         }),
         On<CB::ToolAxisInterpolate>("Kind", [](Program& p, CB::ToolAxisInterpolate* b) {
             b->SetInterpolateType(Type(p));
             b->SetInterpolationMethod(static_cast<CB::JA_TOOL_AXIS_INTERPOLATE_interpolation_method_types>(
                 p.Chance(80) ? p.Pick(3) : p.Int()));
             b->GetInterpolateType(), b->GetInterpolationMethod();
         }),
         On<CB::ToolAxisInterpolate>("Resets", [](Program& p, CB::ToolAxisInterpolate* b) {
             // Unlike the factory script, this switch is not put back by the call: later calls run
             // with the drive geometry set here until it is drawn anew.
             if (p.Chance(20))
                 HOST_set_interpolate_drive_geometry(p.Bool());
             // HasIInterpolateData is asked, and its null answer respected, because a builder
             // without data has nothing to invalidate. The host marks the data before the reset,
             // so both kinds of reset also run over invalid data.
             if (p.Chance(30))
                 if (Cam::IToolAxisInterpolate* data = b->HasIInterpolateData())
                     HOST_invalidate_interpolate(data);
             p.Bool() ? b->ResetToDefault() : b->ResetDatalist();
         }),
         On<CB::ToolAxisInterpolate>("Plain", [](Program& p, CB::ToolAxisInterpolate* b) {
             b->SetParentBuilder(p.Live<CB::CamCiBaseBuilder>(CB::CamCiBaseBuilderClassId));
             b->SetSystemDefinedNumber(p.Int());
             b->SetSelectedItem(p.Int());
             b->SetIsLocalProcessor(p.Bool());
             b->GetParentBuilder(), b->GetSystemDefinedNumber(), b->GetSelectedItem(), b->GetIsLocalProcessor();
         }),
         On<CB::ToolAxisInterpolate>("GetMemoryPool", [](Program&, CB::ToolAxisInterpolate* b) { b->GetMemoryPool(); }),
         On<CB::ToolAxisInterpolate>("UpdateData", [](Program&, CB::ToolAxisInterpolate* b) { b->UpdateData(); }),
         On<CB::ToolAxisInterpolate>("DeleteInterpolate", [](Program& p, CB::ToolAxisInterpolate* b) {
             // Both the record and its address may be absent. A null record with a valid address
             // and a null address with a real record are different cases for DeleteInterpolate,
             // and both occur here.
             TAXDS_intp_s* record = p.Chance(80) ? HOST_create_taxds_intp(p.Pick(2), p.Pick(2)) : nullptr;
             b->DeleteInterpolate(p.Chance(90) ? &record : nullptr);
             // Takes care of a record the builder was not given, as when null was passed in place
             // of its address. DeleteInterpolate must set the pointer to null when it frees the
             // record, since this call would otherwise free it a second time.
             TAXDS_delete_interpolate(&record);
         }),
     }},
    {"InterpolateVector", &CB::InterpolateVectorClassId,
     [](Program& p) -> Object* {
         PARAM* param = RandomToolAxisContouring(p);
         return Scripted(p, [&] { return CB::InterpolateVectorFactory::Create(param); });
     },
     {
         On<CB::InterpolateVector>("Add", [](Program& p, CB::InterpolateVector* b) {
             b->Add(p.Chance(80) ? p.Pick(4) - 1 : p.Int(), p.Tag(), p.Tag(), p.Tag());
         }),
         On<CB::InterpolateVector>("Modify", [](Program& p, CB::InterpolateVector* b) {
             b->Modify(p.Chance(80) ? p.Pick(4) - 1 : p.Int(), p.Tag(), p.Tag());
         }),
         On<CB::InterpolateVector>("GetAllInterpolateVectors", [](Program& p, CB::InterpolateVector* b) {
             unsigned *points = nullptr, *vectors = nullptr;
             b->GetAllInterpolateVectors(p.Chance(90) ? &points : nullptr, p.Chance(90) ? &vectors : nullptr);
         }),
         On<CB::InterpolateVector>("Values", [](Program& p, CB::InterpolateVector* b) {
             b->SetTiltClearanceAngle(p.Double());
             const int i = p.Chance(80) ? p.Pick(4) - 1 : p.Int();
             b->GetTiltClearanceAngle(), b->GetUParameter(i), b->GetRail(i);
         }),
     }},
    {"InterpolateAngle", &CB::InterpolateAngleClassId,
     [](Program& p) -> Object* {
         PARAM* param = RandomToolAxisContouring(p);
         // The type gets a line of its own so that it is settled before Scripted starts. The
         // lambda then holds nothing but the factory, and the operation and type are fixed
         // whatever the script does.
         const CB::JA_TOOL_AXIS_INTERPOLATE_interpolate_types type = Type(p);
         return Scripted(p, [&] { return CB::InterpolateAngleFactory::Create(param, type); });
     },
     {
         On<CB::InterpolateAngle>("Add", [](Program& p, CB::InterpolateAngle* b) {
             b->Add(p.Chance(80) ? p.Pick(4) - 1 : p.Int(), p.Tag(), p.Tag(), p.Double(), p.Double());
         }),
         On<CB::InterpolateAngle>("Modify", [](Program& p, CB::InterpolateAngle* b) {
             b->Modify(p.Chance(80) ? p.Pick(4) - 1 : p.Int(), p.Tag(), p.Double(), p.Double());
         }),
         On<CB::InterpolateAngle>("Angles", [](Program& p, CB::InterpolateAngle* b) {
             const int i = p.Chance(80) ? p.Pick(4) - 1 : p.Int();
             // The outputs start at zero and each address is dropped in one call of ten, so a call
             // may ask for the angles without the point or for nothing at all. The index follows
             // the same -1 to 2 pattern as the other lists.
             unsigned point = 0;
             double a = 0, c = 0;
             b->GetInterpolateAngle(i, p.Chance(90) ? &point : nullptr, p.Chance(90) ? &a : nullptr,
                                    p.Chance(90) ? &c : nullptr);
             b->GetLeadElement(i), b->GetTiltElement(i);
         }),
         On<CB::InterpolateAngle>("GetAllInterpolateAngle", [](Program& p, CB::InterpolateAngle* b) {
             unsigned* points = nullptr;
             double *a = nullptr, *c = nullptr;
             b->GetAllInterpolateAngle(p.Chance(90) ? &points : nullptr, p.Chance(90) ? &a : nullptr,
                                       p.Chance(90) ? &c : nullptr);
         }),
     }},
});

} // namespace
