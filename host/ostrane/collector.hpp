#pragma once
// Smart collectors: objects that stand for a set of member entities, collected by rules. Each rule has a type
// class, its input (a kind and entities) and the transform of the occurrence it works in (0 for none); the
// members are the entities of the rules, rule by rule, in order.
#include "dostrel/om.hpp"
#include "ulmark/interfaces.hpp"

#include <vector>

// A rule: its collector and the number it keeps for its life (others going does not change it).
struct SC_rule_t {
    tag_t collector;
    int id;
};

// Input data of a rule: the input kind (as the rule's type class wants it) and the entities; the caller owns
// the array.
struct SC_input_data_s {
    int kind;
    int count;
    tag_t* entities;
};

class HOST_API SC_collector : public VORN::OM::TaggedObject {
public:
    SC_collector(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_membersAttId, m_rulesAttId, m_nextRuleAttId, m_onOccurrencesAttId,
        m_nonModelingOwnerAttId;

    int ask_member_count() const { return m_members.size(); }
    bool is_empty() const { return m_members.size() == 0; }
    // The member entities in order.
    void ask_members(std::vector<tag_t>& members) const;
    // The collector becomes one rule of type class 1 over these members (none for an empty list).
    void set_members(int count, const tag_t* members);

    // The rules in order.
    void ask_rules(std::vector<SC_rule_t>& rules) const;
    int ask_rule_count() const { return m_rules.size() / kRuleInts; }
    // Appends a rule; its input kind is -1 until it takes an input.
    SC_rule_t add_rule(int typeClass, int count, const tag_t* entities, tag_t xform = NULL_TAG);
    // Removes the rule and its entities; nothing for a rule of another collector or one already gone.
    void remove_rule(SC_rule_t rule);
    // Whether the collector collects in the occurrences of an assembly rather than in the prototypes.
    bool works_on_occurrences() const { return m_onOccurrences; }
    void set_works_on_occurrences(bool on);
    // A collector no modelling object owns (a CAM selection's own); false on a new collector. Undo-logged.
    void SetNonModelingOwner(bool on);
    bool HasNonModelingOwner() const { return m_nonModelingOwner; }

    // For the rule functions below: the rule's place, -1 when it is gone.
    int rule_index(SC_rule_t rule) const;
    int rule_field(int index, int field) const { return m_rules[index * kRuleInts + field]; }
    int rule_begin(int index) const { return index == 0 ? 0 : rule_field(index - 1, kEnd); }
    void set_rule_input(int index, int kind, int count, const tag_t* entities);
    enum Field { kId, kTypeClass, kInputKind, kXform, kEnd, kRuleInts };

    // Attributes, public for the registration rows; every change is undo-logged.
    VORN::OM::Vla<tag_t> m_members;
    VORN::OM::Vla<int> m_rules; // kRuleInts per rule: id, type class, input kind, transform, end of its members
    int m_nextRule;
    bool m_onOccurrences;
    bool m_nonModelingOwner;

private:
    void splice(int begin, int end, int count, const tag_t* entities); // members [begin, end) become these
};

// "ScCollectorCollection" (unjournalled): a new, empty collector in the part of the given tag (0: the work
// part); answers its tag.
class HOST_API IScCollectorCollection : public ZELTA::Interface {
public:
    virtual tag_t CreateCollector(tag_t part) = 0;
};

// The class id that collector tests compare with.
HOST_API extern int& SC_collectorClassId;

// Rules. A rule that is gone answers 0 (type class, transform), -1 (input kind) or nothing.
HOST_API int SC_ask_rule_type_class(SC_rule_t rule);
HOST_API int SC_ask_rule_input_kind(SC_rule_t rule);
HOST_API void SC_ask_rule_entities(SC_rule_t rule, std::vector<tag_t>& entities);
namespace SC {
HOST_API tag_t GetXform(SC_rule_t rule);
}
// Prepares input data of a kind: no entities yet.
HOST_API void SC_init_input_data(int kind, SC_input_data_s* input);
// The rule takes the input in place of its own: its kind and a copy of its entities.
HOST_API void SC_set_rule_input(SC_rule_t rule, const SC_input_data_s* input);

// Test surface: a collector of these members (one rule, as set_members) in the work part.
HOST_API SC_collector* HOST_create_collector(std::vector<tag_t> members);

// ---- Rule sections and their references (ostrane/collector_sections.cpp).
// The collector's rule sections in order: one per rule.
HOST_API void SC_ask_sections(const SC_collector* collector, std::vector<SC_rule_t>& sections);
// The objects a section references, in order (the rule's entities); nothing for a section that is gone.
HOST_API void SC_section_ask_references(SC_rule_t section, std::vector<tag_t>& references);

// "ScCollector" (unjournalled): deletes the collector of the given tag at once; nothing for a tag that is no
// collector. Test surface: the tags it was asked to delete, in order (HOST_collector_deletions).
class HOST_API IScCollector : public ZELTA::Interface {
public:
    virtual void DeleteCollector(tag_t collector) = 0;
};
HOST_API const std::vector<tag_t>& HOST_collector_deletions();

// Face references ("VORN::FACE_REFERENCE"): an object that stands for a face; MOD_UI_disp_entity_of_ref resolves it
// to the face it was made for.
class HOST_API FACE_REFERENCE : public VORN::OM::TaggedObject {
public:
    FACE_REFERENCE(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
};
HOST_API extern int& FACE_REFERENCEClassId;
// Test surface: a reference to the face (in the work part).
HOST_API tag_t HOST_create_face_reference(tag_t face);
