// Rows of the random program (tests/framework/test_random_program.cpp) for the geometry builders: the smart
// points, directions and planes of the items, the plane items, the geometry adapter, the geometry options and
// the custom loops. Geometry lists of a call live in a pool of the call; faces are any tags with loops given.
#include "corvane/geomlist.hpp"
#include "corvane/items.hpp"
#include "corvane/geomstore.hpp"
#include "corvane/param.hpp"
#include "framework/CamBuilder_ParamBuilder.hpp"
#include "geometry/CamBuilder_CamGeometry.hpp"
#include "geometry/CamBuilder_CamPlane.hpp"
#include "geometry/CamBuilder_CustomLoopSet.hpp"
#include "geometry/CamBuilder_CustomLoops.hpp"
#include "geometry/CamBuilder_GeometryOptions.hpp"
#include "geometry/CamBuilder_GeometrySelectionDataUtils.hpp"
#include "geometry/CamBuilder_LowerLimitPlane.hpp"
#include "geometry/CamBuilder_MultipleSmartPointComps.hpp"
#include "geometry/CamBuilder_SmartClearancePlane.hpp"
#include "geometry/CamBuilder_SmartPlaneCompBuilder.hpp"
#include "geometry/CamBuilder_SmartPointComp.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "hambry/cmem.hpp"
#include "kelmora/list.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/plane.hpp"
#include "lurrin/point.hpp"
#include "ostrane/collector.hpp"
#include "support/random_program.hpp"
// Blank definitions and the blank from an in-process workpiece.
#include "corvane/mill_geom.hpp"
#include "dostrel/memory.hpp"
#include "geometry/CamBuilder_BlankIpwBuilder.hpp"
#include "geometry/CamBuilder_BoundingBlockGeometry.hpp"
#include "geometry/CamBuilder_DerivedBlankBlock.hpp"
#include "geometry/CamBuilder_DerivedBlankDefinition.hpp"
#include "geometry/CamBuilder_GeometryGroup.hpp"
#include "geometry/CamBuilder_ParametricBlank.hpp"
#include "geometry/CamBuilder_PartOffsetGeometry.hpp"
#include "lurrin/csys.hpp"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::ItemOf;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;

// A caller points a smart component at no tag item outside the tree's geometry items: those hold event
// entities, display records, junctions and the like, which the component would write its object over.
bool RandomGeometryEventSlot(int item)
{
    // These nine are exactly the items that PointItem, DirectionItem and PlaneItem list between
    // them. A tag item absent from this table counts as an event slot, and NoEventSlot draws again
    // instead of returning it.
    static const int geometry[] = {200, 1201, 1202, 1203, 1204, 1205, 1206, 6104, 6117};
    // The first slot with a matching index settles the answer. Only single tag items can be event
    // slots: 1203 is in the table and gives false, a tag item outside it gives true, and an item
    // of another type gives false whatever its number.
    for (int slot = 0, n = corvane::ItemSlotCount(); slot < n; ++slot)
        if (const param_index_att_s& att = corvane::ItemAtSlot(slot); att.index == item)
            return att.type == PARAM_TYPE_TAG &&
                   std::find(std::begin(geometry), std::end(geometry), item) == std::end(geometry);
    // A number that no slot carries is no event slot, so NoEventSlot lets it through and builders
    // also meet items that do not exist.
    return false;
}
// Any item but an event slot, or one that names no item.
int NoEventSlot(Program& p, int item)
{
    // Draws until the item is acceptable. The first candidate may come from a narrower draw, but
    // each replacement comes from Item, so the result need not keep the type asked for in OneOf.
    while (RandomGeometryEventSlot(item))
        item = p.Item();
    return item;
}

// An item of the tree's geometry items most of the time, else one of the type or none.
int OneOf(Program& p, std::initializer_list<int> items, int type)
{
    // The listed items are returned without the check for event slots, so a list must hold only
    // items that a component may write to. Only the fallback, one draw in five, goes through
    // NoEventSlot.
    return p.Chance(80) ? items.begin()[p.Pick(static_cast<int>(items.size()))] : NoEventSlot(p, ItemOf(p, type));
}
// The four items are equally open to the pick. The type only steers the fallback of OneOf.
int PointItem(Program& p) { return OneOf(p, {1203, 1204, 1205, 1206}, PARAM_TYPE_TAG); }
// Several points need an array item. The event slot check looks at single tags only, so a fallback
// item of the array type passes it unchanged.
int PointsItem(Program& p) { return OneOf(p, {6112, 9003}, PARAM_TYPE_TAG_ARRAY); }
// All three items are in the table of RandomGeometryEventSlot, as are those of PlaneItem below, so
// SetObjectIndex can also draw them later.
int DirectionItem(Program& p) { return OneOf(p, {6104, 1202, 200}, PARAM_TYPE_TAG); }
int PlaneItem(Program& p) { return OneOf(p, {6117, 1201}, PARAM_TYPE_TAG); }

// Gives a position, but serves as a direction or a plane normal as well, so those may have any
// length and can even come out as the zero vector.
std::array<double, 3> Coordinates(Program& p)
{
    // Nine times in ten a multiple of 0.01 from -10 to 10, both ends included because the pick has
    // 2001 values: 0 gives -10, 1000 gives 0 and 1250 gives 2.5.
    auto number = [&] { return p.Chance(90) ? p.Pick(2001) / 100.0 - 10 : p.Double(); };
    // A braced list is evaluated from left to right, so the draws go to x, y and z in a fixed
    // order.
    return {number(), number(), number()};
}

// The class of the objects a builder edits.
int ObjectClass(const CB::SmartObjectCompBuilder* b)
{
    // Asks for a subclass and not for the exact class, so a builder derived from the plane builder
    // also gets planes.
    if (VORN::OM::IsSubClass(b->GetClassId(), CB::SmartPlaneCompBuilderClassId))
        return PLANE::ClassId;
    if (VORN::OM::IsSubClass(b->GetClassId(), CB::SmartVectorCompBuilderClassId))
        return DIRR::ClassId;
    // Whatever is neither a plane nor a vector builder is taken to edit points. A new kind of
    // smart component needs its own test above this line.
    return ES_point::ClassId;
}

// An object for a setter: a live one of the class, or a new one that the caller keeps unless an item takes
// it; else any tag.
tag_t RandomGeometryGeometry(Program& p, int classId)
{
    // Overall a quarter of the results are any tag, 45 in a hundred come from the live objects and
    // 30 in a hundred are new. The first group is the one that can hand a setter an object of the
    // wrong class.
    if (p.Chance(25))
        return p.Tag();
    // When no object of the class is alive the result is NULL_TAG and not a new object, so setters
    // also get the null tag on this path.
    if (p.Chance(60)) {
        Object* live = p.Live(classId);
        return live ? live->GetObjectTag() : NULL_TAG;
    }
    std::array<double, 3> at = Coordinates(p);
    // A new plane always has the normal (0, 0, 1) and only its origin varies; a new direction gets
    // a second set of coordinates as its vector. Any class other than these two gives a point.
    tag_t made = classId == PLANE::ClassId   ? HOST_create_plane(at, {0, 0, 1})
                 : classId == DIRR::ClassId ? HOST_create_direction(at, Coordinates(p))
                                            : HOST_create_point(at[0], at[1], at[2]);
    // Only the object made here is handed to the program. The tags returned earlier belong to
    // objects that this call did not make.
    p.TakeOver(TAG_ask_pointer_of_tag(made)->AsTaggedObject());
    return made;
}

// The caller edits the object the builder shows, in place: the point moves, the direction or plane turns.
void MoveInPlace(Program& p, tag_t object, int classId)
{
    // The position is drawn before the class is looked at, so each of the three branches starts
    // with the same draws.
    std::array<double, 3> at = Coordinates(p);
    // The class chooses the host call, so it has to be that of the object; callers take it from
    // ObjectClass or, for a CamPlane, name PLANE directly. Half of the planes keep to the z axis
    // as normal and the rest get any vector.
    if (classId == PLANE::ClassId)
        HOST_set_plane(object, at, p.Chance(50) ? std::array<double, 3>{0, 0, 1} : Coordinates(p));
    else if (classId == DIRR::ClassId)
        HOST_set_direction(object, at, Coordinates(p));
    else
        HOST_set_point(object, at[0], at[1], at[2]);
}

// The factories' forms: with the read flag or without.
template <class Factory, class ItemFn>
Object* MakeComponent(Program& p, ItemFn item)
{
    // The two draws stand in statements of their own, which fixes their order; as arguments of one
    // call they could be evaluated in either order.
    PARAM* param = p.Param();
    int index = item(p);
    // Half the components are made without the flag argument, and the others with it true or
    // false. The casts bring the factory's own type to the Object pointer that a row's maker
    // returns.
    return p.Bool() ? static_cast<Object*>(Factory::Create(param, index))
                    : static_cast<Object*>(Factory::Create(param, index, p.Bool()));
}

// Has a maker of its own because the plane factory offers a third form, which MakeComponent does
// not cover.
Object* MakeSmartPlaneCompBuilder(Program& p)
{
    PARAM* param = p.Param();
    int index = PlaneItem(p);
    // The three forms are equally open to the pick: no third argument, the flag, or the tag of a
    // plane.
    switch (p.Pick(3)) {
    case 0: return CB::SmartPlaneCompBuilderFactory::Create(param, index);
    case 1: return CB::SmartPlaneCompBuilderFactory::Create(param, index, p.Bool());
    // The third argument is a tag here and a bool in the case above, and its type alone decides
    // which form of Create is called.
    default: return CB::SmartPlaneCompBuilderFactory::Create(param, index, RandomGeometryGeometry(p, PLANE::ClassId));
    }
}

// Over the clearance geometry most of the time; the owner gives its old plane or none.
Object* MakeSmartClearancePlane(Program& p)
{
    PARAM* param = p.Param();
    // Item 6113 is in neither list of PlaneItem, so this maker is the one that aims at it. One
    // time in five the component goes over a plane item instead.
    int index = p.Chance(80) ? 6113 : PlaneItem(p);
    // Six times in ten there is no old plane. Otherwise the tag comes from RandomGeometryGeometry,
    // which may itself give the null tag or an object that is no plane.
    return CB::SmartClearancePlaneFactory::Create(param, index, p.Chance(60) ? NULL_TAG : RandomGeometryGeometry(p, PLANE::ClassId));
}

// Rows with nullptr in place of a maker, such as SmartObjectCompBuilder and CamPlane, cannot make
// an object, so their actions need one that came about elsewhere. A row with an empty action list,
// such as SmartClearancePlane, only makes objects and adds no action of its own.
const bool g_geometry = mtest::random::Register({
    {"SmartObjectCompBuilder", &CB::SmartObjectCompBuilderClassId, nullptr,
     {
         On<CB::SmartObjectCompBuilder>("GetObjectTag", [](Program&, CB::SmartObjectCompBuilder* b) {
             // Reads the whole state of the component in one action and drops the results.
             b->GetObjectTag(), b->GetObjectsCount(), b->GetParamObject(), b->GetObjectIndex();
         }),
         On<CB::SmartObjectCompBuilder>("SetObjectTag", [](Program& p, CB::SmartObjectCompBuilder* b) {
             // The object is chosen by the class of this builder, so one action serves points,
             // directions and planes.
             b->SetObjectTag(RandomGeometryGeometry(p, ObjectClass(b)));
         }),
         On<CB::SmartObjectCompBuilder>("GetObjectsElement", [](Program& p, CB::SmartObjectCompBuilder* b) {
             b->GetObjectsElement(p.Index(b->GetObjectsCount()));
         }),
         On<CB::SmartObjectCompBuilder>("SetObjectsElement", [](Program& p, CB::SmartObjectCompBuilder* b) {
             // The count plus one is the bound, so the place just after the last object is within
             // the draw, which GetObjectsElement above leaves out.
             b->SetObjectsElement(p.Index(b->GetObjectsCount() + 1), RandomGeometryGeometry(p, ObjectClass(b)));
         }),
         On<CB::SmartObjectCompBuilder>("SetObjectsCount", [](Program& p, CB::SmartObjectCompBuilder* b) {
             b->SetObjectsCount(p.Length());
         }),
         On<CB::SmartObjectCompBuilder>("SetParamObject", [](Program& p, CB::SmartObjectCompBuilder* b) {
             b->SetParamObject(p.Param());
         }),
         On<CB::SmartObjectCompBuilder>("SetObjectIndex", [](Program& p, CB::SmartObjectCompBuilder* b) {
             // Seven times in ten the component is given the index it already has. A new index
             // goes through NoEventSlot, since the component may later write its object to that
             // item.
             b->SetObjectIndex(p.Chance(70) ? b->GetObjectIndex() : NoEventSlot(p, p.Item()));
         }),
         On<CB::SmartObjectCompBuilder>("MoveObject", [](Program& p, CB::SmartObjectCompBuilder* b) {
             // The pick needs at least one object to choose from, so an empty component is left
             // alone. The component is not told of the move.
             if (int n = b->GetObjectsCount(); n > 0)
                 MoveInPlace(p, b->GetObjectsElement(p.Pick(n)), ObjectClass(b));
         }),
     }},
    {"SmartPlaneCompBuilder", &CB::SmartPlaneCompBuilderClassId, MakeSmartPlaneCompBuilder,
     {
         On<CB::SmartPlaneCompBuilder>("UpdateData", [](Program&, CB::SmartPlaneCompBuilder* b) { b->UpdateData(); }),
         On<CB::SmartPlaneCompBuilder>("GetOldPlane", [](Program&, CB::SmartPlaneCompBuilder* b) { b->GetOldPlane(); }),
     }},
    {"SmartClearancePlane", &CB::SmartClearancePlaneClassId, MakeSmartClearancePlane, {}},
    {"SmartPointComp", &CB::SmartPointCompClassId,
     [](Program& p) { return MakeComponent<CB::SmartPointCompFactory>(p, PointItem); },
     {
         On<CB::SmartPointComp>("UpdateData", [](Program&, CB::SmartPointComp* b) { b->UpdateData(); }),
     }},
    {"MultipleSmartPointComps", &CB::MultipleSmartPointCompsClassId,
     [](Program& p) { return MakeComponent<CB::MultipleSmartPointCompsFactory>(p, PointsItem); },
     {
         On<CB::MultipleSmartPointComps>("Delete", [](Program& p, CB::MultipleSmartPointComps* b) {
             b->Delete(p.Index(b->GetObjectsCount()));
         }),
         On<CB::MultipleSmartPointComps>("Move", [](Program& p, CB::MultipleSmartPointComps* b) {
             // The two places are drawn separately, so they can be equal and the move can go in
             // either direction.
             b->Move(p.Index(b->GetObjectsCount()), p.Index(b->GetObjectsCount()));
         }),
         On<CB::MultipleSmartPointComps>("ChangeObjectsCount", [](Program& p, CB::MultipleSmartPointComps* b) {
             // Seven times in ten the new count is within two of the present one: a component with
             // one point is asked for -1, 0, 1, 2 or 3. Small components are therefore asked for
             // negative counts as well.
             b->ChangeObjectsCount(p.Chance(70) ? b->GetObjectsCount() + p.Pick(5) - 2 : p.Count());
         }),
     }},
    {"SmartVectorCompBuilder", &CB::SmartVectorCompBuilderClassId,
     [](Program& p) { return MakeComponent<CB::SmartVectorCompBuilderFactory>(p, DirectionItem); },
     {
         On<CB::SmartVectorCompBuilder>("GetVector", [](Program&, CB::SmartVectorCompBuilder* b) {
             // The vector comes back through the reference argument and is not looked at.
             VORN::Math::Vector3 v;
             b->GetVector(v);
         }),
     }},
    {"CamPlane", &CB::CamPlaneClassId, nullptr,
     {
         On<CB::CamPlane>("SetPlane", [](Program& p, CB::CamPlane* b) { b->SetPlane(RandomGeometryGeometry(p, PLANE::ClassId)); }),
         On<CB::CamPlane>("GetPlane", [](Program&, CB::CamPlane* b) { b->GetPlane(), b->GetPlanePrivate(); }),
         On<CB::CamPlane>("MarkAsModified", [](Program&, CB::CamPlane* b) { b->MarkAsModified(); }),
         // A caller that edits the plane itself, and says so or not.
         On<CB::CamPlane>("MovePlane", [](Program& p, CB::CamPlane* b) {
             // The plane is changed through its tag and not through SetPlane, so the call to
             // MarkAsModified below is the only notice this action gives the builder.
             MoveInPlace(p, b->GetPlane(), PLANE::ClassId);
             if (p.Bool())
                 b->MarkAsModified();
         }),
     }},
    {"LowerLimitPlane", &CB::LowerLimitPlaneClassId,
     [](Program& p) -> Object* { return CB::LowerLimitPlaneFactory::Create(p.Param()); }, {}},
});

// The geometry adapter, the geometry options and the custom loops.

constexpr int kRandomGeometryGeometryIndices[] = {3000, 3001, 3002, 3007, 3008, 3017, 3019, 3020};

// The bound 8 is the length of the table above and has to change with it. One draw in five is any
// integer, so the factory also meets indices that name no geometry.
int RandomGeometryGeometryIndex(Program& p) { return p.Chance(80) ? kRandomGeometryGeometryIndices[p.Pick(8)] : p.Int(); }

// Custom options: mostly bits the adapter knows.
int RandomGeometryOptions(Program& p) { return p.Chance(70) ? p.Pick(0x20000) : p.Int(); }

// Two empty callbacks with different parameters. SetCallBack below chooses between them by the
// callback type, as the adapter gets them as untyped pointers.
void AdapterCallBack(CB::ICamGeometry*) {}
void TopologyCallBack(CB::ParamBuilder*, double*) {}

// Stored items of the PARAM's geometry are the core's: the program deletes those the tree does not reach.
void StoredItemsTakenOver(Program& p, CB::CamGeometry* b)
{
    // Takes over each stored item that still names an object and passes over tags without one.
    // StoreGeomList calls this right after storing, when the items are in place.
    for (const HOST_GeomItem& item : HOST_stored_geometry(b->GetParamObject(), b->GetParamIndex()))
        if (VORN::OM::Object* o = TAG_ask_pointer_of_tag(item.tag))
            p.TakeOver(o->AsMethodicObject());
}

// A geometry list of the call: items of a few faces, each with a few loops, and of a collector of the tree
// whose members get loops too.
struct CallLists {
    // Must stay declared before the list: members are initialised in the order of their
    // declaration, and the list is created in this pool.
    CMEM_pool_t pool = CMEM_private_create_pool(8, "random geometry lists");
    RING_header_s* list = CAMGEOM_create_list_in_pool(pool, pool);
    // Holds only the faces drawn directly. The members of a collector get loops but are not added
    // here.
    std::vector<unsigned int> faces;
    // Stays null when the tree has no live collector, or when its item could not be set up.
    // ItemData and StoreLoopSetsToItemDataList then work with a null item.
    RING_node_s* collectorItem = nullptr;
    // A copy would delete the same pool a second time in its destructor, so copying is ruled out.
    CallLists(const CallLists&) = delete;
    CallLists& operator=(const CallLists&) = delete;

    // Sets up the list first, then gives the faces their loops, then adds the items, and handles
    // the collector last.
    explicit CallLists(Program& p)
    {
        CAMGEOM_init_list_custom(list, true, 0);
        // Gives none to three faces. With none, and no live collector, the list stays empty, a
        // case that Holes has to allow for.
        for (int n = p.Pick(4); n > 0; --n)
            faces.push_back(Face(p, p.Tag()));
        // A separate pass, so every face drawn has its loops before the first item is added.
        for (unsigned int face : faces)
            Add(face);
        // The collector becomes a single item of the list, while its members only receive loops.
        // Those are set before the item is added.
        if (auto* collector = p.Live<SC_collector>(SC_collectorClassId)) {
            std::vector<tag_t> members;
            collector->ask_members(members);
            for (tag_t member : members)
                Face(p, member);
            collectorItem = Add(collector->GetObjectTag());
        }
    }
    // The list was created in this pool and goes with it at the end of the action, so no pointer
    // to the list or its items may be used after that.
    ~CallLists() { CMEM_private_delete_pool(pool); }

    // The tag with loops of its own; loop tags are any numbers, so that sets meet again across faces.
    static unsigned int Face(Program& p, tag_t face)
    {
        // The face gets none, one or two loops. An empty set is passed on as well, so that faces
        // without loops occur.
        std::vector<HOST_Loop> loops;
        // The first tag is 1 to 6 and the second 0 to 99: picks of 3 and 42 give the loop {4, 42}.
        // With only six values for the first tag, two faces often share one.
        for (int n = p.Pick(3); n > 0; --n)
            loops.push_back({static_cast<tag_t>(1 + p.Pick(6)), static_cast<tag_t>(p.Pick(100))});
        HOST_set_face_loops(face, loops);
        return face;
    }
    // Returns the new item, or null when it could not be created or set up; the constructor
    // ignores null for faces and keeps it for the collector.
    RING_node_s* Add(tag_t entity)
    {
        RING_node_s* item = CAMGEOM_create_item(list);
        // Only a result of 1 counts as success. On any other the item is taken out again, so no
        // half set up item stays in the list. When no item was created, neither the set-up nor the
        // deletion is tried.
        if (item && CAMGEOM_init_item(list, item, entity, 0.01, CAMGEOM_HOLES_listed, MATERIAL_SIDE_1) != 1) {
            CAMGEOM_delete_item(list, item);
            return nullptr;
        }
        return item;
    }
    RING_header_s* ItemData() const { return CAMGEOM_ask_itemdatalist(collectorItem); }
    RING_header_s* Holes(Program& p) const
    {
        // An empty list is not searched and gives a null item. A list that holds only the
        // collector's item has no first face, so the search is made for tag 0.
        RING_node_s* item = list->count ? CAMGEOM_is_item_in_geom_list(list, faces.empty() ? 0 : faces[0]) : nullptr;
        // One time in ten the caller gets a null hole list whatever the item. Otherwise the item
        // is passed on even when it is null.
        return p.Chance(90) ? CAMGEOM_ask_item_holelist(item) : nullptr;
    }
};

// Sets of the program, or new ones over a tag of the tree.
Object* LoopSet(Program& p)
{
    // When no set is alive the inner test fails and control falls to the creation below, so this
    // function tries both ways before it gives up.
    if (p.Chance(50))
        if (Object* set = p.Live(CB::CustomLoopSetClassId))
            return set;
    // The part and the tag come from separate draws, so the tag need not belong to that part. The
    // two remaining arguments are any number and either flag.
    return CB::CustomLoopSetFactory::Create(PART_ask_part_of_object_p(p.Param()), p.Tag(),
                                            static_cast<unsigned int>(p.Int()), p.Bool());
}

// A second registration with the same form of rows. Its makers lean on objects of other rows, such
// as a live ParamBuilder for the adapter.
const bool g_cam_geometry = mtest::random::Register({
    {"CamGeometry", &CB::CamGeometryClassId,
     [](Program& p) -> Object* {
         return CB::CamGeometryFactory::Create(p.Live<CB::ParamBuilder>(CB::ParamBuilderClassId), RandomGeometryGeometryIndex(p),
                                               RandomGeometryOptions(p));
     },
     {
         On<CB::CamGeometry>("SetTopologyTols", [](Program& p, CB::CamGeometry* b) {
             b->SetTopologyTols(p.Double(), p.Double());
         }),
         On<CB::CamGeometry>("SetToolAxis", [](Program& p, CB::CamGeometry* b) {
             VORN::Math::Vector3 axis{p.Double(), p.Double(), p.Double()};
             // The axis is a local that ends with the action, so the pointer is good only during
             // the call. One time in ten it is null.
             b->SetToolAxis(p.Chance(90) ? &axis : nullptr);
         }),
         On<CB::CamGeometry>("SetDefaultInOutTols", [](Program& p, CB::CamGeometry* b) {
             b->SetDefaultInOutTols(p.Double(), p.Double());
         }),
         On<CB::CamGeometry>("SetDefaultStocks", [](Program& p, CB::CamGeometry* b) {
             double stocks[5] = {p.Double(), p.Double(), p.Double(), p.Double(), p.Double()};
             // The second argument runs from 0 to 31, which covers every combination of five bits,
             // as many as there are stocks. It is drawn without regard to whether the stocks are
             // null.
             b->SetDefaultStocks(p.Chance(90) ? stocks : nullptr, p.Pick(32));
         }),
         On<CB::CamGeometry>("SetCustomOption", [](Program& p, CB::CamGeometry* b) { b->SetCustomOption(RandomGeometryOptions(p)); }),
         On<CB::CamGeometry>("SetDefaultFeedRate", [](Program& p, CB::CamGeometry* b) {
             FEED_content_s feed{p.Double(), p.Int()};
             b->SetDefaultFeedRate(p.Chance(90) ? &feed : nullptr);
         }),
         On<CB::CamGeometry>("SetDefaultScallop", [](Program& p, CB::CamGeometry* b) {
             b->SetDefaultScallop(p.Double());
         }),
         On<CB::CamGeometry>("SetFeedUnit", [](Program& p, CB::CamGeometry* b) {
             b->SetFeedUnit(static_cast<FEED_unit_t>(p.Int()));
         }),
         On<CB::CamGeometry>("SetGeomType", [](Program& p, CB::CamGeometry* b) { b->SetGeomType(p.Int()); }),
         On<CB::CamGeometry>("SetCallBack", [](Program& p, CB::CamGeometry* b) {
             // The type is drawn first because the function must fit it: only TopologyDataStored
             // goes with the parameters of TopologyCallBack.
             auto type = p.Enum<CB::ICamGeometry::CallBackType>(3);
             // The cast to an untyped pointer removes the signature, and calling a function
             // through the wrong type is undefined in C++. A further callback type with other
             // parameters needs its own function here.
             void* function = type == CB::ICamGeometry::TopologyDataStored ? reinterpret_cast<void*>(&TopologyCallBack)
                                                                           : reinterpret_cast<void*>(&AdapterCallBack);
             // Half the time null goes in with the type, so a callback set earlier may be replaced
             // by none.
             b->SetCallBack(p.Bool() ? function : nullptr, type);
         }),
         On<CB::CamGeometry>("ApplyApplicationFunc", [](Program& p, CB::CamGeometry* b) {
             // The type is drawn anew and not taken from an earlier SetCallBack, so it may name a
             // callback that was never set.
             b->ApplyApplicationFunc(p.Enum<CB::ICamGeometry::CallBackType>(3));
         }),
         On<CB::CamGeometry>("PreInitialize", [](Program& p, CB::CamGeometry* b) { b->PreInitialize(p.Bool()); }),
         On<CB::CamGeometry>("StoreTopologyData", [](Program& p, CB::CamGeometry* b) {
             b->StoreTopologyData(p.Double(), p.Double());
         }),
         On<CB::CamGeometry>("AddItem", [](Program& p, CB::CamGeometry* b) {
             // Does nothing without a list, and skips the reader when no item was created. The
             // reader gets a second tag of its own draw, so it may differ from the entity of the
             // item, and the adapter itself as its last argument.
             if (RING_header_s* list = b->GetGeomList())
                 if (RING_node_s* item = CB::GEOMETRY__CreateGeometryItem(list, p.Tag(), 0.01, CAMGEOM_HOLES_none,
                                                                         MATERIAL_SIDE_1))
                     CB::CamGeometry::ReadAppDataFunc(list, item, p.Tag(), b);
         }),
         On<CB::CamGeometry>("StoreGeomList", [](Program& p, CB::CamGeometry* b) {
             // Eight times in ten the adapter's own list is stored, one time in ten a fresh one
             // from CreateList and one time in ten null.
             b->StoreGeomList(p.Chance(80) ? b->GetGeomList() : p.Bool() ? b->CreateList() : nullptr);
             // Has to follow the store, because it reads what is stored under the adapter's PARAM
             // and index at that moment.
             StoredItemsTakenOver(p, b);
         }),
         On<CB::CamGeometry>("PostCommit", [](Program&, CB::CamGeometry* b) { b->PostCommit(); }),
         On<CB::CamGeometry>("PreselectWallGeometry", [](Program& p, CB::CamGeometry* b) {
             RING_header_s* walls = nullptr;
             // Half the calls pass no place for the walls, so the adapter also has to manage
             // without that output.
             b->PreselectWallGeometry(p.Double(), p.Double(), p.Bool() ? &walls : nullptr);
         }),
         On<CB::CamGeometry>("Getters", [](Program& p, CB::CamGeometry* b) {
             // These locals only receive results. Each pointer below is null or not by its own
             // draw, so one output can be asked for without the other.
             VORN::Math::Vector3 axis;
             FEED_content_s feed;
             double a = 0, c = 0;
             b->GetToolAxis(p.Bool() ? &axis : nullptr);
             b->GetFeedRate(p.Bool() ? &feed : nullptr);
             b->GetTolerances(p.Bool() ? &a : nullptr, p.Bool() ? &c : nullptr);
             // Reuses the two variables of GetTolerances, as their values are not looked at.
             b->GetTopologyData(p.Bool() ? &a : nullptr, p.Bool() ? &c : nullptr);
             b->GetCustomStock(p.Enum<CB::ICamGeometry::StockType>(6));
             b->GetParamObject();
             b->GetMemoryPool();
         }),
     }},
    {"GeometryOptions", &CB::GeometryOptionsClassId,
     [](Program& p) -> Object* {
         // Eight times in ten one of the first twelve types; otherwise any integer cast to the
         // type, which reaches values without an enumerator.
         return CB::GeometryOptionsFactory::Create(p.Chance(80) ? p.Enum<CB::ui_geom_type>(12)
                                                                : static_cast<CB::ui_geom_type>(p.Int()),
                                                   p.Param());
     },
     {
         On<CB::GeometryOptions>("SetCustomOptions", [](Program& p, CB::GeometryOptions* b) {
             // Seven times in ten the options are below 0x20000, any mix of the low 17 bits;
             // otherwise they are any integer. The adapter's maker and its SetCustomOption draw
             // them the same way.
             b->SetCustomOptions(RandomGeometryOptions(p));
         }),
         On<CB::GeometryOptions>("SetStockOptions", [](Program& p, CB::GeometryOptions* b) {
             b->SetStockOptions(p.Int());
         }),
         On<CB::GeometryOptions>("Tests", [](Program&, CB::GeometryOptions* b) {
             // These tests and the list of parameters only read the options, so they stand
             // together in one action.
             b->HasTypeGroup(), b->HasTopology(), b->HasCustomDataColumn(), b->HasToolPosition();
             b->HasDraftAngle(), b->HasStartNextRow(), b->HasMaterialSide(), b->HasPreselect();
             b->GetValidCustomParameters();
         }),
     }},
    {"CustomLoops", &CB::CustomLoopsClassId,
     [](Program& p) -> Object* { return CB::CustomLoopsFactory::Create(PART_ask_part_of_object_p(p.Param())); },
     {
         On<CB::CustomLoops>("SetIgnoreLoopsStatus", [](Program& p, CB::CustomLoops* b) {
             b->SetIgnoreLoopsStatus(p.Enum<CB::JA_CAM_GEOMETRY_SET_loops_ignore_types>(3));
         }),
         On<CB::CustomLoops>("UpdateLoopSets", [](Program& p, CB::CustomLoops* b) {
             // The lists must be a named local: their destructor frees the pool, and that may
             // happen only after the call has returned.
             CallLists lists(p);
             // The faces are given even when the list is null, one time in ten, so the two
             // arguments can disagree. With no faces the length is 0.
             b->UpdateLoopSets(lists.faces.data(), static_cast<int>(lists.faces.size()),
                               p.Chance(90) ? lists.list : nullptr);
         }),
         On<CB::CustomLoops>("CreateLoopSetsFromItemDataList", [](Program& p, CB::CustomLoops* b) {
             CallLists lists(p);
             // The data list is that of the collector's item, so this action has something to read
             // only when the tree has a live collector.
             b->CreateLoopSetsFromItemDataList(lists.ItemData());
         }),
         On<CB::CustomLoops>("StoreLoopSetsToItemDataList", [](Program& p, CB::CustomLoops* b) {
             CallLists lists(p);
             // Both arguments come from the same item, so the data list and its owner match.
             // Without a live collector the item is null.
             b->StoreLoopSetsToItemDataList(lists.ItemData(), lists.collectorItem);
         }),
         On<CB::CustomLoops>("MapToHoleList", [](Program& p, CB::CustomLoops* b) {
             CallLists lists(p);
             // The hole list is that of the first face's item, or null in the cases that Holes
             // describes.
             b->MapToHoleList(lists.Holes(p));
         }),
         On<CB::CustomLoops>("HasLoopSet", [](Program&, CB::CustomLoops* b) { b->HasLoopSet(); }),
         On<CB::CustomLoops>("ObserveLoopsList", [](Program&, CB::CustomLoops* b) {
             // The builder watches its own list, so later edits through EditLoopsList can come
             // back to it. Nothing here takes the observer off again.
             b->GetLoopsList()->AddObserver(b);
         }),
         // Callers edit the list directly: sets mostly, and now and then its owner or another builder.
         On<CB::CustomLoops>("EditLoopsList", [](Program& p, CB::CustomLoops* b) {
             UICOMPJA_list* list = b->GetLoopsList();
             // The count is read before the edit, and the indices below are drawn from it.
             int n = list->count();
             // A function and not a value, so that only append and insert call it; erase, swap and
             // clear then make no new set. One time in ten it gives the builder itself and one
             // time in ten another live builder, which may be null if there is none.
             auto item = [&]() -> VORN::OM::Object* {
                 switch (p.Pick(10)) {
                 case 0: return b;
                 case 1: return p.Live(JAX_BASE_BUILDER::ClassId);
                 default: return LoopSet(p);
                 }
             };
             switch (p.Pick(5)) {
             case 0: list->append(item()); break;
             // The bound is one more than the count, so an insertion can also go at the end; erase
             // and swap keep to the existing places.
             case 1: list->insert(p.Index(n + 1), item()); break;
             case 2: list->erase(p.Index(n), p.Bool()); break;
             case 3: list->swap(p.Index(n), p.Index(n)); break;
             default: list->clear(p.Bool()); break;
             }
         }),
     }},
    {"CustomLoopSet", &CB::CustomLoopSetClassId, [](Program& p) -> Object* { return LoopSet(p); },
     {
         On<CB::CustomLoopSet>("SetInformation", [](Program& p, CB::CustomLoopSet* b) {
             b->SetInformation(p.Int(), p.Int());
             // Reads the two numbers back at once, and drops the result.
             b->GetInformation();
         }),
         On<CB::CustomLoopSet>("SetLoopTag", [](Program& p, CB::CustomLoopSet* b) {
             // Any integer is cast to an unsigned tag, so a negative draw becomes a large number:
             // -1 gives 4294967295 with a 32-bit int.
             b->SetLoopTag(static_cast<unsigned int>(p.Int()));
         }),
         On<CB::CustomLoopSet>("SetSurfEdgeTag", [](Program& p, CB::CustomLoopSet* b) {
             b->SetSurfEdgeTag(static_cast<unsigned int>(p.Int()));
         }),
         On<CB::CustomLoopSet>("SetFaceTag", [](Program& p, CB::CustomLoopSet* b) { b->SetFaceTag(p.Tag()); }),
         On<CB::CustomLoopSet>("SetIgnored", [](Program& p, CB::CustomLoopSet* b) { b->SetIgnored(p.Bool()); }),
     }},
});

// Blank definitions and the blank from an in-process workpiece. Part geometry lists of a builder live in a pool
// that the host reset frees; bodies a call makes are the caller's.

// A pool for a builder's part geometry list, freed by the host reset.
CMEM_pool_t BlankPool()
{
    CMEM_pool_t pool = CMEM_private_create_pool(8, "random blanks");
    // The pool is registered with the host before it is returned, so neither the builder nor the
    // maker that asked for it has to delete it.
    hambry::KeepPoolUntilReset(pool);
    return pool;
}

// A coordinate system: none, a live one, or a new one the caller keeps unless a builder takes it.
tag_t Csys(Program& p)
{
    // One result in five is the null tag. The rest divide evenly between a live system and a new
    // one, except that a new one is also made when none is alive.
    if (p.Chance(20))
        return NULL_TAG;
    if (p.Chance(50))
        if (Object* live = p.Live(CSYS::ClassId))
            return live->GetObjectTag();
    std::array<double, 3> at = Coordinates(p);
    tag_t made = HOST_create_csys(at);
    // Only a new system is handed to the program; a live one was returned above and keeps the
    // owner it has.
    p.TakeOver(TAG_ask_pointer_of_tag(made)->AsTaggedObject());
    return made;
}

// Ends each CreateDerivedBody action: the program takes over the bodies and the array that listed
// them is freed. A result of 0 means success, so callers with a bool have to convert it.
void TakeBodies(Program& p, int result, int count, int* bodies)
{
    // The loop does not start after a failed call or without an array, so count and bodies are
    // read only when they belong together. A tag that names no object is passed over.
    for (int i = 0; result == 0 && bodies && i < count; ++i)
        if (VORN::OM::Object* body = TAG_ask_pointer_of_tag(static_cast<tag_t>(bodies[i])))
            p.TakeOver(body->AsMethodicObject());
    // Stands outside the loop, so the array is freed after a failed call too. The bodies are
    // separate objects and outlive it.
    SM_free(bodies);
}

// Draws a PARAM of its own, so the part need not belong to the PARAM that a maker passes beside
// it.
PART_part* PartOf(Program& p) { return PART_ask_part_of_object_p(p.Param()); }

// The third registration. Its actions that make bodies all end in TakeBodies.
const bool g_blanks = mtest::random::Register({
    {"BoundingBlockGeometry", &CB::BoundingBlockGeometryClassId,
     [](Program& p) -> Object* {
         // Drawn before the choice below, so both factory forms work from the same kind of PARAM.
         PARAM* param = p.Param(MILL_geom::ClassId);
         return p.Bool() ? CB::BoundingBlockGeometryFactory::CreateFromParam(PartOf(p), param, nullptr)
                         : CB::BoundingBlockGeometryFactory::CreateFromDefault(PartOf(p), param, nullptr);
     },
     {
         On<CB::BoundingBlockGeometry>("SetOffsets", [](Program& p, CB::BoundingBlockGeometry* b) {
             double offsets[6] = {p.Double(), p.Double(), p.Double(), p.Double(), p.Double(), p.Double()};
             b->SetOffsets(offsets);
             b->SetAutoBlockOffsetNegativeZ(p.Double());
             // Reuses the array that SetOffsets was given, so the drawn values are gone after this
             // call.
             b->GetOffsets(offsets);
         }),
         On<CB::BoundingBlockGeometry>("SetOrientationType", [](Program& p, CB::BoundingBlockGeometry* b) {
             b->SetOrientationType(p.Enum<JA_CAM_GEOMETRY_GROUP_orientation_types>(3));
         }),
         On<CB::BoundingBlockGeometry>("SetCsysTag", [](Program& p, CB::BoundingBlockGeometry* b) {
             // The tag may be null, a live system or a new one, as Csys decides.
             b->SetCsysTag(Csys(p));
         }),
         On<CB::BoundingBlockGeometry>("OrientationChanged", [](Program&, CB::BoundingBlockGeometry* b) {
             b->OrientationChanged();
         }),
         On<CB::BoundingBlockGeometry>("GetBox", [](Program& p, CB::BoundingBlockGeometry* b) {
             CSYS_s csys;
             double box[6];
             // The system is left out half the time, while the array for the six box values is
             // always given.
             b->GetBox(p.Bool() ? &csys : nullptr, box);
         }),
         On<CB::BoundingBlockGeometry>("CreateDerivedBody", [](Program& p, CB::BoundingBlockGeometry* b) {
             // Count and bodies start as 0 and null, so TakeBodies can be called whatever the
             // result is.
             int count = 0;
             int* bodies = nullptr;
             int result = b->CreateDerivedBody(&count, &bodies);
             TakeBodies(p, result, count, bodies);
         }),
     }},
    {"DerivedBlankBlock", &CB::DerivedBlankBlockClassId,
     [](Program& p) -> Object* {
         // The origin lies on the x axis and the nine numbers are the identity matrix, so a block
         // made with it is shifted but not turned. Half the time the block is made without a
         // system.
         CSYS_s csys{{p.Double(), 0, 0}, {1, 0, 0, 0, 1, 0, 0, 0, 1}};
         return CB::DerivedBlankBlockFactory::Create(PartOf(p), nullptr, p.Bool() ? &csys : nullptr);
     },
     {
         On<CB::DerivedBlankBlock>("SetCsys", [](Program& p, CB::DerivedBlankBlock* b) {
             // The nine numbers are a quarter turn about z: in rows, x becomes (0, 1, 0), y
             // becomes (-1, 0, 0) and z stays. The axes stay at right angles and of unit length,
             // so SetCsys gets a proper rotation at any origin.
             CSYS_s csys{{p.Double(), p.Double(), p.Double()}, {0, 1, 0, -1, 0, 0, 0, 0, 1}};
             b->SetCsys(p.Chance(90) ? &csys : nullptr);
         }),
         On<CB::DerivedBlankBlock>("Elements", [](Program& p, CB::DerivedBlankBlock* b) {
             // The index is drawn for nine elements, those of a 3 by 3 matrix. Setting a single
             // element to any number can leave a matrix that is no longer a rotation.
             b->SetMatrixElement(p.Index(9), p.Double());
             // The two indices are separate draws, so one box value is copied over another: with 1
             // and 4, value 4 goes to place 1. The box can end up with a minimum above its
             // maximum.
             b->SetBox(p.Index(6), b->GetBox(p.Index(6)));
             b->GetMatrixElement(p.Index(9));
         }),
         On<CB::DerivedBlankBlock>("GetBoundingBox", [](Program&, CB::DerivedBlankBlock* b) {
             double box[6];
             b->GetBoundingBox(box);
         }),
         On<CB::DerivedBlankBlock>("CreateDerivedBody", [](Program& p, CB::DerivedBlankBlock* b) {
             double offsets[6] = {p.Double(), p.Double(), p.Double(), p.Double(), p.Double(), p.Double()};
             int count = 0;
             int* bodies = nullptr;
             bool made = b->CreateDerivedBody(offsets, &count, &bodies);
             // This method reports success as true, while TakeBodies expects 0 for it, so the bool
             // is turned round: true gives 0 and false gives 1.
             TakeBodies(p, made ? 0 : 1, count, bodies);
         }),
     }},
    {"PartOffsetGeometry", &CB::PartOffsetGeometryClassId,
     [](Program& p) -> Object* {
         PARAM* param = p.Param(MILL_geom::ClassId);
         return p.Bool() ? CB::PartOffsetGeometryFactory::CreateFromParam(PartOf(p), param, nullptr)
                         : CB::PartOffsetGeometryFactory::CreateFromDefault(PartOf(p), param, nullptr);
     },
     {
         On<CB::PartOffsetGeometry>("SetOffsets", [](Program& p, CB::PartOffsetGeometry* b) {
             // The three offsets are drawn independently, so any mix of signs and sizes can meet
             // in one builder.
             b->SetOffsetFromPart(p.Double());
             b->SetOffsetPositiveZ(p.Double());
             b->SetOffsetNegativeZ(p.Double());
         }),
         On<CB::PartOffsetGeometry>("SetDirectionType", [](Program& p, CB::PartOffsetGeometry* b) {
             b->SetDirectionType(p.Enum<JA_CAM_GEOMETRY_GROUP_direction_types>(2));
         }),
         On<CB::PartOffsetGeometry>("SetVectorTag", [](Program& p, CB::PartOffsetGeometry* b) {
             // Asks for directions, so this setter gets a live or a new one, the null tag, or in a
             // quarter of the calls any tag.
             b->SetVectorTag(RandomGeometryGeometry(p, DIRR::ClassId));
         }),
         On<CB::PartOffsetGeometry>("Points", [](Program& p, CB::PartOffsetGeometry* b) {
             VORN::Math::Point3 top, bottom;
             b->GetTopBottomPoints(top, bottom);
             // The point is a temporary made for this call, and the position that comes back is
             // dropped.
             b->GetOffsetPosition({p.Double(), p.Double(), p.Double()});
             b->DirectionChanged();
         }),
         On<CB::PartOffsetGeometry>("CreateDerivedBody", [](Program& p, CB::PartOffsetGeometry* b) {
             int count = 0;
             int* bodies = nullptr;
             // The kind of body is one of five and is drawn without regard to the direction type
             // or the offsets set before.
             int result = b->CreateDerivedBody(p.Enum<CB::PartOffsetGeometry::DerivedType>(5), &count, &bodies);
             TakeBodies(p, result, count, bodies);
         }),
     }},
    {"DerivedBlankDefinition", &CB::DerivedBlankDefinitionClassId,
     [](Program& p) -> Object* { return CB::DerivedBlankDefinitionFactory::Create(PartOf(p), p.Param(), nullptr); },
     {
         On<CB::DerivedBlankDefinition>("CreateDerivedBody", [](Program& p, CB::DerivedBlankDefinition* b) {
             int count = 0;
             int* bodies = nullptr;
             bool made = b->CreateDerivedBody(p.Double(), p.Double(), p.Double(),
                                              p.Enum<Cam::IParametricGeometryData::BlankType>(3), &count, &bodies);
             // Success is a bool here as for the block, and is converted to the 0 that TakeBodies
             // looks for.
             TakeBodies(p, made ? 0 : 1, count, bodies);
         }),
         On<CB::DerivedBlankDefinition>("Axis", [](Program& p, CB::DerivedBlankDefinition* b) {
             VORN::Math::Point3 top, bottom;
             // The axis is set before the two queries, so they are asked of the definition with
             // the new axis. It is not normalised here and may have any length.
             b->SetBlankAxis({p.Double(), p.Double(), p.Double()});
             b->GetTopBottomPoints(top, bottom);
             b->GetSideDistance();
         }),
     }},
    {"ParametricBlank", &CB::ParametricBlankClassId,
     [](Program& p) -> Object* {
         // The first form reads a PARAM and the second gets null for the part geometry. Each call
         // to BlankPool makes a new pool, so no two blanks share one.
         return p.Bool() ? CB::ParametricBlankFactory::Create(p.Param(), BlankPool())
                         : CB::ParametricBlankFactory::CreateFromPartGeometry(nullptr, BlankPool());
     },
     {
         On<CB::ParametricBlank>("SetBlankDefinitionType", [](Program& p, CB::ParametricBlank* b) {
             // The type is one of seven; GetParamObject is called only to exercise the getter
             // after the change.
             b->SetBlankDefinitionType(p.Enum<JA_CAM_GEOMETRY_GROUP_blank_definition_types>(7));
             b->GetParamObject();
         }),
     }},
    {"GeometryGroup", &CB::GeometryGroupClassId,
     [](Program& p) -> Object* {
         // Three times in ten the group goes over a live adapter, if there is one. The delete flag
         // is not set on this path, because the adapter was not made for the group.
         if (p.Chance(30))
             if (auto* adapter = p.Live<CB::CamGeometry>(CB::CamGeometryClassId))
                 return CB::GeometryGroupFactory::CreateFrom(adapter);
         auto* owner = p.Live<CB::ParamBuilder>(CB::ParamBuilderClassId);
         // The new adapter needs an owner, so without a live ParamBuilder the maker gives no
         // object at all.
         if (!owner)
             return nullptr;
         // The adapter the group builder makes for the blank, which goes with the geometry.
         CB::CamGeometry* adapter = CB::CamGeometryFactory::Create(owner, p.Chance(80) ? 3001 : RandomGeometryGeometryIndex(p), 0x10800);
         CB::GeometryGroup* g = CB::GeometryGroupFactory::CreateFrom(adapter);
         // The adapter made above is not handed to the program, so the group has to delete it when
         // it is destroyed. Without this flag no one here would own it.
         g->SetDeleteCamGeomBuilderInDestroy(true);
         return g;
     },
     {
         On<CB::GeometryGroup>("SetBlankDefinitionType", [](Program& p, CB::GeometryGroup* b) {
             // Changes the type the derived body depends on, so that the next action can meet any
             // of the seven.
             b->SetBlankDefinitionType(p.Enum<JA_CAM_GEOMETRY_GROUP_blank_definition_types>(7));
         }),
         On<CB::GeometryGroup>("CreateDerivedBody", [](Program& p, CB::GeometryGroup* b) {
             int count = 0;
             int* bodies = nullptr;
             // Returns a number and not a bool, so the result goes to TakeBodies as it is.
             int result = b->CreateDerivedBody(&count, &bodies);
             TakeBodies(p, result, count, bodies);
         }),
         On<CB::GeometryGroup>("Queries", [](Program&, CB::GeometryGroup* b) {
             // Only queries, in one action, with the results dropped; the second line asks for the
             // objects the group holds.
             b->GetCsys(), b->HasGeometry(), b->HasSelectedEntities(), b->GetBlankDefinitionType();
             b->GetBoundingBlock(), b->GetDerivedBlank(), b->GetBlankIpwBuilder();
         }),
     }},
    {"BlankIpwBuilder", &CB::BlankIpwBuilderClassId,
     [](Program& p) -> Object* { return CB::BlankIpwBuilderFactory::Create(p.Param(MILL_geom::ClassId)); },
     {
         On<CB::BlankIpwBuilder>("SetSource", [](Program& p, CB::BlankIpwBuilder* b) {
             PARAM* source = p.Param(MILL_geom::ClassId);
             // The validity test runs on every draw, whether or not the source is used. A source
             // it turns down is still set one time in five, so the builder also has to cope with
             // those.
             if (b->IsValidSource(source) || p.Chance(20))
                 b->SetSource(source);
         }),
         On<CB::BlankIpwBuilder>("Update", [](Program&, CB::BlankIpwBuilder* b) {
             // The number that Update returns goes straight into MapStatus, so the mapping meets
             // the results that really occur.
             CB::BlankIpwBuilder::MapStatus(b->Update());
         }),
         On<CB::BlankIpwBuilder>("CreateFacetBody", [](Program& p, CB::BlankIpwBuilder* b) {
             // The flow may be null, and then no coin is drawn. Half the time an existing flow
             // keeps its earlier script.
             if (Cam::IpwFlow* flow = b->GetIpwFlow(); flow && p.Bool())
                 HOST_script_ipw_flow(flow, {.status = p.Int(), .hasWorkpiece = p.Bool(), .updates = p.Bool()});
             b->CreateFacetBody();
         }),
         On<CB::BlankIpwBuilder>("Queries", [](Program&, CB::BlankIpwBuilder* b) {
             // Asked in whatever state the earlier actions left, with or without a source and
             // before or after an update.
             b->GetSourcePartInformation(), b->GetSourceName(), b->GetSourceType(), b->IsUpdateValid();
             b->GetStatus(), b->HasIpw(), b->IsBrowseOptionAvailable(), b->GetQZProcess();
         }),
         On<CB::BlankIpwBuilder>("Parts", [](Program& p, CB::BlankIpwBuilder* b) {
             std::vector<VORN::UString> parts;
             b->GetValidPartList(parts);
             // The test for an empty list comes first, so front is called only when there is a
             // name. Otherwise, and half the time with a filled list, the name is any text that is
             // not null.
             VORN::UString name = parts.empty() || p.Bool() ? VORN::UString(p.NonNullText()) : parts.front();
             b->GetValidPartTag(name);
             // Takes any tag and not the one found by name in the line before, so it also meets
             // tags that are no parts.
             b->GetSetupByPartTag(p.Tag());
         }),
         On<CB::BlankIpwBuilder>("SetModified", [](Program& p, CB::BlankIpwBuilder* b) { b->SetModified(p.Bool()); }),
     }},
});

} // namespace
