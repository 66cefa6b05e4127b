// Rows of the random program (tests/framework/test_random_program.cpp) for the geometry groups and the drilling
// top and bottom surfaces.
#include "merrow_carries.hpp"
#include "corvane/param.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "dostrel/error.hpp"
#if MERROW_CARRIES(DrillGeomBuilder)
#include "groups_tools/CamBuilder_DrillGeomBuilder.hpp"
#endif
#include "groups_tools/CamBuilder_FeatureBasedGeomBuilder.hpp"
#include "groups_tools/CamBuilder_FeatureGeomBuilder.hpp"
#include "groups_tools/CamBuilder_MillAreaGeomBuilder.hpp"
#include "groups_tools/CamBuilder_MillBoundaryGeomBuilder.hpp"
#include "groups_tools/CamBuilder_MillGeomBuilder.hpp"
#include "groups_tools/CamBuilder_MillTextGeomBuilder.hpp"
#include "groups_tools/CamBuilder_MillVolumeGeomBuilder.hpp"
#include "hambry/pt2ptp.hpp"
#if MERROW_CARRIES(DrillSurfaceBuilder)
#include "holes/CamBuilder_DrillSurfaceBuilder.hpp"
#endif
#if MERROW_CARRIES(DrillSurfacePlane)
#include "holes/CamBuilder_DrillSurfacePlane.hpp"
#endif
#include "lurrin/plane.hpp"
#include "support/random_program.hpp"
#include "wendal/wcs.hpp"

// The drilling group and its surfaces.
#define RANDOM_GEOMETRY_GROUPS_DRILLING                                                                              \
    (MERROW_CARRIES(DrillGeomBuilder) || MERROW_CARRIES(DrillSurfaceBuilder) || MERROW_CARRIES(DrillSurfacePlane))

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;
using mtest::random::TreeWrites;

// Source of the argument for the four offset setters of the FeatureGeomBuilder row. The type in
// the angle brackets and the class id are given separately and have to name the same class, so
// change them together.
CB::InheritableDoubleBuilder* AnOffset(Program& p)
{
    return p.Live<CB::InheritableDoubleBuilder>(CB::InheritableDoubleBuilderClassId);
}

#if RANDOM_GEOMETRY_GROUPS_DRILLING
// A new plane the caller keeps unless an item takes it.
tag_t APlane(Program& p, double normalY)
{
    // The origin lies on the Z axis at a random height. The Z part of the normal is fixed at 1, so
    // the normal can't be a zero vector whatever normalY is: 0 gives a horizontal plane, 1 gives
    // one tilted by 45 degrees.
    const tag_t plane = HOST_create_plane({0, 0, p.Double()}, {0, normalY, 1});
    // TakeOver wants the object, not its tag, so the tag is resolved first. The callers still need
    // the tag, to put it in an item or pass it to a setter.
    p.TakeOver(TAG_ask_pointer_of_tag(plane)->AsTaggedObject());
    return plane;
}


// A group whose surfaces hold something: a plane or a face, with the type item to match, mostly. Every drilling
// builder (the group's, its surfaces' and their planes') commits the surface items whatever they held: the program
// takes over what the tree put there, as the host would never keep events in them.
PARAM* Drilling(Program& p)
{
    // The result can be null. The two blocks that touch items test for it, while the WCS step
    // below doesn't depend on it.
    PARAM* param = p.Param(NCGRP::ClassId);
    // Lives until the function returns, so the reads of the old content, the new item values and
    // the WCS change all happen during its lifetime. Keep it ahead of them.
    const TreeWrites tree;
    if (param)
        for (int item : {856, 857})
            if (auto* held = dynamic_cast<Object*>(TAG_ask_pointer_of_tag(param->ask_tag(item))))
                p.TakeOver(held);
    // What the tree put in a surface item stays there.
    if (const int item = p.Bool() ? 856 : 857; param && p.Chance(50) && !param->ask_tag(item)) {
        // The type item is paired with the surface item: 856 goes with 3011 and 857 with 3012. Its
        // value, 0 to 3, is drawn independently of what the next line stores, so type and content
        // can also disagree.
        param->set_int(item == 856 ? 3011 : 3012, p.Pick(4));
        // Reached only when the surface item is empty, so nothing already held is overwritten.
        // Half the time it gets a new plane with a random tilt, otherwise a tag drawn by the
        // program.
        param->set_tag(item, p.Chance(50) ? APlane(p, p.Double()) : p.Tag());
    }
    // One time in five the work coordinate system moves too, so builders also meet one that
    // differs from the absolute system.
    if (p.Chance(20)) {
        const double origin[3] = {0, 0, p.Double()};
        // The axes in cyclic order: a single 1 in each row and column and a determinant of 1, so
        // this is a pure rotation without mirroring. With the identity matrix instead, only the
        // origin can differ from absolute.
        const double matrix[9] = {0, 1, 0, 0, 0, 1, 1, 0, 0};
        const double absolute[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        HOST_set_wcs(origin, p.Bool() ? matrix : absolute);
    }
    // May be null, which callers have to allow for before reading items from it.
    return param;
}
#endif

using B = CB::FeatureGeomBuilder;

// The constant exists for its initializer: Register runs during static initialization and receives
// the whole table. A row gives a name, a class id, a function that creates the object and a list
// of named steps. An empty list means the row adds no steps of its own. The DrillSurfaceBuilder
// row goes on with a further empty list and a predicate on objects.
const bool g_geometryGroups = mtest::random::Register({
    {"FeatureGeomBuilder", &CB::FeatureGeomBuilderClassId,
     [](Program& p) -> Object* { return CB::FeatureGeomBuilderFactory::Create(p.Param(NCGRP::ClassId)); },
     {
         On<B>("SetPartMaterialBuilder", [](Program& p, B* b) { b->SetPartMaterialBuilder(p.Tag()); }),
         On<B>("SetPartOffsetBuilder", [](Program& p, B* b) { b->SetPartOffsetBuilder(AnOffset(p)); }),
         On<B>("SetBlankOffsetBuilder", [](Program& p, B* b) { b->SetBlankOffsetBuilder(AnOffset(p)); }),
         On<B>("SetCheckOffsetBuilder", [](Program& p, B* b) { b->SetCheckOffsetBuilder(AnOffset(p)); }),
         On<B>("SetTrimOffsetBuilder", [](Program& p, B* b) { b->SetTrimOffsetBuilder(AnOffset(p)); }),
         On<B>("GetGeometry", [](Program& p, B* b) {
             // Mostly 3000 to 3017, since Pick(18) gives 0 to 17. The other 30 percent pass an
             // arbitrary integer, to cover numbers outside that range.
             b->GetGeometry(p.Chance(70) ? 3000 + p.Pick(18) : p.Int());
         }),
         On<B>("Getters", [](Program&, B* b) {
             // The comma operator runs the getters from left to right and drops their results. The
             // calls themselves are what this step exercises.
             b->GetPartMaterialBuilder(), b->GetGeometryCiBuilder(), b->GetLayoutCiBuilder(), b->GetPartOffsetBuilder(),
                 b->GetBlankOffsetBuilder(), b->GetCheckOffsetBuilder(), b->GetTrimOffsetBuilder();
         }),
     }},
    {"MillGeomBuilder", &CB::MillGeomBuilderClassId,
     [](Program& p) -> Object* { return CB::MillGeomBuilderFactory::Create(p.Param(NCGRP::ClassId)); },
     {}},
    {"MillAreaGeomBuilder", &CB::MillAreaGeomBuilderClassId,
     [](Program& p) -> Object* { return CB::MillAreaGeomBuilderFactory::Create(p.Param(NCGRP::ClassId)); },
     {}},
    {"MillVolumeGeomBuilder", &CB::MillVolumeGeomBuilderClassId,
     [](Program& p) -> Object* { return CB::MillVolumeGeomBuilderFactory::Create(p.Param(NCGRP::ClassId)); },
     {}},
    {"MillBoundaryGeomBuilder", &CB::MillBoundaryGeomBuilderClassId,
     [](Program& p) -> Object* { return CB::MillBoundaryGeomBuilderFactory::Create(p.Param(NCGRP::ClassId)); },
     {}},
    {"MillTextGeomBuilder", &CB::MillTextGeomBuilderClassId,
     [](Program& p) -> Object* { return CB::MillTextGeomBuilderFactory::Create(p.Param(NCGRP::ClassId)); },
     {}},
    {"FeatureBasedGeomBuilder", &CB::FeatureBasedGeomBuilderClassId,
     [](Program& p) -> Object* { return CB::FeatureBasedGeomBuilderFactory::Create(p.Param(NCGRP::ClassId)); },
     {
         On<CB::FeatureBasedGeomBuilder>("SetGeomParentStringValue", [](Program& p, CB::FeatureBasedGeomBuilder* b) {
             b->SetGeomParentStringValue(p.Text());
         }),
         On<CB::FeatureBasedGeomBuilder>("SetFeatureTypesStringArrayCount",
                                         [](Program& p, CB::FeatureBasedGeomBuilder* b) {
                                             // The count goes in as drawn, with no clamping here,
                                             // so the setter has to cope with whatever Int()
                                             // yields.
                                             b->SetFeatureTypesStringArrayCount(p.Int());
                                         }),
         On<CB::FeatureBasedGeomBuilder>("Getters", [](Program&, CB::FeatureBasedGeomBuilder* b) {
             b->GetGeomParentStringValue(), b->GetFeatureTypesStringArrayCount();
         }),
     }},
#if MERROW_CARRIES(DrillGeomBuilder) && MERROW_CARRIES(DrillSurfaceBuilder)
    {"DrillGeomBuilder", &CB::DrillGeomBuilderClassId,
     [](Program& p) -> Object* { return CB::DrillGeomBuilderFactory::Create(Drilling(p)); },
     {
         On<CB::DrillGeomBuilder>("SetToolAxisType",
                                  [](Program& p, CB::DrillGeomBuilder* b) { b->SetToolAxisType(p.Int()); }),
         On<CB::DrillGeomBuilder>("SetToolAxisAsArcAxis",
                                  [](Program& p, CB::DrillGeomBuilder* b) { b->SetToolAxisAsArcAxis(p.Int()); }),
         On<CB::DrillGeomBuilder>("SetToolAxisVector",
                                  [](Program& p, CB::DrillGeomBuilder* b) { b->SetToolAxisVector(p.Tag()); }),
         On<CB::DrillGeomBuilder>("EditPointToPointRecord", [](Program& p, CB::DrillGeomBuilder*) {
             // This step changes the global record and not the builder, hence the unnamed
             // parameter. The order of the two draws matters for repeatability: swapping the lines
             // would give each field the other's value from the same random sequence.
             pt2ptp.item855 = p.Double();
             pt2ptp.item854 = p.Double();
         }),
         On<CB::DrillGeomBuilder>("Getters", [](Program&, CB::DrillGeomBuilder* b) {
             b->GetToolAxisType(), b->GetToolAxisAsArcAxis(), b->GetToolAxisVector(), b->GetTopSurfaceBuilder(),
                 b->GetBottomSurfaceBuilder();
         }),
     }},
#endif
#if MERROW_CARRIES(DrillSurfaceBuilder) && MERROW_CARRIES(DrillSurfacePlane)
    {"DrillSurfaceBuilder", &CB::DrillSurfaceBuilderClassId,
     [](Program& p) -> Object* {
         // Its commit writes the surface over what the item held, which the program takes over (an item of any
         // kind now and then: an event slot's entity too).
         PARAM* drilling = Drilling(p);
         // Pick(2) gives 0 or 1, so 70 percent of the draws land on 856 or 857. The rest can be
         // any integer, including items that hold no tag.
         const int item = p.Chance(70) ? 856 + p.Pick(2) : p.Int();
         // Starts as the null tag so that it still has a defined value when ask_tag throws below.
         tag_t held = NULL_TAG;
         try {
             // A null param is not asked at all. An exception is swallowed here so that Create is
             // still reached with the same item and its own error handling gets exercised.
             held = drilling ? drilling->ask_tag(item) : NULL_TAG;
         } catch (const VORN::ERROR::Exception&) { // no tag item: the builder raises too
         }
         // Drilling() may have refilled 856 or 857 after emptying its list of former content, and
         // other items were never looked at there, so the chosen item is checked again. A plane
         // from APlane can therefore reach TakeOver a second time. The cast gives null for
         // anything that isn't an Object, which skips the step.
         if (auto* object = dynamic_cast<Object*>(TAG_ask_pointer_of_tag(held)))
             p.TakeOver(object);
         // Comes after the takeover, because a later commit of this builder replaces what the item
         // held.
         return CB::DrillSurfaceBuilderFactory::Create(drilling, item);
     },
     {
         On<CB::DrillSurfaceBuilder>("SetSurface", [](Program& p, CB::DrillSurfaceBuilder* b) {
             // A normalY of 0 makes the normal (0, 0, 1), so these planes are horizontal, unlike
             // the tilted ones that Drilling() puts in the items.
             b->SetSurface(p.Chance(50) ? APlane(p, 0) : p.Tag());
         }),
         On<CB::DrillSurfaceBuilder>("SetSurfaceOption", [](Program& p, CB::DrillSurfaceBuilder* b) {
             b->SetSurfaceOption(p.Enum<CB::JA_DRILL_SURFACE_BUILDER_surface_type>(4));
         }),
         On<CB::DrillSurfaceBuilder>("SetFace", [](Program& p, CB::DrillSurfaceBuilder* b) { b->SetFace(p.Tag()); }),
         On<CB::DrillSurfaceBuilder>("SetZcConstant",
                                     [](Program& p, CB::DrillSurfaceBuilder* b) { b->SetZcConstant(p.Double()); }),
         On<CB::DrillSurfaceBuilder>("Getters", [](Program&, CB::DrillSurfaceBuilder* b) {
             b->GetSurface(), b->GetSurfaceOption(), b->GetPlaneBuilder(), b->GetFace(), b->GetZcConstant(),
                 b->GetSurfaceIndex(), b->GetSurfaceTypeIndex();
         }),
     },
     {},
     // Each commit of a constant Z makes a plane in the part; the caller keeps those that an item holds.
     [](const VORN::OM::Object* o) {
         // Looks for the object's tag among the recorded plane creations and stops at the first
         // match. Tags are compared, not pointers.
         for (const HOST_PlaneCreation& c : HOST_plane_creations())
             if (c.plane == o->GetObjectTag())
                 return true;
         // Reached for an object that isn't a recorded plane, and also when no creations were
         // recorded.
         return false;
     }},
#endif
#if MERROW_CARRIES(DrillSurfacePlane)
    {"DrillSurfacePlane", &CB::DrillSurfacePlaneClassId,
     [](Program& p) -> Object* {
         // Only the surface items, whose former content Drilling() took over.
         PARAM* drilling = Drilling(p);
         // The item is 856 or 857 and nothing else, so the lookup guarded by try in the
         // DrillSurfaceBuilder row isn't needed here.
         return CB::DrillSurfacePlaneFactory::Create(drilling, 856 + p.Pick(2));
     },
     {}},
#endif
});

} // namespace

#undef RANDOM_GEOMETRY_GROUPS_DRILLING
