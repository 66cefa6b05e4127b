/*
 * Turns the builder's list of collision pairs into the data for the machine simulation. InitCreate
 * ties the builder to a kinematic model, a part and a new list. CommitImpl then empties the
 * options' ring, gives the model a new collision object and walks the list once, passing each
 * accepted pair to both. Either target may be missing: without a model no collision object is
 * filled, and without options no ring is. A later commit frees the pairs in the ring, so pointers
 * to them must not be kept across commits.
 */
#include "toolpath/CamBuilder_CollisionConfigurationBuilder.hpp"
#include "framework/CamBuilder_OwningPart.hpp"
#include "dostrel/memory.hpp"
#include "hambry/cmem.hpp"
#include "hambry/ring.hpp"
#include "kelmora/list.hpp"
#include "kelmora/part.hpp"
#include "mirrun/sv_kim.hpp"
#include "toolpath/CamBuilder_CollisionPairBuilder.hpp"
#include "vetrix/kim.hpp"
#include "vetrix/sim_options.hpp"

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <utility>

namespace VORN::CamBuilder {

namespace {

enum class CollisionObjectKind { Other, Tool, Part };

// Tools and parts by class name (filter 1), else by the class of the machine's component of that name.
CollisionObjectKind KindOfCollisionObject(const char* name, int filter, SIM_KIM_component* root)
{
    if (filter == 1) {
        if (std::strcmp(name, "_TOOL") == 0)
            return CollisionObjectKind::Tool;
        if (std::strcmp(name, "_PART") == 0)
            return CollisionObjectKind::Part;
        return CollisionObjectKind::Other;
    }
    // Without a root, or when no component has the name, the object counts as Other and its pair
    // keeps the clearance set in the builder.
    SIM_KIM_component* component = root ? root->find_component(name) : nullptr;
    if (component && component->is_of_class(2))
        return CollisionObjectKind::Tool;
    if (component && component->is_of_class(32))
        return CollisionObjectKind::Part;
    return CollisionObjectKind::Other;
}

// At most 31 bytes and the terminator: a longer name would run over into the filter after the field.
void CopyCollisionPairName(char (&field)[32], const char* name)
{
    // A name of 40 bytes gives min(40, 31) = 31: bytes 0 to 30 are copied and the terminator lands
    // in field[31], the last one.
    const std::size_t length = std::min<std::size_t>(std::strlen(name), sizeof field - 1);
    std::memcpy(field, name, length);
    field[length] = '\0';
}

// Frees the pairs before the ring, because the ring's nodes are what leads to them. A null ring
// skips the loop.
void DeleteCollisionPairList(RING_header_s* pairs)
{
    for (RING_node_s* node = pairs ? pairs->first : nullptr; node; node = node->next)
        CMEM_private_delete_object(node->data, __LINE__, MERROW_FILE);
    RING_delete(pairs);
}

// One object of a pair as the duplicate check compares it: name and filter.
using CollisionObjectKey = std::pair<std::string, int>;

} // namespace

void CollisionConfigurationBuilder::InitCreate(unsigned int kimMain, Sim::SIM_coll_opt_data_t* options)
{
    OM::Object* object = TAG_ask_pointer_of_tag(kimMain);
    // The class must match exactly before the cast; a tag that resolves to nothing or to another
    // class leaves the model null.
    auto* model = object && object->GetClassId() == SIM_KIM_model::ClassId ? static_cast<SIM_KIM_model*>(object)
                                                                            : nullptr;
    init_object(OwningPart(model));
    OM::SetReferencedObject(this, m_simKimMainAttId, model);
    // Must follow init_object, since the list is made on the component part of the builder's own
    // part.
    OM::SetReferencedObject(this, m_listAttId, UICOMPJA_listFactory::object(PART_ask_cm_part_of_part_p(ask_owning_part())));
    SetCollisionOptData(options);
}

UICOMPJA_list* CollisionConfigurationBuilder::GetList() const { return m_list.get(); }

SIM_KIM_model* CollisionConfigurationBuilder::GetSimKimMain() const { return m_simKimMain.get(); }

char* CollisionConfigurationBuilder::ask_journal_class_name()
{
    return SM_string_copy("CAM.CollisionConfigurationBuilder");
}

tag_t CollisionConfigurationBuilder::CommitImpl()
{
    Sim::SIM_coll_opt_data_t* options = m_collOptData;
    // A ring that exists and is already empty is kept; a missing or filled one is replaced, so the
    // loop below can append to options->pairs without a null check.
    if (options && (!options->pairs || options->pairs->count != 0)) {
        DeleteCollisionPairList(options->pairs);
        options->pairs = RING_create_private();
    }
    SIM_KIM_model* model = GetSimKimMain();
    SV_KIM_collision_s* collision = nullptr;
    if (model) {
        // The model lets go of its former collision object before the new one is created and
        // attached.
        SIM_KIM_set_collision(model, nullptr);
        collision = SV_KIM_collision_create();
        SIM_KIM_set_collision(model, collision);
    }
    // The options name the root of the machine they were made over; once the model lost that machine, its
    // components are gone and none is found.
    SIM_KIM_component* root = options ? options->rootComponent : nullptr;
    if (root != SIM_KIM_ask_machine_root_component(model))
        root = nullptr;

    std::set<std::pair<CollisionObjectKey, CollisionObjectKey>> taken;
    UICOMPJA_list* list = GetList();
    for (int i = 0, n = list ? list->count() : 0; i < n; ++i) {
        OM::Object* element = list->element(i);
        // The list can hold elements of other classes; the check keeps the cast below valid.
        if (!element || !OM::IsSubClass(element->GetClassId(), CollisionPairBuilderClassId))
            continue;
        auto* builder = static_cast<CollisionPairBuilder*>(element);
        const char* firstName = builder->GetFirstObjectName();
        const char* secondName = builder->GetSecondObjectName();
        // A pair with a side not yet chosen is dropped here, before anything is allocated for it.
        if (std::strcmp(firstName, "None") == 0 || std::strcmp(secondName, "None") == 0)
            continue;

        auto* pair = static_cast<Sim::SIM_coll_pair_t*>(
            CMEM_private_alloc_persistent(1, sizeof(Sim::SIM_coll_pair_t), __LINE__, MERROW_FILE));
        CopyCollisionPairName(pair->firstName, firstName);
        pair->firstFilter = builder->GetFirstObjectFilter();
        CopyCollisionPairName(pair->secondName, secondName);
        pair->secondFilter = builder->GetSecondObjectFilter();

        const CollisionObjectKind first = KindOfCollisionObject(pair->firstName, pair->firstFilter, root);
        const CollisionObjectKind second = KindOfCollisionObject(pair->secondName, pair->secondFilter, root);
        // The tool class stands second.
        if (pair->firstFilter == 1 && std::strcmp(pair->firstName, "Tool") == 0) {
            // The names are arrays inside the pair, so their contents are exchanged, and each
            // filter moves with its name. The kinds found above keep the old order, which is
            // harmless because the test below accepts tool and part either way round.
            std::swap(pair->firstName, pair->secondName);
            std::swap(pair->firstFilter, pair->secondFilter);
        }
        const bool toolAndPart = (first == CollisionObjectKind::Tool && second == CollisionObjectKind::Part) ||
                                 (first == CollisionObjectKind::Part && second == CollisionObjectKind::Tool);
        // A tool against a part gets no clearance: "_TOOL" and "_PART", both with filter 1, store
        // 0.0 even if the builder says 2.5.
        pair->clearance = toolAndPart ? 0.0 : builder->GetCollisionClearance();
        pair->enabled = builder->GetCollisionEnable() ? 1 : 0;

        // Putting the smaller key first makes the check ignore order: A with B and B with A give
        // the same entry, and the later one is dropped. The keys use the shortened names, so names
        // that agree in their first 31 bytes count as equal when their filters match too.
        CollisionObjectKey a{pair->firstName, pair->firstFilter}, b{pair->secondName, pair->secondFilter};
        if (b < a)
            std::swap(a, b);
        // Both names must be filled and differ; the filters don't count here, so one name under
        // two filters is still refused.
        const bool complete = pair->firstName[0] && pair->secondName[0] &&
                              std::strcmp(pair->firstName, pair->secondName) != 0;
        if (!complete || !taken.emplace(std::move(a), std::move(b)).second) {
            CMEM_private_delete_object(pair, __LINE__, MERROW_FILE);
            continue;
        }
        if (collision)
            collision->add_pair(pair);
        // The ring takes over the pair; without options nothing here keeps it, so it is freed at
        // once.
        if (options)
            RING_append(options->pairs, pair);
        else
            CMEM_private_delete_object(pair, __LINE__, MERROW_FILE);
    }
    return NULL_TAG;
}

} // namespace VORN::CamBuilder
