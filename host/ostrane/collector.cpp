/*
 * Stores a collector as two flat arrays: the member tags, and kRuleInts integers per rule, among
 * them the position where that rule's members end. A rule's members run from the previous rule's
 * end to its own, so a change in one rule's size must shift the ends of the rules after it.
 * Members change through splice, while its callers keep the rule records in step. The free
 * functions taking a rule resolve it through collectorOf at each call, so a handle whose collector
 * or rule has gone gets a neutral answer.
 */
#include "collector.hpp"
#include "corvane/dead_tags.hpp"
#include "dostrel/om_rows.hpp"
#include "kelmora/part.hpp"

#include <algorithm>

namespace OM = VORN::OM;

int SC_collector::ClassId = 0;
int& SC_collectorClassId = SC_collector::ClassId;
OM::AttributeId SC_collector::m_membersAttId, SC_collector::m_rulesAttId, SC_collector::m_nextRuleAttId,
    SC_collector::m_onOccurrencesAttId, SC_collector::m_nonModelingOwnerAttId;

namespace {
OM::ClassAttributeStruct g_collectorRows[] = {
    OM::HostRow(&SC_collector::ClassId, &SC_collector::m_membersAttId, "m_members",
                HOST_OFFSET(SC_collector, m_members), OM::VarArrayType(OM::TypeTag), OM::FlagTextOrArray),
    OM::HostRow(&SC_collector::ClassId, &SC_collector::m_rulesAttId, "m_rules", HOST_OFFSET(SC_collector, m_rules),
                OM::VarArrayType(OM::TypeInt), OM::FlagTextOrArray),
    OM::HostRow(&SC_collector::ClassId, &SC_collector::m_nextRuleAttId, "m_nextRule",
                HOST_OFFSET(SC_collector, m_nextRule), OM::TypeInt, OM::FlagPlain),
    OM::HostRow(&SC_collector::ClassId, &SC_collector::m_onOccurrencesAttId, "m_onOccurrences",
                HOST_OFFSET(SC_collector, m_onOccurrences), OM::TypeBool, OM::FlagPlain),
    OM::HostRow(&SC_collector::ClassId, &SC_collector::m_nonModelingOwnerAttId, "m_nonModelingOwner",
                HOST_OFFSET(SC_collector, m_nonModelingOwner), OM::TypeBool, OM::FlagPlain),
};
// The 5 is the number of rows in g_collectorRows and has to change with it.
OM::ClassRegistrant* const g_collectorClass = new OM::ClassRegistrant(
    "VORN::SC_collector", 0, nullptr, &SC_collector::ClassId, 0, 4096, 5, g_collectorRows, "VORN::OM::TaggedObject",
    "VORN::SC", 0, nullptr, 0, OM::HostCreate<SC_collector>, OM::HostSizeOf<SC_collector>, nullptr, nullptr);

// Finds the live collector and the rule's current position. The class is checked before the cast
// because the tag may name some other object. The index is meaningful only when the result is not
// null.
SC_collector* collectorOf(SC_rule_t rule, int* index)
{
    OM::Object* o = TAG_ask_pointer_of_tag(rule.collector);
    if (!o || !OM::IsSubClass(o->GetClassId(), SC_collector::ClassId))
        return nullptr;
    auto* c = static_cast<SC_collector*>(o);
    *index = c->rule_index(rule);
    return *index < 0 ? nullptr : c;
}

// Fetch this again after a change of the array's length, which may move the data.
int* rulesOf(SC_collector* c) { return static_cast<int*>(c->m_rules.data); }

// A dead member is refused before anything of the write is done; one the collector holds already is no new store.
void refuseDeadMembers(const SC_collector* c, int at, int count, const tag_t* entities)
{
    if (!HOST_dead_tag_writes_fail())
        return;
    const auto* held = static_cast<const tag_t*>(c->m_members.data);
    for (int k = 0; k < count; ++k)
        corvane::CheckTagStored(
            "SC_collector::members", [&] { return "collector " + std::to_string(c->GetObjectTag()); }, at + k,
            entities[k], held, c->m_members.size());
}

class CollectorCollection : public IScCollectorCollection {
public:
    tag_t CreateCollector(tag_t part) override
    {
        auto* c = static_cast<SC_collector*>(OM::ObjectFactory::CreateObject(SC_collector::ClassId, 1, nullptr));
        if (part != NULL_TAG)
            HOST_set_part_of_object(c->GetObjectTag(), part);
        return c->GetObjectTag();
    }
};
const bool g_collectorRegistered =
    (ZELTA::ClassInitializer::RegisterInterface("ScCollectorCollection", false, new CollectorCollection), true);
} // namespace

void SC_collector::SetNonModelingOwner(bool on) { OM_set_logical(this, m_nonModelingOwnerAttId, on); }

void SC_collector::ask_members(std::vector<tag_t>& members) const
{
    members.assign(static_cast<const tag_t*>(m_members.data), static_cast<const tag_t*>(m_members.data) + m_members.size());
}

void SC_collector::set_members(int count, const tag_t* members)
{
    // A negative count, or a count without an array, is taken as an empty list.
    if (count < 0 || (count > 0 && !members))
        count = 0;
    // Checked before the arrays are emptied, so a refusal here leaves the collector as it was.
    refuseDeadMembers(this, 0, count, members);
    OM_set_array_length(this, m_membersAttId, 0);
    // m_nextRule is not reset, so the new rule gets a fresh id and handles to the old rules stop
    // matching.
    OM_set_array_length(this, m_rulesAttId, 0);
    if (count > 0)
        add_rule(1, count, members);
}

void SC_collector::ask_rules(std::vector<SC_rule_t>& rules) const
{
    rules.clear();
    for (int i = 0; i < ask_rule_count(); ++i)
        rules.push_back({GetObjectTag(), rule_field(i, kId)});
}

int SC_collector::rule_index(SC_rule_t rule) const
{
    // Ids are numbered per collector, so the same id may exist in another one; the collector tag
    // has to match too.
    if (rule.collector != GetObjectTag())
        return -1;
    for (int i = 0; i < ask_rule_count(); ++i)
        if (rule_field(i, kId) == rule.id)
            return i;
    return -1;
}

// Replaces a range of members: in {a, b, c, d}, begin 1 and end 3 with the single entity x gives
// {a, x, d}. The rule ends are not touched, so the caller must correct them.
void SC_collector::splice(int begin, int end, int count, const tag_t* entities)
{
    // The members are held: counted among the referrers of what they name.
    refuseDeadMembers(this, begin, count, entities);
    OM::OM__log(this);
    // The new order is built in a copy because the array's length changes before the contents are
    // written back.
    std::vector<tag_t> members;
    ask_members(members);
    members.erase(members.begin() + begin, members.begin() + end);
    members.insert(members.begin() + begin, entities, entities + count);
    OM_set_array_length(this, m_membersAttId, static_cast<int>(members.size()));
    std::copy(members.begin(), members.end(), static_cast<tag_t*>(m_members.data));
    for (int k = 0; k < count; ++k)
        if (entities[k] != NULL_TAG)
            OM::NoteStoredReference(this, entities[k]);
}

SC_rule_t SC_collector::add_rule(int typeClass, int count, const tag_t* entities, tag_t xform)
{
    if (count < 0 || (count > 0 && !entities))
        count = 0;
    OM::OM__log(this);
    // Taken before the rules array grows, this is also the index of the new rule.
    int n = ask_rule_count();
    splice(m_members.size(), m_members.size(), count, entities);
    // The counter only moves up here, even after removals, so a handle to a removed rule does not
    // match a later one.
    int id = ++m_nextRule;
    OM_set_array_length(this, m_rulesAttId, (n + 1) * kRuleInts);
    int* r = rulesOf(this) + n * kRuleInts;
    r[kId] = id;
    r[kTypeClass] = typeClass;
    r[kInputKind] = -1;
    r[kXform] = static_cast<int>(xform);
    // Read after the splice, so it includes the new entities: 2 added to 3 existing members give
    // an end of 5.
    r[kEnd] = m_members.size();
    return {GetObjectTag(), id};
}

void SC_collector::set_rule_input(int index, int kind, int count, const tag_t* entities)
{
    OM::OM__log(this);
    // Both are read before the loop below, whose first pass already changes this rule's own end.
    int begin = rule_begin(index), end = rule_field(index, kEnd);
    splice(begin, end, count, entities);
    // Shifts this rule's end and all later ones by the change in size. With ends 2, 5, 9, giving
    // rule 1 a single entity in place of its three shifts by -2 and leaves 2, 3, 7.
    for (int i = index; i < ask_rule_count(); ++i)
        rulesOf(this)[i * kRuleInts + kEnd] += count - (end - begin);
    rulesOf(this)[index * kRuleInts + kInputKind] = kind;
}

void SC_collector::remove_rule(SC_rule_t rule)
{
    int index = rule_index(rule);
    if (index < 0)
        return;
    // Emptying the rule first takes out its members and corrects the later ends, so the records
    // can then move down unchanged. With ends 2, 5, 9, removing rule 1 gives 2, 2, 6 here and 2, 6
    // once its record is gone.
    set_rule_input(index, -1, 0, nullptr);
    int* r = rulesOf(this);
    // The ranges overlap, but the target lies before the source, so a forward copy is correct.
    // Removing the last rule copies nothing.
    std::copy(r + (index + 1) * kRuleInts, r + ask_rule_count() * kRuleInts, r + index * kRuleInts);
    OM_set_array_length(this, m_rulesAttId, (ask_rule_count() - 1) * kRuleInts);
}

void SC_collector::set_works_on_occurrences(bool on) { OM_set_logical(this, m_onOccurrencesAttId, on); }

int SC_ask_rule_type_class(SC_rule_t rule)
{
    int i;
    SC_collector* c = collectorOf(rule, &i);
    return c ? c->rule_field(i, SC_collector::kTypeClass) : 0;
}

int SC_ask_rule_input_kind(SC_rule_t rule)
{
    int i;
    SC_collector* c = collectorOf(rule, &i);
    return c ? c->rule_field(i, SC_collector::kInputKind) : -1;
}

void SC_ask_rule_entities(SC_rule_t rule, std::vector<tag_t>& entities)
{
    // Cleared before the lookup, so a rule that is gone yields an empty list and not the caller's
    // old contents.
    entities.clear();
    int i;
    if (SC_collector* c = collectorOf(rule, &i))
        for (int k = c->rule_begin(i); k < c->rule_field(i, SC_collector::kEnd); ++k)
            entities.push_back(c->m_members[k]);
}

tag_t SC::GetXform(SC_rule_t rule)
{
    int i;
    SC_collector* c = collectorOf(rule, &i);
    // Reverses the cast to int that add_rule made to keep the tag in the integer array.
    return c ? static_cast<tag_t>(c->rule_field(i, SC_collector::kXform)) : NULL_TAG;
}

void SC_init_input_data(int kind, SC_input_data_s* input)
{
    if (input)
        *input = {kind, 0, nullptr};
}

void SC_set_rule_input(SC_rule_t rule, const SC_input_data_s* input)
{
    int i;
    SC_collector* c = collectorOf(rule, &i);
    if (!c || !input)
        return;
    // A null array or a negative count empties the rule, which still takes the new input kind.
    int count = input->entities ? std::max(input->count, 0) : 0;
    c->set_rule_input(i, input->kind, count, input->entities);
}

SC_collector* HOST_create_collector(std::vector<tag_t> members)
{
    auto* c = static_cast<SC_collector*>(OM::ObjectFactory::CreateObject(SC_collector::ClassId, 1, nullptr));
    c->set_members(static_cast<int>(members.size()), members.data());
    return c;
}
