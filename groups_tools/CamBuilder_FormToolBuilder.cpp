/*
 * Builds, checks and commits a form tool whose insert outline comes from its edges builder.
 * InitCreate lets the turning base read the PARAM and then attaches the edges builder; CommitImpl
 * keeps the same order, base first. ToolValidation needs the edge items on the tool before the
 * core can make an outline, so it commits them for the length of the check, with EdgeItemsKept
 * holding the previous state and ShapePool the memory. Both are scope objects, so the tool is
 * restored on leaving the check.
 */
#include "groups_tools/CamBuilder_FormToolBuilder.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "corvane/param.hpp"
#include "corvane/turn_shape.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "groups_tools/CamBuilder_FormEdgesBuilder.hpp"
#include "hambry/cmem.hpp"
#include "wendal/eq.hpp"

#include <vector>

namespace VORN::CamBuilder {

// Helpers of this file, named apart from those of the files built with it.
namespace form_tool {
constexpr int kOrientAngle = 1025;
constexpr int kRowsInUse = 1174;
// Each item that the edges commit writes has to be in kArrays, kScalars or kRowsInUse, or a check
// would leave it changed on the tool.
constexpr int kArrays[] = {1170, 1171, 1172};
constexpr int kScalars[] = {1029, 1114};
constexpr double kCloseTolerance = 1e-8;

// The tool's edge items as they were before the check wrote them, put back afterwards: the values, and an item
// that held no value of its own inherits again.
class EdgeItemsKept {
public:
    explicit EdgeItemsKept(PARAM* param) : m_param(param)
    {
        for (int item : kArrays) {
            // The reference stays good only until the next Keep, which may move the vector's
            // elements.
            Item& kept = Keep(item);
            const int n = param->ask_array_length(item);
            kept.values.resize(static_cast<std::size_t>(n));
            if (n > 0)
                param->ask_double_array(item, n, kept.values.data());
        }
        Keep(kRowsInUse).count = param->ask_int(kRowsInUse);
        for (int item : kScalars)
            Keep(item).values.assign(1, param->ask_double(item));
    }
    EdgeItemsKept(const EdgeItemsKept&) = delete;
    EdgeItemsKept& operator=(const EdgeItemsKept&) = delete;
    ~EdgeItemsKept()
    {
        for (const Item& kept : m_items) {
            // An item that inherited is given back by removing the local value; writing the old
            // number instead would cut it off from its parent.
            if (!kept.local)
                m_param->remove_local_value(kept.item);
            else if (kept.item == kRowsInUse)
                m_param->set_int(kept.item, kept.count);
            else if (kept.item == kScalars[0] || kept.item == kScalars[1])
                m_param->set_double(kept.item, kept.values[0]);
            else
                m_param->set_double_array(kept.item, static_cast<int>(kept.values.size()), kept.values.data());
        }
    }

private:
    struct Item {
        int item;
        bool local;
        int count = 0;
        std::vector<double> values;
    };
    Item& Keep(int item) { return m_items.emplace_back(Item{item, m_param->has_local_value(item), 0, {}}); }

    // Not owned; it has to outlive this object, whose destructor writes to it.
    PARAM* m_param;
    std::vector<Item> m_items;
};

// The check's own pool, gone with the check whatever it answers.
class ShapePool {
public:
    ShapePool() : m_pool(CMEM_private_create_pool(8, "create_cutter: Pool for the shape of form tool")) {}
    ShapePool(const ShapePool&) = delete;
    ShapePool& operator=(const ShapePool&) = delete;
    ~ShapePool() { CMEM_private_delete_pool(m_pool); }
    CMEM_pool_t get() const { return m_pool; }

private:
    CMEM_pool_t m_pool;
};
} // namespace form_tool

char* FormToolBuilder::ask_journal_class_name() { return SM_string_copy("CAM.FormToolBuilder"); }

void FormToolBuilder::InitCreate(PARAM* param)
{
    // The standard turning tool's text, as the system has it.
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "TurnToolBuilder class received no PARAM object.");
    SetHolderSupported(false);
    TurningToolBuilder::InitCreate(param);
    // With no tool behind the PARAM the orient angle is left out, but the edges builder below is
    // still made.
    if (GetParamObject()) {
        if (InheritableDoubleBuilder* orient = GetOrientAngleBuilder())
            orient->UpdateData();
        else
            SetOrientAngleBuilder(InheritableDoubleBuilderFactory::Create(param, form_tool::kOrientAngle,
                                                                          ConvertOrientAngleFromObjectToUI,
                                                                          ConvertOrientAngleFromUIToObject, AsClient()));
    }
    if (!GetFormEdgesBuilder())
        OM::SetReferencedObject(this, m_formEdgesBuilderAttId, FormEdgesBuilderFactory::Create(param));
}

tag_t FormToolBuilder::CommitImpl()
{
    PARAM* param = CommitTurningTool();
    if (!param)
        return NULL_TAG;
    CommitIfAny(GetFormEdgesBuilder(), CanSkipValidationOnCommit());
    CommitIfAny(GetThicknessBuilder());
    return param->ask_object_tag();
}

int FormToolBuilder::ToolValidation()
{
    using namespace form_tool;
    FormEdgesBuilder* edges = GetFormEdgesBuilder();
    auto* cutter = dynamic_cast<CUTTER*>(GetParamObject());
    if (!edges || !cutter)
        return 0;
    if (merrow::bounds::Below(edges->m_tlCutEdgeLength, -EQ_ask_length_tolerance()))
        return 3777401;
    if (edges->GetDisplayFormEdgesNum() < 1)
        return 3777400;

    // The core builds the outline from the tool's items, so the edges go there for the test only.
    const EdgeItemsKept kept(cutter);
    edges->CommitTo();
    // Declared after the kept items, so the pool goes first and the items are put back last; the
    // return value is worked out before either.
    const ShapePool pool;
    const int first = cutter->ask_turn_shape_first();
    const int second = cutter->ask_turn_shape_second();
    RING_header_s* outline = CUTTER_create_turn_shape(cutter, pool.get(), first, true, second);
    if (!CHAIN_all_chains_are_closed(outline)) {
        // The walk ends at the ring's count or at a null node, whichever comes first, and a null
        // outline gives no steps.
        int left = outline ? outline->count : 0;
        for (RING_node_s* node = outline ? outline->first : nullptr; node && left > 0; node = node->next, --left)
            CHAIN_close(RING_ask_node_subring(node), kCloseTolerance);
    }
    return CHAIN_has_self_intersections(outline) ? 3776399 : 0;
}

FormEdgesBuilder* FormToolBuilder::GetFormEdgesBuilder() const { return m_formEdgesBuilder.get(); }

} // namespace VORN::CamBuilder
