#pragma once
// Seeded random programs over the builders. From a seed, a program builds a small tree (groups of each
// kind, operations, a planar milling and a wire-EDM one among them, a user-defined operation, tools,
// event entities, machining features; in each tag item that holds geometry, at random, each kind it takes
// (points, directions, planes, XForms, coordinate systems, collectors), now and then another, and clearance objects) and then, step by step, creates builders of the registered kinds, makes their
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
#include <unordered_set>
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
// The same over an object and all it owns (through the glue's owned references and the lists that own their items),
// by class, sorted: the copy check compares a copy's with its original's right where it is made. True, for a static
// initialiser.
bool SetKeptOfTree(std::string (*text)(const VORN::OM::Object*));
// What an object owns at any depth (the same walk), not itself: the hand-over takes no maker from the taker's own
// dialog. True, for a static initialiser.
bool SetOwnedOfTree(std::set<tag_t> (*owned)(const VORN::OM::Object*));
// What an object owns one level down (the same links), appended: the draws of any tag offer no part of a builder.
// True, for a static initialiser.
bool SetOwnedOf(void (*owned)(const VORN::OM::Object*, std::vector<tag_t>*));
// What a builder made and has not committed, appended (a move builder's own move): not in the part yet, so no draw
// offers it to another dialog. True, for a static initialiser.
bool SetUncommittedOf(void (*made)(const VORN::OM::Object*, std::vector<tag_t>*));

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
    // Runs what a row's scene does as the user would (a machine model unloaded, say): what goes meanwhile is no
    // builder's doing, so the audit passes it over.
    void AsTheUser(const std::function<void()>& act);

    // What the program did, step by step, for a test that compares two programs of one seed (kept when asked).
    void KeepSteps(bool keep) { m_keepSteps = keep; }
    const std::vector<std::string>& Steps() const { return m_steps; }
    // For a test of the undo check over a fixture of its own: a mark as the program sets one, and an undo to a mark
    // (the only one, when there is one) checked as the program checks it. Failures go to failures when given, not to
    // the test.
    void MarkForTest() { StepMark(); }
    void UndoForTest() { StepUndo(); }
    void CaptureFailures(std::string* failures) { m_captured = failures; }
    // For a test of the copy check's comparison of what a copy keeps (merrow::glue::KeptText) with its original's:
    // the comparison the check makes right after a copy, failing as the program would.
    void CompareKeptForTest(Object* original, Object* copy, const std::string& where) { CompareKept(original, copy, where); }
    // For a test of the leak check: the update as the program runs it, with the leak check on.
    void UpdateForTest()
    {
        m_leaks = true;
        Update();
    }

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
    void CheckCopyOf(Object* b, const Call* commit);
    // A copy keeps what its original keeps beyond its attributes (KeptText over both and all each owns), right where
    // it is made.
    void CompareKept(Object* original, Object* copy, const std::string& where);
    // A builder with a commit call for a check (which: the check's number, kCheck*), drawn from the check's own rng:
    // one of a class this program checked least so far with that check, so that the few operation builders among the
    // many value builders they own are reached too.
    // The first runs of a check in a program each aim at one class made by a row (kTargetedRuns): CI's seeds together
    // aim at every one. A builder of it alive is taken; where none is, a check that can make one (toMake given) gets
    // the kind to make under its own mark, else the pick falls back to the class checked least.
    std::pair<Object*, const Call*> PickForCheck(int which, std::mt19937_64& rng, const Kind** toMake = nullptr);
    // One of a class this program checked least with the check (of those given, or of every builder alive).
    using BuildersByClass = std::map<int, std::vector<std::pair<Object*, const Call*>>>;
    std::pair<Object*, const Call*> PickLeast(int which, std::mt19937_64& rng, BuildersByClass byClass = {});
    // A builder of the kind made within a check (under its mark), with its commit call, counted for the check; where
    // the kind cannot make one alone (a base its owners make), the one of what is there checked least.
    std::pair<Object*, const Call*> TakeForCheck(const Kind* kind, int which, std::mt19937_64& rng);
    // The checks of a user's dialogs, each at random steps under an undo mark of its own that it takes back (checked),
    // so that the program goes on as without it. Apply, then OK: the builder commits, is edited (and back to a value
    // it had before a commit), commits again; after every commit a fresh builder over the same objects answers as the
    // committed one and validates alike, and a commit without an edit changes nothing stored.
    void StepApplyTwice();
    // Cancel and hand-over: an object one builder (the maker) names is given to another builder's setter; the taker's
    // commit with the maker destroyed and the update run writes what it writes with the maker alive, or validation
    // refuses and it writes nothing.
    void StepHandOver();
    template <class F>
    void UnderCheckMark(const std::string& where, F&& check);
    // A fresh builder made again from the draws of the builder's creation (null for one its owner made, or whose
    // objects are gone); where a committed builder answers otherwise than it ("" where alike).
    Object* MakeFresh(Object* b);
    std::string AnswersDiffer(Object* committed, Object* fresh, const std::set<tag_t>& before, std::set<tag_t>& seen,
                              int depth);
    void CompareWithFresh(Object* b, const std::string& where, const std::set<tag_t>& before);
    // Every object but the builders, as the undo check describes it: what is stored.
    std::vector<std::pair<tag_t, std::string>> StoredState();
    void CommitWithoutEditChangesNothing(Object* b, const Call* c, const std::string& where);
    // After every update: each tag a store holds (items, stored geometry, drive data, floors, collectors' members,
    // library objects' attributes) that named a live object at the last audit names one still, unless the program
    // itself deleted it (a user's delete, an undo); and what the program made is held by a store or a live builder.
    void Audit();
    // What goes, or is logged to go with the next update, while the program itself acts (a user's delete, a tree
    // edit, an undo): the audit excuses it.
    void ExcuseFrom(std::vector<tag_t>& live, std::vector<tag_t>& logged);
    void Excuse(const std::vector<tag_t>& live, const std::vector<tag_t>& logged);
    // A builder committed or destroyed since the last update, for the audit's findings.
    void Acted(Object* b, const char* what);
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
    // What the tree reaches; with fromBuilders, also what every live builder reaches, and with takenOver, what the
    // caller's objects reach (taken over, or made for it by a kind: an entity taken over holds its events).
    std::set<tag_t> Reachable(bool fromBuilders = false, bool takenOver = false);
    void TraceLost();
    void Fail(const std::string& what);
    // A dialog check's finding: a failure, or in a survey a line, the class passed over in that check from then on.
    void DialogFinding(int classId, const char* check, const std::string& what);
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
    // The draws of each builder's creation by its row, by the builder's tag, so that a fresh builder over the same
    // objects can be made again (MakeFresh); recorded while a row creates, given back while one is made again.
    struct Creation {
        const Kind* kind;
        int classId;
        std::vector<std::uint64_t> draws;
    };
    std::unordered_map<tag_t, Creation> m_creations;
    std::vector<std::uint64_t>* m_recording = nullptr;
    const std::vector<std::uint64_t>* m_replaying = nullptr;
    std::size_t m_replayAt = 0;
    bool m_replayLost = false; // a draw given back named an object gone, or the draws ran out
    int m_untaped = 0;         // inside a draw that is taped whole (Live, Tag)
    std::uint64_t Taped(std::uint64_t value);
    tag_t AnyTag();
    // What live builders hold through their owned references, at any depth: parts of a dialog, which go with it.
    std::unordered_set<tag_t> PartsOfBuilders(const std::vector<tag_t>& live);
    // The feature attributes of live feature sets: no user picks one.
    std::unordered_set<tag_t> PiecesOfFeatureSets(const std::vector<tag_t>& live);
    // What live builders made and have not committed.
    std::unordered_set<tag_t> UncommittedOfBuilders(const std::vector<tag_t>& live);
    Object* AnyLive(int classId);
    std::uint64_t Replayed();
    std::mt19937_64 m_dialogRng; // when the dialog checks run and on what
    std::map<int, int> m_checked[4]; // per check, by class id: how often this program checked it
    int m_checkRuns[4] = {};         // per check: how often it ran in this program
    int m_nextDialog[2] = {-1, -1};  // the steps of the next apply twice and hand-over
    // The hand-over: the objects builders name, offered to the taker's setters; the first draw of a tag (Tag, or Live
    // of a class one of them is of) takes one of them, once, and m_handOver names it.
    std::vector<std::pair<Object*, tag_t>> m_handOffers;
    tag_t m_handOver = NULL_TAG;
    bool m_handedOver = false;
    bool HandOver(int classId, tag_t& handed); // Live's and Tag's part (classId 0: any)
    // The builder class and the call running (a program's call of a builder, or a hand-over's), and what each call
    // drew in this program: a tag (0) or a live object of a class. The hand-over tries first the setters that drew
    // what it offers.
    int m_calling = 0;
    const Call* m_callingCall = nullptr;
    std::map<const Call*, std::set<int>> m_callAsks;
    // The audit: what was live at the last one, with its class, and what the program itself deleted since.
    std::unordered_map<tag_t, int> m_auditLive;
    std::unordered_map<tag_t, tag_t> m_auditEventEntity; // each event live then, and the entity that held it
    std::unordered_map<tag_t, tag_t> m_auditSetEntity;   // each event set's entity then, and the set
    // Whether a builder attribute naming a tag deleted since the last audit names an event an event set's commit took
    // out of its entity by design (see Audit), among the live objects.
    bool EventTakenBySetCommit(const VORN::OM::Object* holder, const std::string& attribute, tag_t t,
                               const std::vector<tag_t>& live);
    std::uint64_t m_auditChanges = 0; // HOST_live_changes() at the last audit
    std::set<tag_t> m_excused;
    std::set<tag_t> m_leaked; // reported once
    bool m_audit = false;     // from the first step on
    bool m_leaks = false;     // the leak check, from the first step on
    std::uint64_t m_leakChanges = 0; // HOST_live_changes() at the last walk of the leak check
    std::set<int> m_actedOn;  // the classes of the builders committed or destroyed since the last update
    std::string m_acted;      // the same, named
    // Builders the program bound to objects or items of its own drawing (Initialize, SetParamObject and the like): a
    // fresh builder made again from the creation's draws is over other objects, so it is not compared with them.
    std::set<tag_t> m_rebound;
    void NoteRebinding(Object* b, const char* call);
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
// At its end it prints, over the seeds it ran, the classes with a commit call that each check never reached, and with
// MERROW_RANDOM_REACH=1 how often each class was copy-checked, commit-checked, applied twice and handed over.
void RunSeeds(int shard, int shards, int defaultSeeds, int defaultSteps);
// What RunSeeds prints at its end.
void PrintReach();

} // namespace mtest::random
