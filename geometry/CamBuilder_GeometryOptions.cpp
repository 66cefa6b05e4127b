/*
 * Turns a geometry type into the settings of its selection dialog. The type indexes a constant
 * table whose rows mix fixed numbers with functions that ask for the current default, and
 * InitCreate stores the chosen row in the object's attributes. The table is positional, so a new
 * type needs its row at the index equal to its value. The Has... methods work on something else:
 * the custom option bits, which InitCreate leaves alone and which must be set before their answers
 * mean anything.
 */
#include "geometry/CamBuilder_GeometryOptions.hpp"
#include "ambrel/customer_defaults.hpp"
#include "corvane/operations.hpp"
#include "corvane/preferences.hpp"
#include "geometry/CamBuilder_ICamGeometry.hpp"

namespace VORN::CamBuilder {

namespace {
using Default = int (*)();

// The dialog settings of one geometry type; the selection type and the rules come from the session's and the
// site's defaults where the type has them.
struct TypeSettings {
    const char* title;
    const char* cue;
    const char* helpContext; // null: none
    // The three defaults are functions and not numbers, so they are asked for when an options
    // object is created; the table itself can stay constexpr.
    Default selectionType;
    Default faceRule;
    Default curveRule;
    int geometrySubTypes;
    int featureSubTypes;
    int filterTypes;
};

// Wraps a constant as a function without arguments, so that a row can give a fixed value where
// another row asks for a default.
template <int V>
int Fixed()
{
    return V;
}
// Adapts a query to the Default signature. The cast lets queries that return an enumeration share
// the column with those that return int.
template <auto Ask>
int From()
{
    return static_cast<int>(Ask());
}

// Both filter bits, 1 | 2 = 3; kGeometryOnly is 1 and so leaves features out.
constexpr int kAnyGeometry = GeometryOptions::GeometryFilter | GeometryOptions::FeatureFilter;
constexpr int kGeometryOnly = GeometryOptions::GeometryFilter;

// By ui_geom_type 0 to 11.
constexpr TypeSettings kTypes[] = {
    {"Part Geometry", "Select Part Geometry", "UI_CAM_PART_GEOM", From<CP_ask_part_geom_type>,
     From<CCD_ask_part_faceSIRule>, From<CCD_ask_part_curveSIRule>, 191, 5, kAnyGeometry},
    {"Drive Geometry", "Select Drive Geometry", "UI_CAM_DRIVE_GEOM", From<CP_ask_surface_area_drive_geom_type>,
     From<CCD_ask_surfaceAreaDrive_faceSIRule>, Fixed<1>, 129, 0, kGeometryOnly},
    {"Check Geometry", "Select Check Geometry", "UI_CAM_CHECK_GEOM", From<CP_ask_check_geom_type>,
     From<CCD_ask_check_faceSIRule>, From<CCD_ask_check_curveSIRule>, 191, 5, kGeometryOnly},
    {"Blank Geometry", "Select Blank Geometry", "UI_CAM_BLANK_GEOM", From<CP_ask_blank_geom_type>,
     From<CCD_ask_blank_faceSIRule>, From<CCD_ask_blank_curveSIRule>, 191, 5, kAnyGeometry},
    {"Trim Geometry", "Select Trim Geometry", nullptr, Fixed<6>, Fixed<1>, Fixed<1>, 191, 5, kAnyGeometry},
    {"Cut Area", "Select Cut Area Geometry", "UI_CAM_CUT_AREA_GEOM", From<CP_ask_cutArea_geom_type>,
     From<CCD_ask_cutArea_faceSIRule>, From<CCD_ask_cutArea_curveSIRule>, 61, 4, kAnyGeometry},
    {"Drive Area", "Select Drive Area Geometry", nullptr, Fixed<6>, Fixed<1>, Fixed<1>, 63, 5, kAnyGeometry},
    {"Wall Geometry", "Select Wall Geometry", "UI_CAM_WALL_GEOM_SELECT", From<CP_ask_wall_geom_type>,
     From<CCD_ask_walls_faceSIRule>, Fixed<1>, 41, 4, kAnyGeometry},
    {"Part Geometry", "Select Part Geometry", "UI_CAM_PART_GEOM", From<CP_ask_part_geom_type>,
     From<CCD_ask_part_faceSIRule>, From<CCD_ask_part_curveSIRule>, 44, 0, kAnyGeometry},
    {"Check Geometry", "Select Check Geometry", "UI_CAM_CHECK_GEOM", From<CP_ask_check_geom_type>,
     From<CCD_ask_check_faceSIRule>, From<CCD_ask_check_curveSIRule>, 44, 5, kGeometryOnly},
    {"Auxiliary Floor Geometry", "Select Auxiliary Floor Geometry", "UI_CAM_AUX_FLOOR_GEOM",
     From<CP_ask_aux_floor_geom_type>, From<CCD_ask_auxfloor_faceSIRule>, Fixed<1>, 41, 4, kAnyGeometry},
    {"Floor Geometry", "Select Floor Geometry", "UI_CAM_FLOOR_GEOM", Fixed<6>, Fixed<1>, Fixed<1>, 9, 0,
     kGeometryOnly},
};
// Stands in for a type outside the table. Its function pointers are set, so InitCreate can call
// them without a test, while the null texts are skipped.
constexpr TypeSettings kUnknownType = {nullptr, nullptr, nullptr, Fixed<6>, Fixed<1>, Fixed<1>, 0, 0, 0};

// Must stay the index of the "Wall Geometry" row in kTypes.
constexpr int kWallGeometry = 7;
// Custom options the dialog takes as custom parameters.
constexpr int kValidCustomParameters = ICamGeometry::CustomTolerances | ICamGeometry::CustomStocks |
                                       ICamGeometry::CustomFeed | ICamGeometry::FurtherCustomParameter |
                                       ICamGeometry::PartOffset;
// Pins the combined mask, so a changed value of one of these options that alters it stops the
// build.
static_assert(kValidCustomParameters == 0x809a);
} // namespace

void GeometryOptions::InitCreate(ui_geom_type type, PARAM* param)
{
    // Checks both ends because the enumeration can carry other integers: -1 and 12 both fall back
    // to kUnknownType, 11 is the last row.
    const bool known = type >= 0 && type < static_cast<int>(std::size(kTypes));
    const TypeSettings& s = known ? kTypes[type] : kUnknownType;
    // Null texts are not stored, so the attribute keeps what it had; the filters below are written
    // in every case, with 0 for an unknown type.
    if (s.title)
        SetTitle(s.title);
    if (s.cue)
        SetCue(s.cue);
    if (s.helpContext)
        SetHelpContext(s.helpContext);
    SetFilterTypes(s.filterTypes);
    SetFilterGeometrySubTypes(s.geometrySubTypes);
    SetFilterFeatureSubTypes(s.featureSubTypes);
    // The defaults are read here once and stored. A default that changes later does not reach this
    // object.
    SetDefaultSelectionType(s.selectionType());
    OM_set_int(this, m_faceMethodAttId, s.faceRule());
    OM_set_int(this, m_wireFrameMethodAttId, s.curveRule());
    if (type == kWallGeometry) {
        // Switched on first, then taken back for one operation class, so a null param leaves the
        // button on.
        SetPreselectButton(true);
        // Planar milling has no walls to preselect.
        if (param && OM::IsSubClass(param->GetClassId(), PMOP_pm::ClassId))
            SetPreselectButton(false);
    }
}

// True when at least one of the given bits is set, not when all are; HasCustomDataColumn relies on
// this with its combined mask.
bool GeometryOptions::HasCustomOption(int bits) const { return (OM_ask_int(this, m_customOptionsAttId) & bits) != 0; }

bool GeometryOptions::HasTypeGroup() const { return HasCustomOption(ICamGeometry::TypeGroup); }
bool GeometryOptions::HasTopology() const { return HasCustomOption(ICamGeometry::Topology); }
bool GeometryOptions::HasToolPosition() const { return HasCustomOption(ICamGeometry::ToolPositionShown); }
bool GeometryOptions::HasDraftAngle() const { return HasCustomOption(ICamGeometry::DraftAngle); }
bool GeometryOptions::HasStartNextRow() const { return HasCustomOption(ICamGeometry::Orientation); }
bool GeometryOptions::HasMaterialSide() const { return HasCustomOption(ICamGeometry::MaterialSide); }

bool GeometryOptions::HasCustomDataColumn() const
{
    // One of these four is enough. FurtherCustomParameter is not among them, although
    // kValidCustomParameters has it.
    return HasCustomOption(ICamGeometry::CustomTolerances | ICamGeometry::CustomStocks | ICamGeometry::CustomFeed |
                           ICamGeometry::PartOffset);
}

int GeometryOptions::GetValidCustomParameters()
{
    // Drops the options outside the mask: 0x0013 & 0x809a leaves 0x0012.
    return OM_ask_int(this, m_customOptionsAttId) & kValidCustomParameters;
}

} // namespace VORN::CamBuilder
