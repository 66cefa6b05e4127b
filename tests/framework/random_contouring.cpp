// Rows of the random program (tests/framework/test_random_program.cpp) for the surface-contouring operation
// and its drive methods.
#include "merrow_carries.hpp"
#if MERROW_CARRIES(AmStepoverCiBuilder)
#include "contouring/CamBuilder_AmStepoverCiBuilder.hpp"
#endif
#if MERROW_CARRIES(BladeCutLevels)
#include "contouring/CamBuilder_BladeCutLevels.hpp"
#endif
#if MERROW_CARRIES(BndCutAngleCiBuilder)
#include "contouring/CamBuilder_BndCutAngleCiBuilder.hpp"
#endif
#if MERROW_CARRIES(BndStepoverCiBuilder)
#include "contouring/CamBuilder_BndStepoverCiBuilder.hpp"
#endif
#if MERROW_CARRIES(DPMItpBuilder)
#include "contouring/CamBuilder_DPMItpBuilder.hpp"
#endif
#if MERROW_CARRIES(DPMItpStepoverBuilder)
#include "contouring/CamBuilder_DPMItpStepoverBuilder.hpp"
#endif
#if MERROW_CARRIES(DmCmBuilder)
#include "contouring/CamBuilder_DmCmBuilder.hpp"
#endif
#if MERROW_CARRIES(DmCmMultiplePassesCiBuilder)
#include "contouring/CamBuilder_DmCmMultiplePassesCiBuilder.hpp"
#endif
#if MERROW_CARRIES(DmAmBuilder)
#include "contouring/CamBuilder_DmAmBuilder.hpp"
#endif
#if MERROW_CARRIES(DmBndBuilder)
#include "contouring/CamBuilder_DmBndBuilder.hpp"
#endif
#if MERROW_CARRIES(DmCurveBuilder)
#include "contouring/CamBuilder_DmCurveBuilder.hpp"
#endif
#if MERROW_CARRIES(DmRadBuilder)
#include "contouring/CamBuilder_DmRadBuilder.hpp"
#endif
#if MERROW_CARRIES(DmSurfBuilder)
#include "contouring/CamBuilder_DmSurfBuilder.hpp"
#endif
#if MERROW_CARRIES(DmSurfSelectCutDirCiBuilder)
#include "contouring/CamBuilder_DmSurfSelectCutDirCiBuilder.hpp"
#endif
#if MERROW_CARRIES(DmSurfStepoverCiBuilder)
#include "contouring/CamBuilder_DmSurfStepoverCiBuilder.hpp"
#endif
#if MERROW_CARRIES(FlipMaterialCiBuilder)
#include "contouring/CamBuilder_FlipMaterialCiBuilder.hpp"
#endif
#if MERROW_CARRIES(DmTpBuilder)
#include "contouring/CamBuilder_DmTpBuilder.hpp"
#endif
#if MERROW_CARRIES(DriveChainItemBuilder)
#include "contouring/CamBuilder_DriveChainItemBuilder.hpp"
#endif
#if MERROW_CARRIES(DriveChainListBuilder)
#include "contouring/CamBuilder_DriveChainListBuilder.hpp"
#endif
#if MERROW_CARRIES(DriveGeometry)
#include "contouring/CamBuilder_DriveGeometry.hpp"
#endif
#if MERROW_CARRIES(FlowBuilder)
#include "contouring/CamBuilder_FlowBuilder.hpp"
#endif
#if MERROW_CARRIES(FlowCutSteepContainment)
#include "contouring/CamBuilder_FlowCutSteepContainment.hpp"
#endif
#if MERROW_CARRIES(ISurfBuilder)
#include "contouring/CamBuilder_ISurfBuilder.hpp"
#endif
#if MERROW_CARRIES(DmSpiralBuilder)
#include "contouring/CamBuilder_DmSpiralBuilder.hpp"
#endif
#if MERROW_CARRIES(DmUserExitCiBuilder)
#include "contouring/CamBuilder_DmUserExitCiBuilder.hpp"
#endif
#if MERROW_CARRIES(DmUserParmsCiBuilder)
#include "contouring/CamBuilder_DmUserParmsCiBuilder.hpp"
#endif
#if MERROW_CARRIES(ProjVecCiBuilder)
#include "contouring/CamBuilder_ProjVecCiBuilder.hpp"
#endif
#include "contouring/CamBuilder_MultiBladeBladeBlendGeometry.hpp"
#if MERROW_CARRIES(MultiBladeGeomBuilder)
#include "contouring/CamBuilder_MultiBladeGeomBuilder.hpp"
#endif
#include "contouring/CamBuilder_MultiBladeSplittersGeometry.hpp"
#include "contouring/CamBuilder_Splitter.hpp"
#if MERROW_CARRIES(SCDriveMethodBuilder)
#include "contouring/CamBuilder_SCDriveMethodBuilder.hpp"
#endif
#if MERROW_CARRIES(ScopCutPatternBuilder)
#include "contouring/CamBuilder_ScopCutPatternBuilder.hpp"
#endif
#if MERROW_CARRIES(ScopStepoverBuilder)
#include "contouring/CamBuilder_ScopStepoverBuilder.hpp"
#endif
#if MERROW_CARRIES(SurfaceContourBuilder)
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#endif
#if MERROW_CARRIES(SurfaceDriveGeometry)
#include "contouring/CamBuilder_SurfaceDriveGeometry.hpp"
#endif
#if MERROW_CARRIES(SurfaceDriveGeometrySet)
#include "contouring/CamBuilder_SurfaceDriveGeometrySet.hpp"
#endif
#include "corvane/clsf.hpp"
#include "corvane/geomstore.hpp"
#include "corvane/machining_data.hpp"
#include "corvane/sgrid.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableFeedBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "geometry/CamBuilder_GeometrySelectionDataUtils.hpp"
#include "kelmora/list.hpp"
#include "lurrin/direction.hpp"
#include "ostrane/section.hpp"
#include "pellarn/itp.hpp"
#include "pellarn/containment.hpp"
#include "pellarn/scopr.hpp"
#include "pellarn/scopr_flow.hpp"
#include "pellarn/scopr_area.hpp"
#include "pellarn/scopr_cut.hpp"
#include "pellarn/scopr_geometry.hpp"
#include "milling/CamBuilder_MillingCutAngle.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"
#include "support/random_program.hpp"
#include "trevalt/dpmam.hpp"
#include "trevalt/dpmcv.hpp"
#include "trevalt/dpmitp.hpp"
#include "trevalt/dpmsa.hpp"
#include "yandor/brep.hpp"
#include "trevalt/dpmtp.hpp"

#if MERROW_CARRIES(SCDriveMethodBuilder)
namespace VORN::CamBuilder {

// Declared ahead of the class so that the rows further down can take its address and look live
// drives up by it.
extern int RandomSurfDriveClassId;

// A drive over the operation's drive data through ISurfBuilder, so that the drive geometry reaches surface-area
// data; the surface-area drive itself lends no more to these programs.
class RandomSurfDrive : public SCDriveMethodBuilder, public ISurfBuilder {
    MERROW_OM_CLASS(RandomSurfDrive);

public:
    // Writes nothing: an array passed in keeps what it held before the call. GetCutPercentage
    // below behaves the same way.
    void GetStepPoints(int*) override {}
    void SetStepPoints(int*) override {}
    // There is no surface list behind this drive, and SetGeomList drops what it is given, so the
    // answer stays null.
    void* GetGeomList() override { return nullptr; }
    void SetGeomList(void*) override {}
    // Answered from the base class, so the interface and the drive method builder report the same
    // method. GetParamObj and GetDmCutPattern forward in the same way.
    int GetDmDriveMethod() override { return GetDriveMethod(); }
    PARAM* GetParamObj() override { return GetParamObject(); }
    // A constant: the setter below ignores its argument, so the position reads 1 whatever was set
    // before.
    int GetToolPositionValue() override { return 1; }
    void SetToolPositionValue(int) override {}
    int GetDmCutPattern() override { return GetDpmCutPattern(); }
    // Looks the drive data up on each call and stores nothing, so a later change of the
    // operation's drive data is seen by the next caller. Gives null without a parameter object or
    // when that object is no contouring operation.
    DPM* GetDpm() override
    {
        PARAM* param = GetParamObject();
        // The class test has to come before SCOPR_ask_dpm, because DriveOf can hand this drive a
        // PARAM of another class. Such a drive has no drive data, and callers have to cope with
        // null.
        return param && OM::IsSubClass(param->GetClassId(), SCOPR::ClassId) ? SCOPR_ask_dpm(param) : nullptr;
    }
    int GetMaterialSide() override { return 0; }
    void SetMaterialSide(int) override {}
    void GetCutPercentage(double*) override {}
    void SetCutPercentage(double*) override {}
    void SetCutDirection(int) override {}
    void SetStepoverDirection(int) override {}
    // Left empty: this drive keeps no interpolation data of its own that would need refreshing.
    void UpdateIntp() override {}

protected:
    // Protected, so code outside the class obtains a drive through the factory, which also runs
    // InitCreate.
    RandomSurfDrive(int a, void* b) : SCDriveMethodBuilder(a, b) {}
    // Sets the owner first and then lets the base class initialise, so the parent is already in
    // place while the base reads the parameter object. The owner may be null, since the row takes
    // whichever parameter builder is alive.
    void InitCreate(PARAM* param, ParamBuilder* owner)
    {
        SetParentBuilder(owner);
        SCDriveMethodBuilder::InitCreate(param);
    }
};
// Only declares Create. The factory macro below repeats its parameter list and names the arguments
// for InitCreate, so a change of the signature has to be made in all three places.
class RandomSurfDriveFactory {
public:
    static RandomSurfDrive* Create(PARAM* param, ParamBuilder* owner);
};

MERROW_CLASS_RECORD(RandomSurfDrive);
MERROW_FACTORY(RandomSurfDrive, (PARAM * param, ParamBuilder* owner), (param, owner));
// Names the C++ base class by text. The compiler does not compare the text with the class
// declaration, so the two are kept in step by hand.
MERROW_CLASS_SCHEMA(RandomSurfDrive, "VORN::CamBuilder::SCDriveMethodBuilder");

} // namespace VORN::CamBuilder
#endif

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;
using mtest::random::TreeWrites;

// The drive codes, and now and then one without drive data of its own kind or none.
int DriveCode(Program& p)
{
    // Twelve entries, matching the Pick(12) below: an added code needs that number raised as well,
    // or it is not drawn. The 0 at the end is drawn as often as the other codes. Codes 50 and 120
    // are not listed; the tool-path and DmCm rows ask DriveOf for them by number.
    static const int codes[] = {20, 30, 35, 40, 60, 70, 90, 100, 130, 140, 150, 0};
    // Each listed code comes up in 7.5 of 100 calls, 90 divided by 12, and the remaining 10 use an
    // unrestricted integer.
    return p.Chance(90) ? codes[p.Pick(12)] : p.Int();
}

// A contouring operation of the program most of the time; else a new one with its drive data (and a flow-cut
// containment now and then), which the program deletes at its end when nothing reaches it. Only the rows of the
// contouring operations use it, and a library without them has none.
[[maybe_unused]] PARAM* RandomContouringContouring(Program& p)
{
    // With a live operation, 70 of 100 calls reuse it, 3 give another PARAM and 27 build a new
    // one. Reuse lets several builders work on the same operation, so the edits of one are met by
    // the others.
    if (PARAM* s = p.Live<PARAM>(SCOPR::ClassId); s && p.Chance(70))
        return s;
    if (p.Chance(10))
        return p.Param();
    // Both branches below use this name, so a containment and an operation cannot be told apart by
    // it.
    const char* name = "SC";
    PARAM* param;
    // The containment branch sets no drive data, centre or direction, as those calls are made on
    // an SCOPR. Callers therefore have to test the class before they use the result as an
    // operation.
    if (p.Chance(15)) {
        param = HOST_create_param(Cam::Containment::ClassId, name, nullptr);
    } else {
        param = HOST_create_param(SCOPR::ClassId, name, nullptr);
        // The drive data are chosen before the values below are written, so these land on an
        // operation that already has the data of its code.
        SCOPR_change_dpm(param, DriveCode(p));
        // 0 four times in five, else 10. DriveOf fixes the same number at 0, so the 10 comes from
        // the general operations and from Projected.
        param->set_int(373, p.Chance(80) ? 0 : 10);
        if (p.Chance(30)) {
            // A braced list is evaluated from left to right, so the three coordinates take their
            // draws in a fixed order and a run can be repeated.
            const double center[3] = {p.Double(), p.Double(), p.Double()};
            SCOPR_set_center(param, center);
        }
        if (p.Chance(30))
            SCOPR_set_bnd_dir(param, p.Bool());
    }
    // Both branches meet here, so the program takes over a containment and an operation alike.
    p.TakeOver(param);
    return param;
}

// A section of the program's model, which the program deletes at its end when nothing reaches it (for the
// rows of the contouring drives only).
[[maybe_unused]] SC_section* Section(Program& p)
{
    // The section gets two members with random tags. DriveOf relies on there being at least one
    // when it reads the first member as a point.
    SC_section* section = HOST_create_section({p.Tag(), p.Tag()});
    // Taken over before it is returned, so callers can keep just the tag, as the drive data do,
    // without having to delete the section.
    p.TakeOver(section);
    return section;
}

#if MERROW_CARRIES(DmCurveBuilder) || MERROW_CARRIES(DmTpBuilder) || MERROW_CARRIES(DmCmBuilder) ||                  \
    MERROW_CARRIES(DmCmMultiplePassesCiBuilder) || MERROW_CARRIES(DmAmBuilder) || MERROW_CARRIES(DmBndBuilder) ||     \
    MERROW_CARRIES(SCDriveMethodBuilder) || MERROW_CARRIES(DmSurfBuilder) || MERROW_CARRIES(DmSurfSelectCutDirCiBuilder) || \
    MERROW_CARRIES(DmSurfStepoverCiBuilder) || MERROW_CARRIES(FlipMaterialCiBuilder)
// A contouring operation of the code with its drive data half of the time (curve data with sections, a CLSF
// with paths for the tool-path drive); else as Contouring.
PARAM* DriveOf(Program& p, int code)
{
    // This half ignores the code: the result may have drive data of another kind, be a containment
    // or be some other PARAM. The rows thus also create drives over data that do not fit them.
    if (p.Chance(50))
        return RandomContouringContouring(p);
    PARAM* param = HOST_create_param(SCOPR::ClassId, "SC", nullptr);
    // The code comes from the row: 20 for curves, 30 for surface area, 40 for boundaries, 50 for
    // tool paths, 100 for area milling and 120 for DmCm. What follows depends on the data this
    // call produces.
    SCOPR_change_dpm(param, code);
    param->set_int(373, 0);
    p.TakeOver(param);
    // The kind is tested on the drive data themselves and not on the code. A dynamic_cast of null
    // is null too, so an operation without drive data passes through this block and the two like
    // it below.
    if (auto* curves = dynamic_cast<DPMCV*>(SCOPR_ask_dpm(param))) {
        // Collects one point for each section, in the order of the sections, for the tool-axis
        // call after the loop.
        std::vector<tag_t> points;
        // The count of 0 to 3 is drawn once, in the initialiser. Counting down avoids a draw in
        // the loop condition, which would be made again on each pass and change the number of
        // sections.
        for (int i = p.Pick(4); i > 0; --i) {
            SC_section* section = Section(p);
            // The data call returns the entry of the section just added, and the lines below fill
            // its feed and direction at random.
            CUTAPP_data_s* data = HOST_dpmcv_add_section(curves, section->GetObjectTag());
            data->customFeed = p.Bool();
            data->feedValue = p.Double();
            data->feedUnit = p.Int();
            data->cutDir = p.Int();
            // Four times in five the point is the section's own first member, so the tool-axis
            // points match the curves; otherwise the tag has no tie to the section.
            points.push_back(p.Chance(80) ? section->m_members[0] : p.Tag());
        }
        // Also reached when no section was added, so the point list can be empty while the type is
        // still set.
        HOST_dpmcv_set_taxds(curves, p.Chance(70) ? 60 : p.Int(), points);
    }
    // Adds up to three sections. One entry in five is a bare tag that need not belong to a
    // section, so the readers of the list also meet entries they cannot resolve.
    if (auto* area = dynamic_cast<DPMAM*>(SCOPR_ask_dpm(param)))
        for (int i = p.Pick(4); i > 0; --i)
            HOST_dpmam_add_section(area, p.Chance(80) ? Section(p)->GetObjectTag() : p.Tag());
    if (auto* boundary = dynamic_cast<DPMBD*>(SCOPR_ask_dpm(param))) {
        // The first tolerance is 0, 0.001 or 0.002 seven times in ten. The RegionTols calls draw
        // from the same three values, so a setter is sometimes given exactly what is stored
        // already.
        HOST_dpmbd_set_region_tols(boundary, p.Chance(70) ? 0.001 * p.Pick(3) : p.Double(), p.Double());
        HOST_dpmbd_set_side_stock(boundary, p.Double());
        HOST_dpmbd_set_scallop_removal(boundary, p.Chance(80) ? p.Pick(3) : p.Int());
    }
    // This block goes by the code, unlike the ones above. Three in ten new tool-path operations
    // get no script here and use whatever an earlier one left, if there was one.
    if (code == 50 && p.Chance(70)) {
        // Up to 69 records. The first field is mostly 6 or 7 and the second is often 0, 10, 20 or
        // 30, so equal values repeat within one path; the two flags are rare, at 10 and 3 in 100.
        std::vector<HOST_ClsfRecord> records;
        for (int i = p.Pick(70); i > 0; --i)
            records.push_back({p.Chance(90) ? 6 + p.Pick(2) : p.Int(), p.Chance(50) ? 10.0 * p.Pick(4) : p.Double(),
                               p.Chance(10), p.Chance(3)});
        // P1 carries the records and P2 is an empty path. The UpdateToolPathData calls ask for
        // these two names, so a renamed path has to be renamed there too.
        HOST_script_clsf({{"P1", records}, {"P2", {}}});
    }
    return param;
}
#endif

#if MERROW_CARRIES(DPMItpBuilder) || MERROW_CARRIES(DPMItpStepoverBuilder)
// Interpolated drive data with stored or extractable curves, which the program deletes at its end when
// nothing reaches it.
PARAM* DriveSurface(Program& p)
{
    // With live data, 60 of 100 calls reuse them, 4 give another PARAM and 36 build new ones; the
    // chance is not drawn when none are alive.
    if (PARAM* d = p.Live<PARAM>(DPMITP::ClassId); d && p.Chance(60))
        return d;
    if (p.Chance(10))
        return p.Param();
    // Held until the function returns, so it spans the creation and the writes below. The two
    // early returns above come before it.
    const TreeWrites tree;
    auto* d = static_cast<DPMITP*>(HOST_create_param(DPMITP::ClassId, "DI", nullptr));
    p.TakeOver(d);
    // One time in five the number 291 is left as creation set it.
    if (p.Chance(80))
        d->set_int(291, 30);
    d->set_int(3036, p.Chance(50) ? 1 : p.Int());
    // 1, 3 or 5 four times in five: Pick(3) gives 0 to 2, doubled and raised by 1. The even values
    // come up only through the unrestricted integer.
    d->set_int(1763, p.Chance(80) ? 1 + 2 * p.Pick(3) : p.Int());
    d->set_int(270, p.Pick(6));
    if (p.Chance(50)) {
        // The first tag is a real section, the second a random tag that need not be one.
        const tag_t stored[2] = {Section(p)->GetObjectTag(), p.Tag()};
        // Both tags go into 3034, but a count of 1 takes just the section into 3035, so the two
        // arrays share the same section.
        d->set_tag_array(3034, 2, stored);
        d->set_tag_array(3035, 1, stored);
    }
    // Drawn apart from the stored curves above: a quarter of the new data have both, a quarter
    // have neither and the rest have one of them.
    if (p.Chance(50)) {
        HOST_dpmitp_set_drive_geometry(d, {p.Tag()}, p.Bool());
        // Scripts what the curve extraction will find. The first argument is either two chains, of
        // one and of two tags, or nothing; the second is one chain or nothing. An empty pair lets
        // the extraction come back without curves.
        HOST_script_curve_mesh(p.Chance(70) ? DPMITP_chains{{p.Tag()}, {p.Tag(), p.Tag()}} : DPMITP_chains{},
                               p.Chance(50) ? DPMITP_chains{{p.Tag()}} : DPMITP_chains{});
    }
    // Three in ten new data are told to fail their drive path, with one of the codes 1990000 to
    // 1990002.
    if (p.Chance(30))
        HOST_fail_drive_path(d, 1990000 + p.Pick(3));
    return d;
}
#endif

#if MERROW_CARRIES(DPMItpBuilder)
// The closing predicate of the DPMItpBuilder row. It holds for sections and classes derived from
// them, the objects that the Curves calls create and append to the builder's lists.
bool IsSection(const VORN::OM::Object* o) { return VORN::OM::IsSubClass(o->GetClassId(), SC_section::ClassId); }
#endif

#if MERROW_CARRIES(SurfaceContourBuilder)
// Null while no such builder is alive. It picks among the live ones without regard to the
// operation, so the owner of a new item may belong to a different operation than the item.
CB::SurfaceContourBuilder* RandomContouringOwner(Program& p)
{
    return p.Live<CB::SurfaceContourBuilder>(CB::SurfaceContourBuilderClassId);
}
#endif

#if MERROW_CARRIES(ProjVecCiBuilder)
// A contouring operation as above, or now and then a new one with a projection in its drive data, tool-axis
// data of surface-area data, a projection type, a fixed axis or the subtype whose default type is 1.
PARAM* Projected(Program& p)
{
    // The other 60 of 100 calls go to the general helper, whose result can be a containment or
    // another PARAM.
    if (!p.Chance(40))
        return RandomContouringContouring(p);
    auto* s = static_cast<SCOPR*>(HOST_create_param(SCOPR::ClassId, "SP", nullptr));
    p.TakeOver(s);
    SCOPR_change_dpm(s, DriveCode(p));
    s->set_int(373, p.Chance(80) ? 0 : 10);
    // The operation may be without drive data, depending on the code drawn; then the projection
    // values, the direction object and the tool-axis type are left out.
    if (DPM* dpm = SCOPR_ask_dpm(s)) {
        // One random vector serves as the point and, half of the time, as the direction too. The
        // other vector is exactly the unit y axis, a value that random doubles would hardly
        // produce.
        const double v[3] = {p.Double(), p.Double(), p.Double()}, y[3] = {0, 1, 0};
        SCOPR_set_proj_point(s, v);
        SCOPR_set_proj_direction(s, p.Chance(50) ? v : y);
        // Three in ten also get a direction object. The host returns its tag, so the pointer is
        // resolved from the tag for the program to take over before the operation refers to it.
        if (p.Chance(30)) {
            const tag_t direction = HOST_create_direction({0, 0, 0}, {1, 0, 0});
            p.TakeOver(TAG_ask_pointer_of_tag(direction)->AsTaggedObject());
            SCOPR_set_proj_vec_tag(s, direction);
        }
        // The class test makes the static_cast on the next line valid. The type set there is 12
        // half of the time, else a value from -1 to 12, because 1 is taken off Pick(14).
        if (VORN::OM::IsSubClass(dpm->GetClassId(), DPMSA::ClassId))
            HOST_set_taxds_type(static_cast<DPMSA*>(dpm), p.Chance(50) ? 12 : p.Pick(14) - 1);
    }
    // 0 to 11 four times in five. It is written whether or not there are drive data.
    s->set_int(1700, p.Chance(80) ? p.Pick(12) : p.Int());
    HOST_set_fixed_taxis(s, p.Bool());
    if (p.Chance(30))
        HOST_set_subtype(s, 211);
    return s;
}
#endif

// Filled before main runs, like the other registrations of this file. The conditions around the
// rows keep a row out when its class is missing from the library, so its header and creator are
// not needed then. Some rows end with a list of member names and a predicate over objects; a row
// that needs just the predicate passes an empty list before it.
const bool g_contouring = mtest::random::Register({
#if MERROW_CARRIES(SurfaceContourBuilder)
    {"SurfaceContourBuilder", &CB::SurfaceContourBuilderClassId,
     [](Program& p) -> Object* { return CB::SurfaceContourBuilderFactory::Create(RandomContouringContouring(p)); },
     {
         On<CB::SurfaceContourBuilder>("SetScMethod", [](Program& p, CB::SurfaceContourBuilder* b) {
             // 0 or 10 four times in five: Pick(2) is 0 or 1, times 10.
             b->SetScMethod(p.Chance(80) ? 10 * p.Pick(2) : p.Int());
         }),
         On<CB::SurfaceContourBuilder>("SetDriveMethod", [](Program& p, CB::SurfaceContourBuilder* b) {
             // Draws from the same codes as new operations do, so the method can be set to the one
             // in place already or to a code without data of its own kind.
             b->SetDriveMethod(DriveCode(p));
         }),
         On<CB::SurfaceContourBuilder>("SetValues", [](Program& p, CB::SurfaceContourBuilder* b) {
             // The integers of this group are not held to the values the operation knows, so it
             // shows what the builder does with unknown ones.
             b->SetCutDirType(p.Int());
             b->SetApplyAutoAuxFloor(p.Bool());
             b->SetAutoAuxFloorDis(p.Double());
             b->SetOutputMode(p.Int());
             b->SetCleanupType(p.Int());
         }),
         On<CB::SurfaceContourBuilder>("AccessVector", [](Program& p, CB::SurfaceContourBuilder* b) {
             b->SetAccessVectorMethod(p.Enum<CB::JA_SURFACE_CONTOUR_BUILDER_access_vector_method_type>(3));
             double v[3] = {p.Double(), p.Double(), p.Double()};
             // The setter and the getter use the same array, and null is drawn separately for
             // each. When both get the array, the getter may overwrite it, which does no harm as
             // nothing reads it afterwards.
             b->SetAccessVector(p.Chance(90) ? v : nullptr);
             b->GetAccessVector(p.Chance(90) ? v : nullptr);
         }),
         On<CB::SurfaceContourBuilder>("Getters", [](Program&, CB::SurfaceContourBuilder* b) {
             // The comma operator calls the getters from left to right and drops their values.
             // Besides plain values the list asks for the sub-builders, so those have been
             // requested before later calls and the commit.
             b->GetDriveMethodOption(), b->GetAccessVectorMethod(), b->GetScMethod(), b->GetDriveMethod(),
                 b->GetCutDirType(), b->GetApplyAutoAuxFloor(), b->GetAutoAuxFloorDis(), b->GetOutputMode(),
                 b->GetCleanupType(), b->GetDmSpiralBuilder(), b->GetDmRadBuilder(), b->GetDmUserParmsCiBuilder(),
                 b->GetDmUserExitCiBuilder(), b->GetStockPartBuilder(), b->GetToolAxisFixed(), b->GetNumberOfBlades(),
                 b->GetDpmBuilder(), b->GetDpmCutPattern(), b->GetDriveGeometry(), b->GetCutLevels(),
                 b->GetToolAxisVariable(), b->GetToolAxisAdvanced(), b->GetToolAxisCiBuilder(), b->GetProjVecBuilder(),
                 b->GetBladeRough(), b->GetBladeFinish(), b->GetHubFinish(), b->GetBlendFinish(), b->GetEdgeFinish();
         }),
         On<CB::SurfaceContourBuilder>("SetDriveMethodOption", [](Program& p, CB::SurfaceContourBuilder* b) {
             // The limit is 19 here and 18 in the ProjVecCiBuilder row, although both draw from
             // the same enum type.
             b->SetDriveMethodOption(p.Enum<CB::JA_SURFACE_CONTOUR_BUILDER_drive_method_types>(19));
         }),
         On<CB::SurfaceContourBuilder>("UpdateDriveGeometry",
                                       [](Program&, CB::SurfaceContourBuilder* b) { b->UpdateDriveGeometry(); }),
         On<CB::SurfaceContourBuilder>("ResetData", [](Program&, CB::SurfaceContourBuilder* b) { b->ResetData(); }),
         On<CB::SurfaceContourBuilder>("SetMachiningData", [](Program& p, CB::SurfaceContourBuilder* b) {
             // A local record with two random doubles and a null pointer as its last member. It
             // ends with this call, and one time in ten the builder is given null in its place.
             PARAM_set_machining_data_s data{p.Double(), p.Double(), nullptr};
             b->SetMachiningData(p.Chance(90) ? &data : nullptr);
         }),
#if !MERROW_OLDER_BUILD // the older operation has no cut-parameter hooks
         On<CB::SurfaceContourBuilder>("CutParams", [](Program& p, CB::SurfaceContourBuilder* b) {
             // Now and then with the part or trim geometry loaded, so that the commit compares its values.
             PARAM* s = b->GetParamObject();
             // The class is tested before the flag is set, because the builder may have been
             // created over another PARAM. The chance is drawn last and so takes no number when
             // the test fails. One of the two geometries 3000 and 3006 gets its flag switched on
             // or off.
             if (s && VORN::OM::IsSubClass(s->GetClassId(), SCOPR::ClassId) && p.Chance(30))
                 SCOPR__set_geom_is_loaded(s, p.Chance(50) ? 3000 : 3006, p.Bool());
             // One hook for each call, a third of the time each, so a commit or a validation can
             // come without an init before it.
             switch (p.Pick(3)) {
             case 0: b->CutParamsInit(); break;
             case 1: b->CutParamsCommit(); break;
             default: b->CutParamsValidateNoThrow(); break;
             }
         }),
#endif
     }},
#endif
#if MERROW_CARRIES(SCDriveMethodBuilder)
    {"SCDriveMethodBuilder", &CB::SCDriveMethodBuilderClassId,
     [](Program& p) -> Object* { return CB::SCDriveMethodBuilderFactory::Create(RandomContouringContouring(p)); },
     {
         On<CB::SCDriveMethodBuilder>("SetDpmCutPattern", [](Program& p, CB::SCDriveMethodBuilder* b) {
             // 0 to 31 four times in five. The drive builder is given the plain number, not an
             // enum value.
             b->SetDpmCutPattern(p.Chance(80) ? p.Pick(32) : p.Int());
         }),
         On<CB::SCDriveMethodBuilder>("SetParentBuilder", [](Program& p, CB::SCDriveMethodBuilder* b) {
             // The parent may be null or the builder of another operation, so the link can change
             // after creation.
             b->SetParentBuilder(RandomContouringOwner(p));
         }),
         On<CB::SCDriveMethodBuilder>("UpdateData", [](Program&, CB::SCDriveMethodBuilder* b) { b->UpdateData(); }),
         On<CB::SCDriveMethodBuilder>("CommitTo", [](Program&, CB::SCDriveMethodBuilder* b) { b->CommitTo(); }),
         On<CB::SCDriveMethodBuilder>("Getters", [](Program&, CB::SCDriveMethodBuilder* b) {
#if MERROW_OLDER_BUILD
             // The older build has no separate cut pattern builder to ask for; the rest of the
             // list is the same as in the other branch.
             b->GetDriveMethod(), b->GetDpmCutPattern(), b->GetDpmStepoverBuilder(), b->GetParentBuilder();
#else
             b->GetDriveMethod(), b->GetDpmCutPattern(), b->GetDpmCutPatternBuilder(), b->GetDpmStepoverBuilder(),
                 b->GetParentBuilder();
#endif
         }),
     }},
#endif
#if MERROW_CARRIES(ScopCutPatternBuilder)
    {"ScopCutPatternBuilder", &CB::ScopCutPatternBuilderClassId,
     [](Program& p) -> Object* {
         // The number is 1713 four times in five, else one drawn from the program's items, so the
         // pattern is also tied to an item it was not made for.
         return CB::ScopCutPatternBuilderFactory::Create(RandomContouringContouring(p), p.Chance(80) ? 1713 : p.Item());
     },
     {
         On<CB::ScopCutPatternBuilder>("SetCutPattern", [](Program& p, CB::ScopCutPatternBuilder* b) {
             // -1 to 30 four times in five, one lower than the range of the drive builder's
             // setter, so that -1 is tried as well.
             b->SetCutPattern(p.Chance(80) ? p.Pick(32) - 1 : p.Int());
         }),
         On<CB::ScopCutPatternBuilder>("IsValidOption", [](Program& p, CB::ScopCutPatternBuilder* b) {
             // The answer is not used to choose a pattern: the check and the read stand side by
             // side, and SetCutPattern above is called without asking first.
             b->IsValidOption(p.Enum<CB::JA_CUT_PATTERN_BUILDER_types>(34));
             b->GetCutPattern();
         }),
     }},
#endif
    // The stepover's calls (random_milling.cpp) reach the overrides.
#if MERROW_CARRIES(ScopStepoverBuilder)
    {"ScopStepoverBuilder", &CB::ScopStepoverBuilderClassId,
     [](Program& p) -> Object* { return CB::ScopStepoverBuilderFactory::Create(RandomContouringContouring(p)); }, {}},
#endif
#if MERROW_CARRIES(DmSpiralBuilder)
    {"DmSpiralBuilder", &CB::DmSpiralBuilderClassId,
     [](Program& p) -> Object* { return CB::DmSpiralBuilderFactory::Create(RandomContouringContouring(p), RandomContouringOwner(p)); },
     {
         On<CB::DmSpiralBuilder>("SetPatternCenterPoint", [](Program& p, CB::DmSpiralBuilder* b) {
             // A random tag, which need not belong to a point.
             b->SetPatternCenterPoint(p.Tag());
         }),
         On<CB::DmSpiralBuilder>("Getters", [](Program&, CB::DmSpiralBuilder* b) {
             b->GetSpiralRadiusBuilder(), b->GetPatternCenterPoint();
         }),
     }},
#endif
#if MERROW_CARRIES(DmRadBuilder)
    {"DmRadBuilder", &CB::DmRadBuilderClassId,
     [](Program& p) -> Object* { return CB::DmRadBuilderFactory::Create(RandomContouringContouring(p), RandomContouringOwner(p)); },
     {
         On<CB::DmRadBuilder>("SetDpmrcBoundaryDir", [](Program& p, CB::DmRadBuilder* b) {
             b->SetDpmrcBoundaryDir(p.Enum<CB::JA_DM_RAD_BUILDER_rad_traverse_dir_type>(2));
         }),
         On<CB::DmRadBuilder>("Getters", [](Program&, CB::DmRadBuilder* b) {
             b->GetDpmrcBoundaryDir(), b->GetDpmrcBoundaryRightBuilder(), b->GetDpmrcBoundaryLeftBuilder();
         }),
     }},
#endif
#if MERROW_CARRIES(ProjVecCiBuilder)
    {"ProjVecCiBuilder", &CB::ProjVecCiBuilderClassId,
     [](Program& p) -> Object* {
         // Both arms become a pointer to the common base builder. Three times in ten the owner is
         // any live CAM builder and not a surface contour builder, so the item cannot count on the
         // class of its owner; either lookup can give null.
         JAX_BASE_BUILDER* owner = p.Chance(70) ? RandomContouringOwner(p) : p.Live<JAX_BASE_BUILDER>(CB::CamBaseBuilderClassId);
         // Projected and the owner are chosen apart, so the operation of the item and that of its
         // owner may differ.
         return CB::ProjVecCiBuilderFactory::Create(Projected(p), owner);
     },
     {
         On<CB::ProjVecCiBuilder>("SetDpmProjType", [](Program& p, CB::ProjVecCiBuilder* b) {
             b->SetDpmProjType(p.Enum<CB::JA_PROJ_VEC_CI_BUILDER_dpm_proj_types>(10));
         }),
         On<CB::ProjVecCiBuilder>("SetDriveMethodOption", [](Program& p, CB::ProjVecCiBuilder* b) {
             // Draws up to 18, one less than the call of the same name on the operation.
             b->SetDriveMethodOption(p.Enum<CB::JA_SURFACE_CONTOUR_BUILDER_drive_method_types>(18));
         }),
         On<CB::ProjVecCiBuilder>("CheckProjectVector",
                                  [](Program&, CB::ProjVecCiBuilder* b) { b->CheckProjectVector(); }),
         On<CB::ProjVecCiBuilder>("SetCopies", [](Program& p, CB::ProjVecCiBuilder* b) {
             // These go straight to the item and not through its owner, so its method and drive
             // can stop agreeing with those of the owner until something brings them together
             // again.
             b->SetScMethod(p.Chance(80) ? 10 * p.Pick(2) : p.Int());
             b->SetDriveMethod(DriveCode(p));
         }),
         On<CB::ProjVecCiBuilder>("SetObjects", [](Program& p, CB::ProjVecCiBuilder* b) {
             // Both are random tags and need not be a point or a direction.
             b->SetPoint(p.Tag());
             b->SetVector(p.Tag());
         }),
         On<CB::ProjVecCiBuilder>("SetParentBuilder", [](Program& p, CB::ProjVecCiBuilder* b) {
             // Chosen as at creation, so the owner can change to another class of builder or to
             // null during the program.
             b->SetParentBuilder(p.Chance(70) ? RandomContouringOwner(p) : p.Live<JAX_BASE_BUILDER>(CB::CamBaseBuilderClassId));
         }),
         On<CB::ProjVecCiBuilder>("Getters", [](Program&, CB::ProjVecCiBuilder* b) {
             b->GetDpmProjType(), b->GetDriveMethodOption(), b->GetScMethod(), b->GetDriveMethod(), b->GetPoint(),
                 b->GetVector(), b->GetParentBuilder();
         }),
     }},
#endif
#if MERROW_CARRIES(BladeCutLevels)
    {"BladeCutLevels", &CB::BladeCutLevelsClassId,
     [](Program& p) -> Object* { return CB::BladeCutLevelsFactory::Create(RandomContouringOwner(p)); },
     {
         On<CB::BladeCutLevels>("SetValues", [](Program& p, CB::BladeCutLevels* b) {
             b->SetDepthMode(p.Enum<CB::JA_BLADE_CUT_LEVELS_depth_mode_types>(3));
             b->SetHubExtensions(p.Enum<CB::JA_BLADE_CUT_LEVELS_hub_extensions_types>(3));
             b->SetDepthPerCut(p.Enum<CB::JA_BLADE_CUT_LEVELS_depth_per_cut_types>(2));
             b->SetRangeDepth(p.Enum<CB::JA_BLADE_CUT_LEVELS_range_depth_types>(2));
             // Not limited to sensible counts, so zero and negative numbers are possible.
             b->SetNumberOfCuts(p.Int());
         }),
         On<CB::BladeCutLevels>("SetPercents", [](Program& p, CB::BladeCutLevels* b) {
             // Half of the time a whole number from 0 to 100, both ends included, as Pick(101)
             // stops at 100. The end percentage is drawn separately, so the start can lie above
             // the end.
             b->SetStartPercent(p.Chance(50) ? p.Pick(101) : p.Double());
             b->SetEndPercent(p.Chance(50) ? p.Pick(101) : p.Double());
         }),
         On<CB::BladeCutLevels>("GetTargetGeomIndex", [](Program&, CB::BladeCutLevels* b) { b->GetTargetGeomIndex(); }),
         On<CB::BladeCutLevels>("Getters", [](Program&, CB::BladeCutLevels* b) {
             b->GetOwningBuilder(), b->GetDepthMode(), b->GetHubExtensions(), b->GetDepthPerCut(), b->GetDistance(),
                 b->GetScallopDistance(), b->GetRangeDepth(), b->GetNumberOfCuts(), b->GetStartPercent(),
                 b->GetEndPercent();
         }),
     }},
#endif
#if MERROW_CARRIES(DmUserParmsCiBuilder)
    {"DmUserParmsCiBuilder", &CB::DmUserParmsCiBuilderClassId,
     [](Program& p) -> Object* { return CB::DmUserParmsCiBuilderFactory::Create(RandomContouringContouring(p)); }, {}},
#endif
#if MERROW_CARRIES(DmUserExitCiBuilder)
    {"DmUserExitCiBuilder", &CB::DmUserExitCiBuilderClassId,
     [](Program& p) -> Object* { return CB::DmUserExitCiBuilderFactory::Create(RandomContouringContouring(p)); },
     {
         On<CB::DmUserExitCiBuilder>("SetDpmudEnvVarName", [](Program& p, CB::DmUserExitCiBuilder* b) {
             // A random text as the variable name; this row makes no attempt to name a variable
             // that exists.
             b->SetDpmudEnvVarName(p.Text());
         }),
         On<CB::DmUserExitCiBuilder>("UpdateData", [](Program&, CB::DmUserExitCiBuilder* b) { b->UpdateData(); }),
         On<CB::DmUserExitCiBuilder>("CommitTo", [](Program&, CB::DmUserExitCiBuilder* b) { b->CommitTo(); }),
         On<CB::DmUserExitCiBuilder>("GetDpmudEnvVarName", [](Program&, CB::DmUserExitCiBuilder* b) {
             b->GetDpmudEnvVarName();
         }),
     }},
#endif
#if MERROW_CARRIES(DmCurveBuilder)
    {"DmCurveBuilder", &CB::DmCurveBuilderClassId,
     [](Program& p) -> Object* { return CB::DmCurveBuilderFactory::Create(DriveOf(p, 20), RandomContouringOwner(p)); },
     {
         On<CB::DmCurveBuilder>("SetDpmcvStepType", [](Program& p, CB::DmCurveBuilder* b) {
             b->SetDpmcvStepType(p.Enum<CB::JA_DM_CURVE_BUILDER_dpmcv_step_types>(2));
         }),
         On<CB::DmCurveBuilder>("SetInterpolationStatus", [](Program& p, CB::DmCurveBuilder* b) {
             b->SetInterpolationStatus(p.Bool());
         }),
         On<CB::DmCurveBuilder>("EditChains", [](Program& p, CB::DmCurveBuilder* b) {
             // The list can be null, for instance when the builder has no curve data. An empty one
             // ends the call here too, since a position cannot be drawn from zero entries.
             UICOMPJA_list* list = b->GetCurveJaList();
             if (!list || list->count() == 0)
                 return;
             const int i = p.Pick(list->count());
             // Half of the calls erase the entry at the drawn position; the rest give it a new
             // section or, three times in ten of those, none. The cast is checked, so an entry of
             // another class is left alone.
             if (p.Chance(50))
                 list->erase(i, p.Bool());
             else if (auto* chain = dynamic_cast<CB::DriveChainItemBuilder*>(list->element(i)))
                 chain->SetScSection(p.Chance(70) ? Section(p) : nullptr);
         }),
         On<CB::DmCurveBuilder>("CreateJaList", [](Program&, CB::DmCurveBuilder* b) { b->CreateJaList(); }),
         On<CB::DmCurveBuilder>("CheckAndUpdateIntp", [](Program&, CB::DmCurveBuilder* b) { b->CheckAndUpdateIntp(); }),
         On<CB::DmCurveBuilder>("Getters", [](Program&, CB::DmCurveBuilder* b) {
             // Asks for the number builders and the curve list along with the plain values, so a
             // builder can reach its commit with these already requested.
             b->GetDpmcvStepType(), b->GetDpmcvStartPercBuilder(), b->GetDpmcvEndPercBuilder(),
                 b->GetDpmcvNumSegsBuilder(), b->GetDpmcvStepTolBuilder(), b->GetCurveJaList(),
                 b->IsInterpolationModified();
         }),
     }},
#endif
#if MERROW_CARRIES(DriveChainItemBuilder)
    {"DriveChainItemBuilder", &CB::DriveChainItemBuilderClassId,
     [](Program& p) -> Object* {
         // Three times in ten the item starts without a section, and then SetScSection is a way to
         // give it one later.
         return CB::DriveChainItemBuilderFactory::Create(RandomContouringContouring(p), p.Chance(70) ? Section(p) : nullptr);
     },
     {
         On<CB::DriveChainItemBuilder>("SetValues", [](Program& p, CB::DriveChainItemBuilder* b) {
             b->SetCutDir(p.Int());
             b->SetFeedRateFlag(p.Bool());
             b->SetChangeDir(p.Bool());
         }),
         On<CB::DriveChainItemBuilder>("SetReferences", [](Program& p, CB::DriveChainItemBuilder* b) {
             // Takes a section that is already alive, which may be in use by another item, or null
             // when there is none. The parameter object and the feed builder are swapped in the
             // same way, without regard to each other.
             b->SetScSection(p.Live<SC_section>(SC_section::ClassId));
             b->SetParamObject(p.Param());
             b->SetFeedCutBuilder(p.Live<CB::InheritableFeedBuilder>(CB::InheritableFeedBuilderClassId));
         }),
         On<CB::DriveChainItemBuilder>("GetFeedBuilder", [](Program& p, CB::DriveChainItemBuilder* b) {
             // 69 half of the time, else any of the program's items, so the lookup is also asked
             // for builders the item may not have.
             b->GetFeedBuilder(p.Chance(50) ? 69 : p.Item());
         }),
         On<CB::DriveChainItemBuilder>("Getters", [](Program&, CB::DriveChainItemBuilder* b) {
             b->GetScSection(), b->GetFeedCutBuilder(), b->GetParamObject(), b->GetCutDir(), b->GetFeedRateFlag(),
                 b->GetChangeDir();
         }),
     }},
#endif
#if MERROW_CARRIES(DriveChainListBuilder)
    {"DriveChainListBuilder", &CB::DriveChainListBuilderClassId,
     [](Program& p) -> Object* {
         // The parent is optional. Without a live curve builder both the list and the parent are
         // null, and the conditional keeps GetCurveJaList from being called on null.
         auto* owner = p.Live<CB::DmCurveBuilder>(CB::DmCurveBuilderClassId);
         return CB::DriveChainListBuilderFactory::Create(RandomContouringContouring(p), owner ? owner->GetCurveJaList() : nullptr,
                                                         owner);
     },
     {
         On<CB::DriveChainListBuilder>("SetReferences", [](Program& p, CB::DriveChainListBuilder* b) {
             // Parent and list come from the same curve builder, so they fit together. One time in
             // five the list is cleared while the parent stays; without an owner both become null.
             auto* owner = p.Live<CB::DmCurveBuilder>(CB::DmCurveBuilderClassId);
             b->SetParentBuilder(owner);
             b->SetJAList(owner && p.Chance(80) ? owner->GetCurveJaList() : nullptr);
             b->SetParamObject(p.Param());
         }),
         On<CB::DriveChainListBuilder>("Getters", [](Program&, CB::DriveChainListBuilder* b) {
             b->GetParamObject(), b->GetJAList(), b->GetParentBuilder();
         }),
     }},
#endif
#if MERROW_CARRIES(DmTpBuilder)
    {"DmTpBuilder", &CB::DmTpBuilderClassId,
     [](Program& p) -> Object* { return CB::DmTpBuilderFactory::Create(DriveOf(p, 50), RandomContouringOwner(p)); },
     {
         On<CB::DmTpBuilder>("Files", [](Program& p, CB::DmTpBuilder* b) {
             // Seven times in ten the name equals the one the next statement gives a file type
             // for, so a scripted type can take effect in the validation.
             const char* name = p.Chance(70) ? "a.cls" : p.Text();
             // Has to run before the validation to count in this call: 100 or an unrestricted
             // integer, half and half. In the other calls the type last set for this name, if
             // there is one, is still the latest.
             if (p.Chance(30))
                 HOST_set_file_type("a.cls", p.Chance(50) ? 100 : p.Int());
             // The result of the validation is not looked at, so the initialisation is also tried
             // with names that did not pass.
             b->ValidateClsfFile(name);
             b->InitializeClsf(name);
         }),
         On<CB::DmTpBuilder>("UpdateToolPathData", [](Program& p, CB::DmTpBuilder* b) {
             // P1 and P2 are the paths scripted by DriveOf, P2 being the empty one. Three times in
             // ten a random text is used, which need not name a path.
             b->UpdateToolPathData(p.Chance(70) ? (p.Bool() ? "P1" : "P2") : p.Text());
         }),
         On<CB::DmTpBuilder>("GetMotionTypes", [](Program&, CB::DmTpBuilder* b) { b->GetMotionTypes(); }),
         On<CB::DmTpBuilder>("GeneratePointFile", [](Program& p, CB::DmTpBuilder* b) {
             // The status is set before the point file is generated, since that call is the one
             // meant to see it: 1 four times in five, else an unrestricted integer.
             HOST_set_um2012_status(p.Chance(80) ? 1 : p.Int());
             b->GeneratePointFile();
             // Runs whether or not the generation succeeded, so deleting is also tried when there
             // may be no file.
             b->DeleteVfile();
         }),
         On<CB::DmTpBuilder>("Selection", [](Program& p, CB::DmTpBuilder* b) {
             // The length is set first, so the indexed writes below work on arrays whose size has
             // just changed.
             b->SetSelectedFeedLength(p.Length());
             // The limit is one more than the number of feeds, which leaves room to address the
             // place after the last one. The value is 0 to 3 or any double.
             b->SetSelectedFeed(p.Index(b->GetNumOkFeed() + 1), p.Chance(50) ? p.Pick(4) : p.Double());
             // Whole numbers from 0 to 39, which a float holds exactly, so comparing them later is
             // free of rounding.
             b->SetOkFeed(p.Index(b->GetNumOkFeed()), static_cast<float>(p.Pick(40)));
             b->SetMotionFeedrate(p.Index(b->GetNumMotion()), 1.0f);
             b->SetMotionFeedrateLength(p.Length());
             b->SetOkFeedLength(p.Length());
             // Four times in five the count is written back unchanged. Otherwise it becomes an
             // unrestricted integer, and later calls that draw an index from GetNumOkFeed use that
             // number as their limit.
             b->SetNumOkFeed(p.Chance(80) ? b->GetNumOkFeed() : p.Int());
             b->SetNumMaxOkFeed(p.Chance(80) ? b->GetNumMaxOkFeed() : p.Int());
             b->SetSelPosition(p.Int());
         }),
         On<CB::DmTpBuilder>("Getters", [](Program& p, CB::DmTpBuilder* b) {
             // Asks with a random double, which will seldom equal one of the feeds; the indexed
             // reads below stay tied to the current counts.
             b->IsSelectedItem(p.Double());
             b->GetMotionFeedrate(p.Index(b->GetNumMotion()));
             b->GetOkFeed(p.Index(b->GetNumOkFeed()));
             b->GetSelectedFeed(p.Index(2));
             b->GetSelectedFeedReference(), b->GetMemoryPool(), b->GetCurrentClsf(), b->GetToolpathList(),
                 b->GetScopDptp(), b->GetMotionRecPtr(), b->GetNumMotion(), b->GetNumMaxMotion(), b->GetSelPosition();
         }),
     }},
#endif
#if MERROW_CARRIES(DPMItpBuilder)
    {"DPMItpBuilder", &CB::DPMItpBuilderClassId,
     [](Program& p) -> Object* { return CB::DPMItpBuilderFactory::Create(DriveSurface(p)); },
     {
         On<CB::DPMItpBuilder>("SetValues", [](Program& p, CB::DPMItpBuilder* b) {
             // 0 or 1 four times in five, and the tool position below 0 to 2. The other integers
             // of this group are unrestricted.
             b->SetSelectionMethod(p.Chance(80) ? p.Pick(2) : p.Int());
             b->SetToolPosition(p.Chance(80) ? p.Pick(3) : p.Int());
             b->SetStepMethod(p.Int());
             b->SetFromInit(p.Int());
             b->SetMaterialSide(p.Int());
             b->SetAutoFlowCrossFlag(p.Int());
             // Sets the state flags directly, so a commit or a display can find them out of step
             // with what was really changed.
             b->SetUpdated(p.Bool());
             b->SetNeedNewSgrid(p.Bool());
         }),
         On<CB::DPMItpBuilder>("Arrays", [](Program& p, CB::DPMItpBuilder* b) {
             // One array is used for the write and the read, each of them with its own chance of
             // getting null.
             double extensions[4] = {p.Double(), p.Double(), p.Double(), p.Double()};
             b->SetExtendValues(p.Chance(90) ? extensions : nullptr);
             b->GetExtendValues(p.Chance(90) ? extensions : nullptr);
             // Filled with random numbers first, so the array has known contents even when the
             // getter writes nothing to it.
             int sizes[2] = {p.Int(), p.Int()};
             b->GetAutoFlowCrossListSizes(p.Chance(90) ? sizes : nullptr);
         }),
         On<CB::DPMItpBuilder>("Curves", [](Program& p, CB::DPMItpBuilder* b) {
             // One of the two curve lists, half and half. It can be null, and then the call does
             // nothing.
             UICOMPJA_list* list = p.Bool() ? b->GetFlowList() : b->GetCrossList();
             if (!list)
                 return;
             // Adds a new section six times in ten and otherwise erases one, if there is one to
             // erase. The count is tested first because a position cannot be drawn from an empty
             // list.
             if (p.Chance(60))
                 list->append(Section(p));
             else if (list->count() > 0)
                 list->erase(p.Pick(list->count()), false);
             // Picks any live section, not necessarily one from this list, and changes whether it
             // counts as valid, so lists can hold sections that turn invalid after they were
             // added.
             if (auto* section = p.Live<SC_section>(SC_section::ClassId); section && p.Chance(20))
                 HOST_set_section_valid(section, p.Bool());
         }),
         On<CB::DPMItpBuilder>("AutoFlowCrossFromExtractor", [](Program&, CB::DPMItpBuilder* b) {
             b->AutoFlowCrossFromExtractor();
         }),
         On<CB::DPMItpBuilder>("Display", [](Program& p, CB::DPMItpBuilder* b) {
             // Decides before the two displays and the preparation below how the processing will
             // end, four times in five with success, so all three meet the same outcome.
             HOST_script_itp_process(p.Chance(80));
             b->DisplayGridParameterLines();
             b->DisplayDrivePath();
             RING_header_s* surfaces = nullptr;
             int corner = 0;
             double percentages[6];
             b->PrepareForSelectCutDirection(&surfaces, &corner, percentages);
         }),
         On<CB::DPMItpBuilder>("Directions", [](Program& p, CB::DPMItpBuilder* b) {
             b->SaveCutAndStepoverDirections(static_cast<CB::CUT_DIRECTION_t>(p.Int()),
                                             static_cast<CB::CUT_DIRECTION_t>(p.Int()));
             // The empty braces give both variables a zero value, so they are defined even if the
             // getter leaves them alone.
             CB::CUT_DIRECTION_t cut{}, stepover{};
             b->GetCutAndStepoverDirections(&cut, &stepover);
         }),
         On<CB::DPMItpBuilder>("Getters", [](Program&, CB::DPMItpBuilder* b) {
             // Asks for the grid surface, the curve lists and the two item builders together with
             // the plain values, in this order.
             b->IsFixedToolAxis(), b->GetSgridSurface(), b->GetFlowList(), b->GetCrossList(), b->GetCutPatternBuilder(),
                 b->GetDpmStepoverBuilder(), b->GetSelectionMethod(), b->GetToolPosition(), b->GetStepMethod(),
                 b->GetFromInit(), b->GetMaterialSide(), b->GetAutoFlowCrossFlag(), b->GetUpdated(),
                 b->GetNeedNewSgrid(), b->GetAutoFlowList(), b->GetAutoCrossList();
         }),
     },
     {},
     IsSection},
#endif
    // The stepover's calls (random_milling.cpp) reach the overrides.
#if MERROW_CARRIES(DPMItpStepoverBuilder)
    {"DPMItpStepoverBuilder", &CB::DPMItpStepoverBuilderClassId,
     [](Program& p) -> Object* { return CB::DPMItpStepoverBuilderFactory::Create(DriveSurface(p)); }, {}},
#endif
#if MERROW_CARRIES(FlowBuilder)
    {"FlowBuilder", &CB::FlowBuilderClassId,
     [](Program& p) -> Object* {
         PARAM* param = RandomContouringContouring(p);
         // The parameter object may be null, so both host edits test it first; a null is still
         // passed to the factory. The type code is 190 four times in five.
         if (param && p.Chance(30))
             HOST_set_type_code(param, p.Chance(80) ? 190 : p.Int());
         // Multiples of 16 from 0 to 272, since Pick(18) ends at 17. The class test keeps the call
         // to contouring operations, as a containment can be given here as well.
         if (param && VORN::OM::IsSubClass(param->GetClassId(), SCOPR::ClassId) && p.Chance(30))
             SCOPR_set_fcut_outputmode(param, p.Chance(80) ? 0x10 * p.Pick(18) : p.Int());
         // Set at each creation, whatever the parameter object is, and before Create, so the new
         // builder reads the setting just made.
         HOST_set_fcut_true_ref_tool(p.Bool(), p.Bool());
         return CB::FlowBuilderFactory::Create(param, RandomContouringOwner(p));
     },
     {
         On<CB::FlowBuilder>("SetModes", [](Program& p, CB::FlowBuilder* b) {
             // Two separate draws, so a steep option can be combined with a mode that makes no use
             // of it.
             b->SetFlowcutMode(p.Enum<CB::JA_FLOW_BUILDER_flow_offset_mode_type>(3));
             b->SetFlowcutSteepOpt(p.Enum<CB::JA_FLOW_BUILDER_flow_steep_containment_types>(3));
         }),
         On<CB::FlowBuilder>("SetValues", [](Program& p, CB::FlowBuilder* b) {
             // The two visited flags of this group are set without changing a distance or a
             // length, so they can claim an edit that did not take place.
             b->SetTlDiameter(p.Double());
             b->SetContactBnd(p.Bool());
             b->SetCenterCurve(p.Bool());
             b->SetManualAssem(p.Int());
             b->SetMergeDistanceVisited(p.Bool());
             b->SetMinCutLengthVisited(p.Bool());
         }),
         On<CB::FlowBuilder>("SetCuttings", [](Program& p, CB::FlowBuilder* b) {
             // Looks for a live cutting once and hands it to one of the two sides. It can be null,
             // which clears that side, or belong to another flow builder.
             auto* cutting = p.Live<CB::FlowCutSteepContainment>(CB::FlowCutSteepContainmentClassId);
             if (p.Bool())
                 b->SetSteepCutting(cutting);
             else
                 b->SetNonSteepCutting(cutting);
         }),
         On<CB::FlowBuilder>("Getters", [](Program&, CB::FlowBuilder* b) {
             // Besides the values this asks for the angle and overlap builders, the two
             // containments and the two cuttings, so they have been requested before the calls
             // that follow.
             b->GetFlowcutMode(), b->GetFlowcutSteepOpt(), b->GetTlDiameter(), b->GetContactBnd(), b->GetCenterCurve(),
                 b->GetManualAssem(), b->IsMergeDistanceVisited(), b->IsMinCutLengthVisited(),
                 b->GetMaxConcavityAngleBuilder(), b->GetFlowOverlapDistBuilder(), b->GetSteepAngleBuilder(),
                 b->GetSteepContainment(), b->GetNonSteepContainment(), b->GetSteepCutting(), b->GetNonSteepCutting();
         }),
     },
     {},
     [](const VORN::OM::Object* o) { return VORN::OM::IsSubClass(o->GetClassId(), Cam::Containment::ClassId); }},
#endif
#if MERROW_CARRIES(FlowCutSteepContainment)
    {"FlowCutSteepContainment", &CB::FlowCutSteepContainmentClassId,
     [](Program& p) -> Object* {
         auto* owner = p.Live<CB::FlowBuilder>(CB::FlowBuilderClassId);
         // With a live flow builder, 70 of 100 cuttings use that builder's steep containment;
         // otherwise the parameter object is chosen freely and may be an operation. The owner test
         // stands first, so the builder is not asked through a null pointer.
         PARAM* param = owner && p.Chance(70) ? owner->GetSteepContainment() : RandomContouringContouring(p);
         // The context is drawn separately from the parameter object, so it can disagree with the
         // steep containment chosen above.
         return CB::FlowCutSteepContainmentFactory::Create(param, owner, p.Enum<CB::ContainmentContext>(2));
     },
     {
         On<CB::FlowCutSteepContainment>("SetValues", [](Program& p, CB::FlowCutSteepContainment* b) {
             // 0 to 26 four times in five, a smaller range than the 0 to 31 of the drive builder's
             // own setter.
             b->SetDpmCutPattern(p.Chance(80) ? p.Pick(27) : p.Int());
             b->SetCutFollowProgression(p.Enum<CB::JA_FLOW_CUT_STEEP_CONTAINMENT_pattern_direction_types>(2));
             // 0 to 2 four times in five; the steep direction below has the same range but a draw
             // of its own.
             b->SetCutDirType(p.Chance(80) ? p.Pick(3) : p.Int());
             b->SetSteepCutDir(p.Chance(80) ? p.Pick(3) : p.Int());
         }),
         On<CB::FlowCutSteepContainment>("Getters", [](Program&, CB::FlowCutSteepContainment* b) {
             b->GetDpmCutPattern(), b->GetCutFollowProgression(), b->GetCutDirType(), b->GetSteepCutDir(),
                 b->GetFlowcutMode(), b->GetFlowCutBuilder(), b->GetContainmentContext(), b->GetContainment(),
                 b->GetDpmCutPatternBuilder(), b->GetStepoverBuilder(), b->GetOffsetsNumBuilder(), b->GetSequence();
         }),
     }},
#endif
#if MERROW_CARRIES(DmCmBuilder)
    {"DmCmBuilder", &CB::DmCmBuilderClassId,
     [](Program& p) -> Object* {
         PARAM* param = DriveOf(p, 120);
         // DriveOf can return a PARAM that is no operation, so the cast is checked and also
         // decides whether the floors are set. Each of the two lists has one tag or none; the tag
         // is drawn even when the list stays empty, which keeps the number of draws the same.
         if (auto* s = dynamic_cast<SCOPR*>(param); s && p.Chance(40))
             HOST_set_contour_floors(s, std::vector<tag_t>(static_cast<std::size_t>(p.Pick(2)), p.Tag()),
                                     std::vector<tag_t>(static_cast<std::size_t>(p.Pick(2)), p.Tag()));
         return CB::DmCmBuilderFactory::Create(param, RandomContouringOwner(p));
     },
     {
         On<CB::DmCmBuilder>("Choices", [](Program& p, CB::DmCmBuilder* b) {
             // Start and end are chosen apart in this row, so the two ends of the cut can be set
             // up differently.
             b->SetCustomStartCut(p.Enum<CB::JA_DM_CM_BUILDER_dm_cm_cut_point_type>(2));
             b->SetCustomEndCut(p.Enum<CB::JA_DM_CM_BUILDER_dm_cm_cut_point_type>(2));
             b->SetStartExtDistType(p.Enum<CB::JA_DM_CM_BUILDER_ext_dis_type>(3));
             b->SetEndExtDistType(p.Enum<CB::JA_DM_CM_BUILDER_ext_dis_type>(3));
         }),
         On<CB::DmCmBuilder>("Uv", [](Program& p, CB::DmCmBuilder* b) {
             // One pair serves both ends, so start and end get the same numbers unless one of the
             // calls is given null. The getters come after the setters and may overwrite the pair.
             double uv[2] = {p.Double(), p.Double()};
             b->SetStartCutUv(p.Chance(90) ? uv : nullptr);
             b->SetEndCutUv(p.Chance(90) ? uv : nullptr);
             b->GetStartCutUv(p.Chance(90) ? uv : nullptr);
             b->GetEndCutUv(p.Chance(90) ? uv : nullptr);
         }),
         On<CB::DmCmBuilder>("SetValues", [](Program& p, CB::DmCmBuilder* b) {
             b->SetCustomStart(p.Bool());
             b->SetCustomEnd(p.Bool());
             b->SetFollowWallBottom(p.Bool());
             // 0 or 1 four times in five. The type of the distance is set by another call, so a
             // usage can be on while no matching type has been chosen.
             b->SetStartExtDistUsage(p.Chance(80) ? p.Pick(2) : p.Int());
             b->SetEndExtDistUsage(p.Chance(80) ? p.Pick(2) : p.Int());
             b->SetStartToolAxisGuideVecMethod(p.Int());
             b->SetEndToolAxisGuideVecMethod(p.Int());
             // Random tags, which need not be faces; the end face below is no different.
             b->SetStartCutFace(p.Tag());
             b->SetEndCutFace(p.Tag());
             b->SetStockPartUse(p.Chance(80) ? p.Pick(2) : p.Int());
         }),
         On<CB::DmCmBuilder>("Getters", [](Program&, CB::DmCmBuilder* b) {
             // Reads the state of both ends first and then asks for the value, offset, stock and
             // multiple-passes builders.
             b->GetCustomStartCut(), b->GetCustomEndCut(), b->GetStartExtDistType(), b->GetEndExtDistType(),
                 b->GetCustomStart(), b->GetCustomEnd(), b->GetFollowWallBottom(), b->GetStartExtDistUsage(),
                 b->GetEndExtDistUsage(), b->GetStartToolAxisGuideVecMethod(), b->GetEndToolAxisGuideVecMethod(),
                 b->GetStartCutFace(), b->GetEndCutFace(), b->GetStockPartUse(), b->GetStartExtDistSpecValueBuilder(),
                 b->GetEndExtDistSpecValueBuilder(), b->GetToolPositionOffsetBuilder(), b->GetStockWallBuilder(),
                 b->GetStockFloorBuilder(), b->GetMultiplePassesBuilder();
         }),
     },
     // Read again without undo logging by design.
     {"m_customStart", "m_startExtDistType", "m_startExtDistUsage", "m_startToolAxisGuideVecMethod",
      "m_startCutFace", "m_startCutUv", "m_customEnd", "m_endExtDistType", "m_endExtDistUsage",
      "m_endToolAxisGuideVecMethod", "m_endCutFace", "m_endCutUv", "m_followWallBottom", "m_stockPartUse"}},
#endif
#if MERROW_CARRIES(DmCmMultiplePassesCiBuilder)
    {"DmCmMultiplePassesCiBuilder", &CB::DmCmMultiplePassesCiBuilderClassId,
     [](Program& p) -> Object* {
         // Each builder passed here is looked up on its own and can be null. The two double
         // builders come from the same search, so they may even be the same object, and none of
         // them has to belong to the operation in the first argument.
         return CB::DmCmMultiplePassesCiBuilderFactory::Create(
             DriveOf(p, 120), p.Live<CB::InheritableDoubleBuilder>(CB::InheritableDoubleBuilderClassId),
             p.Live<CB::InheritableDoubleBuilder>(CB::InheritableDoubleBuilderClassId),
             p.Live<CB::InheritableIntBuilder>(CB::InheritableIntBuilderClassId),
             p.Live<JAX_BASE_BUILDER>(CB::CamBaseBuilderClassId), p.Text());
     },
     {
         On<CB::DmCmMultiplePassesCiBuilder>("SetValues", [](Program& p, CB::DmCmMultiplePassesCiBuilder* b) {
             // The three flags are independent, so an auxiliary floor can be in use while the item
             // is told there is none.
             b->SetUseAuxFloor(p.Bool());
             b->SetHasFloor(p.Bool());
             b->SetHasAuxFloor(p.Bool());
         }),
         On<CB::DmCmMultiplePassesCiBuilder>("Getters", [](Program&, CB::DmCmMultiplePassesCiBuilder* b) {
             b->GetUseAuxFloor(), b->HasFloor(), b->HasAuxFloor();
         }),
     }},
#endif
    // The multi-blade geometries of the geometry page.
    {"MultiBladeBaseGeometry", &CB::MultiBladeBaseGeometryClassId,
     [](Program& p) -> Object* { return CB::MultiBladeBaseGeometryFactory::Create(p.Param(), 7097 + p.Pick(3)); },
     {
         On<CB::MultiBladeBaseGeometry>("GetParamIndex", [](Program&, CB::MultiBladeBaseGeometry* b) {
             b->GetParamIndex(), b->IsModified(), b->GetSelectionTagCount();
         }),
         On<CB::MultiBladeBaseGeometry>("RemoveFace", [](Program& p, CB::MultiBladeBaseGeometry* b) {
             // With faces in the selection, 60 of 100 calls remove one of them; the others try a
             // random tag, which may not be there. The count is tested first, so an element is not
             // asked for when the selection is empty.
             b->RemoveFace(b->GetSelectionTagCount() > 0 && p.Chance(60)
                               ? b->GetSelectionTagElement(p.Index(b->GetSelectionTagCount()))
                               : p.Tag());
         }),
         On<CB::MultiBladeBaseGeometry>("SetSelectionTagCount", [](Program& p, CB::MultiBladeBaseGeometry* b) {
             b->SetSelectionTagCount(p.Length());
         }),
         On<CB::MultiBladeBaseGeometry>("SelectionTagElement", [](Program& p, CB::MultiBladeBaseGeometry* b) {
             // The position is an unrestricted integer in both calls and drawn anew for the read,
             // so places outside the selection are tried and the read seldom returns what was just
             // written.
             b->SetSelectionTagElement(p.Int(), p.Tag());
             b->GetSelectionTagElement(p.Int());
         }),
         On<CB::MultiBladeBaseGeometry>("SetModified", [](Program& p, CB::MultiBladeBaseGeometry* b) {
             // Sets the flag without a change to the selection, so a commit can find it on with
             // nothing changed, or off after a change.
             b->SetModified(p.Chance(60));
         }),
     }},
    {"MultiBladeBladeBlendGeometry", &CB::MultiBladeBladeBlendGeometryClassId,
     [](Program& p) -> Object* {
         // Captures the program by reference, so that both calls draw from the same sequence. They
         // may find the same geometry, which makes blade and hub one object, or null.
         auto geometry = [&p] { return p.Live<CB::MultiBladeBaseGeometry>(CB::MultiBladeBaseGeometryClassId); };
         return CB::MultiBladeBladeBlendGeometryFactory::Create(p.Param(), geometry(), geometry());
     },
     {
         On<CB::MultiBladeBladeBlendGeometry>("Getters", [](Program&, CB::MultiBladeBladeBlendGeometry* b) {
             b->GetBladeBuilder(), b->GetHubBuilder();
         }),
         On<CB::MultiBladeBladeBlendGeometry>("Setters", [](Program& p, CB::MultiBladeBladeBlendGeometry* b) {
             // The blade and the hub are replaced separately and can become null or the same
             // object, as at creation.
             b->SetBladeBuilder(p.Live<CB::MultiBladeBaseGeometry>(CB::MultiBladeBaseGeometryClassId));
             b->SetHubBuilder(p.Live<CB::MultiBladeBaseGeometry>(CB::MultiBladeBaseGeometryClassId));
         }),
         On<CB::MultiBladeBladeBlendGeometry>("PreselectAction", [](Program& p, CB::MultiBladeBladeBlendGeometry* b) {
             // Both start empty, since one time in five an address is held back and the variable
             // is then not written. A true result means the array is now the caller's, and it goes
             // back through SM_free.
             int count = 0;
             tag_t* faces = nullptr;
             if (b->PreselectAction(p.Chance(80) ? &count : nullptr, p.Chance(80) ? &faces : nullptr))
                 SM_free(faces);
         }),
     }},
    {"MultiBladeSplittersGeometry", &CB::MultiBladeSplittersGeometryClassId,
     [](Program& p) -> Object* { return CB::MultiBladeSplittersGeometryFactory::Create(p.Param()); },
     {
         On<CB::MultiBladeSplittersGeometry>("SetHubBuilder", [](Program& p, CB::MultiBladeSplittersGeometry* b) {
             // Any live base geometry or null, so the hub can also be one that was made for the
             // blades.
             b->SetHubBuilder(p.Live<CB::MultiBladeBaseGeometry>(CB::MultiBladeBaseGeometryClassId));
         }),
         On<CB::MultiBladeSplittersGeometry>("GetHubBuilder", [](Program&, CB::MultiBladeSplittersGeometry* b) {
             b->GetHubBuilder(), b->GetSplitterList(), b->GetSplitterCount(), b->GetArraysLength(),
                 b->GetMaxSplittersNumber();
         }),
     }},
    {"Splitter", &CB::SplitterClassId,
     [](Program& p) -> Object* {
         // 0 to 3 walls and 0 to 2 blends. Only the sizes are drawn here; the two loops below fill
         // in the tags, so the draws for the walls come before those for the blends.
         std::vector<tag_t> walls(static_cast<std::size_t>(p.Pick(4))), blends(static_cast<std::size_t>(p.Pick(3)));
         for (tag_t& t : walls)
             t = p.Tag();
         for (tag_t& t : blends)
             t = p.Tag();
         auto* owner = p.Live<CB::MultiBladeSplittersGeometry>(CB::MultiBladeSplittersGeometryClassId);
         // The counts go along with the pointers because an empty vector may give a null pointer.
         // Both vectors end with this function, while the splitter lives on.
         CB::Splitter* splitter = CB::SplitterFactory::Create(owner, walls.data(), static_cast<int>(walls.size()),
                                                              blends.data(), static_cast<int>(blends.size()));
         // Most of them join their owner's list, as the dialog's new ones do.
         if (owner && owner->GetSplitterList() && p.Chance(70))
             owner->GetSplitterList()->append(splitter);
         // Returned in both cases, so a splitter that has joined a list is known to the program as
         // well as to its owner.
         return splitter;
     },
     {
         On<CB::Splitter>("Getters", [](Program&, CB::Splitter* b) {
             b->GetSplittersGeometryBuilder(), b->GetWallFaces(), b->GetBlendFaces(), b->IsNewCreated();
         }),
         On<CB::Splitter>("SetSplittersGeometryBuilder", [](Program& p, CB::Splitter* b) {
             b->SetSplittersGeometryBuilder(
                 p.Live<CB::MultiBladeSplittersGeometry>(CB::MultiBladeSplittersGeometryClassId));
         }),
         On<CB::Splitter>("WallFaces", [](Program& p, CB::Splitter* b) {
             // The count is set first, so the calls below work on the new length. The positions
             // for the write and the read are unrestricted and drawn separately.
             b->SetWallFacesCount(p.Length());
             b->SetWallFacesElement(p.Int(), p.Tag());
             b->GetWallFacesElement(p.Int());
             // Removes the first wall when there is one, so that a removal really happens;
             // otherwise a random tag is tried on the empty list.
             b->RemoveWallFace(b->GetWallFacesCount() > 0 ? b->GetWallFacesElement(0) : p.Tag());
         }),
         On<CB::Splitter>("BlendFaces", [](Program& p, CB::Splitter* b) {
             b->SetBlendFacesCount(p.Length());
             b->SetBlendFacesElement(p.Int(), p.Tag());
             b->GetBlendFacesElement(p.Int());
             // Unlike the walls, a blend is removed by a random tag, so this mostly covers the
             // case where the face is not found.
             b->RemoveBlendFace(p.Tag());
         }),
         On<CB::Splitter>("SetNewCreated", [](Program& p, CB::Splitter* b) { b->SetNewCreated(p.Chance(40)); }),
         On<CB::Splitter>("PreselectBlends", [](Program& p, CB::Splitter* b) {
             int count = 0;
             tag_t* faces = nullptr;
             if (b->PreselectBlends(p.Chance(80) ? &count : nullptr, p.Chance(80) ? &faces : nullptr))
                 SM_free(faces);
         }),
     }},
#if MERROW_CARRIES(MultiBladeGeomBuilder)
    {"MultiBladeGeomBuilder", &CB::MultiBladeGeomBuilderClassId,
     [](Program& p) -> Object* { return CB::MultiBladeGeomBuilderFactory::Create(p.Param(NCGRP::ClassId)); },
     {
         On<CB::MultiBladeGeomBuilder>("Getters", [](Program&, CB::MultiBladeGeomBuilder* b) {
             // Asks for the axis objects before this row has set any, if the call comes first in
             // the program.
             b->GetAxisOfRotation(), b->GetAxisVector(), b->GetAxisPoint(), b->GetNumberOfBlades();
         }),
         On<CB::MultiBladeGeomBuilder>("SetAxisOfRotation", [](Program& p, CB::MultiBladeGeomBuilder* b) {
             // The choice is set apart from the vector and the point below, so an axis that has to
             // be specified can be chosen while neither is given.
             b->SetAxisOfRotation(p.Enum<JA_MULTI_BLADE_GEOM_BUILDER_part_axis_of_rotation_types>(3));
         }),
         On<CB::MultiBladeGeomBuilder>("SetAxisVector", [](Program& p, CB::MultiBladeGeomBuilder* b) {
             // A random tag that need not be a direction; the point in the next call is drawn
             // likewise.
             b->SetAxisVector(p.Tag());
         }),
         On<CB::MultiBladeGeomBuilder>("SetAxisPoint", [](Program& p, CB::MultiBladeGeomBuilder* b) {
             b->SetAxisPoint(p.Tag());
         }),
     }},
#endif
});

// The area-milling and boundary drives and their page items.
const bool g_contouringAreaBoundary = mtest::random::Register({
#if MERROW_CARRIES(DmAmBuilder)
    {"DmAmBuilder", &CB::DmAmBuilderClassId,
     [](Program& p) -> Object* { return CB::DmAmBuilderFactory::Create(DriveOf(p, 100), RandomContouringOwner(p)); },
     {
         On<CB::DmAmBuilder>("SetAmPocketDir", [](Program& p, CB::DmAmBuilder* b) {
             b->SetAmPocketDir(p.Enum<CB::JA_DM_AM_BUILDER_am_pocket_dir_types>(2));
         }),
         On<CB::DmAmBuilder>("SetSteepOpt", [](Program& p, CB::DmAmBuilder* b) {
             b->SetSteepOpt(p.Enum<CB::JA_DM_AM_BUILDER_steep_opt_types>(3));
         }),
         On<CB::DmAmBuilder>("SetValues", [](Program& p, CB::DmAmBuilder* b) {
             b->SetCutFollowProgression(p.Int());
             // 0 to 4 seven times in ten, zero included.
             b->SetDpmStepovernum(p.Chance(70) ? p.Pick(5) : p.Int());
             b->SetCustomStart(p.Bool());
             b->SetAutoPatternCenter(p.Bool());
             b->SetPatternCenterPoint(p.Tag());
             b->SetRegionConnect(p.Bool());
             b->SetFinishPass(p.Bool());
             b->SetOffsetDirType(p.Int());
         }),
         On<CB::DmAmBuilder>("EditCurves", [](Program& p, CB::DmAmBuilder* b) {
             // The list may be missing, and then there is nothing to edit.
             UICOMPJA_list* list = b->GetFromCurveList();
             if (!list)
                 return;
             // Grows the list more often than it shrinks it, at 60 to 40, so there are usually
             // curves for the commit to write.
             if (p.Chance(60))
                 list->append(Section(p));
             else if (list->count() > 0)
                 list->erase(p.Pick(list->count()), false);
             if (auto* section = p.Live<SC_section>(SC_section::ClassId); section && p.Chance(20))
                 HOST_set_section_valid(section, p.Bool());
         }),
         On<CB::DmAmBuilder>("CreateJaList", [](Program&, CB::DmAmBuilder* b) { b->CreateJaList(); }),
         On<CB::DmAmBuilder>("MapLists", [](Program& p, CB::DmAmBuilder* b) {
             // The operation is chosen without regard to this builder, so the curves are also
             // mapped to and from the drive data of another operation.
             PARAM* param = RandomContouringContouring(p);
             // The class test guards the call, as the helper may return a containment or another
             // PARAM. Without an operation the drive data stay null, the checked cast below passes
             // the null on and the mapping gets a null section list.
             DPM* dpm = param && VORN::OM::IsSubClass(param->GetClassId(), SCOPR::ClassId) ? SCOPR_ask_dpm(param)
                                                                                             : nullptr;
             auto* area = dynamic_cast<DPMAM*>(dpm);
             RING_header_s* sections = area ? DPMAM_ask_section_list(area) : nullptr;
             if (p.Bool()) {
                 // From the builder's list to the drive data; one time in five the source is null.
                 b->MapJaListToDpmamSectionList(p.Chance(80) ? b->GetFromCurveList() : nullptr, sections);
             } else {
                 // A local copy of the list pointer, because the mapping wants an address. Should
                 // it set the pointer, just this copy changes and not the builder's own.
                 UICOMPJA_list* list = b->GetFromCurveList();
                 b->MapSectionListToUICompJaList(sections, p.Chance(80) ? &list : nullptr);
             }
         }),
         On<CB::DmAmBuilder>("Getters", [](Program&, CB::DmAmBuilder* b) {
             // Ends with the angle, steep angle and stepover builders and the curve list, after
             // the plain values.
             b->GetAmPocketDir(), b->GetSteepOpt(), b->GetCutFollowProgression(), b->GetDpmStepovernum(),
                 b->GetCustomStart(), b->GetAutoPatternCenter(), b->GetPatternCenterPoint(), b->GetRegionConnect(),
                 b->IsFinishPass(), b->GetOffsetDirType(), b->GetCutAngleBuilder(), b->GetSteepAngleBuilder(),
                 b->GetStepoverCiBuilder(), b->GetFromCurveList();
         }),
     }},
#endif
#if MERROW_CARRIES(DmBndBuilder)
    {"DmBndBuilder", &CB::DmBndBuilderClassId,
     [](Program& p) -> Object* { return CB::DmBndBuilderFactory::Create(DriveOf(p, 40), RandomContouringOwner(p)); },
     {
         On<CB::DmBndBuilder>("RegionTols", [](Program& p, CB::DmBndBuilder* b) {
             // The first tolerance comes from the same three small values that DriveOf stores, so
             // equal and different values are both set. The second is any double.
             double tolerances[2] = {p.Chance(70) ? 0.001 * p.Pick(3) : p.Double(), p.Double()};
             b->SetRegionTols(p.Chance(90) ? tolerances : nullptr);
             b->GetRegionTols(p.Chance(90) ? tolerances : nullptr);
         }),
         On<CB::DmBndBuilder>("SetEntirePart", [](Program& p, CB::DmBndBuilder* b) {
             b->SetEntirePart(p.Enum<CB::JA_DM_BND_BUILDER_use_part_types>(3));
         }),
         On<CB::DmBndBuilder>("SetBndPocketDir", [](Program& p, CB::DmBndBuilder* b) {
             b->SetBndPocketDir(p.Enum<CB::JA_DM_BND_BUILDER_bnd_pocket_dir_types>(2));
         }),
         On<CB::DmBndBuilder>("SetValues", [](Program& p, CB::DmBndBuilder* b) {
             // None of the stocks is limited, so negative ones occur. The two corner choices
             // further down are 0 to 2 seven times in ten.
             b->SetSideStock(p.Double());
             b->SetFinishStock(p.Double());
             b->SetCutFollowProgression(p.Int());
             b->SetDpmStepovernum(p.Chance(70) ? p.Pick(5) : p.Int());
             b->SetDpmbdIslandClean(p.Int());
             b->SetCornerControlMethod(p.Chance(70) ? p.Pick(3) : p.Int());
             b->SetCornerFillerType(p.Chance(70) ? p.Pick(3) : p.Int());
             b->SetPatternCenterPoint(p.Tag());
         }),
         On<CB::DmBndBuilder>("SetFlags", [](Program& p, CB::DmBndBuilder* b) {
             // Ten flags with a draw each, so combinations come up that the choices of a user
             // would hardly give.
             b->SetAutoPatCenter(p.Bool());
             b->SetRegionConnect(p.Bool());
             b->SetFinishPass(p.Bool());
             b->SetApplyBoundary(p.Bool());
             b->SetApplyPartSurface(p.Bool());
             b->SetCustomStart(p.Bool());
             b->SetDispToolEnd(p.Bool());
             b->SetDispContact(p.Bool());
             b->SetDispContactNormal(p.Bool());
             b->SetDispToolEndProj(p.Bool());
         }),
         On<CB::DmBndBuilder>("Getters", [](Program&, CB::DmBndBuilder* b) {
             b->GetEntirePart(), b->GetBndPocketDir(), b->GetSideStock(), b->GetFinishStock(),
                 b->GetCutFollowProgression(), b->GetDpmStepovernum(), b->GetDpmbdIslandClean(),
                 b->GetCornerControlMethod(), b->GetCornerFillerType(), b->GetPatternCenterPoint(),
                 b->GetAutoPatCenter(), b->GetRegionConnect(), b->GetFinishPass(), b->GetApplyBoundary(),
                 b->GetApplyPartSurface(), b->GetCustomStart(), b->GetDispToolEnd(), b->GetDispContact(),
                 b->GetDispContactNormal(), b->GetDispToolEndProj(), b->GetBndCutAngCiBuilder(),
                 b->GetBndStepoverCiBuilder();
#if !MERROW_OLDER_BUILD
             // A statement of its own, as the older build does not have this getter and the list
             // above has to compile for both.
             b->GetCutAngBuilder();
#endif
         }),
     }},
#endif
// The older forms of the two stepover items have rows of their own (random_legacy.cpp).
#if MERROW_CARRIES(AmStepoverCiBuilder) && !MERROW_OLDER_BUILD
    {"AmStepoverCiBuilder", &CB::AmStepoverCiBuilderClassId,
     [](Program& p) -> Object* {
         // The stepover builder is any live one or null and need not belong to the operation
         // beside it.
         return CB::AmStepoverCiBuilderFactory::Create(
             RandomContouringContouring(p), p.Live<CB::MillingStepoverBuilder>(CB::MillingStepoverBuilderClassId));
     },
     {
         On<CB::AmStepoverCiBuilder>("GetStepoverBuilder",
                                     [](Program&, CB::AmStepoverCiBuilder* b) { b->GetStepoverBuilder(); }),
     }},
#endif
#if MERROW_CARRIES(BndStepoverCiBuilder) && !MERROW_OLDER_BUILD
    {"BndStepoverCiBuilder", &CB::BndStepoverCiBuilderClassId,
     [](Program& p) -> Object* {
         // Same arguments as for the area-milling stepover: the two classes differ, not the way
         // they are created.
         return CB::BndStepoverCiBuilderFactory::Create(
             RandomContouringContouring(p), p.Live<CB::MillingStepoverBuilder>(CB::MillingStepoverBuilderClassId));
     },
     {
         On<CB::BndStepoverCiBuilder>("GetStepoverBuilder",
                                      [](Program&, CB::BndStepoverCiBuilder* b) { b->GetStepoverBuilder(); }),
     }},
#endif
// The older library's form of the item has its row with the older items (random_legacy.cpp).
#if MERROW_CARRIES(BndCutAngleCiBuilder) && !MERROW_OLDER_BUILD
    {"BndCutAngleCiBuilder", &CB::BndCutAngleCiBuilderClassId,
     [](Program& p) -> Object* {
         // The angle builder is looked up among the live ones and may be null, in which case the
         // item has none to give back.
         return CB::BndCutAngleCiBuilderFactory::Create(RandomContouringContouring(p),
                                                        p.Live<CB::MillingCutAngle>(CB::MillingCutAngleClassId));
     },
     {
         On<CB::BndCutAngleCiBuilder>("GetCutAngleBuilder",
                                      [](Program&, CB::BndCutAngleCiBuilder* b) { b->GetCutAngleBuilder(); }),
     }},
#endif
});


// The drive surfaces of a surface-area drive: the grid adapter, the editor and its sets.

// CAM geometry the adapters write and the items stored in it: the caller's once written.
#if MERROW_CARRIES(DriveGeometry) || MERROW_CARRIES(SurfaceDriveGeometry) || MERROW_CARRIES(SurfaceDriveGeometrySet)
bool CamGeometryObject(const VORN::OM::Object* o)
{
    // Compares for the exact class, so classes derived from these two do not count. The ids are
    // asked for by name, with no class type of the two needed here.
    const int classId = o->GetClassId();
    return classId == OM_ask_class_id("VORN::CAMGEOM") || classId == OM_ask_class_id("VORN::NCGEOM_item");
}

// A face of the program's model now and then, else any tag.
tag_t Surface(Program& p)
{
    // Four times in ten the tag is random and need not be a face, and the failures scripted below
    // do not apply to it.
    if (p.Chance(40))
        return p.Tag();
    // The face needs a body to be added to, so the body comes first. Each is taken over on its
    // own, through the pointer behind its tag.
    const tag_t body = HOST_create_body();
    p.TakeOver(TAG_ask_pointer_of_tag(body)->AsMethodicObject());
    const tag_t face = HOST_add_face(body);
    p.TakeOver(TAG_ask_pointer_of_tag(face)->AsMethodicObject());
    // One new face in ten will fail when its grid is built, with 985400 seven times in ten. One in
    // twenty fails separately on its item data, and a face can have both failures.
    if (p.Chance(10))
        HOST_fail_grid_build(face, p.Chance(70) ? 985400 : p.Int());
    if (p.Chance(5))
        HOST_fail_item_cutapp(face, p.Int());
    return face;
}

CB::SurfaceDriveGeometrySet* SetOf(Program& p)
{
    // One time in five null without a search; a search that finds no live set gives null too, so
    // callers see it more often than that.
    return p.Chance(80) ? p.Live<CB::SurfaceDriveGeometrySet>(CB::SurfaceDriveGeometrySetClassId) : nullptr;
}

#endif
// The order of the rows follows the way the objects build on each other: a drive, the adapter over
// it, the editor over the adapter and the sets of the editor.
const bool g_driveSurfaces = mtest::random::Register({
#if MERROW_CARRIES(SCDriveMethodBuilder)
    {"RandomSurfDrive", &CB::RandomSurfDriveClassId,
     [](Program& p) -> Object* {
         // The owner can be any live parameter builder or null, so the drive is not bound to a
         // surface contour builder.
         return CB::RandomSurfDriveFactory::Create(DriveOf(p, 30), p.Live<CB::ParamBuilder>(CB::ParamBuilderClassId));
     },
     {}},
#endif
#if MERROW_CARRIES(DriveGeometry)
    {"DriveGeometry", &CB::DriveGeometryClassId,
     [](Program& p) -> Object* {
         // Looks for the test drive under its own class id but through the base type. The plain
         // drive builder, taken one time in five, does not implement ISurfBuilder in this file, so
         // the adapter also meets a drive it cannot ask for surface data.
         auto* drive = p.Chance(80) ? p.Live<CB::SCDriveMethodBuilder>(CB::RandomSurfDriveClassId)
                                    : p.Live<CB::SCDriveMethodBuilder>(CB::SCDriveMethodBuilderClassId);
         // The two numbers are 3019 and 1050 nine times in ten each, so about 81 of 100 adapters
         // have both.
         return CB::DriveGeometryFactory::Create(drive, p.Chance(90) ? 3019 : p.Int(), p.Chance(90) ? 1050 : p.Int());
     },
     {
         On<CB::DriveGeometry>("SetGridTolerance", [](Program& p, CB::DriveGeometry* b) {
             b->SetGridTolerance(p.Double());
         }),
         On<CB::DriveGeometry>("VerifyItem", [](Program& p, CB::DriveGeometry* b) {
             // A new list for each call, so the checked item is not mixed with the adapter's own
             // geometry.
             RING_header_s* list = b->CreateList();
             RING_node_s* item =
                 CB::GEOMETRY__CreateGeometryItem(list, Surface(p), 0.01, CAMGEOM_HOLES_none, MATERIAL_SIDE_none);
             // The creation can come back with null, for example for a tag that is no face, and
             // the item is checked only when there is one.
             if (item)
                 b->VerifyItem(list, item);
         }),
         On<CB::DriveGeometry>("Getters", [](Program&, CB::DriveGeometry* b) {
             b->GetDriveBuilder(), b->GetDpmsa(), b->GetGridTolerance();
         }),
     },
     {},
     CamGeometryObject},
#endif
#if MERROW_CARRIES(SurfaceDriveGeometry)
    {"SurfaceDriveGeometry", &CB::SurfaceDriveGeometryClassId,
     [](Program& p) -> Object* {
         // The common type of both arms is the CAM geometry, so an editor is also created over an
         // adapter that is no drive geometry, or over null.
         auto* adapter = p.Chance(70) ? p.Live<CB::DriveGeometry>(CB::DriveGeometryClassId)
                                      : p.Live<CB::CamGeometry>(CB::CamGeometryClassId);
         return CB::SurfaceDriveGeometryFactory::CreateFrom(adapter);
     },
     {
         On<CB::SurfaceDriveGeometry>("AppendGeometrySet", [](Program& p, CB::SurfaceDriveGeometry* b) {
             // Starts as null, and half of the calls do not ask for the new set at all. The
             // surface is 0 one time in ten, which adds a set without a surface.
             CB::SurfaceDriveGeometrySet* set = nullptr;
             b->AppendGeometrySet(p.Chance(90) ? Surface(p) : 0, p.Bool() ? &set : nullptr);
         }),
         On<CB::SurfaceDriveGeometry>("SelectNextRow", [](Program& p, CB::SurfaceDriveGeometry* b) {
             CB::SurfaceDriveGeometrySet* set = nullptr;
             // Passes a surface that need not be in the editor yet, so the next row is also tried
             // with one it does not know.
             b->SelectNextRow(Surface(p), p.Bool() ? &set : nullptr);
         }),
         On<CB::SurfaceDriveGeometry>("CanAppend", [](Program& p, CB::SurfaceDriveGeometry* b) {
             // Row and column are 0 to 3 each, so places before, inside and beyond the present
             // grid are asked about.
             b->CanAppend(Surface(p), p.Pick(4), p.Pick(4));
         }),
         On<CB::SurfaceDriveGeometry>("RebuildCurrentGeomList",
                                      [](Program&, CB::SurfaceDriveGeometry* b) { b->RebuildCurrentGeomList(); }),
         On<CB::SurfaceDriveGeometry>("UpdateData", [](Program&, CB::SurfaceDriveGeometry* b) { b->UpdateData(); }),
         On<CB::SurfaceDriveGeometry>("HighLightAllSets",
                                      [](Program& p, CB::SurfaceDriveGeometry* b) { b->HighLightAllSets(p.Bool()); }),
         On<CB::SurfaceDriveGeometry>("CreateGeometrySet", [](Program& p, CB::SurfaceDriveGeometry* b) {
             // The new set is tied to the first node of the list half of the time, else to none. A
             // missing list is treated as if there were no node.
             RING_header_s* list = b->GetGeomList();
             b->CreateGeometrySet(list && p.Bool() ? list->first : nullptr);
         }),
         On<CB::SurfaceDriveGeometry>("SetMaxDriveColumn",
                                      [](Program& p, CB::SurfaceDriveGeometry* b) { b->SetMaxDriveColumn(p.Pick(5)); }),
         On<CB::SurfaceDriveGeometry>("SetModified",
                                      [](Program& p, CB::SurfaceDriveGeometry* b) { b->SetModified(p.Bool()); }),
         On<CB::SurfaceDriveGeometry>("SetIgnoredNotification", [](Program& p, CB::SurfaceDriveGeometry* b) {
             // On just one time in five, so that most of the later changes are still reported.
             b->SetIgnoredNotification(p.Chance(20));
         }),
         On<CB::SurfaceDriveGeometry>("SetDeleteCamGeomBuilderInDestroy", [](Program& p, CB::SurfaceDriveGeometry* b) {
             // Decides who deletes the adapter when the editor goes, so both ways of ending an
             // editor are run.
             b->SetDeleteCamGeomBuilderInDestroy(p.Bool());
         }),
         On<CB::SurfaceDriveGeometry>("EraseSet", [](Program& p, CB::SurfaceDriveGeometry* b) {
             // The list is tested before its count, and the count before a position is drawn. The
             // entry is erased with true as the second argument, where the curve lists pass false.
             if (UICOMPJA_list* sets = b->GetGeometryJaList(); sets && sets->count() > 0)
                 sets->erase(p.Pick(sets->count()), true);
         }),
         On<CB::SurfaceDriveGeometry>("Queries", [](Program& p, CB::SurfaceDriveGeometry* b) {
             // Each result can be left out on its own, so the query runs with both, one or none of
             // the addresses.
             int a = 0, c = 0;
             b->GetValidCustomOption(p.Bool() ? &a : nullptr, p.Bool() ? &c : nullptr);
             b->HasSelectedEntities(), b->IsNextRowAllowed(), b->FindEmptySet(), b->FindGeometrySet(p.Tag());
             // The set may be null or belong to another editor, so the search for the one before
             // it also has to end without a match.
             b->GetPreviousSet(SetOf(p)), b->GetParamObject(), b->GetParamIndex(), b->GetCurrentList();
         }),
     }},
#endif
#if MERROW_CARRIES(SurfaceDriveGeometrySet)
    {"SurfaceDriveGeometrySet", &CB::SurfaceDriveGeometrySetClassId,
     [](Program& p) -> Object* {
         auto* geometry = p.Live<CB::SurfaceDriveGeometry>(CB::SurfaceDriveGeometryClassId);
         // The list is read only when there is an editor, and the node below only when there is a
         // list, so the set is created over null in the remaining cases. It takes the last node,
         // where CreateGeometrySet takes the first.
         RING_header_s* list = geometry ? geometry->GetGeomList() : nullptr;
         return CB::SurfaceDriveGeometrySetFactory::Create(geometry, list && p.Bool() ? list->last : nullptr);
     },
     {
         On<CB::SurfaceDriveGeometrySet>("SetSurface",
                                         [](Program& p, CB::SurfaceDriveGeometrySet* b) { b->SetSurface(Surface(p)); }),
         On<CB::SurfaceDriveGeometrySet>("SetPlace", [](Program& p, CB::SurfaceDriveGeometrySet* b) {
             // Row and column are set separately from the surface and without a look at the other
             // sets, so two sets can claim the same place.
             b->SetDriveRow(p.Pick(4));
             b->SetDriveColumn(p.Pick(4));
         }),
         On<CB::SurfaceDriveGeometrySet>("SetDriveData", [](Program& p, CB::SurfaceDriveGeometrySet* b) {
             // The limit of 4 is the same for the orientations, the boundary values and the reads
             // in the next call.
             b->SetDriveOrient(p.Index(4), p.Int());
             b->SetDriveBndData(p.Index(4), p.Double());
         }),
         On<CB::SurfaceDriveGeometrySet>("GetDriveData", [](Program& p, CB::SurfaceDriveGeometrySet* b) {
             b->GetDriveOrient(p.Index(4)), b->GetDriveBndData(p.Index(4));
         }),
         On<CB::SurfaceDriveGeometrySet>("SetCustomData", [](Program& p, CB::SurfaceDriveGeometrySet* b) {
             // The switches and their values are drawn apart, so a custom value is also set while
             // its switch is off. Both tolerances are 0.01 four times in five, which gives
             // repeated equal values.
             b->SetCustomTolerance(p.Bool());
             b->SetIntol(p.Chance(80) ? 0.01 : p.Double());
             b->SetOuttol(p.Chance(80) ? 0.01 : p.Double());
             b->SetCustomStock(p.Bool());
             b->SetInitialStock(p.Double());
             b->SetDriveStock(p.Double());
             b->SetSafeClearance(p.Double());
             b->SetCustomFeed(p.Bool());
             b->SetFeedValue(p.Double());
             b->SetFeedUnit(p.Int());
         }),
         On<CB::SurfaceDriveGeometrySet>("Notify", [](Program& p, CB::SurfaceDriveGeometrySet* b) {
             // The conditional picks one of two calls without a result, so a set is told of a
             // change that this row has not made.
             p.Bool() ? b->NotifyCustomDataChanged() : b->NotifySurfaceChanged();
         }),
         On<CB::SurfaceDriveGeometrySet>("InitCustomData", [](Program& p, CB::SurfaceDriveGeometrySet* b) {
             // The adapter is any live one, not necessarily that of the set's editor, or null.
             b->InitCustomData(p.Live<CB::CamGeometry>(CB::CamGeometryClassId));
         }),
         On<CB::SurfaceDriveGeometrySet>("ReadItemData", [](Program& p, CB::SurfaceDriveGeometrySet* b) {
             // Takes the first item of any live adapter, so a set also reads data from geometry
             // that is not its own.
             auto* adapter = p.Live<CB::CamGeometry>(CB::CamGeometryClassId);
             RING_header_s* list = adapter ? adapter->GetGeomList() : nullptr;
             RING_node_s* node = list ? list->first : nullptr;
             // The item data are asked for only with a node at hand; otherwise both arguments are
             // null.
             b->ReadItemData(node ? CB::GEOMETRY__GetItemAppData(node) : nullptr, node);
         }),
     }},
#endif
});


// The surface-area drive and its items: a contouring operation as DriveOf gives it, or now and then a new one of
// code 30 or 35 whose surface-area data have surfaces, readiness, directions and an interpolated tool axis.
#if MERROW_CARRIES(DmSurfBuilder) || MERROW_CARRIES(DmSurfSelectCutDirCiBuilder) || MERROW_CARRIES(DmSurfStepoverCiBuilder) || MERROW_CARRIES(FlipMaterialCiBuilder)
PARAM* SurfaceArea(Program& p)
{
    // Six times in ten the work is left to DriveOf, half of whose results are general operations.
    // Full surface data therefore come from the branch below.
    if (!p.Chance(40))
        return DriveOf(p, 30);
    auto* s = static_cast<SCOPR*>(HOST_create_param(SCOPR::ClassId, "SA", nullptr));
    p.TakeOver(s);
    // 30 or 35. The unchecked cast to surface-area data below depends on both codes giving such
    // data, so another code cannot be added here alone.
    SCOPR_change_dpm(s, p.Chance(80) ? 30 : 35);
    s->set_int(373, 0);
    // 1 to 4 four times in five. The two doubles that follow are 0.01 seven times in ten each, so
    // they are often equal.
    s->set_int(1763, p.Chance(80) ? 1 + p.Pick(4) : p.Int());
    s->set_real(1761, p.Chance(70) ? 0.01 : p.Double());
    s->set_real(1762, p.Chance(70) ? 0.01 : p.Double());
    auto* d = static_cast<DPMSA*>(SCOPR_ask_dpm(s));
    std::vector<tag_t> surfaces;
    // 0 to 3 surfaces, with the count drawn once. Some tags are no faces and some faces are set to
    // fail, so the list can hold entries that cannot be turned into a grid.
    for (int i = p.Pick(4); i > 0; --i)
        surfaces.push_back(Surface(p));
    // Pairs of 0 and 1, except that the second value is any double one time in five.
    const double fractions[6] = {0, p.Chance(80) ? 1 : p.Double(), 0, 1, 0, 1};
    HOST_dpmsa_set_surfaces(d, surfaces, fractions, p.Pick(5));
    // Drawn without regard to the surfaces, so the data can be marked as ready while the list is
    // empty, and the other way round.
    HOST_dpmsa_set_ready(d, p.Bool());
    // 10 or 20 four times in five: Pick(2) adds 0 or 10 to the first 10.
    d->set_int(1759, p.Chance(80) ? 10 + 10 * p.Pick(2) : p.Int());
    // 1 to 4 four times in five, and the same for the stepover, drawn separately, so the two
    // directions can be equal.
    SCOPR_set_cut_direction(s, p.Chance(80) ? 1 + p.Pick(4) : p.Int());
    SCOPR_set_stepover_direction(s, p.Chance(80) ? 1 + p.Pick(4) : p.Int());
    // Four of the five are 0 to 19; just the third is unrestricted one time in five, so that an
    // extreme value can be traced to one place.
    const int points[5] = {p.Pick(20), p.Pick(20), p.Chance(80) ? p.Pick(20) : p.Int(), p.Pick(20), p.Pick(20)};
    SCOPR_set_step_points(s, points);
    if (p.Chance(50)) {
        // 60 seven times in ten, else 0 to 13. The two points below are stored in either case, so
        // they are also there for a type other than 60.
        HOST_set_taxds_type(d, p.Chance(70) ? 60 : p.Pick(14));
        HOST_dpmsa_set_intp_points(d, {p.Tag(), p.Tag()});
    }
    return s;
}

// Null as long as no surface-area drive is alive, which the rows of its items hand on or replace.
CB::DmSurfBuilder* SurfDrive(Program& p) { return p.Live<CB::DmSurfBuilder>(CB::DmSurfBuilderClassId); }

#endif
const bool g_surfaceArea = mtest::random::Register({
#if MERROW_CARRIES(DmSurfBuilder)
    {"DmSurfBuilder", &CB::DmSurfBuilderClassId,
     [](Program& p) -> Object* { return CB::DmSurfBuilderFactory::Create(SurfaceArea(p), RandomContouringOwner(p)); },
     {
         On<CB::DmSurfBuilder>("ToolPosition", [](Program& p, CB::DmSurfBuilder* b) {
             // Four setters that touch the tool position or the material side, one for each call,
             // so that they follow one another in random order over a program. The last takes a
             // plain number, 1 to 4 four times in five.
             switch (p.Pick(4)) {
             case 0: b->SetToolPosition(p.Enum<CB::JA_DM_SURF_BUILDER_tool_position_type>(2)); break;
             case 1: b->SetMatSide(p.Enum<CB::JA_DM_SURF_BUILDER_mat_side_type>(2)); break;
             case 2: b->SetMaterialSide(p.Pick(3)); break;
             default: b->SetToolPositionValue(p.Chance(80) ? 1 + p.Pick(4) : p.Int()); break;
             }
         }),
         On<CB::DmSurfBuilder>("SetValues", [](Program& p, CB::DmSurfBuilder* b) {
             // The limits differ with the enum: 4 for the avoidance and 2 for the step and the cut
             // area.
             b->SetDriveAvoidance(p.Enum<CB::JA_DM_SURF_BUILDER_gouge_action_type>(4));
             b->SetStepMethod(p.Enum<CB::JA_DM_SURF_BUILDER_dm_surf_cut_step_type>(2));
             b->SetBndMethod(p.Enum<CB::JA_DM_SURF_BUILDER_dm_surf_cut_area_type>(2));
             b->SetDmSurfCutAreaSingleFace(p.Bool());
         }),
         On<CB::DmSurfBuilder>("Arrays", [](Program& p, CB::DmSurfBuilder* b) {
             // Full ranges of 0 to 100 with some ends replaced by random doubles, so whole and odd
             // areas are both set. The fifth value is 0 here, while the fourth is 100.
             double percentages[6] = {0, 100, p.Double(), 100, 0, p.Chance(70) ? 100 : p.Double()};
             int points[5] = {p.Pick(20), p.Chance(80) ? p.Pick(20) : p.Int(), p.Int(), p.Pick(9), p.Pick(9)};
             // Two setters take the same array, and one of them is picked for each call. They
             // share it with the getter below, which runs after the setter and may overwrite it.
             p.Bool() ? b->SetCutPerc(p.Chance(90) ? percentages : nullptr)
                      : b->SetCutPercentage(p.Chance(90) ? percentages : nullptr);
             b->SetStepPoints(p.Chance(90) ? points : nullptr);
             b->GetCutPercentage(p.Chance(90) ? percentages : nullptr);
             b->GetStepPoints(p.Chance(90) ? points : nullptr);
         }),
         On<CB::DmSurfBuilder>("SetCutDirection", [](Program& p, CB::DmSurfBuilder* b) {
             // 1 to 8 nine times in ten, twice the range of the stepover direction below and of
             // the 1 to 4 that SurfaceArea stores.
             b->SetCutDirection(p.Chance(90) ? 1 + p.Pick(8) : p.Int());
         }),
         On<CB::DmSurfBuilder>("SetStepoverDirection", [](Program& p, CB::DmSurfBuilder* b) {
             b->SetStepoverDirection(p.Chance(80) ? 1 + p.Pick(4) : p.Int());
         }),
         On<CB::DmSurfBuilder>("SetGeomList", [](Program& p, CB::DmSurfBuilder* b) {
             // The data's own list, none, or a new grid list in the data's pool.
             auto* dpm = dynamic_cast<DPMSA*>(b->GetDpm());
             void* list = b->GetGeomList();
             if (dpm && p.Chance(30)) {
                 // The list is created in the pool of the drive data, the place where the
                 // builder's own list would be expected, so this row does not have to free it. It
                 // gets 0 to 2 empty items.
                 list = SGRID_create_init_list(0.001, 0, DPM_ask_pool(dpm));
                 for (int i = p.Pick(3); i > 0; --i)
                     CAMGEOM_create_item(static_cast<RING_header_s*>(list));
             }
             // One time in ten null is set even after a new list has been made.
             b->SetGeomList(p.Chance(90) ? list : nullptr);
         }),
         On<CB::DmSurfBuilder>("UpdateIntp", [](Program&, CB::DmSurfBuilder* b) { b->UpdateIntp(); }),
         On<CB::DmSurfBuilder>("ApplyToolPosition", [](Program& p, CB::DmSurfBuilder* b) {
             // A static function that works on the items of the list alone, here the builder's own
             // list, which can be null.
             CB::DmSurfBuilder::ApplyToolPositionToSurfaceItems(static_cast<RING_header_s*>(b->GetGeomList()),
                                                                p.Bool());
         }),
         On<CB::DmSurfBuilder>("Callbacks", [](Program& p, CB::DmSurfBuilder* b) {
             CB::SurfaceDriveGeometry* geometry = b->GetDriveGeometry();
             // The chance stands first and is drawn even without an editor, unlike the tests of
             // live objects elsewhere. With an editor, 80 of 100 calls use its adapter; the rest
             // take any live adapter or null.
             CB::ICamGeometry* adapter =
                 p.Chance(80) && geometry ? geometry->GetCamGeomBuilder()
                                          : p.Live<CB::CamGeometry>(CB::CamGeometryClassId);
             // Both functions are static and get just the adapter, so they have to find the drive
             // through it.
             p.Bool() ? CB::DmSurfBuilder::InitializeDriveGeometryDefaults(adapter)
                      : CB::DmSurfBuilder::ResetDriveSurfaceList(adapter);
         }),
         On<CB::DmSurfBuilder>("Getters", [](Program&, CB::DmSurfBuilder* b) {
             // Reads the position and the side through both the enum getters and the plain ones,
             // so the two views of the same state are asked for together.
             b->GetToolPosition(), b->GetMatSide(), b->GetMaterialSide(), b->GetToolPositionValue(),
                 b->GetDriveAvoidance(), b->GetStepMethod(), b->GetBndMethod(), b->GetCutDirection(),
                 b->GetDriveGeometry(), b->GetDmDriveMethod(), b->GetParamObj(), b->GetDmCutPattern(), b->GetDpm(),
                 b->GetStockDriveBuilder(), b->GetStepIntolBuilder(), b->GetStepOuttolBuilder(),
                 b->GetStepoverCiBuilder(), b->GetFlipMaterialCiBuilder(), b->GetSurfCutDirCiBuilder(),
                 b->GetDmSurfCutAreaSingleFace();
         }),
     },
     // The data's gouge action, read again without undo logging by design.
     {"m_driveAvoidance"},
     CamGeometryObject},
#endif
#if MERROW_CARRIES(DmSurfSelectCutDirCiBuilder)
    {"DmSurfSelectCutDirCiBuilder", &CB::DmSurfSelectCutDirCiBuilderClassId,
     [](Program& p) -> Object* {
         // The cast gives both arms the same base type. One time in five the item is created over
         // the test drive, which offers the interface but no step points or percentages; either
         // search can give null.
         return CB::DmSurfSelectCutDirCiBuilderFactory::Create(
             p.Chance(80) ? static_cast<JAX_BASE_BUILDER*>(SurfDrive(p))
                          : p.Live<JAX_BASE_BUILDER>(CB::RandomSurfDriveClassId));
     },
     {
         On<CB::DmSurfSelectCutDirCiBuilder>("SetReverseRacetrack", [](Program& p, CB::DmSurfSelectCutDirCiBuilder* b) {
             b->SetReverseRacetrack(p.Bool());
         }),
         On<CB::DmSurfSelectCutDirCiBuilder>("Getters", [](Program&, CB::DmSurfSelectCutDirCiBuilder* b) {
             // Asks for the interface and the surface data as well as the flag, so the way through
             // the owner is taken even for an owner that lacks them.
             b->GetReverseRacetrack(), b->GetInterfaceBuilder(), b->GetDpmsaObject();
         }),
     }},
#endif
#if MERROW_CARRIES(DmSurfStepoverCiBuilder)
    {"DmSurfStepoverCiBuilder", &CB::DmSurfStepoverCiBuilderClassId,
     [](Program& p) -> Object* {
         // The stepover builder is any live one or null, although the operation beside it may have
         // its own.
         return CB::DmSurfStepoverCiBuilderFactory::Create(
             SurfaceArea(p), p.Live<CB::MillingStepoverBuilder>(CB::MillingStepoverBuilderClassId));
     },
     {
         On<CB::DmSurfStepoverCiBuilder>("GetStepoverBuilder",
                                         [](Program&, CB::DmSurfStepoverCiBuilder* b) { b->GetStepoverBuilder(); }),
     }},
#endif
#if MERROW_CARRIES(FlipMaterialCiBuilder)
    {"FlipMaterialCiBuilder", &CB::FlipMaterialCiBuilderClassId,
     [](Program& p) -> Object* {
         // Each argument can be null on its own: the parameter object one time in ten, the drive
         // one time in five and also when no surface-area drive is alive.
         return CB::FlipMaterialCiBuilderFactory::Create(p.Chance(90) ? SurfaceArea(p) : nullptr,
                                                         p.Chance(80) ? SurfDrive(p) : nullptr);
     },
     {
         On<CB::FlipMaterialCiBuilder>("SetISurfBuilder", [](Program& p, CB::FlipMaterialCiBuilder* b) {
             // The drive is converted to its interface, and a null drive stays null in the
             // conversion. In half of the calls the link is cleared, so GetISurfBuilder is also
             // called on an item without a drive.
             b->SetISurfBuilder(p.Chance(50) ? static_cast<CB::ISurfBuilder*>(SurfDrive(p)) : nullptr);
         }),
         On<CB::FlipMaterialCiBuilder>("GetISurfBuilder",
                                       [](Program&, CB::FlipMaterialCiBuilder* b) { b->GetISurfBuilder(); }),
     }},
#endif
});

} // namespace
