// Class registration: schema numbers, attribute rows, factories and generated setters.
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "fendrel/undo.hpp"
#include "framework/CamBuilder_CamBuilder.hpp"
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

#include "support/raises.hpp"
#include <gtest/gtest.h>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace VORN::CamBuilder {

// Attribute rows hold the address of this variable, and GlueProbe::ThisClassId refers to it, so
// the tests compare addresses as well as values.
extern int GlueProbeClassId;

// A parameter item with one attribute of every kind the glue handles.
class GlueProbe : public CamCiBaseBuilder {
    MERROW_OM_CLASS(GlueProbe);

public:
    // Returns whatever SetError stored, so a test can choose the validation result. It is 0 until
    // then, as the error attribute has no initial value of its own.
    int validate_nothrow() override { return m_error; }
    // The child attribute is an owned reference: destroying the probe with cascade_destroy
    // destroys the child as well.
    void SetChild(CamCiBaseBuilder* child) { OM::SetReferencedObject(this, m_childAttId, child); }
    // An index below the length replaces the element and an index equal to the length appends. A
    // negative or larger index raises ErrorIndexOutOfRange.
    void SetItem(int index, CamCiBaseBuilder* item) { merrow::glue::SetElement(this, m_itemsAttId, index, item); }
    void SetItemCount(int count) { merrow::glue::SetLength(this, m_itemsAttId, count); }
    // The text is stored through the glue so that undoing to a mark brings back the earlier one.
    // SetError does the same for a plain integer.
    void SetName(const char* name) { merrow::glue::StoreText(this, m_name, name); }
    void SetError(int error) { merrow::glue::Store(this, m_error, error); }

// The order of the rows is part of what is tested. They are numbered from 0 upward on top of 2^31,
// and the class number follows them, so a row inserted in the middle shifts every later number and
// the expected tables must change with it.
#define GlueProbe_ATTRIBUTES(A)                                                                                      \
    A(int, count, MERROW_INITIAL(-1))                                                                                \
    A(bool, flag, MERROW_INITIAL(true))                                                                              \
    A(double[3], point)                                                                                              \
    A(char*, name)                                                                                                   \
    A(merrow::glue::OwnedRef<CamCiBaseBuilder>, child, MERROW_ALLOWED("VORN::CamBuilder::CamCiBaseBuilder"))         \
    A(OM::RefVla<CamCiBaseBuilder>, items, MERROW_ALLOWED("VORN::CamBuilder::CamCiBaseBuilder", "VORN::PARAM"))      \
    A(int, error)
    MERROW_ATTRIBUTES(GlueProbe_ATTRIBUTES);

protected:
    GlueProbe(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // The two-argument overload below would hide the inherited InitCreate, so the one-argument
    // form is declared again here and passes the PARAM on to the base.
    void InitCreate(PARAM* param) { CamCiBaseBuilder::InitCreate(param); }
    // The base part runs first and rejects a null PARAM before the count is touched. The count
    // then replaces the initial -1, so Create(op, 4) yields 4.
    void InitCreate(PARAM* param, int count)
    {
        InitCreate(param);
        m_count = count;
    }
};

class GlueProbeFactory {
public:
    static GlueProbe* Create(PARAM* param);
    static GlueProbe* Create(PARAM* param, int count);
};

MERROW_CLASS_RECORD(GlueProbe);
// The first list declares the parameters of Create, and the second passes them on to the
// InitCreate overload with the same shape. Each overload declared in the factory needs a line of
// its own.
MERROW_FACTORY(GlueProbe, (PARAM* param), (param));
MERROW_FACTORY(GlueProbe, (PARAM* param, int count), (param, count));
MERROW_CLASS_SCHEMA(GlueProbe, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;
// Unsigned, because 2^31 doesn't fit in a signed 32-bit int. The expected schema numbers are
// written as offsets from it.
constexpr unsigned int k2to31 = 2147483648u;

// Starts from a zeroed record, so an unregistered class fails the check here and the caller then
// compares blank fields rather than uninitialised ones.
[[maybe_unused]] HOST_ClassInfo info(int classId)
{
    HOST_ClassInfo i{};
    EXPECT_TRUE(HOST_class_info(classId, &i));
    return i;
}

PARAM* newOperation() { return HOST_create<OPR>("O"); }

#if !MERROW_OLDER_BUILD // The current layout; the older one is pinned by tests/older and the older snapshot.
TEST(Registration, ClassesAsRegistered)
{
    struct Case {
        int classId;
        const char* name;
        const char* parent;
        const char* schema;
        unsigned int number;
        int flags;
        int attributes;
        bool sized;
    };
    // Class numbers continue after all attributes of the schema. CamBaseBuilder and CamBuilder
    // share one schema with 3 attributes each, so attributes take offsets 0 to 5 and the classes 6
    // and 7. GlueProbe is alone in its schema with 7 attributes, so it gets offset 7.
    const Case cases[] = {
        {CB::CamBaseBuilderClassId, "VORN::CamBuilder::CamBaseBuilder", "VORN::JAX_BASE_BUILDER",
         "VORN::CamBuilder::BaseBuilder", k2to31 + 6, 4096, 3, false},
        {CB::CamBuilderClassId, "VORN::CamBuilder::CamBuilder", "VORN::JAX_BUILDER", "VORN::CamBuilder::BaseBuilder",
         k2to31 + 7, 4097, 3, false},
        {CB::CamCiBaseBuilderClassId, "VORN::CamBuilder::CamCiBaseBuilder", "VORN::CamBuilder::CamBaseBuilder",
         // The older library numbers its parameter items by its own layout (its registration snapshot pins it).
         "VORN::CamBuilder::ParamItemsBuilder", MERROW_OLDER_BUILD ? 0 : k2to31 + 138, 4096, 1, true},
        {CB::GlueProbeClassId, "VORN::CamBuilder::GlueProbe", "VORN::CamBuilder::CamCiBaseBuilder",
         "VORN::CamBuilder::GlueProbe", k2to31 + 7, 4096, 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.classId, 0);
        HOST_ClassInfo i = info(c.classId);
        EXPECT_EQ(i.name, c.name);
        EXPECT_EQ(i.parent, c.parent);
        EXPECT_EQ(i.schema, c.schema);
        // A 0 in the table means that the number is not compared.
        if (c.number != 0) {
            EXPECT_EQ(i.schemaNumber, c.number);
        }
        EXPECT_EQ(i.flags, c.flags);
        EXPECT_EQ(i.attributeCount, c.attributes);
        EXPECT_TRUE(i.hasCreate);
        EXPECT_EQ(i.hasSizeOf, c.sized);
    }
    EXPECT_EQ(&CB::GlueProbe::ThisClassId, &CB::GlueProbeClassId);
}
#endif

TEST(Registration, AttributeRows)
{
    struct Case {
        // Held by reference because the row is checked against the address of the attribute id,
        // and a copy would have a different one.
        const VORN::OM::AttributeId& id;
        const char* name;
        unsigned int number;
        int type;
        int flags;
        int extra;
    };
    using P = CB::GlueProbe;
    // An array type carries its length in the upper 16 bits: double[3] gives 3 * 65536 + 6. The
    // variable-length list has 65535 there and the same 4 as the single reference; it is computed
    // unsigned because the product exceeds the range of int. The two rows with an initial value
    // are the ones with 1 in the last column.
    const Case cases[] = {
        {P::m_countAttId, "m_count", k2to31 + 0, 3, 0x1, 1},
        {P::m_flagAttId, "m_flag", k2to31 + 1, 0, 0x1, 1},
        {P::m_pointAttId, "m_point", k2to31 + 2, 3 * 65536 + 6, 0x1, 0},
        {P::m_nameAttId, "m_name", k2to31 + 3, 13, 0x201, 0},
        {P::m_childAttId, "m_child", k2to31 + 4, 4, 0x804001, 65536},
        {P::m_itemsAttId, "m_items", k2to31 + 5, static_cast<int>(65535u * 65536u + 4u), 0x201, 0},
        {P::m_errorAttId, "m_error", k2to31 + 6, 3, 0x1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const VORN::OM::ClassAttributeStruct* row = HOST_attribute_row(c.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->classId, &CB::GlueProbeClassId);
        EXPECT_EQ(row->attributeId, &c.id);
        EXPECT_STREQ(row->name, c.name);
        EXPECT_EQ(row->schemaNumber, c.number);
        EXPECT_EQ(row->dataType, c.type);
        EXPECT_EQ(row->flags, c.flags);
        EXPECT_EQ(row->extra, c.extra);
        EXPECT_EQ(row->minusOne0, -1);
        EXPECT_EQ(row->minusOne1, -1);
    }
    // The allowed class names keep the order in which they were given, and a null pointer ends the
    // list.
    const VORN::OM::ClassAttributeStruct* items = HOST_attribute_row(P::m_itemsAttId);
    EXPECT_STREQ(items->allowedClasses[0], "VORN::CamBuilder::CamCiBaseBuilder");
    EXPECT_STREQ(items->allowedClasses[1], "VORN::PARAM");
    EXPECT_EQ(items->allowedClasses[2], nullptr);
    const VORN::OM::ClassAttributeStruct* param = HOST_attribute_row(CB::CamCiBaseBuilderClassId, "m_paramObject");
    EXPECT_EQ(param->schemaNumber, k2to31 + 0);
    EXPECT_EQ(param->flags, 0x4001);
    EXPECT_STREQ(param->allowedClasses[0], "VORN::PARAM");
}

// Classes of a test group schema: attribute ids of their own, so that nothing registered elsewhere changes.
VORN::OM::AttributeId g_groupIds[3];
// Fills Count rows with consecutive ids starting at g_groupIds[First]. <1, 2> uses ids 1 and 2 and
// passes 16 and 20 as the last argument, while <0, 0> writes nothing and serves a class without
// attributes.
template <int First, int Count>
void WriteGroupRows(VORN::OM::ClassAttributeStruct* out)
{
    for (int i = 0; i < Count; ++i)
        out[i] = merrow::glue::MakeRow<int>(&g_groupIds[First + i], "m_value", 16 + 4 * static_cast<std::size_t>(i));
}
// The count has to agree with the Count of the row writer passed beside it, as nothing here ties
// the two together.
merrow::glue::ClassEntry GroupEntry(std::string_view shortName, const char* name, int* id,
                                    void (*rows)(VORN::OM::ClassAttributeStruct*), int count)
{
    return {shortName, name, "VORN::OM::MethodicObject", id, rows, count, 4096, nullptr, nullptr, nullptr};
}

// A group schema numbers its classes by its layout in whatever order they come; a class the layout does not
// declare, or with more attributes than declared, raises 580101 and leaves none of the schema registered.
TEST(Registration, GroupSchemaNumbersFollowTheLayout)
{
    // Registration writes the class ids here through the pointers in the entries. A value of 0
    // means that the class is not registered.
    static int a = 0, b = 0, c = 0;
    constexpr merrow::glue::LayoutEntry layout[] = {{"GroupA", 1}, {"GroupB", 2}, {"GroupC", 0}};
    {
        // The entries come as C, A, B so that numbering by arrival would fail. The layout holds 1
        // + 2 + 0 attributes, which take offsets 0 to 2, and GroupC still gets the last class
        // number although it is passed first.
        const merrow::glue::SchemaRegistrant schema(
            "VORN::Test::Group", layout,
            {GroupEntry("GroupC", "VORN::Test::GroupC", &c, WriteGroupRows<0, 0>, 0),
             GroupEntry("GroupA", "VORN::Test::GroupA", &a, WriteGroupRows<0, 1>, 1),
             GroupEntry("GroupB", "VORN::Test::GroupB", &b, WriteGroupRows<1, 2>, 2)});
        EXPECT_EQ(info(a).schemaNumber, k2to31 + 3); // after the layout's 3 attributes, by place
        EXPECT_EQ(info(b).schemaNumber, k2to31 + 4);
        EXPECT_EQ(info(c).schemaNumber, k2to31 + 5);
        EXPECT_EQ(info(b).schema, "VORN::Test::Group");
        // Attribute 0 belongs to GroupA, and attributes 1 and 2 to GroupB.
        for (unsigned int k = 0; k < 3; ++k) {
            const VORN::OM::ClassAttributeStruct* row = HOST_attribute_row(g_groupIds[k]);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->schemaNumber, k2to31 + k);
            EXPECT_EQ(*row->classId, k == 0 ? a : b);
        }
    }
    // The registrant was destroyed at the end of the block, which takes the schema out again: the
    // class id returns to 0 and the attribute index to -1.
    EXPECT_EQ(a, 0);
    EXPECT_EQ(g_groupIds[2].index, -1);

    // GroupB is allowed one attribute here, but the first list below gives it two. The second list
    // has a GroupD that this layout doesn't name.
    constexpr merrow::glue::LayoutEntry narrow[] = {{"GroupA", 1}, {"GroupB", 1}};
    const merrow::glue::ClassEntry tooMany[] = {GroupEntry("GroupA", "VORN::Test::GroupA", &a, WriteGroupRows<0, 1>, 1),
                                                GroupEntry("GroupB", "VORN::Test::GroupB", &b, WriteGroupRows<1, 2>, 2)};
    const merrow::glue::ClassEntry unknown[] = {GroupEntry("GroupA", "VORN::Test::GroupA", &a, WriteGroupRows<0, 1>, 1),
                                                GroupEntry("GroupD", "VORN::Test::GroupD", &c, WriteGroupRows<0, 0>, 0)};
    for (const auto* entries : {tooMany, unknown}) {
        auto e = mtest::Raised([&] {
            merrow::glue::SchemaRegistrant schema("VORN::Test::Narrow", narrow, {entries[0], entries[1]});
        });
        EXPECT_EQ(e.Number(), 580101);
        // GroupA is valid and comes first in both lists, so finding no trace of it shows that one
        // bad entry keeps the whole schema out.
        EXPECT_EQ(a, 0);
        EXPECT_EQ(OM_ask_class_id("VORN::Test::GroupA"), 0);
        EXPECT_EQ(g_groupIds[0].index, -1);
    }
}

TEST(Factory, CreatesWithInitialValuesAndRunsTheMatchingInitCreate)
{
    PARAM* op = newOperation();
    CB::GlueProbe* plain = CB::GlueProbeFactory::Create(op);
    EXPECT_EQ(plain->m_count, -1);
    EXPECT_TRUE(plain->m_flag);
    // Comparing with the operation's own answer shows that InitCreate attached this PARAM to the
    // probe.
    EXPECT_EQ(plain->AskParamStatus(5500), op->ask_status(5500));
    EXPECT_EQ(CB::GlueProbeFactory::Create(op, 4)->m_count, 4);
}

TEST(Factory, FailedInitCreateLeavesNothing)
{
    int live = HOST_live_object_count();
    long memory = HOST_memory_outstanding();
    // InitCreate is a member function, so the probe already exists when the base rejects the null
    // PARAM. The counts below show that Create leaves no half-built object or memory behind.
    auto e = mtest::Raised([] { CB::GlueProbeFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "CamCiBaseBuilder class received no PARAM object.");
    EXPECT_EQ(e.File(), "CamBuilder_CamCiBaseBuilder");
    EXPECT_EQ(HOST_live_object_count(), live);
    EXPECT_EQ(HOST_memory_outstanding(), memory);
}

TEST(GeneratedSetters, ElementSetterAppendsAtTheLengthAndRaisesBeyond)
{
    PARAM* op = newOperation();
    CB::GlueProbe* probe = CB::GlueProbeFactory::Create(op);
    CB::GlueProbe* a = CB::GlueProbeFactory::Create(op);
    CB::GlueProbe* b = CB::GlueProbeFactory::Create(op);
    probe->SetItem(0, a);
    probe->SetItem(1, b);
    // The first two calls append at lengths 0 and 1. This one finds index 0 in use and replaces
    // it, so the length stays 2 and both elements are b.
    probe->SetItem(0, b);
    ASSERT_EQ(probe->m_items.size(), 2);
    EXPECT_EQ(probe->m_items[0], b);
    EXPECT_EQ(probe->m_items[1], b);
    // With two elements, index 2 would still append, so 3 is the first index too high and -1 the
    // first too low.
    for (int bad : {3, -1}) {
        auto e = mtest::Raised([&] { probe->SetItem(bad, a); });
        EXPECT_EQ(e.Number(), VORN::OM::ErrorIndexOutOfRange) << bad;
    }
    probe->SetItemCount(1);
    EXPECT_EQ(probe->m_items.size(), 1);
}

TEST(GeneratedSetters, OwnedReferenceGoesWithItsOwner)
{
    PARAM* op = newOperation();
    CB::GlueProbe* probe = CB::GlueProbeFactory::Create(op);
    // Only the tag is kept, because after the destroy a pointer would dangle, whereas looking up
    // the tag gives null for an object that is gone.
    tag_t child = CB::GlueProbeFactory::Create(op)->GetObjectTag();
    probe->SetChild(static_cast<CB::CamCiBaseBuilder*>(TAG_ask_pointer_of_tag(child)));
    tag_t opTag = op->GetObjectTag();
    probe->cascade_destroy();
    EXPECT_EQ(TAG_ask_pointer_of_tag(child), nullptr);
    EXPECT_NE(TAG_ask_pointer_of_tag(opTag), nullptr); // the PARAM is referred to, not owned
}

TEST(GeneratedSetters, DirectStoresAndTextAreUndoable)
{
    CB::GlueProbe* probe = CB::GlueProbeFactory::Create(newOperation());
    probe->SetName("first");
    // Taken after "first" is stored, so that text is part of the baseline and must be the only one
    // left at the end.
    long memory = HOST_memory_outstanding();
    int status = 0;
    UNDO_PYX_mark_t mark = UNDO_PYX_set_mark(0, "edit", &status);
    probe->SetName("second");
    probe->SetError(3776480);
    EXPECT_STREQ(probe->m_name, "second");
    EXPECT_EQ(probe->validate_nothrow(), 3776480);
    UNDO_PYX_undo_to_mark(mark, nullptr);
    EXPECT_STREQ(probe->m_name, "first");
    EXPECT_EQ(probe->m_error, 0);
    // The mark is deleted before memory is compared, so that nothing kept for undoing is counted.
    UNDO_PYX_delete_to_mark(mark, nullptr);
    EXPECT_EQ(HOST_memory_outstanding(), memory);
}

TEST(AbstractStub, RaisesWithTheRegisteredClassName)
{
    CB::GlueProbe* probe = CB::GlueProbeFactory::Create(newOperation());
    // The qualified name switches off virtual dispatch, so the stub in CamBaseBuilder runs
    // whatever the probe overrides.
    auto e = mtest::Raised([&] { probe->CamBaseBuilder::CommitToImpl(); });
    EXPECT_EQ(e.Number(), 580203);
    char address[32];
    // The message prints the address of the CamBaseBuilder part, which may differ from the probe's
    // own, so the pointer is converted to that base before it becomes void.
    std::snprintf(address, sizeof address, "%p", static_cast<const void*>(static_cast<CB::CamBaseBuilder*>(probe)));
    // The text names the method CommitTo although CommitToImpl was called, and it ends with the
    // registered class of the actual object, not the class that holds the stub.
    EXPECT_EQ(e.Message(), std::string("Attempt to invoke abstract method CamBaseBuilder::CommitTo on &") + address +
                               " of class VORN::CamBuilder::GlueProbe");
    EXPECT_EQ(e.File(), "CamBuilder_BaseBuilder_SchemaRegistrant");
}

} // namespace
