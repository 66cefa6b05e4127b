/*
 * Builds a milling area group whose geometry list holds part, check, cut area and wall.
 * MillGeomBuilder::InitCreate calls the virtual CreateGeometryBuilder, so the override here
 * decides the list instead of the blank, part and check one. Validation and commit are inherited
 * and loop over whatever the list holds.
 */
#include "groups_tools/CamBuilder_MillAreaGeomBuilder.hpp"
#include "dostrel/memory.hpp"
#include "geometry/CamBuilder_CamGeometry.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kMaPart = 3000;
constexpr int kMaCheck = 3002;
constexpr int kMaCutArea = 3008;
constexpr int kMaWall = 3017;
} // namespace

char* MillAreaGeomBuilder::ask_journal_class_name() { return SM_string_copy("CAM.MillAreaGeomBuilder"); }

void MillAreaGeomBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "MillAreaGeomBuilder class received no PARAM object.");
    MillGeomBuilder::InitCreate(param);
}

void MillAreaGeomBuilder::CreateGeometryBuilder()
{
    // New elements go behind those already listed: with 2 present they take indices 2 to 5.
    const int first = GetGeomLength();
    SetGeomLength(first + 4);
    SetGeomElement(first, CreateSingleGeometryBuilder(kMaPart));
    SetGeomElement(first + 1, CreateSingleGeometryBuilder(kMaCheck));
    SetGeomElement(first + 2, CreateSingleGeometryBuilder(kMaCutArea));
    SetGeomElement(first + 3, CreateSingleGeometryBuilder(kMaWall));
}

Geometry* MillAreaGeomBuilder::CreateSingleGeometryBuilder(int type)
{
    if (type == kMaPart || type == kMaCheck)
        return MillGeomBuilder::CreateSingleGeometryBuilder(type);
    // Neither of these gets the topology callback, and the wall has no custom options.
    return Wrap(CamGeometryFactory::Create(this, type, type == kMaCutArea ? ICamGeometry::PartOffset : 0), false);
}

} // namespace VORN::CamBuilder
