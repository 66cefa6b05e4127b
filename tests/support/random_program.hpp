#pragma once
// Seeded random programs over the builders. From a seed, a program builds a small tree (groups of each
// kind, operations, a planar milling and a wire-EDM one among them, a user-defined operation, tools,
// event entities, machining features; points, directions, planes, XForms and clearance objects in the
// items that hold them) and then, step by step, creates builders of the registered kinds, makes their
// calls with hostile values, validates, commits, sets undo marks, undoes and deletes to marks in random
// nesting, edits, moves and deletes objects of the tree and destroys builders in random order. Host errors
// are allowed outcomes; a failure is any other exception, a sanitizer report, an undo to a mark that does
// not give back every object exactly as it was at the mark (its attributes, a PARAM's items and stored
// geometry, and what a builder answers beyond its attributes where its kind says), objects that the tree no
// longer reaches once every builder is destroyed, or host memory left after the host reset.
//
// Builder classes are registered, one Kind each (tests/framework/test_random_program.cpp and the
// random_<subsystem>.cpp beside it hold the rows):
//
//   const bool registered = mtest::random::Register({
//       {"MinCutLength", &CB::MinCutLengthClassId,
//        [](Program& p) -> Object* { return CB::MinCutLengthFactory::Create(p.Param()); },
//        {On<CB::MinCutLength>("SetValue", [](Program& p, CB::MinCutLength* b) { b->SetValue(p.Double()); })}},
//   });
//
// A kind's calls apply to every builder of its class and its subclasses, so a class lists only its own
// calls; a kind without a create function only lends its calls (abstract bases, sub-builders that only
// their owners make). Every live object of a registered class is a builder of the program, however it
// was made. A class that stores an attribute without undo logging by design names it in its kind's
// unlogged list, and undo checks pass it over; a class that keeps state outside the object model says what its
// builders answer from it (answers). mtest::random::RunSeeds() runs the seeds the environment
// asks for (see Run below).
#include "corvane/dead_tags.hpp"
#include "corvane/items.hpp"
#include "corvane/param.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/om.hpp"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct RING_header_s;

namespace mtest::random {

using Object = VORN::OM::MethodicObject;
class Program;

// The tree's own writes (the program's, and a row's scene before it makes its builder) store dead tags on
// purpose: the switch that refuses them is off while they run.
class TreeWrites {
public:
    TreeWrites() : m_was(HOST_dead_tag_writes_fail()) { HOST_fail_dead_tag_writes(false); }
    ~TreeWrites() { HOST_fail_dead_tag_writes(m_was); }
    TreeWrites(const TreeWrites&) = delete;
    TreeWrites& operator=(const TreeWrites&) = delete;

private:
    bool m_was;
};

struct Call {
    const char* name;
    std::function<void(Program&, Object*)> run;
};

// A call on builders of class B.
template <class B, class F>
Call On(const char* name, F f)
{
    return {name, [f](Program& p, Object* o) { f(p, static_cast<B*>(o)); }};
}

struct Kind {
    const char* name;
    const int* classId;                      // the class's id, read when the program runs
    std::function<Object*(Program&)> create; // empty: the kind only lends its calls
    std::vector<Call> calls;
    // Attributes that the class stores without undo logging by design: an undo may leave them as they are,
    // so the undo check passes them over.
    std::vector<std::string> unlogged = {};
    // The objects that builders of this kind make in the part for their caller, whatever call made them (a
    // commit included): at the end the caller keeps what the tree reaches of them and deletes the rest.
    std::function<bool(const VORN::OM::Object*)> made = {};
    // What a builder of this kind answers through its getters beyond its attributes, appended to text, for a class
    // that keeps state outside the object model: the undo check compares it as it compares the attributes. Reads
    // only: it changes nothing and makes nothing.
    std::function<void(Object*, std::string& text)> answers = {};
};

// For answers functions: a geometry list as text (null, or its items' entities, tolerances, hole status and side).
void AnswerList(std::string& text, const char* name, ::RING_header_s* list);

// Adds kinds to the programs of this test executable; true, for a static initialiser.
bool Register(std::vector<Kind> kinds);
// What a library object keeps beyond its attributes, as text (merrow::glue::KeptText: the members declared fixed
// or logged), given by the executable that links a builder library: the undo check compares it as it compares the
// attributes. True, for a static initialiser.
bool SetKeptText(std::string (*text)(const VORN::OM::Object*));

// The kinds registered so far, by name: a seed makes the same program however the executable was linked (the rows
// register in the order of static initialisation).
const std::vector<Kind>& Registered();
// Test surface: the kinds are taken in the reverse of their registration before they are put in order by name, so
// that a test can show that a program does not depend on that order.
void ReverseRegistrationForTest();

class Program {
public:
    explicit Program(std::uint64_t seed);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Runs the given number of steps and the teardown; false after the first failure.
    bool Run(int steps);
    // Only builds the program's tree, for a test that makes builders of the kinds by itself.
    void BuildTree() { Build(); }
    // As Run, and a sanitizer that stops the process names the seed and the step.
    bool RunAndReport(int steps);

    // Values for calls, hostile about half of the time.
    int Pick(int n); // 0 .. n - 1
    bool Chance(int percent);
    bool Bool() { return Pick(2) == 1; }
    double Double();
    int Int();
    // An index into size elements half of the time; else -1, size, size + 1 or far outside.
    int Index(int size);
    // A count for array setters: negative, zero or small (never so large that it exhausts memory).
    int Count();
    // A length for an array-length setter: as Count(), or now and then one the host refuses.
    int Length();
    template <class E>
    E Enum(int count)
    {
        return static_cast<E>(Index(count));
    }
    // An item index: one the host registers most of the time, else one that names no item.
    int Item();
    // Null, empty, longer than the host's buffers, non-ASCII, with bad characters or ordinary;
    // valid until the program ends.
    const char* Text();
    const char* NonNullText();
    // 0, the tag of a live object of any class, a tag whose object is gone, a number that names nothing.
    tag_t Tag();
    // A live PARAM of any kind, or null.
    PARAM* Param();
    // Mostly a live PARAM of that kind; else as Param().
    PARAM* Param(int classId);
    // A live object of that class (or a subclass), or null; null also when there is none.
    Object* Live(int classId);
    template <class T>
    T* Live(int classId)
    {
        return static_cast<T*>(Live(classId));
    }
    // The caller takes the object over: a builder handed it out and leaves it to its caller. When the
    // tree does not reach it at the end, the program deletes it, as a careful caller would.
    void TakeOver(const Object* object);

    // What the program did, step by step, for a test that compares two programs of one seed (kept when asked).
    void KeepSteps(bool keep) { m_keepSteps = keep; }
    const std::vector<std::string>& Steps() const { return m_steps; }
    // For a test of the undo check over a fixture of its own: a mark as the program sets one, and an undo to a mark
    // (the only one, when there is one) checked as the program checks it. Failures go to failures when given, not to
    // the test.
    void MarkForTest() { StepMark(); }
    void UndoForTest() { StepUndo(); }
    void CaptureFailures(std::string* failures) { m_captured = failures; }

private:
    // Each object's exact state at a mark (dostrel/om_text.hpp), in tag order. A state equal to the same object's at
    // the mark before is shared with it: an object unchanged from one mark to the next costs a compare, no copy.
    using State = std::shared_ptr<const std::string>;
    using MarkStates = std::vector<std::pair<tag_t, State>>;
    struct Mark {
        int id;
        MarkStates snapshot;
    };
    using Step = void (Program::*)();

    void Build();
    void StepCreate();
    void StepCall();
    void StepDestroy();
    void StepMark();
    void StepUndo();
    void StepDeleteToMark();
    void StepDeleteObject();
    void StepEditTree();
    // The copy and commit check, at random steps: mark, commit the builder and record what it writes, undo; copy
    // it, destroy the original, update, commit the copy and record that; undo. The two records are the same but
    // for the tags of what each side made, and the program goes on as if the check had not run.
    void StepCheckCopy();
    // What a commit wrote: the journal's entries but for traced reads, and how it ended.
    struct CommitRecord {
        std::vector<HOST_JournalEntry> writes;
        std::string outcome; // "done", "raised <n>", or "threw"
    };
    // Runs a commit call on the builder; a commit that raises must have been refused by validation or have
    // written nothing. The record, when given, gets what the commit wrote.
    void RunCommit(Object* b, const Call* c, CommitRecord* record);
    // Undoes to the mark and checks that every object is as it was there; false after a failure.
    bool UndoChecked(std::size_t mark);
    void Update();
    void Teardown();

    std::vector<Object*> Builders();
    struct ClassCalls {
        bool builder = false;
        std::vector<const Call*> calls;
        std::vector<std::string> unlogged;
        std::vector<const Kind*> answering; // the kinds with answers the class belongs to
    };
    const ClassCalls& ClassOf(const VORN::OM::Object* object);
    MarkStates Snapshot();
    // The object's exact state for the undo check, into state (kept between calls, so no allocation once grown).
    void Describe(VORN::OM::Object* o, std::string& state);
    // Drops the marks from the given one on.
    void DropMarks(std::size_t from);
    // The live objects that the roots (and, when asked, the live builders) reach through the tags
    // held in attributes and items.
    std::set<tag_t> Reachable(bool fromBuilders = false);
    void TraceLost();
    void Fail(const std::string& what);
    template <class F>
    int Guarded(const std::string& what, F&& action); // the number of the host error raised, or 0

    std::uint64_t m_seed;
    std::mt19937_64 m_rng;
    std::mt19937_64 m_checkRng; // when the copy check runs and on what: the program's own draws stay as they were
    int m_step = -1;
    tag_t m_part = NULL_TAG;
    std::vector<Mark> m_marks;
    std::vector<tag_t> m_seen; // every tag the program met, for stale tags
    std::set<tag_t> m_seenSet; // the same, to look them up
    std::string m_state;       // scratch of the snapshots
    std::string m_answers;     // scratch of the answers
    std::set<tag_t> m_roots;   // the tree, but for the event entities that it reaches
    bool m_mayCutTree = false; // the program deletes PARAMs and features of the tree
    bool m_treeCut = false;    // it did
    std::set<tag_t> m_lost;    // traced: what was out of reach after the last step
    std::vector<tag_t> m_takenOver;
    std::unordered_map<int, ClassCalls> m_classes; // by class id
    std::deque<std::string> m_texts;
    std::string m_doing;
    bool m_failed = false;
    bool m_trace = false;
    bool m_keepSteps = false;
    std::string* m_captured = nullptr;
    std::vector<std::string> m_steps;
    long m_memoryBefore = 0;
};

// An item of one of these types most of the time, else any item or none.
template <class... Types>
int ItemOf(Program& p, Types... types)
{
    std::vector<int> items;
    for (int slot = 0, n = corvane::ItemSlotCount(); slot < n; ++slot)
        if (const param_index_att_s& att = corvane::ItemAtSlot(slot); ((att.type == types) || ...))
            items.push_back(att.index);
    return items.empty() || p.Chance(25) ? p.Item()
                                         : items[static_cast<std::size_t>(p.Pick(static_cast<int>(items.size())))];
}

// The tag items that own the event entity they hold: whoever writes another over it deletes it. Every other
// tag item names an object kept elsewhere, which a builder may write its own over and leave to its keeper.
bool IsEventSlot(int item);

// Runs one seed with the given number of steps; failures name the seed. What it did goes to done when given.
bool Run(std::uint64_t seed, int steps, std::vector<std::string>* done = nullptr);
// Runs the seeds of one shard of shards (seed modulo shards): MERROW_RANDOM_SEED=s replays one seed (in
// shard 0), MERROW_RANDOM_SEEDS=a-b (or n for 1-n) runs a range, else 1 to defaultSeeds.
// MERROW_RANDOM_STEPS sets the steps per program (one seed in seven runs four times as many);
// MERROW_RANDOM_TRACE=1 prints every step and what goes out of reach in it (with MERROW_RANDOM_WATCH=<tag>
// also what holds that object after each step). A shard stops after three failing seeds.
void RunSeeds(int shard, int shards, int defaultSeeds, int defaultSteps);

} // namespace mtest::random
